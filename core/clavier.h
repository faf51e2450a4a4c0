#pragma once
// The whole game by the keyboard: Tab and the arrows move the pointer from one place that answers to
// the next, framed and named; Enter presses there, O and N answer a question, the digits take a
// pocket's object in hand and Escape puts it back. What the keys do is a press of the mouse at the
// place reached, so the rooms, the toolbox, the help and the challenges answer as they do to the mouse.
// Every remark that shows is also written for a screen reader.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/jeu.h"

namespace vorgal {

class Clavier {
 public:
  explicit Clavier(Jeu& j);
  Clavier(const Clavier&) = delete;
  Clavier& operator=(const Clavier&) = delete;

  // The places of the active window the keyboard reaches, in the order Tab goes through them.
  std::vector<Controle*> places();
  // The place reached, while its frame shows; nullptr: none.
  Controle* place();
  // What the name plaque says of the place reached (empty when no place is framed).
  std::string nom_montre() const;
  // A place's name as the player hears it.
  std::string nom(const Fenetre& f, const Controle& c) const;

  // Sees each input before the active window: true when the keyboard took it.
  bool filtrer(const Evenement& e);
  // Before each frame: remarks that changed go to the screen reader, a place gone loses its frame.
  void avant_present();

 private:
  struct Dessin {
    Controle* cadre = nullptr;  // the frame around the place
    Controle* nom = nullptr;    // its name, beside the text line
  };
  std::string nom_dans_la_principale(const Controle& c) const;
  std::string nom_d_image(const Fenetre& f, const Controle& c) const;
  bool touche(const Evenement& e);
  void aller(int pas);
  void montrer(Fenetre& f, Controle& c);
  void cacher();
  // A press of the mouse's button where the keyboard stands (the place, or what a question holds).
  void presser(int bouton);
  bool prendre_poche(int i);
  bool sur_une_poche();
  bool echap();
  bool question() const;
  bool garde_par_la_fenetre(const Evenement& e);
  std::optional<std::pair<int, int>> point(Fenetre& f, const Controle& c) const;
  Dessin& dessin(Fenetre& f);
  int largeur_plaque(const Fenetre& f, const Controle& plaque);
  void annoncer_changements(Fenetre& f);
  void dire_les_touches_d_une_question(Fenetre& f);

  Jeu& j_;
  Fenetre* fenetre_ = nullptr;
  Controle* place_ = nullptr;
  bool majuscule_ = false;
  bool au_clavier_ = false;  // the player's last input was a key the keyboard took, not the mouse
  bool question_vue_ = false;
  std::map<const Fenetre*, Dessin> dessins_;
  std::map<const Controle*, std::string> annonces_;  // the text last told of each remark's label
};

// Installs the keyboard in a game; it lives as long as the game.
Clavier& installer_clavier(Jeu& j);

}  // namespace vorgal
