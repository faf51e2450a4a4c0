// The five slots and the game kept between two sessions: one file each, written whole or not at all.
// A build keeps them in its datas2 (the player's folder when datas2 is read-only); an installed game
// keeps them in the player's folder, and still reads those an earlier version left in its datas2.
#include <system_error>

#include "core/jeu.h"
#include "saves/sauvegarde.h"

namespace vorgal {

namespace {

namespace fs = std::filesystem;

// A save file is a few kilobytes; nothing beyond this is worth reading.
constexpr std::size_t LIMITE_LECTURE = 1 << 20;

bool emplacement_valide(int k) { return k >= 0 && k < NB_EMPLACEMENTS; }

fs::path datas2_de(Plateforme& p) { return p.dossier() / "datas2"; }

}  // namespace

std::string nom_emplacement(int emplacement) { return std::to_string(emplacement) + ".sav"; }

fs::path dossier_sauvegardes(Plateforme& p) {
  const fs::path joueur = p.dossier_joueur();
  // The installation belongs to the package manager, even for a root player.
  if (p.donnees_installees()) return joueur;
  const fs::path datas2 = datas2_de(p);
  if (p.peut_ecrire(datas2)) return datas2;
  return joueur.empty() ? datas2 : joueur;
}

fs::path dossier_sauvegardes(Jeu& j) { return dossier_sauvegardes(j.plateforme()); }

fs::path fichier_de_partie(Plateforme& p, const std::string& nom) {
  const fs::path dossier = dossier_sauvegardes(p);
  if (!dossier.empty() && p.date_fichier(dossier / nom)) return dossier / nom;
  // A game saved by an earlier version into the installed datas2: still the player's.
  if (p.donnees_installees() && p.date_fichier(datas2_de(p) / nom)) return datas2_de(p) / nom;
  return dossier.empty() ? fs::path{} : dossier / nom;
}

std::optional<std::string> lire_partie(Plateforme& p, const std::string& nom) {
  const fs::path f = fichier_de_partie(p, nom);
  if (f.empty()) return std::nullopt;
  return p.lire_fichier(f, LIMITE_LECTURE);
}

bool ecrire_partie(Plateforme& p, const std::string& nom, std::string_view octets, Attente attente) {
  const fs::path dossier = dossier_sauvegardes(p);
  if (dossier.empty()) return false;  // installed, and no home to save into
  // The player's folder appears with the first save, not before; datas2 is never made here.
  std::error_code ec;
  if (dossier != datas2_de(p)) fs::create_directories(dossier, ec);
  if (attente == Attente::ecriture) return p.ecrire_fichier(dossier / nom, octets);
  p.ecrire_fichier_sans_attendre(dossier / nom, std::string(octets));
  return true;
}

fs::path fichier_emplacement(Jeu& j, int emplacement) {
  return fichier_de_partie(j.plateforme(), nom_emplacement(emplacement));
}

bool emplacement_occupe(Jeu& j, int emplacement) {
  if (!emplacement_valide(emplacement)) return false;
  const fs::path f = fichier_emplacement(j, emplacement);
  return !f.empty() && j.plateforme().date_fichier(f).has_value();
}

std::optional<ApercuEmplacement> apercu_emplacement(Jeu& j, int emplacement) {
  if (!emplacement_valide(emplacement)) return std::nullopt;
  const fs::path f = fichier_emplacement(j, emplacement);
  if (f.empty()) return std::nullopt;
  const auto date = j.plateforme().date_fichier(f);
  if (!date) return std::nullopt;
  ApercuEmplacement a{nullptr, *date};
  if (const auto octets = j.plateforme().lire_fichier(f, LIMITE_LECTURE))
    if (const auto lu = analyser_sauvegarde(*octets)) a.salle = j.module(lu->contenu.salle);
  return a;
}

bool ecrire_sauvegarde(Jeu& j, int emplacement) {
  if (!emplacement_valide(emplacement)) return false;
  j.son().reseme_horloge();
  const std::string octets = composer_sauvegarde(Sauvegarde::de(j.etat()), j.hasard());
  return ecrire_partie(j.plateforme(), nom_emplacement(emplacement), octets);
}

ResultatLecture charger_partie(Jeu& j, const std::string& nom) {
  const auto octets = lire_partie(j.plateforme(), nom);
  if (!octets) return ResultatLecture::refusee;
  // Into a record first: a file refused halfway must not leave half a game behind.
  const auto lu = analyser_sauvegarde(*octets);
  if (!lu || !j.module(lu->contenu.salle)) return ResultatLecture::refusee;
  lu->contenu.appliquer(j.etat());
  return lu->coherent ? ResultatLecture::chargee : ResultatLecture::trafiquee;
}

ResultatLecture lire_sauvegarde(Jeu& j, int emplacement) {
  if (!emplacement_valide(emplacement)) return ResultatLecture::refusee;
  return charger_partie(j, nom_emplacement(emplacement));
}

}  // namespace vorgal
