#pragma once
// The game's sounds: datas2/<nom>.wav, played by exact name or as one of a
// code's numbered variants.
#include <string>

#include "platform/plateforme.h"
#include "presentation/hasard.h"

namespace vorgal {

class Son {
 public:
  Son(Plateforme& p, Hasard& h) : p_(p), hasard_(h) {}

  void jouer(const std::string& nom);
  // Reseeds from the clock, then plays code0, code1... drawn at random.
  void variante(const std::string& code);
  // One of the seven click sounds.
  void clic();
  void reseme_horloge();

 private:
  Plateforme& p_;
  Hasard& hasard_;
};

}  // namespace vorgal
