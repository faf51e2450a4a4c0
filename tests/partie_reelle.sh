#!/usr/bin/env bash
# The whole game in the real window under Xvfb, driven with xdotool clicks and keys
# only: the intro skipped with a click, then the presses of tests/rejeu/partie.txt
# (the game the headless replay plays: the cellar's ring, the manor door, the
# cabinet and the chest, one answer in each challenge, Bodislav's code door, the
# corridor of portraits and Vorgal's bedroom, every lock of the first four rooms
# opened up to the Door of Vorgal's world) up to a save in slot 1, a quit, a new start
# and a load of that slot; then tests/rejeu/fin.txt from there: the fight and the ending.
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

source "$racine/tests/fenetre_outils.sh"
fin() {
  arreter_tout
  [ -n "${VORGAL_CAPTURES:-}" ] && mkdir -p "$VORGAL_CAPTURES" && cp "$travail"/*.png "$travail"/jeu/datas2/*.sav "$VORGAL_CAPTURES"/ 2>/dev/null || true
  rm -rf "$travail"
}
trap fin EXIT
demarrer_xvfb
# VORGAL_REGLAGES=file: the player's settings the whole game is played with (a reading pace, a face).
if [ -n "${VORGAL_REGLAGES:-}" ]; then
  mkdir -p "$XDG_CONFIG_HOME/vorgal"
  cp "$VORGAL_REGLAGES" "$XDG_CONFIG_HOME/vorgal/reglages.txt"
fi

copier_jeu "$jeu" "$travail/jeu"
sauvegardes=$travail/jeu/datas2

trap 'echec "line $LINENO: $BASH_COMMAND"' ERR

demarrer() {
  lancer_jeu "$travail/jeu" ./vorgal
  passer_intro
}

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

# Plays a recorded file: its presses, keys and screenshots.
jouer_fichier() {
  local verbe a b c
  while read -r verbe a b c _; do
    case "$verbe" in
      appui) appui "$a" "$b" "$c" ;;
      mouvement) mouvement "$a" "$b" ;;
      touche) touche "$a" ;;
      ecran) photo "$a" ;;
      '' | \#*) continue ;;
      *) echec "$1: '$verbe'" ;;
    esac
  done <"$1"
}

echo "first run: the intro, then $(grep -c '^appui\|^touche\|^mouvement' "$partie") recorded events"
demarrer
jouer_fichier "$partie"
echo "recorded game played in $((SECONDS - debut)) s"

[ -f "$sauvegardes/0.sav" ] || echec "no save in slot 1"
decoder "$sauvegardes/0.sav" >"$travail/reelle.txt" || echec "the save does not decode"
decoder "$doree" >"$travail/doree.txt"
diff <(grep -v '^score' "$travail/reelle.txt") <(grep -v '^score' "$travail/doree.txt") ||
  echec "the save differs from the headless replay's"
score=$(sed -n 's/^score //p' "$travail/reelle.txt")
# 506 coins found (core/bourse.h), 31 won in the challenges (the extra letter 2, the music of words 3,
# the mixed-up word 8, the whole family of TERRE 10, the animal 8), 560 paid (Mycrolas and Margot among
# them), 43 small bonuses of 5 to 9, and perhaps 8 or 9 for the mystery number, whose one guess may hit.
echo "save: same flags, room, pockets and challenges as the replay; score $score"
[ "$score" -ge 192 ] && [ "$score" -le 373 ] || echec "score $score out of 192..373"

change cave_fermee cave_ouverte 295 288 34 52 "cellar door"
change manoir_ferme manoir_ouvert 227 274 31 63 "manor door"
change meuble_ferme meuble_ouvert 246 220 117 89 "cabinet"
change code_ferme code_ouvert 417 103 62 168 "Bodislav's door"
change couloir couloir_eclaire 240 120 100 115 "the corridor's far end"

# Back to the game, the bag looked at, then the quit.
appui 171 295 gauche  # continuer
titre_salle=$(xdotool getwindowname "$fenetre")
[ "$titre_salle" = "Le Manoir de Vorgal : Le Salon du Manoir" ] || echec "caption after the toolbox: '$titre_salle'"
appui 571 164 gauche  # the bag
photo sac_avant
appui 572 357 gauche  # close the bag
appui 565 375 gauche  # the floppy disk
quitter_par_la_boite
echo "quit: exit code 0"

echo "second run: the game kept at the quit taken back, then the load of slot 1"
demarrer
appui 300 200 droit  # the game kept at the quit is offered: OUI
titre=$(xdotool getwindowname "$fenetre")
[ "$titre" = "$titre_salle" ] || echec "caption after going on with the kept game: '$titre'"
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

# On from the loaded game to the end: Vorgal's world, the fight, the closing window, and its Quitter.
jouer_fichier "$racine/tests/rejeu/fin.txt"
change monde fin 0 0 544 401 "the closing window"
lumiere=$(convert "$travail/fin.png" -colorspace Gray -format '%[fx:mean]' info:)
# The sunny manor under its dark banner and buttons measures about 0.46; the night garden 0.32.
awk -v l="$lumiere" 'BEGIN { exit !(l > 0.40) }' || echec "the closing window is not the sunny manor (mean $lumiere)"
echo "the ending: Vorgal's world left behind for the sunny manor (mean brightness $lumiere)"
xdotool mousemove --window "$fenetre" 390 312 click --delay 0 1  # Quitter
timeout 120 tail --pid="$pid" -f /dev/null || echec "Quitter did not end the game"
code=0
wait "$pid" || code=$?
pid=
[ "$code" -eq 0 ] || echec "Quitter: exit code $code"
echo "Quitter: exit code 0"
echo "whole run: $((SECONDS - debut)) s"
