#pragma once
// The names of the objects and of the progress flags, shared by the rooms and the tests.
// A flag belongs to the room that writes it; the other rooms only read it.
#include <cstddef>

namespace vorgal {

// Object numbers, as a pocket, the hand and the save file hold them.
namespace objet {
enum : int {
  AUCUN = 0,
  PIQUET = 1,
  FIL_DE_FER = 2,
  ANNEAU_DE_POUVOIR = 3,
  EMERAUDE = 4,
  FIOLE_VIDE = 5,
  FIOLE_DE_TERREAU = 6,
  DIAPASON = 7,
  EPEE_ENCHANTEE = 8,
  CLE_AZUR = 9,
  DAGUE_DE_DESOLATION = 10,
  NECTAR_DE_MORPHEE = 11,
  AME_DE_DAMNE = 12,
  CROCHET = 13,
  PETITE_BETE = 14,
  MEDAILLON = 15,
  PETITE_CLE_ROUILLEE = 16,
  ALLUMETTES = 17,
  PIERRE_PRECIEUSE = 18,
  CLE_CASSEE = 19,
  REVEIL = 20,
  SORT = 26,
  PIERRE = 34,
  MIROIR = 35,
  MIROIR_CASSE = 36,
  FEUILLE_MORTE = 37,
  JUS_DE_CITRON = 38,
  GIGOT = 40,
};
}  // namespace objet

// The rooms this game holds, by their number in the state and the save file (the rooms' table,
// rooms/registre.cpp, says which exist).
namespace salle {
constexpr int DEVANT_MAISON = 1, CAVE_TROLLS = 2, SALON = 3, BIBLIO = 4, COULOIR = 5, CHAMBRE = 8, MONDE = 9;
}  // namespace salle

// Indices into drapeaux. Flags 0 to 114 start at 0 in a new game; 115 to 119 are never
// cleared. Every index not named here is free.
namespace drapeau {
enum : std::size_t {
  // Room 1, in front of the manor.
  GRAVATS = 1,
  PIQUET = 2,
  FIL = 3,
  EMERAUDE_RENDUE = 4,
  TROU = 5,
  FENETRE_GAUCHE = 6,
  FENETRE_DROITE = 7,
  PORTE_MANOIR = 8,
  PORTE_CAVE = 9,
  OEIL = 10,
  REPTILIA = 11,
  FEUILLES = 89,
  PIERRE = 90,
  PRISON = 115,
  // Room 2, the trolls' cellar.
  RIDEAU = 12,
  FIOLE_PRISE = 13,
  CREATURE_NOURRIE = 14,
  PORTILIAS = 15,  // 1 showing, 2 sword given, 3 key given, 4 both: the Door is open
  MUR = 16,
  ARAIGNEE = 17,
  ELFIRIA = 18,
  // Room 3, the living room.
  FANTOME = 19,
  TABLEAU = 20,
  ANIMAL_RENDU = 21,
  MEDAILLON = 22,
  PANNEAU = 23,
  COFFRE = 24,
  MYCROLAS = 25,
  SECRET = 26,
  CADRAN_GAUCHE = 27,  // counts the notches turned
  CADRAN_DROIT = 28,   // counts the notches turned
  MEUBLE = 29,
  BOUGIE_GAUCHE = 30,
  BOUGIE_DROITE = 31,
  LAMPE = 32,
  // Room 4, the library.
  DICTIONNAIRE = 33,  // 1: awake
  PUPITRE = 34,
  PORTE_RAYONNAGE = 35,
  TIROIR = 36,
  CLE_PRISE = 37,
  ALMINIAS_LIBRE = 38,
  ALMINIAS_TROUVE = 39,
  TAYAKOUT = 40,
  TROU_DU_RAT = 41,  // counts the rat's retreats
  CODE = 42,
  CITRON = 100,
  // Room 5, the corridor of portraits.
  TIROIR_CONSOLE = 43,  // toggles
  ALLUMETTES_PRISES = 44,
  APPLIQUE_DU_FOND = 45,    // 1: the far end is lit
  PIERRES_DE_COULEUR = 46,  // 0 none, 1 blue, 2 blue and yellow, 3 all three: the niche is open
  DIAPASON_PRIS = 47,
  OMBELINE = 48,  // 1 awake, 2 her medallion back
  PANIER = 49,    // the gloves and the trowel taken
  FERBLANC = 50,  // 1 awake, 2 his plume given, the lemon juice handed out
  DALLE = 51,     // 1 loose, 2 coins taken
  BOTTE = 52,
  // Room 8, Vorgal's bedroom.
  MARGOT = 53,           // 1 met, 2 the gem traded for the broken key
  SONNERIE = 54,         // 1 the alarm clock has rung, 2 taken
  CADENAS = 55,          // 1 the padlock is open, 2 the sword taken
  MIROIR_VOILE = 56,     // 1 the veil lifted, 2 the broken mirror taken
  CLOCHE = 57,           // 1 too hot to lift, 2 lifted, 3 the leg taken
  RIDEAUX_DU_LIT = 58,   // toggles
  PAGE_DU_JOURNAL = 59,  // 0, 1, 2 in turn
  ARMOIRE = 60,          // toggles
  POCHE_DU_MANTEAU = 61,
  PANTOUFLES = 62,
  // Room 4 again: the lectern wedged open by the stone, its gem taken.
  PUPITRE_CALE = 65,
  // Room 9, Vorgal's world.
  COMBAT = 71,          // 0 red sky, 1 his umbrella up, 2 he hides in the shadow, 3 defeated
  MOQUERIES = 72,       // 0, 1, 2 in turn
  MAUVAIS_ESSAIS = 73,  // 0 to 3 in turn: which harmless hex comes next
  CASQUE = 74,
  TRESOR_DONNE = 75,
  // The two letters of the spell, read by the library's Dictionary.
  PREMIERE_LETTRE = 69,
  SECONDE_LETTRE = 70,
};
}  // namespace drapeau

}  // namespace vorgal
