/*
 * Packs a player's saved games into one text file and reads such a file back. The file starts with
 * the ENTETE line; each game follows as a line holding its name, a space and its byte count, then
 * that many raw bytes and a CR LF; a "fin" line closes it. Because of the byte count, a game's
 * bytes may themselves hold CR LF. lire_parties checks the whole file, and runs each game through
 * analyser_sauvegarde, before it returns anything. exporter_parties and importer_parties reach
 * storage only through the callbacks they are given.
 */
#include "saves/parties.h"

#include <algorithm>
#include <charconv>

#include "saves/sauvegarde.h"

namespace vorgal {

namespace {

// The first line names the file for a person who opens it, and its version for the game.
constexpr std::string_view ENTETE = "Le Manoir de Vorgal : mes parties 1\r\n";
// The reader compares the line without its CR LF, that is "fin".
constexpr std::string_view FIN = "fin\r\n";
// The between-sessions game, named as in the saves folder, beside "0.sav" to "4.sav".
constexpr std::string_view RESUME = "reprise.sav";

const char* const PAS_A_NOUS = "Ce fichier n'est pas un fichier de parties du Manoir de Vorgal.";
const char* const TROP_GROS = "Ce fichier est bien trop gros pour être un fichier de parties du Manoir de Vorgal.";
const char* const ABIME = "Ce fichier de parties est abîmé : il a dû être coupé ou modifié.";
const char* const VIDE = "Ce fichier de parties ne contient aucune partie.";
const char* const RIEN_CHANGE = " Tes parties n'ont pas changé.";

// Only names already found in noms_des_parties reach here. "2.sav" gives '2' - '0' + 1 = 3, the
// number the player sees.
std::string partie_abimee(const std::string& nom) {
  if (nom == RESUME) return "La partie en cours de ce fichier est abîmée.";
  return "Le jeu numéro " + std::to_string(nom[0] - '0' + 1) + " de ce fichier est abîmé.";
}

// One line ending in CR LF from `pos`; nullopt when the file ends first.
std::optional<std::string_view> ligne(std::string_view s, std::size_t& pos) {
  // For s = "ab\r\ncd" and pos 0, this returns "ab" and moves pos to 4; "cd" has no CR LF, so the
  // next call returns nullopt.
  const std::size_t fin = s.find("\r\n", pos);
  if (fin == std::string_view::npos) return std::nullopt;
  const std::string_view l = s.substr(pos, fin - pos);
  pos = fin + 2;
  return l;
}

}  // namespace

// The order of export: "0.sav" to "4.sav", then the between-sessions game.
std::vector<std::string> noms_des_parties() {
  std::vector<std::string> noms;
  for (int k = 0; k < NB_EMPLACEMENTS; ++k) noms.push_back(std::to_string(k) + ".sav");
  noms.emplace_back(RESUME);
  return noms;
}

std::string composer_parties(const std::vector<FichierDePartie>& fichiers) {
  std::string s(ENTETE);
  for (const FichierDePartie& f : fichiers) {
    // A game "0.sav" of 1234 bytes gives the line "0.sav 1234", then its bytes and a CR LF.
    s += f.nom + " " + std::to_string(f.octets.size()) + "\r\n";
    s += f.octets;
    s += "\r\n";
  }
  s += FIN;
  return s;
}

LectureParties lire_parties(std::string_view octets, const std::function<bool(int)>& salle_connue) {
  // A refusal carries no games, only its reason followed by RIEN_CHANGE.
  const auto refus = [](std::string raison) { return LectureParties{{}, std::move(raison) + RIEN_CHANGE}; };
  if (octets.size() > TAILLE_MAX_PARTIES) return refus(TROP_GROS);
  if (!octets.starts_with(ENTETE)) return refus(PAS_A_NOUS);
  const std::vector<std::string> noms = noms_des_parties();
  LectureParties lu;
  std::size_t pos = ENTETE.size();
  for (;;) {
    const auto l = ligne(octets, pos);
    if (!l) return refus(ABIME);
    if (*l == FIN.substr(0, FIN.size() - 2)) break;
    const std::size_t espace = l->find(' ');
    if (espace == std::string_view::npos) return refus(ABIME);
    const std::string nom(l->substr(0, espace));
    const std::string_view chiffres = l->substr(espace + 1);
    std::size_t taille = 0;
    // from_chars takes digits only: a sign, a second space or an empty count fails here or at the
    // end-of-digits check below.
    const auto [fin, err] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), taille);
    const bool connu = std::find(noms.begin(), noms.end(), nom) != noms.end();
    // A name that appears twice refuses the whole file.
    const bool double_ = std::any_of(lu.fichiers.begin(), lu.fichiers.end(), [&](auto& f) { return f.nom == nom; });
    if (err != std::errc{} || fin != chiffres.data() + chiffres.size() || !connu || double_) return refus(ABIME);
    // The size is checked against what is left before any bytes are read. With 100 bytes, pos 60
    // and size 38, the game is bytes 60 to 97, bytes 98 and 99 must be CR LF, and pos becomes 100.
    if (taille > octets.size() - pos || octets.substr(pos + taille, 2) != "\r\n") return refus(ABIME);
    const std::string_view contenu = octets.substr(pos, taille);
    pos += taille + 2;
    // What the toolbox's loader would refuse, the import refuses: a game must load once it is in.
    const auto partie = analyser_sauvegarde(contenu);
    if (!partie || !salle_connue(partie->contenu.salle)) return refus(partie_abimee(nom));
    lu.fichiers.push_back({nom, std::string(contenu)});
  }
  // Nothing may follow the "fin" line.
  if (pos != octets.size()) return refus(ABIME);
  // A file holding only the header and "fin" is refused.
  if (lu.fichiers.empty()) return refus(VIDE);
  return lu;
}

// Games that lire does not find are left out; if none is found, the result is just the header and
// "fin", which import refuses as empty.
std::string exporter_parties(const std::function<std::optional<std::string>(const std::string&)>& lire) {
  std::vector<FichierDePartie> fichiers;
  for (const std::string& nom : noms_des_parties())
    if (auto octets = lire(nom)) fichiers.push_back({nom, std::move(*octets)});
  return composer_parties(fichiers);
}

std::string importer_parties(std::string_view octets, const std::function<bool(int)>& salle_connue,
                             const std::function<bool(const std::string&, std::string_view)>& ecrire) {
  const LectureParties lu = lire_parties(octets, salle_connue);
  if (!lu.refus.empty()) return lu.refus;
  // Writing stops at the first failure; games written before it stay written.
  for (const FichierDePartie& f : lu.fichiers)
    if (!ecrire(f.nom, f.octets))
      return "Je n'ai pas pu écrire " +
             (f.nom == RESUME ? std::string("la partie en cours")
                              : "le jeu numéro " + std::to_string(f.nom[0] - '0' + 1)) +
             " : le stockage refuse d'écrire.";
  // An empty string means every game in the file was written.
  return {};
}

}  // namespace vorgal
