#!/usr/bin/env bash
# A hundred kills at random moments of play: each time the next start finds a whole store, with no error, holding at
# least what the last finished start-up found (random input may clear the progress on purpose, so it is only checked
# after training).
set -euo pipefail
playtest=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DISPLAY WAYLAND_DISPLAY

fail() { echo "FAILED: $*" >&2; exit 1; }
# All the experience in a progress report, which only grows.
experience() { echo $(($(grep -o '"[a-z]*XP":[0-9]*' | cut -d: -f2 | paste -sd+))); }

# Each play trains and leaves the end box again and again, so that the progress is saved throughout.
train() { for _ in $(seq 40); do printf 'scene %s\nbot 120\nclick back\nwait 2\n' "$1"; done; }
plays=("$(train FarmSpeed)" "$(train FarmPower)" "$(train ForestHealth)" $'scene TitleScreen\nmonkey 600'
    $'scene Overworld\nmonkey 600')
known=0
for round in $(seq 100); do
    echo "${plays[round % ${#plays[@]}]}" > play
    "$playtest" --data-dir store --seed "$round" play > /dev/null 2>&1 &
    sleep "0.$((RANDOM % 6))$((RANDOM % 10))"
    kill -KILL $! 2> /dev/null || true
    wait $! 2> /dev/null || true

    "$playtest" --data-dir store <<< state > state 2> problems || fail "round $round: $(cat problems)"
    now=$(experience < state)
    ((round % ${#plays[@]} > 2 || now >= known)) || fail "round $round: the store went back from $known to $now experience"
    known=$now
done
echo "100 kills; the store holds $known experience"
