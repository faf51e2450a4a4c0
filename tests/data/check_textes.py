#!/usr/bin/env python3
"""Checks the dialogue table data/textes.tsv.

Usage: python3 tests/data/check_textes.py data/textes.tsv

The table has one line "id<TAB>text" for every id 1 to 707, in order. Every id the game
can show must hold a text of at most 172 characters that the French dictionary accepts
(hunspell fr_FR), apart from the game's own names. Exits non-zero and lists every fault.
"""
import re
import subprocess
import sys

NB_TEXTES = 707
LONGUEUR_MAX = 172

# Ids the game shows: the rooms with their shared pools, the passage questions, the dictionary,
# stone, leaves, Genie and lemon texts, the toolbox and the room entry texts.
AFFICHES = (
    set(range(1, 272))
    | {272, 691}
    | set(range(273, 357))  # the shared hooks and the corridor of portraits
    | set(range(360, 395)) | set(range(400, 437))  # Vorgal's bedchamber: scenery, then the puzzles
    | set(range(457, 462))
    | set(range(600, 635))  # Vorgal's world: scenery, one text a zone
    | set(range(640, 644)) | set(range(645, 666)) | {668}  # then the fight, the helmet and the chest
    | set(range(680, 689))  # the ending and its sign that a press goes on
    | set(range(540, 543))  # the right-hand column, the coin counter, the open bag
    | {547, 548, 557, 564, 565, 566, 594, 595, 694, 695}
    | set(range(697, 708))
)

# The game's own names, unknown to any dictionary.
NOMS_DU_JEU = {
    "Vorgal", "Alvus", "Reptilia", "Elfiria", "Portilias", "Malfindus",
    "Mycrolas", "Alminias", "Tayakout", "Bodislav", "Ombeline", "Ferblanc",
}

# Placeholders the game fills in before showing a text, each with a sample of what it puts there.
MARQUES = {"{pièces}": "250"}

# Elided articles and pronouns hunspell may leave glued to a name ("d'Elfiria").
ELISION = re.compile(r"^(?:[dlmnstjc]|qu|jusqu|lorsqu|puisqu)['’]", re.IGNORECASE)


def lire(chemin, erreurs):
    try:
        brut = open(chemin, "rb").read()
    except OSError as e:
        erreurs.append(f"cannot read {chemin}: {e}")
        return {}
    try:
        contenu = brut.decode("utf-8")
    except UnicodeDecodeError as e:
        erreurs.append(f"not valid UTF-8: {e}")
        return {}
    if "\r" in contenu:
        erreurs.append("carriage return found: lines must end with LF only")
    if not contenu.endswith("\n"):
        erreurs.append("the last line does not end with LF")
    lignes = contenu.split("\n")
    if lignes and lignes[-1] == "":
        lignes.pop()
    if len(lignes) != NB_TEXTES:
        erreurs.append(f"{len(lignes)} lines, expected {NB_TEXTES}")

    textes = {}
    hors_ordre = []
    for numero, ligne in enumerate(lignes, start=1):
        ident, tab, texte = ligne.partition("\t")
        if not tab or not ident.isdigit():
            erreurs.append(f"line {numero}: not \"id<TAB>text\": {ligne[:40]!r}")
            continue
        ident = int(ident)
        if ident != numero:
            hors_ordre.append(f"line {numero} holds id {ident}")
        if "\t" in texte:
            erreurs.append(f"id {ident}: tab inside the text")
        textes[ident] = texte
    if hors_ordre:
        # One shifted line moves all the following ones: the first few say enough.
        suite = f" (and {len(hors_ordre) - 3} more)" if len(hors_ordre) > 3 else ""
        erreurs.append("ids out of order: " + "; ".join(hors_ordre[:3]) + suite)
    manquants = [i for i in range(1, NB_TEXTES + 1) if i not in textes]
    if manquants:
        erreurs.append(f"ids missing: {manquants[:20]}")
    return textes


def remplir(texte):
    """The text as the game shows it: placeholders filled in, "|" breaks as spaces."""
    for marque, exemple in MARQUES.items():
        texte = texte.replace(marque, exemple)
    return texte.replace("|", " ")


def mots_refuses(textes):
    """Runs hunspell once over all texts and returns the set of refused words."""
    entree = "\n".join(remplir(t) for t in textes) + "\n"
    try:
        res = subprocess.run(
            ["hunspell", "-d", "fr_FR", "-l"],
            input=entree, capture_output=True, text=True, encoding="utf-8",
        )
    except FileNotFoundError:
        return None, "hunspell not found (Debian: apt-get install hunspell hunspell-fr)"
    if res.returncode != 0 or "Can't open affix or dictionary" in res.stderr:
        return None, f"hunspell failed: {res.stderr.strip()}"
    return set(res.stdout.split()), None


def nom_du_jeu(mot):
    mot = ELISION.sub("", mot.strip(".,;:!?…'’«»()\"-"))
    return mot in NOMS_DU_JEU


def verifier(chemin):
    erreurs = []
    textes = lire(chemin, erreurs)

    for ident in sorted(AFFICHES):
        texte = textes.get(ident)
        if texte is not None and not texte.strip():
            erreurs.append(f"id {ident}: empty, but the game shows it")

    for ident, texte in sorted(textes.items()):
        if len(texte) > LONGUEUR_MAX:
            erreurs.append(f"id {ident}: {len(texte)} characters, at most {LONGUEUR_MAX}")

    affiches = {i: t for i, t in textes.items() if i in AFFICHES and t.strip()}
    refuses, panne = mots_refuses(affiches.values())
    if panne:
        erreurs.append(panne)
    else:
        fautes = sorted(m for m in refuses if not nom_du_jeu(m))
        for mot in fautes:
            ids = [i for i, t in sorted(affiches.items()) if mot in remplir(t)]
            erreurs.append(f"spelling: {mot!r} refused by hunspell fr_FR (ids {ids})")

    return erreurs


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    erreurs = verifier(sys.argv[1])
    for e in erreurs:
        print(f"{sys.argv[1]}: {e}", file=sys.stderr)
    if erreurs:
        print(f"{len(erreurs)} problem(s) found", file=sys.stderr)
        return 1
    print(f"{sys.argv[1]}: OK")
    return 0


if __name__ == "__main__":
    sys.exit(main())
