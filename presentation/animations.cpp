#include "presentation/animations.h"

#include <algorithm>

namespace vorgal {

void Animations::animer(Controle& c, int y, int w, int h, const std::string& sequence, int x0, int dx) {
  curseur_.cacher();
  son_.jouer("v");
  for (const char ch : sequence) {
    bureau_.laisser_passer();
    const int d = (ch >= '0' && ch <= '9') ? ch - '0' : 0;
    planches_.calque(c, {x0 + dx * d, y, w, h});
    bureau_.attendre(50 + hasard_.entier(150));
  }
  curseur_.montrer();
}

void Animations::effriter(Controle& c, Fenetre& f) {
  const Image& decor = planches_.decor();
  const Rect r = c.r;
  std::optional<Image> tempo = c.image;
  c.visible = false;
  if (!f.fond) f.fond = decor;
  Image& surface = *f.fond;
  // A piece smaller than its zone leaves the room showing around it, as the zone showed it.
  if (tempo)
    copier_transparent(tempo->decoupe({0, 0, std::min(r.w, tempo->largeur()), std::min(r.h, tempo->hauteur())}),
                       surface, r.x, r.y, BLANC);
  bureau_.repeindre();
  // 10001 blocks over about a second: present every few dozen, paced by the clock,
  // so that the crumbling is seen at the same speed on any machine.
  constexpr int BLOCS = 10001, PAR_IMAGE = 40, DUREE_MS = 1000;
  const std::uint64_t debut = p_.millisecondes();
  for (int k = 0; k < BLOCS; ++k) {
    const int x = hasard_.entier(r.w) + r.x - 4;
    const int y = hasard_.entier(r.h) + r.y - 4;
    bureau_.laisser_passer();
    if (x > -1 && y > -1) copier(decor, {x, y, 4, 4}, surface, x, y);
    if ((k + 1) % PAR_IMAGE == 0) {
      const std::uint64_t cible = debut + static_cast<std::uint64_t>(DUREE_MS) * (k + 1) / BLOCS;
      const std::uint64_t maintenant = p_.millisecondes();
      bureau_.attendre(cible > maintenant ? static_cast<int>(cible - maintenant) : 0);
    }
  }
  copier(decor, r, surface, r.x, r.y);
  bureau_.repeindre();
}

void Animations::ouvrir_porte(Controle& sortie) {
  son_.jouer("pppp");
  sortie.image = planches_.cellule_objets({87, 0, 46, 50});
  bureau_.repeindre();
  bureau_.attendre(150);
  sortie.image = planches_.cellule_objets({134, 0, 46, 50});
}

void Animations::fermer_porte(Controle& sortie) {
  son_.jouer("ppp");
  sortie.image = planches_.cellule_objets({87, 0, 46, 50});
  bureau_.repeindre();
  bureau_.attendre(100);
  sortie.image.reset();
}

}  // namespace vorgal
