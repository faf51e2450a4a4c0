/*
 * Wires the games-file export and import to two stores: the platform's own save place, and a plain
 * folder read and written through the file service. Each exporter hands the shared exporter a
 * reader that fetches one game by name. Each importer hands the shared importer the room check
 * salle_connue and a writer for one game.
 */
#include "app/echange.h"

#include <system_error>

#include "platform/plateforme.h"
#include "platform/service/fichiers.h"
#include "rooms/salles.h"
#include "saves/parties.h"
#include "saves/sauvegarde.h"

namespace vorgal {

namespace {

// True when the room table has a room numbered n. The importer uses it to check each game's room
// against this build's rooms.
bool salle_connue(int n) { return trouver_salle(salles::table(), n) != nullptr; }

}  // namespace

std::string exporter_parties(Plateforme& p) {
  return exporter_parties([&](const std::string& nom) { return lire_partie(p, nom); });
}

std::string importer_parties(Plateforme& p, std::string_view octets) {
  return importer_parties(octets, salle_connue, [&](const std::string& nom, std::string_view contenu) {
    return ecrire_partie(p, nom, contenu);
  });
}

bool exporter_dossier(const std::filesystem::path& dossier, const std::filesystem::path& sortie) {
  const std::string fichier =
      exporter_parties([&](const std::string& nom) { return lire_debut(dossier / nom, TAILLE_MAX_PARTIES); });
  return ecrire_durablement(sortie, fichier);
}

std::string importer_dans(const std::filesystem::path& entree, const std::filesystem::path& dossier) {
  // One byte over the limit tells a file too large from one just at it.
  const auto octets = lire_debut(entree, TAILLE_MAX_PARTIES + 1);
  // The failure returns the refusal text rather than an empty string, because the empty string
  // means every game went in.
  if (!octets) return "Je n'arrive pas à ouvrir ce fichier.";
  std::error_code ec;
  // Creating the folder first lets the writes below succeed when it does not exist yet. Passing ec
  // keeps a failure from throwing; it then shows up as failed writes.
  std::filesystem::create_directories(dossier, ec);
  return importer_parties(*octets, salle_connue, [&](const std::string& nom, std::string_view contenu) {
    return ecrire_durablement(dossier / nom, contenu);
  });
}

}  // namespace vorgal
