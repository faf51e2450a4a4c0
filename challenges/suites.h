#pragma once
// "Le Nombre Mystérieux...": a number from 1 to 99 to find in six guesses typed with the digits (the
// keypad's, the main row's, or on a touch screen the board's own).
#include <array>

#include "challenges/commun.h"

namespace vorgal {

class Suites {
 public:
  Suites(Jeu& j, Fenetre& feuille);
  Suites(const Suites&) = delete;
  Suites& operator=(const Suites&) = delete;

  Fenetre fenetre{"suites", epreuves::CADRE};
  Controle* titre = nullptr;
  std::array<Controle*, 6> image_cases{};  // 1 to 5
  std::array<Controle*, 6> label_cases{};  // 1 to 5
  Controle* reponse_suite = nullptr;       // the one-line answer box
  Controle* commentaire = nullptr;
  Controle* label_score = nullptr;
  Controle* continuer = nullptr;
  Controle* retour = nullptr;
  std::array<Controle*, 12> touches_ecran{};  // 0 to 9, rub out, answer: shown on a touch screen

  int nombre_mystere = 0;
  int essais_faits = 0;
  int essais_permis = 6;
  bool fini = false;

 private:
  void activer();
  void demarrer();
  void touche(const Evenement& e);
  void touche_reponse(const Evenement& e);
  void touche_a_l_ecran(int i);
  void juger();
  void perdu();
  void nouvelle_partie();
  void revenir();
  void placer_caret();

  Jeu& j_;
  Fenetre& feuille_;
  Controle* bord_ = nullptr;
  Controle* caret_ = nullptr;
};

}  // namespace vorgal
