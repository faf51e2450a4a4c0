#!/usr/bin/env python3
"""Checks the dialogue table data/textes.tsv.

Usage: python3 tests/data/check_textes.py data/textes.tsv

The table has one line "id<TAB>text" for every id 1 to 899, in order. Every id the game
can show must hold a text of at most 172 characters that the French dictionary accepts
(hunspell fr_FR), apart from the game's own names, in which no sentence opens with a
figure or holds two colons. Every text written in the rooms' blocks
(273-456, 600-690, the hints 710-899) must be one some code path can show: its id is an integer literal in the
sources of rooms/ or core/, lies in a scenery range (a `Plage` {first, last, offset}), in a
cycle "N + d[FLAG]" whose flag turns modulo M, or between the ending's first and last line.
Exits non-zero and lists every fault.
"""
import pathlib
import re
import subprocess
import sys

NB_TEXTES = 899
LONGUEUR_MAX = 172

# Ids the game shows outside the rooms' blocks: rooms 1-4 with their shared pools, the passage
# questions, the dictionary, stone, leaves, Genie and lemon texts, the toolbox and the entry texts.
AFFICHES = (
    set(range(1, 273))
    | {457, 458, 459, 460, 461, 547, 548, 557, 564, 565, 566, 594, 595, 691, 694, 695}
    | set(range(540, 543))  # the right-hand column, the coin counter, the open bag
    | set(range(697, 708))
)

# The blocks of rooms 5, 8, 9 and the ending: what the code can show of them is read from the code.
# The companion's hints (core/indices.cpp) are written in the same way.
BLOCS_DES_SALLES = set(range(273, 457)) | set(range(600, 691)) | set(range(710, 900))
# The ending buttons' words: their pictures are painted with them (tools/pictures/final.py).
LIBELLES_PEINTS = {686, 687}
RACINE = pathlib.Path(__file__).resolve().parents[2]
SOURCES = ("rooms/*.cpp", "rooms/*.h", "core/*.cpp", "core/*.h")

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


def sans_commentaires_ni_chaines(code):
    code = re.sub(r"//[^\n]*", "", code)
    code = re.sub(r"/\*.*?\*/", "", code, flags=re.S)
    return re.sub(r'"(?:[^"\\\n]|\\.)*"', '""', code)


def ids_du_code(racine=RACINE):
    """(every id some code path may show, the ids a range or cycle of the code shows for sure).
    A literal may be a number of another kind (a coordinate, a delay): the first set errs on the
    side of "shown", so the check never refuses a text that is shown."""
    peut_etre, surement = set(), set()
    for motif in SOURCES:
        for fichier in sorted(racine.glob(motif)):
            code = sans_commentaires_ni_chaines(fichier.read_text(encoding="utf-8"))
            peut_etre |= {int(n) for n in re.findall(r"(?<![\w.])(\d{3})(?![\w.])", code)}
            # What a texte(...) or passage(...) statement names is shown for sure.
            for appel in re.findall(r"\b(?:texte|passage)\(([^;]*);", code):
                surement |= {int(n) for n in re.findall(r"(?<![\w.])(\d{3})(?![\w.])", appel)}
            # Scenery: a zone's text is its index plus the offset.
            for bloc in re.findall(r"Plage\s+\w+\[\]\s*=\s*\{(.*?)\};", code, flags=re.S):
                for a, b, decalage in re.findall(r"\{\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\}", bloc):
                    surement |= set(range(int(decalage) + int(a), int(decalage) + int(b) + 1))
            # A cycle: "N + d[FLAG]" with the flag turned by "(d[FLAG] + 1) % M".
            for base, nom in re.findall(r"(\d{3})\s*\+\s*d\[(\w+)\]", code):
                m = re.search(r"\(d\[" + nom + r"\]\s*\+\s*1\)\s*%\s*(\d+)", code)
                if m:
                    surement |= set(range(int(base), int(base) + int(m.group(1))))
            # The ending's typed lines, from the first to the last.
            m = re.search(r"PREMIERE_LIGNE\s*=\s*(\d+)\s*,\s*DERNIERE_LIGNE\s*=\s*(\d+)", code)
            if m:
                surement |= set(range(int(m.group(1)), int(m.group(2)) + 1))
    return peut_etre | surement, surement


def verifier_blocs(textes, erreurs):
    """Ids of the rooms' blocks the game shows; a written text no code path shows is a fault."""
    peut_etre, surement = ids_du_code()
    for ident in sorted(BLOCS_DES_SALLES - LIBELLES_PEINTS):
        ecrit = bool(textes.get(ident, "").strip())
        if ecrit and ident not in peut_etre:
            erreurs.append(f"id {ident}: written, but no code path of {' or '.join(SOURCES)} shows it")
        elif not ecrit and ident in surement:
            erreurs.append(f"id {ident}: empty, but the code shows it")
    return {i for i in BLOCS_DES_SALLES if textes.get(i, "").strip()}


# A sentence ends at . ! ? or …, a closing quote after it included, before the next one begins.
FIN_DE_PHRASE = re.compile(r"(?<=[.!?…])(?:\s+»)?\s+(?=[«A-ZÀÂÉÈÊÎÔÛÇ0-9{])")


def verifier_phrases(ident, texte, erreurs):
    """Typography a children's book keeps: no sentence opens with a figure (write it in words),
    and one colon a sentence at most (a quote announced by a colon holds none of its own)."""
    for phrase in FIN_DE_PHRASE.split(remplir(texte)):
        if phrase.lstrip("« ")[:1].isdigit() or re.search(r"«\s*\d", phrase):
            erreurs.append(f"id {ident}: a sentence opens with a figure: {phrase[:40]!r}")
        if phrase.count(" :") > 1:
            erreurs.append(f"id {ident}: two colons in one sentence: {phrase[:60]!r}")


def verifier(chemin):
    erreurs = []
    textes = lire(chemin, erreurs)
    affiches_des_blocs = verifier_blocs(textes, erreurs)

    for ident in sorted(AFFICHES):
        texte = textes.get(ident)
        if texte is not None and not texte.strip():
            erreurs.append(f"id {ident}: empty, but the game shows it")

    for ident, texte in sorted(textes.items()):
        if len(texte) > LONGUEUR_MAX:
            erreurs.append(f"id {ident}: {len(texte)} characters, at most {LONGUEUR_MAX}")

    affiches = {i: t for i, t in textes.items() if i in AFFICHES | affiches_des_blocs and t.strip()}
    for ident, texte in sorted(affiches.items()):
        verifier_phrases(ident, texte, erreurs)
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
