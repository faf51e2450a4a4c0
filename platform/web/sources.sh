#!/bin/bash
# Fetches the Debian sources of the libraries the browser build compiles itself
# (SDL2, SDL2_image, SDL2_ttf, FreeType) into $1, once: Emscripten's own ports would
# download from elsewhere, and only Debian's archive is reachable.
set -euo pipefail
cache=$1
paquets=(libsdl2 libsdl2-image libsdl2-ttf freetype)
mkdir -p "$cache"
manque=()
for p in "${paquets[@]}"; do
  [ -e "$cache/$p.ok" ] || manque+=("$p")
done
[ ${#manque[@]} -eq 0 ] && exit 0

# A deb-src entry with the machine's own archives and suites, beside its binary ones.
if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list.d/ /etc/apt/sources.list; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
      > /etc/apt/sources.list.d/vorgal-sources.sources
  else
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list > /etc/apt/sources.list.d/vorgal-sources.list
  fi
  apt-get update -qq -o DPkg::Lock::Timeout=300
fi
cd "$cache"
for p in "${manque[@]}"; do
  rm -rf "$p"
  mkdir "$p"
  # As root, apt warns that it downloads unsandboxed: nothing to act on.
  (cd "$p" && apt-get source -qq "$p" 2>&1 >/dev/null | grep -v 'unsandboxed' >&2 || true)
  ls "$p"/*/ > /dev/null
  touch "$p.ok"
done
