#pragma once
// What the board and the three challenge windows share: their frame, their
// word lists, their captions and pictures.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/bourse.h"
#include "core/jeu.h"

namespace vorgal::epreuves {

// Every window of the temple is a 600 x 400 panel over the top of the main window.
constexpr Rect CADRE{0, 0, 600, 400};
// Shown where the shared background picture is missing.
constexpr Pixel PARCHEMIN = rgb(222, 210, 178);

// One item a line, UTF-8; a missing file gives an empty list.
std::vector<std::string> lire_liste(const std::filesystem::path& fichier);
// Item `position` of a list closed by "FIN". At "FIN" (or past the end, as a
// hand-edited save could ask) the position starts again at 0.
std::string item(const std::vector<std::string>& liste, std::int16_t& position);
// The text split at its first n commas: n + 1 parts, the last one runs to the end.
std::vector<std::string> couper(const std::string& texte, int n);
// The letters of a word, one UTF-8 character each.
std::vector<std::string> lettres(const std::string& mot);
// The word without its accents, Œ and Æ written out: "CŒUR" gives "COEUR". What the lists
// accent is compared so, since a note or a tile has none.
std::string sans_accents(const std::string& mot);

// Another real word a press of the extra letter or of the music of words may make, as the
// list autres_mots.txt spells it; a rare one is praised with less fuss.
struct AutreMot {
  std::string ecrit;
  bool rare = false;
};
// The entry of the list that is `mot` but for its accents.
std::optional<AutreMot> autre_mot(const std::vector<std::string>& liste, const std::string& mot);

// The words in an order fixed by `graine` (an item's position): every run, and the recorded
// games, lay out an item the same way.
void melanger(std::vector<std::string>& mots, int graine);

Controle& label(Fenetre& f, const std::string& nom, int index, Rect r, Pixel couleur, Police p,
                Alignement a = Alignement::centre);
// A picture on a control. A picture of another size than the control resizes
// it around the control's centre, so that a name or a button is never cut.
void poser_image(Controle& c, const std::optional<Image>& image);
// The shared background, taken when the window first opens (the main window has loaded it by then).
void habiller(Jeu& j, Fenetre& f);

}  // namespace vorgal::epreuves
