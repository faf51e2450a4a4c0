#pragma once
// What the companion says: the dialogue table (textes.tsv, ids 1 to texte::DERNIER) and the
// objects' descriptions (objets.tsv); and the short names of what the player can press, for the
// keyboard and a screen reader: the rooms' zones and the window's own places (noms_zones.tsv),
// the objects (noms_objets.tsv). A missing id or name reads as an empty text.
#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace vorgal {

// Ids of the main window's own remarks.
namespace texte {
enum : int {
  CLAVIER_OUI_NON = 520,    // a question met by a player on the keyboard: the keys that answer it
  NOM_SAUVER = 521,         // the toolbox's save slot k, as the keyboard names it ("... 3")
  NOM_CHARGER = 522,        // its load slot k
  NOM_QUITTER = 523,        // its quit
  NOM_RETOUR_AU_JEU = 524,  // its way back to the game
  NOM_RETOUR_TEMPLE = 525,  // a challenge's way back to the temple's board
  NOM_ENCORE = 526,         // a challenge's new round
  COLONNE = 540,            // the right-hand column, pressed beside its controls
  COMPTEUR = 541,           // the coin counter, pressed with empty hands
  SAC_OUVERT = 542,         // the open bag, pressed beside its pockets
  REPRISE_QUESTION = 543,   // the game kept from last time: go on with it? ({où}: its room)
  REPRISE_OUI = 544,        // it goes on
  REPRISE_NON = 545,        // a new game instead
  DOIGT = 546,              // on a touch screen, how a finger answers the first question
  SUITE = 688,              // the sign that a press goes on
  SANS_INDICE = 710,        // no hint to give
  OFFRE_D_INDICE = 711,     // the companion offers a hint to a player who seems stuck
  DERNIER = 899,            // the table's last id
};
}  // namespace texte

// The main window's own places, named in noms_zones.tsv as zones of room 0.
namespace lieu {
enum : int {
  SORTIE = 1,      // the door back to the previous room
  OUTILS = 2,      // the toolbox: save, load, quit
  AIDE = 3,        // the help
  PIECES = 4,      // the coin counter
  SAC = 5,         // the bag, closed
  POCHE_VIDE = 6,  // a pocket of the open bag with nothing in it (a full one is named by its object)
  FERMER_SAC = 7,  // the open bag's close button
};
}  // namespace lieu

// One row of noms_zones.tsv: a name given while flag `drapeau` compares to `valeur` ("3<2": flag 3
// below 2); without a flag (-1), the name when no flag's name applies.
struct NomDeZone {
  std::string nom;
  int drapeau = -1;
  char test = '=';  // '=' equal, '!' different, '<' below, '>' at least
  int valeur = 0;
  bool convient(std::span<const std::uint8_t> drapeaux) const;
};

class Textes {
 public:
  explicit Textes(const std::filesystem::path& dossier);

  const std::string& texte(int n) const;
  const std::string& objet(int o) const;
  // "le vieux chêne": what zone `zone` of room `salle` shows, with its article, in lower case; its
  // name without a flag (the look of the states no flag's name covers).
  const std::string& nom_de_zone(int salle, int zone) const;
  // What it shows now: a zone whose look changes with a flag (the roll of wire, then only the lawn
  // once taken) has names for some flag values, the first that applies wins. Pass the unwatched table
  // (static_cast<const Drapeaux::Tableau&>), so that naming a zone is not a look at the game.
  const std::string& nom_de_zone(int salle, int zone, std::span<const std::uint8_t> drapeaux) const;
  // A place of the main window (lieu::...), named the same way.
  const std::string& nom_de_lieu(int l) const { return nom_de_zone(0, l); }
  // "la lampe de poche": the object's short name, for a full pocket or the object in hand.
  const std::string& nom_d_objet(int o) const;

 private:
  std::vector<std::string> textes_;                              // index = id
  std::map<int, std::string> objets_;                            // object number -> description
  std::map<std::pair<int, int>, std::vector<NomDeZone>> zones_;  // (room, zone) -> its names, in file order
  std::map<int, std::string> noms_objets_;                       // object number -> short name
};

}  // namespace vorgal
