"""The desktop icon: the manor of the intro picture, under its moon, in a rounded square.

Drawn from data/datas1/intro.png, so it must run after fenetres.tout() has written it.
Writes data/icones/48.png, 128.png and 256.png (the sizes the hicolor theme needs most), and the
site's: 192.png and 512.png, masquable-512.png (the picture to its edges: a phone's mask keeps the manor,
in the middle) and pomme-180.png (opaque and square: the tablet rounds it itself).
"""
import os

from PIL import Image, ImageDraw, ImageEnhance, ImageFilter

TAILLES = (48, 128, 256, 192, 512)
# The manor in the 600 x 450 intro picture: a square from its chimney to the ground.
MANOIR = (130, 70, 480, 420)
# The moon, moved in from the right of the picture to the icon's top right corner.
LUNE = (492, 42, 548, 98)
PLACE_LUNE = (276, 14)
GRAND = 1024  # drawn once at this size, then reduced: the edges stay smooth


def disque_flou(cote):
    """A disc fading out at its edge: the moon brings its glow, not its square of sky."""
    m = Image.new("L", (cote, cote), 0)
    ImageDraw.Draw(m).ellipse((cote // 6, cote // 6, cote - cote // 6, cote - cote // 6), fill=255)
    return m.filter(ImageFilter.GaussianBlur(cote / 12))


def composer(intro):
    # The intro's night is dark on purpose; an icon sits on any desktop: lift it
    # (not the moon, which would turn into a plain white disc).
    carre = ImageEnhance.Brightness(intro.crop(MANOIR).convert("RGB")).enhance(1.45)
    lune = intro.crop(LUNE).convert("RGB")
    carre.paste(lune, PLACE_LUNE, disque_flou(lune.width))
    return carre.resize((GRAND, GRAND), Image.LANCZOS)


def masque_arrondi(cote, rayon):
    m = Image.new("L", (cote, cote), 0)
    ImageDraw.Draw(m).rounded_rectangle((0, 0, cote - 1, cote - 1), radius=rayon, fill=255)
    return m


def encadrer(img):
    """A rounded square with a thin warm rim, so the dark night reads on a dark desktop."""
    cote = img.width
    rayon = cote * 18 // 100
    bord = cote * 3 // 100
    fond = Image.new("RGBA", (cote, cote), (0, 0, 0, 0))
    cadre = Image.new("RGBA", (cote, cote), (214, 160, 72, 255))
    fond.paste(cadre, (0, 0), masque_arrondi(cote, rayon))
    interieur = img.resize((cote - 2 * bord, cote - 2 * bord), Image.LANCZOS).convert("RGBA")
    fond.paste(interieur, (bord, bord), masque_arrondi(cote - 2 * bord, rayon - bord))
    return fond


def icone(grande, taille):
    img = grande.resize((taille, taille), Image.LANCZOS)
    if taille <= 48:
        # small sizes lose the lit windows in the reduction: give them back their edge
        rgb = img.convert("RGB").filter(ImageFilter.UnsharpMask(radius=1, percent=60, threshold=2))
        rgb.putalpha(img.getchannel("A"))
        img = rgb
    return img


def tout(dossier_images):
    """Read intro.png from dossier_images and write the icons into data/icones beside it."""
    sortie = os.path.join(os.path.dirname(dossier_images), "icones")
    os.makedirs(sortie, exist_ok=True)
    with Image.open(os.path.join(dossier_images, "intro.png")) as intro:
        carre = composer(intro)
    grande = encadrer(carre)
    for taille in TAILLES:
        icone(grande, taille).save(os.path.join(sortie, "%d.png" % taille), optimize=True)
    carre.resize((512, 512), Image.LANCZOS).save(os.path.join(sortie, "masquable-512.png"), optimize=True)
    carre.resize((180, 180), Image.LANCZOS).save(os.path.join(sortie, "pomme-180.png"), optimize=True)
