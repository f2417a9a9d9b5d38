# shellcheck shell=bash
# What the audio scripts share. A script sets `subject` to the file that it works on, which every failure names.

set -euo pipefail
shopt -s inherit_errexit
export LC_ALL=C
export OMP_NUM_THREADS=1 # the build is already parallel, and SoX's idle threads spin

subject=$0
scratch=$(mktemp -d)
reason="see the message above"
trap '(($? == 0)) || echo "$subject: error: $reason" >&2; rm -rf "$scratch"' EXIT

fail() {
    reason=$*
    exit 1
}

# Prints the value of an arithmetic expression with fractions.
calc() {
    awk "BEGIN { printf \"%.6f\", ($1) }"
}

# Succeeds if a comparison of fractions is true.
holds() {
    awk "BEGIN { exit !($1) }"
}

# SoX with fixed random numbers and no dither, so that a bake repeats bit for bit.
sox() {
    command sox -R -D "$@"
}

# measure FIGURE FILE [EFFECT...]: prints one figure of SoX's statistics, taken over all channels.
measure() {
    local figure=$1 file=$2
    shift 2
    sox "$file" -n "$@" stats 2>&1 |
        awk -v figure="$figure" 'sub("^" figure, "") { print $1 == "-inf" ? -200 : $1 }'
}

# compile_abc ABC MIDI: a warning fails too, since that is how a short bar or an uneven voice is reported.
compile_abc() {
    local report
    report=$(abc2midi "$1" -o "$2" 2>&1) || fail "$report"
    if grep -qE 'Error|Warning' <<<"$report"; then
        fail "$report"
    fi
}

# render_midi SOUND_FONT MIDI OUT [FLUIDSYNTH_OPTION...]: stereo, up to the end of the last note's ring.
render_midi() {
    local sound_font=$1 midi=$2 out=$3
    shift 3
    # Loading only the instruments in use takes a tenth of the time.
    fluidsynth -niq -o synth.dynamic-sample-loading=1 --chorus=0 -O s32 -T wav -F "$out" "$@" \
        "$sound_font" "$midi"
}
