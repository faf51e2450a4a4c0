#!/usr/bin/env python3
"""Candidate words for the two word challenges, to choose from by hand.

    python3 tools/textes/candidats.py lettre [LONGUEUR_MIN]   # WORD,SHORTER pairs
    python3 tools/textes/candidats.py musique                 # words holding a note name
    python3 tools/textes/candidats.py ambigu data             # other answers the lists allow (wfrench only:
                                                              # tests/data/check_listes.py asks hunspell too)

Only dictionary head words (nouns, adjectives, infinitives) are offered, so that
no inflected form such as a conjugated verb slips in; the final choice and the
clues are written by hand into data/mots.txt and data/mots_musique.txt.
"""
import sys
import unicodedata

DICT = "/usr/share/dict/french"
HUNSPELL_DIC = "/usr/share/hunspell/fr_FR.dic"
NOTES = ["DO", "RE", "MI", "FA", "SOL", "LA", "SI"]


def norm(mot):
    sans = unicodedata.normalize("NFD", mot)
    sans = "".join(c for c in sans if unicodedata.category(c) != "Mn")
    return sans.upper().replace("Œ", "OE").replace("Æ", "AE")


def wfrench():
    with open(DICT, encoding="utf-8") as f:
        return {norm(l.strip()) for l in f if l.strip()}


def tetes():
    """Head words of the French hunspell dictionary with their part of speech."""
    res = {}
    with open(HUNSPELL_DIC, encoding="utf-8") as f:
        next(f)
        for ligne in f:
            champs = ligne.split()
            if len(champs) < 2:
                continue
            mot = champs[0].split("/")[0]
            po = champs[1]
            if not mot.isalpha() or mot[0].isupper():
                continue
            if po in ("po:nom", "po:adj") or po.startswith("po:v"):
                res.setdefault(norm(mot), po)
    return res


def suppressions(mot):
    return {mot[:i] + mot[i + 1:] for i in range(len(mot))}


def lettre(lmin):
    mots = wfrench()
    tt = tetes()
    for mot in sorted(tt, key=lambda m: (len(m), m)):
        if not (lmin <= len(mot) <= 11) or not mot.isalpha():
            continue
        courts = sorted(c for c in suppressions(mot) if c in tt and len(c) >= 4)
        if courts:
            autres = sorted(c for c in suppressions(mot) if c in mots and c not in courts)
            print(mot, " ".join(courts), "| autres:" + ",".join(autres) if autres else "")


def musique():
    tt = tetes()
    for mot in sorted(tt):
        if len(mot) > 10 or not mot.isalpha():
            continue
        for n, note in enumerate(NOTES):
            debut = mot.find(note)
            while debut >= 0:
                masque = mot[:debut] + "---" + mot[debut + len(note):]
                autres = [x for x in NOTES if x != note
                          and mot[:debut] + x + mot[debut + len(note):] in tt]
                print(f"{masque},{n},{mot}" + (" | aussi:" + ",".join(autres) if autres else ""))
                debut = mot.find(note, debut + 1)


def ambigu(dossier):
    mots = wfrench()
    with open(f"{dossier}/mots.txt", encoding="utf-8") as f:
        for ligne in f:
            ligne = ligne.rstrip("\n")
            if ligne == "FIN":
                continue
            mot, court, _ = ligne.split(",", 2)
            mot, court = norm(mot), norm(court)
            autres = sorted(c for c in suppressions(mot) if c in mots and c != court)
            if autres:
                print("lettre  ", mot, court, "aussi", ",".join(autres))
    with open(f"{dossier}/mots_musique.txt", encoding="utf-8") as f:
        for ligne in f:
            ligne = ligne.rstrip("\n")
            if ligne == "FIN":
                continue
            masque, n, mot, _ = ligne.split(",", 3)
            autres = [x for x in NOTES if x != NOTES[int(n)] and norm(masque.replace("---", x, 1)) in mots]
            if autres:
                print("musique ", masque, mot, "aussi", ",".join(autres))


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    if sys.argv[1] == "lettre":
        lettre(int(sys.argv[2]) if len(sys.argv) > 2 else 5)
    elif sys.argv[1] == "musique":
        musique()
    elif sys.argv[1] == "ambigu":
        ambigu(sys.argv[2] if len(sys.argv) > 2 else "data")
    else:
        sys.exit(__doc__)
