#!/usr/bin/env bash
# The playtest program from outside: its options, its output and its exit status.
set -euo pipefail
playtest=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY

fail() { echo "FAILED: $*" >&2; exit 1; }

printf 'scenes\nset coins 41\nwait 0.5\nshot view.png\nstate\n' > script
"$playtest" --data-dir store --size 800x450 --language th script > answers
[[ $(wc -l < answers) == 2 ]] || fail "only answers go to standard output"
grep -q '^\[.*"Startup"' answers || fail "scenes lists the start-up scene"
[[ $(od -An -tx1 -j16 -N8 view.png | tr -d ' ') == 00000320000001c2 ]] || fail "the shot is 800x450"

"$playtest" --data-dir store <<< state | grep -q '"coins":41' || fail "--data-dir keeps the progress"
MIRELUND_DATA_DIR=store "$playtest" <<< state | grep -q '"coins":0' || fail "without it the store is fresh"
SDL_VIDEODRIVER=none "$playtest" <<< 'wait 1' || fail "a run that draws nothing needs no graphics"

monkey() { "$playtest" --seed 5 <<< $'scene LanguageSelect\nmonkey 2\nstate'; }
first=$(monkey)
[[ $first == "$(monkey)" ]] || fail "a seeded run repeats"

"$playtest" <<< $'dance\nstate' > answers 2> problems && fail "a failed command fails the run"
grep -q '^line 1: dance' problems && [[ -s answers ]] || fail "it is named, and the script goes on"
for arguments in '--size 0x0' '--language xx' --seed --fast missing; do
    "$playtest" $arguments < /dev/null 2> /dev/null && fail "$arguments is refused"
done
exit 0
