#!/usr/bin/env bash
# Uses qor-view as a person would, on an X server of its own whose screen is a file that we can read.
source "$(dirname "$0")/common.sh"
readonly width=1280 height=900

# eventually WHAT COMMAND...: waits for the command to succeed.
eventually() {
    for ((try = 0; try < 600; ++try)); do
        "${@:2}" && return
        sleep 0.1
    done
    fail "$1"
}

# is COLOUR X Y: whether that pixel of the screen is a shade of the colour.
is() {
    local first=$(($(stat -c %s Xvfb_screen0) - 4 * width * height)) b g r
    read -r b g r < <(od -An -tu1 -j $((first + 4 * ($3 * width + $2))) -N 3 Xvfb_screen0)
    case $1 in
        teal) ((g > r + 30 && b > r + 30 && g > b)) ;;
        yellow) ((r > b + 50 && 10 * g > 7 * r)) ;;
        orange) ((r > b + 50 && 10 * g < 7 * r)) ;;
        grey) ((r > 60 && (b - r) ** 2 < 400)) ;;
        white) ((r + g + b > 740)) ;;
        black) ((r + g + b == 0)) ;;
    esac
}
isnt() { ! is "$@"; }

Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -fbdir . -nolisten tcp 3>display 2>/dev/null &
eventually "the X server starts" test -s display
export DISPLAY=:$(<display)
"$view" &
host=$!

eventually "the flange shows" is teal 560 400
# The pointer is drawn on the screen too, so the probes keep clear of it.
xdotool mousemove 478 210 mousemove 478 215
eventually "hovering preselects the nut" is yellow 468 186
xdotool click 1 mousemove 20 300
eventually "the nut stays selected" is orange 468 186
eventually "the other nuts are left alone" is grey 372 204

xdotool mousemove 300 300 mousedown 3 mousemove 400 300 mousemove 500 300 mouseup 3 mousemove 20 300
eventually "the right button turns the model" isnt orange 468 186

is black 1200 400 || fail "the window is too large at first"
xdotool search --onlyvisible --name '^qor-view$' windowsize 1250 850
eventually "the view grows with the window" isnt black 1200 400

xdotool mousemove 20 300 click 3
eventually "the contextual menu opens" is white 140 375
xdotool mousemove 60 375 click 1
eventually "its last item fills the screen" isnt black 1270 890
xdotool mousemove 20 500 click 3
eventually "the menu opens in full screen too" is white 140 575
xdotool mousemove 60 512 click 1
eventually "its first item goes back" is black 1270 890

xdotool mousemove 20 8 click 1
eventually "the menu opens" xdotool search --onlyvisible --class qor-view getwindowgeometry %2 >/dev/null 2>&1
xdotool mousemove 40 30 click 1
ended() { ! kill -0 $host 2>/dev/null; }
eventually "Quit ends the program" ended
wait $host || fail "the exit status is $?"
