/*
 * Jeu's bag handling. Picking something up flashes the bag with a sound and adds the object to the
 * pockets; coins only sound. Taking an object puts it on the pointer and blocks in attendre_que
 * until ranger_objet sets clic_recu to 1.
 */
#include "presentation/sac.h"

#include <algorithm>

#include "core/jeu.h"

namespace vorgal {

namespace {
// Objects in this list give no small bonus when picked up.
constexpr int SANS_BONUS[] = {16, 21, 22, 24, 25, 27, 38};
}  // namespace

void Jeu::ouvrir_sac() {
  dessiner_poches(planches_, etat_.poches, *inventaire, poche);
  bureau_.repeindre();
  curseur_.confiner(*inventaire, principale);
}

void Jeu::ramasser_objet(int c, int r, int o) {
  curseur_.cacher();
  // An object number of 0 or less is coins: the "or" sound, no flash sound, nothing added.
  if (o > 0) {
    if (std::find(std::begin(SANS_BONUS), std::end(SANS_BONUS), o) == std::end(SANS_BONUS)) petit_bonus();
  } else {
    son_.jouer("or");
  }
  static const char* const SONS[] = {"oo0", "oo1", "cc0"};
  // The draw happens for coins too, so every pickup takes one draw.
  const int s = hasard_.entier(3);
  flash_sac(*sac, planches_, bureau_, son_, c, r, o > 0 ? SONS[s] : nullptr);
  if (o <= 0) return;
  etat_.poches.ajouter(o);
}

void Jeu::retirer_objet(int o) { etat_.poches.retirer(o); }

void Jeu::ranger_objet() {
  session_.clic_recu = 1;
  session_.objet_en_main = 0;
}

void Jeu::prendre_objet(int o) {
  // Cleared before the wait, or a 1 left from before would end it at once.
  session_.clic_recu = 0;
  afficher_texte(57 + hasard_.entier(4));
  session_.objet_en_main = static_cast<std::int16_t>(o);
  curseur_.liberer();
  inventaire->visible = false;
  // An object without an icon is held with the ordinary arrow.
  curseur_.forme(planches_.icone(o));
  curseur_.placer(300, 225);
  curseur_.confiner(ZONE_EN_MAIN);
  bureau_.repeindre();
  bureau_.attendre_que([this] { return session_.clic_recu == 1; });
  // The press that ended the wait may hold the mouse itself (the bag opened, a question asked).
  if (bureau_.confinement() == ZONE_EN_MAIN) curseur_.liberer();
  curseur_.forme(nullptr);
}

void Jeu::retour_principale(Fenetre& f) {
  curseur_.cacher();
  curseur_.liberer();
  bureau_.cacher(f);
  // The pointer goes to the window's centre: x + w/2, y + h/2.
  curseur_.placer(principale.r.x + principale.r.w / 2, principale.r.y + principale.r.h / 2);
  curseur_.montrer();
}

}  // namespace vorgal
