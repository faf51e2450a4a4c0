#!/usr/bin/env python3
"""A face drawn with cubic outlines (an .otf's CFF table) rewritten with TrueType's quadratic ones,
for the site's FreeType, which is built with its TrueType modules only.

Usage: otf_vers_ttf.py face.otf face.ttf
"""
import sys

from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable

# How far a quadratic curve may stray from the cubic it replaces, in font units (1000 an em).
ECART_MAX = 1.0


def quadratiques(glyphes):
    sortie = {}
    for nom in glyphes.keys():
        stylo = TTGlyphPen(glyphes)
        # TrueType turns its outlines the other way round.
        glyphes[nom].draw(Cu2QuPen(stylo, ECART_MAX, reverse_direction=True))
        sortie[nom] = stylo.glyph()
    return sortie


def convertir(face):
    ordre = face.getGlyphOrder()
    face["loca"] = newTable("loca")
    face["glyf"] = glyf = newTable("glyf")
    glyf.glyphOrder = ordre
    glyf.glyphs = quadratiques(face.getGlyphSet())
    del face["CFF "]
    if "VORG" in face:
        del face["VORG"]
    glyf.compile(face)
    # Each glyph's left side bearing is its outline's leftmost point.
    hmtx = face["hmtx"]
    for nom, g in glyf.glyphs.items():
        if hasattr(g, "xMin"):
            hmtx[nom] = (hmtx[nom][0], g.xMin)
    face["maxp"] = maxp = newTable("maxp")
    maxp.tableVersion = 0x00010000
    maxp.maxZones = 1
    for champ in ("maxTwilightPoints", "maxStorage", "maxFunctionDefs", "maxInstructionDefs", "maxStackElements",
                  "maxSizeOfInstructions"):
        setattr(maxp, champ, 0)
    maxp.maxComponentElements = max(len(getattr(g, "components", [])) for g in glyf.glyphs.values())
    maxp.compile(face)
    post = face["post"]
    post.formatType = 2.0
    post.extraNames = []
    post.mapping = {}
    post.glyphOrder = ordre
    face.sfntVersion = "\000\001\000\000"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    face = TTFont(sys.argv[1])
    if "CFF " not in face:
        sys.exit(f"{sys.argv[1]}: no CFF outlines")
    convertir(face)
    face.save(sys.argv[2])


if __name__ == "__main__":
    main()
