#pragma once
// The rooms of the game: each describes itself in its module (core/jeu.h), and the table lists them.
#include <span>

#include "core/jeu.h"

namespace vorgal {
namespace salles {
// Every room's module, for Jeu's constructor, the loader and the tools.
std::span<const ModuleSalle* const> table();
}  // namespace salles
namespace devant_maison {
extern const ModuleSalle MODULE;
}
namespace cave_trolls {
extern const ModuleSalle MODULE;
}
namespace salon {
extern const ModuleSalle MODULE;
}
namespace biblio {
extern const ModuleSalle MODULE;
}
namespace couloir {
extern const ModuleSalle MODULE;
}
namespace chambre {
extern const ModuleSalle MODULE;
}
namespace monde {
extern const ModuleSalle MODULE;
}
}  // namespace vorgal
