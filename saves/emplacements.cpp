// The five slots: one file each in datas2, written whole or not at all.
#include <cstdio>
#include <fstream>
#include <system_error>

#include "core/jeu.h"
#include "saves/sauvegarde.h"

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace vorgal {

namespace {

namespace fs = std::filesystem;

// A save file is a few kilobytes; nothing beyond this is worth reading.
constexpr std::streamsize LIMITE_LECTURE = 1 << 20;

bool emplacement_valide(int k) { return k >= 0 && k < NB_EMPLACEMENTS; }

// Writes a sibling temporary file, pushes it to the disk, then renames it over
// the target: a crash or a full disk leaves the earlier file as it was.
bool remplacer_fichier(const fs::path& cible, const std::string& octets) {
  fs::path provisoire = cible;
  provisoire += ".tmp";
  std::FILE* f = std::fopen(provisoire.string().c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(octets.data(), 1, octets.size(), f) == octets.size();
  ok = std::fflush(f) == 0 && ok;
#if defined(__unix__) || defined(__APPLE__)
  ok = ::fsync(::fileno(f)) == 0 && ok;
#endif
  ok = std::fclose(f) == 0 && ok;
  std::error_code ec;
  if (ok) fs::rename(provisoire, cible, ec);
  if (!ok || ec) {
    fs::remove(provisoire, ec);
    return false;
  }
  return true;
}

}  // namespace

fs::path fichier_emplacement(Jeu& j, int emplacement) { return j.datas2() / (std::to_string(emplacement) + ".sav"); }

bool emplacement_occupe(Jeu& j, int emplacement) {
  if (!emplacement_valide(emplacement)) return false;
  std::error_code ec;
  return fs::exists(fichier_emplacement(j, emplacement), ec);
}

bool ecrire_sauvegarde(Jeu& j, int emplacement) {
  if (!emplacement_valide(emplacement)) return false;
  j.reseme_horloge();
  const std::string octets = composer_sauvegarde(Sauvegarde::de(j.etat()), j.hasard());
  return remplacer_fichier(fichier_emplacement(j, emplacement), octets);
}

ResultatLecture lire_sauvegarde(Jeu& j, int emplacement) {
  if (!emplacement_valide(emplacement)) return ResultatLecture::refusee;
  std::ifstream f(fichier_emplacement(j, emplacement), std::ios::binary);
  if (!f) return ResultatLecture::refusee;
  std::string octets(static_cast<std::size_t>(LIMITE_LECTURE), '\0');
  f.read(octets.data(), LIMITE_LECTURE);
  octets.resize(static_cast<std::size_t>(f.gcount()));
  // Into a record first: a file refused halfway must not leave half a game behind.
  const auto lu = analyser_sauvegarde(octets);
  if (!lu) return ResultatLecture::refusee;
  lu->contenu.appliquer(j.etat());
  return lu->coherent ? ResultatLecture::chargee : ResultatLecture::trafiquee;
}

}  // namespace vorgal
