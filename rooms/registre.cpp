#include "rooms/salles.h"

namespace vorgal::salles {

std::span<const ModuleSalle* const> table() {
  static constexpr const ModuleSalle* TABLE[] = {
      &devant_maison::MODULE, &cave_trolls::MODULE, &salon::MODULE, &biblio::MODULE,
      &couloir::MODULE,       &chambre::MODULE,     &monde::MODULE,
  };
  return TABLE;
}

}  // namespace vorgal::salles
