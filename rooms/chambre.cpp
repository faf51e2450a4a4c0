// Room 8: Vorgal's bedroom under the roof, up the stairs of the living room.
#include <string_view>

#include "rooms/salles.h"
#include "rooms/script.h"
#include "rooms/zones.h"

namespace vorgal::chambre {

void margot_anime(Jeu& j);
void cadenas_ronfle(Jeu& j);

namespace {

using namespace drapeau;

constexpr int PRIX_DE_LA_LETTRE = bourse::LETTRE_DE_MARGOT;

constexpr Cachette MANTEAU{POCHE_DU_MANTEAU, bourse::MANTEAU, 432, 433};
constexpr Cachette SOUS_LES_PANTOUFLES{PANTOUFLES, bourse::PANTOUFLES, 434, 435, 20, &pieces::PANTOUFLES_RENVERSEES};

constexpr Bande PIE{pieces::MARGOT, Trace::calque};
constexpr Bande RONFLEMENT{pieces::CADENAS_RONFLE, Trace::calque};
constexpr Bande SONNERIE_DU_REVEIL{pieces::REVEIL_SONNE, Trace::calque};

// Scenery: the text is the zone index plus the offset.
constexpr Plage DECORS[] = {
    {0, 3, 360},
    {14, 15, 360},
    {19, 19, 360},
    {21, 34, 360},
};

constexpr Ligne SCENE[] = {
    {CADENAS, Si::au_moins, 1, pieces::CADENAS_OUVERT, 5, Trace::opaque},
    {CADENAS, Si::egal, 2, pieces::EPEE_DECROCHEE, 4, Trace::opaque},
    {SONNERIE, Si::egal, 2, pieces::REVEIL_PARTI, 12, Trace::opaque},
    {MARGOT, Si::egal, 2, pieces::NID_AVEC_LA_PIERRE, 8, Trace::opaque},
    {MIROIR_VOILE, Si::egal, 1, pieces::VOILE_SOULEVE, 16, Trace::opaque},
    {MIROIR_VOILE, Si::egal, 2, pieces::CADRE_VIDE, 16, Trace::opaque},
    {CLOCHE, Si::egal, 2, pieces::CLOCHE_SOULEVEE, 17, Trace::opaque},
    {CLOCHE, Si::egal, 3, pieces::PLATEAU_VIDE, 17, Trace::opaque},
    {PANTOUFLES, Si::egal, 1, pieces::PANTOUFLES_RENVERSEES, 20, Trace::opaque},
};

// The bed's curtains and the wardrobe: each opens on a zone that is only there while open.
void ouvrir_ou_fermer(Script& s, std::size_t drapeau, const Piece& ouvert, int z, int cachee, int texte_ouvert,
                      int texte_ferme) {
  s.son_exact("ff");
  if (s.d[drapeau] == 0) {
    s.d[drapeau] = 1;
    s.piece(ouvert, z);
    s.montrer(cachee);
    s.devant(cachee);
    s.texte(texte_ouvert);
  } else {
    s.d[drapeau] = 0;
    s.effacer(z);
    s.cacher(cachee);
    s.texte(texte_ferme);
  }
}

void margot(Script& s) {
  auto& d = s.d;
  if (d[MARGOT] == 0) {
    d[MARGOT] = 1;
    margot_anime(s.j);
    s.texte(400);
  } else if (d[SECONDE_LETTRE] == 1) {
    s.texte(408);
  } else if (!s.peut_payer(PRIX_DE_LA_LETTRE)) {
    s.texte(406);
  } else {
    s.pieces(-PRIX_DE_LA_LETTRE);
    d[SECONDE_LETTRE] = 1;
    margot_anime(s.j);
    s.texte(407);
    s.son("rr");
  }
}

// The clock rings first, and the padlock wakes up; only then can it be taken.
void reveil(Script& s) {
  auto& d = s.d;
  if (d[SONNERIE] == 0) {
    s.son_exact("v");
    s.jouer(SONNERIE_DU_REVEIL, 12, "010101", [&] { s.attendre(100); });
    s.effacer(12);
    d[SONNERIE] = 1;
    if (d[CADENAS] == 0) d[CADENAS] = 1;
    s.piece(pieces::CADENAS_OUVERT, 5);
    s.texte(409);
  } else if (d[SONNERIE] == 1) {
    s.prendre(SONNERIE, 2, pieces::REVEIL_PARTI, 12, 410, objet::REVEIL);
  } else {
    s.texte(411);
  }
}

void epee(Script& s) {
  auto& d = s.d;
  if (d[CADENAS] == 0) {
    s.texte(414);
  } else if (d[CADENAS] == 1) {
    s.prendre(CADENAS, 2, pieces::EPEE_DECROCHEE, 4, 415, objet::EPEE_ENCHANTEE);
  } else {
    s.texte(416);
  }
}

// The silver cloche is too hot without the gardener's gloves (room 5's basket).
void cloche(Script& s) {
  auto& d = s.d;
  const bool gants = d[PANIER] != 0;
  if (d[CLOCHE] <= 1 && !gants) {
    d[CLOCHE] = 1;
    s.texte(417);
    s.son("f");
  } else if (d[CLOCHE] <= 1) {
    d[CLOCHE] = 2;
    s.piece(pieces::CLOCHE_SOULEVEE, 17);
    s.texte(418);
    s.son_exact("pppp");
  } else if (d[CLOCHE] == 2) {
    s.prendre(CLOCHE, 3, pieces::PLATEAU_VIDE, 17, 419, objet::GIGOT);
  } else {
    s.texte(420);
  }
}

void miroir(Script& s) {
  auto& d = s.d;
  if (d[MIROIR_VOILE] == 0) {
    d[MIROIR_VOILE] = 1;
    s.piece(pieces::VOILE_SOULEVE, 16);
    s.texte(421);
    s.son("e");
  } else if (d[MIROIR_VOILE] == 1) {
    s.prendre(MIROIR_VOILE, 2, pieces::CADRE_VIDE, 16, 422, objet::MIROIR_CASSE);
  } else {
    s.texte(423);
  }
}

void regarder(Script& s) {
  auto& d = s.d;
  switch (s.index) {
    case 4:  // the Enchanted Sword on its chain
      epee(s);
      break;
    case 5:  // the padlock
      if (d[CADENAS] == 0) {
        cadenas_ronfle(s.j);
        s.texte(412);
      } else {
        s.texte(413);
      }
      break;
    case 6:  // the wardrobe
      ouvrir_ou_fermer(s, ARMOIRE, pieces::ARMOIRE_OUVERTE, 6, 7, 430, 431);
      break;
    case 7:  // the old coat in the wardrobe
      s.fouiller(MANTEAU);
      break;
    case 8:  // Margot's nest
      s.texte(d[MARGOT] < 2 ? 401 : 402);
      break;
    case 9:  // Margot
      margot(s);
      break;
    case 10:  // the four-poster bed
      ouvrir_ou_fermer(s, RIDEAUX_DU_LIT, pieces::RIDEAUX_OUVERTS, 10, 11, 427, 428);
      break;
    case 11:  // the pillow and its teddy bear
      s.texte(429);
      break;
    case 12:
      reveil(s);
      break;
    case 13:  // Vorgal's diary, a page at each press
      s.texte(424 + d[PAGE_DU_JOURNAL]);
      d[PAGE_DU_JOURNAL] = static_cast<std::uint8_t>((d[PAGE_DU_JOURNAL] + 1) % 3);
      s.son("pp");
      break;
    case 16:
      miroir(s);
      break;
    case 17:
      cloche(s);
      break;
    case 18:  // the top of the stairs
      s.passage(436, 18, 56, salle::SALON);
      break;
    case 20:  // the slippers
      s.fouiller(SOUS_LES_PANTOUFLES);
      break;
    default:
      break;
  }
}

void utiliser(Script& s) {
  auto& d = s.d;
  switch (s.index) {
    case 8:  // a gem for Margot's nest: she pushes the broken key out of it
    case 9:
      if (s.avec(objet::PIERRE_PRECIEUSE) && d[MARGOT] < 2) {
        s.lacher(objet::PIERRE_PRECIEUSE);
        d[MARGOT] = 2;
        s.piece(pieces::NID_AVEC_LA_PIERRE, 8);
        margot_anime(s.j);
        s.texte(403);
        s.fait = true;
        s.ramasser(2, 2, objet::CLE_CASSEE);
      } else if (s.avec(objet::MEDAILLON) || s.avec(objet::MIROIR) || s.avec(objet::MIROIR_CASSE)) {
        s.texte(404);
      } else {
        s.texte(405);
      }
      break;
    default:
      break;
  }
}

const Salle SALLE{DECORS, utiliser, regarder};

}  // namespace

void margot_anime(Jeu& j) {
  Script s(j);
  s.son("rr");
  s.jouer(PIE, 9, "0121030", [&] { s.attendre(150); });
}

void cadenas_ronfle(Jeu& j) {
  Script s(j);
  s.son_exact("h");
  s.jouer(RONFLEMENT, 5, "0101", [&] { s.attendre(200); });
  s.effacer(5);
}

// Only a player who climbed the stairs is at the top of them.
int texte_entree(const Etat&, Entree comment) { return comment == Entree::arrivee ? 704 : 437; }

void clic_zone(Jeu& j, int index, int bouton, float x, float y) { clic_salle(j, SALLE, index, bouton, x, y); }

void scene(Jeu& j) {
  Script s(j);
  const auto& d = s.d;
  if (d[RIDEAUX_DU_LIT] == 1) {
    s.piece(pieces::RIDEAUX_OUVERTS, 10);
    s.devant(11);
  } else {
    s.cacher(11);
  }
  if (d[ARMOIRE] == 1) {
    s.piece(pieces::ARMOIRE_OUVERTE, 6);
    s.devant(7);
  } else {
    s.cacher(7);
  }
  s.scene(SCENE);
  margot_anime(j);
  if (d[CADENAS] == 0) cadenas_ronfle(j);
}

namespace {
// The flags this room's content moves, with their highest value; the zones that take an object.
constexpr DrapeauDeSalle DRAPEAUX[] = {
    {drapeau::MARGOT, 2},          {drapeau::SONNERIE, 2},     {drapeau::CADENAS, 2},
    {drapeau::MIROIR_VOILE, 2},    {drapeau::CLOCHE, 3},       {drapeau::RIDEAUX_DU_LIT, 1},
    {drapeau::PAGE_DU_JOURNAL, 2}, {drapeau::ARMOIRE, 1},      {drapeau::POCHE_DU_MANTEAU, 1},
    {drapeau::PANTOUFLES, 1},      {drapeau::PUPITRE_CALE, 1}, {drapeau::SECONDE_LETTRE, 1},
    {drapeau::DICTIONNAIRE, 2}};
constexpr UsageDeSalle USAGES[] = {{9, objet::PIERRE_PRECIEUSE}, {8, objet::PIERRE_PRECIEUSE}};
}  // namespace

// Listed in the rooms' table (rooms/registre.cpp).
extern const ModuleSalle MODULE{
    .numero = salle::CHAMBRE,
    .titre = "La Chambre de Vorgal",
    .ou = "dans la Chambre de Vorgal",
    .nom_court = "Chambre",
    .retour = salle::SALON,
    .texte_entree = 704,
    .zones = zones_de_salle::SALLE_8,
    .clic_zone = clic_zone,
    .scene = scene,
    .texte_selon_etat = texte_entree,
    .drapeaux = DRAPEAUX,
    .usages = USAGES,
};

}  // namespace vorgal::chambre
