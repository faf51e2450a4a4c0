#pragma once
// "La Musique des Mots...": a note name hidden as three dashes in a word; the player clicks the note.
#include <array>
#include <string>
#include <vector>

#include "challenges/commun.h"

namespace vorgal {

class FeuilleMusique {
 public:
  FeuilleMusique(Jeu& j, Fenetre& feuille);
  FeuilleMusique(const FeuilleMusique&) = delete;
  FeuilleMusique& operator=(const FeuilleMusique&) = delete;

  static constexpr std::array<const char*, 7> NOTES{"DO", "RE", "MI", "FA", "SOL", "LA", "SI"};

  Fenetre fenetre{"feuille_musique", epreuves::CADRE};
  Controle* titre = nullptr;
  Controle* commentaire = nullptr;
  Controle* image1 = nullptr;  // the staff
  std::array<Controle*, 7> note{};
  Controle* mot_note = nullptr;
  Controle* label_indice = nullptr;
  Controle* encore_musique = nullptr;
  Controle* label_score = nullptr;
  Controle* fin_musique = nullptr;

  std::string mot_masque, mot_entier, indice;
  int note_juste = 0;

 private:
  void activer();
  void activer_notes(bool oui);
  void nouveau_mot();
  void cliquer_note(int k);
  void encore();
  void retour();

  Jeu& j_;
  Fenetre& feuille_;
  std::vector<std::string> mots_;
  std::vector<std::string> autres_;  // the other real words a note may make
};

}  // namespace vorgal
