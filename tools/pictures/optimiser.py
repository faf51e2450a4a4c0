"""The pictures written by PIL, compressed again without loss by zopflipng: about 5 % lighter for the
site's download and the package, the same pixels. zopflipng writes the same bytes for the same input,
so a rerun of generer.py still writes identical files.

    python3 tools/pictures/optimiser.py FOLDER...   (generer.py runs it on datas1 and icones)
"""
import os
import subprocess
import sys
import tempfile


def fichier(chemin):
    with tempfile.TemporaryDirectory() as tmp:
        sortie = os.path.join(tmp, "p.png")
        # One iteration over the filters that pay most: nearly all of the gain, in seconds.
        subprocess.run(["zopflipng", "-y", "--iterations=1", "--filters=0me", chemin, sortie],
                       check=True, stdout=subprocess.DEVNULL)
        if os.path.getsize(sortie) < os.path.getsize(chemin):
            os.replace(sortie, chemin)


def tout(dossier):
    for nom in sorted(os.listdir(dossier)):
        if nom.endswith(".png"):
            fichier(os.path.join(dossier, nom))


if __name__ == "__main__":
    for d in sys.argv[1:]:
        tout(d)
