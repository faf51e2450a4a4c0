#include "core/reglages.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/service/fichiers.h"

namespace vorgal {

namespace {
// A whole number within [min, max], or nothing.
bool lire_entier(const std::string& s, int min, int max, int& sortie) {
  int v = 0;
  const auto [fin, err] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (err != std::errc() || fin != s.data() + s.size() || v < min || v > max) return false;
  sortie = v;
  return true;
}
bool lire_oui_non(const std::string& s, bool& sortie) {
  if (s != "oui" && s != "non") return false;
  sortie = s == "oui";
  return true;
}
}  // namespace

Reglages lire_reglages(const std::filesystem::path& fichier) {
  Reglages r;
  // The file is a few short lines: whatever lies beyond is not the game's.
  std::istringstream in(lire_debut(fichier, Reglages::TAILLE_MAX_FICHIER).value_or(""));
  for (std::string ligne; std::getline(in, ligne);) {
    const auto egal = ligne.find('=');
    if (egal == std::string::npos) continue;
    const std::string nom = ligne.substr(0, egal), valeur = ligne.substr(egal + 1);
    if (nom == "voix")
      lire_oui_non(valeur, r.voix);
    else if (nom == "volume")
      lire_entier(valeur, 0, Reglages::VOLUME_MAX, r.volume);
    else if (nom == "muet")
      lire_oui_non(valeur, r.muet);
    else if (nom == "plein_ecran")
      lire_oui_non(valeur, r.plein_ecran);
    else if (nom == "largeur")
      lire_entier(valeur, 0, 16384, r.largeur);
    else if (nom == "hauteur")
      lire_entier(valeur, 0, 16384, r.hauteur);
  }
  return r;
}

bool ecrire_reglages(const std::filesystem::path& fichier, const Reglages& r) {
  std::error_code err;
  std::filesystem::create_directories(fichier.parent_path(), err);
  const std::filesystem::path tmp = fichier.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    const auto on = [](bool b) { return b ? "oui" : "non"; };
    out << "voix=" << on(r.voix) << "\nvolume=" << r.volume << "\nmuet=" << on(r.muet)
        << "\nplein_ecran=" << on(r.plein_ecran) << "\nlargeur=" << r.largeur << "\nhauteur=" << r.hauteur << "\n";
    if (!out.flush()) return false;
  }
  std::filesystem::rename(tmp, fichier, err);
  if (!err) return true;
  std::filesystem::remove(tmp, err);
  return false;
}

}  // namespace vorgal
