# shellcheck shell=bash disable=SC2034,SC2154  # studio.sh reads `pan`, and `roll` sets variables by name.
# One loop for each land by day, and one for all nights. Events fall at uneven times to hide the repeat.

readonly seconds=28

# around RECIPE AT...: plays RECIPE at each time, each from a direction of its own.
around() {
  local at pan side
  for at in "${@:2}"; do
    roll side -75 75
    pan=$(calc "$side / 100")
    "$1" "$at"
  done
}

# Grass: surf on the shore and three kinds of bird.
wave() {
  noise "$1" -3 2.6 7 pink lowpass 750 highpass 90
  noise "$(calc "$1 + 1.7")" -13 1 5.5 pink bandpass 2400 0.6q
}
warbler() {
  local note hz bend
  for note in 0 1 2 3 4 5; do
    roll hz 2400 3700
    roll bend -900 900
    tone "$(calc "$1 + $note * 0.13")" -11 0.03 0.13 sine "$hz/$((hz + bend))"
  done
}
finch() {
  tone "$1" -12 0.05 0.2 sine 2600/4100
  tone "$(calc "$1 + 0.22")" -14 0.15 0.8 sine 4000/3100 tremolo 19 100
}
cuckoo() {
  tone "$1" -14 0.06 0.3 sine 790/770
  tone "$(calc "$1 + 0.36")" -15 0.07 0.5 sine 660/640
}
bed -13 $seconds pink lowpass 1300 highpass 100
around wave 0 6.2 13.6 19.4 24.8
around warbler 1.2 7.9 9.3 16.8 23.1
around finch 4.4 12.5 20.3 25.9
around cuckoo 14.2 15.3
loop grass $seconds reverb 30

# Snow: whistling gusts, each stirring pentatonic chimes.
gust() {
  local hz
  roll hz 380 620
  noise "$1" -5 3 7 pink bandpass "$hz" 1q
  noise "$(calc "$1 + 0.6")" -7 2.4 5 white bandpass "$hz" 16q bandpass "$hz" 8q
  noise "$(calc "$1 + 1.6")" -11 2 5 white bandpass $((hz * 3 / 2)) 20q bandpass $((hz * 3 / 2)) 8q
}
chimes() {
  local tubes=(1047 1175 1319 1568 1760 2093) strike tube late
  for strike in 0 1 2 3 4; do
    roll tube 0 5
    roll late 0 250
    glass "$(calc "$1 + $strike * 0.33 + $late / 1000")" $((-15 - strike * 2)) 2.4 "${tubes[tube]}"
  done
}
bed -10 $seconds pink bandpass 420 0.6q tremolo 0.143 40
around gust 0.5 6 10.5 17 22.8
around chimes 2.6 12.4 19.3 24.6
loop snow $seconds reverb 55

# Lava: a rumble under thick bubbles, steam and embers.
bubbles() {
  local bubble hz late
  for bubble in 0 1 2; do
    roll hz 140 330
    roll late 0 220
    tone "$(calc "$1 + $bubble * 0.27 + $late / 1000")" $((-2 - bubble * 3)) 0.025 0.17 sine "$hz/$((hz * 3))"
  done
}
vent() { noise "$1" -17 0.5 2.8 white bandpass 3000 0.9q lowpass 6000; }
embers() { scatter "$1" -12 1.6 6 wood 0.012 1200 2800; }
bed -5 $seconds pink lowpass 200 highpass 50 tremolo 0.214 40
bed -15 $seconds pink bandpass 480 1q tremolo 5 35
around bubbles 0.4 2.7 3.6 6.5 9.1 10.2 13 15.9 16.7 19.5 22.2 24 26.3
around vent 4.6 14.1 21
around embers 1.5 7.7 11.6 18 24.9
loop lava $seconds reverb 35 80

# Mine: a hollow draught, drips, a far-off pick and humming crystals, all echoing.
drip() {
  local hz soft
  roll hz 650 1400
  roll soft 0 7
  tone "$1" $((-2 - soft)) 0.002 0.08 sine "$hz/$((hz * 2))"
}
pick() {
  local blow
  for blow in 0 0.9 1.8; do metal "$(calc "$1 + $blow")" -18 0.16 1240; done
}
crystal() {
  tone "$1" -21 2.5 6 sine 523 tremolo 3 40
  tone "$(calc "$1 + 1")" -24 2.5 6 sine 784 tremolo 4 40
}
bed -12 $seconds pink lowpass 380 equalizer 131 8q 10 equalizer 196 8q 9 tremolo 0.107 35
around drip 0.6 2.3 2.75 5.1 7.4 8.9 11.2 11.5 13.8 16.1 17.3 19.9 22 22.6 24.7 26.6
around pick 5.8 20.3
around crystal 9.5 23.5
loop mine $seconds echo 0.8 0.8 310 0.35 640 0.18 reverb 75 40 100

# Night: two crickets and an owl over the war drum.
# cricket AT DB HZ CHIRPS GAP
cricket() {
  synthesize 0.1 sine "$3" synth 0.1 sine amod 40 0 75 vol 0.5
  layer "$1" "$2" "$work/raw.wav" fade h 0.02 -0 0.03 pad 0 "$5" repeat "$4" fade q 1 -0 1.5
}
owl() {
  tone "$1" -13 0.08 0.4 sine 415/390
  tone "$(calc "$1 + 0.55")" -13 0.12 0.9 sine 400/360 tremolo 11 35
}
bed -22 $seconds pink lowpass 600
for at in 0 9.7 19.1; do
  pan=-0.7 cricket "$at" -19 4100 17 0.33
  pan=0.7 cricket "$(calc "$at + 4.5")" -22 4650 21 0.24
done
around owl 8.2 21.6
score 0 0 scores/night.abc lowpass 1800
loop night $seconds reverb 45
