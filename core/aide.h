#pragma once
// The help window: what the game is about, its controls and its credits, one tab each.
// Opened from the main window by the parchment icon of the right-hand column and by F1.
#include <array>
#include <string>

#include "core/jeu.h"

namespace vorgal {

class Aide {
 public:
  explicit Aide(Jeu& j);
  Aide(const Aide&) = delete;
  Aide& operator=(const Aide&) = delete;

  enum Onglet { le_jeu, commandes, credits };
  static constexpr int NB_ONGLETS = 3;
  static const char* titre_onglet(int k);
  // The tab's text; the controls' page speaks of the finger on a touch screen.
  static std::string texte_onglet(int k, bool tactile = false);

  // Opens the window over the main window, only when nothing there waits for the player:
  // a question or an object in hand would be left hanging under it.
  void ouvrir();
  void montrer_onglet(int k);
  int onglet() const { return onglet_; }

  Fenetre fenetre{"aide", {0, 0, 600, 400}};
  Controle* bouton = nullptr;  // zone_pub, on the main window
  Controle* titre = nullptr;
  std::array<Controle*, NB_ONGLETS> onglets{};
  Controle* texte = nullptr;
  Controle* fin = nullptr;
  Controle* indice = nullptr;  // back to the game with a hint

 private:
  void activer();
  void retour_au_jeu();

  Jeu& j_;
  int onglet_ = le_jeu;
};

// Creates the help window of a game and its icon on the main window; it lives as long as the game.
Aide& installer_aide(Jeu& j);

}  // namespace vorgal
