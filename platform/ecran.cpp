#include "platform/ecran.h"

#include <algorithm>
#include <cstdint>

#include "platform/bureau.h"

namespace vorgal {

Taille taille_initiale(Taille utile) {
  int echelle = 1;
  while (LARGEUR_CANEVAS * (echelle + 1) <= utile.l && HAUTEUR_CANEVAS * (echelle + 1) <= utile.h) ++echelle;
  return {LARGEUR_CANEVAS * echelle, HAUTEUR_CANEVAS * echelle};
}

Taille taille_a_rendre(Taille gardee, Taille utile) {
  const bool tient =
      gardee.l >= LARGEUR_CANEVAS && gardee.h >= HAUTEUR_CANEVAS && gardee.l <= utile.l && gardee.h <= utile.h;
  return tient ? gardee : taille_initiale(utile);
}

namespace {

// The largest picture of the canvas's aspect inside the area.
Taille rempli(Taille utile) {
  const std::int64_t l = utile.l, h = utile.h;
  if (l * HAUTEUR_CANEVAS <= h * LARGEUR_CANEVAS)
    return {utile.l, static_cast<int>(l * HAUTEUR_CANEVAS / LARGEUR_CANEVAS)};
  return {static_cast<int>(h * LARGEUR_CANEVAS / HAUTEUR_CANEVAS), utile.h};
}

}  // namespace

Cadrage cadrage(Taille utile, bool remplir) {
  if (utile.l <= 0 || utile.h <= 0) return {{LARGEUR_CANEVAS, HAUTEUR_CANEVAS}, false};
  const Taille plein = rempli(utile);
  const std::int64_t pas = std::min(utile.l / LARGEUR_CANEVAS, utile.h / HAUTEUR_CANEVAS);
  // Empty beyond a quarter: the steps' picture covers less than three quarters of the filled one
  // (the bands an area of another shape leaves either way are not the steps' fault).
  const bool trop_vide =
      4 * pas * pas * LARGEUR_CANEVAS * HAUTEUR_CANEVAS < 3 * static_cast<std::int64_t>(plein.l) * plein.h;
  if (remplir || pas < 1 || trop_vide) return {plein, true};
  const int k = static_cast<int>(pas);
  return {{LARGEUR_CANEVAS * k, HAUTEUR_CANEVAS * k}, false};
}

}  // namespace vorgal
