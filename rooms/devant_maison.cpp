// Room 1: the garden in front of the manor, where every game starts.
#include <string_view>

#include "rooms/salles.h"
#include "rooms/script.h"
#include "rooms/zones.h"

namespace vorgal::devant_maison {

void alvus_parle(Jeu& j);

namespace {

using namespace drapeau;

// Scenery: the text is the zone index plus the offset.
constexpr Plage DECORS[] = {
    {0, 0, 1},                   // foliage
    {2, 4, 1},                   // hedges, missing fence bar, fence
    {6, 7, 2},                   // the path
    {9, 9, 2},    {12, 13, 2},   // fixed posts
    {16, 16, 8},  {18, 27, 16},  // foliage, branches, sky, roof, front wall
    {30, 32, 17},                // stones, windows
    {37, 38, 35},                // the ivy
};

constexpr Bande REPTILIA_ONDULE{pieces::REPTILIA, Trace::calque};
constexpr Bande ALVUS_PARLE{pieces::ALVUS, Trace::calque};

// The rubble and the hole give their coins once; searched again, a shrug.
constexpr Cachette SOUS_LES_GRAVATS{GRAVATS, bourse::GRAVATS, 6, 7, 0, nullptr, "f"};
constexpr Cachette AU_FOND_DU_TROU{TROU, bourse::TROU, 25, 26, 0, nullptr, "f"};

// The small animal in the glass prison, until the tuning fork breaks it; the flat stone and the dead
// leaves, once room 5's basket gave a trowel and gloves.
constexpr Trouvaille PETITE_BETE_EN_PRISON{PRISON, objet::PETITE_BETE, 462, 464, 465, nullptr, 0, "e"};
constexpr Trouvaille PIERRE_PLATE{PIERRE, objet::PIERRE, 547, 548, 9, &pieces::PIERRE_PARTIE, 39};
constexpr Trouvaille FEUILLES_MORTES{FEUILLES, objet::FEUILLE_MORTE, 564, 565, 566};

// The two windows: a press puts the light out, the next one lights it again.
constexpr Bascule LUMIERE_GAUCHE{FENETRE_GAUCHE, pieces::FENETRE_GAUCHE_SOMBRE, 28, 44, 45, "pp", "f"};
constexpr Bascule LUMIERE_DROITE{FENETRE_DROITE, pieces::FENETRE_DROITE_SOMBRE, 33, 50, 51, "pp", "f"};

constexpr Ligne SCENE[] = {
    {PRISON, Si::egal, 0, pieces::PRISON_DE_VERRE, 29, Trace::calque},
    {PIQUET, Si::moins_que, 2, pieces::PIQUET_DANS_LA_CLOTURE, 11, Trace::opaque},
    {FIL, Si::moins_que, 2, pieces::FIL_SUR_LA_PELOUSE, 8, Trace::calque},
    {FENETRE_GAUCHE, Si::egal, 1, pieces::FENETRE_GAUCHE_SOMBRE, 28, Trace::opaque},
    {FENETRE_DROITE, Si::egal, 1, pieces::FENETRE_DROITE_SOMBRE, 33, Trace::opaque},
    {PORTE_MANOIR, Si::egal, 1, pieces::PORTE_MANOIR_OUVERTE, 34, Trace::opaque},
    {PORTE_CAVE, Si::egal, 1, pieces::PORTE_CAVE_OUVERTE, 35, Trace::opaque},
    {OEIL, Si::different, 0, pieces::OEIL_OUVERT, 1, Trace::calque},
    {REPTILIA, Si::egal, 1, pieces::REPTILIA[3], 36, Trace::calque},
    {PIERRE, Si::egal, 2, pieces::PIERRE_PARTIE, 39, Trace::opaque},
};

void reptilia_ondule(Script& s, const char* sequence) { s.animation(REPTILIA_ONDULE, sequence, 36); }

void oeil_s_eveille(Script& s) {
  s.d[OEIL] = 1;
  s.calque(pieces::OEIL_OUVERT, 1);
  s.texte(66);
  s.son("pp");
}

void oeil(Script& s) {
  const auto& d = s.d;
  if (d[OEIL] == 0) return oeil_s_eveille(s);
  if (d[OEIL] == 1) {
    s.texte(67);
    s.son("d");
    return;
  }
  s.son("d");
  s.texte(d[EMERAUDE_RENDUE] == 0 ? 70 : 69);
}

// The roll of wire pricks: it takes two presses.
void fil(Script& s) {
  auto& d = s.d;
  if (d[FIL] == 0) {
    d[FIL] = 1;
    s.texte(10);
    s.son("pp");
  } else if (d[FIL] == 1) {
    s.emporter(FIL, 2, 8, 19, objet::FIL_DE_FER);
  } else {
    s.texte(20);
  }
}

// The gate swings ajar and shuts by itself.
void grille(Script& s) {
  s.piece(pieces::GRILLE_ENTROUVERTE, 10);
  s.son_exact("b1");
  s.j.laisser_passer();
  s.attendre(200);
  s.effacer(10);
  s.texte(12);
}

// The loose fence post: the first press finds it loose, the second pulls it out.
void piquet(Script& s) {
  auto& d = s.d;
  if (d[PIQUET] == 0) {
    s.texte(13);
    d[PIQUET] = 1;
  } else if (d[PIQUET] == 1) {
    s.emporter(PIQUET, 2, 11, 16, objet::PIQUET);
  } else {
    s.texte(17);
  }
}

void oiseau(Script& s) {
  s.texte(18);
  s.son("rr");
}

void alvus(Script& s) {
  s.texte(s.d[EMERAUDE_RENDUE] == 0 ? 21 : 71);
  alvus_parle(s.j);
}

// A closed door rattles; an open one asks whether to go through.
void porte(Script& s, std::size_t ouverte, int fermee, int question, int destination) {
  if (s.d[ouverte] == 0) {
    s.texte(fermee);
    s.son_exact("tt");
    return;
  }
  s.passage(question, s.index, 56, destination);
}

void reptilia_sort(Script& s) {
  s.d[REPTILIA] = 1;
  s.texte(74);
  reptilia_ondule(s, "01234567890123");  // she stays out, on frame 3
}

// Reptilia in the ivy: out, back in, and once fed she only shows herself.
void reptilia(Script& s) {
  auto& d = s.d;
  if (d[REPTILIA] == 0) return reptilia_sort(s);
  if (d[REPTILIA] == 1) {
    d[REPTILIA] = 0;
    s.texte(75);
    reptilia_ondule(s, "456789");
  } else {
    s.texte(77);
    reptilia_ondule(s, "0123456789");
  }
  s.effacer(36);
}

void regarder(Script& s) {
  switch (s.index) {
    case 1:  // the prophetic eye
      return oeil(s);
    case 5:
      return s.fouiller(SOUS_LES_GRAVATS);
    case 8:
      return fil(s);
    case 10:
      return grille(s);
    case 11:
      return piquet(s);
    case 14:
      return oiseau(s);
    case 15:
      return alvus(s);
    case 17:
      return s.fouiller(AU_FOND_DU_TROU);
    case 28:
      return s.basculer(LUMIERE_GAUCHE);
    case 29:
      return s.trouver(PETITE_BETE_EN_PRISON);
    case 33:
      return s.basculer(LUMIERE_DROITE);
    case 34:  // the main door, to the living room
      return porte(s, PORTE_MANOIR, 52, 179, salle::SALON);
    case 35:  // the cellar door, to the trolls' cellar
      return porte(s, PORTE_CAVE, 53, 55, salle::CAVE_TROLLS);
    case 36:
      return reptilia(s);
    case 39:
      return s.trouver(PIERRE_PLATE);
    case 40:
      return s.trouver(FEUILLES_MORTES);
    default:
      return;
  }
}

// The eye takes back its ring and gives Alvus's emerald; any other object only wakes it, and stays in the bag.
void oeil_et_objet(Script& s) {
  auto& d = s.d;
  if (d[OEIL] == 0) return oeil_s_eveille(s);
  if (!s.avec(objet::ANNEAU_DE_POUVOIR)) return;
  s.son("r");
  s.texte(68);
  d[OEIL] = 2;
  s.lacher(objet::ANNEAU_DE_POUVOIR);
  s.attendre(600);
  s.ramasser(objet::EMERAUDE);
  s.retour_immediat();
}

// The emerald back to Alvus: he opens the manor.
void rendre_l_emeraude(Script& s) {
  auto& d = s.d;
  s.texte(22);
  s.fait = true;
  s.lacher(objet::EMERAUDE);
  alvus_parle(s.j);
  d[EMERAUDE_RENDUE] = 1;
  s.piece(pieces::PORTE_MANOIR_OUVERTE, 34);
  d[PORTE_MANOIR] = 1;
  s.attendre(300);
  s.son_exact("pppp");
}

// The tuning fork's pure note breaks the glass.
void briser_la_prison(Script& s) {
  s.effacer(29);
  s.d[PRISON] = 1;
  s.fait = true;
  s.lacher(objet::DIAPASON);
  s.texte(463);
  s.son_exact("vv");
}

// The wire picks the cellar lock.
void crocheter_la_cave(Script& s) {
  s.texte(54);
  s.fait = true;
  s.d[PORTE_CAVE] = 1;
  s.piece(pieces::PORTE_CAVE_OUVERTE, 35);
  s.lacher(objet::FIL_DE_FER);
  s.son_exact("ppp");
}

// The evil compost: the first pour calls Reptilia out, the second feeds her.
void nourrir_reptilia(Script& s) {
  auto& d = s.d;
  if (d[REPTILIA] == 0) return reptilia_sort(s);
  if (d[REPTILIA] != 1) return;
  s.son("r");
  s.attendre(600);
  d[REPTILIA] = 2;
  s.texte(76);
  s.lacher(objet::FIOLE_DE_TERREAU);
  reptilia_ondule(s, "456789");
  s.effacer(36);
  s.fait = true;
}

void utiliser(Script& s) {
  switch (s.index) {
    case 1:
      return oeil_et_objet(s);
    case 15:
      if (s.avec(objet::EMERAUDE)) rendre_l_emeraude(s);
      return;
    case 29:
      if (s.avec(objet::DIAPASON)) briser_la_prison(s);
      return;
    case 35:
      if (s.avec(objet::FIL_DE_FER)) crocheter_la_cave(s);
      return;
    case 36:
      if (s.avec(objet::FIOLE_DE_TERREAU)) nourrir_reptilia(s);
      return;
    default:
      return;
  }
}

const Salle SALLE{DECORS, utiliser, regarder};

}  // namespace

// The door keeper talks: eleven frames, a word halfway, a sigh at the end.
void alvus_parle(Jeu& j) {
  Script s(j);
  s.cacher_curseur();
  constexpr std::string_view SEQUENCE = "01234543210";
  for (std::size_t k = 0; k < SEQUENCE.size(); ++k) {
    if (k == 4) s.son_exact("o");
    j.laisser_passer();
    s.image(ALVUS_PARLE, 15, SEQUENCE[k] - '0');
    s.attendre(50 + s.hasard(150));
  }
  s.son_exact("h");
  s.montrer_curseur();
}

void clic_zone(Jeu& j, int index, int bouton, float x, float y) { clic_salle(j, SALLE, index, bouton, x, y); }

void scene(Jeu& j) {
  Script s(j);
  s.taille(8, 37, 22);
  s.scene(SCENE);
  alvus_parle(j);
}

namespace {
// The flags this room's content moves, with their highest value; the zones that take an object.
constexpr DrapeauDeSalle DRAPEAUX[] = {{drapeau::GRAVATS, 1},
                                       {drapeau::PIQUET, 2},
                                       {drapeau::FIL, 2},
                                       {drapeau::EMERAUDE_RENDUE, 1},
                                       {drapeau::TROU, 1},
                                       {drapeau::FENETRE_GAUCHE, 1},
                                       {drapeau::FENETRE_DROITE, 1},
                                       {drapeau::PORTE_MANOIR, 1},
                                       {drapeau::PORTE_CAVE, 1},
                                       {drapeau::OEIL, 2},
                                       {drapeau::REPTILIA, 2},
                                       {drapeau::PRISON, 2}};
constexpr UsageDeSalle USAGES[] = {{1, objet::ANNEAU_DE_POUVOIR},
                                   {15, objet::EMERAUDE},
                                   {29, objet::DIAPASON},
                                   {35, objet::FIL_DE_FER},
                                   {36, objet::FIOLE_DE_TERREAU}};
constexpr PassageDeSalle PASSAGES[] = {{salle::CAVE_TROLLS, drapeau::PORTE_CAVE, 1},
                                       {salle::SALON, drapeau::PORTE_MANOIR, 1}};
}  // namespace

// Listed in the rooms' table (rooms/registre.cpp).
extern const ModuleSalle MODULE{
    .numero = salle::DEVANT_MAISON,
    .titre = "Devant le Manoir de Vorgal",
    .ou = "devant le Manoir de Vorgal",
    .nom_court = "Jardin",
    .retour = 0,
    .texte_entree = 697,
    .zones = zones_de_salle::SALLE_1,
    .clic_zone = clic_zone,
    .scene = scene,
    .drapeaux = DRAPEAUX,
    .usages = USAGES,
    .passages = PASSAGES,
};

}  // namespace vorgal::devant_maison
