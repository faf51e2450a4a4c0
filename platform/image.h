#pragma once
// RGBA pictures and the few copies the game needs, in plain C++ so that both
// backends and the tests share one drawing code.
#include <cstdint>
#include <memory>
#include <vector>

namespace vorgal {

// 0xAARRGGBB, the layout the SDL backend uploads as ARGB8888.
using Pixel = std::uint32_t;

constexpr Pixel rgb(int r, int g, int b) {
  return 0xFF000000u | (static_cast<Pixel>(r & 0xFF) << 16) | (static_cast<Pixel>(g & 0xFF) << 8) |
         static_cast<Pixel>(b & 0xFF);
}
constexpr Pixel BLANC = rgb(255, 255, 255);
constexpr Pixel NOIR = rgb(0, 0, 0);
// Deep enough to read on the parchment's darkest grain at 4.5 : 1 or more.
constexpr Pixel BLEU = rgb(0, 0, 200);
constexpr Pixel ROUGE = rgb(140, 0, 0);
constexpr Pixel TRANSPARENT = 0x00000000u;

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool contient(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  bool vide() const { return w <= 0 || h <= 0; }
  bool operator==(const Rect&) const = default;
};

Rect intersection(const Rect& a, const Rect& b);

// Copies share their pixels until one of them is written to, so that a room picture
// can stand as the clean background, the window's surface and a cache at once.
class Image {
 public:
  Image() = default;
  Image(int w, int h, Pixel fond = TRANSPARENT);

  int largeur() const { return w_; }
  int hauteur() const { return h_; }
  bool vide() const { return w_ == 0 || h_ == 0; }
  Pixel at(int x, int y) const { return (*px_)[static_cast<std::size_t>(y) * w_ + x]; }
  void set(int x, int y, Pixel p) { donnees()[static_cast<std::size_t>(y) * w_ + x] = p; }
  const Pixel* donnees() const { return px_ ? px_->data() : nullptr; }
  Pixel* donnees() {
    detacher();
    return px_ ? px_->data() : nullptr;
  }
  Pixel* ligne(int y) { return donnees() + static_cast<std::size_t>(y) * w_; }
  const Pixel* ligne(int y) const { return donnees() + static_cast<std::size_t>(y) * w_; }
  bool operator==(const Image& o) const;

  void remplir(const Rect& r, Pixel p);
  // A w x h cut of this picture; parts outside it come out transparent.
  Image decoupe(const Rect& r) const;

 private:
  void detacher() {
    if (px_ && px_.use_count() > 1) px_ = std::make_shared<std::vector<Pixel>>(*px_);
  }
  int w_ = 0, h_ = 0;
  std::shared_ptr<std::vector<Pixel>> px_;
};

// Opaque copy of src's rectangle `depuis` to (x, y) of dst, clipped to dst.
void copier(const Image& src, const Rect& depuis, Image& dst, int x, int y);
// Every pixel of src lands at (x + i, y + j) of dst unless it is exactly `cle`.
void copier_transparent(const Image& src, Image& dst, int x, int y, Pixel cle);
// Alpha-blended copy, for text and for pictures that carry transparency.
void melanger(const Image& src, const Rect& depuis, Image& dst, int x, int y);

}  // namespace vorgal
