// Room 9: Vorgal's world beyond Portilias's Door, with no way back, and the fight that ends the game.
#include <string_view>

#include "rooms/salles.h"
#include "rooms/script.h"
#include "rooms/zones.h"

namespace vorgal::monde {

void vorgal_anime(Jeu& j, std::string_view sequence);

namespace {

using namespace drapeau;

// The fight, in three steps: the spell tears the Red Veil, the dagger slashes the umbrella,
// the mirror sends the sun into the shadow where Vorgal hides.
enum Etape { CIEL_ROUGE = 0, PARAPLUIE_OUVERT = 1, DANS_L_OMBRE = 2, VAINCU = 3 };

constexpr int VORGAL_DEVANT = 5, SOLEIL = 3, RAYON = 4, PARAPLUIE_NOIR = 6, OMBRE = 8, COFFRE = 29;
constexpr int TRESOR = bourse::TRESOR;
// The red sky of zones 0, 1 and 2: clouds on the left, the Red Veil above Vorgal, lightning on the right.
constexpr int NUAGES_ROUGES[] = {600, 601, 602};

constexpr Bande VORGAL_RICANE{pieces::VORGAL, Trace::calque};
constexpr Bande NUAGE_DE_FUMEE{pieces::FUMEE, Trace::calque};
constexpr Bande PARAPLUIE_EN_CHAUVES_SOURIS{pieces::PARAPLUIE, Trace::calque};
constexpr Bande VORGAL_RAPETISSE{pieces::VORGAL_DANS_L_OMBRE, Trace::calque};

constexpr Cachette VIEUX_CASQUE{CASQUE, bourse::CASQUE, 663, 664, 17, &pieces::CASQUE_RENVERSE};

constexpr Ligne SCENE[] = {
    {CASQUE, Si::egal, 1, pieces::CASQUE_RENVERSE, 17, Trace::opaque},
    {TRESOR_DONNE, Si::egal, 1, pieces::COFFRE_OUVERT, COFFRE, Trace::opaque},
};

// Scenery: the text is the zone index plus the offset.
constexpr Plage DECORS[] = {
    {7, 7, 600}, {9, 16, 600}, {18, 22, 600}, {24, 28, 600}, {30, 34, 600},
};

void attendre_image(Script& s) { s.attendre(150); }

void ciel_dechire(Script& s) {
  s.piece(pieces::VOILE_DECHIRE, 1);
  s.piece(pieces::SOLEIL_AU_SOL, RAYON);
  s.montrer(SOLEIL);
  s.montrer(RAYON);
}
void parapluie(Script& s) {
  s.montrer(PARAPLUIE_NOIR);
  s.image(PARAPLUIE_EN_CHAUVES_SOURIS, PARAPLUIE_NOIR, 0);
  s.image(VORGAL_RICANE, VORGAL_DEVANT, 4);
}
void vorgal_dans_l_ombre(Script& s) {
  s.cacher(VORGAL_DEVANT);
  s.cacher(PARAPLUIE_NOIR);
  s.montrer(OMBRE);
  s.devant(OMBRE);
}

// Any object Vorgal has nothing to fear from: a harmless hex, and a hint.
void sortilege_pour_rire(Script& s) {
  auto& d = s.d;
  s.texte(659 + d[MAUVAIS_ESSAIS]);
  d[MAUVAIS_ESSAIS] = static_cast<std::uint8_t>((d[MAUVAIS_ESSAIS] + 1) % 4);
  if (d[COMBAT] == CIEL_ROUGE) s.jouer(VORGAL_RICANE, VORGAL_DEVANT, "20", [&] { attendre_image(s); });
  s.son("f");
}

void lire_le_sort(Script& s) {
  s.lacher(objet::SORT);
  s.d[COMBAT] = PARAPLUIE_OUVERT;
  s.son_exact("ccc1");
  ciel_dechire(s);
  s.texte(651);
  s.jouer(VORGAL_RICANE, VORGAL_DEVANT, "34", [&] { attendre_image(s); });
  parapluie(s);
  s.fait = true;
}

void crever_le_parapluie(Script& s) {
  s.lacher(objet::DAGUE_DE_DESOLATION);
  s.d[COMBAT] = DANS_L_OMBRE;
  s.son_exact("vv");
  s.jouer(PARAPLUIE_EN_CHAUVES_SOURIS, PARAPLUIE_NOIR, "12", [&] { attendre_image(s); });
  s.effacer(PARAPLUIE_NOIR);
  s.effacer(VORGAL_DEVANT);
  vorgal_dans_l_ombre(s);
  s.texte(652);
  s.jouer(VORGAL_RAPETISSE, OMBRE, "0101", [&] { attendre_image(s); });
  s.fait = true;
}

// The mirror sends the sun into the shadow: Vorgal shrinks into it, his chest opens, the game ends.
void renvoyer_le_soleil(Script& s) {
  s.lacher(objet::MIROIR);
  s.d[COMBAT] = VAINCU;
  s.texte(653);
  s.son("r");
  s.jouer(VORGAL_RAPETISSE, OMBRE, "0234", [&] { s.attendre(300); });
  // The victory and the treasure are read before the game goes on.
  s.j.attendre_la_suite();
  s.d[TRESOR_DONNE] = 1;
  s.piece(pieces::COFFRE_OUVERT, COFFRE);
  s.pieces(TRESOR);
  s.texte(654);
  s.ramasser(0, 5, 0);
  s.j.attendre_la_suite();
  s.j.montrer_fin();
}

void regarder(Script& s) {
  auto& d = s.d;
  const int etape = d[COMBAT];
  switch (s.index) {
    case 0:  // the sky: each part of the red clouds its own remark, then torn
    case 1:
    case 2:
      s.texte(etape == CIEL_ROUGE ? NUAGES_ROUGES[s.index] : 645);
      break;
    case SOLEIL:
      s.texte(646);
      break;
    case RAYON:
      s.texte(etape == PARAPLUIE_OUVERT ? 647 : 648);
      break;
    case VORGAL_DEVANT:
      if (etape == CIEL_ROUGE) {
        s.texte(640 + d[MOQUERIES]);
        d[MOQUERIES] = static_cast<std::uint8_t>((d[MOQUERIES] + 1) % 3);
        vorgal_anime(s.j, "121");
      } else {
        s.texte(643);
      }
      break;
    case PARAPLUIE_NOIR:
      s.texte(649);
      break;
    case OMBRE:
      s.texte(etape < DANS_L_OMBRE ? 608 : 650);
      break;
    case 23:  // the bats, gone with the Red Veil
      s.texte(etape == CIEL_ROUGE ? 623 : 644);
      break;
    case 17:  // an old knight's helmet
      s.fouiller(VIEUX_CASQUE);
      break;
    case COFFRE:
      s.texte(665);
      break;
    default:
      break;
  }
}

void utiliser(Script& s) {
  const int etape = s.d[COMBAT];
  const int z = s.index;
  const bool sur_le_ciel = z == 0 || z == 1 || z == 2 || z == VORGAL_DEVANT;
  if (etape == CIEL_ROUGE && s.avec(objet::SORT)) {
    if (sur_le_ciel) return lire_le_sort(s);
    return s.texte(658);
  }
  if (etape == CIEL_ROUGE && s.avec(objet::DAGUE_DE_DESOLATION) && z == VORGAL_DEVANT) return s.texte(655);
  if (etape == CIEL_ROUGE && s.avec(objet::MIROIR)) return s.texte(656);
  if (etape == PARAPLUIE_OUVERT && s.avec(objet::DAGUE_DE_DESOLATION) && (z == VORGAL_DEVANT || z == PARAPLUIE_NOIR))
    return crever_le_parapluie(s);
  if (etape == PARAPLUIE_OUVERT && s.avec(objet::MIROIR)) return s.texte(657);
  if (etape == DANS_L_OMBRE && s.avec(objet::MIROIR)) {
    if (z == SOLEIL || z == RAYON || z == OMBRE) return renvoyer_le_soleil(s);
    return s.texte(668);
  }
  sortilege_pour_rire(s);
}

const Salle SALLE{DECORS, utiliser, regarder};

}  // namespace

void vorgal_anime(Jeu& j, std::string_view sequence) {
  Script s(j);
  s.son("m");
  s.jouer(VORGAL_RICANE, VORGAL_DEVANT, sequence, [&] { attendre_image(s); });
}

// The arrival is always under the red sky; a saved game may bring the player back at any step of the fight.
int texte_entree(const Etat& e, Entree) {
  switch (e.drapeaux[COMBAT]) {
    case CIEL_ROUGE:
      return 705;
    case PARAPLUIE_OUVERT:
      return 666;
    case DANS_L_OMBRE:
      return 667;
    default:
      return 645;
  }
}

void clic_zone(Jeu& j, int index, int bouton, float x, float y) { clic_salle(j, SALLE, index, bouton, x, y); }

void scene(Jeu& j) {
  Script s(j);
  const auto& d = s.d;
  const int etape = d[COMBAT];
  s.scene(SCENE);
  if (etape == CIEL_ROUGE) {
    s.cacher(SOLEIL);
    s.cacher(RAYON);
    s.cacher(PARAPLUIE_NOIR);
    s.jouer(NUAGE_DE_FUMEE, VORGAL_DEVANT, "01", [&] { attendre_image(s); });
    vorgal_anime(j, "01210");
    return;
  }
  ciel_dechire(s);
  if (etape == PARAPLUIE_OUVERT) {
    parapluie(s);
    return;
  }
  vorgal_dans_l_ombre(s);
  s.jouer(VORGAL_RAPETISSE, OMBRE, "0101", [&] { attendre_image(s); });
  // A game saved at the very end comes back to its ending.
  if (etape == VAINCU) j.montrer_fin();
}

namespace {
// The flags this room's content moves, with their highest value; the zones that take an object.
constexpr DrapeauDeSalle DRAPEAUX[] = {{drapeau::COMBAT, 3},
                                       {drapeau::MOQUERIES, 2},
                                       {drapeau::MAUVAIS_ESSAIS, 3},
                                       {drapeau::CASQUE, 1},
                                       {drapeau::TRESOR_DONNE, 1}};
constexpr UsageDeSalle USAGES[] = {
    {1, objet::SORT}, {5, objet::DAGUE_DE_DESOLATION}, {6, objet::DAGUE_DE_DESOLATION}, {8, objet::MIROIR}};
}  // namespace

// Listed in the rooms' table (rooms/registre.cpp).
extern const ModuleSalle MODULE{
    .numero = salle::MONDE,
    .titre = "Le Monde de Vorgal",
    .ou = "dans le Monde de Vorgal",
    .nom_court = "Monde de Vorgal",
    .retour = 0,
    .texte_entree = 705,
    .zones = zones_de_salle::SALLE_9,
    .clic_zone = clic_zone,
    .scene = scene,
    .texte_selon_etat = texte_entree,
    .drapeaux = DRAPEAUX,
    .usages = USAGES,
};

}  // namespace vorgal::monde
