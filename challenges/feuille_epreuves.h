#pragma once
// The Temple du Savoir: the board of six challenges, reached from the library.
#include <array>
#include <string>
#include <vector>

#include "challenges/anagrammes.h"
#include "challenges/commun.h"
#include "challenges/expressions.h"
#include "challenges/familles.h"
#include "challenges/feuille_musique.h"
#include "challenges/lettre_en_trop.h"
#include "challenges/suites.h"

namespace vorgal {

class FeuilleEpreuves {
 public:
  explicit FeuilleEpreuves(Jeu& j);
  FeuilleEpreuves(const FeuilleEpreuves&) = delete;
  FeuilleEpreuves& operator=(const FeuilleEpreuves&) = delete;

  // What the pointer was last over: nothing yet, or one kind of area.
  enum class Survol { aucun, fond, nom, explication, retour };

  Fenetre fenetre{"feuille_epreuves", epreuves::CADRE};
  Controle* image2 = nullptr;  // the title
  std::array<Controle*, 6> ep{};
  Controle* expli2 = nullptr;
  Controle* fin = nullptr;
  std::vector<std::string> choix;
  Survol survol = Survol::aucun;
  // The window behind each name.
  std::array<Fenetre*, 6> epreuves{};

 private:
  void activer();
  void bouger(int x, int y);
  void survoler(Survol s);
  void cliquer_nom(int k);
  void retour_au_jeu();

  Jeu& j_;
};

// The board and its six windows, as long as the game lives.
struct Temple {
  explicit Temple(Jeu& j);
  Temple(const Temple&) = delete;
  Temple& operator=(const Temple&) = delete;

  Jeu& jeu;
  FeuilleEpreuves feuille;
  LettreEnTrop lettre;
  Suites suites;
  FeuilleMusique musique;
  Anagrammes anagrammes;
  Familles familles;
  Expressions expressions;
};

// Creates the temple of a game, opened by the library's door; it lives as long as the game.
Temple& installer_epreuves(Jeu& j);

}  // namespace vorgal
