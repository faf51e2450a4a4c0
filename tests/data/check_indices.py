#!/usr/bin/env python3
"""Checks that the companion's hints never mislead.

Usage: python3 tests/data/check_indices.py .   (the repository's root)

Reads the hint table (core/indices.cpp: each row's step, room, zone, object and three texts), the
texts (data/textes.tsv), the objects' descriptions (data/objets.tsv), where each object is found
(docs/carte.md, section 3) and the zones' rectangles (tools/pictures/zones.tsv), and checks:

- a first level names no object its step uses: neither the object put down nor the one its press
  hands out, by the significant words of the object's name (the start of its description);
- every place a hint names is a zone of a room the hint is about (the room it sends the player to,
  or one it names);
- what a hint presses or puts something on ("appuie sur X", "pose-le sur X") is a zone its step
  presses, and a landmark it gives ("près de X", "au pied de X", "sous X"...) lies next to such a
  zone in the picture;
- every third level is one step's own exact action, and says where, with at least one thing of the
  picture that is not a character.

The zones have no names in the data: the table PLACES below gives, room by room, the words the
zones' own remarks use for what the picture shows there. A place the table does not know is not
checked, so every word a hint uses for a place belongs in it.
Exits non-zero and lists every fault.
"""
import pathlib
import re
import sys
import unicodedata

# Rectangles closer than this, in picture pixels, touch: what a child reads "next to".
PRES = 40

# Words of a room, each with the zones it names there. "*" marks a character: a hint's third level
# names at least one place that is none. Plurals are matched too.
PLACES = {
    1: {
        "vieux chêne": [0, 1], "chêne": [0, 1], "feuillage": [0], "tronc": [1],
        "tronc du vieux chêne": [1], "*œil prophétique": [1], "*œil": [1],
        "haie": [2], "barrière": [3, 4], "petite barrière": [3, 4], "gravats": [5], "tas de gravats": [5],
        "allée": [6, 7], "gravier": [6, 7], "pelouse": [8], "chardons": [9], "grille": [10],
        "portail": [10], "clôture": [11, 12, 13], "corbeau": [14], "*alvus": [15], "muret": [16],
        "racines": [17], "trou entre les racines": [17], "buissons": [18], "branches": [19],
        "ciel": [20], "toit": [21, 26], "lune": [22], "tour": [23], "cheminée": [24], "girouette": [25],
        "façade": [27], "fenêtre": [28, 31, 33], "prison de verre": [29], "prison": [29],
        "mur": [30, 37], "œil-de-bœuf": [32], "porte du manoir": [34], "porte d'entrée": [34],
        "porte de la cave": [35], "lierre": [36, 37, 38], "*reptilia": [36], "pierre plate": [39],
        "tas de feuilles mortes": [40], "feuilles mortes": [40], "tas": [5, 40],
    },
    2: {
        "voûte": [0, 1], "pierres humides": [2], "salpêtre": [3], "pilier": [4, 8],
        "pilier aux encoches": [8], "os": [5], "chaîne": [6], "plafond": [7], "toile": [7, 33],
        "grande toile": [33], "trou de la grande toile": [33], "*araignée": [33], "mousse": [9],
        "grande porte": [10, 11, 30, 31], "porte de portilias": [30, 31], "*portilias": [30, 31],
        "runes": [10, 11], "sol": [12], "flaque": [13], "chope": [13],
        "*trolls": [14, 15, 16, 17, 18, 19, 20, 25, 26, 27, 28], "*troll": [14, 15, 16, 17, 18, 20],
        "table des trolls": [19], "table": [19], "torche": [21, 22], "torche de droite": [22],
        "torche de gauche": [21], "rideau": [23], "placard": [23, 24], "*malfindus": [25],
        "*créature": [29], "*créature affamée": [29], "mur qui s'effrite": [32],
        "globe magique": [34], "globe": [34], "*elfiria": [34, 35],
    },
    3: {
        "lustre": [0], "tête de cerf": [1], "portrait": [2], "tableau": [3], "fenêtre": [5],
        "assiettes": [6], "vase de roses": [7], "petite table": [7], "tapisserie": [8, 9, 10, 11, 12],
        "chapeau pointu": [13], "horloge": [14], "tapis rouge": [15], "tapis": [15],
        "plancher": [16, 17], "cheminée": [18, 19, 20, 21, 22, 23, 35], "feu magique": [35],
        "poutres": [24], "pendule": [25], "boiseries": [26, 27, 28], "brume": [29], "*fantôme": [29],
        "*gardien de l'escalier": [30], "*gardien": [30], "escalier": [46], "fissure": [31],
        "fissure du mur": [31], "panneau": [32], "coffre": [33], "*mycrolas": [34], "niche": [34],
        "bouton": [36], "meuble": [36, 37, 38, 39], "poignée": [38, 39], "poignée gauche": [38],
        "poignée droite": [39], "tas de terreau": [38], "bougie": [40, 41], "lampe à huile": [42],
        "lampe": [42], "lampe allumée": [42], "*génie du feu": [45], "*génie": [45],
        "porte de la bibliothèque": [43, 44],
    },
    4: {
        "fenêtre": [1, 2, 3, 4], "hibou": [5], "globe": [6], "coffre": [7], "voûte": [8],
        "chauve-souris": [9], "couronne de fer": [10], "masque": [12],
        "grande bibliothèque": [13, 14, 15, 21, 60, 61] + list(range(26, 54)),
        "étagères": [14, 15, 60, 61] + list(range(26, 54)),
        "quatrième étagère": [41, 42, 43, 44, 45, 46, 47, 60, 61],
        "troisième étagère": [35, 36, 37, 38, 39, 40], "étagère du bas": [48, 49, 50, 51, 52, 53],
        "bas des étagères": [48, 49, 50, 51, 52, 53], "livres": list(range(26, 54)) + [19],
        "livre blanc": [37], "livre à l'œil doré": [50], "dictionnaire de magie": [50],
        "dictionnaire": [50], "chandelier": [16], "pupitre": [17, 54], "balai": [18],
        "pile de livres": [19], "tabouret": [20], "petit tabouret": [20], "tiroir": [59],
        "petite porte": [58], "tapis": [22], "jarre": [23], "grande jarre": [23], "fauteuil": [24],
        "dalles": [25], "grille": [25, 62], "petite grille": [25, 62], "sol": [25, 62],
        "*tayakout": [62], "trou de rat": [63], "*rat": [63], "*bodislav": [64, 65],
        "tête cornue": [64], "temple du savoir": [57], "porte du temple du savoir": [57],
        "porte dorée": [57], "porte de bodislav": [67, 68], "miroir": [55, 56], "*alminias": [60, 61],
        "trou noir": [60, 61],
    },
    5: {
        "voûte": [0, 31, 32], "toile": [1], "lustre": [2], "porte de la bibliothèque": [3],
        "*dame ombeline": [4], "portrait": [4, 5, 6], "premier portrait": [4], "applique": [7, 13],
        "bougie": [7, 13], "console": [9], "tiroir": [9], "porte-parapluies": [10], "cadres": [11],
        "fond du couloir": [12, 13, 14, 15, 16, 17], "petite porte": [14],
        "pierres de couleur": [15, 16, 17], "pierres": [15, 16, 17], "pierre bleue": [15],
        "pierre jaune": [16], "pierre verte": [17], "lucarne": [18], "citronnier": [19, 20],
        "pot": [20], "panier du jardinier": [21], "panier": [21], "*sire ferblanc": [22],
        "armure": [22], "grande armure": [22], "casque": [22], "socle": [23], "chaîne": [4], "calendrier": [24], "pilastre": [25],
        "tapis rouge": [26], "tapis": [26], "dalle branlante": [27], "dalle": [27, 34],
        "vieille botte": [28], "botte": [28], "chauve-souris": [30], "plinthe": [33],
        "inscription": [39],
    },
    8: {
        "poutre": [0, 32], "toit": [1, 2], "œil-de-bœuf": [3], "épée enchantée": [4], "épée": [4],
        "mur": [4, 23], "cadenas": [5], "armoire": [6], "grande armoire": [6], "manteau": [7],
        "vieux manteau": [7], "nid": [8], "*margot": [8, 9], "*pie": [9], "lit": [10, 22, 24, 30, 31],
        "oreiller": [11], "réveil": [12], "journal": [13], "table de chevet": [12, 13, 14],
        "fenêtre": [15], "coiffeuse": [16], "table": [14, 17], "miroir": [16], "miroir voilé": [16], "cloche": [17],
        "escalier": [18], "tapis": [19], "pantoufles": [20], "pot de chambre": [21], "portrait": [25],
    },
    9: {
        "nuages rouges": [0, 1, 2], "ciel": [0, 1, 2], "ciel rouge": [0, 1, 2], "voile rouge": [1], "soleil": [3], "rayon": [4],
        "*vorgal": [5, 8], "parapluie noir": [6], "parapluie": [6], "grand rocher noir": [7, 8, 25],
        "rocher": [7, 8, 25], "ombre": [8], "porte de portilias": [9], "volcan": [10],
        "montagnes": [11], "arbre mort": [12], "corbeaux": [13], "mare": [16, 31], "casque": [17],
        "sable": [18], "panneau": [19], "tour": [20], "gargouille": [22], "coffre": [29],
    },
}

# Words naming a room: a hint may name the places of the rooms it names.
SALLES = {
    "jardin": 1, "cave": 2, "salon": 3, "bibliothèque": 4, "couloir": 5, "chambre": 8,
    "monde de vorgal": 9, "chez vorgal": 9, "chambre de vorgal": 8, "bibliothèque de vorgal": 4,
}

# Before a place: what the hint acts on, or the landmark that tells where it is.
CIBLE = re.compile(r"(?:appuie(?: deux fois| trois fois| encore| encore une fois)?|pose-(?:le|la|les)) sur (?:le |la |l'|les )?$")
REPERE = re.compile(
    r"(?:près|à côté|au pied|au-dessus|en dessous|à droite|à gauche|au bord|en bas|en haut|au bout)"
    r" (?:du |de la |de l'|des |de )$|(?:contre|sous|derrière|devant|sur|dans) (?:le |la |l'|les |un |une |son |sa )?$"
)

ARTICLES = {"le", "la", "les", "l", "un", "une", "des", "du"}
# Words of a description's start that say how the object looks, not what it is.
VIDES = {"petit", "petite", "grand", "grande", "vieux", "vieille", "tout", "toute", "bien", "vide",
         "plein", "pleine", "ancien", "ancienne", "juste", "à", "en", "qui", "que"}


def sans_accents(s):
    return "".join(c for c in unicodedata.normalize("NFD", s) if not unicodedata.combining(c))


def racine(mot):
    """A word as compared: lower case, the plural's s or x dropped."""
    mot = mot.lower()
    return mot[:-1] if len(mot) > 3 and mot[-1] in "sx" else mot


def mots(texte):
    return re.findall(r"[\wœ-]+", texte.replace("’", "'"))


def noms_des_objets(racine_depot):
    """object -> the significant words of its name: the head noun, the word right after it unless it
    only says how it looks, and what a "de" without article or a capital adds ("fil de fer",
    "Dague de la Désolation", "sort « Lumière du Jour »")."""
    noms = {}
    for ligne in (racine_depot / "data" / "objets.tsv").read_text(encoding="utf-8").splitlines():
        numero, _, texte = ligne.partition("\t")
        debut = re.split(r"[,.:!?…]| qui | que ", texte.replace("«", "").replace("»", ""))[0]
        m = [w for w in mots(debut.replace("'", " ' "))]
        m = [w for w in m if w != "'"]
        while m and (m[0].lower() in ARTICLES or m[0].lower() in VIDES):
            m.pop(0)
        if not m:
            continue
        significatifs = [m[0]]
        i = 1
        if i < len(m) and m[i].lower() not in VIDES | {"de", "d", "du", "des"} and m[i][0].islower():
            significatifs.append(m[i])
            i += 1
        while i < len(m):
            w = m[i]
            if w[0].isupper():
                significatifs.append(w)
            elif w.lower() in {"de", "d"} and i + 1 < len(m) and m[i + 1].lower() not in ARTICLES:
                significatifs.append(m[i + 1])
                i += 1
            elif w.lower() in {"de", "d", "du", "la", "des"} and i + 1 < len(m) and (
                m[i + 1][0].isupper() or m[i + 1].lower() == "la"
            ):
                pass  # an article before a capital: "de la Désolation", "du Jour"
            else:
                break
            i += 1
        noms[int(numero)] = {racine(w) for w in significatifs}
    return noms


def trouvailles(racine_depot):
    """(room, zone) -> the objects found there, from the map's table of every object."""
    carte = (racine_depot / "docs" / "carte.md").read_text(encoding="utf-8")
    section = carte.split("## 3. Every object", 1)[1].split("\n## ", 1)[0]
    trouve = {}
    for ligne in section.splitlines():
        cases = [c.strip() for c in ligne.strip().strip("|").split("|")]
        if len(cases) < 3 or not cases[0].isdigit():
            continue
        m = re.match(r"\**(\d+), zone (\d+)", cases[2])
        if m:
            trouve.setdefault((int(m.group(1)), int(m.group(2))), set()).add(int(cases[0]))
    return trouve


def rangees(racine_depot):
    """The hint table's rows: (step, room, zone, object put down or 0, (text 1, 2, 3))."""
    noms = (racine_depot / "core" / "noms.h").read_text(encoding="utf-8")
    bloc_objets = noms.split("namespace objet", 1)[1].split("}", 1)[0]
    objets = {n: int(v) for n, v in re.findall(r"(\w+)\s*=\s*(\d+)", bloc_objets)}
    salles = {n: int(v) for n, v in re.findall(r"(\w+)\s*=\s*(\d+)", noms.split("namespace salle", 1)[1].split("}")[0])}
    code = (racine_depot / "core" / "indices.cpp").read_text(encoding="utf-8")
    code = re.sub(r"//[^\n]*", "", code)
    alias = {r: salles[s] for r, s in re.findall(r"(R\d)\s*=\s*salle::(\w+)", code)}
    lignes = []
    motif = r"\{\s*(\d+),\s*\{[^{}]*\},\s*(appuyer|poser)\(([^)]*)\),\s*\{\s*(\d+),\s*(\d+),\s*(\d+)\s*\}"
    for etape, geste, args, t1, t2, t3 in re.findall(motif, code):
        a = [x.strip() for x in args.split(",")]
        salle = alias[a[0]]
        if geste == "appuyer":
            zone, objet = int(a[1]), 0
        else:
            objet, zone = objets[a[1].split("::")[-1]], int(a[2])
        lignes.append((int(etape), salle, zone, objet, (int(t1), int(t2), int(t3))))
    return lignes


def lire_textes(racine_depot):
    textes = {}
    for ligne in (racine_depot / "data" / "textes.tsv").read_text(encoding="utf-8").splitlines():
        ident, _, texte = ligne.partition("\t")
        textes[int(ident)] = texte.replace("|", " ").replace("’", "'")
    return textes


def rectangles(racine_depot):
    r = {}
    for ligne in (racine_depot / "tools" / "pictures" / "zones.tsv").read_text(encoding="utf-8").splitlines()[1:]:
        if ligne.strip():
            salle, zone, x1, y1, x2, y2 = map(int, ligne.split())
            r[(salle, zone)] = (x1, y1, x2, y2)
    return r


def ecart(a, b):
    """Pixels between two rectangles, 0 when they touch or overlap."""
    dx = max(0, max(a[0], b[0]) - min(a[2], b[2]))
    dy = max(0, max(a[1], b[1]) - min(a[3], b[3]))
    return max(dx, dy)


def places_nommees(texte):
    """[(start, words, rooms)] of every place and room word of a text, the longest words first."""
    bas = texte.lower()
    vocabulaire = {}
    for salle, places in PLACES.items():
        for mot in places:
            vocabulaire.setdefault(mot.lstrip("*"), set()).add(salle)
    for mot, salle in SALLES.items():
        vocabulaire.setdefault(mot, set())
    pris = [False] * len(bas)
    trouve = []
    for mot in sorted(vocabulaire, key=len, reverse=True):
        forme = r"(?<![\wœ-])" + re.escape(mot).replace(r"\ ", r"s? ") + r"s?(?![\wœ-])"
        for m in re.finditer(forme, bas):
            if any(pris[m.start():m.end()]):
                continue
            pris[m.start():m.end()] = [True] * (m.end() - m.start())
            trouve.append((m.start(), mot, vocabulaire[mot]))
    return sorted(trouve)


def zones_de(salle, mot):
    places = PLACES.get(salle, {})
    return places.get(mot, places.get("*" + mot))


def personnage(salle, mot):
    return "*" + mot in PLACES.get(salle, {})


def porte_par_le_joueur(mot, noms):
    """Whether the words are an object's name: the object may be told where it is carried."""
    significatifs = set().union(*noms.values())
    return all(racine(w) in significatifs for w in mots(mot))


def faute_de_lieu(salle, mot, avant, actions, rect):
    """What is wrong with naming `mot` of this room after the words `avant`, or None."""
    ici = {z for s, z in actions if s == salle}
    if not ici:
        return None
    zones = set(zones_de(salle, mot))
    if CIBLE.search(avant):
        if zones & ici:
            return None
        return f"acts on {mot!r} (room {salle}, zones {sorted(zones)}), but its step presses zones {sorted(ici)}"
    if not REPERE.search(avant):
        return None
    loin = min(ecart(rect[(salle, z)], rect[(salle, a)]) for z in zones for a in ici
               if (salle, z) in rect and (salle, a) in rect)
    if loin <= PRES:
        return None
    return f"{mot!r} is {loin} pixels away from zones {sorted(ici)} of room {salle}: no landmark for them"


def verifier(racine_depot):
    erreurs = []
    textes = lire_textes(racine_depot)
    noms = noms_des_objets(racine_depot)
    trouve = trouvailles(racine_depot)
    rect = rectangles(racine_depot)
    lignes = rangees(racine_depot)
    if not lignes:
        return ["no row read from core/indices.cpp"]

    # What each step uses and presses, and where each text sends the player.
    objets_de_l_etape, zones_de_l_etape, salles_du_texte, etapes_du_texte = {}, {}, {}, {}
    for etape, salle, zone, objet, ids in lignes:
        o = objets_de_l_etape.setdefault(etape, set())
        if objet:
            o.add(objet)
        o |= trouve.get((salle, zone), set())
        zones_de_l_etape.setdefault(etape, set()).add((salle, zone))
        for niveau, ident in enumerate(ids, start=1):
            salles_du_texte.setdefault(ident, set()).add(salle)
            etapes_du_texte.setdefault(ident, set()).add((etape, niveau))

    for ident in sorted(etapes_du_texte):
        texte = textes.get(ident, "")
        if not texte.strip():
            erreurs.append(f"text {ident}: empty, but a hint shows it")
            continue
        niveaux = {n for _, n in etapes_du_texte[ident]}
        etapes = {e for e, _ in etapes_du_texte[ident]}

        # A first level says where to look and why: the object is for the second.
        if 1 in niveaux:
            lus = {racine(w) for w in mots(texte.replace("'", " "))}
            for etape in sorted(etapes):
                for objet in sorted(objets_de_l_etape.get(etape, ())):
                    nommes = noms.get(objet, set()) & lus
                    if nommes:
                        erreurs.append(
                            f"text {ident}: the first level of step {etape} names object {objet} "
                            f"({', '.join(sorted(nommes))})"
                        )

        places = places_nommees(texte)
        salles = set(salles_du_texte[ident]) | {SALLES[m] for _, m, _ in places if m in SALLES}
        actions = set().union(*(zones_de_l_etape[e] for e in etapes))
        lieu_de_la_salle = False
        for debut, mot, ou in places:
            if mot in SALLES:
                continue
            salles_ici = ou & salles
            if not salles_ici:
                # Someone met elsewhere, or an object carried from its room, is no place.
                if not all(personnage(s, mot) for s in ou) and not porte_par_le_joueur(mot, noms):
                    erreurs.append(f"text {ident}: {mot!r} is no zone of room {sorted(salles)}")
                continue
            if any(not personnage(s, mot) for s in salles_ici):
                lieu_de_la_salle = True
            fautes = [faute_de_lieu(salle, mot, texte[:debut].lower(), actions, rect) for salle in salles_ici]
            if all(fautes):
                erreurs.append(f"text {ident}: {fautes[0]}")
        if 3 in niveaux and len({e for e, n in etapes_du_texte[ident] if n == 3}) > 1:
            erreurs.append(f"text {ident}: the third level of steps {sorted(etapes)}: one exact action each")
        if 3 in niveaux and not lieu_de_la_salle:
            erreurs.append(f"text {ident}: a third level says where in the picture, not only whom")
    return erreurs


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    racine_depot = pathlib.Path(sys.argv[1])
    erreurs = verifier(racine_depot)
    for e in erreurs:
        print(f"hints: {e}", file=sys.stderr)
    if erreurs:
        print(f"{len(erreurs)} problem(s) found", file=sys.stderr)
        return 1
    print("hints: OK")
    return 0


if __name__ == "__main__":
    sys.exit(main())
