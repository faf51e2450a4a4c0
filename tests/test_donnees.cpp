// The shipped texts fit the text line the game draws them in.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/ressources.h"

namespace vorgal::test {
namespace {

// Reads "id<tab>text" lines into pairs, e.g. "179<tab>Sortir ?" gives {179, "Sortir ?"}; lines
// with no tab are skipped, a missing file gives an empty list, and a prefix that is not a number
// makes stoi throw.
std::vector<std::pair<int, std::string>> lire_tsv(const std::filesystem::path& f) {
  std::vector<std::pair<int, std::string>> v;
  std::ifstream in(f);
  std::string ligne;
  while (std::getline(in, ligne)) {
    const auto tab = ligne.find('\t');
    if (tab == std::string::npos) continue;
    v.emplace_back(std::stoi(ligne.substr(0, tab)), ligne.substr(tab + 1));
  }
  return v;
}

// The text line `textes`: 561 x 41 at the window's font.
void verifier_tient(const std::filesystem::path& fichier, int lignes_ajoutees, const std::vector<int>& seulement = {}) {
  Polices polices;
  ASSERT_TRUE(polices.disponible());
  const Police p;
  // Integer division: with a line height of 20, only two lines fit into the 41 pixels.
  const int max_lignes = 41 / polices.hauteur_ligne(p);
  const auto textes = lire_tsv(fichier);
  ASSERT_FALSE(textes.empty()) << fichier;
  for (const auto& [id, t] : textes) {
    if (t.empty()) continue;
    // When a list of ids is given, only those texts are checked.
    if (!seulement.empty() && std::find(seulement.begin(), seulement.end(), id) == seulement.end()) continue;
    const auto lignes = polices.couper(t, p, 561);
    // The added lines count toward the limit, e.g. the extra legend line of a passage question.
    EXPECT_LE(static_cast<int>(lignes.size()) + lignes_ajoutees, max_lignes)
        << fichier.filename() << " " << id << ": " << t;
    for (const auto& l : lignes) {
      EXPECT_LE(polices.largeur_texte(l, p), 561) << id << ": a word wider than the line";
      // An empty line is tested as '.', which passes; otherwise no line may start with ! ? : or ;.
      EXPECT_EQ(std::string("!?:;").find(l.empty() ? '.' : l[0]), std::string::npos) << id << ": " << l;
    }
  }
}

// A French space before ! ? : ; never breaks, whatever the width.
TEST(Donnees, LaPonctuationResteAvecSonMot) {
  Polices polices;
  ASSERT_TRUE(polices.disponible());
  const Police p;
  const std::string t = "Attention ! Vraiment ? Voici : un mot ; « fin »";
  // Every width from 20 to 400 in steps of 3, so each break position gets tested.
  for (int w = 20; w <= 400; w += 3)
    for (const auto& l : polices.couper(t, p, w)) {
      ASSERT_FALSE(l.empty()) << w;
      EXPECT_EQ(std::string("!?:;").find(l[0]), std::string::npos) << w << ": " << l;
      // The bytes are the UTF-8 for « and »: no line may end on an opening guillemet or start with
      // a closing one.
      EXPECT_NE(l.rfind("\xC2\xAB"), l.size() - 2) << w << ": a line ends on «";
      EXPECT_FALSE(l.starts_with("\xC2\xBB")) << w << ": " << l;
    }
}

TEST(Donnees, LesTextesTiennentSurLaLigne) {
  verifier_tient(std::filesystem::path(VORGAL_DONNEES) / "textes.tsv", 0);
  // A passage question adds its button legend on a line of its own.
  verifier_tient(std::filesystem::path(VORGAL_DONNEES) / "textes.tsv", 1, {55, 179, 185, 191, 272, 320, 436, 691});
  verifier_tient(std::filesystem::path(VORGAL_DONNEES) / "objets.tsv", 0);
}

}  // namespace
}  // namespace vorgal::test
