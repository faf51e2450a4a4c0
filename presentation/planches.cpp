/*
 * Loads datas1's PNG sheets and caches room pictures by number; the chosen room is copied into
 * decor_, the clean room that calque cuts its backgrounds from, while opaque and calque fill a
 * control's image from the sprite sheet.
 */
#include "presentation/planches.h"

#include "platform/bureau.h"
#include "platform/ressources.h"

namespace vorgal {

namespace {
// Object numbers above 16 that the rooms hand out; their icons are loaded when present.
constexpr int AUTRES_OBJETS[] = {17, 18, 19, 20, 26, 34, 35, 36, 37, 38, 40};
}  // namespace

std::optional<Image> Planches::charger(const std::string& nom) const { return charger_image(datas1_ / (nom + ".png")); }

void Planches::charger_planches() {
  // A sheet already loaded is kept; a missing file leaves an empty image.
  if (sprites_.vide()) sprites_ = charger("sprites").value_or(Image());
  if (objets_.vide()) objets_ = charger("objets").value_or(Image());
  auto une = [this](int n) {
    if (auto img = charger(std::to_string(n))) icones_[n] = std::move(*img);
  };
  for (int n = 1; n <= 16; ++n) une(n);
  for (int n : AUTRES_OBJETS) une(n);
}

const Image& Planches::poser_salle(int n) {
  auto it = salles_.find(n);
  if (it == salles_.end()) {
    // Numbers below 10 take a leading zero, so room 4 reads 04.png; a missing file gives a black
    // canvas-sized picture.
    Image img =
        charger((n < 10 ? "0" : "") + std::to_string(n)).value_or(Image(LARGEUR_CANEVAS, HAUTEUR_CANEVAS, NOIR));
    it = salles_.emplace(n, std::move(img)).first;
  }
  decor_ = it->second;
  return decor_;
}

const Image* Planches::icone(int objet) const {
  auto it = icones_.find(objet);
  return it == icones_.end() ? nullptr : &it->second;
}

void Planches::opaque(Controle& c, const Rect& source) const {
  c.r.w = source.w;
  c.r.h = source.h;
  c.image = sprites_.decoupe(source);
}

void Planches::calque(Controle& c, const Rect& source) const {
  // Each composition starts again from the clean room picture.
  Image tempo = decor_.decoupe({c.r.x, c.r.y, source.w, source.h});
  copier_transparent(sprites_.decoupe(source), tempo, 0, 0, BLANC);
  c.image = std::move(tempo);
}

}  // namespace vorgal
