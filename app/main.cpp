#include <cstdio>
#include <exception>

#include "app/jeu_complet.h"
// The browser's backend in a WebAssembly build (`make web`), the SDL window elsewhere.
#ifdef __EMSCRIPTEN__
#include "platform/web/web.h"
using PlateformeReelle = vorgal::WebPlateforme;
#else
#include "platform/sdl/sdl.h"
using PlateformeReelle = vorgal::SdlPlateforme;
#endif

int main(int, char**) {
  try {
    PlateformeReelle plateforme;
    vorgal::JeuComplet jeu(plateforme);
    try {
      jeu.demarrer();
      jeu.boucle();
    } catch (const vorgal::FinDuProgramme& fin) {
      // The window as the player leaves it, for the next game.
      jeu.garder_reglages();
      return fin.code;
    }
  } catch (const vorgal::FinDuProgramme& fin) {
    return fin.code;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vorgal: %s\n", e.what());
    return 1;
  }
  return 0;
}
