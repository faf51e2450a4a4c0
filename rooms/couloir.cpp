// Room 5: the corridor of portraits, behind Bodislav's door in the library.
#include <algorithm>
#include <string_view>

#include "rooms/salles.h"
#include "rooms/script.h"
#include "rooms/zones.h"

namespace vorgal::couloir {

void ferblanc_anime(Jeu& j, std::string_view sequence);
void ombeline_anime(Jeu& j, int repos);

namespace {

using namespace drapeau;

constexpr int PIECES_DE_LA_DALLE = bourse::DALLE;
constexpr Cachette VIEILLE_BOTTE{BOTTE, bourse::BOTTE, 351, 352, 28, &pieces::BOTTE_RENVERSEE};

constexpr Bande SIRE_FERBLANC{pieces::FERBLANC, Trace::calque};
constexpr Bande DAME_OMBELINE{pieces::OMBELINE, Trace::calque, 1};

// The three stones light in turn: blue, then yellow, then green.
constexpr Piece PIERRES_ALLUMEES[] = {pieces::PIERRE_BLEUE_ALLUMEE, pieces::PIERRE_JAUNE_ALLUMEE,
                                      pieces::PIERRE_VERTE_ALLUMEE};
constexpr int PREMIERE_PIERRE = 15;

// Scenery: the text is the zone index plus the offset.
constexpr Plage DECORS[] = {
    {0, 2, 280}, {5, 8, 280}, {10, 11, 280}, {18, 18, 280}, {20, 20, 280}, {23, 26, 280}, {29, 39, 280},
};

constexpr Ligne SCENE[] = {
    {BOTTE, Si::egal, 1, pieces::BOTTE_RENVERSEE, 28, Trace::opaque},
    {DALLE, Si::au_moins, 1, pieces::DALLE_SOULEVEE, 27, Trace::opaque},
    {PANIER, Si::egal, 1, pieces::PANIER_VIDE, 21, Trace::opaque},
    {FERBLANC, Si::egal, 2, pieces::CITRONNIER_SANS_CITRON, 19, Trace::opaque},
    {PIERRES_DE_COULEUR, Si::au_moins, 1, pieces::PIERRE_BLEUE_ALLUMEE, 15, Trace::calque},
    {PIERRES_DE_COULEUR, Si::au_moins, 2, pieces::PIERRE_JAUNE_ALLUMEE, 16, Trace::calque},
    {PIERRES_DE_COULEUR, Si::egal, 3, pieces::PIERRE_VERTE_ALLUMEE, 17, Trace::calque},
};

// The living room's lamp burns the matches up: a player who lit it first would never light the far end.
// So while the far end is dark and the bag holds no matches, a second box waits in the drawer.
bool allumettes_au_tiroir(const Script& s) {
  if (s.d[ALLUMETTES_PRISES] == 0) return true;
  return s.d[APPLIQUE_DU_FOND] == 0 && !s.e.poches.contient(objet::ALLUMETTES);
}
void tiroir(Script& s) { s.piece(allumettes_au_tiroir(s) ? pieces::TIROIR_AVEC_ALLUMETTES : pieces::TIROIR_VIDE, 9); }
void porte_de_la_niche(Script& s) {
  s.piece(s.d[DIAPASON_PRIS] == 0 ? pieces::PORTE_NICHE_AVEC_DIAPASON : pieces::PORTE_NICHE_VIDE, 14);
}
void fond_eclaire(Script& s) {
  s.piece(pieces::FOND_ECLAIRE, 12);
  for (int z = PREMIERE_PIERRE; z < PREMIERE_PIERRE + 3; ++z) s.montrer(z);
}

void console(Script& s) {
  auto& d = s.d;
  if (d[TIROIR_CONSOLE] == 0) {
    d[TIROIR_CONSOLE] = 1;
    s.son_exact("pppp");
    tiroir(s);
    s.texte(allumettes_au_tiroir(s) ? 325 : 327);
  } else if (allumettes_au_tiroir(s)) {
    if (!s.place_dans_le_sac()) return;
    const bool seconde_boite = d[ALLUMETTES_PRISES] == 1;
    d[ALLUMETTES_PRISES] = 1;
    s.piece(pieces::TIROIR_VIDE, 9);
    s.texte(seconde_boite ? 356 : 326);
    s.ramasser(0, 2, objet::ALLUMETTES);
  } else {
    d[TIROIR_CONSOLE] = 0;
    s.effacer(9);
    s.texte(328);
    s.son_exact("ff");
  }
}

// A stone pressed in its turn lights; out of turn, all three go out and the order starts again.
void pierre(Script& s) {
  auto& d = s.d;
  const int rang = s.index - PREMIERE_PIERRE;
  if (d[PIERRES_DE_COULEUR] == 3) {
    s.texte(353);
    return;
  }
  if (rang != d[PIERRES_DE_COULEUR]) {
    const bool aucune_allumee = d[PIERRES_DE_COULEUR] == 0;
    d[PIERRES_DE_COULEUR] = 0;
    for (int z = PREMIERE_PIERRE; z < PREMIERE_PIERRE + 3; ++z) s.effacer(z);
    s.texte(aucune_allumee ? 358 : 336);
    s.son("f");
    return;
  }
  d[PIERRES_DE_COULEUR] += 1;
  s.calque(PIERRES_ALLUMEES[rang], s.index);
  if (d[PIERRES_DE_COULEUR] < 3) {
    s.texte(335);
    s.son_exact("cc0");
    return;
  }
  porte_de_la_niche(s);
  s.texte(337);
  s.son_exact("ppp");
}

void niche(Script& s) {
  auto& d = s.d;
  if (d[APPLIQUE_DU_FOND] == 0) {
    s.texte(329);
  } else if (d[PIERRES_DE_COULEUR] < 3) {
    s.texte(334);
  } else if (d[DIAPASON_PRIS] == 0) {
    s.prendre(DIAPASON_PRIS, 1, pieces::PORTE_NICHE_VIDE, 14, 338, objet::DIAPASON);
  } else {
    s.texte(339);
  }
}

void ferblanc(Script& s) {
  auto& d = s.d;
  if (d[FERBLANC] == 0) {
    d[FERBLANC] = 1;
    ferblanc_anime(s.j, "0121");
    s.texte(344);
  } else if (d[FERBLANC] == 1) {
    ferblanc_anime(s.j, "1");
    s.texte(345);
  } else {
    ferblanc_anime(s.j, "45454");
    s.texte(347);
  }
}

void regarder(Script& s) {
  auto& d = s.d;
  switch (s.index) {
    case 3:  // the library door behind us
      s.passage(320, 3, 56, salle::BIBLIO);
      break;
    case 4:  // Dame Ombeline: asleep, the empty chain at her neck shows first; then she wakes
      if (d[OMBELINE] == 0) {
        d[OMBELINE] = 1;
        s.texte(284);
        // Her portrait holds the mouse while its line is read: she wakes on the player's press.
        s.bloquer(4);
        s.j.attendre_la_suite();
        s.liberer();
        s.son_exact("s");
        ombeline_anime(s.j, 1);
        s.texte(321);
      } else {
        s.texte(d[OMBELINE] == 1 ? 322 : 324);
      }
      break;
    case 9:  // the console and its drawer
      console(s);
      break;
    case 12:  // the far end
      s.texte(d[APPLIQUE_DU_FOND] == 0 ? 329 : 330);
      break;
    case 13:  // the far sconce
      s.texte(d[APPLIQUE_DU_FOND] == 0 ? 331 : 333);
      break;
    case 14:  // the small arched door
      niche(s);
      break;
    case 15:
    case 16:
    case 17:
      pierre(s);
      break;
    case 19:  // the lemon tree
      s.texte(d[FERBLANC] < 2 ? 340 : 341);
      break;
    case 21:  // the gardener's basket: gloves for the sticky leaves, a trowel for the stone
      if (d[PANIER] == 0) {
        d[PANIER] = 1;
        if (d[FEUILLES] == 0) d[FEUILLES] = 1;
        if (d[PIERRE] == 0) d[PIERRE] = 1;
        s.piece(pieces::PANIER_VIDE, 21);
        s.texte(342);
        s.son("r");
      } else {
        s.texte(343);
      }
      break;
    case 22:  // Sire Ferblanc
      ferblanc(s);
      break;
    case 27:  // the loose flagstone
      if (d[DALLE] == 0) {
        d[DALLE] = 1;
        s.texte(348);
        s.son_exact("cr");
      } else if (d[DALLE] == 1) {
        d[DALLE] = 2;
        s.piece(pieces::DALLE_SOULEVEE, 27);
        s.pieces(PIECES_DE_LA_DALLE);
        s.texte(349);
        s.ramasser(0, 5, 0);
      } else {
        s.texte(350);
      }
      break;
    case 28:  // the old boot
      s.fouiller(VIEILLE_BOTTE);
      break;
    default:
      break;
  }
}

void utiliser(Script& s) {
  auto& d = s.d;
  switch (s.index) {
    case 4:  // the medallion back round Dame Ombeline's neck: the first letter of the spell
      if (s.avec(objet::MEDAILLON) && d[OMBELINE] < 2) {
        s.lacher(objet::MEDAILLON);
        d[OMBELINE] = 2;
        d[PREMIERE_LETTRE] = 1;
        ombeline_anime(s.j, 3);
        s.texte(323);
        s.son("r");
        s.fait = true;
      } else {
        s.texte(d[OMBELINE] == 2 ? 357 : 355);
      }
      break;
    case 12:  // the matches light the far sconce, and go back into the bag: anywhere in the dark will do
    case 13:
    case 14:
      if (s.avec(objet::ALLUMETTES) && d[APPLIQUE_DU_FOND] == 0) {
        d[APPLIQUE_DU_FOND] = 1;
        fond_eclaire(s);
        s.texte(332);
        s.son("r");
        s.fait = true;
      }
      break;
    case 19:
      s.texte(354);
      break;
    case 22:  // a dead leaf as a plume: Sire Ferblanc picks the lemon and presses it
      if (s.avec(objet::FEUILLE_MORTE) && d[FERBLANC] < 2) {
        s.lacher(objet::FEUILLE_MORTE);
        ferblanc_anime(s.j, "12234");
        d[FERBLANC] = 2;
        s.piece(pieces::CITRONNIER_SANS_CITRON, 19);
        s.texte(346);
        s.son("r");
        s.fait = true;
        s.ramasser(5, 4, objet::JUS_DE_CITRON);
      }
      break;
    default:
      break;
  }
}

const Salle SALLE{DECORS, utiliser, regarder};

}  // namespace

void ferblanc_anime(Jeu& j, std::string_view sequence) {
  Script s(j);
  s.son_exact("cc0");
  s.jouer(SIRE_FERBLANC, 22, sequence, [&] { s.attendre(150); });
}

void ombeline_anime(Jeu& j, int repos) {
  Script s(j);
  s.jouer(DAME_OMBELINE, 4, "1212", [&] { s.attendre(150); });
  s.image(DAME_OMBELINE, 4, repos);
}

// Once the far end is lit, the corridor no longer sinks into the dark.
int texte_entree(const Etat& e, Entree) { return e.drapeaux[APPLIQUE_DU_FOND] == 0 ? 701 : 359; }

void clic_zone(Jeu& j, int index, int bouton, float x, float y) { clic_salle(j, SALLE, index, bouton, x, y); }

void scene(Jeu& j) {
  Script s(j);
  const auto& d = s.d;
  if (d[TIROIR_CONSOLE] == 1) tiroir(s);
  if (d[APPLIQUE_DU_FOND] == 0) {
    for (int z = PREMIERE_PIERRE; z < PREMIERE_PIERRE + 3; ++z) s.cacher(z);
  } else {
    fond_eclaire(s);
  }
  if (d[PIERRES_DE_COULEUR] == 3) porte_de_la_niche(s);
  if (d[OMBELINE] >= 1) s.image(DAME_OMBELINE, 4, d[OMBELINE] == 2 ? 3 : 1);
  s.scene(SCENE);
  // The entry animation: Sire Ferblanc snores, or salutes once awake, and rests as he was.
  if (d[FERBLANC] == 0)
    ferblanc_anime(j, "0101010");
  else
    ferblanc_anime(j, d[FERBLANC] == 2 ? "45454" : "12121");
}

namespace {
// The flags this room's content moves, with their highest value; the zones that take an object.
constexpr DrapeauDeSalle DRAPEAUX[] = {{drapeau::TIROIR_CONSOLE, 1},
                                       {drapeau::ALLUMETTES_PRISES, 1},
                                       {drapeau::APPLIQUE_DU_FOND, 1},
                                       {drapeau::PIERRES_DE_COULEUR, 3},
                                       {drapeau::DIAPASON_PRIS, 1},
                                       {drapeau::OMBELINE, 2},
                                       {drapeau::PANIER, 1},
                                       {drapeau::FERBLANC, 2},
                                       {drapeau::DALLE, 2},
                                       {drapeau::BOTTE, 1},
                                       {drapeau::PREMIERE_LETTRE, 1},
                                       {drapeau::FEUILLES, 2},
                                       {drapeau::PIERRE, 2}};
constexpr UsageDeSalle USAGES[] = {
    {4, objet::MEDAILLON}, {12, objet::ALLUMETTES}, {13, objet::ALLUMETTES}, {22, objet::FEUILLE_MORTE}};
}  // namespace

// Listed in the rooms' table (rooms/registre.cpp).
extern const ModuleSalle MODULE{
    .numero = salle::COULOIR,
    .titre = "Le Couloir des Portraits",
    .ou = "dans le Couloir des Portraits",
    .nom_court = "Couloir",
    .retour = salle::BIBLIO,
    .texte_entree = 701,
    .zones = zones_de_salle::SALLE_5,
    .clic_zone = clic_zone,
    .scene = scene,
    .texte_selon_etat = texte_entree,
    .drapeaux = DRAPEAUX,
    .usages = USAGES,
};

}  // namespace vorgal::couloir
