"""The ending window's pictures: the manor in the morning sun, and its two buttons.

`final.png` is the intro turned to day: the same manor, the garden green again, and on the lawn a
pocket mirror with a tiny furious Vorgal inside. As in the intro, a calm darker band (y 200-265)
carries the typed green line, and the bottom (y 350-420) stays quiet for the credit pictures.
"""
import math
import random

import numpy as np
from PIL import Image

import commun as c
import fenetres
import salle9
from salle3 import Toile, boule, cylindre, fois, grad_v, radial, texture

L, H = 600, 450
BASE = 336                      # the manor stands on the lawn here
SOLEIL = (92, 88)


def _ciel(t):
    t.rect((0, 0, L, BASE + 10), grad_v((96, 160, 226), (252, 226, 176), 0, 330))
    n = c.nuages_bruit(L, 200, 21, (96, 48, 24))
    fondu = np.sin(np.linspace(0, math.pi, 200, dtype=np.float32))[:, None, None]   # no edge at either end
    a = np.clip(n - 0.55, 0, 1)[..., None] * 2.2 * fondu
    t.a[40:240] = t.a[40:240] * (1 - a * 0.6) + np.array([254, 250, 244], np.float32) * a * 0.6

    def soleil(t):
        cx, cy = SOLEIL
        t.halo(cx, cy, 170, (120, 100, 50), 1.0)
        for k in range(16):
            ang = k * math.pi / 8 + 0.1
            lg = 120 if k % 2 else 80
            t.poly([(cx + 30 * math.cos(ang - 0.06), cy + 30 * math.sin(ang - 0.06)),
                    (cx + lg * math.cos(ang), cy + lg * math.sin(ang)),
                    (cx + 30 * math.cos(ang + 0.06), cy + 30 * math.sin(ang + 0.06))], (255, 246, 190), alpha=0.3,
                   flou=2)
        t.ellipse((cx - 28, cy - 28, cx + 28, cy + 28), (255, 220, 90))
        t.ellipse((cx - 24, cy - 24, cx + 24, cy + 24), radial((254, 252, 214), (255, 212, 70), cx - 6, cy - 6, 26))
    t.lumineux(soleil)
    for x, y, s in ((200, 60, 1.0), (222, 70, 0.8), (468, 44, 0.9), (490, 56, 0.7), (250, 40, 0.6)):
        t.ligne([(x - 6 * s, y - 3 * s), (x - 2 * s, y), (x, y - 1 * s), (x + 2 * s, y), (x + 6 * s, y - 3 * s)],
                (60, 60, 80), 1.1)


def _collines(t):
    t.poly([(0, 300), (80, 276), (170, 290), (260, 280), (360, 288), (460, 272), (600, 292), (600, 360), (0, 360)],
           grad_v((130, 180, 110), (96, 160, 80), 272, 340))
    t.poly([(0, 330), (120, 318), (250, 326), (400, 318), (520, 322), (600, 316), (600, 450), (0, 450)],
           texture((92, 170, 70), 0.16, 31, 600, 450, echelles=(24, 12, 6, 3), grain=5))
    t.rect((0, 330, L, H), grad_v((150, 210, 110), (50, 120, 46), 330, 450), alpha=0.45)


def _arbre(t, x, pied, h, seed):
    t.poly([(x - 5, pied), (x - 3, pied - h * 0.5), (x + 3, pied - h * 0.5), (x + 5, pied)],
           cylindre((110, 74, 48), x - 5, x + 5, 0.5, 0.1))
    rnd = random.Random(seed)
    for _ in range(14):
        cx = x + rnd.uniform(-h * 0.3, h * 0.3)
        cy = pied - h * rnd.uniform(0.55, 0.95)
        r = h * rnd.uniform(0.14, 0.22)
        t.ellipse((cx - r, cy - r, cx + r, cy + r), boule((70, 150, 60), cx - r * 0.6, cy - r * 0.6, r * 1.6))
    for _ in range(6):
        cx, cy = x + rnd.uniform(-h * 0.25, h * 0.25), pied - h * rnd.uniform(0.55, 0.9)
        t.ellipse((cx - 2.2, cy - 2.2, cx + 2.2, cy + 2.2), (230, 60, 60))            # apples


def _manoir(t):
    pierre = texture((186, 168, 150), 0.12, 32, 600, 450, echelles=(16, 8, 4, 2), grain=5)
    toit = grad_v((96, 104, 140), (60, 66, 96), 60, 180)
    corps = [(170, BASE), (170, 175), (430, 175), (430, BASE)]
    t.poly(corps, pierre)
    t.poly([(160, 178), (215, 136), (262, 178)], toit)
    t.poly([(338, 178), (385, 136), (440, 178)], toit)
    t.rect((260, 150, 340, 178), pierre)
    t.poly([(254, 152), (300, 128), (346, 152)], toit)
    for tx, tw, th in ((140, 36, 122), (420, 42, 152)):
        top, y0 = BASE - th - 60, BASE - th
        t.rect((tx, y0, tx + tw, BASE), pierre)
        t.rect((tx + tw * 0.6, y0, tx + tw, BASE), (0, 0, 0), alpha=0.12)
        t.poly([(tx - 6, y0), (tx + tw / 2, top), (tx + tw + 6, y0)], toit)
        t.ligne([(tx + tw / 2, top), (tx + tw / 2, top - 14)], (80, 70, 60), 1.4)
        t.poly([(tx + tw / 2, top - 14), (tx + tw / 2 + 16, top - 10), (tx + tw / 2, top - 6)], (220, 60, 60))
    t.rect((170, 175, 430, BASE), (0, 0, 0), alpha=0.05)
    # the crooked chimney, smoking gently now: someone is making breakfast
    t.poly([(235, 156), (248, 156), (252, 118), (238, 116)], pierre)
    for k in range(4):
        x, y, r = 246 + k * 6, 108 - k * 12, 5 + k * 2
        t.ellipse((x - r, y - r, x + r, y + r), (250, 250, 252), alpha=0.55 - 0.1 * k)
    # windows with open shutters and flower boxes, away from the story line (y 200-265)
    for x, y in ((190, 178), (226, 178), (360, 178), (396, 178), (190, 282), (226, 282), (360, 282), (396, 282),
                 (151, 282), (434, 282)):
        t.rect((x - 6, y, x, y + 22), (70, 130, 90))
        t.rect((x + 14, y, x + 20, y + 22), (70, 130, 90))
        t.rect((x, y, x + 14, y + 22), grad_v((200, 230, 250), (120, 170, 220), y, y + 22))
        t.ligne([(x + 7, y), (x + 7, y + 22)], (90, 70, 60), 1.0)
        t.ligne([(x, y + 11), (x + 14, y + 11)], (90, 70, 60), 1.0)
        t.rect((x - 1, y + 22, x + 15, y + 26), (140, 90, 60))
        for k in range(4):
            t.ellipse((x + k * 4 - 1, y + 19, x + k * 4 + 3, y + 23), ((240, 80, 100), (250, 210, 60))[k % 2])
    t.poly([(284, BASE), (284, 300), (300, 286), (316, 300), (316, BASE)], (120, 76, 46))
    t.ligne([(300, 290), (300, BASE)], (70, 44, 26), 1.0)
    t.ellipse((305, 312, 309, 316), (220, 180, 80))
    # ivy and roses up the walls
    rnd = random.Random(33)
    for _ in range(40):
        x, y = rnd.choice((rnd.uniform(170, 186), rnd.uniform(414, 430))), rnd.uniform(270, BASE)
        t.ellipse((x - 3, y - 2.4, x + 3, y + 2.4), (60, 140, 60))
        if rnd.random() < 0.3:
            t.ellipse((x - 1.6, y - 1.6, x + 1.6, y + 1.6), (240, 90, 110))


def _jardin(t):
    # the path to the door
    t.poly([(286, BASE), (314, BASE), (360, H), (240, H)], grad_v((210, 190, 150), (180, 160, 120), BASE, H),
           alpha=0.9)
    rnd = random.Random(34)
    for _ in range(120):
        x, y = rnd.uniform(0, L), rnd.uniform(342, 448)
        if 230 < x < 370 or (30 < x < 200 and 350 < y < 420) or (392 < x < 584 and 350 < y < 420):
            continue
        coul = rnd.choice(((250, 250, 240), (250, 220, 60), (240, 110, 140), (170, 140, 240)))
        t.ellipse((x - 1.8, y - 1.8, x + 1.8, y + 1.8), coul)
        t.ellipse((x - 0.6, y - 0.6, x + 0.6, y + 0.6), (250, 200, 60))
    # hedges along the foot of the manor
    for x in range(150, 452, 14):
        if 276 < x < 322:
            continue
        t.ellipse((x - 9, BASE - 10, x + 9, BASE + 6), boule((70, 150, 60), x - 4, BASE - 6, 12))


def _miroir(t):
    """The pocket mirror on the lawn, tiny furious Vorgal inside the glass."""
    cx, sol = 505, 346
    t.ellipse((cx - 40, sol - 6, cx + 40, sol + 6), (30, 70, 30), alpha=0.4, flou=3)
    salle9._miroir(t, cx, sol, 1.9)


def fond_final():
    t = Toile(L, H, (0, 0, 0))
    _ciel(t)
    _collines(t)
    _arbre(t, 60, 330, 150, 35)
    _arbre(t, 110, 320, 90, 36)
    _arbre(t, 560, 326, 140, 37)
    _manoir(t)
    _jardin(t)
    _miroir(t)
    t.allumer()
    img = t.image()
    # a soft darker band behind the typed line, as in the intro, so the green letters read
    m, dm = c.masque(img)
    dm.rounded_rectangle((4, 202, 596, 268), radius=12, fill=255)
    c.voile(img, (10, 24, 20), m, 0.5, flou=6)
    c.bruit(img, (0, 0, L, H), 1.5, 38)
    return img


def tout(dossier):
    fichiers = {
        "final.png": fond_final(),
        "rejouer.png": fenetres.bouton(160, 32, "Rejouer"),
        "quitter_fin.png": fenetres.bouton(160, 32, "Quitter", teinte=(110, 40, 30)),
    }
    for nom, im in fichiers.items():
        im.convert("RGB").save(dossier + "/" + nom, optimize=True)
    return fichiers


if __name__ == "__main__":
    fond_final().save("/tmp/final.png")
