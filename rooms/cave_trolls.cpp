// Room 2: the trolls' cellar, under the manor.
#include "rooms/salles.h"
#include "rooms/script.h"
#include "rooms/zones.h"

namespace vorgal::cave_trolls {

void troll_cligne(Jeu& j);
void troll_cligne2(Jeu& j);
void troll_cartes(Jeu& j);
void elfiria_anime(Jeu& j);

namespace {

using namespace drapeau;

constexpr int EPEE = objet::EPEE_ENCHANTEE, CLE = objet::CLE_AZUR;
constexpr int PIECES_DU_MUR = bourse::MUR;

// Scenery: the text is the zone index plus the offset. Zones 14 to 20 are the
// trolls too, but they blink after speaking: they have their own cases.
constexpr Plage DECORS[] = {
    {0, 13, 78},   // soot, vault, stones, cards, chain, pillar
    {21, 22, 78},  // walls, door frame
};

constexpr Bande CARTES{pieces::TROLL_CARTES, Trace::calque};
constexpr Bande ELFIRIA_DANSE{pieces::ELFIRIA, Trace::calque};

constexpr Ligne SCENE[] = {
    {RIDEAU, Si::egal, 1, pieces::RIDEAU_TIRE, 23, Trace::opaque},
    {MUR, Si::different, 0, pieces::TROU_DANS_LE_PLATRE, 32, Trace::opaque},
};

bool pret_pour_vorgal(const Script& s) {
  const auto& p = s.e.poches;
  return p.contient(objet::DAGUE_DE_DESOLATION) && p.contient(objet::SORT) && p.contient(objet::MIROIR);
}

// A troll's eyes blink: the closed-eyes piece shown and cleared, with a click each time.
void cligner(Jeu& j, const Piece& p, int zone, int fois, int ms) {
  Script s(j);
  for (int i = 0; i < fois; ++i) {
    s.son_clic();
    s.piece(p, zone);
    s.attendre(ms);
    s.effacer(zone);
    j.bureau().repeindre();
    s.attendre(ms);
  }
}

// A troll grumbles, then the one of zone 25 or of zone 28 blinks.
void troll(Script& s, int t, void (*cligne)(Jeu&)) {
  s.texte(t);
  cligne(s.j);
}

void fiole_au_placard(Script& s) {
  s.devant(24);
  s.calque(pieces::FIOLE_DANS_LE_PLACARD, 24);
  s.montrer(24);
}

// The curtain hides the cupboard, and the empty vial in it until taken.
void rideau(Script& s) {
  auto& d = s.d;
  s.son_exact("r");
  if (d[RIDEAU] == 0) {
    d[RIDEAU] = 1;
    s.piece(pieces::RIDEAU_TIRE, 23);
    if (d[FIOLE_PRISE] != 0) return s.texte(102);
    fiole_au_placard(s);
    s.texte(101);
  } else {
    d[RIDEAU] = 0;
    s.effacer(23);
    s.texte(103);
    s.derriere(24);
    s.cacher(24);
  }
}

void fiole(Script& s) {
  if (!s.place_dans_le_sac()) return;
  s.cacher(24);
  s.emporter(FIOLE_PRISE, 1, 24, 104, objet::FIOLE_VIDE);
}

void creature(Script& s) {
  s.texte(s.d[CREATURE_NOURRIE] == 0 ? 106 : 108);
  troll_cartes(s.j);
}

void portilias_se_montre(Script& s) {
  s.d[PORTILIAS] = 1;
  s.calque(pieces::PORTILIAS, 30);
  s.texte(109);
  s.son("m");
}

// Portilias, soul of the Door: shown, sent back, waiting for the second gift, then the way through.
void portilias(Script& s) {
  auto& d = s.d;
  switch (d[PORTILIAS]) {
    case 0:
      return portilias_se_montre(s);
    case 1:
      d[PORTILIAS] = 0;
      s.texte(110);
      s.son("m");
      return s.effacer(30);
    case 2:
    case 3:
      s.texte(109);
      return s.son("m");
    default:
      // No way back from Vorgal's world: the Door lets nobody through without what defeats him.
      if (pret_pour_vorgal(s)) return s.passage(691, 31, 56, salle::MONDE);
      s.texte(278);
      return s.son("m");
  }
}

// The crumbling wall: a hole, then the timid creature's coins, then only the creature peeping out.
void mur(Script& s) {
  auto& d = s.d;
  if (d[MUR] == 0) {
    d[MUR] = 1;
    s.piece(pieces::TROU_DANS_LE_PLATRE, 32);
    s.texte(115);
    s.son_exact("cr");
  } else if (d[MUR] == 1) {
    d[MUR] = 2;
    s.piece(pieces::CREATURE_TIMIDE, 32);
    s.texte(116);
    s.pieces(PIECES_DU_MUR);
    s.ramasser_pieces();
    s.attendre(250);
    s.piece(pieces::TROU_DANS_LE_PLATRE, 32);
  } else {
    s.son_exact("pp0");
    s.piece(pieces::CREATURE_TIMIDE, 32);
    s.texte(117);
    s.attendre(400);
    s.piece(pieces::TROU_DANS_LE_PLATRE, 32);
  }
}

void araignee_menace(Script& s) {
  s.calque(pieces::ARAIGNEE_MENACANTE, 33);
  s.texte(118);
  s.son("pp");
  s.d[ARAIGNEE] = 1;
}

// The giant spider threatens, unless asleep: then her ring can be taken, and she sleeps on in her hole.
void araignee(Script& s) {
  if (s.d[ARAIGNEE] != 2) return araignee_menace(s);
  s.prendre(ARAIGNEE, 3, 120, objet::ANNEAU_DE_POUVOIR);
  if (s.d[ARAIGNEE] == 3) s.calque(pieces::ARAIGNEE_ENDORMIE, 33);
}

void globe(Script& s) {
  if (s.d[ELFIRIA] != 0) return s.texte(122);
  s.texte(121);
  s.son_exact("s");
}

// Elfiria, free, gives her sleeping potion once.
void elfiria(Script& s) {
  auto& d = s.d;
  if (d[ELFIRIA] == 2) {
    s.texte(125);
    s.son("d");
  } else if (d[ELFIRIA] == 1) {
    if (!s.place_dans_le_sac()) return;
    s.prendre(ELFIRIA, 2, 124, objet::NECTAR_DE_MORPHEE);
  }
  elfiria_anime(s.j);
}

void regarder(Script& s) {
  switch (s.index) {
    case 14:  // the trolls who protest
    case 15:
    case 16:
    case 17:
    case 20:
      return troll(s, s.index + 78, troll_cligne2);
    case 18:
    case 19:
      return troll(s, s.index + 78, troll_cligne);
    case 23:
      return rideau(s);
    case 24:  // the empty vial in the cupboard
      return fiole(s);
    case 25:  // Malfindus
      return troll(s, 96, troll_cligne);
    case 26:  // a troll's horns
    case 27:
      return troll(s, 105, troll_cligne);
    case 28:
      return troll(s, 94, troll_cligne2);
    case 29:  // the hungry creature
      return creature(s);
    case 30:
    case 31:
      return portilias(s);
    case 32:
      return mur(s);
    case 33:
      return araignee(s);
    case 34:  // the magic globe
      return globe(s);
    case 35:
      return elfiria(s);
    default:
      return;
  }
}

// The leg of lamb for the hungry creature.
void nourrir_la_creature(Script& s) {
  s.texte(107);
  s.fait = true;
  s.d[CREATURE_NOURRIE] = 1;
  s.son("r");
  s.attendre(600);
  s.lacher(objet::GIGOT);
  troll_cartes(s.j);
}

// Both the sword and the key are given: the way to Vorgal's world opens.
void porte_ouverte(Script& s) {
  s.son_exact("ppp");
  s.attendre(400);
  s.cacher(30);
  s.piece(pieces::PORTE_DU_MONDE_OUVERTE, 31);
  s.devant(31);
}

// Portilias turns the sword into the Dagger of Desolation; with the key already given, the Door opens.
void donner_l_epee(Script& s) {
  const bool cle_donnee = s.d[PORTILIAS] == 3;
  s.d[PORTILIAS] = cle_donnee ? 4 : 2;
  s.texte(cle_donnee ? 112 : 111);
  s.fait = true;
  s.lacher(EPEE);
  s.ramasser(objet::DAGUE_DE_DESOLATION);
  if (cle_donnee) return porte_ouverte(s);
  s.retour_immediat();
}

void donner_la_cle(Script& s) {
  const bool epee_donnee = s.d[PORTILIAS] == 2;
  s.d[PORTILIAS] = epee_donnee ? 4 : 3;
  s.texte(epee_donnee ? 114 : 113);
  s.fait = true;
  s.lacher(CLE);
  if (epee_donnee) return porte_ouverte(s);
  s.son("r");
}

// Portilias takes the sword and the key, in either order; either one first calls him out.
void donner_a_portilias(Script& s) {
  const int etat = s.d[PORTILIAS];
  if (etat == 0) return portilias_se_montre(s);
  if (s.avec(EPEE) && (etat == 1 || etat == 3)) return donner_l_epee(s);
  if (s.avec(CLE) && (etat == 1 || etat == 2)) donner_la_cle(s);
}

// The sleeping potion for the threatening spider; held out to a calm one, it wakes her.
void endormir_l_araignee(Script& s) {
  auto& d = s.d;
  if (d[ARAIGNEE] == 0) return araignee_menace(s);
  if (d[ARAIGNEE] != 1) return;
  d[ARAIGNEE] = 2;
  s.effacer(33);
  s.lacher(objet::NECTAR_DE_MORPHEE);
  s.texte(119);
  s.fait = true;
  s.son("r");
}

// The wooden post breaks the globe: Elfiria is free.
void briser_le_globe(Script& s) {
  s.d[ELFIRIA] = 1;
  s.fait = true;
  s.texte(123);
  s.effacer(34);
  s.montrer(35);
  s.cacher(12);
  s.lacher(objet::PIQUET);
  s.son_exact("vv");
  s.attendre(500);
  elfiria_anime(s.j);
}

void utiliser(Script& s) {
  switch (s.index) {
    case 29:
      if (s.avec(objet::GIGOT)) nourrir_la_creature(s);
      return;
    case 30:
    case 31:
      if (s.avec(EPEE) || s.avec(CLE)) donner_a_portilias(s);
      return;
    case 33:
      if (s.avec(objet::NECTAR_DE_MORPHEE)) endormir_l_araignee(s);
      return;
    case 34:
      if (s.avec(objet::PIQUET)) briser_le_globe(s);
      return;
    default:
      return;
  }
}

const Salle SALLE{DECORS, utiliser, regarder};

}  // namespace

void troll_cligne(Jeu& j) { cligner(j, pieces::TROLL_CLIGNE, 25, 3, 100); }

void troll_cligne2(Jeu& j) { cligner(j, pieces::TROLL_CLIGNE_2, 28, 4, 75); }

void troll_cartes(Jeu& j) {
  Script s(j);
  s.son("p");
  s.jouer(CARTES, 29, "012", [&] {
    j.bureau().repeindre();
    s.attendre(150);
  });
  s.effacer(29);
}

void elfiria_anime(Jeu& j) {
  Script s(j);
  s.son("d");
  s.jouer(ELFIRIA_DANSE, 35, "0121210", [&] {
    j.bureau().repeindre();
    s.attendre(200);
  });
}

void clic_zone(Jeu& j, int index, int bouton, float x, float y) { clic_salle(j, SALLE, index, bouton, x, y); }

void scene(Jeu& j) {
  Script s(j);
  const auto& d = s.d;
  s.scene(SCENE);
  if (d[RIDEAU] == 0) s.cacher(24);
  if (d[FIOLE_PRISE] == 0 && d[RIDEAU] == 1) fiole_au_placard(s);
  if (d[FIOLE_PRISE] == 1) s.cacher(24);
  s.devant(28);
  if (d[PORTILIAS] >= 1 && d[PORTILIAS] <= 3) s.calque(pieces::PORTILIAS, 30);
  if (d[PORTILIAS] == 4) {
    s.cacher(30);
    s.piece(pieces::PORTE_DU_MONDE_OUVERTE, 31);
    s.devant(31);
  }
  // Shown, the spider hangs there; asleep, she is in her hole, and snores there once her ring is taken.
  if (d[ARAIGNEE] == 1) s.calque(pieces::ARAIGNEE_MENACANTE, 33);
  if (d[ARAIGNEE] == 3) s.calque(pieces::ARAIGNEE_ENDORMIE, 33);
  if (d[ELFIRIA] == 0) {
    s.piece(pieces::GLOBE_AVEC_ELFIRIA, 34);
    s.cacher(35);
  } else {
    s.montrer(35);
    s.cacher(12);
  }
  if (d[ELFIRIA] == 0)
    troll_cligne(j);
  else
    elfiria_anime(j);
}

namespace {
// The flags this room's content moves, with their highest value; the zones that take an object.
constexpr DrapeauDeSalle DRAPEAUX[] = {
    {drapeau::RIDEAU, 1}, {drapeau::FIOLE_PRISE, 1}, {drapeau::CREATURE_NOURRIE, 1}, {drapeau::PORTILIAS, 4},
    {drapeau::MUR, 2},    {drapeau::ARAIGNEE, 3},    {drapeau::ELFIRIA, 2}};
constexpr UsageDeSalle USAGES[] = {{29, objet::GIGOT},    {30, objet::EPEE_ENCHANTEE}, {31, objet::CLE_AZUR},
                                   {30, objet::CLE_AZUR}, {31, objet::EPEE_ENCHANTEE}, {33, objet::NECTAR_DE_MORPHEE},
                                   {34, objet::PIQUET}};
// Portilias's Door lets the player into Vorgal's world, with no way back, only with what beats him.
constexpr PassageDeSalle PASSAGES[] = {
    {salle::MONDE, drapeau::PORTILIAS, 4, {objet::DAGUE_DE_DESOLATION, objet::SORT, objet::MIROIR}}};
}  // namespace

// Listed in the rooms' table (rooms/registre.cpp).
extern const ModuleSalle MODULE{
    .numero = salle::CAVE_TROLLS,
    .titre = "La Cave des Trolls",
    .ou = "dans la Cave des Trolls",
    .nom_court = "Cave des Trolls",
    .retour = salle::DEVANT_MAISON,
    .texte_entree = 698,
    .zones = zones_de_salle::SALLE_2,
    .clic_zone = clic_zone,
    .scene = scene,
    .drapeaux = DRAPEAUX,
    .usages = USAGES,
    .passages = PASSAGES,
};

}  // namespace vorgal::cave_trolls
