#!/usr/bin/env bash
# fuzz-corpus.sh [TARGET]...
# Makes the kept corpus of each target, or of all, anew: the fewest of its inputs and of those that fuzz.sh found since
# that reach all that they reach together. Run fuzz.sh first, for as long as you like.
set -euo pipefail
cd "$(dirname "$0")/.."

fuzzer=build/fuzz/bin/qor-fuzz
export ASAN_OPTIONS=intercept_tls_get_addr=0:detect_leaks=0

for target in $(if (($#)); then echo "$@"; else "$fuzzer"; fi); do
    kept=tests/fuzz/corpus/$target merged=build/fuzz/runs/$target/merged
    rm -rf "$merged"
    mkdir -p "$merged" "$kept" "build/fuzz/runs/$target/corpus"
    "$fuzzer" "$target" "$merged" "$kept" "build/fuzz/runs/$target/corpus" -merge=1 -max_len=65536 -timeout=10 \
        -close_fd_mask=1 >"build/fuzz/runs/$target/merge.log" 2>&1
    # The seeds come from the code, and are added to every run.
    rm -f "$merged"/seed*
    rm -rf "$kept"
    mv "$merged" "$kept"
    echo "$target: $(ls "$kept" | wc -l) inputs, $(du -sh "$kept" | cut -f1)"
done
