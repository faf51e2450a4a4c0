#pragma once
// The animations the rooms share: a strip of frames played in a zone, a zone
// crumbling into the room, the exit door opening and closing.
#include <string>

#include "platform/bureau.h"
#include "platform/controles.h"
#include "platform/plateforme.h"
#include "presentation/curseur.h"
#include "presentation/hasard.h"
#include "presentation/planches.h"
#include "presentation/son.h"

namespace vorgal {

class Animations {
 public:
  Animations(Plateforme& p, Bureau& b, Hasard& h, const Planches& pl, Son& s, Curseur& c)
      : p_(p), bureau_(b), hasard_(h), planches_(pl), son_(s), curseur_(c) {}

  // One frame a character of sequence: the w x h piece at (x0 + dx * digit, y) of the
  // sprite sheet over the room, at a random pace.
  void animer(Controle& c, int y, int w, int h, const std::string& sequence, int x0, int dx);
  // The control's picture is laid on the window's background, then crumbles into the clean room.
  void effriter(Controle& c, Fenetre& f);
  void ouvrir_porte(Controle& sortie);
  void fermer_porte(Controle& sortie);

 private:
  Plateforme& p_;
  Bureau& bureau_;
  Hasard& hasard_;
  const Planches& planches_;
  Son& son_;
  Curseur& curseur_;
};

}  // namespace vorgal
