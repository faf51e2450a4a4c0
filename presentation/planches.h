#pragma once
// The game's picture sheets: the room pictures, the sprite sheet the rooms draw
// their pieces from, the object sheet (bag, pockets, exit door) and the icons
// of the objects held in hand.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/controles.h"
#include "platform/image.h"

namespace vorgal {

class Planches {
 public:
  explicit Planches(std::filesystem::path datas1) : datas1_(std::move(datas1)) {}

  // datas1/<nom>.png
  std::optional<Image> charger(const std::string& nom) const;
  // The two sheets (read once) and the icons, read again for each new game.
  void charger_planches();
  // Room n's picture becomes the clean room picture; each is decoded once.
  const Image& poser_salle(int n);

  Image& decor() { return decor_; }
  const Image& decor() const { return decor_; }
  const Image& sprites() const { return sprites_; }
  Image cellule_objets(const Rect& r) const { return objets_.decoupe(r); }
  const Image* icone(int objet) const;

  // A piece of the sprite sheet into a control, as it is: the control takes its size.
  void opaque(Controle& c, const Rect& source) const;
  // A piece over the clean room under the control, white left out.
  void calque(Controle& c, const Rect& source) const;

 private:
  std::filesystem::path datas1_;
  Image decor_, sprites_, objets_;
  std::map<int, Image> salles_;
  std::map<int, Image> icones_;
};

}  // namespace vorgal
