#!/usr/bin/env bash
# Builds the save-file reader's fuzz target with clang and runs it.
# Usage: tests/fuzz/lancer.sh [runs]   (default 1000000)
# Work folder (binary, corpus, journal, crash files): $VORGAL_FUZZ, default /tmp/vorgal_fuzz.
set -euo pipefail

racine=$(cd "$(dirname "$0")/../.." && pwd)
travail=${VORGAL_FUZZ:-/tmp/vorgal_fuzz}
runs=${1:-1000000}
cxx=${CXX_FUZZ:-clang++}
sources=("$racine/saves/sauvegarde.cpp" "$racine/core/etat.cpp")
options=(-std=c++20 -O1 -g -I"$racine")

mkdir -p "$travail/corpus"
"$cxx" "${options[@]}" -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  "$racine/tests/fuzz/fuzz_sauvegarde.cpp" "${sources[@]}" -o "$travail/fuzz_sauvegarde"

# Seeds from the real writer, so that mutations start from the format itself.
"$cxx" "${options[@]}" -DVORGAL_GRAINES \
  "$racine/tests/fuzz/fuzz_sauvegarde.cpp" "${sources[@]}" -o "$travail/graines"
"$travail/graines" "$travail/corpus"

"$travail/fuzz_sauvegarde" -runs="$runs" -max_len=4096 -print_final_stats=1 \
  -artifact_prefix="$travail/" "$travail/corpus" 2>&1 | tee "$travail/journal.txt"
grep -E '^Done [0-9]+ runs' "$travail/journal.txt"
