#!/usr/bin/env bash
# The companion's voice in the real game: SDL's disk audio driver writes what the mixer
# plays to a file (S16 mono 22050 Hz), once with the key V pressed and once without. Only
# what follows the moment of the key counts, once the garden's first sounds have died away.
set -euo pipefail
jeu=$(readlink -f "$1")
racine=$(cd "$(dirname "$0")/.." && pwd)
travail=$(mktemp -d)
trap 'arreter_tout; rm -rf "$travail"' EXIT
# shellcheck source=tests/fenetre_outils.sh
source "$racine/tests/fenetre_outils.sh"
demarrer_xvfb

export SDL_AUDIODRIVER=disk
# The driver's default pace is the device's own (a buffer's length): the file grows as the sound plays.
unset SDL_DISKAUDIODELAY
OCTETS_PAR_SECONDE=44100

# son file offset seconds: what the file holds from the byte offset, in the loudest half second
# of its first `seconds` (all of it when 0): "length-written-in-seconds rms".
son() {
  /usr/bin/python3 - "$@" <<'EOF'
import sys
import numpy as np
chemin, debut, duree = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
s = np.fromfile(chemin, dtype="<i2", offset=debut - debut % 2).astype(np.float64) / 32768
if duree:
    s = s[:int(duree * 22050)]
n = 11025
rms = max((np.sqrt(np.mean(s[i:i + n] ** 2)) for i in range(0, max(1, len(s) - n + 1), 2205)), default=0.0)
print(f"{len(s) / 22050:.2f} {rms:.5f}")
EOF
}

# ecouter name seconds keys...: the game from the intro to the garden waiting for input, then, once
# nothing has played for half a second, the keys typed; sets `bruit` to the loudest half second of what was
# played after them: in their first `seconds` of sound, or until a voice is heard (within 20 s).
ecouter() {
  local nom=$1 duree=$2 fichier=$travail/$1.raw debut longueur rms
  shift 2
  export SDL_DISKAUDIOFILE=$fichier XDG_CONFIG_HOME=$travail/$nom/config XDG_DATA_HOME=$travail/$nom/data
  copier_jeu "$jeu" "$travail/$nom/jeu"
  lancer_jeu "$travail/$nom/jeu" ./vorgal
  # The garden waits for input once its keeper has spoken and sighed; no sound starts after that
  # until a key. The last one dies away: the last half second written is silent.
  passer_intro
  delai 120
  while :; do
    debut=$(stat -c %s "$fichier" 2>/dev/null || echo 0)
    if [ "$debut" -gt "$OCTETS_PAR_SECONDE" ]; then
      read -r _ rms < <(son "$fichier" $((debut - OCTETS_PAR_SECONDE / 2)) 0) || echec "$nom: the sound not read"
      awk -v r="$rms" 'BEGIN { exit !(r < 0.001) }' && break
    fi
    a_temps || echec "$nom: the garden's sounds never died away (rms $rms)"
    pause 0.2
  done
  for k in "$@"; do xdotool key "$k"; done
  delai 120
  while :; do
    read -r longueur rms < <(son "$fichier" "$debut" "$duree") || echec "$nom: the sound not read"
    if [ "$duree" = 0 ]; then
      awk -v l="$longueur" -v r="$rms" 'BEGIN { exit !(r > 0.01 || l >= 20) }' && break
    else
      awk -v l="$longueur" -v d="$duree" 'BEGIN { exit !(l >= d) }' && break
    fi
    a_temps || echec "$nom: the sound stopped being written (${longueur} s)"
    pause 0.2
  done
  kill -TERM "$pid"
  timeout 120 tail --pid="$pid" -f /dev/null || echec "$nom: SIGTERM did not end the game"
  local code=0
  wait "$pid" || code=$?
  pid=
  [ "$code" -eq 0 ] || echec "$nom: exit code $code"
  bruit=$rms
  echo "$nom: the loudest half second of ${longueur} s of sound after the keys, rms $rms"
}

# Without V, three seconds of what the garden plays; with V, until the voice is heard.
ecouter muet 3
muet=$bruit
ecouter parle 0 v
parle=$bruit
grep -q "companion stays silent" "$travail/erreurs.txt" && echec "$(grep "companion stays silent" "$travail/erreurs.txt")"
awk -v m="$muet" -v p="$parle" 'BEGIN { exit !(p > 0.01 && p > 4 * m) }' ||
  echec "the voice was not heard (RMS $parle with V, $muet without)"
echo "the companion spoke"
