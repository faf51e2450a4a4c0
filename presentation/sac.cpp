#include <algorithm>

#include "core/jeu.h"

namespace vorgal {

namespace {
constexpr int SANS_BONUS[] = {16, 21, 22, 24, 25, 27, 38};

Rect cellule_icone(int c, int r, int w, int h) { return {63 + 38 * c, 52 + 39 * r, w, h}; }
}  // namespace

void Jeu::ouvrir_sac() {
  inventaire->image = cellule_objets({2, 52, 60, 397});
  inventaire->visible = true;
  // The empty pocket is plain white, taken from a free part of the sheet so that it overlaps
  // neither the panel nor an icon.
  const Image vide = cellule_objets({230, 4, 37, 38});
  for (int k = 0; k < 7; ++k) {
    Image img(38, 39);
    copier(vide, {0, 0, 37, 38}, img, 0, 0);
    if (int n = etat_.poches[static_cast<std::size_t>(k)]; n != 0) {
      int r = 0;
      while (n > 8) {
        ++r;
        n -= 8;
      }
      copier_transparent(cellule_objets(cellule_icone(n - 1, r, 38, 39)), img, 0, 0, BLANC);
    }
    poche[static_cast<std::size_t>(k)]->image = std::move(img);
  }
  bureau_.repeindre();
  bloquer_curseur_controle(*inventaire, principale);
}

void Jeu::ramasser_objet(int c, int r, int o) {
  cacher_curseur();
  const Image icone_cellule = cellule_objets(cellule_icone(c, r, 35, 37));
  const Image bouton = cellule_objets({0, 0, 46, 50});
  if (o > 0) {
    if (std::find(std::begin(SANS_BONUS), std::end(SANS_BONUS), o) == std::end(SANS_BONUS)) petit_bonus();
  } else {
    jouer_son("or");
  }
  const int s = hasard_.entier(3);
  static const char* const SONS[] = {"oo0", "oo1", "cc0"};
  for (int i = 0; i < 3; ++i) {
    if (o > 0) jouer_son(SONS[s]);
    Image flash = bouton;
    copier_transparent(icone_cellule, flash, 6, 7, BLANC);
    sac->image = std::move(flash);
    attendre(150);
    sac->image = bouton;
    attendre(150);
  }
  if (o <= 0) return;
  auto& p = etat_.poches;
  auto libre = std::find(p.begin(), p.end(), 0);
  if (libre != p.end()) *libre = static_cast<std::uint8_t>(o);
}

void Jeu::retirer_objet(int o) {
  auto& p = etat_.poches;
  auto it = std::find(p.begin(), p.end(), o);
  if (it != p.end()) *it = 0;
}

}  // namespace vorgal
