#pragma once
// "Les Expressions Animales...": the animal that an expression has lost, among six.
#include <array>
#include <string>

#include "challenges/defi.h"

namespace vorgal {

class Expressions final : public Defi {
 public:
  static constexpr int NB_ANIMAUX = 6;
  Expressions(Jeu& j, Fenetre& feuille);

  Controle* expression = nullptr;
  std::array<Controle*, NB_ANIMAUX> animaux{};

  std::string trouee, animal, sens;

  // The expression with the animal back in its place.
  std::string entiere() const;

 private:
  void poser(const std::string& item) override;
  void choisir(int k);
};

}  // namespace vorgal
