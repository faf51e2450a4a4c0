#!/usr/bin/python3
"""Review sheet of one room: zones outlined and numbered, the room with its pieces, every piece.

    python3 tools/pictures/revue.py N        -> /tmp/revue/revue_N.png
    python3 tools/pictures/revue.py autres   -> /tmp/revue/revue_autres.png (intro, bag, windows)

Reads the generated files in data/datas1; run generer.py first.
"""
import os
import sys

from PIL import Image, ImageDraw

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, ICI)
import commun as c  # noqa: E402

RACINE = os.path.dirname(os.path.dirname(ICI))
DONNEES = os.path.join(RACINE, "data", "datas1")
SORTIE = os.environ.get("REVUE_DOSSIER", "/tmp/revue")


def lire_tsv(nom):
    with open(os.path.join(ICI, nom), encoding="utf-8") as f:
        entete = f.readline().rstrip("\n").split("\t")
        lignes = [dict(zip(entete, l.rstrip("\n").split("\t"))) for l in f if l.strip()]
    for v in lignes:
        for k in list(v):
            if v[k].lstrip("-").isdigit():
                v[k] = int(v[k])
    return lignes


def poser(fond, planche, p):
    """Apply one piece to a room picture as the game does (opaque or white-keyed)."""
    piece = planche.crop((p["x1"], p["y1"], p["x2"], p["y2"]))
    pos = (p["zone_x"], p["zone_y"])
    if p["kind"] == "opaque":
        fond.paste(piece, pos)
    else:
        m = Image.eval(piece.convert("L"), lambda v: 0)
        px, mx = piece.load(), m.load()
        for y in range(piece.height):
            for x in range(piece.width):
                if px[x, y] != (255, 255, 255):
                    mx[x, y] = 255
        fond.paste(piece, pos, m)


COULEURS = [(255, 60, 60), (60, 220, 60), (80, 140, 255), (255, 220, 0), (255, 0, 255), (0, 230, 230)]


def revue_salle(n):
    salle = Image.open(os.path.join(DONNEES, "%02d.png" % n)).convert("RGB")
    planche = Image.open(os.path.join(DONNEES, "sprites.png")).convert("RGB")
    zones = [z for z in lire_tsv("zones.tsv") if z["room"] == n]
    pieces = [p for p in lire_tsv("pieces.tsv") if p["room"] == n]
    cat = {z["zone"]: z["what it shows"] for z in lire_tsv("catalogue.tsv") if z["room"] == n} \
        if os.path.exists(os.path.join(ICI, "catalogue.tsv")) else {}

    gauche = salle.copy()
    d = ImageDraw.Draw(gauche)
    pol = c.police(10, gras=True, serif=False)
    for z in zones:
        col = COULEURS[z["zone"] % len(COULEURS)]
        d.rectangle((z["x1"], z["y1"], z["x2"] - 1, z["y2"] - 1), outline=col)
    for z in zones:
        col = COULEURS[z["zone"] % len(COULEURS)]
        d.text((z["x1"] + 2, z["y1"] + 1), str(z["zone"]), font=pol, fill=col, stroke_width=2, stroke_fill=(0, 0, 0))

    droite = salle.copy()
    dernier = {}
    for p in pieces:
        dernier[p["zone"]] = p  # frames: the last frame of each zone stands for the strip
    for p in sorted(dernier.values(), key=lambda p: p["kind"] != "opaque"):
        poser(droite, planche, p)
    # what the window writes over the picture: the coin count and a remark
    dd = ImageDraw.Draw(droite)
    dd.text((19, 336), "1234", font=c.police(28, gras=True, serif=False), fill=(64, 64, 64))
    dd.text((11, 406), "Tiens, une remarque en bleu, pour voir si elle se lit bien sur le bandeau.",
            font=c.police(12, serif=False), fill=(0, 0, 255))

    # every piece, each in its own small scene at 2x
    vignettes = []
    for p in pieces:
        w, h = p["x2"] - p["x1"], p["y2"] - p["y1"]
        m = 8
        box = (p["zone_x"] - m, p["zone_y"] - m, p["zone_x"] + w + m, p["zone_y"] + h + m)
        avant = salle.crop(box)
        apres = salle.copy()
        poser(apres, planche, p)
        apres = apres.crop(box)
        k = 2 if max(w, h) < 90 else 1
        paire = Image.new("RGB", (avant.width * 2 * k + 6, avant.height * k + 14), (30, 30, 30))
        paire.paste(avant.resize((avant.width * k, avant.height * k), Image.NEAREST), (0, 14))
        paire.paste(apres.resize((apres.width * k, apres.height * k), Image.NEAREST), (avant.width * k + 6, 14))
        ImageDraw.Draw(paire).text((2, 1), "z%d %s" % (p["zone"], p["note"][:int(paire.width / 5.5)]),
                                   font=c.police(9, serif=False), fill=(255, 255, 200))
        vignettes.append(paire)
    largeur = 1200
    x = y = 0
    haut_ligne = 0
    places = []
    for v in vignettes:
        if x + v.width > largeur:
            x, y = 0, y + haut_ligne + 4
            haut_ligne = 0
        places.append((x, y))
        x += v.width + 4
        haut_ligne = max(haut_ligne, v.height)
    bas_h = y + haut_ligne + 4 if vignettes else 0

    # catalogue lines under the pieces
    lignes = ["%d: %s" % (k, v) for k, v in sorted(cat.items())]
    texte_h = 13 * len(lignes) + 10
    feuille = Image.new("RGB", (largeur, 450 + 8 + bas_h + texte_h), (20, 20, 24))
    feuille.paste(gauche, (0, 0))
    feuille.paste(droite, (600, 0))
    for v, (px, py) in zip(vignettes, places):
        feuille.paste(v, (px, 458 + py))
    d = ImageDraw.Draw(feuille)
    for i, l in enumerate(lignes):
        d.text((4, 458 + bas_h + 4 + 13 * i), l[:200], font=c.police(10, serif=False), fill=(220, 220, 220))
    return feuille


def _poser(fond, nom, pos):
    """Lay a picture of the data folder on fond the way the game does: through its alpha, if any."""
    im = Image.open(os.path.join(DONNEES, nom)).convert("RGBA")
    fond.paste(im, pos, im)


def revue_autres():
    noms = ["intro.png", "objets.png", "fond.png", "portee.png", "case.png", "fin.png", "encore.png",
            "boite_titre.png", "sauver.png", "charger.png", "continuer.png", "quitter.png",
            "epreuves_titre.png"] + ["ep%d.png" % k for k in range(6)]
    intro = Image.open(os.path.join(DONNEES, "intro.png")).convert("RGB")
    for nom, pos in (("vorg.png", (274, 300)), ("titr.png", (104, 86)), ("ravelunde.png", (197, 222)),
                     ("vestin.png", (33, 357)), ("colmet.png", (395, 357))):
        _poser(intro, nom, pos)
    boite = Image.open(os.path.join(DONNEES, "fond.png")).convert("RGB")
    for nom, pos in (("boite_titre.png", (45, 16)), ("sauver.png", (68, 106)), ("charger.png", (64, 205)),
                     ("continuer.png", (54, 280)), ("quitter.png", (350, 280))):
        _poser(boite, nom, pos)
    tableau = Image.open(os.path.join(DONNEES, "fond.png")).convert("RGB")
    for nom, pos in (("epreuves_titre.png", (56, 15)), ("ep0.png", (21, 118)), ("ep1.png", (367, 118)),
                     ("ep2.png", (21, 179)), ("ep3.png", (325, 179)), ("ep4.png", (367, 240)),
                     ("ep5.png", (21, 240)), ("fin.png", (449, 359))):
        _poser(tableau, nom, pos)
    musique = Image.open(os.path.join(DONNEES, "fond.png")).convert("RGB")
    _poser(musique, "ep2.png", (208, 19))
    _poser(musique, "portee.png", (163, 111))
    _poser(musique, "encore.png", (56, 346))
    _poser(musique, "fin.png", (422, 346))
    dm = ImageDraw.Draw(musique)
    for (x, y, w, h) in ((164, 146, 43, 88), (207, 145, 37, 80), (244, 135, 38, 86), (282, 128, 38, 83),
                         (320, 122, 37, 85), (357, 114, 40, 94), (397, 107, 40, 102)):
        dm.rectangle((x, y, x + w - 1, y + h - 1), outline=(255, 0, 0))
    for k, x in enumerate((138, 208, 278, 348, 418)):
        _poser(musique, "case.png", (x, 300))
    objets = Image.open(os.path.join(DONNEES, "objets.png")).convert("RGB")
    objets = objets.resize((objets.width * 2, objets.height * 2), Image.NEAREST)
    curseurs = Image.new("RGB", (40 * 11, 120), (90, 110, 90))
    import icones
    for i, n in enumerate(icones.OBJETS):
        ic = Image.open(os.path.join(DONNEES, "%d.png" % n)).convert("RGB")
        m = Image.eval(ic.convert("L"), lambda v: 0)
        px, mx = ic.load(), m.load()
        for yy in range(32):
            for xx in range(32):
                if px[xx, yy] != (255, 255, 255):
                    mx[xx, yy] = 255
        curseurs.paste(ic, (4 + 40 * (i % 11), 4 + 40 * (i // 11)), m)
    feuille = Image.new("RGB", (1200, 1300), (20, 20, 24))
    feuille.paste(intro, (0, 0))
    feuille.paste(boite, (600, 0))
    feuille.paste(tableau, (0, 450))
    feuille.paste(musique, (600, 450))
    feuille.paste(objets, (0, 860))
    feuille.paste(curseurs, (760, 860))
    return feuille


def main():
    if len(sys.argv) != 2:
        print("usage: revue.py N | autres", file=sys.stderr)
        return 2
    os.makedirs(SORTIE, exist_ok=True)
    if sys.argv[1] == "autres":
        f = revue_autres()
        chemin = os.path.join(SORTIE, "revue_autres.png")
    else:
        n = int(sys.argv[1])
        f = revue_salle(n)
        chemin = os.path.join(SORTIE, "revue_%d.png" % n)
    f.save(chemin)
    print(chemin)
    return 0


if __name__ == "__main__":
    sys.exit(main())
