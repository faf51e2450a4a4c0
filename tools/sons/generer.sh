#!/usr/bin/env bash
# shellcheck disable=SC2046  # $(decroit ...) is meant to split into sox words
# Builds every sound of the game into data/datas2 (or the folder given as $1).
# Everything is synthesised with sox, plus a few short words of espeak-ng's French voice.
# Output: mono, 22050 Hz, 16-bit PCM WAV, peaks at -1 dBFS at most, short-term loudness levelled.
# The run is repeatable: sox runs with -R (fixed seeds) and without dither, and the scattered
# events (crackles, tinkles, coins) come from our own seeded generator, so a rerun is byte-identical.
set -euo pipefail
export LC_ALL=C

RACINE=$(cd "$(dirname "$0")/../.." && pwd)
SORTIE=${1:-$RACINE/data/datas2}
mkdir -p "$SORTIE"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

TAUX=22050
CIBLE=-11         # loudness of the loudest 100 ms (see fort) that no sound exceeds
PLAFOND=-1        # peak ceiling, dBFS

# ---------------------------------------------------------------- building blocks
# sox runs with -R (fixed seeds) and -D (no dither). It clips internally at full scale even when
# it writes floats, so any clipping inside a chain stops the run: a clipped sound is a bug here.
S() {
  if ! sox -R -D -V2 "$@" 2>"$TMP/_err"; then cat "$TMP/_err" >&2; exit 1; fi
  # a fade running past the end pads with silence, on purpose (see decroit)
  grep -v 'Padding with silence' "$TMP/_err" >&2 || true
  if grep -q 'clipped' "$TMP/_err"; then echo "clipping: sox $*" >&2; exit 1; fi
}
W=(-r "$TAUX" -c 1 -e floating-point -b 32)   # working format
t() { printf '%s/%s.wav' "$TMP" "$1"; }

# gen NAME synth DUREE TYPE [FREQ [PARAMS...]] [EFFECTS...]: one waveform (synthesised at sox's
# default rate, so square and saw come out without aliasing), lowered by 12 dB straight away
# so that filters and mixes have room
gen() {
  local o=$1; shift
  local a=("$1" "$2" "$3"); shift 3
  while (( $# )) && [[ $1 =~ ^[0-9.]+([:+/-][0-9.]+)?$ ]]; do a+=("$1"); shift; done
  S -n "${W[@]}" "$(t "$o")" "${a[@]}" gain -12 "$@"
}
# tons NAME DUREE ONDE... [-- EFFECTS...]: a sum of waveforms, then effects.
# ONDE is type,freq[,gain dB]; freq may be a sweep (700:260); noises take no freq (brownnoise,,-3).
tons() {
  local o=$1 d=$2 ty fr g i=0; shift 2
  local parts=()
  while (( $# )) && [[ $1 != -- ]]; do
    IFS=, read -r ty fr g <<<"$1"; shift
    # shellcheck disable=SC2086
    gen "_tn$i" synth "$d" "$ty" $fr gain "$(( ${g:-0} - 6 ))"
    parts+=("_tn$i"); i=$((i + 1))
  done
  if (( $# )); then shift; fi
  mix _tnm "${parts[@]}"
  fx _tnm "$o" "$@"
}
# fx IN OUT <effects>
fx() { local i=$1 o=$2; shift 2; S "$(t "$i")" "${W[@]}" "$(t "$o")" "$@"; }
# mix OUT IN...  (plain sum: levelling comes last)
mix() {
  local o=$1 x; shift
  if (( $# == 1 )); then fx "$1" "$o"; return; fi
  local a=(); for x; do a+=(-v 1 "$(t "$x")"); done
  S -m "${a[@]}" "${W[@]}" "$(t "$o")"
}
# suite OUT IN...  (one after the other)
suite() { local o=$1 x; shift; local a=(); for x; do a+=("$(t "$x")"); done; S "${a[@]}" "${W[@]}" "$(t "$o")"; }
# a IN SECS OUT: IN delayed by SECS
a() { fx "$1" "$3" pad "$2"; }
# silence NAME SECS
silence() { S -n "${W[@]}" "$(t "$1")" trim 0 "$2"; }

# borne IN OUT MAX: IN cut to at most MAX seconds, with a short fade where it is cut
borne() {
  local l
  l=$(soxi -D "$(t "$1")")
  if awk -v l="$l" -v m="$3" 'BEGIN{exit !(l > m)}'; then fx "$1" "$2" trim 0 "$3" fade h 0 "$3" 0.08
  else fx "$1" "$2"; fi
}
# echo_ IN OUT MAX REVERB-PARAMS...: room for the tail, the reverb, and the length bound
echo_() { local i=$1 o=$2 m=$3; shift 3; fx "$i" _rv pad 0 1 gain -6 reverb "$@"; borne _rv "$o" "$m"; }

# mul A B: A times B
mul() { awk -v a="$1" -v b="$2" 'BEGIN{print a * b}'; }

# decroit DUREE [DB]: a percussive tail, linear in dB, down DB (60) at DUREE, the sound's own
# length (the fade is stretched past the end, then the padding is cut). It prints several sox
# words, so it is used unquoted: $(decroit 0.2)
decroit() {
  local t
  t=$(awk -v d="$1" -v b="${2:-60}" 'BEGIN{printf "%.4f", d * 100 / b}')
  printf 'fade l 0 %s %s trim 0 %s' "$t" "$t" "$1"
}

# Our own generator for scattered events: same seed, same sounds.
GRAINE=1
graine() { GRAINE=$1; }
# hasard N: integer 0..N-1 in $H
hasard() { GRAINE=$(( (GRAINE * 1103515245 + 12345) & 0x7fffffff )); H=$(( (GRAINE >> 8) % $1 )); }
# entre LO HI: decimal in [LO, HI) in $H, three decimals
entre() { hasard 1000; H=$(awk -v l="$1" -v h="$2" -v k="$H" 'BEGIN{printf "%.3f", l + (h - l) * k / 1000}'); }

# voix NAME "text" "espeak options" <effects>: a short French word, silence trimmed
voix() {
  local o=$1 txt=$2 opts=$3; shift 3
  # shellcheck disable=SC2086
  espeak-ng -v fr $opts -w "$TMP/_voix.wav" "$txt"
  S "$TMP/_voix.wav" "${W[@]}" "$TMP/_voix2.wav" \
    silence 1 0.002 0.5% reverse silence 1 0.002 0.5% reverse
  fx _voix2 "$o" fade h 0.005 -0 0.04 "$@"
}

# sox's bend answers one frame late and starts with a step: a sound that bends is faded in before
# it and has that frame trimmed after it (bend -f 50: 20 ms)
PLI=0.02

# souffle NAME DUREE "CENTRES...": noise whose band travels through the given centres (Hz), evenly
# over the duration; a swept filter made of overlapping bands that cross-fade
souffle() {
  local n=$1 d=$2 i st l ent sor c parts=()
  read -ra c <<<"$3"
  local k=${#c[@]}
  local pas; pas=$(awk -v d="$d" -v k="$k" 'BEGIN{printf "%.4f", d / (k - 1)}')
  for (( i = 0; i < k; i++ )); do
    read -r st l ent sor < <(awk -v i="$i" -v k="$k" -v p="$pas" -v d="$d" 'BEGIN{
      s = (i - 1) * p; if (s < 0) s = 0; e = (i + 1) * p; if (e > d) e = d
      printf "%.4f %.4f %.4f %.4f\n", s, e - s, (i == 0) ? 0 : p, (i == k - 1) ? 0 : p }')
    gen _sb synth "$l" pinknoise sinc -n 128 "$(( c[i] * 7 / 10 ))-$(( c[i] * 14 / 10 ))" fade t "$ent" "$l" "$sor"
    a _sb "$st" "_sb$i"; parts+=("_sb$i")
  done
  mix "$n" "${parts[@]}"
}

# fort FILE: loudness of the loudest 100 ms, in dB, roughly ear-weighted (low end cut, presence lifted)
fort() {
  S "$1" -t dat - gain -12 highpass 80 treble 4 2000 | awk -v n=$(( TAUX / 10 )) '
    /^;/ {next}
    { q = $2 * $2; s += q - b[i % n]; b[i % n] = q; i++; if (s > m) m = s }
    END { if (m <= 0) m = 1e-12; if (i < n) n = i; printf "%.2f", 12 + 10 * log(m / n) / log(10) }'
}

# finir NAME: level the working file NAME and write NAME.wav into the output folder: peak at
# PLAFOND, trailing near-silence cut, then turned down so that no sound is louder than CIBLE.
finir() {
  local n=$1 f g
  S "$(t "$n")" "${W[@]}" "$TMP/_f0.wav" gain -n -20 reverse silence 1 0.004 0.005% reverse
  S "$TMP/_f0.wav" "${W[@]}" "$TMP/_f.wav" fade h 0.001 -0 0.012 gain -n "$PLAFOND"
  f=$(fort "$TMP/_f.wav")
  g=$(awk -v f="$f" -v c="$CIBLE" 'BEGIN{g = c - f; if (g > 0) g = 0; printf "%.2f", g}')
  S "$TMP/_f.wav" -r "$TAUX" -c 1 -e signed-integer -b 16 "$SORTIE/$n.wav" gain "$g"
}

# ---------------------------------------------------------------- clicks s0..s6
# A short band of noise and a faint pitched tick; the seven differ in band and pitch so that a
# string of random clicks does not sound like one sample repeated. s0 is also the intro's
# typewriter (a tick on every other letter, 50 ms apart): bright, with the key's low "thock".
clic() { # clic NAME DUREE BANDE LARGEUR TON
  local n=$1 d=$2 fc=$3 bw=$4 f=$5
  gen _cb synth "$d" whitenoise sinc -n 64 "$(( fc - bw / 2 ))-$(( fc + bw / 2 ))" $(decroit "$d")
  gen _ct synth "$d" sine "$f" gain -9 $(decroit "$(mul "$d" 0.8)")
  mix "$n" _cb _ct
}
clic _s0 0.038 3600 2400 2300
gen _k synth 0.030 sine 420 gain -4 $(decroit 0.030)
mix s0 _s0 _k
clic s1 0.035 1500 900 1150
clic s2 0.040 2200 1200 1700
clic s3 0.030 4200 2000 3100
clic s4 0.045 950 600 780
clic s5 0.038 2800 1400 2050
clic s6 0.032 5200 2400 3650

# ---------------------------------------------------------------- defaut: the stand-in beep
tons defaut 0.16 sine,660 sine,1320,-14 -- fade h 0.01 0.16 0.05

# ---------------------------------------------------------------- failures f0..f5 (falling)
# f0: the sad "wah-wah" of a muted trombone
tons _w1 0.26 sawtooth,311 sawtooth,311.8 -- fade h 0.03 0.26 0.05 lowpass 900 lowpass 1400
tons _w2 0.55 sawtooth,294:262 sawtooth,295:263 -- tremolo 6 30 fade h 0.03 0.55 0.25 lowpass 800 lowpass 1300
suite f0 _w1 _w2
# f1: a soft "bwoo" gliding down an octave and a half
tons f1 0.5 sine,700:260 sine,1400:520,-9 -- fade h 0.01 0.5 0.3
# f2: three falling blips
gen _n1 synth 0.11 square 659 lowpass 2500 fade h 0.005 0.11 0.04
gen _n2 synth 0.11 square 523 lowpass 2500 fade h 0.005 0.11 0.04
gen _n3 synth 0.26 square 415 lowpass 2200 fade h 0.005 0.26 0.15
suite f2 _n1 _n2 _n3
# f3: a low buzzer that sags
tons f3 0.42 square,150:105 square,151:106 -- lowpass 1600 fade h 0.01 0.42 0.12
# f4: a wobbly spring running down
gen f4 synth 0.55 sine 520:130 tremolo 13 70 fade h 0.005 0.55 0.3
# f5: two plucked notes down a minor third, then a low dull one
gen _p1 synth 0.2 pluck 330 lowpass 2500 $(decroit 0.2 30)
gen _p2 synth 0.2 pluck 277 lowpass 2500 $(decroit 0.2 30)
gen _p3 synth 0.5 pluck 165 lowpass 1200 $(decroit 0.5)
suite f5 _p1 _p2 _p3

# f (exact): the ghost appearing or fading away: a hollow, wavering "oooOOooo" and a breath.
# The pitch rises then sinks, with a slow vibrato drawn as a string of small bends.
vib="0,450,0.35"
for i in 1 2 3 4; do vib="$vib 0,-110,0.08 0,110,0.08"; done
vib="$vib 0,-700,0.26"
tons _g1 1.29 sine,415 sine,1245,-16 sine,419,-3 -- \
  fade q 0.3 1.29 0.45 bend -f 50 $vib trim "$PLI" tremolo 4 25
gen _g2 synth 1.2 pinknoise sinc -n 128 600-1300 gain -16 fade q 0.4 1.2 0.5
mix _g _g1 _g2
echo_ _g f 1.4 60 50 80

# ---------------------------------------------------------------- successes r0..r2 (rising)
note() { # note NAME FREQ DUREE: a soft plucked note with a faint bell on top
  local n=$1 f=$2 d=$3
  gen _np synth "$d" pluck "$f" lowpass 3000 lowpass 3500 $(decroit "$d")
  gen _ns synth "$d" sine "$(mul "$f" 2)" gain -14 $(decroit "$(mul "$d" 0.6)") pad 0 "$(mul "$d" 0.4)"
  mix "$n" _np _ns
}
# r0: a quick rising arpeggio
note _a1 523 0.7; note _a2 659 0.7; note _a3 784 0.7; note _a4 1047 0.8
a _a2 0.07 _a2d; a _a3 0.14 _a3d; a _a4 0.21 _a4d
mix r0 _a1 _a2d _a3d _a4d
# r1: a bright glide up that lands on a chime
tons _r1g 0.22 sine,500:1200 -- fade h 0.01 0.22 0.03
tons _r1c 0.55 sine,1200 sine,1800,-6 sine,2400,-10 -- fade h 0.004 $(decroit 0.55)
suite r1 _r1g _r1c
# r2: a warm "ta-daa"; it is also the relief when the player decides to stay, so soft, not brassy
tons _r2a 0.14 triangle,392 -- fade h 0.01 0.14 0.04
tons _r2b 0.75 triangle,523 triangle,659,-2 triangle,784,-3 -- tremolo 5 10 fade h 0.02 0.75 0.45
suite r2 _r2a _r2b

# r (exact): the curtain drawn along its rod: a cloth swish and the rings' tinkle
souffle _cs 0.6 "700 1100 1700 2400 1600"
fx _cs _cs2 fade q 0.15 0.6 0.3
graine 11
parts=(_cs2)
for i in 1 2 3 4 5; do
  entre 2800 3600; f=$H
  tons "_ri$i" 0.07 "sine,$f" "sine,$(mul "$f" 1.51),-4" -- gain -10 fade h 0.002 $(decroit 0.07)
  entre 0.03 0.45; a "_ri$i" "$H" "_rj$i"; parts+=("_rj$i")
done
mix r "${parts[@]}"

# ---------------------------------------------------------------- rr0..rr2: a bird, or a grumble
# rr0: a little bird's trill and tweet
parts=()
for i in 0 1 2 3; do
  gen "_t$i" synth 0.05 sine 2600:4000 fade h 0.003 0.05 0.02
  a "_t$i" "$(mul "$i" 0.07)" "_td$i"; parts+=("_td$i")
done
gen _tw synth 0.2 sine 4300:2700 fade h 0.005 0.2 0.08
a _tw 0.31 _twd; parts+=(_twd)
mix rr0 "${parts[@]}"
# rr1: a raven's croak, which doubles as a grumble: a rolled, nasal "grrâ"
tons _cr1 0.42 sawtooth,150:125 sawtooth,151:126 -- tremolo 28 85 sinc -n 128 300-1800 fade h 0.01 0.42 0.12
fx _cr1 rr1 overdrive 10
# rr2: a mocking "cou-cou"
tons _k1 0.2 sine,660 sine,1320,-10 -- fade h 0.02 0.2 0.08
tons _k2 0.32 sine,523 sine,1046,-10 -- fade h 0.02 0.32 0.18
silence _kz 0.07
suite rr2 _k1 _kz _k2

# ---------------------------------------------------------------- voices
# Murmurs in no particular language, pitched and muffled so that they stay murmurs.
# d0: deep and slow (the eye, the stairs keeper)
voix _d0 "ouma malo" "-p 20 -s 150" pitch -300 lowpass 2200
echo_ _d0 d0 0.9 30 50 60
# d1: light and high (Elfiria, Alminias)
voix _d1 "ilé mira ya" "-p 85 -s 190" pitch 200 lowpass 3500
echo_ _d1 d1 0.9 40 50 70
# d2: gruff and quick (Mycrolas, Tayakout)
voix _d2 "brom bara ho" "-p 10 -s 200" pitch -500 lowpass 1800 overdrive 4
echo_ _d2 d2 0.9 20 50 40
# o0, o1: a troll's grunts
voix _o0 "heuh" "-p 0 -s 120" pitch -700 lowpass 1400 overdrive 12
borne _o0 o0 0.7
voix _o1 "hon ?" "-p 5 -s 130" pitch -600 lowpass 1600 overdrive 8
borne _o1 o1 0.7
# o (exact): Alvus chattering in the middle of his speech
voix _o "bla bla blabla" "-p 45 -s 280" pitch -200 lowpass 2500
borne _o o 0.8
# h: Alvus's satisfied "hm": a breath, then a closed-mouth hum sinking a little
gen _hb synth 0.06 pinknoise sinc -n 64 500-2000 gain -12 fade h 0.01 0.06 0.04
tons _hm 0.38 sawtooth,150:118 sawtooth,300:236,-8 -- \
  lowpass 700 lowpass 900 equalizer 260 1q 6 fade h 0.04 0.38 0.16
fx _hb _hbd pad 0 0.03
suite h _hbd _hm

# ---------------------------------------------------------------- surprise e0..e2
voix _e0 "oh !" "-p 75 -s 150" pitch 100
echo_ _e0 e0 0.7 25 50 50
# e1: a slide whistle going up
gen e1 synth 0.38 sine 600:2100 tremolo 9 25 fade h 0.01 0.38 0.08
# e2: a startled "ah !" over a short stab
voix _e2v "ah !" "-p 90 -s 170" pitch 150
tons _e2s 0.45 sawtooth,466 sawtooth,554 sawtooth,659 -- lowpass 2500 gain -8 $(decroit 0.45)
mix e2 _e2v _e2s

# ---------------------------------------------------------------- stings m0..m3
# cuivre NAME FREQ DUREE: a small brass-like note (two saws, softened, slight vibrato)
cuivre() {
  local n=$1 f=$2 d=$3
  tons "$n" "$d" "sawtooth,$f" "sawtooth,$(mul "$f" 1.004)" -- \
    tremolo 5.5 12 lowpass "$(mul "$f" 4)" lowpass 3000 fade h 0.025 "$d" "$(mul "$d" 0.4)"
}
# m0: a short fanfare
cuivre _m01 523 0.12; cuivre _m02 523 0.12; cuivre _m03 659 0.12; cuivre _m04 784 0.7
cuivre _m05 523 0.7; cuivre _m06 659 0.7
silence _mz 0.03
suite _m0a _m01 _mz _m02 _mz _m03 _mz
mix _m0b _m04 _m05 _m06
suite _m0 _m0a _m0b
echo_ _m0 m0 1.5 30 50 60
# m1: a mysterious harp run in A minor, ringing on a soft chord
parts=()
k=0
for f in 220 262 330 440 523 659 880; do
  note "_h$k" "$f" 1.0
  a "_h$k" "$(mul "$k" 0.085)" "_hd$k"; parts+=("_hd$k"); k=$((k + 1))
done
tons _hpad 1.6 sine,220 sine,330 sine,440 -- gain -14 fade h 0.4 1.6 0.6
mix _m1 "${parts[@]}" _hpad
echo_ _m1 m1 1.9 50 50 80
# m3: the title: a timpani stroke and a brass chord swelling in D minor
tons _ti 1.2 sine,73:68 sine,146,-8 -- $(decroit 1.2 40)
gen _tin synth 0.08 brownnoise lowpass 400 $(decroit 0.08)
cuivre _m31 147 1.9; cuivre _m32 220 1.9; cuivre _m33 294 1.9; cuivre _m34 349 1.9
mix _m3c _m31 _m32 _m33 _m34
fx _m3c _m3s fade q 0.5 1.9 0.7
cuivre _m35 587 0.9
a _m35 0.55 _m35d
mix _m3 _ti _tin _m3s _m35d
echo_ _m3 m3 2.4 50 50 90
# m2: the credits: a gentle bell tune resolving on G
parts=()
k=0
for nd in 392:0 494:0.22 587:0.44 784:0.66 740:0.95 784:1.2; do
  f=${nd%%:*}; d=${nd##*:}
  note "_c$k" "$f" 1.2
  a "_c$k" "$d" "_cd$k"; parts+=("_cd$k"); k=$((k + 1))
done
tons _cpad 1.8 sine,196 sine,294 sine,392 -- gain -12 fade h 0.3 1.8 0.8
a _cpad 0.7 _cpadd
mix _m2 "${parts[@]}" _cpadd
echo_ _m2 m2 2.8 50 50 80

# ---------------------------------------------------------------- cards p0..p3, l0 l1, c0 c1
# carte NAME BANDE: one card snapping over: the edge leaving the thumb, then the flap of paper
carte() {
  local n=$1 fc=$2
  gen _ca synth 0.02 whitenoise sinc -n 64 "$(( fc - 1200 ))-$(( fc + 1800 ))" gain -4 $(decroit 0.02)
  gen _cb2 synth 0.012 whitenoise sinc -n 64 "$(( fc - 800 ))-$(( fc + 800 ))" gain -6 $(decroit 0.012)
  gen _cc synth 0.09 pinknoise sinc -n 64 "$(( fc / 3 ))-$(( fc ))" gain 2 fade h 0.01 0.09 0.07
  a _cb2 0.009 _cbd; a _cc 0.012 _ccd
  mix "$n" _ca _cbd _ccd
}
# p0: one card flipped
carte _pa 2600; silence _pz 0.03; suite p0 _pa _pz
# p1: three cards laid down, one by one (as the creature shows them, 150 ms apart)
carte _pb 2400; carte _pc 2900; carte _pd 2200
a _pc 0.15 _pcd; a _pd 0.30 _pdd
mix p1 _pb _pcd _pdd
# p2: a riffle shuffle: a rush of tiny flicks, then the bridge
parts=()
graine 23
for i in $(seq 0 15); do
  entre 2000 4200; fc=${H%.*}
  gen "_f$i" synth 0.012 whitenoise sinc -n 32 "$(( fc - 700 ))-$(( fc + 700 ))" $(decroit 0.012)
  a "_f$i" "$(awk -v i="$i" 'BEGIN{print 0.012*i + 0.0004*i*i}')" "_fd$i"; parts+=("_fd$i")
done
gen _brr synth 0.12 pinknoise sinc -n 64 800-4000 tremolo 60 60 fade h 0.01 0.12 0.08
a _brr 0.32 _brrd
mix p2 "${parts[@]}" _brrd
# p3: a card slapped on the table
carte _pe 1900
tons _pth 0.09 sine,180:120 brownnoise,,-6 -- lowpass 700 $(decroit 0.09)
mix p3 _pe _pth

# l0, l1: a lute's plucks
gen _l1 synth 0.5 pluck 294 lowpass 2500 lowpass 3000 $(decroit 0.5 50)
gen _l2 synth 0.55 pluck 440 lowpass 2500 lowpass 3000 $(decroit 0.55 50)
a _l2 0.12 _l2d; mix l0 _l1 _l2d
gen _l3 synth 0.6 pluck 587 lowpass 2500 lowpass 3000 $(decroit 0.6 50)
gen _l4 synth 0.6 pluck 440 lowpass 2500 lowpass 3000 $(decroit 0.6 50)
gen _l5 synth 0.6 pluck 370 lowpass 2500 lowpass 3000 $(decroit 0.6 50)
a _l4 0.05 _l4d; a _l5 0.1 _l5d; mix l1 _l3 _l4d _l5d
# c0: castanets' double clack; c1: a wood block's "tok"
gen _c1 synth 0.05 whitenoise sinc -n 64 1400-3200 $(decroit 0.05)
gen _c1t synth 0.05 sine 1750 gain -6 $(decroit 0.05)
mix _c1m _c1 _c1t
a _c1m 0.06 _c2m
mix c0 _c1m _c2m
tons _wb 0.14 sine,880 sine,2350,-9 -- $(decroit 0.14)
gen _wn synth 0.015 whitenoise sinc -n 64 600-2500 gain -6 $(decroit 0.015)
mix c1 _wb _wn

# ---------------------------------------------------------------- pops, doors and lids
# pp0: a cork's pop
gen _pop synth 0.09 sine 1300:260 $(decroit 0.09)
gen _popn synth 0.02 whitenoise sinc -n 64 500-3000 gain -6 $(decroit 0.02)
mix pp0 _pop _popn
# pp1: a bubble's "bloop" going up
tons pp1 0.14 sine,280:950 sine,560:1900,-12 -- fade h 0.005 0.14 0.06
# pp (exact): the question: a small pop, then a rising "hm?"
gen _q1 synth 0.06 sine 900:350 $(decroit 0.06)
tons _q2 0.2 triangle,520:780 -- fade h 0.02 0.2 0.08
a _q2 0.07 _q2d
mix pp _q1 _q2d

# grincement NAME DUREE DE A CENTRE: a hinge's creak: stick-slip pulses whose rate climbs from
# DE to A per second, unevenly (eight stretches, each a little off the line), ringing through the
# wood around CENTRE Hz
grincement() {
  local n=$1 d=$2 de=$3 vers=$4 fc=$5 i r0 r1 parts=()
  local pas; pas=$(awk -v d="$d" 'BEGIN{printf "%.4f", d / 8}')
  r0=$de
  for i in 0 1 2 3 4 5 6 7; do
    entre -12 12
    r1=$(awk -v a="$de" -v b="$vers" -v i="$i" -v j="$H" 'BEGIN{printf "%.1f", a + (b - a) * (i + 1) / 8 + j}')
    gen "_gs$i" synth "$pas" square "$r0:$r1" 0 0 4
    parts+=("_gs$i"); r0=$r1
  done
  suite _gp "${parts[@]}"
  fx _gp _gq highpass 200 sinc -n 256 "$(( fc * 6 / 10 ))-$(( fc * 14 / 10 ))" equalizer "$fc" 4q 8 gain -6 \
    tremolo 2.3 40 fade q 0.05 "$d" 0.15
  fx _gq "$n"
}
graine 29
# pppp: a door swinging open on a creaky hinge
grincement _cr 0.75 35 95 1300
gen _cre synth 0.75 sawtooth 70:120 sinc -n 128 400-1200 gain -14 fade q 0.05 0.75 0.2
mix pppp _cr _cre
# ppp: a lock that gives (two clicks of the bolt), and the door pops ajar
gen _lk1 synth 0.03 whitenoise sinc -n 64 2500-6000 gain -8 $(decroit 0.03)
tons _lk1t 0.05 sine,3100 sine,4700,-4 -- gain -12 $(decroit 0.05)
mix _lk _lk1 _lk1t
a _lk 0.09 _lkd
grincement _pg 0.35 60 90 1700
a _pg 0.16 _pgd
mix ppp _lk _lkd _pgd
# ff: a door or lid shutting: the thud of the wood and the latch
tons _th 0.3 sine,140:70 sine,280:140,-10 -- $(decroit 0.3 40)
gen _thn synth 0.08 brownnoise lowpass 800 gain 4 $(decroit 0.08)
gen _tl synth 0.04 whitenoise sinc -n 64 2000-5000 gain -8 $(decroit 0.04)
a _tl 0.025 _tld
mix ff _th _thn _tld
# tt: three knocks on a wooden door
toc() { # toc NAME PITCH
  tons _tk1 0.1 "sine,$2" "sine,$(mul "$2" 2.7),-8" -- $(decroit 0.1)
  gen _tk2 synth 0.03 whitenoise sinc -n 64 300-1500 gain -9 $(decroit 0.03)
  mix "$1" _tk1 _tk2
}
toc _tt1 190; toc _tt2 180; toc _tt3 186
a _tt2 0.17 _tt2d; a _tt3 0.34 _tt3d
mix tt _tt1 _tt2d _tt3d
# b1: the iron gate: a hinge's squeal, then the clang as it swings shut
tons _sq 0.32 sine,1000:1250 sine,2000:2500,-6 sine,3000:3750,-12 -- tremolo 18 40 fade q 0.04 0.32 0.06
clang() { # clang NAME BASE DUREE: an iron strike, inharmonic partials
  local n=$1 f=$2 d=$3
  tons "$n" "$d" "sine,$f" "sine,$(mul "$f" 2.63),-3" "sine,$(mul "$f" 4.31),-6" "sine,$(mul "$f" 5.92),-9" -- $(decroit "$d")
}
clang _cl 420 0.6
gen _cln synth 0.03 whitenoise sinc -n 64 1000-6000 $(decroit 0.03)
mix _cla _cl _cln
a _cla 0.3 _clad
mix b1 _sq _clad

# cr: the plaster giving way: crackles thinning out over a trickle of grit, a few bits landing
parts=()
graine 5
gen _crr synth 0.9 brownnoise lowpass 900 gain -4 fade q 0.02 0.9 0.6
gen _crg synth 0.9 pinknoise sinc -n 64 1500-6000 gain -8 tremolo 23 70 fade q 0.05 0.9 0.7
parts+=(_crr _crg)
for i in $(seq 0 39); do
  entre 700 4000; fc=${H%.*}
  entre 0.003 0.015; d=$H
  entre -20 -6; g=$H
  gen "_k$i" synth "$d" whitenoise sinc -n 32 "$(( fc / 2 ))-$(( fc * 3 / 2 ))" gain "$g" $(decroit "$d")
  entre 0 1; st=$(awk -v u="$H" 'BEGIN{print 0.75 * u ^ 1.7}')
  a "_k$i" "$st" "_kd$i"; parts+=("_kd$i")
done
for i in 0 1 2; do
  entre 150 260; f=$H
  tons "_bt$i" 0.06 "sine,$f" brownnoise,,-6 -- lowpass 800 gain -8 $(decroit 0.06)
  a "_bt$i" "$(awk -v i="$i" 'BEGIN{print 0.35 + 0.18 * i}')" "_btd$i"; parts+=("_btd$i")
done
mix cr "${parts[@]}"

# vv: glass shattering, then the magic set free
gen _im synth 0.12 whitenoise highpass 1800 $(decroit 0.12)
parts=(_im)
graine 7
for i in $(seq 0 13); do
  entre 2500 7500; f=$H
  tons "_gl$i" 0.12 "sine,$f" "sine,$(mul "$f" 1.37),-6" -- fade h 0.002 $(decroit 0.12)
  entre 0 1; st=$(awk -v u="$H" 'BEGIN{print 0.02 + 0.55 * u * u}')
  a "_gl$i" "$st" "_gld$i"; parts+=("_gld$i")
done
tons _sh 0.9 sine,880:2640 sine,1320:3960,-6 -- gain -6 tremolo 14 60 fade q 0.2 0.9 0.4
a _sh 0.35 _shd
mix _vv "${parts[@]}" _shd
echo_ _vv vv 1.4 40 50 70

# fff: the fire catching, then roaring and crackling
gen _fr synth 1.4 brownnoise lowpass 700 gain 6 tremolo 3.3 45 fade q 0.25 1.4 0.4
souffle _fw0 0.35 "300 600 1200"
fx _fw0 _fw fade q 0.15 0.35 0.15
parts=(_fr _fw)
graine 3
for i in $(seq 0 17); do
  entre 1500 5000; fc=${H%.*}
  entre -16 -6; g=$H
  gen "_fc$i" synth 0.008 whitenoise sinc -n 32 "$(( fc / 2 ))-$(( fc * 3 / 2 ))" gain "$g" $(decroit 0.008)
  entre 0.1 1.3; a "_fc$i" "$H" "_fcd$i"; parts+=("_fcd$i")
done
mix fff "${parts[@]}"

# ---------------------------------------------------------------- mechanisms
# cliquet NAME BASE: one metallic ratchet tick
cliquet() {
  gen _q1 synth 0.02 whitenoise sinc -n 64 "$(( $2 - 1000 ))-$(( $2 + 1500 ))" $(decroit 0.02)
  tons _q2 0.04 "sine,$2" "sine,$(( $2 * 17 / 10 )),-4" -- gain -6 fade h 0.002 $(decroit 0.04)
  mix "$1" _q1 _q2
}
# cc0: a dial turned by one notch: tick-tack
cliquet _cc1 3300; cliquet _cc2 2700
a _cc2 0.028 _cc2d
mix cc0 _cc1 _cc2d
# cc2: the floppy pressed in: the button, the drive's short whirr, the head's tick
gen _fb synth 0.03 whitenoise sinc -n 64 1500-4000 $(decroit 0.03)
tons _fm 0.2 square,60 square,120,-6 -- lowpass 800 tremolo 30 40 fade h 0.02 0.2 0.06 gain -4
a _fm 0.04 _fmd
cliquet _fh 2100
a _fh 0.22 _fhd
mix cc2 _fb _fmd _fhd
# ccc0: the cabinet's mechanism: a run of gear ticks, then the catch lets go
parts=()
for i in $(seq 0 7); do
  cliquet "_g$i" "$(( 2400 + 90 * (i % 3) ))"
  fx "_g$i" "_gd$i" pad "$(awk -v i="$i" 'BEGIN{print 0.065 * i - 0.0025 * i * i}')" gain 8; parts+=("_gd$i")
done
tons _gk 0.2 sine,130:80 brownnoise,,-6 -- lowpass 600 gain -6 $(decroit 0.2)
clang _gkm 700 0.25
fx _gkm _gkmv gain -6
mix _gcl _gk _gkmv
a _gcl 0.4 _gcld
mix ccc0 "${parts[@]}" _gcld
# ccc1: the Genie rising from the lamp: the lid's ping, a puff of smoke going up
clang _lp 1100 0.2
souffle _pf0 0.32 "2200 1300 700"
fx _pf0 _puff fade t 0.03 0.32 0.25
tons _rise 0.3 sine,300:900 -- gain -10 fade h 0.05 0.3 0.1
mix ccc1 _lp _puff _rise

# ---------------------------------------------------------------- coins and jingles
# or: coins dropping into the purse
piece() { # piece NAME BASE
  local f=$2
  tons "$1" 0.3 "sine,$f" "sine,$(mul "$f" 1.48),-3" "sine,$(mul "$f" 2.09),-6" -- fade h 0.002 $(decroit 0.3)
}
parts=()
graine 13
for st in 0 0.07 0.15 0.26 0.33; do
  entre 2600 3600; piece "_or$st" "$H"
  a "_or$st" "$st" "_ord$st"; parts+=("_ord$st")
done
gen _orn synth 0.05 whitenoise sinc -n 64 3000-8000 gain -10 $(decroit 0.05)
mix or "${parts[@]}" _orn
# oo0: the pick-up jingle, three quick bells going up (it comes back every 0.3 s)
cloche() { # cloche NAME FREQ DUREE
  tons "$1" "$3" "sine,$2" "sine,$(mul "$2" 2.76),-8" -- fade h 0.002 $(decroit "$3")
}
cloche _j1 1319 0.2; cloche _j2 1661 0.2; cloche _j3 1976 0.2
a _j2 0.045 _j2d; a _j3 0.09 _j3d
mix oo0 _j1 _j2d _j3d
# oo1: a two-bell "ding-ding"
cloche _j4 1568 0.15; cloche _j5 2093 0.2
a _j5 0.075 _j5d
mix oo1 _j4 _j5d

# ---------------------------------------------------------------- whoosh and magic
# v: the whoosh of something passing
souffle _v1 0.45 "500 800 1300 2100 1400 800"
fx _v1 v fade q 0.18 0.45 0.22
# s: a magic shimmer: twinkles up a pentatonic scale over a soft glowing chord
parts=()
graine 17
k=0
for f in 1047 1175 1319 1568 1760 2093 2349 2637 3136 3520 4186; do
  gen "_sp$k" synth 0.25 sine "$f" gain -4 fade h 0.003 $(decroit 0.25)
  entre -0.02 0.02
  a "_sp$k" "$(awk -v k="$k" -v j="$H" 'BEGIN{print 0.06 * k + 0.02 + j}')" "_spd$k"; parts+=("_spd$k")
  k=$((k + 1))
done
tons _glow 1.0 sine,523 sine,784 sine,1047 -- gain -12 tremolo 7 40 fade q 0.3 1.0 0.4
mix _s "${parts[@]}" _glow
echo_ _s s 1.3 50 50 80

# dd0: Vorgal's thunder: the crack, then the long rolling rumble
gen _tc synth 0.3 whitenoise highpass 700 gain -3 $(decroit 0.3)
gen _tr synth 2.6 pinknoise lowpass 700 lowpass 900 gain 3 tremolo 2.2 55 tremolo 0.9 40 fade q 0.06 2.6 2.0
gen _tb synth 2.6 brownnoise lowpass 150 gain -3 fade q 0.3 2.6 1.6
mix _td _tc _tr _tb
echo_ _td _td2 2.8 60 50 100
# the rumble's peaks are squeezed (sox's limiter) so that the roll carries, not just the crack
fx _td2 dd0 gain -n -6 gain -l 7

# ---------------------------------------------------------------- level and write everything
for n in s0 s1 s2 s3 s4 s5 s6 defaut f0 f1 f2 f3 f4 f5 f r0 r1 r2 r rr0 rr1 rr2 \
         d0 d1 d2 o0 o1 o h e0 e1 e2 m0 m1 m2 m3 p0 p1 p2 p3 l0 l1 c0 c1 \
         pp0 pp1 pp pppp ppp ff tt b1 cr vv fff cc0 cc2 ccc0 ccc1 or oo0 oo1 v s dd0; do
  finir "$n"
done
echo "sons écrits dans $SORTIE"
