#include "core/jeu.h"

namespace vorgal {

// The toolbox is not built yet: the save icon and the close button give the cursor back.
void installer_chargement(Jeu&) {}

}  // namespace vorgal
