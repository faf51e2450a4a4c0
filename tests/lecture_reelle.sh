#!/usr/bin/env bash
# Reading at one's own pace in the real window under Xvfb: the help's settings page chooses the
# lines "at once" and the OpenDyslexic face by presses; the longest remarks and the help's pages are
# drawn in it; R shows the last remark again; after a quit and a new start the settings are still
# chosen, and the intro's first line comes whole, not letter by letter.
# VORGAL_CAPTURES=folder keeps the screenshots.
set -Eeuo pipefail
jeu=$(readlink -f "$1")
racine=$(cd "$(dirname "$0")/.." && pwd)
travail=$(mktemp -d)

source "$racine/tests/fenetre_outils.sh"
fin() {
  arreter_tout
  [ -n "${VORGAL_CAPTURES:-}" ] && mkdir -p "$VORGAL_CAPTURES" && cp "$travail"/*.png "$VORGAL_CAPTURES"/ 2>/dev/null || true
  rm -rf "$travail"
}
trap fin EXIT
demarrer_xvfb
export XDG_DATA_HOME=$travail/data
reglages=$XDG_CONFIG_HOME/vorgal/reglages.txt
copier_jeu "$jeu" "$travail/jeu"
trap 'echec "line $LINENO: $BASH_COMMAND"' ERR

# The colour of a screenshot's pixel, as ImageMagick writes it: srgb(r,g,b).
couleur() { convert "$travail/$1.png" -format "%[pixel:p{$2,$3}]" info: | sed 's/ //g'; }
# A settings button is chosen when its corner shows the chosen tab's brown.
choisi() {
  local c
  c=$(couleur "$1" "$2" "$3")
  [ "$c" = "srgb(120,70,34)" ] || echec "$1: the button at $2,$3 is not chosen ($c)"
}
# Pixels that differ between two screenshots inside x y w h.
ecart() {
  local g="$5x$6+$3+$4"
  convert "$travail/$1.png" -crop "$g" +repage "$travail/a.png"
  convert "$travail/$2.png" -crop "$g" +repage "$travail/b.png"
  compare -metric AE "$travail/a.png" "$travail/b.png" null: 2>&1 || true
}

# The help's tabs (centres) and its settings page's buttons (a corner, then a centre).
ONGLET_JEU="108 79" ONGLET_COMMANDES="236 79" ONGLET_REGLAGES="364 79" ONGLET_CREDITS="492 79"
RETOUR="513 371"
D_UN_COUP="500 206" D_UN_COUP_COIN="443 195"
DYSLEXIE="447 246" DYSLEXIE_COIN="365 235"
# The right-hand column's wood between the bag and the help: its remark is among the longest.
COLONNE="570 215"

lancer_jeu "$travail/jeu" ./vorgal
passer_intro
photo jardin
touche 112 # F1: the help
appui $ONGLET_REGLAGES gauche
photo reglages_avant
appui $D_UN_COUP gauche
appui $DYSLEXIE gauche
photo reglages
choisi reglages $D_UN_COUP_COIN
choisi reglages $DYSLEXIE_COIN
for onglet in JEU COMMANDES CREDITS; do
  o=ONGLET_$onglet
  appui ${!o} gauche
  photo "aide_${onglet,,}"
done
appui $RETOUR gauche
appui $COLONNE gauche
photo remarque_longue
# R: the same remark again, drawn the same.
touche 82
photo apres_r
n=$(ecart remarque_longue apres_r 11 406 561 41)
[ "${n%%.*}" -eq 0 ] || echec "R changed the remark: $n pixels"
grep -qx "lecture=immediate" "$reglages" || echec "the pace not kept: $(cat "$reglages")"
grep -qx "police=dyslexie" "$reglages" || echec "the face not kept: $(cat "$reglages")"

# A quit and a new start: the settings come back.
kill -TERM "$pid"
timeout 120 tail --pid="$pid" -f /dev/null || echec "SIGTERM did not end the game"
code=0
wait "$pid" || code=$?
pid=
[ "$code" -eq 0 ] || echec "exit code $code"
lancer_jeu "$travail/jeu" ./vorgal
attendre_intro
# The intro's first line: once it shows, it is whole, and stays so while it is read.
photo intro_vide
delai 60
while :; do
  photo intro_ligne
  n=$(ecart intro_vide intro_ligne 10 208 581 54)
  [ "${n%%.*}" -gt 0 ] && break
  a_temps || echec "the intro's first line never showed"
  pause 0.05
done
pause 0.4
photo intro_ligne_plus_tard
# The letters' ink, whatever their colour (the intro turns the line yellow once it has been read):
# no more of it later, when a line typed letter by letter would have grown (on a loaded machine the
# later shot may come once the line has gone: less ink, as whole).
encre() {
  convert "$travail/$1.png" -crop 581x54+10+208 +repage -colorspace Gray -threshold 50% -format "%[fx:int(mean*w*h)]" info:
}
avant=$(encre intro_ligne)
apres=$(encre intro_ligne_plus_tard)
[ "$apres" -le $((avant + 20)) ] || echec "the intro's line grew after it showed ($avant then $apres pixels): typed letter by letter"
xdotool mousemove --window "$fenetre" 300 230 click --delay 0 1
attendre_titre "Le Manoir de Vorgal : Devant le Manoir de Vorgal" "caption after the intro"
attendre_repos ""
photo jardin_relance
touche 112
appui $ONGLET_REGLAGES gauche
photo reglages_relance
choisi reglages_relance $D_UN_COUP_COIN
choisi reglages_relance $DYSLEXIE_COIN
echo "the settings page, the help's pages, the longest remark, R and a new start: all as chosen"
