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

// How the canvas is shown in an area (a window, a full screen, the page's frame): the picture's size,
// centred, and whether it is smoothed.
struct Cadrage {
  Taille image;
  bool lisse = false;
  bool operator==(const Cadrage&) const = default;
};
// Whole steps keep the pixels square as long as they leave at most a quarter of the room the picture
// could fill empty. Beyond that (a 1280 x 800 frame would show the canvas once, in a third of it), on an area
// smaller than the canvas, or when asked (F10; a touch screen, where fingers need every bit of
// the picture), the picture fills the area, its aspect kept, smoothed.
Cadrage cadrage(Taille utile, bool remplir);

}  // namespace vorgal
