# Helpers for the tests that drive the game's real window under Xvfb with xdotool.
# Sourced, not run. The caller sets `travail` (a temporary folder it removes) and
# calls demarrer_xvfb first; the game's pid, window and X server are in `pid`,
# `fenetre` and `xvfb`, and its output goes to $travail/erreurs.txt.

pid=
fenetre=
xvfb=
# Screen pixels to a canvas pixel in the game's window: the presses are given in canvas pixels.
echelle=1

# Xvfb picks a free display itself and writes its number: other tests may hold some.
# On this screen (1024 x 768 unless the caller gives another) the first window is the canvas
# itself, one screen pixel a canvas pixel, as the presses of the tests are given.
demarrer_xvfb() {
  exec {affichage}>"$travail/affichage"
  Xvfb -displayfd "$affichage" -screen 0 "${1:-1024x768}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  delai 60
  until [ -s "$travail/affichage" ]; do
    a_temps || echec "Xvfb gave no display"
    pause 0.05
  done
  export DISPLAY=:$(head -n1 "$travail/affichage")
  # The player's settings of this run only: a voice or a window size left by another run would change it.
  export XDG_CONFIG_HOME=$travail/config
  until xdpyinfo >/dev/null 2>&1; do
    a_temps || echec "Xvfb does not answer"
    pause 0.1
  done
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
      # Where each of its threads stands: a wait that never ends says which.
      local t
      for t in /proc/"$pid"/task/*; do
        echo "thread ${t##*/} $(cat "$t/comm" 2>/dev/null): in $(cat "$t/wchan" 2>/dev/null), syscall $(cut -d' ' -f1,4 "$t/syscall" 2>/dev/null)"
      done
    else
      local code=0
      wait "$pid" || code=$?
      pid=
      echo "the game ended with status $code:"
      grep -v '^ALSA lib' "$travail/erreurs.txt" | tail -n 20
    fi
  fi
  # Called in a subshell, the caller's trap would not run: the game must not outlive the test.
  arreter_tout
  exit 1
}

# Every wait below polls for the game's own state until a deadline on the wall clock: a busy
# machine only makes them poll longer. `delai s` sets the deadline, `a_temps` tells it is not past.
delai() { echeance=$((${EPOCHREALTIME/[.,]/} + $1 * 1000000)); }
a_temps() { ((${EPOCHREALTIME/[.,]/} < echeance)); }
exec {dort}<> <(:)
pause() { read -rt "$1" -u "$dort" || true; }
# The time the game's thread has run, in nanoseconds: it grows once an input woke it.
temps_cpu() {
  read -r cpu _ <"/proc/$pid/task/$pid/schedstat" 2>/dev/null || echec "the game has gone"
}
# What the game's thread is blocked in: the syscall's number, its timeout when it is poll(), and
# its stack pointer ("running" when it is not blocked).
appel() {
  local etat=
  read -r _ _ etat _ <"/proc/$pid/stat" 2>/dev/null || true
  [ -n "$etat" ] && [ "$etat" != Z ] || echec "the game has gone"
  read -r appel_numero _ _ appel_delai _ _ _ appel_pile _ <"/proc/$pid/task/$pid/syscall" 2>/dev/null ||
    echec "the game has gone"
}

# The game has handled every input when its one thread, woken since the input was
# sent, blocks again in SDL's wait for the next event: poll() with no timeout. A timed
# wait (an animation, a pause) polls with a timeout, so the lengths of the animations
# need not be known here. Xlib waits for the server's replies with the same poll(), but
# briefly and deeper in the stack: a wait counts as SDL's once the thread's stack
# pointer has been seen in it, unmoved and without running, for 0.4 s; later waits at
# that depth count at once. (There are two: the main loop, and an object in hand.)
piles_d_attente=
attendre_repos() {
  local avant=$1 pareils=0 dernier=
  # The closing window types its six lines, a minute or more, before it waits.
  delai 180
  pause 0.03
  while :; do
    appel
    temps_cpu
    if [ "$appel_numero" = 7 ] && [[ "$appel_delai" == 0xffffffff* ]] && [ "$cpu" != "$avant" ]; then
      if [ "$appel_pile $cpu" = "$dernier" ]; then pareils=$((pareils + 1)); else pareils=1; fi
      dernier="$appel_pile $cpu"
      case " $piles_d_attente " in
        *" $appel_pile "*) [ "$pareils" -ge 2 ] && return 0 ;;
        *) [ "$pareils" -ge 40 ] && piles_d_attente="$piles_d_attente $appel_pile" && return 0 ;;
      esac
    else
      pareils=0
    fi
    a_temps || echec "the game never came back to waiting for input (syscall $appel_numero, timeout $appel_delai," \
      "stack $appel_pile; waits seen at:$piles_d_attente)"
    pause 0.01
  done
}

# copier_jeu program folder: the program and its data copied into the folder, without any save or kept
# game: a run must not meet one that another run (or a player of this build) left in its datas2.
copier_jeu() {
  local source
  source=$(dirname "$1")
  mkdir -p "$2"
  cp "$1" "$2/vorgal"
  cp -r "$source/datas1" "$source/datas2" "$2/"
  cp "$source"/*.tsv "$source"/*.txt "$2/"
  rm -f "$2/datas2/"*.sav "$2/datas2/"*.tmp
}

# lancer_jeu folder command...: the game started from that folder, up to its window.
# The command execs the game (exec, setpriv), so that $pid is the game itself. Its output goes
# to $travail/erreurs.txt: a command substitution around a helper must not wait for the game.
lancer_jeu() {
  local dossier=$1
  shift
  piles_d_attente=
  (cd "$dossier" && exec "$@" >>"$travail/erreurs.txt" 2>&1) &
  pid=$!
  fenetre=$(timeout 120 xdotool search --sync --onlyvisible --name "Le Manoir de Vorgal" | head -n1)
  [ -n "$fenetre" ] || echec "no window"
}

# The intro has read the window's first events, its focus among them, once the game's thread sits
# idle in one of the intro's timed waits (a poll with a timeout). A press must come after that: SDL
# drops a press read within 10 ms of the window's focus, and a press sent while the game still
# loads is read together with it.
attendre_intro() {
  local vu=
  delai 120
  while a_temps; do
    appel
    temps_cpu
    if [ "$appel_numero" = 7 ] && [ "$appel_delai" != 0x0 ] && [[ "$appel_delai" != 0xffffffff* ]]; then
      [ "$vu" = "$cpu" ] && return 0
      vu=$cpu
      pause 0.03
      continue
    fi
    vu=
    pause 0.01
  done
  echec "the intro never waited"
}

# attendre_titre caption what: the window's caption becomes that one.
attendre_titre() {
  local titre=
  # Long enough for the whole intro, had the press that skips it been lost.
  delai 120
  while :; do
    titre=$(xdotool getwindowname "$fenetre")
    [ "$titre" = "$1" ] && return 0
    a_temps || echec "$2: '$titre'"
    pause 0.1
  done
}

# The intro skipped with a click on its typed line (a press there skips it at any point; the
# wizard's picture, once shown, would take it), up to the garden's caption.
cliquer_intro() {
  attendre_intro
  xdotool mousemove --window "$fenetre" $((300 * echelle)) $((230 * echelle)) click --delay 0 1
  attendre_titre "Le Manoir de Vorgal : Devant le Manoir de Vorgal" "caption after the intro"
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
  xdotool mousemove --window "$fenetre" $(($1 * echelle)) $(($2 * echelle)) click --delay 0 "$b"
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
    112) k=F1 ;;
    6[5-9] | [78][0-9] | 90) k=$(printf "\\$(printf '%03o' $(($1 + 32)))") ;;  # a letter
    *) echec "key code $1" ;;
  esac
  temps_cpu
  xdotool key "$k"
  attendre_repos "$cpu"
}

# A move onto the pointer's own place wakes nothing: only the wait itself is awaited.
mouvement() {
  xdotool mousemove --window "$fenetre" $(($1 * echelle)) $(($2 * echelle))
  attendre_repos ""
}

photo() { import -window "$fenetre" "$travail/$1.png"; }

# attendre_image name [window]: screenshots of the game's window (or another, the root) until one
# shows a drawn picture, not one flat colour; its grey deviation in $ecart.
attendre_image() {
  delai 60
  while :; do
    import -window "${2:-$fenetre}" "$travail/$1.png"
    ecart=$(convert "$travail/$1.png" -colorspace Gray -format '%[fx:standard_deviation]' info:)
    awk -v e="$ecart" 'BEGIN { exit !(e > 0.02) }' && return 0
    a_temps || echec "$1: one flat colour ($ecart)"
    pause 0.1
  done
}

# With the toolbox open: quit, yes, and the game must end with status 0.
quitter_par_la_boite() {
  appui 448 296 gauche  # quit: the question
  xdotool mousemove --window "$fenetre" $((448 * echelle)) $((296 * echelle)) click --delay 0 3
  timeout 120 tail --pid="$pid" -f /dev/null || echec "the quit did not end the game"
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
