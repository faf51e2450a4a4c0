#include "core/jeu.h"
#include "core/noms.h"

namespace vorgal {

void Jeu::cacher_curseur() {
  while (p_.montrer_curseur(false) >= 0) {
  }
}

void Jeu::montrer_curseur() {
  while (p_.montrer_curseur(true) < 0) {
  }
}

void Jeu::liberer_curseur() { bureau_.confiner(std::nullopt); }

void Jeu::bloquer_curseur_controle(const Controle& c, const Fenetre& f) {
  const Rect e = c.ecran();
  bureau_.confiner(Rect{f.r.x + e.x, f.r.y + e.y, e.w, e.h});
}

void Jeu::bloquer_curseur_zone(int z) {
  if (!zone_existe(z)) return;
  bloquer_curseur_controle(zone(z), principale);
}

void Jeu::bloquer_curseur_fenetre(Fenetre& f) {
  p_.placer_curseur(f.r.x + f.r.w / 2, f.r.y + f.r.h / 2);
  bureau_.confiner(f.r);
}

void Jeu::retour_principale(Fenetre& f) {
  cacher_curseur();
  liberer_curseur();
  bureau_.cacher(f);
  p_.placer_curseur(principale.r.x + principale.r.w / 2, principale.r.y + principale.r.h / 2);
  // Room 10 lies beyond this game; its three painted marks are kept for its flags all the same.
  if (etat_.salle == 10 && principale.fond) {
    for (std::size_t k = 0; k < 3; ++k)
      if (etat_.drapeaux[drapeau::MARQUES_SALLE_10 + k] == 1)
        remplir_zone(*principale.fond, 150 + 12 * static_cast<int>(k), 143, rgb(255, 255, 0));
    bureau_.repeindre();
  }
  montrer_curseur();
}

void Jeu::prendre_objet(int o) {
  Etat& e = etat_;
  e.clic_recu = 0;
  afficher_texte(57 + hasard_.entier(4));
  e.objet_en_main = static_cast<std::int16_t>(o);
  liberer_curseur();
  inventaire->visible = false;
  // An object without an icon is held with the ordinary arrow.
  p_.curseur(icone(o));
  p_.placer_curseur(300, 225);
  bureau_.confiner(Rect{0, 0, 525, 400});
  bureau_.repeindre();
  bureau_.attendre_que([&e] { return e.clic_recu == 1; });
  liberer_curseur();
  p_.curseur(nullptr);
  if (e.drapeaux[drapeau::MAIN_SUR_ZONE_70] > 7) {
    bloquer_curseur_zone(70);
    cacher_curseur();
  }
}

}  // namespace vorgal
