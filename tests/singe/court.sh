#!/usr/bin/env bash
# The monkey of the test command: 10 000 random inputs over four seeds, every room and window,
# in the build with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer.
# Usage: tests/singe/court.sh [path to the sanitized vorgal_singe, default $VORGAL_SINGE]
# Without one (a plain `ctest` in a build that has no sanitized monkey beside it), skipped: 77.
set -euo pipefail
singe=${1:-${VORGAL_SINGE:-}}
if [ -z "$singe" ] || [ ! -x "$singe" ]; then
  echo "no sanitized monkey given (make test builds it): skipped"
  exit 77
fi
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
exec "$singe" --graines 1-4 --evenements 2500 --partie 300 --salles 1,2,3,4,5,8,9 \
  --fenetres lettre_en_trop,suites,feuille_musique,anagrammes,familles,expressions,aide
