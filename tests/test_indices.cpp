// The companion's hints: the step the table picks in hand-made situations, the levels as the
// player asks again, the ways to ask, and a whole game played by following the third level alone.
#include <random>
#include <vector>

#include "app/jeu_complet.h"
#include "challenges/feuille_epreuves.h"
#include "challenges/suites.h"
#include "core/aide.h"
#include "core/indices.h"
#include "core/noms.h"
#include "core/textes.h"
#include "outils_salles.h"

namespace vorgal::test {
namespace {

using indices::Action;
using indices::Geste;
using namespace drapeau;

// A state built by hand: the room, some flags, the bag, the purse.
struct Situation {
  const char* quoi;
  int salle;
  std::vector<std::pair<std::size_t, int>> drapeaux;
  std::vector<int> sac;
  int pieces = 1000;
};

Etat etat_de(const Situation& s) {
  Etat e;
  e.salle = static_cast<std::uint8_t>(s.salle);
  for (const auto& [f, v] : s.drapeaux) e.drapeaux[f] = static_cast<std::uint8_t>(v);
  for (int o : s.sac) e.poches.ajouter(o);
  e.score = Pieces::entieres(s.pieces);
  return e;
}

using Drapeaux_ = std::vector<std::pair<std::size_t, int>>;
Drapeaux_ plus(Drapeaux_ a, const Drapeaux_& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// How far a game has gone: the manor open; Bodislav's door open too; the corridor done.
const Drapeaux_ MANOIR = {{FIL, 2},      {PORTE_CAVE, 1}, {drapeau::PIQUET, 2},          {ELFIRIA, 2},
                          {ARAIGNEE, 3}, {OEIL, 2},       {drapeau::EMERAUDE_RENDUE, 1}, {PORTE_MANOIR, 1}};
const Drapeaux_ COULOIR = plus(MANOIR, {{ALMINIAS_TROUVE, 1}, {ALMINIAS_LIBRE, 1}, {CODE, 3}});
const Drapeaux_ COULOIR_FAIT = plus(COULOIR, {{TIROIR_CONSOLE, 1},
                                              {ALLUMETTES_PRISES, 1},
                                              {APPLIQUE_DU_FOND, 1},
                                              {PIERRES_DE_COULEUR, 3},
                                              {DIAPASON_PRIS, 1},
                                              {PANIER, 1},
                                              {FEUILLES, 1},
                                              {drapeau::PIERRE, 1}});
const Drapeaux_ NICHE_OUVERTE =
    plus(COULOIR,
         {{TIROIR_CONSOLE, 1}, {ALLUMETTES_PRISES, 1}, {APPLIQUE_DU_FOND, 1}, {PIERRES_DE_COULEUR, 3}, {PANIER, 1}});

// The search over game states learns what a hint depends on by watching the flags and the bag:
// the whole bag, pocket by pocket, would tell it nothing it can use.
struct SacEntier final : Temoin {
  void drapeau(std::size_t) override {}
  void objet(int) override {}
  void plein() override {}
  void sac() override { ++fois; }
  int fois = 0;
};

void attendre_action(const Situation& s, const Action& attendue) {
  Etat e = etat_de(s);
  SacEntier temoin;
  e.drapeaux.observer(&temoin);
  e.poches.observer(&temoin);
  const auto i = indices::pour(e);
  EXPECT_EQ(temoin.fois, 0) << s.quoi << ": the hint read the bag pocket by pocket";
  ASSERT_TRUE(i.has_value()) << s.quoi;
  const Action& a = i->action;
  EXPECT_EQ(a.salle, attendue.salle) << s.quoi << ": step " << i->rang << ", zone " << a.zone;
  EXPECT_EQ(a.geste, attendue.geste) << s.quoi;
  EXPECT_EQ(a.zone, attendue.zone) << s.quoi;
  EXPECT_EQ(a.objet, attendue.objet) << s.quoi;
  EXPECT_EQ(a.fois, attendue.fois) << s.quoi;
}

TEST(Indices, LeProchainPasSelonLaSituation) {
  const auto appui = [](int salle, int zone, int fois = 1) { return Action{salle, Geste::appuyer, zone, 0, fois}; };
  const auto pose = [](int salle, int o, int zone) { return Action{salle, Geste::poser, zone, o}; };
  const std::pair<Situation, Action> cas[] = {
      {{"a new game: the wire, two presses", 1, {}, {}}, appui(1, 8, 2)},
      {{"the wire in the bag: the cellar door", 1, {{FIL, 2}}, {objet::FIL_DE_FER}}, pose(1, objet::FIL_DE_FER, 35)},
      {{"the library out of reach: not Alminias but the post", 1, {{FIL, 2}, {PORTE_CAVE, 1}}, {}}, appui(1, 11, 2)},
      {{"the spider asleep: the ring", 2, {{PORTE_CAVE, 1}, {ARAIGNEE, 2}}, {}}, appui(2, 33)},
      // The nearest room first, whatever the table's order.
      {{"in the corridor with the fork and the medallion", 5, COULOIR_FAIT, {7, 15, 17}}, pose(5, objet::MEDAILLON, 4)},
      {{"in the garden with the fork and the medallion", 1, COULOIR_FAIT, {7, 15, 17}}, pose(1, objet::DIAPASON, 29)},
      // A pick-up waits for a free pocket: a full bag gets a use instead.
      {{"the fork to take, a pocket free", 5, NICHE_OUVERTE, {17, 37}}, appui(5, 14)},
      {{"the fork to take, the bag full", 5, NICHE_OUVERTE, {17, 37, 5, 6, 15, 16, 34}},
       pose(5, objet::FEUILLE_MORTE, 22)},
      // Coins short of the ransom: the nearest hiding places, the temple last.
      {{"the ransom paid", 4, plus(MANOIR, {{ALMINIAS_TROUVE, 1}}), {}, 183}, appui(4, 62)},
      {{"the ransom short: the rat hole", 4, plus(MANOIR, {{ALMINIAS_TROUVE, 1}}), {}, 182}, appui(4, 63, 3)},
      {{"the ransom short, the library emptied: the garden's rubble",
        4,
        plus(MANOIR, {{ALMINIAS_TROUVE, 1}, {TROU_DU_RAT, 3}}),
        {},
        0},
       appui(1, 5)},
      {{"the ransom short, every hiding place emptied: the temple",
        4,
        plus(MANOIR, {{ALMINIAS_TROUVE, 1}, {TROU_DU_RAT, 3}, {GRAVATS, 1}, {TROU, 1}, {MUR, 2}}),
        {},
        0},
       appui(4, 57)},
      // The deposit waits until Alminias is free: paid first, it would leave the ransom short.
      {{"Alminias free, the code entered: the drawer", 4, COULOIR, {}}, appui(4, 59, 2)},
      // The matches: a second box while the far end is dark, the lamp once it is lit.
      {{"the lamp lit first, the far end dark",
        5,
        plus(COULOIR, {{ALLUMETTES_PRISES, 1}, {LAMPE, 1}, {TIROIR_CONSOLE, 1}}),
        {}},
       appui(5, 9)},
      {{"the far end lit, the matches kept: the lamp", 3, COULOIR_FAIT, {17}}, pose(3, objet::ALLUMETTES, 42)},
      // Portilias shows himself before he takes anything.
      {{"the sword, Portilias hidden", 2, MANOIR, {8}}, appui(2, 31)},
      {{"the sword, Portilias there", 2, plus(MANOIR, {{PORTILIAS, 1}}), {8}}, pose(2, objet::EPEE_ENCHANTEE, 31)},
      // Vorgal's world, through Portilias's Door, and the fight in its order.
      {{"all three for Vorgal, in the cellar: his world, through the Door",
        2,
        plus(MANOIR, {{PORTILIAS, 4}}),
        {10, 26, 35}},
       pose(9, objet::SORT, 1)},
      {{"the red sky", 9, {{PORTILIAS, 4}}, {10, 26, 35}}, pose(9, objet::SORT, 1)},
      {{"the umbrella", 9, {{PORTILIAS, 4}, {COMBAT, 1}}, {10, 35}}, pose(9, objet::DAGUE_DE_DESOLATION, 6)},
      {{"in the shadow", 9, {{PORTILIAS, 4}, {COMBAT, 2}}, {35}}, pose(9, objet::MIROIR, 8)},
  };
  for (const auto& [s, a] : cas) attendre_action(s, a);
}

TEST(Indices, UneEtapeEnDeuxGestesGardeSonRang) {
  // The spider comes out, then takes the potion: one step, so the levels go on between the two.
  const auto avant = indices::pour(etat_de({"", 2, {{PORTE_CAVE, 1}}, {objet::NECTAR_DE_MORPHEE}}));
  const auto apres = indices::pour(etat_de({"", 2, {{PORTE_CAVE, 1}, {ARAIGNEE, 1}}, {objet::NECTAR_DE_MORPHEE}}));
  ASSERT_TRUE(avant && apres);
  EXPECT_EQ(avant->rang, apres->rang);
  EXPECT_EQ(avant->action.geste, Geste::appuyer);
  EXPECT_EQ(apres->action.geste, Geste::poser);
  EXPECT_EQ(avant->textes[0], apres->textes[0]);
  EXPECT_NE(avant->textes[2], apres->textes[2]);
}

TEST(Indices, RienUneFoisVorgalVaincu) {
  EXPECT_FALSE(indices::pour(etat_de({"", 9, {{PORTILIAS, 4}, {COMBAT, 3}}, {}})).has_value());
}

// --- In the game.

void taper(Partie& p, int touche, char c = 0) {
  p.h.taper(touche, c);
  p.jouer();
}
void demander(Partie& p) { taper(p, 'H', 'h'); }

struct Instantane {
  Drapeaux::Tableau drapeaux;
  Poches::Tableau poches;
  Pieces score;
  bool operator==(const Instantane&) const = default;
};
Instantane instantane(Partie& p) { return {p.etat().drapeaux, p.etat().poches, p.etat().score}; }

TEST(IndicesEnJeu, LesNiveauxMontentPuisRepartentAUnNouveauPas) {
  Partie p;
  aller(p, salle::DEVANT_MAISON);
  taper(p, 'V', 'v');
  const Instantane avant = instantane(p);
  for (int attendu : {720, 721, 722, 722}) {
    demander(p);
    EXPECT_EQ(p.dernier_texte(), attendu);
    EXPECT_EQ(p.h.paroles.back(), "T" + std::to_string(attendu));  // the voice reads it
  }
  EXPECT_EQ(instantane(p), avant);  // asking changes nothing in the game

  p.presser_zone(8);
  p.presser_zone(8);
  demander(p);
  EXPECT_EQ(p.dernier_texte(), 723);  // the wire taken: the next step, from its first level
}

TEST(IndicesEnJeu, LAideDonneLaToucheEtSonBouton) {
  Partie p;
  aller(p, salle::DEVANT_MAISON);
  const std::string commandes = Aide::texte_onglet(Aide::commandes);
  EXPECT_NE(commandes.find("H : un indice"), std::string::npos);
  EXPECT_NE(std::string(Aide::texte_onglet(Aide::le_jeu)).find("gratuits"), std::string::npos);

  Aide& aide = p.jeu.aide();
  p.presser(*aide.bouton);
  p.jouer();
  ASSERT_EQ(p.jeu.bureau().active(), &aide.fenetre);
  p.presser(*aide.indice, GAUCHE, &aide.fenetre);
  p.jouer();
  EXPECT_EQ(p.jeu.bureau().active(), &p.jeu.principale);
  EXPECT_EQ(p.dernier_texte(), 720);
}

// A point of the play area that no zone covers: a press there is a press on nothing.
std::pair<int, int> a_cote(Partie& p) {
  for (int y = 0; y < 401; y += 3)
    for (int x = 0; x < 544; x += 3)
      if (!p.jeu.principale.sous(x, y)) return {x, y};
  ADD_FAILURE() << "every point is a zone";
  return {0, 0};
}

TEST(IndicesEnJeu, UnJoueurQuiTourneEnRondSeVoitProposerUnIndiceUneFois) {
  Partie p;
  aller(p, salle::DEVANT_MAISON);
  const auto [x, y] = a_cote(p);
  const auto appuyer_a_cote = [&, x = x, y = y] {
    p.h.appuyer(x, y);
    p.jouer();
    return p.dernier_texte();
  };
  std::vector<int> vus;
  for (int n = 0; n < 70; ++n) vus.push_back(appuyer_a_cote());
  EXPECT_EQ(std::count(vus.begin(), vus.end(), texte::OFFRE_D_INDICE), 1);
  EXPECT_EQ(std::find(vus.begin(), vus.end(), texte::OFFRE_D_INDICE) - vus.begin(), 29);

  // Progress starts the count again; a window's light is no progress, and the presses on it count.
  p.presser_zone(8);
  for (int n = 0; n < 20; ++n) p.presser_zone(28);
  vus.clear();
  for (int n = 0; n < 40; ++n) vus.push_back(appuyer_a_cote());
  EXPECT_EQ(std::count(vus.begin(), vus.end(), texte::OFFRE_D_INDICE), 1);
  EXPECT_EQ(std::find(vus.begin(), vus.end(), texte::OFFRE_D_INDICE) - vus.begin(), 9);
}

// --- A whole game by the hints alone.

// Rooms as the passages join them: each room's way back leads to its parent, and a zone of the
// parent leads into it.
int parent(int salle) {
  switch (salle) {
    case 2:
    case 3:
      return 1;
    case 4:
    case 8:
      return 3;
    case 5:
      return 4;
    default:
      return 0;
  }
}
int porte_vers(int salle) {
  switch (salle) {
    case 2:
      return 35;
    case 3:
      return 34;
    case 4:
      return 43;
    case 5:
      return 68;
    case 8:
      return 46;
    default:
      return -1;
  }
}

class ParLesIndices {
 public:
  explicit ParLesIndices(Partie& p) : p_(p) {
    // A line to read, the ghost or a character who holds the mouse: the player presses where it is held.
    p_.h.a_court = [this] {
      if (p_.h.confinement) p_.h.appuyer(centre().first, centre().second);
    };
  }

  // Asks until the third level, checks what each level shows, then does what the third says.
  void suivre(const indices::Indice& i) {
    // A step carried on by its next row keeps its level: the third, at once.
    for (int niveau = i.rang == rang_ ? 2 : 0; niveau < 3; ++niveau) {
      demander(p_);
      ASSERT_EQ(p_.dernier_texte(), i.textes[static_cast<std::size_t>(niveau)]) << "step " << i.rang;
    }
    rang_ = i.rang;
    aller_a(i.action.salle);
    if (::testing::Test::HasFatalFailure()) return;
    if (i.action.salle == salle::BIBLIO && i.action.zone == ZONE_DU_TEMPLE) return gagner_au_temple();
    for (int n = 0; n < i.action.fois; ++n) {
      if (i.action.geste == Geste::poser) {
        ASSERT_TRUE(en_poche(p_, i.action.objet)) << "step " << i.rang;
        p_.utiliser(poche_de(p_, i.action.objet), i.action.zone);
      } else {
        p_.presser_zone(i.action.zone);
      }
      relacher();
    }
  }

  // Something else than the hint: a zone pressed, an object of the bag put on one, or the way back,
  // and the questions answered either way. The temple's door is left alone: its window is another game.
  void au_hasard(std::mt19937& g) {
    const auto tirer = [&g](int n) { return static_cast<int>(g() % static_cast<unsigned>(n)); };
    std::vector<int> zones;
    for (int k = 0; p_.jeu.zones().existe(k); ++k)
      if (p_.jeu.zone(k).montre() && !(p_.etat().salle == salle::BIBLIO && k == 57) && visible(p_.jeu.zone(k)))
        zones.push_back(k);
    std::vector<int> objets;
    for (int o : p_.etat().poches)
      if (o != 0) objets.push_back(o);
    const int choix = tirer(10);
    if (choix == 0 && p_.etat().sortie_possible > 0) {
      p_.presser(*p_.jeu.sortie);
      p_.jouer();
    } else if (choix < 4 && !objets.empty() && !zones.empty()) {
      const int o = objets[static_cast<std::size_t>(tirer(static_cast<int>(objets.size())))];
      p_.utiliser(poche_de(p_, o), zones[static_cast<std::size_t>(tirer(static_cast<int>(zones.size())))]);
    } else if (!zones.empty()) {
      p_.presser_zone(zones[static_cast<std::size_t>(tirer(static_cast<int>(zones.size())))]);
    }
    relacher(tirer(2) == 0 ? DROIT : GAUCHE);
  }

 private:
  static constexpr int ZONE_DU_TEMPLE = 57;
  // Coins short, the hiding places emptied: the Mysterious Number of the temple, found again and
  // again (the player knows it, as the recorded game knows its answers), until the hints move on.
  void gagner_au_temple() {
    p_.presser_zone(ZONE_DU_TEMPLE);
    Temple& t = p_.jeu.temple();
    ASSERT_EQ(p_.jeu.bureau().active(), &t.feuille.fenetre);
    p_.presser(*t.feuille.ep[3], GAUCHE, &t.feuille.fenetre);
    p_.jouer();
    Suites& s = t.suites;
    ASSERT_EQ(p_.jeu.bureau().active(), &s.fenetre);
    for (int n = 0; n < 100; ++n) {
      const Pieces avant = p_.etat().score;
      for (char c : std::to_string(s.nombre_mystere)) p_.h.taper(touches::PAVE_0 + (c - '0'), c);
      p_.h.taper(touches::ENTREE, 13);
      p_.jouer();
      ASSERT_GT(p_.etat().score, avant);
      if (indices::pour(p_.etat())->action.zone != ZONE_DU_TEMPLE) break;
      p_.presser(*s.continuer, GAUCHE, &s.fenetre);
      p_.jouer();
    }
    p_.presser(*s.retour, GAUCHE, &s.fenetre);
    p_.jouer();
    p_.presser(*t.feuille.fin, GAUCHE, &t.feuille.fenetre);
    p_.jouer();
    ASSERT_EQ(p_.jeu.bureau().active(), &p_.jeu.principale);
    ++au_temple;
  }
  bool visible(const Controle& c) {
    const Rect e = c.ecran();
    for (int y = e.y; y < e.y + e.h; y += 2)
      for (int x = e.x; x < e.x + e.w; x += 2)
        if (p_.jeu.principale.sous(x, y) == &c) return true;
    return false;
  }
  std::pair<int, int> centre() const {
    const Rect r = *p_.h.confinement;
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  // A passage's question answered (yes unless told), a character who holds the mouse pressed again,
  // Bodislav's keypad given the code of the clues.
  void relacher(int reponse = DROIT) {
    for (int n = 0; n < 8 && p_.h.confinement; ++n) {
      if (p_.etat().question_en_cours != 0) {
        p_.h.appuyer(centre().first, centre().second, reponse);
      } else if (p_.etat().salle == salle::BIBLIO && p_.jeu.zone(66).montre()) {
        const Rect z = p_.jeu.zone(66).ecran();
        for (int chiffre : {2, 5, 5}) p_.h.appuyer(p_.jeu.principale.r.x + z.x + 14 + 20 * chiffre, z.y + z.h / 2);
      } else {
        p_.h.appuyer(centre().first, centre().second);
      }
      p_.jouer();
    }
  }
  void aller_a(int salle) {
    if (salle == salle::MONDE) return entrer_chez_vorgal();
    std::vector<int> descente;
    for (int s = salle; s != 0; s = parent(s)) descente.push_back(s);
    // Up by the way back until a room on the way down, then down by the passages.
    while (std::find(descente.begin(), descente.end(), p_.etat().salle) == descente.end()) {
      const int avant = p_.etat().salle;
      p_.presser(*p_.jeu.sortie);
      p_.jouer();
      p_.presser(*p_.jeu.sortie, DROIT);
      p_.jouer();
      ASSERT_NE(p_.etat().salle, avant) << "no way back from room " << avant;
    }
    auto ici = std::find(descente.begin(), descente.end(), p_.etat().salle);
    while (ici != descente.begin()) {
      --ici;
      p_.presser_zone(porte_vers(*ici));
      relacher();
      ASSERT_EQ(p_.etat().salle, *ici) << "the passage into room " << *ici << " is shut";
    }
  }

  // Through Portilias's Door, from the cellar: a yes to its question.
  void entrer_chez_vorgal() {
    if (p_.etat().salle == salle::MONDE) return;
    aller_a(salle::CAVE_TROLLS);
    p_.presser_zone(31);
    relacher();
    ASSERT_EQ(p_.etat().salle, salle::MONDE) << "Portilias's Door is shut";
  }

  Partie& p_;
  int rang_ = -1;

 public:
  int au_temple = 0;  // visits to the temple
};

// Follows the hints from where the game stands to the ending.
void jusqu_a_la_fin(Partie& p, ParLesIndices& joueur, const std::string& depart) {
  int pas = 0;
  for (; pas < 300 && p.etat().jeu_termine == 0; ++pas) {
    const auto i = indices::pour(p.etat());
    ASSERT_TRUE(i.has_value()) << depart << ": no hint before the ending, after " << pas << " steps";
    joueur.suivre(*i);
    ASSERT_FALSE(::testing::Test::HasFatalFailure()) << depart << ", step " << i->rang;
  }
  EXPECT_EQ(p.etat().jeu_termine, 1) << depart << ": after " << pas << " steps";
}

TEST(IndicesEnJeu, LaPartieEntiereParLesIndicesSeuls) {
  Partie p;
  aller(p, salle::DEVANT_MAISON);
  ParLesIndices joueur(p);
  jusqu_a_la_fin(p, joueur, "a new game");
  EXPECT_EQ(p.etat().drapeaux[COMBAT], 3);
}

// Coins short of every payment, every hiding place emptied: the temple's challenges pay for them.
TEST(IndicesEnJeu, LesPiecesQuiManquentSeGagnentAuTemple) {
  Partie p;
  for (const auto& [f, v] : plus(MANOIR, {{ALMINIAS_TROUVE, 1},
                                          {GRAVATS, 1},
                                          {TROU, 1},
                                          {MUR, 2},
                                          {TROU_DU_RAT, 3},
                                          {DALLE, 2},
                                          {BOTTE, 1},
                                          {POCHE_DU_MANTEAU, 1},
                                          {PANTOUFLES, 1}}))
    p.etat().drapeaux[f] = static_cast<std::uint8_t>(v);
  aller(p, salle::BIBLIO);
  ParLesIndices joueur(p);
  jusqu_a_la_fin(p, joueur, "coins short");
  EXPECT_GE(joueur.au_temple, 2);  // the ransom and the deposit at least; the bonuses on the way may pay the letter
}

// Games that wander off the hints for a while, in other orders of play, then follow them again.
TEST(IndicesEnJeu, DepuisDesPartiesJoueesAuHasard) {
  for (unsigned graine = 1; graine <= 10; ++graine) {
    Partie p;
    aller(p, salle::DEVANT_MAISON);
    ParLesIndices joueur(p);
    std::mt19937 g(graine);
    // Hints and random actions in turn, more of the hints early so that the game goes far.
    for (int n = 0; n < 150 && p.etat().jeu_termine == 0 && p.etat().salle != salle::MONDE; ++n) {
      if (g() % 3 == 0) {
        const auto i = indices::pour(p.etat());
        ASSERT_TRUE(i.has_value()) << "seed " << graine;
        joueur.suivre(*i);
      } else {
        joueur.au_hasard(g);
      }
      ASSERT_FALSE(HasFatalFailure()) << "seed " << graine << ", action " << n;
    }
    jusqu_a_la_fin(p, joueur, "seed " + std::to_string(graine));
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace vorgal::test
