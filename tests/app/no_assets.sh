#!/usr/bin/env bash
# With its assets gone the game names the folders that it looked in, on standard error and in a message box, since a
# game started from a desktop's menu has no terminal, and exits with status 1 once the player closes the box. With no
# display there is no box, and playtest fails the same way at once.
set -euo pipefail
if [[ ${1-} != --inside ]]; then
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24' "$0" --inside "$@"
fi
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2> /dev/null; rm -rf "$work"' EXIT
export MIRELUND_DATA_DIR=$work/store ALSOFT_DRIVERS=null SDL_VIDEODRIVER=x11

fail() { echo "FAILED: $*" >&2; exit 1; }

source "$(dirname "$0")/eventually.sh"

# The programs stand in a prefix of their own that holds no assets.
mkdir -p "$work/bin" "$MIRELUND_DATA_DIR"
cp "$2" "$3" "$work/bin"
sentence="The game's files are missing: it looked for them in $work/bin/assets and in $work/share/games/mirelund."
store_untouched() { [[ -z $(ls -A "$MIRELUND_DATA_DIR") ]]; }

# fails_at_once WHAT COMMAND...
fails_at_once() {
    local said status=0
    said=$(timeout 30 "${@:2}" 2>&1 < /dev/null) || status=$?
    [[ $status == 1 && $said == "$sentence" ]] || fail "$1: status $status, saying: $said"
    store_untouched || fail "$1, leaving the store alone"
}
fails_at_once "with no display, the game fails at once" env -u DISPLAY -u WAYLAND_DISPLAY "$work/bin/mirelund"
fails_at_once "playtest fails at once" "$work/bin/playtest"

"$work/bin/mirelund" 2> "$work/log" &
game=$!
# xdotool finds no window by a name that is only in UTF-8, as the box's is.
find_box() { box=$(xwininfo -name Mirelund 2> /dev/null) && [[ $box == *IsViewable* ]]; }
eventually "a message box opens" find_box
[[ $(< "$work/log") == "$sentence" ]] || fail "standard error names the folders: $(< "$work/log")"
# The game's own window would fill most of the screen.
height=$(sed -n 's/ *Height: //p' <<< "$box")
((height < 300)) || fail "the window that opens is a message box, not the game's: $box"
kill -0 "$game" 2> /dev/null || fail "the box waits for the player"
xdotool key --window "$(sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p' <<< "$box")" Return
has_ended() { ! kill -0 "$game" 2> /dev/null; }
eventually "closing the box ends the game" has_ended
status=0
wait "$game" || status=$?
game=
[[ $status == 1 ]] || fail "the game exits with status 1, not $status"
store_untouched || fail "the game leaves the store alone"
echo "$sentence"
