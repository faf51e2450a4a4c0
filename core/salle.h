#pragma once
// What a room says of itself: the main window, the loader, the hints and the tools read nothing of
// a room but its module.
#include <array>
#include <cstddef>
#include <span>

#include "platform/image.h"

namespace vorgal {

class Jeu;
struct Etat;

// How the player comes into a room: walking in, or a saved game brought back in it.
enum class Entree { arrivee, chargement };

// What the tools that play the game blind (the monkey, the search over game states) must know of a
// room: the flags it writes with their highest value, the zones that take an object, and a keypad.
struct DrapeauDeSalle {
  std::size_t drapeau;
  int maximum;
};
struct UsageDeSalle {
  int zone, objet;
};
struct Pave {
  int zone = -1;          // none
  const char* code = "";  // what the clues give
};

// A door to another room: open once flag `drapeau` is at least `au_moins` (no flag: always) and the bag
// holds `objets` (0: none asked).
struct PassageDeSalle {
  int vers;
  std::size_t drapeau = 0;
  int au_moins = 0;
  std::array<int, 3> objets{};
};

// A room, all in one place: the main window, the loader and the tools read nothing of a room but this.
// The rooms' table (rooms/registre.cpp) lists every module once.
struct ModuleSalle {
  int numero;                   // in the state and the save file
  const char* titre;            // the window's caption
  const char* ou;               // where the room is, as the exit question says it: "dans le Salon du Manoir"
  const char* nom_court;        // a word or two under a slot of the toolbox: "Salon"
  int retour;                   // where the exit leads back to; 0: no way back
  int texte_entree;             // the entry text, unless the room's look chooses one (below)
  std::span<const Rect> zones;  // zone k's rectangle (rooms/zones.h, written from the pictures' table)
  void (*clic_zone)(Jeu&, int index, int bouton, float x, float y);
  void (*scene)(Jeu&);  // the scene steps rebuilt from the flags, then the entry animation
  // The entry text that fits the room as it is entered, for the rooms whose look changes what it may say.
  int (*texte_selon_etat)(const Etat&, Entree) = nullptr;
  std::span<const DrapeauDeSalle> drapeaux = {};
  std::span<const UsageDeSalle> usages = {};
  Pave pave = {};
  // The doors that lead on from this room, beside the way back, and what opens them.
  std::span<const PassageDeSalle> passages = {};
};

// The module of room n in a table of rooms; nullptr when the game has no such room.
inline const ModuleSalle* trouver_salle(std::span<const ModuleSalle* const> salles, int n) {
  for (const ModuleSalle* m : salles)
    if (m->numero == n) return m;
  return nullptr;
}

}  // namespace vorgal
