"""Room 5, the corridor of portraits, and its sprite pieces.

A long vaulted corridor seen from the library door, at a child's eye height: one vanishing
point at the dark far end. The candle sconce between the portraits, the warm spill of the
library door and the cold moonlight of the round skylight are the lights. Every state piece is
cut from the corridor painted in that state; the far end's light stays inside its rectangle.
"""
import math
import random

import numpy as np
from PIL import Image, ImageDraw

import commun
from salle3 import (H, W, Toile, boule, cadre_relief, cylindre, fibres, flamme, fois, grad_h, grad_v,
                    texture)

PF = (290, 200)                  # vanishing point: the eye of a child
APPLIQUE = (119, 113)            # the lit candle between the portraits
APPLIQUE_FOND = (262, 152)       # the far sconce, cold until the matches come
LUCARNE = (400, 71)              # the round skylight
FOND = (240, 120, 340, 235)      # the far end, black until lit (zone 12)
MARCHE = 1.4                     # the right wall steps back here, making room under the skylight


def gx(k):
    """Left wall at depth k (1 at the far end's arch, larger nearer)."""
    return PF[0] - 50 * k


def dx(k):
    return PF[0] + (50 * k if k <= MARCHE else 80 * k)


def sol(k):
    return PF[1] + 35 * k


def naissance(k):
    """Where the vault springs from the walls."""
    return PF[1] - 30 * k


def hauteur(k, f):
    """Height f (0 floor, 1 springing) on a wall at depth k."""
    return PF[1] + (35 - 65 * f) * k


def k_gauche(x):
    return (PF[0] - x) / 50


def k_droite(x):
    k = (x - PF[0]) / 50
    return k if k <= MARCHE else (x - PF[0]) / 80


def texte_masque(t, texte, box, taille, couleur, gras=False, serif=True, italique=False, condense=False,
                 alpha=1.0):
    """Write small text onto the canvas, centred in box, drawn at 4x then reduced."""
    x1, y1, x2, y2 = box
    k = 4
    w, h = int(x2 - x1), int(y2 - y1)
    m = Image.new("L", (w * k, h * k), 0)
    d = ImageDraw.Draw(m)
    pol = commun.police(int(round(taille * k)), gras=gras, serif=serif, italique=italique, condense=condense)
    lignes = texte.split("\n")
    hl = (h * k) / len(lignes)
    for i, l in enumerate(lignes):
        d.text((w * k / 2, hl * (i + 0.5)), l, font=pol, fill=255, anchor="mm")
    m = m.resize((w, h), Image.BOX)
    t.masque_libre((int(x1), int(y1), int(x1) + w, int(y1) + h), np.asarray(m, np.float32) / 255.0,
                   couleur, alpha)


# ============================================================== architecture

def _voute(t):
    pierre = (58, 52, 56)
    haut = [(-10, naissance(6)), (gx(1), naissance(1)), (dx(1), naissance(1)), (dx(MARCHE), naissance(MARCHE)),
            (dx(MARCHE) + 0.01, naissance(MARCHE)), (dx(6), naissance(6)), (dx(6), -2), (-10, -2)]
    t.poly(haut, texture(pierre, 0.3, 801, echelles=(24, 12, 6, 3), grain=5))
    t.poly(haut, grad_v((20, 18, 24), (70, 64, 70), 0, 170), alpha=0.5)
    # courses of the vault: faint lines following the barrel
    for k in (1.2, 1.7, 2.1, 2.9, 3.3, 4.2, 4.5):
        _arc_voute(t, k, fois(pierre, 0.5), 0.8, alpha=0.6)
    # transverse ribs, nearer ones thicker
    for k in (1.4, 2.4, 3.4, 4.8):
        _arc_voute(t, k, (28, 24, 28), 2.2 * k)
        _arc_voute(t, k, (96, 88, 92), 0.9 * k, decal=-0.9 * k, alpha=0.7)


def _arc_voute(t, k, couleur, largeur, decal=0.0, alpha=1.0):
    x1, x2, y = gx(k), dx(k), naissance(k)
    b = 50 * k
    t.arc((x1, y - b + decal, x2, y + b + decal), 180, 360, couleur, largeur, alpha=alpha)


def _mur_gauche(t):
    k1, k2 = 1.0, 6.2
    mur = [(gx(k1), naissance(k1)), (gx(k2), naissance(k2)), (gx(k2), sol(k2)), (gx(k1), sol(k1))]
    t.poly(mur, texture((70, 60, 58), 0.28, 802, echelles=(16, 8, 4, 2), grain=6))
    # stone courses converging to the far end, joints staggered
    rnd = random.Random(803)
    fs = [0.62, 0.7, 0.78, 0.86, 0.94, 1.0]
    for f in fs:
        t.ligne([(gx(k1), hauteur(k1, f)), (gx(k2), hauteur(k2, f))], (30, 24, 24), 0.5 + 0.4 * f)
    for a, b in zip(fs, fs[1:]):
        k = k1 + rnd.uniform(0, 0.3)
        while k < k2:
            t.ligne([(gx(k), hauteur(k, a)), (gx(k), hauteur(k, b))], (30, 24, 24), 0.4 * k)
            k *= rnd.uniform(1.16, 1.3)
    # dark wood panelling up to the height of a man
    f_haut = 0.6
    lambris = [(gx(k1), hauteur(k1, f_haut)), (gx(k2), hauteur(k2, f_haut)), (gx(k2), sol(k2)), (gx(k1), sol(k1))]
    t.poly(lambris, fibres((58, 36, 24), 804, force=0.22))
    kk = [1.0, 1.35, 1.8, 2.4, 3.2, 4.2, 5.4, 6.2]
    for a, b in zip(kk, kk[1:]):
        # one sunk panel between posts
        m = 0.06 * (b - a)
        pts = [(gx(a + m), hauteur(a + m, 0.53)), (gx(b - m), hauteur(b - m, 0.53)),
               (gx(b - m), hauteur(b - m, 0.16)), (gx(a + m), hauteur(a + m, 0.16))]
        t.poly(pts, fibres((48, 30, 20), 805, force=0.2))
        t.ligne(pts[:2], (22, 14, 10), 0.35 * b)
        t.ligne([pts[0], pts[3]], (22, 14, 10), 0.3 * b)
        t.ligne(pts[2:], (110, 80, 54), 0.25 * b)
        t.ligne([pts[1], pts[2]], (96, 70, 48), 0.25 * b)
    # top rail and skirting board
    t.poly([(gx(k1), hauteur(k1, f_haut) - 1), (gx(k2), hauteur(k2, f_haut) - 0.6 * k2),
            (gx(k2), hauteur(k2, f_haut - 0.04)), (gx(k1), hauteur(k1, f_haut - 0.04))], (84, 56, 36))
    t.ligne([(gx(k1), hauteur(k1, f_haut) - 1), (gx(k2), hauteur(k2, f_haut) - 0.6 * k2)], (140, 104, 70), 1.0)
    t.poly([(gx(k1), hauteur(k1, 0.1)), (gx(k2), hauteur(k2, 0.1)), (gx(k2), sol(k2)), (gx(k1), sol(k1))],
           fibres((40, 26, 18), 806, vertical=False, force=0.3))
    t.ligne([(gx(k1), hauteur(k1, 0.1)), (gx(k2), hauteur(k2, 0.1))], (100, 72, 48), 0.9)
    # claw marks on the skirting (zone 33)
    for i in range(4):
        x = 84 + i * 4
        k = k_gauche(x)
        t.ligne([(x, hauteur(k, 0.09)), (x + 5, hauteur(k_gauche(x + 5), 0.01))], (150, 120, 90), 1.0)
        t.ligne([(x + 1, hauteur(k, 0.09)), (x + 6, hauteur(k_gauche(x + 6), 0.01))], (20, 12, 8), 0.6)
    # wet stones of the far left wall (zone 36): dark streaks and a sheen
    for i, x in enumerate((216, 222, 229, 235)):
        k = k_gauche(x)
        t.ligne([(x, hauteur(k, 0.98)), (x + 0.5, hauteur(k, 0.66))], (20, 26, 30), 1.2, alpha=0.7)
        t.ligne([(x + 1, hauteur(k, 0.96)), (x + 1.5, hauteur(k, 0.7))], (120, 140, 160), 0.5, alpha=0.5)


def _mur_droit(t):
    base = (66, 58, 58)
    # the narrow far part
    etroit = [(dx(1), naissance(1)), (dx(MARCHE), naissance(MARCHE)), (dx(MARCHE), sol(MARCHE)), (dx(1), sol(1))]
    t.poly(etroit, texture(fois(base, 0.9), 0.28, 807, echelles=(16, 8, 4, 2), grain=6))
    for f in (0.2, 0.4, 0.6, 0.8):
        t.ligne([(dx(1), hauteur(1, f)), (dx(MARCHE), hauteur(MARCHE, f))], (30, 24, 24), 0.5)
    # the step where the wall falls back: a face turned towards us
    xa, xb = dx(MARCHE), PF[0] + 80 * MARCHE
    ya, yb = naissance(MARCHE), sol(MARCHE)
    t.rect((xa, ya, xb, yb), texture(base, 0.25, 808, echelles=(12, 6, 3, 2), grain=6))
    rnd = random.Random(809)
    y = ya
    rang = 0
    while y < yb:
        t.ligne([(xa, y), (xb, y)], (30, 24, 24), 0.7)
        x = xa + (8 if rang % 2 else 0) + rnd.uniform(0, 4)
        while x < xb:
            t.ligne([(x, y), (x, min(yb, y + 9))], (30, 24, 24), 0.6)
            x += rnd.uniform(12, 18)
        y += 9
        rang += 1
    # the wide near part
    k1, k2 = MARCHE, 6.0
    large = [(dx(k1), naissance(k1)), (dx(k2), naissance(k2)), (dx(k2), sol(k2)), (dx(k1), sol(k1))]
    t.poly(large, texture(base, 0.28, 810, echelles=(16, 8, 4, 2), grain=6))
    fs = [0.12, 0.26, 0.4, 0.54, 0.68, 0.82, 0.94]
    for f in fs:
        t.ligne([(dx(k1), hauteur(k1, f)), (dx(k2), hauteur(k2, f))], (30, 24, 24), 0.4 + 0.5 * f)
    for a, b in zip([0.0] + fs, fs + [1.0]):
        k = k1 + rnd.uniform(0, 0.3)
        while k < k2:
            t.ligne([(dx(k), hauteur(k, a)), (dx(k), hauteur(k, b))], (30, 24, 24), 0.35 * k)
            k *= rnd.uniform(1.14, 1.28)
    t.poly([(dx(k1), hauteur(k1, 0.06)), (dx(k2), hauteur(k2, 0.06)), (dx(k2), sol(k2)), (dx(k1), sol(k1))],
           fois(base, 0.6))
    # the pilaster at the step (zone 25)
    t.rect((356, 150, 366, 250), cylindre((96, 88, 90), 356, 366, 0.6, 0.15))
    t.rect((354, 146, 368, 152), (110, 102, 104))
    t.rect((354, 244, 368, 251), (80, 74, 76))
    t.ligne([(354, 146), (368, 146)], (150, 142, 144), 0.8)
    # the trickle of water down the step (zone 37)
    pts = [(376, 196), (377, 210), (376.2, 222), (377.4, 236), (377, 249)]
    t.ligne(pts, (30, 40, 52), 3.0, alpha=0.8)
    t.ligne(pts, (120, 150, 180), 1.0, alpha=0.8)
    t.ellipse((371, 248, 385, 253), (90, 120, 150), alpha=0.5)
    # the calendar on the narrow wall (zone 24)
    cal = [(345, 168), (358, 162), (358, 197), (345, 205)]
    t.poly([(x + 1, y + 1) for x, y in cal], (0, 0, 0), alpha=0.5, flou=1)
    t.poly(cal, grad_v((214, 206, 184), (170, 160, 140), 162, 205))
    t.poly([(345, 168), (358, 162), (358, 167), (345, 173)], (150, 40, 36))
    texte_masque(t, "1", (347, 175, 357, 181), 5, (40, 30, 30), gras=True)
    for r in range(4):
        for c in range(3):
            x = 346.5 + c * 3.8
            y = 183 + r * 4.6 - c * 1.4
            if (r * 3 + c) % 4 != 1:
                t.ligne([(x, y), (x + 2.6, y + 2.4)], (200, 20, 20), 0.7)
                t.ligne([(x + 2.6, y), (x, y + 2.4)], (200, 20, 20), 0.7)
            else:
                t.ellipse((x + 0.6, y + 0.6, x + 2.2, y + 2.2), (80, 70, 60), alpha=0.7)
    t.ellipse((350.6, 162.5, 352.4, 164.3), (40, 36, 36))


def _sol(t):
    dalles = texture((70, 64, 62), 0.22, 820, echelles=(24, 12, 6, 3), grain=6)
    pts = [(gx(6.2), sol(6.2)), (gx(1), sol(1)), (dx(1), sol(1)), (dx(MARCHE), sol(MARCHE)),
           (PF[0] + 80 * MARCHE, sol(MARCHE)), (dx(6), sol(6)), (dx(6), H + 2), (-10, H + 2)]
    t.poly(pts, dalles)
    with t.decoupe((0, 235, W, H)):
        for j in range(-8, 9):
            x0 = PF[0] + 19 * j
            t.ligne([(x0, sol(1)), (PF[0] + 19 * j * 6, sol(6))], (30, 26, 28), 0.9)
        for k in (1.2, 1.45, 1.75, 2.1, 2.55, 3.1, 3.8, 4.7, 5.8):
            t.ligne([(gx(k), sol(k)), (dx(k) + 100, sol(k))], (30, 26, 28), 0.25 * k + 0.4)
            t.ligne([(gx(k), sol(k) + 0.3 * k), (dx(k) + 100, sol(k) + 0.3 * k)], (110, 102, 100), 0.2 * k,
                    alpha=0.25)
    # the pale worn flags by the door, where the coins are counted
    t.poly([(0, 340), (gx(5.1), sol(5.1)), (106, 376), (100, 402), (0, 402)],
           texture((140, 130, 118), 0.12, 821, echelles=(12, 6, 3, 2), grain=5), alpha=0.55)


def _tapis(t):
    """The red runner down the middle, worn to the thread."""
    def bord(k, s):
        return (PF[0] + s * 20 * k, sol(k))
    k1, k2 = 1.0, 6.0
    t.poly([bord(k1, -1), bord(k1, 1), bord(k2, 1), bord(k2, -1)],
           texture((120, 30, 30), 0.22, 825, echelles=(16, 8, 4, 2), grain=6))
    for s in (-1, 1):
        t.poly([bord(k1, s * 0.84), bord(k1, s * 0.74), bord(k2, s * 0.74), bord(k2, s * 0.84)], (170, 130, 60),
               alpha=0.6)
    # worn patches where the pile is gone
    rnd = random.Random(826)
    for _ in range(14):
        k = rnd.uniform(1.5, 5.6)
        u = rnd.uniform(-0.5, 0.5)
        x, y = PF[0] + u * 20 * k, sol(k)
        t.ellipse((x - 2.4 * k, y - 0.6 * k, x + 2.4 * k, y + 0.6 * k), (140, 110, 90), alpha=0.35, flou=1)
        for _ in range(3):
            t.ligne([(x - 1.5 * k, y + rnd.uniform(-0.4, 0.4) * k), (x + 1.5 * k, y + rnd.uniform(-0.4, 0.4) * k)],
                    (190, 160, 120), 0.3, alpha=0.5)
    t.poly([bord(k1, -1), bord(k1, 1), bord(k2, 1), bord(k2, -1)],
           grad_v((0, 0, 0), (60, 20, 20), 235, 401), alpha=0.25)


def _porte_biblio(t):
    """Zone 3: the library door behind us, ajar; warm light through the gap."""
    ka, kb = 5.05, 6.2
    haut = 0.93
    cadre = [(gx(ka), hauteur(ka, haut)), (gx(kb), hauteur(kb, haut)), (gx(kb), sol(kb)), (gx(ka), sol(ka))]
    t.poly(cadre, (20, 12, 8))
    # the lit library beyond the gap
    fente = [(gx(ka) - 1, hauteur(ka, haut) + 2), (gx(ka) - 8, hauteur(ka + 0.15, haut) + 2),
             (gx(ka) - 8, sol(ka + 0.15)), (gx(ka) - 1, sol(ka))]
    t.poly(fente, grad_v((240, 170, 80), (200, 120, 50), 60, 400))
    # the leaf, nearly shut, seen almost flat
    feuille = [(gx(ka) - 7, hauteur(ka + 0.15, haut) + 2), (-2, hauteur(kb, haut) + 6), (-2, sol(kb) + 4),
               (gx(ka) - 7, sol(ka + 0.15))]
    t.poly(feuille, fibres((74, 46, 28), 830, force=0.25))
    for f in (0.2, 0.5, 0.8):
        t.ligne([(gx(ka) - 7, hauteur(ka + 0.15, f)), (-2, hauteur(kb, f) + 2)], (40, 24, 14), 2.0)
        t.ligne([(gx(ka) - 7, hauteur(ka + 0.15, f) + 2), (-2, hauteur(kb, f) + 5)], (30, 28, 30), 3.0)
    t.ellipse((8, 222, 16, 230), boule((190, 150, 60), 11, 224, 4))                  # the knob
    t.ligne([(gx(ka), hauteur(ka, haut)), (gx(ka), sol(ka))], (90, 60, 36), 2.0)
    # light spilling onto the flags
    t.poly([(gx(ka) - 1, sol(ka)), (gx(ka) - 8, sol(ka + 0.15)), (40, 402), (120, 402), (100, 370)],
           (255, 180, 90), alpha=0.25, flou=8)


# ============================================================== things on the left

def _cadre_dore(t, box, epais=4):
    x1, y1, x2, y2 = box
    t.rect((x1 + 2, y1 + 3, x2 + 2, y2 + 3), (0, 0, 0), alpha=0.55, flou=2)
    t.rect(box, boule((190, 146, 60), x1 + (x2 - x1) * 0.3, y1, max(x2 - x1, y2 - y1), contraste=0.55))
    cadre_relief(t, box, (200, 156, 66), 1.2, 1.35, 0.5)
    cadre_relief(t, (x1 + epais - 1, y1 + epais - 1, x2 - epais + 1, y2 - epais + 1), (150, 110, 40), 1.0, 0.5,
                 1.3)
    # corner rosettes
    for cx, cy in ((x1 + epais / 2, y1 + epais / 2), (x2 - epais / 2, y1 + epais / 2),
                   (x1 + epais / 2, y2 - epais / 2), (x2 - epais / 2, y2 - epais / 2)):
        t.ellipse((cx - epais * 0.45, cy - epais * 0.45, cx + epais * 0.45, cy + epais * 0.45),
                  boule((240, 200, 110), cx - 1, cy - 1, epais))


def _ombeline(t, image=0):
    """Zone 4: Dame Ombeline; image 0 asleep, 1 eyes open, 2 speaking, 3 smiling with her medallion."""
    x1, y1, x2, y2 = 49, 79, 111, 177
    _cadre_dore(t, (x1, y1, x2, y2), 6)
    ix1, iy1, ix2, iy2 = x1 + 6, y1 + 6, x2 - 6, y2 - 6
    t.rect((ix1, iy1, ix2, iy2), grad_v((40, 60, 52), (18, 28, 26), iy1, iy2))
    t.ellipse((ix1 + 8, iy1 + 8, ix2 - 8, iy1 + 60), (90, 110, 90), alpha=0.3, flou=6)
    cx = (ix1 + ix2) / 2
    # dress and lace collar
    robe = (70, 40, 84)
    t.poly([(ix1, iy2), (ix1 + 3, iy1 + 66), (cx - 11, iy1 + 56), (cx + 11, iy1 + 56), (ix2 - 3, iy1 + 66),
            (ix2, iy2)], boule(robe, cx - 8, iy1 + 66, 40, contraste=0.5))
    for i in range(7):
        a = math.pi * (0.1 + 0.8 * i / 6)
        px, py = cx - 14 * math.cos(a), iy1 + 57 + 6 * math.sin(a)
        t.ellipse((px - 3.2, py - 2.6, px + 3.2, py + 2.6), (226, 220, 206))
    t.rect((cx - 5, iy1 + 48, cx + 5, iy1 + 58), boule((226, 186, 160), cx - 2, iy1 + 50, 8))      # neck
    # the face
    peau = (232, 192, 166)
    t.ellipse((cx - 12, iy1 + 18, cx + 12, iy1 + 50), boule(peau, cx - 4, iy1 + 28, 18, contraste=0.45))
    # white hair in a high bun
    cheveux = (222, 222, 230)
    t.ellipse((cx - 9, iy1 + 2, cx + 9, iy1 + 17), boule(cheveux, cx - 3, iy1 + 6, 10))
    t.poly([(cx - 13, iy1 + 34), (cx - 14, iy1 + 20), (cx - 8, iy1 + 13), (cx, iy1 + 12), (cx + 8, iy1 + 13),
            (cx + 14, iy1 + 20), (cx + 13, iy1 + 34), (cx + 10, iy1 + 24), (cx, iy1 + 19), (cx - 10, iy1 + 24)],
           boule(cheveux, cx - 5, iy1 + 16, 16))
    t.ellipse((cx + 4, iy1 + 4, cx + 8, iy1 + 8), (80, 140, 90))                             # a hair pin
    # cheeks, nose
    for sx in (-1, 1):
        t.ellipse((cx + sx * 7 - 3, iy1 + 35, cx + sx * 7 + 3, iy1 + 40), (230, 130, 120), alpha=0.4)
    t.ligne([(cx + 0.5, iy1 + 31), (cx + 1.5, iy1 + 37), (cx - 0.5, iy1 + 38)], (170, 120, 100), 0.8)
    yeux_y = iy1 + 31
    if image == 0:
        for sx in (-1, 1):
            t.arc((cx + sx * 5.5 - 3, yeux_y - 2.2, cx + sx * 5.5 + 3, yeux_y + 1.6), 10, 170, (80, 50, 40), 0.9)
        t.arc((cx - 3, iy1 + 40, cx + 3, iy1 + 43), 20, 160, (150, 80, 80), 0.8)       # a sleepy mouth
    else:
        for sx in (-1, 1):
            t.ellipse((cx + sx * 5.5 - 3, yeux_y - 2, cx + sx * 5.5 + 3, yeux_y + 2), (250, 248, 240))
            t.ellipse((cx + sx * 5.5 - 1.6, yeux_y - 1.8, cx + sx * 5.5 + 1.6, yeux_y + 1.8), (70, 110, 150))
            t.ellipse((cx + sx * 5.5 - 0.8, yeux_y - 1, cx + sx * 5.5 + 0.8, yeux_y + 1), (20, 20, 30))
            t.ellipse((cx + sx * 5.5 - 1.2, yeux_y - 1.6, cx + sx * 5.5 - 0.2, yeux_y - 0.6), (254, 254, 254))
            t.arc((cx + sx * 5.5 - 3.5, yeux_y - 3.5, cx + sx * 5.5 + 3.5, yeux_y + 1), 200, 340, (80, 50, 40),
                  0.9)
            t.ligne([(cx + sx * 2.5, yeux_y - 5.5 + (0.5 if image == 3 else 0)), (cx + sx * 8.5, yeux_y - 5)],
                    (180, 180, 190), 1.0)                                                  # eyebrows
        if image == 2:
            t.ellipse((cx - 3, iy1 + 40, cx + 3, iy1 + 46), (90, 30, 40))
            t.ellipse((cx - 2, iy1 + 43.5, cx + 2, iy1 + 46), (200, 90, 100))
        elif image == 3:
            t.arc((cx - 5, iy1 + 37, cx + 5, iy1 + 44), 20, 160, (150, 60, 70), 1.2)
        else:
            t.ligne([(cx - 3, iy1 + 42), (cx + 3, iy1 + 42)], (150, 80, 80), 0.9)
    # the gold chain round her neck, empty unless the medallion is back
    t.arc((cx - 12, iy1 + 46, cx + 12, iy1 + 72), 20, 160, (230, 190, 80), 1.0)
    if image == 3:
        t.ellipse((cx - 5.5, iy1 + 67, cx + 5.5, iy1 + 78), boule((236, 190, 70), cx - 2, iy1 + 69, 7,
                                                                     brillance=0.5))
        t.ellipse((cx - 2.5, iy1 + 70, cx + 2.5, iy1 + 75), (160, 40, 60))
        t.lumineux(lambda t: t.halo(cx, iy1 + 72, 9, (60, 46, 10), 1.0))
    else:
        t.ligne([(cx, iy1 + 72), (cx, iy1 + 75)], (230, 190, 80), 0.8)                   # the empty clasp
        t.ellipse((cx - 1.4, iy1 + 74.5, cx + 1.4, iy1 + 77.3), (230, 190, 80))
        t.ellipse((cx - 0.6, iy1 + 75.3, cx + 0.6, iy1 + 76.5), (50, 40, 60))
    # small name plate
    t.rect((cx - 12, y2 - 5, cx + 12, y2 - 1), (200, 160, 70))


def _grimbald(t):
    """Zone 5: great-uncle Grimbald, bald sorcerer with a crooked nose."""
    x1, y1, x2, y2 = 126, 103, 169, 164
    _cadre_dore(t, (x1, y1, x2, y2), 4)
    ix1, iy1, ix2, iy2 = x1 + 4, y1 + 4, x2 - 4, y2 - 4
    t.rect((ix1, iy1, ix2, iy2), grad_v((60, 30, 30), (26, 12, 14), iy1, iy2))
    cx = (ix1 + ix2) / 2
    t.poly([(ix1, iy2), (ix1 + 3, iy1 + 40), (cx, iy1 + 34), (ix2 - 3, iy1 + 40), (ix2, iy2)],
           boule((40, 50, 90), cx - 6, iy1 + 42, 24))
    t.poly([(cx - 6, iy1 + 35), (cx + 6, iy1 + 35), (cx + 4, iy2), (cx - 4, iy2)], (200, 200, 206))   # beard
    t.ellipse((cx - 10, iy1 + 8, cx + 10, iy1 + 34), boule((214, 176, 150), cx - 4, iy1 + 14, 14))
    t.ellipse((cx - 8, iy1 + 6, cx + 6, iy1 + 16), (240, 220, 200), alpha=0.35)         # the shine of his head
    t.ligne([(cx, iy1 + 19), (cx + 4, iy1 + 24), (cx + 1, iy1 + 27), (cx + 3, iy1 + 29)], (150, 100, 80), 1.6)
    for sx in (-1, 1):
        t.ellipse((cx + sx * 4.5 - 1.5, iy1 + 19, cx + sx * 4.5 + 1.5, iy1 + 21.5), (30, 20, 20))
        t.ligne([(cx + sx * 2, iy1 + 17), (cx + sx * 7, iy1 + 15.5)], (60, 40, 40), 1.0)
    t.ellipse((cx - 10, iy1 + 20, cx - 8, iy1 + 24), (190, 150, 130))
    t.ellipse((cx + 8, iy1 + 20, cx + 10, iy1 + 24), (190, 150, 130))
    t.ligne([(cx - 3, iy1 + 31), (cx + 3, iy1 + 31.5)], (110, 60, 60), 0.8)


def _vorgal_enfant(t):
    """Zone 6: Vorgal as a boy, hiding from the sun under a black parasol."""
    x1, y1, x2, y2 = 181, 130, 211, 169
    _cadre_dore(t, (x1, y1, x2, y2), 3)
    ix1, iy1, ix2, iy2 = x1 + 3, y1 + 3, x2 - 3, y2 - 3
    t.rect((ix1, iy1, ix2, iy2), grad_v((120, 170, 220), (200, 210, 170), iy1, iy2))
    t.rect((ix1, iy2 - 8, ix2, iy2), (90, 140, 60))
    t.ellipse((ix1 + 1, iy1 + 1, ix1 + 8, iy1 + 8), (255, 230, 90))                         # the sun
    for a in range(0, 360, 45):
        r = math.radians(a)
        t.ligne([(ix1 + 4.5 + 5 * math.cos(r), iy1 + 4.5 + 5 * math.sin(r)),
                 (ix1 + 4.5 + 7 * math.cos(r), iy1 + 4.5 + 7 * math.sin(r))], (255, 220, 80), 0.7)
    cx = ix1 + 15
    t.poly([(cx - 10, iy1 + 14), (cx - 6, iy1 + 9), (cx, iy1 + 7), (cx + 6, iy1 + 9), (cx + 10, iy1 + 14)],
           (18, 16, 20))                                                                       # the parasol
    t.ligne([(cx, iy1 + 7), (cx, iy1 + 24)], (40, 36, 40), 0.7)
    t.rect((cx - 3, iy1 + 20, cx + 3, iy2 - 4), (20, 18, 24))                                  # black clothes
    t.ellipse((cx - 2.6, iy1 + 15, cx + 2.6, iy1 + 20.5), (230, 210, 200))                     # pale face
    t.ellipse((cx - 2.8, iy1 + 14.4, cx + 2.8, iy1 + 17), (20, 18, 20))
    t.rect((cx - 3, iy2 - 4, cx - 0.5, iy2 - 1), (20, 18, 24))
    t.rect((cx + 0.5, iy2 - 4, cx + 3, iy2 - 1), (20, 18, 24))


def _applique(t):
    """Zone 7: the lit candle sconce between the portraits."""
    cx, cy = APPLIQUE
    laiton = (180, 140, 60)
    t.rect((cx - 2, cy + 14, cx + 2, cy + 28), cylindre(laiton, cx - 2, cx + 2))
    t.ellipse((cx - 3, cy + 24, cx + 3, cy + 30), boule(laiton, cx - 1, cy + 26, 3))
    t.ellipse((cx - 5, cy + 11, cx + 5, cy + 16), boule(laiton, cx - 2, cy + 12, 5))
    t.rect((cx - 2, cy + 2, cx + 2, cy + 13), cylindre((236, 226, 200), cx - 2, cx + 2, 0.4, 0.2))
    t.ligne([(cx - 1.3, cy + 4), (cx - 1.6, cy + 10)], (250, 244, 226), 0.7)
    t.ligne([(cx, cy + 2), (cx, cy + 0.5)], (30, 24, 20), 0.6)
    t.lumineux(lambda t: (t.halo(cx, cy - 2, 30, (110, 80, 30), 1.0), flamme(t, cx, cy + 1.5, 9, 4)))


def _console(t, tiroir=None):
    """Zone 9: a console table with a drawer; tiroir None, 'allumettes' or 'vide'."""
    bois = (92, 58, 34)
    # legs (beyond the zone, down to the floor)
    for x, yb in ((56, 368), (64, 360), (122, 318), (128, 313)):
        t.rect((x - 1.6, 250, x + 1.6, yb), cylindre(fois(bois, 0.8), x - 1.6, x + 1.6, 0.5, 0.1))
    t.ellipse((52, 360, 70, 372), (0, 0, 0), alpha=0.4, flou=3)
    t.ellipse((116, 310, 134, 320), (0, 0, 0), alpha=0.4, flou=3)
    # the apron with the drawer front, facing the corridor
    tablier = [(52, 232), (128, 226), (128, 246), (52, 258)]
    t.poly(tablier, fibres(bois, 840, vertical=False, force=0.25))
    t.ligne([(52, 258), (128, 246)], (30, 18, 10), 1.0)
    # the top, seen from above
    dessus = [(50, 229), (62, 220), (131, 216), (131, 226), (51, 233)]
    t.poly(dessus, fibres(fois(bois, 1.2), 841, vertical=False, force=0.2))
    t.ligne([(51, 233), (131, 226)], (150, 110, 70), 1.0)
    # a candlestick and a small box on the top
    t.ellipse((100, 219, 110, 223), boule((170, 130, 60), 103, 220, 5))
    t.rect((103.5, 205, 106.5, 221), cylindre((200, 190, 170), 103.5, 106.5))
    t.ligne([(105, 205), (105, 203)], (30, 20, 20), 0.6)
    t.rect((70, 217, 84, 224), boule((70, 90, 110), 74, 218, 9))
    tx1, tx2 = 72, 108
    if tiroir is None:
        t.poly([(tx1, 236), (tx2, 233), (tx2, 245), (tx1, 249)], fibres(fois(bois, 1.05), 842, vertical=False))
        t.ligne([(tx1, 236), (tx2, 233)], (34, 20, 12), 0.9)
        t.ligne([(tx1, 249), (tx2, 245)], (140, 100, 60), 0.8)
        t.ellipse((87, 238, 93, 244), boule((200, 160, 70), 89, 239, 3))
    else:
        # pulled out towards the corridor: its front forward and the inside seen from above
        ox, oy = 14, 2
        t.poly([(tx1, 236), (tx2, 233), (tx2, 245), (tx1, 249)], (14, 8, 6))                # the dark slot
        t.poly([(tx1, 236), (tx2, 233), (tx2 + ox, 233 + oy), (tx1 + ox, 236 + oy)], (30, 20, 12))
        t.poly([(tx1, 227), (tx2, 224), (tx2 + ox, 227 + oy), (tx1 + ox, 230 + oy)],
               grad_v((40, 26, 16), (70, 46, 28), 224, 232))                                 # the inside
        t.poly([(tx1 + ox, 230 + oy), (tx2 + ox, 227 + oy), (tx2 + ox, 241 + oy), (tx1 + ox, 245 + oy)],
               fibres(fois(bois, 1.15), 843, vertical=False))                               # front
        t.poly([(tx1, 227), (tx1 + ox, 230 + oy), (tx1 + ox, 245 + oy), (tx1, 242)],
               fibres(fois(bois, 0.75), 844))                                               # near side
        cadre_relief(t, (tx1 + ox, 229 + oy, tx2 + ox, 244 + oy), bois, 1, 1.3, 0.6)
        t.ellipse((87 + ox, 234 + oy, 93 + ox, 240 + oy), boule((200, 160, 70), 89 + ox, 235 + oy, 3))
        if tiroir == "allumettes":
            boite = [(80, 225.6), (98, 223.8), (103, 227.5), (85, 229.6)]
            t.poly(boite, (200, 60, 40))
            t.poly([(83, 226), (96, 224.6), (99, 227), (86, 228.6)], (240, 200, 80))
            t.ligne([(80, 225.6), (85, 229.6)], (120, 30, 20), 0.6)
            for i in range(3):
                t.ligne([(100 + i * 2.5, 229.5), (104 + i * 2.5, 228.8)], (230, 210, 170), 0.7)
                t.ellipse((103.4 + i * 2.5, 228, 105.2 + i * 2.5, 229.7), (200, 40, 30))
        else:
            t.ellipse((82, 224, 100, 230), (150, 140, 120), alpha=0.25)                     # dust where it lay


def _porte_parapluies(t):
    """Zone 10: an umbrella stand with only a walking stick left."""
    t.ellipse((136, 292, 162, 300), (0, 0, 0), alpha=0.5, flou=2)
    t.ligne([(145, 228), (146, 292)], (110, 76, 40), 2.2)                               # the stick
    t.arc((140, 223, 151, 233), 180, 360, (120, 84, 44), 2.2)
    t.ligne([(140.5, 228), (141, 231)], (120, 84, 44), 2.0)
    t.poly([(137, 250), (159, 250), (157, 296), (139, 296)], cylindre((150, 116, 50), 137, 159, 0.6, 0.35))
    t.ellipse((137, 246, 159, 254), (60, 44, 20))
    t.arc((137, 246, 159, 254), 0, 360, (200, 160, 80), 1.0)
    t.rect((139, 264, 157, 267), (110, 84, 36))
    t.rect((139, 282, 157, 285), (110, 84, 36))
    t.ligne([(145, 240), (146, 252)], (110, 76, 40), 2.2)


def _cadres_vides(t):
    """Zone 11: a stack of empty frames leaning on the wall."""
    t.ellipse((168, 270, 216, 280), (0, 0, 0), alpha=0.5, flou=3)
    for (x1, y1, x2, y2, c, penche) in ((176, 208, 212, 276, (150, 110, 50), 5),
                                       (172, 222, 206, 277, (100, 70, 44), 4),
                                       (178, 236, 204, 278, (170, 140, 70), 3)):
        pts = [(x1 + penche, y1), (x2 + penche, y1 + 1), (x2, y2 - 1), (x1, y2)]
        t.poly(pts, boule(c, x1 + 4, y1 + 4, 60))
        e = 4
        inner = [(x1 + penche + e, y1 + e), (x2 + penche - e, y1 + 1 + e), (x2 - e, y2 - 1 - e),
                 (x1 + e, y2 - e)]
        t.poly(inner, (40, 30, 26))
        t.poly(inner, grad_h((60, 48, 40), (30, 24, 22), x1, x2), alpha=0.8)
        t.ligne([pts[0], pts[1]], fois(c, 1.4), 0.8)
    t.ligne([(180, 246), (200, 248)], (170, 170, 176), 0.4, alpha=0.5)               # a thread of cobweb


# ============================================================== the vault

def _toile_araignee(t):
    """Zone 1: a cobweb heavy with dust slung across the vault."""
    cx, cy = 196, 52
    fils = []
    for i in range(9):
        a = math.radians(200 + i * 18)
        r = 44 + 6 * math.sin(i * 1.7)
        fils.append((cx + r * math.cos(a) * 1.05, cy - r * math.sin(a) * 0.72))
    for x, y in fils:
        t.ligne([(cx, cy), (x, y)], (180, 178, 180), 0.5, alpha=0.6)
    for k in range(1, 7):
        pts = [(cx + (x - cx) * k / 7, cy + (y - cy) * k / 7 + 1.2 * math.sin(k)) for x, y in fils]
        t.ligne(pts, (170, 168, 170), 0.45, alpha=0.55)
    t.ellipse((cx - 24, cy - 8, cx + 24, cy + 26), (170, 165, 160), alpha=0.12, flou=4)    # dust
    t.ellipse((cx + 12, cy + 16, cx + 17, cy + 21), boule((40, 30, 30), cx + 14, cy + 17, 3))   # the spider
    for s in (-1, 1):
        for j in range(3):
            t.ligne([(cx + 14.5, cy + 18.5), (cx + 14.5 + s * 4, cy + 15.5 + j * 2.5)], (40, 30, 30), 0.4)
    t.ligne([(cx + 14.5, cy + 16), (cx + 14.5, cy + 6)], (180, 178, 180), 0.3, alpha=0.6)


def _lustre(t):
    """Zone 2: a dead iron chandelier, its candles cold."""
    fer = (40, 38, 42)
    cx = 285
    t.ligne([(cx, -2), (cx, 78)], fer, 1.2)
    for y in range(2, 78, 4):
        t.ellipse((cx - 1.3, y, cx + 1.3, y + 3), (66, 62, 66))
    for x in (252, 318):
        t.ligne([(cx, 70), (x, 88)], fer, 0.9)
    t.ellipse((246, 84, 324, 96), fer)
    t.ellipse((250, 86, 320, 93), (22, 20, 24))
    t.arc((246, 84, 324, 96), 200, 340, (90, 84, 90), 0.8)
    for i, x in enumerate(range(252, 321, 11)):
        h = 10 + (i * 7) % 5
        t.rect((x - 1.7, 88 - h, x + 1.7, 89), cylindre((190, 182, 160), x - 1.7, x + 1.7, 0.4, 0.1))
        t.ligne([(x, 88 - h), (x, 86 - h)], (20, 20, 20), 0.6)
        t.ellipse((x - 3, 87, x + 3, 91), fer)
        t.ligne([(x - 1, 89), (x - 1.2, 93 + (i % 3))], (200, 190, 170), 0.8, alpha=0.8)   # old wax drips
    for x in (262, 300):
        t.ligne([(x, 95), (x + 3, 99)], (150, 150, 156), 0.4, alpha=0.5)


def _chauve_souris(t, cx, haut, s=2.0):
    """Zone 30: a bat asleep upside down, wrapped in its wings, hanging from a rib."""
    poil = (100, 82, 80)
    aile = (78, 64, 70)
    t.ligne([(cx - 1.5 * s, haut - 0.5 * s), (cx - 1.2 * s, haut + 2.5 * s)], (40, 30, 30), 0.9 * s)
    t.ligne([(cx + 1.5 * s, haut - 0.5 * s), (cx + 1.2 * s, haut + 2.5 * s)], (40, 30, 30), 0.9 * s)
    corps = [(cx - 3 * s, haut + 2 * s), (cx + 3 * s, haut + 2 * s), (cx + 5.5 * s, haut + 7 * s),
             (cx + 5 * s, haut + 12 * s), (cx + 2.5 * s, haut + 15 * s), (cx - 2.5 * s, haut + 15 * s),
             (cx - 5 * s, haut + 12 * s), (cx - 5.5 * s, haut + 7 * s)]
    t.poly(corps, boule(aile, cx - 2 * s, haut + 6 * s, 9 * s, contraste=0.6))
    for d in (-2.5, 0, 2.5):
        t.ligne([(cx + d * 0.6 * s, haut + 2.5 * s), (cx + d * s, haut + 14 * s)], fois(aile, 0.55), 0.6 * s)
    t.ellipse((cx - 3 * s, haut + 13.5 * s, cx + 3 * s, haut + 18.5 * s), boule(poil, cx - s, haut + 15 * s, 4 * s))
    t.poly([(cx - 3 * s, haut + 17 * s), (cx - 3.8 * s, haut + 19.8 * s), (cx - 1.2 * s, haut + 18.2 * s)], poil)
    t.poly([(cx + 3 * s, haut + 17 * s), (cx + 3.8 * s, haut + 19.8 * s), (cx + 1.2 * s, haut + 18.2 * s)], poil)
    t.ligne([(cx - 2 * s, haut + 15.2 * s), (cx - 0.7 * s, haut + 15.5 * s)], (30, 20, 22), 0.6 * s)
    t.ligne([(cx + 0.7 * s, haut + 15.5 * s), (cx + 2 * s, haut + 15.2 * s)], (30, 20, 22), 0.6 * s)
    t.ellipse((cx - 0.6 * s, haut + 13.6 * s, cx + 0.6 * s, haut + 14.4 * s), (150, 120, 120))


def _lucarne(t):
    """Zone 18: the round skylight in the vault, moonlight falling through."""
    cx, cy = LUCARNE
    t.ellipse((cx - 36, cy - 27, cx + 36, cy + 27), boule((96, 90, 96), cx - 10, cy - 10, 40))
    t.ellipse((cx - 30, cy - 22, cx + 30, cy + 22), grad_v((20, 30, 66), (46, 60, 100), cy - 22, cy + 22))

    def ciel(t):
        with t.decoupe((cx - 30, cy - 22, cx + 30, cy + 22)):
            t.halo(cx + 8, cy - 6, 30, (60, 70, 100), 1.0)
            t.ellipse((cx + 2, cy - 14, cx + 16, cy), boule((236, 236, 214), cx + 6, cy - 10, 8, contraste=0.3))
            t.ellipse((cx + 5, cy - 11, cx + 8, cy - 8), (200, 200, 186), alpha=0.6)
            for sx, sy in ((cx - 18, cy - 8), (cx - 8, cy + 10), (cx - 22, cy + 6), (cx + 20, cy + 12),
                           (cx - 4, cy - 16)):
                t.ellipse((sx - 0.8, sy - 0.8, sx + 0.8, sy + 0.8), (220, 224, 240))
    t.lumineux(ciel)
    fer = (26, 24, 28)
    t.ligne([(cx - 30, cy), (cx + 30, cy)], fer, 2.0)
    t.ligne([(cx, cy - 22), (cx, cy + 22)], fer, 2.0)
    t.arc((cx - 30, cy - 22, cx + 30, cy + 22), 0, 360, fer, 2.4)
    t.arc((cx - 15, cy - 11, cx + 15, cy + 11), 0, 360, fer, 1.2)


def _anneau(t):
    """Zone 32: an iron ring hanging from the right rib."""
    t.ligne([(498, 56), (498, 62)], (40, 38, 42), 1.4)
    t.arc((490, 61, 506, 79), 0, 360, (100, 94, 100), 2.2)
    t.arc((490, 61, 506, 79), 200, 300, (190, 180, 184), 0.9)


def _inscription(t):
    """Zone 39: a carved band over the far end."""
    t.poly([(250, 103), (334, 103), (332, 117), (252, 117)], grad_v((110, 104, 100), (70, 64, 62), 103, 117))
    t.ligne([(250, 103), (334, 103)], (150, 142, 136), 0.8)
    t.ligne([(252, 117), (332, 117)], (30, 26, 26), 0.8)
    texte_masque(t, "Ici veillent les ancêtres", (252, 104, 332, 116), 7, (30, 22, 20), italique=True,
                 condense=True)


def _arche_fond(t):
    """The stone arch around the far end (drawn in every state, outside the opening)."""
    cx, cy = PF[0], naissance(1)
    t.arc((cx - 56, cy - 56, cx + 56, cy + 56), 180, 360, (86, 80, 82), 6.0)
    for a in range(180, 361, 15):
        r = math.radians(a)
        t.ligne([(cx + 50 * math.cos(r), cy + 50 * math.sin(r)), (cx + 59 * math.cos(r), cy + 59 * math.sin(r))],
                (40, 36, 38), 0.8)
    t.arc((cx - 59, cy - 59, cx + 59, cy + 59), 180, 360, (120, 112, 112), 0.8)
    for x in (gx(1) - 6, dx(1)):
        t.rect((x, cy, x + 6, sol(1)), cylindre((86, 80, 82), x, x + 6, 0.6, 0.1))


# ============================================================== the far end

def _ouverture():
    cx, cy = PF[0], naissance(1)
    pts = [(gx(1), sol(1)), (gx(1), cy)]
    for i in range(1, 36):
        a = math.pi - math.pi * i / 36
        pts.append((cx + 50 * math.cos(a), cy - 50 * math.sin(a)))
    pts += [(dx(1), cy), (dx(1), sol(1))]
    return pts


def _fond(t, etat):
    """The last stretch of the corridor, inside the arch: drawn fully only when lit."""
    e = 0.8
    with t.decoupe(FOND):
        # side walls between the arch and the end wall
        t.poly([(gx(1), naissance(1) - 12), (gx(e), naissance(e) - 12), (gx(e), sol(e)), (gx(1), sol(1))],
               texture((66, 60, 58), 0.25, 850, echelles=(8, 4, 2, 1), grain=5))
        t.poly([(dx(1), naissance(1) - 12), (dx(e), naissance(e) - 12), (dx(e), sol(e)), (dx(1), sol(1))],
               texture((60, 54, 54), 0.25, 851, echelles=(8, 4, 2, 1), grain=5))
        t.poly([(gx(1), sol(1)), (gx(e), sol(e)), (dx(e), sol(e)), (dx(1), sol(1))], (66, 60, 58))
        t.poly([(PF[0] - 20, sol(1)), (PF[0] - 16, sol(e)), (PF[0] + 16, sol(e)), (PF[0] + 20, sol(1))],
               (110, 30, 30))
        # the end wall
        cx, cy, r = PF[0], naissance(e), 40
        mur = [(gx(e), sol(e)), (gx(e), cy)]
        for i in range(1, 30):
            a = math.pi - math.pi * i / 30
            mur.append((cx + r * math.cos(a), cy - r * math.sin(a)))
        mur += [(dx(e), cy), (dx(e), sol(e))]
        t.poly(mur, texture((80, 72, 68), 0.25, 852, echelles=(12, 6, 3, 2), grain=6))
        rnd = random.Random(853)
        for y in range(int(cy - 36), int(sol(e)), 8):
            t.ligne([(gx(e), y), (dx(e), y)], (40, 34, 32), 0.5, alpha=0.8)
            x = gx(e) + rnd.uniform(0, 10)
            while x < dx(e):
                t.ligne([(x, y), (x, y + 8)], (40, 34, 32), 0.5, alpha=0.8)
                x += rnd.uniform(10, 16)
        _petite_porte(t, etat.get("porte"))
        _pierres(t, etat)
        _applique_fond(t)


def _petite_porte(t, etat):
    """Zone 14: a small arched door without lock; open, a niche with the tuning fork (or empty)."""
    x1, x2, y1, y2 = 278, 308, 153, 228
    cx = (x1 + x2) / 2
    arche = [(x1, y2), (x1, y1 + 15)]
    for i in range(1, 20):
        a = math.pi - math.pi * i / 20
        arche.append((cx + 15 * math.cos(a), y1 + 15 - 15 * math.sin(a)))
    arche += [(x2, y1 + 15), (x2, y2)]
    # stone surround
    t.poly([((x - cx) * 1.13 + cx, y1 + 15 + (y - y1 - 15) * 1.13 if y < y1 + 15 else y) for x, y in arche],
           (110, 102, 96))
    if not etat:
        t.poly(arche, fibres((96, 62, 36), 860, force=0.25))
        for x in (285.5, 293, 300.5):
            t.ligne([(x, y1 + 2), (x, y2)], (54, 34, 20), 0.8)
        for y in (172, 210):
            t.rect((x1 + 1, y, x2 - 1, y + 3), (50, 48, 52))
            for x in (282, 292, 302):
                t.ellipse((x - 1, y + 0.5, x + 1, y + 2.5), (120, 116, 120))
        cadre_relief(t, (x1, y1 + 15, x2, y2), (96, 62, 36), 1, 1.2, 0.6)
    else:
        # the niche behind, lined with dark stone, a velvet cushion on its floor
        t.poly(arche, grad_v((20, 16, 18), (46, 38, 38), y1, y2))
        t.poly([(x1 + 2, y2 - 26), (x2 - 2, y2 - 26), (x2, y2 - 20), (x1, y2 - 20)], (70, 62, 60))
        t.rect((x1, y2 - 20, x2, y2), texture((66, 60, 58), 0.2, 861, echelles=(6, 3, 2, 1), grain=5))
        t.ellipse((x1 + 4, y2 - 33, x2 - 4, y2 - 21), boule((150, 30, 50), cx - 4, y2 - 30, 12))
        if etat == "diapason":
            acier = (200, 204, 214)
            t.ligne([(cx, y2 - 28), (cx, y2 - 40)], acier, 1.6)
            t.ligne([(cx - 3.5, y2 - 40), (cx - 3.5, y2 - 60)], acier, 1.4)
            t.ligne([(cx + 3.5, y2 - 40), (cx + 3.5, y2 - 60)], acier, 1.4)
            t.arc((cx - 3.5, y2 - 44, cx + 3.5, y2 - 36), 0, 180, acier, 1.4)
            t.lumineux(lambda t: (t.halo(cx, y2 - 48, 14, (50, 50, 60), 1.0),
                                  t.ligne([(cx - 4, y2 - 58), (cx - 4, y2 - 46)], (254, 254, 254), 0.5, alpha=0.7)))
        else:
            t.ellipse((cx - 5, y2 - 30, cx + 5, y2 - 26), (90, 10, 30), alpha=0.8)   # the dent it left
        # the leaf swung inwards, against the niche's side
        t.poly([(x2 - 5, y1 + 10), (x2, y1 + 15), (x2, y2), (x2 - 5, y2 - 4)], fibres((80, 52, 30), 862))


COULEURS_PIERRES = {"bleue": (50, 90, 210), "jaune": (230, 190, 40), "verte": (50, 180, 70)}
PIERRES = (("bleue", 324, 168), ("jaune", 324, 186), ("verte", 324, 204))


def _pierres(t, etat):
    """Zones 15-17: three coloured stones set in the wall, dull until pressed in the right order."""
    allumees = etat.get("pierres", 0)
    for i, (nom, cx, cy) in enumerate(PIERRES):
        c = COULEURS_PIERRES[nom]
        t.ellipse((cx - 7, cy - 7, cx + 7, cy + 7), (50, 46, 44))
        t.ellipse((cx - 5.5, cy - 5.5, cx + 5.5, cy + 5.5), boule(fois(c, 0.55), cx - 2, cy - 2, 6, brillance=0.2))
        if i < allumees:
            def lueur(t, cx=cx, cy=cy, c=c):
                with t.decoupe((cx - 8, cy - 8, cx + 8, cy + 8)):
                    t.halo(cx, cy, 9, fois(c, 0.6), 1.0)
                    t.ellipse((cx - 5.5, cy - 5.5, cx + 5.5, cy + 5.5),
                              boule(tuple(min(255, v * 1.3 + 40) for v in c), cx - 2, cy - 2, 6, brillance=0.6))
                    t.ellipse((cx - 3, cy - 3.5, cx - 0.5, cy - 1), (254, 254, 240), alpha=0.8)
            t.lumineux(lueur)


def _applique_fond(t):
    """Zone 13: the far sconce; its candle lit once the far end is lit (it is only drawn then)."""
    cx, cy = APPLIQUE_FOND
    laiton = (170, 130, 60)
    t.rect((cx - 1.4, cy + 12, cx + 1.4, cy + 24), cylindre(laiton, cx - 1.4, cx + 1.4))
    t.ellipse((cx - 4, cy + 9, cx + 4, cy + 13), boule(laiton, cx - 1, cy + 10, 4))
    t.rect((cx - 1.6, cy + 2, cx + 1.6, cy + 11), cylindre((230, 220, 196), cx - 1.6, cx + 1.6, 0.4, 0.2))
    t.lumineux(lambda t: (t.halo(cx, cy - 2, 22, (120, 86, 34), 1.0), flamme(t, cx, cy + 1.5, 8, 3.6)))


# ============================================================== right side

def _citronnier(t, citron=True):
    """Zones 19 and 20: a dwarf lemon tree in a terracotta pot under the skylight."""
    # the pot (zone 20)
    t.ellipse((372, 258, 424, 268), (0, 0, 0), alpha=0.5, flou=2)
    pot = [(377, 236), (419, 236), (414, 264), (382, 264)]
    t.poly(pot, boule((176, 90, 54), 388, 242, 32, contraste=0.5))
    t.rect((375, 232, 421, 238), boule((190, 100, 60), 388, 233, 30))
    t.ellipse((377, 231, 419, 235), (50, 34, 24))
    t.rect((385, 243, 411, 257), (226, 216, 184))
    texte_masque(t, "Citronnier\narroser le mardi", (385, 243, 411, 257), 4.2, (40, 30, 40), serif=False,
                 condense=True)
    # the trunk
    t.ligne([(397, 233), (396, 200), (399, 170)], (90, 66, 44), 3.2)
    t.ligne([(396, 205), (386, 186)], (90, 66, 44), 1.8)
    t.ligne([(398, 190), (410, 172)], (90, 66, 44), 1.6)
    # leaves: small shaded ellipses, brighter where the moon falls
    rnd = random.Random(870)
    feuilles = []
    for _ in range(240):
        a = rnd.uniform(0, 2 * math.pi)
        r = math.sqrt(rnd.random())
        x = 395 + 27 * r * math.cos(a)
        y = 158 + 40 * r * math.sin(a)
        if y < 124 and abs(x - 395) > (y - 116) * 2.2:
            continue
        feuilles.append((x, y, rnd.uniform(0, math.pi), rnd.uniform(0.8, 1.15)))
    for x, y, a, v in sorted(feuilles, key=lambda f: f[1]):
        lum = 0.55 + 0.45 * max(0, min(1, (200 - y) / 90)) * v
        c = (40 * lum, 110 * lum, 46 * lum)
        dxa, dya = 3.6 * math.cos(a), 1.8 * math.sin(a)
        t.poly([(x - dxa, y - dya), (x - dya * 0.6, y + dxa * 0.4), (x + dxa, y + dya), (x + dya * 0.6, y - dxa * 0.4)],
               c)
        t.ligne([(x - dxa * 0.7, y - dya * 0.7), (x + dxa * 0.7, y + dya * 0.7)], fois(c, 1.35), 0.3)
    # a few white blossoms
    for x, y in ((384, 150), (408, 140), (402, 176), (382, 172)):
        t.ellipse((x - 1.4, y - 1.4, x + 1.4, y + 1.4), (240, 236, 220))
    # two green lemons low, and the ripe one at the very top
    for x, y in ((386, 182), (409, 160)):
        t.ellipse((x - 2.5, y - 2, x + 2.5, y + 3), boule((130, 170, 50), x - 1, y - 1, 3))
    if citron:
        t.ligne([(395, 114), (395, 118)], (70, 60, 30), 0.8)
        t.ellipse((389, 116, 401, 128), boule((250, 220, 40), 393, 119, 7, brillance=0.5))
        t.ellipse((399.5, 120, 402.5, 123), (250, 220, 40))
        t.poly([(395, 115), (402, 111), (399, 117)], (60, 140, 60))


def _panier(t, plein=True):
    """Zone 21: a gardener's basket with gloves and a trowel (empty once taken)."""
    x1, x2, y1, y2 = 425, 449, 251, 271
    t.ellipse((422, 266, 452, 274), (0, 0, 0), alpha=0.5, flou=2)
    osier = (170, 128, 70)
    t.arc((x1 + 2, 240, x2 - 2, 262), 180, 360, fois(osier, 0.9), 1.8)                   # the handle
    if plein:
        # gloves hanging over the rim, the trowel's handle sticking out
        t.poly([(428, 251), (431, 243), (436, 244), (437, 252)], boule((90, 120, 60), 430, 245, 6))
        for i in range(3):
            t.ligne([(431 + i * 1.6, 244), (430.5 + i * 1.6, 240.5)], (90, 120, 60), 1.1)
        t.poly([(434, 252), (437, 246), (442, 247), (441, 253)], boule((80, 108, 54), 437, 248, 5))
        t.ligne([(442, 251), (447, 241)], (130, 80, 40), 2.0)
        t.poly([(444, 252), (448, 250), (446, 256)], (150, 150, 160))
    t.poly([(x1, y1), (x2, y1), (x2 - 2, y2), (x1 + 2, y2)], grad_v(osier, fois(osier, 0.6), y1, y2))
    for y in range(int(y1) + 2, int(y2), 3):
        t.ligne([(x1 + 0.5, y), (x2 - 0.5, y)], fois(osier, 0.55), 0.6)
    for x in range(x1 + 2, x2, 3):
        t.ligne([(x, y1), (x + 0.3, y2)], fois(osier, 1.2), 0.4, alpha=0.6)
    t.ellipse((x1 - 1, y1 - 2, x2 + 1, y1 + 2), fois(osier, 1.1))
    t.ellipse((x1 + 1, y1 - 1, x2 - 1, y1 + 1.4), (40, 28, 16))
    if plein:
        t.poly([(428, 250.5), (434, 251), (433, 252.6), (428, 252.4)], (90, 120, 60))


def _cles(t):
    """Zone 38: a hook with a ring of rusty keys that open nothing."""
    t.ellipse((435, 146, 439, 150), (50, 46, 48))
    t.arc((433, 146, 441, 158), 0, 200, (70, 64, 66), 1.4)
    t.arc((430, 154, 446, 172), 0, 360, (120, 80, 50), 1.2)
    rouille = (150, 90, 50)
    for i, (a, l) in enumerate(((60, 18), (90, 22), (115, 16), (140, 20))):
        r = math.radians(a)
        x0, y0 = 438 + 7 * math.cos(r), 163 + 8 * math.sin(r)
        x1, y1 = x0 + l * math.cos(r) * 0.35, y0 + l * math.sin(r)
        t.ellipse((x0 - 2, y0 - 2, x0 + 2, y0 + 2), fois(rouille, 0.9 + 0.1 * i))
        t.ligne([(x0, y0), (x1, y1)], fois(rouille, 0.85 + 0.1 * i), 1.1)
        t.rect((x1 - 0.5, y1 - 3, x1 + 2, y1 - 1), fois(rouille, 0.8))


def _socle(t):
    """Zone 23: the plinth of the armour, with its plaque."""
    t.ellipse((438, 352, 544, 372), (0, 0, 0), alpha=0.6, flou=4)
    t.poly([(449, 326), (531, 326), (537, 332), (443, 332)], grad_v((120, 112, 108), (96, 90, 88), 326, 332))
    t.rect((445, 332, 535, 362), texture((90, 84, 82), 0.2, 880, echelles=(8, 4, 2, 1), grain=6))
    t.rect((443, 331, 537, 335), (126, 118, 114))
    t.rect((443, 357, 537, 362), (70, 64, 62))
    cadre_relief(t, (445, 332, 535, 362), (90, 84, 82), 1.2, 1.3, 0.6)
    t.rect((458, 338, 522, 354), boule((190, 150, 60), 470, 340, 40, brillance=0.2))
    cadre_relief(t, (458, 338, 522, 354), (190, 150, 60), 0.8, 1.3, 0.6)
    texte_masque(t, "Sire Ferblanc\ngardien fidèle", (459, 339, 521, 353), 5.6, (60, 40, 20), gras=True)


def _botte(t, renversee=False):
    """Zone 28: an old boot lying on its side; tipped up and empty, a sock beside it."""
    cuir = (150, 100, 60)
    if not renversee:
        t.ellipse((442, 386, 490, 396), (0, 0, 0), alpha=0.55, flou=2)
        t.poly([(448, 372), (468, 370), (472, 380), (488, 382), (490, 391), (446, 392)],
               boule(cuir, 458, 376, 24, contraste=0.55))
        t.ellipse((443, 371, 452, 391), boule(fois(cuir, 0.8), 446, 376, 8))
        t.ellipse((445, 374, 450, 388), (16, 10, 6))                                       # the open top
        t.ligne([(470, 383), (488, 385)], (40, 26, 16), 0.8)
        t.poly([(486, 391), (490, 386), (490, 392)], (40, 26, 16))
        t.ligne([(456, 374), (462, 389)], (60, 40, 24), 0.6)
    else:
        # stood upright with its sole to the sky, shaken out: the sock flopped beside it
        t.ellipse((444, 388, 492, 396), (0, 0, 0), alpha=0.55, flou=2)
        t.poly([(452, 393), (455, 374), (470, 374), (472, 393)], boule(cuir, 458, 378, 18, contraste=0.55))
        t.poly([(455, 374), (470, 374), (484, 368), (486, 374), (472, 380), (456, 379)],
               boule(fois(cuir, 0.9), 470, 371, 16))
        t.ligne([(455, 374), (484, 368)], (40, 26, 16), 1.2)
        t.ellipse((451, 390, 473, 396), (20, 12, 8))
        chaussette = (170, 160, 120)
        t.poly([(474, 394), (476, 385), (482, 383), (484, 388), (490, 390), (489, 395)],
               boule(chaussette, 478, 386, 10))
        t.ligne([(476, 389), (483, 390)], (120, 60, 50), 1.0)
        t.ellipse((486, 390, 490, 394), (120, 110, 80))                                    # a hole in it
        for i in range(3):
            t.arc((478 + i * 3, 372 - i * 3, 484 + i * 3, 378 - i * 3), 200, 340, (120, 140, 90), 0.6, alpha=0.7)


def _courant_air(t):
    """Zone 35: a cold draught under the plinth, from a grating in the floor."""
    t.poly([(500, 372), (540, 370), (542, 388), (498, 390)], (10, 8, 10))
    for i in range(6):
        x = 503 + i * 6.5
        t.ligne([(x, 371.5), (x - 0.6, 389)], (66, 62, 66), 1.2)
    t.ligne([(499, 380), (541, 379)], (66, 62, 66), 1.0)

    def souffle(t):
        for i, y in enumerate((368, 376, 384)):
            pts = [(496 + j * 6, y - 4 * math.sin(j * 0.9 + i)) for j in range(8)]
            t.ligne(pts, (140, 170, 210), 0.7, alpha=0.35)
    t.lumineux(souffle)


# ============================================================== Sire Ferblanc

ACIER = (150, 156, 170)


def _ferblanc(t, image=0):
    """Zone 22: Sire Ferblanc on his plinth.

    -1 at rest in the room picture (visor down, asleep), 0 snoring (the same with his "z"), 1 visor up, 2 halberd raised, 3 gauntlet squeezing the lemon,
    4 visor up with the leaf as a plume, 5 saluting with the plume.
    """
    cx = 492
    acier = ACIER
    sombre = fois(acier, 0.45)
    pied = 326
    visiere_levee = image >= 1
    plume = image >= 4
    # shadow on the wall behind
    t.poly([(cx + 6, 100), (cx + 40, 108), (cx + 44, 320), (cx + 20, 326)], (0, 0, 0), alpha=0.35, flou=6)
    # legs: greaves and sabatons
    for s in (-1, 1):
        x = cx + s * 9
        t.poly([(x - 6, 250), (x + 6, 250), (x + 5, 314), (x - 5, 314)], cylindre(acier, x - 6, x + 6, 0.6, 0.4))
        t.ellipse((x - 6.5, 270, x + 6.5, 284), boule(acier, x - 2, 273, 8, brillance=0.4))     # knee
        t.poly([(x - 6, 312), (x + 5, 312), (x + 5 + s * 7, 322), (x + s * 9, pied), (x - 7, pied)],
               boule(acier, x - 2, 314, 10, brillance=0.3))
    # hip plates
    t.poly([(cx - 22, 220), (cx + 22, 220), (cx + 24, 254), (cx - 24, 254)], boule(acier, cx - 8, 226, 30))
    for y in (230, 242):
        t.ligne([(cx - 23, y), (cx + 23, y)], sombre, 1.0)
        t.ligne([(cx - 23, y + 1.2), (cx + 23, y + 1.2)], fois(acier, 1.4), 0.5)
    # the breastplate
    t.poly([(cx - 24, 150), (cx + 24, 150), (cx + 22, 200), (cx + 16, 222), (cx - 16, 222), (cx - 22, 200)],
           boule(acier, cx - 10, 168, 40, brillance=0.5))
    t.ligne([(cx, 152), (cx, 218)], fois(acier, 1.3), 0.8, alpha=0.7)
    t.arc((cx - 20, 140, cx + 20, 162), 20, 160, sombre, 1.2)
    for y in (205, 213):
        t.arc((cx - 18, y - 8, cx + 18, y + 8), 30, 150, sombre, 0.8)
    # rivets
    for x, y in ((cx - 18, 158), (cx + 18, 158), (cx - 14, 212), (cx + 14, 212)):
        t.ellipse((x - 1, y - 1, x + 1, y + 1), fois(acier, 1.5))
    # arms. His right (our left) holds the halberd; his left (our right) hangs or works.
    hx, hy = _hallebarde(t, cx, image)
    if image == 2:
        _bras(t, (cx - 24, 154), (cx - 36, 176), (hx, hy))
    else:
        _bras(t, (cx - 24, 154), (cx - 30, 186), (hx, hy))
    if image == 3:
        _bras(t, (cx + 24, 154), (cx + 36, 176), (cx + 22, 160), poing=False)
        _citron_presse(t, cx + 22, 160)
    elif image == 5:
        _bras(t, (cx + 24, 154), (cx + 34, 140), (cx + 16, 118), poing=False, salut=True)
    else:
        _bras(t, (cx + 24, 154), (cx + 30, 188), (cx + 28, 214))
    # pauldrons
    for s in (-1, 1):
        t.ellipse((cx + s * 24 - 12, 144, cx + s * 24 + 12, 166), boule(acier, cx + s * 24 - 4, 148, 14,
                                                                        brillance=0.5))
        t.arc((cx + s * 24 - 11, 150, cx + s * 24 + 11, 170), 200, 340, sombre, 0.9)
    # gorget and helmet
    t.rect((cx - 10, 138, cx + 10, 150), cylindre(acier, cx - 10, cx + 10, 0.6, 0.3))
    _casque(t, cx, visiere_levee, image)
    if plume:
        t.lumineux(lambda t: _plume(t, cx))
    if image == 0:
        def zzz(t):
            for i, (x, y, s) in enumerate(((cx + 18, 112, 5), (cx + 25, 103, 6.5), (cx + 32, 93, 8))):
                texte_masque(t, "z", (x - s, y - s, x + s, y + s), s * 1.7, (200, 210, 240), gras=True,
                             serif=False)
        t.lumineux(zzz)


def _bras(t, epaule, coude, main, poing=True, salut=False):
    acier = ACIER
    t.ligne([epaule, coude], fois(acier, 0.8), 9)
    t.ligne([epaule, coude], fois(acier, 1.15), 3, alpha=0.6)
    t.ellipse((coude[0] - 5.5, coude[1] - 5.5, coude[0] + 5.5, coude[1] + 5.5),
              boule(acier, coude[0] - 2, coude[1] - 2, 6, brillance=0.4))
    t.ligne([coude, main], fois(acier, 0.8), 8)
    t.ligne([coude, main], fois(acier, 1.15), 2.6, alpha=0.6)
    x, y = main
    if salut:
        t.poly([(x - 7, y - 3), (x + 5, y - 5), (x + 7, y + 2), (x - 5, y + 4)], boule(acier, x - 2, y - 3, 8))
    else:
        t.ellipse((x - 6, y - 6, x + 6, y + 6), boule(fois(acier, 0.9), x - 2, y - 2, 7, brillance=0.3))
        if poing:
            t.ligne([(x - 4, y - 1), (x + 4, y - 1)], fois(acier, 0.5), 0.7)


def _hallebarde(t, cx, image):
    """The halberd; returns where his right hand holds it."""
    bois = (110, 76, 44)
    if image == 2:
        # raised high and forward, as if to cut the lemon
        bas, haut = (cx + 4, 262), (cx - 27, 108)
        main = (cx - 15, 168)
    else:
        bas, haut = (cx - 32, 326), (cx - 32, 112)
        main = (cx - 32, 214)
    t.ligne([bas, haut], bois, 3.0)
    t.ligne([bas, haut], fois(bois, 1.4), 1.0, alpha=0.7)
    # the head: spike, axe blade and hook
    vx, vy = haut[0] - bas[0], haut[1] - bas[1]
    n = math.hypot(vx, vy)
    ux, uy = vx / n, vy / n          # along the shaft, upwards
    px, py = -uy, ux                 # across
    hx, hy = haut
    acier = (176, 180, 192)
    t.poly([(hx + px * 1.5, hy + py * 1.5), (hx + ux * 16, hy + uy * 16), (hx - px * 1.5, hy - py * 1.5)],
           acier)
    lame = [(hx - px * 1.5 - ux * 2, hy - py * 1.5 - uy * 2), (hx - px * 11 + ux * 3, hy - py * 11 + uy * 3),
            (hx - px * 13 - ux * 6, hy - py * 13 - uy * 6), (hx - px * 11 - ux * 15, hy - py * 11 - uy * 15),
            (hx - px * 1.5 - ux * 12, hy - py * 1.5 - uy * 12)]
    t.poly(lame, boule(acier, hx - px * 6, hy - py * 6 - 4, 12, brillance=0.6))
    t.ligne(lame[1:4], (230, 232, 240), 0.6, alpha=0.8)
    t.poly([(hx + px * 1.5 - ux * 4, hy + py * 1.5 - uy * 4), (hx + px * 8 - ux * 2, hy + py * 8 - uy * 2),
            (hx + px * 1.5 - ux * 9, hy + py * 1.5 - uy * 9)], fois(acier, 0.8))
    t.ligne([(hx - ux * 14, hy - uy * 14), (hx - ux * 18, hy - uy * 18)], (200, 40, 40), 2.6)   # a red tassel
    return main


def _casque(t, cx, levee, image):
    acier = ACIER
    y0 = 104
    t.ellipse((cx - 14, y0, cx + 14, y0 + 38), boule(acier, cx - 5, y0 + 8, 20, brillance=0.6))
    t.ligne([(cx, y0 + 1), (cx, y0 + 20)], fois(acier, 1.3), 1.2)                         # the crest
    t.ellipse((cx - 2, y0 - 3, cx + 2, y0 + 2), boule((190, 150, 60), cx - 1, y0 - 2, 2))  # plume holder
    if not levee:
        visiere = [(cx - 13, y0 + 16), (cx + 13, y0 + 16), (cx + 12, y0 + 30), (cx, y0 + 36), (cx - 12, y0 + 30)]
        t.poly(visiere, boule(fois(acier, 0.95), cx - 5, y0 + 20, 16, brillance=0.4))
        for y in (y0 + 20, y0 + 23):
            t.ligne([(cx - 10, y), (cx + 10, y)], (16, 16, 22), 1.3)
        for i in range(5):
            t.ligne([(cx - 6 + i * 3, y0 + 27), (cx - 6 + i * 3, y0 + 32)], (20, 20, 26), 0.8)
    else:
        # the visor raised onto the brow, the dark inside with two friendly glowing eyes
        t.poly([(cx - 10, y0 + 16), (cx + 10, y0 + 16), (cx + 9, y0 + 33), (cx, y0 + 36), (cx - 9, y0 + 33)],
               (14, 12, 18))
        t.poly([(cx - 13, y0 + 6), (cx + 13, y0 + 6), (cx + 13, y0 + 15), (cx - 13, y0 + 15)],
               boule(fois(acier, 0.95), cx - 5, y0 + 8, 14, brillance=0.5))
        for y in (y0 + 9, y0 + 12):
            t.ligne([(cx - 10, y), (cx + 10, y)], (16, 16, 22), 1.0)
        content = image in (4, 5)

        def yeux(t):
            for sx in (-1, 1):
                x, y = cx + sx * 5, y0 + 22
                t.halo(x, y, 6, (90, 70, 20), 1.0)
                if content:
                    t.arc((x - 2.6, y - 1, x + 2.6, y + 3), 200, 340, (255, 220, 110), 1.3)
                else:
                    t.ellipse((x - 2, y - 2, x + 2, y + 2), (255, 220, 110))
            if image == 1:
                t.ligne([(cx - 4, y0 + 30), (cx + 4, y0 + 30)], (200, 170, 90), 0.8, alpha=0.8)
            else:
                t.arc((cx - 5, y0 + 27, cx + 5, y0 + 32), 20, 160, (220, 180, 90), 1.0, alpha=0.9)
        t.lumineux(yeux)


def _plume(t, cx):
    """The oak leaf planted on the helmet as a plume (lit by the moon, so drawn after the light)."""
    y0 = 110
    feuille = []
    for i in range(13):
        u = i / 12
        x = cx + 2 + u * 22
        y = y0 - 4 - u * 12 - 4 * math.sin(u * math.pi)
        feuille.append((x, y))
    bord_h = [(x + 3 * math.sin(i * 1.6) * 0.5, y - 5 * math.sin(i / 12 * math.pi) - 1.5 * (i % 2))
              for i, (x, y) in enumerate(feuille)]
    bord_b = [(x, y + 4 * math.sin(i / 12 * math.pi) + 1.5 * (i % 2)) for i, (x, y) in enumerate(feuille)]
    t.poly(bord_h + list(reversed(bord_b)), boule((110, 150, 60), cx + 8, y0 - 14, 16))
    t.ligne(feuille, (60, 84, 30), 0.8)
    t.ligne([(cx, y0 - 5), (cx + 2, y0 - 4)], (90, 70, 40), 1.2)


def _citron_presse(t, x, y):
    """The lemon squeezed in his gauntlet over a small vial."""
    t.ellipse((x - 6, y - 4, x + 6, y + 6), boule((250, 220, 40), x - 2, y - 1, 7, brillance=0.4))
    t.ellipse((x - 6, y - 6, x + 6, y + 2), boule(ACIER, x - 2, y - 5, 7, brillance=0.3))
    for i in range(4):
        t.ligne([(x - 4 + i * 2.6, y - 5), (x - 4 + i * 2.6, y + 1)], fois(ACIER, 0.5), 0.6)
    for j, yy in enumerate((y + 9, y + 14, y + 19)):
        t.ellipse((x - 1, yy, x + 1, yy + 2.4), (250, 230, 90))
    fx, fy = x, y + 30
    t.rect((fx - 2, fy - 8, fx + 2, fy - 3), (190, 210, 220))
    t.ellipse((fx - 5, fy - 4, fx + 5, fy + 6), boule((190, 210, 220), fx - 2, fy - 2, 6))
    t.ellipse((fx - 4, fy, fx + 4, fy + 5.4), (240, 220, 80), alpha=0.8)
    t.ellipse((fx - 3, fy - 3, fx - 1, fy - 1), (254, 254, 254), alpha=0.8)


# ============================================================== the whole room

def _scene(etat=None, figures=()):
    etat = etat or {}
    t = Toile()
    _voute(t)
    _mur_gauche(t)
    _mur_droit(t)
    _sol(t)
    _tapis(t)
    _arche_fond(t)
    if etat.get("fond"):
        _fond(t, etat)
    _inscription(t)
    _lustre(t)
    _toile_araignee(t)
    t.lumineux(lambda t: _chauve_souris(t, 80, 47, 1.6))
    _lucarne(t)
    _anneau(t)
    _porte_biblio(t)
    _ombeline(t, etat.get("ombeline", 0))
    _grimbald(t)
    _vorgal_enfant(t)
    _applique(t)
    _console(t, etat.get("tiroir"))
    _porte_parapluies(t)
    _cadres_vides(t)
    _citronnier(t, not etat.get("sans_citron"))
    _cles(t)
    _panier(t, not etat.get("panier_vide"))
    _socle(t)
    _ferblanc(t, etat.get("ferblanc", -1))
    _dalle(t, etat.get("dalle"))
    _botte(t, etat.get("botte"))
    _courant_air(t)
    t.couvertures = []
    for f in figures:
        with t.figure():
            f(t)
        t.couvertures.append(t.derniere_couverture)
    _lumiere(t, etat)
    t.allumer()
    _obscurite(t, etat)
    return t


def _dalle(t, soulevee):
    """Zone 27: a loose flagstone, slightly raised at one corner; lifted, a dusty hollow beneath. It lies
    right of the coin counter, drawn narrower from its first place (x 110-168)."""
    def p(pts):
        return [(136 + (x - 110) * 0.78, y) for x, y in pts]
    coins = p([(114, 346), (164, 343), (168, 374), (110, 378)])
    if not soulevee:
        t.poly(coins, texture((92, 86, 82), 0.15, 890, echelles=(8, 4, 2, 1), grain=6))
        t.ligne([coins[0], coins[1]], (140, 132, 124), 1.0)
        t.ligne([coins[2], coins[3]], (20, 16, 16), 1.6)
        t.ligne([coins[1], coins[2]], (20, 16, 16), 1.4)
        t.ligne([coins[3], coins[0]], (24, 20, 20), 1.2)
        t.ligne(p([(150, 372), (168, 374), (167, 366)]), (10, 8, 8), 1.2)               # the raised corner
        t.ligne(p([(122, 356), (130, 360), (128, 366)]), (60, 56, 54), 0.6)
    else:
        t.poly(coins, (14, 10, 10))
        t.poly(p([(118, 352), (160, 350), (163, 372), (114, 374)]), grad_v((30, 24, 22), (56, 48, 44), 350, 374))
        x1, _ = p([(122, 0)])[0]
        x2, _ = p([(156, 0)])[0]
        t.ellipse((x1, 358, x2, 372), (120, 110, 100), alpha=0.25, flou=2)               # dust
        # the slab stood up against its edge, leaning back
        t.poly(p([(112, 346), (164, 342), (160, 338), (116, 340)]), (60, 56, 54))
        t.poly(p([(114, 346), (164, 343), (166, 336), (112, 339)]), texture((100, 94, 88), 0.15, 891,
                                                                            echelles=(8, 4, 2, 1), grain=6))
        t.ligne(p([(112, 339), (166, 336)]), (150, 140, 130), 0.8)


def _lumiere(t, etat):
    lampes = [(APPLIQUE[0], APPLIQUE[1], 150, (1.0, 0.7, 0.38), 1.2),
              (400, 190, 150, (0.5, 0.62, 1.0), 0.9),           # the moonlight on the lemon tree
              (20, 330, 150, (1.0, 0.68, 0.34), 1.1),           # the library door's spill
              (490, 210, 130, (0.62, 0.66, 0.85), 0.6),          # moonlight reaching the armour
              (90, 370, 90, (1.0, 0.8, 0.55), 0.6),             # the flags where the coins are counted
              (466, 384, 60, (0.8, 0.8, 1.0), 0.7)]              # the boot, in the moonlight off the armour
    t.eclairer((0.2, 0.2, 0.26), lampes)
    # the library's warm light on the wainscot and flags by the door, where the coins are counted
    t.lumineux(lambda t: t.ellipse((-10, 318, 150, 396), (200, 150, 96), alpha=0.45, flou=12))
    # the moonbeam from the skylight onto the tree and the floor
    t.lumineux(lambda t: t.poly([(372, 82), (428, 82), (470, 300), (340, 300)], (40, 52, 90), alpha=0.22,
                                flou=10))
    Y, X = np.mgrid[0:H, 0:W].astype(np.float32)
    v = 1 - 0.45 * np.clip(((X - 290) / 330) ** 2 + ((Y - 200) / 260) ** 2, 0, 1)
    t.a *= v[..., None]
    if etat.get("fond"):
        # the far candle lights the end, and only inside the far end's rectangle
        t.fondu(FOND, lambda t: t.eclairer((1.0, 1.0, 1.0),
                                           [(APPLIQUE_FOND[0], APPLIQUE_FOND[1], 60, (2.6, 1.8, 0.9), 2.4)],
                                           box=FOND), larg=6)


def _obscurite(t, etat):
    """Unlit, the far end is pitch black, a little less so at its rim."""
    if etat.get("fond"):
        return
    pts = _ouverture()
    with t.decoupe(FOND):
        t.poly(pts, (6, 5, 8))
        t.poly([((x - PF[0]) * 0.8 + PF[0], (y - PF[1]) * 0.8 + PF[1]) for x, y in pts], (0, 0, 0), flou=3)


def dessiner_salle():
    img = Image.new("RGB", (commun.LARGEUR, commun.HAUTEUR), (0, 0, 0))
    img.paste(_scene().image(), (0, 0))
    commun.cadre(img)
    return img


# ============================================================== pieces


def _opaque(img):
    a = np.asarray(img).copy()
    a[np.all(a == 255, axis=-1)] = 254
    return Image.fromarray(a, "RGB")


def dessiner_pieces(planche):
    def coupe(t, nom, k=0):
        return t.image().crop(commun.dans_la_salle(nom, k))

    def coller(nom, t, k=0):
        commun.coller_piece(planche, nom, coupe(t, nom, k), k)

    propre = _scene().image()
    coller("TIROIR_AVEC_ALLUMETTES", _scene(dict(tiroir="allumettes")))
    t = _scene(dict(tiroir="vide", fond=1, sans_citron=1, panier_vide=1, dalle=1, botte=1))
    for nom in ("TIROIR_VIDE", "FOND_ECLAIRE", "CITRONNIER_SANS_CITRON", "PANIER_VIDE", "DALLE_SOULEVEE",
                "BOTTE_RENVERSEE"):
        coller(nom, t)
    coller("PORTE_NICHE_AVEC_DIAPASON", _scene(dict(fond=1, porte="diapason")))
    coller("PORTE_NICHE_VIDE", _scene(dict(fond=1, porte="vide")))
    # the stones lit: their whole cell, since they sit on the lit far end and not on the dark room
    t = _scene(dict(fond=1, pierres=3))
    for nom in ("PIERRE_BLEUE_ALLUMEE", "PIERRE_JAUNE_ALLUMEE", "PIERRE_VERTE_ALLUMEE"):
        commun.coller_piece(planche, nom, _opaque(coupe(t, nom)))
    # the characters: only what differs from the clean room, on white
    for k, image in enumerate((1, 2, 3)):
        commun.coller_piece(planche, "OMBELINE", commun.cellule_difference(
            _scene(dict(ombeline=image)).image(), commun.dans_la_salle("OMBELINE", k), propre), k)
    for k in range(commun.images("FERBLANC")):
        commun.coller_piece(planche, "FERBLANC", commun.cellule_difference(
            _scene(dict(ferblanc=k)).image(), commun.dans_la_salle("FERBLANC", k), propre), k)


if __name__ == "__main__":
    # quick preview without the generator: /tmp/salle5.png (and /tmp/planche5.png with "pieces")
    import sys
    import time
    t0 = time.time()
    dessiner_salle().save("/tmp/salle5.png")
    print("salle", time.time() - t0)
    if "pieces" in sys.argv:
        p = Image.new("RGB", commun.PLANCHE, (255, 255, 255))
        dessiner_pieces(p)
        p.save("/tmp/planche5.png")
        print("pieces", time.time() - t0)
