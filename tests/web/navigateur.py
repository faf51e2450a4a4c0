#!/usr/bin/python3
"""The browser build played in Debian's headless Chromium over the DevTools protocol.

The site is served on 127.0.0.1. First the intro, a press into the garden (the page's
title follows the game's caption), the voice turned on and a remark spoken in a French
voice (a stand-in speech synthesis records it), the way down to the cellar, the sound
muted (a setting), a save through the toolbox, a reload (the setting, the save and the game
kept for the next session still there: the companion offers it, a long press takes it back),
and the save loaded back by touch, its OUI given by a long press. Then a game
saved at the Door of Vorgal's world (tests/rejeu/partie.sav), put into the browser's
storage here, loaded and played through room 9 (tests/rejeu/fin.txt, two objects dragged
out of the bag with a finger; no French voice any more, and nothing said) to the closing
window, and its "Rejouer"; then the toolbox's quit and the page's end.
Screenshots must show a drawn picture, not a blank canvas.

navigateur.py WEB_BUILD [--captures FOLDER] [--entiere]   (exit 77, a skip, when WEB_BUILD does not exist)
"""
import base64
import contextlib
import functools
import http.server
import io
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

import websocket
from PIL import Image, ImageStat

RACINE = pathlib.Path(__file__).resolve().parents[2]
JARDIN = "Le Manoir de Vorgal : Devant le Manoir de Vorgal"


DEBUT = time.monotonic()


class Echec(Exception):
    pass


def dire(texte):
    print(f"[{time.monotonic() - DEBUT:5.1f} s] {texte}", flush=True)


class Page:
    """One tab, driven over the DevTools protocol."""

    def __init__(self, ws_url):
        self.ws = websocket.create_connection(ws_url, timeout=120, suppress_origin=True)
        self.n = 0

    def cmd(self, methode, **params):
        self.n += 1
        self.ws.send(json.dumps({"id": self.n, "method": methode, "params": params}))
        while True:
            m = json.loads(self.ws.recv())
            if m.get("id") == self.n:
                if "error" in m:
                    raise Echec(f"{methode}: {m['error']}")
                return m.get("result", {})

    def js(self, expr, attendre=False):
        r = self.cmd("Runtime.evaluate", expression=expr, returnByValue=True, awaitPromise=attendre)
        if "exceptionDetails" in r:
            raise Echec(f"{expr}: {r['exceptionDetails']}")
        return r["result"].get("value")

    # Every wait polls for the page's or the game's own state until a deadline: a busy machine only
    # makes it poll longer. A page being replaced may answer with an error: with ailleurs, not yet.
    def attendre(self, expr, quoi, delai=120, ailleurs=False):
        fin = time.monotonic() + delai
        while time.monotonic() < fin:
            try:
                if self.js(expr):
                    return
            except Echec:
                if not ailleurs:
                    raise
            time.sleep(0.05)
        raise Echec(f"waited {delai} s for {quoi}; the page says: {self.js('document.title')}")

    # The game has taken every input and waits for the next one, without a timer, and the page
    # holds back no input for it (an object dragged out of the bag is dropped once the game rests).
    def repos(self, delai=120):
        au_repos = ("Module.vorgal && Module.vorgal.repos && Module.vorgal.file.length === 0"
                    " && Module.vorgal.differees === 0")
        self.attendre(au_repos, "the game to wait", delai)
        time.sleep(0.05)
        self.attendre(au_repos, "the game to wait", delai)

    def point(self, x, y):
        r = self.js("(() => { const r = Module.canvas.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()")
        return r[0] + (x + 0.5) * r[2] / 600, r[1] + (y + 0.5) * r[3] / 450

    def appui(self, x, y, bouton="gauche"):
        px, py = self.point(x, y)
        b = {"gauche": "left", "droit": "right", "milieu": "middle"}[bouton]
        self.cmd("Input.dispatchMouseEvent", type="mouseMoved", x=px, y=py)
        self.cmd("Input.dispatchMouseEvent", type="mousePressed", x=px, y=py, button=b, clickCount=1)
        self.cmd("Input.dispatchMouseEvent", type="mouseReleased", x=px, y=py, button=b, clickCount=1)
        self.repos()

    def mouvement(self, x, y):
        px, py = self.point(x, y)
        self.cmd("Input.dispatchMouseEvent", type="mouseMoved", x=px, y=py)
        self.repos()

    # A tap, or a long press: the finger lifted once the page has made it a right press (its
    # circle has closed).
    def doigt(self, x, y, long=False):
        px, py = self.point(x, y)
        self.cmd("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": px, "y": py}])
        if long:
            self.attendre("!document.getElementById('anneau').classList.contains('compte')", "the long press")
        self.cmd("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.repos()

    def glisser(self, x1, y1, x2, y2, delai=120):
        (ax, ay), (bx, by) = self.point(x1, y1), self.point(x2, y2)
        self.cmd("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": ax, "y": ay}])
        for i in range(1, 9):
            self.cmd("Input.dispatchTouchEvent", type="touchMove",
                     touchPoints=[{"x": ax + (bx - ax) * i / 8, "y": ay + (by - ay) * i / 8}])
        self.cmd("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.repos(delai)

    def touche(self, code):
        cle = {13: ("Enter", "Enter"), 8: ("Backspace", "Backspace"), 27: ("Escape", "Escape"), 9: ("Tab", "Tab"),
               38: ("ArrowUp", "ArrowUp"), 40: ("ArrowDown", "ArrowDown")}.get(code)
        if 65 <= code <= 90:
            cle = (chr(code).lower(), f"Key{chr(code)}")
        if not cle:
            chiffre = str(code - 96 if code >= 96 else code - 48)
            cle = (chiffre, ("Numpad" if code >= 96 else "Digit") + chiffre)
        for t in ("keyDown", "keyUp"):
            # The keys without a character reach the page by their virtual-key number.
            self.cmd("Input.dispatchKeyEvent", type=t, key=cle[0], code=cle[1], windowsVirtualKeyCode=code)
        self.repos()

    def ecran(self):
        x, y = self.point(0, 0)
        x2, y2 = self.point(599, 449)
        png = self.cmd("Page.captureScreenshot", format="png",
                       clip={"x": x - 0.5, "y": y - 0.5, "width": x2 - x + 1, "height": y2 - y + 1, "scale": 1})
        return Image.open(io.BytesIO(base64.b64decode(png["data"]))).convert("RGB").resize((600, 450))

    # The page (re)loaded, the intro skipped with a press, the garden waiting for input; the game kept
    # from the last session, when there is one, let go (a left press answers NO).
    def jusquau_jardin(self):
        self.charger()
        gardee = self.reprise()
        self.appui(300, 230)  # the intro's typed line: a press there skips it at any point
        self.attendre(f"document.title === {json.dumps(JARDIN)}", "the garden's title")
        self.repos()
        if gardee:
            self.appui(300, 300)

    # Whether the browser's storage holds a game kept from the last session: the game offers it when
    # the garden shows.
    def reprise(self):
        return self.js("Module.vorgal.stockage.date('/joueur/sauvegardes/reprise.sav').then(d => !!d)", attendre=True)

    # The page loaded anew: the old one, marked, may still answer for a moment.
    def charger(self, url=None):
        self.js("window.vorgalAncienne = true")
        if url:
            self.cmd("Page.navigate", url=url)
        else:
            self.cmd("Page.reload", ignoreCache=True)
        self.attendre("!window.vorgalAncienne && typeof Module !== 'undefined' && Module.vorgal"
                      " && Module.vorgal.images > 0", "the intro's first picture", ailleurs=True)


def dessinee(img, nom, captures):
    if captures:
        img.save(captures / f"{nom}.png")
    couleurs = img.getcolors(600 * 450)
    n = len(couleurs) if couleurs else 600 * 450
    if n < 40 or max(ImageStat.Stat(img).stddev) < 8:
        raise Echec(f"{nom}: a blank canvas ({n} colours)")
    return img


def difference(a, b):
    pa, pb = a.tobytes(), b.tobytes()
    return sum(1 for i in range(0, len(pa), 3) if pa[i:i + 3] != pb[i:i + 3])


def jouer_fichier(page, chemin, depuis=0, glisses=()):
    """Plays a recorded file's presses and keys; a press on a pocket that glisses names is played
    instead as a finger dragging the object from there onto the next press's place."""
    lignes = [ligne.split("#")[0].split() for ligne in chemin.read_text(encoding="utf-8").splitlines()[depuis:]]
    lignes = [m for m in lignes if m and m[0] != "ecran"]
    i = 0
    while i < len(lignes):
        mots = lignes[i]
        i += 1
        if mots[0] == "appui" and (int(mots[1]), int(mots[2])) in glisses:
            suite = lignes[i]
            i += 1
            page.glisser(int(mots[1]), int(mots[2]), int(suite[1]), int(suite[2]))
        elif mots[0] == "appui":
            page.appui(int(mots[1]), int(mots[2]), mots[3])
        elif mots[0] == "touche":
            page.touche(int(mots[1]))
        elif mots[0] == "mouvement":
            page.mouvement(int(mots[1]), int(mots[2]))
        else:
            raise Echec(f"{chemin.name}: {' '.join(mots)}")


# Headless Chromium has no voices: a stand-in speech synthesis with a French voice records what is said.
FAUSSE_SYNTHESE = """
window.voixFausses = [{lang: 'en-US', name: 'English'}, {lang: 'fr-FR', name: 'Français'}];
window.paroles = [];
window.SpeechSynthesisUtterance = function (texte) { this.text = texte; };
Object.defineProperty(window, 'speechSynthesis', {value: {
  getVoices: () => window.voixFausses,
  speak: (u) => window.paroles.push([u.text, u.voice.lang]),
  cancel: () => {},
}});
"""


def partie(page, url, captures):
    page.cmd("Page.addScriptToEvaluateOnNewDocument", source=FAUSSE_SYNTHESE)
    t0 = time.monotonic()
    page.charger(url)
    dire(f"intro: first picture after {time.monotonic() - t0:.1f} s")
    dessinee(page.ecran(), "intro", captures)
    # The intro waits with timers: a press skips it. Browsers let a page's sound start only then:
    # the intro types its first letters, with their sounds, and no device opens.
    page.attendre("Module.vorgal.images > 8", "the intro's typing")
    if page.js("Module.vorgal.etatSon()") != "aucun":
        raise Echec("a sound device opened before the first press")
    px, py = page.point(300, 230)
    page.cmd("Input.dispatchMouseEvent", type="mousePressed", x=px, y=py, button="left", clickCount=1)
    page.cmd("Input.dispatchMouseEvent", type="mouseReleased", x=px, y=py, button="left", clickCount=1)
    if page.js("Module.vorgal.etatSon()") == "aucun":
        raise Echec("no sound device after the first press")
    page.attendre(f"document.title === {json.dumps(JARDIN)}", "the garden's title")
    page.repos()
    jardin = dessinee(page.ecran(), "jardin", captures)
    dire(f"garden: '{page.js('document.title')}'")

    # The companion's voice (V), then a remark it speaks in French; then down to the cellar:
    # the first moves of the recorded game.
    page.touche(ord("V"))
    page.appui(189, 389)  # zone 5: rubble, 37 coins
    if difference(jardin, page.ecran()) < 500:
        raise Echec("no remark after a press on the rubble")
    paroles = page.js("window.paroles")
    if len(paroles) < 2 or paroles[0] != ["Voix activée !", "fr-FR"] or paroles[1][1] != "fr-FR":
        raise Echec(f"the companion's voice: {paroles}")
    dire(f"the voice, in French: {paroles[1][0]!r}")
    # A player with no mouse: up from nowhere reaches the last place, the coin counter, whose remark
    # changes nothing; the screen reader's live region gets its name, then the remark as it is spoken.
    page.touche(38)
    page.touche(13)
    annonces = page.js("[...document.querySelectorAll('#annonces[aria-live=polite] p')].map(p => p.textContent)")
    parlee = page.js("window.paroles")[-1][0]
    if len(annonces) < 2 or annonces[-1] != parlee:
        raise Echec(f"the live region after a remark reached by the keyboard: {annonces}, spoken {parlee!r}")
    dire(f"the live region, by the keyboard: {annonces[-2]!r}, then {annonces[-1]!r}")
    # Tab is the game's: the page's focus stays where it was, never on one of the page's buttons.
    if page.js("['CANVAS', 'BODY'].includes(document.activeElement.tagName)") is not True:
        raise Echec(f"the keyboard's focus left the game: {page.js('document.activeElement.outerHTML')}")
    lignes = (RACINE / "tests/rejeu/partie.txt").read_text(encoding="utf-8").splitlines()
    debut = next(i for i, l in enumerate(lignes) if l.startswith("appui 189 389"))
    fin = next(i for i, l in enumerate(lignes) if l.startswith("appui 313 314 droit"))
    chemin = pathlib.Path(tempfile.mkstemp(suffix=".txt")[1])
    chemin.write_text("\n".join(lignes[debut + 1:fin + 1]), encoding="utf-8")
    jouer_fichier(page, chemin)
    chemin.unlink()
    cave = page.js("document.title")
    if cave == JARDIN:
        raise Echec("still in the garden after the cellar door")
    dire(f"down the cellar: '{cave}'")

    # M mutes the sound: a setting, kept across the reload like the save.
    ecritures = page.js("Module.vorgal.ecritures")
    page.touche(ord("M"))
    page.attendre(f"Module.vorgal.ecritures > {ecritures}", "the settings written to the browser's storage")
    ecritures = page.js("Module.vorgal.ecritures")
    page.appui(565, 375)  # the floppy disk: the toolbox
    page.appui(268, 119)  # save digit 1: the question
    page.appui(268, 119, "droit")  # yes
    page.attendre(f"Module.vorgal.ecritures > {ecritures}", "the save written to the browser's storage")
    dire("saved in slot 1, written to the browser's storage")

    page.charger()
    reglages = page.js("Module.vorgal.stockage.octets('/joueur/reglages/reglages.txt')"
                       ".then(o => o ? new TextDecoder().decode(o) : '')", attendre=True)
    if "muet=oui" not in reglages.split():
        raise Echec(f"the settings after the reload: {reglages!r}")
    if not page.reprise():
        raise Echec("no game kept in the browser's storage for the next session")
    page.doigt(300, 230)  # a tap skips the intro
    page.attendre(f"document.title === {json.dumps(JARDIN)}", "the garden's title after the reload")
    page.repos()
    page.doigt(300, 300, long=True)  # the game kept is offered: a long press, yes
    if page.js("document.title") != cave:
        raise Echec(f"the game kept from before the reload: '{page.js('document.title')}', not '{cave}'")
    dire(f"the game kept in the browser's storage taken back: '{cave}'")
    page.doigt(565, 375)  # the floppy disk
    page.doigt(272, 216)  # load digit 1: the question
    page.doigt(272, 216, long=True)  # a long press: yes
    titre = page.js("document.title")
    if titre != cave:
        raise Echec(f"after the reload and the load: '{titre}', not '{cave}'")
    dessinee(page.ecran(), "chargee", captures)
    dire(f"reloaded, loaded back with a long press: '{titre}'")


def fin_de_partie(page, captures):
    # The recorded game's save, put into the browser's storage as a save of slot 1.
    octets = list((RACINE / "tests/rejeu/partie.sav").read_bytes())
    if not page.js("Module.vorgal.stockage.ecrire('/joueur/sauvegardes/0.sav', new Uint8Array(%s))"
                   % json.dumps(octets), attendre=True):
        raise Echec("the recorded game could not be put into the browser's storage")
    page.jusquau_jardin()
    page.appui(565, 375)  # the floppy disk
    page.appui(272, 216)  # load digit 1
    page.appui(272, 216, "droit")
    dire(f"the recorded game loaded: '{page.js('document.title')}'")
    # From here no French voice: the companion says nothing, and nothing breaks.
    page.js("window.voixFausses = [{lang: 'en-US', name: 'English'}]; window.paroles = []")
    # fin.txt starts in the toolbox left open by a save: here the load closed it.
    # The spell and the mirror dragged out of the bag with a finger; the mirror's drag, the
    # file's last two presses, ends the game.
    fin_txt = RACINE / "tests/rejeu/fin.txt"
    lignes = fin_txt.read_text(encoding="utf-8").splitlines()
    miroir = next(i for i, l in enumerate(lignes) if l.startswith("appui 572 200 gauche"))
    chemin = pathlib.Path(tempfile.mkstemp(suffix=".txt")[1])
    chemin.write_text("\n".join(lignes[5:miroir]), encoding="utf-8")
    jouer_fichier(page, chemin, glisses={(572, 74)})
    chemin.unlink()
    (_, mx, my, _), (_, zx, zy, _) = (lignes[i].split("#")[0].split() for i in (miroir, miroir + 1))
    # The victory, the treasure, then the closing window's lines: each is left to be read until a
    # sign says a press goes on, as the recorded game's own presses after the mirror do.
    page.glisser(int(mx), int(my), int(zx), int(zy), delai=300)
    for ligne in lignes[miroir + 2:]:
        mots = ligne.split("#")[0].split()
        if mots and mots[0] == "appui":
            page.appui(int(mots[1]), int(mots[2]), mots[3])
    page.attendre("document.title === 'Le Manoir de Vorgal'", "the closing window", 300)
    fin = dessinee(page.ecran(), "fin", captures)
    lumiere = ImageStat.Stat(fin.convert("L")).mean[0] / 255
    # The sunny manor under its dark banner and buttons measures about 0.46; the night garden 0.32.
    if lumiere < 0.40:
        raise Echec(f"the closing window is not the sunny manor (mean {lumiere:.2f})")
    dire(f"the closing window (mean brightness {lumiere:.2f})")
    if page.js("window.paroles.length"):
        raise Echec(f"spoken without a French voice: {page.js('window.paroles')}")
    images = page.js("Module.vorgal.images")
    page.appui(210, 312)  # Rejouer
    page.attendre(f"Module.vorgal.images > {images} && document.title !== ''", "a new game after Rejouer")
    apres = dessinee(page.ecran(), "rejouer", captures)
    if difference(fin, apres) < 10000:
        raise Echec("Rejouer left the closing window")
    dire(f"Rejouer: a new game, '{page.js('document.title')}'")


def partie_entiere(page):
    """By hand (--entiere, about three minutes): the whole recorded game from a new game, every
    challenge of the temple included, to its save in slot 1."""
    page.jusquau_jardin()
    page.js("Module.vorgal.stockage.supprimer('/joueur/sauvegardes/0.sav')", attendre=True)
    jouer_fichier(page, RACINE / "tests/rejeu/partie.txt")
    taille = page.js("Module.vorgal.stockage.octets('/joueur/sauvegardes/0.sav').then(o => o ? o.length : 0)",
                     attendre=True)
    dire(f"the whole recorded game played, saved in slot 1 ({taille} bytes)")


def quitter(page):
    page.jusquau_jardin()
    page.appui(565, 375)  # the floppy disk
    page.appui(448, 296)  # quit: the question
    px, py = page.point(448, 296)
    page.cmd("Input.dispatchMouseEvent", type="mousePressed", x=px, y=py, button="right", clickCount=1)
    page.cmd("Input.dispatchMouseEvent", type="mouseReleased", x=px, y=py, button="right", clickCount=1)
    page.attendre("!document.getElementById('fin').hidden && document.getElementById('jeu').hidden",
                  "the page's end after Quitter")
    dire("Quitter: the page says the game is over and offers a new one")


@contextlib.contextmanager
def navigateur(site):
    """The site served on 127.0.0.1 and a headless Chromium on a blank tab: (page, url, process)."""
    class Muet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    gestionnaire = functools.partial(Muet, directory=str(site))
    class Serveur(http.server.ThreadingHTTPServer):
        def handle_error(self, request, client_address):
            pass  # a tab closed in the middle of a download

    serveur = Serveur(("127.0.0.1", 0), gestionnaire)
    threading.Thread(target=serveur.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{serveur.server_address[1]}/"
    profil = tempfile.mkdtemp(prefix="vorgal-chromium-")
    processus = subprocess.Popen(
        ["chromium", "--headless=new", "--no-sandbox", "--disable-gpu", "--remote-debugging-port=0",
         "--remote-allow-origins=*", f"--user-data-dir={profil}", "--window-size=1000,800",
         "--no-first-run", "--disable-extensions", "about:blank"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        port_fichier = pathlib.Path(profil) / "DevToolsActivePort"
        fin = time.monotonic() + 120
        while not (port_fichier.exists() and port_fichier.read_text().strip()):
            if time.monotonic() > fin:
                raise Echec("Chromium never opened its DevTools port")
            time.sleep(0.05)
        port = port_fichier.read_text().split()[0]
        cibles = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        page = Page(next(c for c in cibles if c["type"] == "page")["webSocketDebuggerUrl"])
        page.cmd("Page.enable")
        yield page, url, processus
    finally:
        processus.terminate()
        try:
            processus.wait(10)
        except subprocess.TimeoutExpired:
            processus.kill()
        serveur.shutdown()
        shutil.rmtree(profil, ignore_errors=True)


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
            page.cmd("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
            partie(page, url, captures)
            fin_de_partie(page, captures)
            if "--entiere" in sys.argv:
                partie_entiere(page)
            quitter(page)
        print(f"1 passed, 0 failed ({time.monotonic() - debut:.0f} s)")
    except Echec as e:
        print(f"FAILED: {e}")
        print("0 passed, 1 failed")
        sys.exit(1)


if __name__ == "__main__":
    main()
