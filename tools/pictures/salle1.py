"""Room 1: the garden in front of Vorgal's manor, at dusk."""
import math
import random

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import commun as c

# what the room looks like on a new game; the pieces change one thing each
ETAT_BASE = dict(fen_g_sombre=False, fen_d_sombre=False, porte_ouverte=False, cave_ouverte=False,
                 grille_ouverte=False, poteau=False, pierre=True, alvus=True)

ARDOISE = (70, 76, 96)
PIERRE = (128, 124, 128)
LIERRE = (40, 86, 40)


# ---------------------------------------------------------------- pieces of scenery

def _ciel(img):
    c.degrade(img, (0, 0, 544, 120), (34, 26, 70), (96, 54, 106))
    c.degrade(img, (0, 120, 544, 200), (96, 54, 106), (196, 96, 84))
    c.degrade(img, (0, 200, 544, 260), (196, 96, 84), (238, 150, 80))
    # long thin clouds lit from below
    n = c.nuages_bruit(544, 240, 101, (128, 64, 32, 16), (0.45, 0.3, 0.15, 0.1))
    bandes = (np.sin(np.linspace(0, 9, 240))[:, None] * 0.5 + 0.5) * 0.35
    k = np.clip(n * 1.2 + bandes - 0.95, 0, 1)
    a = c.en_tableau(img.crop((0, 0, 544, 240)))
    y = np.linspace(0, 1, 240)[:, None, None]
    teinte = np.array([250, 150, 120], np.float32) * y + np.array([120, 80, 150], np.float32) * (1 - y)
    a = a * (1 - k[..., None] * 0.7) + teinte * k[..., None] * 0.7
    img.paste(c.depuis_tableau(a), (0, 0))
    d = ImageDraw.Draw(img)
    rnd = random.Random(3)
    for _ in range(40):
        x, y = rnd.randint(0, 543), rnd.randint(0, 90)
        v = rnd.randint(150, 230)
        d.point((x, y), fill=(v, v, min(255, v + 25)))
    # the first star, bright, over the right-hand sky
    for (x, y) in ((486, 28),):
        d.line((x - 4, y, x + 4, y), fill=(255, 250, 220))
        d.line((x, y - 4, x, y + 4), fill=(255, 250, 220))
        c.lueur(img, (x, y), 8, (120, 110, 90), 1.0)
    # the pale rising moon and two bats
    c.lueur(img, (392, 38), 50, (70, 60, 80), 0.7)
    c.ellipse_ombree(img, (376, 22, 408, 54), (240, 232, 206), contraste=0.22)
    d.ellipse((384, 30, 390, 36), fill=(214, 206, 180))
    d.ellipse((396, 42, 401, 46), fill=(218, 210, 186))
    for (bx, by, s) in ((360, 62, 1.0), (414, 72, 0.8)):
        pts = [(-8, -3), (-5, -1), (-3, -4), (-1, 0), (0, -1), (1, 0), (3, -4), (5, -1), (8, -3), (5, 2), (2, 1),
               (0, 3), (-2, 1), (-5, 2)]
        d.polygon([(bx + px * s, by + py * s) for px, py in pts], fill=(22, 14, 28))


def _collines(img):
    d = ImageDraw.Draw(img)
    rnd = random.Random(8)
    pts = [(0, 250)]
    for x in range(0, 560, 20):
        pts.append((x, 232 + 14 * math.sin(x / 60.0) + rnd.randint(-3, 3)))
    pts += [(544, 330), (0, 330)]
    d.polygon(pts, fill=(66, 48, 88))
    # far forest
    for x in range(0, 140, 6):
        h = rnd.randint(14, 30)
        d.polygon([(x - 5, 262), (x, 262 - h), (x + 5, 262)], fill=(44, 34, 62))
    d.rectangle((0, 260, 140, 330), fill=(44, 34, 62))
    c.bruit(img, (0, 220, 544, 330), 3, 9)


def _arbre_droit(img):
    """The bare tree on the right, behind the bushes, its branches over the roof."""
    d = ImageDraw.Draw(img)
    col = (38, 26, 30)
    d.polygon([(492, 300), (500, 170), (506, 130), (516, 130), (514, 175), (522, 300)], fill=col)
    rnd = random.Random(21)

    def branche(x, y, ang, long_, ep, prof):
        if prof == 0 or long_ < 4:
            return
        x2 = x + math.cos(ang) * long_
        y2 = y - math.sin(ang) * long_
        d.line((x, y, x2, y2), fill=col, width=max(1, int(ep)))
        for k in (-1, 1):
            branche(x2, y2, ang + k * rnd.uniform(0.3, 0.6), long_ * rnd.uniform(0.6, 0.75), ep * 0.65, prof - 1)

    branche(508, 140, math.radians(115), 34, 6, 6)
    branche(510, 150, math.radians(150), 40, 5, 6)
    branche(512, 145, math.radians(70), 30, 5, 5)
    branche(505, 165, math.radians(175), 32, 4, 5)


def _aile(img):
    """The low side wing on the right: wall under a slate roof."""
    d = ImageDraw.Draw(img)
    c.texture_pierre(img, (330, 128, 460, 300), (104, 100, 108), 31, taille=(12, 8), relief=0.5, douceur=0.4)
    # roof
    m, dm = c.masque(img)
    dm.polygon([(322, 138), (345, 98), (452, 104), (458, 138)], fill=255)
    toit = Image.new("RGB", img.size)
    _ardoises(toit, (320, 96, 460, 140), 33)
    img.paste(toit, (0, 0), m)
    d.line((322, 138, 458, 138), fill=(30, 28, 36), width=2)
    d.line((345, 98, 452, 104), fill=(150, 140, 150), width=1)
    # a few slates have slid down: a dark gap where each was, the slate askew below it
    for (x, y) in ((366, 111), (404, 121), (432, 113)):
        d.rectangle((x, y, x + 7, y + 4), fill=(24, 22, 30))
        d.polygon([(x + 2, y + 5), (x + 10, y + 7), (x + 9, y + 11), (x + 1, y + 9)], fill=(104, 112, 136))
        d.line((x + 1, y + 9, x + 9, y + 11), fill=(36, 38, 50))
    d.polygon([(384, 135), (392, 136), (391, 142), (383, 141)], fill=(98, 106, 130))   # one over the eave
    d.rectangle((385, 126, 392, 130), fill=(24, 22, 30))
    # a dark window of the wing, behind the bushes
    d.rectangle((400, 150, 420, 178), fill=(30, 26, 40))


def _ardoises(img, box, seed, base=ARDOISE):
    x1, y1, x2, y2 = box
    d = ImageDraw.Draw(img)
    rnd = random.Random(seed)
    d.rectangle(box, fill=tuple(int(v * 0.6) for v in base))
    rang = 0
    for y in range(y1, y2, 5):
        dec = 0 if rang % 2 == 0 else 4
        for x in range(x1 - dec, x2, 8):
            v = rnd.uniform(0.8, 1.2)
            col = tuple(int(min(255, ch * v)) for ch in base)
            d.rectangle((x, y, x + 7, y + 4), fill=col)
            d.line((x, y + 4, x + 7, y + 4), fill=tuple(int(ch * 0.5) for ch in base))
        rang += 1


def _facade(img):
    d = ImageDraw.Draw(img)
    # main block and the square corner tower that rises from its right side
    c.texture_pierre(img, (224, 100, 336, 346), PIERRE, 41, taille=(13, 8), relief=0.6, douceur=0.35)
    c.texture_pierre(img, (304, 0, 342, 140), (104, 100, 110), 42, taille=(12, 8), relief=0.6, douceur=0.3)
    c.degrade(img, (224, 338, 336, 346), (70, 66, 66), (56, 52, 52))  # plinth
    d.line((304, 0, 304, 100), fill=(70, 66, 74))
    d.line((341, 0, 341, 140), fill=(60, 56, 64))
    # the tower's crenels and its slit window
    for x in range(304, 342, 10):
        d.rectangle((x, 0, x + 5, 3), fill=(60, 50, 70))
    d.rectangle((320, 30, 325, 58), fill=(18, 14, 22))
    d.line((319, 30, 319, 58), fill=(160, 154, 160))
    # dusk light from the west on the left edges, shadow at the right
    c.degrade_h  # (kept simple: shading below)
    a = c.en_tableau(img.crop((224, 0, 342, 346)))
    xs = np.linspace(1.08, 0.78, a.shape[1])[None, :, None]
    a *= xs
    img.paste(c.depuis_tableau(a), (224, 0))
    # main roof, steep, a few slates missing
    m, dm = c.masque(img)
    dm.polygon([(226, 110), (266, 66), (276, 66), (306, 110)], fill=255)
    toit = Image.new("RGB", img.size)
    _ardoises(toit, (224, 64, 308, 112), 43)
    td = ImageDraw.Draw(toit)
    for (x, y) in ((250, 92), (276, 84), (262, 100)):
        td.rectangle((x, y, x + 7, y + 4), fill=(30, 26, 34))
    img.paste(toit, (0, 0), m)
    d.line((226, 110, 306, 110), fill=(36, 30, 40), width=2)
    d.line((226, 110, 266, 66), fill=(160, 140, 150))
    # pointed turret with the rusty rooster weathervane, both within the turret's zone
    d.polygon([(256, 58), (267, 32), (278, 58)], fill=(60, 64, 84))
    d.polygon([(267, 32), (278, 58), (270, 58)], fill=(42, 44, 60))
    d.rectangle((258, 58, 276, 68), fill=(104, 100, 108))
    rouille, sombre = (150, 78, 38), (96, 48, 26)
    d.line((267, 32, 267, 24), fill=sombre, width=1)
    d.line((262, 29, 272, 29), fill=sombre)
    d.point((262, 28), fill=rouille)
    d.point((272, 28), fill=rouille)
    # the rooster in profile, facing left: tail fanned up, a red comb
    d.polygon([(259, 22), (262, 19), (264, 20), (266, 23), (271, 22), (273, 17), (275, 19), (275, 23),
               (272, 26), (262, 26)], fill=rouille)
    d.line((262, 26, 272, 26), fill=sombre)
    d.line((258, 22, 259, 22), fill=(190, 120, 50))                 # beak
    d.line((262, 18, 263, 18), fill=(170, 40, 30))                  # comb
    d.point((261, 21), fill=(30, 20, 16))
    d.line((273, 18, 274, 20), fill=(190, 110, 56))                 # a last glint on the tail
    # brick chimney and its thread of smoke
    c.texture_brique(img, (286, 34, 302, 70), (150, 70, 50), 44, taille=(8, 4))
    d.rectangle((284, 30, 304, 35), fill=(110, 56, 40))
    fumee, fd = c.masque(img)
    for k in range(14):
        x = 294 + 6 * math.sin(k * 0.7) + k * 0.8
        y = 28 - k * 2.2
        fd.ellipse((x - 2 - k * 0.3, y - 2, x + 2 + k * 0.3, y + 2), fill=160 - k * 9)
    c.voile(img, (190, 180, 190), fumee, 0.9, flou=1.5)
    # damp streaks on the wall between the windows
    m, dm = c.masque(img)
    rnd = random.Random(45)
    for _ in range(7):
        x = rnd.randint(266, 294)
        y0 = 112 + rnd.randint(0, 30)
        y1 = 200 + rnd.randint(0, 30)
        w = rnd.randint(2, 4)
        dm.line((x, y0, x + rnd.randint(-2, 2), y1), fill=230, width=w)
        dm.ellipse((x - w, y0 - 2, x + w, y0 + 3), fill=230)        # the wet patch it runs from
    c.voile(img, (36, 48, 34), m, 0.75, flou=0.8)
    # the long crack in the front wall
    # (the oak's crown hides the left of this wall: the crack runs down its visible right part)
    fente = [(257, 123), (255, 130), (258, 137), (254, 145), (256, 152), (252, 161)]
    d.line([(x + 1, y) for x, y in fente], fill=(176, 170, 170), width=1)
    d.line(fente, fill=(28, 24, 28), width=2)
    d.line([(258, 137), (261, 141)], fill=(28, 24, 28))
    d.line([(254, 145), (250, 148)], fill=(28, 24, 28))


def _fenetre(img, box, allumee, croisillons=True, seed=0):
    x1, y1, x2, y2 = box
    d = ImageDraw.Draw(img)
    d.rectangle((x1 - 2, y1 - 2, x2 + 1, y2 + 2), fill=(150, 144, 140))    # stone frame
    d.rectangle((x1 - 3, y2 + 1, x2 + 2, y2 + 4), fill=(170, 164, 160))    # sill
    d.line((x1 - 3, y2 + 4, x2 + 2, y2 + 4), fill=(60, 56, 60))
    if allumee:
        c.degrade(img, (x1, y1, x2, y2), (255, 214, 110), (236, 150, 60))
        c.lueur(img, ((x1 + x2) // 2, (y1 + y2) // 2), (x2 - x1), (90, 50, 10), 0.5,
                box=(x1 - 1, y1 - 1, x2 + 1, y2 + 1))
        # a silhouette of furniture inside
        d.rectangle((x1 + 3, y2 - 9, x1 + 10, y2 - 1), fill=(150, 80, 40))
    else:
        c.degrade(img, (x1, y1, x2, y2), (26, 28, 50), (44, 40, 66))
        d.line((x1 + 2, y1 + 2, x1 + 8, y1 + 10), fill=(80, 80, 110))
    if croisillons:
        mx, my = (x1 + x2) // 2, (y1 + y2) // 2
        d.line((mx, y1, mx, y2), fill=(50, 34, 24), width=2)
        d.line((x1, my, x2, my), fill=(50, 34, 24), width=2)
    d.rectangle((x1, y1, x2 - 1, y2 - 1), outline=(60, 40, 28))


def _fenetres(img, etat):
    _fenetre(img, (231, 186, 260, 215), not etat["fen_g_sombre"])
    _fenetre(img, (299, 242, 324, 272), not etat["fen_d_sombre"])
    d = ImageDraw.Draw(img)
    # round bull's-eye attic window
    d.ellipse((300, 144, 325, 172), fill=(150, 144, 140))
    c.ellipse_ombree(img, (304, 148, 321, 168), (40, 40, 66), contraste=0.3)
    d.line((312, 148, 312, 168), fill=(60, 44, 30))
    d.line((304, 158, 321, 158), fill=(60, 44, 30))
    # small barred window, dark
    d.rectangle((302, 198, 326, 226), fill=(150, 144, 140))
    d.rectangle((305, 201, 323, 223), fill=(20, 18, 28))
    for x in range(307, 323, 4):
        d.line((x, 201, x, 223), fill=(90, 86, 96), width=1)
    d.line((305, 212, 323, 212), fill=(90, 86, 96))


def _niche(img):
    """The glass prison's niche in the wall, as it is once the glass is broken: litter and bones."""
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((230, 235, 257, 262), radius=6, fill=(150, 144, 140))
    d.rounded_rectangle((233, 238, 254, 260), radius=5, fill=(30, 24, 26))
    c.degrade(img, (234, 250, 254, 260), (70, 56, 36), (96, 76, 46))  # litter
    d.line((237, 256, 244, 254), fill=(220, 214, 190), width=1)           # gnawed bones
    d.line((246, 257, 251, 253), fill=(210, 204, 180), width=1)
    d.ellipse((236, 255, 238, 257), fill=(220, 214, 190))
    # shards left in the frame
    d.polygon([(233, 238), (238, 238), (233, 244)], fill=(170, 200, 210))
    d.polygon([(254, 260), (254, 253), (250, 260)], fill=(170, 200, 210))


def _porte_principale(img, ouverte):
    d = ImageDraw.Draw(img)
    x1, y1, x2, y2 = 229, 276, 257, 338
    d.rounded_rectangle((x1 - 3, y1 - 3, x2 + 3, y2 + 1), radius=14, fill=(146, 140, 136))
    d.line((x1 - 3, y1 + 11, x1 - 3, y2), fill=(90, 86, 90))
    if ouverte:
        # warm hall light behind the opened leaf
        d.rounded_rectangle((x1, y1, x2, y2), radius=12, fill=(200, 130, 60))
        c.degrade(img, (x1 + 6, y1 + 8, x2, y2), (250, 190, 100), (170, 100, 50))
        c.lueur(img, ((x1 + x2) // 2 + 3, y1 + 30), 30, (60, 30, 0), 0.6, box=(x1, y1, x2 + 1, y2 + 1))
        d.polygon([(x1, y1 + 8), (x1 + 8, y1 + 12), (x1 + 8, y2 - 2), (x1, y2)], fill=(70, 40, 22))  # leaf
        d.line((x1 + 8, y1 + 12, x1 + 8, y2 - 2), fill=(110, 70, 40))
        d.rectangle((x1 + 10, y2 - 16, x2 - 4, y2), fill=(140, 84, 40))   # hall floor
        d.line((x1 + 12, y2 - 6, x2 - 6, y2 - 6), fill=(110, 64, 30))
    else:
        t = Image.new("RGB", img.size)
        c.texture_bois(t, (x1, y1, x2 + 1, y2 + 1), (96, 60, 34), 51, vertical=True, planche=7)
        m, dm = c.masque(img)
        dm.rounded_rectangle((x1, y1, x2, y2), radius=12, fill=255)
        img.paste(t, (0, 0), m)
        for y in (y1 + 18, y2 - 14):
            d.rectangle((x1 + 1, y, x2 - 1, y + 3), fill=(52, 48, 50))
            for x in range(x1 + 3, x2 - 1, 6):
                d.point((x, y + 1), fill=(150, 150, 160))
        d.line((x1 + 14, y1 + 2, x1 + 14, y2), fill=(50, 30, 18))


def _porte_cave(img, ouverte):
    d = ImageDraw.Draw(img)
    x1, y1, x2, y2 = 297, 292, 327, 340
    d.rectangle((x1 - 2, y1 - 4, x2 + 2, y2), fill=(120, 116, 118))
    d.rectangle((x1 - 3, y1 - 6, x2 + 3, y1 - 3), fill=(96, 92, 96))
    if ouverte:
        d.rectangle((x1, y1, x2, y2), fill=(10, 8, 10))
        # steps going down into the dark
        for k in range(4):
            y = y1 + 18 + k * 7
            g = 70 - k * 15
            d.rectangle((x1 + 6 + k, y, x2 - 2, y + 3), fill=(g, g - 6, g - 10))
        d.polygon([(x1, y1), (x1 + 6, y1 + 3), (x1 + 6, y2 - 2), (x1, y2)], fill=(80, 50, 30))  # door swung in
        d.line((x1 + 6, y1 + 3, x1 + 6, y2 - 2), fill=(120, 80, 50))
        c.lueur(img, (x1 + 18, y1 + 22), 14, (40, 20, 0), 0.5, box=(x1, y1, x2 + 1, y2 + 1))
    else:
        t = Image.new("RGB", img.size)
        c.texture_bois(t, (x1, y1, x2 + 1, y2 + 1), (88, 58, 34), 52, vertical=True, planche=6)
        img.paste(t.crop((x1, y1, x2 + 1, y2 + 1)), (x1, y1))
        for y in (y1 + 6, y1 + 22, y2 - 8):
            d.rectangle((x1, y, x2, y + 2), fill=(46, 44, 48))
            d.point((x1 + 2, y + 1), fill=(160, 160, 170))
            d.point((x2 - 2, y + 1), fill=(160, 160, 170))
        # the lock
        d.rectangle((x2 - 9, y1 + 28, x2 - 3, y1 + 36), fill=(60, 58, 64))
        d.ellipse((x2 - 7, y1 + 30, x2 - 5, y1 + 32), fill=(10, 10, 10))
        d.line((x2 - 6, y1 + 32, x2 - 6, y1 + 34), fill=(10, 10, 10))


def _lierre(img, seed=61):
    """Ivy climbing the wall between the two doors, thick above, thinner near the ground."""
    rnd = random.Random(seed)
    d = ImageDraw.Draw(img)
    for (x1, y1, x2, y2, dens) in ((257, 232, 291, 270, 90), (262, 268, 290, 322, 110), (259, 320, 293, 346, 70)):
        for _ in range(dens):
            x = rnd.uniform(x1, x2)
            y = rnd.uniform(y1, y2)
            r = rnd.uniform(2, 4)
            v = rnd.uniform(0.7, 1.35)
            col = tuple(int(min(255, ch * v)) for ch in LIERRE)
            d.polygon([(x, y - r), (x + r, y), (x, y + r * 0.8), (x - r, y)], fill=col)
            if rnd.random() < 0.3:
                d.point((x - 1, y - 1), fill=(110, 160, 80))
    for x in (266, 276, 284):
        pts = [(x + 3 * math.sin(y / 7.0), y) for y in range(234, 346, 4)]
        d.line(pts, fill=(60, 44, 28), width=1)


def _pelouse(img):
    """The lawn, from the far hedges to the viewer, darker in front."""
    d = ImageDraw.Draw(img)
    c.teinter(img, (0, 292, 544, 401), (30, 54, 32), (66, 98, 52), 71, (32, 16, 8, 4))
    ombre = Image.linear_gradient("L").resize((544, 101)).point(lambda v: int(v * 0.4))
    c.degrade(img, (0, 300, 544, 401), (8, 12, 20), (8, 12, 20), masque=ombre)
    # a dark line of far hedges where the lawn meets the hills
    rnd = random.Random(70)
    for x in range(0, 544, 5):
        h = rnd.randint(3, 8)
        d.ellipse((x - 4, 292 - h, x + 5, 296), fill=(24, 40, 30))
    rnd = random.Random(72)
    for _ in range(1600):
        x, y = rnd.randint(0, 543), rnd.randint(296, 400)
        g = rnd.randint(50, 110) + (400 - y) // 6
        d.line((x, y, x + rnd.randint(-1, 1), y - rnd.randint(2, 4)), fill=(g // 2, g, g // 3))


def _sol(img, etat):
    d = ImageDraw.Draw(img)
    rnd = random.Random(72)
    # the band of earth along the front of the manor
    d.polygon([(220, 338), (340, 338), (352, 350), (214, 350)], fill=(80, 70, 60))
    # the gravel path from the doors to the front, spreading out on its right where the flat stone
    # lies in it; its left edge leaves the roll of wire's patch of lawn (200..236, 360..381) in the grass
    m, dm = c.masque(img)
    dm.polygon([(234, 342), (300, 342), (310, 368), (326, 378), (344, 382), (350, 401), (227, 401)], fill=255)
    gravier = Image.new("RGB", img.size)
    c.teinter(gravier, (200, 330, 356, 401), (120, 110, 96), (176, 164, 140), 73, (8, 4, 2))
    c.bruit(gravier, (200, 330, 356, 401), 14, 74)
    img.paste(gravier, (0, 0), m)
    for _ in range(80):
        x, y = rnd.randint(226, 348), rnd.randint(346, 399)
        if m.getpixel((x, y)):
            d.ellipse((x, y, x + 2, y + 1), fill=(200, 190, 170))
    # grass tufts along the path's ragged right edge
    for _ in range(16):
        t = rnd.uniform(0, 1)
        x, y = (310 + 16 * t, 368 + 10 * t) if t < 0.5 else (326 + 18 * t, 378 + 4 * t)
        d.line((x, y + 2, x + rnd.uniform(-2, 2), y - rnd.uniform(2, 5)), fill=(50, 84, 40))
    # a few bigger pebbles (307..314, 377..385)
    for (x, y, col) in ((307, 378, (204, 196, 178)), (311, 377, (168, 162, 150)), (308, 382, (150, 146, 136)),
                        (312, 381, (196, 186, 168))):
        d.ellipse((x, y, x + 3, y + 2), fill=col)
        d.point((x + 1, y), fill=tuple(min(255, v + 30) for v in col))
        d.line((x + 1, y + 3, x + 3, y + 3), fill=(84, 76, 64))
    # heap of dead leaves against the wall beside the cellar door
    rnd2 = random.Random(76)
    m, dm = c.masque(img)
    dm.polygon([(329, 323), (331, 306), (338, 292), (347, 284), (356, 290), (362, 304), (364, 323)], fill=255)
    tas = Image.new("RGB", img.size)
    c.teinter(tas, (326, 280, 366, 326), (70, 40, 18), (150, 90, 36), 77, (8, 4, 2))
    img.paste(tas, (0, 0), m)
    couleurs = [(186, 110, 40), (150, 84, 30), (204, 146, 56), (120, 62, 28), (170, 60, 30), (140, 120, 50)]
    for _ in range(170):
        x = rnd2.uniform(331, 362)
        y = rnd2.uniform(285, 322)
        if not m.getpixel((int(x), int(y))):
            continue
        col = rnd2.choice(couleurs)
        a = rnd2.uniform(0, math.pi)
        l = rnd2.uniform(2, 3.5)
        dx, dy = math.cos(a) * l, math.sin(a) * l * 0.6
        d.polygon([(x - dx, y - dy), (x - dy * 0.5, y + dx * 0.4), (x + dx, y + dy), (x + dy * 0.5, y - dx * 0.4)],
                  fill=col)
        if rnd2.random() < 0.3:
            d.line((x - dx, y - dy, x + dx, y + dy), fill=tuple(int(v * 0.6) for v in col))
    c.ombre_douce(img, (328, 318, 368, 328), 0.45, 2)
    # the flat grey stone sunk in the gravel; its piece (316..335, 384..392) must hold all of it
    if etat["pierre"]:
        d.ellipse((318, 388, 335, 392), fill=(84, 78, 68))
        c.ellipse_ombree(img, (317, 384, 334, 391), (150, 150, 146), contraste=0.5)
        d.line((322, 387, 329, 386), fill=(110, 110, 106))


def _buissons(img):
    rnd = random.Random(81)
    m, dm = c.masque(img)
    for _ in range(70):
        x, y = rnd.uniform(372, 530), rnd.uniform(190, 290)
        r = rnd.uniform(10, 20)
        dm.ellipse((x - r, y - r, x + r, y + r), fill=255)
    dm.rectangle((368, 250, 531, 298), fill=255)
    c.feuillage(img, m, (46, 86, 40), 82, nombre=420, rayons=(6, 11), lumiere=(-0.3, -0.7),
                chaleur=(36, 20, 0))


def _talus(img):
    """The earth bank at the foot of the bushes, roots showing, with a dark hole."""
    d = ImageDraw.Draw(img)
    m, dm = c.masque(img)
    dm.polygon([(336, 288), (338, 272), (342, 258), (352, 248), (366, 246), (380, 256), (386, 290), (366, 286),
                (352, 290)], fill=255)
    t = Image.new("RGB", img.size)
    c.teinter(t, (330, 240, 390, 306), (40, 30, 22), (96, 74, 52), 78, (12, 6, 3))
    img.paste(t, (0, 0), m)
    # the hole, black, with a lighter rim
    c.ellipse_ombree(img, (344, 259, 363, 278), (110, 90, 64), contraste=0.6)
    d.ellipse((346, 261, 361, 276), fill=(6, 4, 4))
    d.arc((346, 261, 361, 276), 200, 340, fill=(30, 22, 16), width=2)
    # roots coming out of the bank
    racine = (126, 98, 66)
    for pts in ([(366, 250), (360, 258), (364, 264)], [(340, 266), (346, 258), (352, 256)],
                [(362, 276), (368, 282), (372, 286)], [(372, 262), (380, 270)], [(340, 282), (348, 279)]):
        d.line(pts, fill=racine, width=2)
        d.line([(x + 1, y - 1) for x, y in pts], fill=(170, 140, 100), width=1)
    # grass tufts on the top edge of the bank
    rnd = random.Random(79)
    for _ in range(20):
        x = rnd.uniform(340, 382)
        y = 250 + abs(x - 362) * 0.25
        d.line((x, y, x + rnd.uniform(-2, 2), y - rnd.uniform(3, 6)), fill=(60, 100, 50))


def _muret(img):
    """The low wall of mossy stones on which Alvus sits."""
    c.texture_pierre(img, (362, 306, 530, 341), (136, 130, 120), 91, taille=(16, 10))
    d = ImageDraw.Draw(img)
    d.rectangle((360, 300, 531, 307), fill=(156, 150, 140))
    d.line((360, 300, 531, 300), fill=(190, 184, 170))
    d.line((531, 300, 531, 341), fill=(80, 76, 70))
    rnd = random.Random(92)
    for _ in range(70):
        x, y = rnd.randint(362, 528), rnd.randint(300, 336)
        d.ellipse((x, y, x + rnd.randint(2, 5), y + 2), fill=(70, 110, 50))
    c.ombre_douce(img, (362, 336, 536, 348), 0.45, 3)


def _alvus(img, ox, oy, bouche=0, d=None):
    """Alvus, the small grumpy stone guardian, 38 x 31 at (ox, oy); bouche 0 (shut) to 5 (wide)."""
    pierre = (156, 150, 142)
    fonce = (50, 46, 44)
    k = c.Calque((ox, oy, ox + 38, oy + 31))
    k.boule((ox + 4, oy + 13, ox + 34, oy + 31), (140, 134, 126), contour=fonce)          # body
    # little horns, then the big head
    k.polygone([(ox + 8, oy + 7), (ox + 3, oy + 0.5), (ox + 12, oy + 4)], (120, 114, 108))
    k.polygone([(ox + 30, oy + 7), (ox + 35, oy + 0.5), (ox + 26, oy + 4)], (110, 104, 98))
    k.boule((ox + 5, oy + 2, ox + 33, oy + 26), pierre, contour=fonce, contraste=0.55)
    # cracks and moss on the stone
    k.ligne([(ox + 27, oy + 4), (ox + 25, oy + 8), (ox + 27, oy + 10)], (100, 96, 90), 0.8)
    k.ellipse((ox + 7, oy + 4, ox + 11, oy + 7), (90, 120, 60))
    # heavy brows and grumpy yellow eyes
    k.ligne([(ox + 10, oy + 8.5), (ox + 17, oy + 10.5)], (70, 66, 62), 2)
    k.ligne([(ox + 28, oy + 8.5), (ox + 21, oy + 10.5)], (70, 66, 62), 2)
    for x in (ox + 14, ox + 24):
        k.ellipse((x - 2.3, oy + 10.5, x + 2.3, oy + 14.5), (244, 206, 80))
        k.ellipse((x - 0.8, oy + 11.8, x + 0.8, oy + 13.6), (20, 10, 0))
    # the big mouth
    ouv = [1, 2, 4, 6, 8, 10][bouche]
    my = oy + 18
    k.corde((ox + 9, my - 2, ox + 29, my + ouv + 2), 0, 180, (64, 20, 20))
    k.ligne([(ox + 9, my), (ox + 29, my)], (50, 40, 40), 1)
    if ouv >= 4:
        k.ellipse((ox + 15, my + ouv - 2.5, ox + 23, my + ouv + 1), (196, 84, 84))        # tongue
    for x in (ox + 12, ox + 25):
        k.polygone([(x, my), (x + 2.2, my), (x + 1.1, my + 3)], (240, 236, 220))
    # stubby arms resting on the wall
    k.boule((ox + 1, oy + 22, ox + 9.5, oy + 30.5), (128, 122, 116), contour=fonce)
    k.boule((ox + 28.5, oy + 22, ox + 37, oy + 30.5), (118, 112, 106), contour=fonce)
    k.poser(img)


def _chene(img):
    """The old oak on the left: gnarled trunk with a closed bark eyelid, heavy dark foliage."""
    d = ImageDraw.Draw(img)
    # trunk with flared roots
    tronc = [(150, 150), (160, 186), (158, 230), (154, 280), (150, 310), (138, 336), (128, 346), (150, 344),
             (166, 336), (180, 346), (194, 336), (212, 346), (234, 346), (216, 330), (208, 300), (204, 250),
             (204, 200), (214, 170), (226, 150), (200, 176), (184, 160), (172, 178)]
    m, dm = c.masque(img)
    dm.polygon(tronc, fill=255)
    ecorce = Image.new("RGB", img.size)
    c.texture_bois(ecorce, (130, 180, 230, 346), (92, 72, 56), 101, vertical=True)
    c.teinter(ecorce, (130, 180, 230, 346), (60, 46, 36), (110, 90, 70), 102, (12, 6, 3), masque=None)
    img.paste(ecorce, (0, 0), m)
    rnd = random.Random(103)
    for _ in range(30):
        x = rnd.randint(156, 204)
        y = rnd.randint(190, 330)
        d.line((x, y, x + rnd.randint(-2, 2), y + rnd.randint(8, 20)), fill=(46, 34, 26))
    # shade on the right side of the trunk
    a = c.en_tableau(img.crop((150, 186, 230, 346)))
    xs = np.clip(np.linspace(1.15, 0.6, 80), 0, 2)[None, :, None]
    sh = c.en_tableau(img.crop((150, 186, 230, 346)))
    mm = np.asarray(m.crop((150, 186, 230, 346)), np.float32)[..., None] / 255
    img.paste(c.depuis_tableau(a * (1 - mm) + a * xs * mm), (150, 186))
    # the sleeping eye: a bark eyelid, closed
    oeil_ferme(img, d)
    # a knot hole lower down
    d.ellipse((170, 290, 178, 300), fill=(30, 20, 16))
    # foliage: dense dark mass crowning the trunk, lit by the sunset on its right
    m, dm = c.masque(img)
    for _ in range(60):
        x, y = rnd.uniform(120, 232), rnd.uniform(0, 170)
        r = rnd.uniform(14, 28)
        dm.ellipse((x - r, y - r, x + r, y + r), fill=255)
    dm.rectangle((130, 0, 221, 150), fill=255)
    for x in range(116, 236, 9):
        y = 170 + 14 * math.sin(x * 0.13) + rnd.uniform(0, 10)
        dm.ellipse((x - 10, y - 14, x + 10, y + 8), fill=255)
    c.feuillage(img, m, (44, 84, 44), 104, nombre=520, rayons=(6, 12), lumiere=(0.55, -0.5),
                chaleur=(40, 18, 0))
    # warm rim light from the sunset on the right edge of the crown
    c.lueur(img, (230, 120), 60, (60, 30, 10), 0.6)


OEIL = (180, 224)  # centre of the prophetic eye on the trunk


def oeil_ferme(img, d):
    cx, cy = OEIL
    # a swelling of the bark with a heavy brow; the lid is shut, its lashes resting on the cheek
    c.ellipse_ombree(img, (cx - 18, cy - 13, cx + 18, cy + 13), (112, 90, 70), contraste=0.6)
    d.arc((cx - 18, cy - 18, cx + 18, cy + 4), 200, 340, fill=(50, 36, 26), width=3)
    c.ellipse_ombree(img, (cx - 14, cy - 8, cx + 14, cy + 6), (128, 104, 82), contraste=0.5)
    d.arc((cx - 14, cy - 10, cx + 14, cy + 4), 20, 160, fill=(28, 18, 12), width=2)
    for k in (-9, -4, 1, 6, 10):
        x = cx + k
        y = cy + 4 - abs(k) // 4
        d.line((x, y, x + k * 0.2, y + 3), fill=(36, 24, 16))


def oeil_ouvert(img, d):
    """The eye once awake: wide enough to stare at you, but under a heavy, contented lid that also
    fits its doze once everyone has his treasure back (the same piece shows both)."""
    cx, cy = OEIL
    c.ellipse_ombree(img, (cx - 18, cy - 13, cx + 18, cy + 13), (112, 90, 70), contraste=0.6)
    d.arc((cx - 18, cy - 20, cx + 18, cy + 2), 200, 340, fill=(50, 36, 26), width=3)
    d.ellipse((cx - 16, cy - 11, cx + 16, cy + 11), fill=(60, 44, 34))
    d.ellipse((cx - 13, cy - 8, cx + 13, cy + 8), fill=(236, 226, 196))
    c.ellipse_ombree(img, (cx - 7, cy - 6, cx + 7, cy + 8), (70, 150, 90), contraste=0.5)
    d.ellipse((cx - 3, cy - 2, cx + 3, cy + 4), fill=(10, 14, 10))
    d.point((cx - 3, cy - 1), fill=(254, 254, 240))
    # the drooping bark lid covers the upper part of the eyeball, its rim and lashes hanging over it
    lid = Image.new("L", img.size, 0)
    dl = ImageDraw.Draw(lid)
    dl.ellipse((cx - 16, cy - 11, cx + 16, cy + 11), fill=255)
    bord = Image.new("L", img.size, 0)
    db = ImageDraw.Draw(bord)
    db.rectangle((cx - 16, cy - 12, cx + 16, cy - 6), fill=255)
    db.chord((cx - 16, cy - 10, cx + 16, cy - 2), 0, 180, fill=255)
    lid = Image.fromarray(np.minimum(np.asarray(lid), np.asarray(bord)))
    paupiere = Image.new("RGB", img.size)
    c.degrade(paupiere, (cx - 16, cy - 12, cx + 17, cy), (142, 116, 90), (112, 88, 66))
    img.paste(paupiere, (0, 0), lid)
    d.arc((cx - 15, cy - 10, cx + 15, cy - 2), 0, 180, fill=(40, 28, 20), width=2)
    for k in range(-10, 12, 5):
        y = cy - 2 - abs(k) // 4
        d.line((cx + k, y, cx + k * 1.15, y + 3), fill=(40, 28, 20))


def _cloture_gauche(img):
    d = ImageDraw.Draw(img)
    # the little fence: bars weathered grey, one missing (the gap at x 170 to 176)
    d.line((160, 360, 196, 360), fill=(120, 116, 110), width=2)
    d.line((160, 372, 196, 372), fill=(110, 106, 100), width=2)
    for x in (164, 179, 185, 191):
        d.rectangle((x, 354, x + 3, 380), fill=(150, 146, 138))
        d.line((x + 3, 354, x + 3, 380), fill=(96, 92, 88))
        d.polygon([(x, 354), (x + 1.5, 351), (x + 3, 354)], fill=(150, 146, 138))
    # a broken stub where the missing bar was
    d.rectangle((172, 374, 175, 380), fill=(130, 126, 118))
    d.polygon([(172, 374), (173, 371), (175, 374)], fill=(130, 126, 118))
    # the low clipped hedge at the foot of the fence, in front of its left end
    rnd = random.Random(111)
    m, dm = c.masque(img)
    dm.rounded_rectangle((140, 356, 171, 382), radius=7, fill=255)
    for _ in range(14):
        x, y = rnd.uniform(143, 168), rnd.uniform(354, 360)
        dm.ellipse((x - 3, y - 3, x + 3, y + 3), fill=255)
    h = Image.new("RGB", img.size)
    c.teinter(h, (136, 348, 176, 386), (30, 70, 30), (80, 136, 60), 112, (8, 4, 2))
    img.paste(h, (0, 0), m)
    for _ in range(50):
        x, y = rnd.uniform(142, 169), rnd.uniform(356, 380)
        if m.getpixel((int(x), int(y))):
            d.point((x, y), fill=(110, 170, 80))
    c.ombre_douce(img, (138, 378, 174, 386), 0.4, 2)
    # rubble and broken bricks
    c.ombre_douce(img, (166, 386, 214, 400), 0.5, 2)
    for _ in range(34):
        x = rnd.randint(168, 204)
        y = rnd.randint(382, 396) + int(abs(x - 188) * 0.15)
        col = rnd.choice([(150, 80, 60), (120, 116, 110), (170, 100, 70), (96, 92, 90), (180, 170, 150)])
        if rnd.random() < 0.5:  # broken bricks
            d.polygon([(x, y), (x + 7, y - 1), (x + 8, y + 3), (x + 1, y + 4)], fill=col)
            d.line((x, y, x + 7, y - 1), fill=tuple(min(255, int(v * 1.3)) for v in col))
        else:
            c.ellipse_ombree(img, (x, y, x + rnd.randint(4, 8), y + rnd.randint(3, 5)), col, contraste=0.6)


def _grille(img, ouverte):
    """The small wrought-iron gate between two stone piers."""
    d = ImageDraw.Draw(img)
    fer = (30, 28, 34)
    d.rectangle((338, 344, 343, 370), fill=(140, 134, 126))
    d.rectangle((369, 344, 374, 370), fill=(130, 124, 118))
    d.rectangle((337, 342, 344, 345), fill=(160, 154, 146))
    d.rectangle((368, 342, 375, 345), fill=(150, 144, 136))
    # both leaves stay within the gate's piece (343..367, 346..378)
    if not ouverte:
        for x in range(346, 368, 4):
            d.line((x, 350, x, 367), fill=fer)
            d.polygon([(x - 1, 350), (x, 347), (x + 1, 350)], fill=fer)
        d.line((344, 353, 367, 353), fill=fer)
        d.line((344, 364, 367, 364), fill=fer)
        d.arc((350, 354, 364, 364), 180, 360, fill=fer)
    else:
        # swung inwards: seen edge-on, a narrow leaf near the left pier
        for k, x in enumerate(range(346, 356, 3)):
            dy = k // 2
            d.line((x, 350 - dy, x, 368 - dy), fill=fer)
            d.polygon([(x - 1, 350 - dy), (x, 347 - dy), (x + 1, 350 - dy)], fill=fer)
        d.line((344, 353, 356, 351), fill=fer)
        d.line((344, 364, 356, 362), fill=fer)


def _cloture_droite(img, etat):
    d = ImageDraw.Draw(img)
    bois = (128, 110, 90)
    # rails
    d.line((375, 362, 528, 366), fill=(104, 88, 70), width=2)
    d.line((375, 378, 528, 384), fill=(96, 80, 64), width=2)
    poteaux = [(405, 364, 10, 400), (461, 373, 10, 400), (485, 381, 11, 400)]
    if etat["poteau"]:
        # the loose one, and the hole it leaves, stay within its piece (439..453, 369..399)
        poteaux.append((440, 373, 12, 399))
    for (x, y, w, bas) in poteaux:
        d.rectangle((x, y, x + w, bas), fill=bois)
        d.rectangle((x + w - 3, y, x + w, bas), fill=(86, 70, 54))
        d.polygon([(x, y), (x + w / 2, y - 4), (x + w, y)], fill=(150, 130, 106))
        d.line((x + 3, y + 6, x + 3, 398), fill=(100, 84, 66))
    if etat["poteau"]:
        # the loose one leans a little
        d.line((439, 375, 452, 372), fill=(80, 60, 44))
    else:
        d.ellipse((440, 394, 452, 399), fill=(40, 30, 22))   # the hole it left
    # the end post, taller, with the crow
    d.rectangle((505, 356, 517, 400), fill=bois)
    d.rectangle((514, 356, 517, 400), fill=(86, 70, 54))


def _corbeau(img):
    noir = (18, 16, 24)
    k = c.Calque((488, 334, 532, 362))
    k.ligne([(508, 355), (508, 359)], (70, 60, 40), 1)
    k.ligne([(512, 355), (512, 359)], (70, 60, 40), 1)
    k.polygone([(516, 347), (530, 351), (528, 354), (516, 354)], noir)              # tail
    k.boule((499, 342, 521, 357), (30, 28, 40), contraste=0.6)                       # body
    k.arc((502, 344, 518, 355), 190, 300, (80, 80, 120), 1)                          # sheen on the wing
    k.boule((497, 336, 509, 347), (30, 28, 40), contraste=0.6)                       # head
    k.polygone([(498, 340), (490, 343), (498, 344.5)], (84, 76, 60))                 # beak
    k.ellipse((500, 339, 502.5, 341.5), (236, 206, 70))
    k.poser(img)


def _chardons(img):
    d = ImageDraw.Draw(img)
    rnd = random.Random(121)
    for _ in range(9):
        x = rnd.randint(386, 430)
        h = rnd.randint(18, 38)
        d.line((x, 400, x + rnd.randint(-3, 3), 400 - h), fill=(60, 90, 50), width=1)
        for k in range(3):
            y = 400 - h * (0.3 + 0.2 * k)
            d.polygon([(x, y), (x - 6, y - 3), (x - 2, y + 1)], fill=(70, 110, 60))
            d.polygon([(x, y), (x + 6, y - 3), (x + 2, y + 1)], fill=(60, 100, 54))
        hx, hy = x + rnd.randint(-3, 3), 400 - h
        d.ellipse((hx - 3, hy, hx + 3, hy + 6), fill=(80, 120, 60))
        d.ellipse((hx - 3, hy - 4, hx + 3, hy + 1), fill=(170, 70, 170))
        d.point((hx, hy - 3), fill=(220, 140, 220))


def _dalle(img):
    """An old flat gravestone-like slab in the lower left, pale, where the coin count is written."""
    d = ImageDraw.Draw(img)
    c.ombre_douce(img, (6, 370, 146, 392), 0.55, 4)
    # its thickness, in shadow
    d.polygon([(8, 380), (140, 376), (140, 383), (9, 388)], fill=(96, 92, 84))
    m, dm = c.masque(img)
    dm.polygon([(14, 336), (130, 332), (140, 376), (8, 380)], fill=255)
    t = Image.new("RGB", img.size)
    c.teinter(t, (0, 326, 150, 386), (168, 162, 148), (212, 206, 190), 131, (16, 8, 4))
    c.bruit(t, (0, 326, 150, 386), 5, 132)
    img.paste(t, (0, 0), m)
    d.line((14, 336, 130, 332), fill=(232, 228, 214))
    d.line((130, 332, 140, 376), fill=(120, 114, 104))
    d.line((8, 380, 140, 376), fill=(90, 86, 78))
    # a crack, a chipped corner, moss in the lower corners
    d.line([(96, 333), (92, 344), (98, 352), (94, 360)], fill=(120, 116, 106))
    d.polygon([(8, 380), (10, 370), (18, 379)], fill=(120, 114, 104))
    rnd = random.Random(133)
    for _ in range(40):
        x = rnd.choice((rnd.uniform(10, 40), rnd.uniform(112, 138)))
        y = rnd.uniform(362, 378)
        d.ellipse((x, y, x + 3, y + 2), fill=rnd.choice([(90, 130, 60), (110, 150, 70), (70, 110, 50)]))
    # grass growing over its edges
    for _ in range(30):
        x = rnd.uniform(8, 140)
        y = 378 - (x - 8) * 0.03
        d.line((x, y + 4, x + rnd.uniform(-2, 2), y - rnd.uniform(2, 6)), fill=(50, 90, 40))


def _etalonner(img):
    """Dusk grade: cool shadows, a warm side light, darker corners."""
    a = c.en_tableau(img.crop((0, 0, 544, 401)))
    a[..., 2] *= 1.04
    a[..., 0] *= 0.98
    img.paste(c.depuis_tableau(a), (0, 0))
    c.assombrir(img, (0, 0, 544, 401), 0.72, centre=(300, 220), rayon=420)


# ---------------------------------------------------------------- the room

def decor(img, etat, ciel=_ciel, collines=_collines):
    """The garden and the manor in a state, before the dusk grade; the ending paints them in the
    morning with its own sky and hills."""
    ciel(img)
    collines(img)
    _pelouse(img)
    _arbre_droit(img)
    _aile(img)
    _facade(img)
    _fenetres(img, etat)
    _niche(img)
    _porte_principale(img, etat["porte_ouverte"])
    _porte_cave(img, etat["cave_ouverte"])
    _lierre(img)
    _sol(img, etat)
    _buissons(img)
    _talus(img)
    _muret(img)
    if etat["alvus"]:
        _alvus(img, *c.zone_de("ALVUS"), 0)
    _chene(img)
    _cloture_gauche(img)
    _grille(img, etat["grille_ouverte"])
    _chardons(img)
    _cloture_droite(img, etat)
    _corbeau(img)
    _dalle(img)


def _scene(etat, ajout=None):
    img = Image.new("RGB", (600, 450))
    decor(img, etat)
    if ajout:
        ajout(img)
    _etalonner(img)
    c.cadre(img)
    return img


_cache = {}


def _etat(**changements):
    e = dict(ETAT_BASE)
    e.update(changements)
    cle = tuple(sorted(e.items()))
    if cle not in _cache:
        _cache[cle] = _scene(e)
    return _cache[cle]


def dessiner_salle():
    return _etat().copy()


def _cellule_figure(base, dessin, box_scene, w, h, seuil=0, etat=None):
    """Overlay cell: the room drawn with the figure, keeping only the pixels that differ from
    the clean room, white elsewhere. The figure is painted before the dusk grade so it matches."""
    x, y = box_scene
    e = dict(ETAT_BASE)
    e.update(etat or {})
    apres = _scene(e, dessin)
    a0 = np.asarray(base.crop((x, y, x + w, y + h))).astype(np.int16)
    a1 = np.asarray(apres.crop((x, y, x + w, y + h))).copy()
    change = np.abs(a1.astype(np.int16) - a0).sum(axis=-1) > seuil
    a1[np.all(a1 == 255, axis=-1)] = 254
    a1[~change] = 255
    return Image.fromarray(a1, "RGB")


def _reptilia(img, ox, oy, etape, regard=0):
    """Reptilia in the ivy at zone (ox, oy), 24 x 46. etape: 0 nothing .. 3 fully out."""
    k = c.Calque((ox, oy, ox + 24, oy + 46))
    feuille = (44, 100, 42)
    if etape == 0:
        # only the ivy stirs: a few leaves lifted, one turned pale side out
        for (x, y, col) in ((8, 18, (84, 150, 64)), (15, 24, (120, 170, 90)), (10, 31, (70, 130, 56))):
            k.polygone([(ox + x, oy + y - 3.5), (ox + x + 3.5, oy + y), (ox + x, oy + y + 2.5), (ox + x - 3.5, oy + y)],
                       col)
        k.poser(img)
        return
    vert = (96, 176, 72)
    fonce = (24, 50, 22)
    sortie = {1: 0.35, 2: 0.7, 3: 1.0}[etape]
    top = oy + 3 + (1 - sortie) * 28
    # body along the wall, head up; the lower part stays in the ivy
    k.polygone([(ox + 12, top + 8), (ox + 18.5, top + 17), (ox + 16.5, oy + 45), (ox + 7.5, oy + 45),
                (ox + 5.5, top + 17)], fonce)
    k.polygone([(ox + 12, top + 9), (ox + 17.5, top + 17), (ox + 15.5, oy + 45), (ox + 8.5, oy + 45),
                (ox + 6.5, top + 17)], (76, 150, 60))
    k.ligne([(ox + 12, top + 13), (ox + 12, oy + 45)], (170, 214, 110), 2)                  # pale belly
    if etape == 3:
        # front legs gripping the ivy
        k.ligne([(ox + 7, top + 19), (ox + 2, top + 15), (ox + 0.5, top + 16)], (76, 150, 60), 2)
        k.ligne([(ox + 17, top + 19), (ox + 22, top + 15), (ox + 23.5, top + 16)], (76, 150, 60), 2)
    # spines along the back
    for i in range(3):
        y = top + 15 + i * 6
        if y < oy + 43:
            k.polygone([(ox + 10.5, y), (ox + 13.5, y), (ox + 12, y - 3.5)], (214, 128, 40))
    # the head with its frill and big golden eyes
    k.polygone([(ox + 4, top + 5), (ox + 12, top - 1.5), (ox + 20, top + 5), (ox + 12, top + 3)], (200, 110, 40))
    k.boule((ox + 4.5, top, ox + 19.5, top + 13), vert, contour=fonce, contraste=0.55)
    for x in (ox + 9, ox + 15):
        k.ellipse((x - 2.5, top + 2.5, x + 2.5, top + 7.5), (250, 220, 60), contour=fonce, epaisseur=0.5)
        k.ellipse((x - 0.6 + regard, top + 3, x + 0.6 + regard, top + 7), (10, 10, 10))
    k.ellipse((ox + 10, top + 10, ox + 11, top + 11), fonce)
    k.ellipse((ox + 13, top + 10, ox + 14, top + 11), fonce)
    if etape == 3:
        dx = 2 * regard
        k.ligne([(ox + 12, top + 12), (ox + 12 + dx, top + 16)], (210, 40, 60), 1)          # forked tongue
        k.ligne([(ox + 12 + dx, top + 16), (ox + 10.5 + dx, top + 18)], (210, 40, 60), 0.8)
        k.ligne([(ox + 12 + dx, top + 16), (ox + 13.5 + dx, top + 18)], (210, 40, 60), 0.8)
    # ivy leaves in front of her lower body
    rnd = random.Random(etape)
    for _ in range(10):
        x = rnd.uniform(ox + 2, ox + 22)
        y = rnd.uniform(oy + 35, oy + 45)
        k.polygone([(x, y - 3), (x + 3, y), (x, y + 2), (x - 3, y)], feuille)
    k.poser(img)


def dessiner_pieces(planche):
    base = _etat()
    # opaque pieces, each cut from the room drawn in that state
    opaques = [
        ("GRILLE_ENTROUVERTE", dict(grille_ouverte=True)),
        ("PIQUET_DANS_LA_CLOTURE", dict(poteau=True)),
        ("FENETRE_GAUCHE_SOMBRE", dict(fen_g_sombre=True)),
        ("FENETRE_DROITE_SOMBRE", dict(fen_d_sombre=True)),
        ("PORTE_MANOIR_OUVERTE", dict(porte_ouverte=True)),
        ("PORTE_CAVE_OUVERTE", dict(cave_ouverte=True)),
        ("PIERRE_PARTIE", dict(pierre=False)),
    ]
    for nom, chg in opaques:
        c.coller_piece(planche, nom, _etat(**chg).crop(c.dans_la_salle(nom)))

    def cellule(nom, dessin, fond=base, etat=None):
        return _cellule_figure(fond, dessin, c.zone_de(nom), *c.taille(nom), etat=etat)

    # the prophetic eye open (only the zone's 59 px width shows)
    c.coller_piece(planche, "OEIL_OUVERT", cellule("OEIL_OUVERT", lambda im: oeil_ouvert(im, ImageDraw.Draw(im))))

    # the roll of barbed wire on the lawn (zone 8 at 200,360)
    def fil(im):
        d = ImageDraw.Draw(im)
        c.ombre_douce(im, (201, 370, 232, 378), 0.6, 2)
        for i, r in enumerate((8, 6, 4)):
            d.ellipse((216 - r * 1.8, 369 - r, 216 + r * 1.8, 369 + r), outline=(150, 150, 160) if i % 2 else
                      (110, 110, 124), width=2)
        for (x, y) in ((204, 366), (226, 364), (212, 375), (228, 373), (218, 361)):
            d.line((x - 2, y - 2, x + 2, y + 2), fill=(80, 80, 90))
            d.line((x - 2, y + 2, x + 2, y - 2), fill=(80, 80, 90))
        d.line((230, 370, 232, 376), fill=(140, 140, 150))
    c.coller_piece(planche, "FIL_SUR_LA_PELOUSE", cellule("FIL_SUR_LA_PELOUSE", fil))

    # Alvus talking (the zone shows 38 x 31 of each frame)
    for k in range(c.images("ALVUS")):
        def alv(im, k=k):
            _alvus(im, *c.zone_de("ALVUS"), k)
        cell = cellule("ALVUS", alv, _etat(alvus=False), etat=dict(alvus=False))
        a = np.asarray(cell).copy()
        a[:, 38:] = 255       # nothing beyond the zone: the wall edge is the room's own
        c.coller_piece(planche, "ALVUS", Image.fromarray(a, "RGB"), k)

    # the intact glass prison with the small toothy animal behind the pane
    def prison(im):
        d = ImageDraw.Draw(im)
        d.rounded_rectangle((233, 238, 254, 260), radius=5, fill=(30, 24, 26))
        c.degrade(im, (234, 250, 254, 260), (70, 56, 36), (96, 76, 46))
        c.ellipse_ombree(im, (235, 242, 253, 260), (150, 110, 80), contraste=0.5)
        d.ellipse((238, 240, 242, 245), fill=(130, 95, 70))
        d.ellipse((246, 240, 250, 245), fill=(130, 95, 70))
        d.ellipse((239, 247, 242, 250), fill=(250, 240, 160))
        d.ellipse((246, 247, 249, 250), fill=(250, 240, 160))
        d.chord((239, 250, 249, 256), 0, 180, fill=(70, 20, 20))
        for x in range(240, 249, 2):
            d.point((x, 252), fill=(254, 254, 240))
        # the thick pane: a faint blue tint, one reflection across a corner, a solid frame
        m, dm = c.masque(im)
        dm.rounded_rectangle((233, 238, 254, 260), radius=5, fill=55)
        c.voile(im, (170, 215, 235), m)
        d.line((235, 244, 240, 239), fill=(225, 244, 252))
        d.line((235, 247, 243, 239), fill=(200, 230, 242))
        d.rounded_rectangle((232, 237, 255, 261), radius=5, outline=(100, 130, 140), width=2)
    c.coller_piece(planche, "PRISON_DE_VERRE", cellule("PRISON_DE_VERRE", prison))

    # Reptilia: 0-3 she comes out, 4-9 she looks around and goes back in
    etapes = [0, 1, 2, 3, 3, 2, 2, 1, 1, 0]
    for k, e in enumerate(etapes):
        def rep(im, e=e, k=k):
            # frame 4: she glances aside before going back in
            _reptilia(im, *c.zone_de("REPTILIA"), e, regard=1 if k == 4 else 0)
        c.coller_piece(planche, "REPTILIA", cellule("REPTILIA", rep), k)
