#!/usr/bin/env bash
# Idle CPU share and peak memory of the game in its main window, beside a bare SDL window.
set -euo pipefail
jeu=$(readlink -f "${1:-build/vorgal}")
nue=$(dirname "$jeu")/fenetre_nue
ecran=:$((500 + RANDOM % 400))
Xvfb "$ecran" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$ecran
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
hz=$(getconf CLK_TCK)

mesurer() {  # program, label, intro skip
  (cd "$(dirname "$1")" && exec "$1") 2>/dev/null &
  local pid=$!
  local f
  f=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n1 || true)
  if [ "$3" = oui ]; then
    xdotool mousemove --window "$f" 300 300 click 1
    sleep 6
  else
    sleep 1
  fi
  local t0 t1
  t0=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep 10
  t1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  local rss
  rss=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  printf '%-22s idle CPU %5.2f %% of one core   peak RSS %6.1f MB\n' "$2" \
    "$(echo "($t1 - $t0) * 100 / ($hz * 10)" | bc -l)" "$(echo "$rss / 1024" | bc -l)"
  kill -TERM "$pid"
  wait "$pid" 2>/dev/null || true
}
mesurer "$jeu" "game, main window" oui
[ -x "$nue" ] && mesurer "$nue" "bare SDL window" non
