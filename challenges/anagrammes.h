#pragma once
// "Les Mots Mélangés...": another word made of the same letters, built tile by tile.
#include <array>
#include <string>
#include <vector>

#include "challenges/defi.h"

namespace vorgal {

class Anagrammes final : public Defi {
 public:
  static constexpr int MAX_LETTRES = 9;
  Anagrammes(Jeu& j, Fenetre& feuille);

  std::array<Controle*, MAX_LETTRES> tuiles{};  // the word's letters, in its order
  std::array<Controle*, MAX_LETTRES> forme{};   // the word being built
  Controle* valider = nullptr;

  std::string mot, indice;
  // The answers a child may know, the hint's own first; then right words too rare to praise or
  // to give as the answer, accepted without a fuss ("CHIEN~CHINE" in the list).
  std::vector<std::string> reponses, mots_rares;
  std::vector<int> ordre;  // the tiles taken, in the order they were pressed

 private:
  void poser(const std::string& item) override;
  void prendre(int i);
  void rendre(int k);
  void juger();
  void afficher();
  std::string mot_forme() const;

  std::vector<std::string> lettres_;
};

}  // namespace vorgal
