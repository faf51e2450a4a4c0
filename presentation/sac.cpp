#include "presentation/sac.h"

namespace vorgal {

namespace {
Rect cellule_icone(int c, int r, int w, int h) { return {63 + 38 * c, 52 + 39 * r, w, h}; }
}  // namespace

void dessiner_poches(const Planches& pl, const std::array<std::uint8_t, 7>& poches, Controle& inventaire,
                     const std::array<Controle*, 7>& poche) {
  inventaire.image = pl.cellule_objets({2, 52, 60, 397});
  inventaire.visible = true;
  // The empty pocket is plain white, taken from a free part of the sheet so that it overlaps
  // neither the panel nor an icon.
  const Image vide = pl.cellule_objets({230, 4, 37, 38});
  for (std::size_t k = 0; k < poches.size(); ++k) {
    Image img(38, 39);
    copier(vide, {0, 0, 37, 38}, img, 0, 0);
    if (int n = poches[k]; n != 0) {
      int r = 0;
      while (n > 8) {
        ++r;
        n -= 8;
      }
      copier_transparent(pl.cellule_objets(cellule_icone(n - 1, r, 38, 39)), img, 0, 0, BLANC);
    }
    poche[k]->image = std::move(img);
  }
}

void flash_sac(Controle& sac, const Planches& pl, Bureau& b, Son& s, int c, int r, const char* son) {
  const Image icone = pl.cellule_objets(cellule_icone(c, r, 35, 37));
  const Image bouton = pl.cellule_objets({0, 0, 46, 50});
  for (int i = 0; i < 3; ++i) {
    if (son) s.jouer(son);
    Image flash = bouton;
    copier_transparent(icone, flash, 6, 7, BLANC);
    sac.image = std::move(flash);
    b.attendre(150);
    sac.image = bouton;
    b.attendre(150);
  }
}

}  // namespace vorgal
