// The games file's reader under libFuzzer: whatever the bytes, it must not crash, it takes only the
// names of the saves folder, and a file it accepts comes back the same through the writer.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "saves/parties.h"
#include "saves/sauvegarde.h"

namespace {

void exiger(bool condition) {
  if (!condition) std::abort();
}

bool salle_connue(int n) { return n >= 1 && n <= 9; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace vorgal;
  const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
  const LectureParties lu = lire_parties(octets, salle_connue);
  exiger(lu.refus.empty() != lu.fichiers.empty());
  if (!lu.refus.empty()) return 0;
  const auto noms = noms_des_parties();
  for (const FichierDePartie& f : lu.fichiers) {
    exiger(std::find(noms.begin(), noms.end(), f.nom) != noms.end());
    exiger(analyser_sauvegarde(f.octets).has_value());
  }
  const LectureParties relu = lire_parties(composer_parties(lu.fichiers), salle_connue);
  exiger(relu.refus.empty() && relu.fichiers == lu.fichiers);
  return 0;
}

#ifdef VORGAL_GRAINES
// Built without the fuzzer: a real games file to start the corpus from.
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  using namespace vorgal;
  if (argc < 2) return 2;
  std::vector<FichierDePartie> fichiers;
  for (std::uint32_t g = 0; g < 3; ++g) {
    Sauvegarde s;
    s.salle = static_cast<std::uint8_t>(1 + g);
    s.score = Pieces::entieres(37 * g);
    s.poches = {2, 0, 5, 0, 0, 0, static_cast<std::uint8_t>(g)};
    Hasard h(g);
    fichiers.push_back({g == 2 ? "reprise.sav" : std::to_string(g) + ".sav", composer_sauvegarde(s, h)});
  }
  std::ofstream(std::string(argv[1]) + "/parties.vorgal", std::ios::binary) << composer_parties(fichiers);
  return 0;
}
#endif
