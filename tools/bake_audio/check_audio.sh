#!/usr/bin/env bash
# Measures the baked sounds and tunes, prints the figures, and fails at the first file that is out of bounds.
# Usage: check_audio.sh BAKED_ASSETS_FOLDER

# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/common.sh"

readonly PEAK_DB=-1
readonly FAINT_PEAK_DB=-18
readonly LONGEST_SOUND_S=3
readonly SHORTEST_TUNE_S=45
readonly SILENCE_DB=-60
readonly SEAM_SAMPLES=64
readonly INAUDIBLE_STEP=0.003 # of full scale; the encoder's own noise is about this large
readonly CLICK_RATIO=1.5
readonly GAP_S=0.02

readonly folder=$1

require() {
    holds "$1" || fail "$2: expected $1"
}

# Prints the step across the loop's seam as a multiple of the largest step near it, in the worse channel. A click is a
# step that the music around it does not make.
seam_step() {
    sox "$1" "$scratch/end.sox" trim -${SEAM_SAMPLES}s
    sox "$1" "$scratch/start.sox" trim 0 ${SEAM_SAMPLES}s
    sox "$scratch/end.sox" "$scratch/start.sox" -t dat - | awk -v seam=$SEAM_SAMPLES -v least=$INAUDIBLE_STEP '
        BEGIN { near[2] = near[3] = least }
        /^;/ { next }
        {
            for (channel = 2; channel <= 3; channel++) {
                step = sqrt(($channel - last[channel]) ^ 2)
                last[channel] = $channel
                if (sample == seam) across[channel] = step
                else if (sample > 0 && step > near[channel]) near[channel] = step
            }
            sample++
        }
        END {
            left = across[2] / near[2]
            right = across[3] / near[3]
            printf "%.2f", (left > right ? left : right)
        }'
}

# Sets `length` and `peak`.
check_peak() {
    read -r peak length < <(sox "$1" -n stats 2>&1 | awk '/^Pk lev dB/ { peak = $4 } /^Length s/ { print peak, $3 }')
    require "$peak <= $PEAK_DB && $peak >= $FAINT_PEAK_DB" "it clips or is too faint"
}

for subject in "$folder"/sounds/*.wav; do
    check_peak "$subject"
    require "$length <= $LONGEST_SOUND_S" "it is too long"
    printf '%-32s %7.2f s  peak %6.1f dB\n' "${subject##*/}" "$length" "$peak"
done

for subject in "$folder"/music/*.ogg; do
    check_peak "$subject"
    require "$length >= $SHORTEST_TUNE_S" "it is too short"
    before=$(measure 'RMS lev dB' "$subject" trim -$GAP_S)
    after=$(measure 'RMS lev dB' "$subject" trim 0 $GAP_S)
    require "$before > $SILENCE_DB && $after > $SILENCE_DB" "the loop has a gap"
    step=$(seam_step "$subject")
    require "$step <= $CLICK_RATIO" "the loop clicks"
    printf '%-32s %7.2f s  peak %6.1f dB  seam step %s, from %s to %s dB\n' \
        "${subject##*/}" "$length" "$peak" "$step" "$before" "$after"
done
