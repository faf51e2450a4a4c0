#!/usr/bin/python3
"""Check the generated pictures: every file at its size, sprite pieces painted and apart.

    python3 tests/data/check_images.py data/datas1

Exits non-zero with one line per problem.
"""
import os
import re
import sys

from PIL import Image

ICI = os.path.dirname(os.path.abspath(__file__))
PIECES = os.path.join(ICI, "..", "..", "tools", "pictures", "pieces.tsv")
sys.path.insert(0, os.path.dirname(PIECES))
import pieces_h  # noqa: E402

OBJETS = list(range(1, 21)) + [26, 34, 35, 36, 37, 38, 40]

TAILLES = {
    "final.png": (600, 450), "rejouer.png": (160, 32), "quitter_fin.png": (160, 32),
    "intro.png": (600, 450), "vorg.png": (114, 159), "titr.png": (393, 121), "ravelunde.png": (206, 34),
    "vestin.png": (164, 56), "colmet.png": (185, 56),
    "fond.png": (600, 400), "fin.png": (104, 30), "encore.png": (104, 30),
    "boite_titre.png": (510, 45), "sauver.png": (163, 22), "charger.png": (176, 22),
    "continuer.png": (234, 31), "quitter.png": (197, 32),
    "epreuves_titre.png": (488, 55), "ep0.png": (297, 25), "ep1.png": (183, 24), "ep2.png": (227, 25),
    "ep3.png": (258, 26), "ep4.png": (149, 25), "ep5.png": (251, 25),
    "portee.png": (274, 122), "case.png": (50, 50),
}
TAILLES.update({"%d.png" % n: (32, 32) for n in OBJETS})
# Every room that has zones has its picture.
TAILLES.update({"%02d.png" % n: (600, 450) for n in pieces_h.lire_zones()})

BLANC = (255, 255, 255)


def lire_pieces():
    pieces = []
    with open(PIECES, encoding="utf-8") as f:
        entete = f.readline().rstrip("\n").split("\t")
        for ligne in f:
            if not ligne.strip():
                continue
            v = dict(zip(entete, ligne.rstrip("\n").split("\t")))
            for k in ("room", "zone", "zone_x", "zone_y", "x1", "y1", "x2", "y2"):
                v[k] = int(v[k])
            pieces.append(v)
    return pieces


def se_chevauchent(a, b):
    return a["x1"] < b["x2"] and b["x1"] < a["x2"] and a["y1"] < b["y2"] and b["y1"] < a["y2"]


def contient(a, b):
    return a["x1"] <= b["x1"] and a["y1"] <= b["y1"] and a["x2"] >= b["x2"] and a["y2"] >= b["y2"]


def chevauchement_permis(a, b):
    rect = lambda p: (p["x1"], p["y1"], p["x2"], p["y2"])
    if rect(a) == rect(b):
        return True  # one cell shown by two zones (Elfiria and her brother Alminias)
    if (a["room"], a["zone"], a["y1"], a["y2"]) == (b["room"], b["zone"], b["y1"], b["y2"]) and (
            contient(a, b) or contient(b, a) or "row" in a["note"] + b["note"]):
        return True  # the keypad's row of digits is read both whole and cell by cell
    return False


def compteur_du_jeu():
    """The coin counter's label as the main window lays it out (core/principale.cpp): x1, y1, x2, y2."""
    source = open(os.path.join(ICI, "..", "..", "core", "principale.cpp"), encoding="utf-8").read()
    x, y, w, h = (int(n) for n in re.search(r'"label_score".*?\{(\d+), (\d+), (\d+), (\d+)\}', source).groups())
    return {"x1": x, "y1": y, "x2": x + w, "y2": y + h}


def pieces_sur_le_compteur(pieces):
    """Every piece is drawn at its zone with its own size (even past the zone): none may hide a digit."""
    compteur = compteur_du_jeu()
    erreurs = []
    for p in pieces:
        trace = {"x1": p["zone_x"], "y1": p["zone_y"], "x2": p["zone_x"] + p["x2"] - p["x1"],
                 "y2": p["zone_y"] + p["y2"] - p["y1"]}
        if se_chevauchent(trace, compteur):
            erreurs.append("room %d zone %d (%s): drawn over the coin counter" % (p["room"], p["zone"], p["note"]))
    return erreurs


def blanc_partout(img, box):
    return img.crop(box).getcolors(1) == [(box_aire(box), BLANC)]


def box_aire(box):
    return (box[2] - box[0]) * (box[3] - box[1])


def verifier(dossier):
    erreurs = []
    for nom, taille in sorted(TAILLES.items()):
        chemin = os.path.join(dossier, nom)
        if not os.path.exists(chemin):
            erreurs.append("%s: missing" % nom)
            continue
        with Image.open(chemin) as im:
            if im.size != taille:
                erreurs.append("%s: size %dx%d, expected %dx%d" % (nom, im.size[0], im.size[1], *taille))

    pieces = lire_pieces()
    # The rooms read their pieces by name and their zones from the headers the tables write: all must agree.
    for entete, texte in ((pieces_h.ENTETE, pieces_h.entete(pieces_h.lire(PIECES))),
                          (pieces_h.ENTETE_ZONES, pieces_h.entete_zones(pieces_h.lire_zones()))):
        with open(entete, encoding="utf-8") as f:
            if f.read() != texte:
                erreurs.append("rooms/%s is not what the pictures' tables give: run tools/pictures/pieces_h.py"
                               % os.path.basename(entete))
    erreurs += pieces_sur_le_compteur(pieces)
    for i, a in enumerate(pieces):
        if a["x2"] <= a["x1"] or a["y2"] <= a["y1"]:
            erreurs.append("piece room %d zone %d (%s): empty rectangle" % (a["room"], a["zone"], a["note"]))
        for b in pieces[i + 1:]:
            if se_chevauchent(a, b) and not chevauchement_permis(a, b):
                erreurs.append("pieces overlap: room %d zone %d (%s) and room %d zone %d (%s)" % (
                    a["room"], a["zone"], a["note"], b["room"], b["zone"], b["note"]))

    chemin = os.path.join(dossier, "sprites.png")
    if not os.path.exists(chemin):
        erreurs.append("sprites.png: missing")
    else:
        with Image.open(chemin) as sp:
            sp = sp.convert("RGB")
            for p in pieces:
                box = (p["x1"], p["y1"], p["x2"], p["y2"])
                if box[2] > sp.width or box[3] > sp.height:
                    erreurs.append("sprites.png %dx%d too small for piece %s" % (sp.width, sp.height, box))
                elif blanc_partout(sp, box):
                    erreurs.append("sprites.png: piece %s of room %d zone %d (%s) is blank" % (
                        box, p["room"], p["zone"], p["note"]))

    chemin = os.path.join(dossier, "objets.png")
    if not os.path.exists(chemin):
        erreurs.append("objets.png: missing")
    else:
        with Image.open(chemin) as ob:
            ob = ob.convert("RGB")
            if ob.width < 63 + 8 * 38 or ob.height < 52 + 397:
                erreurs.append("objets.png: %dx%d is too small for the icon grid and the bag panel" % ob.size)
            else:
                cellules = {"object %d" % n: (63 + 38 * ((n - 1) % 8), 52 + 39 * ((n - 1) // 8)) for n in OBJETS}
                cellules["coins"] = (63, 52 + 39 * 5)
                for nom, (x, y) in cellules.items():
                    if blanc_partout(ob, (x, y, x + 38, y + 39)):
                        erreurs.append("objets.png: the icon cell of %s is blank" % nom)
                for nom, box in (("bag button", (0, 0, 46, 50)), ("exit cell 87", (87, 0, 133, 50)),
                                 ("exit cell 134", (134, 0, 180, 50)), ("pressed save icon", (181, 0, 218, 33)),
                                 ("bag panel", (2, 52, 62, 449))):
                    if blanc_partout(ob, box):
                        erreurs.append("objets.png: the %s is blank" % nom)
    return erreurs


def main():
    if len(sys.argv) != 2:
        print("usage: check_images.py DATA_FOLDER", file=sys.stderr)
        return 2
    erreurs = verifier(sys.argv[1])
    for e in erreurs:
        print(e)
    if erreurs:
        print("%d problem(s)" % len(erreurs))
        return 1
    print("pictures ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
