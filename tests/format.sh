#!/usr/bin/env bash
# The C++ sources keep the project's clang-format style (.clang-format); rooms/pieces.h and rooms/zones.h
# are written by tools/pictures/pieces_h.py and checked against its tables instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(find app bench challenges core platform presentation rooms saves tests \
  \( -name '*.cpp' -o -name '*.h' \) ! -path rooms/pieces.h ! -path rooms/zones.h | sort)
clang-format --dry-run --Werror "${sources[@]}"
echo "${#sources[@]} files formatted"
