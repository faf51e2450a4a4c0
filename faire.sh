#!/bin/sh
# The whole set-up on a fresh Debian 12, before make itself is there: installs the packages of the
# Makefile's lists that are missing (make among them), then runs the Makefile's target.
#   sh faire.sh play | test | deb | ...   any target of the Makefile
#   sh faire.sh deps [web]                 only the packages
# As root the packages are installed directly; a player with sudo is asked once; anyone else is
# told the one line to run, and nothing is done.
set -eu
cd "$(dirname "$0")"

# A list of the Makefile: the words after "NAME :=", over its continued lines.
liste() {
  awk -v nom="$1" '$1 == nom && $2 == ":=" { dedans = 1; $1 = $2 = "" }
    dedans { suite = sub(/\\$/, ""); print; if (!suite) exit }' Makefile
}
paquets=$(liste PAQUETS)
case " $* " in
  *" web "* | *" test "*) paquets="$paquets $(liste PAQUETS_WEB)" ;;
esac

# A package counts as there when an installed one provides it (another vendor's nodejs brings npm).
fournis=$(dpkg-query -W -f='${db:Status-Abbrev}|${Provides}\n' 2>/dev/null |
  awk -F'|' '$1 ~ /^ii/ { n = split($2, p, ","); for (i = 1; i <= n; ++i) { sub(/^ +/, "", p[i]); sub(/[ :(].*/, "", p[i]); print p[i] } }')
manque=""
for p in $paquets; do
  dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed' && continue
  printf '%s\n' "$fournis" | grep -qx "$p" || manque="$manque $p"
done

if [ -n "$manque" ]; then
  commande="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y$manque"
  echo "Packages to install:$manque"
  if [ "$(id -u)" -eq 0 ]; then
    sh -c "$commande"
  elif command -v sudo >/dev/null 2>&1; then
    echo "sudo asks for your password once, to install them."
    sudo sh -c "$commande"
  else
    echo "These packages are missing, and installing them needs root. As root, run:" >&2
    echo "  $commande" >&2
    exit 1
  fi
fi

[ "${1:-}" = deps ] && exit 0
exec make "$@"
