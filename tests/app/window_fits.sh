#!/usr/bin/env bash
# The window opens centred on the screen, at the largest size of the game's shape, up to 1280x720, at which it fits
# with its borders: on a small screen with no window manager to move it, on a screen of the game's own size whose window
# manager gives it a title bar, and on a large one.
set -euo pipefail
if [[ ${1-} != --inside ]]; then
    for screen in '1024x768 none' '1280x720 openbox' '1024x768 openbox' '1600x900 none'; do
        read -r size manager <<< "$screen"
        xvfb-run --auto-servernum --server-args="-screen 0 ${size}x24" "$0" --inside "$1" "$size" "$manager"
    done
    exit
fi
mirelund=$2 screen=$3 manager=$4
work=$(mktemp -d)
game= wm= width=
trap '[[ -z $game ]] || kill -KILL "$game" 2> /dev/null; [[ -z $wm ]] || kill "$wm"; rm -rf "$work"' EXIT
export MIRELUND_DATA_DIR=$work/store SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null

fail() {
    echo "FAILED on a $screen screen with $manager: $*${width:+, as $(standing)}" >&2
    cat "$work/log" >&2
    exit 1
}

source "$(dirname "$0")/eventually.sh"

if [[ $manager != none ]]; then
    "$manager" > /dev/null 2>&1 &
    wm=$!
    has_manager() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
    eventually "the window manager starts" has_manager
fi

"$mirelund" 2> "$work/log" &
game=$!
find_window() { window=$(xdotool search --onlyvisible --name '^Mirelund$'); }
eventually "a window opens" find_window

# xdotool counts a framed window's place twice, so xwininfo tells where it stands.
read -r screen_width screen_height <<< "${screen/x/ }"
measure() {
    local info frame
    info=$(xwininfo -id "$window")
    x=$(sed -n 's/ *Absolute upper-left X: *//p' <<< "$info")
    y=$(sed -n 's/ *Absolute upper-left Y: *//p' <<< "$info")
    width=$(sed -n 's/ *Width: *//p' <<< "$info")
    height=$(sed -n 's/ *Height: *//p' <<< "$info")
    frame=$(xprop -id "$window" _NET_FRAME_EXTENTS)
    read -r left right top bottom <<< "$(sed -n 's/.* = //p' <<< "$frame" | tr -d ,)"
    : "${left:=0}" "${right:=0}" "${top:=0}" "${bottom:=0}"
    outer_width=$((left + width + right)) outer_height=$((top + height + bottom))
    spare_left=$((x - left)) spare_right=$((screen_width - x - width - right))
    spare_top=$((y - top)) spare_bottom=$((screen_height - y - height - bottom))
}
# Each side is rounded down to a whole pixel.
fits() {
    measure
    ((spare_left >= 0 && spare_right >= 0 && spare_top >= 0 && spare_bottom >= 0)) || return 1
    ((width <= 1280 && height <= 720 && width * 9 - height * 16 < 16 && height * 16 - width * 9 < 16)) || return 1
    ((spare_left - spare_right <= 1 && spare_right - spare_left <= 1)) || return 1
    ((spare_top - spare_bottom <= 1 && spare_bottom - spare_top <= 1)) || return 1
    # No larger size of the shape would fit.
    ((width == 1280 || spare_left + spare_right <= 1 || spare_top + spare_bottom <= 1))
}
standing() { echo "a ${width}x$height window at $x,$y with borders $left $right $top $bottom"; }
eventually "the window fits on the screen, centred and as large as it can" fits
sleep 1
fits || fail "the window stays where it fits"
echo "on a $screen screen with $manager: $(standing)"
kill -TERM "$game"
wait "$game" || fail "the game quits cleanly"
game=
