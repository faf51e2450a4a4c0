#!/usr/bin/env bash
# The game in a real window under Xvfb: the intro skipped with a click, the main
# window drawn with its caption, the close button refused, SIGTERM ending cleanly.
set -euo pipefail
jeu=$(readlink -f "$1")
racine=$(cd "$(dirname "$0")/.." && pwd)
travail=$(mktemp -d)
source "$racine/tests/fenetre_outils.sh"
trap 'arreter_tout; rm -rf "$travail"' EXIT
# A screen where the first window is twice the canvas: the presses are given in canvas pixels.
demarrer_xvfb 1280x1024
echelle=2

copier_jeu "$jeu" "$travail/jeu"
lancer_jeu "$travail/jeu" ./vorgal
passer_intro
attendre_image ecran
echo "main window drawn, grey deviation $ecart"
[ -n "${VORGAL_CAPTURE:-}" ] && cp "$travail/ecran.png" "$VORGAL_CAPTURE"

# The first window: the largest whole multiple of the canvas on this 1280 x 1024 screen.
geometrie() { xwininfo -id "$fenetre" | sed -n 's/^ *-geometry //p'; }
attendre_geometrie() {
  delai 60
  until [ "$(geometrie)" = "$1" ]; do
    a_temps || echec "$2: $(geometrie), not $1"
    pause 0.1
  done
}
[ "$(geometrie)" = 1200x900+40+62 ] || echec "first window: $(geometrie), not 1200x900 centred"
# Full screen and back with no window manager (none runs here): the window takes the screen, the
# picture whole in it (the floppy disk's corner is drawn), then its own size and place again.
xdotool key F11
attendre_geometrie 1280x1024+0+0 "full screen"
delai 60
while :; do
  import -window root "$travail/plein.png"
  coin=$(convert "$travail/plein.png" -crop 60x60+1150+880 -colorspace Gray -format '%[fx:standard_deviation]' info:)
  awk -v e="$coin" 'BEGIN { exit !(e > 0.02) }' && break
  a_temps || echec "full screen: the picture's corner is not drawn"
  pause 0.1
done
xdotool key F11
attendre_geometrie 1200x900+40+62 "back from full screen"
echo "first window 1200 x 900; full screen and back"

# The held object is drawn at the window's scale and acts at its middle: at two screen pixels a
# canvas pixel, the 32 x 32 icon becomes 64 x 64 with its hot spot at (32, 32).
xdotool windowsize --sync "$fenetre" 1200 900 windowmove --sync "$fenetre" 0 0
attendre_repos ""

# The help window: the parchment icon opens it over the scene, its return gives the room back.
appui 571 261 gauche
titre=$(xdotool getwindowname "$fenetre")
[ "$titre" = "Aide du Manoir de Vorgal" ] || echec "help caption: '$titre'"
photo aide
# Its text area is dark ink on the pale parchment, where the night scene stood.
clair=$(convert "$travail/aide.png" -crop 1100x480+50+210 -colorspace Gray -format '%[fx:mean]' info:)
scene=$(convert "$travail/ecran.png" -resize 1200x900! -crop 1100x480+50+210 -colorspace Gray -format '%[fx:mean]' info:)
echo "help window drawn, brightness $clair over the scene's $scene"
awk -v a="$clair" -v s="$scene" 'BEGIN { exit !(a > 0.6 && a > s + 0.2) }' || echec "the help window is not shown"
[ -n "${VORGAL_CAPTURE_AIDE:-}" ] && cp "$travail/aide.png" "$VORGAL_CAPTURE_AIDE"
jardin="Le Manoir de Vorgal : Devant le Manoir de Vorgal"
appui 490 371 gauche # Retour au jeu
titre=$(xdotool getwindowname "$fenetre")
[ "$titre" = "$jardin" ] || echec "back from help: '$titre'"
# F1 opens it too, and its return hands back again.
touche 112
titre=$(xdotool getwindowname "$fenetre")
[ "$titre" = "Aide du Manoir de Vorgal" ] || echec "help caption after F1: '$titre'"
appui 490 371 gauche
titre=$(xdotool getwindowname "$fenetre")
[ "$titre" = "$jardin" ] || echec "back from help after F1: '$titre'"
echo "help window opened and closed, by its icon and by F1"
appui 218 371 gauche # the roll of wire pricks,
appui 218 371 gauche # then it is taken
appui 571 164 gauche # the bag
appui 572 32 gauche  # its first pocket: the wire in hand
curseur=$(/usr/bin/python3 "$racine/tests/curseur_x.py")
[ "$curseur" = "64 64 32 32" ] || echec "object in hand: pointer '$curseur', not '64 64 32 32'"
echo "object in hand: 64 x 64 pointer, hot spot at its middle"

# The close button opens the toolbox: the game takes the request, then waits for the player.
temps_cpu
/usr/bin/python3 "$racine/tools/fermer_fenetre.py" "$fenetre"
attendre_repos "$cpu"
kill -0 "$pid" 2>/dev/null || echec "the close button ended the game"
echo "close request refused, still running"

kill -TERM "$pid"
timeout 120 tail --pid="$pid" -f /dev/null || echec "SIGTERM did not end the game"
code=0
wait "$pid" || code=$?
pid=
[ "$code" -eq 0 ] || echec "SIGTERM exit code $code"
echo "SIGTERM: exit code 0"
