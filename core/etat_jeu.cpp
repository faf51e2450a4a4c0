/*
 * Puts the state back to the start of a game (score zero, flags 0 to 114 cleared, pockets emptied,
 * room 1) and reloads the pictures; coins won go through ajouter_pieces, which redraws the score
 * label.
 */
#include "core/bourse.h"
#include "core/jeu.h"

namespace vorgal {

void Jeu::initialiser_partie() {
  Etat& e = etat_;
  e.score = Pieces();
  session_.clic_recu = 0;
  session_.question_en_cours = 0;
  // Flags 115 to 119 are left alone: they are still zero at start-up.
  for (int k = 0; k <= 114; ++k) e.drapeaux[k] = 0;
  e.poches.vider();
  e.salle = 1;
  planches_.charger_planches();
  e.reserve_chaine_1 = "000000";
  e.reserve_chaine_2 = "00000";
  e.reserve_chaine_3 = "0000";
  e.reserve_chaine_4 = "0000";
  e.reserve_chaine_5 = "......";
  e.reserve_octet_1 = 1;
  e.reserve_1 = e.reserve_2 = e.reserve_3 = 0;
  image_fond = planches_.charger("fond");
  image_fin = planches_.charger("fin");
  image_encore = planches_.charger("encore");
}

void Jeu::afficher_score() {
  label_score->texte = etat_.score.texte();
  bureau_.repeindre();
}

void Jeu::ajouter_pieces(int n) {
  // n counts whole coins: adding 5 raises the raw value by 50000 ten-thousandths.
  etat_.score += n;
  afficher_score();
}

void Jeu::petit_bonus() { ajouter_pieces(bourse::PETIT_BONUS + hasard_.entier(bourse::PETIT_BONUS_TIRAGES)); }

}  // namespace vorgal
