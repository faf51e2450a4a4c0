#!/usr/bin/env bash
# The long monkey: 100 000 random inputs over ten seeds, in the build with
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer that `make singe` uses.
# Usage: tests/singe/long.sh [sanitized build folder, default build-san]
# The last lines give the figures: inputs, time, games, quits, inputs by room and window.
set -euo pipefail
racine=$(cd "$(dirname "$0")/../.." && pwd)
san=${1:-$racine/build-san}
cmake -S "$racine" -B "$san" -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" \
  -DVORGAL_SANITIZE=ON -DVORGAL_WERROR=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$san" --target vorgal_singe -j 2
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
"$san/vorgal_singe" --graines 1-10 --evenements 10000
