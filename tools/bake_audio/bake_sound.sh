#!/usr/bin/env bash
# Bakes a recipe into one WAV file per variant. docs/assets.md describes recipes.
# Usage: bake_sound.sh SOUND_FONT RECIPE OUTPUT_FOLDER

# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/common.sh"

readonly RATE=44100
readonly LOUDNESS_DB=-16 # of the loudest 50 ms
readonly CEILING_DB=-2
readonly HEADROOM_DB=-30 # SoX clips between effects, so layers stay low until they are levelled
readonly SYNTH_RATE=$((RATE * 4)) # keeps the overtones of sawtooth and square waves from aliasing
readonly ATTACK_SAMPLES=$((RATE * 3 / 1000))
readonly EDGE_S=0.02

readonly font=$1 recipe=$2 folder=$3
name=$(basename "$recipe" .sfx)
subject=$recipe
layer_lines=() # by line number, as last made: variants share the layers that they do not change

# Prints the lines that make up a variant, each after its line number, with the variant's {values} filled in.
lines_of_variant() {
    awk -v wanted="$1" '
        { sub(/#.*/, "") }
        $1 == "variant" {
            if (++seen == wanted + 1)
                for (i = 2; i <= NF; i++) { split($i, pair, "="); value[pair[1]] = pair[2] }
            next
        }
        NF && (seen == 0 || seen == wanted + 1) { text = text NR " " $0 "\n" }
        END {
            for (key in value) gsub("[{]" key "[}]", value[key], text)
            printf "%s", text
        }' "$recipe"
}

# add_envelope SHAPE LENGTH: appends the fades that give a layer its shape to `effects`.
add_envelope() {
    local length=$2 milliseconds
    printf -v milliseconds %.0f "${length}e3"
    local samples=$((milliseconds * RATE / 1000))
    local fall=$((samples - 2 * ATTACK_SAMPLES))s
    case $1 in
    strike) # Three straight fades make a curve that drops fast, then lingers.
        effects+=(fade t "${ATTACK_SAMPLES}s" "$length" "$fall" fade t 0 "$length" "$fall" fade t 0 "$length" "$fall")
        ;;
    swell) effects+=(fade h $((samples * 35 / 100))s "$length" $((samples * 64 / 100))s) ;;
    hold) effects+=(fade h "$EDGE_S" "$length" $((samples * 30 / 100))s) ;;
    esac
}

# synthesise SHAPE LENGTH SOURCE... [EFFECT...]: sets `input` and `effects`.
synthesise() {
    local shape=$1 length=$2 source
    shift 2
    case $1 in
    air) # Ring modulation moves a band of noise to a pitch that can glide, which SoX's filters cannot.
        source=(whitenoise lowpass "$3" lowpass "$3" synth "$length" sine fmod "$2")
        shift 3
        ;;
    crackle) # Only the tallest peaks of the noise get through the gate.
        source=(whitenoise lowpass 2500 gain -n -1 compand "0,0.0005" "$(($2 - 3)),-90,$2,$2,0,0")
        shift 2
        ;;
    *noise)
        source=("$1")
        shift
        ;;
    *)
        source=("$1" "$2")
        # SoX loses the phase of every wave but the sine in a falling glide, so that is a rising one played backwards.
        if [[ $2 =~ ^([0-9]+)/([0-9]+)$ ]] && ((BASH_REMATCH[1] > BASH_REMATCH[2])); then
            source=("$1" "${BASH_REMATCH[2]}/${BASH_REMATCH[1]}" reverse)
        fi
        shift 2
        ;;
    esac
    input=(-r "$SYNTH_RATE" -n)
    effects=(synth "$length" "${source[@]}" gain "$HEADROOM_DB" rate "$RATE" "$@")
    add_envelope "$shape" "$length"
}

# play_notes NOTE_LENGTH PROGRAM NOTES [EFFECT...]: sets `input` and `effects`.
play_notes() {
    local tempo instrument="program $2" notes=$3
    tempo=$(calc "15 / $1")
    [[ $2 != drums ]] || instrument="channel 10"
    shift 3
    printf '%s\n' X:1 M:none L:1/16 "Q:1/4=${tempo%.*}" K:C "%%MIDI $instrument" "%%MIDI nobeataccents" \
        "$notes" >"$scratch/notes.abc"
    compile_abc "$scratch/notes.abc" "$scratch/notes.mid"
    render_midi "$font" "$scratch/notes.mid" "$scratch/notes.wav" -r $RATE --reverb=0
    input=("$scratch/notes.wav")
    effects=(remix - "$@")
}

# make_layer OUT KIND START GAIN LENGTH ...
make_layer() {
    (($# >= 6)) || fail "a layer needs a start, a gain, a length and a source"
    local out=$1 kind=$2 start=$3 gain=$4 input effects
    shift 4
    if [[ $kind == notes ]]; then
        play_notes "$@"
    else
        synthesise "$kind" "$@"
    fi
    sox -V1 "${input[@]}" -c 1 -r $RATE "$out" "${effects[@]}" gain -n $HEADROOM_DB gain "$gain" pad "$start"
}

# master IN OUT LEVEL: trims the silence, softens both ends and brings the sound to the common loudness.
master() {
    local trimmed=$scratch/trimmed.sox loudness gain
    sox "$1" "$trimmed" highpass 35 lowpass 11000 gain -n -6 silence 1 1s -66d fade h 0.001 \
        reverse silence 1 1s -52d fade h 0.012 reverse gain -n $CEILING_DB
    # The ear makes little of deep bass. The padding lets the meter settle.
    loudness=$(measure 'RMS Pk dB' "$trimmed" highpass -1 150 pad 0.3 0.3)
    [[ -n $loudness && $loudness != -200 ]] || fail "the sound is silent"
    # The peak is at the ceiling already, so a sound is only ever turned down.
    gain="$LOUDNESS_DB + $3 - ($loudness)"
    sox "$trimmed" -b 16 "$2" gain "$(calc "$gain < 0 ? $gain : 0")"
}

bake_variant() {
    local variant=$1 level=0 layers=() finish=() words layer
    lines_of_variant "$variant" >"$scratch/lines"
    while read -ra words -u 3; do
        subject=$recipe:${words[0]}
        case ${words[1]} in
        strike | swell | hold | notes)
            layer=$scratch/layer${words[0]}.sox
            if [[ ${layer_lines[words[0]]:-} != "${words[*]}" ]]; then
                make_layer "$layer" "${words[@]:1}"
                layer_lines[words[0]]=${words[*]}
            fi
            layers+=(-v 1 "$layer")
            ;;
        finish) finish+=("${words[@]:2}") ;;
        level) level=${words[2]} ;;
        *) fail "unknown command '${words[1]}'" ;;
        esac
    done 3<"$scratch/lines"
    subject=$recipe
    ((${#layers[@]} > 0)) || fail "variant $variant has no layer"
    ((${#layers[@]} == 3)) || layers=(--combine mix "${layers[@]}")
    sox -V1 "${layers[@]}" "$scratch/mix.sox" pad 0 0.5 "${finish[@]}"
    master "$scratch/mix.sox" "$scratch/${name}_$variant.wav" "$level"
}

variants=$(awk '$1 == "variant" { n++ } END { print n ? n : 1 }' "$recipe")
for ((index = 0; index < variants; index++)); do
    bake_variant $index
done

# Nothing is delivered until every variant is sound, and a variant that was dropped must not linger.
mkdir -p "$folder"
rm -f "$folder/$name"_[0-9]*.wav
mv "$scratch/$name"_*.wav "$folder"
