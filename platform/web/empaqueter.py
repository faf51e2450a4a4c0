#!/usr/bin/python3
"""The game's data for the site, in two gzip packages the page unpacks into the game's memory:
jeu.paquet.gz, what the intro needs (texts, fonts, the intro's and the start's pictures, the typing
sound), and salles.paquet.gz, everything else, fetched behind the intro. The fonts are cut to the
characters the game can show, the sounds made MP3. Reruns byte for byte.

empaqueter.py RACINE SORTIE TRAVAIL [FACE...]   (FACE: a font already cut, packed as it is with the intro's)

A package: b"VORGAL-PAQUET 1\\n", the length of a JSON list [[path, size], ...] on 4 bytes (big end),
the list, then the files one after the other."""
import gzip
import io
import json
import pathlib
import subprocess
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

POLICES = pathlib.Path("/usr/share/fonts/truetype/dejavu")
# The pictures the game loads before the intro's first picture shows: the intro's own, the help's
# button and the toolbox, which the game builds at its start.
IMAGES_DU_DEBUT = ["intro", "vorg", "titr", "ravelunde", "vestin", "colmet", "aide", "boite_titre", "sauver",
                   "charger", "continuer", "quitter"]
# The intro types its lines with s0; defaut stands in for a sound that is missing.
SONS_DU_DEBUT = ["s0", "defaut"]
# Where the game's own words are: its data and the texts in its code.
SOURCES_DE_TEXTES = ["app", "core", "rooms", "saves", "challenges", "presentation", "platform"]
ENTETE = b"VORGAL-PAQUET 1\n"


def caracteres(racine):
    """Every character a text, a word list, a help page or a line of the code can show, and what a
    player may type: Latin-1 and the French typography's marks."""
    texte = set(chr(c) for c in range(0x20, 0x7F)) | set(chr(c) for c in range(0xA0, 0x100))
    texte |= set("ŒœŸ‘’‚“”„…–—•€ ")
    fichiers = sorted((racine / "data").glob("*.txt")) + sorted((racine / "data").glob("*.tsv"))
    for dossier in SOURCES_DE_TEXTES:
        fichiers += sorted((racine / dossier).rglob("*.cpp")) + sorted((racine / dossier).rglob("*.h"))
    for f in fichiers:
        texte |= set(f.read_text(encoding="utf-8"))
    return "".join(sorted(c for c in texte if c >= " "))


def police(nom, texte):
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = True  # FreeType draws them as on the desktop
    fonte = TTFont(POLICES / nom, recalcTimestamp=False)
    sous = subset.Subsetter(options)
    sous.populate(text=texte)
    sous.subset(fonte)
    table = fonte.getBestCmap()
    manquants = [c for c in texte if ord(c) not in table and c not in "\t\n\r"]
    # A character DejaVu never had cannot be lost here; one it had must be kept.
    origine = TTFont(POLICES / nom).getBestCmap()
    perdus = [c for c in manquants if ord(c) in origine]
    if perdus:
        sys.exit(f"{nom}: the cut lost {''.join(perdus)!r}")
    tampon = io.BytesIO()
    fonte.save(tampon)
    return tampon.getvalue()


def mp3(wav, travail):
    sortie = travail / (wav.stem + ".mp3")
    if not sortie.exists() or sortie.stat().st_mtime < wav.stat().st_mtime:
        # 48 kbit/s mono: the sounds are 22 kHz mono, short and noisy; lame writes the same bytes each run.
        subprocess.run(["lame", "--quiet", "-b", "48", "-m", "m", "-t", str(wav), str(sortie)], check=True)
    return sortie.read_bytes()


def paquet(fichiers):
    liste = json.dumps([[chemin, len(octets)] for chemin, octets in fichiers], separators=(",", ":")).encode()
    corps = ENTETE + len(liste).to_bytes(4, "big") + liste + b"".join(o for _, o in fichiers)
    return gzip.compress(corps, 9, mtime=0)


def main():
    racine, sortie, travail = (pathlib.Path(a).resolve() for a in sys.argv[1:4])
    sortie.mkdir(parents=True, exist_ok=True)
    travail.mkdir(parents=True, exist_ok=True)
    donnees = racine / "data"
    texte = caracteres(racine)
    debut = [("/polices/" + n, police(n, texte)) for n in ("DejaVuSans.ttf", "DejaVuSans-Bold.ttf")]
    # A setting may ask for another face from the first line on.
    debut += [("/polices/" + pathlib.Path(f).name, pathlib.Path(f).read_bytes()) for f in sys.argv[4:]]
    debut += [("/jeu/" + f.name, f.read_bytes()) for f in sorted(donnees.glob("*.tsv")) + sorted(donnees.glob("*.txt"))]
    reste = []
    for f in sorted((donnees / "datas1").glob("*.png")):
        (debut if f.stem in IMAGES_DU_DEBUT else reste).append(("/jeu/datas1/" + f.name, f.read_bytes()))
    for f in sorted((donnees / "datas2").glob("*.wav")):
        (debut if f.stem in SONS_DU_DEBUT else reste).append(("/jeu/datas2/" + f.stem + ".mp3", mp3(f, travail)))
    manquantes = set(IMAGES_DU_DEBUT) - {pathlib.PurePath(c).stem for c, _ in debut}
    if manquantes:
        sys.exit(f"pictures of the start missing from data/datas1: {sorted(manquantes)}")
    (sortie / "jeu.paquet.gz").write_bytes(paquet(debut))
    (sortie / "salles.paquet.gz").write_bytes(paquet(reste))


if __name__ == "__main__":
    main()
