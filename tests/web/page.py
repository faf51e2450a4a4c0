#!/usr/bin/python3
"""The page around the game in headless Chromium: the picture fills a tablet's page and a large
window (and a press still lands on its place), a phone held upright is asked to turn, the held
place is outlined, the page's buttons work from the keyboard while the canvas keeps the game's keys,
and a press on them before the game has come shows no failure.

page.py WEB_BUILD [--captures FOLDER]   (exit 77, a skip, when WEB_BUILD does not exist)
"""
import base64
import json
import pathlib
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from navigateur import FAUSSE_SYNTHESE, JARDIN, Echec, Page, dessinee, difference, dire, navigateur  # noqa: E402

BOITE = "La Boîte à Outils Maudite de Vorgal"
ECHEC = "Le manoir n'a pas pu s'ouvrir dans ce navigateur."
# The picture before: 600 x 450 at 1024 x 768 and 1280 x 900; now at least 1.6 times as wide.
LARGEUR_MIN = 960


class PageEcoutee(Page):
    """A tab that keeps the protocol's events that arrive while it waits for an answer."""

    def cmd(self, methode, **params):
        self.n += 1
        self.ws.send(json.dumps({"id": self.n, "method": methode, "params": params}))
        while True:
            m = json.loads(self.ws.recv())
            if m.get("id") == self.n:
                if "error" in m:
                    raise Echec(f"{methode}: {m['error']}")
                return m.get("result", {})
            if "method" in m:
                self.evenements.append(m)

    def evenement(self, methode, quoi):
        fin = time.monotonic() + 120
        while time.monotonic() < fin:
            for i, m in enumerate(self.evenements):
                if m["method"] == methode:
                    return self.evenements.pop(i)["params"]
            m = json.loads(self.ws.recv())
            if "method" in m:
                self.evenements.append(m)
        raise Echec(f"waited 120 s for {quoi}")


def rect(page, selecteur):
    return page.js(f"(() => {{ const r = document.querySelector({json.dumps(selecteur)}).getBoundingClientRect();"
                   " return [r.left, r.top, r.width, r.height]; })()")


def visible(page, selecteur):
    return page.js(f"getComputedStyle(document.querySelector({json.dumps(selecteur)})).display !== 'none'")


def appareil(page, url, largeur, hauteur, tactile, telephone=False):
    """The page opened anew in a viewport of that size, with or without a touch screen."""
    page.cmd("Emulation.setDeviceMetricsOverride", width=largeur, height=hauteur, deviceScaleFactor=1,
             mobile=telephone)
    page.cmd("Emulation.setTouchEmulationEnabled", enabled=tactile, maxTouchPoints=1)
    page.charger(url)
    page.attendre("document.getElementById('chargement').hidden", "the game shown")


def capture(page, captures, nom):
    if captures:
        png = page.cmd("Page.captureScreenshot", format="png")
        (captures / f"{nom}.png").write_bytes(base64.b64decode(png["data"]))


def image_entiere(page, largeur, hauteur, quoi):
    """The picture's size, checked to lie whole in the viewport."""
    x, y, w, h = rect(page, "#canvas")
    if x < 0 or y < 0 or x + w > largeur + 0.5 or y + h > hauteur + 0.5:
        raise Echec(f"{quoi}: the picture at {x:.0f}, {y:.0f} ({w:.0f} x {h:.0f}) leaves the {largeur} x {hauteur} viewport")
    if abs(w * 450 - h * 600) > 600:
        raise Echec(f"{quoi}: the picture is {w:.0f} x {h:.0f}, not 4:3")
    return w, h


def tailles(page, url, captures):
    appareil(page, url, 1024, 768, tactile=True)
    w, h = image_entiere(page, 1024, 768, "a tablet")
    capture(page, captures, "tablette-1024x768")
    if w < LARGEUR_MIN:
        raise Echec(f"a tablet at 1024 x 768: the picture is {w:.0f} x {h:.0f}")
    dire(f"a tablet at 1024 x 768: the picture is {w:.0f} x {h:.0f}")
    # Presses land on their canvas pixel at this scale: both inner corners of the floppy disk
    # (548, 359, 34 x 33) open the toolbox.
    page.doigt(300, 230)
    page.attendre(f"document.title === {json.dumps(JARDIN)}", "the garden's title")
    page.repos()
    for x, y in ((548, 359), (581, 391)):
        page.doigt(x, y)
        if page.js("document.title") != BOITE:
            raise Echec(f"a tap on the floppy disk's pixel ({x}, {y}): '{page.js('document.title')}'")
        page.doigt(171, 295)  # Continuer
        if page.js("document.title") != JARDIN:
            raise Echec(f"the toolbox's Continuer: '{page.js('document.title')}'")
    # The bag holds the pointer to itself while it is open: the page outlines it.
    page.doigt(571, 164)
    if page.js("document.getElementById('tenu').hidden"):
        raise Echec("the bag is open and no place is outlined")
    capture(page, captures, "tablette-sac")
    cx, cy, cw, ch = rect(page, "#canvas")
    tx, ty, tw, th = rect(page, "#tenu")
    if not (cx - 1 <= tx and tx + tw <= cx + cw + 1 and cy - 1 <= ty and ty + th <= cy + ch + 1 and tw < cw / 2):
        raise Echec(f"the held place outlined at {tx:.1f}, {ty:.1f} ({tw:.1f} x {th:.1f}) over the picture at "
                    f"{cx:.1f}, {cy:.1f} ({cw:.1f} x {ch:.1f})")
    page.doigt(100, 100)  # outside: nothing happens, the bag stays open
    if page.js("document.getElementById('tenu').hidden"):
        raise Echec("a tap outside the open bag took its outline away")
    page.doigt(571, 360)  # Fermer
    if not page.js("document.getElementById('tenu').hidden"):
        raise Echec("the bag is closed and its place is still outlined")
    dire("taps land on their canvas pixel; the open bag is outlined, and no more once closed")

    appareil(page, url, 1280, 900, tactile=False)
    w, h = image_entiere(page, 1280, 900, "a window")
    dessinee(page.ecran(), "fenetre", None)
    capture(page, captures, "fenetre-1280x900")
    if w < LARGEUR_MIN:
        raise Echec(f"a window of 1280 x 900: the picture is {w:.0f} x {h:.0f}")
    dire(f"a window of 1280 x 900: the picture is {w:.0f} x {h:.0f}")

    appareil(page, url, 390, 844, tactile=True, telephone=True)
    w, h = image_entiere(page, 390, 844, "a phone upright")
    capture(page, captures, "telephone-390x844")
    if not visible(page, "#tourner") or w < 380:
        raise Echec(f"a phone upright: picture {w:.0f} x {h:.0f}, asked to turn: {visible(page, '#tourner')}")
    page.cmd("Emulation.setDeviceMetricsOverride", width=844, height=390, deviceScaleFactor=1, mobile=True,
             screenOrientation={"type": "landscapePrimary", "angle": 90})
    page.attendre("!document.body.classList.contains('portrait')", "the phone turned")
    w, h = image_entiere(page, 844, 390, "a phone on its side")
    capture(page, captures, "telephone-844x390")
    if visible(page, "#tourner") or h < 380:
        raise Echec(f"a phone on its side: picture {w:.0f} x {h:.0f}, asked to turn: {visible(page, '#tourner')}")
    dire(f"a phone upright is asked to turn; on its side the picture is {w:.0f} x {h:.0f}")
    page.cmd("Emulation.clearDeviceMetricsOverride")
    page.cmd("Emulation.setTouchEmulationEnabled", enabled=False)


def cle(page, touche, code, vk, maj=False):
    texte = {"Enter": "\r", " ": " "}.get(touche, "")
    for t in ("keyDown", "keyUp"):
        page.cmd("Input.dispatchKeyEvent", type=t, key=touche, code=code, windowsVirtualKeyCode=vk,
                 modifiers=8 if maj else 0, **({"text": texte} if texte and t == "keyDown" else {}))


def focus(page):
    return page.js("document.activeElement ? document.activeElement.id : ''")


def tabuler(page, cible, maj=False):
    for _ in range(8):
        if focus(page) == cible:
            return
        cle(page, "Tab", "Tab", 9, maj)
    raise Echec(f"Tab never reached #{cible} (the focus is on '{focus(page)}')")


def clavier(page, url):
    page.jusquau_jardin()
    if focus(page) != "canvas":
        raise Echec(f"a press on the picture leaves the focus on '{focus(page)}'")
    page.js("window.paroles = []")
    page.touche(ord("V"))
    if page.js("window.paroles") != [["Voix activée !", "fr-FR"]]:
        raise Echec(f"V on the canvas: {page.js('window.paroles')}")
    tabuler(page, "indice", maj=True)
    cle(page, "Enter", "Enter", 13)
    page.repos()
    paroles = page.js("window.paroles")
    if len(paroles) != 2 or focus(page) != "indice":
        raise Echec(f"Enter on « Indice »: said {paroles[1:]}, the focus on '{focus(page)}'")
    dire(f"Shift+Tab reaches « Indice », Enter asks the hint: {paroles[1][0]!r}")
    # Space on « Zones » shows them, and its release, which is the page's, leaves them shown.
    avant = page.ecran()
    tabuler(page, "zones", maj=True)
    cle(page, " ", "Space", 32)
    page.repos()
    if not page.js("document.getElementById('zones').classList.contains('actif')"):
        raise Echec("Space on « Zones » did not show them")
    if difference(avant, page.ecran()) < 500:
        raise Echec("« Zones » pressed with Space: the picture shows no zones")
    cle(page, " ", "Space", 32)
    page.repos()
    tabuler(page, "canvas")
    page.touche(ord("H"))
    if len(page.js("window.paroles")) != 3:
        raise Echec(f"H once Tab brought the focus back to the canvas: {page.js('window.paroles')[2:]}")
    dire("Space presses « Zones »; Tab goes back to the canvas, whose keys are the game's")


def tot(page, url):
    """Presses on the page's buttons while the game's script, then its data, are held back."""
    page.__class__ = PageEcoutee
    page.evenements = []
    page.cmd("Network.enable")
    page.cmd("Network.setCacheDisabled", cacheDisabled=True)  # no script from the cache, unasked for
    # The earlier visits left the site's service worker, which would answer without asking the network.
    page.cmd("Network.setBypassServiceWorker", bypass=True)
    # The page asks for the script and the intro's data together; each is held until it is let go.
    fichiers = ("index.js.gz", "jeu.paquet.gz")
    page.cmd("Fetch.enable", patterns=[{"urlPattern": "*" + f + "*"} for f in fichiers])
    page.cmd("Page.navigate", url=url + "?tot")
    retenues = {}
    while len(retenues) < len(fichiers):
        requete = page.evenement("Fetch.requestPaused", "the requests of " + " and ".join(fichiers))
        nom = requete["request"]["url"].rsplit("/", 1)[-1].split("?")[0]
        if nom not in fichiers:
            raise Echec(f"held back {requete['request']['url']}, not one of {fichiers}")
        retenues[nom] = requete
    for fichier in fichiers:
        requete = retenues[fichier]
        # The browser may ask for the script before it has read the buttons above it.
        page.attendre("location.search === '?tot' && !!document.getElementById('mes-parties')", "the page's buttons",
                      ailleurs=True)
        for bouton in ("indice", "zones"):
            x, y, w, h = rect(page, "#" + bouton)
            for t in ("mousePressed", "mouseReleased"):
                page.cmd("Input.dispatchMouseEvent", type=t, x=x + w / 2, y=y + h / 2, button="left", clickCount=1)
        etat = page.js("document.getElementById('etat').textContent")
        if etat == ECHEC:
            raise Echec(f"a press on the page's buttons before {fichier} came: '{etat}'")
        page.cmd("Fetch.continueRequest", requestId=requete["requestId"])
    page.cmd("Fetch.disable")
    page.cmd("Network.disable")
    page.attendre("typeof Module !== 'undefined' && Module.vorgal && Module.vorgal.images > 0", "the intro")
    if page.js("document.getElementById('etat').textContent") == ECHEC:
        raise Echec("the game opened, and the page said it could not")
    if page.js("document.getElementById('zones').classList.contains('actif')"):
        raise Echec("« Zones » pressed before the game came is shown as on")
    dire("presses before the game's script and data came: no failure, and the game opens")


def main():
    web = pathlib.Path(sys.argv[1]).resolve()
    if not web.is_dir():
        print(f"no browser build in {web}: skipped")
        sys.exit(77)
    site = web / "site"
    captures = pathlib.Path(sys.argv[sys.argv.index("--captures") + 1]) if "--captures" in sys.argv else None
    if captures:
        captures.mkdir(parents=True, exist_ok=True)
    if not (site / "index.html").exists():
        sys.exit(f"no site in {site}: make web")
    debut = time.monotonic()
    try:
        with navigateur(site) as (page, url, _):
            page.cmd("Page.addScriptToEvaluateOnNewDocument", source=FAUSSE_SYNTHESE)
            tailles(page, url, captures)
            clavier(page, url)
            tot(page, url)
        print(f"1 passed, 0 failed ({time.monotonic() - debut:.0f} s)")
    except Echec as e:
        print(f"FAILED: {e}")
        print("0 passed, 1 failed")
        sys.exit(1)


if __name__ == "__main__":
    main()
