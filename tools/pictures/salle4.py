"""Room 4, Vorgal's dark library, and its sprite pieces.

Moonlight falls through the leaded window onto the great bookcase; a candle stub, the warm
doorway of the living room and the glowing little door of the Temple du Savoir are the only
other lights. Every state piece is cut from the room painted in that state.
"""
import math
import random

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import commun
from salle3 import (H, W, Toile, blocs, boule, cadre_relief, cylindre, fibres, flamme, fois, grad_h,
                    grad_v, radial, texture)

SOL = 290                       # the back wall meets the floor
PF = (330, 150)                 # vanishing point
BOUGIE = (226, 184)             # the candle stub on the chest
LUNE = (196, 60)                # the moon seen through the window
TEMPLE = (458, 72)              # the glowing little door


def _murs(t):
    pierre = (70, 66, 72)
    blocs(t, (150, 0, W, SOL), pierre, 500, rang=19, largeurs=(22, 40))
    t.rect((150, 0, W, SOL), (20, 18, 30), alpha=0.35)
    # left wall, seen at a slant, and its floor line
    blocs(t, (0, 0, 152, 420), fois(pierre, 0.8), 501, rang=24, largeurs=(14, 24))
    t.poly([(0, 0), (152, 0), (152, 420), (0, 420)], (10, 8, 16), alpha=0.45)
    t.ligne([(152, 0), (152, SOL)], (16, 14, 20), 2.0)
    _etageres_gauche(t)


def _etageres_gauche(t):
    """Shelves along the left wall, going away towards the corner (scenery only)."""
    def y_mur(x, y_coin):
        return PF[1] + (y_coin - PF[1]) * (x - PF[0]) / (152 - PF[0])

    x_loin, x_pres = 112, 4
    bois = (52, 34, 22)
    niveaux = (52, 92, 132, 172, 212, 252)
    haut, bas = niveaux[0] - 12, niveaux[-1] + 20
    t.poly([(x_pres, y_mur(x_pres, haut)), (x_loin, y_mur(x_loin, haut)), (x_loin, y_mur(x_loin, bas)),
            (x_pres, y_mur(x_pres, bas))], fibres((30, 20, 14), 505, force=0.2))
    rnd = random.Random(506)
    for a, b in zip(niveaux, niveaux[1:]):
        x = x_pres + 2
        while x < x_loin - 1:
            w = rnd.uniform(5, 10) * (1 - (x - x_pres) / 260)
            x2 = min(x + w, x_loin)
            yb1, yb2 = y_mur(x, b), y_mur(x2, b)
            ht = rnd.uniform(0.7, 0.92)
            yt1 = y_mur(x, b) + (y_mur(x, a) - y_mur(x, b)) * ht
            yt2 = y_mur(x2, b) + (y_mur(x2, a) - y_mur(x2, b)) * ht
            c = fois(rnd.choice(((110, 40, 36), (50, 70, 50), (70, 56, 40), (40, 50, 80), (90, 70, 40),
                                  (60, 40, 66))), rnd.uniform(0.7, 1.0))
            t.poly([(x, yb1), (x2 - 0.6, yb2), (x2 - 0.6, yt2), (x, yt1)], cylindre(c, x, x2, 0.5, 0.1))
            x = x2
    for y in niveaux + (bas,):
        t.poly([(x_pres, y_mur(x_pres, y)), (x_loin, y_mur(x_loin, y)), (x_loin, y_mur(x_loin, y) + 3),
                (x_pres, y_mur(x_pres, y) + 6)], fibres(fois(bois, 1.3), 507 + y, vertical=False))
    t.poly([(x_loin, y_mur(x_loin, haut)), (x_loin + 6, y_mur(x_loin + 6, haut)),
            (x_loin + 6, y_mur(x_loin + 6, bas)), (x_loin, y_mur(x_loin, bas))], fibres(bois, 508))


def _voute(t):
    # the dark vaulted ceiling (zone 8) and its ribs, a beam (zone 9), the upper corner (zone 11)
    vo = texture((44, 40, 50), 0.2, 510)
    t.poly([(150, 0), (W, 0), (W, 40), (470, 46), (420, 34), (330, 42), (250, 36), (150, 46)], vo)
    for x0, x1 in ((150, 330), (330, 470), (470, 600)):
        t.arc((x0, -40, x1, 44), 0, 180, (30, 26, 34), 3.0)
        t.arc((x0, -38, x1, 46), 0, 180, (80, 74, 84), 1.0, alpha=0.6)
    t.ligne([(150, 44), (W, 42)], (26, 22, 30), 3.0)
    # the beam (zone 9), high enough for the sleeping bat hanging under it to lie in its zone
    t.poly([(240, 1), (W, -2), (W, 11), (240, 13)], fibres((52, 36, 26), 511, vertical=False, force=0.3))
    t.ligne([(240, 13), (W, 11)], (20, 14, 10), 1.5)
    t.ligne([(240, 1), (W, -2)], (90, 66, 46), 1.0)
    t.lumineux(lambda t: _chauve_souris(t, 341, 12.4))     # kept out of the dark grade, to be seen
    # the candle wheel (zone 10), hanging on a chain, cold candles
    fer = (36, 34, 38)
    t.ligne([(405, 11.5), (405, 33)], fer, 1.2)
    for k in range(12, 32, 3):                             # chain links catch a little light
        t.ellipse((404, k, 406, k + 2), (70, 66, 72))
    for x in (392, 418):
        t.ligne([(405, 26), (x, 35)], fer, 0.8)
    t.ellipse((378, 32, 432, 40), fer)
    t.ellipse((381, 33, 429, 38), (22, 20, 26))
    for x in range(383, 430, 8):
        t.rect((x - 1.4, 29, x + 1.4, 35), cylindre((196, 186, 160), x - 1.4, x + 1.4, 0.4, 0.1))
        t.ligne([(x, 29), (x, 27.5)], (20, 20, 20), 0.6)
    t.ligne([(378, 36), (375, 41)], fer, 0.9)
    t.ligne([(432, 36), (435, 41)], fer, 0.9)
    # cobwebs: vault corner (zone 8) and upper right corner (zone 11)
    for cx, cy, sens, taille in ((256, 2, 1, 48), (540, 2, -1, 62)):
        for a in range(0, 100, 12):
            r = math.radians(a)
            t.ligne([(cx, cy), (cx + sens * taille * math.cos(r), cy + taille * 0.75 * math.sin(r))],
                    (170, 170, 176), 0.5, alpha=0.45)
        for k in range(1, 7):
            pts = []
            for a in range(0, 100, 12):
                r = math.radians(a)
                s = taille * k / 7
                pts.append((cx + sens * s * math.cos(r), cy + s * 0.75 * math.sin(r) + (a % 24) * 0.05))
            t.ligne(pts, (170, 170, 176), 0.5, alpha=0.4)
    t.ellipse((286, 22, 290, 26), (10, 10, 12))


def _chauve_souris(t, cx, haut):
    """A bat asleep upside down, wrapped in its wings, its feet gripping the beam at (cx, haut)."""
    poil = (100, 82, 80)
    aile = (80, 66, 70)
    t.ligne([(cx - 1.5, haut - 0.5), (cx - 1.2, haut + 2.5)], (40, 30, 30), 0.9)       # feet
    t.ligne([(cx + 1.5, haut - 0.5), (cx + 1.2, haut + 2.5)], (40, 30, 30), 0.9)
    # folded wings: a long drop shape, ribs showing
    corps = [(cx - 3, haut + 2), (cx + 3, haut + 2), (cx + 5.5, haut + 7), (cx + 5, haut + 12),
             (cx + 2.5, haut + 15), (cx - 2.5, haut + 15), (cx - 5, haut + 12), (cx - 5.5, haut + 7)]
    t.poly(corps, boule(aile, cx - 2, haut + 6, 9, contraste=0.6))
    for dx in (-2.5, 0, 2.5):
        t.ligne([(cx + dx * 0.6, haut + 2.5), (cx + dx, haut + 14)], fois(aile, 0.55), 0.6)
    t.ligne([(cx - 5.2, haut + 6), (cx - 4.6, haut + 12)], (150, 150, 180), 0.7, alpha=0.8)   # moonlit rim
    # the head, hanging at the bottom: ears pointing down, eyes shut
    t.ellipse((cx - 3, haut + 13.5, cx + 3, haut + 18.5), boule(poil, cx - 1, haut + 15, 4))
    t.poly([(cx - 3, haut + 17), (cx - 3.8, haut + 19.8), (cx - 1.2, haut + 18.2)], poil)
    t.poly([(cx + 3, haut + 17), (cx + 3.8, haut + 19.8), (cx + 1.2, haut + 18.2)], poil)
    t.ligne([(cx - 2, haut + 15.2), (cx - 0.7, haut + 15.5)], (30, 20, 22), 0.6)
    t.ligne([(cx + 0.7, haut + 15.5), (cx + 2, haut + 15.2)], (30, 20, 22), 0.6)
    t.ellipse((cx - 0.6, haut + 13.6, cx + 0.6, haut + 14.4), (150, 120, 120), alpha=0.8)  # a tiny snout


def _sol(t):
    # flagstones going away to the vanishing point, a faded rug (zone 22)
    dalles = texture((76, 70, 68), 0.2, 520, echelles=(24, 12, 6, 3), grain=6)
    t.poly([(0, 420), (152, SOL), (W, SOL), (W, H), (0, H)], dalles)
    for xb in range(-200, 900, 34):
        x_front = PF[0] + (xb - PF[0]) * (H - PF[1]) / (SOL - PF[1])
        t.ligne([(xb, SOL), (x_front, H)], (34, 30, 32), 1.0, alpha=0.8)
    for y in (298, 310, 326, 346, 372):
        t.ligne([(0, y), (W, y)], (34, 30, 32), 1.0, alpha=0.7)
        t.ligne([(0, y + 1), (W, y + 1)], (110, 104, 100), 0.6, alpha=0.3)
    # the rug
    pts = [(170, 346), (400, 346), (414, 396), (150, 396)]
    t.poly(pts, texture((70, 40, 60), 0.2, 521, echelles=(16, 8, 4, 2), grain=5))
    t.poly([(178, 350), (393, 350), (405, 392), (160, 392)], (120, 96, 70), alpha=0.5)
    t.poly([(184, 353), (387, 353), (398, 389), (168, 389)], texture((76, 44, 64), 0.2, 522))
    for i in range(5):
        cx = 215 + i * 40
        t.poly([(cx, 360), (cx + 12, 371), (cx, 382), (cx - 12, 371)], (130, 100, 70), alpha=0.4)
    t.ellipse((230, 360, 330, 385), (150, 140, 120), alpha=0.15, flou=6)


def _porte_salon(t):
    # zone 0: the narrow door on the left, back to the living room: warm light beyond
    t.poly([(124, 0), (152, 14), (152, 300), (124, 360)], fibres((60, 40, 26), 530, force=0.2))
    baie = [(130, 6), (149, 20), (149, 296), (130, 350)]
    t.poly(baie, grad_v((150, 60, 50), (110, 44, 36), 6, 250))               # the red paper of the salon
    t.poly([(130, 250), (149, 236), (149, 296), (130, 350)], grad_v((120, 80, 50), (90, 60, 36), 236, 350))
    t.poly([(139, 12), (149, 20), (149, 296), (139, 322)], (230, 160, 80), alpha=0.35)
    t.ellipse((136, 120, 148, 180), (255, 200, 110), alpha=0.3, flou=6)     # a candle somewhere beyond
    t.poly([(130, 6), (136, 9), (136, 342), (130, 350)], (60, 36, 20))      # the open leaf, edge-on
    # light spilling onto the floor of the library
    t.poly([(130, 350), (149, 296), (210, 330), (190, 410), (120, 420)], (180, 110, 50), alpha=0.16, flou=10)


def _fenetre(t):
    # zones 1 to 4: a tall leaded window, night outside with a pale moon, one pane cracked
    t.rect((157, 22, 243, 156), fois((70, 66, 72), 1.1))
    t.poly([(160, 150), (160, 50), (200, 24), (240, 50), (240, 150)], (40, 36, 40))
    ciel = grad_v((14, 18, 40), (34, 40, 70), 28, 150)
    t.poly([(163, 148), (163, 52), (200, 28), (237, 52), (237, 148)], ciel)
    for sx, sy in ((172, 96), (226, 70), (214, 118), (180, 124), (230, 104), (190, 40)):
        t.ellipse((sx - 0.7, sy - 0.7, sx + 0.7, sy + 0.7), (200, 200, 220))
    t.lumineux(lambda t: (t.halo(LUNE[0], LUNE[1], 24, (60, 70, 90), 1.0, box=(163, 28, 237, 148)),
                          t.ellipse((LUNE[0] - 9, LUNE[1] - 9, LUNE[0] + 9, LUNE[1] + 9),
                                    boule((226, 226, 206), LUNE[0] - 3, LUNE[1] - 3, 10, contraste=0.3)),
                          t.ellipse((LUNE[0] - 3, LUNE[1] - 4, LUNE[0] + 1, LUNE[1]), (190, 190, 176), alpha=0.5),
                          t.ellipse((LUNE[0] + 2, LUNE[1] + 2, LUNE[0] + 5, LUNE[1] + 5), (196, 196, 180),
                                    alpha=0.5)))
    # lead cames: lozenges
    plomb = (30, 28, 32)
    with t.decoupe((163, 28, 238, 149)):
        for k in range(-12, 14):
            x = 163 + k * 12
            t.ligne([(x, 28), (x + 121, 149)], plomb, 0.9)
            t.ligne([(x + 121, 28), (x, 149)], plomb, 0.9)
    t.ligne([(200, 26), (200, 150)], plomb, 2.4)
    t.ligne([(161, 100), (239, 100)], plomb, 2.4)
    # the cracked pane (zone 4)
    t.ligne([(218, 112), (224, 120), (222, 128), (228, 134)], (170, 180, 200), 0.7, alpha=0.8)
    t.ligne([(224, 120), (231, 118)], (170, 180, 200), 0.6, alpha=0.7)
    # stone sill
    t.rect((156, 149, 244, 156), fois((90, 86, 90), 1.1))
    t.rect((156, 155, 244, 157), (20, 18, 22))


def _bureau(t):
    # a heavy desk under the window, with the chest, the owl and the globe on it
    bois = fibres((60, 38, 24), 540, vertical=False, force=0.25)
    t.rect((155, 236, 243, 244), bois)
    t.rect((155, 244, 243, 246), (20, 12, 8))
    t.rect((160, 246, 238, 290), fibres((50, 32, 20), 541, force=0.2))
    cadre_relief(t, (166, 250, 232, 284), (50, 32, 20), 2, 1.3, 0.5)
    t.ombre((150, 284, 248, 296), 0.6, 3)


def _coffre_parchemins(t):
    # zone 7: a low chest covered with rolled parchments and a candle stub
    t.rect((162, 210, 238, 237), fibres((84, 52, 30), 545, vertical=False))
    for x in (166, 230):
        t.rect((x, 210, x + 4, 237), (50, 50, 56))
    t.rect((162, 222, 238, 225), (50, 50, 56))
    t.rect((196, 222, 204, 232), (150, 120, 50))
    t.rect((162, 206, 238, 211), fibres((96, 60, 34), 546, vertical=False))
    rnd = random.Random(547)
    for i in range(6):
        x = 166 + i * 9 + rnd.uniform(-2, 2)
        y = 199 + rnd.uniform(0, 4)
        t.rect((x, y, x + 16, y + 6), grad_v((222, 206, 164), (160, 140, 100), y, y + 6))
        t.ellipse((x + 14, y, x + 18, y + 6), (180, 160, 120))
        t.ellipse((x + 15, y + 1.5, x + 17, y + 4.5), (120, 100, 70))
    # the candle stub, lit
    cx = BOUGIE[0]
    t.ellipse((cx - 5, 196, cx + 5, 201), (150, 120, 50))
    t.rect((cx - 2.6, 188, cx + 2.6, 198), cylindre((230, 220, 190), cx - 2.6, cx + 2.6, 0.35, 0.2))
    t.ligne([(cx - 2, 190), (cx - 2.5, 196)], (240, 232, 210), 0.9)
    t.ligne([(cx, 188), (cx, 185.5)], (30, 24, 20), 0.7)
    t.lumineux(lambda t: (t.halo(cx, 180, 26, (110, 80, 30), 1.0), flamme(t, cx, 186.5, 9, 4.2)))


def _hibou(t):
    # zone 5: a stuffed owl on a wooden perch, glass eyes shining
    t.rect((178, 186, 184, 206), fibres((80, 52, 30), 550))
    t.rect((170, 204, 192, 208), (70, 44, 26))
    t.ligne([(170, 186), (196, 186)], (90, 60, 34), 2.2)
    plume = (120, 96, 70)
    t.ellipse((170, 158, 192, 187), boule(plume, 178, 166, 14))
    t.ellipse((170, 150, 192, 172), boule(plume, 178, 156, 12))
    t.poly([(171, 153), (173, 146), (177, 152)], plume)
    t.poly([(191, 153), (189, 146), (185, 152)], plume)
    for x in (176, 186):
        t.ellipse((x - 5, 155, x + 5, 165), (200, 180, 150))
        t.ellipse((x - 3, 157, x + 3, 163), (220, 170, 40))
        t.ellipse((x - 1.4, 158.6, x + 1.4, 161.4), (10, 8, 6))
        t.lumineux(lambda t, x=x: t.ellipse((x - 2, 157, x, 159), (255, 240, 200), alpha=0.9))
    t.poly([(180, 163), (182, 163), (181, 168)], (70, 56, 30))
    for y in (172, 177, 182):
        t.arc((174, y - 3, 188, y + 3), 20, 160, (80, 62, 44), 0.8)
    t.ligne([(176, 186), (174, 189)], (120, 100, 40), 1.0)
    t.ligne([(186, 186), (188, 189)], (120, 100, 40), 1.0)


def _globe(t):
    # zone 6: a small brass globe of the world, dusty
    t.ellipse((206, 202, 232, 208), boule((150, 116, 50), 214, 203, 12))
    t.rect((217.5, 190, 220.5, 204), cylindre((150, 116, 50), 217.5, 220.5))
    t.ellipse((206, 162, 232, 188), boule((70, 96, 110), 214, 170, 14, brillance=0.2))
    rnd = random.Random(555)
    for _ in range(5):
        x, y = rnd.uniform(210, 226), rnd.uniform(166, 184)
        t.ellipse((x - 3, y - 2, x + 3, y + 2), (120, 110, 60), alpha=0.9)
    t.arc((203, 159, 235, 191), 200, 160, (170, 130, 56), 1.6)
    t.ellipse((206, 162, 232, 188), (150, 140, 130), alpha=0.15)      # dust


def _chandelier(t):
    # zone 16: an iron candlestick as tall as a man, cold candles
    fer = (40, 38, 42)
    t.ombre((148, 330, 182, 340), 0.6, 2)
    t.poly([(155, 336), (164, 326), (173, 336)], fer)
    t.rect((162.5, 252, 165.5, 330), cylindre(fer, 162.5, 165.5, 0.5, 0.2))
    t.ligne([(154, 258), (174, 258)], fer, 1.6)
    for x in (154, 164, 174):
        t.ellipse((x - 3, 254, x + 3, 259), fer)
        t.rect((x - 1.8, 242, x + 1.8, 255), cylindre((196, 188, 164), x - 1.8, x + 1.8, 0.4, 0.1))
        t.ligne([(x, 242), (x, 240.5)], (20, 20, 20), 0.6)
    t.ellipse((160, 290, 168, 296), boule(fer, 163, 292, 4))


def _pupitre(t, ouvert):
    # zones 54 and 17: a wooden lectern with a slanted lid on a thin foot
    bois = (94, 60, 34)
    t.ombre((188, 328, 216, 336), 0.6, 2)
    t.rect((199, 272, 204, 332), cylindre(bois, 199, 204, 0.5, 0.15))
    t.poly([(190, 334), (201, 326), (213, 334)], fois(bois, 0.8))
    # the box, and its lid sloping towards the reader
    t.poly([(181, 257), (239, 250), (239, 272), (181, 275)], fibres(fois(bois, 0.8), 560, vertical=False))
    if not ouvert:
        t.poly([(180, 257), (238, 244), (240, 250), (182, 262)], fibres(bois, 561, vertical=False))
        t.ligne([(180, 257), (238, 244)], fois(bois, 1.5), 1.0)
        t.rect((205, 251, 211, 255), (150, 120, 50))


def _pupitre_ouvert(t):
    # the lid raised, a gem shining in the box
    bois = (94, 60, 34)
    t.poly([(182, 250), (238, 243), (238, 251), (182, 258)], (20, 12, 8))        # inside
    t.poly([(186, 252), (234, 247), (234, 252), (186, 257)], (40, 24, 14))
    t.poly([(182, 250), (238, 243), (230, 206), (175, 214)], fibres(bois, 562, vertical=False))
    cadre_relief(t, (186, 216, 226, 240), bois, 1, 0.6, 1.3)
    t.ligne([(182, 250), (238, 243)], (30, 18, 10), 1.2)
    # the ruby of the bag's icon (object 18), so that the player knows it again in Margot's nest
    t.lumineux(lambda t: (t.halo(211, 250, 12, (120, 30, 40), 1.0),
                          t.poly([(207, 250), (211, 246), (215, 250), (211, 254)],
                                 boule((220, 40, 60), 209, 248, 5, brillance=0.7)),
                          t.ligne([(211, 246), (211, 243)], (255, 230, 235), 0.5, alpha=0.8)))


def _balai(t):
    # zone 18: a broom leaning against the bookcase
    t.ligne([(242, 276), (238, 306)], (120, 90, 50), 1.6)
    t.poly([(236, 304), (241, 304), (244, 316), (233, 316)], (150, 130, 70))
    for x in range(234, 244, 2):
        t.ligne([(238.5, 305), (x, 316)], (110, 94, 50), 0.5)


def _livres_sol(t):
    # zone 19: a stack of heavy books on the floor
    t.ombre((204, 330, 238, 339), 0.6, 2)
    rnd = random.Random(570)
    y = 336
    for i, c in enumerate(((90, 40, 30), (50, 60, 80), (70, 80, 40), (100, 70, 40), (60, 40, 70), (90, 30, 40))):
        h = rnd.uniform(8, 11)
        dx = rnd.uniform(-2, 2)
        t.rect((208 + dx, y - h, 233 + dx, y), grad_v(fois(c, 1.2), fois(c, 0.7), y - h, y))
        t.rect((231 + dx, y - h + 1.5, 233 + dx, y - 1.5), (210, 196, 160))
        t.ligne([(210 + dx, y - h / 2), (228 + dx, y - h / 2)], (170, 140, 60), 0.6)
        y -= h
        if y < 280:
            break


def _tabouret(t):
    # zone 20: a three-legged wooden stool
    bois = (100, 66, 38)
    t.ombre((244, 330, 276, 338), 0.6, 2)
    for a, b in (((250, 304), (246, 335)), ((270, 304), (274, 335)), ((260, 306), (260, 332))):
        t.ligne([a, b], fois(bois, 0.8), 2.4)
    t.ellipse((245, 296, 275, 306), fibres(bois, 575, vertical=False))
    t.ellipse((245, 296, 275, 303), fois(bois, 1.2))


def _trou_rat(t):
    # zone 63: a small rat hole at the foot of the bookcase
    t.poly([(262, 294), (262, 283), (265, 277), (268, 276), (272, 278), (274, 284), (274, 294)], (6, 4, 6))
    t.ellipse((265, 285, 267, 287), (200, 180, 80), alpha=0.8)    # two tiny eyes in the dark
    t.ellipse((269, 285, 271, 287), (200, 180, 80), alpha=0.8)


def _jarre(t):
    # zone 23: a big clay jar with scrolls sticking out
    t.ombre((414, 324, 464, 336), 0.6, 3)
    t.poly([(424, 332), (418, 312), (420, 294), (428, 286), (450, 286), (458, 294), (460, 312), (454, 332)],
           boule((150, 90, 56), 432, 300, 26, brillance=0.15))
    t.ellipse((426, 282, 452, 290), (120, 70, 44))
    t.ellipse((429, 283, 449, 288), (30, 20, 14))
    for (x1, y1, x2, y2) in ((432, 287, 427, 272), (439, 287, 441, 274), (445, 287, 452, 276)):
        t.ligne([(x1, y1), (x2, y2)], (200, 184, 140), 3.2)
        t.ellipse((x2 - 2, y2 - 2, x2 + 2, y2 + 2), (160, 140, 100))
    t.ligne([(420, 306), (458, 306)], (110, 60, 36), 1.0)


def _fauteuil(t):
    # zone 24: a worn leather armchair with a blanket
    cuir = (120, 62, 40)
    t.ombre((458, 346, 540, 362), 0.7, 4)
    t.poly([(470, 276), (528, 276), (532, 330), (466, 330)], boule(cuir, 490, 290, 50, contraste=0.5))
    t.poly([(462, 310), (476, 300), (478, 356), (462, 356)], boule(cuir, 466, 316, 20))
    t.poly([(522, 300), (536, 310), (536, 356), (520, 356)], boule(cuir, 526, 316, 20))
    t.poly([(476, 318), (522, 318), (524, 340), (474, 340)], fois(cuir, 1.1))
    t.rect((474, 340, 524, 352), fois(cuir, 0.8))
    for x in (466, 532):
        t.rect((x - 2, 352, x + 2, 359), (40, 24, 16))
    # the blanket, a tartan thrown over the arm
    t.poly([(500, 276), (516, 276), (522, 300), (526, 336), (508, 342), (504, 310)],
           texture((60, 90, 70), 0.2, 580))
    for k in range(4):
        t.ligne([(502 + k * 4, 278), (508 + k * 5, 340)], (120, 40, 40), 0.8, alpha=0.7)
    t.ligne([(503, 300), (522, 298)], (120, 40, 40), 0.8, alpha=0.7)
    t.ligne([(505, 320), (525, 318)], (120, 40, 40), 0.8, alpha=0.7)
    t.rect((470, 276, 528, 281), (255, 230, 200), alpha=0.06)
    for y in (296, 318):
        t.ellipse((486, y, 489, y + 3), (40, 22, 14))


def _grille(t):
    # zone 62: a small iron grating in the floor, the lair of Tayakout
    t.poly([(424, 336), (456, 336), (460, 358), (420, 358)], (8, 6, 8))
    t.ellipse((428, 340, 452, 356), (60, 30, 60), alpha=0.4, flou=3)
    for k in range(6):
        x = 426 + k * 6
        t.ligne([(x, 336), (x - 1 + k * 0.4, 358)], (60, 58, 62), 1.4)
    for y in (343, 351):
        t.ligne([(423, y), (458, y)], (60, 58, 62), 1.2)
    t.ligne([(423, 335.5), (457, 335.5)], (90, 86, 90), 1.0)


def _miroir(t):
    # zones 55 and 56: a tall mirror in a black frame, misty, under a carved crest
    t.rect((494, 96, 533, 272), (16, 14, 18))
    t.rect((497, 99, 530, 269), grad_v((96, 104, 124), (50, 54, 66), 99, 269))
    # a dim reflection of the room: the glowing little door and the dark bookcase
    t.rect((497, 99, 510, 269), (40, 26, 20), alpha=0.5)
    t.ellipse((512, 104, 530, 128), (220, 160, 70), alpha=0.25, flou=3)
    with t.decoupe((497, 99, 530, 269)):
        for x1, y1 in ((498, 112), (502, 108), (519, 150)):
            t.poly([(x1, y1), (x1 + 5, y1 - 4), (x1 + 20, y1 + 56), (x1 + 15, y1 + 60)], (200, 210, 230),
                   alpha=0.16)
    t.ellipse((498, 170, 530, 260), (190, 200, 214), alpha=0.2, flou=6)          # mist
    t.ellipse((500, 120, 528, 170), (190, 200, 214), alpha=0.12, flou=5)
    t.rect((496.5, 98.5, 530.5, 99.5), (140, 136, 150))
    t.rect((494, 96, 533, 99), (50, 46, 52))
    # the crest (zone 56): the frame's carved pediment, scrolls and a pale moonstone, part of the
    # mirror (its press answers for the mirror)
    noir = (30, 26, 32)
    t.poly([(495, 96), (496, 91), (502, 88), (507, 83), (511, 78.5), (514.5, 77), (518, 78.5), (522, 83),
            (527, 88), (533, 91), (534, 96)], boule(noir, 510, 84, 18, contraste=0.55))
    for sx in (-1, 1):
        t.arc((514.5 + sx * 13 - 4, 85, 514.5 + sx * 13 + 4, 93), 180 if sx < 0 else 270,
              450 if sx < 0 else 540, (90, 84, 96), 1.1)                               # volutes
        t.ligne([(514.5 + sx * 3, 80), (514.5 + sx * 10, 86.5)], (80, 74, 86), 0.8, alpha=0.8)
    t.ellipse((512.5, 73, 516.5, 77.5), boule(noir, 514, 74, 3, brillance=0.3))      # finial
    t.ellipse((510.5, 84, 518.5, 92), (60, 56, 66))
    t.ellipse((511.5, 85, 517.5, 91), boule((170, 180, 204), 513.5, 86.5, 4, brillance=0.4))
    t.rect((495, 94.5, 534, 96), (70, 64, 74))


def _masque(t):
    # zone 12: a small carved wooden mask on the wall
    bois = (110, 74, 44)
    t.ellipse((505, 47, 530, 72), boule(bois, 512, 54, 14))
    t.ellipse((509, 54, 515, 59), (20, 12, 8))
    t.ellipse((520, 54, 526, 59), (20, 12, 8))
    t.poly([(516, 58), (518, 58), (519, 64), (515, 64)], fois(bois, 1.2))
    t.ellipse((512, 65, 523, 70), (30, 16, 10))
    t.ligne([(508, 51), (514, 53)], fois(bois, 0.6), 1.0)
    t.ligne([(521, 53), (527, 51)], fois(bois, 0.6), 1.0)
    t.poly([(505, 60), (500, 58), (505, 66)], fois(bois, 0.9))
    t.poly([(530, 60), (535, 58), (530, 66)], fois(bois, 0.9))


def _temple(t, brille):
    # zone 57: a small glowing arched door high in the wall, the way to the Temple du Savoir
    t.poly([(424, 92), (424, 66), (434, 52), (458, 46), (482, 52), (492, 66), (492, 92)],
           texture((110, 104, 110), 0.15, 590))
    for a in range(0, 181, 30):
        r = math.radians(180 + a)
        t.ligne([(458 + 24 * math.cos(r), 74 + 24 * math.sin(r)), (458 + 31 * math.cos(r), 74 + 31 * math.sin(r))],
                (60, 56, 62), 1.0)
    t.rect((422, 88, 494, 93), (130, 124, 130))
    porte = [(438, 89), (438, 66), (444, 57), (458, 53), (472, 57), (478, 66), (478, 89)]
    t.poly(porte, grad_v((160, 110, 40), (90, 50, 20), 53, 89))
    for x in (447, 458, 469):
        t.ligne([(x, 56 if x != 458 else 53), (x, 89)], (70, 40, 16), 0.8)
    coeur = (255, 220, 120) if brille else (220, 160, 60)

    def lueur(t):
        k = 1.0 if brille else 0.45
        t.halo(458, 72, 40 if brille else 26, fois((110, 80, 30), k), 1.0)
        t.poly(porte, (255, 200, 90), alpha=0.35 * k)
        # runes of knowledge glowing on the door
        for i, (x, y) in enumerate(((446, 67), (458, 62), (470, 67), (452, 78), (464, 78))):
            t.ellipse((x - 2.2, y - 2.2, x + 2.2, y + 2.2), coeur, alpha=0.5 + 0.5 * k)
        t.ligne([(438, 89), (478, 89)], coeur, 1.2, alpha=0.6 * k)
        if brille:
            for a in range(0, 360, 30):
                r = math.radians(a)
                t.ligne([(458 + 18 * math.cos(r), 72 + 14 * math.sin(r)),
                         (458 + 34 * math.cos(r), 72 + 20 * math.sin(r))], (255, 230, 150), 0.8, alpha=0.35)
    with t.decoupe(commun.dans_la_salle("PORTE_DU_TEMPLE_BRILLANTE")):
        t.lumineux(lueur)


def _bodislav(t, eveil):
    # zone 64: a small stone face of a horned demon above the door; it wakes in three frames
    pierre = (112, 104, 110)
    with t.decoupe(commun.dans_la_salle("BODISLAV")):
        t.ellipse((443, 8, 466, 33), boule(pierre, 450, 14, 14))
        t.poly([(444, 13), (438, 2), (449, 10)], boule(fois(pierre, 0.9), 443, 7, 6))
        t.poly([(465, 13), (470, 2), (460, 10)], boule(fois(pierre, 0.9), 466, 7, 6))
        t.ligne([(446, 17), (452, 19)], fois(pierre, 0.5), 1.2)
        t.ligne([(457, 19), (463, 17)], fois(pierre, 0.5), 1.2)
        t.poly([(453, 20), (456, 20), (457, 25), (452, 25)], fois(pierre, 1.2))
        yeux = [(448, 20), (460, 20)]
        bouche = [0, 1.5, 3, 5][eveil]
        t.ellipse((449, 27 - bouche * 0.3, 460, 28 + bouche), (20, 14, 18))
        if eveil == 0:
            for x, y in yeux:
                t.ligne([(x - 2.5, y + 0.5), (x + 2.5, y + 0.5)], (30, 26, 30), 1.0)
        else:
            def yeux_rouges(t):
                for x, y in yeux:
                    t.ellipse((x - 2.4, y - 1.5, x + 2.4, y + 2), (255, 60 + 30 * eveil, 30))
                    t.halo(x, y, 4 + 2 * eveil, (140, 30, 10), 1.0)
                if eveil == 3:
                    t.ellipse((451, 26, 458, 32), (255, 120, 40), alpha=0.5)
            t.lumineux(yeux_rouges)
        for x in range(451, 459, 3):
            t.poly([(x, 27 - bouche * 0.3), (x + 1.5, 27 - bouche * 0.3), (x + 0.75, 29.5)], (220, 210, 190))


def _porte_bodislav(t):
    # zone 67: a heavy door without lock or handle, black wood with iron bands, on a stone step
    t.rect((412, 96, 484, 272), texture((84, 80, 88), 0.15, 600))
    t.poly([(412, 272), (486, 272), (490, 282), (408, 282)], texture((96, 92, 96), 0.15, 601))
    t.rect((408, 281, 490, 284), (20, 18, 22))
    t.rect((417, 103, 479, 271), fibres((30, 26, 28), 602, force=0.35, pas=10))
    for y in (118, 186, 252):
        t.rect((417, y, 479, y + 6), (56, 54, 60))
        t.rect((417, y, 479, y + 1.2), (100, 98, 106))
        for x in (422, 448, 474):
            t.ellipse((x - 1.6, y + 1.4, x + 1.6, y + 4.6), boule((110, 108, 116), x, y + 2, 2))
    t.rect((417, 103, 419, 271), (10, 8, 10))


def _porte_ouverte(t):
    # Bodislav's door open: a passage glowing red beyond, the leaf swung out to the right
    t.rect((417, 103, 479, 271), grad_v((30, 8, 10), (80, 20, 16), 103, 271))
    t.poly([(420, 271), (476, 271), (462, 200), (434, 200)], (120, 40, 24), alpha=0.5)
    for y in (210, 230, 250):
        t.ligne([(432 - (y - 200) * 0.2, y), (464 + (y - 200) * 0.2, y)], (40, 10, 10), 1.0)
    t.ellipse((430, 130, 466, 200), (255, 110, 50), alpha=0.3, flou=8)
    t.poly([(479, 103), (496, 96), (496, 287), (479, 271)], fibres((30, 26, 28), 603, force=0.35))
    for y in (118, 186, 252):
        t.poly([(479, y), (496, y - 4), (496, y + 4), (479, y + 6)], (56, 54, 60))
    t.poly([(479, 103), (482, 102), (482, 272), (479, 271)], (70, 64, 70))


def _pentagramme(t, k):
    # frame k of 4: a pentagram burning itself onto the door
    cx, cy = 458, 160
    r = [16, 24, 32, 38][k]
    a_trace = [0.45, 0.75, 1.0, 1.0][k]

    def feu(t):
        t.ellipse((cx - r - 6, cy - r - 6, cx + r + 6, cy + r + 6), (255, 60, 30), alpha=0.12 + 0.06 * k, flou=4)
        t.arc((cx - r, cy - r, cx + r, cy + r), 0, 360 * a_trace, (255, 90, 40), 1.8)
        pts = [(cx + r * 0.92 * math.sin(math.radians(144 * i)), cy - r * 0.92 * math.cos(math.radians(144 * i)))
               for i in range(6)]
        n = max(2, int(round(1 + 5 * a_trace)))
        t.ligne(pts[:n], (255, 150, 60), 1.6)
        t.ligne(pts[:n], (255, 230, 170), 0.6)
        if k == 3:
            t.arc((cx - r - 3, cy - r - 3, cx + r + 3, cy + r + 3), 0, 360, (255, 60, 30), 0.8)
            for i in range(5):
                x, y = pts[i]
                t.ellipse((x - 2, y - 2, x + 2, y + 2), (255, 240, 190))
    t.lumineux(feu)


def _clavier_case(d):
    """One cell of the glowing keypad: a dark stone tile, the digit burning on it."""
    t = Toile(20, 23, (30, 20, 34))
    t.rect((0, 0, 20, 23), grad_v((56, 34, 60), (26, 16, 30), 0, 23))
    cadre_relief(t, (0, 0, 20, 23), (60, 40, 64), 1, 1.5, 0.4)
    img = t.image()
    pol = commun.police(17, gras=True, serif=True)
    # soft glow, then the digit
    glow = Image.new("L", img.size, 0)
    ImageDraw.Draw(glow).text((10, 11.5), str(d), font=pol, fill=255, anchor="mm")
    g = np.asarray(glow.filter(ImageFilter.GaussianBlur(1.6)), np.float32) / 255
    a = np.asarray(img, np.float32)
    a = a + g[..., None] * np.array([200, 90, 30], np.float32)
    img = Image.fromarray(np.clip(a, 0, 254).astype(np.uint8), "RGB")
    ImageDraw.Draw(img).text((10, 11.5), str(d), font=pol, fill=(255, 214, 120), anchor="mm")
    return img


def _tayakout(t, k):
    # Tayakout, master of the gaols, grows out of his grating: big, warty, a ring of keys
    cx = 440
    peau = (120, 150, 90)
    robe = (100, 44, 54)
    haut = 300 if k == 0 else 238
    with t.decoupe(commun.dans_la_salle("TAYAKOUT")):
        # smoke and a sickly light rising from the gaols
        t.ellipse((408, 334, 472, 366), (120, 60, 140), alpha=0.45, flou=5)
        # body rising from the grating
        t.poly([(cx - 32, 358), (cx - 38, haut + 52), (cx - 26, haut + 30), (cx + 26, haut + 30),
                (cx + 38, haut + 52), (cx + 32, 358)], boule(robe, cx - 8, haut + 50, 56))
        t.rect((cx - 36, haut + 62, cx + 36, haut + 69), (120, 90, 40))                   # belt
        t.ellipse((cx - 4, haut + 59, cx + 4, haut + 67), boule((210, 170, 70), cx - 1, haut + 61, 4, brillance=0.5))
        t.ligne([(cx - 20, haut + 32), (cx, haut + 44), (cx + 20, haut + 32)], fois(robe, 1.4), 1.2)
        # head: big, bald, warty, small horns, grin
        hy = haut
        t.ellipse((cx - 17, hy, cx + 17, hy + 34), boule(peau, cx - 5, hy + 10, 20, brillance=0.15))
        t.poly([(cx - 14, hy + 6), (cx - 22, hy - 4), (cx - 10, hy + 2)], (220, 210, 180))
        t.poly([(cx + 14, hy + 6), (cx + 22, hy - 4), (cx + 10, hy + 2)], (220, 210, 180))
        t.poly([(cx - 17, hy + 14), (cx - 24, hy + 10), (cx - 17, hy + 20)], peau)
        t.poly([(cx + 17, hy + 14), (cx + 24, hy + 10), (cx + 17, hy + 20)], peau)
        for x in (cx - 7, cx + 7):
            t.ellipse((x - 4, hy + 11, x + 4, hy + 17), (240, 230, 160))
            t.ellipse((x - 1.6, hy + 12.4, x + 1.6, hy + 15.6), (20, 10, 10))
        t.ligne([(cx - 12, hy + 9), (cx - 3, hy + 11)], (40, 50, 30), 1.4)
        t.ligne([(cx + 3, hy + 11), (cx + 12, hy + 9)], (40, 50, 30), 1.4)
        t.ellipse((cx - 4, hy + 15, cx + 4, hy + 23), boule(fois(peau, 1.1), cx - 1, hy + 17, 5))
        t.arc((cx - 10, hy + 18, cx + 10, hy + 30), 10, 170, (40, 20, 20), 1.6)
        for x in (cx - 6, cx + 4):
            t.poly([(x, hy + 27), (x + 2, hy + 27), (x + 1, hy + 31)], (230, 220, 190))
        for x, y in ((cx - 12, hy + 22), (cx + 13, hy + 6), (cx + 9, hy + 26)):
            t.ellipse((x - 1.5, y - 1.5, x + 1.5, y + 1.5), fois(peau, 0.7))
        # arms: the right one raises the ring of keys, shaken in the last frame
        main = boule(peau, cx, haut + 40, 40)
        t.ligne([(cx - 24, haut + 38), (cx - 44, haut + 60), (cx - 56, haut + 48)], robe, 8)
        t.ellipse((cx - 62, haut + 40, cx - 50, haut + 52), main)
        if k > 0:
            kx, ky = (cx + 22, haut + 2) if k == 1 else (cx + 16, haut - 2)
            t.ligne([(cx + 24, haut + 38), (cx + 28, haut + 26), (kx + 2, ky + 14)], robe, 8)
            t.ellipse((kx - 4, ky + 6, kx + 8, ky + 18), main)
            t.arc((kx - 10, ky + 12, kx + 14, ky + 36), 0, 360, (200, 160, 60), 1.8)
            for i in range(5):
                a = math.radians(20 + i * 28 + (0 if k == 1 else 18))
                x0, y0 = kx + 2 + 12 * math.cos(a), ky + 24 + 12 * math.sin(a)
                x1, y1 = x0 + 10 * math.cos(a), y0 + 10 * math.sin(a)
                t.ligne([(x0, y0), (x1, y1)], (220, 180, 80), 1.8)
                t.ligne([(x1, y1), (x1 + 2.5 * math.sin(a), y1 - 2.5 * math.cos(a))], (220, 180, 80), 1.4)
        else:
            t.ligne([(cx + 24, haut + 38), (cx + 40, haut + 54)], robe, 8)
        # the grating, pushed aside around him
        for j in range(6):
            x = 424 + j * 6
            if abs(x - cx) > 24:
                t.ligne([(x, 336), (x, 358)], (60, 58, 62), 1.4)
        t.ligne([(420, 358), (460, 358)], (60, 58, 62), 1.6)
        t.lumineux(lambda t: t.halo(cx, 350, 80, (50, 70, 30), 1.0))


def _alminias(t):
    # Alminias captive: the books part on a dark cell in the wall, the elf behind bars
    trou = [(332, 150), (350, 144), (372, 146), (392, 154), (396, 190), (392, 228), (366, 234),
            (338, 230), (326, 200), (328, 170)]
    t.poly(trou, (12, 8, 16))
    t.poly(trou, radial((60, 40, 80), (10, 6, 14), 362, 190, 44))
    # the elf: pointed ears, long pale hair, green tunic, hands on the bars
    peau = (220, 190, 160)
    t.poly([(348, 232), (350, 200), (358, 190), (368, 190), (376, 200), (378, 232)],
           boule((60, 120, 70), 360, 200, 30))
    t.poly([(350, 186), (352, 166), (362, 160), (374, 166), (376, 188), (370, 200), (356, 200)],
           (226, 214, 150))
    t.ellipse((354, 166, 372, 190), boule(peau, 360, 172, 11))
    t.poly([(354, 176), (346, 170), (355, 181)], peau)
    t.poly([(372, 176), (380, 170), (371, 181)], peau)
    t.ellipse((357, 175, 361, 179), (40, 80, 50))
    t.ellipse((365, 175, 369, 179), (40, 80, 50))
    t.arc((358, 181, 368, 187), 200, 340, (120, 60, 50), 0.9)
    t.ligne([(356, 166), (368, 165)], (226, 214, 150), 2.0)
    # bars
    for x in range(334, 395, 8):
        t.ligne([(x, 150), (x, 230)], (90, 88, 96), 1.8)
        t.ligne([(x - 0.6, 150), (x - 0.6, 230)], (170, 168, 176), 0.5)
    t.ligne([(330, 160), (394, 160)], (90, 88, 96), 1.8)
    t.ligne([(330, 220), (394, 220)], (90, 88, 96), 1.8)
    for x in (351, 375):
        t.ellipse((x - 3, 196, x + 3, 202), boule(peau, x - 1, 198, 3))
    # the rim of the hole, broken book edges
    t.ligne(trou + [trou[0]], (50, 36, 24), 2.0)


# ---------------------------------------------------------------- the great bookcase

PALETTE = [(110, 40, 36), (50, 70, 50), (70, 56, 40), (40, 50, 80), (90, 70, 40), (60, 40, 66),
           (100, 80, 60), (40, 40, 44), (120, 90, 50)]


def livre(t, x1, x2, bas, haut, c, bandes=True, penche=0.0, dore=True):
    """A book standing on a shelf: a rounded spine with bands and a gilt title."""
    pts = [(x1, bas), (x2, bas), (x2 + penche, haut), (x1 + penche, haut)]
    t.poly(pts, cylindre(c, x1 + penche / 2, x2 + penche / 2, 0.55, 0.12))
    if bandes and x2 - x1 >= 4:
        for f in (0.12, 0.82):
            y = bas - (bas - haut) * f
            t.ligne([(x1 + penche * f, y), (x2 + penche * f, y)], fois(c, 0.55), 0.9)
        if dore:
            y = bas - (bas - haut) * 0.6
            t.ligne([(x1 + 1.2 + penche * 0.6, y), (x2 - 1.2 + penche * 0.6, y)], (170, 140, 70), 0.8, alpha=0.8)


def rangee(t, x1, x2, bas, hmin, hmax, seed, palette=PALETTE, larg=(3.5, 7.5)):
    rnd = random.Random(seed)
    x = x1
    while x < x2 - 1:
        w = min(rnd.uniform(*larg), x2 - x)
        c = fois(rnd.choice(palette), rnd.uniform(0.8, 1.15))
        livre(t, x, x + w - 0.4, bas, bas - rnd.uniform(hmin, hmax), c)
        x += w


def _bibliotheque(t, etat):
    bois = (58, 36, 24)
    grain = fibres(bois, 610, force=0.22)
    # the back of the shelves
    t.rect((284, 69, 398, 236), fibres((34, 22, 16), 611, force=0.2))
    # cornice (zone 13) with a wooden skull in the middle
    t.rect((236, 43, 420, 70), fibres((64, 40, 26), 612, vertical=False, force=0.25))
    t.rect((234, 43, 422, 48), fois(bois, 1.4))
    t.rect((236, 62, 420, 66), fois(bois, 1.3))
    t.rect((236, 66, 420, 70), (20, 12, 8))
    for x in range(242, 418, 12):
        t.ellipse((x, 51, x + 6, 58), boule(bois, x + 2, 53, 4))
    t.ellipse((318, 46, 338, 66), boule((150, 110, 70), 325, 52, 11))
    t.ellipse((321, 53, 326, 58), (30, 18, 10))
    t.ellipse((330, 53, 335, 58), (30, 18, 10))
    t.poly([(327, 59), (326, 62), (329, 62)], (40, 24, 14))
    # left side (zone 14): a panel with a twisted column
    t.rect((240, 70, 286, 274), grain)
    cadre_relief(t, (240, 70, 286, 274), bois, 2, 1.4, 0.5)
    t.rect((258, 74, 272, 270), cylindre(fois(bois, 1.2), 258, 272, 0.6, 0.15))
    for y in range(76, 268, 9):
        t.ligne([(258, y), (272, y + 6)], (24, 14, 8), 1.6)
        t.ligne([(258, y + 2), (272, y + 8)], (120, 84, 54), 0.7, alpha=0.6)
    t.rect((256, 70, 274, 76), fois(bois, 1.3))
    t.rect((256, 266, 274, 274), fois(bois, 1.3))
    # right side (zone 15)
    t.rect((396, 70, 417, 292), grain)
    cadre_relief(t, (396, 70, 417, 292), bois, 2, 1.4, 0.5)
    t.rect((401, 76, 412, 286), cylindre(fois(bois, 1.15), 401, 412, 0.6, 0.12))
    for y in range(80, 284, 9):
        t.ligne([(401, y), (412, y + 5)], (24, 14, 8), 1.4)
    # shelves
    for y in (96, 128, 163, 196, 232):
        t.rect((284, y, 398, y + 5), fibres(fois(bois, 1.2), 613 + y, vertical=False))
        t.rect((284, y, 398, y + 1), fois(bois, 1.8))
        t.rect((284, y + 5, 398, y + 7), (0, 0, 0), alpha=0.5)
    _livres(t, etat)
    # lower part: a ledge, then the cupboard door (zone 58) and the drawer (zone 59)
    t.rect((276, 236, 418, 292), fibres(bois, 614, force=0.2))
    t.rect((274, 236, 420, 242), fois(bois, 1.35))
    t.rect((274, 242, 420, 244), (16, 10, 6))
    _placard(t, etat.get("placard"))
    _tiroir(t, etat.get("tiroir"))
    t.rect((335, 246, 347, 283), fibres(fois(bois, 0.9), 615))
    cadre_relief(t, (335, 246, 347, 283), bois, 1)
    cadre_relief(t, (389, 246, 396, 283), bois, 1)
    # plinth with carved panels (zone 21), and the plinth's side where the rat lives
    t.rect((240, 274, 278, 337), fibres(fois(bois, 0.75), 616))
    t.rect((276, 290, 418, 337), fibres(bois, 617, force=0.2))
    t.rect((274, 288, 420, 293), fois(bois, 1.3))
    for x in range(282, 412, 34):
        cadre_relief(t, (x, 298, x + 28, 330), bois, 2, 1.35, 0.5)
        t.ellipse((x + 9, 309, x + 19, 319), boule(bois, x + 12, 311, 6))
    t.rect((238, 332, 420, 338), (22, 14, 10))


def _placard(t, ouvert):
    # zone 58: a small cupboard door in the base of the bookcase (opened: mouldy grimoires, a mouse)
    bois = (58, 36, 24)
    with t.decoupe(commun.dans_la_salle("PORTE_DU_RAYONNAGE_OUVERTE")):
        if not ouvert:
            t.rect((282, 246, 332, 283), fibres(fois(bois, 1.05), 620))
            cadre_relief(t, (282, 246, 332, 283), bois, 2, 1.4, 0.45)
            cadre_relief(t, (288, 251, 326, 278), bois, 1, 0.5, 1.3)
            t.ellipse((322, 262, 327, 267), boule((180, 140, 60), 324, 263, 3, brillance=0.4))
        else:
            # inside: old grimoires gone mouldy, and a mouse running off
            t.rect((282, 246, 332, 283), grad_v((8, 6, 6), (24, 18, 14), 246, 283))
            t.rect((282, 264, 332, 266), fibres(bois, 621, vertical=False))
            rnd = random.Random(623)
            x = 292.0
            for c in ((70, 60, 44), (60, 44, 40), (54, 60, 46), (76, 56, 40), (50, 46, 56), (66, 52, 36)):
                w = rnd.uniform(4.5, 6.5)
                livre(t, x, x + w - 0.5, 264, 264 - rnd.uniform(12, 15), c, dore=False)
                x += w
            livre(t, x + 0.5, x + 5, 264, 252, (62, 50, 40), dore=False, penche=4)     # one leaning
            for y1, y2, c in ((281, 276, (66, 50, 38)), (276, 272, (58, 58, 44)), (272, 268.5, (70, 46, 40))):
                t.rect((293, y2, 316, y1), boule(c, 300, y2, 12, contraste=0.5))     # a pile lying flat
                t.rect((294, y2 + 1, 315.5, y1 - 1), (150, 140, 120), alpha=0.12)
            # mould: grey-green fur on covers and spines
            for _ in range(26):
                mx, my = rnd.uniform(292, 322), rnd.uniform(251, 281)
                r = rnd.uniform(0.8, 1.8)
                t.ellipse((mx - r, my - r * 0.8, mx + r, my + r * 0.8), (120, 142, 96), alpha=0.55, flou=0.4)
            t.ligne([(292, 248), (308, 252), (330, 249)], (170, 170, 176), 0.5, alpha=0.4)   # cobweb
            # the mouse, already half way out, its tail last
            souris = (120, 112, 110)
            t.ellipse((318, 274, 328, 281), boule(souris, 321, 276, 6))
            t.ellipse((325, 274.5, 331, 279.5), boule(souris, 327, 276, 4))
            t.ellipse((325.5, 272.5, 328.5, 275.5), (170, 140, 140))                  # ear
            t.ellipse((328.7, 276, 330, 277.2), (20, 16, 16))
            t.ligne([(318, 278), (313, 276), (309, 279), (305, 277)], (150, 120, 120), 0.7)
            t.poly([(282, 246), (290, 247), (290, 284), (282, 284)], fibres(fois(bois, 1.2), 622))
            t.poly([(281, 245), (284, 245), (284, 284), (281, 284)], (20, 12, 8))


def _tiroir(t, etat):
    # zone 59: a drawer with a brass handle and a small label (opened: empty, or a small key)
    bois = (58, 36, 24)
    with t.decoupe(commun.dans_la_salle("TIROIR_OUVERT_VIDE")):
        if not etat:
            t.rect((351, 248, 386, 281), fibres(fois(bois, 1.1), 625, vertical=False))
            cadre_relief(t, (351, 248, 386, 281), bois, 2, 1.4, 0.45)
            t.rect((362, 253, 375, 259), (200, 186, 150))                         # the label
            t.ligne([(364, 256), (373, 256)], (80, 60, 40), 0.6)
            t.arc((362, 264, 375, 274), 0, 180, (190, 150, 60), 1.8)              # handle
            t.ellipse((361, 266, 365, 270), (190, 150, 60))
            t.ellipse((372, 266, 376, 270), (190, 150, 60))
        else:
            # pulled out towards the player: its inside seen from above
            t.rect((350, 246, 398, 285), (16, 10, 6))
            t.poly([(352, 250), (386, 250), (393, 262), (347, 262)], grad_v((20, 14, 10), (50, 34, 22), 250, 262))
            t.poly([(347, 262), (393, 262), (393, 268), (347, 268)], fibres(fois(bois, 1.2), 626, vertical=False))
            t.rect((347, 268, 393, 284), fibres(fois(bois, 1.1), 627, vertical=False))
            cadre_relief(t, (347, 262, 393, 284), bois, 2, 1.4, 0.45)
            t.rect((363, 267, 377, 272), (200, 186, 150))
            t.arc((363, 274, 377, 282), 0, 180, (190, 150, 60), 1.8)
            if etat == "cle":
                t.ellipse((360, 252, 366, 258), (190, 150, 60))
                t.ellipse((361.8, 253.8, 364.2, 256.2), (30, 20, 12))
                t.ligne([(366, 255), (378, 257)], (190, 150, 60), 1.4)
                t.ligne([(375, 257), (375, 260)], (190, 150, 60), 1.2)
                t.ligne([(378, 257), (378, 260)], (190, 150, 60), 1.2)
                t.lumineux(lambda t: t.ellipse((361, 252, 363, 254), (255, 240, 180), alpha=0.8))
            else:
                t.ellipse((368, 253, 380, 259), (150, 140, 120), alpha=0.3)     # dust where the key lay


def _livres(t, etat):
    """The five shelves: each numbered book where its zone is, ordinary books in between."""
    # shelf 1 (zones 26 to 30), bottom at 96
    rangee(t, 286, 307, 96, 16, 24, 630)
    livre(t, 309, 320, 96, 76, (140, 30, 30))                          # thin red
    livre(t, 322, 334, 96, 71, (50, 100, 50))                          # fat green
    livre(t, 336.5, 344.5, 96, 72, (120, 120, 124))                    # slim grey
    rangee(t, 345, 351.5, 96, 18, 22, 631)
    livre(t, 352, 362, 96, 71, (110, 70, 40))                          # brown, cracked spine
    t.ligne([(355, 76), (358, 82), (356, 88), (359, 93)], (30, 18, 10), 0.9)
    livre(t, 363, 372, 96, 77, (50, 70, 150))                          # small blue
    rangee(t, 373, 396, 96, 14, 22, 632)
    # shelf 2 (zones 31 to 34), bottom at 128
    livre(t, 287, 302, 128, 104, (26, 24, 28))                         # black, silver corners
    for x, y in ((287.5, 104.5), (298.5, 104.5), (287.5, 124.5), (298.5, 124.5)):
        t.rect((x, y, x + 3.5, y + 3), (180, 184, 196))
    rangee(t, 305, 362, 128, 18, 23, 633, palette=[(110, 70, 40), (90, 56, 32), (120, 80, 46), (80, 50, 30)],
           larg=(4, 6))                                                  # a long row of brown books
    livre(t, 364, 387, 128, 106, (140, 36, 36))                        # red, golden clasp
    t.rect((372, 113, 380, 119), (200, 160, 60))
    t.rect((374.5, 114.5, 377.5, 117.5), (110, 80, 30))
    livre(t, 389.2, 393.8, 128, 114, (90, 80, 60), bandes=False)      # very thin, squeezed in
    rangee(t, 302.5, 304.5, 128, 16, 18, 634)
    # shelf 3 (zones 35 to 40), bottom at 163
    livre(t, 286, 304, 163, 138, (100, 50, 130))                       # violet with a moon
    t.arc((292, 144, 299, 151), 60, 300, (230, 220, 160), 1.2)
    livre(t, 306, 317, 163, 138, (120, 80, 50), dore=False)            # old leather notebook
    t.poly([(311, 136), (313.5, 136), (313.5, 149), (312.25, 147.5), (311, 149)], (190, 30, 30))   # bookmark
    t.ligne([(308, 150), (315, 150)], (80, 50, 30), 0.6)
    livre(t, 317.2, 325, 163, 136, (210, 206, 196), bandes=False)      # white, blank spine
    livre(t, 326, 336, 163, 139, (40, 110, 60))                        # green with a serpent
    t.ligne([(331, 142), (329, 147), (333, 151), (329, 155), (331, 160)], (220, 200, 90), 0.8)
    rangee(t, 336.2, 338.8, 163, 20, 22, 635)
    livre(t, 339, 344, 163, 138, (220, 190, 60), bandes=False)         # thin yellow
    rangee(t, 344.2, 346.8, 163, 20, 24, 636)
    x = 347
    rnd = random.Random(637)
    while x < 388:                                                      # dusty grey books, leaning
        w = rnd.uniform(4.5, 6.5)
        livre(t, x, x + w - 0.5, 163, 140, fois((110, 108, 104), rnd.uniform(0.8, 1.1)), penche=3.5, dore=False)
        x += w
    t.rect((347, 138, 391, 163), (150, 146, 140), alpha=0.15)
    rangee(t, 391, 396, 163, 20, 24, 638)
    # shelf 4 (zones 41 to 47 and the gap 60), bottom at 196
    livre(t, 286, 302, 196, 173, (200, 110, 30))                       # orange
    rangee(t, 302.3, 304.7, 196, 18, 20, 639)
    t.rect((305, 178, 312, 196), grad_v((150, 120, 80), (110, 86, 56), 178, 196))   # a small notebook
    t.ligne([(304.5, 186), (312.5, 187)], (200, 190, 150), 0.8)                        # tied with string
    t.ligne([(308.5, 178), (308.5, 196)], (200, 190, 150), 0.6)
    livre(t, 313, 319, 196, 171, (30, 28, 30))                         # thin black
    livre(t, 320, 326, 196, 172, (150, 30, 34))                        # thin red
    rangee(t, 326.3, 327.7, 196, 18, 20, 640)
    yb = 196
    for i, c in enumerate(((90, 60, 40), (60, 70, 90), (100, 40, 40), (70, 90, 60))):   # a pile lying flat
        h = 4.5
        t.rect((329 + i % 2, yb - h, 357 - (i * 3) % 4, yb), grad_v(fois(c, 1.2), fois(c, 0.7), yb - h, yb))
        t.rect((354 - (i * 3) % 4, yb - h + 1, 357 - (i * 3) % 4, yb - 1), (200, 190, 160), alpha=0.8)
        yb -= h
    _cachot(t, etat.get("trou"))                                        # the gap (zone 60)
    livre(t, 371, 377.5, 196, 175, (70, 50, 40), penche=-3)
    livre(t, 378, 387, 196, 172, (40, 70, 150))                        # thin blue
    livre(t, 388, 395, 196, 171, (50, 120, 60))                        # thin green
    # shelf 5 (zones 48 to 53), bottom at 232
    livre(t, 286, 295, 232, 204, (110, 70, 40))                        # tall brown
    rangee(t, 295.3, 296.7, 232, 22, 24, 641)
    livre(t, 297, 304, 232, 206, (90, 40, 110))                        # thin purple
    rangee(t, 304.3, 306.7, 232, 20, 22, 642)
    _dictionnaire(t, etat.get("dico"))
    livre(t, 331, 344, 232, 208, (170, 120, 140), dore=False)          # poems, a flowered spine
    for y in (212, 218, 224):
        t.ellipse((335.5, y, 339.5, y + 4), (220, 200, 120), alpha=0.9)
        t.ellipse((336.8, y + 1.3, 338.2, y + 2.7), (200, 60, 60))
    x = 345
    for c in ((60, 40, 30), (40, 30, 40), (70, 30, 30), (40, 40, 30), (50, 40, 50)):   # grimoires
        livre(t, x, x + 5.2, 232, 208, c)
        t.ellipse((x + 1.5, 214, x + 3.7, 216.2), (160, 40, 30), alpha=0.8)
        x += 5.4
    livre(t, 373, 395, 232, 205, (24, 22, 26))                         # tall black
    t.ligne([(377, 212), (391, 212)], (150, 150, 156), 0.7)


def _dictionnaire(t, brille):
    # zone 50: a thick ancient book with a golden eye on its cover, the Dictionary of Magic
    with t.decoupe(commun.dans_la_salle("DICTIONNAIRE_BRILLANT")):
        t.rect((308, 208, 329, 232), grad_v((110, 60, 30), (70, 36, 20), 208, 232))
        t.rect((308, 208, 310.5, 232), (50, 26, 14))
        cadre_relief(t, (308, 208, 329, 232), (100, 56, 28), 1, 1.3, 0.5)
        for x, y in ((310, 209), (325, 209), (310, 228), (325, 228)):
            t.rect((x, y, x + 3, y + 3), (190, 150, 60))
        t.ellipse((313, 215, 325, 224), (200, 160, 60))
        t.ellipse((315, 216.5, 323, 222.5), (240, 230, 200))
        t.ellipse((317.3, 217.5, 320.7, 221.5), (40, 80, 60) if not brille else (60, 200, 120))
        t.ellipse((318.3, 218.5, 319.7, 220.5), (10, 10, 10))
        if brille:
            t.lumineux(lambda t: (t.halo(319, 219, 14, (140, 110, 40), 1.0),
                                  t.ellipse((313, 215, 325, 224), (255, 220, 120), alpha=0.35),
                                  t.ellipse((316, 217, 318, 219), (255, 255, 230), alpha=0.9)))


def _cachot(t, k=None):
    """Zone 60, Alminias's cell among the books: iron bars across a dark gap, two eyes shining behind.
    Idle (k None) the eyes already glow, so the gap reads as someone locked in; the frames k 0-4 of
    the opening light the cell up in purple and the eyes brighten, within the frames' cells."""
    if k is None:
        return _cellule(t, 0.0)
    with t.decoupe(commun.dans_la_salle("TROU_QUI_S_OUVRE", k)):
        _cellule(t, (k + 1) / 5)


def _cellule(t, lueur):
    t.rect((359, 172, 371, 196), grad_h((10, 6, 14), (22, 14, 24), 359, 371))
    t.rect((359, 172, 371, 174), (0, 0, 0), alpha=0.5)                 # the shelf above casts a shadow
    yeux = ((362.9, 183), (367.0, 183))

    def dedans(t):
        t.ellipse((360, 174, 370, 194), (70, 34, 110), alpha=0.35 + 0.5 * lueur, flou=1.5)
        for x, y in yeux:
            t.halo(x, y, 4, (90, 70, 20), 0.8 + lueur)
            t.ellipse((x - 1.5, y - 1.2, x + 1.5, y + 1.2), (255, 232, 110))
            t.ellipse((x - 0.5, y - 1.0, x + 0.5, y + 1.0), (60, 30, 10), alpha=0.7 * (1 - lueur))   # the pupils
        # the bars over the glow: dark iron, the moon on their left edges
        for x in (360.8, 364.95, 369.1):
            t.ligne([(x, 173), (x, 196)], (70, 68, 78), 1.2)
            t.ligne([(x - 0.5, 173), (x - 0.5, 196)], (176, 176, 190), 0.5, alpha=0.9)
        for y in (176.5, 191.5):
            t.ligne([(359.5, y), (370.5, y)], (82, 80, 90), 1.2)
            t.ligne([(359.5, y - 0.5), (370.5, y - 0.5)], (170, 170, 184), 0.4, alpha=0.8)
    t.lumineux(dedans)


# ---------------------------------------------------------------- the whole room

def _scene(etat=None, figures=()):
    etat = etat or {}
    t = Toile()
    _murs(t)
    _voute(t)
    _sol(t)
    _porte_salon(t)
    _fenetre(t)
    _bureau(t)
    _coffre_parchemins(t)
    _hibou(t)
    _globe(t)
    _bibliotheque(t, etat)
    _trou_rat(t)
    _chandelier(t)
    _pupitre(t, False)
    _balai(t)
    _livres_sol(t)
    _tabouret(t)
    _porte_bodislav(t)
    _miroir(t)
    _masque(t)
    _temple(t, etat.get("temple"))
    _bodislav(t, etat.get("bodislav", 0))
    if etat.get("porte"):
        with t.decoupe(commun.dans_la_salle("PORTE_DE_BODISLAV_OUVERTE")):     # the overlay's cell
            _porte_ouverte(t)     # before the jar and the armchair, which stand in front of the leaf
    _jarre(t)
    _grille(t)
    _fauteuil(t)
    _dalle(t)
    if "tayakout" in etat:
        _tayakout(t, etat["tayakout"])
    t.couvertures = []
    for f in figures:
        with t.figure():
            f(t)
        t.couvertures.append(t.derniere_couverture)
    _lumiere(t)
    t.allumer()
    return t


def _dalle(t):
    """A pale worn marble slab in the floor, lower left, where the coin count is written."""
    def dalle(t):
        coins = [(14, 334), (134, 330), (142, 378), (8, 384)]
        t.poly(coins, texture((164, 158, 150), 0.1, 660, echelles=(16, 8, 4, 2), grain=5))
        rnd = random.Random(661)
        for _ in range(5):
            x, y = rnd.uniform(20, 120), rnd.uniform(338, 376)
            t.ligne([(x, y), (x + rnd.uniform(8, 20), y + rnd.uniform(-5, 5)),
                     (x + rnd.uniform(20, 34), y + rnd.uniform(-6, 6))], (150, 146, 150), 0.7, alpha=0.6)
        t.ligne([(14, 334), (134, 330)], (196, 192, 184), 1.0)
        t.ligne([(134, 330), (142, 378)], (120, 116, 110), 1.0)
        t.ligne([(8, 384), (142, 378)], (90, 86, 82), 1.2)
        t.poly(coins, grad_v((60, 50, 80), (10, 8, 12), 330, 384), alpha=0.18)
    t.lumineux(dalle)


def _lumiere(t):
    lampes = [(BOUGIE[0], BOUGIE[1], 150, (1.0, 0.7, 0.38), 1.1),
              (300, 140, 190, (0.5, 0.6, 0.9), 0.75),       # moonlight on the bookcase
              (140, 300, 120, (1.0, 0.66, 0.34), 0.7),      # the living room's doorway
              (TEMPLE[0], TEMPLE[1] + 40, 170, (1.0, 0.8, 0.5), 0.9),
              (500, 300, 120, (0.7, 0.6, 0.6), 0.35)]
    t.eclairer((0.2, 0.2, 0.27), lampes)
    # the moonbeam falling from the window onto the bookcase and the floor
    t.lumineux(lambda t: t.poly([(163, 60), (237, 50), (400, 250), (330, 330)], (40, 50, 80), alpha=0.2, flou=12))
    Y, X = np.mgrid[0:H, 0:W].astype(np.float32)
    v = 1 - 0.5 * np.clip(((X - 320) / 320) ** 2 + ((Y - 190) / 250) ** 2, 0, 1)
    t.a *= v[..., None]


def dessiner_salle():
    img = Image.new("RGB", (commun.LARGEUR, commun.HAUTEUR), (0, 0, 0))
    img.paste(_scene().image(), (0, 0))
    commun.cadre(img)
    return img


def _coupe(t, nom, k=0):
    """The piece `nom` cut from the room painted in t, where the game will draw it."""
    return t.image().crop(commun.dans_la_salle(nom, k))


# each state and the room rectangles it may change (checked by the review script)
_ETATS_VERIF = [(etat, [commun.dans_la_salle(nom, k) for nom, k in noms]) for etat, noms in [
    (dict(dico=1), [("DICTIONNAIRE_BRILLANT", 0)]),
    (dict(temple=1), [("PORTE_DU_TEMPLE_BRILLANTE", 0)]),
    (dict(placard=1), [("PORTE_DU_RAYONNAGE_OUVERTE", 0)]),
    (dict(tiroir="vide"), [("TIROIR_OUVERT_VIDE", 0)]),
    (dict(tiroir="cle"), [("TIROIR_OUVERT_AVEC_CLE", 0)]),
    (dict(trou=4), [("TROU_QUI_S_OUVRE", 4)]),
    (dict(tayakout=2), [("TAYAKOUT", 2)]),
    (dict(bodislav=3), [("BODISLAV", 2)]),
    (dict(porte=1), [("PORTE_DE_BODISLAV_OUVERTE", 0)]),
]]


def dessiner_pieces(planche):
    def coller(nom, img, k=0):
        commun.coller_piece(planche, nom, img, k)

    def couper(nom, t, k=0):
        coller(nom, _coupe(t, nom, k), k)

    def figure(nom, t, k=0):
        coller(nom, t.cellule_figure(commun.dans_la_salle(nom, k)), k)

    t = _scene(dict(dico=1, temple=1, placard=1, tiroir="vide", trou=0, bodislav=1))
    for nom in ("DICTIONNAIRE_BRILLANT", "PORTE_DU_TEMPLE_BRILLANTE", "PORTE_DU_RAYONNAGE_OUVERTE",
                "TIROIR_OUVERT_VIDE", "TROU_QUI_S_OUVRE", "BODISLAV"):
        couper(nom, t)
    # Bodislav's frames k (states 1 to 3) share their pictures with the hole's frame k
    for k in (1, 2):
        t = _scene(dict(bodislav=k + 1, trou=k, tiroir="cle" if k == 1 else None))
        couper("BODISLAV", t, k)
        couper("TROU_QUI_S_OUVRE", t, k)
        if k == 1:
            couper("TIROIR_OUVERT_AVEC_CLE", t)
    for k in range(3, commun.images("TROU_QUI_S_OUVRE")):
        couper("TROU_QUI_S_OUVRE", _scene(dict(trou=k)), k)
    for k in range(commun.images("TAYAKOUT")):
        couper("TAYAKOUT", _scene(dict(tayakout=k)), k)
    # the keypad: ten digit cells, which also make the row Bodislav offers
    for d in range(commun.images("CHIFFRE_SUR_LE_MUR")):
        coller("CHIFFRE_SUR_LE_MUR", _clavier_case(d), d)
    # overlays on white
    figure("PUPITRE_OUVERT", _scene(figures=[_pupitre_ouvert]))
    figure("ALMINIAS_CAPTIF", _scene(figures=[_alminias]))
    coller("PORTE_DE_BODISLAV_OUVERTE",
           commun.cellule_difference(_scene(dict(porte=1)).image(), commun.dans_la_salle("PORTE_DE_BODISLAV_OUVERTE"),
                                     _scene().image()))
    for k in range(commun.images("PENTAGRAMME")):
        figure("PENTAGRAMME", _scene(figures=[lambda t, k=k: _pentagramme(t, k)]), k)


if __name__ == "__main__":
    # quick preview without the generator: /tmp/salle4.png (and /tmp/planche4.png with "pieces")
    import sys
    import time
    t0 = time.time()
    dessiner_salle().save("/tmp/salle4.png")
    print("salle", time.time() - t0)
    if "pieces" in sys.argv:
        p = Image.new("RGB", commun.PLANCHE, (255, 255, 255))
        dessiner_pieces(p)
        p.save("/tmp/planche4.png")
        print("pieces", time.time() - t0)
