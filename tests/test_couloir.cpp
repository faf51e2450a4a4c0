// Room 5, the corridor of portraits, played press by press, and the chains that cross it.
#include "compteur.h"
#include "core/bourse.h"
#include "outils_salles.h"

namespace vorgal::test {
namespace {

struct Couloir : Partie {
  Couloir() { aller(*this, salle::COULOIR); }
  std::uint8_t& d(std::size_t k) { return etat().drapeaux[k]; }
};

TEST(Couloir, DecorsEtEntree) {
  Couloir p;
  EXPECT_EQ(p.h.titres.back(), "Le Manoir de Vorgal : Le Couloir des Portraits");
  EXPECT_EQ(p.jeu.salle_de_retour()->numero, salle::BIBLIO);
  EXPECT_EQ(p.session().nb_zones, 39);
  const auto drapeaux = p.etat().drapeaux;
  for (int z : {0, 1, 2, 5, 6, 7, 8, 10, 11, 18, 20, 23, 24, 25, 26, 29, 30, 35, 39}) {
    p.presser_zone(z);
    EXPECT_EQ(p.dernier_texte(), 280 + z) << "zone " << z;
  }
  EXPECT_EQ(p.etat().drapeaux, drapeaux);
  // While the far end is dark, its three stones are not there to be pressed.
  for (int z : {15, 16, 17}) EXPECT_FALSE(p.jeu.zone(z).visible) << z;
}

// The drawer opens on the matches, gives them, closes; the matches light the far end and stay in the bag.
TEST(Couloir, AllumettesEtFondDuCouloir) {
  Couloir p;
  p.presser_zone(12);
  EXPECT_EQ(p.dernier_texte(), 329);
  p.presser_zone(9);
  EXPECT_EQ(p.dernier_texte(), 325);
  EXPECT_EQ(p.jeu.zone(9).image, opaque(p, pieces::TIROIR_AVEC_ALLUMETTES));
  p.presser_zone(9);
  EXPECT_EQ(p.dernier_texte(), 326);
  EXPECT_TRUE(en_poche(p, objet::ALLUMETTES));
  EXPECT_EQ(p.jeu.zone(9).image, opaque(p, pieces::TIROIR_VIDE));
  p.presser_zone(9);
  EXPECT_EQ(p.dernier_texte(), 328);
  EXPECT_EQ(p.d(drapeau::TIROIR_CONSOLE), 0);
  p.presser_zone(9);
  EXPECT_EQ(p.dernier_texte(), 327);

  p.utiliser(poche_de(p, objet::ALLUMETTES), 14);  // the middle of the dark end
  EXPECT_EQ(p.dernier_texte(), 332);
  EXPECT_EQ(p.d(drapeau::APPLIQUE_DU_FOND), 1);
  EXPECT_TRUE(en_poche(p, objet::ALLUMETTES));
  EXPECT_EQ(p.jeu.zone(12).image, opaque(p, pieces::FOND_ECLAIRE));
  for (int z : {15, 16, 17}) EXPECT_TRUE(p.jeu.zone(z).visible) << z;
  p.presser_zone(12);
  EXPECT_EQ(p.dernier_texte(), 330);
}

// The living room's lamp burns the matches: lit first, it must not leave the far end dark for ever.
TEST(Couloir, LaLampeDuSalonNeBloquePasLeCouloir) {
  Couloir p;
  p.presser_zone(9);
  p.presser_zone(9);
  aller(p, salle::SALON);
  p.utiliser(poche_de(p, objet::ALLUMETTES), 42);
  ASSERT_FALSE(en_poche(p, objet::ALLUMETTES));
  aller(p, salle::COULOIR);
  EXPECT_EQ(p.jeu.zone(9).image, opaque(p, pieces::TIROIR_AVEC_ALLUMETTES));
  p.presser_zone(9);
  EXPECT_EQ(p.dernier_texte(), 356);
  EXPECT_TRUE(en_poche(p, objet::ALLUMETTES));
  p.utiliser(poche_de(p, objet::ALLUMETTES), 12);
  EXPECT_EQ(p.d(drapeau::APPLIQUE_DU_FOND), 1);
  // Once the far end is lit, the drawer has nothing more to give.
  aller(p, salle::SALON);
  p.utiliser(poche_de(p, objet::ALLUMETTES), 42);
  aller(p, salle::COULOIR);
  EXPECT_EQ(p.jeu.zone(9).image, opaque(p, pieces::TIROIR_VIDE));
  p.presser_zone(9);
  EXPECT_EQ(p.dernier_texte(), 328);
}

// Blue, yellow, green, as the clues of the manor tell; any other order puts every stone out at no cost.
TEST(Couloir, PierresDeCouleurEtDiapason) {
  Couloir p;
  p.d(drapeau::APPLIQUE_DU_FOND) = 1;
  aller(p, salle::COULOIR);
  p.presser_zone(14);
  EXPECT_EQ(p.dernier_texte(), 334);
  p.presser_zone(16);  // yellow first: nothing was lit, so nothing goes out
  EXPECT_EQ(p.dernier_texte(), 358);
  EXPECT_EQ(p.d(drapeau::PIERRES_DE_COULEUR), 0);
  p.presser_zone(15);
  EXPECT_EQ(p.dernier_texte(), 335);
  p.presser_zone(17);  // green before yellow
  EXPECT_EQ(p.dernier_texte(), 336);
  EXPECT_EQ(p.d(drapeau::PIERRES_DE_COULEUR), 0);
  EXPECT_FALSE(p.jeu.zone(15).image.has_value());
  for (int z : {15, 16, 17}) p.presser_zone(z);
  EXPECT_EQ(p.dernier_texte(), 337);
  EXPECT_EQ(p.d(drapeau::PIERRES_DE_COULEUR), 3);
  EXPECT_EQ(p.jeu.zone(14).image, opaque(p, pieces::PORTE_NICHE_AVEC_DIAPASON));
  p.presser_zone(16);
  EXPECT_EQ(p.dernier_texte(), 353);
  p.presser_zone(14);
  EXPECT_EQ(p.dernier_texte(), 338);
  EXPECT_TRUE(en_poche(p, objet::DIAPASON));
  p.presser_zone(14);
  EXPECT_EQ(p.dernier_texte(), 339);
  // Saved and entered again: the lit stones and the empty niche come back from the flags.
  aller(p, salle::COULOIR);
  EXPECT_EQ(p.jeu.zone(14).image, opaque(p, pieces::PORTE_NICHE_VIDE));
  EXPECT_EQ(p.jeu.zone(17).image, calque(p, pieces::PIERRE_VERTE_ALLUMEE, 17));
}

TEST(Couloir, DameOmbelineEtLaPremiereLettre) {
  Couloir p;
  // The voice says each remark in turn: the sleeping portrait with its empty chain, then her request.
  p.h.taper('V', 'v');
  p.jouer();
  // The portrait's line stays until the player goes on, the mouse held on her: she wakes on the
  // press, never on a timer.
  p.h.a_court = [&p, fois = 1]() mutable {
    ASSERT_TRUE(p.h.confinement.has_value());
    const Rect r = *p.h.confinement;
    if (fois-- > 0) p.h.appuyer(r.x + r.w / 2, r.y + r.h / 2);
  };
  p.presser_zone(4);
  EXPECT_EQ(p.dernier_texte(), 321);
  EXPECT_EQ(p.h.paroles, (std::vector<std::string>{"Voix activée !", "T284", "T321"}));
  p.presser_zone(4);
  EXPECT_EQ(p.dernier_texte(), 322);
  p.mettre_en_poche(0, objet::PIERRE);
  p.utiliser(0, 4);
  EXPECT_EQ(p.dernier_texte(), 355);
  EXPECT_TRUE(en_poche(p, objet::PIERRE));
  p.mettre_en_poche(1, objet::MEDAILLON);
  p.utiliser(1, 4);
  EXPECT_EQ(p.dernier_texte(), 323);
  EXPECT_EQ(p.d(drapeau::OMBELINE), 2);
  EXPECT_EQ(p.d(drapeau::PREMIERE_LETTRE), 1);
  EXPECT_FALSE(en_poche(p, objet::MEDAILLON));
  EXPECT_EQ(p.jeu.zone(4).image, calque(p, pieces::OMBELINE[2], 4));
  p.presser_zone(4);
  EXPECT_EQ(p.dernier_texte(), 324);
  // Her medallion back round her neck, she no longer takes other objects for it.
  p.utiliser(0, 4);
  EXPECT_EQ(p.dernier_texte(), 357);
  EXPECT_TRUE(en_poche(p, objet::PIERRE));
}

// The entry line follows the far end: dark, the corridor sinks into the night; lit, it no longer does.
TEST(Couloir, LEntreeDitSiLeFondEstEclaire) {
  Couloir p;
  EXPECT_EQ(p.dernier_texte(), 701);
  p.d(drapeau::APPLIQUE_DU_FOND) = 1;
  aller(p, salle::COULOIR);
  EXPECT_EQ(p.dernier_texte(), 359);
  p.jeu.entrer_salle(Entree::chargement);
  EXPECT_EQ(p.dernier_texte(), 359);
}

// The basket's gloves and trowel let the garden give its leaf and its stone; the leaf makes
// Sire Ferblanc's plume, and he presses the lemon.
TEST(Couloir, PanierFeuilleEtJusDeCitron) {
  Couloir p;
  p.presser_zone(21);
  EXPECT_EQ(p.dernier_texte(), 342);
  EXPECT_EQ(p.d(drapeau::FEUILLES), 1);
  EXPECT_EQ(p.d(drapeau::PIERRE), 1);
  p.presser_zone(21);
  EXPECT_EQ(p.dernier_texte(), 343);
  aller(p, salle::DEVANT_MAISON);
  p.presser_zone(40);
  EXPECT_EQ(p.dernier_texte(), 565);
  EXPECT_TRUE(en_poche(p, objet::FEUILLE_MORTE));

  aller(p, salle::COULOIR);
  p.presser_zone(22);
  EXPECT_EQ(p.dernier_texte(), 344);
  p.presser_zone(19);
  EXPECT_EQ(p.dernier_texte(), 340);
  p.utiliser(poche_de(p, objet::FEUILLE_MORTE), 22);
  EXPECT_EQ(p.dernier_texte(), 346);
  EXPECT_EQ(p.d(drapeau::FERBLANC), 2);
  EXPECT_TRUE(en_poche(p, objet::JUS_DE_CITRON));
  EXPECT_FALSE(en_poche(p, objet::FEUILLE_MORTE));
  EXPECT_EQ(p.jeu.zone(19).image, opaque(p, pieces::CITRONNIER_SANS_CITRON));
  p.presser_zone(19);
  EXPECT_EQ(p.dernier_texte(), 341);
}

TEST(Couloir, PiecesSousLaDalleEtDansLaBotte) {
  Couloir p;
  p.presser_zone(27);
  EXPECT_EQ(p.dernier_texte(), 348);
  EXPECT_EQ(score(p), 0);
  p.presser_zone(27);
  EXPECT_EQ(p.dernier_texte(), 349);
  EXPECT_EQ(score(p), bourse::DALLE);
  p.presser_zone(27);
  EXPECT_EQ(p.dernier_texte(), 350);
  EXPECT_EQ(piece_sur_le_compteur(p.jeu), "") << "the lifted flagstone beside the coin counter";
  p.presser_zone(28);
  EXPECT_EQ(score(p), bourse::DALLE + bourse::BOTTE);
  p.presser_zone(28);
  EXPECT_EQ(p.dernier_texte(), 352);
  EXPECT_EQ(score(p), bourse::DALLE + bourse::BOTTE);
}

// A full bag keeps what it is given where it lies, and says so.
TEST(Couloir, SacPleinRienNeSePerd) {
  Couloir p;
  for (int k = 0; k < 7; ++k) p.mettre_en_poche(k, objet::PIERRE);
  p.presser_zone(9);
  p.presser_zone(9);
  EXPECT_EQ(p.dernier_texte(), 273);
  EXPECT_EQ(p.d(drapeau::ALLUMETTES_PRISES), 0);
  p.mettre_en_poche(3, 0);
  p.presser_zone(9);
  EXPECT_EQ(p.dernier_texte(), 326);
  EXPECT_TRUE(en_poche(p, objet::ALLUMETTES));
}

TEST(Couloir, RetourALaBibliotheque) {
  Couloir p;
  p.presser_zone(3);
  EXPECT_EQ(p.ligne(), "T320" + QUESTION);
  p.presser_zone(3, DROIT);
  EXPECT_EQ(p.etat().salle, salle::BIBLIO);
}

// From the library's open door to the glass prison of the garden: the fork frees the small animal.
TEST(Couloir, LeDiapasonOuvreLaPrisonDeVerre) {
  Partie p;
  p.etat().drapeaux[drapeau::CODE] = 3;
  aller(p, salle::BIBLIO);
  p.presser_zone(68);
  p.presser_zone(68, DROIT);
  ASSERT_EQ(p.etat().salle, salle::COULOIR);
  EXPECT_EQ(p.dernier_texte(), 701);
  p.etat().drapeaux[drapeau::APPLIQUE_DU_FOND] = 1;
  p.etat().drapeaux[drapeau::PIERRES_DE_COULEUR] = 3;
  aller(p, salle::COULOIR);
  p.presser_zone(14);
  ASSERT_TRUE(en_poche(p, objet::DIAPASON));
  aller(p, salle::DEVANT_MAISON);
  p.utiliser(poche_de(p, objet::DIAPASON), 29);
  EXPECT_EQ(p.etat().drapeaux[drapeau::PRISON], 1);
  p.presser_zone(29);
  EXPECT_TRUE(en_poche(p, objet::PETITE_BETE));
}

}  // namespace
}  // namespace vorgal::test
