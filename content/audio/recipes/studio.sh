# shellcheck shell=bash disable=SC2154  # make.sh sets work and group.
# What the recipes are written in. A recipe stacks layers, then names the stack with `one_shot` or `loop`.
# Every layer starts with AT (seconds into the sound) and DB (its peak), and may end with SoX effects.
# Set `pan` (-1 to 1) before a call to place it in a loop; one-shots are mono.

readonly rate=44100 sound_font=/usr/share/sounds/sf2/FluidR3_GM.sf2
declare -rA target_loudness=([fx]=-20 [ui]=-21 [ambience]=-29 [music]=-22)
export SOX_OPTS='-R -D -V2'
float=(-e float -b 32)
layers=()
pan=0
dice=1

# roll NAME LOW HIGH: sets NAME to a whole number. Not $RANDOM, whose series differs between versions of bash.
roll() {
  dice=$(((dice * 1103515245 + 12345) % 2147483648))
  printf -v "$1" %d $(($2 + (dice >> 8) % ($3 - $2 + 1)))
}

# layer AT DB FILE [EFFECT...]
layer() {
  local file=$work/layer-${#layers[@]}.wav
  sox "$3" "${float[@]}" "$file" gain -n -18 "${@:4}" channels 2 \
    remix "1v$(calc "sqrt((1 - $pan) / 2)")" "2v$(calc "sqrt((1 + $pan) / 2)")" gain -n "$(calc "$2 - 12")" pad "$1"
  layers+=(-v 1 "$file")
}

synthesize() { sox -r $rate -c 1 -n "${float[@]}" "$work/raw.wav" synth "$@"; }

# Repeatable noise is the same noise every time, so each layer skips to a stretch of its own.
synthesize_noise() {
  local skip
  roll skip 0 20000
  synthesize "$(calc "$1 + $skip / 1000")" "$2noise" vol 0.5 trim "$(calc "$skip / 1000")"
}

# struck AT DB ATTACK [EFFECT...]: layers what was just synthesized, rising for ATTACK and then dying away.
struck() {
  local length
  length=$(soxi -s "$work/raw.wav")s
  local decay=(fade t 0 "$length" "$length")
  layer "$1" "$2" "$work/raw.wav" "${@:4}" fade h "$3" "${decay[@]}" "${decay[@]}"
}

# tone AT DB ATTACK LENGTH WAVE HZ [EFFECT...]: HZ may be a glide, FROM/TO.
tone() {
  local hz=$6
  # SoX's smooth glide garbles a falling wave unless it is a sine; its cycle-by-cycle glide does not.
  [[ $5 == sine ]] || hz=${hz/\//-}
  synthesize "$4" "$5" "$hz" vol 0.5
  struck "$1" "$2" "$3" "${@:7}"
}

# noise AT DB ATTACK LENGTH COLOUR [EFFECT...]
noise() {
  synthesize_noise "$4" "$5"
  struck "$1" "$2" "$3" "${@:6}"
}

# whoosh AT DB LENGTH FROM_HZ TO_HZ: SoX can't sweep a filter, so overlapping bands hand over to each other.
whoosh() {
  local band
  for band in 0 1 2 3 4; do
    noise "$(calc "$1 + $3 * $band / 9")" "$(calc "$2 - ($band - 2) ^ 2")" "$(calc "$3 * 0.3")" "$(calc "$3 * 0.6")" \
      pink bandpass "$(calc "$4 * ($5 / $4) ^ ($band / 4)")" 2.5q lowpass 7000
  done
}

# ring AT DB LENGTH HZ RATIO...: a struck body. Each overtone is softer and shorter than the one before.
ring() {
  local ratio n=0
  for ratio in "${@:5}"; do
    tone "$1" "$(calc "$2 - 4 * $n")" 0.001 "$(calc "$3 / (1 + 0.5 * $n)")" sine "$(calc "$4 * $ratio")"
    n=$((n + 1))
  done
}
wood() { ring "$@" 1 1.72 2.9; }
metal() { ring "$@" 1 1.51 2.14 2.73; }
glass() { ring "$@" 1 2.76; }

# scatter AT DB SPAN COUNT BODY LENGTH LOW_HZ HIGH_HZ: pieces of wood, metal or glass falling, ever sparser and softer.
scatter() {
  local piece hz jitter
  for ((piece = 0; piece < $4; piece++)); do
    roll hz "$7" "$8"
    roll jitter 0 70
    "$5" "$(calc "$1 + $3 * (($piece + $jitter / 100) / $4) ^ 1.4")" "$(calc "$2 - 10 * $piece / $4")" "$6" "$hz"
  done
}

# score AT DB ABC_FILE [EFFECT...]
score() {
  abc2midi "$3" -o "$work/score.mid" -silent >"$work/score.log"
  if grep -E 'Error|Warning' "$work/score.log" >&2; then return 1; fi
  fluidsynth -niq -R 0 -C 0 -g 0.3 -r $rate -O s32 -o synth.dynamic-sample-loading=1 -F "$work/raw.wav" \
    $sound_font "$work/score.mid"
  layer "$1" "$2" "$work/raw.wav" "${@:4}"
}

# phrase AT DB PROGRAM NOTES [EFFECT...]: ABC notes in C on one General MIDI instrument; a plain note lasts 1/16 s.
phrase() {
  printf 'X:1\nT:Phrase\nM:none\nL:1/32\nQ:1/4=120\nK:C\n%%%%MIDI program %s\n%s z16\n' "$3" "$4" >"$work/phrase.abc"
  score "$1" "$2" "$work/phrase.abc" "${@:5}"
}

# bed DB LENGTH COLOUR [EFFECT...]: wide, steady noise under a loop of LENGTH. Its ends cross-fade at equal power.
bed() {
  local pan
  for pan in -0.9 0.9; do
    synthesize_noise $(($2 + 2)) "$3"
    layer 0 "$1" "$work/raw.wav" "${@:4}" fade q 2 -0 2
  done
}

# Leaves the stack in mix.wav, with room for a reverb's tail.
mix_down() {
  sox -r $rate -c 2 -n "${float[@]}" "$work/silence.wav" trim 0 1s
  sox -m -v 1 "$work/silence.wav" "${layers[@]}" "${float[@]}" "$work/stack.wav" pad 0 4
  sox "$work/stack.wav" "$work/mix.wav" "$@" highpass 35 gain -n -9
  layers=()
}

# publish NAME: brings master.wav to its group's loudness and encodes it. The next sound gets fresh dice, so
# that changing one recipe leaves the others as they are.
publish() {
  local gain
  gain=$(calc "${target_loudness[$group]} - $(loudness "$work/master.wav" "$group")")
  sox "$work/master.wav" -b 16 "$work/level.wav" gain "$gain"
  oggenc -Q -q 5 --serial 1 -o "../$group/$1.ogg" "$work/level.wav"
  dice=1
}

# one_shot NAME [EFFECT...]: mono, cut where it has died away, silent at both ends.
one_shot() {
  mix_down remix - "${@:2}"
  sox "$work/mix.wav" "$work/master.wav" reverse silence 1 0.002 -58d fade h 0.03 reverse fade h 0.001 pad 0.004 0.01
  publish "$1"
}

# loop NAME LENGTH [EFFECT...]: whatever rings on past the end is folded onto the start, which leaves no seam.
loop() {
  mix_down "${@:3}"
  sox "$work/mix.wav" "$work/body.wav" trim 0 "$2"
  sox "$work/mix.wav" "$work/tail.wav" trim "$2"
  sox -m -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/master.wav" trim 0 "$2"
  publish "$1"
}
