"""Room 2: the trolls' cellar, lit by two torches."""
import math
import random

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import commun as c

# the clean room picture: curtain closed, no globe (it is a piece), door closed, wall intact
ETAT_BASE = dict(rideau=False, fiole=False, globe=False, porte=False, trou=0, malf_yeux_fermes=False,
                 troll_oeil_ferme=False, anneau=True, dort=False)

PIERRE = (120, 104, 88)
PEAU_MALF = (112, 130, 70)
PEAU_TROLL = (128, 140, 100)


# ---------------------------------------------------------------- lighting

def _lumiere(w=544, h=401):
    """Light map: dim ambient, two warm torches, cool daylight down the stairs on the left."""
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    lum = np.zeros((h, w, 3), np.float32) + np.array([0.30, 0.26, 0.26])
    for (cx, cy, r, k) in ((366, 52, 260, 1.25), (522, 58, 260, 1.1)):
        dist = np.sqrt((xx - cx) ** 2 + ((yy - cy) * 0.9) ** 2) / r
        f = np.clip(1 - dist, 0, 1) ** 1.6 * k
        lum += f[..., None] * np.array([1.0, 0.72, 0.42])[None, None, :]
    # the lantern at the foot of the stairs
    dist = np.sqrt((xx - 116) ** 2 + ((yy - 292) * 0.8) ** 2) / 230
    f = np.clip(1 - dist, 0, 1) ** 1.2 * 1.3
    lum += f[..., None] * np.array([1.0, 0.8, 0.55])[None, None, :]
    dist = np.sqrt(((xx - 20) * 1.4) ** 2 + ((yy - 40) * 0.6) ** 2) / 300
    f = np.clip(1 - dist, 0, 1) ** 1.3 * 0.95
    lum += f[..., None] * np.array([0.62, 0.70, 0.85])[None, None, :]
    return lum


_LUM = None


def _eclairer(img):
    global _LUM
    if _LUM is None:
        _LUM = _lumiere()
    a = c.en_tableau(img.crop((0, 0, 544, 401)))
    img.paste(c.depuis_tableau(a * _LUM), (0, 0))


# ---------------------------------------------------------------- scenery

def _murs(img):
    d = ImageDraw.Draw(img)
    # back wall, everything first as rough stone
    c.texture_pierre(img, (0, 0, 544, 401), PIERRE, 201, taille=(22, 14), relief=0.8, douceur=0.15)
    # the vault: the ceiling curves down onto the left wall, soot-black
    courbe = [(129, 112), (150, 100), (172, 86), (196, 72), (224, 60), (258, 50), (300, 44), (343, 41), (544, 41)]
    m, dm = c.masque(img)
    dm.polygon([(129, 0)] + courbe + [(544, 0)], fill=255)
    c.voile(img, (30, 24, 20), m, 0.7)
    # the rib of the vault: a band of lighter voussoirs along the curve
    for i in range(len(courbe) - 1):
        (x1, y1), (x2, y2) = courbe[i], courbe[i + 1]
        d.line((x1, y1, x2, y2), fill=(110, 96, 80), width=7)
        d.line((x1, y1 - 3, x2, y2 - 3), fill=(140, 124, 104), width=1)
        d.line((x1, y1 + 3, x2, y2 + 3), fill=(50, 42, 34), width=1)
    for t in np.linspace(0, 1, 16):
        k = min(int(t * (len(courbe) - 2)), len(courbe) - 2)
        (x1, y1), (x2, y2) = courbe[k], courbe[k + 1]
        f = t * (len(courbe) - 2) - k
        x, y = x1 + (x2 - x1) * f, y1 + (y2 - y1) * f
        d.line((x - 2, y - 4, x + 2, y + 4), fill=(50, 42, 34))
    # soot stains above the torches
    for (cx, cy, r) in ((366, 10, 40), (520, 16, 30), (170, 30, 60)):
        mm, dd = c.masque(img)
        dd.ellipse((cx - r, cy - r * 1.6, cx + r, cy + r), fill=220)
        c.voile(img, (10, 8, 8), mm, 0.8, flou=12)
    # the rough wall white with saltpetre: a chalky crust, thicker low down, flecked with white
    n = c.nuages_bruit(60, 100, 204, (16, 8, 4))
    haut = np.linspace(0.4, 1.0, 100)[:, None]
    fenetre = np.outer(np.hanning(100), np.hanning(60)) ** 0.5
    k = np.clip((n * haut - 0.2) * 1.8, 0, 0.85) * fenetre
    mm = Image.new("L", img.size, 0)
    mm.paste(Image.fromarray((k * 255).astype(np.uint8), "L"), (212, 83))
    c.voile(img, (214, 210, 200), mm)
    rnd = random.Random(202)
    for _ in range(160):
        x, y = rnd.uniform(213, 271), rnd.uniform(100, 182)
        v = rnd.randint(200, 240)
        d.point((x, y), fill=(v, v, v - 6))
    # the narrow strip of damp stones with a crack
    c.degrade(img, (195, 113, 211, 184), (70, 80, 70), (50, 62, 56))
    c.bruit(img, (195, 113, 211, 184), 8, 203)
    for y in range(116, 182, 9):
        d.line((195, y, 210, y + 1), fill=(30, 34, 30))
    d.line([(203, 116), (200, 130), (205, 142), (201, 158), (204, 180)], fill=(14, 14, 12), width=1)
    # moss in the joints of the back wall
    mm, dd = c.masque(img)
    for _ in range(80):
        x, y = rnd.uniform(428, 464), rnd.uniform(44, 204)
        dd.ellipse((x - 2, y - 1, x + 3, y + 1), fill=220)
    c.voile(img, (60, 110, 40), mm, 0.8)


def _escalier(img):
    """The stone stairs coming down from the garden, seen from the side, in the daylight."""
    d = ImageDraw.Draw(img)
    # the wall beside the stairs
    c.texture_pierre(img, (0, 0, 132, 401), (104, 98, 92), 209, taille=(20, 12), relief=0.6)
    # the mass of the stairs: pale dressed blocks under a stepped line
    marches = 12
    dx, dy = 132 / marches, (401 - 24) / marches
    pts = [(0, 24)]
    for i in range(marches):
        x, y = i * dx, 24 + i * dy
        pts += [(x + dx, y), (x + dx, y + dy)]
    pts += [(0, 401)]
    m, dm = c.masque(img)
    dm.polygon(pts, fill=255)
    t = Image.new("RGB", img.size)
    c.texture_pierre(t, (0, 0, 132, 401), (176, 168, 154), 211, taille=(24, 16), relief=0.5, douceur=0.3)
    img.paste(t, (0, 0), m)
    for i in range(marches):
        x, y = i * dx, 24 + i * dy
        d.line((x, y, x + dx, y), fill=(232, 226, 212), width=2)          # worn nosing in the light
        d.line((x + dx, y + 1, x + dx, y + dy), fill=(110, 104, 96))       # riser edge
        c.ombre_douce(img, (x + dx - 2, y + dy - 3, x + dx + 12, y + dy + 3), 0.35, 2)
    # the daylight from the open cellar door above
    d.polygon([(0, 0), (60, 0), (40, 24), (0, 24)], fill=(200, 210, 230))
    c.lueur(img, (20, 6), 90, (40, 40, 50), 0.8, box=(0, 0, 132, 140))
    # a rope handrail along the stairs, on iron rings
    d.line((14, 0, 132, 330), fill=(150, 120, 70), width=3)
    d.line((14, -1, 132, 329), fill=(190, 160, 100), width=1)
    for k in range(1, 5):
        x, y = 14 + 118 * k / 5, 330 * k / 5
        d.ellipse((x - 4, y - 4, x + 4, y + 4), outline=(50, 46, 44), width=2)
    # a lantern hanging on the corner at the foot of the stairs
    d.line((116, 266, 116, 276), fill=(40, 36, 34), width=2)
    d.line((108, 266, 128, 266), fill=(40, 36, 34), width=3)
    d.polygon([(110, 276), (122, 276), (124, 294), (108, 294)], fill=(40, 36, 34))
    d.rectangle((111, 279, 121, 292), fill=(255, 210, 110))
    d.line((116, 279, 116, 292), fill=(60, 50, 40))
    d.polygon([(108, 276), (116, 270), (124, 276)], fill=(50, 46, 44))
    # the wall edge between the stairs and the cellar
    d.rectangle((120, 0, 132, 401), fill=(64, 56, 50))
    d.line((132, 0, 132, 401), fill=(34, 28, 24), width=2)


def _pilier(img, box, seed, clair_gauche=True):
    x1, y1, x2, y2 = box
    c.texture_pierre(img, box, (140, 124, 104), seed, taille=(18, 12), relief=0.8)
    a = c.en_tableau(img.crop(box))
    w = x2 - x1
    prof = np.linspace(1.2, 0.55, w) if clair_gauche else np.linspace(0.55, 1.2, w)
    img.paste(c.depuis_tableau(a * prof[None, :, None]), (x1, y1))
    d = ImageDraw.Draw(img)
    d.line((x1, y1, x1, y2), fill=(40, 34, 28))
    d.line((x2 - 1, y1, x2 - 1, y2), fill=(30, 24, 20))


def _sol(img):
    d = ImageDraw.Draw(img)
    # flagstones in perspective
    c.degrade(img, (132, 300, 544, 401), (84, 74, 62), (104, 92, 78))
    rnd = random.Random(221)
    for k in range(6):
        y = 300 + int(100 * (k / 6) ** 1.3)
        d.line((132, y, 544, y), fill=(50, 42, 36))
    for k in range(-6, 14):
        x_haut = 330 + k * 30
        x_bas = 330 + k * 60
        d.line((x_haut, 300, x_bas, 401), fill=(50, 42, 36))
    c.bruit(img, (132, 300, 544, 401), 9, 222)
    # straw strewn in front of the globe
    for _ in range(160):
        x, y = rnd.uniform(186, 324), rnd.uniform(338, 398)
        a = rnd.uniform(0, math.pi)
        l = rnd.uniform(3, 7)
        col = rnd.choice([(200, 170, 80), (170, 140, 60), (220, 190, 110)])
        d.line((x, y, x + math.cos(a) * l, y + math.sin(a) * l * 0.5), fill=col)
    # a puddle of spilled beer and the tin tankard on its side (their shine: _reflets)
    c.voile(img, (150, 100, 30), _flaque(), 0.55, flou=1)


def _flaque():
    m, dm = c.masque((600, 450))
    dm.ellipse((340, 372, 420, 394), fill=255)
    dm.ellipse((380, 366, 446, 386), fill=255)
    return m


def _reflets(img):
    """The spilled beer and the tin tankard on its side catch the torchlight, down in the dark
    corner where the cellar's light leaves them almost black."""
    m = _flaque()
    c.voile(img, (112, 72, 22), m, 0.55, flou=1)
    d = ImageDraw.Draw(img)
    d.arc((344, 374, 416, 392), 200, 300, fill=(190, 150, 80))
    d.arc((392, 368, 444, 384), 230, 300, fill=(170, 130, 64))
    for (x, y) in ((356, 386), (366, 389), (430, 380), (423, 383), (350, 381)):
        d.point((x, y), fill=(220, 190, 120))
    d.arc((341, 373, 419, 393), 20, 160, fill=(150, 130, 96))       # froth left at the rim
    # the tankard: tin body, its bottom on the left, the open mouth on the right, the handle up
    c.ombre_douce(img, (372, 380, 418, 388), 0.5, 2)
    c.degrade(img, (376, 366, 411, 385), (150, 150, 164), (70, 70, 82))
    d.ellipse((370, 366, 382, 384), fill=(96, 96, 108))
    c.ellipse_ombree(img, (402, 366, 418, 384), (130, 130, 144), contraste=0.5)
    d.ellipse((405, 369, 415, 381), fill=(34, 26, 18))
    d.arc((405, 369, 415, 381), 90, 270, fill=(120, 84, 30))        # a last drop of beer inside
    for x in (384, 394):
        d.line((x, 366, x, 384), fill=(84, 84, 96))
    d.line((378, 369, 404, 369), fill=(196, 198, 210))
    d.arc((380, 359, 396, 373), 180, 360, fill=(104, 104, 118), width=2)
    d.arc((380, 359, 396, 373), 200, 250, fill=(170, 172, 186))
    # the second torch's smoke, dark against the glow
    mm, dd = c.masque(img)
    for k in range(13):
        xx = 522 + 3 * math.sin(k * 0.8) + k * 0.7
        yy = 62 - 7 - k * 3
        r = 2.5 + k * 0.45
        dd.ellipse((xx - r, yy - r * 0.8, xx + r, yy + r * 0.8), fill=max(70, 240 - k * 12))
    c.voile(img, (66, 60, 58), mm, 0.95, flou=1.0)
    mm, dd = c.masque(img)
    for k in range(2, 12, 3):
        xx = 522 + 3 * math.sin(k * 0.8) + k * 0.7 - 1
        yy = 62 - 8 - k * 3
        dd.arc((xx - 3, yy - 2, xx + 3, yy + 2), 180, 300, fill=200)
    c.voile(img, (128, 120, 114), mm, 0.7)


def _torche(img, x, y, fumee=False):
    d = ImageDraw.Draw(img)
    # iron bracket
    d.line((x - 10, y + 30, x, y + 40), fill=(40, 36, 34), width=3)
    d.rectangle((x - 12, y + 26, x - 8, y + 38), fill=(50, 46, 44))
    d.polygon([(x - 5, y + 8), (x + 5, y + 8), (x + 3, y + 44), (x - 3, y + 44)], fill=(90, 56, 30))
    d.rectangle((x - 6, y + 14, x + 6, y + 18), fill=(50, 46, 44))
    # flame
    m, dm = c.masque(img)
    dm.polygon([(x - 8, y + 10), (x - 6, y - 4), (x - 2, y - 2), (x, y - 18), (x + 4, y - 4), (x + 8, y + 10)],
               fill=255)
    c.voile(img, (250, 120, 20), m, 1.0, flou=2)
    mm, dd = c.masque(img)
    dd.polygon([(x - 4, y + 9), (x - 2, y), (x, y - 8), (x + 3, y), (x + 4, y + 9)], fill=255)
    c.voile(img, (255, 230, 120), mm, 1.0, flou=1)
    if fumee:
        # a smoky flame, dimmer; its thick smoke is laid on after the light (_reflets)
        mm, dd = c.masque(img)
        dd.polygon([(x - 5, y + 4), (x, y - 12), (x + 5, y + 4)], fill=150)
        c.voile(img, (120, 50, 20), mm, 0.6, flou=1)


def _lueurs(img):
    """The flames light up after the grade: glow halos around both torches."""
    c.lueur(img, (366, 46), 40, (120, 70, 10), 0.9)
    c.lueur(img, (522, 52), 32, (110, 60, 10), 0.8)
    c.lueur(img, (116, 285), 26, (120, 80, 20), 0.8)


def _chaine(img):
    d = ImageDraw.Draw(img)
    for k in range(14):
        y = k * 7
        if k % 2:
            d.ellipse((329, y, 335, y + 9), outline=(120, 64, 34), width=2)
        else:
            d.ellipse((327, y + 2, 337, y + 7), outline=(140, 76, 40), width=2)
    d.ellipse((324, 96, 340, 104), outline=(120, 64, 34), width=2)


def _toile(img, anneau, dort):
    d = ImageDraw.Draw(img)
    # the giant spider's hole in the vault, behind where she hangs, and the Ring of Power at its
    # edge: her body hides both (262, 38..74) while she is there
    c.ellipse_ombree(img, (256, 39, 268, 50), (70, 58, 48), contraste=0.5)
    d.ellipse((258, 41, 266, 48), fill=(8, 6, 6))
    if anneau:
        d.ellipse((259, 47, 265, 51), outline=(255, 214, 90), width=1)
    if dort:
        # asleep in her hole: two closed eyes in the dark, a leg hooked over the rim
        for x in (260, 264):
            d.arc((x - 1.5, 42, x + 1.5, 45), 20, 160, fill=(230, 190, 180), width=1)
        d.line((258, 47, 256, 50, 257, 53), fill=(30, 22, 24), width=2)
        d.line((266, 47, 268, 50, 267, 53), fill=(30, 22, 24), width=2)
    # cobwebs in the dark corner of the vault and on the ceiling; the corner's are thick with dust
    voile, dv = c.masque(img)
    dv.polygon([(226, 14), (282, 14), (270, 34)], fill=90)
    dv.polygon([(226, 14), (236, 66), (226, 74)], fill=110)
    dv.polygon([(226, 14), (262, 52), (250, 60)], fill=60)
    c.voile(img, (190, 186, 176), voile, 0.8, flou=1)
    for (cx, cy, r) in ((226, 14, 60), (470, 2, 40)):
        rayons = 9 if cx < 300 else 7
        for a in np.linspace(0, math.pi / 2, rayons) + (0.1 if cx > 300 else 0):
            d.line((cx, cy, cx + math.cos(a) * r, cy + math.sin(a) * r), fill=(150, 150, 150))
        tours = 7 if cx < 300 else 5
        for k in range(1, tours):
            rr = r * k / tours
            pts = [(cx + math.cos(a) * rr, cy + math.sin(a) * rr) for a in np.linspace(0, math.pi / 2, rayons)]
            d.line(pts, fill=(130, 130, 130))


def _rideau(img, ouvert):
    d = ImageDraw.Draw(img)
    x1, y1, x2, y2 = c.dans_la_salle("RIDEAU_TIRE")
    # the cupboard in the wall (behind the curtain)
    d.rectangle((x1 + 4, y1 + 8, x2 - 4, y2 - 2), fill=(40, 28, 20))
    c.texture_bois(img, (x1 + 6, y1 + 10, x2 - 6, y2 - 4), (70, 46, 28), 231, vertical=False)
    for y in (y1 + 44, y1 + 72):
        d.rectangle((x1 + 6, y, x2 - 6, y + 3), fill=(110, 76, 44))
    d.rectangle((x1 + 6, y1 + 10, x2 - 6, y1 + 13), fill=(20, 14, 10))
    # jars on the shelves
    for (x, y, col) in ((176, 102 + 60, (90, 110, 60)), (182, 160, (110, 60, 50)), (150, 188, (70, 70, 90)),
                        (176, 186, (120, 100, 60))):
        c.ellipse_ombree(img, (x - 5, y - 10, x + 5, y), col, contraste=0.5)
    # the rod
    d.line((x1 - 2, y1 + 2, x2 + 2, y1 + 2), fill=(70, 60, 50), width=3)
    rouge = (150, 30, 30)
    # open or closed, the cloth stays within the curtain's piece (141..192, 112..201), or a thread of
    # the other state would remain beside it
    if not ouvert:
        m, dm = c.masque(img)
        xd, yb = x2 - 1, y2 - 1
        pts = [(x1, y1 + 3), (xd, y1 + 3), (xd - 1, yb - 6), (xd - 7, yb - 1), (xd - 13, yb - 5), (xd - 21, yb),
               (xd - 29, yb - 4), (xd - 37, yb), (x1 + 6, yb - 6), (x1 + 2, yb)]
        dm.polygon(pts, fill=255)
        t = Image.new("RGB", img.size)
        _drape(t, (x1, y1, x2, y2), rouge, 232)
        img.paste(t, (0, 0), m)
        # holes in the ragged cloth
        for (x, y) in ((156, 160), (178, 140), (168, 186)):
            d.ellipse((x, y, x + 4, y + 3), fill=(30, 20, 16))
    else:
        # drawn aside, bunched at the left
        m, dm = c.masque(img)
        dm.polygon([(x1, y1 + 3), (x1 + 12, y1 + 3), (x1 + 9, y1 + 40), (x1 + 12, y2 - 3), (x1 + 2, y2 - 1),
                    (x1, y1 + 60)], fill=255)
        t = Image.new("RGB", img.size)
        _drape(t, (x1 - 2, y1, x1 + 14, y2 + 2), rouge, 233, plis=4)
        img.paste(t, (0, 0), m)


def _drape(img, box, couleur, seed, plis=9):
    x1, y1, x2, y2 = box
    w = x2 - x1
    xs = np.arange(w, dtype=np.float32)
    rnd = np.random.default_rng(seed)
    phase = rnd.uniform(0, 6)
    ondes = 0.75 + 0.3 * np.sin(xs / max(1, w) * plis * 2 * math.pi + phase)
    a = np.zeros((y2 - y1, w, 3), np.float32) + np.array(couleur, np.float32)
    a *= ondes[None, :, None]
    img.paste(c.depuis_tableau(a), (x1, y1))
    c.bruit(img, box, 6, seed + 1)


def _porte(img, ouverte):
    """The great door of the cellar in its carved stone frame."""
    d = ImageDraw.Draw(img)
    # frame: left post and lintel carved with runes
    c.degrade(img, (465, 97, 540, 117), (150, 134, 112), (110, 96, 80))
    c.degrade(img, (465, 115, 478, 241), (150, 134, 112), (110, 96, 80))
    c.degrade(img, (534, 115, 544, 241), (130, 116, 96), (96, 84, 70))
    # the left post's runes are carved; the lintel's are cut too, and glow once the light is laid on
    for k in range(7):
        _rune(d, 469, 122 + k * 16, 3 + k, (56, 46, 36), (168, 150, 124))
    for k, x in enumerate(RUNES_LINTEAU):
        _rune(d, x, 103, k, (56, 46, 36), (168, 150, 124))
    x1, y1, x2, y2 = 478, 117, 534, 241
    if ouverte:
        # the way beyond: a blue light, steps going up into mist
        c.degrade(img, (x1, y1, x2, y2), (40, 80, 160), (10, 20, 50))
        c.lueur(img, ((x1 + x2) // 2, y1 + 40), 50, (80, 120, 200), 0.9, box=(x1, y1, x2, y2))
        for k in range(5):
            y = y2 - 12 - k * 12
            d.rectangle((x1 + 10 + k * 3, y, x2 - 10 - k * 3, y + 4), fill=(30 + k * 14, 50 + k * 16, 90 + k * 20))
        # the leaf swung open against the wall
        d.polygon([(x1, y1), (x1 + 8, y1 + 8), (x1 + 8, y2 - 4), (x1, y2)], fill=(50, 30, 20))
        d.line((x1 + 8, y1 + 8, x1 + 8, y2 - 4), fill=(90, 60, 40))
    else:
        c.texture_bois(img, (x1, y1, x2, y2), (64, 40, 26), 241, vertical=True, planche=9)
        for y in (y1 + 16, y1 + 60, y2 - 20):
            d.rectangle((x1, y, x2 - 1, y + 5), fill=(40, 38, 40))
            for x in range(x1 + 4, x2 - 2, 8):
                c.ellipse_ombree(img, (x - 2, y, x + 2, y + 5), (120, 120, 130), contraste=0.6)
        # the keyhole: dark here, its blue light is laid on after the cellar's light (_magie)
        d.ellipse((517, 172, 523, 178), fill=(20, 24, 40))
        d.polygon([(518, 177), (522, 177), (524, 188), (516, 188)], fill=(20, 24, 40))


# the runes: strokes in a 4 x 8 box
RUNES = (
    [[(0, 0), (0, 8)], [(0, 3), (4, 0)], [(0, 5), (4, 2)]],
    [[(0, 8), (0, 0), (4, 3), (4, 8)]],
    [[(0, 0), (0, 8)], [(0, 2), (3, 4), (0, 6)]],
    [[(0, 0), (0, 8)], [(0, 0), (4, 3)], [(0, 3), (4, 6)]],
    [[(0, 0), (0, 8)], [(0, 0), (3, 2), (0, 4), (4, 8)]],
    [[(4, 0), (0, 4), (4, 8)]],
    [[(0, 0), (4, 8)], [(4, 0), (0, 8)]],
    [[(0, 0), (0, 8)], [(4, 0), (4, 8)], [(0, 2), (4, 6)]],
    [[(2, 0), (2, 8)], [(0, 3), (4, 5)]],
    [[(0, 0), (0, 8)], [(0, 0), (3, 2), (0, 4)]],
)
# the lintel's runes leave out the span of the torch's handle (517..527) that hangs in front of it
RUNES_LINTEAU = (481, 488, 495, 502, 509, 530)


def _rune(d, x, y, k, creux, bord=None):
    for trait in RUNES[k % len(RUNES)]:
        if bord:
            d.line([(x + px + 1, y + py + 1) for px, py in trait], fill=bord)
        d.line([(x + px, y + py) for px, py in trait], fill=creux)


def _magie(img, etat):
    """What shines by itself, laid on after the light: the lintel's runes, the blue keyhole."""
    m, dm = c.masque(img)
    for k, x in enumerate(RUNES_LINTEAU):
        _rune(dm, x, 103, k, 255)
    halo = m.filter(ImageFilter.GaussianBlur(1.5)).point(lambda v: min(255, v * 2))
    c.voile(img, (60, 130, 170), halo, 0.35)
    c.voile(img, (130, 200, 220), m, 0.6)
    if not etat["porte"]:
        c.lueur(img, (520, 181), 13, (30, 80, 200), 1.0, box=(505, 166, 535, 196))
        d = ImageDraw.Draw(img)
        d.ellipse((517, 172, 523, 178), fill=(150, 200, 255))
        d.polygon([(518, 177), (522, 177), (524, 188), (516, 188)], fill=(150, 200, 255))
        d.line((519, 174, 519, 185), fill=(220, 240, 255))


def _platre(img, trou):
    """The patch of crumbling plaster above the door; trou 1 = the hole, 2 = the creature with coins."""
    d = ImageDraw.Draw(img)
    x1, y1, x2, y2 = c.dans_la_salle("CREATURE_TIMIDE")     # the wider of the two plaster pieces
    m, dm = c.masque(img)
    dm.polygon([(x1, y1 + 4), (x1 + 8, y1), (x2 - 2, y1 + 2), (x2, y2 - 6), (x2 - 6, y2), (x1 + 2, y2 - 2)], fill=255)
    t = Image.new("RGB", img.size)
    c.teinter(t, (x1, y1, x2 + 1, y2 + 1), (170, 160, 140), (210, 200, 180), 251, (8, 4, 2))
    img.paste(t, (0, 0), m)
    d.line([(x1 + 4, y1 + 6), (x1 + 10, y1 + 12), (x1 + 8, y1 + 18)], fill=(90, 80, 70))
    d.line([(x1 + 14, y1 + 4), (x1 + 16, y1 + 10), (x1 + 22, y1 + 14)], fill=(90, 80, 70))
    if trou:
        d.ellipse((x1 + 5, y1 + 5, x2 - 5, y2 - 4), fill=(16, 10, 8))
        d.arc((x1 + 4, y1 + 4, x2 - 4, y2 - 3), 180, 300, fill=(120, 110, 96), width=2)
        for (x, y) in ((x1 + 3, y2 - 2), (x1 + 12, y2 - 2), (x2 - 4, y2 - 3)):
            d.rectangle((x, y, x + 2, y + 1), fill=(190, 180, 160))  # crumbs
    if trou == 2:
        # a timid creature holds out a handful of coins
        c.ellipse_ombree(img, (x1 + 7, y1 + 7, x2 - 7, y2 - 6), (130, 110, 150), contraste=0.5)
        d.ellipse((x1 + 9, y1 + 10, x1 + 12, y1 + 13), fill=(250, 250, 200))
        d.ellipse((x2 - 12, y1 + 10, x2 - 9, y1 + 13), fill=(250, 250, 200))
        d.point((x1 + 10, y1 + 11), fill=(0, 0, 0))
        d.point((x2 - 11, y1 + 11), fill=(0, 0, 0))
        for (x, y) in ((x1 + 9, y2 - 7), (x1 + 13, y2 - 6), (x1 + 11, y2 - 9)):
            d.ellipse((x, y, x + 4, y + 3), fill=(240, 200, 60), outline=(150, 110, 20))


def _niche_creature(img):
    """The wall niche where the small furry hungry creature shuffles its cards."""
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((386, 44, 419, 73), radius=8, fill=(60, 50, 40))
    d.rounded_rectangle((389, 47, 416, 72), radius=7, fill=(26, 20, 16))
    creature(img, -1)


def creature(img, carte):
    """The hungry creature, ribs showing, holding cards (carte: which card is lifted, -1 none)."""
    d = ImageDraw.Draw(img)
    fourrure = (140, 110, 80)
    c.ellipse_ombree(img, (393, 54, 413, 72), fourrure, contraste=0.5)
    c.ellipse_ombree(img, (395, 47, 411, 61), fourrure, contraste=0.5)
    d.polygon([(396, 50), (394, 44), (399, 48)], fill=fourrure)
    d.polygon([(410, 50), (412, 44), (407, 48)], fill=fourrure)
    d.ellipse((398, 52, 401, 55), fill=(250, 240, 160))
    d.ellipse((405, 52, 408, 55), fill=(250, 240, 160))
    d.point((399, 54), fill=(0, 0, 0))
    d.point((406, 54), fill=(0, 0, 0))
    d.arc((400, 56, 406, 60), 0, 180, fill=(60, 30, 20))
    for k in range(3):  # ribs
        d.arc((397, 60 + k * 3, 409, 64 + k * 3), 20, 160, fill=(100, 76, 54))
    # the cards
    base = [(396, 64, -20), (401, 65, 0), (406, 64, 20)]
    for i, (x, y, a) in enumerate(base):
        dy = -5 if i == carte else 0
        cc = Image.new("RGBA", (8, 11), (0, 0, 0, 0))
        dc = ImageDraw.Draw(cc)
        dc.rectangle((0, 0, 7, 10), fill=(240, 236, 220, 255), outline=(80, 60, 50, 255))
        dc.point((3, 4), fill=(200, 30, 30, 255))
        dc.point((4, 5), fill=(200, 30, 30, 255))
        cc = cc.rotate(a, expand=True, resample=Image.BICUBIC)
        img.paste(cc, (x - cc.width // 2 + 2, y + dy - 2), cc)


def _malfindus(img, yeux_fermes=False):
    """Malfindus, corporal of the trolls, seated at the card table; horns through his helmet."""
    peau = PEAU_MALF
    fonce = (30, 24, 18)
    k = c.Calque((190, 180, 330, 300))
    # body in a leather jerkin, metal shoulder pads
    k.boule((200, 228, 320, 302), (96, 72, 50), contour=fonce)
    k.ligne([(260, 236), (260, 300)], (60, 44, 30), 2)
    for y in (246, 262, 278):
        k.ellipse((257, y, 263, y + 5), (170, 150, 90))
    k.boule((210, 230, 242, 258), (140, 140, 150), contour=fonce, contraste=0.7)
    k.boule((278, 230, 310, 258), (120, 120, 130), contour=fonce, contraste=0.7)
    # thick arms resting on the table
    k.boule((204, 258, 252, 296), peau, contour=fonce)
    k.boule((272, 258, 320, 296), peau, contour=fonce)
    # big pointed ears
    k.polygone([(236, 218), (214, 208), (222, 216), (234, 232)], fonce)
    k.polygone([(235, 219), (217, 210), (224, 217), (234, 230)], tuple(int(v * 0.85) for v in peau))
    k.polygone([(286, 218), (308, 208), (300, 216), (288, 232)], fonce)
    k.polygone([(287, 219), (305, 210), (298, 217), (288, 230)], tuple(int(v * 0.75) for v in peau))
    # head
    k.boule((232, 200, 290, 248), peau, contour=fonce, contraste=0.55)
    # battered corporal's helmet, a dent in it, the stripes in front
    k.corde((229, 194, 293, 232), 180, 360, (112, 112, 120))
    k.arc((229, 194, 293, 232), 180, 360, fonce, 1)
    k.ligne([(229, 213), (293, 213)], (70, 70, 78), 3)
    k.arc((238, 198, 272, 222), 200, 255, (190, 190, 200), 2)
    k.polygone([(262, 199), (270, 203), (264, 208)], (70, 70, 78))
    k.polygone([(250, 204), (272, 204), (270, 210), (252, 210)], (190, 160, 60))
    k.ligne([(253, 207), (269, 207)], (120, 90, 30), 1)
    # horns through the helmet: left (214..272, 185..208), right (289..320, 201..228)
    k.polygone([(238, 206), (228, 196), (218, 188), (215, 185), (220, 193), (230, 207)], (224, 214, 184))
    k.ligne([(220, 191), (232, 203)], (160, 150, 120), 1)
    k.polygone([(286, 211), (298, 206), (312, 205), (319, 202), (313, 211), (296, 215)], (214, 204, 174))
    k.ligne([(300, 209), (315, 206)], (160, 150, 120), 1)
    # small red eyes under a heavy brow (234..288, 210..228)
    if yeux_fermes:
        for x in (249, 271):
            k.arc((x - 6, 213, x + 6, 223), 20, 160, fonce, 1.6)
    else:
        for x in (249, 271):
            k.ellipse((x - 5.5, 215, x + 5.5, 223), (236, 220, 180))
            k.ellipse((x - 3, 215.5, x + 3, 222.5), (210, 24, 20))
            k.ellipse((x - 1, 218, x + 1, 220), (20, 0, 0))
    k.ligne([(241, 213), (255, 216)], (50, 40, 20), 2)
    k.ligne([(279, 213), (265, 216)], (50, 40, 20), 2)
    # warty nose, a grumbling mouth with one tusk up
    k.boule((253, 220, 267, 233), tuple(int(v * 1.12) for v in peau), contraste=0.6)
    k.arc((246, 232, 276, 246), 200, 340, fonce, 2)
    k.polygone([(251, 237), (253, 229), (256, 237)], (240, 236, 210))
    k.poser(img)


def _table(img):
    d = ImageDraw.Draw(img)
    # the card table in front of Malfindus (245..298, 289..328) and under the second troll's fist
    d.polygon([(214, 288), (380, 288), (392, 300), (204, 300)], fill=(120, 80, 44))
    c.texture_bois(img, (204, 288, 392, 300), (120, 80, 44), 261, vertical=False)
    d.polygon([(204, 300), (392, 300), (392, 306), (204, 306)], fill=(70, 44, 24))
    for x in (212, 380):
        d.rectangle((x, 306, x + 8, 336), fill=(60, 40, 22))
    d.rectangle((250, 306, 296, 328), fill=(80, 54, 30))   # front apron under the cards
    c.texture_bois(img, (250, 306, 296, 328), (84, 56, 32), 262, vertical=True, planche=11)
    # scattered cards and coins
    rnd = random.Random(263)
    for k in range(7):
        x, y = rnd.uniform(240, 300), rnd.uniform(289, 298)
        cc = Image.new("RGBA", (10, 7), (0, 0, 0, 0))
        ImageDraw.Draw(cc).rectangle((0, 0, 9, 6), fill=(230, 226, 210, 255), outline=(90, 70, 60, 255))
        ImageDraw.Draw(cc).point((4, 3), fill=(200, 20, 20, 255) if k % 2 else (20, 20, 20, 255))
        cc = cc.rotate(rnd.uniform(-40, 40), expand=True, resample=Image.BICUBIC)
        img.paste(cc, (int(x), int(y)), cc)
    for k in range(5):
        x, y = rnd.uniform(252, 292), rnd.uniform(291, 298)
        d.ellipse((x, y, x + 5, y + 3), fill=(230, 190, 60), outline=(140, 100, 20))


def _troll2(img, oeil_ferme=False):
    """The second troll: huge, seated on a stool on the right, cards held to his chest."""
    d = ImageDraw.Draw(img)
    peau = PEAU_TROLL
    clair = tuple(int(v * 1.12) for v in peau)
    fonce = (28, 26, 18)
    # stool
    d.rectangle((410, 350, 520, 360), fill=(80, 56, 30))
    for x in (416, 508):
        d.rectangle((x, 360, x + 7, 392), fill=(70, 48, 26))
    k = c.Calque((316, 200, 544, 401))
    # hunched body in a ragged tunic, the belly bulging out
    k.boule((370, 262, 542, 366), (104, 76, 52), contour=fonce)
    for i in range(7):
        x = 388 + i * 20
        k.polygone([(x, 350), (x + 12, 350), (x + 6, 364)], (84, 60, 40))
    k.boule((404, 298, 516, 360), clair, contour=fonce)
    k.arc((426, 322, 496, 356), 20, 160, (90, 90, 60), 2)
    k.ellipse((456, 334, 462, 340), (80, 80, 56))
    k.ligne([(396, 300), (520, 300)], (150, 120, 70), 3)                  # a rope belt
    # thighs, and the big bare feet with long toenails (463..536, 359..399)
    k.boule((436, 336, 500, 380), peau, contour=fonce)
    k.boule((486, 332, 540, 376), peau, contour=fonce)
    k.boule((460, 370, 514, 399), peau, contour=fonce, contraste=0.6)
    k.boule((494, 366, 538, 397), tuple(int(v * 0.95) for v in peau), contour=fonce, contraste=0.6)
    for (x, y) in ((464, 386), (472, 390), (481, 392), (498, 383), (507, 387), (516, 388), (526, 386)):
        k.polygone([(x, y), (x + 6, y), (x + 3, y + 8)], (224, 214, 160))
    # the arm with its fist on the table (326..375, 289..346)
    k.boule((348, 278, 404, 320), peau, contour=fonce)
    k.boule((328, 288, 376, 332), clair, contour=fonce, contraste=0.6)
    for i in range(3):
        k.arc((333 + i * 12, 298, 347 + i * 12, 312), 180, 360, (70, 64, 40), 1.5)
    k.ligne([(340, 318), (362, 318)], (70, 64, 40), 1.5)
    # the other arm holding the cards close to the chest (465..533, 242..288)
    k.boule((488, 258, 542, 306), peau, contour=fonce)
    k.poser(img)
    for i, a in enumerate((-24, -9, 6, 21)):
        cc = Image.new("RGBA", (18, 26), (0, 0, 0, 0))
        dc = ImageDraw.Draw(cc)
        dc.rounded_rectangle((0, 0, 17, 25), radius=2, fill=(236, 232, 216, 255), outline=(70, 50, 40, 255))
        dc.text((9, 13), "♥♠♦♣"[i], font=c.police(12, serif=False), anchor="mm",
                fill=(200, 20, 20, 255) if i % 2 == 0 else (20, 20, 20, 255))
        cc = cc.rotate(a, expand=True, resample=Image.BICUBIC)
        img.paste(cc, (474 + i * 11, 243 + int(abs(i - 1.5) * 3)), cc)
    k = c.Calque((316, 200, 544, 300))
    k.boule((482, 262, 522, 290), clair, contour=fonce, contraste=0.6)   # the fingers over the cards
    for i in range(3):
        k.arc((484 + i * 11, 264, 496 + i * 11, 276), 180, 360, (80, 80, 50), 1.2)
    # huge warty head (321..464, 208..288), the jaw jutting forward
    k.polygone([(330, 236), (318, 226), (326, 246)], fonce)
    k.polygone([(458, 236), (470, 226), (462, 246)], fonce)
    k.boule((326, 206, 462, 284), peau, contour=fonce, contraste=0.6)
    k.boule((356, 244, 438, 292), tuple(int(v * 0.96) for v in peau), contour=fonce, contraste=0.5)
    rnd = random.Random(271)
    for _ in range(18):
        x, y = rnd.uniform(338, 452), rnd.uniform(212, 282)
        r = rnd.uniform(1.5, 3.5)
        if 366 < x < 390 and 228 < y < 250:
            continue
        k.boule((x - r, y - r, x + r, y + r), clair, contraste=0.7)
    # brows, and the squinting eyes; the left one blinks: it is laid on below
    k.ligne([(366, 230), (390, 235)], (56, 48, 28), 3)
    k.arc((403, 232, 419, 246), 200, 340, fonce, 2)
    k.ligne([(398, 234), (424, 227)], (56, 48, 28), 3)
    # big nose, and a mouth wide open to protest
    k.boule((383, 238, 409, 262), clair, contour=fonce, contraste=0.6)
    k.corde((368, 254, 428, 288), 0, 180, (66, 18, 18))
    k.ellipse((386, 270, 410, 284), (160, 64, 64))
    for x in (376, 416):
        k.polygone([(x - 2.5, 266), (x + 3, 266), (x, 255)], (232, 226, 200))
    # a few bristles on the skull, lit by the torch
    for x in range(352, 440, 7):
        k.ligne([(x, 212), (x - 3, 203)], (56, 48, 28), 1.5)
    k.arc((332, 210, 456, 286), 205, 300, (196, 200, 150), 1.5)
    k.poser(img)
    _oeil_troll2(img, oeil_ferme, fonce)


def _oeil_troll2(img, ferme, fonce):
    """The second troll's blinking eye, open or shut, kept within its piece:
    whatever the layer's smoothing spills outside is dropped, so both states agree around it."""
    avant = img.copy()
    k = c.Calque((362, 224, 394, 254))
    if ferme:
        k.arc((372, 233, 384, 244), 20, 160, fonce, 2)
    else:
        k.ellipse((372, 234, 383.5, 243.5), (232, 222, 170))
        k.ellipse((375, 235.5, 381, 242.5), (150, 96, 20))
        k.ellipse((377, 238, 379, 240), (0, 0, 0))
    k.ligne([(366, 230), (390, 235)], (56, 48, 28), 3)
    k.poser(img)
    piece = c.dans_la_salle("TROLL_CLIGNE_2")
    dedans = img.crop(piece)
    img.paste(avant)
    img.paste(dedans, piece[:2])


def _encoches(d):
    """Tally marks scratched all over the square pillar (390..422, 74..205), in bundles of five."""
    rnd = random.Random(295)
    for y in range(80, 196, 15):
        for x in (393, 407):
            if rnd.random() < 0.15:
                continue
            dx = rnd.randint(-1, 2)
            n = 5 if rnd.random() < 0.75 else rnd.randint(1, 4)
            for i in range(min(n, 4)):
                xx = x + dx + i * 2
                d.line((xx + 1, y + 1, xx + 1, y + 9), fill=(70, 56, 44))
                d.line((xx, y, xx, y + 8), fill=(204, 184, 152))
            if n == 5:
                d.line((x + dx - 1, y + 7, x + dx + 8, y + 1), fill=(204, 184, 152))


def _fond_globe(img):
    """What stands behind the globe: the middle of the back wall and a stone plinth."""
    d = ImageDraw.Draw(img)
    c.texture_pierre(img, (288, 180, 374, 200), (110, 100, 90), 281, taille=(14, 8))
    d.line((288, 180, 374, 180), fill=(160, 150, 136))


def _globe(img):
    """The magic globe: a glowing violet bubble with Elfiria trapped inside, all of it within the
    globe's piece (273..383, 105..198)."""
    cx, cy, r = 329, 151, 45
    m, dm = c.masque(img)
    dm.ellipse((cx - r, cy - r, cx + r, cy + r), fill=255)
    bulle = Image.new("RGB", img.size)
    yy, xx = np.mgrid[0:img.height, 0:img.width].astype(np.float32)
    dist = np.sqrt((xx - cx) ** 2 + (yy - cy) ** 2) / r
    a = np.zeros((img.height, img.width, 3), np.float32)
    a += (np.array([120, 60, 200])[None, None, :] * (0.5 + 0.6 * dist[..., None] ** 2))
    bulle = c.depuis_tableau(a)
    img.paste(Image.blend(img, bulle, 0.75), (0, 0), m)
    # Elfiria inside, small, hands against the wall of the bubble
    elfe = figure_elfe(1, echelle=0.62)
    img.paste(elfe, (cx - elfe.width // 2, cy - elfe.height // 2 + 4), _masque_figure(elfe))
    # reflections and rim
    d = ImageDraw.Draw(img)
    d.ellipse((cx - r, cy - r, cx + r, cy + r), outline=(200, 160, 255), width=2)
    d.arc((cx - r + 8, cy - r + 8, cx + r - 8, cy + r - 8), 200, 250, fill=(240, 220, 255), width=3)
    d.ellipse((cx - 24, cy - 30, cx - 16, cy - 22), fill=(240, 230, 255))
    # the plinth it floats above
    d.polygon([(cx - 22, 195), (cx + 22, 195), (cx + 30, 198), (cx - 30, 198)], fill=(90, 80, 110))
    c.lueur(img, (cx, cy), r + 10, (70, 30, 100), 0.6, box=c.dans_la_salle("GLOBE_AVEC_ELFIRIA"))


def _masque_figure(fig):
    a = np.asarray(fig)
    return Image.fromarray((~np.all(a == 255, axis=-1) * 255).astype(np.uint8), "L")


def figure_elfe(pose, echelle=1.0):
    """Elfiria (and her brother Alminias, who shares these frames): the size of her cells, on pure white.

    An elf with long silver hair, pointed ears and a green tunic over a pale robe, a face
    neither girlish nor boyish so that it fits both. pose 0: arms down; 1: one hand raised;
    2: hand raised higher, waving.
    """
    W, H = c.taille("ELFIRIA")
    s = 4
    # drawn on a clear ground: reduced on white, her edges would pick up a pale fringe
    img = Image.new("RGBA", (W * s, H * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)

    def P(x, y):
        return (x * s, y * s)

    robe = (200, 210, 190)
    tunique = (60, 130, 80)
    peau = (236, 206, 180)
    cheveux = (226, 226, 236)
    # long hair behind the shoulders
    d.polygon([P(22, 12), P(40, 12), P(44, 40), P(18, 40)], fill=tuple(int(v * 0.8) for v in cheveux))
    # robe down to the feet
    d.polygon([P(22, 34), P(40, 34), P(46, 82), P(16, 82)], fill=robe)
    d.polygon([P(33, 34), P(40, 34), P(46, 82), P(36, 82)], fill=tuple(int(v * 0.82) for v in robe))
    # tunic with a belt
    d.polygon([P(21, 26), P(41, 26), P(43, 56), P(19, 56)], fill=tunique)
    d.polygon([P(33, 26), P(41, 26), P(43, 56), P(34, 56)], fill=tuple(int(v * 0.75) for v in tunique))
    d.rectangle((P(20, 44)[0], P(20, 44)[1], P(42, 46)[0], P(42, 46)[1]), fill=(170, 140, 60))
    d.line(P(31, 28) + P(31, 44), fill=(200, 170, 80), width=s)
    # feet
    d.ellipse(P(20, 80) + P(28, 85), fill=(90, 70, 50))
    d.ellipse(P(33, 80) + P(41, 85), fill=(80, 60, 44))
    # arms
    manche = tuple(int(v * 0.9) for v in tunique)
    d.line(P(22, 29) + P(17, 50), fill=manche, width=4 * s)
    d.ellipse(P(15, 48) + P(20, 53), fill=peau)
    if pose == 0:
        d.line(P(40, 29) + P(45, 50), fill=manche, width=4 * s)
        d.ellipse(P(42, 48) + P(47, 53), fill=peau)
    elif pose == 1:
        d.line(P(40, 29) + P(49, 36), fill=manche, width=4 * s)
        d.line(P(49, 36) + P(52, 24), fill=manche, width=4 * s)
        d.ellipse(P(49, 19) + P(55, 25), fill=peau)
    else:
        d.line(P(40, 29) + P(50, 30), fill=manche, width=4 * s)
        d.line(P(50, 30) + P(56, 17), fill=manche, width=4 * s)
        d.ellipse(P(53, 11) + P(59, 17), fill=peau)
    # neck and head
    d.rectangle(P(29, 22) + P(33, 27), fill=peau)
    d.ellipse(P(23, 6) + P(39, 24), fill=peau)
    # pointed ears
    d.polygon([P(23, 14), P(17, 9), P(24, 18)], fill=peau)
    d.polygon([P(39, 14), P(45, 9), P(38, 18)], fill=tuple(int(v * 0.9) for v in peau))
    # hair: a fringe and long locks framing the face
    d.chord(P(22, 3) + P(40, 17), 180, 360, fill=cheveux)
    d.polygon([P(22, 10), P(25, 10), P(24, 30), P(20, 32)], fill=cheveux)
    d.polygon([P(37, 10), P(40, 10), P(42, 32), P(38, 30)], fill=tuple(int(v * 0.9) for v in cheveux))
    # a thin silver circlet with a green stone
    d.arc(P(22, 5) + P(40, 15), 190, 350, fill=(190, 190, 200), width=s)
    d.ellipse(P(30, 5) + P(32, 7), fill=(60, 200, 120))
    # face: calm, almond eyes, a faint smile
    for x in (27, 35):
        d.ellipse(P(x - 2, 14) + P(x + 2, 17), fill=(232, 232, 236))
        d.ellipse(P(x - 1, 14) + P(x + 1, 17), fill=(50, 110, 70))
    d.line(P(25, 12) + P(29, 12), fill=(150, 150, 160), width=s // 2)
    d.line(P(33, 12) + P(37, 12), fill=(150, 150, 160), width=s // 2)
    d.line(P(31, 17) + P(31, 19), fill=(200, 160, 140), width=s // 2)
    d.arc(P(28, 18) + P(34, 22), 20, 160, fill=(170, 90, 80), width=s // 2)
    taille = (int(W * echelle), int(H * echelle)) if echelle != 1.0 else (W, H)
    # reduced with premultiplied alpha so that edge pixels keep her own colours; a pixel is hers
    # when she covers at least half of it, and she never uses pure white (the key of the overlays)
    petit = np.asarray(img.convert("RGBa").resize(taille, Image.LANCZOS).convert("RGBA"))
    a = np.minimum(petit[..., :3], 254)
    a[petit[..., 3] < 128] = 255
    return Image.fromarray(np.ascontiguousarray(a), "RGB")


# ---------------------------------------------------------------- the room

def _eclat_anneau(img):
    """The ring catches the torchlight: painted after the light, a warm halo and a four-point star."""
    c.lueur(img, (264, 48), 16, (150, 112, 40), 1.0)
    d = ImageDraw.Draw(img)
    d.ellipse((259, 47, 265, 51), outline=(255, 220, 100), width=1)
    d.point((260, 48), fill=(254, 250, 220))
    etoile, de = c.masque(img)
    cx, cy = 265, 47
    de.line((cx - 8, cy, cx + 8, cy), fill=190)
    de.line((cx, cy - 8, cx, cy + 8), fill=190)
    de.line((cx - 3, cy, cx + 3, cy), fill=255, width=2)
    de.line((cx, cy - 3, cx, cy + 3), fill=255, width=2)
    de.line((cx - 2, cy - 2, cx + 2, cy + 2), fill=160)
    de.line((cx - 2, cy + 2, cx + 2, cy - 2), fill=160)
    c.voile(img, (255, 244, 190), etoile, 1.0, flou=0.4)
    d.point((cx, cy), fill=(254, 254, 250))


def _ronflement(img):
    """The spider asleep in her hole: a z and a bigger Z drifting up out of it."""
    d = ImageDraw.Draw(img)
    for (x, y, taille) in ((268, 33, 8), (275, 21, 11)):
        d.text((x, y), "z" if taille < 10 else "Z", font=c.police(taille, gras=True, serif=False),
               fill=(214, 220, 240))


def _scene(etat, ajout=None):
    img = Image.new("RGB", (600, 450))
    _murs(img)
    _sol(img)
    _escalier(img)
    _pilier(img, (155, 200, 196, 312), 291)                     # the thick pillar by the stairs
    _pilier(img, (390, 60, 423, 206), 292, clair_gauche=False)  # the square pillar in the middle
    # its corner shows: a lit front face and a side in shade, a shadow cast on the wall beside it
    a = c.en_tableau(img.crop((413, 60, 423, 206)))
    img.paste(c.depuis_tableau(a * 0.62), (413, 60))
    c.ombre_douce(img, (423, 66, 431, 206), 0.45, 2)
    d = ImageDraw.Draw(img)
    d.line((412, 60, 412, 205), fill=(196, 176, 150))
    d.line((390, 60, 390, 205), fill=(36, 30, 24))
    _encoches(d)
    # the pillar's foot and a gnawed bone against it
    c.texture_pierre(img, (146, 312, 190, 382), (130, 114, 96), 293, taille=(20, 12))
    d.line((146, 312, 190, 312), fill=(170, 156, 136), width=2)
    c.ombre_douce(img, (150, 370, 186, 380), 0.6, 2)
    d.line((154, 371, 178, 364), fill=(236, 230, 206), width=4)
    for (x, y) in ((152, 369), (153, 374), (178, 361), (181, 366)):
        d.ellipse((x - 3, y - 3, x + 3, y + 3), fill=(240, 234, 212))
    d.line((160, 368, 172, 365), fill=(200, 60, 50))   # still a bit of meat on it
    _fond_globe(img)
    _chaine(img)
    _toile(img, etat["anneau"], etat["dort"])
    _rideau(img, etat["rideau"])
    _porte(img, etat["porte"])
    _platre(img, etat["trou"])
    _niche_creature(img)
    _torche(img, 366, 60)
    _torche(img, 522, 62, fumee=True)
    _malfindus(img, etat["malf_yeux_fermes"])
    _table(img)
    _troll2(img, etat["troll_oeil_ferme"])
    if etat["fiole"]:
        _fiole(img)
    if etat["globe"]:
        _globe(img)
    if ajout:
        ajout(img)
    _eclairer(img)
    _lueurs(img)
    c.assombrir(img, (0, 0, 544, 401), 0.8, centre=(330, 200), rayon=430)
    _magie(img, etat)
    _reflets(img)
    if etat["anneau"]:
        _eclat_anneau(img)
    if etat["dort"]:
        _ronflement(img)
    c.cadre(img)
    return img


def _fiole(img):
    """The empty vial standing in the cupboard (153..167, 134..154)."""
    d = ImageDraw.Draw(img)
    c.ellipse_ombree(img, (154, 141, 166, 153), (180, 200, 210), contraste=0.4)
    d.rectangle((158, 135, 162, 142), fill=(180, 200, 210))
    d.rectangle((157, 134, 163, 137), fill=(120, 80, 40))
    d.point((157, 145), fill=(250, 250, 250))


_cache = {}


def _etat(**chg):
    e = dict(ETAT_BASE)
    e.update(chg)
    cle = tuple(sorted(e.items()))
    if cle not in _cache:
        _cache[cle] = _scene(e)
    return _cache[cle]


def dessiner_salle():
    return _etat().copy()


def _sans_blanc(piece):
    a = np.asarray(piece).copy()
    a[np.all(a == 255, axis=-1)] = 254
    return Image.fromarray(a, "RGB")


def _cellule_figure(dessin, box_scene, w, h, etat=None, apres=None):
    """Overlay cell: the pixels the figure changes in the room, pure white elsewhere. `apres` changes
    the room under the figure too (the ring gone, hidden by the spider)."""
    x, y = box_scene
    avant = _etat(**(etat or {}))
    e = dict(ETAT_BASE)
    e.update(etat or {})
    e.update(apres or {})
    apres = _scene(e, dessin)
    a0 = np.asarray(avant.crop((x, y, x + w, y + h))).astype(np.int16)
    a1 = np.asarray(apres.crop((x, y, x + w, y + h))).copy()
    change = np.abs(a1.astype(np.int16) - a0).sum(axis=-1) > 0
    a1[np.all(a1 == 255, axis=-1)] = 254
    a1[~change] = 255
    return Image.fromarray(a1, "RGB")


def _eclairer_figure(fig, x, y):
    """Light a white-backed figure as if it stood at (x, y) in the cellar."""
    global _LUM
    if _LUM is None:
        _LUM = _lumiere()
    a = np.asarray(fig).astype(np.float32)
    blanc = np.all(a == 255, axis=-1)
    lum = _LUM[y:y + fig.height, x:x + fig.width]
    lum = np.clip(lum * 1.15, 0, 1.3)
    b = np.clip(a * lum, 0, 254)
    b[blanc] = 255
    return Image.fromarray(b.astype(np.uint8), "RGB")


def dessiner_pieces(planche):
    def couper(nom, **chg):
        c.coller_piece(planche, nom, _etat(**chg).crop(c.dans_la_salle(nom)))

    def cellule(nom, dessin):
        return _cellule_figure(dessin, c.zone_de(nom), *c.taille(nom))

    # opaque pieces cut from the room in each state
    couper("RIDEAU_TIRE", rideau=True)
    couper("TROLL_CLIGNE", malf_yeux_fermes=True)
    couper("TROLL_CLIGNE_2", troll_oeil_ferme=True)
    couper("PORTE_DU_MONDE_OUVERTE", porte=True)
    couper("TROU_DANS_LE_PLATRE", trou=1)
    couper("CREATURE_TIMIDE", trou=2)
    couper("GLOBE_AVEC_ELFIRIA", globe=True)

    # the vial: drawn over the clean room (curtain closed) yet seen inside the open cupboard,
    # so its cell carries the cupboard around it too, and no white at all
    c.coller_piece(planche, "FIOLE_DANS_LE_PLACARD",
                   _sans_blanc(_etat(rideau=True, fiole=True).crop(c.dans_la_salle("FIOLE_DANS_LE_PLACARD"))))

    # the hungry creature shuffling its cards: one card lifted in turn
    for k in range(c.images("TROLL_CARTES")):
        c.coller_piece(planche, "TROLL_CARTES", cellule("TROLL_CARTES", lambda im, k=k: creature(im, k)), k)

    # Portilias, the soul of the Door: a face of light in the wood
    def portilias(im):
        d = ImageDraw.Draw(im)
        m, dm = c.masque(im)
        dm.ellipse((493, 164, 521, 216), fill=255)
        c.voile(im, (120, 170, 255), m, 0.55, flou=3)
        c.ellipse_ombree(im, (497, 170, 517, 208), (170, 200, 250), contraste=0.4)
        for x in (502, 512):
            d.ellipse((x - 3, 182, x + 3, 188), fill=(20, 30, 80))
            d.point((x - 1, 184), fill=(220, 240, 254))
        d.line((507, 188, 506, 196), fill=(110, 140, 200))
        d.arc((500, 194, 514, 204), 20, 160, fill=(30, 40, 90), width=2)
        d.arc((496, 172, 518, 190), 200, 340, fill=(90, 120, 190), width=1)
    c.coller_piece(planche, "PORTILIAS", cellule("PORTILIAS", portilias))

    # the giant spider dropping from the corner of the vault
    def araignee(im):
        d = ImageDraw.Draw(im)
        d.line((262, 12, 262, 40), fill=(200, 200, 200))
        cx, cy = 262, 52
        noir = (26, 20, 24)
        for sgn in (-1, 1):
            for k, (a, l) in enumerate(((-0.6, 30), (-0.2, 34), (0.2, 32), (0.6, 26))):
                gx = cx + sgn * 8
                kx = gx + sgn * math.cos(a) * l * 0.6
                ky = cy + math.sin(a) * l * 0.6 - 10
                px = gx + sgn * math.cos(a) * l
                py = cy + math.sin(a) * l + 8
                d.line((gx, cy, kx, ky), fill=noir, width=3)
                d.line((kx, ky, px, py), fill=noir, width=2)
        c.ellipse_ombree(im, (cx - 14, cy - 4, cx + 14, cy + 22), (60, 40, 44), contraste=0.5)   # abdomen
        c.ellipse_ombree(im, (cx - 9, cy - 14, cx + 9, cy + 2), (50, 34, 38), contraste=0.5)
        d.polygon([(cx - 4, cy + 8), (cx + 4, cy + 8), (cx, cy + 16)], fill=(170, 30, 30))       # red mark
        for (x, y) in ((cx - 5, cy - 9), (cx - 2, cy - 10), (cx + 2, cy - 10), (cx + 5, cy - 9)):
            d.ellipse((x - 1.5, y - 1.5, x + 1.5, y + 1.5), fill=(255, 60, 40))
        d.line((cx - 3, cy + 1, cx - 5, cy + 5), fill=(220, 210, 190), width=2)                  # fangs
        d.line((cx + 3, cy + 1, cx + 5, cy + 5), fill=(220, 210, 190), width=2)
    # over her the ring does not shine: it is hidden, or gone once taken
    c.coller_piece(planche, "ARAIGNEE_MENACANTE", _cellule_figure(araignee, c.zone_de("ARAIGNEE_MENACANTE"),
                                                                  *c.taille("ARAIGNEE_MENACANTE"),
                                                                  apres=dict(anneau=False)))
    # the ring taken, she sleeps on in her hole
    c.coller_piece(planche, "ARAIGNEE_ENDORMIE", _cellule_figure(None, c.zone_de("ARAIGNEE_ENDORMIE"),
                                                                 *c.taille("ARAIGNEE_ENDORMIE"),
                                                                 apres=dict(anneau=False, dort=True)))

    # Elfiria's three frames (shared with her brother Alminias): the figure alone on white,
    # so it fits any room
    for k in range(c.images("ELFIRIA")):
        fig = figure_elfe(k)
        a = np.asarray(fig).astype(np.float32)
        blanc = np.all(a == 255, axis=-1)
        a = np.clip(a * np.array([0.92, 0.88, 0.84]), 0, 254)   # a candle-warm, dimmer light
        a[blanc] = 255
        c.coller_piece(planche, "ELFIRIA", Image.fromarray(a.astype(np.uint8), "RGB"), k)
