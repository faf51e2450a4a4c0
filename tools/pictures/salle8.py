"""Room 8, Vorgal's bedroom under the roof, and its sprite pieces.

An attic bedroom at night: rafters sloping down on both sides, the round window with the moon,
the great four-poster bed in the middle with the Enchanted Sword chained above it. The lights are
the bat sconce's candle and the candle stub by the wardrobe, the candle on the supper table, the
warm stairwell and the blue moon. Every state is painted inside its own zone only (clipped), so a
piece cut from the room in that state meets the clean room without a seam.
"""
import math
import random

import numpy as np
from PIL import Image

import commun
from salle3 import (H, W, Toile, boule, cadre_relief, cylindre, fibres, flamme, fois, grad_h, grad_v, radial,
                    texture)
from salle5 import texte_masque

PF = (272, 190)                  # vanishing point of the floor boards and rafters
SOL = 292                        # the back wall meets the floor
BOUGIE_MUR = (150, 127)          # the candle of the bat sconce
BOUGIE_SOL = (150, 281)          # the candle stub on the floor
BOUGIE_TABLE = (511, 304)        # the candle on the supper table
LUNE = (192, 58)                 # the round window

# the zone rectangles a state may change (each state is painted clipped to its zone)
Z_EPEE = (218, 40, 346, 70)
Z_CADENAS = (270, 70, 294, 96)
Z_ARMOIRE = (24, 92, 140, 300)
Z_NID = (28, 58, 92, 92)
Z_MARGOT = (92, 40, 142, 92)
Z_LIT = (160, 100, 392, 300)
Z_REVEIL = (400, 158, 430, 198)
Z_COIFFEUSE = (440, 132, 524, 292)
Z_TABLE = (432, 300, 522, 372)
Z_PANTOUFLES = (150, 300, 200, 334)

VIOLET = (74, 28, 88)
EBENE = (34, 26, 34)


def plis(base, x1, x2, n, force=0.45, seed=0):
    """Heavy cloth hanging in vertical folds between x1 and x2."""
    rnd = random.Random(seed)
    phases = [rnd.uniform(0, 6.28) for _ in range(3)]

    def f(X, Y):
        u = (X - x1) / max(1.0, x2 - x1)
        s = (np.sin(u * n * 2 * math.pi + phases[0] + 0.3 * np.sin(Y / 40 + phases[1]))
             + 0.35 * np.sin(u * n * 5.1 * math.pi + phases[2]))
        k = 1 + force * s / 1.35
        return np.asarray(base, np.float32) * k[..., None]
    return f


# ============================================================== the attic

def _murs(t):
    # back wall: plum wallpaper with faint stripes and little bat-and-star motifs
    t.rect((0, 0, W, H), texture((64, 42, 70), 0.22, 1801, echelles=(32, 16, 8, 4), grain=4))
    for x in range(150, 530, 18):
        t.rect((x, 30, x + 8, SOL), (80, 56, 88), alpha=0.35)
    rnd = random.Random(1802)
    for j, y in enumerate(range(52, SOL - 24, 26)):
        for x in range(156 + (9 if j % 2 else 0), 520, 18):
            if rnd.random() < 0.85:
                t.ellipse((x - 1.4, y - 1.4, x + 1.4, y + 1.4), (112, 84, 118), alpha=0.5)
                t.ligne([(x - 3.5, y + 0.5), (x, y - 1.5), (x + 3.5, y + 0.5)], (112, 84, 118), 0.7, alpha=0.4)
    # wainscot along the foot of the wall
    t.rect((140, SOL - 24, 530, SOL), fibres((52, 34, 28), 1803, force=0.25, pas=23))
    t.rect((140, SOL - 25, 530, SOL - 23), (96, 66, 48))
    # left wall: black roses on grey-violet paper
    mur_g = [(0, 104), (24, 96), (24, SOL + 8), (0, SOL + 20)]
    t.poly(mur_g, texture((58, 50, 62), 0.2, 1804, echelles=(16, 8, 4, 2), grain=4))
    for i, (x, y) in enumerate([(8, 120), (17, 150), (6, 178), (15, 206), (7, 236), (16, 262), (9, 290)]):
        t.ellipse((x - 4.5, y - 4, x + 4.5, y + 4), (16, 12, 18))
        t.arc((x - 3, y - 2.6, x + 3, y + 2.6), 200, 520, (70, 56, 72), 0.7)
        t.ligne([(x, y + 4), (x + (2 if i % 2 else -2), y + 12)], (30, 40, 30), 0.8)
        t.ellipse((x + (3 if i % 2 else -5), y + 7, x + (6 if i % 2 else -2), y + 9), (30, 46, 32))
    t.poly([(24, 96), (26, 96), (26, SOL + 8), (24, SOL + 8)], (24, 18, 26))
    # right corner wall, seen steeply
    mur_d = [(524, 132), (W, 142), (W, SOL + 20), (524, SOL + 8)]
    t.poly(mur_d, texture((56, 40, 62), 0.2, 1805, echelles=(16, 8, 4, 2), grain=4))
    t.ligne([(524, 132), (524, SOL + 8)], (26, 18, 28), 1.4)


def _plafond(t):
    planches = fibres((70, 48, 34), 1810, vertical=False, force=0.3, pas=9)
    gauche = [(0, 0), (166, 0), (160, 40), (24, 96), (0, 104)]
    droite = [(466, 0), (W, 0), (W, 142), (524, 132), (470, 40)]
    t.poly(gauche, planches)
    t.poly(droite, planches)
    t.poly(gauche, grad_h((14, 10, 12), (40, 28, 24), 0, 160), alpha=0.5)
    t.poly(droite, grad_h((40, 28, 24), (14, 10, 12), 470, W), alpha=0.5)
    # the missing tile on the right slope: the night sky and a star through the laths
    trou = [(494, 58), (512, 54), (518, 68), (500, 73)]
    t.poly(trou, grad_v((20, 30, 70), (40, 50, 100), 54, 73))
    t.ligne(trou + [trou[0]], (24, 16, 12), 1.2)
    t.ligne([(497, 64), (515, 61)], (60, 42, 30), 1.6)

    def etoile(t):
        cx, cy = 507, 66
        t.halo(cx, cy, 8, (120, 120, 90), 1.0)
        for a in range(4):
            r = math.radians(a * 45)
            long_ = 4.5 if a % 2 == 0 else 2.5
            t.ligne([(cx - long_ * math.cos(r), cy - long_ * math.sin(r)),
                     (cx + long_ * math.cos(r), cy + long_ * math.sin(r))], (255, 250, 200), 0.7)
        t.ellipse((cx - 1.3, cy - 1.3, cx + 1.3, cy + 1.3), (254, 254, 230))
    t.lumineux(etoile)
    # rafters, coming towards us from the top of the back wall
    for p in [(44, 88), (90, 69), (136, 50)]:
        _chevron(t, p, 9)
    for p in [(480, 57), (497, 86), (514, 115)]:
        _chevron(t, p, 9)
    # cobwebs between the left rafters
    for cx, cy, r in ((66, 50, 22), (20, 62, 18)):
        for a in range(0, 181, 30):
            ra = math.radians(a + 90)
            t.ligne([(cx, cy), (cx + r * math.cos(ra) * 1.2, cy - r * math.sin(ra) * 0.9)], (170, 170, 180), 0.4,
                    alpha=0.6)
        for k in (0.35, 0.6, 0.85):
            pts = [(cx + r * k * math.cos(math.radians(a + 90)) * 1.2, cy - r * k * math.sin(math.radians(a + 90)) * 0.9)
                   for a in range(0, 181, 15)]
            t.ligne(pts, (170, 170, 180), 0.35, alpha=0.5)
    # the ridge beam and its rafters across the top
    t.rect((0, 0, W, 12), fibres((40, 28, 22), 1811, vertical=False, force=0.3))
    for x in range(20, W, 64):
        t.rect((x, 0, x + 12, 14), cylindre((74, 50, 36), x, x + 12, 0.6, 0.1))
    t.rect((0, 12, W, 28), fibres((86, 58, 40), 1812, vertical=False, force=0.35))
    t.rect((0, 12, W, 28), grad_v((140, 100, 70), (30, 20, 14), 12, 28), alpha=0.55)
    t.ligne([(0, 28), (W, 28)], (18, 12, 10), 1.4)
    for x in (60, 210, 330, 460):
        t.ellipse((x - 2, 18, x + 2, 22), (30, 22, 18))           # peg holes
    # the cross beam, hung with lavender
    t.rect((160, 28, 470, 40), fibres((96, 66, 44), 1813, vertical=False, force=0.3))
    t.rect((160, 28, 470, 40), grad_v((150, 110, 76), (40, 26, 18), 28, 40), alpha=0.5)
    t.ligne([(160, 40), (470, 40)], (20, 14, 10), 1.2)
    for x in (166, 228, 262, 300, 336, 410, 446):
        t.ligne([(x, 29), (x, 33)], (200, 180, 140), 0.8)
        for i in range(5):
            dx = (i - 2) * 1.6
            t.ligne([(x, 33), (x + dx, 40)], (90, 110, 60), 0.6)
            t.ellipse((x + dx - 1, 37.5, x + dx + 1, 41.5), (150, 110, 200))
            t.ellipse((x + dx - 0.6, 37.5, x + dx + 0.6, 39.2), (190, 160, 230))


def _chevron(t, p, larg):
    x, y = p
    dx, dy = x - PF[0], y - PF[1]
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    px, py = -uy * larg / 2, ux * larg / 2
    loin = 300
    pts = [(x - px, y - py), (x + px, y + py), (x + px + ux * loin, y + py + uy * loin),
           (x - px + ux * loin, y - py + uy * loin)]
    t.poly(pts, fibres((60, 40, 28), 1815, force=0.3))
    t.ligne([pts[0], pts[3]], (110, 78, 54), 1.0)
    t.ligne([pts[1], pts[2]], (16, 10, 8), 1.4)


def _sol(t):
    planches = fibres((76, 50, 34), 1820, vertical=False, force=0.22)
    t.poly([(0, SOL + 20), (24, SOL + 8), (24, SOL), (W, SOL), (W, H), (0, H)], planches)
    t.rect((0, SOL, W, H), grad_v((30, 20, 16), (90, 60, 40), SOL, H), alpha=0.4)
    for j in range(-14, 16):
        x0 = PF[0] + 26 * j
        t.ligne([(x0, SOL), (PF[0] + 26 * j * 2.9, H + 4)], (26, 16, 12), 1.0)
    rnd = random.Random(1821)
    for y in (300, 312, 327, 346, 368, 394):
        for _ in range(6):
            x = rnd.uniform(0, W)
            t.ligne([(x, y), (x, y + 2 + (y - SOL) * 0.06)], (30, 20, 14), 0.8)
    t.ligne([(0, SOL), (W, SOL)], (22, 14, 12), 1.6)
    # the creaky boards by the stairs: one warped, nail heads up
    t.poly([(114, 304), (148, 303), (150, 334), (112, 336)], (110, 76, 50), alpha=0.35)
    t.ligne([(116, 318), (148, 316)], (20, 12, 8), 1.2)
    for x, y in ((120, 309), (143, 308), (118, 330), (145, 328)):
        t.ellipse((x - 1.1, y - 1.1, x + 1.1, y + 1.1), (150, 146, 140))
    t.arc((124, 320, 140, 328), 200, 340, (150, 110, 70), 0.6)
    # floorboards in the right corner: a knot and a lost button
    t.ellipse((528, 330, 538, 336), (40, 26, 18))
    t.arc((526, 328, 540, 338), 0, 360, (96, 66, 44), 0.6)
    t.ellipse((530, 352, 536, 357), boule((150, 40, 60), 532, 353, 3))


def _escalier(t):
    """Zone 18: the top of the stairs going down to the living room, warm light coming up."""
    trou = [(0, 312), (94, 308), (108, 401), (0, 401)]
    t.poly(trou, (18, 10, 8))
    marches = [(314, 322), (330, 340), (350, 362), (374, 388)]
    for i, (a, b) in enumerate(marches):
        k = 1 - i * 0.12
        xa = 95 + (a - 308) * 0.14
        t.poly([(0, a), (xa, a), (xa + 1.5, b - 4), (0, b - 4)], grad_v(fois((150, 96, 56), k), fois((110, 70, 40), k),
                                                                            a, b))
        t.ligne([(0, a), (xa, a)], fois((220, 160, 100), k), 1.0)
        t.poly([(0, b - 4), (xa + 1.5, b - 4), (xa + 3, b + 8), (0, b + 8)], fois((50, 30, 20), k))
    t.poly(trou, grad_v((0, 0, 0), (120, 60, 20), 308, 401), alpha=0.3)
    # the edge of the floor round the opening
    t.ligne([(0, 311), (94, 307)], (110, 80, 54), 2.6)
    t.ligne([(94, 307), (108, 401)], (70, 48, 32), 3.0)
    # the banister: newel post with a round knob, the rail going down
    t.rect((90, 270, 100, 312), cylindre((96, 62, 36), 90, 100, 0.6, 0.2))
    t.ellipse((87, 262, 103, 276), boule((120, 80, 46), 92, 266, 9, brillance=0.3))
    t.ligne([(95, 282), (104, 340), (112, 401)], (96, 62, 36), 4.0)
    t.ligne([(94, 281), (103, 340), (111, 401)], (160, 112, 70), 1.0, alpha=0.8)
    for y in (330, 362, 394):
        x = 95 + (y - 282) * 0.135
        t.ligne([(x, y - 12), (x - 1, y + 10)], (80, 52, 30), 2.0)


def _tapis(t):
    """Zone 19: a black rug with purple bats."""
    bord = [(126, 338), (420, 338), (436, H + 2), (108, H + 2)]
    t.poly(bord, texture((24, 20, 28), 0.3, 1830, echelles=(12, 6, 3, 2), grain=3))
    inner = [(136, 343), (410, 343), (424, H + 2), (120, H + 2)]
    t.ligne(inner + [inner[0]], (110, 60, 130), 1.4)
    t.ligne([(126, 338), (420, 338)], (100, 56, 120), 2.0)
    for x in range(128, 420, 5):
        t.ligne([(x, 337), (x + 0.5, 333)], (90, 60, 100), 0.8)
    for i, (cx, cy, s) in enumerate([(180, 356, 0.8), (240, 372, 1.0), (300, 356, 0.8), (360, 372, 1.0),
                                     (200, 392, 1.1), (330, 394, 1.1), (400, 356, 0.8), (150, 378, 0.9)]):
        _chauve_souris(t, cx, cy, s, (96, 50, 118))


def _chauve_souris(t, cx, cy, s, couleur):
    aile = [(0, 0), (-4, -3), (-9, -3.5), (-12, -1), (-10, 0), (-9, 2.5), (-6.5, 1), (-4, 3), (-1.5, 1.5)]
    for sx in (-1, 1):
        t.poly([(cx + sx * -x * s, cy + y * s) for x, y in aile], couleur)
    t.ellipse((cx - 2 * s, cy - 2.5 * s, cx + 2 * s, cy + 3 * s), couleur)
    t.poly([(cx - 1.8 * s, cy - 1.5 * s), (cx - 1.2 * s, cy - 4 * s), (cx - 0.3 * s, cy - 2 * s)], couleur)
    t.poly([(cx + 1.8 * s, cy - 1.5 * s), (cx + 1.2 * s, cy - 4 * s), (cx + 0.3 * s, cy - 2 * s)], couleur)


# ============================================================== the back wall

def _fenetre_ronde(t):
    """Zone 3: the round window, the moon in it."""
    cx, cy = LUNE
    t.ellipse((cx - 22, cy - 22, cx + 22, cy + 22), boule((96, 90, 96), cx - 8, cy - 10, 26))
    t.ellipse((cx - 17, cy - 17, cx + 17, cy + 17), radial((40, 60, 120), (12, 18, 46), cx + 4, cy - 5, 22))
    for x, y in ((178, 66), (184, 50), (200, 70), (206, 62)):
        t.ellipse((x - 0.5, y - 0.5, x + 0.5, y + 0.5), (220, 220, 240))

    def lune(t):
        t.halo(cx + 4, cy - 5, 16, (60, 70, 110), 1.0)
        t.ellipse((cx - 3, cy - 12, cx + 11, cy + 2), boule((236, 236, 214), cx, cy - 9, 9, contraste=0.4))
        t.ellipse((cx + 1, cy - 7, cx + 4, cy - 4), (200, 200, 186), alpha=0.6)
        t.ellipse((cx + 5, cy - 10, cx + 7, cy - 8), (204, 204, 190), alpha=0.6)
    t.lumineux(lune)
    t.ligne([(cx - 17, cy), (cx + 17, cy)], (30, 26, 32), 2.0)
    t.ligne([(cx, cy - 17), (cx, cy + 17)], (30, 26, 32), 2.0)
    t.arc((cx - 17, cy - 17, cx + 17, cy + 17), 0, 360, (30, 26, 32), 1.6)
    t.arc((cx - 21, cy - 21, cx + 21, cy + 21), 200, 300, (150, 144, 150), 1.0)


def _fenetre_clouee(t):
    """Zone 15: the window boarded up with nailed planks."""
    x1, y1, x2, y2 = 406, 46, 462, 124
    t.rect((x1 - 3, y1 - 3, x2 + 3, y2 + 5), (0, 0, 0), alpha=0.5, flou=2)
    t.rect((x1 - 3, y1 - 3, x2 + 3, y2 + 3), fibres((70, 48, 34), 1840, force=0.3))
    cadre_relief(t, (x1 - 3, y1 - 3, x2 + 3, y2 + 3), (70, 48, 34), 1.2)
    t.rect((x1, y1, x2, y2), (8, 8, 14))
    t.ligne([((x1 + x2) / 2, y1), ((x1 + x2) / 2, y2)], (40, 30, 26), 2.0)
    planches = [((x1 - 6, y1 + 10), (x2 + 6, y1 + 4), 11, 1841), ((x1 - 6, y1 + 36), (x2 + 6, y1 + 40), 12, 1842),
                ((x1 - 4, y2 - 6), (x2 + 5, y1 + 20), 10, 1843), ((x1 - 6, y2 - 14), (x2 + 6, y2 - 10), 11, 1844)]
    for (ax, ay), (bx, by), e, seed in planches:
        n = math.hypot(bx - ax, by - ay)
        px, py = -(by - ay) / n * e / 2, (bx - ax) / n * e / 2
        pts = [(ax - px, ay - py), (bx - px, by - py), (bx + px, by + py), (ax + px, ay + py)]
        t.poly([(x + 1.5, y + 2) for x, y in pts], (0, 0, 0), alpha=0.5, flou=1)
        t.poly(pts, fibres((118, 90, 62), seed, vertical=False, force=0.3))
        t.ligne(pts[:2], (160, 130, 96), 0.8)
        t.ligne(pts[2:], (50, 34, 24), 1.0)
        for u in (0.08, 0.92):
            x, y = ax + (bx - ax) * u, ay + (by - ay) * u
            t.ellipse((x - 1.4, y - 1.4, x + 1.4, y + 1.4), boule((170, 170, 176), x - 0.5, y - 0.5, 1.5))


def _portrait(t):
    """Zone 25: Vorgal's portrait, scowling even in paint."""
    x1, y1, x2, y2 = 353, 44, 393, 92
    t.rect((x1 + 2, y1 + 3, x2 + 2, y2 + 3), (0, 0, 0), alpha=0.5, flou=2)
    t.rect((x1, y1, x2, y2), boule((170, 130, 56), x1 + 12, y1 + 8, 40, contraste=0.5))
    cadre_relief(t, (x1, y1, x2, y2), (180, 140, 60), 1.2)
    ix1, iy1, ix2, iy2 = x1 + 4, y1 + 4, x2 - 4, y2 - 4
    t.rect((ix1, iy1, ix2, iy2), grad_v((20, 22, 50), (10, 10, 24), iy1, iy2))
    t.ellipse((ix2 - 8, iy1 + 2, ix2 - 3, iy1 + 7), (230, 230, 200))
    cx = (ix1 + ix2) / 2
    t.poly([(ix1, iy2), (ix1 + 4, iy1 + 30), (cx, iy1 + 26), (ix2 - 4, iy1 + 30), (ix2, iy2)], (16, 14, 20))
    t.poly([(ix1 + 5, iy2), (ix1 + 7, iy1 + 31), (cx - 4, iy1 + 28), (cx - 2, iy2)], (120, 20, 30))   # red lining
    t.ellipse((cx - 7, iy1 + 12, cx + 7, iy1 + 28), boule((200, 186, 170), cx - 3, iy1 + 16, 9))
    t.poly([(cx - 6, iy1 + 23), (cx + 6, iy1 + 23), (cx + 3, iy1 + 38), (cx, iy1 + 41), (cx - 3, iy1 + 38)],
           (170, 170, 176))                                                                 # grey beard
    t.poly([(cx - 11, iy1 + 15), (cx + 11, iy1 + 15), (cx + 4, iy1 + 11), (cx + 2, iy1 - 1), (cx - 3, iy1 + 11)],
           (24, 20, 30))                                                                    # pointed hat
    for sx in (-1, 1):
        t.ligne([(cx + sx * 1.2, iy1 + 17.5), (cx + sx * 5.5, iy1 + 16)], (30, 20, 20), 1.1)   # frowning brows
        t.ellipse((cx + sx * 3.2 - 1, iy1 + 18.5, cx + sx * 3.2 + 1, iy1 + 20.5), (30, 10, 10))
    t.arc((cx - 3, iy1 + 23.5, cx + 3, iy1 + 27), 200, 340, (60, 30, 30), 0.8)
    t.rect((cx - 6, y2 - 3.6, cx + 6, y2 - 1), (220, 190, 100))


def _epee(t, presente):
    """Zone 4: the Enchanted Sword on the wall, held by a chain (the chain stays when it is taken)."""
    with t.decoupe(Z_EPEE):
        for hx in (232, 332):
            t.ellipse((hx - 2.5, 43, hx + 2.5, 48), boule((140, 136, 140), hx - 1, 44, 3))
        if presente:
            y = 56
            t.poly([(244, y - 2), (244, y + 3), (330, y + 1.5), (341, y + 0.3), (330, y - 1)], (0, 0, 0), alpha=0.5,
                   flou=1.5)
            lame = [(244, y - 3), (330, y - 2.5), (341, y), (330, y + 2.5), (244, y + 3)]
            t.poly(lame, grad_v((230, 236, 250), (120, 130, 150), y - 3, y + 3))
            t.ligne([(246, y), (334, y)], (150, 170, 220), 0.6)
            for i in range(6):
                x = 254 + i * 12
                t.ligne([(x, y - 1), (x + 2, y + 1), (x + 4, y - 1)], (120, 200, 255), 0.6)
            t.rect((238, 45, 244, 67), boule((214, 170, 60), 239, 48, 12, brillance=0.4))   # cross-guard
            t.ellipse((238.5, 53.5, 243.5, 58.5), (150, 20, 40))
            t.rect((226, y - 2.2, 238, y + 2.2), cylindre((70, 30, 50), 226, 238, 0.5, 0.1))  # grip
            for x in range(227, 238, 2):
                t.ligne([(x, y - 2), (x + 1.4, y + 2)], (150, 110, 50), 0.5)
            t.ellipse((220, y - 4, 228, y + 4), boule((214, 170, 60), 222, y - 2, 5, brillance=0.5))
            # the chain wraps the grip and the blade, then runs down to the padlock
            _chaine(t, [(232, 47), (234, 52), (236, 58), (238, 60)])
            _chaine(t, [(238, 60), (252, 63), (263, 66), (271, 68)])
            _chaine(t, [(332, 47), (330, 52), (326, 58), (322, 61)])
            _chaine(t, [(322, 61), (310, 64), (300, 66), (293, 68)])

            def lueur(t):
                t.halo(290, 56, 46, (20, 40, 70), 1.0)
                t.ellipse((336, 52, 346, 60), (120, 180, 255), alpha=0.25, flou=2)
            t.lumineux(lueur)
        else:
            _chaine(t, [(232, 47), (236, 56), (244, 62), (256, 66), (271, 68)])
            _chaine(t, [(332, 47), (328, 56), (318, 62), (305, 66), (293, 68)])
        # the last links, the same in every state: they meet the padlock's zone at its top edge
        _chaine(t, [(271, 68), (276, 72)])
        _chaine(t, [(293, 68), (288, 72)])


def _chaine(t, pts):
    """Iron links along a path."""
    longueur = 0
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        n = math.hypot(bx - ax, by - ay)
        k = 0
        while k < n:
            x, y = ax + (bx - ax) * k / n, ay + (by - ay) * k / n
            if (longueur // 3) % 2:
                t.ellipse((x - 2, y - 1.3, x + 2, y + 1.3), (120, 116, 124))
                t.ellipse((x - 1, y - 0.5, x + 1, y + 0.5), (30, 28, 34))
            else:
                t.ellipse((x - 1.2, y - 1.6, x + 1.2, y + 1.6), (150, 146, 156))
            k += 3
            longueur += 3


def _cadenas(t, etat):
    """Zone 5: the padlock. etat: 'dort' (asleep), 'inspire', 'souffle' (snoring), 'ouvert' (yawning)."""
    with t.decoupe(Z_CADENAS):
        fer = (88, 84, 96)
        cx = 282
        gonfle = 1.0 if etat == "inspire" else 0.0
        # the chain ends, hooked on the shackle
        if etat == "ouvert":
            _chaine(t, [(276, 71), (273, 78), (272, 86)])
            _chaine(t, [(288, 71), (292, 76)])
            # shackle swung open on its right leg
            t.arc((281, 70.5, 295, 86), 200, 360, (150, 150, 160), 2.2)
            t.ligne([(295, 78), (295, 83)], (150, 150, 160), 2.2)
        else:
            _chaine(t, [(276, 71), (279, 74)])
            _chaine(t, [(288, 71), (285, 74)])
            t.arc((275.5, 72, 288.5, 88), 180, 360, (150, 150, 160), 2.4)
            t.ligne([(275.5, 79), (275.5, 84)], (150, 150, 160), 2.4)
            t.ligne([(288.5, 79), (288.5, 84)], (150, 150, 160), 2.4)
        corps = (cx - 10 - gonfle, 81 - gonfle * 0.5, cx + 10 + gonfle, 95.5)
        t.rect((corps[0] + 1, corps[1] + 1, corps[2] + 1, corps[3]), (0, 0, 0), alpha=0.4, flou=1)
        t.ellipse(corps, boule((200, 160, 70), cx - 4, 84, 13, brillance=0.4))
        t.ellipse((corps[0] + 2, corps[1] + 2, corps[2] - 2, corps[3] - 1.5), boule(fer, cx - 4, 85, 11))
        yy = 87
        if etat == "ouvert":
            for sx in (-1, 1):                               # eyes half open, drowsy
                t.ellipse((cx + sx * 4 - 2, yy - 2, cx + sx * 4 + 2, yy + 1.2), (240, 236, 220))
                t.ellipse((cx + sx * 4 - 0.9, yy - 1.2, cx + sx * 4 + 0.9, yy + 0.8), (20, 20, 30))
                t.ligne([(cx + sx * 4 - 2.4, yy - 1.6), (cx + sx * 4 + 2.4, yy - 1.6)], (40, 36, 44), 1.0)
            t.ellipse((cx - 2.6, yy + 2.5, cx + 2.6, yy + 7.5), (40, 10, 16))   # a big yawn
            t.ellipse((cx - 1.4, yy + 5, cx + 1.4, yy + 7), (190, 80, 90))
        else:
            for sx in (-1, 1):                               # eyes shut
                t.arc((cx + sx * 4 - 2.2, yy - 2, cx + sx * 4 + 2.2, yy + 1.5), 10, 170, (30, 24, 30), 0.9)
            if etat == "inspire":
                t.ellipse((cx - 1.2, yy + 3.5, cx + 1.2, yy + 5.5), (40, 10, 16))
            elif etat == "souffle":
                t.ellipse((cx - 2.4, yy + 3, cx + 2.4, yy + 7.4), (40, 10, 16))
                texte_masque(t, "z", (287, 70, 294, 78), 8, (190, 210, 255), gras=True, serif=False)
            else:
                t.arc((cx - 2.5, yy + 3, cx + 2.5, yy + 6), 20, 160, (40, 24, 30), 0.8)
        t.ellipse((cx - 1, 92, cx + 1, 94.5), (30, 20, 16))             # keyhole


def _tete_de_lit(t):
    """Zones 30 and 31: the carved headboard, a crescent moon on the left, a bat on the right."""
    bois = EBENE
    forme = [(206, 106), (206, 86), (214, 80), (240, 76), (266, 72), (282, 71), (298, 72), (324, 76),
             (350, 80), (358, 86), (358, 106)]
    t.poly([(x + 2, y + 3) for x, y in forme], (0, 0, 0), alpha=0.5, flou=2)
    t.poly(forme, fibres(fois(bois, 1.3), 1850, force=0.3))
    t.ligne(forme[1:-1], (120, 90, 110), 1.2)
    for x1, x2 in ((214, 268), (296, 350)):
        t.rect((x1, 82, x2, 100), fois(bois, 0.8))
        cadre_relief(t, (x1, 82, x2, 100), fois(bois, 1.6), 1.0, 1.3, 0.5)
    # crescent moon, gilt
    t.ellipse((232, 80, 250, 98), boule((210, 170, 70), 236, 84, 12, brillance=0.3))
    t.ellipse((237, 78, 254, 95), fois(bois, 0.8))
    t.ellipse((256, 86, 258, 88), (210, 170, 70))
    t.ellipse((222, 88, 224, 90), (210, 170, 70))
    # a carved bat
    _chauve_souris(t, 322, 90, 1.6, (190, 150, 64))
    t.ellipse((320.6, 88, 321.8, 89.2), (60, 10, 10))
    t.ellipse((322.4, 88, 323.6, 89.2), (60, 10, 10))


# ============================================================== the bed

def _lit(t, ouvert):
    """Zone 10: the four-poster bed, curtains closed or open (bed, pillow and teddy bear)."""
    with t.decoupe(Z_LIT):
        if ouvert:
            _interieur_lit(t)
            # curtains drawn to the posts and tied with gold cords
            for x1, x2, cord in ((172, 204, 198), (348, 380, 354)):
                t.poly([(x1, 112), (x2, 112), (x2 - 6, 180), (x2, 296), (x1, 296)],
                       plis(VIOLET, x1, x2, 2.2, 0.5, seed=x1))
                t.ellipse((cord - 6, 176, cord + 6, 186), boule((220, 180, 80), cord - 2, 178, 6, brillance=0.4))
                t.ligne([(cord, 186), (cord - 1, 200)], (200, 160, 70), 1.2)
                t.ellipse((cord - 3, 198, cord + 2, 206), (200, 160, 70))
        else:
            t.poly([(172, 112), (380, 112), (380, 296), (172, 296)], plis(VIOLET, 172, 380, 6.5, 0.5, seed=3))
            t.ligne([(276, 114), (277, 296)], (30, 10, 36), 1.6)
            t.ligne([(274.5, 114), (275.5, 296)], (150, 90, 170), 0.6, alpha=0.7)
            t.rect((172, 286, 380, 296), (40, 16, 48), alpha=0.5)
            # a gold fringe at the hem
            for x in range(174, 380, 4):
                t.ligne([(x, 293), (x, 297)], (170, 130, 60), 0.7)
        # canopy valance with a scalloped edge
        t.rect((164, 100, 388, 112), plis(fois(VIOLET, 0.8), 164, 388, 12, 0.3))
        for x in range(166, 388, 14):
            t.ellipse((x, 106, x + 14, 118), plis(fois(VIOLET, 0.8), 164, 388, 12, 0.3))
            t.arc((x, 106, x + 14, 118), 0, 180, (200, 160, 70), 0.8)
        t.rect((164, 100, 388, 103), (200, 160, 70))
        # the posts
        for x in (162, 382):
            t.rect((x, 100, x + 9, 300), cylindre((56, 40, 50), x, x + 9, 0.6, 0.2))
            for y in (150, 210, 262):
                t.ellipse((x - 1.5, y - 3, x + 10.5, y + 3), boule((70, 50, 62), x + 2, y - 2, 7))
        # the bed frame and its carved foot, claw feet
        t.rect((160, 296, 392, 308), fibres((50, 34, 40), 1851, vertical=False, force=0.3))
        t.ligne([(160, 296.5), (392, 296.5)], (140, 104, 120), 1.0)


def _pied_de_lit(t):
    """Zone 22 and the shadow under the bed: the carved foot rail and its claw feet."""
    t.rect((160, 308, 392, 330), (10, 6, 10), alpha=0.9)
    t.rect((160, 308, 392, 330), grad_v((0, 0, 0), (40, 26, 20), 308, 330), alpha=0.5)
    t.rect((262, 300, 392, 312), fibres((56, 38, 44), 1852, vertical=False, force=0.3))
    for x in range(268, 388, 16):
        t.ellipse((x, 302, x + 10, 310), boule((90, 64, 70), x + 3, 303, 6))
        t.ellipse((x + 3, 304.5, x + 7, 307.5), (40, 26, 32))
    for x in (162, 380):
        t.rect((x, 308, x + 10, 326), cylindre((60, 42, 48), x, x + 10, 0.6, 0.2))
        for i in range(3):
            t.ellipse((x - 1 + i * 4, 324, x + 4 + i * 4, 333), boule((210, 170, 70), x + 1 + i * 4, 326, 4,
                                                                      brillance=0.3))
    t.ombre((150, 326, 400, 340), 0.5, 3)


def _interieur_lit(t):
    # the inside of the canopy and the dark headboard panel
    t.rect((172, 112, 380, 296), grad_v((30, 16, 36), (18, 10, 22), 112, 200))
    t.rect((200, 120, 352, 170), fibres((44, 30, 40), 1853, force=0.3))
    cadre_relief(t, (200, 120, 352, 170), (60, 44, 56), 1.5)
    t.ellipse((262, 128, 290, 156), boule((180, 140, 60), 270, 134, 16), alpha=0.8)   # a carved moon
    t.ellipse((268, 126, 296, 154), (44, 30, 40))
    # black sheets rising towards the pillow
    drap = [(176, 200), (376, 200), (380, 262), (172, 262)]
    t.poly(drap, plis((34, 30, 44), 176, 376, 3, 0.35, seed=9))
    t.poly([(176, 196), (376, 196), (376, 206), (176, 206)], (70, 66, 84))
    t.ligne([(176, 206), (376, 206)], (20, 18, 26), 1.0)
    for cx, cy in ((230, 236), (320, 226), (270, 250)):
        _chauve_souris(t, cx, cy, 0.9, (60, 54, 76))
    t.poly([(172, 258), (380, 258), (380, 296), (172, 296)], fibres((48, 32, 40), 1854, vertical=False, force=0.3))
    t.ligne([(172, 258.5), (380, 258.5)], (130, 96, 110), 1.2)
    for x in (200, 250, 300, 350):
        t.ellipse((x - 6, 268, x + 6, 286), (30, 20, 26))
        t.ellipse((x - 3, 272, x + 3, 282), (190, 150, 64), alpha=0.7)
    # zone 11: the pillow embroidered with a V, and the one-eyed teddy bear
    t.ellipse((220, 194, 300, 200), (0, 0, 0), alpha=0.4, flou=2)
    t.poly([(222, 168), (298, 166), (300, 196), (220, 198)], boule((200, 190, 214), 240, 170, 60, contraste=0.4))
    t.arc((222, 162, 298, 174), 0, 180, (150, 140, 170), 0.8)
    texte_masque(t, "V", (228, 174, 246, 192), 13, (120, 40, 140), gras=True)
    ours = (150, 104, 60)
    bx, by = 276, 178
    t.ellipse((bx - 11, by + 2, bx + 11, by + 20), boule(ours, bx - 3, by + 6, 13))        # body
    t.ellipse((bx - 9, by - 12, bx + 9, by + 5), boule(ours, bx - 3, by - 8, 11))            # head
    for sx in (-1, 1):
        t.ellipse((bx + sx * 8 - 3.5, by - 15, bx + sx * 8 + 3.5, by - 8), boule(ours, bx + sx * 8 - 1, by - 13, 4))
        t.ellipse((bx + sx * 8 - 1.8, by - 13, bx + sx * 8 + 1.8, by - 9.5), (200, 150, 110))
        t.ellipse((bx + sx * 12 - 4, by + 4, bx + sx * 12 + 4, by + 12), boule(ours, bx + sx * 12 - 1, by + 6, 5))
    t.ellipse((bx - 4, by - 4, bx + 4, by + 2), (210, 170, 130))                             # muzzle
    t.ellipse((bx - 1.5, by - 4, bx + 1.5, by - 2), (30, 20, 20))
    t.ellipse((bx - 5.5, by - 8.5, bx - 2.5, by - 5.5), (20, 14, 14))                       # the one eye
    t.ellipse((bx - 4.6, by - 8, bx - 3.6, by - 7), (254, 254, 254))
    t.ligne([(bx + 2.5, by - 9), (bx + 6, by - 5.5)], (60, 30, 30), 0.9)                    # the missing one: stitched
    t.ligne([(bx + 6, by - 9), (bx + 2.5, by - 5.5)], (60, 30, 30), 0.9)
    t.ligne([(bx - 6, by + 8), (bx + 6, by + 8)], (200, 40, 60), 1.2)                        # a bow
    t.ellipse((bx - 2, by + 6, bx + 2, by + 10), (220, 60, 80))


def _bonnet(t):
    """Zone 24: Vorgal's nightcap hung on the bedpost."""
    t.ellipse((380, 88, 394, 102), boule((70, 50, 62), 384, 92, 8))          # post finial
    bonnet = [(372, 100), (396, 98), (394, 112), (388, 128), (380, 142), (377, 126), (374, 112)]
    t.poly([(x + 1.5, y + 2) for x, y in bonnet], (0, 0, 0), alpha=0.4, flou=1.5)
    t.poly(bonnet, plis((170, 46, 60), 372, 396, 1.5, 0.35, seed=4))
    for i in range(4):
        y = 107 + i * 9
        t.ligne([(374 + i * 0.8, y), (393 - i * 3.2, y - 2)], (226, 214, 190), 2.2, alpha=0.9)
    t.rect((371, 97, 397, 103), (220, 216, 210))
    t.ellipse((375, 139, 385, 149), boule((230, 226, 220), 378, 141, 6))     # pompom
    t.ligne([(166, 100), (166, 93)], (60, 44, 54), 6.0)
    t.ellipse((159, 86, 173, 100), boule((70, 50, 62), 163, 90, 8))          # the left finial


# ============================================================== left: wardrobe, nest, Margot

def _armoire(t, ouvert):
    """Zone 6: the tall black wardrobe; open, its robes and Vorgal's old coat (zone 7)."""
    with t.decoupe(Z_ARMOIRE):
        t.ombre((34, 292, 146, 304), 0.7, 3)
        noir = (36, 30, 40)
        if ouvert:
            t.rect((34, 106, 130, 288), (10, 8, 12))
            # a dusky violet lining at the back, so the black robes show against it
            t.rect((36, 108, 128, 286), grad_v((74, 56, 84), (30, 22, 36), 108, 286))
            t.ligne([(38, 134), (126, 134)], (150, 146, 150), 1.6)
            # the old coat on its hanger, on the left
            t.arc((52, 130, 76, 146), 180, 360, (150, 140, 120), 1.4)
            t.ligne([(64, 126), (64, 131)], (150, 140, 120), 1.0)
            manteau = [(46, 140), (82, 140), (88, 166), (90, 238), (40, 238), (42, 166)]
            t.poly(manteau, plis((96, 80, 62), 40, 90, 2.0, 0.35, seed=7))
            t.poly([(56, 140), (72, 140), (66, 170), (64, 172), (62, 170)], (40, 30, 26))          # the collar
            t.ligne([(64, 170), (64, 238)], (50, 40, 32), 1.2)
            for y in (182, 200, 218):
                t.ellipse((66, y - 1.6, 69.2, y + 1.6), boule((170, 140, 70), 67, y - 0.5, 2))
            t.poly([(44, 206), (58, 206), (58, 210), (44, 210)], (70, 56, 44))                     # the pocket
            t.ligne([(44, 206), (58, 206)], (44, 34, 26), 1.0)
            t.ellipse((48, 202, 54, 207), boule((240, 196, 70), 50, 203, 3, brillance=0.5))       # a coin peeps out
            t.poly([(70, 224), (86, 224), (86, 230), (70, 230)], (80, 66, 50))                     # a patch
            # black robes, one after another on the rail, a glint of silk on their folds
            for i, x in enumerate((92, 104, 116)):
                robe = [(x - 4, 134), (x + 8, 134), (x + 12, 158), (x + 16, 250), (x - 10, 250), (x - 6, 158)]
                t.poly(robe, plis((30 + i * 3, 24, 36 + i * 3), x - 10, x + 16, 2.5, 0.6, seed=20 + i))
                t.ligne([(x - 6, 158), (x - 10, 250)], (20, 14, 24), 1.2)
                t.ligne([(x + 4, 150), (x + 6, 246)], (96, 86, 116), 0.8, alpha=0.7)
                t.poly([(x - 10, 250), (x + 16, 250), (x + 15, 246), (x - 9, 246)], (150, 30, 40))   # red lining
                t.poly([(x - 2, 134), (x + 6, 134), (x + 4, 144), (x, 144)], (14, 10, 16))           # the neck
                t.ligne([(x + 2, 128), (x + 2, 136)], (120, 116, 124), 0.8)
            # a shelf with a boot pair and a spare pointed hat, black as the robes
            t.rect((36, 252, 128, 256), (60, 46, 40))
            t.ellipse((44, 262, 70, 284), boule((30, 26, 30), 50, 266, 14))
            t.poly([(80, 284), (124, 284), (118, 278), (104, 270), (96, 262), (92, 266), (96, 276), (86, 278)],
                   grad_v((50, 42, 60), (18, 14, 22), 262, 284))
            t.ligne([(82, 282), (122, 282)], (150, 30, 40), 1.4)                                  # its red band
            # the doors swung wide, seen edge-on
            for pts in ([(24, 100), (36, 106), (36, 288), (24, 296)], [(128, 106), (140, 100), (140, 296),
                                                                          (128, 288)]):
                t.poly(pts, fibres(noir, 1860, force=0.3))
                t.ligne(pts[:2], (90, 80, 96), 1.0)
            t.ellipse((27, 190, 31, 198), (190, 150, 60))
            t.ellipse((133, 190, 137, 198), (190, 150, 60))
        else:
            t.rect((32, 104, 132, 290), fibres(noir, 1861, force=0.3))
            for x1, x2 in ((36, 82), (82, 128)):
                t.rect((x1, 110, x2, 286), fibres(fois(noir, 1.1), 1862 + x1, force=0.3))
                cadre_relief(t, (x1, 110, x2, 286), fois(noir, 1.3), 1.0, 1.6, 0.5)
                for y1, y2 in ((118, 190), (200, 278)):
                    t.rect((x1 + 6, y1, x2 - 6, y2), fois(noir, 0.85))
                    cadre_relief(t, (x1 + 6, y1, x2 - 6, y2), fois(noir, 1.5), 1.0, 0.6, 1.5)
                # a carved bat on each upper panel
                _chauve_souris(t, (x1 + x2) / 2, 150, 1.1, (74, 62, 80))
            t.ligne([(82, 110), (82, 286)], (8, 6, 8), 1.4)
            for x in (77, 87):
                t.ellipse((x - 2.5, 192, x + 2.5, 200), boule((200, 160, 70), x - 1, 194, 3, brillance=0.4))
            t.ellipse((80.5, 202, 83.5, 206), (10, 8, 8))                                          # keyhole
        # cornice and plinth
        t.rect((26, 94, 138, 106), fibres(fois(noir, 1.2), 1864, vertical=False, force=0.3))
        t.rect((26, 94, 138, 96), (90, 78, 96))
        t.ligne([(26, 106), (138, 106)], (10, 8, 10), 1.2)
        t.rect((28, 286, 136, 296), fibres(fois(noir, 1.1), 1865, vertical=False, force=0.3))
        t.ligne([(28, 286), (136, 286)], (80, 70, 86), 1.0)
        for x in (32, 126):
            t.rect((x, 294, x + 7, 300), (20, 16, 20))


def _nid(t, gemme):
    """Zone 8: Margot's nest on the wardrobe, full of trinkets; a broken key glints, or the gem."""
    with t.decoupe(Z_NID):
        t.ellipse((30, 84, 92, 96), (0, 0, 0), alpha=0.5, flou=2)
        t.ellipse((32, 70, 90, 94), boule((90, 66, 40), 50, 74, 34))
        t.ellipse((38, 70, 84, 82), (30, 20, 14))
        # trinkets inside
        if gemme:
            def gem(t):
                t.halo(61, 73, 14, (120, 20, 30), 1.0)
                t.poly([(55, 74), (58, 69), (64, 69), (67, 74), (61, 80)], boule((220, 30, 50), 58, 70, 7,
                                                                                  brillance=0.8))
                t.poly([(58, 69), (64, 69), (61, 74)], (255, 120, 130))
                t.ligne([(61, 64), (61, 67)], (255, 220, 220), 0.6)
                t.ligne([(57.5, 66), (64.5, 66)], (255, 220, 220), 0.5)
            t.lumineux(gem)
        else:
            def cle(t):
                t.ligne([(56, 76), (68, 71)], (90, 160, 240), 1.8)
                t.ellipse((51, 74, 58, 81), (90, 160, 240))
                t.ellipse((53, 76, 56, 79), (30, 20, 14))
                t.ligne([(64, 72.5), (65, 75.5)], (90, 160, 240), 1.2)
                t.ellipse((66, 69.5, 69, 72.5), (220, 240, 255))
                t.halo(67, 71, 6, (60, 80, 110), 1.0)
            t.lumineux(cle)
        t.ellipse((42, 71, 50, 77), boule((230, 200, 90), 45, 72, 4, brillance=0.5))               # a thimble
        t.ellipse((74, 72, 80, 77), boule((190, 60, 70), 76, 73, 3))                               # a button
        t.ellipse((79, 73, 84, 77), boule((90, 130, 200), 80, 74, 3))
        t.ligne([(70, 76), (82, 70)], (200, 200, 210), 1.2)                                        # a spoon
        t.ellipse((80, 67, 86, 72), boule((210, 210, 220), 82, 68, 3, brillance=0.5))
        # woven twigs on the rim
        rnd = random.Random(1870)
        for _ in range(70):
            x = rnd.uniform(32, 88)
            y = 80 + 10 * math.sqrt(max(0.0, 1 - ((x - 61) / 29) ** 2)) * rnd.uniform(0.2, 1.0)
            a = rnd.uniform(-0.5, 0.5)
            l = rnd.uniform(5, 12)
            c = fois((120, 90, 56), rnd.uniform(0.6, 1.3))
            t.ligne([(x - l * math.cos(a), y - l * math.sin(a)), (x + l * math.cos(a), y + l * math.sin(a))], c,
                    0.8)
        for _ in range(8):
            x = rnd.uniform(34, 88)
            t.ligne([(x, 76), (x + rnd.uniform(-6, 6), 66 + rnd.uniform(-4, 4))], (110, 84, 52), 0.7)


def _margot(t, image):
    """Zone 9: Margot the magpie on the wardrobe. 0 perched, 1 head tilted, 2 wings open, 3 squawking."""
    if image is None:
        return
    with t.decoupe(Z_MARGOT):
        noir = (22, 22, 30)
        bleu = (40, 70, 130)
        t.ellipse((100, 88, 136, 94), (0, 0, 0), alpha=0.5, flou=1.5)
        # the long tail, going down behind to the left
        t.poly([(110, 78), (116, 82), (100, 91), (94, 92), (95, 88)], grad_h((20, 30, 40), (40, 90, 90), 94, 116))
        t.ligne([(112, 80), (96, 90)], (70, 130, 130), 0.6, alpha=0.7)
        # legs on the cornice
        for x in (118, 124):
            t.ligne([(x, 84), (x - 1, 93)], (30, 30, 34), 1.2)
            t.ligne([(x - 4, 93), (x + 3, 93)], (30, 30, 34), 1.0)
        if image == 2:
            for s in (-1, 1):
                base = (121 + s * 6, 66)
                aile = [base, (121 + s * 21, 44), (121 + s * 24, 54), (121 + s * 19, 64), (121 + s * 16, 72),
                        (121 + s * 8, 78)]
                t.poly(aile, grad_v((30, 40, 70), (20, 20, 28), 44, 78))
                for k in range(4):
                    t.ligne([(121 + s * 8, 70), (121 + s * (18 + k * 1.5), 48 + k * 6)], (254, 254, 254) if k == 0
                            else (60, 100, 160), 0.8, alpha=0.8)
                t.poly([(121 + s * 10, 60), (121 + s * 19, 49), (121 + s * 21, 54), (121 + s * 13, 64)],
                       (236, 236, 240))
        # body: black back, white belly
        t.ellipse((108, 58, 134, 88), boule(noir, 116, 64, 16, brillance=0.2))
        t.ellipse((116, 66, 133, 86), boule((236, 236, 240), 122, 70, 12, contraste=0.4))
        if image != 2:
            aile = [(106, 70), (118, 62), (124, 70), (120, 82), (110, 86)]
            t.poly(aile, grad_v(bleu, (14, 18, 30), 62, 86))
            t.poly([(110, 68), (118, 63), (119, 70), (111, 74)], (236, 236, 240))            # white shoulder patch
            t.ligne([(110, 80), (120, 72)], (80, 130, 200), 0.6, alpha=0.6)
        # the head
        if image == 1:
            hx, hy, ang = 126, 51, -0.75
        else:
            hx, hy, ang = 127, 52, 0.0
        t.ellipse((hx - 8, hy - 7, hx + 8, hy + 8), boule(noir, hx - 3, hy - 4, 9, brillance=0.3))
        if image == 1:
            texte_masque(t, "?", (133, 40, 142, 52), 10, (254, 240, 160), gras=True, serif=False)
        t.ellipse((hx - 2, hy + 2, hx + 6, hy + 12), noir)                                  # the neck
        # the beak, pointing right (tilted up in frame 1)
        ca, sa = math.cos(ang), math.sin(ang)

        def rot(x, y):
            return (hx + (x * ca - y * sa), hy + (x * sa + y * ca))
        if image == 3:
            t.poly([rot(6, -2.5), rot(15, -4), rot(7, 0)], (40, 40, 46))
            t.poly([rot(6, 1.5), rot(13, 4.5), rot(6, 3.5)], (40, 40, 46))
            t.poly([rot(7, -0.2), rot(12, 2), rot(7, 1.6)], (170, 60, 70))
            texte_masque(t, "!", (134, 40, 142, 50), 9, (254, 240, 160), gras=True, serif=False)
        else:
            t.poly([rot(6, -2.5), rot(15, 0.5), rot(6, 2.5)], (40, 40, 46))
            t.ligne([rot(7, 0), rot(13, 0.5)], (90, 90, 100), 0.5)
        ex, ey = rot(1.5, -2)
        t.ellipse((ex - 2.6, ey - 2.6, ex + 2.6, ey + 2.6), (254, 250, 230))
        t.ellipse((ex - 1.5, ey - 1.6, ex + 1.7, ey + 1.8), (20, 14, 10))
        t.ellipse((ex - 0.9, ey - 1.3, ex + 0.1, ey - 0.3), (254, 254, 254))


# ============================================================== the narrow wall and its lights

def _applique(t):
    """Zone 27: the narrow wall between wardrobe and bed, with a bat-shaped sconce."""
    t.rect((140, 40, 160, SOL), (0, 0, 0), alpha=0.15)
    x, y = BOUGIE_MUR[0], 150
    _chauve_souris(t, x, y, 1.5, (30, 26, 30))
    t.ellipse((x - 2, y - 6, x + 2, y + 2), (24, 20, 24))
    t.ellipse((x - 5, y - 9, x + 5, y - 5), boule((120, 110, 110), x - 2, y - 8, 5))          # the drip cup
    t.rect((x - 2.5, y - 22, x + 2.5, y - 8), cylindre((226, 214, 190), x - 2.5, x + 2.5, 0.4, 0.2))
    t.ligne([(x + 1.5, y - 22), (x + 1.8, y - 16)], (240, 232, 210), 1.0)
    t.lumineux(lambda t: (t.halo(x, y - 28, 30, (120, 80, 30), 1.0),
                          flamme(t, x, y - 22, 10, 5)))


def _bougie_sol(t):
    """Zone 26: a candle stub on the floor, in a saucer."""
    x, y = BOUGIE_SOL
    t.ombre((x - 12, y + 14, x + 12, y + 20), 0.6, 2)
    t.ellipse((x - 9, y + 11, x + 9, y + 18), boule((160, 150, 130), x - 3, y + 12, 9))
    t.ellipse((x - 6, y + 12, x + 6, y + 16), (120, 110, 96))
    t.rect((x - 3.5, y + 3, x + 3.5, y + 14), cylindre((230, 214, 180), x - 3.5, x + 3.5, 0.4, 0.2))
    t.ellipse((x - 3.5, y + 1.5, x + 3.5, y + 4.5), (240, 226, 196))
    t.ligne([(x - 2, y + 4), (x - 2.5, y + 10)], (240, 230, 206), 1.2)
    t.lumineux(lambda t: (t.halo(x, y - 2, 28, (110, 70, 24), 1.0), flamme(t, x, y + 3, 9, 4.5)))


# ============================================================== right: bedside table, dressing table, supper

def _table_chevet(t):
    """Zone 14: the bedside table."""
    bois = (70, 46, 40)
    t.ombre((392, 286, 440, 296), 0.6, 2)
    t.rect((396, 212, 434, 254), fibres(bois, 1880, force=0.25))
    t.rect((394, 208, 436, 214), fibres(fois(bois, 1.2), 1881, vertical=False, force=0.25))
    t.ligne([(394, 208.5), (436, 208.5)], (140, 104, 86), 1.0)
    t.rect((399, 220, 431, 236), fois(bois, 0.85))
    cadre_relief(t, (399, 220, 431, 236), bois, 1.0, 1.4, 0.5)
    t.ellipse((412, 226, 418, 231), boule((200, 160, 70), 414, 227, 3, brillance=0.4))
    t.rect((398, 254, 432, 258), fois(bois, 1.1))
    for x in (398, 428):
        t.rect((x, 254, x + 4, 292), cylindre(bois, x, x + 4, 0.5, 0.1))
    t.rect((401, 272, 429, 276), fois(bois, 0.9))                                           # low shelf
    t.ellipse((404, 262, 414, 272), boule((60, 90, 70), 407, 264, 5))                       # a toad-shaped jar
    t.ellipse((406, 260, 412, 264), (60, 90, 70))


def _journal(t):
    """Zone 13: Vorgal's diary, a black notebook whose lock doesn't close."""
    t.poly([(398, 200), (430, 198), (434, 208), (396, 210)], (0, 0, 0), alpha=0.4, flou=1)
    t.poly([(398, 196), (430, 194), (433, 205), (397, 207)], (24, 20, 28))
    t.poly([(398, 196), (430, 194), (430, 196), (398, 198)], (60, 54, 66))
    t.poly([(400, 197), (430, 195), (432, 204), (399, 206)], (204, 194, 178), alpha=0.55, flou=0.6)  # dust
    t.ligne([(397, 205), (433, 203)], (220, 210, 180), 0.9)                                 # the pages' edge
    t.ligne([(397, 207), (433, 205)], (16, 12, 18), 1.0)
    t.ligne([(428, 195), (436, 200), (435, 209)], (120, 40, 50), 1.6)                         # the strap
    t.rect((432.5, 206, 436.5, 210.5), boule((210, 170, 70), 433.5, 207, 3, brillance=0.5))  # the open lock
    t.arc((432, 203, 437, 208), 180, 320, (210, 170, 70), 0.9)
    texte_masque(t, "V", (410, 197, 418, 204), 6, (180, 150, 70), gras=True)


def _reveil(t, etat):
    """Zone 12: the alarm clock, bells shaped like bat wings. etat: 'pose', 'sonne0', 'sonne1', 'parti'."""
    if etat == "parti":
        # where it stood on the diary, a clean black oval in the grey dust: its piece runs down over
        # the diary's cover, past the zone
        with t.decoupe(commun.dans_la_salle("REVEIL_PARTI")):
            t.ellipse((405, 196.5, 427, 203), (214, 204, 188), alpha=0.6, flou=0.8)     # dust pushed aside
            t.ellipse((406.5, 197.5, 425.5, 202), (30, 26, 34))
            for sx in (-1, 1):
                t.ellipse((416 + sx * 8 - 1.4, 198.6, 416 + sx * 8 + 1.4, 200.6), (12, 10, 14))
        return
    with t.decoupe(Z_REVEIL):
        tremble = {"pose": 0.0, "sonne0": -1.6, "sonne1": 1.6}[etat]
        cx, cy = 415 + tremble, 181                                      # standing on the diary
        t.ellipse((cx - 10, 194, cx + 12, 199), (0, 0, 0), alpha=0.5, flou=1)
        for sx in (-1, 1):
            t.ligne([(cx + sx * 5, cy + 8), (cx + sx * 8, 197)], (40, 34, 44), 1.6)
        # the bat-wing bells, raised higher when ringing
        leve = 0 if etat == "pose" else (3 if etat == "sonne0" else -1)
        for sx in (-1, 1):
            if etat == "sonne1":
                leve = 3 if sx > 0 else -1
            ox = cx + sx * 5
            oy = cy - 10
            aile = [(ox, oy), (ox + sx * 5, oy - 7 - leve), (ox + sx * 11, oy - 9 - leve), (ox + sx * 13, oy - 5 - leve),
                    (ox + sx * 11, oy - 3), (ox + sx * 9, oy - 1 - leve * 0.3), (ox + sx * 6, oy + 1),
                    (ox + sx * 3, oy + 2)]
            t.poly(aile, grad_v((80, 50, 100), (30, 20, 40), oy - 10, oy + 2))
            t.ligne(aile[:3], (150, 110, 170), 0.6)
        t.ligne([(cx, cy - 10), (cx, cy - 15)], (190, 150, 70), 1.2)                      # the hammer
        t.ellipse((cx - 2, cy - 18, cx + 2, cy - 14), (210, 170, 70))
        t.ellipse((cx - 11, cy - 11, cx + 11, cy + 11), boule((70, 40, 90), cx - 4, cy - 4, 14, brillance=0.4))
        t.ellipse((cx - 8, cy - 8, cx + 8, cy + 8), boule((240, 230, 200), cx - 3, cy - 3, 10, contraste=0.3))
        for k in range(12):
            a = k * math.pi / 6
            t.ellipse((cx + 6 * math.cos(a) - 0.5, cy + 6 * math.sin(a) - 0.5, cx + 6 * math.cos(a) + 0.5,
                       cy + 6 * math.sin(a) + 0.5), (60, 40, 70))
        t.ligne([(cx, cy), (cx, cy - 5)], (30, 20, 30), 1.0)
        t.ligne([(cx, cy), (cx + 3.5, cy + 1.5)], (30, 20, 30), 1.0)
        t.ligne([(cx, cy), (cx - 2, cy + 4)], (200, 40, 40), 0.5)                            # the alarm hand
        if etat != "pose":
            for sx in (-1, 1):
                for r in (3, 6):
                    x = cx + sx * (13 + r * 0.4)
                    t.arc((x - r, cy - 8 - r, x + r, cy - 8 + r), -40 if sx > 0 else 140, 40 if sx > 0 else 220,
                          (254, 230, 150), 1.0)


def _coiffeuse(t, etat):
    """Zone 16: the dressing table, its mirror under a black veil. etat 0 veiled, 1 veil lifted on a
    broken mirror, 2 the frame empty."""
    with t.decoupe(Z_COIFFEUSE):
        bois = (40, 30, 38)
        t.ombre((440, 284, 526, 294), 0.6, 2)
        # the table
        t.rect((444, 226, 522, 234), fibres(fois(bois, 1.3), 1890, vertical=False, force=0.3))
        t.ligne([(444, 226.5), (522, 226.5)], (130, 100, 120), 1.0)
        t.rect((446, 234, 520, 256), fibres(bois, 1891, force=0.25))
        for x1, x2 in ((450, 482), (484, 516)):
            t.rect((x1, 238, x2, 252), fois(bois, 0.85))
            cadre_relief(t, (x1, 238, x2, 252), fois(bois, 1.5), 1.0, 1.3, 0.5)
            t.ellipse(((x1 + x2) / 2 - 2, 243, (x1 + x2) / 2 + 2, 247), (200, 160, 70))
        for x in (448, 514):
            t.poly([(x, 256), (x + 6, 256), (x + 5, 290), (x + 1, 290)], cylindre(bois, x, x + 6, 0.5, 0.1))
        # the mirror's frame
        mx1, my1, mx2, my2 = 452, 138, 514, 224
        t.rect((mx1 + 2, my1 + 3, mx2 + 2, my2 + 2), (0, 0, 0), alpha=0.5, flou=2)
        t.ellipse((mx1, my1, mx2, my1 + 40), boule((190, 150, 66), 470, my1 + 6, 40, brillance=0.2))
        t.rect((mx1, my1 + 20, mx2, my2), boule((190, 150, 66), 470, my1 + 40, 60, brillance=0.2))
        gx1, gy1, gx2, gy2 = mx1 + 5, my1 + 5, mx2 - 5, my2 - 4
        verre = [(gx1, gy1 + 16)] + [((gx1 + gx2) / 2 - (gx2 - gx1) / 2 * math.cos(a),
                                      gy1 + 16 - 16 * math.sin(a)) for a in np.linspace(0, math.pi, 15)] + \
                [(gx2, gy2), (gx1, gy2)]
        if etat == 2:
            t.poly(verre, fibres((40, 28, 24), 1892, force=0.3))                              # bare backing
            t.poly(verre, grad_v((0, 0, 0), (30, 20, 20), gy1, gy2), alpha=0.4)
            for x, y in ((gx1 + 3, gy2 - 6), (gx2 - 6, gy1 + 30), (gx1 + 20, gy1 + 4)):
                t.poly([(x, y), (x + 4, y + 1), (x + 1, y + 4)], (150, 170, 190))            # shards left in the groove
        else:
            t.poly(verre, grad_v((80, 96, 120), (30, 36, 50), gy1, gy2))
            t.poly([(gx1 + 6, gy1 + 30), (gx1 + 16, gy1 + 14), (gx1 + 22, gy1 + 16), (gx1 + 10, gy1 + 40)],
                   (160, 180, 210), alpha=0.35)
            if etat == 1:
                cx, cy = gx1 + 30, gy1 + 38
                rnd = random.Random(1893)
                for k in range(9):
                    a = k * 2 * math.pi / 9 + rnd.uniform(-0.2, 0.2)
                    r1 = rnd.uniform(30, 50)
                    pts = [(cx, cy)]
                    for s in range(1, 4):
                        pts.append((cx + math.cos(a + rnd.uniform(-0.15, 0.15)) * r1 * s / 3,
                                    cy + math.sin(a + rnd.uniform(-0.15, 0.15)) * r1 * s / 3))
                    t.ligne(pts, (230, 240, 250), 0.7)
                    t.ligne([(x + 0.8, y + 0.6) for x, y in pts], (20, 24, 30), 0.5)
                for r in (6, 14):
                    t.arc((cx - r, cy - r, cx + r, cy + r), 0, 360, (220, 230, 240), 0.6)
                t.poly([(cx + 4, cy + 10), (cx + 14, cy + 22), (cx + 2, cy + 24)], (14, 16, 22))   # a missing shard
                t.poly([(cx - 16, cy - 20), (cx - 8, cy - 12), (cx - 18, cy - 8)], (20, 22, 30))
        t.ligne(verre + [verre[0]], (100, 74, 30), 1.2)
        t.ellipse((mx1 + 24, my1 - 4, mx2 - 24, my1 + 8), boule((210, 170, 70), 480, my1 - 2, 8, brillance=0.4))
        t.ligne([(mx1 + 2, my2), (mx2 - 2, my2)], (80, 60, 24), 1.4)
        # things on the table: a perfume bottle and a comb
        t.ellipse((498, 216, 510, 227), boule((120, 40, 120), 501, 218, 7, brillance=0.5))
        t.rect((502, 211, 506, 217), (200, 160, 70))
        t.rect((456, 222, 476, 226), (30, 24, 28))
        for x in range(457, 476, 2):
            t.ligne([(x, 222), (x, 219.5)], (30, 24, 28), 0.6)
        # the veil
        if etat == 0:
            voile = [(mx1 - 4, my1 + 14), (mx1 + 10, my1 - 2), (470, my1 - 6), (496, my1 - 4), (mx2 + 2, my1 + 8),
                     (mx2 + 6, my1 + 40), (mx2 + 4, my2 - 10), (mx2 + 7, my2 + 2), (mx1 + 40, my2 - 2),
                     (mx1 + 20, my2 + 2), (mx1 - 6, my2 - 2), (mx1 - 3, my1 + 60)]
            t.poly([(x + 2, y + 2) for x, y in voile], (0, 0, 0), alpha=0.4, flou=2)
            t.poly(voile, plis((40, 34, 50), mx1 - 6, mx2 + 7, 3.5, 0.6, seed=11))
            t.poly(voile, grad_v((0, 0, 0), (0, 0, 0), my1, my2), alpha=0.15)
            for x in range(mx1 - 5, mx2 + 7, 4):                                               # lace hem
                t.ellipse((x, my2 - 2, x + 3, my2 + 2), (60, 56, 66), alpha=0.8)
        else:
            # lifted: thrown back over the frame and hanging down its right side
            voile = [(mx1 + 8, my1 - 2), (470, my1 - 8), (500, my1 - 6), (mx2 + 6, my1 + 6), (mx2 + 8, my1 + 60),
                     (mx2 + 6, my1 + 84), (mx2 - 2, my1 + 80), (mx2 - 4, my1 + 30), (mx2 - 14, my1 + 10),
                     (480, my1 + 4), (mx1 + 14, my1 + 6)]
            t.poly([(x + 2, y + 2) for x, y in voile], (0, 0, 0), alpha=0.4, flou=2)
            t.poly(voile, plis((26, 22, 32), mx1, mx2 + 8, 3.0, 0.6, seed=12))
            for y in range(my1 + 10, my1 + 84, 4):
                t.ellipse((mx2 + 3, y, mx2 + 7, y + 3), (60, 56, 66), alpha=0.7)


def _table_ronde(t, etat):
    """Zone 17: the small round table, a silver cloche on a supper tray. etat 0 closed, 1 lifted with the
    leg of lamb, 2 the tray empty."""
    with t.decoupe(Z_TABLE):
        bois = (70, 44, 36)
        t.ombre((436, 362, 520, 376), 0.6, 3)
        t.rect((473, 346, 481, 366), cylindre(bois, 473, 481, 0.5, 0.2))
        for s in (-1, 1):
            t.ligne([(477, 362), (477 + s * 14, 370)], bois, 2.6)
        t.ligne([(477, 362), (477, 371)], bois, 2.6)
        t.ellipse((436, 334, 518, 352), fois(bois, 0.6))
        t.ellipse((436, 330, 518, 348), fibres(bois, 1900, vertical=False, force=0.3))
        t.arc((436, 330, 518, 348), 190, 350, (140, 100, 80), 0.8)
        # a small candle at the back of the table
        x, y = BOUGIE_TABLE
        t.ellipse((x - 5, y + 28, x + 5, y + 32), boule((190, 150, 70), x - 2, y + 28, 5))
        t.rect((x - 2.2, y + 6, x + 2.2, y + 30), cylindre((230, 216, 186), x - 2.2, x + 2.2, 0.4, 0.2))
        t.lumineux(lambda t: (t.halo(x, y, 30, (110, 70, 26), 1.0), flamme(t, x, y + 6, 9, 4.5)))
        # the silver tray
        t.ellipse((444, 332, 504, 344), boule((120, 120, 130), 460, 333, 40))
        t.ellipse((446, 331, 502, 342), boule((200, 200, 210), 460, 332, 36, brillance=0.4))
        argent = (196, 196, 208)
        if etat == 0:
            t.ellipse((448, 304, 500, 346), boule(argent, 462, 312, 30, brillance=0.8))
            t.ellipse((447, 332, 501, 340), boule(fois(argent, 0.9), 460, 333, 30, brillance=0.3))
            t.ellipse((470, 299, 478, 306), boule(argent, 472, 300, 5, brillance=0.6))          # the knob
            t.arc((452, 308, 496, 344), 200, 250, (254, 254, 240), 0.8)

            def chaleur(t):
                for k, xx in enumerate((456, 474, 492)):
                    t.ligne([(xx, 306 - k % 2), (xx + 2, 302), (xx - 1, 299)], (200, 120, 90), 0.7, alpha=0.5)
            t.lumineux(chaleur)
        else:
            # the cloche set down on its side on the table's edge
            t.ellipse((434, 332, 456, 356), boule(argent, 440, 336, 16, brillance=0.6))
            t.ellipse((438, 338, 450, 352), (60, 60, 70))
            t.ellipse((432, 340, 436, 347), boule(argent, 433, 341, 3))
            if etat == 1:
                # the leg of lamb, golden and steaming
                t.ellipse((456, 318, 494, 340), boule((160, 80, 40), 466, 322, 22, brillance=0.3))
                t.ellipse((462, 321, 480, 330), (210, 120, 70), alpha=0.6)
                t.ligne([(490, 326), (500, 318)], (240, 232, 210), 3.0)
                t.ellipse((497, 313, 503, 319), (240, 232, 210))
                t.ellipse((499, 316, 505, 322), (240, 232, 210))
                for xx in (466, 478):
                    t.ellipse((xx - 2, 334, xx + 2, 337), (60, 110, 40))

                def vapeur(t):
                    for k, xx in enumerate((464, 476, 486)):
                        t.ligne([(xx, 318), (xx - 3, 311), (xx + 1, 306), (xx - 2, 301)], (220, 220, 230), 1.2,
                                alpha=0.45)
                t.lumineux(vapeur)
            else:
                rnd = random.Random(1901)
                for _ in range(14):
                    xx, yy = rnd.uniform(452, 496), rnd.uniform(333, 340)
                    t.ellipse((xx - 0.8, yy - 0.6, xx + 0.8, yy + 0.6), (190, 140, 90))
                t.ligne([(462, 336), (486, 334)], (150, 80, 50), 0.8, alpha=0.6)


def _miettes(t):
    """Zone 29: crumbs on the floor under the table."""
    rnd = random.Random(1910)
    for _ in range(40):
        x, y = rnd.uniform(436, 540), rnd.uniform(376, 399)
        r = rnd.uniform(0.5, 1.3)
        t.ellipse((x - r, y - r * 0.7, x + r, y + r * 0.7), (200, 160, 110))
    t.ellipse((500, 388, 508, 393), boule((190, 140, 80), 503, 389, 4))                     # a crust
    # a fork fallen off the tray
    t.ligne([(454, 390), (474, 384)], (190, 190, 200), 1.2)
    for k in range(3):
        t.ligne([(474, 384 + k * 1.2 - 1), (479, 382.5 + k * 1.2 - 1)], (190, 190, 200), 0.5)


def _toile_coin(t):
    """Zone 28: a spider's web in the right corner."""
    cx, cy = W - 2, 150
    for a in range(90, 200, 18):
        r = math.radians(a)
        t.ligne([(cx, cy), (cx + 60 * math.cos(r), cy + 60 * math.sin(r))], (180, 180, 190), 0.4, alpha=0.7)
    for k in (12, 22, 33, 44):
        pts = [(cx + k * math.cos(math.radians(a)), cy + k * math.sin(math.radians(a))) for a in range(90, 200, 9)]
        t.ligne(pts, (180, 180, 190), 0.35, alpha=0.6)
    t.ellipse((532, 168, 537, 173), (20, 16, 20))
    for s in (-1, 1):
        for k in range(3):
            t.ligne([(534.5, 170.5), (534.5 + s * 4, 167 + k * 3)], (20, 16, 20), 0.5)


def _pantoufles(t, renversees):
    """Zone 20: Vorgal's slippers under the bed (black, pointed toes curling up, a purple pompom)."""
    with t.decoupe(Z_PANTOUFLES):
        c = (96, 46, 120)
        if not renversees:
            for x0, y0 in ((156, 316), (176, 320)):
                t.ombre((x0 - 2, y0 + 9, x0 + 22, y0 + 14), 0.6, 1.5)
                t.poly([(x0, y0 + 4), (x0 + 4, y0 - 2), (x0 + 14, y0), (x0 + 20, y0 + 4), (x0 + 24, y0 - 2),
                        (x0 + 22, y0 + 8), (x0 + 2, y0 + 11)], boule(c, x0 + 6, y0, 14, brillance=0.2))
                t.ligne([(x0 + 2, y0 + 10), (x0 + 22, y0 + 7)], (200, 160, 70), 0.8)             # gold trim
                t.ellipse((x0 + 1, y0 - 2, x0 + 10, y0 + 4), (14, 10, 14))                  # the opening
                t.ellipse((x0 + 22, y0 - 5, x0 + 27, y0), boule((150, 70, 170), x0 + 23, y0 - 4, 3))
        else:
            # tipped over, soles up
            t.ombre((152, 322, 198, 334), 0.6, 1.5)
            t.poly([(154, 322), (160, 314), (174, 312), (180, 318), (176, 326), (158, 328)],
                   boule((90, 70, 60), 164, 314, 14))
            t.ellipse((176, 313, 181, 318), boule((150, 70, 170), 177, 314, 3))
            t.poly([(178, 330), (184, 320), (196, 316), (199, 322), (194, 330), (182, 332)],
                   boule(c, 188, 318, 12, brillance=0.2))
            t.ellipse((186, 322, 196, 330), (14, 10, 14))
            t.ellipse((194, 312, 199, 317), boule((150, 70, 170), 195, 313, 3))


def _pot(t):
    """Zone 21: the chamber pot (the companion refuses to look)."""
    t.ombre((208, 326, 252, 334), 0.6, 2)
    t.ellipse((212, 310, 246, 332), boule((214, 210, 200), 222, 314, 22, brillance=0.4))
    t.ellipse((214, 308, 244, 316), (200, 196, 188))
    t.ellipse((217, 309.5, 241, 314.5), (40, 34, 30))
    t.arc((242, 314, 252, 326), 270, 90, (214, 210, 200), 2.0)
    t.arc((212, 318, 246, 330), 20, 160, (90, 60, 130), 1.2)
    for i, (x, y) in enumerate(((226, 302), (234, 298))):
        t.ligne([(x, y + 4), (x + 2, y), (x, y - 3)], (120, 150, 90), 0.7, alpha=0.7)     # a whiff
    t.ellipse((236, 304, 239, 306), (20, 20, 20))                                           # a fly
    t.ellipse((235, 302, 238, 304.5), (180, 200, 220), alpha=0.7)
    t.ellipse((238, 302, 241, 304.5), (180, 200, 220), alpha=0.7)


# ============================================================== the whole room

def _scene(etat=None):
    etat = etat or {}
    t = Toile()
    _murs(t)
    _plafond(t)
    _sol(t)
    _escalier(t)
    _tapis(t)
    _fenetre_ronde(t)
    _fenetre_clouee(t)
    _portrait(t)
    _toile_coin(t)
    _tete_de_lit(t)
    _epee(t, not etat.get("epee_partie"))
    _cadenas(t, etat.get("cadenas", "dort"))
    _pied_de_lit(t)
    _lit(t, etat.get("rideaux"))
    _bonnet(t)
    _applique(t)
    _armoire(t, etat.get("armoire"))
    _nid(t, etat.get("gemme"))
    _margot(t, etat.get("margot", 0))
    _bougie_sol(t)
    _table_chevet(t)
    _journal(t)
    _reveil(t, etat.get("reveil", "pose"))
    _coiffeuse(t, etat.get("miroir", 0))
    _table_ronde(t, etat.get("cloche", 0))
    _miettes(t)
    _pantoufles(t, etat.get("pantoufles"))
    _pot(t)
    _lumiere(t)
    t.allumer()
    return t


def _lumiere(t):
    lampes = [(BOUGIE_MUR[0], BOUGIE_MUR[1], 150, (1.0, 0.7, 0.38), 1.3),
              (BOUGIE_SOL[0], BOUGIE_SOL[1], 100, (1.0, 0.66, 0.34), 1.0),
              (BOUGIE_TABLE[0], BOUGIE_TABLE[1], 130, (1.0, 0.7, 0.4), 1.2),
              (LUNE[0], LUNE[1] + 20, 170, (0.5, 0.62, 1.0), 0.9),          # the moon through the round window
              (280, 200, 170, (0.45, 0.5, 0.9), 0.35),                       # moonlight on the bed
              (40, 390, 110, (1.0, 0.62, 0.3), 1.1),                         # the stairwell's warm light
              (470, 190, 110, (0.7, 0.6, 0.8), 0.5)]                         # the dressing table
    t.eclairer((0.2, 0.18, 0.26), lampes)
    # the moonbeam from the round window slanting onto the bed
    t.lumineux(lambda t: t.poly([(176, 66), (208, 50), (330, 260), (250, 300)], (40, 52, 90), alpha=0.2, flou=10))
    Y, X = np.mgrid[0:H, 0:W].astype(np.float32)
    v = 1 - 0.45 * np.clip(((X - 280) / 330) ** 2 + ((Y - 200) / 260) ** 2, 0, 1)
    t.a *= v[..., None]


def dessiner_salle():
    img = Image.new("RGB", (commun.LARGEUR, commun.HAUTEUR), (0, 0, 0))
    img.paste(_scene().image(), (0, 0))
    commun.cadre(img)
    return img


# ============================================================== pieces


def _pupitre_cale_vide(t):
    """The library's lectern open as in room 4, its lid wedged up by the flat grey stone, the gem gone."""
    bois = (94, 60, 34)
    t.poly([(182, 250), (238, 243), (238, 251), (182, 258)], (20, 12, 8))        # inside, empty
    t.poly([(186, 252), (234, 247), (234, 252), (186, 257)], (40, 24, 14))
    t.poly([(182, 250), (238, 243), (230, 206), (175, 214)], fibres(bois, 562, vertical=False))
    cadre_relief(t, (186, 216, 226, 240), bois, 1, 0.6, 1.3)
    t.ligne([(182, 250), (238, 243)], (30, 18, 10), 1.2)
    # the flat stone standing between box and lid
    pierre = [(196, 254), (198, 243), (214, 240), (218, 251)]
    t.poly(pierre, boule((150, 148, 140), 202, 244, 14))
    t.ligne(pierre[:3], (200, 198, 190), 0.7)
    t.ligne([(203, 246), (208, 250)], (96, 94, 90), 0.6)


def dessiner_pieces(planche):
    def coller(nom, t, k=0):
        commun.coller_piece(planche, nom, t.image().crop(commun.dans_la_salle(nom, k)), k)

    def difference(nom, t, k=0):
        commun.coller_piece(planche, nom, commun.cellule_difference(t.image(), commun.dans_la_salle(nom, k), propre), k)

    propre = _scene().image()
    t = _scene(dict(epee_partie=1, cadenas="ouvert", armoire=1, gemme=1, rideaux=1, reveil="parti", miroir=1,
                    cloche=1, pantoufles=1))
    for nom in ("EPEE_DECROCHEE", "CADENAS_OUVERT", "ARMOIRE_OUVERTE", "NID_AVEC_LA_PIERRE", "RIDEAUX_OUVERTS",
                "REVEIL_PARTI", "VOILE_SOULEVE", "CLOCHE_SOULEVEE", "PANTOUFLES_RENVERSEES"):
        coller(nom, t)
    t = _scene(dict(miroir=2, cloche=2))
    coller("CADRE_VIDE", t)
    coller("PLATEAU_VIDE", t)
    # the moving figures: what differs from the clean room, on white; frames of different zones share a scene
    for k in range(2):
        t = _scene(dict(margot=k + 1, cadenas=("inspire", "souffle")[k], reveil=("sonne0", "sonne1")[k]))
        difference("CADENAS_RONFLE", t, k)
        difference("REVEIL_SONNE", t, k)
        difference("MARGOT", t, k + 1)
    difference("MARGOT", _scene(dict(margot=3)), 3)
    # frame 0 is Margot as the room shows her: her own pixels, against the room without her
    commun.coller_piece(planche, "MARGOT", commun.cellule_difference(
        propre, commun.dans_la_salle("MARGOT", 0), _scene(dict(margot=None)).image()), 0)
    # room 4's lectern, wedged open and empty, drawn on the library as its open lectern is
    import salle4
    t4 = salle4._scene(figures=[_pupitre_cale_vide])
    commun.coller_piece(planche, "PUPITRE_CALE_VIDE", t4.cellule_figure(commun.dans_la_salle("PUPITRE_CALE_VIDE")))


if __name__ == "__main__":
    # quick preview without the generator: /tmp/salle8.png (and /tmp/planche8.png with "pieces")
    import sys
    import time
    t0 = time.time()
    dessiner_salle().save("/tmp/salle8.png")
    print("salle", time.time() - t0)
    if "pieces" in sys.argv:
        p = Image.new("RGB", commun.PLANCHE, (255, 255, 255))
        dessiner_pieces(p)
        p.save("/tmp/planche8.png")
        print("pieces", time.time() - t0)
