#pragma once
// The rooms of the game: each describes itself in its module (core/jeu.h); the table lists them.
#include <span>

#include "core/jeu.h"

namespace vorgal::salles {
// Every room's module, for Jeu's constructor and the tools that play the game.
std::span<const ModuleSalle* const> table();
}  // namespace vorgal::salles
