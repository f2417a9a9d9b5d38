#!/usr/bin/env bash
# Two copies on one store: the second, be it the game or playtest, says that the game is already running and stops
# before it writes anything, and the first keeps its progress.
set -euo pipefail
mirelund=$(realpath "$1") playtest=$(realpath "$2")
work=$(mktemp -d)
first=
trap '[[ -z $first ]] || kill -KILL "$first" 2> /dev/null; rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY
store=$work/store

fail() { echo "FAILED: $*" >&2; exit 1; }
saved() { grep -qs "\"speedXP\": $1" "$store/store.json"; }
source "$(dirname "$0")/eventually.sh"
snapshot() { (cd "$store" && ls -A && cat ./*); }

# The first copy waits for its commands, so it runs for as long as the test needs it.
mkfifo "$work/commands"
"$playtest" --data-dir "$store" < "$work/commands" > /dev/null 2> "$work/first.log" &
first=$!
exec 3> "$work/commands"
printf 'set speedXP 1234\nwait 0.1\n' >&3
eventually "the first copy never saved" saved 1234.0
before=$(snapshot)

running="The game is already running, and only one copy at a time can keep the progress."
said=$(MIRELUND_DATA_DIR=$store timeout 60 "$mirelund" 2>&1) && fail "a second game started"
[[ $said == "$running" ]] || fail "the second game said: $said"
said=$(timeout 60 "$playtest" --data-dir "$store" <<< 'set speedXP 1' 2>&1) && fail "a second playtest started"
[[ $said == "$running" ]] || fail "the second playtest said: $said"
[[ $(snapshot) == "$before" ]] || fail "a second copy changed the store"

echo 'set speedXP 1300' >&3
exec 3>&-
wait "$first" || fail "the first copy failed: $(cat "$work/first.log")"
first=
saved 1300.0 || fail "the first copy's progress was lost"
"$playtest" --data-dir "$store" <<< state | grep -q '"speedXP":1300' || fail "the next start lost the progress"
echo "the second copies were refused, and the first kept its progress"
