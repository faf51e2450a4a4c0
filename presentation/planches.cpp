#include "core/jeu.h"

namespace vorgal {

namespace {
// Object numbers above 16 that the rooms hand out; their icons are loaded when present.
constexpr int AUTRES_OBJETS[] = {17, 19, 26, 34, 35, 36, 37, 38, 40};
}

Image Jeu::cellule_objets(const Rect& r) const { return objets_planche_.decoupe(r); }

void Jeu::charger_icones() {
  if (sprites_.vide()) sprites_ = charger("sprites").value_or(Image());
  if (objets_planche_.vide()) objets_planche_ = charger("objets").value_or(Image());
  auto une = [this](int n) {
    if (auto img = charger(std::to_string(n))) icones_[n] = std::move(*img);
  };
  for (int n = 1; n <= 16; ++n) une(n);
  for (int n : AUTRES_OBJETS) une(n);
}

const Image* Jeu::icone(int objet) const {
  auto it = icones_.find(objet);
  return it == icones_.end() ? nullptr : &it->second;
}

void Jeu::dessiner_sprite(int x1, int y1, int x2, int y2, int z) {
  Controle& c = zone(z);
  const int w = x2 - x1, h = y2 - y1;
  // Each composition starts again from the clean room picture.
  Image tempo = decor_.decoupe({c.r.x, c.r.y, w, h});
  copier_transparent(sprites_.decoupe({x1, y1, w, h}), tempo, 0, 0, BLANC);
  c.image = std::move(tempo);
}

void Jeu::copier_sprite(int x1, int y1, int x2, int y2, int z) {
  Controle& c = zone(z);
  const int w = x2 - x1, h = y2 - y1;
  c.r.w = w;
  c.r.h = h;
  c.image = sprites_.decoupe({x1, y1, w, h});
  bureau_.repeindre();
}

}  // namespace vorgal
