#!/usr/bin/env bash
# Installs the built game into a fresh prefix, which stands for ~/.local, and starts the installed copy as a desktop's
# menu would, from an empty folder and without a display: it finds its assets, plays a few seconds with no error and
# quits cleanly. Installing again and removing the game, as the README says, leave its save alone.
set -euo pipefail
cmake=$1 build=$2
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2> /dev/null; rm -rf "$work"' EXIT

fail() { echo "FAILED: $*" >&2; [[ ! -f $work/log ]] || cat "$work/log" >&2; exit 1; }

# Naming the component, which holds every file, has the manifest written under a name of its own, so that the one
# that the README's uninstall line reads still lists what the player installed.
install() { "$cmake" --install "$build" --component Unspecified "$@" > /dev/null; }
manifest=$build/install_manifest_Unspecified.txt
uninstall() { xargs -d '\n' rm -f < "$manifest"; }

# A package is staged under DESTDIR, and its manifest lists every file as it will stand once the stage is unpacked.
stage=$work/stage
DESTDIR=$stage install --prefix /opt/mirelund
listed=$(sort "$manifest")
staged=$(cd "$stage" && find . -type f | sed 's/^\.//' | sort)
[[ $listed == "$staged" ]] || fail "a staged install lists its files as they will stand: $(diff <(echo "$listed") <(echo "$staged"))"

prefix="$work/a prefix"
save=$prefix/share/mirelund
install --prefix "$prefix"
[[ -f $prefix/share/games/mirelund/text/items.toml ]] || fail "the assets are installed among the games"
[[ ! -e $save ]] || fail "installing writes nothing where the save goes: $(ls -A "$save")"

# The desktop finds the entry and the icon by these names in its data folders.
entry=$prefix/share/applications/mirelund.desktop
[[ -f $entry ]] || fail "the menu entry is installed"
desktop-file-validate "$entry" || fail "the menu entry is valid"
grep -qx 'Icon=mirelund' "$entry" || fail "the menu entry shows the game's icon"
for size in 16 24 32 48 64 128 256 512; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/mirelund.png
    # A PNG's width and height follow its signature and the header's length and name.
    [[ -f $icon && $(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n') == $(printf '%08x%08x' "$size" "$size") ]] ||
        fail "the icon is drawn $size pixels square"
done

exec_line=$(grep '^Exec=' "$entry")
program=${exec_line#Exec=}
program=${program#\"}
program=${program%\"}
[[ $program == "$prefix/bin/mirelund" && -x $program ]] || fail "the menu entry starts the installed game: $exec_line"

# The menu starts the game in whatever folder it likes. The prefix's data folder is the player's.
mkdir "$work/elsewhere"
cd "$work/elsewhere"
has_saved() { grep -qs inventoryString "$save/store.json"; }
env -u MIRELUND_DATA_DIR XDG_DATA_HOME="$prefix/share" SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null \
    "$program" 2> "$work/log" &
game=$!
deadline=$((SECONDS + 90))
went_wrong() { grep -i error "$work/log"; }
until has_saved; do
    kill -0 "$game" 2> /dev/null || fail "the installed game starts"
    ! went_wrong || fail "nothing goes wrong in the installed game"
    ((SECONDS < deadline)) || fail "the installed game loads the progress"
    sleep 0.1
done
sleep 3
kill -0 "$game" 2> /dev/null || fail "the installed game keeps running"
kill -TERM "$game"
wait "$game" || fail "the installed game quits cleanly"
game=
! went_wrong || fail "nothing goes wrong in the installed game"
[[ -z $(ls -A "$work/elsewhere") ]] || fail "the game leaves the folder that it was started in alone"

files() { (cd "$1" && find . -type f -exec md5sum {} + | sort -k 2); }
saved=$(files "$save")
install --prefix "$prefix"
[[ $(files "$save") == "$saved" ]] || fail "installing again leaves the save alone: $(files "$save")"
uninstall
[[ $(files "$save") == "$saved" ]] || fail "removing the game leaves the save alone: $(files "$save")"
[[ $(find "$prefix" -type f | sort) == "$(find "$save" -type f | sort)" ]] ||
    fail "removing the game leaves only the save: $(find "$prefix" -type f)"
echo "the installed game ran from $program"
