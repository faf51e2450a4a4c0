// The save-file reader under libFuzzer: whatever the bytes, it must not crash,
// and any file it accepts must come back unchanged through the writer.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "saves/sauvegarde.h"

namespace {

void exiger(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace vorgal;
  const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
  // Every byte of the code page survives the trip through our UTF-8 strings.
  exiger(vers_cp1252(depuis_cp1252(octets)) == octets);
  const auto lu = analyser_sauvegarde(octets);
  if (!lu) return 0;
  exiger(lu->coherent || lu->contenu.score == Pieces());
  Hasard h(static_cast<std::uint32_t>(taille));
  const auto relu = analyser_sauvegarde(composer_sauvegarde(lu->contenu, h));
  exiger(relu.has_value());
  exiger(relu->coherent);
  exiger(relu->contenu == lu->contenu);
  return 0;
}

#ifdef VORGAL_GRAINES
// Built without the fuzzer: writes a few real files to start the corpus from.
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  using namespace vorgal;
  if (argc < 2) return 2;
  for (std::uint32_t g = 0; g < 4; ++g) {
    Sauvegarde s;
    s.salle = static_cast<std::uint8_t>(1 + g);
    s.score = Pieces::entieres(37 * g);
    s.drapeaux[9] = 1;
    s.drapeaux[27] = static_cast<std::uint8_t>(g);
    s.poches = {2, 0, 5, 0, 0, 0, static_cast<std::uint8_t>(g)};
    s.reserve_chaines = {"000000", "00000", "0000", "0000", "......"};
    s.reserve_octet_1 = 1;
    s.questions_epreuves = {0, static_cast<std::int16_t>(g), 2, 0, 0, 0};
    Hasard h(g);
    std::ofstream(std::string(argv[1]) + "/graine" + std::to_string(g) + ".sav", std::ios::binary)
        << composer_sauvegarde(s, h);
  }
  return 0;
}
#endif
