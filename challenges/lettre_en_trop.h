#pragma once
// "Chassez l'Intruse...": a letter has slipped into a word; the player clicks it.
#include <string>
#include <vector>

#include "challenges/commun.h"

namespace vorgal {

// Lays out the letters reponse(0..n-1) of f side by side, 47 pixels apart, centred in `largeur`.
void centrer_cases(int n, Fenetre& f, int largeur);

class LettreEnTrop {
 public:
  LettreEnTrop(Jeu& j, Fenetre& feuille);
  LettreEnTrop(const LettreEnTrop&) = delete;
  LettreEnTrop& operator=(const LettreEnTrop&) = delete;

  Fenetre fenetre{"lettre_en_trop", epreuves::CADRE};
  Controle* titre = nullptr;
  Controle* commentaire = nullptr;
  Controle* label_score = nullptr;
  Controle* suite = nullptr;
  Controle* fin_lettre = nullptr;
  std::vector<Controle*> reponse;  // element 0 belongs to the window, the others to the current word

  std::string mot, mot_court, indice;
  bool repondu = false;

 private:
  void activer();
  void nouvelle_question();
  void cliquer_lettre(int k);
  void repondre(int k);
  void continuer(bool avec_son);
  void enlever_lettres();
  void retour();

  Jeu& j_;
  Fenetre& feuille_;
  std::vector<std::string> mots_;
  std::vector<std::string> autres_;  // the other real words a press may leave
};

}  // namespace vorgal
