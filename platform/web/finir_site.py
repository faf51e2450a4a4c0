#!/usr/bin/python3
"""The site made whole once the program is linked: the program gzip-compressed (the page unpacks it),
the icons and the web app manifest beside the page, then the service worker written last, with the
build's version and each file's SHA-256, so that a new build is taken whole and an old one never
mixed with it. Reruns byte for byte; run again after a file of the site changed, it gives a new version.

finir_site.py RACINE SITE"""
import gzip
import hashlib
import json
import pathlib
import shutil
import sys

ICONES = {"icone.png": "128.png", "icone-192.png": "192.png", "icone-512.png": "512.png",
          "icone-masquable.png": "masquable-512.png", "apple-touch-icon.png": "pomme-180.png"}
MANIFESTE = {
    "name": "Le Manoir de Vorgal",
    "short_name": "Vorgal",
    "description": "Un jeu d'aventure : fouille le manoir du sorcier Vorgal pour le vaincre.",
    "lang": "fr",
    "start_url": "./",
    "scope": "./",
    "display": "fullscreen",
    "display_override": ["fullscreen", "standalone"],
    "orientation": "landscape",
    "background_color": "#111111",
    "theme_color": "#222222",
    "icons": [
        {"src": "icone-192.png", "sizes": "192x192", "type": "image/png", "purpose": "any"},
        {"src": "icone-512.png", "sizes": "512x512", "type": "image/png", "purpose": "any"},
        {"src": "icone-masquable.png", "sizes": "512x512", "type": "image/png", "purpose": "maskable"},
    ],
}


def compresser(site):
    """The program and its script gzip-compressed: the page unpacks them (page.html, chargeur.js)."""
    (site / "index.data").unlink(missing_ok=True)  # the data of the builds before the packages
    for nom in ("index.wasm", "index.js"):
        f = site / nom
        if f.exists():
            (site / (nom + ".gz")).write_bytes(gzip.compress(f.read_bytes(), 9, mtime=0))
            f.unlink()


def sha256(f):
    return hashlib.sha256(f.read_bytes()).hexdigest()


def travailleur(racine, site):
    fichiers = {f.name: sha256(f) for f in sorted(site.iterdir()) if f.is_file() and f.name != "sw.js"}
    modele = (racine / "platform/web/sw.js").read_text(encoding="utf-8")
    # The worker's own code too: a new worker over the same files is a new version.
    version = hashlib.sha256((json.dumps(fichiers, sort_keys=True) + modele).encode()).hexdigest()[:16]
    texte = modele.replace("'@VERSION@'", json.dumps(version)).replace("@FICHIERS@", json.dumps(fichiers, indent=1))
    (site / "sw.js").write_text(texte, encoding="utf-8")
    return version


def main():
    racine, site = (pathlib.Path(a).resolve() for a in sys.argv[1:3])
    compresser(site)
    for nom, source in ICONES.items():
        shutil.copyfile(racine / "data/icones" / source, site / nom)
    (site / "manifeste.webmanifest").write_text(json.dumps(MANIFESTE, ensure_ascii=False, indent=1) + "\n",
                                                 encoding="utf-8")
    print("site version", travailleur(racine, site))


if __name__ == "__main__":
    main()
