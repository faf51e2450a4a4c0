#pragma once
// "Les Familles de Mots...": the words of a root's family picked among look-alikes.
#include <array>
#include <string>
#include <vector>

#include "challenges/defi.h"

namespace vorgal {

class Familles final : public Defi {
 public:
  static constexpr int NB_MOTS = 8;
  Familles(Jeu& j, Fenetre& feuille);

  std::array<Controle*, NB_MOTS> mots{};
  Controle* valider = nullptr;

  std::string racine, remarque;
  std::vector<std::string> famille;
  std::array<bool, NB_MOTS> choisi{};

  bool de_la_famille(int k) const;

 private:
  void poser(const std::string& item) override;
  void choisir(int k);
  void juger();
};

}  // namespace vorgal
