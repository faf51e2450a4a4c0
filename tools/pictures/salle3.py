"""Room 3, the living room of the manor, and its sprite pieces.

The room is painted on a floating-point canvas (`Toile`) with anti-aliased shapes, then lit:
the green magic fire and the candles of the wall sconces light a dark, warm room. Every state
piece is cut from the room painted in that state, so it fits the picture around it exactly.

The canvas toolkit of the first half is also used by salle4.py.
"""
import math
import random
from contextlib import contextmanager
from functools import lru_cache

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import commun

W, H = commun.SCENE_L, commun.SCENE_H


# ============================================================== canvas toolkit

def _rgb(c):
    return np.array(c, np.float32)


def melange(c1, c2, t):
    return tuple(a * (1 - t) + b * t for a, b in zip(c1, c2))


def fois(c, k):
    return tuple(v * k for v in c)


class Toile:
    """A float RGB canvas with anti-aliased shapes, a clip stack and optional coverage tracking.

    Fills are a colour tuple, a full-canvas array (texture) or a function f(X, Y) -> array,
    evaluated on the pixel grid of the shape's bounding box.
    """

    def __init__(self, w=W, h=H, fond=(0, 0, 0)):
        self.w, self.h = w, h
        self.a = np.empty((h, w, 3), np.float32)
        self.a[:] = _rgb(fond)
        self.clips = [(0, 0, w, h)]
        self.couv = None
        self.differes = []

    def lumineux(self, fn):
        """Draw fn(self) after the lighting pass (flames, glows): light is not dimmed by light."""
        self.differes.append((fn, self.clips[-1], self.couv))

    def allumer(self):
        differes, self.differes = self.differes, []
        for fn, clip, couv in differes:
            ancien_couv = self.couv
            self.clips.append(clip)
            self.couv = couv
            try:
                fn(self)
            finally:
                self.clips.pop()
                self.couv = ancien_couv

    # ---- clip and coverage
    @contextmanager
    def decoupe(self, box):
        x1, y1, x2, y2 = box
        cx1, cy1, cx2, cy2 = self.clips[-1]
        self.clips.append((max(x1, cx1), max(y1, cy1), min(x2, cx2), min(y2, cy2)))
        try:
            yield
        finally:
            self.clips.pop()

    @contextmanager
    def figure(self):
        """Track what is painted inside the block (for white-keyed overlay cells)."""
        ancien = self.couv
        self.couv = np.zeros((self.h, self.w), np.float32)
        try:
            yield self
        finally:
            self.derniere_couverture = self.couv
            self.couv = ancien

    def _bornes(self, x1, y1, x2, y2):
        cx1, cy1, cx2, cy2 = self.clips[-1]
        return (max(int(math.floor(x1)), cx1), max(int(math.floor(y1)), cy1),
                min(int(math.ceil(x2)), cx2), min(int(math.ceil(y2)), cy2))

    def _remplissage(self, fill, bx):
        x1, y1, x2, y2 = bx
        if callable(fill):
            Y, X = np.mgrid[y1:y2, x1:x2].astype(np.float32)
            v = np.asarray(fill(X, Y), np.float32)
            return np.broadcast_to(v, (y2 - y1, x2 - x1, 3)) if v.ndim == 3 else v[..., None]
        if isinstance(fill, np.ndarray) and fill.ndim == 3:
            return fill[y1:y2, x1:x2]
        return _rgb(fill)[None, None, :]

    def peindre(self, bx, m, fill, alpha=1.0):
        """Blend fill through mask m (array of bx's size, 0..1)."""
        x1, y1, x2, y2 = bx
        if x2 <= x1 or y2 <= y1:
            return
        k = (m * alpha)[..., None]
        zone = self.a[y1:y2, x1:x2]
        zone[:] = zone * (1 - k) + self._remplissage(fill, bx) * k
        if self.couv is not None:
            c = self.couv[y1:y2, x1:x2]
            c[:] = 1 - (1 - c) * (1 - m * alpha)

    def _masque(self, bornes_brutes, trace, ss=4, flou=0):
        x1, y1, x2, y2 = bornes_brutes
        pad = 1 + int(math.ceil(flou * 2.5))
        bx = self._bornes(x1 - pad, y1 - pad, x2 + pad, y2 + pad)
        if bx[2] <= bx[0] or bx[3] <= bx[1]:
            return bx, None
        ox, oy = bx[0], bx[1]
        mw, mh = bx[2] - ox, bx[3] - oy
        img = Image.new("L", (mw * ss, mh * ss), 0)
        d = ImageDraw.Draw(img)
        trace(d, lambda x, y: ((x - ox) * ss, (y - oy) * ss), ss)
        img = img.resize((mw, mh), Image.BOX)
        if flou:
            img = img.filter(ImageFilter.GaussianBlur(flou))
        return bx, np.asarray(img, np.float32) / 255.0

    # ---- shapes
    def poly(self, pts, fill, alpha=1.0, flou=0):
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        bx, m = self._masque((min(xs), min(ys), max(xs), max(ys)),
                             lambda d, t, s: d.polygon([t(x, y) for x, y in pts], fill=255), flou=flou)
        if m is not None:
            self.peindre(bx, m, fill, alpha)

    def rect(self, box, fill, alpha=1.0, flou=0):
        x1, y1, x2, y2 = box
        self.poly([(x1, y1), (x2, y1), (x2, y2), (x1, y2)], fill, alpha, flou)

    def ellipse(self, box, fill, alpha=1.0, flou=0):
        x1, y1, x2, y2 = box
        bx, m = self._masque(box, lambda d, t, s: d.ellipse(t(x1, y1) + t(x2, y2), fill=255), flou=flou)
        if m is not None:
            self.peindre(bx, m, fill, alpha)

    def ligne(self, pts, fill, largeur=1.0, alpha=1.0, flou=0):
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        r = largeur / 2 + 1

        def trace(d, t, s):
            q = [t(x, y) for x, y in pts]
            d.line(q, fill=255, width=max(1, int(round(largeur * s))), joint="curve")
            for x, y in q:
                rr = largeur * s / 2
                d.ellipse((x - rr, y - rr, x + rr, y + rr), fill=255)

        bx, m = self._masque((min(xs) - r, min(ys) - r, max(xs) + r, max(ys) + r), trace, flou=flou)
        if m is not None:
            self.peindre(bx, m, fill, alpha)

    def arc(self, box, debut, fin, fill, largeur=1.0, alpha=1.0):
        x1, y1, x2, y2 = box
        bx, m = self._masque((x1 - largeur, y1 - largeur, x2 + largeur, y2 + largeur),
                             lambda d, t, s: d.arc(t(x1, y1) + t(x2, y2), debut, fin, fill=255,
                                                   width=max(1, int(round(largeur * s)))))
        if m is not None:
            self.peindre(bx, m, fill, alpha)

    def masque_libre(self, box, m, fill, alpha=1.0):
        bx = self._bornes(*box)
        x1, y1 = box[0], box[1]
        sub = m[bx[1] - y1:bx[3] - y1, bx[0] - x1:bx[2] - x1]
        self.peindre(bx, sub, fill, alpha)

    # ---- light
    def halo(self, cx, cy, r, couleur, force=1.0, box=None):
        """Additive glow, fading to nothing at radius r."""
        box = box or (cx - r, cy - r, cx + r, cy + r)
        x1, y1, x2, y2 = self._bornes(*box)
        if x2 <= x1 or y2 <= y1:
            return
        Y, X = np.mgrid[y1:y2, x1:x2].astype(np.float32)
        d = np.sqrt((X - cx) ** 2 + (Y - cy) ** 2) / r
        k = np.clip(1 - d, 0, 1) ** 2 * force
        self.a[y1:y2, x1:x2] += k[..., None] * _rgb(couleur)

    def fondu(self, box, fn, larg=4):
        """Run fn(self) and keep what it changed only inside box, fading out over `larg` px to nothing
        on the box's edges: a piece cut to the box then meets the room without a seam."""
        x1, y1, x2, y2 = box
        avant = self.a[y1:y2, x1:x2].copy()
        with self.decoupe(box):
            fn(self)
        Y, X = np.mgrid[y1:y2, x1:x2].astype(np.float32)
        m = np.minimum.reduce([X - x1, x2 - 1 - X, Y - y1, y2 - 1 - Y]) / larg
        m = np.clip(m, 0, 1)
        m = (m * m * (3 - 2 * m))[..., None]
        self.a[y1:y2, x1:x2] = avant + (self.a[y1:y2, x1:x2] - avant) * m

    def eclairer(self, ambiant, lampes, box=None):
        """Multiply by a light map: ambient colour plus lamps (cx, cy, r, colour, force)."""
        x1, y1, x2, y2 = self._bornes(*(box or (0, 0, self.w, self.h)))
        Y, X = np.mgrid[y1:y2, x1:x2].astype(np.float32)
        L = np.broadcast_to(_rgb(ambiant), (y2 - y1, x2 - x1, 3)).copy()
        for cx, cy, r, coul, force in lampes:
            d2 = ((X - cx) ** 2 + (Y - cy) ** 2) / (r * r)
            L += (force / (1 + d2 * 4))[..., None] * _rgb(coul)
        self.a[y1:y2, x1:x2] *= L

    def ombre(self, box, force=0.5, flou=4):
        self.ellipse(box, (0, 0, 0), alpha=force, flou=flou)

    # ---- out
    def image(self):
        return Image.fromarray(np.clip(np.rint(self.a), 0, 255).astype(np.uint8), "RGB")

    def cellule_figure(self, box, seuil=0.04):
        """The figure painted inside `figure()`, cut to box, on pure white around it."""
        x1, y1, x2, y2 = box
        a = np.clip(np.rint(self.a[y1:y2, x1:x2]), 0, 255).astype(np.uint8)
        blanc = np.all(a == 255, axis=-1)
        a[blanc] = 254
        a[self.derniere_couverture[y1:y2, x1:x2] < seuil] = 255
        return Image.fromarray(a, "RGB")


# ---- textures (full-canvas arrays, fixed seeds)

@lru_cache(maxsize=None)
def bruit_lisse(w, h, seed, echelles=(48, 24, 12, 6), poids=(0.45, 0.28, 0.17, 0.1)):
    return commun.nuages_bruit(w, h, seed, echelles, poids)


@lru_cache(maxsize=None)
def texture(base, ecart, seed, w=W, h=H, echelles=(48, 24, 12, 6), grain=4.0):
    """Mottled colour: smooth noise around `base`, plus a fine painted grain."""
    n = bruit_lisse(w, h, seed, echelles)[..., None] - 0.5
    g = np.random.default_rng(seed + 11).normal(0, grain, (h, w, 1)).astype(np.float32)
    return _rgb(base)[None, None, :] * (1 + ecart * 2 * n) + g


@lru_cache(maxsize=None)
def fibres(base, seed, w=W, h=H, vertical=True, force=0.16, pas=0):
    """Wood grain along x (vertical=False) or y, with optional board joints every `pas` px."""
    rng = np.random.default_rng(seed)
    large, long_ = (w, h) if vertical else (h, w)
    v = rng.normal(0, 1, large).astype(np.float32)
    v = np.convolve(v, np.ones(3) / 3, mode="same")
    onde = bruit_lisse(long_, large, seed + 5, (40, 16, 6), (0.5, 0.3, 0.2)) - 0.5
    g = v[:, None] * 0.5 + onde * 2.0  # large x long
    if pas:
        pos = np.arange(large)
        g = g - ((pos % pas) == 0)[:, None] * 2.2 - ((pos % pas) == 1)[:, None] * 0.8
    if vertical:
        g = g.T
    return _rgb(base)[None, None, :] * (1 + force * g[..., None])


def grad_v(c1, c2, y1, y2):
    def f(X, Y):
        t = np.clip((Y - y1) / max(1e-6, (y2 - y1)), 0, 1)[..., None]
        return _rgb(c1) * (1 - t) + _rgb(c2) * t
    return f


def grad_h(c1, c2, x1, x2):
    def f(X, Y):
        t = np.clip((X - x1) / max(1e-6, (x2 - x1)), 0, 1)[..., None]
        return _rgb(c1) * (1 - t) + _rgb(c2) * t
    return f


def radial(c_in, c_out, cx, cy, r):
    def f(X, Y):
        t = np.clip(np.sqrt((X - cx) ** 2 + (Y - cy) ** 2) / r, 0, 1)[..., None]
        return _rgb(c_in) * (1 - t) + _rgb(c_out) * t
    return f


def boule(c, cx, cy, r, lumiere=(-0.5, -0.6), contraste=0.6, brillance=0.0):
    """Shading of a sphere-like volume lit from the upper left."""
    lx, ly = lumiere
    lz = math.sqrt(max(0.0, 1 - lx * lx - ly * ly))

    def f(X, Y):
        nx = (X - cx) / r
        ny = (Y - cy) / r
        nz = np.sqrt(np.clip(1 - nx * nx - ny * ny, 0, 1))
        dif = np.clip(nx * lx + ny * ly + nz * lz, 0, 1)
        k = (1 - contraste) + contraste * 1.5 * dif
        out = _rgb(c) * k[..., None]
        if brillance:
            out = out + (brillance * 255 * dif ** 12)[..., None]
        return out
    return f


def cylindre(c, x1, x2, contraste=0.6, reflet=0.35):
    """Shading across a vertical cylinder (candle, column, lamp stand)."""
    def f(X, Y):
        t = np.clip((X - x1) / max(1e-6, (x2 - x1)), 0, 1) * 2 - 1
        nz = np.sqrt(np.clip(1 - t * t, 0, 1))
        dif = np.clip(-0.55 * t + 0.8 * nz, 0, 1)
        k = (1 - contraste) + contraste * 1.4 * dif
        out = _rgb(c) * k[..., None]
        return out + (reflet * 255 * np.clip(1 - np.abs(t + 0.45) * 5, 0, 1) ** 2)[..., None]
    return f


def cadre_relief(t, box, c, epais=2, clair=1.35, sombre=0.55):
    """Bevel: light top-left edges, dark bottom-right edges."""
    x1, y1, x2, y2 = box
    t.rect((x1, y1, x2, y1 + epais), fois(c, clair))
    t.rect((x1, y1, x1 + epais, y2), fois(c, clair * 0.92))
    t.rect((x1, y2 - epais, x2, y2), fois(c, sombre))
    t.rect((x2 - epais, y1, x2, y2), fois(c, sombre * 1.1))


def blocs(t, box, base, seed, rang=17, largeurs=(14, 26), joint=None):
    """Dressed stones in courses, with mortar joints, lit top edges and a stony grain."""
    x1, y1, x2, y2 = box
    rnd = random.Random(seed)
    joint = joint or fois(base, 0.45)
    with t.decoupe(tuple(int(v) for v in box)):
        t.rect(box, joint)
        y = y1
        while y < y2:
            x = x1 - rnd.uniform(0, largeurs[0])
            while x < x2:
                w = rnd.uniform(*largeurs)
                c = fois(base, rnd.uniform(0.82, 1.12))
                t.rect((x + 0.8, y + 0.8, x + w - 0.8, y + rang - 0.8), c)
                t.rect((x + 0.8, y + 0.8, x + w - 0.8, y + 1.8), fois(c, 1.22))
                t.rect((x + w - 1.8, y + 0.8, x + w - 0.8, y + rang - 0.8), fois(c, 0.72))
                t.rect((x + 0.8, y + rang - 1.8, x + w - 0.8, y + rang - 0.8), fois(c, 0.7))
                x += w
            y += rang
        t.rect(box, texture(base, 0.25, seed + 1, echelles=(12, 6, 3, 2), grain=8), alpha=0.35)


def flamme(t, cx, base_y, h, larg, coeur=(255, 244, 200), milieu=(255, 190, 70), bord=(220, 90, 20),
           penche=0.0, alpha=1.0, onde=0.0):
    """A tongue of flame: round at the base, pointed and bending at the top; three nested colours."""
    for col, s in ((bord, 1.0), (milieu, 0.7), (coeur, 0.42)):
        hh, ll = h * (0.3 + 0.7 * s), larg * s
        droite, gauche = [], []
        for i in range(25):
            u = i / 24
            w = ll / 2 * math.sqrt(max(0.0, 4 * u * (1 - u))) * (1 - u) ** 0.5 * 1.3
            x = cx + penche * u * u + onde * math.sin(u * math.pi * 1.6) * u
            y = base_y - u * hh
            droite.append((x + w, y))
            gauche.append((x - w, y))
        t.poly(droite + list(reversed(gauche)), col, alpha=alpha)


# ============================================================== room 3

# Where light comes from: the green magic fire and the candles of the wall sconces.
FEU = (421, 255)
APPLIQUES = ((208, 128), (62, 140))
SOL = 309                                 # the back wall meets the floor
SOL_GAUCHE = 340                          # the left wall meets the floor at the picture's edge
PF = (332, 196)                           # vanishing point of the floor boards


def PLAFOND(x):
    """The back wall meets the ceiling along this line."""
    return 8 + (x - 128) * 0.1


def MUR_GAUCHE(y, x):
    """A height y of the back corner (x 128) carried along the left wall to x: the wall's lines fan out
    from its top edge, (128, 0) to (0, -10), down to its floor edge, (128, SOL) to (0, SOL_GAUCHE)."""
    return y + (128 - x) / 128 * ((SOL_GAUCHE - SOL + 10) * y / SOL - 10)


def _plafond(t):
    bois = fibres((40, 28, 20), 301, vertical=False, force=0.2)
    t.poly([(0, 0), (W, 0), (W, PLAFOND(W)), (128, PLAFOND(128)), (0, PLAFOND(128) - 30)], bois)
    # joists running towards the viewer, dark with a lit lower edge
    for xw in (150, 232, 330, 430, 520):
        yw = PLAFOND(xw)
        dx = (xw - PF[0]) * 0.9
        pts = [(xw - 7, yw), (xw + 7, yw), (xw + 7 + dx * 0.35 + 14, -1), (xw - 7 + dx * 0.35 - 14, -1)]
        t.poly(pts, fibres((82, 56, 38), 302 + xw, vertical=True, force=0.25))
        t.ligne([(xw + 7, yw), (xw + 7 + dx * 0.35 + 14, -1)], (90, 64, 44), 1.2)
    # the wall plate: a heavy beam along the top of the back wall
    t.poly([(128, PLAFOND(128) - 2), (W, PLAFOND(W) - 2), (W, PLAFOND(W) + 13), (128, PLAFOND(128) + 11)],
           fibres((62, 42, 28), 303, vertical=False, force=0.25))
    t.ligne([(128, PLAFOND(128) + 11), (W, PLAFOND(W) + 13)], (26, 18, 12), 1.5)
    t.ligne([(128, PLAFOND(128) - 2), (W, PLAFOND(W) - 2)], (96, 70, 48), 1.0)
    # iron hooks screwed into the ceiling (zone 24), for hams or worse
    for x, yb in ((392, 12), (462, 10), (503, 16)):
        t.ellipse((x - 2.5, yb - 1.5, x + 2.5, yb + 1.5), (90, 84, 80))
        t.ligne([(x, yb), (x, yb + 10)], (70, 66, 64), 1.7)
        t.arc((x - 5, yb + 6, x + 1, yb + 15), 300, 180, (70, 66, 64), 1.7)
        t.ligne([(x + 0.7, yb + 1), (x + 0.7, yb + 9)], (240, 226, 210), 0.7, alpha=0.9)
        t.arc((x - 5, yb + 6, x + 1, yb + 15), 20, 120, (240, 226, 210), 0.7, alpha=0.8)


def _murs(t):
    # damask wallpaper: deep wine red, a faint repeated motif, mottled by age
    papier = texture((104, 40, 40), 0.18, 310)
    yy, xx = np.mgrid[0:H, 0:W].astype(np.float32)
    motif = (np.sin(xx / 7.0) * np.sin(yy / 9.0) + np.sin((xx + yy) / 11.0) * 0.5)
    motif = np.clip(motif, 0, 1.5) / 1.5
    papier = papier * (1 + 0.12 * motif[..., None])
    # vertical stripes of the paper
    papier = papier * (1 - 0.06 * (np.abs(((xx - 130) % 36) - 18) < 1.2))[..., None]
    t.poly([(128, 0), (W, 0), (W, SOL), (128, SOL)], papier)
    # wainscot under a dado rail
    lambris = fibres((70, 44, 28), 311, vertical=True, force=0.18, pas=0)
    t.rect((128, 236, W, SOL), lambris)
    for x in range(134, W, 42):
        cadre_relief(t, (x, 244, x + 36, SOL - 6), (70, 44, 28), 2, 1.3, 0.5)
    t.rect((128, 232, W, 237), (96, 64, 40))
    t.rect((128, 237, W, 239), (40, 26, 16))
    # skirting board
    t.rect((128, SOL - 6, W, SOL), (46, 30, 20))
    # left wall, in shadow, coming towards us from the corner; its wainscot carries on the back wall's
    gauche = texture((80, 30, 32), 0.2, 312)
    t.poly([(0, -10), (128, 0), (128, SOL), (0, SOL_GAUCHE)], gauche)
    _lambris_gauche(t, lambris)
    t.ligne([(128, PLAFOND(128)), (128, SOL)], (30, 14, 14), 1.5)
    # damp stains on the paper
    for cx, cy, r, s in ((240, 200, 30, 313), (470, 60, 40, 314), (150, 60, 34, 315)):
        t.ellipse((cx - r, cy - r * 0.7, cx + r, cy + r * 0.7), (60, 30, 20), alpha=0.18, flou=8)


def _bande_gauche(t, haut, bas, fill, x1=0, x2=128):
    """A band of the left wall between two heights of the back corner, from x1 to x2."""
    t.poly([(x1, MUR_GAUCHE(haut, x1)), (x2, MUR_GAUCHE(haut, x2)), (x2, MUR_GAUCHE(bas, x2)),
            (x1, MUR_GAUCHE(bas, x1))], fill)


def _lambris_gauche(t, lambris):
    _bande_gauche(t, 236, SOL, lambris * 0.85)
    for x1 in (4, 46, 88):                                    # three panels, bevelled like the back wall's
        x2 = x1 + 36
        haut = [(x1, MUR_GAUCHE(244, x1)), (x2, MUR_GAUCHE(244, x2))]
        bas = [(x1, MUR_GAUCHE(SOL - 6, x1)), (x2, MUR_GAUCHE(SOL - 6, x2))]
        t.ligne(haut, fois((70, 44, 28), 1.2), 2.0)
        t.ligne([haut[0], bas[0]], fois((70, 44, 28), 1.15), 2.0)
        t.ligne(bas, fois((70, 44, 28), 0.5), 2.0)
        t.ligne([haut[1], bas[1]], fois((70, 44, 28), 0.55), 2.0)
    _bande_gauche(t, 232, 237, (96, 64, 40))                  # dado rail
    _bande_gauche(t, 237, 239, (40, 26, 16))
    _bande_gauche(t, SOL - 6, SOL, (46, 30, 20))              # skirting board


def _sol(t):
    planches = fibres((96, 64, 40), 320, vertical=True, force=0.14)
    t.poly([(0, SOL_GAUCHE), (128, SOL), (W, SOL), (W, H), (0, H)], planches)
    # boards converge to the vanishing point: lines from PF through the back floor line; on the left
    # they come out from under the left wall
    for xb in range(-400, 1000, 19):
        x0 = xb
        k1 = (SOL - PF[1])
        x_front = PF[0] + (x0 - PF[0]) * (H - PF[1]) / k1
        debut = (x0, SOL)
        if x0 < 128:
            debut = _sous_le_mur_gauche(x0)
            if debut is None:
                continue
        t.ligne([debut, (x_front, H)], (40, 26, 16), 1.0, alpha=0.8)
    # board ends staggered across the rows
    rnd = random.Random(321)
    for yb in (318, 330, 345, 362, 382):
        for _ in range(9):
            xb = rnd.uniform(130, W)
            s = (yb - PF[1]) / (SOL - PF[1])
            xa = PF[0] + (xb - PF[0]) * s
            t.ligne([(xa, yb), (xa + 16 * s, yb)], (44, 28, 18), 1.0, alpha=0.7)
    # nail heads along the front edge (zone 17)
    for x in range(142, 537, 23):
        t.ellipse((x, 389, x + 2.4, 391.4), (150, 140, 130), alpha=0.8)
    # dust in the corners
    t.rect((128, SOL, W, SOL + 10), (150, 140, 120), alpha=0.10, flou=3)


def _sous_le_mur_gauche(x0):
    """Where the board line from PF through (x0, SOL) leaves the left wall's foot, or None."""
    def x_de(y):
        return PF[0] + (x0 - PF[0]) * (y - PF[1]) / (SOL - PF[1])
    y1, y2 = SOL, H
    if x_de(y2) >= 0 and MUR_GAUCHE(SOL, x_de(y2)) > y2:
        return None
    for _ in range(40):
        y = (y1 + y2) / 2
        if MUR_GAUCHE(SOL, x_de(y)) > y:
            y1 = y
        else:
            y2 = y
    return (x_de(y2), y2)


def _tapis(t):
    # zone 15: a long red rug across the room, worn in the middle
    pts = [(252, 312), (526, 312), (539, 346), (232, 346)]
    laine = texture((128, 32, 30), 0.2, 330, echelles=(24, 12, 6, 3), grain=6)
    t.poly(pts, laine)
    t.poly([(258, 315), (521, 315), (532, 343), (240, 343)], texture((150, 98, 50), 0.15, 331), alpha=0.9)
    t.poly([(263, 318), (516, 318), (526, 340), (247, 340)], laine)
    # a motif of lozenges
    for i in range(6):
        cx = 300 + i * 44
        t.poly([(cx, 321), (cx + 10, 329), (cx, 337), (cx - 10, 329)], (170, 120, 60), alpha=0.55)
    t.ellipse((330, 318, 450, 342), (190, 150, 120), alpha=0.25, flou=5)  # worn
    for x in range(234, 540, 4):  # fringe on the front edge
        t.ligne([(x, 346), (x + 0.5, 349)], (190, 160, 120), 0.8, alpha=0.8)


def _chandelier(t):
    # zone 0: dusty iron chandelier in the left corner, candles burnt out
    fer = (40, 36, 34)
    t.ligne([(153, 0), (153, 46)], fer, 1.6)
    for dy in range(4, 44, 6):
        t.ellipse((151, dy, 155, dy + 4), (58, 52, 48), alpha=0.9)
    t.ellipse((136, 52, 170, 64), fer)
    t.ellipse((139, 53, 167, 60), (66, 60, 56))
    t.poly([(150, 62), (156, 62), (153, 80)], fer)
    for x in (138, 146, 160, 168):
        t.rect((x - 1.8, 44, x + 1.8, 55), (176, 160, 130))   # stubs of wax
        t.ligne([(x, 44), (x + 0.5, 41)], (30, 30, 30), 0.8)
        t.rect((x - 1.8, 52, x + 1.8, 54), (120, 100, 80))
    t.ligne([(136, 58), (131, 50), (137, 46)], fer, 1.3)
    t.ligne([(170, 58), (175, 50), (169, 46)], fer, 1.3)
    # dust and cobweb strands
    t.ligne([(136, 58), (143, 80), (150, 70)], (170, 170, 160), 0.6, alpha=0.4)
    t.ligne([(170, 58), (166, 84)], (170, 170, 160), 0.6, alpha=0.35)


def _cerf(t):
    # zone 1: mounted stag's head with crooked antlers, on a wooden shield
    t.ellipse((142, 100, 170, 132), fibres((90, 56, 32), 340), alpha=1)
    cadre_relief(t, (146, 104, 166, 128), (90, 56, 32), 1)
    poil = (120, 80, 50)
    t.poly([(148, 106), (164, 106), (162, 120), (158, 131), (154, 131), (150, 120)], boule(poil, 154, 112, 14))
    t.ellipse((152, 126, 160, 132), (40, 26, 20))
    t.ellipse((149, 111, 152, 114), (10, 8, 8))
    t.ellipse((160, 111, 163, 114), (10, 8, 8))
    t.poly([(146, 104), (138, 98), (144, 107)], poil)
    t.poly([(166, 104), (174, 98), (168, 107)], poil)
    corne = (196, 176, 140)
    t.ligne([(150, 104), (141, 92), (133, 93), (130, 88)], corne, 1.8)
    t.ligne([(141, 92), (139, 86)], corne, 1.4)
    t.ligne([(146, 97), (147, 89)], corne, 1.3)
    t.ligne([(162, 104), (170, 95), (176, 97), (181, 89)], corne, 1.8)
    t.ligne([(170, 95), (169, 88), (172, 86)], corne, 1.4)
    t.ligne([(176, 97), (181, 102)], corne, 1.2)   # the crooked tine


def _portrait(t):
    # zone 2: a small oval portrait of a stern old lady
    t.ellipse((193, 17, 221, 58), grad_v((190, 150, 60), (110, 80, 30), 17, 58))
    t.ellipse((197, 21, 217, 54), (40, 42, 34))
    t.ellipse((201, 26, 213, 40), boule((200, 170, 140), 206, 32, 8))
    t.poly([(199, 24), (215, 24), (214, 30), (200, 30)], (170, 170, 168))   # grey bun
    t.ellipse((203, 21, 211, 27), (160, 160, 158))
    t.poly([(198, 54), (200, 43), (206, 41), (212, 43), (216, 54)], (30, 28, 40))
    t.rect((204, 41, 208, 45), (200, 200, 190))                              # lace collar
    t.ligne([(203, 32), (205, 32)], (30, 20, 20), 0.8)
    t.ligne([(208, 32), (210, 32)], (30, 20, 20), 0.8)
    t.ligne([(204, 37), (208, 37)], (90, 40, 40), 0.8)                       # thin mouth
    t.ligne([(202, 30), (205, 31)], (60, 40, 30), 0.7)                       # frowning brows
    t.ligne([(210, 31), (213, 30)], (60, 40, 30), 0.7)
    t.halo(200, 26, 6, (60, 50, 20), 0.8)


def _tableau(t, penche):
    # zone 3: a small stormy sea in a gilt frame, hanging crooked (more when pressed)
    ang = math.radians(-5 if not penche else -14)
    clou = (200.5, 66)

    def rot(x, y):
        dx, dy = x - clou[0], y - clou[1]
        return (clou[0] + dx * math.cos(ang) - dy * math.sin(ang),
                clou[1] + dx * math.sin(ang) + dy * math.cos(ang))

    def quad(x1, y1, x2, y2):
        return [rot(x1, y1), rot(x2, y1), rot(x2, y2), rot(x1, y2)]

    with t.decoupe(commun.dans_la_salle("TABLEAU_PENCHE")):
        t.ligne([clou, rot(192, 71)], (60, 50, 40), 0.7)
        t.ligne([clou, rot(209, 71)], (60, 50, 40), 0.7)
        t.poly([(p[0] + 2, p[1] + 2) for p in quad(191, 70, 210, 92)], (20, 10, 8), alpha=0.5, flou=1.5)
        t.poly(quad(191, 70, 210, 92), grad_v((214, 176, 80), (120, 86, 30), 66, 96))
        t.poly(quad(193, 72, 208, 90), (90, 64, 24))
        t.poly(quad(194, 73, 207, 82), grad_v((40, 44, 60), (86, 96, 104), 73, 82))  # storm sky
        t.poly(quad(194, 82, 207, 89), (30, 54, 66))                                 # sea
        for x1, y1, x2, y2 in ((195, 84, 200, 82), (199, 86, 204, 83), (202, 88, 206, 86)):
            t.ligne([rot(x1, y1), rot(x2, y2)], (200, 210, 210), 0.8)                 # foam
        t.poly([rot(199, 81), rot(204, 81), rot(203, 83.5), rot(200, 83.5)], (60, 40, 30))  # a ship
        t.ligne([rot(201.5, 81), rot(201.5, 76)], (50, 40, 30), 0.7)
        t.ligne([rot(196, 73.5), rot(197.5, 77), rot(196.5, 80)], (230, 230, 190), 0.6)    # lightning
        t.ellipse((199.5, 65, 201.5, 67), (180, 160, 120))


def _fenetre(t):
    # zone 5: a tall narrow window with closed shutters, candlelight on the frame
    t.rect((223, 57, 247, 171), (46, 30, 22))
    t.rect((225, 59, 245, 169), fibres((92, 60, 34), 350, force=0.2))
    t.rect((227, 62, 243, 166), (40, 26, 18))
    for x1 in (227, 235.5):
        t.rect((x1, 62, x1 + 7.5, 166), fibres((78, 52, 34), 351 + int(x1), force=0.25))
        for y in range(66, 164, 6):  # louvres
            t.ligne([(x1 + 0.5, y), (x1 + 7, y + 2)], (44, 30, 20), 1.0)
            t.ligne([(x1 + 0.5, y + 1), (x1 + 7, y + 3)], (120, 86, 56), 0.6)
    t.rect((234.6, 96, 236.4, 110), (150, 120, 60))   # latch
    t.rect((222, 169, 248, 174), (110, 76, 48))     # sill
    t.rect((222, 173, 248, 175), (40, 26, 16))


def _etagere(t):
    # zone 6: a wall shelf with pewter plates and a cracked jug
    bois = (96, 64, 40)
    for y in (94, 129):
        t.rect((246, y, 281, y + 4), fibres(bois, 360 + y, vertical=False))
        t.rect((246, y + 4, 281, y + 5), (40, 26, 16))
        t.poly([(249, y + 5), (253, y + 5), (249, y + 12)], (70, 46, 30))
        t.poly([(278, y + 5), (274, y + 5), (278, y + 12)], (70, 46, 30))
        t.rect((246, y + 5, 281, y + 9), (0, 0, 0), alpha=0.3, flou=1.5)
    etain = (150, 150, 150)
    for cx in (254, 266):  # plates standing on the top shelf
        t.ellipse((cx - 8, 63, cx + 8, 94), boule(etain, cx - 2, 74, 12, contraste=0.5, brillance=0.25))
        t.ellipse((cx - 5, 68, cx + 5, 89), (120, 122, 126))
    t.ellipse((270, 68, 280, 94), boule(etain, 274, 76, 9, brillance=0.2))
    # the jug on the lower shelf, with its crack
    t.poly([(253, 129), (251, 116), (254, 107), (252, 103), (262, 103), (260, 107), (264, 116), (262, 129)],
           boule((170, 150, 120), 255, 112, 14, brillance=0.15))
    t.arc((261, 108, 270, 121), 270, 90, (150, 130, 100), 1.8)
    t.ligne([(255, 106), (257, 112), (255, 117), (258, 124)], (40, 30, 20), 0.8)
    t.ellipse((268, 121, 279, 130), boule(etain, 272, 123, 6))          # a pewter cup


def _toiles(t):
    # zone 4: cobwebs in the corner where a joist meets the wall
    fil = (190, 186, 176)
    cx, cy = 236, 12
    for a in range(0, 100, 14):
        r = math.radians(a)
        t.ligne([(cx, cy), (cx + 50 * math.cos(r), cy + 42 * math.sin(r))], fil, 0.5, alpha=0.5)
    for k in range(1, 7):
        pts = []
        for a in range(0, 100, 14):
            r = math.radians(a)
            s = k * 7 * (1 + 0.08 * ((a // 14) % 2))
            pts.append((cx + s * math.cos(r) * 1.05, cy + s * 0.85 * math.sin(r)))
        t.ligne(pts, fil, 0.5, alpha=0.45)
    t.ligne([(262, 14), (270, 30), (276, 46)], fil, 0.5, alpha=0.4)
    t.ellipse((268, 38, 272, 42), (20, 16, 14))     # a spider


def _tapisserie(t):
    # zones 8 to 12: a long faded tapestry with a hunting scene; its right-hand part hangs much
    # lower, torn and frayed (zone 11, behind the hat), with a loose thread (zone 12). The torn
    # part carries on the hunt's border and a hound, so it reads as the same cloth.
    toile = texture((128, 112, 78), 0.14, 370, echelles=(16, 8, 4, 2), grain=5)
    rod_y = 17
    for x in (292, 343):
        t.ligne([(x, 0), (x, rod_y)], (50, 40, 30), 0.8)
    t.ligne([(284, rod_y), (350, rod_y)], (60, 44, 30), 2.4)
    t.ellipse((281, rod_y - 3, 287, rod_y + 3), (150, 120, 60))
    t.ellipse((347, rod_y - 3, 353, rod_y + 3), (150, 120, 60))
    bas = 104
    forme = [(289, rod_y), (346, rod_y), (346, 196), (344, 205), (341.5, 200), (339.5, 211), (336.5, 202),
             (333.5, 212), (331, 201), (328.5, 207), (327.5, 180), (328.5, 150), (327.5, 120), (328, bas),
             (291, bas)]
    t.poly(forme, toile)
    # folds
    for x in range(292, 346, 9):
        t.rect((x, rod_y, x + 4, bas), (0, 0, 0), alpha=0.12, flou=2)
        t.rect((x + 5, rod_y, x + 7, bas), (255, 240, 200), alpha=0.05, flou=1)
    with t.decoupe((328, bas, 346, 212)):
        for x in (328, 337):
            t.rect((x, bas, x + 4, 204), (0, 0, 0), alpha=0.14, flou=2)
            t.rect((x + 5, bas, x + 7, 204), (255, 240, 200), alpha=0.05, flou=1)
    t.rect((291, rod_y + 3, 344, rod_y + 8), (110, 50, 40), alpha=0.7)      # border
    t.rect((291, bas - 8, 344, bas - 4), (110, 50, 40), alpha=0.7)
    t.rect((329, 186, 345, 190), (110, 50, 40), alpha=0.7)                  # the border again, lower down
    # the hunt: trees, a stag fleeing, a hunter on horseback
    vert = (74, 86, 50)
    for x, y in ((297, 36), (336, 40), (318, 33)):
        t.ellipse((x - 6, y - 8, x + 6, y + 6), vert, alpha=0.85)
        t.rect((x - 1, y + 4, x + 1, y + 14), (80, 60, 40), alpha=0.9)
    t.poly([(326, 52), (338, 50), (341, 55), (329, 58)], (120, 76, 46), alpha=0.9)      # stag
    t.ligne([(338, 50), (341, 43)], (120, 76, 46), 1.0)
    t.ligne([(328, 57), (326, 64)], (120, 76, 46), 1.0)
    t.ligne([(336, 56), (338, 63)], (120, 76, 46), 1.0)
    # horse and rider (zone 9)
    t.poly([(300, 72), (318, 70), (322, 75), (317, 80), (302, 80), (298, 76)], (90, 64, 50), alpha=0.95)
    t.poly([(318, 70), (325, 63), (328, 66), (322, 74)], (90, 64, 50), alpha=0.95)
    for x1, x2 in ((302, 299), (306, 307), (314, 317), (317, 322)):
        t.ligne([(x1, 79), (x2, 90)], (80, 56, 44), 1.3)
    t.poly([(307, 60), (312, 60), (313, 71), (306, 71)], (60, 70, 110), alpha=0.95)   # rider
    t.ellipse((307, 54, 312, 60), (180, 150, 120))
    t.ligne([(312, 62), (326, 58)], (60, 50, 40), 0.9)                               # lance
    t.ligne([(313, 64), (322, 56), (330, 53)], (160, 150, 130), 0.6)
    # on the torn part: a hound running after the stag, and a tree
    chien = (96, 66, 46)
    t.poly([(331, 157), (334, 154), (341, 154), (343, 151), (345, 152), (344, 155), (342, 158), (333, 159)],
           chien, alpha=0.95)
    for x1, x2 in ((333, 330), (335, 336), (340, 342), (342, 345)):
        t.ligne([(x1, 158), (x2, 163)], chien, 1.1)
    t.ligne([(331.5, 156), (329, 152)], chien, 0.9)                                  # tail
    t.ellipse((332, 168, 344, 180), vert, alpha=0.85)
    t.rect((337, 178, 339, 186), (80, 60, 40), alpha=0.9)
    # faded: a veil of dust
    t.poly(forme, (160, 150, 120), alpha=0.22)
    # fringe (zone 10), along the bottom of the part that is not torn
    for x in range(292, 327, 2):
        t.ligne([(x, bas), (x + 0.4, bas + 6 + (x * 7) % 4)], (150, 120, 80), 0.8)
    # frayed threads at the torn end
    for x, dx, l in ((329.5, -1, 6), (332.5, 0.5, 7), (335, -0.5, 5), (338, 1, 6), (340.5, 0, 5), (343, 0.8, 6)):
        y = max(yy for xx, yy in forme[2:11] if abs(xx - x) < 3.2) - 1
        t.ligne([(x, y), (x + dx, y + l)], (150, 120, 80), 0.7, alpha=0.9)
    # the loose thread (zone 12), coming off the torn edge
    t.ligne([(328.5, 166), (324, 172), (321.5, 182), (322.5, 193), (320.5, 203), (321.5, 213)],
            (176, 146, 96), 1.0)


def _chapeau(t):
    # zone 13: a brass wall hook with a wizard's pointed hat hanging on it, its tip flopping over
    laiton = (170, 130, 60)
    violet = (74, 48, 118)
    t.ombre((329, 126, 350, 141), 0.5, 2)
    t.ellipse((340.5, 114, 345.5, 119), boule(laiton, 342, 115, 3, brillance=0.3))   # the hook's rose
    t.ligne([(343, 117), (346, 121), (345.5, 126)], laiton, 1.4)
    t.poly([(330, 131), (334, 123), (337, 117), (339.5, 114), (341.5, 119), (344, 125), (345, 131)],
           boule(violet, 335, 121, 13, contraste=0.55))
    t.ligne([(339.5, 114.5), (336.5, 114), (333, 115.5), (331, 118.5)], fois(violet, 0.9), 2.2)
    t.ellipse((329.5, 117, 332.5, 120), (230, 200, 90))                   # a little bell at the tip
    t.rect((331.5, 126.5, 343.5, 129.5), (190, 150, 60))                   # gold band
    t.ellipse((326.5, 128.5, 347.5, 137.5), boule(fois(violet, 0.9), 334, 130, 12, contraste=0.5))
    t.ellipse((330, 129.5, 345, 133), fois(violet, 0.55))                   # inside of the brim
    t.ligne([(331.5, 126.5), (343.5, 126.5)], (230, 200, 110), 0.6, alpha=0.7)
    for x, y in ((337.5, 121), (340.5, 124.5), (335, 125)):                # stars
        t.ellipse((x - 0.9, y - 0.9, x + 0.9, y + 0.9), (240, 220, 120))
    t.arc((338, 116.5, 342, 120.5), 100, 280, (240, 220, 120), 0.8)      # a crescent moon


def _horloge(t):
    # zone 14: a tall grandfather clock stopped at midnight, standing in the corner behind the
    # cabinet: its hood and dial rise above the cabinet, its case shows on the cabinet's left,
    # so that all of it lies where a press answers for the clock
    bois = fibres((74, 42, 26), 380, force=0.2)
    t.ombre((232, 300, 252, 310), 0.6, 3)
    t.poly([(238, 186), (259, 186), (259, 300), (238, 300)], bois)
    t.rect((239.5, 188, 241, 300), (120, 80, 50), alpha=0.5)           # lit edge of the case
    t.poly([(236, 182), (261, 182), (262, 186), (235, 186)], (100, 64, 40))
    t.arc((238, 174, 259, 192), 180, 360, (100, 64, 40), 2.0)
    t.ellipse((246.5, 172, 250.5, 176), boule((190, 150, 70), 248, 173, 3, brillance=0.3))   # finial
    t.ellipse((240, 188, 257, 205), grad_v((210, 170, 80), (140, 100, 40), 188, 205))
    t.ellipse((242, 190, 255, 203), (222, 212, 184))
    for k in range(12):
        a = math.radians(k * 30)
        t.ellipse((248.5 + 5 * math.sin(a) - 0.5, 196.5 - 5 * math.cos(a) - 0.5,
                   248.5 + 5 * math.sin(a) + 0.5, 196.5 - 5 * math.cos(a) + 0.5), (40, 30, 20))
    t.ligne([(248.5, 196.5), (248.5, 191.5)], (20, 14, 10), 1.2)     # both hands on twelve
    t.ligne([(248.5, 196.5), (248.7, 192.5)], (20, 14, 10), 1.6)
    t.rect((236, 205, 261, 208), (100, 64, 40))                        # the hood's moulding
    # the trunk's glass door (its right half hidden by the cabinet), the still pendulum behind it
    t.rect((241, 213, 256, 282), (36, 22, 14))
    t.rect((242.5, 214.5, 254.5, 280.5), (70, 60, 54), alpha=0.5)
    t.ligne([(247.5, 215), (247.5, 250)], (150, 120, 60), 1.0)
    t.ellipse((242.5, 248, 250.5, 256), boule((200, 160, 70), 245, 250, 5, brillance=0.3))
    t.ligne([(243, 216), (245, 233)], (220, 220, 210), 0.7, alpha=0.3)
    # plinth standing on the floor
    t.rect((236, 290, 261, 303), (60, 36, 22))
    t.rect((236, 290, 261, 291.5), (100, 64, 40))
    t.rect((258, 186, 260, 300), (30, 18, 12), alpha=0.6)


def _table(t):
    # zone 7: a small side table with a vase of dried roses, all of it below the ghost's mist
    # (zone 29) so that the roses answer as roses
    bois = fibres((86, 52, 30), 390, vertical=False)
    t.ombre((170, 300, 232, 314), 0.5, 4)
    for x in (176, 218):
        t.rect((x, 217, x + 4, 306), cylindre((80, 48, 28), x, x + 4, 0.5, 0.1))
    t.rect((174, 258, 224, 261), (70, 42, 26))
    t.poly([(168, 210), (228, 210), (226, 215), (170, 215)], bois)
    t.rect((170, 215, 226, 219), (52, 32, 20))
    # the vase and the roses, dried and drooping
    t.poly([(194, 211), (191, 205), (193, 200), (194, 197), (202, 197), (203, 200), (205, 205), (202, 211)],
           boule((60, 90, 110), 195, 203, 8, brillance=0.3))
    t.ellipse((193.5, 196, 202.5, 198.5), (40, 60, 74))
    for x2, y2 in ((185, 195), (190, 190), (197, 188.5), (204, 190), (210, 194), (214, 199), (181, 200)):
        t.ligne([(198, 198), ((198 + x2) / 2, min(y2, 198) - 3), (x2, y2 + 2)], (96, 90, 48), 0.9)
        t.ellipse((x2 - 2.6, y2, x2 + 2.6, y2 + 4.6), boule((150, 56, 62), x2 - 1, y2 + 1, 4))
        t.ligne([(x2 - 1.5, y2 + 3.5), (x2 + 1.2, y2 + 4.2)], (60, 20, 24), 0.6)
    t.ellipse((208, 208.5, 212, 211), (100, 40, 40))          # fallen petals
    t.ellipse((213, 209, 216, 211), (90, 36, 36))


def _niche(t):
    # zone 34: a dark arched niche in the wall where Mycrolas pops out
    t.poly([(146, 172), (146, 142), (148, 136), (154, 133), (160, 136), (162, 142), (162, 172)], (60, 44, 34))
    t.poly([(148, 171), (148, 143), (150, 138), (154, 136), (158, 138), (160, 143), (160, 171)],
           grad_v((8, 6, 6), (22, 16, 14), 136, 171))
    t.rect((145, 171, 163, 174), (110, 90, 70))


def _mycrolas(t):
    # the merchant: a small hooded figure leaning out of the niche, a purse in his hand
    robe = (60, 50, 90)
    t.poly([(150, 171), (151, 150), (155, 140), (162, 139), (166, 146), (167, 171)], boule(robe, 156, 150, 16))
    t.poly([(152, 151), (153, 140), (158, 135), (164, 138), (166, 148), (160, 146)], boule(robe, 157, 140, 10))
    t.ellipse((156, 141, 164, 149), (20, 14, 16))
    t.ellipse((158, 143, 160, 145), (250, 210, 90))      # eyes glinting in the hood
    t.ellipse((161, 143, 163, 145), (250, 210, 90))
    t.ligne([(163, 156), (168, 152)], robe, 2.4)
    t.ellipse((165, 152, 171, 160), boule((170, 130, 60), 167, 154, 5, brillance=0.3))  # purse
    t.ellipse((167, 150, 169, 152), (110, 80, 40))
    t.ellipse((165, 146, 168, 149), (220, 190, 150))     # long nose poking out


def _fantome_brume(t):
    # zone 29: a faint wisp of cold pale mist near the wall
    def brume(t):
        for x, y, r in ((184, 177, 10), (190, 171, 7), (181, 167, 6), (193, 180, 8)):
            t.ellipse((x - r, y - r * 0.6, x + r, y + r * 0.6), (150, 170, 180), alpha=0.22, flou=3)
        t.ligne([(178, 181), (184, 173), (190, 168), (194, 161)], (170, 190, 200), 1.4, alpha=0.3, flou=1)
        t.ligne([(186, 183), (191, 176), (197, 172)], (170, 190, 200), 1.0, alpha=0.25, flou=1)
    t.lumineux(brume)


def _escalier(t):
    # zone 46: the stairs go up through a narrow arched opening in the back wall, steep, into the dark,
    # a candle's glow on the landing above; all that shows the stairs lies inside the zone
    x1, x2, cx, ca = 147, 174, 160.5, 234.5          # the frame's outer edges, the arch's centre
    ri = 10.0                                         # the opening: x 150.5-170.5, its arch up to 224.5
    g, r = 8.0, 8.5                                   # a step's depth and rise: a steep flight

    def vu(x, haut, z):
        """A point of the stairwell, haut above the floor and z behind the wall, as seen from the room."""
        k = 300 / (300 + z)
        return 190 + (x - 190) * k, PF[1] + (SOL - haut - PF[1]) * k

    def voute(rayon, bas):
        arc = [(cx - rayon * math.cos(math.radians(a)), ca - rayon * math.sin(math.radians(a)))
               for a in range(0, 181, 10)]
        return [(cx - rayon, bas)] + arc + [(cx + rayon, bas)]
    bois = (92, 60, 36)
    t.poly(voute(13.5, SOL), fibres(bois, 404, force=0.2))
    with t.decoupe((151, 225, 170, SOL)):      # inside the arch: its band covers the corners
        # the dark well, then its left wall, then the steps from the farthest down to the first
        t.poly(voute(ri, SOL), grad_v((12, 9, 8), (26, 18, 14), ca - ri, SOL))
        t.poly([vu(150.5, 0, 0), vu(150.5, 0, 200), vu(150.5, 260, 200), vu(150.5, 260, 0)],
               grad_v((34, 24, 20), (58, 42, 32), 200, SOL))
        for i in range(11, -1, -1):
            lum = 1.0 - 0.06 * i
            nez = vu(150.5, (i + 1) * r, i * g)
            pied = vu(150.5, i * r, i * g)
            t.poly([vu(150.5, (i + 1) * r, i * g), vu(190, (i + 1) * r, i * g), vu(190, i * r, i * g),
                    pied], fois((70, 54, 42), lum))                                        # riser
            t.poly([vu(150.5, (i + 1) * r, (i + 1) * g), vu(190, (i + 1) * r, (i + 1) * g),
                    vu(190, (i + 1) * r, i * g), nez], fois((150, 118, 82), lum))           # tread
            t.ligne([nez, vu(190, (i + 1) * r, i * g)], fois((176, 146, 104), lum), 0.6)  # worn nosing
        # the rail along the left wall, parallel to the flight
        t.ligne([vu(150.5, 26, 0), vu(150.5, 26 + 12 * r, 12 * g)], (120, 80, 44), 1.3)
        t.ligne([vu(150.5, 27, 0), vu(150.5, 27 + 12 * r, 12 * g)], (190, 150, 96), 0.5, alpha=0.8)
    # the threshold, a worn stone step standing out into the room
    t.poly([(147.5, 302), (173.5, 302), (174, 306), (147, 306)], texture((126, 112, 96), 0.12, 405))
    t.rect((147, 306, 174, 313), (80, 70, 60))
    t.ligne([(147, 306), (174, 306)], (170, 156, 136), 0.7)
    # the frame: its edges picked out, a carved keystone
    t.arc((cx - 13, ca - 13, cx + 13, ca + 13), 180, 360, fois(bois, 1.5), 0.8)
    t.arc((cx - ri - 0.6, ca - ri - 0.6, cx + ri + 0.6, ca + ri + 0.6), 180, 360, fois(bois, 0.4), 1.2)
    for x in (x1 + 0.5, x2 - 0.5):
        t.ligne([(x, ca), (x, 302)], fois(bois, 0.4), 1.0)
    t.ligne([(x1 + 2, ca), (x1 + 2, 302)], fois(bois, 1.5), 0.8)
    t.ligne([(x2 - 3.6, ca), (x2 - 3.6, 302)], fois(bois, 0.4), 1.2)
    t.poly([(cx - 2.5, 221), (cx + 2.5, 221), (cx + 2, 226.5), (cx - 2, 226.5)], fois(bois, 1.3))
    t.lumineux(lambda t: t.halo(cx + 3, ca - 4, 16, (120, 84, 34), 1.0, box=(cx - ri, ca - ri, cx + ri, 266)))


def _portrait_vorgal(t):
    # on the left wall: the master of the house, seen at a slant (scenery)
    cadre = [(22, 30), (104, 46), (104, 128), (22, 132)]
    t.poly([(x + 3, y + 4) for x, y in cadre], (0, 0, 0), alpha=0.4, flou=3)
    t.poly(cadre, grad_v((170, 130, 56), (90, 64, 26), 30, 132))
    toile = [(28, 37), (98, 51), (98, 123), (28, 126)]
    t.poly(toile, grad_v((40, 34, 50), (20, 16, 24), 37, 126))
    # a hooded sorcerer with a long white beard and glowing eyes
    t.poly([(44, 126), (48, 84), (60, 64), (74, 62), (84, 78), (88, 124)], (50, 30, 70))
    t.poly([(52, 82), (58, 66), (72, 64), (80, 80), (76, 96), (56, 96)], (70, 44, 90))
    t.ellipse((58, 72, 76, 90), (190, 160, 130))
    t.poly([(58, 84), (76, 84), (72, 112), (66, 118), (60, 110)], (220, 216, 206))
    t.ellipse((61, 77, 65, 80), (240, 200, 60))
    t.ellipse((69, 77, 73, 80), (240, 200, 60))
    t.ligne([(60, 75), (65, 77)], (30, 20, 20), 1.0)
    t.ligne([(69, 77), (74, 75)], (30, 20, 20), 1.0)
    t.poly(toile, (150, 120, 90), alpha=0.12)


def _appliques(t):
    # candle sconces: the living room's warm candlelight
    for cx, cy in APPLIQUES:
        t.ellipse((cx - 4, cy + 14, cx + 4, cy + 22), (150, 114, 50))
        t.ligne([(cx, cy + 20), (cx, cy + 32)], (120, 90, 40), 1.6)
        t.ellipse((cx - 6, cy + 12, cx + 6, cy + 16), (170, 130, 60))
        t.rect((cx - 2, cy + 2, cx + 2, cy + 13), cylindre((236, 226, 196), cx - 2, cx + 2, 0.3, 0.2))
        t.ligne([(cx, cy + 2), (cx, cy)], (40, 30, 20), 0.6)
        t.lumineux(lambda t, cx=cx, cy=cy: (flamme(t, cx, cy + 0.5, 9, 4),
                                            t.halo(cx, cy - 2, 18, (110, 80, 30), 1.0)))


def _porte(t):
    # zones 43 and 44: the tall door to the library, half open onto darkness
    t.rect((489, 64, 541, 308), fibres((70, 46, 30), 410, force=0.2))     # frame
    t.rect((489, 64, 541, 70), (100, 70, 44))
    t.rect((495, 72, 536, 304), grad_v((8, 8, 12), (18, 16, 18), 72, 304))
    # the library beyond, barely seen: shelves of books in a cold glimmer
    rnd = random.Random(412)
    for y in (128, 168, 208, 248):
        t.rect((498, y, 530, y + 2), (30, 28, 34))
        x = 499
        while x < 529:
            w = rnd.uniform(2, 4)
            hh = rnd.uniform(22, 34)
            c = rnd.choice(((34, 30, 44), (40, 28, 28), (26, 36, 32), (44, 40, 36)))
            t.rect((x, y - hh, x + w - 0.5, y), c)
            x += w
    t.rect((495, 72, 536, 304), grad_h((0, 0, 0), (0, 0, 0), 495, 536), alpha=0.35)
    t.ellipse((505, 150, 535, 260), (60, 70, 110), alpha=0.12, flou=10)   # a little moonlight
    t.rect((492, 72, 496, 304), (34, 22, 14))
    t.rect((495, 296, 536, 304), (22, 18, 16))                              # threshold
    # the door leaf, swung towards the room: its face and its edge (zone 44) catch the light
    t.poly([(527, 74), (543, 66), (543, 312), (527, 303)], fibres((92, 60, 38), 411, force=0.25))
    t.poly([(530, 96), (543, 92), (543, 180), (530, 182)], (0, 0, 0), alpha=0.18)
    t.poly([(530, 196), (543, 194), (543, 290), (530, 286)], (0, 0, 0), alpha=0.18)
    t.poly([(527, 74), (530, 73), (530, 303), (527, 303)], (140, 100, 64))
    for y in (104, 266):
        t.poly([(531, y), (543, y - 3), (543, y + 2), (531, y + 4)], (46, 42, 40))
    t.ellipse((536, 160, 542, 170), boule((190, 150, 70), 538, 163, 4, brillance=0.4))


def _cheminee(t, etat):
    pierre = (104, 98, 92)
    # the chimney breast: wood panelling on both sides, the secret panel in the middle
    haut = PLAFOND(420) + 13
    t.rect((346, haut, 494, 187), fibres((82, 52, 32), 420, force=0.16))
    for x1, x2 in ((350, 390), (470, 490)):
        for y1, y2 in ((78, 142), (146, 184)):
            cadre_relief(t, (x1, y1, x2, y2), (82, 52, 32), 2, 1.35, 0.5)
            t.rect((x1 + 4, y1 + 4, x2 - 4, y2 - 4), (0, 0, 0), alpha=0.08)
    t.rect((346, haut, 349, 187), (36, 22, 14))
    t.rect((491, haut, 494, 187), (40, 26, 16))
    # skull-faced clock (zone 25)
    t.rect((431, 72, 457, 101), fibres((60, 38, 24), 421))
    cadre_relief(t, (431, 72, 457, 101), (60, 38, 24), 1)
    t.ellipse((434, 74, 454, 94), boule((214, 204, 180), 441, 80, 12))
    t.ellipse((437, 80, 443, 86), (30, 24, 20))
    t.ellipse((445, 80, 451, 86), (30, 24, 20))
    t.poly([(444, 87), (442, 90), (446, 90)], (40, 30, 24))
    for x in range(439, 450, 2):
        t.rect((x, 91, x + 1, 93), (40, 30, 24))
    t.ligne([(444, 84), (444, 76)], (150, 40, 30), 0.8, alpha=0.9)
    t.ligne([(444, 84), (449, 86)], (150, 40, 30), 0.8, alpha=0.9)
    t.ligne([(444, 94), (444, 99)], (180, 150, 70), 0.8)
    # the panel (zone 32)
    ouvert = etat.get("panneau")
    with t.decoupe(commun.dans_la_salle("PANNEAU_OUVERT_COFFRE_FERME")):
        if not ouvert:
            t.rect((393, 103, 467, 180), fibres((96, 62, 38), 422, force=0.2))
            cadre_relief(t, (393, 103, 467, 180), (96, 62, 38), 3, 1.3, 0.45)
            cadre_relief(t, (400, 110, 460, 173), (96, 62, 38), 2, 0.55, 1.3)
            # carved rosette
            t.ellipse((421, 132, 439, 150), boule((110, 74, 44), 427, 138, 10))
            for k in range(8):
                a = math.radians(k * 45)
                t.ellipse((430 + 6 * math.cos(a) - 2, 141 + 6 * math.sin(a) - 2,
                           430 + 6 * math.cos(a) + 2, 141 + 6 * math.sin(a) + 2), (70, 46, 28))
            t.ligne([(467, 104), (467, 180)], (20, 12, 8), 1.0)
        else:
            # the panel slid aside: a niche in the stone with a small iron-bound chest
            t.rect((393, 103, 467, 180), (30, 24, 20))
            t.rect((397, 107, 463, 178), texture((70, 62, 56), 0.2, 423))
            t.rect((397, 107, 463, 118), (0, 0, 0), alpha=0.5, flou=3)
            t.rect((397, 107, 404, 178), (0, 0, 0), alpha=0.35, flou=2)
            t.rect((393, 103, 398, 180), fibres((96, 62, 38), 424))              # panel edge, slid left
            cx1, cx2 = 419, 457
            t.ombre((cx1 - 3, 152, cx2 + 5, 162), 0.6, 2)
            if etat.get("coffre") == "ouvert":
                t.poly([(cx1, 127), (cx2, 127), (cx2 - 3, 115), (cx1 + 3, 115)], fibres((96, 60, 34), 425))
                t.rect((cx1, 127, cx2, 131), (20, 14, 10))
                t.rect((cx1 + 2, 129, cx2 - 2, 140), grad_v((10, 8, 8), (40, 30, 20), 129, 140))
                t.halo(438, 134, 12, (60, 80, 110), 0.8, box=(cx1, 129, cx2, 141))   # the soul's glow
            else:
                t.ellipse((cx1, 124, cx2, 142), fibres((96, 60, 34), 425))   # rounded lid
                t.rect((cx1, 133, cx2, 140), fibres((96, 60, 34), 425))
            t.rect((cx1, 138, cx2, 158), fibres((104, 66, 38), 426, vertical=False))
            for x in (cx1 + 3, cx2 - 6):
                t.rect((x, 124 if etat.get("coffre") != "ouvert" else 138, x + 3, 158), (60, 60, 64))
            t.rect((cx1, 138, cx2, 141), (60, 60, 64))
            t.rect((435, 141, 441, 149), (150, 120, 50))
            t.rect((437, 144, 439, 147), (20, 16, 12))
    # stone surround of the fireplace
    pierres = texture(pierre, 0.16, 430, echelles=(16, 8, 4, 2), grain=6)
    blocs(t, (364, 202, 491, 304), pierre, 431, rang=17, largeurs=(16, 22))
    # left and right jambs (zones 18, 20 to 22): a shadowed inner edge
    for x1, x2 in ((364, 384), (475, 491)):
        t.rect((x2 - 2, 203, x2, 304), (30, 26, 22), alpha=0.5)
        t.rect((x1, 203, x1 + 1.5, 304), (170, 160, 146), alpha=0.25)
    # carved stone rose (zone 22)
    t.ellipse((476, 224, 490, 238), boule(pierre, 481, 229, 7))
    for k in range(6):
        a = math.radians(k * 60 + 30)
        t.ellipse((483 + 4 * math.cos(a) - 2, 231 + 4 * math.sin(a) - 2,
                   483 + 4 * math.cos(a) + 2, 231 + 4 * math.sin(a) + 2), fois(pierre, 1.15))
    t.ellipse((481, 229, 485, 233), fois(pierre, 0.6))
    # the opening: an arch black with soot
    t.poly([(384, 283), (384, 214), (392, 206), (467, 206), (475, 214), (475, 283)],
           grad_v((12, 10, 10), (34, 28, 24), 206, 283))
    t.poly([(390, 283), (392, 222), (467, 222), (469, 283)], (0, 0, 0), alpha=0.35, flou=3)
    t.ligne([(384, 214), (392, 206), (467, 206), (475, 214)], (60, 54, 48), 1.5)
    # mantel shelf (zone 19): carved stone with a lip
    t.rect((366, 187, 490, 192), fois(pierre, 1.2))
    t.rect((369, 192, 487, 202), pierres)
    for x in range(374, 486, 10):
        t.ellipse((x, 194.5, x + 5, 199.5), fois(pierre, 0.75))
    t.rect((366, 192, 490, 193), (50, 44, 40))
    t.rect((369, 202, 487, 204), (30, 26, 22), alpha=0.8)
    # hearth (zone 23): stone slab, ashes, a poker
    t.rect((380, 283, 485, 301), fois(pierre, 0.9))
    t.rect((380, 283, 485, 285), fois(pierre, 1.25))
    t.ellipse((392, 280, 468, 292), (90, 86, 82), alpha=0.9)
    # the poker lies on the hearth, inside the hearth's zone rather than against the jamb
    t.ligne([(404, 297.5), (455, 294)], (0, 0, 0), 2.0, alpha=0.35, flou=1)
    t.ligne([(404, 296.5), (455, 293)], (40, 40, 44), 1.6)
    t.ligne([(404, 296.5), (400, 293.5), (402.5, 290.5)], (40, 40, 44), 1.4)
    t.ligne([(405, 295.6), (454, 292.2)], (120, 120, 126), 0.5, alpha=0.6)
    t.ellipse((454.5, 290, 461.5, 296.5), (90, 80, 60))
    t.ellipse((456.5, 292, 459.5, 294.5), fois(pierre, 0.9))


def _candelabre(t, cx, lit, boite):
    # a candle in a brass stick on the mantelpiece (zones 40, 41), lit only inside its piece
    t.ellipse((cx - 6, 182, cx + 6, 188), boule((180, 140, 60), cx - 2, 183, 6, brillance=0.3))
    t.rect((cx - 1.5, 170, cx + 1.5, 185), cylindre((170, 130, 56), cx - 1.5, cx + 1.5, 0.5, 0.2))
    t.ellipse((cx - 5, 167, cx + 5, 172), boule((180, 140, 60), cx - 1, 168, 5, brillance=0.3))
    t.rect((cx - 2.8, 158, cx + 2.8, 169), cylindre((226, 214, 184), cx - 2.8, cx + 2.8, 0.35, 0.2))
    t.ellipse((cx - 2.8, 156.5, cx + 2.8, 159.5), (236, 226, 200))
    t.ligne([(cx + 2.3, 160), (cx + 2.6, 165)], (240, 232, 210), 0.9)        # wax drip
    t.ligne([(cx, 158), (cx + 0.3, 154.5)], (30, 24, 20), 0.8)              # wick
    if lit:
        # the light stays in the candle's piece, fading out before its edges
        t.lumineux(lambda t: t.fondu(boite, lambda t: (t.halo(cx, 151, 8, (120, 90, 30), 1.0),
                                                       t.halo(cx, 163, 10, (60, 40, 10), 0.6),
                                                       flamme(t, cx + 0.3, 155.5, 9.5, 4.4)), 3))


def _lampe(t, allumee):
    # zone 42: an oil lamp in the style of a genie's lamp, on a tall stand
    laiton = (176, 134, 58)
    x = 291.5   # axis of the stand
    t.ombre((x - 14, 206, x + 16, 214), 0.6, 2)
    t.ellipse((x - 9, 204, x + 11, 212), boule(laiton, x - 3, 206, 10, brillance=0.3))
    t.rect((x - 0.5, 150, x + 2.5, 207), cylindre(laiton, x - 0.5, x + 2.5, 0.5, 0.3))
    for y in (162, 180, 196):
        t.ellipse((x - 3, y, x + 5, y + 4), boule(laiton, x - 1, y + 1, 4, brillance=0.3))
    t.ellipse((x - 6, 146, x + 8, 152), boule(laiton, x - 2, 147, 7))
    # the lamp itself: a flattened belly, a curved spout, a handle and a lid
    t.ellipse((x - 10, 134, x + 10, 148), boule(laiton, x - 4, 137, 12, brillance=0.35))
    t.poly([(x + 8, 138), (x + 11, 134.5), (x + 12.5, 133), (x + 12.5, 136.5), (x + 9, 143)], laiton)
    t.arc((x - 14, 134, x - 5, 144), 90, 270, fois(laiton, 0.8), 1.6)
    t.ellipse((x - 4, 129, x + 4, 136), boule(laiton, x - 2, 130, 5, brillance=0.4))
    t.ellipse((x - 1.5, 125, x + 1.5, 129), boule(laiton, x - 0.5, 126, 2))
    t.ligne([(x - 9, 142), (x + 9, 142)], (110, 80, 30), 0.6)
    if allumee:
        # the spout is short so that the flame and its light fit in the lamp's piece, fading out
        # before its edges
        t.lumineux(lambda t: t.fondu(commun.dans_la_salle("LAMPE_ALLUMEE"), lambda t: (
            t.halo(x + 12, 129, 13, (150, 110, 40), 1.0),
            t.halo(x, 140, 16, (70, 50, 16), 0.8),
            flamme(t, x + 12.8, 133.5, 9.5, 4.6, coeur=(255, 246, 210), milieu=(255, 200, 80),
                   bord=(230, 110, 30), penche=-1)), 4))


def _fissure(t, medaillon):
    # zone 31: a narrow crack in the wall (the medallion glints inside until taken)
    t.poly([(317, 131), (320, 135), (318, 140), (322, 145), (319, 149), (316, 149), (317, 144), (313, 139),
            (316, 135)], (10, 6, 6))
    t.ligne([(317, 131), (314, 126)], (30, 14, 14), 0.7)
    t.ligne([(319, 149), (323, 154)], (30, 14, 14), 0.7)
    t.ligne([(320, 135), (323, 134), (325, 131)], (30, 14, 14), 0.6)
    t.ligne([(316, 135), (313, 139)], (150, 80, 70), 0.5, alpha=0.6)
    if medaillon:
        with t.decoupe(commun.dans_la_salle("MEDAILLON_DANS_LA_FENTE")):
            t.ellipse((315, 138, 321, 144), boule((230, 180, 60), 317, 140, 3, brillance=0.6))
            t.ellipse((317, 140, 319, 142), (150, 100, 30))
            t.lumineux(lambda t: (t.halo(318, 141, 6, (110, 80, 20), 1.0),
                                  t.ligne([(320, 139), (322.5, 136.5)], (255, 240, 180), 0.5, alpha=0.8)))


def _cadran_couleurs():
    """Handle colours of the two dials by position; position 0 is the plain brass rest."""
    gauche = [(150, 140, 120), (200, 40, 36), (230, 120, 30), (140, 60, 170), (40, 80, 220)]   # 4: blue
    droite = [(150, 140, 120), (210, 60, 150), (240, 210, 40), (110, 60, 40), (230, 120, 30)]  # 2: yellow
    return gauche, droite


def _cadran(t, x, pos, couleur):
    # a dial: a brass plate with a slot; its handle turns through the colours
    t.rect((x, 246, x + 7, 271), boule((150, 112, 48), x + 2, 252, 14, contraste=0.5))
    t.ligne([(x + 3.5, 250), (x + 3.5, 267)], (40, 28, 16), 1.4)
    y = 250 + pos * 4.2
    t.ellipse((x + 0.6, y - 2.8, x + 6.4, y + 3.2), boule(couleur, x + 2.6, y - 1, 4, brillance=0.35))
    t.ellipse((x + 2.4, y - 1.2, x + 4.0, y + 0.4), (255, 250, 240), alpha=0.5)


def _cabinet(t, etat):
    # zones 36 to 39: a heavy dark cabinet with two coloured dials and a brass button on top
    bois = fibres((58, 34, 22), 440, force=0.2)
    bois_h = fibres((66, 40, 26), 441, vertical=False, force=0.2)
    ouvert = etat.get("cabinet", 0)
    # it fills its zone from the left edge, in front of the clock, so that the clock shows
    # only where a press answers for the clock
    t.ombre((244, 300, 368, 316), 0.7, 4)
    # top surface, seen a little from above
    t.poly([(247, 216), (251, 208), (356, 208), (360, 216)], bois_h)
    t.rect((246, 216, 362, 221), fois((66, 40, 26), 1.2))
    t.rect((246, 221, 362, 222), (20, 12, 8))
    # the body
    t.rect((248, 222, 359, 300), bois)
    t.rect((246, 300, 362, 308), (40, 24, 16))
    for x in (249, 352):
        t.rect((x, 300, x + 6, 309), (34, 20, 12))
    if not ouvert:
        for x1, x2 in ((251, 302), (307, 358)):
            cadre_relief(t, (x1, 226, x2, 297), (58, 34, 22), 2, 1.4, 0.45)
            cadre_relief(t, (x1 + 6, 232, x2 - 6, 291), (58, 34, 22), 1, 0.5, 1.3)
        t.rect((302, 226, 307, 297), (24, 14, 8))
        # carved grimacing face on each door
        for cx in (276, 333):
            t.ellipse((cx - 6, 276, cx + 6, 287), boule((70, 42, 26), cx - 2, 279, 8))
            t.ellipse((cx - 4, 279, cx - 1.5, 281.5), (20, 12, 8))
            t.ellipse((cx + 1.5, 279, cx + 4, 281.5), (20, 12, 8))
        # the dials on a brass plate between the doors
        t.rect((293, 243, 316, 275), boule((120, 90, 40), 300, 250, 30, contraste=0.4))
        t.rect((293, 243, 316, 245), (180, 140, 60))
        g, d = _cadran_couleurs()
        pg, pd = etat.get("cadran_g", 0), etat.get("cadran_d", 0)
        with t.decoupe(commun.dans_la_salle("CADRAN_GAUCHE")):
            _cadran(t, 296, pg, g[pg])
        with t.decoupe(commun.dans_la_salle("CADRAN_DROIT")):
            _cadran(t, 305, pd, d[pd])
    else:
        _cabinet_ouvert(t, ouvert)
    _bouton(t, etat.get("bouton"))


def _cabinet_ouvert(t, ouvert):
    with t.decoupe(commun.dans_la_salle("MEUBLE_OUVERT")):
        # doors flung open: the leaves stand at both ends, the inside shows two shelves
        # the back boards, brown enough for the black compost to show against them
        t.rect((252, 224, 356, 299), fibres((52, 36, 24), 446, force=0.2, pas=13))
        t.rect((252, 224, 356, 299), grad_v((0, 0, 0), (0, 0, 0), 224, 299), alpha=0.3)
        t.rect((252, 224, 356, 236), (0, 0, 0), alpha=0.45, flou=3)
        t.rect((252, 252, 356, 256), fibres((70, 44, 28), 442, vertical=False))
        t.rect((252, 256, 356, 258), (0, 0, 0), alpha=0.6)
        t.rect((252, 224, 258, 299), (0, 0, 0), alpha=0.4, flou=2)
        # the leaves swung back against the sides, seen edge-on
        t.poly([(252, 222), (246, 224), (246, 306), (252, 300)], fibres((70, 42, 26), 443))
        t.poly([(252, 222), (250, 223), (250, 301), (252, 300)], (30, 18, 10))
        t.poly([(356, 222), (363, 224), (363, 306), (356, 300)], fibres((70, 42, 26), 444))
        t.poly([(356, 222), (358, 223), (358, 301), (356, 300)], (30, 18, 10))
        # inside, lower shelf (zone 39 moved): jars and a dusty skull
        t.rect((300, 286, 342, 290), fibres((70, 44, 28), 445, vertical=False))
        for x, c in ((304, (70, 100, 60)), (315, (110, 70, 40))):
            t.rect((x, 268, x + 9, 286), boule(c, x + 3, 274, 9, brillance=0.3))
            t.rect((x - 0.5, 265, x + 9.5, 268), (120, 90, 60))
        t.ellipse((327, 271, 341, 286), boule((200, 190, 160), 331, 275, 8))
        t.ellipse((330, 276, 333, 279), (20, 16, 12))
        t.ellipse((335, 276, 338, 279), (20, 16, 12))
        t.ligne([(300, 262), (342, 262)], (190, 186, 176), 0.5, alpha=0.3)      # cobweb
        # the evil compost (zone 38 moved): a heap of black earth smoking on the upper shelf
        if ouvert == 1:
            tas = [(280.5, 252), (281.5, 247), (284.5, 242.5), (290, 239.5), (295, 239.5), (300.5, 242.5),
                   (303.5, 247), (304.5, 252)]
            t.poly(tas, boule((34, 30, 30), 290, 243, 12, contraste=0.5, brillance=0.12))
            rnd = random.Random(447)
            for _ in range(14):                                     # crumbs catching the light
                x, y = rnd.uniform(284, 302), rnd.uniform(244, 251)
                t.ellipse((x - 0.7, y - 0.6, x + 0.7, y + 0.6), (84, 76, 72), alpha=0.8)
            t.ellipse((288, 247, 291, 249.5), (12, 10, 10))       # holes it breathes through
            t.ellipse((296, 245, 298.5, 247), (12, 10, 10))

            def fumee(t):
                t.ellipse((285, 234, 301, 244), (150, 146, 150), alpha=0.12, flou=2)
                for pts, a in (([(289, 242), (287, 238.5), (289.5, 235.5), (288, 232)], 0.5),
                               ([(297, 243), (299, 239.5), (296.5, 236.5), (298.5, 233)], 0.45),
                               ([(293, 241), (294, 237), (292, 234)], 0.35)):
                    t.ligne(pts, (196, 192, 196), 2.2, alpha=a, flou=1.0)
            t.lumineux(fumee)
        # the lower part of the upper shelf, jars
        t.rect((266, 238, 276, 252), boule((90, 60, 100), 269, 242, 8))
        t.rect((265.5, 236, 276.5, 238), (120, 90, 60))


def _bouton(t, enfonce):
    # zone 36: a round brass button on the top of the cabinet, set with a green stone
    with t.decoupe(commun.dans_la_salle("BOUTON_DU_MEUBLE_ENFONCE")):
        t.ellipse((265, 206, 279, 212), (30, 20, 12))
        t.rect((268, 200, 276, 209), cylindre((120, 90, 40), 268, 276, 0.5, 0.2))
        yb = 199 if enfonce else 194
        t.ellipse((266, yb, 278, yb + 8), boule((190, 150, 60), 270, yb + 2, 7, brillance=0.5))
        if enfonce:
            t.ellipse((266, yb, 278, yb + 8), (60, 140, 70), alpha=0.35)
        t.ellipse((269, yb + 1.5, 274, yb + 4), (60, 150, 70), alpha=0.7)   # a green stone set in it


def _gardien(t):
    # the keeper of the stairs: a hunched gnome-like man in a long coat, sad, blocking the stairs
    manteau = (74, 80, 100)
    with t.decoupe(commun.dans_la_salle("GARDIEN_DE_L_ESCALIER")):
        t.ombre((168, 334, 224, 341), 0.7, 1.2)           # ends inside the cell: no cut edge
        t.poly([(173, 341), (177, 300), (179, 272), (186, 258), (199, 254), (212, 259), (219, 276),
                (222, 304), (225, 341)], boule(manteau, 190, 275, 50, contraste=0.55))
        t.ligne([(198, 266), (197, 339)], fois(manteau, 0.55), 1.2)
        for y in (276, 290, 304):
            t.ellipse((199.5, y, 203.5, y + 4), (160, 140, 80))
        t.poly([(173, 341), (178, 331), (225, 331), (225, 341)], fois(manteau, 0.7))
        t.ellipse((179, 336, 196, 344), (40, 30, 24))
        t.ellipse((203, 336, 221, 344), (40, 30, 24))
        # arms hanging, big hands; the left one kept clear of the stairs' zone (46), which lies on top
        t.poly([(185, 262), (179, 278), (176, 300), (182, 302), (186, 280)], boule(manteau, 181, 276, 20))
        t.poly([(212, 262), (219, 278), (222, 300), (216, 302), (212, 280)], boule(manteau, 217, 276, 20))
        peau = (196, 160, 130)
        t.ellipse((174, 298, 185, 308), boule(peau, 178, 301, 6))
        t.ellipse((215, 298, 226, 308), boule(peau, 219, 301, 6))
        # the head, sunk between the shoulders: long nose, drooping eyes, a red cap
        t.ellipse((184, 231, 210, 258), boule(peau, 192, 239, 15))
        t.ellipse((181, 240, 187, 249), boule(peau, 183, 243, 4))
        t.ellipse((207, 240, 213, 249), boule(peau, 209, 243, 4))
        t.poly([(196, 243), (200, 243), (201, 254), (196, 252)], boule((210, 150, 130), 197, 247, 6))
        t.ligne([(189, 242), (194, 244.5)], (40, 24, 20), 1.1)
        t.ligne([(202, 244.5), (207, 242)], (40, 24, 20), 1.1)
        t.ellipse((190, 244, 193, 247), (30, 20, 18))
        t.ellipse((203, 244, 206, 247), (30, 20, 18))
        t.ligne([(192, 248), (191.5, 252)], (150, 200, 230), 0.9, alpha=0.8)     # a tear
        # grey beard, and the sad mouth in it
        t.poly([(187, 253), (209, 253), (205, 266), (198, 272), (191, 266)], boule((160, 156, 150), 195, 258, 12))
        t.arc((192, 254, 204, 261), 200, 340, (70, 40, 40), 1.0)
        t.poly([(183, 237), (186, 227), (196, 222), (206, 226), (211, 237)], boule((120, 42, 40), 193, 226, 14))
        t.poly([(204, 226), (213, 222), (218, 230), (210, 231)], (120, 42, 40))
        t.ellipse((214, 226, 221, 233), (200, 190, 150))


def _genie(t, image):
    # the Genie of Fire: a small figure of flames on the floor (two frames)
    cx, bas = 312, 382
    dec = 0 if image == 0 else 1.5
    ya = -5 if image == 0 else 2

    def corps(t):
        t.ellipse((296, 372, 330, 379.5), (255, 150, 50), alpha=0.35, flou=1.4)   # ends inside the cell
        queue = [(cx - 6, bas - 8), (cx - 12 + dec, bas - 2), (cx - 3, bas - 4), (cx + 2, bas),
                 (cx + 8 - dec, bas - 4), (cx + 13, bas - 1), (cx + 7, bas - 10)]
        tronc = [(cx - 7, bas - 10), (cx - 11, bas - 24), (cx - 9, bas - 36), (cx + 9, bas - 36),
                 (cx + 11, bas - 24), (cx + 7, bas - 10)]
        t.poly(queue + list(reversed(tronc)), radial((255, 230, 120), (230, 80, 20), cx, bas - 22, 20))
        t.poly(tronc, radial((255, 240, 160), (240, 120, 30), cx, bas - 26, 14))
        t.ligne([(cx - 8, bas - 32), (cx - 17, bas - 40 + ya), (cx - 20, bas - 47 + ya)], (250, 150, 40), 3.4)
        t.ligne([(cx + 8, bas - 32), (cx + 17, bas - 40 - ya), (cx + 19, bas - 47 - ya)], (250, 150, 40), 3.4)
        t.ellipse((cx - 23, bas - 51 + ya, cx - 17, bas - 45 + ya), (255, 220, 120))
        t.ellipse((cx + 16, bas - 51 - ya, cx + 22, bas - 45 - ya), (255, 220, 120))
        t.ellipse((cx - 8, bas - 49, cx + 8, bas - 33), radial((255, 236, 170), (240, 140, 40), cx - 2, bas - 44, 10))
        cheveux = [(cx - 8, bas - 43), (cx - 9, bas - 52), (cx - 4, bas - 49), (cx - 1 + dec, bas - 56),
                   (cx + 3, bas - 50), (cx + 8 - dec, bas - 54), (cx + 8, bas - 43)]
        t.poly(cheveux, (250, 110, 30))
        t.ellipse((cx - 5, bas - 44, cx - 2, bas - 41), (120, 20, 10))
        t.ellipse((cx + 2, bas - 44, cx + 5, bas - 41), (120, 20, 10))
        t.arc((cx - 4, bas - 42, cx + 4, bas - 36), 20, 160, (140, 30, 10), 1.0)
    with t.decoupe(commun.dans_la_salle("GENIE", commun.images("GENIE") - 1)):     # the narrower frame fits both
        t.lumineux(corps)


def _feu(t, niveau):
    """The magic fire, green-tinted; niveau -1 is the quiet fire of the room, 0..5 the blaze frames.

    Its frames are shown in a rectangle over the room, so everything it lights fades to nothing
    before the rectangle's edges: no glow ends on a hard line.
    """
    boite = commun.dans_la_salle("FEU")
    with t.decoupe(boite):
        t.poly([(394, 280), (398, 272), (446, 269), (449, 277), (445, 282), (396, 283)],
               fibres((70, 44, 28), 450, vertical=False))
        t.poly([(402, 275), (414, 265), (442, 276), (436, 281), (408, 279)],
               fibres((60, 38, 24), 451, vertical=False))
        if niveau < 0:
            h, n = 30, 5
        else:
            h, n = 27 + niveau * 4.2, 5 + niveau // 2
        rnd = random.Random(460 + max(niveau, 0) * 7 + (100 if niveau < 0 else 0))
        cx, base = 421, 277

        def lueur(t, cy, rx, ry, couleur, force, additive):
            """A glow that falls to zero on its ellipse, which stays inside the fire's rectangle."""
            x1, y1, x2, y2 = t._bornes(cx - rx, cy - ry, cx + rx, cy + ry)
            Y, X = np.mgrid[y1:y2, x1:x2].astype(np.float32)
            k = np.clip(1 - ((X - cx) / rx) ** 2 - ((Y - cy) / ry) ** 2, 0, 1) ** 1.6 * force
            if additive:
                t.a[y1:y2, x1:x2] += k[..., None] * _rgb(couleur)
            else:
                t.peindre((x1, y1, x2, y2), k, couleur)

        def flammes(t):
            x1, y1, x2, y2 = boite
            lueur(t, base - h * 0.35, 25, min(h * 0.5 + 12, base - h * 0.35 - y1 - 3), (40, 120, 70), 0.3, False)
            t.ellipse((396, 272, 446, 284), (255, 130, 50), alpha=0.55, flou=2)       # embers
            for i in range(n):
                x = cx + (i - (n - 1) / 2) * (36 / n) + rnd.uniform(-2, 2)
                hh = h * rnd.uniform(0.6, 1.0) * (1 - abs(i - (n - 1) / 2) / n * 0.7)
                flamme(t, x, base, hh, 10 + h * 0.12, coeur=(250, 255, 210), milieu=(160, 240, 100),
                       bord=(40, 160, 100), penche=rnd.uniform(-3, 3), alpha=0.9)
            flamme(t, cx, base + 2, h * 0.55, 24, coeur=(255, 250, 215), milieu=(210, 245, 120),
                   bord=(80, 190, 100), alpha=0.85)
            if niveau > 0:
                # the blaze: a brighter heart and sparks flying up
                cy = base - h * 0.4
                lueur(t, cy, 24, min(22 + 2 * niveau, cy - y1 - 3), (20 + 8 * niveau, 40 + 10 * niveau, 20),
                      1.0, True)
            for _ in range(max(0, niveau) * 3):
                x, y = rnd.uniform(400, 442), rnd.uniform(max(234, base - h - 10), base - h * 0.4)
                t.ellipse((x - 0.9, y - 0.9, x + 0.9, y + 0.9), (220, 255, 170))
        # whatever still reaches the edges fades out before them
        t.lumineux(lambda t: t.fondu(boite, flammes, 6))


def _fantome(t, k):
    # ghost frame k (0 to 5): a pale phantom rising out of the cold mist, bigger at each frame
    s = 0.38 + 0.124 * k
    cx, bas = 181, 184
    h = 74 * s
    top = bas - h

    def corps(t):
        a = 0.5 + 0.07 * k
        t.ellipse((cx - 0.42 * h, top - 0.05 * h, cx + 0.42 * h, bas), (150, 200, 230), alpha=0.16, flou=4)
        # a sheet-like body with a wavy tail curling down into the mist
        pts = []
        for i in range(21):
            u = i / 20
            y = top + 0.3 * h + u * 0.7 * h
            demi = 0.27 * h * (1 - u) ** 0.8 + 1.2
            onde = math.sin(u * 9 + k) * 0.05 * h
            pts.append((cx + demi + onde + u * 0.12 * h, y))
        gauche = []
        for i in range(21):
            u = i / 20
            y = top + 0.3 * h + u * 0.7 * h
            demi = 0.27 * h * (1 - u) ** 0.8 + 1.2
            onde = math.sin(u * 9 + k + 1.5) * 0.06 * h
            gauche.append((cx - demi + onde + u * 0.12 * h, y))
        t.poly(pts + list(reversed(gauche)), radial((226, 238, 246), (150, 190, 214), cx, top + 0.3 * h, 0.6 * h),
               alpha=a)
        # arms reaching out, asking
        for sgn in (-1, 1):
            t.ligne([(cx + sgn * 0.2 * h, top + 0.36 * h), (cx + sgn * 0.36 * h, top + 0.3 * h),
                     (cx + sgn * 0.42 * h, top + 0.2 * h)], (210, 228, 240), max(1.5, 0.07 * h), alpha=a)
        t.ellipse((cx - 0.21 * h, top, cx + 0.21 * h, top + 0.4 * h),
                  radial((236, 244, 250), (170, 204, 226), cx - 0.05 * h, top + 0.12 * h, 0.25 * h), alpha=a + 0.1)
        # hollow eyes and a mouth moaning "ooh"
        e = max(1.0, 0.05 * h)
        for sx in (-0.08, 0.08):
            t.ellipse((cx + sx * h - e, top + 0.15 * h - e * 1.3, cx + sx * h + e, top + 0.15 * h + e * 1.3),
                      (20, 30, 50), alpha=0.9)
        t.ellipse((cx - e * 0.8, top + 0.25 * h - e, cx + e * 0.8, top + 0.25 * h + e * 1.2), (30, 40, 60), alpha=0.8)
    with t.decoupe(commun.dans_la_salle("FANTOME", commun.images("FANTOME") - 1)):     # the narrowest frame fits all
        t.lumineux(corps)


def _scene(etat=None, figures=()):
    """The room in a state; `figures` are painted tracked, so their cells can be cut on white."""
    etat = etat or {}
    t = Toile()
    _murs(t)
    _plafond(t)
    _sol(t)
    _tapis(t)
    _chandelier(t)
    _cerf(t)
    _portrait(t)
    _tableau(t, etat.get("tableau"))
    _toiles(t)
    _fenetre(t)
    _etagere(t)
    _appliques(t)
    _niche(t)
    if etat.get("mycrolas"):
        with t.decoupe(commun.dans_la_salle("MYCROLAS")):
            _mycrolas(t)
    _fantome_brume(t)
    _escalier(t)
    _portrait_vorgal(t)
    _table(t)
    _horloge(t)
    _tapisserie(t)
    _chapeau(t)
    _fissure(t, etat.get("medaillon"))
    _cheminee(t, etat)
    _feu(t, etat.get("feu", -1))
    _candelabre(t, 377.5, etat.get("bougie_g"), commun.dans_la_salle("BOUGIE_GAUCHE_ALLUMEE"))
    _candelabre(t, 479.5, etat.get("bougie_d"), commun.dans_la_salle("BOUGIE_DROITE_ALLUMEE"))
    _porte(t)
    _cabinet(t, etat)
    _lampe(t, etat.get("lampe"))
    _peau_de_mouton(t)
    t.couvertures = []
    for f in figures:
        with t.figure():
            f(t)
        t.couvertures.append(t.derniere_couverture)
    _lumiere(t)
    t.allumer()
    return t


def _peau_de_mouton(t):
    """A pale sheepskin on the floor, lower left, where the coin count is written."""
    rnd = random.Random(480)
    pts = []
    for i in range(36):
        a = 2 * math.pi * i / 36
        r = 1 + 0.06 * rnd.uniform(-1, 1) + 0.05 * math.sin(a * 5)
        pts.append((76 + 66 * r * math.cos(a), 357 + 25 * r * math.sin(a)))

    def peau(t):
        t.poly([(x + 2, y + 4) for x, y in pts], (0, 0, 0), alpha=0.5, flou=3)
        t.poly(pts, texture((168, 158, 138), 0.12, 481, echelles=(8, 4, 2, 1), grain=8))
        for k in range(60):
            a = k * 2.399
            r = math.sqrt(k / 60)
            x, y = 76 + 58 * r * math.cos(a), 357 + 20 * r * math.sin(a)
            t.arc((x - 3, y - 2, x + 3, y + 2), 180, 360, (120, 110, 92), 0.7, alpha=0.5)   # curly wool
        for i in range(0, 36, 2):
            x, y = pts[i]
            t.ligne([(x, y), (x + (x - 76) * 0.06, y + (y - 357) * 0.12)], (160, 150, 130), 1.2, alpha=0.8)
        t.ellipse((4, 330, 150, 386), (30, 20, 14), alpha=0.25, flou=10)
    t.lumineux(peau)


def _lumiere(t):
    lampes = [(FEU[0], FEU[1], 210, (0.8, 1.0, 0.72), 1.25),
              (APPLIQUES[0][0], APPLIQUES[0][1], 130, (1.0, 0.72, 0.4), 0.9),
              (APPLIQUES[1][0], APPLIQUES[1][1], 170, (1.0, 0.7, 0.38), 0.9)]
    t.eclairer((0.3, 0.28, 0.33), lampes)
    t.lumineux(lambda t: t.halo(421, 258, 55, (30, 60, 34), 1.0, box=(370, 200, 490, 305)))
    # darker towards the edges of the picture
    Y, X = np.mgrid[0:H, 0:W].astype(np.float32)
    v = 1 - 0.45 * np.clip(((X - 330) / 330) ** 2 + ((Y - 210) / 260) ** 2, 0, 1)
    t.a *= v[..., None]


def dessiner_salle():
    img = Image.new("RGB", (commun.LARGEUR, commun.HAUTEUR), (0, 0, 0))
    img.paste(_scene().image(), (0, 0))
    commun.cadre(img)
    return img


def _coupe(t, nom, k=0):
    """The piece `nom` cut from the room painted in t, where the game will draw it."""
    return t.image().crop(commun.dans_la_salle(nom, k))


def _tout_opaque(img):
    """A cell drawn with the white key but meant to cover its whole rectangle."""
    a = np.asarray(img).copy()
    a[np.all(a == 255, axis=-1)] = 254
    return Image.fromarray(a, "RGB")


# each state and the room rectangles it may change (checked by the review script)
_ETATS_VERIF = [(etat, [commun.dans_la_salle(nom) for nom in noms]) for etat, noms in [
    (dict(tableau=1), ["TABLEAU_PENCHE"]),
    (dict(medaillon=1), ["MEDAILLON_DANS_LA_FENTE"]),
    (dict(panneau=1), ["PANNEAU_OUVERT_COFFRE_FERME"]),
    (dict(panneau=1, coffre="ouvert"), ["PANNEAU_OUVERT_COFFRE_OUVERT"]),
    (dict(mycrolas=1), ["MYCROLAS"]),
    (dict(bouton=1), ["BOUTON_DU_MEUBLE_ENFONCE"]),
    (dict(bougie_g=1, bougie_d=1), ["BOUGIE_GAUCHE_ALLUMEE", "BOUGIE_DROITE_ALLUMEE"]),
    (dict(lampe=1), ["LAMPE_ALLUMEE"]),
    (dict(cabinet=1), ["MEUBLE_OUVERT"]),
    (dict(cabinet=2), ["MEUBLE_OUVERT"]),
    (dict(feu=0), ["FEU"]),
    (dict(feu=5), ["FEU"]),
    (dict(cadran_g=4, cadran_d=2), ["CADRAN_GAUCHE", "CADRAN_DROIT"]),
]]


def dessiner_pieces(planche):
    def coller(nom, img, k=0):
        commun.coller_piece(planche, nom, img, k)

    def couper(nom, t, k=0):
        coller(nom, _coupe(t, nom, k), k)

    def figure(nom, t, k=0):
        coller(nom, t.cellule_figure(commun.dans_la_salle(nom, k)), k)

    g = dict(tableau=1, medaillon=1, panneau=1, mycrolas=1, bouton=1, bougie_g=1, bougie_d=1, lampe=1)
    t = _scene(dict(g, feu=0))
    for nom in ("TABLEAU_PENCHE", "MEDAILLON_DANS_LA_FENTE", "PANNEAU_OUVERT_COFFRE_FERME", "MYCROLAS",
                "BOUTON_DU_MEUBLE_ENFONCE", "BOUGIE_GAUCHE_ALLUMEE", "BOUGIE_DROITE_ALLUMEE", "LAMPE_ALLUMEE",
                "FEU"):
        couper(nom, t)
    couper("PANNEAU_OUVERT_COFFRE_OUVERT", _scene(dict(panneau=1, coffre="ouvert")))
    # the fire's frames, with the dials' positions 1 to 4 cut from the same pictures
    for k in range(1, commun.images("FEU")):
        t = _scene(dict(feu=k, cadran_g=min(k, 4), cadran_d=min(k, 4)))
        couper("FEU", t, k)
        if k <= commun.images("CADRAN_GAUCHE"):
            couper("CADRAN_GAUCHE", t, k - 1)
            couper("CADRAN_DROIT", t, k - 1)
    # the cabinet open: empty inside (the compost is an overlay on top of it)
    couper("MEUBLE_OUVERT", _scene(dict(cabinet=2)))
    t = _scene(dict(cabinet=1))
    for nom in ("TAS_DE_TERREAU", "INTERIEUR_DU_MEUBLE"):
        coller(nom, _tout_opaque(_coupe(t, nom)))
    # overlays on white: the ghost rising, the keeper, the Genie
    for k in range(commun.images("FANTOME")):
        figure("FANTOME", _scene(figures=[lambda t, k=k: _fantome(t, k)]), k)
    figure("GARDIEN_DE_L_ESCALIER", _scene(figures=[_gardien]))
    for k in range(commun.images("GENIE")):
        figure("GENIE", _scene(figures=[lambda t, k=k: _genie(t, k)]), k)


if __name__ == "__main__":
    # quick preview without the generator: /tmp/salle3.png (and /tmp/planche3.png with "pieces")
    import sys
    import time
    t0 = time.time()
    dessiner_salle().save("/tmp/salle3.png")
    print("salle", time.time() - t0)
    if "pieces" in sys.argv:
        p = Image.new("RGB", commun.PLANCHE, (255, 255, 255))
        dessiner_pieces(p)
        p.save("/tmp/planche3.png")
        print("pieces", time.time() - t0)
