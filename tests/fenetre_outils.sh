# Helpers for the tests that drive the game's real window under Xvfb with xdotool.
# Sourced, not run. The caller sets `travail` (a temporary folder it removes) and
# calls demarrer_xvfb first; the game's pid, window and X server are in `pid`,
# `fenetre` and `xvfb`, and its stderr goes to $travail/erreurs.txt.

pid=
fenetre=
xvfb=

# Xvfb picks a free display itself and writes its number: other tests may hold some.
# On this screen the first window is the canvas itself, one screen pixel a canvas pixel, as the
# presses of the tests are given.
demarrer_xvfb() {
  exec {affichage}>"$travail/affichage"
  Xvfb -displayfd "$affichage" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$travail/affichage" ] && break; sleep 0.05; done
  export DISPLAY=:$(head -n1 "$travail/affichage")
  # The player's settings of this run only: a voice or a window size left by another run would change it.
  export XDG_CONFIG_HOME=$travail/config
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
}

# For the caller's EXIT trap: the game and the X server go.
arreter_tout() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
}

echec() {
  trap - ERR
  echo "FAILED: $*"
  if [ -n "$pid" ]; then
    local etat=
    read -r _ _ etat _ <"/proc/$pid/stat" 2>/dev/null || true
    if [ -n "$etat" ] && [ "$etat" != Z ]; then
      import -window "$fenetre" "$travail/echec.png" 2>/dev/null
    else
      local code=0
      wait "$pid" || code=$?
      pid=
      echo "the game ended with status $code:"
      grep -v '^ALSA lib' "$travail/erreurs.txt" | tail -n 20
    fi
  fi
  exit 1
}

# The game has handled every input when its one thread, woken since the input was
# sent, blocks again in SDL's wait for the next event: poll() with no timeout. A timed
# wait (an animation, a pause) polls with a timeout, so the lengths of the animations
# need not be known here. Xlib waits for the server's replies with the same poll(), but
# briefly and deeper in the stack: a wait counts as SDL's once the thread's stack
# pointer has been seen in it, unmoved and without running, for 0.4 s; later waits at
# that depth count at once. (There are two: the main loop, and an object in hand.)
exec {dort}<> <(:)
pause() { read -rt "$1" -u "$dort" || true; }
# The time the game's thread has run, in nanoseconds: it grows once an input woke it.
temps_cpu() {
  read -r cpu _ <"/proc/$pid/task/$pid/schedstat" 2>/dev/null || echec "the game has gone"
}
piles_d_attente=
attendre_repos() {
  local avant=$1 pareils=0 tours=0 s to pile cpu dernier=
  pause 0.03
  while :; do
    read -r s _ _ to _ _ _ pile _ <"/proc/$pid/task/$pid/syscall" 2>/dev/null || echec "the game has gone"
    temps_cpu
    if [ "$s" = 7 ] && { [ "$to" = 0xffffffff ] || [ "$to" = 0xffffffffffffffff ]; } && [ "$cpu" != "$avant" ]; then
      if [ "$pile $cpu" = "$dernier" ]; then pareils=$((pareils + 1)); else pareils=1; fi
      dernier="$pile $cpu"
      case " $piles_d_attente " in
        *" $pile "*) [ "$pareils" -ge 2 ] && return 0 ;;
        *) [ "$pareils" -ge 40 ] && piles_d_attente="$piles_d_attente $pile" && return 0 ;;
      esac
    else
      pareils=0
    fi
    tours=$((tours + 1))
    # A minute or more: the closing window types its six lines before it waits.
    [ "$tours" -lt 6000 ] || echec "the game never came back to waiting for input"
    pause 0.01
  done
}

# lancer_jeu folder command...: the game started from that folder, up to its window.
# The command execs the game (exec, setpriv), so that $pid is the game itself.
lancer_jeu() {
  local dossier=$1
  shift
  piles_d_attente=
  (cd "$dossier" && exec "$@" 2>>"$travail/erreurs.txt") &
  pid=$!
  fenetre=$(timeout 20 xdotool search --sync --onlyvisible --name "Le Manoir de Vorgal" | head -n1)
  [ -n "$fenetre" ] || echec "no window"
}

# The intro skipped with a click, up to the garden's caption.
cliquer_intro() {
  sleep 0.3
  xdotool mousemove --window "$fenetre" 300 300 click --delay 0 1
  local titre=
  for _ in $(seq 100); do
    titre=$(xdotool getwindowname "$fenetre")
    [ "$titre" = "Le Manoir de Vorgal : Devant le Manoir de Vorgal" ] && break
    sleep 0.1
  done
  [ "$titre" = "Le Manoir de Vorgal : Devant le Manoir de Vorgal" ] || echec "caption after the intro: '$titre'"
}

# ... and on to the garden waiting for input.
passer_intro() {
  cliquer_intro
  attendre_repos ""
}

# Buttons as the game names them, to X's: left 1, middle 2, right 3.
appui() {
  local b
  case "$3" in gauche) b=1 ;; droit) b=3 ;; milieu) b=2 ;; *) echec "button '$3'" ;; esac
  temps_cpu
  xdotool mousemove --window "$fenetre" "$1" "$2" click --delay 0 "$b"
  attendre_repos "$cpu"
}

touche() {
  local k
  case "$1" in
    9[6-9] | 10[0-5]) k=KP_$(($1 - 96)) ;;
    4[89] | 5[0-7]) k=$(($1 - 48)) ;;
    13) k=Return ;;
    8) k=BackSpace ;;
    27) k=Escape ;;
    6[5-9] | [78][0-9] | 90) k=$(printf "\\$(printf '%03o' $(($1 + 32)))") ;;  # a letter
    *) echec "key code $1" ;;
  esac
  temps_cpu
  xdotool key "$k"
  attendre_repos "$cpu"
}

# A move onto the pointer's own place wakes nothing: only the wait itself is awaited.
mouvement() {
  xdotool mousemove --window "$fenetre" "$1" "$2"
  attendre_repos ""
}

photo() { import -window "$fenetre" "$travail/$1.png"; }

# With the toolbox open: quit, yes, and the game must end with status 0.
quitter_par_la_boite() {
  appui 448 296 gauche  # quit: the question
  xdotool mousemove --window "$fenetre" 448 296 click --delay 0 3
  timeout 10 tail --pid="$pid" -f /dev/null || echec "the quit did not end the game"
  local code=0
  wait "$pid" || code=$?
  pid=
  [ "$code" -eq 0 ] || echec "quit: exit code $code"
}

# The decoded values of a save: offset taken off the flags, the score from its copies.
decoder() {
  /usr/bin/python3 - "$1" <<'EOF'
import sys
l = open(sys.argv[1], encoding="cp1252", newline="").read().split("\r\n")
assert len(l) >= 224, "short file"
d = int(l[0]) - 57
s, c = (float(l[1]) - 777) / 3, (float(l[130]) - 987) / 3
assert s == c == float(l[214]), f"score copies {s} {c} {l[214]}"
print("drapeaux", *[int(x) - d for x in l[2:122]])
print("salle", int(l[122]))
print("poches", *[int(x) for x in l[123:130]])
print("reserves", *[x.strip() for x in l[147:156]])
print("questions", *[int(x) for x in l[156:162]])
print("octet", int(l[162]))
print("score", int(s))
EOF
}
