#!/usr/bin/python3
"""The site on a slow school network, measured (not tested): Chromium's throttling at 1.6 Mbit/s down,
750 kbit/s up, 150 ms round trip, its cache disabled, the site served like `python3 -m http.server`.
Tells the bytes fetched before the intro's first picture, the time to that picture, and the time until
the whole game is kept for offline play (without a service worker: until every file has arrived).

bench/reseau_lent.py [SITE_FOLDER]   (by default build-web/site)"""
import json
import pathlib
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests/web"))
from navigateur import Echec, navigateur  # noqa: E402

RESEAU = {"offline": False, "latency": 150, "downloadThroughput": 1.6e6 / 8, "uploadThroughput": 750e3 / 8}

# Every resource the page fetched, with its end in the page's time and its bytes on the wire.
RESSOURCES = """(() => {
  const n = performance.getEntriesByType('navigation')[0];
  const r = performance.getEntriesByType('resource').map(e => [e.name, e.responseEnd, e.transferSize]);
  return [[n.name, n.responseEnd, n.transferSize]].concat(r);
})()"""


def freiner(page):
    """Throttles the tab and every worker it starts (the service worker's downloads included)."""
    page.cmd("Network.enable")
    page.cmd("Network.setCacheDisabled", cacheDisabled=True)
    page.cmd("Network.emulateNetworkConditions", **RESEAU)


def mesurer(page, url, delai=240):
    page.cmd("Page.navigate", url=url)
    debut = time.monotonic()
    page.attendre("typeof Module !== 'undefined' && Module.vorgal && Module.vorgal.images > 0",
                  "the intro's first picture", delai, ailleurs=True)
    premiere = page.js("Module.vorgal.premiere") / 1000
    # Offline play is ready once the service worker says so; a site without one once nothing is left to fetch.
    avec_travailleur = page.js("'serviceWorker' in navigator && !!document.querySelector('link[rel=manifest]')")
    if avec_travailleur:
        page.attendre("Module.vorgal.horsLigne > 0", "the whole game kept offline", delai)
        entier = page.js("Module.vorgal.horsLigne") / 1000
    else:
        fin = time.monotonic() + delai
        while page.js("document.readyState") != "complete" or time.monotonic() - debut < premiere:
            if time.monotonic() > fin:
                raise Echec("the page never finished loading")
            time.sleep(0.1)
        entier = max(r[1] for r in page.js(RESSOURCES)) / 1000
    ressources = page.js(RESSOURCES)
    avant = sum(r[2] for r in ressources if r[1] / 1000 <= premiere)
    return premiere, entier, avant, ressources


def main():
    site = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build-web/site").resolve()
    with navigateur(site) as (page, url, _):
        freiner(page)
        premiere, entier, avant, ressources = mesurer(page, url)
    for nom, fin, octets in ressources:
        print(f"  {nom.rsplit('/', 1)[-1] or '/':24} {octets / 1e6:6.3f} MB, done at {fin / 1000:5.1f} s")
    print(f"bytes fetched before the intro's first picture: {avant / 1e6:.2f} MB")
    print(f"the intro's first picture after {premiere:.1f} s (budget 8 s)")
    print(f"the whole game kept after {entier:.1f} s (budget 30 s)")
    print(json.dumps({"avant_premiere_octets": avant, "premiere_s": round(premiere, 2), "entier_s": round(entier, 2)}))


if __name__ == "__main__":
    main()
