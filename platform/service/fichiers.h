#pragma once
// The player's files on a disk: what every backend with a file system shares.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vorgal {

// Writes a sibling temporary file, pushes it to the disk, renames it over the target, then pushes
// the folder: a crash or a full disk leaves the earlier file as it was. false: nothing was written.
bool ecrire_durablement(const std::filesystem::path& cible, std::string_view octets);
// At most `max` bytes from the start of the file; nullopt when it cannot be opened.
std::optional<std::string> lire_debut(const std::filesystem::path& fichier, std::size_t max);
// Whether this user may create files in the folder; a missing folder or a file cannot take any.
bool dossier_inscriptible(const std::filesystem::path& dossier);

}  // namespace vorgal
