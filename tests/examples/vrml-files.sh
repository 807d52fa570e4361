#!/usr/bin/env bash
examples=$(cd "$(dirname "$0")/../../examples" && pwd)
source "$(dirname "$0")/common.sh"
unset DISPLAY

# refuses FILE REASON: status 1, and one line that names the file and gives the reason.
refuses() {
    local status=0
    "$view" "$1" --export copy.wrl >/dev/null 2>errors || status=$?
    [[ $status == 1 && $(wc -l <errors) == 1 ]] && grep -q -- "$1: $2" errors ||
        fail "'$1' gave status $status and: $(cat errors)"
}

mkdir folder.wrl
printf '#VRML V2.0 utf8\nShape { geometry Box {} }\n' | gzip >packed.wrl
printf '\x89PNG\r\n\x1a\n' >picture.wrl
: >empty.wrl
head -c 600 "$examples/bracket.wrl" >cut.wrl
sed 's/Coordinate {/CoordiEate {/' "$examples/bracket.wrl" >misspelt.wrl
refuses missing.wrl "there is no such file"
refuses folder.wrl "it is a folder"
refuses packed.wrl "it is compressed"
refuses picture.wrl "it is not VRML"
refuses empty.wrl "it is empty"
refuses cut.wrl "line 14: the file ends too soon"
refuses misspelt.wrl "line 11: \"CoordiEate\" is not a node type"

# From the second export of what was read on, each gives the same bytes: of a file, and of the sample assembly.
for version in 1 2; do
    export QOR_SETTINGS_DIR=$work/settings$version
    mkdir -p "$QOR_SETTINGS_DIR"
    echo "\"ExportVersion\" = integer $version" >"$QOR_SETTINGS_DIR/VrmlFormat.settings"
    for model in "$examples/bracket.wrl" ""; do
        "$view" $model --export a.wrl >/dev/null
        "$view" a.wrl --export b.wrl >/dev/null
        "$view" b.wrl --export c.wrl >/dev/null
        [[ $(head -c 10 c.wrl) == "#VRML V$version.0" ]] || fail "version $version was not written"
        cmp -s b.wrl c.wrl || fail "writing ${model:-the sample assembly} again in version $version changed it"
    done
done
