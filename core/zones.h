#pragma once
// The zones of the main window: zone 0 is always there, each room adds the rest
// from its table of rectangles. Scripts name zones by number.
#include <vector>

#include "platform/bureau.h"
#include "platform/controles.h"
#include "presentation/curseur.h"
#include "presentation/planches.h"

namespace vorgal {

class Zones {
 public:
  Zones(Fenetre& principale, Bureau& b, const Planches& pl, Curseur& c)
      : principale_(principale), bureau_(b), planches_(pl), curseur_(c) {}

  // A new zone control, in front of the older ones.
  Controle& ajouter(int k);
  // All but zone 0.
  void supprimer();
  bool existe(int k) const { return k >= 0 && k < static_cast<int>(zones_.size()); }
  // Scripts only name zones of the current room; an unknown index falls on zone 0.
  Controle& zone(int k) { return *zones_[existe(k) ? static_cast<std::size_t>(k) : 0]; }

  void devant(int k) { principale_.devant(zone(k)); }
  void derriere(int k) { principale_.derriere(zone(k)); }
  void effacer(int k) { zone(k).image.reset(); }
  void montrer(int k, bool montrer) { zone(k).visible = montrer; }
  void placer(int k, int x, int y);
  void dimensionner(int k, int w, int h);
  // A piece (x1, y1)-(x2, y2) of the sprite sheet: as it is, the zone taking its size...
  void piece(int k, int x1, int y1, int x2, int y2);
  // ... or over the clean room, white left out.
  void calque(int k, int x1, int y1, int x2, int y2) { planches_.calque(zone(k), {x1, y1, x2 - x1, y2 - y1}); }
  // The pointer kept over the zone; nothing when the room has no such zone.
  void confiner_curseur(int k);

 private:
  Fenetre& principale_;
  Bureau& bureau_;
  const Planches& planches_;
  Curseur& curseur_;
  std::vector<Controle*> zones_;
};

}  // namespace vorgal
