#pragma once
// The coin counter stays in sight: no picture of a zone may be drawn over it.
#include <string>

#include "core/jeu.h"

namespace vorgal::test {

// The zone whose picture covers part of the coin counter, as "room r zone k", or "" when none does.
// A zone's picture shows whole from the zone's corner, even past the zone's own size.
inline std::string piece_sur_le_compteur(Jeu& j) {
  const Rect compteur = j.label_score->ecran();
  for (int k = 0; j.zones().existe(k); ++k) {
    const Controle& z = j.zone(k);
    if (!z.montre() || !z.image || z.image->vide()) continue;
    const Rect e = z.ecran();
    if (!intersection({e.x, e.y, z.image->largeur(), z.image->hauteur()}, compteur).vide())
      return "room " + std::to_string(j.etat().salle) + " zone " + std::to_string(k);
  }
  return "";
}

}  // namespace vorgal::test
