// Saving and loading a game on the headless backend (a real file in a temporary folder).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <system_error>

#include "app/jeu_complet.h"
#include "platform/headless/headless.h"
#include "saves/sauvegarde.h"

namespace vorgal {
namespace {

std::filesystem::path dossier_banc() {
  namespace fs = std::filesystem;
  const fs::path d = fs::temp_directory_path() / "vorgal_banc_sauvegarde";
  fs::remove_all(d);
  fs::create_directories(d / "datas2");
  std::error_code ec;
  fs::create_directory_symlink(fs::path(VORGAL_DONNEES) / "datas1", d / "datas1", ec);
  return d;
}

void sauver(benchmark::State& s) {
  Headless h{dossier_banc()};
  JeuComplet jeu{h};
  jeu.demarrer(false);
  jeu.laisser_passer();
  for (auto _ : s) benchmark::DoNotOptimize(ecrire_sauvegarde(jeu, 2));
}
BENCHMARK(sauver)->Unit(benchmark::kMicrosecond);

void charger(benchmark::State& s) {
  Headless h{dossier_banc()};
  JeuComplet jeu{h};
  jeu.demarrer(false);
  jeu.laisser_passer();
  ecrire_sauvegarde(jeu, 2);
  for (auto _ : s) benchmark::DoNotOptimize(lire_sauvegarde(jeu, 2));
}
BENCHMARK(charger)->Unit(benchmark::kMicrosecond);

// The game kept after an action: a press that changed a flag (a whole write), and one that changed
// nothing (a comparison, no write). The program does this each time it rests between two presses.
void garder_la_partie(benchmark::State& s) {
  Headless h{dossier_banc()};
  JeuComplet jeu{h};
  installer_reprise(jeu);
  jeu.demarrer(false);
  jeu.laisser_passer();
  const bool change = s.range(0) != 0;
  for (auto _ : s) {
    if (change) jeu.etat().drapeaux[50] ^= 1;
    jeu.secondaires.apres_action();
  }
}
BENCHMARK(garder_la_partie)->Arg(1)->Arg(0)->ArgName("change")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vorgal
