#!/usr/bin/env bash
# The whole game, played from an empty store by input alone: each run of playtest plays to the next stop on the road
# and quits, and the next loads the save, until the ending has been seen. Prints what the road took and paid; with
# CAMPAIGN_LOG set, keeps each stop's report there.
set -euo pipefail
playtest=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY

fail() { echo "FAILED: $*" >&2; exit 1; }

readonly most_runs=20 stops=${CAMPAIGN_LOG:-$work/stops}
: > "$stops"
for ((run = 1; run <= most_runs; ++run)); do
    if ! "$playtest" --data-dir "$work/store" <<< campaign > "$work/answer" 2> "$work/problems"; then
        cat "$work/problems" >&2
        fail "run $run stopped short: $(tail -1 "$work/answer" 2>/dev/null)"
    fi
    jq -c . "$work/answer" >> "$stops" || fail "run $run gave no report"
    jq -r '"\(.world): \(.stop), \(.seconds / 60 | floor) min"' "$work/answer"
    [[ $(jq .finished "$work/answer") == true ]] && break
done
last=$(tail -1 "$stops")
[[ $(jq .finished <<< "$last") == true ]] || fail "the road was not finished in $most_runs runs"

# The end state, and that the program was quit and started again in every world.
played=$(jq -s '[.[].trained[]] | unique | length' "$stops")
((played == 25)) || fail "only $played of the 25 games were trained"
jq -e '.quests == 5 and .abilities == 4 and .tournaments == 5 and (.levels | min) >= 100' \
    <<< "$last" > /dev/null || fail "the end state is short: $last"
jq -se '[.[].seen[]] | index("ending") != null' "$stops" > /dev/null || fail "the ending was never seen"
quit_in=$(jq -rs '[.[].world] | unique | length' "$stops")
((quit_in == 6)) || fail "the game was quit in only $quit_in worlds"

# The report.
jq -rs '
    def sum(f): map(f | to_entries[]) | group_by(.key) | map({(.[0].key): (map(.value) | add)}) | add // {};
    (map(.seconds) | add) as $seconds
    | (sum(.earned)) as $earned | (sum(.spent)) as $spent
    | ([.[].bought[]]) as $bought | ([.[].grinding[]]) as $grinding | ([.[].lost[]]) as $lost
    | "game time: \($seconds / 360 | round / 10) hours in \(length) runs",
      "coins earned: \($earned | add // 0) \($earned)",
      "coins needed: \(($spent | add // 0) - ($bought | map(select(.spare) | .coins) | add // 0)) \($spent) less \($bought | map(select(.spare) | .coins) | add // 0) of upgrades bought with what was spare; left at the end: \(last.coins)",
      "bought: \($bought | map("\(.item)\(if .upgrade then " to \(.upgrade)" else "" end) \(.coins) (\(.in)\(if .spare then ", spare" else "" end))") | join(", "))",
      "grinding: \(if $grinding == [] then "none" else $grinding | map("\(.minutes) min of \(.game) for \(.for)") | join(", ") end)",
      "fights lost: \(if $lost == [] then "none" else $lost | map(.who) | join(", ") end)",
      "world      earned  spent  at the shop  its best  closest fight (hit points left)",
      ([.[].worlds | to_entries[]] | group_by(.key) | map({world: .[0].key,
          earned: (map(.value.earned // 0) | add), spent: (map(.value.spent // 0) | add),
          atTheShop: (map(.value.atTheShop // empty) | first), best: (map(.value.shopsBest // empty) | first)}))
        as $worlds
      | ([.[].fights[]]) as $fights
      | ("Farm", "Forest", "Mountains", "Desert", "Swamp", "City") as $name
      | ($worlds[] | select(.world == $name)) as $w
      | ($fights | map(select(.world == $name and .won)) | min_by(.left)) as $closest
      | "\($name | .+ "          " | .[:10]) \($w.earned | tostring | .+ "      " | .[:7]) \($w.spent | tostring | .+ "      " | .[:6]) \($w.atTheShop | tostring | .+ "           " | .[:12]) \($w.best | tostring | .+ "        " | .[:9]) \(if $closest then "\($closest.left)% against \($closest.who)" else "-" end)"
' "$stops"

# The mallard's earthquake generator outclasses what the Desert's and the Swamp's shops sell; each of those worlds should
# still hold a fight that the duck wins with it narrowly, keeping between 15 and 45 % of its hit points.
for world in Desert Swamp; do
    closest=$(jq -s --arg world "$world" '[.[].fights[] | select(.world == $world and .won
        and .weapon == "earthquakeGenerator") | .left] | min // 100' "$stops")
    ((closest >= 15 && closest <= 45)) ||
        fail "with the earthquake generator, the $world's closest fight leaves $closest% of the hit points"
done
