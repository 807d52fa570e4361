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

# written Y X0 X1: whether that stretch of a row of the screen has text on it: dark pixels on a light ground.
written() {
    local first=$(($(stat -c %s Xvfb_screen0) - 4 * width * height))
    od -An -tu1 -v -j $((first + 4 * ($1 * width + $2))) -N $((4 * ($3 - $2))) Xvfb_screen0 | awk '
        { for (i = 1; i <= NF; ++i) { v[n % 4] = $i; if (++n % 4 == 0) sum[v[0] + v[1] + v[2] < 200 ? "dark" : "light"]++ } }
        END { exit !(sum["dark"] && sum["light"] > sum["dark"]) }'
}

# windows COUNT TITLE: whether that many windows of that title are on the screen.
windows() { [[ $( (xdotool search --onlyvisible --name "^$2\$" 2>/dev/null || true) | wc -l) == "$1" ]]; }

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

# The toolbar and the Dialogs menu share the viewer's panel, so that its Cancel ends it. The View Mode panel, asked
# for last, shows that the menu's requests before it have been handled.
xdotool mousemove 430 39 click 1
eventually "the toolbar opens the light panel" windows 1 'Light Sources'
choose() {
    xdotool mousemove 110 8 click 1
    eventually "the Dialogs menu opens" is white 200 40
    xdotool mousemove 150 "$1" click 1
}
choose 51
choose 29
eventually "the menu opens the view mode panel" windows 1 'View Mode'
windows 1 'Light Sources' || fail "the menu opens a second light panel"
choose 51
xdotool key Escape
eventually "the light panel, brought to the front, ends at Escape" windows 0 'Light Sources'

# Full screen takes the keyboard from the panel that had it, and gives it back at Escape.
xdotool mousemove 20 500 click 3
eventually "the contextual menu opens again" is white 140 575
xdotool mousemove 60 575 click 1
eventually "full screen comes back" isnt black 1270 890
xdotool key Escape
eventually "Escape leaves full screen" is black 1270 890
choose 29
xdotool key Escape
eventually "the view mode panel ends at Escape" windows 0 'View Mode'

xdotool mousemove 20 8 click 1
eventually "the menu opens" xdotool search --onlyvisible --class qor-view getwindowgeometry %2 >/dev/null 2>&1
xdotool mousemove 40 30 click 1
ended() { ! kill -0 $host 2>/dev/null; }
eventually "Quit ends the program" ended
wait $host || fail "the exit status is $?"

# A file that cannot be read is said in the window's status bar, which is empty while there is nothing to say.
"$view" missing.wrl 2>errors &
host=$!
eventually "the window opens for a file that cannot be read" windows 1 qor-view
statusRow=$(($(xdotool search --onlyvisible --name "^qor-view$" getwindowgeometry | sed -n "s/.*Geometry: [0-9]*x//p" | head -1) - 10))
eventually "the status bar says why" written $statusRow 2 400
xdotool mousemove 20 8 click 1
eventually "the menu opens" xdotool search --onlyvisible --class qor-view getwindowgeometry %2 >/dev/null 2>&1
xdotool mousemove 40 30 click 1
eventually "Quit ends the program" ended
wait $host && fail "the program ends well although the file could not be read" || true
