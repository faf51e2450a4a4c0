/*
 * Rectangle and pixel operations for pictures whose buffers are shared between copies until
 * written. Each copy routine first runs the source and destination through `cadrer`, so its loops
 * only touch pixels inside both pictures. Writes go through the non-const `ligne()`/`donnees()`,
 * which give a shared buffer its own copy before the first change.
 */
#include "platform/image.h"

#include <algorithm>
#include <cstring>

namespace vorgal {

Rect intersection(const Rect& a, const Rect& b) {
  const int x1 = std::max(a.x, b.x), y1 = std::max(a.y, b.y);
  const int x2 = std::min(a.x + a.w, b.x + b.w), y2 = std::min(a.y + a.h, b.y + b.h);
  // An empty or disjoint overlap gives `{0,0,0,0}`, whose `vide()` is true. For example, {0,0,4,4}
  // and {4,0,2,2} give x1 = x2 = 4.
  if (x2 <= x1 || y2 <= y1) return {};
  return {x1, y1, x2 - x1, y2 - y1};
}

Image::Image(int w, int h, Pixel fond)
    : w_(std::max(w, 0)),
      h_(std::max(h, 0)),
      px_(std::make_shared<std::vector<Pixel>>(static_cast<std::size_t>(w_) * h_, fond)) {}

bool Image::operator==(const Image& o) const {
  if (w_ != o.w_ || h_ != o.h_) return false;
  // The same buffer, or a zero-sized picture (including a default one with no buffer), is equal
  // without reading any pixels.
  if (px_ == o.px_ || vide()) return true;
  return *px_ == *o.px_;
}

void Image::remplir(const Rect& r, Pixel p) {
  const Rect c = intersection(r, {0, 0, w_, h_});
  for (int y = c.y; y < c.y + c.h; ++y) std::fill_n(ligne(y) + c.x, c.w, p);
}

Image Image::decoupe(const Rect& r) const {
  // The result starts transparent, so any part of `r` that falls outside this picture stays
  // transparent.
  Image out(r.w, r.h);
  copier(*this, r, out, 0, 0);
  return out;
}

namespace {
// Clips a copy of `depuis` (in src) to (x, y) in dst; returns false when nothing is left.
bool cadrer(const Image& src, Rect& depuis, const Image& dst, int& x, int& y) {
  Rect s = intersection(depuis, {0, 0, src.largeur(), src.hauteur()});
  // The destination moves by as much as the source lost. A `depuis.x` of -3 clipped to 0 moves x
  // by +3.
  x += s.x - depuis.x;
  y += s.y - depuis.y;
  const Rect d = intersection({x, y, s.w, s.h}, {0, 0, dst.largeur(), dst.hauteur()});
  if (d.vide()) return false;
  // The destination clip is mapped back onto the source.
  depuis = {s.x + (d.x - x), s.y + (d.y - y), d.w, d.h};
  x = d.x;
  y = d.y;
  return true;
}
}  // namespace

void copier(const Image& src, const Rect& depuis, Image& dst, int x, int y) {
  Rect s = depuis;
  if (!cadrer(src, s, dst, x, y)) return;
  for (int j = 0; j < s.h; ++j) std::memcpy(dst.ligne(y + j) + x, src.ligne(s.y + j) + s.x, sizeof(Pixel) * s.w);
}

void copier_transparent(const Image& src, Image& dst, int x, int y, Pixel cle) {
  Rect s{0, 0, src.largeur(), src.hauteur()};
  if (!cadrer(src, s, dst, x, y)) return;
  for (int j = 0; j < s.h; ++j) {
    const Pixel* a = src.ligne(s.y + j) + s.x;
    Pixel* b = dst.ligne(y + j) + x;
    for (int i = 0; i < s.w; ++i)
      if (a[i] != cle) b[i] = a[i];
  }
}

void melanger(const Image& src, const Rect& depuis, Image& dst, int x, int y) {
  Rect s = depuis;
  if (!cadrer(src, s, dst, x, y)) return;
  for (int j = 0; j < s.h; ++j) {
    const Pixel* a = src.ligne(s.y + j) + s.x;
    Pixel* b = dst.ligne(y + j) + x;
    for (int i = 0; i < s.w; ++i) {
      const Pixel p = a[i];
      const unsigned al = p >> 24;
      if (al == 0) continue;
      if (al == 255) {
        b[i] = p;
        continue;
      }
      const Pixel q = b[i];
      auto canal = [&](int sh) {
        const unsigned cs = (p >> sh) & 0xFF, cd = (q >> sh) & 0xFF;
        // Rounded blend. For al=128, cs=255, cd=0: (32640+127)/255 = 128. The result is always
        // written opaque.
        return ((cs * al + cd * (255 - al) + 127) / 255) << sh;
      };
      b[i] = 0xFF000000u | canal(16) | canal(8) | canal(0);
    }
  }
}

}  // namespace vorgal
