/*
 * Hides and shows the pointer through the platform's counter, and confines it with control
 * rectangles shifted by their window's origin.
 */
#include "presentation/curseur.h"

namespace vorgal {

void Curseur::cacher() {
  // Repeats until the counter falls below zero, whatever its value was.
  while (p_.montrer_curseur(false) >= 0) {
  }
}

void Curseur::montrer() {
  while (p_.montrer_curseur(true) < 0) {
  }
}

void Curseur::confiner(const Controle& c, const Fenetre& f) {
  const Rect e = c.ecran();
  bureau_.confiner(Rect{f.r.x + e.x, f.r.y + e.y, e.w, e.h});
}

void Curseur::enfermer(const Fenetre& f) {
  p_.placer_curseur(f.r.x + f.r.w / 2, f.r.y + f.r.h / 2);
  bureau_.confiner(f.r);
}

}  // namespace vorgal
