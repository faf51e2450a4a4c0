#include "core/jeu.h"

namespace vorgal {

// The challenge board is not built yet.
void installer_epreuves(Jeu&) {}

}  // namespace vorgal
