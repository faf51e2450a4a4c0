#pragma once
// The player's settings, kept between games in a small text file of "name=value" lines.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/ressources.h"

namespace vorgal {

struct Reglages {
  static constexpr int VOLUME_MAX = 100, PAS_VOLUME = 10;
  // How the typed lines come: letter by letter, quickly, or whole.
  enum class Lecture { lente, rapide, immediate };
  static constexpr std::size_t TAILLE_MAX_FICHIER = 4096;
  bool voix = false;
  int volume = VOLUME_MAX;
  bool muet = false;
  bool plein_ecran = false;
  int largeur = 0, hauteur = 0;  // the window's size; 0: the game's own
  Lecture lecture = Lecture::lente;
  Famille police = Famille::ordinaire;
  bool operator==(const Reglages&) const = default;
};

// A missing file, or a line that cannot be read, leaves the defaults for what it would have set;
// only the file's first TAILLE_MAX_FICHIER bytes are read.
Reglages analyser_reglages(std::string_view texte);
Reglages lire_reglages(const std::filesystem::path& fichier);
// The file's lines, which the game writes through the platform like every file of the player's.
std::string composer_reglages(const Reglages& r);

}  // namespace vorgal
