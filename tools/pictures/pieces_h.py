#!/usr/bin/python3
"""Writes rooms/pieces.h from tools/pictures/pieces.tsv: every sprite piece by its name, so the rooms,
their tests and the painters all read the one table. A name on several rows is a strip of frames,
in the table's order.

    tools/pictures/pieces_h.py            # writes rooms/pieces.h
    tools/pictures/pieces_h.py --check    # exit 1 when rooms/pieces.h is not what the table gives"""
import os
import re
import sys

ICI = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(ICI, "pieces.tsv")
ENTETE = os.path.join(ICI, "..", "..", "rooms", "pieces.h")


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


def main():
    texte = entete(lire())
    if "--check" in sys.argv:
        with open(ENTETE, encoding="utf-8") as f:
            if f.read() != texte:
                print("rooms/pieces.h differs from tools/pictures/pieces.tsv: run tools/pictures/pieces_h.py")
                return 1
        return 0
    with open(ENTETE, "w", encoding="utf-8") as f:
        f.write(texte)
    return 0


if __name__ == "__main__":
    sys.exit(main())
