#!/usr/bin/env bash
# The game with data missing: each picture of datas1 and each sound of datas2
# removed in turn, and datas2 read-only all along. Every run must start the game,
# play random presses through the rooms, save (refused: datas2 cannot be written)
# and quit cleanly through the toolbox.
# Usage: tests/donnees_manquantes.sh path/to/vorgal_singe
# It drives the real SDL backend with its dummy drivers (no window, no sound card),
# so that pictures and sounds go through the loaders the player's game uses.
set -euo pipefail

singe=$(readlink -f "$1")
source_donnees=$(dirname "$singe")
travail=$(mktemp -d)
trap 'chmod -R u+w "$travail" 2>/dev/null; rm -rf "$travail"' EXIT
chmod 755 "$travail"
jeu=$travail/jeu
mkdir -p "$jeu" "$travail/maison"
cp -r "$source_donnees/datas1" "$source_donnees/datas2" "$jeu/"
cp "$source_donnees"/*.tsv "$source_donnees"/*.txt "$jeu/"
rm -f "$jeu"/datas2/*.sav "$jeu"/datas2/*.tmp
# The backend falls back on datas2/defaut.wav beside the program: the program sits with this data.
cp "$singe" "$jeu/"
chmod -R a+rX "$travail"

# As root, file modes do not stop writes: the game runs as nobody, who cannot write datas2.
lancer=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$travail/maison"
  lancer=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME=$travail/maison
# A read-only datas2 sends the saves to the player's folder: make that one unwritable
# too, so that the refused save below still means no save can land anywhere.
mkdir "$travail/sans_droit"
chmod 555 "$travail/sans_droit"
export XDG_DATA_HOME=$travail/sans_droit
unset DISPLAY

jouer() {  # seed events [more options]: one run, its output in $travail/sortie
  local graine=$1 n=$2
  shift 2
  # No settings from the run before: the monkey's keys change them (the voice, the pace of the typed
  # lines, the face), and a seed must play the same game in every run.
  rm -rf "$travail/maison/.config"
  "${lancer[@]}" "$jeu/vorgal_singe" --sdl --dossier "$jeu" --quitter --intro 0.3 --partie 20 \
    --graines "$graine" --evenements "$n" "$@" >"$travail/sortie" 2>&1
}
echec() {
  echo "FAILED: $1"
  cat "$travail/sortie"
  exit 1
}
quitte() {  # what: the run ended through the toolbox's quit, its save refused
  grep -q "quit through the toolbox" "$travail/sortie" || echec "$1: no clean quit"
  grep -q "slot 1 not saved" "$travail/sortie" || echec "$1: a save was reported in the read-only datas2"
}
ecrire() {  # on | off: datas2 writable by the game or not
  if [ "$1" = on ]; then chmod 777 "$jeu/datas2"; else chmod 555 "$jeu/datas2"; fi
}

# The seed of the picture runs: one whose 100 presses draw all four rooms.
graine=20
# Writable first: the save lands, so that its refusal below means something.
ecrire on
jouer $graine 100 || echec "complete data, datas2 writable"
grep -q "slot 1 saved" "$travail/sortie" || echec "complete data: the save did not land"
# The picture runs replay this seed: it must draw all four rooms.
grep -Eq "inputs by room: 1:[1-9][0-9]* 2:[1-9][0-9]* 3:[1-9][0-9]* 4:[1-9]" "$travail/sortie" ||
  echec "seed $graine does not visit every room"
rm -f "$jeu"/datas2/*.sav
ecrire off
if "${lancer[@]}" touch "$jeu/datas2/essai" 2>/dev/null; then
  echo "datas2 is still writable"
  exit 1
fi

images=0
for f in "$jeu"/datas1/*; do
  nom=$(basename "$f")
  mv "$f" "$travail/mis_de_cote"
  jouer $graine 100 || echec "without datas1/$nom"
  quitte "without datas1/$nom"
  mv "$travail/mis_de_cote" "$f"
  images=$((images + 1))
done

# Which run asks for which sound: the same seed plays the same game whatever file is missing,
# so each sound run replays one that asks for its sound, and stops its random play once the
# game has asked. The last baseline lets the intro play whole (no click during its pauses).
# A sound no run reaches (a puzzle too deep for the monkey, or a variant nothing plays) still
# gets its start, presses and quit.
declare -A run_du_son
for run in "1" "2" "3" "4" "5" "6" "7 --reentrance 0"; do
  read -r -a args <<<"$run"
  jouer "${args[0]}" 300 "${args[@]:1}" --sons || echec "complete data, run '$run'"
  quitte "complete data, run '$run'"
  for s in $(sed -n 's/^sounds asked for://p' "$travail/sortie"); do
    [ -n "${run_du_son[$s]:-}" ] || run_du_son[$s]=$run
  done
done
sons=0
jamais=()
for f in "$jeu"/datas2/*.wav; do
  nom=$(basename "$f" .wav)
  ecrire on
  mv "$f" "$travail/mis_de_cote"
  ecrire off
  run=${run_du_son[$nom]:-}
  if [ -n "$run" ]; then
    read -r -a args <<<"$run"
    jouer "${args[0]}" 300 "${args[@]:1}" --son "$nom" || echec "without datas2/$nom.wav (run '$run')"
    grep -q "sound $nom asked for" "$travail/sortie" || echec "run '$run' no longer asks for $nom without its file"
  else
    jamais+=("$nom")
    jouer $graine 40 || echec "without datas2/$nom.wav"
  fi
  quitte "without datas2/$nom.wav"
  ecrire on
  mv "$travail/mis_de_cote" "$f"
  ecrire off
  sons=$((sons + 1))
done

# No default beep either, while a click asks for a sound that is missing.
ecrire on
mkdir "$travail/clics"
mv "$jeu"/datas2/defaut.wav "$jeu"/datas2/s[0-6].wav "$travail/clics/"
ecrire off
jouer $graine 100 || echec "without defaut.wav and the click sounds"
quitte "without defaut.wav and the click sounds"
ecrire on
mv "$travail"/clics/* "$jeu/datas2/"
ecrire off
[ -z "$(ls "$jeu"/datas2/*.sav 2>/dev/null)" ] || { echo "a save was written into the read-only datas2"; exit 1; }

echo "$images pictures and $sons sounds removed in turn, datas2 read-only: every run started, played and quit cleanly"
echo "$((sons - ${#jamais[@]})) of the $sons missing sounds were asked for during their run; never asked for: ${jamais[*]:-none}"
