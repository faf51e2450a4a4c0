// The purse of the whole game against its payments, in the order of the map's chains: a player who
// finds every coin, gets the least of every small bonus and pays every price as soon as it is asked
// (Mycrolas's secret too: a child does not know it is optional) must need no more rounds of the Temple
// du Savoir than the map promises. docs/carte.md, section 6, lays out the same ledger.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <span>
#include <sstream>
#include <string>

#include "core/bourse.h"
#include "core/textes.h"

namespace vorgal::test {
namespace {

using namespace bourse;

// The most rounds of the temple the map allows on the way to the ending.
constexpr int TOURS_PROMIS = 5;

// One stretch of play: the coins found and the small bonuses earned in it, then the price it ends on.
struct Etape {
  const char* quoi;
  int trouve;
  int bonus;
  int prix;
};

// The map's reading order (section 1). Only bonuses on the way count; each at its least.
constexpr Etape PARTIE[] = {
    {"the garden, the cellar, the eye, Alvus; Mycrolas", GRAVATS + TROU + MUR, 10, SECRET_DE_MYCROLAS},
    {"the compost, Reptilia, the rat hole; Tayakout", TROU_DU_RAT, 2, RANCON},
    {"the corridor: flagstone, boot, matches, sconce, fork; the drawer's deposit", DALLE + BOTTE, 3, CAUTION},
    {"the medallion's chain, the prison, the leaf, the book, the gem; the bedroom; Margot", MANTEAU + PANTOUFLES,
     14 + 6, LETTRE_DE_MARGOT},
    {"the lamp, the Genie, Portilias, the spell; Vorgal's world", CASQUE + TRESOR, 8 + 2, 0},
};

// The fewest rounds paying `gain` each that keep the purse from ever falling short.
int tours_du_temple(std::span<const Etape> partie, int gain) {
  int solde = 0, pire = 0;
  for (const Etape& e : partie) {
    solde += e.trouve + e.bonus * PETIT_BONUS - e.prix;
    pire = std::min(pire, solde);
  }
  return (-pire + gain - 1) / gain;
}

// The fewest words a family of the temple's list has: what the word families surely pay a full answer.
int plus_petite_famille() {
  std::ifstream f(std::string(VORGAL_DONNEES) + "/familles.txt");
  int n = 0;
  for (std::string ligne; std::getline(f, ligne);) {
    const auto debut = ligne.find(';'), fin = ligne.find(';', debut + 1);
    if (debut == std::string::npos || fin == std::string::npos) continue;  // the list's closing FIN
    std::istringstream mots(ligne.substr(debut + 1, fin - debut - 1));
    int k = 0;
    for (std::string m; mots >> m;) ++k;
    n = n == 0 ? k : std::min(n, k);
  }
  return n;
}

TEST(Bourse, PeuDeToursDuTempleJusquALaFin) {
  const int familles = plus_petite_famille();
  ASSERT_GT(familles, 0) << "familles.txt";
  // The mystery number is left out: six guesses cannot cover 99 numbers, the best play loses it a third
  // of the time.
  const int meilleur_tour = std::max(
      {GAIN_LETTRE_EN_TROP, GAIN_MUSIQUE, GAIN_ANAGRAMME, GAIN_EXPRESSION, GAIN_PAR_MOT_DE_LA_FAMILLE * familles});
  const int tours = tours_du_temple(PARTIE, meilleur_tour);
  EXPECT_LE(tours, TOURS_PROMIS) << "rounds of " << meilleur_tour << " coins";
  // Each of the three newer challenges keeps the promise on its own, whichever a child prefers.
  for (const int gain : {GAIN_ANAGRAMME, GAIN_EXPRESSION, GAIN_PAR_MOT_DE_LA_FAMILLE * familles})
    EXPECT_LE(tours_du_temple(PARTIE, gain), TOURS_PROMIS) << "rounds of " << gain << " coins";
}

// Every remark that names the coins of a hiding place or a price names the purse's number.
TEST(Bourse, LesRemarquesDisentLesBonsMontants) {
  const Textes textes(VORGAL_DONNEES);
  const struct {
    int texte, pieces;
  } cas[] = {
      {6, GRAVATS},
      {25, TROU},
      {116, MUR},
      {164, SECRET_DE_MYCROLAS},
      {165, SECRET_DE_MYCROLAS},
      {247, CAUTION},
      {248, CAUTION},
      {257, RANCON},
      {258, RANCON},
      {259, RANCON},
      {264, TROU_DU_RAT},
      {349, DALLE},
      {351, BOTTE},
      {407, LETTRE_DE_MARGOT},
      {432, MANTEAU},
      {434, PANTOUFLES},
      {654, TRESOR},
      {663, CASQUE},
  };
  for (const auto& c : cas)
    EXPECT_NE(textes.texte(c.texte).find(std::to_string(c.pieces) + " pièces"), std::string::npos)
        << "text " << c.texte << " should name " << c.pieces << " coins: " << textes.texte(c.texte);
}

}  // namespace
}  // namespace vorgal::test
