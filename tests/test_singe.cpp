// Faults the monkey (tests/singe) found, each pinned by the shortest play that shows it.
#include "partie.h"

namespace vorgal::test {
namespace {

// The window's close button while an object is in hand opens the toolbox inside the
// object-in-hand wait. A game loaded from there must not let the player use the object
// of the game he left: the loaded pockets do not hold it.
TEST(Singe, ChargementPendantObjetEnMain) {
  Partie p;
  // Slot 1 holds this new game, pockets empty; the toolbox is reached by its close request.
  p.h.demander_fermeture();
  p.jouer();
  Fenetre* boite = p.jeu.bureau().active();
  ASSERT_TRUE(boite && boite->nom == "chargement");
  const auto [sx, sy] = p.point(*boite->trouver("sauver_jeu", 0), *boite);
  p.h.appuyer(sx, sy, GAUCHE);
  p.h.appuyer(sx, sy, DROIT);
  p.jouer();
  const auto [cx, cy] = p.point(*boite->trouver("charger_jeu", 0), *boite);
  p.presser(*boite->trouver("continuer"), GAUCHE, boite);
  p.jouer();
  ASSERT_EQ(p.jeu.bureau().active(), &p.jeu.principale);

  // The empty vial in hand; then, while the game waits for its use: close, load slot 1, press the rubble.
  p.mettre_en_poche(0, 5);
  p.presser(*p.jeu.sac);
  p.jouer();
  p.presser(*p.jeu.poche[0]);
  p.h.demander_fermeture();
  p.h.appuyer(cx, cy, GAUCHE);
  p.h.appuyer(cx, cy, DROIT);
  p.presser(p.jeu.zone(5));
  p.jouer();

  EXPECT_EQ(p.etat().poches[0], 0);
  EXPECT_EQ(p.session().objet_en_main, 0);
  // A look, not a use of the vial: the rubble's 37 coins.
  EXPECT_EQ(p.dernier_texte(), 6);
  EXPECT_EQ(p.etat().score, Pieces::entieres(37));
}

// The window's close button while the challenge board is up: the main window lies behind
// the board, out of the mouse's reach, so nothing opens. A toolbox over the board used to
// take the board's caption for the game's, and the board's return then put it on the manor.
TEST(Singe, FermetureSousLaFeuilleDEpreuves) {
  Partie p;
  p.etat().salle = 4;
  p.jeu.entrer_salle();
  const std::string bibliotheque = p.jeu.titre();
  p.presser_zone(57);
  Fenetre* feuille = p.jeu.bureau().active();
  ASSERT_TRUE(feuille && feuille->nom == "feuille_epreuves");
  p.h.demander_fermeture();
  p.jouer();
  EXPECT_EQ(p.jeu.bureau().active(), feuille);
  p.presser(*feuille->trouver("fin"), GAUCHE, feuille);
  p.jouer();
  EXPECT_EQ(p.jeu.bureau().active(), &p.jeu.principale);
  EXPECT_EQ(p.jeu.titre(), bibliotheque);
}

// The close button while the way-back question waits: the question holds the mouse on the
// exit, so nothing opens. The toolbox's own questions used to clear it, and the way back
// stayed hidden when the game resumed.
TEST(Singe, FermeturePendantUneQuestion) {
  Partie p;
  p.etat().salle = 2;
  p.jeu.entrer_salle();
  p.presser(*p.jeu.sortie);
  p.jouer();
  ASSERT_EQ(p.session().question_en_cours, 1);
  p.h.demander_fermeture();
  p.jouer();
  EXPECT_EQ(p.jeu.bureau().active(), &p.jeu.principale);
  EXPECT_EQ(p.session().question_en_cours, 1);
  p.presser(*p.jeu.sortie, GAUCHE);
  p.jouer();
  EXPECT_EQ(p.session().question_en_cours, 0);
  EXPECT_TRUE(p.jeu.sortie->image.has_value());
}

// A click made during an animation waits in the queue and may reach the game after a question
// has confined the mouse to the control that asks. It used to act where it was made: on the
// fire, whose animation then freed the mouse, and the pending question took the next door
// pressed for its answer. The mouse cannot be outside the confinement: the click is dropped.
TEST(Singe, ClicEnRetardPendantUneQuestion) {
  Partie p;
  p.etat().salle = 3;
  p.jeu.entrer_salle();
  p.presser(*p.jeu.sortie);
  p.jouer();
  ASSERT_EQ(p.session().question_en_cours, 1);
  const std::string question = p.ligne();
  const auto sortie = p.h.confinement;
  p.presser(p.jeu.zone(35));  // the fireplace
  p.jouer();
  EXPECT_EQ(p.ligne(), question);
  EXPECT_EQ(p.h.confinement, sortie);
  p.presser(*p.jeu.sortie, DROIT);
  p.jouer();
  EXPECT_EQ(p.etat().salle, 1);
  EXPECT_EQ(p.session().question_en_cours, 0);
}

}  // namespace
}  // namespace vorgal::test
