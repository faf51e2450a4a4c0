"""The ending window's pictures: the manor in the morning sun, and its two buttons.

`final.png` is room 1 turned to morning: the same manor, oak, walls and fences as the garden the
player first stood in (painted by salle1's own painters), under a blue sky with the sun up, the
lawn green again, and on the lawn a pocket mirror with a tiny furious Vorgal inside. The typed
green line sits on a calm banner hung across the garden (y 200-268, opaque and even, so no facade
shows through the letters); the credit plaques go at the bottom (y 390-446), under Alvus on the wall.
"""
import math

import numpy as np
from PIL import Image, ImageDraw

import commun as c
import fenetres
import salle1
import salle9
from salle3 import Toile

L, H = 600, 450
SCENE = (544, 401)              # room 1's play area, stretched to the whole window
SOLEIL = (96, 70)               # in room 1's pixels: up over the far hills, left of the oak's crown
BANNIERE = (4, 200, 596, 268)   # the typed line's band


def _ciel_matin(img):
    """A clear morning sky, warm on the horizon, the sun up and a few white clouds."""
    c.degrade(img, (0, 0, 544, 150), (92, 150, 222), (160, 200, 236))
    c.degrade(img, (0, 150, 544, 262), (160, 200, 236), (250, 226, 180))
    n = c.nuages_bruit(544, 160, 121, (96, 48, 24, 12))
    k = np.clip(n - 0.58, 0, 1)[..., None] * 2.4
    a = c.en_tableau(img.crop((0, 20, 544, 180)))
    a = a * (1 - k * 0.7) + np.array([252, 250, 246], np.float32) * k * 0.7
    img.paste(c.depuis_tableau(a), (0, 20))
    x, y = SOLEIL
    c.lueur(img, (x, y), 120, (110, 90, 40), 1.0)
    c.lueur(img, (x, y), 40, (140, 120, 60), 1.0)
    d = ImageDraw.Draw(img)
    d.ellipse((x - 22, y - 22, x + 22, y + 22), fill=(255, 226, 110))
    d.ellipse((x - 18, y - 18, x + 18, y + 18), fill=(255, 246, 196))
    for bx, by in ((396, 44), (414, 56), (440, 40)):                   # swallows, not bats
        d.line([(bx - 6, by - 3), (bx - 2, by), (bx, by - 1), (bx + 2, by), (bx + 6, by - 3)], fill=(50, 50, 70))


def _collines_matin(img):
    """Room 1's far hills and forest, green in the daylight."""
    d = ImageDraw.Draw(img)
    rnd = np.random.default_rng(8)
    pts = [(0, 250)] + [(x, 232 + 14 * math.sin(x / 60.0) + int(rnd.integers(-3, 4))) for x in range(0, 560, 20)]
    d.polygon(pts + [(544, 330), (0, 330)], fill=(112, 160, 98))
    for x in range(0, 140, 6):
        h = int(rnd.integers(14, 31))
        d.polygon([(x - 5, 262), (x, 262 - h), (x + 5, 262)], fill=(62, 112, 70))
    d.rectangle((0, 260, 140, 330), fill=(62, 112, 70))
    c.bruit(img, (0, 220, 544, 330), 3, 9)


def _jour(sur_ciel, sur_demi_ciel, ciel):
    """The morning light on everything but the sky: brighter, warmer, the dusk's purple gone.

    The garden is painted twice, over the sky and over the sky at half strength: what changes
    between the two is the sky showing through (k, shaded by the facade's side light where it runs
    up into the sky), the rest is the garden itself. Clear sky is put back unshaded."""
    a, b, s = c.en_tableau(sur_ciel), c.en_tableau(sur_demi_ciel), c.en_tableau(ciel)
    k = np.clip(2 * (a - b).sum(axis=2, keepdims=True) / (s.sum(axis=2, keepdims=True) + 1), 0, 1)
    jardin = np.clip(a - k * s, 0, 255)
    jour = 255 * (jardin / 255) ** 0.8 * np.array([1.16, 1.17, 1.06], np.float32) + np.array([12, 10, 0], np.float32) * (1 - k)
    gris = jour.mean(axis=2, keepdims=True)
    jour = gris + (jour - gris) * 1.06                                   # a little more colour
    clair = (jardin.max(axis=2, keepdims=True) < 3)
    return c.depuis_tableau(np.where(clair, s, np.clip(jour + k * s, 0, 255)))


def _jardin_au_matin():
    """Room 1 in the morning: the windows no longer lit, the manor's door open to the sun."""
    etat = dict(salle1.ETAT_BASE, fen_g_sombre=True, fen_d_sombre=True, porte_ouverte=True)
    ciel = Image.new("RGB", SCENE)
    _ciel_matin(ciel)
    peints = []
    for fond in (ciel, ciel.point(lambda v: v // 2)):
        img = fond.copy()
        salle1.decor(img, etat, ciel=lambda im: None, collines=_collines_matin)
        peints.append(img)
    return _jour(*peints, ciel).resize((L, H), Image.LANCZOS)


def _banniere(img):
    """A long festive banner of deep blue cloth with a gold hem, hung from the oak to the bare tree."""
    x1, y1, x2, y2 = BANNIERE
    d = ImageDraw.Draw(img)
    for x, haut in ((x1 + 10, (130, 150)), (x2 - 10, (560, 128))):     # the ropes up to the oak and the bare tree
        d.line([(x, y1 + 2), haut], fill=(120, 96, 60), width=2)
    ombre, dm = c.masque(img)
    dm.rectangle((x1 + 2, y1 + 4, x2 + 2, y2 + 5), fill=255)
    c.voile(img, (0, 0, 0), ombre, 0.45, flou=3)
    d.rectangle((x1, y1, x2, y2), fill=(22, 28, 58))
    d.rectangle((x1, y1, x2, y1 + 3), fill=(206, 168, 74))
    d.rectangle((x1, y2 - 3, x2, y2), fill=(206, 168, 74))
    d.line([(x1, y1 + 5), (x2, y1 + 5)], fill=(44, 52, 92))
    d.line([(x1, y2 - 5), (x2, y2 - 5)], fill=(14, 18, 40))
    for x in (x1, x2 - 6):
        d.rectangle((x, y1, x + 6, y2), fill=(176, 138, 58))
    for x in range(x1 + 14, x2 - 8, 22):                                 # little gold pennants under the hem
        d.polygon([(x, y2), (x + 12, y2), (x + 6, y2 + 9)], fill=(206, 168, 74) if x % 44 else (190, 64, 64))


def _miroir(t):
    """The pocket mirror on the lawn, tiny furious Vorgal inside the glass."""
    cx, sol = 518, 340
    t.ellipse((cx - 40, sol - 6, cx + 40, sol + 6), (30, 70, 30), alpha=0.4, flou=3)
    salle9._miroir(t, cx, sol, 1.9)


def fond_final():
    t = Toile(L, H, (0, 0, 0))
    t.a = c.en_tableau(_jardin_au_matin())
    _miroir(t)
    t.allumer()
    img = t.image()
    _banniere(img)
    c.bruit(img, (0, 0, L, H), 1.0, 38)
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
