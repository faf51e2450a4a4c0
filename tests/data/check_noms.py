#!/usr/bin/env python3
"""Checks the short names read aloud and shown for keyboard play: data/noms_zones.tsv and
data/noms_objets.tsv.

Usage: python3 tests/data/check_noms.py .        (the repository's root)

noms_zones.tsv has the header "salle<TAB>zone<TAB>nom<TAB>si" and one row per name. Every zone of
every room (tools/pictures/zones.tsv, every one answers a press) and every place of the main window
(room 0, the keys of `namespace lieu` in core/textes.h) has exactly one name without a condition;
a zone whose look changes may have names before it with a condition "F=V", "F!=V", "F<V" or
"F>=V" on flag F. No name for a zone or place that does not exist, no name shared by two zones of
a room.
noms_objets.tsv has the header "objet<TAB>nom" and one name per object of data/objets.tsv.
Every name: at most 40 characters, opens with an article or a possessive in lower case, no
closing full stop, every word known to hunspell fr_FR or one of the game's own names.
Exits non-zero and lists every fault.
"""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from check_textes import NOMS_DU_JEU, mots_refuses  # noqa: E402

LONGUEUR_MAX = 40
NB_DRAPEAUX = 120
ARTICLE = re.compile(r"^(?:(?:le|la|les|un|une|des|du|ton|ta|tes) |l['’])")
CONDITION = re.compile(r"^([0-9]+)(!=|>=|=|<)([0-9]+)$")
ELISION = re.compile(r"^(?:[dlmnstjc]|qu)['’]", re.IGNORECASE)


def lire_table(chemin, entete, erreurs):
    """The rows of a tab-separated file after its header, each with its line number."""
    try:
        contenu = chemin.read_text(encoding="utf-8")
    except (OSError, UnicodeDecodeError) as e:
        erreurs.append(f"{chemin.name}: cannot read: {e}")
        return []
    if "\r" in contenu:
        erreurs.append(f"{chemin.name}: carriage return found: lines must end with LF only")
    lignes = contenu.split("\n")
    if lignes[-1] == "":
        lignes.pop()
    else:
        erreurs.append(f"{chemin.name}: the last line does not end with LF")
    if not lignes or lignes[0] != entete:
        erreurs.append(f"{chemin.name}: the first line must be the header {entete!r}")
        return []
    return [(i, l.split("\t")) for i, l in enumerate(lignes[1:], 2)]


def zones_des_salles(racine):
    zones = set()
    for l in (racine / "tools/pictures/zones.tsv").read_text(encoding="utf-8").splitlines()[1:]:
        c = l.split("\t")
        zones.add((int(c[0]), int(c[1])))
    return zones


def lieux(racine):
    """The main window's places: the values of `namespace lieu` in core/textes.h."""
    entete = (racine / "core/textes.h").read_text(encoding="utf-8")
    bloc = re.search(r"namespace lieu \{(.*?)\}  // namespace lieu", entete, re.S)
    return {(0, int(v)) for v in re.findall(r"= (\d+),", bloc.group(1))} if bloc else set()


def objets(racine):
    lignes = (racine / "data/objets.tsv").read_text(encoding="utf-8").splitlines()
    return {int(l.split("\t")[0]) for l in lignes if l.strip()}


def verifier_nom(ou, nom, erreurs):
    if not nom.strip():
        erreurs.append(f"{ou}: empty name")
        return
    if len(nom) > LONGUEUR_MAX:
        erreurs.append(f"{ou}: {len(nom)} characters, at most {LONGUEUR_MAX}: {nom}")
    if not ARTICLE.match(nom):
        erreurs.append(f"{ou}: no article or possessive in lower case first: {nom}")
    if nom != nom.strip() or "  " in nom or nom[-1] in ".!?;:,":
        erreurs.append(f"{ou}: stray spaces or a closing punctuation mark: {nom!r}")


def verifier_zones(racine, erreurs):
    """The names of the zones; returns (where, name) for the spelling check."""
    connues = zones_des_salles(racine) | lieux(racine)
    a_nommer = set(connues)
    noms = []
    vus = set()
    par_salle = {}  # (room, name) -> the zone that has it
    for i, c in lire_table(racine / "data/noms_zones.tsv", "salle\tzone\tnom\tsi", erreurs):
        ou = f"noms_zones.tsv:{i}"
        if len(c) not in (3, 4) or not c[0].isdigit() or not c[1].isdigit():
            erreurs.append(f"{ou}: expected salle<TAB>zone<TAB>nom[<TAB>si]")
            continue
        cle = (int(c[0]), int(c[1]))
        si = c[3] if len(c) == 4 else ""
        if cle not in connues:
            erreurs.append(f"{ou}: room {cle[0]} has no zone or place {cle[1]}")
        if (cle, si) in vus:
            erreurs.append(f"{ou}: room {cle[0]} zone {cle[1]} named twice" + (f" for {si}" if si else ""))
        vus.add((cle, si))
        if si:
            m = CONDITION.match(si)
            if not m or int(m.group(1)) >= NB_DRAPEAUX:
                erreurs.append(f"{ou}: condition {si!r}, expected a flag below {NB_DRAPEAUX}, = != < or >=, a value")
            if cle not in a_nommer:
                erreurs.append(f"{ou}: a condition after the name for every state is never read")
        else:
            a_nommer.discard(cle)
        verifier_nom(ou, c[2], erreurs)
        autre = par_salle.setdefault((cle[0], c[2]), cle[1])
        if autre != cle[1]:
            erreurs.append(f"{ou}: zone {autre} of room {cle[0]} has the same name: {c[2]}")
        noms.append((ou, c[2]))
    for salle, zone in sorted(a_nommer):
        erreurs.append(f"noms_zones.tsv: room {salle} zone {zone} has no name for every state")
    return noms


def verifier_objets(racine, erreurs):
    attendus = objets(racine)
    noms = []
    vus = set()
    for i, c in lire_table(racine / "data/noms_objets.tsv", "objet\tnom", erreurs):
        ou = f"noms_objets.tsv:{i}"
        if len(c) != 2 or not c[0].isdigit():
            erreurs.append(f"{ou}: expected objet<TAB>nom")
            continue
        o = int(c[0])
        if o not in attendus:
            erreurs.append(f"{ou}: object {o} is not in objets.tsv")
        if o in vus:
            erreurs.append(f"{ou}: object {o} named twice")
        vus.add(o)
        verifier_nom(ou, c[1], erreurs)
        noms.append((ou, c[1]))
    for o in sorted(attendus - vus):
        erreurs.append(f"noms_objets.tsv: object {o} has no name")
    return noms


def verifier_orthographe(noms, erreurs):
    refuses, panne = mots_refuses([n for _, n in noms])
    if panne:
        erreurs.append(panne)
        return
    for ou, nom in noms:
        mots = [m.strip("«»()\"") for m in nom.split()]
        inconnus = [m for m in mots if m in refuses and ELISION.sub("", m) not in NOMS_DU_JEU]
        if inconnus:
            erreurs.append(f"{ou}: unknown to hunspell fr_FR: {', '.join(inconnus)}")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    racine = pathlib.Path(sys.argv[1])
    erreurs = []
    noms = verifier_zones(racine, erreurs) + verifier_objets(racine, erreurs)
    verifier_orthographe(noms, erreurs)
    if erreurs:
        print("\n".join(erreurs))
        print(f"{len(erreurs)} fault(s) in the names")
        return 1
    print(f"{len(noms)} names of zones, places and objects are right")
    return 0


if __name__ == "__main__":
    sys.exit(main())
