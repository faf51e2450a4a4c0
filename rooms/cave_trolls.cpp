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

bool pret_pour_vorgal(const Script& s) {
  const auto& p = s.e.poches;
  return p.contient(objet::DAGUE_DE_DESOLATION) && p.contient(objet::SORT) && p.contient(objet::MIROIR);
}

// Scenery: the text is the zone index plus the offset. Zones 14 to 20 are the
// trolls too, but they blink after speaking: they have their own cases.
constexpr Plage DECORS[] = {
    {0, 13, 78},   // soot, vault, stones, cards, chain, pillar
    {21, 22, 78},  // walls, door frame
};

void portilias_se_montre(Script& s) {
  s.d[PORTILIAS] = 1;
  s.calque(pieces::PORTILIAS, 30);
  s.texte(109);
  s.son("m");
}

void araignee_menace(Script& s) {
  s.calque(pieces::ARAIGNEE_MENACANTE, 33);
  s.texte(118);
  s.son("pp");
  s.d[ARAIGNEE] = 1;
}

// Both the sword and the key are given: the way to Vorgal's world opens.
void porte_ouverte(Script& s) {
  s.son_exact("ppp");
  s.attendre(400);
  s.cacher(30);
  s.piece(pieces::PORTE_DU_MONDE_OUVERTE, 31);
  s.devant(31);
}

void regarder(Script& s) {
  auto& d = s.d;
  switch (s.index) {
    case 14:  // the trolls who protest
    case 15:
    case 16:
    case 17:
    case 20:
      s.texte(s.index + 78);
      troll_cligne2(s.j);
      break;
    case 18:
    case 19:
      s.texte(s.index + 78);
      troll_cligne(s.j);
      break;
    case 23:  // the curtain
      if (d[RIDEAU] == 0) {
        s.son_exact("r");
        d[RIDEAU] = 1;
        s.piece(pieces::RIDEAU_TIRE, 23);
        if (d[FIOLE_PRISE] == 0) {
          s.devant(24);
          s.calque(pieces::FIOLE_DANS_LE_PLACARD, 24);
          s.montrer(24);
          s.texte(101);
        } else {
          s.texte(102);
        }
      } else if (d[RIDEAU] == 1) {
        s.son_exact("r");
        d[RIDEAU] = 0;
        s.effacer(23);
        s.texte(103);
        s.derriere(24);
        s.cacher(24);
      }
      break;
    case 24:  // the empty vial in the cupboard
      if (!s.place_dans_le_sac()) break;
      s.effacer(24);
      s.texte(104);
      s.cacher(24);
      d[FIOLE_PRISE] = 1;
      s.ramasser(4, 0, objet::FIOLE_VIDE);
      break;
    case 25:  // Malfindus
      s.texte(96);
      troll_cligne(s.j);
      break;
    case 26:  // a troll's horns
    case 27:
      s.texte(105);
      troll_cligne(s.j);
      break;
    case 28:
      s.texte(94);
      troll_cligne2(s.j);
      break;
    case 29:  // the hungry creature
      if (d[CREATURE_NOURRIE] == 0)
        s.texte(106);
      else if (d[CREATURE_NOURRIE] == 1)
        s.texte(108);
      troll_cartes(s.j);
      break;
    case 30:  // Portilias, soul of the Door
    case 31:
      if (d[PORTILIAS] == 2 || d[PORTILIAS] == 3) {
        s.texte(109);
        s.son("m");
      } else if (d[PORTILIAS] == 1) {
        d[PORTILIAS] = 0;
        s.texte(110);
        s.son("m");
        s.effacer(30);
      } else if (d[PORTILIAS] == 0) {
        portilias_se_montre(s);
      } else if (d[PORTILIAS] == 4 && !pret_pour_vorgal(s)) {
        // No way back from Vorgal's world: the Door lets nobody through without what defeats him.
        s.texte(278);
        s.son("m");
      } else if (d[PORTILIAS] == 4) {
        s.passage(691, 31, 56, salle::MONDE);
      }
      break;
    case 32:  // the crumbling wall and the timid creature's coins
      if (d[MUR] == 2) {
        s.son_exact("pp0");
        s.piece(pieces::CREATURE_TIMIDE, 32);
        s.texte(117);
        s.attendre(400);
        s.piece(pieces::TROU_DANS_LE_PLATRE, 32);
      } else if (d[MUR] == 1) {
        d[MUR] = 2;
        s.piece(pieces::CREATURE_TIMIDE, 32);
        s.texte(116);
        s.pieces(53);
        s.ramasser(0, 5, 0);
        s.attendre(250);
        s.piece(pieces::TROU_DANS_LE_PLATRE, 32);
      } else if (d[MUR] == 0) {
        d[MUR] = 1;
        s.piece(pieces::TROU_DANS_LE_PLATRE, 32);
        s.texte(115);
        s.son_exact("cr");
      }
      break;
    case 33:  // the giant spider
      if (d[ARAIGNEE] == 2) {
        if (!s.place_dans_le_sac()) break;
        d[ARAIGNEE] = 3;
        s.texte(120);
        s.ramasser(2, 0, objet::ANNEAU_DE_POUVOIR);
      } else {
        araignee_menace(s);
      }
      break;
    case 34:  // the magic globe
      if (d[ELFIRIA] != 0) {
        s.texte(122);
      } else {
        s.texte(121);
        s.son_exact("s");
      }
      break;
    case 35:  // Elfiria
      if (d[ELFIRIA] == 2) {
        s.texte(125);
        s.son("d");
      } else if (d[ELFIRIA] == 1) {
        if (!s.place_dans_le_sac()) break;
        d[ELFIRIA] = 2;
        s.texte(124);
        s.ramasser(2, 1, objet::NECTAR_DE_MORPHEE);
      }
      elfiria_anime(s.j);
      break;
    default:
      break;
  }
}

void utiliser(Script& s) {
  auto& d = s.d;
  switch (s.index) {
    case 29:  // the leg of lamb for the hungry creature
      if (s.avec(objet::GIGOT)) {
        s.texte(107);
        s.fait = true;
        d[CREATURE_NOURRIE] = 1;
        s.son("r");
        s.attendre(600);
        s.lacher(objet::GIGOT);
        troll_cartes(s.j);
      }
      break;
    case 30:  // Portilias takes the sword and the key, in either order
    case 31:
      if ((s.avec(EPEE) || s.avec(CLE)) && d[PORTILIAS] == 0) {
        portilias_se_montre(s);
      } else if (s.avec(EPEE) && d[PORTILIAS] == 1) {
        d[PORTILIAS] = 2;
        s.texte(111);
        s.fait = true;
        s.lacher(EPEE);
        s.ramasser(1, 1, objet::DAGUE_DE_DESOLATION);
        s.retour_immediat();
      } else if (s.avec(EPEE) && d[PORTILIAS] == 3) {
        d[PORTILIAS] = 4;
        s.texte(112);
        s.fait = true;
        s.lacher(EPEE);
        s.ramasser(1, 1, objet::DAGUE_DE_DESOLATION);
        porte_ouverte(s);
      } else if (s.avec(CLE) && d[PORTILIAS] == 1) {
        d[PORTILIAS] = 3;
        s.texte(113);
        s.fait = true;
        s.lacher(CLE);
        s.son("r");
      } else if (s.avec(CLE) && d[PORTILIAS] == 2) {
        d[PORTILIAS] = 4;
        s.texte(114);
        s.fait = true;
        s.lacher(CLE);
        porte_ouverte(s);
      }
      break;
    case 33:  // the sleeping potion for the spider
      if (s.avec(objet::NECTAR_DE_MORPHEE) && d[ARAIGNEE] == 1) {
        d[ARAIGNEE] = 2;
        s.effacer(33);
        s.lacher(objet::NECTAR_DE_MORPHEE);
        s.texte(119);
        s.fait = true;
        s.son("r");
      } else if (s.avec(objet::NECTAR_DE_MORPHEE) && d[ARAIGNEE] == 0) {
        araignee_menace(s);
      }
      break;
    case 34:  // the wooden post breaks the globe: Elfiria is free
      if (s.avec(objet::PIQUET)) {
        d[ELFIRIA] = 1;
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
      break;
    default:
      break;
  }
}

const Salle SALLE{DECORS, utiliser, regarder};

}  // namespace

namespace {
constexpr Bande CARTES{pieces::TROLL_CARTES, Trace::calque};
constexpr Bande ELFIRIA_DANSE{pieces::ELFIRIA, Trace::calque};

constexpr Ligne SCENE[] = {
    {RIDEAU, Si::egal, 1, pieces::RIDEAU_TIRE, 23, Trace::opaque},
    {MUR, Si::different, 0, pieces::TROU_DANS_LE_PLATRE, 32, Trace::opaque},
};

// A troll's eyes blink: the closed-eyes piece shown and cleared, with a click each time.
void cligner(Jeu& j, const Piece& p, int zone, int fois, int ms) {
  for (int i = 0; i < fois; ++i) {
    j.son().clic();
    Script(j).piece(p, zone);
    j.attendre(ms);
    j.zones().effacer(zone);
    j.bureau().repeindre();
    j.attendre(ms);
  }
}
}  // namespace

void troll_cligne(Jeu& j) { cligner(j, pieces::TROLL_CLIGNE, 25, 3, 100); }

void troll_cligne2(Jeu& j) { cligner(j, pieces::TROLL_CLIGNE_2, 28, 4, 75); }

void troll_cartes(Jeu& j) {
  j.son().variante("p");
  Script s(j);
  s.jouer(CARTES, 29, "012", [&] {
    j.bureau().repeindre();
    j.attendre(150);
  });
  j.zones().effacer(29);
}

void elfiria_anime(Jeu& j) {
  j.son().variante("d");
  Script s(j);
  s.jouer(ELFIRIA_DANSE, 35, "0121210", [&] {
    j.bureau().repeindre();
    j.attendre(200);
  });
}

void clic_zone(Jeu& j, int index, int bouton, float x, float y) { clic_salle(j, SALLE, index, bouton, x, y); }

void scene(Jeu& j) {
  Script s(j);
  const auto& d = s.d;
  s.scene(SCENE);
  if (d[RIDEAU] == 0) s.cacher(24);
  if (d[FIOLE_PRISE] == 0 && d[RIDEAU] == 1) {
    s.devant(24);
    s.calque(pieces::FIOLE_DANS_LE_PLACARD, 24);
    s.montrer(24);
  }
  if (d[FIOLE_PRISE] == 1) s.cacher(24);
  s.devant(28);
  if (d[PORTILIAS] >= 1 && d[PORTILIAS] <= 3) s.calque(pieces::PORTILIAS, 30);
  if (d[PORTILIAS] == 4) {
    s.cacher(30);
    s.piece(pieces::PORTE_DU_MONDE_OUVERTE, 31);
    s.devant(31);
  }
  if (d[ARAIGNEE] != 0 && d[ARAIGNEE] != 2) s.calque(pieces::ARAIGNEE_MENACANTE, 33);
  if (d[ARAIGNEE] == 2) s.effacer(33);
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
}  // namespace

const ModuleSalle MODULE{
    .numero = salle::CAVE_TROLLS,
    .titre = "La Cave des Trolls",
    .ou = "dans la Cave des Trolls",
    .retour = salle::DEVANT_MAISON,
    .texte_entree = 698,
    .zones = zones_de_salle::SALLE_2,
    .clic_zone = clic_zone,
    .scene = scene,
    .drapeaux = DRAPEAUX,
    .usages = USAGES,
};

}  // namespace vorgal::cave_trolls
