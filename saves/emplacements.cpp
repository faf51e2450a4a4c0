// The five slots: one file each in datas2 (or in the player's folder when datas2
// is read-only), written whole or not at all.
#include <cstdio>
#include <fstream>
#include <system_error>

#include "core/jeu.h"
#include "saves/sauvegarde.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vorgal {

namespace {

namespace fs = std::filesystem;

// A save file is a few kilobytes; nothing beyond this is worth reading.
constexpr std::streamsize LIMITE_LECTURE = 1 << 20;

bool emplacement_valide(int k) { return k >= 0 && k < NB_EMPLACEMENTS; }

// The rename lives in the folder: until the folder reaches the disk, a power cut may
// bring back the old file. A failure here loses nothing that was promised, so it is not reported.
void synchroniser_dossier([[maybe_unused]] const fs::path& dossier) {
#if defined(__unix__) || defined(__APPLE__)
  const int d = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY);
  if (d < 0) return;
  ::fsync(d);
  ::close(d);
#endif
}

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
  synchroniser_dossier(cible.parent_path());
  return true;
}

// Whether this user may create files in the folder; a missing folder or a file cannot take saves.
bool inscriptible(const fs::path& dossier) {
  std::error_code ec;
  if (!fs::is_directory(dossier, ec)) return false;
#if defined(__unix__) || defined(__APPLE__)
  return ::access(dossier.c_str(), W_OK) == 0;
#else
  return true;
#endif
}

}  // namespace

fs::path dossier_sauvegardes(Jeu& j) {
  const fs::path datas2 = j.datas2();
  if (inscriptible(datas2)) return datas2;
  const fs::path joueur = j.plateforme().dossier_joueur();
  return joueur.empty() ? datas2 : joueur;
}

fs::path fichier_emplacement(Jeu& j, int emplacement) {
  return dossier_sauvegardes(j) / (std::to_string(emplacement) + ".sav");
}

bool emplacement_occupe(Jeu& j, int emplacement) {
  if (!emplacement_valide(emplacement)) return false;
  std::error_code ec;
  return fs::exists(fichier_emplacement(j, emplacement), ec);
}

bool ecrire_sauvegarde(Jeu& j, int emplacement) {
  if (!emplacement_valide(emplacement)) return false;
  j.son().reseme_horloge();
  const std::string octets = composer_sauvegarde(Sauvegarde::de(j.etat()), j.hasard());
  const fs::path dossier = dossier_sauvegardes(j);
  // The player's folder appears with the first save, not before; datas2 is never made here.
  std::error_code ec;
  if (dossier != j.datas2()) fs::create_directories(dossier, ec);
  return remplacer_fichier(dossier / (std::to_string(emplacement) + ".sav"), octets);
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
