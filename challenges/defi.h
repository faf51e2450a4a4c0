#pragma once
// What the three word challenges opened last share with the extra-letter window: the
// name picture, the companion's line, the score, "a click to go on", the return to the
// board, and the position in their list, kept in questions_epreuves so that it is saved.
#include <string>
#include <vector>

#include "challenges/commun.h"

namespace vorgal {

class Defi {
 public:
  // `numero` is the board's entry; `fichier` the list in the data folder.
  Defi(Jeu& j, Fenetre& feuille, const std::string& nom, int numero, std::string titre, std::string fichier);
  virtual ~Defi() = default;
  Defi(const Defi&) = delete;
  Defi& operator=(const Defi&) = delete;

  Fenetre fenetre;
  Controle* titre = nullptr;
  Controle* commentaire = nullptr;
  Controle* label_score = nullptr;
  Controle* suite = nullptr;
  Controle* retour = nullptr;
  bool repondu = false;

 protected:
  // Lays out a new question from its item of the list.
  virtual void poser(const std::string& item) = 0;

  Jeu& j() { return j_; }
  int position() const { return j_.etat().questions_epreuves[static_cast<std::size_t>(numero_)]; }
  // A press on the challenge's own controls after an answer goes on to the next item.
  bool continuer_si_repondu();
  // Coins won, or lost as far as the purse goes; returns what was really lost.
  void gagner(int n);
  int perdre(int n);
  void clignoter(const std::vector<Controle*>& c, Pixel couleur);
  // The answer is given: the list moves on and the window waits for a click.
  void conclure();
  Controle& bouton(const std::string& nom, Rect r, const std::string& texte);

 private:
  void activer();
  void nouvelle_question();
  void continuer(bool avec_son);
  void revenir();

  Jeu& j_;
  Fenetre& feuille_;
  const int numero_;
  const std::string titre_, fichier_;
  std::vector<std::string> liste_;
};

}  // namespace vorgal
