// The dialogue table read on its own, as a hand-edited file may come: Windows line
// ends, stray lines, ids outside the table, no object file at all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/textes.h"

namespace vorgal {
namespace {

TEST(Textes, FichierEditeALaMain) {
  namespace fs = std::filesystem;
  const fs::path d = fs::temp_directory_path() / ("vorgal_textes_" + std::to_string(::getpid()));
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
  EXPECT_EQ(textes.objet(1), "");  // no object file: every description is empty
}

}  // namespace
}  // namespace vorgal
