// The five slots: one file each, written whole or not at all. A build keeps them in its datas2
// (the player's folder when datas2 is read-only); an installed game keeps them in the player's
// folder, and still reads those an earlier version left in its datas2.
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
  const fs::path joueur = j.plateforme().dossier_joueur();
  // The installation belongs to the package manager, even for a root player.
  if (j.plateforme().donnees_installees()) return joueur;
  const fs::path datas2 = j.datas2();
  if (inscriptible(datas2)) return datas2;
  return joueur.empty() ? datas2 : joueur;
}

fs::path fichier_emplacement(Jeu& j, int emplacement) {
  const std::string nom = std::to_string(emplacement) + ".sav";
  const fs::path dossier = dossier_sauvegardes(j);
  std::error_code ec;
  if (!dossier.empty() && fs::exists(dossier / nom, ec)) return dossier / nom;
  // A game saved by an earlier version into the installed datas2: still the player's.
  if (j.plateforme().donnees_installees() && fs::exists(j.datas2() / nom, ec)) return j.datas2() / nom;
  return dossier.empty() ? fs::path{} : dossier / nom;
}

bool emplacement_occupe(Jeu& j, int emplacement) {
  if (!emplacement_valide(emplacement)) return false;
  const fs::path f = fichier_emplacement(j, emplacement);
  std::error_code ec;
  return !f.empty() && fs::exists(f, ec);
}

bool ecrire_sauvegarde(Jeu& j, int emplacement) {
  if (!emplacement_valide(emplacement)) return false;
  j.son().reseme_horloge();
  const std::string octets = composer_sauvegarde(Sauvegarde::de(j.etat()), j.hasard());
  const fs::path dossier = dossier_sauvegardes(j);
  if (dossier.empty()) return false;  // installed, and no home to save into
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
