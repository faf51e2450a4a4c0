#pragma once
// The window's size on the player's screen: whole multiples of the canvas keep its pixels square.
namespace vorgal {

struct Taille {
  int l = 0, h = 0;
  bool operator==(const Taille&) const = default;
};

// The first window: the largest whole multiple of the canvas that fits the screen's usable area
// (the canvas itself on a smaller screen).
Taille taille_initiale(Taille utile);
// The size the player left last time, when the usable area shows it whole and it holds the canvas;
// otherwise (another screen since, a damaged settings file) the first window's size.
Taille taille_a_rendre(Taille gardee, Taille utile);

}  // namespace vorgal
