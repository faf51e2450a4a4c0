// Frame composition, transparent drawing and room entry, on the headless backend.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/jeu_complet.h"
#include "platform/headless/headless.h"

namespace vorgal {
namespace {

// The fixture is a headless backend over the data folder and a game started without its usual
// opening. laisser_passer is called before any measure, so each benchmark begins from a running
// game.
struct Banc {
  Headless h{VORGAL_DONNEES};
  JeuComplet jeu{h};
  Banc() {
    jeu.demarrer(false);
    jeu.laisser_passer();
  }
};

void composer_cadre(benchmark::State& s) {
  Banc b;
  Image cadre(600, 450);
  b.jeu.afficher_litteral(
      "Un texte de deux lignes pour que la ligne du compagnon ait quelque chose à dessiner, "
      "comme pendant une vraie partie.");
  for (auto _ : s) {
    // Only the composition of the main window into a fixed 600 x 450 image is timed. The text and
    // game set up above stay the same between passes.
    b.jeu.principale.composer(cadre, b.jeu.bureau().polices());
    benchmark::DoNotOptimize(cadre.donnees());
  }
}
BENCHMARK(composer_cadre)->Unit(benchmark::kMicrosecond);

void dessin_transparent(benchmark::State& s) {
  // A 200 x 200 piece where every third pixel of every second row is the transparent colour BLANC.
  // The copy then keeps switching between drawn and skipped pixels.
  Image piece(200, 200, rgb(10, 20, 30));
  for (int y = 0; y < 200; y += 2)
    for (int x = 0; x < 200; x += 3) piece.set(x, y, BLANC);
  Image decor(600, 450, rgb(90, 90, 90));
  for (auto _ : s) {
    copier_transparent(piece, decor, 120, 80, BLANC);
    benchmark::DoNotOptimize(decor.donnees());
  }
}
BENCHMARK(dessin_transparent)->Unit(benchmark::kMicrosecond);

void entrer_salle(benchmark::State& s) {
  Banc b;
  int salle = 0;
  for (auto _ : s) {
    // Cycles the room through 1, 2, 3 and 4, so each entry is into a different room from the last.
    // The fifth pass gives 1 again.
    b.jeu.etat().salle = static_cast<std::uint8_t>(1 + salle++ % 4);
    b.jeu.entrer_salle();
  }
}
BENCHMARK(entrer_salle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorgal
