#!/usr/bin/python3
"""Writes rooms/pieces.h from tools/pictures/pieces.tsv: every sprite piece by its name, so the rooms,
their tests and the painters all read the one table. A name on several rows is a strip of frames,
in the table's order. Writes rooms/zones.h from tools/pictures/zones.tsv too: each room's zone
rectangles, as its module hands them to the main window.

    tools/pictures/pieces_h.py            # writes rooms/pieces.h and rooms/zones.h
    tools/pictures/pieces_h.py --check    # exit 1 when either is not what the tables give"""
import os
import re
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(ICI, "pieces.tsv")
ENTETE = os.path.join(ICI, "..", "..", "rooms", "pieces.h")
ZONES = os.path.join(ICI, "zones.tsv")
ENTETE_ZONES = os.path.join(ICI, "..", "..", "rooms", "zones.h")


def lire(chemin=TABLE):
    with open(chemin, encoding="utf-8") as f:
        colonnes = f.readline().rstrip("\n").split("\t")
        lignes = [dict(zip(colonnes, l.rstrip("\n").split("\t"))) for l in f if l.strip()]
    for v in lignes:
        for k in ("room", "zone", "zone_x", "zone_y", "x1", "y1", "x2", "y2"):
            v[k] = int(v[k])
    return lignes


def par_nom(lignes):
    noms = {}
    for v in lignes:
        noms.setdefault(v["name"], []).append(v)
    return noms


def rect(v):
    return "{%d, %d, %d, %d}" % (v["x1"], v["y1"], v["x2"], v["y2"])


def entete(lignes):
    out = ["#pragma once",
           "// Written by tools/pictures/pieces_h.py from tools/pictures/pieces.tsv: change the table, then run it.",
           "#include <array>", "", '#include "rooms/piece.h"', "", "namespace vorgal::pieces {", ""]
    salle = None
    for nom, vs in par_nom(lignes).items():
        v = vs[0]
        if v["room"] != salle:
            salle = v["room"]
            out.append("// Room %d." % salle)
        note = v["note"]
        if len(vs) == 1:
            out.append("// zone %d: %s" % (v["zone"], note))
            out.append("inline constexpr Piece %s{%d, %d, %d, %d};" % (nom, v["x1"], v["y1"], v["x2"], v["y2"]))
        else:
            note = re.sub(r",? (frame|position|digit) \d+", "", note)
            out.append("// zone %d: %s, %d frames" % (v["zone"], note, len(vs)))
            out.append("inline constexpr std::array<Piece, %d> %s{{" % (len(vs), nom))
            for i in range(0, len(vs), 4):
                out.append("    " + ", ".join(rect(w) for w in vs[i:i + 4]) + ("," if i + 4 < len(vs) else ""))
            out.append("}};")
    out += ["", "}  // namespace vorgal::pieces", ""]
    return "\n".join(out)


def lire_zones(chemin=ZONES):
    """Room number -> its zones' rectangles (x1, y1, x2, y2), in zone order."""
    salles = {}
    with open(chemin, encoding="utf-8") as f:
        next(f)
        for l in f:
            if not l.strip():
                continue
            salle, zone, *r = [int(x) for x in l.split("\t")]
            if zone != len(salles.setdefault(salle, [])):
                raise ValueError("zones.tsv: room %d, zone %d out of order" % (salle, zone))
            salles[salle].append(r)
    return salles


def entete_zones(salles):
    out = ["#pragma once",
           "// Written by tools/pictures/pieces_h.py from tools/pictures/zones.tsv: change the table, then run it.",
           "// Zone k of a room is its k-th rectangle (x, y, width, height); a higher zone wins a press where they",
           "// overlap.", "#include <array>", "", '#include "platform/image.h"', "",
           "namespace vorgal::zones_de_salle {", ""]
    for salle in sorted(salles):
        rs = salles[salle]
        out.append("inline constexpr std::array<Rect, %d> SALLE_%d{{" % (len(rs), salle))
        cases = ["{%d, %d, %d, %d}" % (x1, y1, x2 - x1, y2 - y1) for x1, y1, x2, y2 in rs]
        for i in range(0, len(cases), 5):
            out.append("    " + ", ".join(cases[i:i + 5]) + ("," if i + 5 < len(cases) else ""))
        out.append("}};")
    out += ["", "}  // namespace vorgal::zones_de_salle", ""]
    return "\n".join(out)


def main():
    ecrits = [(ENTETE, entete(lire()), "pieces.tsv"), (ENTETE_ZONES, entete_zones(lire_zones()), "zones.tsv")]
    if "--check" in sys.argv:
        faux = 0
        for chemin, texte, table in ecrits:
            with open(chemin, encoding="utf-8") as f:
                if f.read() != texte:
                    print("rooms/%s differs from tools/pictures/%s: run tools/pictures/pieces_h.py"
                          % (os.path.basename(chemin), table))
                    faux = 1
        return faux
    for chemin, texte, _ in ecrits:
        with open(chemin, "w", encoding="utf-8") as f:
            f.write(texte)
    return 0


if __name__ == "__main__":
    sys.exit(main())
