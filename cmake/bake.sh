#!/usr/bin/env bash
# Bakes one asset: bake.sh icon|effect|music SOURCE OUTPUT [SHARED FILES]. docs/content.md describes the sources.
set -euo pipefail
export LC_ALL=C

readonly kind=$1 source=$2 output=$3
readonly rate=44100
readonly icon_zoom=1.5
readonly effect_loudness=-16 # dB, of an effect's loudest 50 ms
readonly music_loudness=-21  # dB, over a whole piece
readonly peak_limit=-1.5     # dB

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$(dirname "$output")"

# Repeatable noise, and no dither, so that one source always gives one file.
run_sox() { sox -R -D -V1 "$@"; }

# level FILE MEASURE TARGET: writes the output with that line of sox's statistics at the target, peaks permitting.
level() {
    local gain
    # The statistics skip the first quarter of a second, hence the padding.
    gain=$(sox "$1" -n pad 0.3 stats 2>&1 | awk -v measure="$2" -v target="$3" -v limit=$peak_limit '
        index($0, "Pk lev dB") == 1 { headroom = limit - $4 }
        index($0, measure) == 1 { wanted = target - $4 }
        END { print wanted < headroom ? wanted : headroom }')
    run_sox "$1" -b 16 -e signed-integer "$output" gain "$gain"
}

# icon STYLESHEET SHAPES: the shared shapes are spliced in after the opening tag.
bake_icon() {
    sed "/<svg /r $2" "$source" | rsvg-convert --stylesheet "$1" --zoom $icon_zoom --output "$output"
}

# Each line is a voice, written as sox effects; "mix" gives effects for their sum and "level" an offset in dB.
bake_effect() {
    local voices=() mix=() offset=0 words
    while read -ra words; do
        case ${words[0]:-#} in
        \#*) ;;
        mix) mix=("${words[@]:1}") ;;
        level) offset=${words[1]} ;;
        *)
            local voice=$work/${#voices[@]}.wav
            run_sox -r $rate -c 1 -n -b 32 "$voice" "${words[@]}"
            voices+=(-v 0.1 "$voice")
            ;;
        esac
    done <"$source"
    ((${#voices[@]} > 3)) && voices=(--combine mix "${voices[@]}")
    run_sox "${voices[@]}" "$work/mix.wav" "${mix[@]}" highpass 30 fade t 0.001 -0 0.01
    level "$work/mix.wav" "RMS Pk dB" $((effect_loudness + offset))
}

# music SOUND_FONT: what still rings after the last bar is laid over the first, so that the loop has no seam.
bake_music() {
    local samples
    samples=$(awk -F '[ =]' -v rate=$rate '/^Q:1\/4=/ { tempo = $2 } /^% beats: / { beats = $3 }
        END { printf "%.0f", beats * 60 / tempo * rate }' "$source")
    abc2midi "$source" -o "$work/tune.mid" >"$work/log"
    if grep -E 'Error|Warning' "$work/log" >&2; then exit 1; fi
    fluidsynth -niq -r $rate -g 0.3 -O float -o synth.dynamic-sample-loading=1 -F "$work/tune.wav" "$1" "$work/tune.mid"
    run_sox "$work/tune.wav" "$work/body.wav" trim 0 "${samples}s"
    run_sox "$work/tune.wav" "$work/tail.wav" trim "${samples}s" fade t 0 -0 0.2
    run_sox --combine mix -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/loop.wav"
    level "$work/loop.wav" "RMS lev dB" $music_loudness
}

"bake_$kind" "${@:4}"
