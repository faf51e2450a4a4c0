// The dialogue table read on its own, as a hand-edited file may come: Windows line
// ends, stray lines, ids outside the table, no object file at all.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>

#include "core/textes.h"

namespace vorgal {
namespace {

TEST(Textes, FichierEditeALaMain) {
  namespace fs = std::filesystem;
  const fs::path d = fs::temp_directory_path() / ("vorgal_textes_" + std::to_string(std::random_device{}()));
  fs::create_directories(d);
  {
    std::ofstream t(d / "textes.tsv", std::ios::binary);
    t << "1\tBonjour\r\n"
         "sans tabulation\r\n"
         "x\tpas un nombre\r\n"
         "900\thors de la table\r\n"
         "899\tDernier\tavec une tabulation\n";
  }
  const Textes textes(d);
  fs::remove_all(d);

  EXPECT_EQ(textes.texte(1), "Bonjour");
  EXPECT_EQ(textes.texte(899), "Dernier\tavec une tabulation");
  EXPECT_EQ(textes.texte(2), "");
  EXPECT_EQ(textes.texte(0), "");
  EXPECT_EQ(textes.texte(900), "");
  EXPECT_EQ(textes.objet(1), "");           // no object file: every description is empty
  EXPECT_EQ(textes.nom_de_zone(1, 1), "");  // nor any name
  EXPECT_EQ(textes.nom_d_objet(1), "");
}

TEST(Textes, NomsDesZonesEtDesObjets) {
  namespace fs = std::filesystem;
  const fs::path d = fs::temp_directory_path() / ("vorgal_noms_" + std::to_string(std::random_device{}()));
  fs::create_directories(d);
  {
    std::ofstream z(d / "noms_zones.tsv", std::ios::binary);
    z << "salle\tzone\tnom\r\n"
         "1\t1\tle vieux chêne\r\n"
         "1\tx\tpas une zone\n"
         "1 2\tla haie\n"
         "1\t8\tle fil de fer sur la pelouse\t3<2\n"
         "1\t8\tla pelouse\n"
         "1\t9\tles chardons\t3=\n"
         "0\t1\tla sortie\n";
    std::ofstream o(d / "noms_objets.tsv", std::ios::binary);
    o << "objet\tnom\n"
         "17\tles allumettes\n";
  }
  const Textes textes(d);
  fs::remove_all(d);

  EXPECT_EQ(textes.nom_de_zone(1, 1), "le vieux chêne");
  EXPECT_EQ(textes.nom_de_zone(1, 2), "");
  EXPECT_EQ(textes.nom_de_zone(2, 1), "");
  EXPECT_EQ(textes.nom_de_lieu(lieu::SORTIE), "la sortie");
  EXPECT_EQ(textes.nom_de_zone(1, 9), "");  // a condition that does not read: the row is left out
  EXPECT_EQ(textes.nom_d_objet(17), "les allumettes");

  // The wire lies on the lawn until it is taken (flag 3 = 2); without the flags, the plain name.
  std::array<std::uint8_t, 120> drapeaux{};
  EXPECT_EQ(textes.nom_de_zone(1, 8, drapeaux), "le fil de fer sur la pelouse");
  drapeaux[3] = 2;
  EXPECT_EQ(textes.nom_de_zone(1, 8, drapeaux), "la pelouse");
  EXPECT_EQ(textes.nom_de_zone(1, 8), "la pelouse");
  EXPECT_EQ(textes.nom_d_objet(0), "");
}

// The names ship beside the game like the dialogue table.
TEST(Textes, LesNomsDuJeuSontLus) {
  const Textes textes(VORGAL_DONNEES);
  EXPECT_EQ(textes.nom_de_zone(1, 1), "le tronc du vieux chêne");
  EXPECT_EQ(textes.nom_de_lieu(lieu::SORTIE), "la sortie");
  EXPECT_EQ(textes.nom_d_objet(17), "la boîte d'allumettes");
}

}  // namespace
}  // namespace vorgal
