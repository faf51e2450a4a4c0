// The hint table: one row per situation, in the game's order, each naming the step the companion
// suggests and its three texts. Rows that carry on one step (wake someone, then give) share it, so
// that the levels go on from one to the next.
#include "core/indices.h"

#include <algorithm>
#include <span>
#include <vector>

#include "core/noms.h"

namespace vorgal::indices {

namespace {

using namespace drapeau;
using namespace objet;

enum class Test : std::uint8_t { aucun, egal, different, moins_que, a, sans, place, ailleurs };
struct Si {
  Test test = Test::aucun;
  int quoi = 0;  // a flag, or an object
  int valeur = 0;
};
constexpr Si egal(std::size_t f, int v) { return {Test::egal, static_cast<int>(f), v}; }
constexpr Si different(std::size_t f, int v) { return {Test::different, static_cast<int>(f), v}; }
constexpr Si moins_que(std::size_t f, int v) { return {Test::moins_que, static_cast<int>(f), v}; }
constexpr Si a(int o) { return {Test::a, o}; }
constexpr Si sans(int o) { return {Test::sans, o}; }
constexpr Si ailleurs(int salle) { return {Test::ailleurs, salle}; }  // the player is in another room
// A pick-up needs a free pocket: last in a row, so that a full bag is asked about only then.
constexpr Si PLACE{Test::place};

constexpr Action appuyer(int salle, int zone, int fois = 1) { return {salle, Geste::appuyer, zone, 0, fois}; }
constexpr Action poser(int salle, int objet, int zone) { return {salle, Geste::poser, zone, objet}; }

struct Rangee {
  int etape;
  std::array<Si, 4> si;
  Action action;
  std::array<int, 3> textes;
  int prix = 0;  // coins the action pays
};

constexpr int R1 = salle::DEVANT_MAISON, R2 = salle::CAVE_TROLLS, R3 = salle::SALON, R4 = salle::BIBLIO,
              R5 = salle::COULOIR, R8 = salle::CHAMBRE, R9 = salle::MONDE;

// In the order of the map's chains; the nearest room wins over this order.
constexpr Rangee RANGEES[] = {
    // The garden, the cellar, the eye and the manor's door.
    {0, {moins_que(FIL, 2), PLACE}, appuyer(R1, 8, 2), {720, 721, 722}},
    {1, {a(FIL_DE_FER)}, poser(R1, FIL_DE_FER, 35), {723, 724, 725}},
    {2, {moins_que(drapeau::PIQUET, 2), PLACE}, appuyer(R1, 11, 2), {726, 727, 728}},
    {3, {a(objet::PIQUET)}, poser(R2, objet::PIQUET, 34), {729, 730, 731}},
    {4, {egal(ELFIRIA, 1), PLACE}, appuyer(R2, 35), {732, 733, 734}},
    {5, {a(NECTAR_DE_MORPHEE), egal(ARAIGNEE, 0)}, appuyer(R2, 33), {735, 736, 737}},
    {5, {a(NECTAR_DE_MORPHEE)}, poser(R2, NECTAR_DE_MORPHEE, 33), {735, 736, 738}},
    {6, {egal(ARAIGNEE, 2), PLACE}, appuyer(R2, 33), {739, 740, 741}},
    {7, {a(ANNEAU_DE_POUVOIR), egal(OEIL, 0)}, appuyer(R1, 1), {742, 743, 744}},
    {7, {a(ANNEAU_DE_POUVOIR)}, poser(R1, ANNEAU_DE_POUVOIR, 1), {742, 743, 745}},
    {8, {a(objet::EMERAUDE)}, poser(R1, objet::EMERAUDE, 15), {746, 747, 748}},
    // The library: Alminias, Tayakout, Bodislav's code (the keypad takes 2, 5, 5 after Bodislav).
    {9, {egal(ALMINIAS_TROUVE, 0)}, appuyer(R4, 60), {749, 750, 751}},
    {10, {egal(ALMINIAS_LIBRE, 0)}, appuyer(R4, 62), {752, 753, 754}, 183},
    {11, {egal(CODE, 0)}, appuyer(R4, 64), {755, 756, 757}},
    // The vial, if taken: the cabinet's dials to blue and yellow, the compost, Reptilia.
    {12, {a(FIOLE_VIDE), egal(MEUBLE, 0), different(CADRAN_GAUCHE, 4)}, appuyer(R3, 38), {758, 759, 760}},
    {12, {a(FIOLE_VIDE), egal(MEUBLE, 0), different(CADRAN_DROIT, 2)}, appuyer(R3, 39), {758, 759, 760}},
    {12, {a(FIOLE_VIDE), egal(MEUBLE, 0)}, appuyer(R3, 36), {758, 759, 760}},
    {13, {a(FIOLE_VIDE), egal(MEUBLE, 1)}, poser(R3, FIOLE_VIDE, 38), {763, 764, 765}},
    {14, {a(FIOLE_DE_TERREAU), egal(REPTILIA, 0)}, appuyer(R1, 36), {766, 767, 768}},
    {14, {a(FIOLE_DE_TERREAU)}, poser(R1, FIOLE_DE_TERREAU, 36), {766, 767, 769}},
    // The corridor: the matches (a second box while the far end is dark), the stones, the basket.
    {15,
     {egal(APPLIQUE_DU_FOND, 0), sans(ALLUMETTES), egal(TIROIR_CONSOLE, 0), PLACE},
     appuyer(R5, 9, 2),
     {770, 771, 772}},
    {15, {egal(APPLIQUE_DU_FOND, 0), sans(ALLUMETTES), PLACE}, appuyer(R5, 9), {770, 771, 773}},
    {16, {a(ALLUMETTES), egal(APPLIQUE_DU_FOND, 0)}, poser(R5, ALLUMETTES, 12), {774, 775, 776}},
    {17, {egal(APPLIQUE_DU_FOND, 1), egal(PIERRES_DE_COULEUR, 0)}, appuyer(R5, 15), {777, 778, 779}},
    {17, {egal(APPLIQUE_DU_FOND, 1), egal(PIERRES_DE_COULEUR, 1)}, appuyer(R5, 16), {777, 778, 779}},
    {17, {egal(APPLIQUE_DU_FOND, 1), egal(PIERRES_DE_COULEUR, 2)}, appuyer(R5, 17), {777, 778, 779}},
    {18, {egal(PIERRES_DE_COULEUR, 3), egal(DIAPASON_PRIS, 0), PLACE}, appuyer(R5, 14), {782, 783, 784}},
    {19, {egal(PANIER, 0)}, appuyer(R5, 21), {785, 786, 787}},
    // Back in the first rooms: the prison, the stairs, the leaf, the stone, the drawer's key.
    {20, {a(objet::DIAPASON)}, poser(R1, objet::DIAPASON, 29), {788, 789, 790}},
    {21, {egal(PRISON, 1), PLACE}, appuyer(R1, 29), {791, 792, 793}},
    {22, {a(PETITE_BETE)}, poser(R3, PETITE_BETE, 30), {794, 795, 796}},
    {23, {egal(FEUILLES, 1), PLACE}, appuyer(R1, 40), {797, 798, 799}},
    {24, {a(FEUILLE_MORTE)}, poser(R5, FEUILLE_MORTE, 22), {800, 801, 802}},
    {25, {a(JUS_DE_CITRON)}, poser(R4, JUS_DE_CITRON, 37), {803, 804, 805}},
    {26, {egal(drapeau::PIERRE, 1), PLACE}, appuyer(R1, 39), {806, 807, 808}},
    {27, {a(objet::PIERRE), egal(PUPITRE, 0)}, appuyer(R4, 54), {809, 810, 811}},
    {27, {a(objet::PIERRE)}, poser(R4, objet::PIERRE, 54), {809, 810, 812}},
    // Only once Alminias is free: the deposit paid first would leave too few coins for his ransom.
    {28,
     {egal(ALMINIAS_LIBRE, 1), egal(CLE_PRISE, 0), egal(TIROIR, 0), PLACE},
     appuyer(R4, 59, 2),
     {813, 814, 815},
     137},
    {28, {egal(ALMINIAS_LIBRE, 1), egal(CLE_PRISE, 0), PLACE}, appuyer(R4, 59), {813, 814, 816}, 137},
    {29, {a(PETITE_CLE_ROUILLEE), egal(PANNEAU, 0)}, appuyer(R3, 32), {817, 818, 819}},
    {29, {a(PETITE_CLE_ROUILLEE)}, poser(R3, PETITE_CLE_ROUILLEE, 33), {817, 818, 820}},
    {30, {egal(COFFRE, 1), egal(PANNEAU, 0), PLACE}, appuyer(R3, 32), {821, 822, 823}},
    {30, {egal(COFFRE, 1), PLACE}, appuyer(R3, 33), {821, 822, 824}},
    {31, {a(AME_DE_DAMNE)}, poser(R3, AME_DE_DAMNE, 29), {825, 826, 827}},
    {32, {a(CROCHET)}, poser(R3, CROCHET, 31), {828, 829, 830}},
    {33, {a(objet::MEDAILLON)}, poser(R5, objet::MEDAILLON, 4), {831, 832, 833}},
    // Vorgal's bedroom.
    {34, {egal(SONNERIE, 0)}, appuyer(R8, 12), {834, 835, 836}},
    {35, {egal(CADENAS, 1), PLACE}, appuyer(R8, 4), {837, 838, 839}},
    {36, {egal(SONNERIE, 1), PLACE}, appuyer(R8, 12), {840, 841, 842}},
    {37, {egal(MIROIR_VOILE, 0), PLACE}, appuyer(R8, 16, 2), {843, 844, 845}},
    {37, {egal(MIROIR_VOILE, 1), PLACE}, appuyer(R8, 16), {843, 844, 846}},
    {38, {a(PIERRE_PRECIEUSE)}, poser(R8, PIERRE_PRECIEUSE, 9), {847, 848, 849}},
    {39, {egal(SECONDE_LETTRE, 0), egal(drapeau::MARGOT, 0)}, appuyer(R8, 9, 2), {850, 851, 852}, 90},
    {39, {egal(SECONDE_LETTRE, 0)}, appuyer(R8, 9), {850, 851, 853}, 90},
    // Back downstairs: the lamp and its Genie, Portilias, the Dictionary, the creature.
    {40, {a(ALLUMETTES), egal(LAMPE, 0), egal(APPLIQUE_DU_FOND, 1)}, poser(R3, ALLUMETTES, 42), {854, 855, 856}},
    {41, {a(CLE_CASSEE), egal(LAMPE, 1)}, appuyer(R3, 42), {857, 858, 859}},
    {41, {a(CLE_CASSEE), egal(LAMPE, 2)}, poser(R3, CLE_CASSEE, 45), {857, 858, 860}},
    {42, {a(MIROIR_CASSE), egal(LAMPE, 1)}, appuyer(R3, 42), {861, 862, 863}},
    {42, {a(MIROIR_CASSE), egal(LAMPE, 2)}, poser(R3, MIROIR_CASSE, 45), {861, 862, 864}},
    {43, {a(EPEE_ENCHANTEE), egal(PORTILIAS, 0)}, appuyer(R2, 31), {865, 866, 867}},
    {43, {a(EPEE_ENCHANTEE)}, poser(R2, EPEE_ENCHANTEE, 31), {865, 866, 868}},
    {44, {a(CLE_AZUR), egal(PORTILIAS, 0)}, appuyer(R2, 31), {869, 870, 780}},
    {44, {a(CLE_AZUR)}, poser(R2, CLE_AZUR, 31), {869, 870, 871}},
    {45, {a(REVEIL)}, poser(R4, REVEIL, 50), {872, 873, 874}},
    {46,
     {egal(DICTIONNAIRE, 1), egal(PREMIERE_LETTRE, 1), egal(SECONDE_LETTRE, 1), PLACE},
     appuyer(R4, 50),
     {875, 876, 877}},
    {47, {a(GIGOT)}, poser(R2, GIGOT, 29), {878, 879, 880}},
    // The fight in its order; through Portilias's Door first (a yes to its question), with no way back.
    {49, {egal(COMBAT, 0), a(SORT), ailleurs(R9)}, poser(R9, SORT, 1), {881, 882, 883}},
    {49, {egal(COMBAT, 0), a(SORT)}, poser(R9, SORT, 1), {884, 885, 886}},
    {50, {egal(COMBAT, 1), a(DAGUE_DE_DESOLATION)}, poser(R9, DAGUE_DE_DESOLATION, 6), {887, 888, 889}},
    {51, {egal(COMBAT, 2), a(MIROIR)}, poser(R9, MIROIR, 8), {890, 891, 892}},
};

// Coins short of a payment: the hiding places not yet emptied, then the temple, whose challenges pay
// without end. Read only when the purse is short, so a purse that pays for everything never meets them.
constexpr Rangee PIECES[] = {
    {52, {egal(GRAVATS, 0)}, appuyer(R1, 5), {893, 894, 712}},
    {53, {egal(TROU, 0)}, appuyer(R1, 17), {893, 894, 713}},
    {54, {moins_que(MUR, 2)}, appuyer(R2, 32, 2), {893, 895, 714}},
    {55, {moins_que(TROU_DU_RAT, 3)}, appuyer(R4, 63, 3), {893, 896, 715}},
    {56, {moins_que(DALLE, 2)}, appuyer(R5, 27, 2), {893, 897, 716}},
    {57, {egal(BOTTE, 0)}, appuyer(R5, 28), {893, 897, 717}},
    {58, {egal(POCHE_DU_MANTEAU, 0), egal(ARMOIRE, 0)}, appuyer(R8, 6), {893, 898, 718}},
    {58, {egal(POCHE_DU_MANTEAU, 0)}, appuyer(R8, 7), {893, 898, 718}},
    {59, {egal(PANTOUFLES, 0)}, appuyer(R8, 20), {893, 898, 719}},
};
constexpr Rangee TEMPLE{60, {}, appuyer(R4, 57), {893, 899, 761}};

bool vrai(const Si& c, const Etat& e) {
  const auto f = static_cast<std::size_t>(c.quoi);
  switch (c.test) {
    case Test::aucun:
      return true;
    case Test::egal:
      return e.drapeaux[f] == c.valeur;
    case Test::different:
      return e.drapeaux[f] != c.valeur;
    case Test::moins_que:
      return e.drapeaux[f] < c.valeur;
    case Test::a:
      return e.poches.contient(c.quoi);
    case Test::sans:
      return !e.poches.contient(c.quoi);
    case Test::place:
      return !e.poches.pleine();
    case Test::ailleurs:
      return e.salle != c.quoi;
  }
  return false;
}

bool ouverte(const Rangee& r, const Etat& e) {
  for (const Si& c : r.si)
    if (!vrai(c, e)) return false;
  return true;
}

bool ouvert(const PassageDeSalle& p, const Etat& e) {
  if (p.drapeau != 0 && e.drapeaux[p.drapeau] < p.au_moins) return false;
  for (const int o : p.objets)
    if (o != 0 && !e.poches.contient(o)) return false;
  return true;
}

// How many passages away each room is, by room number; -1 out of reach. The way back is always open,
// the other doors as their room says.
using Distances = std::array<int, 256>;
Distances distances(const Etat& e, Salles salles) {
  Distances d;
  d.fill(-1);
  std::vector<int> file{e.salle};
  d[e.salle] = 0;
  for (std::size_t debut = 0; debut < file.size(); ++debut) {
    const ModuleSalle* m = trouver_salle(salles, file[debut]);
    if (!m) continue;
    const auto visiter = [&](int v) {
      auto& dv = d[static_cast<std::uint8_t>(v)];
      if (dv >= 0) return;
      dv = d[static_cast<std::uint8_t>(m->numero)] + 1;
      file.push_back(v);
    };
    if (m->retour != 0) visiter(m->retour);
    for (const PassageDeSalle& p : m->passages)
      if (ouvert(p, e)) visiter(p.vers);
  }
  return d;
}

// The open row in the nearest room, the table's order between equals.
const Rangee* choisir(std::span<const Rangee> rangees, const Etat& e, const Distances& d) {
  // Room by room from the nearest, so that no farther row's conditions are read once a nearer one
  // holds: what a hint reads is what it depends on, and the less, the fewer cases to prove.
  int plus_loin = 0;
  for (const int loin : d) plus_loin = std::max(plus_loin, loin);
  for (int loin = 0; loin <= plus_loin; ++loin)
    for (const Rangee& r : rangees)
      if (d[static_cast<std::uint8_t>(r.action.salle)] == loin && ouverte(r, e)) return &r;
  return nullptr;
}

Indice indice(const Rangee& r) { return {r.etape, r.textes, r.action}; }

constexpr bool lit(const Rangee& r, std::size_t k) {
  for (const Si& c : r.si)
    if (c.test != Test::aucun && c.test != Test::a && c.test != Test::sans && c.test != Test::place &&
        c.test != Test::ailleurs && static_cast<std::size_t>(c.quoi) == k)
      return true;
  return false;
}

}  // namespace

bool de_chaine(std::size_t k, Salles salles) {
  for (const ModuleSalle* m : salles)
    for (const PassageDeSalle& p : m->passages)
      if (p.drapeau == k && p.drapeau != 0) return true;
  for (const Rangee& r : RANGEES)
    if (lit(r, k)) return true;
  for (const Rangee& r : PIECES)
    if (lit(r, k)) return true;
  return false;
}

std::optional<Indice> pour(const Etat& e, Salles salles) {
  const Distances d = distances(e, salles);
  const Rangee* r = choisir(RANGEES, e, d);
  if (!r) return std::nullopt;
  if (r->prix > 0 && e.score < Pieces::entieres(r->prix)) {
    const Rangee* cachette = choisir(PIECES, e, d);
    r = cachette ? cachette : &TEMPLE;
  }
  return indice(*r);
}

}  // namespace vorgal::indices
