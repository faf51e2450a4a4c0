#pragma once
// A rectangle of the sprite sheet: x2 and y2 are one past the last column and row.

namespace vorgal {

struct Piece {
  int x1, y1, x2, y2;
  constexpr int largeur() const { return x2 - x1; }
  constexpr int hauteur() const { return y2 - y1; }
};

}  // namespace vorgal
