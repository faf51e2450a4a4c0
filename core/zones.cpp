/*
 * Zones keeps the main window's zone controls in a list indexed by zone number. supprimer removes
 * every entry but the first from both the window and the list, newest first.
 */
#include "core/zones.h"

namespace vorgal {

Controle& Zones::ajouter(int k) {
  Controle& z = principale_.ajouter("zone", k, Genre::image, {});
  zones_.push_back(&z);
  return z;
}

void Zones::supprimer() {
  while (zones_.size() > 1) {
    principale_.supprimer(*zones_.back());
    zones_.pop_back();
  }
}

void Zones::placer(int k, int x, int y) {
  zone(k).r.x = x;
  zone(k).r.y = y;
}

void Zones::dimensionner(int k, int w, int h) {
  zone(k).r.w = w;
  zone(k).r.h = h;
}

void Zones::piece(int k, int x1, int y1, int x2, int y2) {
  planches_.opaque(zone(k), {x1, y1, x2 - x1, y2 - y1});
  bureau_.repeindre();
}

void Zones::confiner_curseur(int k) {
  // Without this check, zone() would fall back on zone 0 and confine the pointer there.
  if (!existe(k)) return;
  curseur_.confiner(zone(k), principale_);
}

}  // namespace vorgal
