#pragma once
// The mouse pointer: shown or hidden (the platform keeps a counter), its
// shape, and the rectangle it is kept in.
#include "platform/bureau.h"
#include "platform/controles.h"
#include "platform/plateforme.h"

namespace vorgal {

class Curseur {
 public:
  Curseur(Plateforme& p, Bureau& b) : p_(p), bureau_(b) {}

  // Both bring the counter to the one threshold, however many calls came before.
  void cacher();
  void montrer();
  // Kept over a control of a window.
  void confiner(const Controle& c, const Fenetre& f);
  void confiner(const Rect& ecran) { bureau_.confiner(ecran); }
  // Put at the window's middle and kept in it.
  void enfermer(const Fenetre& f);
  void liberer() { bureau_.confiner(std::nullopt); }
  void placer(int x, int y) { p_.placer_curseur(x, y); }
  // nullptr: the ordinary arrow.
  void forme(const Image* icone) { p_.curseur(icone); }

 private:
  Plateforme& p_;
  Bureau& bureau_;
};

}  // namespace vorgal
