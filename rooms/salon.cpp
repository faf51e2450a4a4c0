#include "rooms/salles.h"
#include "rooms/script.h"

namespace vorgal::salon {

// This room's cases are not written yet: every zone answers with the click sound only.
namespace {
const Salle SALLE{{}, nullptr, nullptr};
}

void clic_zone(Jeu& j, int index, int bouton, float x, float y) { clic_salle(j, SALLE, index, bouton, x, y); }

void scene(Jeu&) {}

}  // namespace vorgal::salon
