#!/usr/bin/env bash
# Bakes an ABC tune into an Ogg Vorbis loop.
# Usage: bake_music.sh SOUND_FONT TUNE OUTPUT

# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/common.sh"

readonly RATE=32000 # the instruments have next to nothing above 16 kHz
readonly LOUDNESS_DB=-26 # average; the effects are louder
readonly QUALITY=5
readonly ROOM=(-o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.35 -o synth.reverb.width=0.9
    -o synth.reverb.level=0.7)

readonly font=$1 tune=$2 output=$3
subject=$tune

# Prints the length of a MIDI file in samples. Its tracks end a few ticks after the last bar line, so the length is
# rounded to an eighth note.
loop_samples() {
    mftext "$1" | awk -F '[= ]+' -v rate=$RATE '
        /^Header/ { ticksPerQuarter = $NF }
        /Tempo/ { if (quarter && quarter != $NF) uneven = 1; quarter = $NF }
        /^Time=/ && $2 > end { end = $2 }
        END {
            if (uneven) exit 1
            printf "%d", int(2 * end / ticksPerQuarter + 0.5) / 2 * quarter / 1e6 * rate + 0.5
        }'
}

compile_abc "$tune" "$scratch/tune.mid"
samples=$(loop_samples "$scratch/tune.mid") || fail "a tune keeps one tempo"
render_midi "$font" "$scratch/tune.mid" "$scratch/played.wav" -r $RATE "${ROOM[@]}"

# What rings on after the last bar is mixed into the first, just as it would sound if the band played on.
sox "$scratch/played.wav" "$scratch/filtered.sox" highpass 35
sox "$scratch/filtered.sox" "$scratch/tail.sox" trim "${samples}s"
sox --combine mix -v 1 "$scratch/filtered.sox" -v 1 "$scratch/tail.sox" "$scratch/loop.sox" trim 0 "${samples}s"

# The ear makes little of deep bass.
loudness=$(measure 'RMS lev dB' "$scratch/loop.sox" highpass -1 150)
sox "$scratch/loop.sox" -C $QUALITY --comment "" "$scratch/loop.ogg" gain "$(calc "$LOUDNESS_DB - ($loudness)")"
mkdir -p "$(dirname "$output")"
mv "$scratch/loop.ogg" "$output"
