#!/usr/bin/env bash
# install.sh SOURCE BUILD: installs the build, moves the installed tree, and builds and runs the README's program on it,
# through the CMake package and through pkg-config.
set -euo pipefail
source=$1 build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cmake --install "$build" --prefix first >/dev/null
mv first tree
"$source/scripts/extract-code.sh" "$source/README.md" main.cpp
cmake -S "$source/tests/embedding/outside" -B outside -DCMAKE_PREFIX_PATH="$work/tree" -DSOURCE="$work/main.cpp"
cmake --build outside
outside/outside
test -s pin.bmp
outside/by-name

rm pin.bmp
export PKG_CONFIG_PATH=$work/tree/lib/pkgconfig
# shellcheck disable=SC2046
c++ -std=c++20 -Wl,--as-needed main.cpp $(pkg-config --cflags --libs QORVisualization) -Wl,-rpath,"$work/tree/lib" \
    -o by-pkg-config
./by-pkg-config
test -s pin.bmp
test -f tree/share/qor/catalogs/QORViewer.msg
test ! -x tree/bin/qor-view || tree/bin/qor-view --picture assembly.png

library=tree/lib/libQORVisualization.so
if readelf -d "$library" | grep NEEDED | grep -vE 'libQORPlatform|lib(stdc\+\+|gcc_s|c|m)\.so|ld-linux'; then
    echo "The library links more than the platform and the C++ runtime."
    exit 1
fi

# Each exported symbol belongs to a class or function that an exported header names.
grep -rohE '\w+' tree/include | sort -u >declared
nm -DC --defined-only "$library" | cut -c20- |
    sed -E 's/^(.* (for|to) )//; s/^((unsigned )?\w+[*&]? )+//; s/^qor:://; s/\W.*//' | sort -u >exported
if comm -23 exported declared | grep -vE '^(CreateTIE|BELMONDE_ARKIVORE_|$)'; then
    echo "The library exports these, which no header declares."
    exit 1
fi

# Each class that a header names where an application meets it is defined by a header.
headers=$(find tree/include -name '*.h' | sort)
# shellcheck disable=SC2086
grep -hoE '^(class|struct) +\w+ *;' $headers | sed -E 's/^(class|struct) +//; s/ *;//' | sort -u >forward
# shellcheck disable=SC2086
grep -hoE '^\s*(template *<.*> *)?(class|struct|union) +(QOR_\w+_API +)?\w+( +final)? *(<.*>)? *(:.*)?\{' $headers |
    sed -E 's/^\s*(template *<.*> *)?(class|struct|union) +(QOR_\w+_API +)?//; s/[ :{<].*//' | sort -u >defined
# A display context is the application's own handle, which the library only keeps and hands back.
comm -23 forward defined | grep -vx QORVizDisplayContext >undefined || true
# shellcheck disable=SC2086
if awk -v declared=undefined -f "$source/tests/embedding/hidden-types.awk" $headers | grep .; then
    echo "These headers name classes that no installed header defines."
    exit 1
fi
