# shellcheck shell=bash
# Battle sounds: toy-like, short and soft at the top, because dozens play at once. A recipe's first argument is the
# variant's number and the rest is what sets that variant apart.

bow() {
  tone 0 0 0.001 0.2 pluck "$2" lowpass 2200
  tone 0 -5 0.002 0.07 sine "$(($2 * 2))/$2"
  whoosh 0.02 -9 0.2 "$3" 1300
  one_shot "bow-$1"
}
bow 0 196 3600
bow 1 220 4200
bow 2 175 3100

slash() {
  whoosh 0 0 "$2" 900 3800
  metal "$(calc "$2 * 0.5")" -12 0.24 "$3"
  one_shot "slash-$1"
}
slash 0 0.17 2100
slash 1 0.2 1870
slash 2 0.15 2350

# A pop, a puff and a little falling sigh.
death() {
  tone 0 -2 0.002 0.06 sine 280/760
  noise 0.01 -4 0.02 0.32 pink bandpass 900 0.8q lowpass 3000
  tone 0.04 -3 0.02 0.34 triangle "$2/$(($2 / 3))" tremolo "$3" 45 lowpass 1800
  one_shot "death-$1"
}
death 0 620 20
death 1 520 17
death 2 730 24

throw() {
  whoosh 0 0 0.27 "$2" $(($2 * 4))
  tone 0.02 -15 0.09 0.26 sine "$2/$(($2 * 2))"
  one_shot "throw-$1" tremolo 21 50
}
throw 0 380
throw 1 470

spear_stab() {
  whoosh 0 -5 0.09 1200 3200
  noise 0.07 -3 0.001 0.05 white bandpass 2400 1.5q
  tone 0.07 0 0.001 0.11 triangle "$2/$(($2 / 3))"
  tone 0.08 -12 0.004 0.2 triangle "$(($2 / 2))" tremolo 38 90
  one_shot "spear-stab-$1"
}
spear_stab 0 640
spear_stab 1 560
spear_stab 2 730

ice() {
  noise 0 -2 0.001 0.07 white bandpass 3200 1q
  tone 0 -6 0.001 0.09 sine 900/320
  whoosh 0 -11 0.55 5500 2200
  scatter 0.01 -4 0.36 8 glass 0.24 "$2" $(($2 * 2))
  one_shot "ice-$1" reverb 35 30 50
}
ice 0 1700
ice 1 1450

club() {
  whoosh 0 -12 0.09 400 900
  tone 0.06 -2 0.002 0.15 sine 210/70
  wood 0.06 0 0.13 "$2"
  noise 0.06 -7 0.001 0.04 pink lowpass 2500
  one_shot "club-$1"
}
club 0 330
club 1 290
club 2 375

fire_shoot() {
  tone 0 -6 0.01 0.2 sine 110/280
  whoosh 0 -2 0.38 "$2" $(($2 / 4))
  noise 0 0 0.04 0.55 pink lowpass 900 highpass 140 tremolo 29 55
  scatter 0.08 -15 0.36 7 wood 0.012 1500 2800
  one_shot "fire-shoot-$1"
}
fire_shoot 0 2200
fire_shoot 1 1700

# A beam cracks, the house comes down in two thuds and its blocks tumble after it.
building_death() {
  noise 0 -3 0.001 0.12 white bandpass 1400 1q
  tone 0 -9 0.03 0.25 sawtooth 62/34 bandpass 750 4q
  tone 0.1 -2 0.004 0.5 sine 150/48
  tone 0.38 -5 0.004 0.45 sine 120/45
  noise 0.08 0 0.03 1.4 pink lowpass 1100 tremolo 13 50
  scatter 0.1 -5 0.95 15 wood 0.09 "$2" $(($2 * 3))
  one_shot "building-death-$1" reverb 25 70 60
}
building_death 0 240
building_death 1 290

hit() {
  tone 0 0 0.001 0.13 triangle "$2/$(($2 / 4))"
  noise 0 -3 0.001 0.08 pink bandpass $(($2 * 3)) 0.9q
  one_shot "hit-$1" highpass 90 gain -n -6 overdrive 9 0 lowpass 4500
}
hit 0 430
hit 1 370
hit 2 500

explosion() {
  noise 0 -5 0.001 0.12 pink lowpass 5000
  tone 0 -1 0.003 0.5 sine "$2/38"
  noise 0 0 0.006 0.55 pink lowpass 1500
  noise 0.03 -3 0.04 1.2 pink lowpass 420 tremolo 15 35
  scatter 0.25 -23 0.5 6 wood 0.04 500 1400
  one_shot "explosion-$1" gain -n -6 overdrive 8 0 reverb 25 80 70
}
explosion 0 160
explosion 1 130
explosion 2 195

# cluck AT DB LENGTH HZ: a rough, reedy buzz through a beak's resonances.
cluck() {
  tone "$1" "$2" 0.012 "$3" sawtooth "$4" tremolo 75 45 \
    highpass 450 equalizer 1050 3q 10 equalizer 2400 4q 9 lowpass 3400
}
chicken() {
  cluck 0 -3 0.09 "$2/$(($2 * 2 / 3))"
  cluck 0.14 -3 0.09 "$2/$(($2 * 2 / 3))"
  cluck 0.3 -2 0.1 "$2/$(($2 * 3 / 2))"
  cluck 0.37 0 0.36 "$(($2 * 9 / 5))/$(($2 * 7 / 5))"
  one_shot "chicken-$1"
}
chicken 0 420
chicken 1 480

thunder() {
  tone 0 -10 0.001 0.13 sawtooth 2400/160 lowpass 4000
  noise 0 -2 0.001 0.16 white lowpass 5000
  noise "$2" 0 0.002 0.55 pink lowpass 3500 tremolo 41 60
  noise 0.1 -1 0.08 1.9 pink lowpass 380 tremolo 6.5 55
  noise 0.55 -7 0.2 1.5 pink lowpass 240 tremolo 9 50
  one_shot "thunder-$1" gain -n -6 overdrive 8 0 reverb 45 70 90
}
thunder 0 0.06
thunder 1 0.11

heavy_sword_swing() {
  whoosh 0 0 0.3 "$2" $(($2 * 6))
  whoosh 0.17 -3 0.28 $(($2 * 5)) "$2"
  tone 0.04 -8 0.14 0.38 sine 170/75
  metal 0.18 -16 0.5 $(($2 * 4))
  one_shot "heavy-sword-swing-$1"
}
heavy_sword_swing 0 240
heavy_sword_swing 1 200

tone 0 -2 0.16 0.36 sine 260/2100 tremolo 32 70
tone 0.03 -8 0.16 0.33 triangle 390/3150 tremolo 27 70
whoosh 0 -12 0.3 700 5000
phrase 0.2 -3 8 "e' b' e''2"
one_shot teleport-0 echo 0.8 0.8 90 0.25 reverb 35
