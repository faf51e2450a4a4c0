// Figures that need the real window: how long the waits really last and how long a
// zone takes to crumble. Run under a display (Xvfb is enough).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/jeu_complet.h"
#include "platform/sdl/sdl.h"

using horloge = std::chrono::steady_clock;

int main() {
  vorgal::SdlPlateforme p;
  vorgal::JeuComplet jeu(p);
  jeu.demarrer(false);
  jeu.laisser_passer();

  for (int ms : {50, 150, 200}) {
    std::vector<double> ecarts;
    for (int i = 0; i < 20; ++i) {
      const auto t0 = horloge::now();
      jeu.attendre(ms);
      ecarts.push_back(std::chrono::duration<double, std::milli>(horloge::now() - t0).count() - ms);
    }
    std::sort(ecarts.begin(), ecarts.end());
    std::printf("wait %3d ms: median error %+.2f ms, worst %+.2f ms\n", ms, ecarts[ecarts.size() / 2], ecarts.back());
  }
  for (const vorgal::Rect r : {vorgal::Rect{0, 0, 40, 30}, vorgal::Rect{100, 50, 300, 250}}) {
    jeu.zones().placer(0, r.x, r.y);
    jeu.zones().dimensionner(0, r.w, r.h);
    jeu.zones().montrer(0, true);
    jeu.zones().piece(0, 0, 0, r.w, r.h);
    const auto t0 = horloge::now();
    jeu.animations().effriter(jeu.zone(0), jeu.principale);
    std::printf("crumbling a %d x %d zone: %.0f ms\n", r.w, r.h,
                std::chrono::duration<double, std::milli>(horloge::now() - t0).count());
  }
  return 0;
}
