#!/usr/bin/env bash
# fuzz.sh SECONDS JOBS [TARGET]...
# Fuzzes each target, or all, for that long and JOBS at a time. A target's log, its corpus, which grows from run to run,
# and the inputs that made it fail stay in build/fuzz/runs/TARGET.
set -euo pipefail
cd "$(dirname "$0")/.."

export seconds=$1 fuzzer=build/fuzz/bin/qor-fuzz
export UBSAN_OPTIONS=print_stacktrace=1 ASAN_OPTIONS=intercept_tls_get_addr=0
jobs=$2
shift 2

fuzz() {
    local target=$1 folder=build/fuzz/runs/$1
    # Leaks are looked for once, at the end: a search after each input that fills a cache would take all the time.
    local options=(-max_total_time="$seconds" -timeout=20 -entropic=0 -len_control=50 -detect_leaks=0 -close_fd_mask=3 -artifact_prefix="$folder/")
    case $target in
        vrml*) options+=(-dict=tests/fuzz/vrml.dict) ;;
        catalog) options+=(-runs=300000) ;;  # Catalogs are never unloaded.
    esac
    mkdir -p "$folder/corpus"
    if "$fuzzer" "$target" "$folder/corpus" "${options[@]}" >"$folder/log" 2>&1; then
        echo "$target: $(tail -n 1 "$folder/log")"
    else
        tail -n 60 "$folder/log"
        echo "$target: FAILED. See $folder/log, and repeat it with: $fuzzer $target FILE"
        return 1
    fi
}
export -f fuzz

if (($#)); then echo "$@"; else "$fuzzer"; fi | xargs -n 1 -P "$jobs" bash -c 'fuzz "$0"'
