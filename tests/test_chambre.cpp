// Room 8, Vorgal's bedroom, played press by press, and the chains that run from it down to the
// cellar, the living room and the library.
#include "outils_salles.h"

namespace vorgal::test {
namespace {

struct Chambre : Partie {
  Chambre() { aller(*this, salle::CHAMBRE); }
  std::uint8_t& d(std::size_t k) { return etat().drapeaux[k]; }
};

TEST(Chambre, DecorsEtEntree) {
  Chambre p;
  EXPECT_EQ(p.h.titres.back(), "Le Manoir de Vorgal : La Chambre de Vorgal");
  EXPECT_EQ(p.dernier_texte(), 704);
  EXPECT_EQ(p.jeu.salle_de_retour()->numero, salle::SALON);
  EXPECT_EQ(p.session().nb_zones, 34);
  const auto drapeaux = p.etat().drapeaux;
  for (int z : {0, 1, 2, 3, 14, 15, 19, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34}) {
    p.presser_zone(z);
    EXPECT_EQ(p.dernier_texte(), 360 + z) << "zone " << z;
  }
  EXPECT_EQ(p.etat().drapeaux, drapeaux);
  // The coat and the pillow are behind the closed wardrobe and bed curtains.
  EXPECT_FALSE(p.jeu.zone(7).visible);
  EXPECT_FALSE(p.jeu.zone(11).visible);
  // A saved game brought back here did not just climb the stairs.
  p.jeu.entrer_salle(Entree::chargement);
  EXPECT_EQ(p.dernier_texte(), 437);
}

// The alarm clock rings before it can be taken: the padlock wakes up and lets the sword go.
TEST(Chambre, ReveilCadenasEtEpee) {
  Chambre p;
  p.presser_zone(4);
  EXPECT_EQ(p.dernier_texte(), 414);
  p.presser_zone(5);
  EXPECT_EQ(p.dernier_texte(), 412);
  p.presser_zone(12);
  EXPECT_EQ(p.dernier_texte(), 409);
  EXPECT_EQ(p.d(drapeau::CADENAS), 1);
  EXPECT_EQ(p.jeu.zone(5).image, opaque(p, pieces::CADENAS_OUVERT));
  p.presser_zone(4);
  EXPECT_EQ(p.dernier_texte(), 415);
  EXPECT_TRUE(en_poche(p, objet::EPEE_ENCHANTEE));
  p.presser_zone(4);
  EXPECT_EQ(p.dernier_texte(), 416);
  p.presser_zone(12);
  EXPECT_EQ(p.dernier_texte(), 410);
  EXPECT_TRUE(en_poche(p, objet::REVEIL));
  p.presser_zone(12);
  EXPECT_EQ(p.dernier_texte(), 411);
  aller(p, salle::CHAMBRE);
  EXPECT_EQ(p.jeu.zone(4).image, opaque(p, pieces::EPEE_DECROCHEE));
  EXPECT_EQ(p.jeu.zone(12).image, opaque(p, pieces::REVEIL_PARTI));
}

TEST(Chambre, MargotLaPierreEtLaSecondeLettre) {
  Chambre p;
  p.presser_zone(8);
  EXPECT_EQ(p.dernier_texte(), 401);
  p.presser_zone(9);
  EXPECT_EQ(p.dernier_texte(), 400);
  p.presser_zone(9);
  EXPECT_EQ(p.dernier_texte(), 406);  // no coins
  p.mettre_en_poche(0, objet::MIROIR_CASSE);
  p.utiliser(0, 9);
  EXPECT_EQ(p.dernier_texte(), 404);
  EXPECT_TRUE(en_poche(p, objet::MIROIR_CASSE));
  p.mettre_en_poche(1, objet::PIERRE_PRECIEUSE);
  p.utiliser(1, 8);
  EXPECT_EQ(p.dernier_texte(), 403);
  EXPECT_TRUE(en_poche(p, objet::CLE_CASSEE));
  EXPECT_FALSE(en_poche(p, objet::PIERRE_PRECIEUSE));
  EXPECT_EQ(p.jeu.zone(8).image, opaque(p, pieces::NID_AVEC_LA_PIERRE));
  pieces(p, 100);
  p.presser_zone(9);
  EXPECT_EQ(p.dernier_texte(), 407);
  EXPECT_EQ(score(p), 10);
  EXPECT_EQ(p.d(drapeau::SECONDE_LETTRE), 1);
  p.presser_zone(9);
  EXPECT_EQ(p.dernier_texte(), 408);
  EXPECT_EQ(score(p), 10);
}

// Too hot for bare hands; the gardener's gloves of the corridor lift it.
TEST(Chambre, LaClocheEtLeGigot) {
  Chambre p;
  p.presser_zone(17);
  EXPECT_EQ(p.dernier_texte(), 417);
  p.d(drapeau::PANIER) = 1;
  p.presser_zone(17);
  EXPECT_EQ(p.dernier_texte(), 418);
  p.presser_zone(17);
  EXPECT_EQ(p.dernier_texte(), 419);
  EXPECT_TRUE(en_poche(p, objet::GIGOT));
  p.presser_zone(17);
  EXPECT_EQ(p.dernier_texte(), 420);
  // Down in the cellar, the hungry creature gets its supper.
  aller(p, salle::CAVE_TROLLS);
  p.utiliser(poche_de(p, objet::GIGOT), 29);
  EXPECT_EQ(p.dernier_texte(), 107);
  EXPECT_EQ(p.etat().drapeaux[drapeau::CREATURE_NOURRIE], 1);
}

TEST(Chambre, MiroirJournalLitArmoireEtPieces) {
  Chambre p;
  p.presser_zone(16);
  EXPECT_EQ(p.dernier_texte(), 421);
  p.presser_zone(16);
  EXPECT_EQ(p.dernier_texte(), 422);
  EXPECT_TRUE(en_poche(p, objet::MIROIR_CASSE));
  for (int page : {424, 425, 426, 424}) {
    p.presser_zone(13);
    EXPECT_EQ(p.dernier_texte(), page);
  }
  p.presser_zone(10);
  EXPECT_EQ(p.dernier_texte(), 427);
  EXPECT_TRUE(p.jeu.zone(11).visible);
  p.presser_zone(11);
  EXPECT_EQ(p.dernier_texte(), 429);
  p.presser_zone(10);
  EXPECT_EQ(p.dernier_texte(), 428);
  EXPECT_FALSE(p.jeu.zone(11).visible);
  p.presser_zone(6);
  EXPECT_EQ(p.dernier_texte(), 430);
  const auto avant = score(p);
  p.presser_zone(7);
  EXPECT_EQ(p.dernier_texte(), 432);
  p.presser_zone(7);
  EXPECT_EQ(p.dernier_texte(), 433);
  p.presser_zone(20);
  EXPECT_EQ(p.dernier_texte(), 434);
  EXPECT_EQ(score(p), avant + 73 + 59);
  p.presser_zone(18);
  EXPECT_EQ(p.ligne(), "T436" + QUESTION);
  p.presser_zone(18, DROIT);
  EXPECT_EQ(p.etat().salle, salle::SALON);
}

// The stone wedges the library's lectern and frees its gem; the clock wakes the Dictionary, which
// gives the spell for both letters.
TEST(Chambre, PupitreEtDictionnaire) {
  Partie p;
  aller(p, salle::BIBLIO);
  p.mettre_en_poche(0, objet::PIERRE);
  p.utiliser(0, 54);
  EXPECT_EQ(p.dernier_texte(), 274);
  EXPECT_TRUE(en_poche(p, objet::PIERRE));
  p.presser_zone(54);
  EXPECT_EQ(p.dernier_texte(), 242);
  p.utiliser(0, 54);
  EXPECT_EQ(p.dernier_texte(), 275);
  EXPECT_TRUE(en_poche(p, objet::PIERRE_PRECIEUSE));
  EXPECT_FALSE(en_poche(p, objet::PIERRE));
  p.presser_zone(54);
  EXPECT_EQ(p.dernier_texte(), 276);
  aller(p, salle::BIBLIO);
  EXPECT_EQ(p.jeu.zone(54).image, calque(p, pieces::PUPITRE_CALE_VIDE, 54));

  p.mettre_en_poche(1, objet::REVEIL);
  p.utiliser(1, 50);
  EXPECT_EQ(p.dernier_texte(), 277);
  EXPECT_EQ(p.etat().drapeaux[drapeau::DICTIONNAIRE], 1);
  p.etat().drapeaux[drapeau::PREMIERE_LETTRE] = 1;
  p.etat().drapeaux[drapeau::SECONDE_LETTRE] = 1;
  p.presser_zone(50);
  EXPECT_EQ(p.dernier_texte(), 460);
  EXPECT_TRUE(en_poche(p, objet::SORT));
}

// The broken key up to the Genie, the Azure Key and the sword down to Portilias: the dagger, and the Door.
TEST(Chambre, CleAzurEpeeEtPorteDuMonde) {
  Partie p;
  p.etat().drapeaux[drapeau::LAMPE] = 2;
  p.mettre_en_poche(0, objet::CLE_CASSEE);
  p.mettre_en_poche(1, objet::EPEE_ENCHANTEE);
  aller(p, salle::SALON);
  p.utiliser(0, 45);
  EXPECT_TRUE(en_poche(p, objet::CLE_AZUR));
  aller(p, salle::CAVE_TROLLS);
  p.presser_zone(31);
  p.utiliser(poche_de(p, objet::EPEE_ENCHANTEE), 31);
  EXPECT_TRUE(en_poche(p, objet::DAGUE_DE_DESOLATION));
  p.utiliser(poche_de(p, objet::CLE_AZUR), 31);
  EXPECT_EQ(p.etat().drapeaux[drapeau::PORTILIAS], 4);
}

// From the living room's stairs, once the keeper has his pet back.
TEST(Chambre, LEscalierDuSalonYMene) {
  Partie p;
  p.etat().drapeaux[drapeau::ANIMAL_RENDU] = 1;
  aller(p, salle::SALON);
  p.presser_zone(46);
  p.presser_zone(46, DROIT);
  EXPECT_EQ(p.etat().salle, salle::CHAMBRE);
}

}  // namespace
}  // namespace vorgal::test
