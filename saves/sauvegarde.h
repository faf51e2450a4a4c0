#pragma once
// Saved games: the file of one slot, line by line, and the five slots in datas2.
// The format half (record, writer, reader, code page) needs no window, so that
// a fuzzer can drive the reader alone.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/etat.h"
#include "platform/service/fichiers.h"
#include "presentation/hasard.h"

namespace vorgal {

class Jeu;
class Plateforme;
struct ModuleSalle;

constexpr int NB_EMPLACEMENTS = 5;
constexpr int LIGNES_SAUVEGARDE = 224;
// The reader stops after this line; the rest of the file is never looked at.
constexpr int LIGNES_LUES = 163;

// The part of the game state a save file carries.
struct Sauvegarde {
  std::uint8_t salle = 1;
  std::array<std::uint8_t, 120> drapeaux{};
  std::array<std::uint8_t, 7> poches{};
  Pieces score;
  std::array<std::string, 5> reserve_chaines;
  std::uint8_t reserve_octet_1 = 0;
  std::array<std::int16_t, 3> reserves{};
  std::array<std::int16_t, 6> questions_epreuves{};
  std::uint8_t reserve_octet_2 = 0;

  bool operator==(const Sauvegarde&) const = default;
  static Sauvegarde de(const Etat& e);
  void appliquer(Etat& e) const;
};

// A file read back.
struct Lecture {
  Sauvegarde contenu;
  bool coherent = true;  // false: the two score copies disagreed, and the score is 0
};

// The 224 lines of a save, CR LF, Windows-1252. Draws the flag offset, the 16
// fillers and the 51 fillers from h, in that order.
std::string composer_sauvegarde(const Sauvegarde& s, Hasard& h);
// nullopt when the file is short or a line holds a value that does not fit its field.
std::optional<Lecture> analyser_sauvegarde(std::string_view octets);

// Our strings are UTF-8; the file is single-byte Windows-1252.
std::string vers_cp1252(std::string_view utf8);
std::string depuis_cp1252(std::string_view octets);

// --- The slots (saves/emplacements.cpp)
// The file of slot k (0 to 4) in the saves folder.
std::string nom_emplacement(int emplacement);
// Where saves are written: the player's folder for an installed game (empty when there is none);
// for a build, datas2 when this user can write it, else the player's folder.
std::filesystem::path dossier_sauvegardes(Plateforme& p);
std::filesystem::path dossier_sauvegardes(Jeu& j);
// The file a game of that name is read from: the one written where saves go, else, for an installed
// game, one an earlier version left in the installed datas2. Empty: there is nowhere to look.
std::filesystem::path fichier_de_partie(Plateforme& p, const std::string& nom);
std::optional<std::string> lire_partie(Plateforme& p, const std::string& nom);
// Written whole or not at all, where saves go; false: nothing was written. Attente::aucune: the game
// goes on meanwhile (the platform may write it a little later), and false only means there is
// nowhere to write.
enum class Attente { ecriture, aucune };
bool ecrire_partie(Plateforme& p, const std::string& nom, std::string_view octets, Attente attente = Attente::ecriture);
std::filesystem::path fichier_emplacement(Jeu& j, int emplacement);
bool emplacement_occupe(Jeu& j, int emplacement);
// What the toolbox tells of a slot: the room its game is in (nullptr: the file cannot be read) and
// when it was saved. nullopt: the slot is empty.
struct ApercuEmplacement {
  const ModuleSalle* salle = nullptr;
  DateLocale date;
};
std::optional<ApercuEmplacement> apercu_emplacement(Jeu& j, int emplacement);
// Reseeds from the clock and writes the slot through a temporary file, so that
// a failed write leaves the slot's earlier file whole. false: nothing was saved.
bool ecrire_sauvegarde(Jeu& j, int emplacement);

enum class ResultatLecture {
  refusee,   // missing, short or malformed: the game state was not touched
  chargee,   // the game state is the file's
  trafiquee  // loaded, but the score copies disagreed: the score is 0
};
// The game saved under that name in the saves folder, into the game state.
ResultatLecture charger_partie(Jeu& j, const std::string& nom);
ResultatLecture lire_sauvegarde(Jeu& j, int emplacement);

// --- The game kept between two sessions (saves/reprise.cpp): offered at the start, kept after each
// action. Only the real program installs it: a test or a search plays without writing it.
void installer_reprise(Jeu& j);

// --- The toolbox (saves/chargement.cpp): its window, reached from the save icon and the close button.
void installer_chargement(Jeu& j);

}  // namespace vorgal
