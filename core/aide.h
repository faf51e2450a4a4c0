#pragma once
// The help window: what the game is about, its controls and its credits, one tab each.
// Opened from the main window by the parchment icon of the right-hand column and by F1.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/jeu.h"

namespace vorgal {

class Aide {
 public:
  explicit Aide(Jeu& j);
  Aide(const Aide&) = delete;
  Aide& operator=(const Aide&) = delete;

  enum Onglet { le_jeu, commandes, reglages, credits };
  static constexpr int NB_ONGLETS = 4;
  // The help's colours: ink on the parchment, the tabs and settings' buttons at rest and chosen.
  static constexpr Pixel PARCHEMIN = rgb(222, 210, 178);  // where the shared background is missing
  static constexpr Pixel ENCRE = rgb(70, 34, 18);
  static constexpr Pixel ONGLET_FOND = rgb(210, 190, 146);
  static constexpr Pixel ACTIF_FOND = rgb(120, 70, 34);
  static constexpr Pixel ACTIF_TEXTE = rgb(254, 236, 170);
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
  // The settings page: a frame holding one row a setting, each choice a button of its own.
  Controle* page_reglages = nullptr;
  struct Choix {
    Controle* bouton;
    std::function<bool()> choisi;  // whether it is the setting as it stands
  };
  std::vector<Choix> choix;
  Controle* volume = nullptr;  // the volume as it stands, between its - and + buttons

  // The settings page drawn again from the settings as they stand.
  void montrer_reglages();

 private:
  void creer_reglages();
  Controle& ajouter_choix(const std::string& nom, Rect r, std::function<void()> agir, std::function<bool()> choisi);
  void touche(const Evenement& e);
  void activer();
  void retour_au_jeu();

  Jeu& j_;
  int onglet_ = le_jeu;
};

// Creates the help window of a game and its icon on the main window; it lives as long as the game.
Aide& installer_aide(Jeu& j);

}  // namespace vorgal
