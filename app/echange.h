#pragma once
// "Mes parties" between the saves and one games file: the desktop program's --exporter and
// --importer, and the page's download and upload (the page lays the files out in memory for it).
#include <filesystem>
#include <string>
#include <string_view>

namespace vorgal {

class Plateforme;

// Every game where the platform keeps them, in one file.
std::string exporter_parties(Plateforme& p);
// Checks the whole file against this game's rooms, then writes its games where the platform keeps
// them. "" when they are all in; else what the player is told (a refused file writes nothing).
std::string importer_parties(Plateforme& p, std::string_view octets);

// The same between a folder of plain files and a file.
bool exporter_dossier(const std::filesystem::path& dossier, const std::filesystem::path& sortie);
std::string importer_dans(const std::filesystem::path& entree, const std::filesystem::path& dossier);

}  // namespace vorgal
