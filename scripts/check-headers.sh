#!/usr/bin/env bash
# Every exported header must compile on its own, with nothing but the exported headers in reach.
set -euo pipefail
cd "$(dirname "$0")/.."
find include platform/include -name '*.h' -print0 |
    xargs -0 -P "$(nproc)" -I{} "${CXX:-c++}" -std=c++20 -Wall -Wextra -Werror -fsyntax-only \
        -Iinclude -Iplatform/include -include {} -x c++ /dev/null
