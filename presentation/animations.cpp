#include <algorithm>

#include "core/jeu.h"

namespace vorgal {

void Jeu::animer_zone(int y, int w, int h, const std::string& sequence, int x0, int dx, int z) {
  cacher_curseur();
  jouer_son("v");
  for (const char ch : sequence) {
    laisser_passer();
    const int d = (ch >= '0' && ch <= '9') ? ch - '0' : 0;
    const int sx = x0 + dx * d;
    dessiner_sprite(sx, y, sx + w, y + h, z);
    attendre(50 + hasard_.entier(150));
  }
  montrer_curseur();
}

void Jeu::dissoudre_zone(int z) {
  Controle& c = zone(z);
  const Rect r = c.r;
  std::optional<Image> tempo = c.image;
  c.visible = false;
  if (!principale.fond) principale.fond = decor_;
  Image& surface = *principale.fond;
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
    laisser_passer();
    if (x > -1 && y > -1) copier(decor_, {x, y, 4, 4}, surface, x, y);
    if ((k + 1) % PAR_IMAGE == 0) {
      const std::uint64_t cible = debut + static_cast<std::uint64_t>(DUREE_MS) * (k + 1) / BLOCS;
      const std::uint64_t maintenant = p_.millisecondes();
      bureau_.attendre(cible > maintenant ? static_cast<int>(cible - maintenant) : 0);
    }
  }
  copier(decor_, r, surface, r.x, r.y);
  bureau_.repeindre();
}

void Jeu::ouvrir_sortie() {
  jouer_son("pppp");
  sortie->image = cellule_objets({87, 0, 46, 50});
  bureau_.repeindre();
  attendre(150);
  sortie->image = cellule_objets({134, 0, 46, 50});
}

void Jeu::fermer_sortie() {
  jouer_son("ppp");
  sortie->image = cellule_objets({87, 0, 46, 50});
  bureau_.repeindre();
  attendre(100);
  sortie->image.reset();
}

}  // namespace vorgal
