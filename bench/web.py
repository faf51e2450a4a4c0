#!/usr/bin/python3
"""The browser build's budgets, measured (not tested): the whole download compressed, the time from
opening the page to the intro's first picture in headless Chromium from a local server, and the CPU
that Chromium spends while the game waits for a press in the garden.

bench/web.py [build-web]"""
import gzip
import pathlib
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests/web"))
from navigateur import JARDIN, navigateur  # noqa: E402

ATTENTE_S = 10


def telechargement(site):
    brut = compresse = 0
    for f in sorted(site.iterdir()):
        octets = f.read_bytes()
        z = len(gzip.compress(octets, 9))
        brut += len(octets)
        compresse += z
        print(f"  {f.name:12} {len(octets) / 1e6:6.2f} MB, gzip {z / 1e6:6.2f} MB")
    print(f"download: {brut / 1e6:.2f} MB, {compresse / 1e6:.2f} MB compressed (budget 8 MB)")


def processus_de(racine):
    """The pids of a process and all its descendants."""
    enfants = {}
    for p in pathlib.Path("/proc").iterdir():
        if p.name.isdigit():
            try:
                champs = (p / "stat").read_text().rsplit(")", 1)[1].split()
                enfants.setdefault(int(champs[1]), []).append(int(p.name))
            except OSError:
                pass
    pile, tous = [racine], []
    while pile:
        pid = pile.pop()
        tous.append(pid)
        pile.extend(enfants.get(pid, []))
    return tous


def genre(pid):
    """Chromium's name for a process: browser, renderer (the page and the game), gpu-process..."""
    try:
        mots = pathlib.Path(f"/proc/{pid}/cmdline").read_text().replace("\0", " ").split()
    except OSError:
        return "?"
    return next((m[len("--type="):] for m in mots if m.startswith("--type=")), "browser")


def temps_cpu(pids):
    total = 0
    for pid in pids:
        try:
            champs = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
            total += int(champs[11]) + int(champs[12])
        except OSError:
            pass
    return total / 100  # clock ticks


def main():
    web = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build-web").resolve()
    site = web / "site"
    telechargement(site)
    with navigateur(site) as (page, url, processus):
        premieres = []
        for essai in range(3):
            page.charger(url if essai == 0 else None)
            premieres.append(page.js("Module.vorgal.premiere") / 1000)
        print(f"page opened to the intro's first picture: {', '.join(f'{t:.2f}' for t in premieres)} s (budget 3 s)")
        time.sleep(0.3)
        page.appui(300, 300)
        page.attendre(f"document.title === {repr(JARDIN)}", "the garden")
        page.repos()
        time.sleep(4)  # the page closes the audio device two seconds after the last sound
        print(f"while the game waits for a press, {cpu(processus)} (budget 3 %: the page's renderer)")
        page.cmd("Page.navigate", url="about:blank")
        time.sleep(2)
        print(f"the same Chromium on a blank page, {cpu(processus)}")


def cpu(processus):
    """Chromium's processes' CPU over ATTENTE_S, as % of one core, by kind and in all."""
    pids = processus_de(processus.pid)
    avant, t0 = {p: temps_cpu([p]) for p in pids}, time.monotonic()
    time.sleep(ATTENTE_S)
    duree = time.monotonic() - t0
    par_genre = {}
    for p in pids:
        par_genre[genre(p)] = par_genre.get(genre(p), 0) + (temps_cpu([p]) - avant[p]) / duree
    detail = ", ".join(f"{g} {100 * c:.1f}" for g, c in sorted(par_genre.items()) if c > 0)
    return f"% of one core: {detail}; all {100 * sum(par_genre.values()):.1f}"


if __name__ == "__main__":
    main()
