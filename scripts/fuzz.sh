#!/usr/bin/env bash
# fuzz.sh SECONDS JOBS [TARGET]...
# Fuzzes each target, or all, for that long and JOBS at a time, from its kept corpus in tests/fuzz/corpus/TARGET and the
# inputs that once made it fail in tests/fuzz/findings/TARGET. A
# target's log, the inputs that it found since, which grow from run to run, and those that made it fail stay in
# build/fuzz/runs/TARGET. Fails when a target fails: a crash, a broken promise, an input that takes too long or too much
# memory.
set -euo pipefail
cd "$(dirname "$0")/.."

export seconds=$1 fuzzer=build/fuzz/bin/qor-fuzz
export UBSAN_OPTIONS=print_stacktrace=1 ASAN_OPTIONS=intercept_tls_get_addr=0
jobs=$2
shift 2

fuzz() {
    local target=$1 folder=build/fuzz/runs/$1 kept=tests/fuzz/corpus/$1 findings=tests/fuzz/findings/$1
    # Leaks are looked for once, at the end: a search after each input that fills a cache would take all the time.
    local options=(-max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 -entropic=0 -len_control=50
                   -detect_leaks=0 -close_fd_mask=1 -artifact_prefix="$folder/")
    case $target in
        vrml*) options+=(-dict=tests/fuzz/vrml.dict) ;;
    esac
    mkdir -p "$folder/corpus" "$kept"
    local corpora=("$folder/corpus" "$kept")
    [[ ! -d $findings ]] || corpora+=("$findings")
    if "$fuzzer" "$target" "${corpora[@]}" "${options[@]}" >"$folder/log" 2>&1; then
        echo "$target: $(tail -n 1 "$folder/log")"
    else
        tail -n 60 "$folder/log"
        echo "$target: FAILED. See $folder/log, and repeat it with: $fuzzer $target FILE"
        return 1
    fi
}
export -f fuzz

if (($#)); then echo "$@"; else "$fuzzer"; fi | xargs -n 1 -P "$jobs" bash -c 'fuzz "$0"'
