#include "platform/dossiers.h"

#include <system_error>

namespace vorgal {

namespace fs = std::filesystem;

namespace {

// datas1 is the one folder the game cannot start without: its pictures.
bool tient_les_donnees(const fs::path& d) {
  std::error_code ec;
  return fs::is_directory(d / "datas1", ec);
}

// The XDG rule: an unset, empty or relative variable counts as absent.
std::optional<fs::path> absolu(const char* valeur) {
  if (!valeur || !*valeur) return std::nullopt;
  const fs::path p = valeur;
  if (!p.is_absolute()) return std::nullopt;
  return p;
}

}  // namespace

std::optional<fs::path> trouver_donnees(const fs::path& programme) {
  if (tient_les_donnees(programme)) return programme;
  const fs::path installe = (programme / ".." / "share" / "vorgal").lexically_normal();
  if (tient_les_donnees(installe)) return installe;
  return std::nullopt;
}

fs::path dossier_joueur_xdg(const char* xdg_data_home, const char* home) {
  if (const auto xdg = absolu(xdg_data_home)) return *xdg / "vorgal";
  if (const auto maison = absolu(home)) return *maison / ".local" / "share" / "vorgal";
  return {};
}

fs::path dossier_reglages_xdg(const char* xdg_config_home, const char* home) {
  if (const auto xdg = absolu(xdg_config_home)) return *xdg / "vorgal";
  if (const auto maison = absolu(home)) return *maison / ".config" / "vorgal";
  return {};
}

}  // namespace vorgal
