#!/usr/bin/env bash
# The companion's voice in the real game: SDL's disk audio driver writes what the mixer
# plays to a file (S16 mono 22050 Hz), once with the key V pressed and once without. Only
# what follows the moment of the key counts, so that the intro's sounds weigh alike.
set -euo pipefail
jeu=$(readlink -f "$1")
racine=$(cd "$(dirname "$0")/.." && pwd)
travail=$(mktemp -d)
trap 'arreter_tout; rm -rf "$travail"' EXIT
# shellcheck source=tests/fenetre_outils.sh
source "$racine/tests/fenetre_outils.sh"
demarrer_xvfb

export SDL_AUDIODRIVER=disk
# The driver's default pace is the device's own (a buffer's length), so 3 s stay 3 s of sound.
unset SDL_DISKAUDIODELAY

# ecouter name keys...: the game from the intro to the garden, the keys typed, 3 s of
# sound; prints the RMS amplitude of what was played after the keys.
ecouter() {
  local nom=$1
  shift
  export SDL_DISKAUDIOFILE=$travail/$nom.raw XDG_CONFIG_HOME=$travail/$nom/config XDG_DATA_HOME=$travail/$nom/data
  lancer_jeu "$(dirname "$jeu")" "$jeu"
  # The game may animate in the garden, so its waits are not watched: a pause lets the
  # intro's last sound die away.
  cliquer_intro
  sleep 3
  local debut
  debut=$(stat -c %s "$SDL_DISKAUDIOFILE")
  for k in "$@"; do xdotool key "$k"; done
  sleep 3
  kill -TERM "$pid"
  local code=0
  wait "$pid" || code=$?
  pid=
  [ "$code" -eq 0 ] || echec "$nom: exit code $code"
  tail -c +$((debut - debut % 2 + 1)) "$SDL_DISKAUDIOFILE" >"$travail/$nom.apres.raw"
  [ -s "$travail/$nom.apres.raw" ] || echec "$nom: no sound written after the keys"
  sox -t raw -r 22050 -e signed -b 16 -c 1 "$travail/$nom.apres.raw" -n stat 2>&1 |
    awk '/^RMS +amplitude/ { print $3 }'
}

muet=$(ecouter muet)
parle=$(ecouter parle v)
echo "RMS after the keys: without V $muet, with V $parle"
grep -q "companion stays silent" "$travail/erreurs.txt" && echec "$(grep "companion stays silent" "$travail/erreurs.txt")"
awk -v m="$muet" -v p="$parle" 'BEGIN { exit !(p > 0.01 && p > 4 * m) }' ||
  echec "the voice was not heard (RMS $parle with V, $muet without)"
echo "the companion spoke"
