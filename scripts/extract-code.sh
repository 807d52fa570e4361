#!/usr/bin/env bash
# extract-code.sh DOCUMENT.md OUT.cpp: joins the document's C++ blocks. Compiler messages point into the document.
set -euo pipefail
awk '/^```$/ { inside = 0 } inside; /^```cpp$/ { inside = 1; printf "#line %d \"%s\"\n", NR + 1, FILENAME }' "$1" >"$2"
