#!/usr/bin/env bash
source "$(dirname "$0")/common.sh"
unset DISPLAY

# exits STATUS ARGUMENT...: that status, and one line that says why.
exits() {
    local status=0
    "$view" "${@:2}" 2>errors || status=$?
    [[ $status == "$1" && $(wc -l <errors) == 1 ]] || fail "'${*:2}' gave status $status and: $(cat errors)"
}

# refuses WORDS ARGUMENT...: wrong usage, and one line that says why in those words.
refuses() {
    exits 2 "${@:2}"
    grep -qF -- "$1" errors || fail "'${*:2}' said: $(cat errors)"
}

"$view" --help | grep -q -- --picture
"$view" --picture plain.png
[[ $("$view" --picture picked.png --pick 475,145 --pick 5,5) == $'Coupling/Bolts/Bolt 5/Nut\nnothing' ]] || fail "picks"
! cmp -s plain.png picked.png || fail "the picked nut does not light up"

"$view" --export coupling.wrl
"$view" coupling.wrl --picture read.png
[[ $("$view" coupling.wrl --picture lit.png --pick 512,320 | tail -1) == coupling.wrl/Group*/Shape* ]] || fail "file picks"
! cmp -s read.png lit.png || fail "the picked shape does not light up"

for dialog in $("$view" --list-dialogs); do
    "$view" --size 200x150 --dialog "$dialog" --picture "$dialog.png" && test -s "$dialog.png" || fail "dialog $dialog"
done

exits 2 --size 10
exits 2 --pick
refuses "there is no dialog 'none'; --list-dialogs lists them" --dialog none
exits 2 --frobnicate 1
refuses "one file at most; 'two.wrl' is a second" one.wrl two.wrl
refuses "pictures are PNG files, so 'x.jpg' should end in .png" --picture x.jpg
refuses "'png' should end in .png" --picture png
! test -e x.jpg || fail "a picture was written under a name that is not PNG's"
"$view" --picture upper.PNG && test -s upper.PNG || fail "an upper-case extension is refused"
exits 1 missing.wrl
exits 1 --export missing/folder.wrl
exits 1 --picture missing/folder.png
exits 1
