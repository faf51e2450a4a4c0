#!/usr/bin/env bash
# The game in a real window under Xvfb: the intro skipped with a click, the main
# window drawn with its caption, the close button refused, SIGTERM ending cleanly.
set -euo pipefail
jeu=$(readlink -f "$1")
racine=$(cd "$(dirname "$0")/.." && pwd)
travail=$(mktemp -d)
# Xvfb picks a free display itself and writes its number: other tests may hold some.
exec {affichage}>"$travail/affichage"
Xvfb -displayfd "$affichage" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$travail/affichage" ] && break; sleep 0.05; done
ecran=:$(head -n1 "$travail/affichage")
pid=
fin() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$travail"
}
trap fin EXIT
export DISPLAY=$ecran XDG_CONFIG_HOME=$travail/config
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

cd "$(dirname "$jeu")"
"$jeu" &
pid=$!
fenetre=$(timeout 20 xdotool search --sync --onlyvisible --name "Le Manoir de Vorgal" | head -n1)
sleep 0.5
xdotool mousemove --window "$fenetre" 300 300 click 1
# The first pause, then titles and credits (0.8 s + 1 s + 1 s).
titre=
for _ in $(seq 100); do
  titre=$(xdotool getwindowname "$fenetre")
  [ "$titre" = "Le Manoir de Vorgal : Devant le Manoir de Vorgal" ] && break
  sleep 0.1
done
[ "$titre" = "Le Manoir de Vorgal : Devant le Manoir de Vorgal" ] || { echo "caption: '$titre'"; exit 1; }
sleep 0.5
import -window "$fenetre" "$travail/ecran.png"
ecart=$(convert "$travail/ecran.png" -colorspace Gray -format '%[fx:standard_deviation]' info:)
echo "main window drawn, grey deviation $ecart"
awk -v e="$ecart" 'BEGIN { exit !(e > 0.02) }' || { echo "the main window is one flat colour"; exit 1; }
[ -n "${VORGAL_CAPTURE:-}" ] && cp "$travail/ecran.png" "$VORGAL_CAPTURE"

# The first window: the largest whole multiple of the canvas on this 1280 x 1024 screen.
geometrie() { xwininfo -id "$fenetre" | sed -n 's/^ *-geometry //p'; }
[ "$(geometrie)" = 1200x900+40+62 ] || { echo "first window: $(geometrie), not 1200x900 centred"; exit 1; }
# Full screen and back with no window manager (none runs here): the window takes the screen, the
# picture whole in it (the floppy disk's corner is drawn), then its own size and place again.
xdotool key F11
sleep 0.8
[ "$(geometrie)" = 1280x1024+0+0 ] || { echo "full screen: $(geometrie)"; exit 1; }
import -window root "$travail/plein.png"
coin=$(convert "$travail/plein.png" -crop 60x60+1150+880 -colorspace Gray -format '%[fx:standard_deviation]' info:)
awk -v e="$coin" 'BEGIN { exit !(e > 0.02) }' || { echo "full screen: the picture's corner is not drawn"; exit 1; }
xdotool key F11
sleep 0.8
[ "$(geometrie)" = 1200x900+40+62 ] || { echo "back from full screen: $(geometrie)"; exit 1; }
echo "first window 1200 x 900; full screen and back"

# The held object is drawn at the window's scale and acts at its middle: at two screen pixels a
# canvas pixel, the 32 x 32 icon becomes 64 x 64 with its hot spot at (32, 32).
xdotool windowsize --sync "$fenetre" 1200 900 windowmove --sync "$fenetre" 0 0
sleep 0.5
clic() { xdotool mousemove --window "$fenetre" $(($1 * 2)) $(($2 * 2)) click 1; sleep 1.2; }

# The help window: the parchment icon opens it over the scene, its return gives the room back.
clic 571 261
titre=$(xdotool getwindowname "$fenetre")
[ "$titre" = "Aide du Manoir de Vorgal" ] || { echo "help caption: '$titre'"; exit 1; }
import -window "$fenetre" "$travail/aide.png"
# Its text area is dark ink on the pale parchment, where the night scene stood.
clair=$(convert "$travail/aide.png" -crop 1100x480+50+210 -colorspace Gray -format '%[fx:mean]' info:)
scene=$(convert "$travail/ecran.png" -resize 1200x900! -crop 1100x480+50+210 -colorspace Gray -format '%[fx:mean]' info:)
echo "help window drawn, brightness $clair over the scene's $scene"
awk -v a="$clair" -v s="$scene" 'BEGIN { exit !(a > 0.6 && a > s + 0.2) }' || { echo "the help window is not shown"; exit 1; }
[ -n "${VORGAL_CAPTURE_AIDE:-}" ] && cp "$travail/aide.png" "$VORGAL_CAPTURE_AIDE"
clic 490 371  # Retour au jeu
titre=$(xdotool getwindowname "$fenetre")
[ "$titre" = "Le Manoir de Vorgal : Devant le Manoir de Vorgal" ] || { echo "back from help: '$titre'"; exit 1; }
# F1 opens it too, and its return hands back again.
xdotool key F1
sleep 1.2
titre=$(xdotool getwindowname "$fenetre")
[ "$titre" = "Aide du Manoir de Vorgal" ] || { echo "help caption after F1: '$titre'"; exit 1; }
clic 490 371
titre=$(xdotool getwindowname "$fenetre")
[ "$titre" = "Le Manoir de Vorgal : Devant le Manoir de Vorgal" ] || { echo "back from help after F1: '$titre'"; exit 1; }
echo "help window opened and closed, by its icon and by F1"
clic 218 371  # the roll of wire pricks,
clic 218 371  # then it is taken
clic 571 164  # the bag
clic 572 32   # its first pocket: the wire in hand
curseur=$(/usr/bin/python3 "$racine/tests/curseur_x.py")
[ "$curseur" = "64 64 32 32" ] || { echo "object in hand: pointer '$curseur', not '64 64 32 32'"; exit 1; }
echo "object in hand: 64 x 64 pointer, hot spot at its middle"

/usr/bin/python3 "$racine/tools/fermer_fenetre.py" "$fenetre"
sleep 1
kill -0 "$pid" 2>/dev/null || { echo "the close button ended the game"; exit 1; }
echo "close request refused, still running"

kill -TERM "$pid"
code=0
wait "$pid" || code=$?
pid=
[ "$code" -eq 0 ] || { echo "SIGTERM exit code $code"; exit 1; }
echo "SIGTERM: exit code 0"
