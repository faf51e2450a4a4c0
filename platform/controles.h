#pragma once
// Windows and controls: a small retained model, hit-tested front to back and
// composed in software into one frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/plateforme.h"
#include "platform/ressources.h"

namespace vorgal {

enum class Genre { label, image, boite_image, zone_texte };

struct Appui {
  int bouton = GAUCHE;
  int x = 0, y = 0;  // inside the control
};

class Controle {
 public:
  Controle(std::string nom, int index, Genre genre, Rect r) : nom(std::move(nom)), index(index), genre(genre), r(r) {}

  std::string nom;
  int index;
  Genre genre;
  Rect r;
  bool visible = true;
  bool actif = true;
  int couche = 0;         // picture boxes sit in layer 1, above every image and label
  bool traverse = false;  // shown only: presses go to what lies under it
  Controle* parent = nullptr;
  std::optional<Image> image;
  // Captions (labels, text boxes).
  std::string texte;
  Pixel couleur = NOIR;
  std::optional<Pixel> fond;  // nullopt: transparent back
  Police police;
  Alignement alignement = Alignement::gauche;
  std::size_t longueur_max = 0;  // text box limit, 0 = none

  std::function<void(const Appui&)> sur_appui;  // button down on the control
  std::function<void()> sur_clic;               // left release over the control it went down on
  std::function<void(const Evenement&)> sur_touche;

  Rect ecran() const;  // rectangle in window coordinates
  bool montre() const { return visible && (!parent || parent->montre()); }

 private:
  friend class Fenetre;
  std::string rendu_texte_;
  Pixel rendu_couleur_ = 0;
  Rect rendu_r_;
  Police rendu_police_;
  int rendu_generation_ = -1;
  Image rendu_;
};

class Fenetre {
 public:
  explicit Fenetre(std::string nom, Rect r) : nom(std::move(nom)), r(r) {}

  std::string nom;
  Rect r;  // on the canvas
  std::optional<Image> fond;
  Pixel couleur_fond = NOIR;
  bool visible = false;
  bool charge = false;

  std::function<void()> sur_charger;
  std::function<void()> sur_activer;
  std::function<void()> sur_clic_fond;
  std::function<void(const Appui&)> sur_appui_fond;
  std::function<void()> sur_fermer;
  std::function<void(const Evenement&)> sur_touche;  // keys the window receives before its controls
  std::function<void(const Evenement&)> sur_touche_relachee;
  // Keys the window reads itself (a typed answer): the keyboard's moves and presses leave them to it.
  std::function<bool(const Evenement&)> garde_touche;
  std::function<void(int, int)> sur_mouvement;

  Controle& ajouter(const std::string& nom, int index, Genre g, Rect r);
  void supprimer(const Controle& c);
  Controle* trouver(const std::string& nom, int index = -1);
  void devant(const Controle& c);
  void derriere(const Controle& c);
  // The front-most shown and enabled control under (x, y), window coordinates.
  Controle* sous(int x, int y);
  void composer(Image& cadre, Polices& polices);
  const std::vector<std::unique_ptr<Controle>>& controles() const { return controles_; }

 private:
  std::vector<std::unique_ptr<Controle>> controles_;  // back to front
  void peindre(const Controle& c, Image& cadre, Polices& polices);
};

}  // namespace vorgal
