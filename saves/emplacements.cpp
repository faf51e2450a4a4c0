// The five slots: one file each, written whole or not at all. A build keeps them in its datas2
// (the player's folder when datas2 is read-only); an installed game keeps them in the player's
// folder, and still reads those an earlier version left in its datas2.
#include <system_error>

#include "core/jeu.h"
#include "saves/sauvegarde.h"

namespace vorgal {

namespace {

namespace fs = std::filesystem;

// A save file is a few kilobytes; nothing beyond this is worth reading.
constexpr std::size_t LIMITE_LECTURE = 1 << 20;

bool emplacement_valide(int k) { return k >= 0 && k < NB_EMPLACEMENTS; }

}  // namespace

fs::path dossier_sauvegardes(Jeu& j) {
  const fs::path joueur = j.plateforme().dossier_joueur();
  // The installation belongs to the package manager, even for a root player.
  if (j.plateforme().donnees_installees()) return joueur;
  const fs::path datas2 = j.datas2();
  if (j.plateforme().peut_ecrire(datas2)) return datas2;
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
  return j.plateforme().ecrire_fichier(dossier / (std::to_string(emplacement) + ".sav"), octets);
}

ResultatLecture lire_sauvegarde(Jeu& j, int emplacement) {
  if (!emplacement_valide(emplacement)) return ResultatLecture::refusee;
  const auto octets = j.plateforme().lire_fichier(fichier_emplacement(j, emplacement), LIMITE_LECTURE);
  if (!octets) return ResultatLecture::refusee;
  // Into a record first: a file refused halfway must not leave half a game behind.
  const auto lu = analyser_sauvegarde(*octets);
  if (!lu || !j.module(lu->contenu.salle)) return ResultatLecture::refusee;
  lu->contenu.appliquer(j.etat());
  return lu->coherent ? ResultatLecture::chargee : ResultatLecture::trafiquee;
}

}  // namespace vorgal
