#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each: the save-file reader (a slot or the game kept
# between sessions) and the games file's reader ("Mes parties").
# Usage: tests/fuzz/lancer.sh [runs]   (default 1000000 each)
# Work folder (binaries, corpora, journals, crash files): $VORGAL_FUZZ, default /tmp/vorgal_fuzz.
set -euo pipefail

racine=$(cd "$(dirname "$0")/../.." && pwd)
travail=${VORGAL_FUZZ:-/tmp/vorgal_fuzz}
runs=${1:-1000000}
cxx=${CXX_FUZZ:-clang++}
options=(-std=c++20 -O1 -g -I"$racine")

fuzz() {  # name, max length, sources...
  local nom=$1 longueur=$2
  shift 2
  mkdir -p "$travail/$nom"
  "$cxx" "${options[@]}" -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    "$racine/tests/fuzz/fuzz_$nom.cpp" "$@" -o "$travail/fuzz_$nom"
  # Seeds from the real writer, so that mutations start from the format itself.
  "$cxx" "${options[@]}" -DVORGAL_GRAINES "$racine/tests/fuzz/fuzz_$nom.cpp" "$@" -o "$travail/graines_$nom"
  "$travail/graines_$nom" "$travail/$nom"
  "$travail/fuzz_$nom" -runs="$runs" -max_len="$longueur" -print_final_stats=1 \
    -artifact_prefix="$travail/$nom-" "$travail/$nom" 2>&1 | tee "$travail/journal_$nom.txt"
  grep -E '^Done [0-9]+ runs' "$travail/journal_$nom.txt"
}

fuzz sauvegarde 4096 "$racine/saves/sauvegarde.cpp" "$racine/core/etat.cpp"
fuzz parties 16384 "$racine/saves/parties.cpp" "$racine/saves/sauvegarde.cpp" "$racine/core/etat.cpp"
