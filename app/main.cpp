#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "app/echange.h"
#include "app/jeu_complet.h"
#include "platform/service/fichiers.h"
#include "saves/parties.h"
// The browser's backend in a WebAssembly build (`make web`), the SDL window elsewhere.
#ifdef __EMSCRIPTEN__
#include "platform/web/web.h"
using PlateformeReelle = vorgal::WebPlateforme;
#else
#include "platform/sdl/sdl.h"
using PlateformeReelle = vorgal::SdlPlateforme;
#endif

namespace {

int jouer() {
  PlateformeReelle plateforme;
  vorgal::JeuComplet jeu(plateforme);
  vorgal::installer_reprise(jeu);
  try {
    jeu.demarrer();
    jeu.boucle();
  } catch (const vorgal::FinDuProgramme& fin) {
    // The window as the player leaves it, for the next time. The game itself was kept at its last
    // action's end: one cut short by a signal is not, lest the next start find half an action.
    jeu.garder_reglages();
    return fin.code;
  }
  return 0;
}

#ifndef __EMSCRIPTEN__
// vorgal --exporter FICHIER / --importer FICHIER: the player's games to or from one file, which the
// browser's "Mes parties" reads and writes too. Nothing opens on screen.
int parties(std::string_view commande, const char* fichier) {
  vorgal::SdlPlateforme plateforme{vorgal::SdlPlateforme::SansFenetre{}};
  if (commande == "--exporter") {
    if (vorgal::ecrire_durablement(fichier, vorgal::exporter_parties(plateforme))) return 0;
    std::fprintf(stderr, "vorgal : impossible d'écrire %s\n", fichier);
    return 1;
  }
  const auto octets = vorgal::lire_debut(fichier, vorgal::TAILLE_MAX_PARTIES + 1);
  const std::string refus =
      octets ? vorgal::importer_parties(plateforme, *octets) : "Je n'arrive pas à ouvrir ce fichier.";
  if (refus.empty()) {
    std::printf("Tes parties sont revenues : la boîte à outils les montre au prochain lancement.\n");
    return 0;
  }
  std::fprintf(stderr, "vorgal : %s\n", refus.c_str());
  return 1;
}
#endif

}  // namespace

#ifdef __EMSCRIPTEN__
// The page's "Mes parties", on files it lays out in memory; pure and synchronous, so that the page may
// call them while the game waits.
extern "C" __attribute__((used)) int vorgal_exporter(const char* dossier, const char* sortie) {
  return vorgal::exporter_dossier(dossier, sortie) ? 0 : 1;
}
extern "C" __attribute__((used)) const char* vorgal_importer(const char* entree, const char* dossier) {
  static std::string refus;
  refus = vorgal::importer_dans(entree, dossier);
  return refus.c_str();
}
#endif

int main(int argc, char** argv) {
  try {
#ifndef __EMSCRIPTEN__
    const std::string_view commande = argc == 3 ? argv[1] : "";
    if (commande == "--exporter" || commande == "--importer") return parties(commande, argv[2]);
    if (argc > 1) {
      std::fprintf(stderr, "usage : vorgal [--exporter FICHIER | --importer FICHIER]\n");
      return 2;
    }
#else
    (void)argc, (void)argv;
#endif
    return jouer();
  } catch (const vorgal::FinDuProgramme& fin) {
    return fin.code;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vorgal: %s\n", e.what());
    return 1;
  }
}
