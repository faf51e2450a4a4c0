#pragma once
// What the companion says: the dialogue table (textes.tsv, ids 1 to texte::DERNIER) and the
// objects' descriptions (objets.tsv). A missing id reads as an empty text.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vorgal {

// Ids of the main window's own remarks.
namespace texte {
enum : int {
  CLAVIER_OUI_NON = 520,   // a question met by a player on the keyboard: the keys that answer it
  COLONNE = 540,           // the right-hand column, pressed beside its controls
  COMPTEUR = 541,          // the coin counter, pressed with empty hands
  SAC_OUVERT = 542,        // the open bag, pressed beside its pockets
  REPRISE_QUESTION = 543,  // the game kept from last time: go on with it? ({où}: its room)
  REPRISE_OUI = 544,       // it goes on
  REPRISE_NON = 545,       // a new game instead
  SUITE = 688,             // the sign that a press goes on
  SANS_INDICE = 710,       // no hint to give
  OFFRE_D_INDICE = 711,    // the companion offers a hint to a player who seems stuck
  DERNIER = 899,           // the table's last id
};
}  // namespace texte

class Textes {
 public:
  explicit Textes(const std::filesystem::path& dossier);

  const std::string& texte(int n) const;
  const std::string& objet(int o) const;

 private:
  std::vector<std::string> textes_;    // index = id
  std::map<int, std::string> objets_;  // object number -> description
};

}  // namespace vorgal
