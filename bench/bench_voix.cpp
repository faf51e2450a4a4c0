// The companion's voice: from a request to its first samples (what the player waits for
// before hearing anything), and the whole synthesis of a long remark. No mixer: the
// samples are only made.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "platform/sdl/voix.h"

namespace vorgal {
namespace {

// About 120 characters, as the companion usually says.
const std::string REMARQUE =
    "Tu comptes vraiment ouvrir cette porte avec un bout de fil de fer ? Bon, essaie, je regarde et je ne rirai pas.";
const std::string LONGUE =
    "Voilà le grimoire de Vorgal. Il est plein de poussière, de taches de soupe et de formules que personne ne "
    "comprend. À ta place, je chercherais plutôt une clé dans le tiroir du bureau, mais tu ne m'écoutes jamais, "
    "alors fais comme tu veux.";

Voix& voix() {
  static Voix v{false};
  return v;
}

void premiers_echantillons(benchmark::State& s) {
  voix().parler_suivi("Prêt.").fin.get();  // espeak loads its data once, outside the measure
  for (auto _ : s) {
    auto suivi = voix().parler_suivi(REMARQUE);
    suivi.premiers.get();
    s.PauseTiming();
    suivi.fin.get();
    s.ResumeTiming();
  }
}
BENCHMARK(premiers_echantillons)->Unit(benchmark::kMillisecond)->UseRealTime();

void remarque_longue(benchmark::State& s) {
  voix().parler_suivi("Prêt.").fin.get();
  std::size_t echantillons = 0;
  for (auto _ : s) echantillons = voix().parler_suivi(LONGUE).fin.get();
  s.counters["secondes_de_voix"] = static_cast<double>(echantillons) / 22050;
}
BENCHMARK(remarque_longue)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vorgal
