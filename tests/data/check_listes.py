#!/usr/bin/env python3
"""Checks the object descriptions, the board explanations and the word lists
of the Temple du Savoir: missing letters, missing notes, anagrams, word
families and animal expressions. The extra letter and the music of words must
refuse no real word: every press that makes one (in any accented spelling that
wfrench or hunspell fr_FR knows) gives a word that autres_mots.txt lists.

    python3 tests/data/check_listes.py data

Exits non-zero and names every fault found. Needs the wfrench word list
(/usr/share/dict/french) and hunspell with its French dictionary (hunspell-fr).
"""
import collections
import itertools
import os
import re
import shutil
import subprocess
import sys
import unicodedata

WFRENCH = "/usr/share/dict/french"
NOTES = ["DO", "RE", "MI", "FA", "SOL", "LA", "SI"]

# The challenge windows open on these items: they must stay first, word for word.
DEBUT_MOTS = [
    "BLOCAGE,BOCAGE,De la verdure à la campagne.",
    "TRUITE,TRUIE,Ben mon cochon !!!",
    "COURAGE,COURGE,Cucurbitacée...",
]
DEBUT_MUSIQUE = [
    "---MICILE,0,DOMICILE,Je t'y invite !",
    "PO---TION,6,POSITION,Emplacement en quelque sorte !",
    "PARA---,4,PARASOL,Bouclier solaire !",
]
NB_MOTS = 160
NB_MUSIQUE = 142

# The anagram, family and expression lists may grow: only a floor is set.
MIN_ANAGRAMMES = 100
MIN_FAMILLES = 40
MIN_EXPRESSIONS = 80
LONGUEUR_INDICE = 90
LONGUEUR_REMARQUE = 110
LONGUEUR_SENS = 100
# An animal may be a wrong choice in one item in ten at most, or it becomes a tell.
PART_DES_FAUX = 10
# The board's example: the expressions window opens on it.
PREMIERE_EXPRESSION = ("Avoir une faim de ---", "loup")
MINUSCULES = r"[a-zàâäçéèêëîïôöùûüÿœæ]"
MAJUSCULES = r"[A-ZÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸŒÆ]"

# Objects 1 to 16, and the numbers the rooms hand out or test beyond them.
OBJETS = set(range(1, 17)) | {17, 18, 19, 20, 26, 34, 35, 36, 37, 38, 40}
LONGUEUR_TEXTE = 172
CHOIX = 6
CHOIX_MIN, CHOIX_MAX = 170, 230

# The game's own names, unknown to any dictionary.
NOMS_DU_JEU = {
    "Vorgal", "Alvus", "Reptilia", "Elfiria", "Portilias", "Malfindus",
    "Mycrolas", "Alminias", "Tayakout", "Bodislav",
}
# Words no child of 8 to 14 should be taught by a game (crude, gory, slighting, or of drink): the
# mixed-up words refuse them all the same, and no press in the extra letter or the music of words
# may make one, since it would have to be praised.
ECARTES = {"CANER", "CARNE", "ENIVRA", "ETRIPA", "INVERTI", "IVRE", "SOULE", "SOUL", "SAOUL"}
# The Latin roots the word families quote.
MOTS_LATINS = {"manus", "pes", "nox", "legere", "collum", "navis", "frigus"}

erreurs = []


def faute(fichier, ligne, message):
    erreurs.append(f"{fichier}:{ligne}: {message}" if ligne else f"{fichier}: {message}")


def norm(mot):
    sans = unicodedata.normalize("NFD", mot)
    sans = "".join(c for c in sans if unicodedata.category(c) != "Mn")
    return sans.upper().replace("Œ", "OE").replace("Æ", "AE")


def lire_lignes(dossier, nom):
    """The file's lines, after checking it is UTF-8 text with LF line ends."""
    chemin = os.path.join(dossier, nom)
    try:
        with open(chemin, "rb") as f:
            brut = f.read()
    except OSError as e:
        faute(nom, 0, f"cannot be read ({e.strerror})")
        return None
    try:
        texte = brut.decode("utf-8")
    except UnicodeDecodeError as e:
        faute(nom, 0, f"is not UTF-8 (byte {e.start})")
        return None
    if texte.startswith("\ufeff"):
        faute(nom, 1, "starts with a byte order mark")
        texte = texte[1:]
    if "\r" in texte:
        faute(nom, 0, "has CR characters: line ends must be LF only")
        texte = texte.replace("\r\n", "\n")
    if not texte.endswith("\n"):
        faute(nom, 0, "does not end with a line feed")
    lignes = texte.split("\n")
    if lignes and lignes[-1] == "":
        lignes.pop()
    for i, l in enumerate(lignes, 1):
        if l != l.strip():
            faute(nom, i, "leading or trailing white space")
        # The game counts letters as code points: a decomposed É would be two boxes.
        if not unicodedata.is_normalized("NFC", l):
            faute(nom, i, "not in Unicode NFC form")
        if not l.strip():
            faute(nom, i, "empty line")
    return lignes


def charger_wfrench():
    """The words as wfrench spells them, or None when the list is missing."""
    try:
        with open(WFRENCH, encoding="utf-8") as f:
            return {l.strip() for l in f if l.strip()}
    except OSError:
        faute(WFRENCH, 0, "missing: install the Debian package wfrench")
        return None


def verifier_fin(nom, lignes, minimum):
    """FIN last and only there, and at least minimum items before it."""
    if not lignes or lignes[-1] != "FIN":
        faute(nom, len(lignes), 'the last line must be "FIN"')
    for i, l in enumerate(lignes[:-1], 1):
        if l == "FIN":
            faute(nom, i, '"FIN" before the end of the list')
    items = len([l for l in lignes if l != "FIN"])
    if items < minimum:
        faute(nom, 0, f"{items} items, expected at least {minimum}")




def verifier_debut_et_fin(nom, lignes, debut, nb):
    if len(lignes) != nb + 1:
        faute(nom, 0, f"{len(lignes)} lines, expected {nb} items and FIN ({nb + 1} lines)")
    if not lignes or lignes[-1] != "FIN":
        faute(nom, len(lignes), 'the last line must be "FIN"')
    for i, attendu in enumerate(debut):
        if i >= len(lignes) or lignes[i] != attendu:
            faute(nom, i + 1, f"item {i} must be exactly: {attendu}")
    for i, l in enumerate(lignes[:-1], 1):
        if l == "FIN":
            faute(nom, i, '"FIN" before the end of the list')


def articles(nom, lignes, forme):
    """(line number, fields) of each item before FIN, as `forme` names its fields: with
    commas the last field runs to the end of the line (a hint may hold commas), with
    semicolons every field is its own. A line of another shape is a fault, and skipped."""
    sep = ";" if ";" in forme else ","
    n = forme.count(sep) + 1
    for i, l in enumerate(lignes, 1):
        if l == "FIN":
            continue
        parts = l.split(sep, n - 1) if sep == "," else l.split(sep)
        if len(parts) != n:
            faute(nom, i, f"expected {forme}: {l}")
            continue
        yield i, parts


def verifier_indice(nom, i, indice, quoi="hint", longueur=None):
    if not indice.strip():
        faute(nom, i, f"empty {quoi}")
    elif indice[-1] not in ".!?":
        faute(nom, i, f"the {quoi} should end with . ! or ?: {indice}")
    if longueur is not None and len(indice) > longueur:
        faute(nom, i, f"{quoi}: {len(indice)} characters, at most {longueur}")


class Lexique:
    """What the two dictionaries know. wfrench is read whole; hunspell fr_FR is asked once for a
    batch of spellings (connaitre), after which existe and orthographes answer from memory."""

    # Each letter of a word written in capitals without accents, as French may write it.
    ACCENTS = {"a": "aàâ", "e": "eéèêë", "i": "iîï", "o": "oô", "u": "uùûü", "c": "cç", "y": "yÿ"}

    def __init__(self, wfrench):
        self.wfrench = wfrench
        self.formes = collections.defaultdict(set)
        for m in wfrench or ():
            self.formes[norm(m)].add(m)
        self.hunspell = set()
        self.panne = wfrench is None

    @classmethod
    def accentuations(cls, mot):
        """Every spelling of mot with or without accents, small letters, "oe" and "ae" also tied."""
        base = norm(mot).lower()
        sorties = {"".join(p) for p in itertools.product(*(cls.ACCENTS.get(c, c) for c in base))}
        return sorties | {m.replace("oe", "œ").replace("ae", "æ") for m in sorties}

    def connaitre(self, orthographes):
        """Asks hunspell about these small-letter spellings, in one run."""
        if self.panne or not orthographes:
            return
        acceptes = mots_acceptes(orthographes)
        if acceptes is None:
            faute("hunspell", 0, "cannot run: install the Debian packages hunspell and hunspell-fr")
            self.panne = True
            return
        self.hunspell |= acceptes

    def existe(self, ecrit):
        """The word exists spelt exactly so, accents included (asked of hunspell before)."""
        bas = ecrit.lower()
        return self.panne or bas in self.wfrench or bas in self.hunspell

    def orthographes(self, mot):
        """The real words mot stands for, whatever its accents: wfrench's spellings and those of its
        accentuations hunspell accepted (asked before)."""
        return self.formes.get(norm(mot), set()) | (self.accentuations(mot) & self.hunspell)


def reel(nom, i, lex, mot):
    if not lex.existe(mot):
        connus = sorted(lex.orthographes(mot))
        conseil = f" (as {', '.join(m.upper() for m in connus)}?)" if connus else ""
        faute(nom, i, f"{mot} is spelt as no dictionary spells it{conseil}")


def note_du_masque(masque, mot):
    """What of mot the three dashes of masque stand for, or None when the rest differs."""
    avant, _, apres = masque.partition("---")
    if len(mot) <= len(avant) + len(apres) or not mot.startswith(avant) or not mot.endswith(apres):
        return None
    return mot[len(avant):len(mot) - len(apres)]


def lire_mots(dossier):
    """mots.txt: (line, WORD, SHORTER, HINT) of each item, once its form is checked."""
    nom = "mots.txt"
    lignes = lire_lignes(dossier, nom)
    if lignes is None:
        return []
    verifier_debut_et_fin(nom, lignes, DEBUT_MOTS, NB_MOTS)
    items = []
    for i, (mot, court, indice) in articles(nom, lignes, "WORD,SHORTER,HINT"):
        if not re.fullmatch(MAJUSCULES + "{4,11}", mot):
            faute(nom, i, f"WORD must be 4 to 11 capital letters: {mot}")
        if not re.fullmatch(MAJUSCULES + "+", court):
            faute(nom, i, f"SHORTER must be capital letters: {court}")
        if norm(court) not in {norm(mot[:k] + mot[k + 1:]) for k in range(len(mot))}:
            faute(nom, i, f"{court} is not {mot} with exactly one letter removed")
        items.append((i, mot, court, indice))
    return items


def lire_musique(dossier):
    """mots_musique.txt: (line, MASKED, note, WORD, HINT) of each item, once its form is checked."""
    nom = "mots_musique.txt"
    lignes = lire_lignes(dossier, nom)
    if lignes is None:
        return []
    verifier_debut_et_fin(nom, lignes, DEBUT_MUSIQUE, NB_MUSIQUE)
    items = []
    for i, (masque, n, mot, indice) in articles(nom, lignes, "MASKED,N,WORD,HINT"):
        if not re.fullmatch(r"[0-6]", n):
            faute(nom, i, f"N must be one digit 0 to 6: {n}")
            continue
        note = NOTES[int(n)]
        if not re.fullmatch(MAJUSCULES + "{2,10}", mot):
            faute(nom, i, f"WORD must be up to 10 capital letters: {mot}")
        if masque.count("---") != 1 or not re.fullmatch(MAJUSCULES + "*---" + MAJUSCULES + "*", masque):
            faute(nom, i, f'MASKED must be capital letters with one "---": {masque}')
        elif norm(note_du_masque(masque, mot) or "") != note:
            faute(nom, i, f"{masque} with {note} in place of --- is not {mot}")
        items.append((i, masque, note, mot, indice))
    return items


def lire_autres(dossier):
    """autres_mots.txt: {word without accents: (line, spelling)}; "~" before a word marks it rare."""
    nom = "autres_mots.txt"
    lignes = lire_lignes(dossier, nom) or []
    autres = {}
    for i, l in enumerate(lignes, 1):
        ecrit = l.removeprefix("~")
        if not re.fullmatch(MAJUSCULES + "+", ecrit):
            faute(nom, i, f'expected a word in capitals, "~" before it when it is rare: {l}')
        elif norm(ecrit) in autres:
            faute(nom, i, f"{ecrit} already on line {autres[norm(ecrit)][0]}")
        else:
            autres[norm(ecrit)] = (i, ecrit)
    return autres


def presses(items_mots, items_musique):
    """Every wrong press of the two challenges: (file, line, the item's word, what is pressed,
    the word it makes). A press in the extra letter takes a letter away, as the game does,
    letter by letter; one in the music of words puts a note in place of the dashes."""
    for i, mot, court, _ in items_mots:
        for k, lettre in enumerate(mot):
            fait = mot[:k] + mot[k + 1:]
            if norm(fait) != norm(court):
                yield "mots.txt", i, mot, f"the letter {lettre}", fait
    for i, masque, note, mot, _ in items_musique:
        for autre in NOTES:
            if autre != note:
                yield "mots_musique.txt", i, mot, f"the note {autre}", masque.replace("---", autre)


def verifier_vrais_mots(dossier, lex):
    """The two challenges whose presses make words: their words spelt as French spells them,
    accents included, each used once; and no wrong press making a real word that the game would
    refuse, in any spelling: autres_mots.txt lists them all, and nothing else."""
    items_mots, items_musique = lire_mots(dossier), lire_musique(dossier)
    autres = lire_autres(dossier)
    faits = list(presses(items_mots, items_musique))
    ecrits = [m for _, mot, court, _ in items_mots for m in (mot, court)]
    ecrits += [mot for _, _, _, mot, _ in items_musique] + [e for _, e in autres.values()]
    demandes = {m.lower() for m in ecrits}
    for *_, fait in faits:
        demandes |= Lexique.accentuations(fait)
    lex.connaitre(demandes)

    indices = []
    for nom, mots in (("mots.txt", [(i, (mot, court), h) for i, mot, court, h in items_mots]),
                      ("mots_musique.txt", [(i, (mot,), h) for i, _, _, mot, h in items_musique])):
        vus = {}
        for i, ecrits_item, indice in mots:
            for m in ecrits_item:
                if norm(m) in vus:
                    faute(nom, i, f"{m} already used on line {vus[norm(m)]}")
                vus.setdefault(norm(m), i)
                reel(nom, i, lex, m)
                if norm(m) in ECARTES:
                    faute(nom, i, f"{m} is no word for a child: replace the item")
            verifier_indice(nom, i, indice)
            indices.append((nom, i, indice))

    utiles = set()
    for nom, i, mot, presse, fait in faits:
        vrais = lex.orthographes(fait)
        if not vrais:
            continue
        utiles.add(norm(fait))
        if norm(fait) in ECARTES:
            faute(nom, i, f"{mot}: {presse} makes {fait}, no word for a child: replace the item")
        elif norm(fait) not in autres:
            faute(nom, i, f"{mot}: {presse} makes {fait}, a real word ({', '.join(sorted(vrais))}) that "
                          "the game refuses: list it in autres_mots.txt, or replace the item")
    for cle, (i, ecrit) in sorted(autres.items(), key=lambda a: a[1]):
        reel("autres_mots.txt", i, lex, ecrit)
        if cle not in utiles:
            faute("autres_mots.txt", i, f"no wrong press of mots.txt or mots_musique.txt makes {ecrit}")
        if cle in ECARTES:
            faute("autres_mots.txt", i, f"{ecrit} is no word for a child")
    return indices


def formes_possibles(mot, formes):
    """The ways a word of capitals without accents may be written: as wfrench writes the words
    it stands for, or plainly, with "oe" as "œ" too (CŒUR)."""
    bas = mot.lower()
    return formes.get(mot, set()) | {bas, bas.replace("oe", "œ")}


def mots_acceptes(candidats):
    """The words of candidats hunspell fr_FR accepts, or None when hunspell cannot run."""
    if shutil.which("hunspell") is None:
        return None
    res = subprocess.run(["hunspell", "-d", "fr_FR", "-G"], input="\n".join(sorted(candidats)) + "\n",
                         capture_output=True, text=True, encoding="utf-8")
    return set(res.stdout.split()) if res.returncode == 0 else None


def verifier_anagrammes(dossier, lex, exemple):
    """WORD,ANSWERS,HINT where ANSWERS is "KNOWN/KNOWN~RARE/RARE": every answer made of WORD's
    letters, accents aside (the tiles have none), and spelt with its accents as hunspell accepts
    it, since the game shows it so. The known words are praised, the first is the one the hint
    means and the one shown as the answer; the rare ones are accepted without praise. Every word
    of wfrench made of the letters that hunspell accepts is listed, or set aside in ECARTES, so
    that no right word is refused by mistake. The first item is not the example the board's
    explanation gives: the window opens on it, and its answer would be given away."""
    nom = "anagrammes.txt"
    lignes = lire_lignes(dossier, nom)
    if lignes is None:
        return []
    verifier_fin(nom, lignes, MIN_ANAGRAMMES)
    par_lettres = collections.defaultdict(set)
    for m in lex.formes:
        par_lettres["".join(sorted(m))].add(m)
    items = list(articles(nom, lignes, "WORD,ANSWERS,HINT"))
    demandes = set()
    for _, (mot, liste, _) in items:
        demandes |= {m.lower() for m in [mot] + re.split("[/~]", liste)}
        for m in par_lettres["".join(sorted(norm(mot)))]:
            demandes |= formes_possibles(m, lex.formes)
    lex.connaitre(demandes)

    def connu(m):
        return lex.panne or bool(formes_possibles(norm(m), lex.formes) & lex.hunspell)

    mots_vus, lettres_vues = {}, {}
    indices = []
    for i, (mot, liste, indice) in items:
        connus, _, rares = liste.partition("~")
        connus, rares = connus.split("/"), (rares.split("/") if rares else [])
        reponses = connus + rares
        if not connus[0]:
            faute(nom, i, f"no known answer before the rare ones: {liste}")
        if not re.fullmatch(MAJUSCULES + "+", mot) or not 4 <= len(norm(mot)) <= 9:
            faute(nom, i, f"WORD must be capital letters, 4 to 9 without accents: {mot}")
        if i == 1 and {norm(m) for m in [mot] + reponses} & exemple:
            faute(nom, i, f"{mot} is the board's example: the first item must be another")
        if norm(mot) in mots_vus:
            faute(nom, i, f"{mot} already a WORD on line {mots_vus[norm(mot)]}")
        mots_vus.setdefault(norm(mot), i)
        lettres = "".join(sorted(norm(mot)))
        # One item per set of letters: two would give each other's answers.
        if lettres in lettres_vues:
            faute(nom, i, f"{mot} has the letters of the item on line {lettres_vues[lettres]}")
        lettres_vues.setdefault(lettres, i)
        if len({norm(r) for r in reponses}) != len(reponses):
            faute(nom, i, f"an answer is listed twice: {liste}")
        for r in reponses:
            if not re.fullmatch(MAJUSCULES + "+", r):
                faute(nom, i, f"answers must be capital letters: {r}")
            elif "".join(sorted(norm(r))) != lettres:
                faute(nom, i, f"{r} is not made of the letters of {mot}")
            elif norm(r) == norm(mot):
                faute(nom, i, f"{mot} cannot be its own answer")
        for m in [mot] + reponses:
            if m and not lex.panne and m.lower() not in lex.hunspell:
                faute(nom, i, f"{m} is not a word hunspell fr_FR accepts, spelt so")
        for m in reponses:
            if norm(m) in ECARTES:
                faute(nom, i, f"{m} is set aside as no word for a child, yet accepted")
        if not lex.panne:
            listes = {norm(r) for r in reponses} | {norm(mot)} | ECARTES
            oublies = sorted(m for m in par_lettres[lettres] - listes if connu(m))
            if oublies:
                faute(nom, i, f"{mot}: words hunspell accepts missing from the answers: " + ", ".join(oublies))
        verifier_indice(nom, i, indice, longueur=LONGUEUR_INDICE)
        indices.append((nom, i, indice))
    return indices


def verifier_familles(dossier, mots):
    """ROOT;FAMILY;INTRUDERS;REMARK: eight words as wfrench writes them."""
    nom = "familles.txt"
    lignes = lire_lignes(dossier, nom)
    if lignes is None:
        return []
    verifier_fin(nom, lignes, MIN_FAMILLES)
    racines = {}
    remarques = []
    for i, parts in articles(nom, lignes, "ROOT;FAMILY;INTRUDERS;REMARK"):
        racine, famille, intrus, remarque = parts
        famille, intrus = famille.split(" "), intrus.split(" ")
        if not re.fullmatch(MAJUSCULES + "+", racine):
            faute(nom, i, f"ROOT must be capital letters: {racine}")
        if racine in racines:
            faute(nom, i, f"{racine} already a ROOT on line {racines[racine]}")
        racines.setdefault(racine, i)
        if not 4 <= len(famille) <= 6:
            faute(nom, i, f"{len(famille)} words in the family, expected 4 to 6")
        if len(famille) + len(intrus) != 8:
            faute(nom, i, f"{len(famille)} + {len(intrus)} words, expected 8 in all")
        tous = famille + intrus
        for m in sorted({m for m in tous if tous.count(m) > 1}):
            faute(nom, i, f"{m} given twice")
        if racine.lower() in tous:
            faute(nom, i, f"the root {racine.lower()} cannot be one of the words")
        for m in tous:
            if not re.fullmatch(MINUSCULES + "{1,12}", m):
                faute(nom, i, f"words must be 1 to 12 small letters: {m!r}")
            elif mots is not None and m not in mots:
                faute(nom, i, f"{m} is not in the wfrench word list")
        if mots is not None and racine.lower() not in mots:
            faute(nom, i, f"{racine.lower()} is not in the wfrench word list")
        verifier_indice(nom, i, remarque, "remark", LONGUEUR_REMARQUE)
        remarques.append((nom, i, remarque))
    return remarques


def verifier_expressions(dossier, mots):
    """EXPRESSION;ANIMAL;OTHERS;MEANING: the expression with its animal and
    the meaning go to hunspell."""
    nom = "expressions.txt"
    lignes = lire_lignes(dossier, nom)
    if lignes is None:
        return []
    verifier_fin(nom, lignes, MIN_EXPRESSIONS)
    vues = {}
    textes = []
    justes, faux = collections.Counter(), collections.Counter()
    for i, parts in articles(nom, lignes, "EXPRESSION;ANIMAL;OTHERS;MEANING"):
        expression, animal, autres, sens = parts
        autres = autres.split(" ")
        if i == 1 and (expression, animal) != PREMIERE_EXPRESSION:
            faute(nom, i, "the first item must be: " + ";".join(PREMIERE_EXPRESSION))
        if expression.count("---") != 1:
            faute(nom, i, f'the expression needs exactly one "---": {expression}')
        if not expression[:1].isupper():
            faute(nom, i, f"the expression must start with a capital letter: {expression}")
        if expression.endswith("."):
            faute(nom, i, f"no full stop at the end of the expression: {expression}")
        if expression in vues:
            faute(nom, i, f"expression already on line {vues[expression]}")
        vues.setdefault(expression, i)
        if len(autres) != 5:
            faute(nom, i, f"{len(autres)} other animals, expected 5")
        if animal in autres or len(set(autres)) != len(autres):
            faute(nom, i, "the animals must all differ")
        for m in [animal] + autres:
            if not re.fullmatch(MINUSCULES + "+", m):
                faute(nom, i, f"animals must be small letters: {m!r}")
            elif mots is not None and m not in mots:
                faute(nom, i, f"{m} is not in the wfrench word list")
        verifier_indice(nom, i, sens, "meaning", LONGUEUR_SENS)
        textes.append((nom, i, expression.replace("---", animal)))
        textes.append((nom, i, sens))
        justes[animal] += 1
        for m in autres:
            faux[m] += 1
    verifier_indices_trop_parlants(nom, justes, faux)
    return textes


def verifier_indices_trop_parlants(nom, justes, faux):
    """No animal gives the answer away: none is a wrong choice in more than one item in
    PART_DES_FAUX, and none is right more often than it is wrong, so that seeing an animal
    says nothing of whether it is the answer."""
    items = sum(justes.values())
    plafond = max(1, items // PART_DES_FAUX)
    for m, n in sorted(faux.items()):
        if n > plafond:
            faute(nom, 0, f"{m} is a wrong choice in {n} items, at most {plafond} (one in {PART_DES_FAUX})")
    for m, n in sorted(justes.items()):
        if n > faux[m]:
            faute(nom, 0, f"{m} is the answer {n} times but a wrong choice only {faux[m]}: it gives itself away")


def verifier_objets(dossier):
    nom = "objets.tsv"
    lignes = lire_lignes(dossier, nom)
    if lignes is None:
        return []
    textes = []
    vus = set()
    precedent = 0
    for i, l in enumerate(lignes, 1):
        parts = l.split("\t")
        if len(parts) != 2 or not re.fullmatch(r"[0-9]+", parts[0]):
            faute(nom, i, "expected: object number<TAB>description")
            continue
        n, texte = int(parts[0]), parts[1]
        if n in vus:
            faute(nom, i, f"object {n} described twice")
        if n not in OBJETS:
            faute(nom, i, f"object {n} is not handed out or tested by any room")
        if n <= precedent:
            faute(nom, i, "objects must come in increasing order")
        precedent = n
        vus.add(n)
        if not texte.strip():
            faute(nom, i, f"object {n} has an empty description")
        if len(texte) > LONGUEUR_TEXTE:
            faute(nom, i, f"object {n}: {len(texte)} characters, at most {LONGUEUR_TEXTE}")
        textes.append((nom, i, texte))
    manquants = sorted(OBJETS - vus)
    if manquants:
        faute(nom, 0, "no description for objects " + ", ".join(map(str, manquants)))
    return textes


def verifier_choix(dossier):
    nom = "choix.txt"
    lignes = lire_lignes(dossier, nom)
    if lignes is None:
        return []
    if len(lignes) != CHOIX:
        faute(nom, 0, f"{len(lignes)} lines, expected {CHOIX} (item k on line k + 1)")
    textes = []
    for i, l in enumerate(lignes, 1):
        if not CHOIX_MIN <= len(l) <= CHOIX_MAX:
            faute(nom, i, f"{len(l)} characters, expected {CHOIX_MIN} to {CHOIX_MAX}")
        textes.append((nom, i, l))
    return textes


def verifier_orthographe(textes):
    """Every word hunspell does not know, apart from the game's own names."""
    if not textes:
        return
    if shutil.which("hunspell") is None:
        faute("hunspell", 0, "not found: install the Debian packages hunspell and hunspell-fr")
        return
    # One hunspell for all texts, in pipe mode: "^" makes each line plain text,
    # and the answer to each line ends with an empty line. "|" is the game's
    # line break, not part of a word.
    entree = "".join("^" + texte.replace("|", " ") + "\n" for _, _, texte in textes)
    res = subprocess.run(["hunspell", "-d", "fr_FR", "-a"], input=entree,
                         capture_output=True, text=True, encoding="utf-8")
    reponses = res.stdout.split("\n")[1:]  # the first line is hunspell's banner
    blocs, courant = [], []
    for r in reponses:
        if r == "":
            blocs.append(courant)
            courant = []
        else:
            courant.append(r)
    if res.returncode != 0 or len(blocs) < len(textes):
        faute("hunspell", 0, res.stderr.strip() or "failed (is hunspell-fr installed?)")
        return
    for (nom, i, _), bloc in zip(textes, blocs):
        # "&" and "#" mark a misspelt word; the word follows the mark.
        inconnus = [r.split()[1] for r in bloc if r[:1] in "&#"]
        inconnus = [m for m in inconnus if m not in NOMS_DU_JEU | MOTS_LATINS]
        if inconnus:
            faute(nom, i, "unknown to hunspell fr_FR: " + ", ".join(inconnus))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    dossier = sys.argv[1]
    mots = charger_wfrench()
    lex = Lexique(mots)
    indices = verifier_vrais_mots(dossier, lex)
    choix = verifier_choix(dossier)
    exemple = {norm(m) for m in re.findall(MAJUSCULES + "{2,}", choix[0][2])} if choix else set()
    indices += verifier_anagrammes(dossier, lex, exemple)
    textes = verifier_objets(dossier) + choix
    textes += verifier_familles(dossier, mots) + verifier_expressions(dossier, mots)
    verifier_orthographe(textes + indices)
    if erreurs:
        print("\n".join(erreurs))
        print(f"{len(erreurs)} fault(s) in the lists of {dossier}")
        sys.exit(1)
    print(f"lists of {dossier}: objets.tsv, choix.txt, mots.txt, mots_musique.txt, autres_mots.txt, "
          "anagrammes.txt, familles.txt, expressions.txt are right")


if __name__ == "__main__":
    main()
