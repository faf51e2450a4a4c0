#!/usr/bin/python3
"""Generate every picture of data/datas1 (run from the project root).

    python3 tools/pictures/generer.py

Deterministic: every random choice uses a fixed seed, so a rerun writes identical files.
"""
import importlib
import os
import sys
import traceback

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, ICI)

from PIL import Image, ImageDraw  # noqa: E402

import commun as c  # noqa: E402
import fenetres  # noqa: E402
import pieces_h  # noqa: E402

RACINE = os.path.dirname(os.path.dirname(ICI))
DOSSIER = os.path.join(RACINE, "data", "datas1")


def module_salle(n):
    try:
        return importlib.import_module("salle%d" % n)
    except ModuleNotFoundError as e:
        if e.name != "salle%d" % n:
            raise
        return None


def salle_provisoire(n):
    """Stand-in while a room's painter has not delivered its module yet."""
    img = Image.new("RGB", (600, 450), (60, 60, 70))
    d = ImageDraw.Draw(img)
    d.text((272, 200), "salle %d" % n, font=c.police(30, gras=True), fill=(200, 200, 200), anchor="mm")
    return c.cadre(img)


def main():
    os.makedirs(DOSSIER, exist_ok=True)
    planche = Image.new("RGB", c.PLANCHE, c.BLANC)
    echecs = 0
    # Every room that has zones has a picture.
    for n in sorted(pieces_h.lire_zones()):
        m = module_salle(n)
        try:
            if m is None:
                raise RuntimeError("salle%d.py absent" % n)
            img = m.dessiner_salle()
            m.dessiner_pieces(planche)
            assert img.size == (600, 450), img.size
        except Exception:
            # one unfinished room must not stop the others from being drawn
            traceback.print_exc()
            print("salle %d : image provisoire" % n)
            echecs += 1
            img = salle_provisoire(n)
        img.convert("RGB").save(os.path.join(DOSSIER, "%02d.png" % n), optimize=True)
    planche.save(os.path.join(DOSSIER, "sprites.png"), optimize=True)
    fenetres.tout(DOSSIER)
    importlib.import_module("final").tout(DOSSIER)  # the ending window: final.png and its two buttons
    importlib.import_module("icone_bureau").tout(DOSSIER)  # desktop icons, from intro.png
    for dossier in (DOSSIER, os.path.join(RACINE, "data", "icones")):
        importlib.import_module("optimiser").tout(dossier)  # the same pixels, lighter
    print("images écrites dans", os.path.relpath(DOSSIER, RACINE))
    return 1 if echecs else 0


if __name__ == "__main__":
    sys.exit(main())
