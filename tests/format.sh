#!/usr/bin/env bash
# The C++ sources keep the project's clang-format style (.clang-format); rooms/pieces.h is written
# by tools/pictures/pieces_h.py and checked against its table instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(find app bench challenges core platform presentation rooms saves tests \
  \( -name '*.cpp' -o -name '*.h' \) ! -path rooms/pieces.h | sort)
clang-format --dry-run --Werror "${sources[@]}"
echo "${#sources[@]} files formatted"
