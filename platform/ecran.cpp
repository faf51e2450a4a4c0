#include "platform/ecran.h"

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

}  // namespace vorgal
