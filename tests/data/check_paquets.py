#!/usr/bin/python3
"""Every program and Python module that the tests, tools and benchmarks use comes from a Debian package that
the set-up installs (the Makefile's PAQUETS and PAQUETS_WEB lists, or a package those depend on). A machine that happens to have a
package by hand would otherwise pass here and fail on a fresh install.

Usage: check_paquets.py [project root] [--cache]   (default: the current folder)
With --cache, a run whose inputs (the lists, the scanned files, the installed packages) are those of the
last passing run, in this clone or another, says so and stops: the full check takes most of a minute.
The fingerprint of the last pass is kept in $XDG_CACHE_HOME/vorgal (by default ~/.cache/vorgal)."""
import hashlib
import os
import re
import subprocess
import sys
from pathlib import Path

ARGS = sys.argv[1:]
CACHE = None
if "--cache" in ARGS:
    ARGS.remove("--cache")
    CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "vorgal" / "check_paquets"
RACINE = Path(ARGS[0] if ARGS else ".").resolve()
DOSSIERS = ("tests", "tools", "bench", ".ci")
# A shell word that stands where a command starts: line start, after ; & | ( ` or $(.
COMMANDE = re.compile(r"(?:^\s*|[;&|(`]\s*|\$\(\s*)(?:(?:if|then|do|else|while|until|time|exec|!)\s+)?"
                      r"([a-z][a-z0-9_+-]{2,})\b(?!=)", re.M)
FONCTION = re.compile(r"^\s*(?:function\s+)?([a-z][a-z0-9_+-]*)\s*\(\)", re.M)
IMPORT = re.compile(r"^\s*(?:from\s+([A-Za-z_]\w*)\s+import|import\s+([A-Za-z_]\w*))", re.M)
# Variables like ${CXX_FUZZ:-clang++} name a program too.
DEFAUT = re.compile(r"\$\{\w+:-([a-z][a-z0-9_+-]{2,})\}")


def sortie(*cmd):
    return subprocess.run(cmd, capture_output=True, text=True).stdout


def paquets_listes():
    texte = (RACINE / "Makefile").read_text()
    listes = re.findall(r"^PAQUETS(?:_WEB)?\s*:?=\s*((?:.*\\\n)*.*)$", texte, re.M)
    if not listes:
        sys.exit("Makefile: no PAQUETS list")
    return set(re.findall(r"[a-z0-9][a-z0-9+.-]+", " ".join(listes)))


def empreinte():
    """What the check's answer depends on: the lists, the scanned files, the installed packages."""
    h = hashlib.sha256()
    h.update(" ".join(sorted(paquets_listes())).encode())
    for f, texte in fichiers():
        h.update(str(f.relative_to(RACINE)).encode() + b"\0" + texte.encode())
    h.update(Path("/var/lib/dpkg/status").read_bytes())
    return h.hexdigest()


def fermeture(paquets):
    """The listed packages and everything they depend on (virtual packages resolved by apt)."""
    texte = sortie("apt-cache", "depends", "--recurse", "--no-recommends", "--no-suggests", "--no-conflicts",
                   "--no-breaks", "--no-replaces", "--no-enhances", *sorted(paquets))
    return paquets | set(re.findall(r"^\s*(?:\|?(?:Pre)?Depends: )?<?([a-z0-9][a-z0-9+.-]+)>?$", texte, re.M))


def paquet_de(chemin):
    lignes = sortie("dpkg", "-S", os.path.realpath(chemin)) or sortie("dpkg", "-S", chemin)
    return lignes.split(":")[0].strip() if lignes else ""


def indispensable(paquet):
    """Essential, required or important packages are on every Debian system."""
    champs = sortie("dpkg-query", "-W", "-f=${Essential} ${Priority}", paquet)
    return bool(re.search(r"yes|required|important", champs))


def fichiers():
    for dossier in DOSSIERS:
        for f in sorted((RACINE / dossier).rglob("*")):
            if f.is_file() and f.suffix not in (".png", ".wav", ".sav", ".tsv", ".txt"):
                try:
                    yield f, f.read_text(encoding="utf-8")
                except (UnicodeDecodeError, OSError):
                    continue


def utilisations():
    modules, programmes = {}, {}
    # The project's own modules, imported from beside the script or through sys.path.
    locaux = {f.stem for d in DOSSIERS for f in (RACINE / d).rglob("*.py")}
    for f, texte in fichiers():
        python = f.suffix == ".py" or texte.startswith("#!/usr/bin/python3")
        shell = f.suffix == ".sh" or texte.startswith(("#!/usr/bin/env bash", "#!/bin/bash", "#!/bin/sh"))
        if python:
            for a, b in IMPORT.findall(texte):
                nom = a or b
                if nom not in locaux:
                    modules.setdefault(nom, f.relative_to(RACINE))
        if shell:
            sans_commentaires = re.sub(r"(?m)(^|\s)#.*$", "", texte)
            # Plain strings hold words, not commands ("then the load...").
            sans_commentaires = re.sub(r'"[^"$]*"', '""', sans_commentaires)
            fonctions = set(FONCTION.findall(sans_commentaires))
            for nom in COMMANDE.findall(sans_commentaires) + DEFAUT.findall(sans_commentaires):
                if nom not in fonctions:
                    programmes.setdefault(nom, f.relative_to(RACINE))
    return modules, programmes


def verifier_module(nom, fichier, installes):
    code = f"import {nom}; print(getattr({nom}, '__file__', '') or '')"
    r = subprocess.run(["/usr/bin/python3", "-c", code], capture_output=True, text=True)
    if r.returncode != 0:
        return f"Python module {nom} ({fichier}) cannot be imported by /usr/bin/python3"
    chemin = r.stdout.strip()
    if "dist-packages" not in chemin:
        return None  # the standard library
    paquet = paquet_de(chemin)
    if paquet and paquet not in installes:
        return f"Python module {nom} ({fichier}) comes from {paquet}, which the package lists do not install"
    return None


def verifier_programme(nom, fichier, installes):
    chemin = sortie("bash", "-c", f"command -v {nom}").strip()
    if not chemin and sortie("apt-cache", "show", "--no-all-versions", nom):
        # Not on this machine, yet a package of that name exists: the script would fail on a fresh one.
        return f"program {nom} ({fichier}) is not installed; the package lists should name {nom}"
    if not chemin.startswith(("/usr/bin/", "/bin/", "/usr/sbin/", "/sbin/")):
        return None  # a shell builtin, a function, a variable or a word that is no command
    paquet = paquet_de(chemin)
    if paquet and paquet not in installes and not indispensable(paquet):
        return f"program {nom} ({fichier}) comes from {paquet}, which the package lists do not install"
    return None


def main():
    cle = empreinte() if CACHE else None
    if CACHE and CACHE.exists() and CACHE.read_text() == cle:
        print("nothing changed since the last passing check")
        return 0
    installes = fermeture(paquets_listes())
    modules, programmes = utilisations()
    fautes = [v for nom, f in sorted(modules.items()) if (v := verifier_module(nom, f, installes))]
    fautes += [v for nom, f in sorted(programmes.items()) if (v := verifier_programme(nom, f, installes))]
    for faute in fautes:
        print(faute)
    print(f"{len(modules)} Python modules and {len(programmes)} shell words checked")
    if fautes:
        return 1
    if CACHE:
        CACHE.parent.mkdir(parents=True, exist_ok=True)
        CACHE.write_text(cle)
    return 0


if __name__ == "__main__":
    sys.exit(main())
