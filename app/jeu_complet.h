#pragma once
// The whole game put together: the core with the four rooms, then the toolbox and the temple, then
// the help window and the keyboard, which register themselves in the game's hooks. The program, the
// tests, the monkey and the benchmarks all start from this.
#include "challenges/feuille_epreuves.h"
#include "core/aide.h"
#include "core/clavier.h"
#include "core/jeu.h"
#include "rooms/salles.h"
#include "saves/sauvegarde.h"

namespace vorgal {

class JeuComplet : public Jeu {
 public:
  explicit JeuComplet(Plateforme& p)
      : Jeu(p, salles::table()),
        temple_(installer(*this)),
        aide_(installer_aide(*this)),
        clavier_(installer_clavier(*this)) {}

  Temple& temple() { return temple_; }
  Aide& aide() { return aide_; }
  Clavier& clavier() { return clavier_; }

 private:
  static Temple& installer(Jeu& j) {
    installer_chargement(j);
    return installer_epreuves(j);
  }

  Temple& temple_;
  Aide& aide_;
  Clavier& clavier_;
};

}  // namespace vorgal
