#!/usr/bin/env bash
# Without a display the game says so in one sentence, fails, and leaves the store alone.
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$work" MIRELUND_DATA_DIR="$work" \
    timeout 60 "$1" 2>&1)
status=$?
echo "$said"
[[ $status == 1 && $said == "The game needs a graphical desktop, but no display could be opened." &&
    -z $(ls -A "$work") ]]
