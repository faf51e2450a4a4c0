#!/usr/bin/env bash
# The installed game: `cmake --install` into a temporary DESTDIR, the desktop entry and
# the metainfo validated, the icons at their sizes, then the installed program started
# from another folder under Xvfb with HOME and XDG_DATA_HOME in a temporary folder.
# The intro shows; a save made in the toolbox lands in $XDG_DATA_HOME/vorgal (made by
# that save, not before); nothing is written under the install prefix; a new start,
# as the user running the tests (root in CI, who could write the installed datas2), loads
# that save back (the loaded game saves the same values again), still into the player's folder.
# Usage: tests/installation.sh path/to/build
set -Eeuo pipefail
build=$(readlink -f "$1")
racine=$(cd "$(dirname "$0")/.." && pwd)
id=fr.vorgal.manoir
travail=$(mktemp -d)
chmod 755 "$travail"

source "$racine/tests/fenetre_outils.sh"
fin() {
  arreter_tout
  [ -n "${VORGAL_CAPTURES:-}" ] && mkdir -p "$VORGAL_CAPTURES" && cp "$travail"/*.png "$VORGAL_CAPTURES"/ 2>/dev/null || true
  rm -rf "$travail"
}
trap fin EXIT
trap 'echec "line $LINENO: $BASH_COMMAND"' ERR

dest=$travail/dest
prefixe=$dest/usr
DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null

for f in bin/vorgal share/vorgal/datas1/intro.png share/vorgal/datas2 share/vorgal/textes.tsv share/vorgal/noms_zones.tsv \
  "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"; do
  [ -e "$prefixe/$f" ] || echec "not installed: $f"
done
for t in 48 128 256; do
  taille=$(identify -format '%wx%h' "$prefixe/share/icons/hicolor/${t}x$t/apps/$id.png")
  [ "$taille" = "${t}x$t" ] || echec "icon ${t}x$t is $taille"
done
desktop-file-validate "$prefixe/share/applications/$id.desktop" || echec "desktop entry"
appstreamcli validate --no-net --pedantic "$prefixe/share/metainfo/$id.metainfo.xml" >"$travail/appstream.txt" ||
  { cat "$travail/appstream.txt"; echec "metainfo"; }
echo "installed files in place; desktop entry and metainfo valid"

# The player: their own home, and a folder outside the install to start from. As root
# every folder is writable, the installed datas2 too: the game runs as nobody, as a
# player would run it.
maison=$travail/maison
donnees=$travail/donnees_joueur
joueur=$donnees/vorgal
mkdir -p "$maison" "$donnees" "$travail/ailleurs"
lancer=(env HOME="$maison" XDG_DATA_HOME="$donnees")
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$maison" "$donnees"
  lancer+=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
lancer+=("$prefixe/bin/vorgal")
# The second run as the one running the tests: root, for CI, who could write the installed datas2
# and must not.
lancer_soi=(env HOME="$maison" XDG_DATA_HOME="$donnees" "$prefixe/bin/vorgal")
inventaire() { (cd "$dest" && find . -printf '%p %s %T@\n' | sort); }
inventaire >"$travail/avant.txt"

demarrer_xvfb

echo "first run: the intro, four presses in the garden, a save in slot 1"
lancer_jeu "$travail/ailleurs" "${lancer[@]}"
attendre_intro
attendre_image intro
echo "intro drawn, grey deviation $ecart"
passer_intro
appui 189 389 gauche  # zone 5: rubble, 37 coins
appui 353 267 gauche  # zone 17: hole, 42 coins
appui 218 371 gauche  # zone 8: roll of wire: it pricks
appui 218 371 gauche  # zone 8: roll of wire: taken
appui 565 375 gauche  # the floppy disk: the toolbox
# The player's folder appears with the game kept after the first action, which holds nothing else.
[ "$(ls "$joueur" 2>/dev/null)" = reprise.sav ] || echec "the player's folder before any save: $(ls -R "$donnees" 2>&1)"
appui 268 119 gauche  # save digit 1: the question
appui 268 119 droit   # yes
[ -f "$joueur/0.sav" ] || echec "no save in $joueur: $(ls -R "$donnees" "$maison")"
decoder "$joueur/0.sav" >"$travail/sauvee.txt" || echec "the save does not decode"
score=$(sed -n "s/^score //p" "$travail/sauvee.txt")
[ "$score" -gt 0 ] || echec "the save holds a new game's score"
photo boite
quitter_par_la_boite
echo "saved into \$XDG_DATA_HOME/vorgal/0.sav (score $score), quit: exit code 0"
diff "$travail/avant.txt" <(inventaire) || echec "the game wrote under the install prefix"

echo "second run, as $(id -un): the kept game declined, the load of slot 1, a save in slot 2"
lancer_jeu "$travail/ailleurs" "${lancer_soi[@]}"
passer_intro
appui 300 200 gauche  # the game kept at the quit is offered: NON, a new game
appui 565 375 gauche  # the floppy disk
appui 272 216 gauche  # load digit 1: the question
appui 272 216 droit   # yes
appui 565 375 gauche  # the floppy disk again
appui 328 119 gauche  # save digit 2: the question
appui 328 119 droit   # yes
[ -f "$joueur/1.sav" ] || echec "no save in slot 2"
diff <(decoder "$joueur/1.sav") "$travail/sauvee.txt" || echec "the loaded game does not save back the same"
quitter_par_la_boite
diff "$travail/avant.txt" <(inventaire) || echec "the game wrote under the install prefix"
echo "slot 1 loaded: the game saves back the same values; nothing written under the install prefix"
