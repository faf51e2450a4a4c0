#include "rooms/salles.h"

namespace vorgal {

// Indexed by salle.
const std::array<ModuleSalle, 5>& Jeu::modules() {
  static const std::array<ModuleSalle, 5> table = {{
      {"", nullptr, nullptr},
      {"Devant le Manoir de Vorgal", devant_maison::clic_zone, devant_maison::scene},
      {"La Cave des Trolls", cave_trolls::clic_zone, cave_trolls::scene},
      {"Le Salon du Manoir", salon::clic_zone, salon::scene},
      {"La Bibliothèque de Vorgal", biblio::clic_zone, biblio::scene},
  }};
  return table;
}

}  // namespace vorgal
