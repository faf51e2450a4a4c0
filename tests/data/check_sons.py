#!/usr/bin/env python3
"""Checks the game's sound files.

Usage: python3 tests/data/check_sons.py data/datas2

Every sound the game can play must exist as <name>.wav, decode as 16-bit PCM, be mono, stay
under its length bound, be neither clipped nor silent; and no two files may be the same sound.
Exits 1 and lists every fault otherwise.
"""
import array
import hashlib
import math
import sys
import wave
from pathlib import Path

# Variants picked at random: code -> number of files (code0 .. code<n-1>).
VARIANTES = {"pp": 2, "o": 2, "l": 2, "c": 2, "f": 6, "rr": 3, "r": 3, "d": 3,
             "e": 3, "m": 4, "p": 4, "s": 7}   # s0..s6: the click sounds
# Played by exact name.
EXACTS = ["b1", "cc0", "cc2", "ccc0", "ccc1", "cr", "dd0", "f", "ff", "fff", "h", "m2", "m3",
          "o", "oo0", "oo1", "or", "pp", "pp0", "ppp", "pppp", "r", "r2", "s", "s0", "tt",
          "v", "vv"]
# Stands in for the system's beep when a file is missing.
DEFAUT = "defaut"

LONGUE = {"m0", "m1", "m2", "m3", "dd0"}   # the musical stings and the thunder
BORNE_LONGUE = 3.0
BORNE = 1.5
TAUX = {22050, 44100}
PIC_MAX = 32766          # a sample at full scale means clipping
PIC_MIN_DB = -20.0       # quieter than this at its peak: the file is as good as silent


def noms():
    tous = {f"{code}{k}" for code, n in VARIANTES.items() for k in range(n)}
    tous.update(EXACTS)
    tous.add(DEFAUT)
    return sorted(tous)


def examiner(chemin, nom):
    """Returns (faults, audio digest or None)."""
    fautes = []
    try:
        with wave.open(str(chemin), "rb") as w:
            canaux, largeur, taux, n = (w.getnchannels(), w.getsampwidth(),
                                        w.getframerate(), w.getnframes())
            trames = w.readframes(n)
    except (wave.Error, EOFError, OSError) as e:
        return [f"{nom}: does not decode as WAV PCM ({str(e) or type(e).__name__})"], None

    if canaux != 1:
        fautes.append(f"{nom}: {canaux} channels, expected mono")
    if largeur != 2:
        fautes.append(f"{nom}: {8 * largeur}-bit samples, expected 16-bit")
    if taux not in TAUX:
        fautes.append(f"{nom}: {taux} Hz, expected one of {sorted(TAUX)}")
    if n == 0:
        fautes.append(f"{nom}: no audio")
        return fautes, None
    duree = n / taux
    borne = BORNE_LONGUE if nom in LONGUE else BORNE
    if duree >= borne:
        fautes.append(f"{nom}: lasts {duree:.3f} s, must be under {borne} s")
    if largeur == 2:
        ech = array.array("h")
        ech.frombytes(trames[: len(trames) // 2 * 2])
        if sys.byteorder == "big":
            ech.byteswap()
        pic = max(max(ech), -min(ech))
        if pic > PIC_MAX:
            fautes.append(f"{nom}: reaches full scale (peak {pic}), it clips")
        db = 20 * math.log10(pic / 32768) if pic else -math.inf
        if db < PIC_MIN_DB:
            fautes.append(f"{nom}: peak {db:.1f} dBFS, as good as silent")
    return fautes, hashlib.sha256(trames).hexdigest()


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    dossier = Path(argv[1])
    if not dossier.is_dir():
        print(f"not a folder: {dossier}", file=sys.stderr)
        return 2

    fautes, empreintes = [], {}
    for nom in noms():
        chemin = dossier / f"{nom}.wav"
        if not chemin.is_file():
            fautes.append(f"{nom}: missing ({chemin})")
            continue
        f, empreinte = examiner(chemin, nom)
        fautes += f
        if empreinte:
            empreintes.setdefault(empreinte, []).append(nom)
    for memes in empreintes.values():
        if len(memes) > 1:
            fautes.append(f"same sound in {', '.join(memes)}")

    for f in fautes:
        print(f"FAIL {f}", file=sys.stderr)
    if fautes:
        print(f"{len(fautes)} fault(s) in {dossier}", file=sys.stderr)
        return 1
    print(f"ok: {len(noms())} sounds in {dossier}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
