#pragma once
// The player's files on a disk: what every backend with a file system shares.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vorgal {

// When a file was last written, in local time, as a player reads a date.
struct DateLocale {
  int annee = 0, mois = 0, jour = 0, heure = 0, minute = 0;
  bool operator==(const DateLocale&) const = default;
};

// Writes a sibling temporary file, pushes it to the disk, renames it over the target, then pushes
// the folder: a crash or a full disk leaves the earlier file as it was. false: nothing was written.
bool ecrire_durablement(const std::filesystem::path& cible, std::string_view octets);
// At most `max` bytes from the start of the file; nullopt when it cannot be opened.
std::optional<std::string> lire_debut(const std::filesystem::path& fichier, std::size_t max);
// When the file was last written; nullopt when there is no such file.
std::optional<DateLocale> date_de(const std::filesystem::path& fichier);
// Removes the file; true when it is gone (or was never there).
bool effacer(const std::filesystem::path& fichier);
// Whether this user may create files in the folder; a missing folder or a file cannot take any.
bool dossier_inscriptible(const std::filesystem::path& dossier);

}  // namespace vorgal
