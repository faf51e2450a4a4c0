"""Intro pictures, the object sheet and the pictures of the secondary windows."""
import math
import random

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import commun as c
import icones

OR = (236, 196, 90)
OR_FONCE = (120, 80, 20)
ENCRE = (92, 36, 24)


# ---------------------------------------------------------------- lettering

def lettrage(img, box, texte, police, haut=OR, bas=OR_FONCE, contour=(30, 16, 8), epaisseur=2,
             ombre=(0, 0, 0), decalage_ombre=2, flou_ombre=2, ancre="mm"):
    """Write text centred in box with a vertical colour gradient, an outline and a soft shadow."""
    x1, y1, x2, y2 = box
    cx, cy = (x1 + x2) / 2, (y1 + y2) / 2
    m, dm = c.masque(img)
    dm.text((cx, cy), texte, font=police, anchor=ancre, fill=255)
    bb = m.getbbox() or (x1, y1, x2, y2)
    if ombre is not None:
        mo, do = c.masque(img)
        do.text((cx + decalage_ombre, cy + decalage_ombre), texte, font=police, anchor=ancre, fill=255,
                stroke_width=epaisseur, stroke_fill=255)
        c.voile(img, ombre, mo, 0.7, flou=flou_ombre)
    if contour is not None and epaisseur:
        mc, dc = c.masque(img)
        dc.text((cx, cy), texte, font=police, anchor=ancre, fill=255, stroke_width=epaisseur, stroke_fill=255)
        c.voile(img, contour, mc)
    couche = Image.new("RGB", img.size, haut)
    c.degrade(couche, (0, bb[1], img.width, bb[3] + 1), haut, bas)
    img.paste(couche, (0, 0), m)
    return bb


def texte_simple(img, xy, texte, police, couleur, ancre="mm", ombre=None):
    d = ImageDraw.Draw(img)
    if ombre:
        d.text((xy[0] + 1, xy[1] + 1), texte, font=police, fill=ombre, anchor=ancre)
    d.text(xy, texte, font=police, fill=couleur, anchor=ancre)


# ---------------------------------------------------------------- intro

def _silhouette_manoir(img, base_y, seed):
    """Dark manor with towers and a few lit windows against the dusk sky."""
    d = ImageDraw.Draw(img)
    noir = (18, 12, 24)
    corps = [(170, base_y), (170, 175), (215, 140), (260, 175), (260, 150), (340, 150), (340, 175),
             (385, 140), (430, 175), (430, base_y)]
    d.polygon(corps, fill=noir)
    # towers with pointed roofs
    for tx, tw, th in ((150, 34, 120), (420, 40, 150), (290, 24, 98)):
        d.rectangle((tx, base_y - th, tx + tw, base_y), fill=noir)
        d.polygon([(tx - 6, base_y - th), (tx + tw / 2, base_y - th - 60), (tx + tw + 6, base_y - th)], fill=noir)
        d.line((tx + tw / 2, base_y - th - 60, tx + tw / 2, base_y - th - 72), fill=noir, width=2)
    # crooked chimney
    d.polygon([(235, 150), (248, 150), (252, 118), (238, 116)], fill=noir)
    # lit windows, warm
    rnd = random.Random(seed)
    # the rows of windows stay clear of the story line (y 208 to 262)
    fenetres = [(190, 180), (226, 180), (360, 180), (396, 180), (190, 290), (226, 290), (360, 290),
                (396, 290), (160, 150), (430, 130), (296, 120)]
    for k, (x, y) in enumerate(fenetres):
        allume = k not in (1, 6, 9)
        col = (250, 190, 80) if allume else (40, 34, 50)
        d.rounded_rectangle((x, y, x + 14, y + 22), radius=6, fill=col)
        d.line((x + 7, y + 2, x + 7, y + 22), fill=noir)
        d.line((x, y + 12, x + 14, y + 12), fill=noir)
        if allume:
            c.lueur(img, (x + 7, y + 11), 26, (90, 50, 10), 0.6)
    # door
    d.rounded_rectangle((284, base_y - 52, 316, base_y), radius=14, fill=(50, 30, 20))
    c.lueur(img, (300, base_y - 20), 30, (70, 40, 10), 0.5)


def fond_intro():
    img = Image.new("RGB", (600, 450))
    # dusk sky: dark at the top (the caption), deep violet at the story line, glowing low
    c.degrade(img, (0, 0, 600, 200), (8, 8, 24), (34, 22, 56))
    c.degrade(img, (0, 200, 600, 290), (34, 22, 56), (70, 34, 70))
    c.degrade(img, (0, 290, 600, 360), (70, 34, 70), (170, 80, 60))
    # thin clouds in the low sky
    n = c.nuages_bruit(600, 120, 3, (96, 48, 24))
    a = c.en_tableau(img.crop((0, 270, 600, 390)))
    a += (np.clip(n - 0.55, 0, 1) * 120)[..., None] * np.array([0.9, 0.5, 0.6])[None, None, :]
    img.paste(c.depuis_tableau(a), (0, 270))
    # stars high up, away from the caption
    rnd = random.Random(11)
    d = ImageDraw.Draw(img)
    for _ in range(90):
        x, y = rnd.randint(0, 599), rnd.randint(0, 190)
        if 190 <= x <= 410 and y <= 24:
            continue
        v = rnd.randint(120, 230)
        d.point((x, y), fill=(v, v, min(255, v + 20)))
    # moon
    c.lueur(img, (520, 70), 90, (60, 60, 80), 0.8)
    c.ellipse_ombree(img, (500, 50, 540, 90), (236, 230, 200), contraste=0.25)
    d.ellipse((510, 60, 518, 67), fill=(200, 195, 170))
    d.ellipse((523, 72, 529, 77), fill=(205, 200, 176))
    # the manor and its hill
    _silhouette_manoir(img, 372, 5)
    d = ImageDraw.Draw(img)
    d.polygon([(0, 380), (90, 360), (200, 366), (300, 372), (420, 362), (520, 356), (600, 368), (600, 450), (0, 450)],
              fill=(16, 14, 20))
    # dead trees
    for (x, h, sens) in ((50, 170, 1), (560, 150, -1), (110, 90, 1)):
        d.line((x, 372, x + 4 * sens, 372 - h), fill=(10, 8, 12), width=7)
        for k in range(5):
            y = 372 - h * (0.4 + 0.12 * k)
            lx = x + sens * (20 + 10 * k) * (1 if k % 2 else -1)
            d.line((x + 3 * sens, y, lx, y - 25), fill=(10, 8, 12), width=3)
            d.line((lx, y - 25, lx + 8 * sens, y - 40), fill=(10, 8, 12), width=2)
    # a soft dark veil behind the story line so green and yellow read clearly
    m, dm = c.masque(img)
    dm.rounded_rectangle((4, 202, 596, 268), radius=12, fill=255)
    c.voile(img, (8, 6, 16), m, 0.55, flou=6)
    c.bruit(img, (0, 0, 600, 450), 2.0, 12)
    return img


def vorgal(fond):
    """The sorcerer, drawn over the intro background at his place (274, 300)."""
    x0, y0, w, h = 274, 300, 114, 159
    grand = Image.new("RGB", (600, 460))
    grand.paste(fond, (0, 0))
    grand.paste(fond.crop((0, 441, 600, 450)).resize((600, 10)), (0, 450))
    img = grand.crop((x0, y0, x0 + w, y0 + h))
    d = ImageDraw.Draw(img)
    cx = 57
    # evil aura
    c.lueur(img, (cx, 60), 70, (60, 10, 70), 0.9)
    # robe
    robe = (48, 20, 70)
    d.polygon([(cx - 20, 44), (cx + 20, 44), (cx + 44, 158), (cx - 44, 158)], fill=robe)
    d.polygon([(cx + 4, 44), (cx + 20, 44), (cx + 44, 158), (cx + 14, 158)], fill=(34, 12, 50))
    # trim with runes
    d.line((cx, 50, cx, 158), fill=(150, 110, 40), width=2)
    for y in range(66, 150, 18):
        d.text((cx - 4, y), "ᛟ", fill=(200, 160, 60), font=c.police(9, serif=False))
    # hood and face
    d.polygon([(cx - 22, 52), (cx, 4), (cx + 22, 52)], fill=(40, 16, 58))
    d.ellipse((cx - 12, 22, cx + 12, 50), fill=(12, 6, 14))
    # glowing eyes
    for ex in (cx - 6, cx + 6):
        c.lueur(img, (ex, 34), 8, (200, 60, 20), 1.0)
        d.ellipse((ex - 2, 32, ex + 2, 36), fill=(255, 210, 80))
    # grey beard
    d.polygon([(cx - 9, 42), (cx + 9, 42), (cx + 3, 72), (cx, 78), (cx - 3, 72)], fill=(170, 170, 176))
    # arms: one raised with a staff, one with a fireball
    d.line((cx - 18, 60, cx - 38, 40), fill=robe, width=9)
    d.line((cx - 40, 6, cx - 40, 158), fill=(90, 60, 30), width=4)
    c.ellipse_ombree(img, (cx - 48, 0, cx - 32, 16), (120, 220, 140), contraste=0.3)
    c.lueur(img, (cx - 40, 8), 22, (40, 120, 50), 0.8)
    d.line((cx + 18, 60, cx + 36, 78), fill=robe, width=9)
    c.lueur(img, (cx + 40, 80), 20, (200, 90, 10), 1.0)
    c.ellipse_ombree(img, (cx + 33, 73, cx + 47, 87), (255, 170, 40), contraste=0.3)
    return img


def titre_intro(fond):
    x0, y0, w, h = 104, 86, 393, 121
    img = fond.crop((x0, y0, x0 + w, y0 + h))
    m, dm = c.masque(img)
    dm.rounded_rectangle((30, 20, w - 31, h - 21), radius=30, fill=255)
    c.voile(img, (10, 6, 20), m, 0.45, flou=14)
    lettrage(img, (0, 4, w, 46), "Le Manoir", c.police(40, gras=True), epaisseur=3)
    lettrage(img, (0, 52, w, 116), "de Vorgal", c.police(54, gras=True), haut=(250, 214, 110),
             bas=(170, 40, 30), epaisseur=3)
    d = ImageDraw.Draw(img)
    d.line((40, 48, 150, 48), fill=(200, 160, 70), width=1)
    d.line((243, 48, 353, 48), fill=(200, 160, 70), width=1)
    d.polygon([(196, 44), (201, 49), (196, 54), (191, 49)], fill=(220, 180, 80))
    return img


def sous_titre(fond):
    x0, y0, w, h = 197, 222, 206, 34
    img = fond.crop((x0, y0, x0 + w, y0 + h))
    lettrage(img, (0, 0, w, h), "Les épreuves du sorcier", c.police(15, italique=True, gras=True),
             haut=(230, 220, 255), bas=(160, 130, 220), contour=(20, 10, 30), epaisseur=1)
    return img


def credit(w, h, role, nom):
    """A credit plaque: a soft dark plate and its lettering, transparent around them, so the same
    picture sits on the intro's night and on the ending's morning garden."""
    def peindre(img):
        m, dm = c.masque(img)
        dm.rounded_rectangle((2, 2, w - 3, h - 3), radius=10, fill=255)
        c.voile(img, (6, 4, 10), m, 0.8, flou=3)                      # dark enough to read on the morning lawn
        lettrage(img, (0, 4, w, 26), role, c.police(14, italique=True), haut=(200, 200, 220), bas=(160, 160, 190),
                 contour=None, epaisseur=0, decalage_ombre=1, flou_ombre=1)
        lettrage(img, (0, 26, w, 54), nom, c.police(18, gras=True), epaisseur=1)
    return sur_transparent(w, h, peindre)


# ---------------------------------------------------------------- the object sheet

NICHE = (40, 27, 18)


def _fond_niche(w, h):
    img = Image.new("RGB", (w, h), NICHE)
    c.degrade(img, (0, 0, w, h), (34, 22, 14), (52, 36, 24))
    return img


def bouton_sac():
    img = _fond_niche(46, 50)
    d = ImageDraw.Draw(img)
    cuir = (150, 92, 48)
    c.ombre_douce(img, (4, 40, 42, 50), 0.6, 3)
    c.ellipse_ombree(img, (4, 14, 42, 48), cuir, contraste=0.55)
    d.polygon([(12, 17), (34, 17), (30, 8), (16, 8)], fill=(120, 72, 36))
    d.line((13, 16, 33, 16), fill=(80, 45, 20), width=2)        # the drawstring
    d.line((18, 16, 14, 6), fill=(200, 170, 110), width=1)
    d.line((28, 16, 32, 6), fill=(200, 170, 110), width=1)
    d.arc((10, 20, 36, 44), 200, 340, fill=(190, 130, 80), width=1)
    # a patch and stitches
    d.rectangle((27, 30, 35, 38), fill=(120, 84, 40), outline=(80, 50, 24))
    for x in range(12, 24, 3):
        d.point((x, 38), fill=(220, 190, 130))
    return img


def cellule_sortie(etape):
    """Exit picture: an arched door with an arrow pointing back. etape 0 = half-seen."""
    img = _fond_niche(46, 50)
    d = ImageDraw.Draw(img)
    # keep the drawing inside 43 x 47: the exit control shows that much
    if etape == 1:
        d.rounded_rectangle((6, 4, 37, 44), radius=14, fill=(20, 12, 8))
        d.rounded_rectangle((8, 6, 35, 44), radius=12, fill=(90, 56, 30))
        for x in (15, 22, 29):
            d.line((x, 8, x, 44), fill=(60, 36, 18))
        c.lueur(img, (21, 26), 18, (60, 40, 10), 0.6)
        d.polygon([(6, 26), (18, 16), (18, 22), (34, 22), (34, 30), (18, 30), (18, 36)], fill=(250, 210, 90),
                  outline=(90, 50, 10))
    else:
        d.rounded_rectangle((12, 10, 31, 40), radius=9, fill=(20, 12, 8))
        d.rounded_rectangle((14, 12, 29, 40), radius=8, fill=(70, 44, 24))
        d.polygon([(12, 26), (20, 20), (20, 24), (29, 24), (29, 28), (20, 28), (20, 32)], fill=(190, 150, 60))
    return img


def panneau_sac():
    """The open bag: seven pockets in a column and the close button, on a leather panel."""
    w, h = 60, 397
    img = Image.new("RGB", (w, h))
    c.texture_bois(img, (0, 0, w, h), (128, 80, 44), 31, vertical=True)
    c.teinter(img, (0, 0, w, h), (100, 60, 30), (150, 96, 54), 32, (24, 12, 6))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, w - 1, h - 1), outline=(50, 28, 12), width=2)
    # stitches along the border
    for y in range(6, h - 4, 6):
        d.point((4, y), fill=(230, 200, 140))
        d.point((w - 5, y), fill=(230, 200, 140))
    for i in range(7):
        px, py = 12, 13 + 42 * i
        d.rounded_rectangle((px - 4, py - 4, px + 38 + 3, py + 39 + 3), radius=4, fill=(70, 40, 18))
        d.rectangle((px - 2, py - 2, px + 38 + 1, py + 39 + 1), fill=(40, 22, 10))
        d.rectangle((px, py, px + 37, py + 38), fill=(255, 255, 255))
    # close button: the drawstring pulled tight, and the word
    bx, by = 7, 320
    d.rounded_rectangle((bx, by, bx + 48, by + 74), radius=8, fill=(70, 40, 18), outline=(200, 160, 90))
    c.ellipse_ombree(img, (bx + 9, by + 16, bx + 40, by + 52), (160, 100, 52), contraste=0.5)
    d.polygon([(bx + 16, by + 18), (bx + 33, by + 18), (bx + 28, by + 8), (bx + 21, by + 8)], fill=(130, 80, 40))
    d.line((bx + 15, by + 19, bx + 34, by + 19), fill=(60, 30, 10), width=2)
    d.line((bx + 14, by + 46, bx + 35, by + 24), fill=(200, 40, 30), width=3)
    d.line((bx + 14, by + 24, bx + 35, by + 46), fill=(200, 40, 30), width=3)
    texte_simple(img, (bx + 24, by + 63), "Fermer", c.police(11, gras=True, serif=False), (250, 230, 180),
                 ombre=(20, 10, 0))
    return img


def bouton_aide():
    """The help icon of the right-hand column: a rolled parchment with a question mark, in its niche.

    It covers the brass rosette under the bag, so the column keeps one ornament per gap."""
    w, h = 40, 46
    img = _fond_niche(w, h)
    d = ImageDraw.Draw(img)
    d.line((2, h - 1, w - 3, h - 1), fill=(130, 95, 62))  # the niche's lit sill, as under the bag
    c.ombre_douce(img, (7, 36, 35, 44), 0.6, 3)
    papier = (234, 220, 178)
    d.rectangle((8, 8, 31, 38), fill=papier, outline=(120, 86, 44))
    c.degrade(img, (9, 9, 31, 38), (244, 234, 200), (214, 196, 150))
    # the two rolls, top and bottom, slightly wider than the sheet
    for y in (5, 35):
        c.ellipse_ombree(img, (5, y, 34, y + 7), (200, 170, 110), contraste=0.6)
        d.ellipse((3, y + 1, 8, y + 6), fill=(150, 112, 60), outline=(90, 60, 28))
        d.ellipse((31, y + 1, 36, y + 6), fill=(150, 112, 60), outline=(90, 60, 28))
    texte_simple(img, (20, 23), "?", c.police(22, gras=True), (160, 30, 24), ombre=(90, 60, 30))
    return img


def planche_objets():
    img = Image.new("RGB", (370, 450), c.BLANC)
    img.paste(bouton_sac(), (0, 0))
    img.paste(cellule_sortie(0), (87, 0))
    img.paste(cellule_sortie(1), (134, 0))
    disq = _fond_niche(37, 33)
    c.disquette(disq, 2, 1, 34, 32, enfonce=True)
    img.paste(disq, (181, 0))
    img.paste(panneau_sac(), (2, 52))
    for n in icones.OBJETS:
        col, rang = (n - 1) % 8, (n - 1) // 8
        cell = icones.dessiner_objet(n)
        img.paste(cell, (63 + 38 * col, 52 + 39 * rang))
    img.paste(icones.dessiner_objet(0), (63, 52 + 39 * 5))
    # the empty pocket is the plain white at (230, 4, 37 x 38), right of the save icon
    return img


# ---------------------------------------------------------------- secondary windows

PARCHEMIN = (232, 220, 186)


def fond_fenetres():
    w, h = 600, 400
    img = Image.new("RGB", (w, h))
    c.teinter(img, (0, 0, w, h), (222, 206, 166), (240, 230, 200), 41, (128, 64, 32, 16))
    c.assombrir(img, (0, 0, w, h), 0.82, centre=(300, 200), rayon=420)
    c.bruit(img, (0, 0, w, h), 2.5, 42)
    d = ImageDraw.Draw(img)
    d.rectangle((5, 5, w - 6, h - 6), outline=(110, 70, 36), width=2)
    d.rectangle((10, 10, w - 11, h - 11), outline=(150, 104, 60), width=1)
    for (x, y) in ((10, 10), (w - 11, 10), (10, h - 11), (w - 11, h - 11)):
        d.ellipse((x - 4, y - 4, x + 4, y + 4), fill=(150, 104, 60), outline=(110, 70, 36))
    return img


def sur_transparent(w, h, peindre):
    """What peindre(img) paints on a w x h picture, as RGBA over a transparent ground.

    Painted once on black and once on white: the difference gives each pixel's coverage and
    its true colour, so soft edges and shadows blend over whatever lies under the picture."""
    sur_noir = Image.new("RGB", (w, h), (0, 0, 0))
    sur_blanc = Image.new("RGB", (w, h), c.BLANC)
    peindre(sur_noir)
    peindre(sur_blanc)
    n = np.asarray(sur_noir).astype(np.float32)
    b = np.asarray(sur_blanc).astype(np.float32)
    alpha = np.clip(255 - (b - n).max(axis=-1), 0, 255)
    couleur = np.clip(np.round(n * 255 / np.maximum(alpha, 1)[..., None]), 0, 255)
    couleur[alpha == 0] = 0
    return Image.fromarray(np.dstack([couleur, np.round(alpha)]).astype(np.uint8), "RGBA")


# Titles and captions of the windows are transparent around the letters: the same picture sits on
# the shared background at several places (a challenge's name on the board and atop its own window).

def titre_fenetre(w, h, texte, taille):
    def peindre(img):
        lettrage(img, (0, 0, w, h), texte, c.police(taille, gras=True), haut=(180, 60, 40), bas=(90, 20, 14),
                 contour=(240, 210, 140), epaisseur=1, ombre=(60, 40, 20), decalage_ombre=2, flou_ombre=2)
    return sur_transparent(w, h, peindre)


def legende(w, h, texte, taille=None):
    """A caption word on the parchment: dark ink, slightly embossed."""
    taille = taille or int(h * 0.8)
    pol = c.police(taille, gras=True)
    while pol.getbbox(texte)[2] > w - 4 and taille > 8:
        taille -= 1
        pol = c.police(taille, gras=True)

    def peindre(img):
        lettrage(img, (0, 0, w, h), texte, pol, haut=(110, 46, 24), bas=(60, 24, 12), contour=None, epaisseur=0,
                 ombre=(255, 240, 200), decalage_ombre=1, flou_ombre=0)
    return sur_transparent(w, h, peindre)


def bouton(w, h, texte, teinte=(120, 70, 34)):
    """A carved wooden button with bright lettering."""
    img = Image.new("RGB", (w, h))
    c.texture_bois(img, (0, 0, w, h), teinte, 51 + w + h, vertical=False)
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, w - 1, h - 1), outline=(40, 22, 10))
    d.line((1, 1, w - 2, 1), fill=tuple(min(255, int(v * 1.6)) for v in teinte))
    d.line((1, 1, 1, h - 2), fill=tuple(min(255, int(v * 1.6)) for v in teinte))
    d.line((1, h - 2, w - 2, h - 2), fill=tuple(int(v * 0.5) for v in teinte))
    d.line((w - 2, 1, w - 2, h - 2), fill=tuple(int(v * 0.5) for v in teinte))
    taille = int(h * 0.62)
    pol = c.police(taille, gras=True)
    while pol.getbbox(texte)[2] > w - 10 and taille > 8:
        taille -= 1
        pol = c.police(taille, gras=True)
    lettrage(img, (0, 0, w, h), texte, pol, haut=(254, 236, 170), bas=(230, 180, 80), contour=(40, 20, 6),
             epaisseur=1, decalage_ombre=1, flou_ombre=1)
    return img


def portee():
    """A staff with the scale DO to SI rising from left to right, each note over its click area."""
    w, h = 274, 122
    img = Image.new("RGB", (w, h))
    c.teinter(img, (0, 0, w, h), (236, 226, 196), (248, 242, 222), 61, (32, 16, 8))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, w - 1, h - 1), outline=(110, 70, 36))
    ecart = 12
    bas = 96  # bottom line of the staff (MI)
    for k in range(5):
        y = bas - k * ecart
        d.line((4, y, w - 5, y), fill=(40, 30, 30), width=1)
    d.line((4, bas - 4 * ecart, 4, bas), fill=(40, 30, 30), width=2)
    d.line((w - 5, bas - 4 * ecart, w - 5, bas), fill=(40, 30, 30), width=2)
    # note areas of the window, relative to this picture: (left, width)
    aires = [(1, 43), (44, 37), (81, 38), (119, 38), (157, 37), (194, 40), (234, 40)]
    noms = ["DO", "RE", "MI", "FA", "SOL", "LA", "SI"]
    couleurs = [(170, 30, 30), (200, 100, 20), (160, 130, 10), (40, 130, 40), (30, 110, 160), (60, 50, 170),
                (130, 40, 150)]
    pol = c.police(12, gras=True, serif=False)
    for i, ((ax, aw), nom, col) in enumerate(zip(aires, noms, couleurs)):
        cx = ax + aw // 2 - 2
        cy = bas + ecart - i * (ecart // 2)
        if i == 0:  # DO sits on a ledger line under the staff
            d.line((cx - 12, cy, cx + 12, cy), fill=(40, 30, 30))
        tete = Image.new("RGBA", (104, 72), (0, 0, 0, 0))
        de = ImageDraw.Draw(tete)
        de.ellipse((12, 12, 88, 56), fill=col + (255,))
        de.ellipse((28, 20, 48, 32), fill=(255, 230, 230, 190))
        tete = tete.rotate(20, resample=Image.BICUBIC).resize((26, 18), Image.LANCZOS)
        img.paste(tete, (cx - 13, cy - 9), tete)
        d.line((cx + 9, cy - 1, cx + 9, cy - 36), fill=(30, 20, 20), width=2)
        # the names climb with the notes but stay above the staff, clear of its lines
        d.text((cx, bas - 4 * ecart - 9 - 5 * i), nom, font=pol, fill=col, anchor="mm")
    return img


def case_nombre():
    img = Image.new("RGB", (50, 50))
    c.texture_bois(img, (0, 0, 50, 50), (150, 100, 56), 71, vertical=False)
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, 49, 49), outline=(50, 28, 12), width=2)
    d.rectangle((5, 5, 44, 44), fill=(244, 234, 206), outline=(110, 70, 36))
    d.line((6, 6, 43, 6), fill=(200, 186, 150))
    d.line((6, 6, 6, 43), fill=(200, 186, 150))
    for (x, y) in ((2, 2), (45, 2), (2, 45), (45, 45)):
        d.rectangle((x, y, x + 2, y + 2), fill=(210, 170, 80))
    return img


# ---------------------------------------------------------------- everything

def tout(dossier):
    """Write the intro, object sheet, cursor icons and window pictures into dossier."""
    fichiers = {}
    fond = fond_intro()
    fichiers["intro.png"] = fond
    fichiers["vorg.png"] = vorgal(fond)
    fichiers["titr.png"] = titre_intro(fond)
    fichiers["ravelunde.png"] = sous_titre(fond)
    # who made the game, said plainly: one small team wrote, drew and built all of it
    fichiers["vestin.png"] = credit(164, 56, "Histoire et code", "l'équipe du jeu")
    fichiers["colmet.png"] = credit(185, 56, "Images et sons", "l'équipe du jeu")

    fichiers["objets.png"] = planche_objets()
    fichiers["aide.png"] = bouton_aide()
    for n in icones.OBJETS:
        fichiers["%d.png" % n] = icones.curseur(n)

    ff = fond_fenetres()
    fichiers["fond.png"] = ff
    fichiers["fin.png"] = bouton(104, 30, "Retour")
    fichiers["encore.png"] = bouton(104, 30, "Encore")
    fichiers["boite_titre.png"] = titre_fenetre(510, 45, "La Boîte à Outils Maudite", 32)
    fichiers["sauver.png"] = legende(163, 22, "Sauver le jeu")
    fichiers["charger.png"] = legende(176, 22, "Charger un jeu")
    fichiers["continuer.png"] = bouton(234, 31, "Continuer le jeu")
    fichiers["quitter.png"] = bouton(197, 32, "Quitter le jeu", teinte=(110, 40, 30))
    fichiers["aide_titre.png"] = titre_fenetre(510, 45, "Aide du Manoir de Vorgal", 32)
    fichiers["epreuves_titre.png"] = titre_fenetre(488, 55, "Le Temple du Savoir", 40)
    noms = [
        ("Les Mots Mélangés", (297, 25)),
        ("La Lettre en Trop", (183, 24)),
        ("La Musique des Mots", (227, 25)),
        ("Le Nombre Mystérieux", (258, 26)),
        ("Les Familles", (149, 25)),
        ("Les Expressions Animales", (251, 25)),
    ]
    for k, (nom, (w, h)) in enumerate(noms):
        fichiers["ep%d.png" % k] = legende(w, h, nom, taille=20)
    fichiers["portee.png"] = portee()
    fichiers["case.png"] = case_nombre()
    for nom, im in fichiers.items():
        # the titles and captions keep their alpha channel; everything else is plain RGB
        im = im if im.mode == "RGBA" else im.convert("RGB")
        im.save(dossier + "/" + nom, optimize=True)
    return fichiers
