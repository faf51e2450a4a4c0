#!/usr/bin/python3
"""The site offline and installable, in headless Chromium over the DevTools protocol, on a copy of the
built site served on 127.0.0.1.

A first visit: the intro shows without waiting for the rooms, the service worker keeps the whole site,
and Chromium finds the site installable. Offline, a reload reaches the intro and the garden. Then a new
build uploaded by halves (its worker's list names a page still the old one): the new worker is refused
and the old build still plays offline. Once the upload is whole, the visit that finds it still plays
the old build while the new one is kept, and the next visit plays the new one, the old cache gone.

hors_ligne.py WEB_BUILD   (exit 77, a skip, when WEB_BUILD does not exist)"""
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

from navigateur import JARDIN, RACINE, Echec, dessinee, dire, navigateur

MARQUE = '<meta name="vorgal-essai" content="nouvelle">'
A_LA_MARQUE = "!!document.querySelector('meta[name=vorgal-essai]')"

# The service worker's own view: its version's cache, and whether a newer worker waits.
CACHES = "caches.keys().then(k => k.filter(n => n.startsWith('vorgal-')).sort())"
ENTREES = "caches.keys().then(k => caches.open(k.find(n => n.startsWith('vorgal-')))).then(c => c.keys())" \
          ".then(r => r.map(q => q.url.split('/').pop()).sort())"
# Asks for an update and says, once no worker is installing any more, whether a new one waits.
MISE_A_JOUR = """window.miseAJour = null;
navigator.serviceWorker.getRegistration().then(reg => reg.update().catch(() => {}).then(() => {
  (function voir() {
    if (reg.installing) return setTimeout(voir, 50);
    window.miseAJour = reg.waiting ? 'prete' : 'aucune';
  })();
}));"""


def version(site):
    return json.loads((site / "sw.js").read_text().split("const VERSION = ", 1)[1].split(";", 1)[0])


def liste(site):
    texte = (site / "sw.js").read_text()
    return sorted(json.loads(texte.split("const FICHIERS = ", 1)[1].split(";\n", 1)[0]))


def visiter(page, url):
    """A plain visit (a hard reload would pass the service worker by), to the intro's first picture."""
    page.js("window.vorgalAncienne = true")
    page.cmd("Page.navigate", url=url)
    page.attendre("!window.vorgalAncienne && typeof Module !== 'undefined' && Module.vorgal"
                  " && Module.vorgal.images > 0", "the intro's first picture", ailleurs=True)


def jusquau_jardin(page):
    page.appui(300, 230)  # a press skips the intro
    page.attendre(f"document.title === {json.dumps(JARDIN)}", "the garden's title")
    page.repos()


def premiere_visite(page, url, site):
    visiter(page, url)
    attendues = page.js("Module.vorgalDonnees.attendues")
    if attendues:
        raise Echec(f"the intro waited for files of the rooms' package: {attendues}")
    dessinee(page.ecran(), "intro", None)
    page.attendre("Module.vorgal.horsLigne > 0", "the whole site kept for offline play")
    caches = page.js(CACHES, attendre=True)
    if caches != [f"vorgal-{version(site)}"]:
        raise Echec(f"caches after the first visit: {caches}")
    entrees = page.js(ENTREES, attendre=True)
    if entrees != liste(site):
        raise Echec(f"the cache holds {entrees}, the site {liste(site)}")
    erreurs = page.cmd("Page.getInstallabilityErrors")["installabilityErrors"]
    if erreurs:
        raise Echec(f"not installable: {erreurs}")
    dire(f"first visit: the site kept whole ({len(entrees)} files) and installable")


def hors_ligne(page, url, quoi):
    page.cmd("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
             uploadThroughput=-1)
    try:
        visiter(page, url)
        if page.js("fetch('absent.txt?' + Date.now()).then(() => true, () => false)", attendre=True):
            raise Echec("the network still answers: not offline")
        jusquau_jardin(page)
        dessinee(page.ecran(), "jardin", None)
        if page.js(A_LA_MARQUE) != (quoi == "new"):
            raise Echec(f"offline, the page is not the {quoi} build's")
    finally:
        page.cmd("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1,
                 uploadThroughput=-1)
    dire(f"offline: the {quoi} build reaches the garden")


def mise_a_jour(page):
    page.js(MISE_A_JOUR)
    page.attendre("window.miseAJour !== null", "the update's end")
    return page.js("window.miseAJour")


def nouvelle_version(page, url, site):
    ancienne = version(site)
    index = site / "index.html"
    avant = index.read_text(encoding="utf-8")
    apres = avant.replace("<head>", "<head>\n" + MARQUE, 1)
    # Half uploaded: the new worker and its list, the old page.
    index.write_text(apres, encoding="utf-8")
    subprocess.run([sys.executable, str(RACINE / "platform/web/finir_site.py"), str(RACINE), str(site)],
                   check=True, stdout=subprocess.DEVNULL)
    index.write_text(avant, encoding="utf-8")
    visiter(page, url)
    if mise_a_jour(page) != "aucune":
        raise Echec("a worker whose files do not match its list was taken")
    if page.js(CACHES, attendre=True) != [f"vorgal-{ancienne}"]:
        raise Echec(f"after a half upload: {page.js(CACHES, attendre=True)}")
    hors_ligne(page, url, "old")
    # Whole: this visit still plays the old build, the new one made ready behind it.
    index.write_text(apres, encoding="utf-8")
    visiter(page, url)
    if page.js(A_LA_MARQUE):
        raise Echec("the new build's page came in the visit that found it")
    if mise_a_jour(page) != "prete":
        raise Echec("the new build was not made ready")
    visiter(page, url)
    if not page.js(A_LA_MARQUE):
        raise Echec("the visit after still plays the old build")
    caches = page.js(CACHES, attendre=True)
    if caches != [f"vorgal-{version(site)}"]:
        raise Echec(f"caches with the new build: {caches} (old {ancienne})")
    dire(f"a new build: refused half uploaded, taken whole at the next visit ({ancienne} -> {version(site)})")
    hors_ligne(page, url, "new")


def main():
    web = pathlib.Path(sys.argv[1]).resolve()
    if not web.is_dir():
        print(f"no browser build in {web}: skipped")
        sys.exit(77)
    if not (web / "site/sw.js").exists():
        sys.exit(f"no site in {web / 'site'}: make web")
    debut = time.monotonic()
    copie = pathlib.Path(tempfile.mkdtemp(prefix="vorgal-site-"))
    site = copie / "site"
    shutil.copytree(web / "site", site)
    try:
        with navigateur(site) as (page, url, _):
            page.cmd("Network.enable")
            premiere_visite(page, url, site)
            hors_ligne(page, url, "old")
            nouvelle_version(page, url, site)
        print(f"1 passed, 0 failed ({time.monotonic() - debut:.0f} s)")
    except Echec as e:
        print(f"FAILED: {e}")
        print("0 passed, 1 failed")
        sys.exit(1)
    finally:
        shutil.rmtree(copie, ignore_errors=True)


if __name__ == "__main__":
    main()
