"""Shared drawing helpers for the room painters and the generator.

Everything here is deterministic: randomness always comes from a seed the caller gives.
"""
import math
import random

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

import pieces_h

DEJAVU = "/usr/share/fonts/truetype/dejavu/"
BLANC = (255, 255, 255)      # the one transparent colour of the sprite sheet
PRESQUE_BLANC = (254, 254, 254)

LARGEUR, HAUTEUR = 600, 450  # room picture
SCENE_L, SCENE_H = 544, 401  # the scene part where the zones lie
# The coin counter's label lies over every room at these pixels: no piece may be drawn over it, and the
# room under it stays calm and light enough for its dark grey digits.
COMPTEUR = (19, 336, 130, 375)
PLANCHE = (1280, 1470)       # sprite sheet: rooms 1-4 above y 570, then a 300 px band for each of rooms 5, 8, 9


# ---------------------------------------------------------------- fonts

def police(taille, gras=False, serif=True, italique=False, condense=False):
    nom = "DejaVuSerif" if serif else "DejaVuSans"
    if condense:
        nom += "Condensed"
    suffixe = ""
    if gras and italique:
        suffixe = "-BoldItalic" if serif else "-BoldOblique"
    elif gras:
        suffixe = "-Bold"
    elif italique:
        suffixe = "-Italic" if serif else "-Oblique"
    return ImageFont.truetype(DEJAVU + nom + suffixe + ".ttf", taille)


# ---------------------------------------------------------------- arrays

def en_tableau(img):
    return np.asarray(img, dtype=np.float32).copy()


def depuis_tableau(a):
    return Image.fromarray(np.clip(a, 0, 255).astype(np.uint8), "RGB")


def _boite(box, img):
    x1, y1, x2, y2 = box
    return max(0, int(x1)), max(0, int(y1)), min(img.width, int(x2)), min(img.height, int(y2))


def coller_tableau(img, box, a):
    x1, y1, x2, y2 = box
    img.paste(depuis_tableau(a), (x1, y1))


# ---------------------------------------------------------------- fills

def degrade(img, box, haut, bas, masque=None):
    """Vertical gradient from colour `haut` to colour `bas` over box (x1, y1, x2, y2)."""
    x1, y1, x2, y2 = _boite(box, img)
    h, w = y2 - y1, x2 - x1
    if h <= 0 or w <= 0:
        return
    t = np.linspace(0.0, 1.0, h, dtype=np.float32)[:, None, None]
    a = np.array(haut, np.float32) * (1 - t) + np.array(bas, np.float32) * t
    a = np.broadcast_to(a, (h, w, 3))
    piece = depuis_tableau(a)
    if masque is None:
        img.paste(piece, (x1, y1))
    else:
        img.paste(piece, (x1, y1), masque)


def degrade_h(img, box, gauche, droite):
    x1, y1, x2, y2 = _boite(box, img)
    h, w = y2 - y1, x2 - x1
    t = np.linspace(0.0, 1.0, w, dtype=np.float32)[None, :, None]
    a = np.array(gauche, np.float32) * (1 - t) + np.array(droite, np.float32) * t
    img.paste(depuis_tableau(np.broadcast_to(a, (h, w, 3))), (x1, y1))


def lueur(img, centre, rayon, couleur, force=1.0, box=None):
    """Additive warm glow (torch, candle, moon): light falls off with distance."""
    cx, cy = centre
    x1, y1, x2, y2 = box if box else (cx - rayon, cy - rayon, cx + rayon, cy + rayon)
    x1, y1, x2, y2 = _boite((x1, y1, x2, y2), img)
    if x2 <= x1 or y2 <= y1:
        return
    a = en_tableau(img.crop((x1, y1, x2, y2)))
    yy, xx = np.mgrid[y1:y2, x1:x2].astype(np.float32)
    d = np.sqrt((xx - cx) ** 2 + (yy - cy) ** 2) / rayon
    k = np.clip(1.0 - d, 0, 1) ** 2 * force
    a += k[..., None] * np.array(couleur, np.float32)[None, None, :]
    img.paste(depuis_tableau(a), (x1, y1))


def assombrir(img, box, facteur, centre=None, rayon=None):
    """Darken a box; with a centre, darkness grows away from it (vignette)."""
    x1, y1, x2, y2 = _boite(box, img)
    a = en_tableau(img.crop((x1, y1, x2, y2)))
    if centre is None:
        a *= facteur
    else:
        cx, cy = centre
        yy, xx = np.mgrid[y1:y2, x1:x2].astype(np.float32)
        d = np.clip(np.sqrt((xx - cx) ** 2 + (yy - cy) ** 2) / rayon, 0, 1)
        a *= (1 - (1 - facteur) * d)[..., None]
    img.paste(depuis_tableau(a), (x1, y1))


def bruit(img, box, amplitude, seed, grain=1, masque=None):
    """Add fine noise so flat areas look painted rather than filled."""
    x1, y1, x2, y2 = _boite(box, img)
    w, h = x2 - x1, y2 - y1
    if w <= 0 or h <= 0:
        return
    rng = np.random.default_rng(seed)
    gw, gh = max(1, w // grain + 1), max(1, h // grain + 1)
    n = rng.normal(0, amplitude, (gh, gw)).astype(np.float32)
    if grain > 1:
        n = np.kron(n, np.ones((grain, grain), np.float32))
    n = n[:h, :w]
    a = en_tableau(img.crop((x1, y1, x2, y2))) + n[..., None]
    piece = depuis_tableau(a)
    img.paste(piece, (x1, y1), masque)


def nuages_bruit(w, h, seed, echelles=(64, 32, 16, 8), poids=(0.5, 0.25, 0.15, 0.1)):
    """Smooth value noise in [0, 1], for skies, plaster, foliage."""
    rng = np.random.default_rng(seed)
    total = np.zeros((h, w), np.float32)
    for e, p in zip(echelles, poids):
        gw, gh = w // e + 2, h // e + 2
        g = Image.fromarray((rng.random((gh, gw)) * 255).astype(np.uint8), "L")
        g = g.resize((gw * e, gh * e), Image.BICUBIC).crop((0, 0, w, h))
        total += np.asarray(g, np.float32) / 255.0 * p
    total -= total.min()
    m = total.max()
    return total / m if m > 0 else total


def teinter(img, box, couleur_sombre, couleur_claire, seed, echelles=(48, 24, 12, 6), masque=None):
    """Fill a box with a two-colour mottled texture (plaster, earth, foliage)."""
    x1, y1, x2, y2 = _boite(box, img)
    w, h = x2 - x1, y2 - y1
    n = nuages_bruit(w, h, seed, echelles)[..., None]
    a = np.array(couleur_sombre, np.float32) * (1 - n) + np.array(couleur_claire, np.float32) * n
    img.paste(depuis_tableau(a), (x1, y1), masque)


# ---------------------------------------------------------------- textures

def texture_pierre(img, box, base, seed, taille=(34, 22), joint=None, relief=1.0, douceur=0.0):
    """Irregular dressed stones with dark mortar and a lit upper-left edge.

    douceur (0 to 1) blends the stones back towards a plain mottled wall, for walls seen
    from further away.
    """
    x1, y1, x2, y2 = _boite(box, img)
    w, h = x2 - x1, y2 - y1
    if w <= 0 or h <= 0:
        return
    rnd = random.Random(seed)
    t = Image.new("RGB", (w, h))
    d = ImageDraw.Draw(t)
    joint = joint or tuple(int(ch * 0.45) for ch in base)
    d.rectangle((0, 0, w, h), fill=joint)
    tw, th = taille
    y = -rnd.randint(0, th // 2)
    rang = 0
    while y < h:
        hh = th + rnd.randint(-th // 4, th // 4)
        x = -(rnd.randint(0, tw // 2) if rang % 2 else rnd.randint(tw // 3, tw))
        while x < w:
            ww = tw + rnd.randint(-tw // 3, tw // 3)
            v = rnd.uniform(0.8, 1.15)
            col = tuple(int(min(255, ch * v)) for ch in base)
            d.rounded_rectangle((x + 1, y + 1, x + ww - 2, y + hh - 2), radius=min(3, th // 4), fill=col)
            if relief:
                claire = tuple(min(255, int(ch * (1 + 0.25 * relief))) for ch in col)
                sombre = tuple(int(ch * (1 - 0.35 * relief)) for ch in col)
                d.line((x + 2, y + 1, x + ww - 3, y + 1), fill=claire)
                d.line((x + 1, y + 2, x + 1, y + hh - 3), fill=claire)
                d.line((x + 2, y + hh - 2, x + ww - 3, y + hh - 2), fill=sombre)
                d.line((x + ww - 2, y + 2, x + ww - 2, y + hh - 3), fill=sombre)
            x += ww
        y += hh
        rang += 1
    if douceur:
        a = en_tableau(t)
        n = nuages_bruit(w, h, seed + 2, (16, 8, 4))[..., None]
        plat = np.array(base, np.float32) * (0.85 + 0.25 * n)
        t = depuis_tableau(a * (1 - douceur) + plat * douceur)
    img.paste(t, (x1, y1))
    bruit(img, (x1, y1, x2, y2), 6, seed + 1)


def texture_brique(img, box, base, seed, taille=(24, 10), joint=(70, 62, 56)):
    x1, y1, x2, y2 = _boite(box, img)
    rnd = random.Random(seed)
    d = ImageDraw.Draw(img)
    d.rectangle((x1, y1, x2 - 1, y2 - 1), fill=joint)
    bw, bh = taille
    rang = 0
    for y in range(y1, y2, bh):
        dec = 0 if rang % 2 == 0 else bw // 2
        for x in range(x1 - dec, x2, bw):
            v = rnd.uniform(0.78, 1.12)
            c = tuple(int(min(255, ch * v)) for ch in base)
            d.rectangle((x + 1, y + 1, x + bw - 1, y + bh - 1), fill=c)
            d.line((x + 1, y + 1, x + bw - 1, y + 1), fill=tuple(min(255, int(ch * 1.15)) for ch in c))
        rang += 1
    bruit(img, (x1, y1, x2, y2), 6, seed + 1)


def texture_bois(img, box, base, seed, vertical=True, planche=None):
    """Wood grain: streaks along the board, darker gaps between boards."""
    x1, y1, x2, y2 = _boite(box, img)
    w, h = x2 - x1, y2 - y1
    if w <= 0 or h <= 0:
        return
    rng = np.random.default_rng(seed)
    long_, large = (h, w) if vertical else (w, h)
    veines = rng.normal(0, 1, large).astype(np.float32)
    veines = np.convolve(veines, np.ones(3) / 3, mode="same")
    ondes = nuages_bruit(large, long_, seed + 3, (32, 16, 8), (0.5, 0.3, 0.2)).T  # large x long
    g = veines[:, None] * 0.6 + (ondes - 0.5) * 1.2
    if planche:
        pos = np.arange(large)
        g -= (((pos % planche) == 0) * 2.5)[:, None]
        g -= (((pos % planche) == 1) * 1.0)[:, None]
    if vertical:
        g = g.T  # h x w
    a = np.array(base, np.float32)[None, None, :] * (1 + 0.12 * g[..., None])
    img.paste(depuis_tableau(a), (x1, y1))


# ---------------------------------------------------------------- shapes

def ombre_douce(img, box, force=0.5, flou=6):
    """A soft dark ellipse (a shadow on the ground under something)."""
    x1, y1, x2, y2 = box
    m = Image.new("L", img.size, 0)
    ImageDraw.Draw(m).ellipse(box, fill=int(255 * force))
    m = m.filter(ImageFilter.GaussianBlur(flou))
    noir = Image.new("RGB", img.size, (0, 0, 0))
    img.paste(noir, (0, 0), m)


def voile(img, couleur, masque_forme, opacite=1.0, flou=0):
    """Paint a colour through a shape mask (L image the size of img)."""
    m = masque_forme
    if flou:
        m = m.filter(ImageFilter.GaussianBlur(flou))
    if opacite != 1.0:
        m = m.point(lambda v: int(v * opacite))
    img.paste(Image.new("RGB", img.size, couleur), (0, 0), m)


def masque(img_ou_taille):
    taille = img_ou_taille.size if hasattr(img_ou_taille, "size") else img_ou_taille
    m = Image.new("L", taille, 0)
    return m, ImageDraw.Draw(m)


def ellipse_ombree(img, box, couleur, lumiere=(-0.4, -0.5), contraste=0.45):
    """A shaded ellipse (ball, head, belly) lit from the upper left."""
    x1, y1, x2, y2 = [int(v) for v in box]
    w, h = x2 - x1, y2 - y1
    if w <= 1 or h <= 1:
        return
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    nx = (xx - w / 2 + 0.5) / (w / 2)
    ny = (yy - h / 2 + 0.5) / (h / 2)
    r2 = nx ** 2 + ny ** 2
    dedans = r2 <= 1.0
    nz = np.sqrt(np.clip(1 - r2, 0, 1))
    lx, ly = lumiere
    lz = math.sqrt(max(0.0, 1 - lx * lx - ly * ly))
    dif = np.clip(nx * lx + ny * ly + nz * lz, 0, 1)
    k = (1 - contraste) + contraste * 1.6 * dif
    a = np.array(couleur, np.float32)[None, None, :] * k[..., None]
    piece = depuis_tableau(a)
    m = Image.fromarray((dedans * 255).astype(np.uint8), "L")
    img.paste(piece, (x1, y1), m)


def contour(draw, points, couleur, largeur=1):
    draw.line(list(points) + [points[0]], fill=couleur, width=largeur)


def sans_blanc(img, box=None):
    """Turn pure white into 254 so a figure never becomes transparent."""
    a = np.asarray(img).copy()
    if box:
        x1, y1, x2, y2 = box
        sub = a[y1:y2, x1:x2]
    else:
        sub = a
    blanc = np.all(sub == 255, axis=-1)
    sub[blanc] = 254
    r = Image.fromarray(a, "RGB")
    img.paste(r)


def sur_blanc(figure, masque_figure):
    """Put a figure (RGB) on a pure-white cell: white where the mask is 0, never white inside."""
    a = np.asarray(figure).copy()
    blanc = np.all(a == 255, axis=-1)
    a[blanc] = 254
    m = np.asarray(masque_figure) > 127
    a[~m] = 255
    return Image.fromarray(a, "RGB")


# ---------------------------------------------------------------- figure

def personnage(img, cx, pied_y, h, peau=(224, 180, 150), habit=(90, 60, 130), cheveux=(60, 40, 30),
               jambes=None, bras_leves=False, robe=False, yeux=True):
    """A simple figure standing with feet at pied_y, h pixels tall, centred on cx."""
    d = ImageDraw.Draw(img)
    jambes = jambes or tuple(int(c * 0.6) for c in habit)
    tete = h * 0.16
    epaule = pied_y - h + tete * 1.1
    taille_y = pied_y - h * 0.45
    larg = h * 0.14
    if robe:
        d.polygon([(cx - larg * 0.8, epaule + 2), (cx + larg * 0.8, epaule + 2),
                   (cx + larg * 1.5, pied_y), (cx - larg * 1.5, pied_y)], fill=habit)
        d.polygon([(cx + larg * 0.2, epaule + 2), (cx + larg * 0.8, epaule + 2),
                   (cx + larg * 1.5, pied_y), (cx + larg * 0.5, pied_y)],
                  fill=tuple(int(c * 0.75) for c in habit))
    else:
        d.rectangle((cx - larg * 0.6, taille_y, cx - 1, pied_y - 2), fill=jambes)
        d.rectangle((cx + 1, taille_y, cx + larg * 0.6, pied_y - 2), fill=tuple(int(c * 0.8) for c in jambes))
        d.rounded_rectangle((cx - larg, epaule, cx + larg, taille_y + 3), radius=int(larg * 0.4), fill=habit)
        d.rectangle((cx + larg * 0.3, epaule + 2, cx + larg, taille_y + 3), fill=tuple(int(c * 0.75) for c in habit))
    bras = tuple(int(c * 0.85) for c in habit)
    if bras_leves:
        d.line((cx - larg, epaule + 3, cx - larg * 1.8, epaule - h * 0.18), fill=bras, width=max(2, int(larg * 0.45)))
        d.line((cx + larg, epaule + 3, cx + larg * 1.8, epaule - h * 0.18), fill=bras, width=max(2, int(larg * 0.45)))
    else:
        d.line((cx - larg, epaule + 3, cx - larg * 1.3, taille_y + 2), fill=bras, width=max(2, int(larg * 0.45)))
        d.line((cx + larg, epaule + 3, cx + larg * 1.3, taille_y + 2), fill=bras, width=max(2, int(larg * 0.45)))
    ty = epaule - tete * 1.05
    ellipse_ombree(img, (cx - tete * 0.55, ty, cx + tete * 0.55, ty + tete * 1.1), peau, contraste=0.35)
    d.chord((cx - tete * 0.6, ty - tete * 0.1, cx + tete * 0.6, ty + tete * 0.8), 180, 360, fill=cheveux)
    if yeux and tete >= 6:
        e = max(1, tete * 0.08)
        for sx in (-0.22, 0.22):
            d.ellipse((cx + sx * tete - e, ty + tete * 0.5 - e, cx + sx * tete + e, ty + tete * 0.5 + e), fill=(30, 20, 20))


# ---------------------------------------------------------------- cut and paste

def decouper(img, x, y, w, h):
    return img.crop((x, y, x + w, y + h))


def coller(planche, piece, x1, y1, x2=None, y2=None):
    """Paste a piece at (x1, y1); when x2, y2 are given the piece must fit exactly."""
    if x2 is not None:
        attendu = (x2 - x1, y2 - y1)
        if piece.size != attendu:
            piece = piece.resize(attendu, Image.LANCZOS) if piece.size[0] > 0 else piece
            if piece.size != attendu:
                raise ValueError("piece %s at (%d,%d) should be %s" % (piece.size, x1, y1, attendu))
    planche.paste(piece.convert("RGB"), (x1, y1))


# ---------------------------------------------------------------- sprite pieces by name
# pieces.tsv is the one place a piece's rectangle is written: the painters ask it by name, as the
# rooms do through rooms/pieces.h, so moving a piece on the sheet never means editing a painter.

_PIECES = {}


def _rangees(nom):
    if not _PIECES:
        _PIECES.update(pieces_h.par_nom(pieces_h.lire()))
    return _PIECES[nom]


def piece(nom, k=0):
    """(x1, y1, x2, y2) on the sprite sheet of the piece `nom`, frame k of a strip."""
    v = _rangees(nom)[k]
    return v["x1"], v["y1"], v["x2"], v["y2"]


def images(nom):
    """How many frames the piece `nom` has (1 for a single piece)."""
    return len(_rangees(nom))


def taille(nom, k=0):
    x1, y1, x2, y2 = piece(nom, k)
    return x2 - x1, y2 - y1


def zone_de(nom, k=0):
    """(zone_x, zone_y): where the game draws the piece in its room."""
    v = _rangees(nom)[k]
    return v["zone_x"], v["zone_y"]


def dans_la_salle(nom, k=0):
    """The room rectangle the piece covers when drawn: where to cut it from the room."""
    (zx, zy), (w, h) = zone_de(nom, k), taille(nom, k)
    return zx, zy, zx + w, zy + h


def coller_piece(planche, nom, cellule, k=0):
    """Paste a piece's cell at its place on the sheet; a cell of the wrong size is an error,
    never stretched, so the painter and the table cannot drift apart unnoticed."""
    x1, y1, x2, y2 = piece(nom, k)
    if cellule.size != (x2 - x1, y2 - y1):
        raise ValueError("%s[%d]: cell %s, table %dx%d" % (nom, k, cellule.size, x2 - x1, y2 - y1))
    planche.paste(cellule.convert("RGB"), (x1, y1))


def cellule_blanche(w, h):
    return Image.new("RGB", (w, h), BLANC)


def figure_sur_blanc(dessin, w, h):
    """Call dessin(img, draw) on a white cell, return the cell with the figure's white made 254.

    The figure is everything that is not pure white after drawing; to keep bright parts
    opaque the painter uses PRESQUE_BLANC for them.
    """
    img = cellule_blanche(w, h)
    dessin(img, ImageDraw.Draw(img))
    return img


# ---------------------------------------------------------------- frame of the room picture

def disquette(img, x, y, w=34, h=33, enfonce=False):
    """The save icon: a floppy disk."""
    d = ImageDraw.Draw(img)
    dx = 1 if enfonce else 0
    corps = (40, 52, 110) if not enfonce else (30, 40, 90)
    d.rectangle((x, y, x + w - 1, y + h - 1), fill=(20, 18, 24))
    d.polygon([(x + 1 + dx, y + 1 + dx), (x + w - 6 + dx, y + 1 + dx), (x + w - 2, y + 5 + dx),
               (x + w - 2, y + h - 2), (x + 1 + dx, y + h - 2)], fill=corps)
    # metal shutter
    d.rectangle((x + 8 + dx, y + 1 + dx, x + w - 10 + dx, y + 11 + dx), fill=(190, 192, 200))
    d.rectangle((x + w - 16 + dx, y + 3 + dx, x + w - 12 + dx, y + 9 + dx), fill=(60, 62, 70))
    # label
    d.rectangle((x + 5 + dx, y + 16 + dx, x + w - 6 + dx, y + h - 3), fill=(236, 230, 210))
    for k in range(3):
        yy = y + 20 + dx + k * 4
        d.line((x + 8 + dx, yy, x + w - 9 + dx, yy), fill=(150, 140, 170))
    if not enfonce:
        d.line((x + 1, y + 1, x + w - 7, y + 1), fill=(90, 104, 170))
        d.line((x + 1, y + 1, x + 1, y + h - 2), fill=(90, 104, 170))


def colonne(img, x0=544, y0=0, x1=600, y1=401, seed=7):
    """The right-hand column: dark carved wood, calm so the controls stand out."""
    texture_bois(img, (x0, y0, x1, y1), (70, 46, 30), seed, vertical=True, planche=19)
    d = ImageDraw.Draw(img)
    d.line((x0, y0, x0, y1 - 1), fill=(30, 20, 12), width=2)
    d.line((x0 + 2, y0, x0 + 2, y1 - 1), fill=(120, 86, 56))
    # carved niches behind the exit, the bag and the save icon
    for (nx, ny, nw, nh) in ((547, 72, 49, 53), (546, 136, 51, 56), (546, 356, 38, 39)):
        d.rounded_rectangle((nx, ny, nx + nw - 1, ny + nh - 1), radius=4, fill=(40, 27, 18))
        d.line((nx + 2, ny + nh - 1, nx + nw - 2, ny + nh - 1), fill=(130, 95, 62))
    # a small brass rosette between the controls
    for cy in (30, 250):
        ellipse_ombree(img, (560, cy, 584, cy + 24), (176, 136, 60), contraste=0.6)
        d.ellipse((568, cy + 8, 576, cy + 16), fill=(90, 64, 30))


def bandeau(img, y0=401):
    """The band under the scene: plain parchment so the blue remark line reads well."""
    degrade(img, (0, y0, LARGEUR, HAUTEUR), (232, 222, 196), (220, 208, 178))
    bruit(img, (0, y0 + 3, LARGEUR, HAUTEUR), 2.0, 99)
    d = ImageDraw.Draw(img)
    d.line((0, y0, LARGEUR, y0), fill=(40, 28, 18))
    d.line((0, y0 + 1, LARGEUR, y0 + 1), fill=(120, 90, 60))
    d.line((0, y0 + 2, LARGEUR, y0 + 2), fill=(196, 176, 140))


def cadre(img):
    """Right-hand column with the save icon, and the plain band under the scene."""
    colonne(img)
    bandeau(img)
    disquette(img, 548, 359)
    return img


def feuillage(img, forme, base, seed, nombre=300, rayons=(5, 11), lumiere=(0.5, -0.6), chaleur=(0, 0, 0)):
    """Paint foliage as overlapping lit leaf clusters inside a shape (an L mask the size of img).

    Clusters further down and further from the light are darker; chaleur is added on the lit
    side (a warm sunset, a torch).
    """
    rng = random.Random(seed)
    bb = forme.getbbox()
    if not bb:
        return
    x1, y1, x2, y2 = bb
    fm = forme.load()
    points = []
    essais = 0
    while len(points) < nombre and essais < nombre * 20:
        essais += 1
        x, y = rng.uniform(x1, x2 - 1), rng.uniform(y1, y2 - 1)
        if fm[int(x), int(y)] > 127:
            points.append((x, y, rng.uniform(*rayons)))
    # a dark mass underneath so gaps read as depth, not holes
    sombre = tuple(int(v * 0.35) for v in base)
    img.paste(Image.new("RGB", img.size, sombre), (0, 0), forme)
    couche = img.copy()
    lx, ly = lumiere
    cx, cy = (x1 + x2) / 2, (y1 + y2) / 2
    for x, y, r in sorted(points, key=lambda p: p[1]):
        # position towards the light: 0 (shadow side) to 1 (lit side)
        t = ((x - cx) / max(1, (x2 - x1) / 2) * lx + (y - cy) / max(1, (y2 - y1) / 2) * ly)
        t = max(0.0, min(1.0, 0.5 + 0.5 * t))
        v = rng.uniform(0.8, 1.1) * (0.55 + 0.6 * t)
        col = tuple(int(min(255, b * v + ch * t)) for b, ch in zip(base, chaleur))
        ellipse_ombree(couche, (x - r, y - r * 0.85, x + r, y + r * 0.85), col, lumiere=lumiere, contraste=0.55)
    img.paste(couche, (0, 0), forme)
    d = ImageDraw.Draw(img)
    for _ in range(nombre):
        x, y = rng.uniform(x1, x2 - 1), rng.uniform(y1, y2 - 1)
        if fm[int(x), int(y)] > 127:
            v = rng.uniform(0.9, 1.5)
            d.point((x, y), fill=tuple(int(min(255, b * v)) for b in base))


class Calque:
    """A transparent layer drawn at several times the size, for smooth figures.

    Coordinates are room pixels (floats welcome); `poser(img)` reduces the layer and lays it
    over the picture. Only the box given at creation is covered.
    """

    def __init__(self, box, echelle=4):
        self.x0, self.y0, x1, y1 = [int(v) for v in box]
        self.w, self.h = x1 - self.x0, y1 - self.y0
        self.k = echelle
        self.img = Image.new("RGBA", (self.w * echelle, self.h * echelle), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def p(self, x, y):
        return ((x - self.x0) * self.k, (y - self.y0) * self.k)

    def b(self, box):
        x1, y1, x2, y2 = box
        return self.p(x1, y1) + self.p(x2, y2)

    def pts(self, points):
        return [self.p(x, y) for x, y in points]

    @staticmethod
    def _c(couleur):
        return tuple(couleur) + (255,) if len(couleur) == 3 else tuple(couleur)

    def ellipse(self, box, couleur, contour=None, epaisseur=1):
        self.d.ellipse(self.b(box), fill=self._c(couleur) if couleur else None,
                       outline=self._c(contour) if contour else None, width=int(epaisseur * self.k))

    def polygone(self, points, couleur):
        self.d.polygon(self.pts(points), fill=self._c(couleur))

    def ligne(self, points, couleur, epaisseur=1):
        self.d.line(self.pts(points), fill=self._c(couleur), width=max(1, int(epaisseur * self.k)), joint="curve")

    def arc(self, box, debut, fin, couleur, epaisseur=1):
        self.d.arc(self.b(box), debut, fin, fill=self._c(couleur), width=max(1, int(epaisseur * self.k)))

    def corde(self, box, debut, fin, couleur):
        self.d.chord(self.b(box), debut, fin, fill=self._c(couleur))

    def boule(self, box, couleur, lumiere=(-0.4, -0.5), contraste=0.5, contour=None):
        """A shaded ellipse lit from one side (heads, bellies, fists)."""
        x1, y1, x2, y2 = self.b(box)
        x1, y1, x2, y2 = int(x1), int(y1), int(x2), int(y2)
        if x2 - x1 < 2 or y2 - y1 < 2:
            return
        couche = Image.new("RGB", (x2 - x1, y2 - y1))
        ellipse_ombree(couche, (0, 0, x2 - x1, y2 - y1), couleur, lumiere=lumiere, contraste=contraste)
        m = Image.new("L", couche.size, 0)
        ImageDraw.Draw(m).ellipse((0, 0, x2 - x1 - 1, y2 - y1 - 1), fill=255)
        if contour:
            self.d.ellipse((x1 - self.k, y1 - self.k, x2 + self.k - 1, y2 + self.k - 1), fill=self._c(contour))
        self.img.paste(couche, (x1, y1), m)

    def poser(self, img):
        petit = self.img.resize((self.w, self.h), Image.LANCZOS)
        a = np.asarray(petit).copy()
        # no half-transparent fringe left light: keep coverage, snap the faintest to nothing
        a[..., 3] = np.where(a[..., 3] < 24, 0, a[..., 3])
        petit = Image.fromarray(a, "RGBA")
        fond = img.crop((self.x0, self.y0, self.x0 + self.w, self.y0 + self.h)).convert("RGBA")
        fond.alpha_composite(petit)
        img.paste(fond.convert("RGB"), (self.x0, self.y0))


def cellule_difference(img, box, propre):
    """An overlay cell: what the picture img changed from the clean room propre inside box, on pure
    white (the figure's own pure white turned to 254, so that it stays drawn)."""
    a = np.asarray(img.crop(box)).copy()
    b = np.asarray(propre.crop(box))
    a[np.all(a == 255, axis=-1)] = 254
    a[np.all(a == b, axis=-1)] = 255
    return Image.fromarray(a, "RGB")
