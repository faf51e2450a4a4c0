#include "rooms/salles.h"

namespace vorgal {

// Indexed by salle; rooms whose script is not written yet answer nothing.
const std::array<ModuleSalle, 5>& Jeu::modules() {
  static const std::array<ModuleSalle, 5> table = {{
      {"", nullptr, nullptr},
      {"Devant le Manoir de Vorgal", nullptr, nullptr},
      {"La Cave des Trolls", nullptr, nullptr},
      {"Le Salon du Manoir", nullptr, nullptr},
      {"La Bibliothèque de Vorgal", nullptr, nullptr},
  }};
  return table;
}

}  // namespace vorgal
