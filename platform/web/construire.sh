#!/bin/bash
# `make web`: the game for the browser, as a static site in $1/site.
# Debian's emscripten as it is: its acorn lives in /usr/share/nodejs, its cache is frozen
# (a private copy of links takes what it builds), its HTML minifier crashes.
set -euo pipefail
racine=$(cd "$(dirname "$0")/../.." && pwd)
sortie=$(mkdir -p "$1" && cd "$1" && pwd)
jobs=${JOBS:-2}
export NODE_PATH=/usr/share/nodejs
export EM_CONFIG=$sortie/emscripten.config
if [ ! -e "$sortie/cache-emscripten/.pret" ]; then
  rm -rf "$sortie/cache-emscripten"
  mkdir -p "$sortie/cache-emscripten"
  cp -rs /usr/share/emscripten/cache/. "$sortie/cache-emscripten/"
  rm -f "$sortie/cache-emscripten/cache.lock"
  touch "$sortie/cache-emscripten/.pret"
fi
cat > "$EM_CONFIG.tmp" <<FIN
LLVM_ROOT = '/usr/bin'
BINARYEN_ROOT = '/usr'
NODE_JS = '/usr/bin/node'
EMSCRIPTEN_ROOT = '/usr/share/emscripten'
CACHE = '$sortie/cache-emscripten'
FROZEN_CACHE = False
LLVM_ADD_VERSION = '14'
CLANG_ADD_VERSION = '14'
FIN
cmp -s "$EM_CONFIG.tmp" "$EM_CONFIG" && rm "$EM_CONFIG.tmp" || mv "$EM_CONFIG.tmp" "$EM_CONFIG"

bash "$racine/platform/web/sources.sh" "$sortie/sources"
make -s -j"$jobs" -f "$racine/platform/web/bibliotheques.mk" SOURCES="$sortie/sources" SORTIE="$sortie/bibliotheques"

emcmake cmake -S "$racine/platform/web" -B "$sortie/jeu" -DCMAKE_BUILD_TYPE=Release \
  -DVORGAL_BIBLIOTHEQUES="$sortie/bibliotheques" -DVORGAL_SOURCES="$sortie/sources" \
  -DVORGAL_SITE="$sortie/site" > "$sortie/configuration.log"
cmake --build "$sortie/jeu" -j "$jobs"
echo "Site: $sortie/site (python3 -m http.server -d $sortie/site)"
