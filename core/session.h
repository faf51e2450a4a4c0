#pragma once
// What lasts only while the program runs and is never saved (a save holds core/etat.h's Etat): the main
// window's waits, what the toolbox and the help give back when they close, the keypad's digits.
#include <cstdint>
#include <string>

namespace vorgal {

struct Session {
  std::int16_t objet_en_main = 0;              // the object the pointer holds, 0 for none
  std::int16_t clic_recu = 0;                  // 1 ends the object-in-hand wait
  std::int16_t question_en_cours = 0;          // 1 while a yes/no question waits for its answer
  std::uint8_t nb_zones = 0;                   // the room's zones beyond zone 0
  std::int16_t retour_fenetre = 0;             // 1: the main window comes back from a secondary one, room as it was
  std::string titre_fenetre;                   // the caption to give back then
  std::string texte_travail;                   // the digits typed on a keypad so far
  bool doigt_explique = false;                 // a touch screen was told once how a finger answers
  std::uint8_t jeu_termine = 0;                // the ending was reached: nothing is saved any more
  float largeur_ecran = 0, hauteur_ecran = 0;  // the screen's size when the game started
};

}  // namespace vorgal
