#pragma once
// The companion's hints: from the flags and the bag, the next step of the game to suggest, with
// three levels of text (where to look, what to use, the exact action). Pure: no window, no Jeu.
#include <array>
#include <cstdint>
#include <optional>

#include "core/etat.h"

namespace vorgal::indices {

enum class Geste : std::uint8_t { appuyer, poser };  // press the zone; put object `objet` on the zone

// What the third level says to do, in room `salle`. A player elsewhere walks there first, by the
// passages open in that state.
struct Action {
  int salle;
  Geste geste;
  int zone;
  int objet = 0;
  int fois = 1;  // presses in a row on the zone
};

struct Indice {
  int rang;                   // the step: the levels start again when it changes. Rows that carry on one
                              // step (wake someone, then give) share it, so that the levels go on.
  std::array<int, 3> textes;  // level 1, 2, 3 text ids
  Action action;
};

// The hint for this state, or nothing once the game is won. Reads the state only through e.salle,
// e.drapeaux[...], e.poches.contient(o) and e.poches.pleine(), so that a watcher learns what a hint
// depends on. Where several steps are open, the one in the room nearest to e.salle (rooms as the
// passages join them) comes first, then the game's order.
//
// One row reads e.score as well: coins too short for what is asked, the temple earns them. Whoever
// plays with a purse that pays for everything never meets it, so it is never the only way on.
std::optional<Indice> pour(const Etat& e);

// Whether some step of the table looks at flag k: the game's chains, not a window's light or a
// diary's page. A player who changes none of them for long is offered a hint.
bool de_chaine(std::size_t k);

}  // namespace vorgal::indices
