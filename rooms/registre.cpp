#include "rooms/salles.h"

namespace vorgal {

// Each room's own file defines its module; a new room adds its line here and to the table.
namespace devant_maison {
extern const ModuleSalle MODULE;
}
namespace cave_trolls {
extern const ModuleSalle MODULE;
}
namespace salon {
extern const ModuleSalle MODULE;
}
namespace biblio {
extern const ModuleSalle MODULE;
}
namespace couloir {
extern const ModuleSalle MODULE;
}
namespace chambre {
extern const ModuleSalle MODULE;
}
namespace monde {
extern const ModuleSalle MODULE;
}

std::span<const ModuleSalle* const> salles::table() {
  static constexpr const ModuleSalle* TABLE[] = {
      &devant_maison::MODULE, &cave_trolls::MODULE, &salon::MODULE, &biblio::MODULE,
      &couloir::MODULE,       &chambre::MODULE,     &monde::MODULE,
  };
  return TABLE;
}

}  // namespace vorgal
