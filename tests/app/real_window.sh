#!/usr/bin/env bash
# Plays the game in a real window under Xvfb, with xdotool for hands. Every step waits for its effect and never for a
# length of time, so a busy machine is only slower.
set -euo pipefail
if [[ ${1-} != --inside ]]; then
    exec xvfb-run --auto-servernum --server-args='-screen 0 1600x900x24' "$0" --inside "$@"
fi
mirelund=$2 playtest=$3
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2> /dev/null; rm -rf "$work"' EXIT
export MIRELUND_DATA_DIR=$work/store SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null LANG=en_GB.UTF-8

fail() { echo "FAILED: $*" >&2; cat "$work/log" >&2; exit 1; }

source "$(dirname "$0")/eventually.sh"

find_window() { window=$(xdotool search --onlyvisible --name '^Mirelund$'); }
has_size() { xdotool getwindowgeometry "$window" | grep -q "Geometry: $1\$"; }
has_saved() { grep -rqs inventoryString "$MIRELUND_DATA_DIR"; }
has_ended() { ! kill -0 "$game" 2> /dev/null; }
# A busy game may still be settling its first size when asked for another, so the request is repeated until it holds.
resized_to() { xdotool windowsize "$window" "$1" "$2" && has_size "$1x$2"; }

# A shell starts its background jobs deaf to SIGINT.
start() {
    env --default-signal=INT "$@" 2> "$work/log" &
    game=$!
    eventually "a window opens" find_window
    xdotool windowfocus "$window"
}

# stop SIGNAL
stop() {
    kill "-$1" "$game" || fail "the game is still running"
    eventually "SIG$1 ends the game" has_ended
    wait "$game" || fail "SIG$1 is a clean exit"
    game=
    ! grep -i error "$work/log" || fail "nothing goes wrong"
}

# click X Y, in pixels from the window's top left
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

for signal in TERM INT; do
    rm -rf "$MIRELUND_DATA_DIR"
    start "$mirelund"
    has_size 1280x720 || fail "the window is 1280x720 at first"
    eventually "the window can be resized" resized_to 1500 500
    click 20 20
    xdotool key Left F11 F11
    stop $signal
    has_saved || fail "SIG$signal saves the progress"
done

# Choosing a language starts a transition, which saves. The window is wider than the view, so the click is on the
# last language only if the bars are allowed for.
rm -rf "$MIRELUND_DATA_DIR"
echo 'scene LanguageSelect' > "$work/script"
start "$playtest" --window --size 1500x500 --data-dir "$MIRELUND_DATA_DIR" "$work/script"
has_size 1500x500 || fail "playtest hands over a window of its size"
has_saved && fail "nothing is saved before the click"
# The window shows before the script has run to its end and the game takes the mouse, so the click is repeated.
click_saves() { click 1008 440; sleep 0.4; has_saved; }
eventually "a click reaches its button" click_saves
stop TERM

# A new player makes a duck. Nothing tells when a scene is uncovered, so the whole way is tried until it gets through:
# it begins by going back to the first panel, and a try that starts too early never gets as far as "Done". One that
# typed the name while the cover was still opening, when "Done" is not yet taken, leaves it in the field: each try
# empties the field before it types.
start_or_back() { click 640 637; }
next() { click 970 652; }
has_duck() { grep -rqs Puddle "$MIRELUND_DATA_DIR"; }
design_duck() {
    has_duck && return
    start_or_back; start_or_back; start_or_back
    click 827 162; next # the third colour
    click 886 158; next # the third hairstyle
    click 650 272; next # the fifth eyes
    click 827 374
    xdotool key --repeat 16 BackSpace
    xdotool type 'Pud~dle'
    next
    return 1
}

rm -rf "$MIRELUND_DATA_DIR"
start "$mirelund"
eventually "the designer stores the name" design_duck
stop TERM

# Quitting saves what the second run has loaded.
start "$mirelund"
stop TERM
progress=$(printf '%s\n' 'scene TitleScreen' 'click start' 'until Overworld 15' state |
    "$playtest" --data-dir "$MIRELUND_DATA_DIR") || fail "the title screen leads a returning player to the overworld"
for value in '"Puddle"' '"hairId":3' '"eyeId":5'; do
    [[ $progress == *"$value"* ]] || fail "the duck still has $value after a restart: $progress"
done
