#!/usr/bin/env bash
# A game killed outright (SIGKILL, as a crash or a flat battery would stop it) loses nothing but
# the action it was making: the garden's first presses in the real window under Xvfb, up to the
# cellar, then kill -9. The kept game must decode to what the game held after its last action; the
# next start offers it, and a right press (OUI) brings back the cellar with it; an action later,
# SIGTERM ends the game cleanly with that action kept. The five slots stay empty all along.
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

copier_jeu "$jeu" "$travail/jeu"
sauvegardes=$travail/jeu/datas2
reprise=$sauvegardes/reprise.sav
trap 'echec "line $LINENO: $BASH_COMMAND"' ERR

# The kept game is written by a thread of its own once the game rests: wait for it to say $1.
attendre_reprise() {
  for _ in $(seq 200); do
    decoder "$reprise" 2>/dev/null | grep -qx "$1" && return 0
    sleep 0.1
  done
  echec "the kept game never said '$1'"
}

lancer_jeu "$travail/jeu" ./vorgal
passer_intro
# The garden of the recorded game, up to the way down into the cellar.
sed '/^# Room 2/q' "$racine/tests/rejeu/partie.txt" | grep -v '^ecran' >"$travail/jardin.txt"
while read -r verbe a b c _; do
  case "$verbe" in
    appui) appui "$a" "$b" "$c" ;;
    touche) touche "$a" ;;
  esac
done <"$travail/jardin.txt"
titre=$(xdotool getwindowname "$fenetre")
[ "$titre" = "Le Manoir de Vorgal : La Cave des Trolls" ] || echec "caption before the kill: '$titre'"
# The game rests: what its last action changed reaches the disk.
attendre_reprise "salle 2"
decoder "$reprise" >"$travail/avant.txt"
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
pid=
echo "killed in the cellar, the kept game decoded (room 2)"
[ -z "$(ls "$sauvegardes" | grep -v '^reprise.sav$' | grep '\.sav$')" ] || echec "a slot was written: $(ls "$sauvegardes")"
[ -z "$(ls "$sauvegardes" | grep '\.tmp$')" ] || echec "a temporary file was left: $(ls "$sauvegardes")"

lancer_jeu "$travail/jeu" ./vorgal
passer_intro
photo question
appui 300 200 droit  # OUI: go on where we were
titre=$(xdotool getwindowname "$fenetre")
[ "$titre" = "Le Manoir de Vorgal : La Cave des Trolls" ] || echec "caption after going on: '$titre'"
photo reprise
diff <(decoder "$reprise") "$travail/avant.txt" || echec "the game taken back differs from the one kept"
echo "the next start offered the kept game, and OUI brought back the cellar, its flags, pockets and coins"
# One more action, then SIGTERM (a session that logs out): the game ends cleanly, keeping that action.
appui 571 164 gauche  # the bag
appui 572 74 gauche   # pocket 2: the post in hand
appui 328 152 gauche  # zone 34: the post breaks Elfiria's globe
for _ in $(seq 200); do
  decoder "$reprise" >"$travail/apres.txt"
  diff -q "$travail/apres.txt" "$travail/avant.txt" >/dev/null || break
  sleep 0.1
done
! diff -q "$travail/apres.txt" "$travail/avant.txt" >/dev/null || echec "the globe broken was not kept"
kill -TERM "$pid"
timeout 20 tail --pid="$pid" -f /dev/null || echec "SIGTERM did not end the game"
code=0
wait "$pid" || code=$?
pid=
[ "$code" -eq 0 ] || echec "SIGTERM: exit code $code"
diff <(decoder "$reprise") "$travail/apres.txt" || echec "SIGTERM changed the kept game"
echo "SIGTERM: exit code 0, the last action kept"
