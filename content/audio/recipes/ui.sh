# shellcheck shell=bash
# Interface sounds: wooden toys and small bells. All that has a pitch is in C, so overlapping sounds agree.

readonly celesta=8 glockenspiel=9 marimba=12 pizzicato=45 harp=46 timpani=47 strings=48 trumpet=56 horn=60 clarinet=71

wood 0 0 0.09 784
tone 0 -4 0.002 0.07 sine 392/660
one_shot click

wood 0 0 0.07 587
wood 0.055 -1 0.11 392
tone 0.055 -6 0.002 0.09 sine 392/220
one_shot back-click

phrase 0 -2 $harp "G/ c/ e/ g/ b4"
phrase 0.12 0 $celesta "d' [g'b']5"
whoosh 0 -20 0.35 1500 6000
one_shot perk reverb 40 fade h 0 1.2 0.7

phrase 0 0 $marimba "g c'2"
tone 0 -9 0.004 0.09 sine 392/784
one_shot select-unit fade h 0 0.35 0.2

phrase 0 -2 $marimba "G C2"
tone 0.06 0 0.002 0.13 sine 262/110
noise 0.06 -9 0.004 0.1 pink bandpass 1100 0.8q
one_shot place-unit fade h 0 0.4 0.2

# Three hammer blows, and the house pops up.
for blow in '0 440' '0.13 494' '0.26 523'; do
  read -r at hz <<<"$blow"
  wood "$at" 0 0.1 "$hz"
  metal "$at" -14 0.07 $((hz * 4))
  noise "$at" -7 0.001 0.03 pink lowpass 4000
done
tone 0.4 -3 0.01 0.16 sine 170/520
noise 0.4 -12 0.03 0.35 pink bandpass 900 0.7q
phrase 0.46 -4 $marimba "[ceg]3"
one_shot building-construction reverb 20 fade h 0 1 0.3

phrase 0 0 $glockenspiel "g c' e'5"
scatter 0 -10 0.4 7 metal 0.13 2300 3400
one_shot reward reverb 30 fade h 0 1.1 0.7

phrase 0 0 $marimba "c e g c'3"
phrase 0.19 -3 $trumpet "[Gce]4"
phrase 0.19 -6 $glockenspiel "c'5"
one_shot upgrade reverb 35 fade h 0 1.1 0.6

phrase 0 -2 $harp "C D E G A c d e g a c' d' [e'g']12"
phrase 0 -5 $strings "[F,CFA]6 [G,DGB]6 [CGce]16"
whoosh 0 -14 0.85 500 6000
phrase 0.75 -2 $glockenspiel "c'2 e'2 g'2 c''10"
phrase 0.75 -4 $timpani "C,12"
one_shot ascend reverb 55 fade h 0 3 1.3

# The hammer swings, strikes, and the pieces fall.
whoosh 0 -14 0.4 400 2400
metal 0.4 -3 0.35 660
noise 0.4 -2 0.001 0.09 pink bandpass 1800 0.8q
tone 0.4 -3 0.002 0.14 sine 240/90
scatter 0.5 -6 0.5 6 metal 0.12 1100 2300
scatter 0.53 -6 0.45 5 wood 0.07 350 750
one_shot dismantle reverb 20

# The latch, a creaking hinge, the lid falling back, then the shine.
metal 0 -5 0.08 1300
wood 0.05 -4 0.07 420
tone 0.1 -5 0.14 0.45 sawtooth 45/125 bandpass 950 5q
wood 0.46 -2 0.15 220
phrase 0.46 -2 $harp "c/ e/ g/ c'/ e'8"
phrase 0.58 0 $celesta "[c'e'g']10"
scatter 0.6 -15 0.6 7 metal 0.13 2300 3400
one_shot chest-open reverb 35 fade h 0 2 0.8

phrase 0 0 $trumpet "G2 c2 e2 g4 e2 f2 a2 f2 g2 b2 g2 c'18"
phrase 0 -3 $horn "z6 [CEG]6 [CFA]6 [DGB]6 [EGc]18"
phrase 0 -3 $timpani "z6 C,6 F,6 G,,2 G,,2 G,,2 C,18"
phrase 1.5 -5 $strings "[C,G,Ece]18"
phrase 1.5 -8 $glockenspiel "c' e' g' c''12"
one_shot victory reverb 50 fade h 0 3.8 1.1

# Rueful rather than grim: the player should want another try.
phrase 0 0 $clarinet "G6 _E3 F3 _E6 D6 C20"
phrase 0 -5 $strings "[C,G,_E]12 [F,_A,C]6 [G,,G,B,]6 [C,_E,G,]20"
phrase 0 -4 $pizzicato "C,12 F,,6 G,,6 C,,12"
phrase 1.5 -7 $timpani "C,16"
one_shot defeat reverb 50 fade h 0 3.8 1.1
