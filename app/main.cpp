#include <cstdio>
#include <exception>

#include "core/jeu.h"
#include "platform/sdl/sdl.h"

int main(int, char**) {
  try {
    vorgal::SdlPlateforme plateforme;
    vorgal::Jeu jeu(plateforme);
    jeu.demarrer();
    jeu.boucle();
  } catch (const vorgal::FinDuProgramme& fin) {
    return fin.code;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vorgal: %s\n", e.what());
    return 1;
  }
  return 0;
}
