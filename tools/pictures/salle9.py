"""Room 9, Vorgal's world beyond the Door, and its sprite pieces.

A plain of black sand under the Red Veil, a low sky of swirling red clouds that hides the sun. Left:
the shut arch we came through, a dead tree with crows, a black pond. Right: Vorgal's great rock
with its throne, the deep shadow under its overhang, his banner and his chest. Vorgal himself is
never in the room picture: every look of him is an overlay (the difference from the clean room),
and the torn veil, the patch of sun, the tipped helmet and the open chest are cut from the room
painted in that state. Vorgal is a figure of fun: long nose, curly moustache, a hat with a
drooping tip, striped socks when he hops.
"""
import math
import random
from functools import lru_cache

import numpy as np
from PIL import Image

import commun
from salle3 import H, W, Toile, boule, bruit_lisse, cylindre, fois, grad_v, radial, texture
from salle5 import texte_masque
from salle8 import _chauve_souris

SOLEIL = (282, 43)               # behind the veil, above Vorgal (zone 3)
HORIZON = 152
VORGAL_X, VORGAL_PIED = 313, 258  # where he stands, in front of his rock (zone 5)
OMBRE_X, OMBRE_PIED = 441, 288    # the hollow under the rock (zone 8)
PARAPLUIE = (313, 152, 50, 46)    # canopy: centre of the rim, half width, height

Z_VOILE = (180, 0, 380, 110)
Z_CASQUE = (156, 330, 208, 372)
Z_COFFRE = (350, 228, 392, 258)
Z_SOLEIL_SOL = (318, 262, 392, 292)

NOIR_ROBE = (34, 26, 42)
DOUBLURE = (186, 32, 44)
BARBE = (200, 200, 208)
PEAU = (236, 194, 164)


# ============================================================== sky

def _palette(n):
    """Red cloud colours from the darkest fold to the brightest rim."""
    pts = [(0.0, (40, 6, 12)), (0.35, (110, 18, 24)), (0.62, (190, 48, 34)), (0.82, (232, 104, 58)),
           (1.0, (250, 170, 100))]
    out = np.zeros(n.shape + (3,), np.float32)
    for (a, ca), (b, cb) in zip(pts, pts[1:]):
        k = np.clip((n - a) / (b - a), 0, 1)[..., None]
        dedans = ((n >= a) & (n <= b))[..., None]
        out = np.where(dedans, np.asarray(ca, np.float32) * (1 - k) + np.asarray(cb, np.float32) * k, out)
    return out


@lru_cache(maxsize=None)
def _ciel():
    """The Red Veil: cloud bands swirling round a point above Vorgal, where the sun hides."""
    h = HORIZON + 10
    bruit = bruit_lisse(700, 400, 901, (64, 32, 16, 8), (0.45, 0.3, 0.15, 0.1))
    Y, X = np.mgrid[0:h, 0:W].astype(np.float32)
    cx, cy = SOLEIL
    dx, dy = X - cx, (Y - cy) * 1.8
    r = np.sqrt(dx * dx + dy * dy)
    a = np.arctan2(dy, dx) + 2.6 * np.exp(-r / 90.0)
    u = np.clip(cx + r * np.cos(a) * 0.9 + 80, 0, 699).astype(int)
    v = np.clip(cy + r * np.sin(a) * 0.45 + 120 + Y * 0.3, 0, 399).astype(int)
    n = bruit[v, u]
    n = 0.25 + 0.9 * (n - 0.5) + 0.15 * np.sin(r / 7.0 + n * 6)        # bands round the swirl
    n = n + 0.18 * np.exp(-((r / 55.0) ** 2))                          # a hidden glow where the sun is
    n = n * (0.7 + 0.3 * np.clip(Y / 90.0, 0, 1))                      # darker high up
    n = n + 0.25 * np.clip((Y - 110) / 45.0, 0, 1)                     # the lit haze on the horizon
    return _palette(np.clip(n, 0, 1))


def _peindre_ciel(t, chauves_souris=True):
    t.a[:HORIZON + 10] = _ciel()
    # lightning in the right-hand clouds
    def eclair(t):
        pts = [(452, 2), (446, 22), (458, 30), (440, 56), (451, 62), (430, 96)]
        t.ligne(pts, (255, 200, 170), 5, alpha=0.35, flou=3)
        t.ligne(pts, (254, 240, 230), 1.6)
        t.ligne([(446, 22), (430, 36), (424, 52)], (254, 230, 220), 0.9)
        t.ligne([(440, 56), (416, 64)], (254, 230, 220), 0.8)
        t.halo(446, 40, 50, (90, 40, 40), 0.8)
    t.lumineux(eclair)
    # bats circling under the clouds (zone 23); they flee the sun once the veil is torn
    if not chauves_souris:
        return
    for cx, cy, s in ((330, 78, 0.75), (350, 70, 0.9), (366, 86, 0.7), (344, 92, 0.6)):
        _chauve_souris(t, cx, cy, s, (36, 8, 14))


def _voile_dechire(t):
    """The Red Veil torn open above Vorgal: blue sky, the sun and its rays; the edges stay red."""
    cx, cy = SOLEIL
    rng = np.random.default_rng(905)
    angles = np.linspace(0, 2 * math.pi, 48, endpoint=False)
    rayons = 1 + 0.22 * rng.standard_normal(48)
    trou = [(cx + 76 * k * math.cos(a), cy + 4 + 40 * k * math.sin(a)) for a, k in zip(angles, rayons)]
    # the curled edge of the torn clouds, lit gold by the sun
    t.poly([((x - cx) * 1.12 + cx, (y - cy) * 1.12 + cy) for x, y in trou], (250, 176, 96), alpha=0.8, flou=2)
    t.poly(trou, radial((214, 236, 250), (84, 150, 220), cx, cy, 80))
    # soft clouds, white and friendly, in the blue
    for x, y, r in ((222, 62, 9), (232, 58, 11), (244, 64, 8), (336, 30, 8), (346, 26, 10), (356, 32, 7)):
        t.ellipse((x - r, y - r * 0.6, x + r, y + r * 0.6), (240, 244, 250), alpha=0.85)

    # the sun and its rays (zone 3)
    def soleil(t):
        for k in range(12):
            a = k * math.pi / 6 + 0.2
            long_ = 70 if k % 2 else 48
            p = [(cx + 20 * math.cos(a - 0.1), cy + 20 * math.sin(a - 0.1)),
                 (cx + long_ * math.cos(a), cy + long_ * math.sin(a)),
                 (cx + 20 * math.cos(a + 0.1), cy + 20 * math.sin(a + 0.1))]
            t.poly(p, (255, 240, 160), alpha=0.45, flou=1.5)
        t.halo(cx, cy, 40, (120, 100, 40), 1.0)
        t.ellipse((cx - 17, cy - 17, cx + 17, cy + 17), (255, 214, 70))
        t.ellipse((cx - 14, cy - 14, cx + 14, cy + 14), radial((254, 250, 200), (255, 206, 60), cx - 4, cy - 4, 16))
        # a smile: this sun is on the children's side
        t.arc((cx - 7, cy - 4, cx + 7, cy + 8), 20, 160, (200, 110, 20), 1.4)
        for sx in (-5, 5):
            t.ellipse((cx + sx - 1.4, cy - 5, cx + sx + 1.4, cy - 1), (180, 100, 20))
        t.ellipse((cx - 11, cy + 1, cx - 6, cy + 4), (255, 150, 110), alpha=0.6)
        t.ellipse((cx + 6, cy + 1, cx + 11, cy + 4), (255, 150, 110), alpha=0.6)
    t.lumineux(soleil)


# ============================================================== far away

def _lointain(t):
    # the far plain under the horizon, hazy red, darkening towards us
    t.rect((0, HORIZON, W, 300), grad_v((96, 36, 34), (40, 26, 28), HORIZON, 262))
    t.rect((0, HORIZON, W, 300), texture((60, 40, 40), 0.3, 910, echelles=(24, 12, 6, 3), grain=4), alpha=0.25)
    # low hills behind Vorgal, paler with distance
    t.poly([(250, 156), (280, 140), (306, 146), (330, 134), (360, 144), (392, 138), (420, 150), (420, 160),
            (250, 160)], (96, 34, 36))
    # black mountains (zone 11)
    t.poly([(146, 156), (160, 132), (172, 138), (190, 112), (204, 126), (216, 118), (236, 140), (248, 132),
            (266, 156)], (42, 14, 20))
    t.poly([(190, 112), (196, 130), (184, 150), (176, 156), (168, 156), (182, 128)], (66, 22, 28))
    t.poly([(216, 118), (222, 132), (214, 150), (230, 156), (206, 156), (210, 130)], (60, 20, 26))
    # the smoking volcano (zone 10)
    t.poly([(64, 160), (100, 116), (120, 116), (154, 160)], grad_v((58, 20, 22), (34, 14, 18), 116, 160))
    t.poly([(100, 116), (120, 116), (116, 126), (104, 126)], (40, 12, 14))
    for k, (x, y, r) in enumerate(((110, 104, 8), (106, 94, 10), (112, 82, 12), (104, 70, 14))):
        t.ellipse((x - r, y - r * 0.7, x + r, y + r * 0.7), (70, 56, 60), alpha=0.75 - 0.1 * k)

    def lave_volcan(t):
        t.halo(110, 116, 26, (160, 70, 10), 1.0)
        t.poly([(104, 116), (116, 116), (113, 119), (107, 119)], (255, 180, 60))
        t.ligne([(113, 118), (118, 128), (116, 138), (122, 150)], (255, 120, 30), 1.4)
        t.ligne([(106, 118), (100, 130), (98, 142)], (240, 90, 20), 1.0)
    t.lumineux(lave_volcan)
    # Vorgal's tower on a far crag (zone 20)
    t.poly([(484, 112), (490, 96), (500, 92), (516, 94), (528, 104), (530, 112)], (36, 14, 20))
    t.poly([(500, 96), (501, 58), (515, 58), (516, 96)], grad_v((46, 20, 28), (30, 12, 18), 58, 96))
    t.poly([(497, 60), (519, 60), (517, 54), (499, 54)], (50, 22, 30))
    t.poly([(497, 55), (519, 55), (511, 44), (509, 38), (514, 33), (507, 38), (505, 44)], (28, 10, 16))
    for x in (498, 503, 508, 513):
        t.rect((x, 52, x + 3, 55), (50, 22, 30))

    def fenetre_tour(t):
        t.halo(508, 70, 10, (90, 120, 30), 1.0)
        t.ellipse((506, 66, 510, 73), (200, 250, 120))
    t.lumineux(fenetre_tour)


# ============================================================== the left side

def _arche(t):
    """Zone 9: the stone arch of Portilias's Door, shut behind us."""
    pierre = texture((84, 70, 80), 0.22, 920, echelles=(12, 6, 3, 2), grain=6)
    t.poly([(0, 300), (0, 150), (10, 132), (35, 122), (60, 132), (70, 150), (70, 300)], pierre)
    t.poly([(14, 296), (14, 160), (22, 146), (35, 140), (48, 146), (56, 160), (56, 296)], (22, 16, 22))
    # the shut stone door, its two leaves and the dead runes
    t.poly([(16, 296), (16, 161), (23, 148), (35, 143), (47, 148), (54, 161), (54, 296)],
           texture((62, 52, 62), 0.18, 921, echelles=(8, 4, 2, 1), grain=5))
    t.ligne([(35, 143), (35, 296)], (24, 18, 24), 1.2)
    for y in (176, 206, 236, 266):
        t.ligne([(18, y), (33, y)], (42, 34, 42), 0.8)
        t.ligne([(37, y + 8), (52, y + 8)], (42, 34, 42), 0.8)
    for x, y in ((26, 190), (44, 190), (26, 250), (44, 250)):
        t.ellipse((x - 3, y - 3, x + 3, y + 3), (110, 80, 120), alpha=0.5)
    t.ellipse((31, 216, 35, 222), (150, 120, 60))
    t.ellipse((35, 216, 39, 222), (150, 120, 60))
    # the voussoirs round the opening
    for k in range(9):
        a = math.pi * (1.02 - k * 0.13)
        x1, y1 = 35 + 22 * math.cos(a), 162 - 22 * math.sin(a)
        x2, y2 = 35 + 34 * math.cos(a), 162 - 34 * math.sin(a)
        t.ligne([(x1, y1), (x2, y2)], (40, 32, 40), 1.0)
    t.ligne([(0, 150), (10, 132), (35, 122), (60, 132), (70, 150)], (140, 100, 100), 1.0, alpha=0.7)
    t.rect((56, 150, 70, 300), (30, 20, 26), alpha=0.4)


def _buissons(t):
    """Zone 27: thorny bushes."""
    rnd = random.Random(925)
    for _ in range(26):
        x0, y0 = rnd.uniform(2, 56), rnd.uniform(318, 334)
        a = rnd.uniform(-2.6, -0.5)
        long_ = rnd.uniform(12, 24)
        x1, y1 = x0 + long_ * math.cos(a), y0 + long_ * math.sin(a)
        t.ligne([(x0, y0), ((x0 + x1) / 2 + rnd.uniform(-4, 4), (y0 + y1) / 2), (x1, y1)], (28, 16, 18), 1.6)
        for k in range(3):
            u = rnd.uniform(0.3, 0.9)
            px, py = x0 + (x1 - x0) * u, y0 + (y1 - y0) * u
            t.ligne([(px, py), (px + rnd.uniform(-4, 4), py - rnd.uniform(2, 4))], (40, 22, 24), 0.8)
    for _ in range(9):
        x, y = rnd.uniform(6, 54), rnd.uniform(300, 328)
        t.ellipse((x - 1.6, y - 1.6, x + 1.6, y + 1.6), boule((200, 30, 40), x - 0.5, y - 0.5, 2))


def _arbre_mort(t):
    """Zone 12: a dead tree; zone 13: its crows."""
    bois = (40, 24, 26)
    t.poly([(102, 282), (106, 220), (104, 192), (110, 178), (114, 192), (116, 222), (122, 282)],
           cylindre(bois, 102, 122, 0.5, 0.1))
    t.poly([(96, 284), (128, 284), (118, 276), (106, 276)], bois)
    for pts, l in (([(108, 210), (94, 196), (86, 176), (84, 164)], 3.2), ([(114, 200), (128, 188), (136, 170)], 3.0),
                   ([(110, 184), (104, 170), (98, 162)], 2.2), ([(112, 186), (120, 174), (122, 162)], 2.2),
                   ([(92, 194), (82, 192)], 1.4), ([(128, 188), (138, 190)], 1.4), ([(108, 240), (96, 232)], 2.0)):
        t.ligne(pts, bois, l)
    t.ligne([(106, 280), (105, 220), (108, 196)], (90, 50, 48), 0.8, alpha=0.6)
    # a hollow in the trunk
    t.ellipse((109, 236, 115, 246), (12, 6, 8))
    for x, y, sens in ((93, 182, 1), (127, 178, -1), (112, 170, 1)):
        _corbeau(t, x, y, sens)


def _corbeau(t, x, y, sens):
    plume = (22, 18, 26)
    t.ellipse((x - 4, y - 3, x + 4, y + 4), boule(plume, x - 1, y - 1, 5))
    t.ellipse((x - 2.5 + sens * 2.5, y - 7, x + 2.5 + sens * 2.5, y - 2), boule(plume, x + sens * 2, y - 6, 3))
    t.poly([(x + sens * 5, y - 5.5), (x + sens * 9, y - 4.2), (x + sens * 5, y - 3.6)], (70, 64, 60))
    t.poly([(x - sens * 3, y + 2), (x - sens * 8, y + 6), (x - sens * 4, y + 4)], plume)
    t.ellipse((x + sens * 3 - 0.9, y - 5.6, x + sens * 3 + 0.9, y - 3.8), (250, 210, 60))
    t.ligne([(x - 1, y + 4), (x - 1, y + 6)], (80, 70, 40), 0.6)
    t.ligne([(x + 1, y + 4), (x + 1, y + 6)], (80, 70, 40), 0.6)


def _rochers_flottants(t):
    """Zone 21: rocks floating above the pond."""
    for cx, cy, r in ((166, 168, 11), (196, 160, 8), (218, 178, 9)):
        t.halo(cx, cy + r + 5, r + 6, (60, 20, 60), 0.8)
        t.poly([(cx - r, cy), (cx - r * 0.6, cy - r * 0.6), (cx + r * 0.4, cy - r * 0.7), (cx + r, cy - 0.1 * r),
                (cx + r * 0.3, cy + r * 1.3), (cx - r * 0.2, cy + r * 1.5)], boule((80, 60, 66), cx - 3, cy - 4, r * 1.6))
        t.poly([(cx - r, cy), (cx - r * 0.6, cy - r * 0.6), (cx + r * 0.4, cy - r * 0.7), (cx + r, cy - 0.1 * r)],
               (120, 80, 80), alpha=0.5)
        t.ellipse((cx - 0.6, cy + r * 1.7, cx + 0.6, cy + r * 1.9), (100, 80, 80))


def _mare(t):
    """Zone 16: a black pond that only reflects red; zone 31: mist at its edge."""
    t.ellipse((168, 206, 264, 252), (18, 12, 14))
    t.ellipse((172, 208, 260, 248), grad_v((104, 22, 26), (16, 6, 8), 208, 248))
    t.ellipse((180, 214, 252, 246), (10, 4, 6), alpha=0.6, flou=4)
    for y, l in ((222, 22), (230, 30), (238, 18)):
        t.ligne([(216 - l, y), (216 + l, y)], (220, 90, 70), 0.6, alpha=0.6)
    # the pond reflects the red sky, but not the floating rocks: a clue to a world upside down
    t.ellipse((200, 218, 232, 226), (240, 120, 80), alpha=0.3, flou=2)

    def brume(t):
        for x, y, r in ((164, 262, 16), (188, 258, 18), (210, 266, 14), (176, 272, 14), (204, 274, 12)):
            t.ellipse((x - r, y - r * 0.35, x + r, y + r * 0.35), (170, 130, 140), alpha=0.28, flou=3)
    t.lumineux(brume)


def _poteau(t):
    """Zone 19: the signpost 'Domaine de Vorgal - Soleil interdit !'."""
    bois = (90, 60, 44)
    t.rect((251, 262, 256, 318), cylindre(bois, 251, 256, 0.5, 0.1))
    t.poly([(231, 256), (274, 254), (275, 276), (232, 278)], texture((150, 112, 80), 0.12, 930,
                                                                     echelles=(8, 4, 2, 1), grain=5))
    t.ligne([(231, 256), (274, 254)], (190, 150, 110), 0.7)
    texte_masque(t, "Domaine\nde Vorgal", (233, 257, 273, 277), 7.6, (40, 14, 16), gras=True, serif=False,
                 condense=True)
    # the second plank: the sun crossed out
    t.poly([(238, 282), (268, 281), (269, 299), (239, 300)], texture((140, 104, 76), 0.12, 931,
                                                                     echelles=(8, 4, 2, 1), grain=5))
    t.ellipse((248, 285, 258, 295), (230, 180, 40))
    for k in range(8):
        a = k * math.pi / 4
        t.ligne([(253 + 5 * math.cos(a), 290 + 5 * math.sin(a)), (253 + 7.5 * math.cos(a), 290 + 7.5 * math.sin(a))],
                (230, 180, 40), 0.9)
    t.arc((245, 282, 261, 298), 0, 360, (200, 20, 24), 1.6)
    t.ligne([(247.5, 284.5), (258.5, 295.5)], (200, 20, 24), 1.6)


def _baton(t):
    """Zone 30: Vorgal's crooked staff, planted in the ground."""
    bois = (96, 64, 40)
    pts = [(271, 250), (269, 232), (273, 214), (268, 196), (272, 184)]
    t.ligne(pts, (40, 26, 20), 3.6)
    t.ligne(pts, bois, 2.4)
    t.ligne([(272, 184), (266, 178), (268, 172), (275, 172), (277, 178)], bois, 1.6)
    t.ellipse((266, 244, 278, 252), (10, 6, 8), alpha=0.6, flou=1.5)

    def orbe(t):
        t.halo(271, 177, 14, (40, 140, 60), 1.0)
        t.ellipse((267.5, 173.5, 274.5, 180.5), radial((220, 255, 200), (60, 200, 90), 270, 176, 5))
    t.lumineux(orbe)


# ============================================================== the ground

def _sol(t):
    # black sand and cracked earth, lit from above by the red sky
    sable = texture((46, 32, 34), 0.35, 940, echelles=(16, 8, 4, 2), grain=5)
    t.poly([(0, 262), (200, 256), (544, 262), (544, 401), (0, 401)], sable)
    t.rect((0, 240, W, 401), grad_v((90, 40, 40), (18, 12, 14), 240, 401), alpha=0.35)
    # black ground behind the tree (zone 24)
    t.rect((112, 282, 230, 300), texture((36, 26, 28), 0.3, 941, echelles=(8, 4, 2, 1), grain=5), alpha=0.7)
    # cracked black earth (zone 34): plates with dark seams
    rnd = random.Random(942)
    for _ in range(30):
        x, y = rnd.uniform(262, 432), rnd.uniform(334, 370)
        pts = [(x, y)]
        for _ in range(3):
            x, y = x + rnd.uniform(-12, 12), y + rnd.uniform(-4, 4)
            pts.append((x, y))
        t.ligne(pts, (14, 8, 10), 0.9)
    for _ in range(14):
        x, y = rnd.uniform(0, W), rnd.uniform(300, 372)
        t.ligne([(x, y), (x + rnd.uniform(-14, 14), y + rnd.uniform(-3, 3))], (16, 10, 12), 0.7)
    # black sand in the foreground (zone 18): ripples
    t.rect((0, 372, W, 401), grad_v((30, 22, 24), (16, 12, 14), 372, 401), alpha=0.6)
    for k, y in enumerate(range(376, 401, 6)):
        for x in range(-20 + (k % 2) * 30, W, 60):
            t.arc((x, y - 2, x + 44, y + 4), 200, 340, (74, 52, 52), 0.7, alpha=0.6)
    # scorched ground with footprints going round in circles (zone 32)
    t.ellipse((284, 296, 388, 328), (16, 8, 8), alpha=0.6, flou=4)
    t.ellipse((294, 300, 378, 324), (90, 50, 40), alpha=0.35, flou=3)
    for k in range(14):
        a = k * 2 * math.pi / 14
        x, y = 336 + 40 * math.cos(a), 312 + 10 * math.sin(a)
        d = -1 if k % 2 else 1
        ang = a + math.pi / 2
        px, py = x + d * 2.2 * math.cos(a), y + d * 1.2 * math.sin(a)
        t.ellipse((px - 2.4, py - 1.1, px + 2.4, py + 1.1), (8, 4, 6), alpha=0.85)
        t.ligne([(px + 2.4 * math.cos(ang), py + 1.1 * math.sin(ang)),
                 (px + 4.6 * math.cos(ang), py + 2 * math.sin(ang))], (8, 4, 6), 0.9, alpha=0.8)


def _crevasse(t, pts, largeur, seed):
    """A glowing lava crack: dark lips, orange inside, a glow on the sand."""
    t.ligne(pts, (20, 8, 8), largeur + 2.4)

    def lave(t):
        for x, y in pts[1:-1]:
            t.halo(x, y, 18, (90, 30, 6), 0.7)
        t.ligne(pts, (255, 110, 20), largeur)
        t.ligne(pts, (255, 220, 120), largeur * 0.35)
    t.lumineux(lave)


def _lave(t):
    _crevasse(t, [(152, 318), (172, 312), (190, 318), (210, 308), (232, 314), (248, 306), (260, 310)], 2.6, 1)
    _crevasse(t, [(198, 312), (200, 324), (196, 328)], 1.2, 2)
    _crevasse(t, [(434, 340), (456, 332), (478, 338), (500, 328), (520, 334), (538, 326)], 2.8, 3)
    _crevasse(t, [(478, 338), (484, 346)], 1.2, 4)


def _squelette(t):
    """Zone 33: a tiny dragon skeleton ('a lizard, no doubt')."""
    os_ = (214, 196, 176)
    dx = 100                                                                # drawn from its first place

    def ligne(pts, l):
        t.ligne([(x + dx, y) for x, y in pts], os_, l)
    ligne([(118, 360), (126, 356), (136, 358), (144, 354), (148, 348)], 1.1)
    for k in range(5):
        x = 124 + k * 3.6 + dx
        t.arc((x - 3, 352, x + 3, 362), 180, 360, os_, 0.7)
    t.poly([(112 + dx, 358), (118 + dx, 354), (122 + dx, 358), (118 + dx, 362)], os_)   # the skull
    t.ellipse((116 + dx, 356, 118 + dx, 358), (30, 16, 16))
    ligne([(114, 355), (113, 350)], 0.7)                                    # little horn
    ligne([(128, 352), (124, 344), (132, 346)], 0.6)                        # a wing bone
    ligne([(134, 358), (132, 364)], 0.7)
    ligne([(126, 358), (124, 364)], 0.7)


def _dalle_du_compteur(t):
    """An old flat slab of ash stone half sunk in the sand, in the lower left corner: the coin counter is
    written on it, so it stays plain and light."""
    x1, y1, x2, y2 = commun.COMPTEUR
    bord = [(x1 - 6, y1 + 6), (x1 + 4, y1 - 1), (x1 + 40, y1 - 4), (x2 - 8, y1 - 2), (x2 + 4, y1 + 4),
            (x2 + 2, y2 - 2), (x2 - 10, y2 + 4), (x1 + 30, y2 + 5), (x1 - 2, y2 + 2), (x1 - 8, y2 - 8)]
    t.ombre((x1 - 10, y1 + 4, x2 + 10, y2 + 12), 0.6, 4)
    t.poly([(x, y + 3) for x, y in bord], (58, 48, 48))                          # its worn front edge
    t.poly(bord, texture((168, 150, 142), 0.07, 943, echelles=(16, 8, 4, 2), grain=2))
    t.ligne(bord[:5], (200, 170, 156), 1.0, alpha=0.5)                          # the red sky on its far edge
    t.ligne([(x2 - 22, y1 + 2), (x2 - 16, y1 + 10), (x2 - 6, y1 + 14)], (120, 104, 98), 0.7)   # an old crack
    # black sand blown over its corners
    for cx, cy, rx, ry in ((x1 - 6, y2 - 2, 16, 6), (x2 + 2, y1 + 2, 10, 4)):
        t.ellipse((cx - rx, cy - ry, cx + rx, cy + ry), (40, 28, 30), alpha=0.8, flou=2)


def _cristaux(t):
    """Zone 28: black crystals with red glints."""
    for x, y, h, l, p in ((510, 370, 40, 7, -0.2), (522, 370, 56, 8, 0.05), (534, 370, 36, 6, 0.3),
                          (504, 372, 22, 5, -0.5), (541, 372, 26, 5, 0.5)):
        tx = x + h * p
        t.poly([(x - l, y), (tx - l * 0.5, y - h + 6), (tx, y - h), (tx + l * 0.5, y - h + 6), (x + l, y)],
               grad_v((60, 40, 56), (14, 8, 14), y - h, y))
        t.poly([(x - l, y), (tx - l * 0.5, y - h + 6), (tx, y - h), (x, y)], (90, 50, 70), alpha=0.5)
        t.ligne([(tx, y - h), (x, y)], (220, 80, 80), 0.6, alpha=0.7)


def _gargouille(t):
    """Zone 22: a stone gargoyle on a pillar."""
    pierre = (92, 82, 90)
    t.rect((510, 232, 542, 300), texture(pierre, 0.2, 950, echelles=(8, 4, 2, 1), grain=5))
    t.rect((506, 226, 544, 234), fois(pierre, 1.1))
    t.rect((510, 232, 514, 300), fois(pierre, 1.25), alpha=0.5)
    # wings, body, head with horns and a cheeky tongue
    t.poly([(518, 212), (506, 184), (512, 196), (508, 182), (520, 200)], fois(pierre, 0.8))
    t.poly([(534, 212), (544, 184), (542, 198), (544, 186), (532, 200)], fois(pierre, 0.8))
    t.ellipse((514, 200, 538, 228), boule(pierre, 520, 206, 16))
    t.ellipse((516, 186, 534, 204), boule(pierre, 521, 190, 12))
    t.poly([(517, 190), (512, 180), (520, 188)], fois(pierre, 0.9))
    t.poly([(533, 190), (538, 180), (530, 188)], fois(pierre, 0.9))
    t.ellipse((519, 192, 523, 196), (30, 20, 24))
    t.ellipse((527, 192, 531, 196), (30, 20, 24))
    t.ellipse((520, 193, 522, 195), (220, 80, 60))
    t.ellipse((528, 193, 530, 195), (220, 80, 60))
    t.arc((519, 194, 531, 202), 20, 160, (40, 30, 34), 1.0)
    t.ellipse((523.5, 200, 527.5, 205), (150, 90, 100))
    for x in (518, 532):
        t.ellipse((x - 3, 224, x + 3, 229), fois(pierre, 0.9))


# ============================================================== the great rock

ROCHER = [(394, 302), (396, 250), (402, 206), (410, 178), (420, 150), (430, 128), (442, 122), (452, 128),
          (470, 126), (486, 128), (494, 142), (500, 168), (502, 220), (504, 302)]
CREUX = [(410, 294), (412, 236), (418, 204), (430, 190), (452, 186), (466, 192), (474, 214), (476, 294)]


def _rocher(t):
    """Zone 7: the great black rock and its rough throne; zone 8: the shadow in its hollow;
    zone 25: the steps carved at its foot."""
    t.poly([(x + 8, y + 6) for x, y in ROCHER], (0, 0, 0), alpha=0.4, flou=6)
    t.poly(ROCHER, texture((58, 44, 52), 0.3, 960, echelles=(16, 8, 4, 2), grain=6))
    t.poly(ROCHER, grad_v((120, 60, 60), (30, 22, 26), 120, 300), alpha=0.45)
    # facets and fissures
    rnd = random.Random(961)
    for _ in range(16):
        x, y = rnd.uniform(404, 496), rnd.uniform(140, 296)
        t.ligne([(x, y), (x + rnd.uniform(-6, 6), y + rnd.uniform(6, 16))], (20, 14, 18), 0.9)
    t.ligne(ROCHER[1:8], (170, 90, 80), 1.2, alpha=0.6)                    # the red sky on its left rim
    # the throne on top: a rough seat with a spiky back
    t.poly([(444, 150), (446, 112), (452, 118), (456, 104), (462, 118), (468, 106), (472, 118), (478, 112),
            (480, 150)], texture((70, 50, 58), 0.25, 962, echelles=(8, 4, 2, 1), grain=5))
    t.rect((440, 146, 486, 154), (78, 58, 64))
    t.ligne([(440, 146), (486, 146)], (150, 100, 100), 0.8)
    t.rect((444, 140, 480, 147), (140, 24, 36))                             # a red cushion
    t.ligne([(444, 140), (480, 140)], (200, 70, 70), 0.8)
    # the steps going up its left side to the throne
    for k, y in enumerate(range(176, 300, 20)):
        x = 408 - (y - 176) * 0.06
        t.rect((x - 4, y, x + 8, y + 3), (90, 70, 76))
        t.ligne([(x - 4, y), (x + 8, y)], (150, 100, 100), 0.7)
    # the hollow under the overhang: the deep shadow (zone 8)
    t.poly(CREUX, (28, 18, 24))
    t.poly([((x - 443) * 0.9 + 443, (y - 240) * 0.9 + 246) for x, y in CREUX], (6, 4, 6), flou=5)
    t.ligne(CREUX[1:-1], (90, 60, 64), 1.0, alpha=0.7)
    # the carved steps at its foot (zone 25)
    for k in range(4):
        y = 302 + k * 7
        x1 = 394 + k * 3
        t.rect((x1, y, x1 + 36 - k * 2, y + 7), fois((76, 60, 66), 1 + k * 0.1))
        t.ligne([(x1, y), (x1 + 36 - k * 2, y)], (150, 110, 110), 0.8)
    # the banner on the rock (zone 26)
    t.ligne([(444, 84), (444, 124)], (60, 50, 50), 1.6)
    t.ellipse((442, 81, 446, 85), (200, 170, 80))
    drap = [(445, 86), (466, 84), (482, 90), (498, 86), (494, 96), (498, 106), (480, 108), (464, 104), (445, 106)]
    t.poly(drap, (26, 20, 28))
    t.ligne(drap[:4], (90, 60, 70), 0.8)
    texte_masque(t, "V", (458, 86, 482, 106), 16, (200, 30, 40), gras=True)


def _coffre(t, ouvert):
    """Zone 29: Vorgal's treasure chest, shut by a spell (open: gold coins)."""
    bois = (110, 52, 38)
    x1, x2, y1, y2 = 354, 388, 242, 256
    t.ellipse((350, 250, 392, 260), (0, 0, 0), alpha=0.5, flou=2)
    t.rect((x1, y1, x2, y2), texture(bois, 0.15, 970, echelles=(8, 4, 2, 1), grain=5))
    for x in (x1 + 3, x2 - 5):
        t.rect((x, y1, x + 2, y2), (200, 160, 70))
    if not ouvert:
        t.poly([(x1, y1), (x1 + 3, y1 - 8), (x2 - 3, y1 - 8), (x2, y1)], boule(bois, 366, 234, 20))
        t.ligne([(x1, y1), (x2, y1)], (40, 20, 14), 1.0)
        for x in (x1 + 4, x2 - 4):
            t.ligne([(x, y1), (x, y1 - 8)], (200, 160, 70), 2.0)
        t.rect((368, 240, 374, 248), (210, 170, 70))
        t.ellipse((369.5, 242, 372.5, 245), (40, 20, 10))

        def sort(t):
            # the spell that keeps it shut: a violet chain of light
            t.ligne([(352, 246), (371, 238), (390, 246)], (180, 90, 240), 1.2, alpha=0.8)
            t.halo(371, 244, 14, (50, 20, 70), 0.8)
        t.lumineux(sort)
    else:
        # lid thrown back, heaped coins glowing
        t.poly([(x1, y1), (x1 + 2, 230), (x2 - 2, 230), (x2, y1)], (60, 28, 20))
        t.poly([(x1 + 2, 232), (x2 - 2, 232), (x2 - 3, 238), (x1 + 3, 238)], (140, 70, 50))
        t.ellipse((x1 + 1, y1 - 5, x2 - 1, y1 + 5), (140, 100, 30))
        rnd = random.Random(971)
        for _ in range(16):
            x, y = rnd.uniform(x1 + 4, x2 - 4), rnd.uniform(y1 - 4, y1 + 2)
            t.ellipse((x - 2.5, y - 1.5, x + 2.5, y + 1.5), boule((240, 196, 70), x - 1, y - 1, 3, brillance=0.5))
        for x, y in ((386, 256), (358, 257)):
            t.ellipse((x - 2.5, y - 1.2, x + 2.5, y + 1.2), (230, 186, 60))

        def eclat(t):
            t.halo(371, y1 - 2, 16, (90, 70, 20), 1.0)
            for x, y in ((364, 236), (378, 238)):
                t.ligne([(x - 2, y), (x + 2, y)], (255, 250, 200), 0.6)
                t.ligne([(x, y - 2), (x, y + 2)], (255, 250, 200), 0.6)
        t.lumineux(eclat)


def _casque(t, renverse):
    """Zone 17: an old knight's helmet (tipped over once its coins are taken), well clear of the coin
    counter; its plume droops within the zone, so the tipped piece takes it along."""
    acier = (150, 150, 160)
    x0 = Z_CASQUE[0] - 60                                                   # drawn from its first place
    t.ellipse((x0 + 62, 362, x0 + 110, 372), (0, 0, 0), alpha=0.5, flou=2)
    if not renverse:
        t.poly([(x0 + x, y) for x, y in ((72, 368), (72, 348), (76, 340), (86, 336), (96, 340), (100, 348),
                                          (100, 368))], boule(acier, x0 + 80, 344, 26, brillance=0.4))
        t.rect((x0 + 75, 351, x0 + 97, 354), (20, 14, 18))                # the visor slit
        t.ligne([(x0 + 86, 338), (x0 + 86, 368)], fois(acier, 1.3), 0.8)
        for x in range(78, 96, 4):
            t.ellipse((x0 + x, 358, x0 + x + 2, 360), (30, 24, 28))
        # a drooping plume, arching over the crown and down its back
        t.ligne([(x0 + 86, 337), (x0 + 90, 333), (x0 + 97, 333), (x0 + 102, 338), (x0 + 104, 346)], (200, 40, 50),
                2.4)
        t.ligne([(x0 + 91, 333.5), (x0 + 97, 333.5)], (236, 90, 96), 0.8)
        t.ligne([(x0 + 72, 368), (x0 + 100, 368)], fois(acier, 0.5), 1.0)
    else:
        # on its side, the opening towards us, empty, a dent in the crown, the plume in the sand
        t.poly([(x0 + x, y) for x, y in ((64, 370), (66, 356), (74, 348), (94, 346), (106, 352), (110, 364),
                                          (104, 370))], boule(acier, x0 + 78, 352, 30, brillance=0.4))
        t.ellipse((x0 + 84, 350, x0 + 106, 370), (24, 16, 20))
        t.ellipse((x0 + 87, 353, x0 + 103, 367), (10, 6, 8))
        t.ligne([(x0 + 70, 356), (x0 + 76, 352)], fois(acier, 0.55), 1.2)
        t.ligne([(x0 + 66, 366), (x0 + 60, 369), (x0 + 52, 368), (x0 + 48, 371)], (200, 40, 50), 2.0)
        t.rect((x0 + 68, 358, x0 + 80, 361), (20, 14, 18))


def _soleil_au_sol(t):
    """Zone 4: a patch of sunlight on the black ground, just beside the rock's shadow."""
    def tache(t):
        t.ellipse((320, 266, 390, 290), (255, 220, 120), alpha=0.55, flou=3)
        t.ellipse((332, 270, 378, 286), (255, 240, 180), alpha=0.5, flou=2)
        for k in range(5):
            x = 330 + k * 12
            t.ligne([(x, 262), (x + 8, 290)], (255, 250, 200), 1.0, alpha=0.25)
    t.fondu(Z_SOLEIL_SOL, tache, larg=2)


# ============================================================== Vorgal

class Corps:
    """Vorgal's coordinates: x to the right, y up from his feet, scaled."""

    def __init__(self, t, cx, pied, s=1.0, penche=0.0):
        self.t, self.cx, self.pied, self.s, self.penche = t, cx, pied, s, penche

    def p(self, x, y):
        return (self.cx + (x + self.penche * y) * self.s, self.pied - y * self.s)

    def pts(self, liste):
        return [self.p(x, y) for x, y in liste]

    def el(self, x, y, rx, ry):
        (a, b), (c, d) = self.p(x - rx, y + ry), self.p(x + rx, y - ry)
        return (min(a, c), min(b, d), max(a, c), max(b, d))

    def poly(self, liste, fill, **k):
        self.t.poly(self.pts(liste), fill, **k)

    def ligne(self, liste, fill, l, **k):
        self.t.ligne(self.pts(liste), fill, l * self.s, **k)

    def ellipse(self, x, y, rx, ry, fill, **k):
        self.t.ellipse(self.el(x, y, rx, ry), fill, **k)


def _bras(c, epaule, coude, main, main_ouverte=True):
    c.ligne([epaule, coude, main], fois(NOIR_ROBE, 0.85), 6.2)
    c.ligne([epaule, coude], (70, 54, 80), 1.0, alpha=0.7)
    # wide sleeve with its red lining at the wrist
    mx, my = main
    cx, cy = coude
    dx, dy = mx - cx, my - cy
    n = math.hypot(dx, dy) or 1
    ux, uy = dx / n, dy / n
    poignet = (mx - ux * 2.5, my - uy * 2.5)
    c.ligne([(poignet[0] - uy * 3.6, poignet[1] + ux * 3.6), (poignet[0] + uy * 3.6, poignet[1] - ux * 3.6)],
            DOUBLURE, 2.0)
    c.ellipse(mx + ux * 0.5, my + uy * 0.5, 2.4, 2.4, PEAU)
    if main_ouverte:
        for a in (-0.6, 0, 0.6):
            ca, sa = math.cos(a), math.sin(a)
            fx, fy = ux * ca - uy * sa, ux * sa + uy * ca
            c.ligne([(mx + fx * 1.5, my + fy * 1.5), (mx + fx * 4, my + fy * 4)], PEAU, 1.1)


def _tete(c, hx, hy, expression):
    """Head at (hx, hy) in body coordinates: face, nose, eyes, brows, moustache, beard, hat."""
    # beard first: long, grey, pointed, wavy
    c.poly([(hx - 7.5, hy - 1), (hx - 8, hy - 9), (hx - 6, hy - 24), (hx - 2.5, hy - 38), (hx + 0.5, hy - 44),
            (hx + 2.5, hy - 37), (hx + 6, hy - 24), (hx + 8, hy - 9), (hx + 7.5, hy - 1)], BARBE)
    for k in range(4):
        y = hy - 10 - k * 7
        c.ligne([(hx - 4 + k * 0.6, y), (hx - 1, y - 2), (hx + 2, y), (hx + 4 - k * 0.6, y - 2)],
                (150, 150, 162), 0.7)
    c.ligne([(hx + 5.5, hy - 6), (hx + 4, hy - 24), (hx + 1.5, hy - 36)], (160, 160, 172), 0.8, alpha=0.7)
    # face
    c.ellipse(hx, hy + 1.5, 7.4, 8.4, PEAU)
    c.ellipse(hx - 2, hy + 3.5, 4.5, 5, fois(PEAU, 1.05), alpha=0.5)
    c.ellipse(hx - 7.6, hy + 1.5, 1.6, 2.6, fois(PEAU, 0.9))             # ears
    c.ellipse(hx + 7.6, hy + 1.5, 1.6, 2.6, fois(PEAU, 0.9))
    # eyes
    if expression in ("rire", "plisse"):
        for sx in (-1, 1):
            c.ligne([(hx + sx * 5.2, hy + 3.4), (hx + sx * 3.4, hy + 4.8), (hx + sx * 1.8, hy + 3.4)], (40, 20, 20),
                    0.9)
    else:
        grand = expression in ("peur", "surpris")
        r = 2.4 if grand else 1.9
        for sx in (-1, 1):
            c.ellipse(hx + sx * 3.5, hy + 3.6, r, r * (1.15 if grand else 0.9), (250, 246, 236))
            px = -0.5 if expression == "malin" else 0
            py = 0.6 if expression == "peur" else 0
            c.ellipse(hx + sx * 3.5 + px + sx * 0.2, hy + 3.4 + py, 0.95, 1.05, (24, 12, 12))
    # bushy brows: scheming, angry or scared
    for sx in (-1, 1):
        if expression in ("peur", "surpris"):
            brow = [(hx + sx * 1.4, hy + 7.6), (hx + sx * 4, hy + 8.6), (hx + sx * 6.6, hy + 7.4)]
        elif expression in ("colere", "malin"):
            brow = [(hx + sx * 1.2, hy + 5.6), (hx + sx * 4, hy + 7), (hx + sx * 7, hy + 8.8)]
        else:
            brow = [(hx + sx * 1.3, hy + 6.6), (hx + sx * 4, hy + 7.8), (hx + sx * 6.8, hy + 7.4)]
        c.ligne(brow, (210, 210, 218), 1.9)
    # the nose: long and a little pink, the best part of him
    c.ellipse(hx + 1.2, hy + 0.2, 2.6, 3.6, (226, 146, 128))
    c.ellipse(hx + 0.4, hy + 1.2, 1.0, 1.2, (246, 190, 170))
    # mouth, under the moustache
    if expression == "rire":
        c.ellipse(hx, hy - 4.4, 3.6, 3.0, (110, 24, 34))
        c.ellipse(hx, hy - 5.6, 2.0, 1.4, (220, 90, 100))
        c.ellipse(hx, hy - 2.6, 2.8, 0.7, (250, 246, 236))
    elif expression in ("colere", "surpris"):
        c.ellipse(hx, hy - 4.2, 2.2, 2.2 if expression == "surpris" else 1.5, (90, 20, 30))
    elif expression == "peur":
        c.ligne([(hx - 3.6, hy - 4), (hx - 1.8, hy - 3.2), (hx, hy - 4), (hx + 1.8, hy - 3.2), (hx + 3.6, hy - 4)],
                (90, 20, 30), 0.9)
    else:
        c.ligne([(hx - 3.4, hy - 2.6), (hx, hy - 4.2), (hx + 3.6, hy - 2.4)], (90, 20, 30), 1.0)
    # the curly moustache
    for sx in (-1, 1):
        c.ligne([(hx + sx * 0.6, hy - 1.6), (hx + sx * 4, hy - 2.6), (hx + sx * 7, hy - 1.2),
                 (hx + sx * 8, hy + 1)], (224, 224, 230), 1.7)
    # the pointed hat, its tip drooping, a red band and a silver moon
    c.ellipse(hx, hy + 8.6, 15.5, 3.4, (20, 16, 26))
    c.poly([(hx - 9.5, hy + 9), (hx + 9.5, hy + 9), (hx + 5.2, hy + 21), (hx + 4, hy + 28), (hx + 8, hy + 32),
            (hx + 12.5, hy + 31), (hx + 9, hy + 33.5), (hx + 3, hy + 32), (hx + 0.2, hy + 24), (hx - 3.5, hy + 18)],
           (30, 24, 40))
    c.poly([(hx - 9.5, hy + 9), (hx - 3.5, hy + 18), (hx + 0.2, hy + 24), (hx - 1, hy + 16), (hx - 5, hy + 10)],
           (56, 46, 72), alpha=0.8)
    c.poly([(hx - 9.2, hy + 9.4), (hx + 9.2, hy + 9.4), (hx + 8, hy + 12.6), (hx - 8, hy + 12.6)], DOUBLURE)
    c.ellipse(hx + 1, hy + 17, 2.4, 2.4, (220, 220, 230))
    c.ellipse(hx + 2, hy + 17.6, 2.0, 2.0, (30, 24, 40))
    c.ellipse(hx + 12, hy + 31.5, 1.4, 1.4, (230, 200, 80))                 # a bobble at the tip


def _robe(c, haut=72, ourlet=3, large=18):
    """The black robe with its red lining showing down the front."""
    c.poly([(-large, ourlet), (large, ourlet), (12, 40), (10, haut), (-10, haut), (-12, 40)], NOIR_ROBE)
    c.poly([(2, haut), (10, haut), (12, 40), (large, ourlet), (6, ourlet)], fois(NOIR_ROBE, 0.75))
    c.poly([(0, 44), (7, ourlet), (-7, ourlet)], DOUBLURE)
    c.poly([(0, 44), (3, ourlet), (-3, ourlet)], fois(DOUBLURE, 0.7))
    c.ligne([(-large, ourlet), (large, ourlet)], DOUBLURE, 1.4)
    for x in (-9, -4, 9):
        c.ligne([(x * 0.7, 38), (x, ourlet + 2)], (18, 12, 22), 0.8)
    c.ligne([(-10, haut), (-12, 40), (-large, ourlet)], (190, 80, 70), 1.0, alpha=0.6)   # red sky on his rim
    c.poly([(-11.5, 46), (11.5, 46), (11.8, 42), (-11.8, 42)], (80, 22, 34))
    c.poly([(-2, 47), (2, 47), (2, 41), (-2, 41)], (220, 180, 80))
    # the high collar, red inside
    c.poly([(-10, haut), (-14, haut + 12), (-5, haut + 4)], DOUBLURE)
    c.poly([(10, haut), (14, haut + 12), (5, haut + 4)], DOUBLURE)
    c.ligne([(-10, haut), (-14, haut + 12)], NOIR_ROBE, 1.2)
    c.ligne([(10, haut), (14, haut + 12)], NOIR_ROBE, 1.2)


def _chaussures(c, y=0):
    for sx in (-1, 1):
        c.poly([(sx * 2, y), (sx * 13, y), (sx * 18, y + 3), (sx * 20, y + 7), (sx * 16, y + 5), (sx * 12, y + 4),
                (sx * 2, y + 5)], (28, 20, 30))
        c.ellipse(sx * 20, y + 7, 1.2, 1.2, (230, 200, 80))


def _vorgal(t, image, cx=VORGAL_X, pied=VORGAL_PIED, s=1.0):
    """Vorgal standing. image: 0 arms crossed, 1 laughing, 2 casting a hex, 3 dodging hop,
    4 crouching (under his umbrella), 'peur' cowering, 'petit' shrinking, 'furieux' in the mirror."""
    if image == 3:
        c = Corps(t, cx + 3, pied - 9, s * 0.93, penche=-0.16)
        t.ellipse((cx - 16, pied - 3, cx + 16, pied + 2), (0, 0, 0), alpha=0.45, flou=2)
        for sx in (-1, 1):                                                   # skinny legs, striped socks
            c.ligne([(sx * 5, 16), (sx * 7, 2)], (240, 236, 226), 2.4)
            for y in (4, 8, 12):
                c.ligne([(sx * 5 + sx * 2 * (1 - y / 16), y), (sx * 5 + sx * 2 * (1 - y / 16), y + 1.6)],
                        (200, 30, 40), 2.6)
        _chaussures(c, 0)
        _robe(c, ourlet=14, large=17)
        _bras(c, (-10, 70), (-22, 76), (-26, 90))
        _bras(c, (10, 70), (22, 80), (24, 95))
        _tete(c, 0, 84, "surpris")
        for y in (10, 20):                                                   # the hop: speed marks
            t.ligne([(cx + 20 * s, pied - y * s), (cx + 30 * s, pied - y * s + 1)], (230, 200, 180), 0.8, alpha=0.8)
        return
    if image in (4, "peur"):
        c = Corps(t, cx, pied, s)
        t.ellipse((cx - 20 * s, pied - 3 * s, cx + 20 * s, pied + 2 * s), (0, 0, 0), alpha=0.45, flou=2)
        _chaussures(c, 0)
        c.poly([(-19, 2), (19, 2), (17, 18), (12, 30), (-12, 30), (-17, 18)], NOIR_ROBE)
        c.poly([(0, 2), (19, 2), (17, 18), (12, 30), (4, 30)], fois(NOIR_ROBE, 0.75))
        c.ligne([(-19, 2), (19, 2)], DOUBLURE, 1.4)
        c.ellipse(-8, 22, 7, 6, fois(NOIR_ROBE, 1.3))                         # knees
        c.ellipse(8, 22, 7, 6, fois(NOIR_ROBE, 1.1))
        c.ligne([(-12, 30), (-17, 18), (-19, 2)], (190, 80, 70), 1.0, alpha=0.6)
        if image == 4:
            # one hand up on the umbrella's handle, the other holding his hat on
            _tete(c, 0, 36, "malin")
            _bras(c, (10, 28), (19, 50), (2, 80), main_ouverte=False)
            _bras(c, (-10, 28), (-18, 38), (-13, 46), main_ouverte=False)
        else:
            _tete(c, 0, 40, "peur")
            _bras(c, (-10, 30), (-16, 38), (-9, 42), main_ouverte=False)    # hands clutching his cheeks
            _bras(c, (10, 30), (16, 38), (9, 42), main_ouverte=False)
            for sx in (-1, 1):                                               # trembling
                for k in range(2):
                    x = sx * (24 + 4 * k)
                    c.ligne([(x, 34 - k * 4), (x + sx * 1.5, 30 - k * 4), (x, 26 - k * 4)], (220, 200, 200), 0.8)
            c.ellipse(9.5, 52, 1.2, 1.8, (170, 210, 250))                   # a bead of sweat
            c.ellipse(-10, 50, 1.0, 1.5, (170, 210, 250))
        return
    c = Corps(t, cx, pied, s)
    t.ellipse((cx - 20 * s, pied - 3 * s, cx + 20 * s, pied + 2 * s), (0, 0, 0), alpha=0.45, flou=2)
    _chaussures(c, 0)
    _robe(c)
    if image == 0:
        _tete(c, 0, 84, "malin")
        # arms crossed over the beard, which spills out above and below them
        _bras(c, (-11, 68), (-13, 56), (7, 58), main_ouverte=False)
        _bras(c, (11, 68), (13, 56), (-7, 61), main_ouverte=False)
    elif image == 1:
        _bras(c, (-10, 70), (-15, 54), (-4, 46), main_ouverte=False)        # holding his belly
        _bras(c, (10, 70), (18, 74), (19, 86))                              # slapping his hat
        _tete(c, -1, 85, "rire")
        for (x, y, tl) in ((18, 104, 6.4), (26, 96, 5.2)):
            p = c.p(x, y)
            texte_masque(t, "ha", (p[0] - 7, p[1] - 5, p[0] + 7, p[1] + 5), tl * s, (250, 220, 120), gras=True,
                         serif=False)
    elif image in (2, "furieux"):
        _bras(c, (-10, 70), (-18, 84), (-21, 100))
        _bras(c, (10, 70), (18, 84), (21, 100))
        _tete(c, 0, 84, "colere")
        if image == 2:
            def etincelles(t):
                for sx, coul in ((-1, (140, 255, 150)), (1, (220, 140, 255))):
                    x, y = c.p(sx * 22, 106)
                    t.halo(x, y, 10 * s, fois(coul, 0.4), 1.0)
                    for k in range(4):
                        a = k * math.pi / 4
                        t.ligne([(x - 4 * s * math.cos(a), y - 4 * s * math.sin(a)),
                                 (x + 4 * s * math.cos(a), y + 4 * s * math.sin(a))], coul, 0.8 * s)
            t.lumineux(etincelles)
        else:
            for sx in (-1, 1):                                               # steam out of his ears
                for k in range(3):
                    c.ellipse(sx * (11 + k * 3), 90 + k * 4, 1.6 + k * 0.6, 1.4 + k * 0.5, (230, 230, 236))
    elif image == "petit":
        _bras(c, (-10, 70), (-17, 62), (-12, 84))
        _bras(c, (10, 70), (17, 62), (12, 84))
        _tete(c, 0, 84, "peur")


def _vorgal_ombre(t, image):
    """Zone 8, in the shadow of the rock: 0 and 1 trembling, 2 half size, 3 thumb size, 4 the mirror."""
    if image in (0, 1):
        _vorgal(t, "peur", OMBRE_X + (-1.5 if image == 0 else 1.5), OMBRE_PIED - 2, 1.0)
    elif image == 2:
        _vorgal(t, "petit", OMBRE_X, OMBRE_PIED - 2, 0.5)
        _paillettes(t, OMBRE_X, OMBRE_PIED - 30, 26, 931)
    elif image == 3:
        _vorgal(t, "petit", OMBRE_X, OMBRE_PIED - 2, 0.22)
        _paillettes(t, OMBRE_X, OMBRE_PIED - 12, 16, 932)
    else:
        _miroir(t, OMBRE_X, OMBRE_PIED, 1.0)


def _paillettes(t, cx, cy, r, seed):
    def f(t):
        rnd = random.Random(seed)
        for _ in range(10):
            a, d = rnd.uniform(0, 2 * math.pi), rnd.uniform(0.5, 1) * r
            x, y = cx + d * math.cos(a), cy + d * math.sin(a) * 1.2
            l = rnd.uniform(1.5, 3)
            t.ligne([(x - l, y), (x + l, y)], (255, 250, 200), 0.7)
            t.ligne([(x, y - l), (x, y + l)], (255, 250, 200), 0.7)
    t.lumineux(f)


def _miroir(t, cx, sol, s):
    """The pocket mirror lying on the ground, its lid up, tiny furious Vorgal inside the glass."""
    r = 16 * s
    cy = sol - 8 * s - r
    t.ellipse((cx - 22 * s, sol - 7 * s, cx + 22 * s, sol + 3 * s), (0, 0, 0), alpha=0.5, flou=2 * s)
    # the case lying flat
    t.ellipse((cx - 19 * s, sol - 10 * s, cx + 19 * s, sol + 1 * s), boule((200, 150, 50), cx - 6 * s, sol - 8 * s,
                                                                        20 * s, brillance=0.4))
    t.ellipse((cx - 15 * s, sol - 8 * s, cx + 15 * s, sol - 1 * s), (150, 100, 30))
    # the lid standing up: the mirror
    t.ellipse((cx - r - 2.5 * s, cy - r - 2.5 * s, cx + r + 2.5 * s, cy + r + 2.5 * s),
              boule((220, 170, 60), cx - 8 * s, cy - 10 * s, r * 1.5, brillance=0.5))
    t.ellipse((cx - r, cy - r, cx + r, cy + r), radial((226, 236, 246), (140, 170, 200), cx - 5 * s, cy - 6 * s,
                                                      r * 1.4))
    verre = (int(cx - r), int(cy - r), int(math.ceil(cx + r)), int(math.ceil(cy + r)))
    with t.decoupe(verre):
        _vorgal(t, "furieux", cx, cy + r * 1.35, 0.25 * s)
    t.arc((cx - r + 3 * s, cy - r + 3 * s, cx + r - 3 * s, cy + r - 3 * s), 200, 250, (254, 254, 254), 1.4 * s,
          alpha=0.8)
    t.ligne([(cx - r * 0.3, sol - 8 * s), (cx - r * 0.3, cy + r * 0.9)], (160, 110, 30), 1.4 * s)


def _fumee(t, image):
    """Zone 5: the puff of smoke he appears in."""
    cx, pied = VORGAL_X, VORGAL_PIED
    rnd = random.Random(980 + image)
    n, haut = (7, 40) if image == 0 else (16, 112)
    for k in range(n):
        y = pied - 6 - rnd.uniform(0, haut)
        r = (8 + 12 * (1 - (pied - y) / 130.0)) * (0.7 if image == 0 else 1.0) * rnd.uniform(0.8, 1.2)
        x = cx + rnd.uniform(-14, 14) * (0.5 if image == 0 else 1.0)
        r = min(r, 31 - abs(x - cx))
        t.ellipse((x - r, y - r * 0.85, x + r, y + r * 0.85), boule((176, 160, 190), x - r * 0.3, y - r * 0.4, r * 1.4,
                                                                    contraste=0.35), alpha=0.85, flou=1.2)

    def etoiles(t):
        for _ in range(6 if image == 0 else 10):
            x, y = cx + rnd.uniform(-26, 26), pied - rnd.uniform(8, 50 if image == 0 else 112)
            t.ligne([(x - 2.5, y), (x + 2.5, y)], (255, 240, 160), 0.8)
            t.ligne([(x, y - 2.5), (x, y + 2.5)], (255, 240, 160), 0.8)
    t.lumineux(etoiles)


def _parapluie(t, image):
    """Zone 6: Vorgal's huge black umbrella, woven of darkness; 1 and 2: it bursts into bats."""
    cx, rim, rx, hh = PARAPLUIE
    top = rim - hh
    if image == 0:
        dome = [(cx + rx * math.cos(a), rim - hh * math.sin(a)) for a in np.linspace(0, math.pi, 40)]
        bas = []
        n = 8
        for k in range(n, 0, -1):
            xa, xb = cx - rx + 2 * rx * k / n, cx - rx + 2 * rx * (k - 1) / n
            for u in np.linspace(0, 1, 6)[1:]:
                bas.append((xa + (xb - xa) * u, rim + 1 - 5 * math.sin(u * math.pi)))
        t.poly(dome + bas[::-1][::-1], radial((58, 44, 70), (12, 8, 16), cx - 16, top + 14, 64))
        for k in range(1, n):
            xb = cx - rx + 2 * rx * k / n
            t.ligne([(cx, top), (cx + (xb - cx) * 0.55, top + hh * 0.35), (xb, rim + 1)], (8, 6, 12), 0.9)
        for k in range(n + 1):
            xb = cx - rx + 2 * rx * k / n
            t.ellipse((xb - 1.2, rim, xb + 1.2, rim + 2.4), (180, 170, 190))
        t.ligne(dome[3:37:3], (110, 90, 140), 0.6, alpha=0.6)
        t.ligne([(cx, top - 6), (cx, top)], (170, 160, 180), 1.6)
        t.ligne([(cx, top), (cx, 176)], (50, 40, 56), 1.8)                   # the shaft, down to his hand
        t.arc((cx - 7, 172, cx + 1, 186), 0, 180, (90, 50, 40), 2.0)         # the crooked handle

        def tenebres(t):
            rnd = random.Random(990)
            for _ in range(8):
                x = rnd.uniform(cx - rx, cx + rx)
                t.ligne([(x, rim + 2), (x + rnd.uniform(-3, 3), rim + 7)], (120, 60, 160), 1.0, alpha=0.5)
        t.lumineux(tenebres)
    else:
        rnd = random.Random(991 + image)
        if image == 1:
            # the canopy split into ragged scraps flying apart, bats tearing out of them
            for k, (dx, dy) in enumerate(((-30, 8), (-10, -4), (12, -6), (32, 6))):
                x0 = cx + dx
                y0 = top + 26 + dy
                t.poly([(x0 - 12, y0 + 8), (x0 - 6, y0 - 8), (x0 + 5, y0 - 10), (x0 + 12, y0 + 6), (x0 + 6, y0 + 3),
                        (x0 + 2, y0 + 10), (x0 - 3, y0 + 4)], (30, 22, 36))
            t.ligne([(cx, top + 20), (cx + 2, 170)], (50, 40, 56), 1.8)
            nb = 8
        else:
            nb = 15
        for _ in range(nb):
            x = rnd.uniform(cx - rx + 8, cx + rx - 8)
            y = rnd.uniform(top - 2 if image == 2 else top + 4, rim + 10)
            _chauve_souris(t, x, y, rnd.uniform(0.8, 1.3), (26, 18, 30))
            t.ellipse((x - 2.4, y - 1.6, x - 0.6, y), (240, 200, 60))


# ============================================================== the whole room

@lru_cache(maxsize=None)
def _fond(casque=False, coffre=False, chauves_souris=True):
    t = Toile()
    _peindre_ciel(t, chauves_souris)
    _lointain(t)
    _sol(t)
    _lave(t)
    _arche(t)
    _buissons(t)
    _arbre_mort(t)
    _rochers_flottants(t)
    _mare(t)
    _poteau(t)
    _baton(t)
    _squelette(t)
    _dalle_du_compteur(t)
    _cristaux(t)
    _rocher(t)
    _gargouille(t)
    _coffre(t, coffre)
    _casque(t, casque)
    return t


def _scene(etat=None):
    """The room in a state: etat may set casque, coffre, voile, soleil (the pieces' states) and
    vorgal, ombre, fumee, parapluie (the figures, an image number each)."""
    etat = etat or {}
    fond = _fond(bool(etat.get("casque")), bool(etat.get("coffre")), not etat.get("voile"))
    t = Toile()
    t.a = fond.a.copy()
    t.differes = list(fond.differes)
    if etat.get("vorgal") is not None:
        _vorgal(t, etat["vorgal"])
    if etat.get("fumee") is not None:
        _fumee(t, etat["fumee"])
    if etat.get("parapluie") is not None:
        _parapluie(t, etat["parapluie"])
    if etat.get("ombre") is not None:
        _vorgal_ombre(t, etat["ombre"])
    _lumiere(t)
    t.allumer()
    if etat.get("voile"):
        t.fondu((Z_VOILE[0], Z_VOILE[1], Z_VOILE[2], Z_VOILE[3] - 8), _voile_dechire, larg=10)
        t.allumer()
    if etat.get("soleil"):
        _soleil_au_sol(t)
    return t


def _lumiere(t):
    # the sky's red light from above, the lava's glow from below; a vignette to hold the eye in
    Y, X = np.mgrid[0:H, 0:W].astype(np.float32)
    v = 1 - 0.4 * np.clip(((X - 290) / 340) ** 2 + ((Y - 200) / 280) ** 2, 0, 1)
    t.a *= v[..., None]


def dessiner_salle():
    img = Image.new("RGB", (commun.LARGEUR, commun.HAUTEUR), (0, 0, 0))
    img.paste(_scene().image(), (0, 0))
    commun.cadre(img)
    return img


# ============================================================== pieces


def dessiner_pieces(planche):
    def coller(nom, img, k=0):
        commun.coller_piece(planche, nom, img.crop(commun.dans_la_salle(nom, k)), k)

    def difference(nom, etat, k=0):
        commun.coller_piece(planche, nom, commun.cellule_difference(_scene(etat).image(), commun.dans_la_salle(nom, k),
                                                              propre), k)

    propre = _scene().image()
    etat = _scene(dict(casque=1, coffre=1, voile=1, soleil=1)).image()
    for nom in ("VOILE_DECHIRE", "SOLEIL_AU_SOL", "CASQUE_RENVERSE", "COFFRE_OUVERT"):
        coller(nom, etat)
    for k in range(commun.images("VORGAL")):
        # frame 4 crouches under the umbrella: its canopy and shaft are in his cell too
        difference("VORGAL", dict(vorgal=k, parapluie=0 if k == 4 else None), k)
    for k in range(commun.images("FUMEE")):
        difference("FUMEE", dict(fumee=k), k)
    for k in range(commun.images("PARAPLUIE")):
        difference("PARAPLUIE", dict(parapluie=k), k)
    for k in range(commun.images("VORGAL_DANS_L_OMBRE")):
        difference("VORGAL_DANS_L_OMBRE", dict(ombre=k), k)


if __name__ == "__main__":
    # quick preview without the generator: /tmp/salle9.png (and /tmp/planche9.png with "pieces")
    import sys
    import time
    t0 = time.time()
    dessiner_salle().save("/tmp/salle9.png")
    print("salle", time.time() - t0)
    if "etats" in sys.argv:
        img = Image.new("RGB", (commun.LARGEUR, commun.HAUTEUR))
        img.paste(_scene(dict(casque=1, coffre=1, voile=1, soleil=1, vorgal=4, parapluie=0,
                              ombre=int(sys.argv[-1]) if sys.argv[-1].isdigit() else 0)).image())
        img.save("/tmp/salle9_etats.png")
        for k in range(4):
            _scene(dict(vorgal=k)).image().save("/tmp/salle9_v%d.png" % k)
    if "pieces" in sys.argv:
        p = Image.new("RGB", commun.PLANCHE, (255, 255, 255))
        dessiner_pieces(p)
        p.save("/tmp/planche9.png")
        print("pieces", time.time() - t0)
