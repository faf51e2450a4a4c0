#include "rooms/salles.h"

namespace vorgal::salles {

std::span<const ModuleSalle> table() {
  static constexpr std::array<ModuleSalle, 10> TABLE = {{
      {"", nullptr, nullptr},
      {"Devant le Manoir de Vorgal", devant_maison::clic_zone, devant_maison::scene},
      {"La Cave des Trolls", cave_trolls::clic_zone, cave_trolls::scene},
      {"Le Salon du Manoir", salon::clic_zone, salon::scene},
      {"La Bibliothèque de Vorgal", biblio::clic_zone, biblio::scene},
      {"Le Couloir des Portraits", couloir::clic_zone, couloir::scene, couloir::texte_entree},
      {"", nullptr, nullptr},
      {"", nullptr, nullptr},
      {"La Chambre de Vorgal", chambre::clic_zone, chambre::scene, chambre::texte_entree},
      {"Le Monde de Vorgal", monde::clic_zone, monde::scene, monde::texte_entree},
  }};
  return TABLE;
}

}  // namespace vorgal::salles
