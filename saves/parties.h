#pragma once
// "Mes parties": every game a player has saved (the five slots and the game kept between two
// sessions) in one file, to keep them safe from a browser that clears its storage, or to carry
// them to another device. The format and its checks are the game's, whatever the backend.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorgal {

// The names a games file may hold, as the saves folder names them.
std::vector<std::string> noms_des_parties();

struct FichierDePartie {
  std::string nom;
  std::string octets;
  bool operator==(const FichierDePartie&) const = default;
};

// Far above seven saves of a few kilobytes: anything larger is not one of ours.
constexpr std::size_t TAILLE_MAX_PARTIES = 256 * 1024;

std::string composer_parties(const std::vector<FichierDePartie>& fichiers);

struct LectureParties {
  std::vector<FichierDePartie> fichiers;
  std::string refus;  // empty when the file is whole and every game in it loads
};
// Checks the whole file: its layout, its names, and each game through the save reader (with the
// rooms this game has). Nothing is taken from a file refused anywhere.
LectureParties lire_parties(std::string_view octets, const std::function<bool(int salle)>& salle_connue);

// The games of a saves folder, each read through `lire` (nullopt: that one is not there).
std::string exporter_parties(const std::function<std::optional<std::string>(const std::string& nom)>& lire);
// Checks the whole file first, then writes each game it holds through `ecrire`. Returns "" when every
// game was written, else what the player is told; the games the file does not hold are left alone.
std::string importer_parties(std::string_view octets, const std::function<bool(int salle)>& salle_connue,
                             const std::function<bool(const std::string& nom, std::string_view octets)>& ecrire);

}  // namespace vorgal
