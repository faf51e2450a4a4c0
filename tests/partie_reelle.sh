#!/usr/bin/env bash
# The whole game in the real window under Xvfb, driven with xdotool clicks and keys
# only: the intro skipped with a click, then the presses of tests/rejeu/partie.txt
# (the game the headless replay plays: the cellar's ring, the manor door, the
# cabinet and the chest, one answer in each challenge, Bodislav's code door) up to a
# save in slot 1, a quit, a new start and a load of that slot.
# The save file is the oracle: decoded, it must hold the flags, room, pockets and
# challenge positions of tests/rejeu/partie.sav, and a score the random bonuses allow;
# the game loaded in the new run must save back to the same values. Screenshots
# show the doors and the cabinet open, and the same bag before the quit and after the load.
# The game works in a temporary copy of the build folder: the build's datas2 is not touched.
# VORGAL_CAPTURES=folder keeps the screenshots and the saves.
set -Eeuo pipefail
jeu=$(readlink -f "$1")
racine=$(cd "$(dirname "$0")/.." && pwd)
partie=$racine/tests/rejeu/partie.txt
doree=$racine/tests/rejeu/partie.sav
travail=$(mktemp -d)
debut=$SECONDS

# Xvfb picks a free display itself and writes its number: other runs may hold some.
exec {affichage}>"$travail/affichage"
Xvfb -displayfd "$affichage" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$travail/affichage" ] && break; sleep 0.05; done
ecran=:$(head -n1 "$travail/affichage")
pid=
fin() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  [ -n "${VORGAL_CAPTURES:-}" ] && mkdir -p "$VORGAL_CAPTURES" && cp "$travail"/*.png "$travail"/jeu/datas2/*.sav "$VORGAL_CAPTURES"/ 2>/dev/null || true
  rm -rf "$travail"
}
trap fin EXIT
export DISPLAY=$ecran
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

dossier=$(dirname "$jeu")
mkdir "$travail/jeu"
cp "$jeu" "$travail/jeu/vorgal"
cp -r "$dossier/datas1" "$dossier/datas2" "$travail/jeu/"
cp "$dossier"/*.tsv "$dossier"/*.txt "$travail/jeu/"
rm -f "$travail/jeu/datas2/"*.sav
sauvegardes=$travail/jeu/datas2

echec() {
  trap - ERR
  echo "FAILED: $*"
  if [ -n "$pid" ]; then
    local etat=
    read -r _ _ etat _ <"/proc/$pid/stat" 2>/dev/null || true
    if [ -n "$etat" ] && [ "$etat" != Z ]; then
      import -window "$fenetre" "$travail/echec.png" 2>/dev/null
    else
      local code=0
      wait "$pid" || code=$?
      pid=
      echo "the game ended with status $code:"
      grep -v '^ALSA lib' "$travail/erreurs.txt" | tail -n 20
    fi
  fi
  exit 1
}
trap 'echec "line $LINENO: $BASH_COMMAND"' ERR

# The game has handled every input when its one thread, woken since the input was
# sent, blocks again in SDL's wait for the next event: poll() with no timeout. A timed
# wait (an animation, a pause) polls with a timeout, so the lengths of the animations
# need not be known here. Xlib waits for the server's replies with the same poll(), but
# briefly and deeper in the stack: a wait counts as SDL's once the thread's stack
# pointer has been seen in it, unmoved and without running, for 0.4 s; later waits at
# that depth count at once. (There are two: the main loop, and an object in hand.)
exec {dort}<> <(:)
pause() { read -rt "$1" -u "$dort" || true; }
# The time the game's thread has run, in nanoseconds: it grows once an input woke it.
temps_cpu() {
  read -r cpu _ <"/proc/$pid/task/$pid/schedstat" 2>/dev/null || echec "the game has gone"
}
piles_d_attente=
attendre_repos() {
  local avant=$1 pareils=0 tours=0 s to pile cpu dernier=
  pause 0.03
  while :; do
    read -r s _ _ to _ _ _ pile _ <"/proc/$pid/task/$pid/syscall" 2>/dev/null || echec "the game has gone"
    temps_cpu
    if [ "$s" = 7 ] && { [ "$to" = 0xffffffff ] || [ "$to" = 0xffffffffffffffff ]; } && [ "$cpu" != "$avant" ]; then
      if [ "$pile $cpu" = "$dernier" ]; then pareils=$((pareils + 1)); else pareils=1; fi
      dernier="$pile $cpu"
      case " $piles_d_attente " in
        *" $pile "*) [ "$pareils" -ge 2 ] && return 0 ;;
        *) [ "$pareils" -ge 40 ] && piles_d_attente="$piles_d_attente $pile" && return 0 ;;
      esac
    else
      pareils=0
    fi
    tours=$((tours + 1))
    [ "$tours" -lt 2000 ] || echec "the game never came back to waiting for input"
    pause 0.01
  done
}

demarrer() {
  piles_d_attente=
  (cd "$travail/jeu" && exec ./vorgal 2>>"$travail/erreurs.txt") &
  pid=$!
  fenetre=$(timeout 20 xdotool search --sync --onlyvisible --name "Le Manoir de Vorgal" | head -n1)
  sleep 0.3
  xdotool mousemove --window "$fenetre" 300 300 click --delay 0 1
  local titre=
  for _ in $(seq 100); do
    titre=$(xdotool getwindowname "$fenetre")
    [ "$titre" = "Le Manoir de Vorgal : Devant le Manoir de Vorgal" ] && break
    sleep 0.1
  done
  [ "$titre" = "Le Manoir de Vorgal : Devant le Manoir de Vorgal" ] || echec "caption after the intro: '$titre'"
  attendre_repos ""
}

# Buttons as the game names them, to X's: left 1, middle 2, right 3.
appui() {
  local b
  case "$3" in gauche) b=1 ;; droit) b=3 ;; milieu) b=2 ;; *) echec "button '$3'" ;; esac
  temps_cpu
  xdotool mousemove --window "$fenetre" "$1" "$2" click --delay 0 "$b"
  attendre_repos "$cpu"
}

touche() {
  local k
  case "$1" in
    9[6-9] | 10[0-5]) k=KP_$(($1 - 96)) ;;
    4[89] | 5[0-7]) k=$(($1 - 48)) ;;
    13) k=Return ;;
    8) k=BackSpace ;;
    27) k=Escape ;;
    *) echec "key code $1" ;;
  esac
  temps_cpu
  xdotool key "$k"
  attendre_repos "$cpu"
}

# A move onto the pointer's own place wakes nothing: only the wait itself is awaited.
mouvement() {
  xdotool mousemove --window "$fenetre" "$1" "$2"
  attendre_repos ""
}

photo() { import -window "$fenetre" "$travail/$1.png"; }

# Pixels that differ between two screenshots inside x y w h.
ecart() {
  local g="$5x$6+$3+$4"
  convert "$travail/$1.png" -crop "$g" +repage "$travail/a.png"
  convert "$travail/$2.png" -crop "$g" +repage "$travail/b.png"
  compare -metric AE "$travail/a.png" "$travail/b.png" null: 2>&1 || true
}

# A picture changed where the scene says: at least a fifth of the zone's pixels.
change() {
  local n
  n=$(ecart "$1" "$2" "$3" "$4" "$5" "$6")
  echo "$7: $n pixels of $(($5 * $6)) changed"
  [ "${n%%.*}" -ge $(($5 * $6 / 5)) ] || echec "$7: the picture did not change"
}

# The decoded values of a save: offset taken off the flags, the score from its copies.
decoder() {
  /usr/bin/python3 - "$1" <<'EOF'
import sys
l = open(sys.argv[1], encoding="cp1252", newline="").read().split("\r\n")
assert len(l) >= 224, "short file"
d = int(l[0]) - 57
s, c = (float(l[1]) - 777) / 3, (float(l[130]) - 987) / 3
assert s == c == float(l[214]), f"score copies {s} {c} {l[214]}"
print("drapeaux", *[int(x) - d for x in l[2:122]])
print("salle", int(l[122]))
print("poches", *[int(x) for x in l[123:130]])
print("reserves", *[x.strip() for x in l[147:156]])
print("questions", *[int(x) for x in l[156:162]])
print("octet", int(l[162]))
print("score", int(s))
EOF
}

echo "first run: the intro, then $(grep -c '^appui\|^touche\|^mouvement' "$partie") recorded events"
demarrer
while read -r verbe a b c _; do
  case "$verbe" in
    appui) appui "$a" "$b" "$c" ;;
    mouvement) mouvement "$a" "$b" ;;
    touche) touche "$a" ;;
    ecran) photo "$a" ;;
    '' | \#*) continue ;;
    *) echec "partie.txt: '$verbe'" ;;
  esac
done <"$partie"
echo "recorded game played in $((SECONDS - debut)) s"

[ -f "$sauvegardes/0.sav" ] || echec "no save in slot 1"
decoder "$sauvegardes/0.sav" >"$travail/reelle.txt" || echec "the save does not decode"
decoder "$doree" >"$travail/doree.txt"
diff <(grep -v '^score' "$travail/reelle.txt") <(grep -v '^score' "$travail/doree.txt") ||
  echec "the save differs from the headless replay's"
score=$(sed -n 's/^score //p' "$travail/reelle.txt")
# 239 coins found, 5 won in the challenges, 320 paid, 16 small bonuses of 5 to 9,
# and perhaps 8 or 9 for the mystery number.
echo "save: same flags, room, pockets and challenges as the replay; score $score"
[ "$score" -ge 4 ] && [ "$score" -le 77 ] || echec "score $score out of 4..77"

change cave_fermee cave_ouverte 295 288 34 52 "cellar door"
change manoir_ferme manoir_ouvert 227 274 31 63 "manor door"
change meuble_ferme meuble_ouvert 246 220 117 89 "cabinet"
change code_ferme code_ouvert 417 103 62 168 "Bodislav's door"

# Back to the game, the bag looked at, then the quit.
appui 171 295 gauche  # continuer
titre_salle=$(xdotool getwindowname "$fenetre")
[ "$titre_salle" = "Le Manoir de Vorgal : Le Salon du Manoir" ] || echec "caption after the toolbox: '$titre_salle'"
appui 571 164 gauche  # the bag
photo sac_avant
appui 572 357 gauche  # close the bag
appui 565 375 gauche  # the floppy disk
appui 448 296 gauche  # quit: the question
xdotool mousemove --window "$fenetre" 448 296 click --delay 0 3
code=0
timeout 10 tail --pid="$pid" -f /dev/null || echec "the quit did not end the game"
wait "$pid" || code=$?
pid=
[ "$code" -eq 0 ] || echec "quit: exit code $code"
echo "quit: exit code 0"

echo "second run: a new game, then the load of slot 1"
demarrer
appui 565 375 gauche  # the floppy disk
appui 272 216 gauche  # load digit 1: the question
appui 272 216 droit   # yes
titre=$(xdotool getwindowname "$fenetre")
[ "$titre" = "$titre_salle" ] || echec "caption after the load: '$titre'"
appui 571 164 gauche  # the bag
photo sac_apres
ecart=$(ecart sac_avant sac_apres 541 0 60 400)
[ "${ecart%%.*}" -eq 0 ] || echec "the bag after the load differs from the bag before the quit ($ecart pixels)"
echo "load: caption '$titre', the same bag"
appui 572 357 gauche  # close the bag
appui 565 375 gauche  # the floppy disk
appui 328 119 gauche  # save digit 2: the question
appui 328 119 droit   # yes
[ -f "$sauvegardes/1.sav" ] || echec "no save in slot 2"
diff <(decoder "$sauvegardes/1.sav") "$travail/reelle.txt" || echec "the loaded game does not save back the same"
echo "the loaded game saves back the same values"
appui 448 296 gauche  # quit
xdotool mousemove --window "$fenetre" 448 296 click --delay 0 3
timeout 10 tail --pid="$pid" -f /dev/null || echec "the quit did not end the game"
code=0
wait "$pid" || code=$?
pid=
[ "$code" -eq 0 ] || echec "second quit: exit code $code"
echo "whole run: $((SECONDS - debut)) s"
