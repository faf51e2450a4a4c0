#pragma once
// The browser fetches the rooms' pictures and the sounds behind the intro: a picture the game
// asks for sooner is waited for, while the page tells the player the manor is still arriving.
#include <filesystem>

namespace vorgal {

// Returns once the file is in memory, or once every package has arrived without it.
void attendre_donnee(const std::filesystem::path& fichier);

}  // namespace vorgal
