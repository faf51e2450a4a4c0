"""Object pictures: the icon grid of the object sheet and the cursor icons.

Each object is painted at twice the size on pure white, then reduced; near-white fringes
are snapped to white (transparent) and the figure never keeps pure white.
"""
import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import commun as c

ECHELLE = 3
W, H = 38, 39

# objects drawn in the grid and given a cursor icon
OBJETS = list(range(1, 21)) + [26, 34, 35, 36, 37, 38, 40]


_FOND = [c.BLANC]


def _grand(w=W, h=H):
    img = Image.new("RGB", (w * ECHELLE, h * ECHELLE), _FOND[0])
    return img, ImageDraw.Draw(img)


def _p(*pts):
    return [(x * ECHELLE, y * ECHELLE) for x, y in pts]


def _b(x1, y1, x2, y2):
    return (x1 * ECHELLE, y1 * ECHELLE, x2 * ECHELLE, y2 * ECHELLE)


def _e(img, x1, y1, x2, y2, couleur, contraste=0.5):
    c.ellipse_ombree(img, _b(x1, y1, x2, y2), couleur, contraste=contraste)


def _fiole(img, d, liquide, niveau=0.55, bouchon=(130, 90, 50), cx=19):
    """A round-bellied glass vial; liquide None for an empty one."""
    verre = (200, 220, 230)
    _e(img, cx - 11, 14, cx + 11, 36, verre, 0.25)
    if liquide:
        m, dm = c.masque(img)
        dm.ellipse(_b(cx - 10, 15, cx + 10, 35), fill=255)
        haut = 15 + 20 * (1 - niveau)
        dm.rectangle(_b(cx - 12, 0, cx + 12, haut), fill=0)
        couche = Image.new("RGB", img.size, c.BLANC)
        c.ellipse_ombree(couche, _b(cx - 10, 15, cx + 10, 35), liquide, contraste=0.6)
        img.paste(couche, (0, 0), m)
    d.rectangle(_b(cx - 3.5, 5, cx + 3.5, 16), fill=verre, outline=(120, 140, 150), width=ECHELLE)
    d.rectangle(_b(cx - 4.5, 2, cx + 4.5, 7), fill=bouchon, outline=(70, 45, 25), width=ECHELLE)
    d.ellipse(_b(cx - 11, 14, cx + 11, 36), outline=(100, 120, 135), width=ECHELLE)
    d.ellipse(_b(cx - 7, 18, cx - 3, 24), fill=(250, 252, 253))  # glint


def _cle(img, d, couleur, cx=19, cy=20, angle=-45, cassee=False, rouille=False):
    """A key drawn along an axis: bow at one end, bit at the other."""
    k = Image.new("RGBA", (40 * ECHELLE, 40 * ECHELLE), (0, 0, 0, 0))
    dk = ImageDraw.Draw(k)
    fonce = tuple(int(v * 0.55) for v in couleur)
    s = ECHELLE
    # bow
    dk.ellipse((4 * s, 13 * s, 16 * s, 27 * s), fill=couleur, outline=fonce, width=s)
    dk.ellipse((8 * s, 17 * s, 12 * s, 23 * s), fill=(0, 0, 0, 0), outline=fonce, width=s)
    # shaft
    fin = 26 if cassee else 36
    dk.rectangle((15 * s, 18 * s, fin * s, 22 * s), fill=couleur, outline=fonce, width=s)
    if not cassee:
        dk.rectangle((29 * s, 22 * s, 31 * s, 28 * s), fill=couleur, outline=fonce, width=s)
        dk.rectangle((33 * s, 22 * s, 35 * s, 26 * s), fill=couleur, outline=fonce, width=s)
    else:
        # the broken half, apart
        dk.polygon([(27 * s, 17 * s), (29 * s, 19 * s), (28 * s, 21 * s), (30 * s, 23 * s), (26 * s, 23 * s)],
                   fill=(0, 0, 0, 0))
        dk.rectangle((30 * s, 20 * s, 38 * s, 24 * s), fill=couleur, outline=fonce, width=s)
        dk.rectangle((34 * s, 24 * s, 36 * s, 30 * s), fill=couleur, outline=fonce, width=s)
    dk.line((16 * s, 19 * s, fin * s, 19 * s), fill=tuple(min(255, int(v * 1.3)) for v in couleur), width=s)
    if rouille:
        rng = np.random.default_rng(5)
        for _ in range(40):
            x, y = rng.integers(4 * s, 36 * s), rng.integers(13 * s, 28 * s)
            if k.getpixel((int(x), int(y)))[3]:
                dk.ellipse((x - s, y - s, x + s, y + s), fill=(120, 60, 25, 255))
    k = k.rotate(-angle, resample=Image.BICUBIC, center=(20 * s, 20 * s))
    img.paste(k, ((cx - 20) * s, (cy - 20) * s), k)


def _miroir(img, d, brise):
    """An open pocket mirror (a compact: the round glass standing on its engraved lid).

    brise: the glass cracked, one shard fallen out beside it."""
    s = ECHELLE
    argent, trait = (188, 190, 204), (80, 82, 96)
    # the lid lying flat, seen from above at a slant, with its engraved rose
    _e(img, 4, 25, 36, 38, argent, 0.5)
    d.ellipse(_b(4, 25, 36, 38), outline=trait, width=s)
    d.ellipse(_b(9, 27.5, 31, 35.5), outline=(130, 132, 150), width=s)
    d.ellipse(_b(17, 30, 23, 33.5), fill=(170, 70, 100), outline=(110, 40, 60))
    for x in (13, 27):
        d.line(_p((x - 2, 31.5), (x + 2, 31.5)), fill=(120, 122, 140), width=s)
    # the hinge, then the standing case and its glass
    d.rectangle(_b(16, 24, 24, 28), fill=(150, 152, 166), outline=trait, width=s)
    cx, cy, r = 20, 14, 12
    _e(img, cx - r, cy - r, cx + r, cy + r, argent, 0.55)
    d.ellipse(_b(cx - r, cy - r, cx + r, cy + r), outline=trait, width=s)
    g = r - 2.6
    d.ellipse(_b(cx - g - 0.7, cy - g - 0.7, cx + g + 0.7, cy + g + 0.7), fill=(110, 112, 126))
    verre = (150, 168, 182) if brise else (172, 216, 240)
    _e(img, cx - g, cy - g, cx + g, cy + g, verre, 0.35)
    if not brise:
        # a clean glass: two bright streaks and a sparkle
        m, dm = c.masque(img)
        dm.ellipse(_b(cx - g, cy - g, cx + g, cy + g), fill=255)
        reflet = Image.new("L", img.size, 0)
        dr = ImageDraw.Draw(reflet)
        dr.line(_p((cx - 8, cy + 3), (cx + 3, cy - 8)), fill=255, width=3 * s)
        dr.line(_p((cx - 5, cy + 7), (cx + 7, cy - 5)), fill=200, width=s)
        m = Image.fromarray(np.minimum(np.asarray(m), np.asarray(reflet)), "L")
        img.paste(Image.new("RGB", img.size, (240, 250, 254)), (0, 0), m)
        x, y = cx + 4, cy - 4
        d.polygon(_p((x, y - 3.5), (x + 1, y - 1), (x + 3.5, y), (x + 1, y + 1), (x, y + 3.5), (x - 1, y + 1),
                     (x - 3.5, y), (x - 1, y - 1)), fill=(254, 254, 230))
        for x, y in ((5, 6), (35, 9), (34, 21)):
            d.line(_p((x - 1.5, y), (x + 1.5, y)), fill=(235, 190, 50), width=s)
            d.line(_p((x, y - 1.5), (x, y + 1.5)), fill=(235, 190, 50), width=s)
    else:
        # the shard that fell out leaves the dark backing bare
        centre = (cx + 1, cy - 1)
        d.polygon(_p(centre, (cx + 4, cy - 8.5), (cx + 8.5, cy - 4)), fill=(50, 50, 62))
        fissure = (36, 40, 52)
        for bout in ((cx - 9, cy - 3), (cx - 4, cy + 8.5), (cx + 5, cy + 7.5), (cx + 9, cy + 2), (cx - 5, cy - 8),
                     (cx + 4, cy - 8.5), (cx + 8.5, cy - 4)):
            d.line(_p(centre, bout), fill=fissure, width=s)
        d.line(_p((cx - 5, cy - 2), (cx - 2, cy + 4), (cx + 4, cy + 4), (cx + 5, cy - 3)), fill=fissure, width=s)
        # the fallen shard, beside the case
        d.polygon(_p((1, 22), (5, 15), (8, 23)), fill=(160, 185, 200), outline=fissure)
        d.line(_p((4, 20), (5, 18)), fill=(235, 245, 250), width=s)

def dessiner_objet(n, fond=c.BLANC, grand=False):
    """Return the 38 × 39 icon of object n on pure white (or the 3x drawing on another ground)."""
    _FOND[0] = fond
    try:
        img = _dessiner(n)
    finally:
        _FOND[0] = c.BLANC
    if grand:
        return img
    petit = img.resize((W, H), Image.LANCZOS)
    return _nettoyer(petit)


def _dessiner(n):
    img, d = _grand()
    s = ECHELLE
    if n == 1:  # wooden post: tall and thin, in the middle of its pocket
        bois = (150, 105, 60)
        d.polygon(_p((16, 3), (22, 3), (22, 31), (19, 37), (16, 31)), fill=bois)
        d.rectangle(_b(20, 3, 22, 31), fill=(110, 75, 40))
        for y in (8, 15, 22, 27):
            d.line(_p((17, y), (19, y + 2)), fill=(100, 68, 36), width=s)
        d.ellipse(_b(16, 1, 22, 5), fill=(196, 160, 110), outline=(100, 68, 36), width=s)
        d.line(_p((16, 3), (16, 31), (19, 37), (22, 31), (22, 3)), fill=(80, 52, 28), width=s)
    elif n == 2:  # roll of wire
        for i, r in enumerate((13, 11, 9, 7)):
            d.ellipse(_b(19 - r, 20 - r, 19 + r, 20 + r), outline=(150, 150, 160) if i % 2 else (110, 110, 122), width=2 * s)
        d.ellipse(_b(15, 16, 23, 24), fill=(90, 70, 50))
        d.line(_p((31, 24), (36, 33), (33, 36)), fill=(130, 130, 140), width=s)
        for x, y in ((9, 12), (28, 12), (10, 28), (29, 29)):
            d.line(_p((x - 2, y - 2), (x + 2, y + 2)), fill=(90, 90, 100), width=s)
            d.line(_p((x - 2, y + 2), (x + 2, y - 2)), fill=(90, 90, 100), width=s)
    elif n == 3:  # Ring of Power
        d.ellipse(_b(7, 12, 31, 35), outline=(150, 110, 20), width=4 * s)
        d.ellipse(_b(8, 13, 30, 34), outline=(230, 190, 60), width=2 * s)
        d.polygon(_p((19, 2), (26, 10), (19, 16), (12, 10)), fill=(200, 30, 40), outline=(110, 10, 20))
        d.polygon(_p((19, 4), (23, 10), (19, 9)), fill=(255, 150, 150))
        d.arc(_b(9, 14, 29, 33), 200, 260, fill=(254, 240, 180), width=s)
    elif n == 4:  # emerald
        d.polygon(_p((11, 8), (27, 8), (34, 18), (19, 36), (4, 18)), fill=(20, 140, 70), outline=(10, 70, 35))
        d.polygon(_p((11, 8), (27, 8), (24, 18), (14, 18)), fill=(90, 210, 130))
        d.polygon(_p((4, 18), (14, 18), (19, 36)), fill=(15, 110, 55))
        d.polygon(_p((24, 18), (34, 18), (19, 36)), fill=(10, 90, 45))
        d.polygon(_p((14, 18), (24, 18), (19, 36)), fill=(40, 170, 90))
        d.line(_p((13, 10), (17, 10)), fill=(230, 254, 240), width=s)
    elif n == 5:  # empty vial
        _fiole(img, d, None)
    elif n == 6:  # vial of evil compost
        _fiole(img, d, (70, 90, 30), 0.75, bouchon=(60, 40, 30))
        for x, y in ((14, 25), (21, 29), (24, 23)):
            d.ellipse(_b(x - 1.5, y - 1.5, x + 1.5, y + 1.5), fill=(140, 160, 40))
    elif n == 7:  # tuning fork
        acier = (170, 175, 185)
        d.line(_p((19, 37), (19, 24)), fill=acier, width=3 * s)
        d.line(_p((19, 24), (13, 20), (13, 3)), fill=acier, width=3 * s)
        d.line(_p((19, 24), (25, 20), (25, 3)), fill=acier, width=3 * s)
        d.line(_p((12, 4), (12, 20)), fill=(230, 232, 240), width=s)
        d.line(_p((24, 4), (24, 20)), fill=(230, 232, 240), width=s)
        for k in range(3):
            d.arc(_b(4 - k * 2, 4 - k * 2, 34 + k * 2, 16 + k * 2), 200, 340, fill=(120, 160, 220), width=s)
    elif n == 8:  # Enchanted Sword
        d.polygon(_p((34, 2), (36, 4), (14, 26), (12, 24)), fill=(200, 215, 235), outline=(90, 100, 130))
        d.line(_p((35, 3), (13, 25)), fill=(120, 130, 170), width=s)
        d.line(_p((8, 20), (18, 30)), fill=(200, 160, 40), width=3 * s)
        d.line(_p((13, 25), (5, 33)), fill=(90, 50, 30), width=3 * s)
        _e(img, 2, 32, 8, 38, (210, 170, 50))
        for x, y in ((30, 8), (24, 14), (20, 18)):
            d.ellipse(_b(x - 1.3, y - 1.3, x + 1.3, y + 1.3), fill=(140, 200, 255))
    elif n == 9:  # Azure Key
        _cle(img, d, (60, 130, 230))
    elif n == 10:  # Dagger of Desolation
        d.polygon(_p((31, 4), (34, 7), (17, 24), (14, 21)), fill=(60, 60, 70), outline=(20, 20, 25))
        d.line(_p((32, 5), (16, 22)), fill=(150, 40, 40), width=s)
        d.line(_p((11, 18), (20, 27)), fill=(90, 20, 30), width=3 * s)
        d.line(_p((15, 23), (7, 31)), fill=(40, 30, 30), width=3 * s)
        _e(img, 3, 29, 10, 36, (170, 30, 40))
    elif n == 11:  # vial of Morpheus nectar
        _fiole(img, d, (110, 60, 170), 0.7, bouchon=(60, 40, 90))
        for x, y in ((15, 27), (22, 24)):
            d.text((x * s, y * s), "z", fill=(230, 210, 254), font=c.police(5 * s, gras=True, serif=False))
    elif n == 12:  # soul of a Damned: a pale wisp with a face
        m, dm = c.masque(img)
        dm.polygon(_p((19, 2), (29, 14), (30, 26), (24, 35), (14, 35), (8, 26), (9, 14)), fill=255)
        dm.polygon(_p((14, 35), (10, 38), (17, 36)), fill=255)
        m = m.filter(ImageFilter.GaussianBlur(1.5 * s))
        couche = Image.new("RGB", img.size, (150, 200, 235))
        img.paste(couche, (0, 0), m)
        c.ellipse_ombree(img, _b(12, 12, 26, 30), (200, 235, 250), contraste=0.3)
        d.ellipse(_b(14, 17, 17, 21), fill=(30, 40, 70))
        d.ellipse(_b(21, 17, 24, 21), fill=(30, 40, 70))
        d.ellipse(_b(17, 23, 21, 28), fill=(30, 40, 70))
    elif n == 13:  # hook
        d.line(_p((19, 2), (19, 22)), fill=(90, 90, 100), width=3 * s)
        d.arc(_b(9, 14, 29, 34), 0, 180, fill=(90, 90, 100), width=3 * s)
        d.line(_p((9, 24), (7, 18), (12, 21)), fill=(90, 90, 100), width=2 * s)
        d.line(_p((18, 3), (18, 21)), fill=(170, 170, 185), width=s)
        d.ellipse(_b(15, 1, 23, 6), outline=(60, 60, 70), width=s * 2)
    elif n == 14:  # small toothy animal
        _e(img, 5, 12, 33, 35, (130, 95, 70), 0.5)
        _e(img, 7, 6, 15, 16, (130, 95, 70))
        _e(img, 23, 6, 31, 16, (130, 95, 70))
        d.ellipse(_b(12, 16, 17, 21), fill=(254, 250, 200))
        d.ellipse(_b(21, 16, 26, 21), fill=(254, 250, 200))
        d.ellipse(_b(14, 17, 16, 20), fill=(20, 10, 10))
        d.ellipse(_b(23, 17, 25, 20), fill=(20, 10, 10))
        d.chord(_b(11, 22, 27, 32), 0, 180, fill=(70, 20, 20))
        for x in range(12, 27, 3):
            d.polygon(_p((x, 26), (x + 3, 26), (x + 1.5, 30)), fill=(254, 254, 240))
    elif n == 15:  # medallion
        d.line(_p((8, 2), (19, 12), (30, 2)), fill=(180, 150, 60), width=s)
        _e(img, 7, 11, 31, 35, (215, 175, 60), 0.55)
        d.ellipse(_b(11, 15, 27, 31), outline=(140, 100, 30), width=s)
        d.polygon(_p((19, 17), (21, 22), (26, 22), (22, 25), (24, 30), (19, 27), (14, 30), (16, 25), (12, 22), (17, 22)),
                  fill=(150, 30, 40))
        # strange signs engraved around the rim
        for k in range(8):
            t = math.radians(22.5 + 45 * k)
            x, y = 19 + 10 * math.cos(t), 23 + 10 * math.sin(t)
            forme = k % 3
            if forme == 0:
                d.line(_p((x - 1, y - 1), (x + 1, y + 1)), fill=(80, 45, 10), width=2 * s)
                d.line(_p((x - 1, y + 1), (x + 1, y - 1)), fill=(80, 45, 10), width=2 * s)
            elif forme == 1:
                d.line(_p((x, y - 1.3), (x, y + 1.3)), fill=(80, 45, 10), width=2 * s)
                d.line(_p((x, y - 1.3), (x + 1.2, y)), fill=(80, 45, 10), width=2 * s)
            else:
                d.arc(_b(x - 1.2, y - 1.2, x + 1.2, y + 1.2), 0, 270, fill=(80, 45, 10), width=2 * s)
    elif n == 16:  # small rusty key
        _cle(img, d, (150, 100, 60), rouille=True)
    elif n == 17:  # box of matches: the tray half out, one match leaning on the sleeve, head up-left
        trait = (60, 30, 20)
        # tray slid out to the left: its floor, the match heads lined up in it, its front
        d.polygon(_p((1, 23), (7, 17), (18, 17), (12, 23)), fill=(150, 115, 70))
        for k, y in enumerate((18.6, 20.3, 22)):
            x = 6.8 - 1.7 * k
            d.line(_p((x, y), (x + 10, y)), fill=(235, 215, 160), width=s)
            d.ellipse(_b(x - 1.6, y - 1.1, x + 1.2, y + 1.1), fill=(180, 35, 30), outline=(110, 20, 20))
        d.polygon(_p((1, 23), (12, 23), (12, 35), (1, 35)), fill=(222, 192, 135), outline=trait)
        d.line(_p((2, 24), (11, 24)), fill=(240, 218, 170), width=s)
        d.line(_p((1, 23), (7, 17)), fill=trait, width=s)
        # the sleeve: red front, yellow label on top, the brown striker on its end
        d.polygon(_p((11, 23), (31, 23), (31, 35), (11, 35)), fill=(190, 50, 35), outline=trait)
        d.line(_p((12, 24), (30, 24)), fill=(230, 100, 80), width=s)
        d.line(_p((12, 33.5), (30, 33.5)), fill=(130, 30, 22), width=s)
        d.polygon(_p((31, 23), (37, 17), (37, 29), (31, 35)), fill=(105, 62, 42), outline=trait)
        for k in range(12):
            gx, gy = 32 + (k * 7) % 5, 22 + (k * 5) % 11
            d.ellipse(_b(gx - 0.45, gy - 0.45, gx + 0.45, gy + 0.45), fill=(62, 36, 24))
        d.polygon(_p((11, 23), (17, 17), (37, 17), (31, 23)), fill=(240, 205, 80), outline=trait)
        d.polygon(_p((15.5, 22), (19, 18.3), (33, 18.3), (29.5, 22)), outline=(170, 40, 30))
        # the flame printed on the label
        d.polygon(_p((24.5, 21.6), (22.4, 20.6), (23.8, 18.4), (25, 19.8), (26.8, 18.6), (26.8, 20.8)),
                  fill=(200, 50, 30))
        d.line(_p((31, 23), (37, 17)), fill=trait, width=s)
        # a loose match leaning on the box
        d.line(_p((20, 19.5), (5.5, 5.5)), fill=(150, 110, 60), width=2 * s)
        d.line(_p((19.6, 19), (5.2, 5.1)), fill=(240, 222, 170), width=s)
        _e(img, 2, 2, 7.6, 8, (185, 35, 30), 0.55)
        d.ellipse(_b(3.4, 3.4, 4.8, 4.8), fill=(240, 120, 100))
    elif n == 18:  # the precious gem from the lectern: a cut ruby, sparkling (red, unlike the emerald)
        trait = (90, 8, 20)
        d.polygon(_p((10, 12), (28, 12), (35, 19), (19, 36), (3, 19)), fill=(190, 20, 40), outline=trait)
        d.polygon(_p((3, 19), (12, 19), (19, 36)), fill=(150, 10, 30))
        d.polygon(_p((26, 19), (35, 19), (19, 36)), fill=(120, 6, 24))
        d.polygon(_p((12, 19), (26, 19), (19, 36)), fill=(220, 40, 60))
        d.polygon(_p((10, 12), (15, 12), (12, 19), (3, 19)), fill=(235, 90, 110))
        d.polygon(_p((15, 12), (23, 12), (26, 19), (12, 19)), fill=(250, 130, 150))
        d.polygon(_p((23, 12), (28, 12), (35, 19), (26, 19)), fill=(200, 40, 60))
        d.line(_p((3, 19), (35, 19)), fill=trait, width=s)
        d.line(_p((12, 19), (19, 36), (26, 19)), fill=(130, 10, 30), width=s)
        d.line(_p((13, 14), (17, 14)), fill=(254, 230, 236), width=s)
        # sparkles
        for x, y, r in ((31, 6, 4), (7, 8, 2.5), (33, 29, 2.5)):
            d.line(_p((x - r, y), (x + r, y)), fill=(250, 200, 90), width=s)
            d.line(_p((x, y - r), (x, y + r)), fill=(250, 200, 90), width=s)
            d.ellipse(_b(x - 0.8, y - 0.8, x + 0.8, y + 0.8), fill=(254, 250, 220))
    elif n == 20:  # Vorgal's alarm clock: its two bells are bat wings
        trait = (30, 16, 36)
        for sx in (-1, 1):
            ox = 19 + sx * 5
            aile = _p((ox, 12), (ox + sx * 5, 4), (ox + sx * 12, 2), (ox + sx * 16, 7), (ox + sx * 13, 9),
                      (ox + sx * 11, 13), (ox + sx * 8, 12), (ox + sx * 5, 16))
            d.polygon(aile, fill=(90, 50, 110), outline=trait)
            d.line(_p((ox + sx * 2, 13), (ox + sx * 12, 3)), fill=(150, 110, 170), width=s)
        d.line(_p((19, 8), (19, 13)), fill=(190, 150, 60), width=s)
        d.ellipse(_b(17, 5, 21, 9), fill=(220, 180, 70), outline=(120, 90, 30))
        for sx in (-1, 1):
            d.line(_p((19 + sx * 7, 31), (19 + sx * 11, 37)), fill=trait, width=2 * s)
        _e(img, 6, 10, 32, 36, (100, 60, 130), 0.55)
        d.ellipse(_b(6, 10, 32, 36), outline=trait, width=s)
        _e(img, 10, 14, 28, 32, (246, 238, 214), 0.25)
        for k in range(12):
            a = k * math.pi / 6
            x, y = 19 + 7 * math.cos(a), 23 + 7 * math.sin(a)
            d.ellipse(_b(x - 0.6, y - 0.6, x + 0.6, y + 0.6), fill=(70, 40, 80))
        d.line(_p((19, 23), (19, 17)), fill=(30, 20, 30), width=s)
        d.line(_p((19, 23), (23, 25)), fill=(30, 20, 30), width=s)
        d.line(_p((19, 23), (16, 27)), fill=(200, 40, 40), width=s)
    elif n == 19:  # the broken key
        _cle(img, d, (60, 130, 230), cassee=True)
    elif n == 26:  # the spell: a rolled parchment with a seal
        d.rectangle(_b(6, 9, 32, 29), fill=(232, 214, 170), outline=(140, 110, 60), width=s)
        _e(img, 3, 6, 9, 32, (210, 185, 130))
        _e(img, 29, 6, 35, 32, (210, 185, 130))
        for y in (14, 18, 22):
            d.line(_p((11, y), (27, y)), fill=(120, 70, 110), width=s)
        _e(img, 14, 25, 22, 33, (170, 25, 30))
    elif n == 34:  # stone
        _e(img, 5, 11, 33, 33, (130, 128, 120), 0.6)
        d.line(_p((12, 18), (18, 22), (16, 28)), fill=(90, 88, 84), width=s)
    elif n == 35:  # the pocket mirror, mended like new
        _miroir(img, d, brise=False)
    elif n == 36:  # the broken pocket mirror
        _miroir(img, d, brise=True)
    elif n == 37:  # dead leaf: dry, brown, curled and ragged
        contour_feuille = _p((6, 34), (7, 27), (5, 24), (9, 21), (9, 16), (13, 14), (15, 9), (19, 9), (22, 5),
                             (26, 6), (30, 4), (31, 9), (33, 12), (30, 16), (31, 20), (27, 22), (26, 27),
                             (21, 28), (18, 32), (12, 32))
        d.polygon(contour_feuille, fill=(178, 112, 48), outline=(96, 56, 22))
        # the curled edge, darker, and the brittle spots
        d.polygon(_p((26, 6), (30, 4), (31, 9), (33, 12), (30, 16), (28, 11)), fill=(140, 82, 34), outline=(96, 56, 22))
        for x, y, r in ((13, 24, 1.6), (20, 17, 1.2), (24, 23, 1.0), (11, 19, 0.9)):
            d.ellipse(_b(x - r, y - r, x + r, y + r), fill=(120, 70, 30))
        d.line(_p((3, 37), (6, 34), (28, 7)), fill=(100, 58, 24), width=s)
        for t in (0.3, 0.5, 0.7):
            x, y = 6 + 22 * t, 34 - 27 * t
            d.line(_p((x, y), (x - 5, y - 6)), fill=(110, 64, 26), width=s)
            d.line(_p((x, y), (x + 6, y + 3)), fill=(110, 64, 26), width=s)
    elif n == 38:  # lemon juice
        _fiole(img, d, (240, 210, 40), 0.6, bouchon=(200, 190, 80), cx=15)
        _e(img, 24, 24, 37, 35, (240, 200, 30))
        d.ellipse(_b(35, 28, 37, 31), fill=(120, 150, 40))
    elif n == 40:  # leg of lamb
        _e(img, 4, 8, 26, 30, (170, 80, 50), 0.5)
        d.ellipse(_b(7, 11, 20, 22), fill=(200, 110, 75))
        d.line(_p((22, 25), (33, 35)), fill=(240, 232, 210), width=3 * s)
        _e(img, 30, 31, 37, 38, (240, 232, 210))
        _e(img, 31, 29, 37, 34, (240, 232, 210))
    elif n == 0:  # coins
        for (x, y) in ((6, 26), (16, 28), (24, 25), (11, 18), (21, 17), (15, 9)):
            d.ellipse(_b(x, y, x + 12, y + 8), fill=(150, 110, 20))
            d.ellipse(_b(x, y - 2, x + 12, y + 6), fill=(236, 190, 60), outline=(150, 110, 20), width=s)
            d.ellipse(_b(x + 3, y, x + 9, y + 4), outline=(254, 230, 140), width=s)
    return img


def _nettoyer(img, seuil=238):
    """Snap near-white fringes to transparent white; keep the figure off pure white."""
    a = np.asarray(img).copy()
    pale = np.all(a >= seuil, axis=-1)
    blanc = np.all(a == 255, axis=-1)
    a[pale & ~blanc] = 255
    return Image.fromarray(a, "RGB")


def curseur(n):
    """32 × 32 cursor icon of object n, white transparent, upright and centred: the pointer acts
    at the icon's middle, where the object is."""
    # the drawing made on white and on black gives each pixel's coverage and true colour
    sur_blanc = np.asarray(dessiner_objet(n, c.BLANC, grand=True)).astype(np.float32)
    sur_noir = np.asarray(dessiner_objet(n, (0, 0, 0), grand=True)).astype(np.float32)
    alpha = np.clip(255 - (sur_blanc - sur_noir).max(axis=-1), 0, 255)
    couleur = np.clip(sur_noir * 255 / np.maximum(alpha, 1)[..., None], 0, 255)
    rgba = Image.fromarray(np.dstack([couleur, alpha]).astype(np.uint8), "RGBA")
    rgba = rgba.crop(rgba.getchannel("A").point(lambda v: 255 if v > 100 else 0).getbbox())
    k = min(30 / rgba.width, 30 / rgba.height)
    rgba = rgba.resize((max(1, round(rgba.width * k)), max(1, round(rgba.height * k))), Image.LANCZOS)
    a = np.asarray(rgba)
    out = np.full((32, 32, 3), 255, np.uint8)
    fig = a[..., :3].copy()
    fig[np.all(fig == 255, axis=-1)] = 254
    garde = a[..., 3] > 120
    y0, x0 = (32 - a.shape[0]) // 2, (32 - a.shape[1]) // 2
    zone = out[y0:y0 + a.shape[0], x0:x0 + a.shape[1]]
    zone[garde] = fig[garde]
    return Image.fromarray(out, "RGB")
