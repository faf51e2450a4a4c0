// Room 9, Vorgal's world: the Door that lets nobody through unready, the fight in three steps with
// its harmless wrong tries, and the closing window with its new game.
#include "compteur.h"
#include "outils_salles.h"

namespace vorgal::test {
namespace {

struct Monde : Partie {
  Monde() {
    mettre_en_poche(0, objet::DAGUE_DE_DESOLATION);
    mettre_en_poche(1, objet::SORT);
    mettre_en_poche(2, objet::MIROIR);
    aller(*this, salle::MONDE);
  }
  std::uint8_t combat() { return etat().drapeaux[drapeau::COMBAT]; }
};

TEST(Monde, PasDeRetourEtUnCielRouge) {
  Monde p;
  EXPECT_EQ(p.dernier_texte(), 705);
  EXPECT_EQ(p.h.titres.back(), "Le Manoir de Vorgal : Le Monde de Vorgal");
  EXPECT_EQ(p.jeu.salle_de_retour(), nullptr);
  EXPECT_FALSE(p.jeu.sortie->image.has_value());
  for (int z : {3, 4, 6}) EXPECT_FALSE(p.jeu.zone(z).visible) << z;
  for (int z : {7, 9, 16, 19, 23, 33}) {
    p.presser_zone(z);
    EXPECT_EQ(p.dernier_texte(), 600 + z) << "zone " << z;
  }
  for (int z : {0, 1, 2}) {
    p.presser_zone(z);
    EXPECT_EQ(p.dernier_texte(), 600 + z) << "the red sky, zone " << z;
  }
  p.presser_zone(5);
  EXPECT_EQ(p.dernier_texte(), 640);
  p.presser_zone(5);
  EXPECT_EQ(p.dernier_texte(), 641);
}

// Each step wants its own object in its own place; every wrong try says why and keeps the object.
TEST(Monde, LeCombatEnTroisTemps) {
  Monde p;
  const auto garde = [&](int poche, int zone, int texte, int etape) {
    p.utiliser(poche, zone);
    EXPECT_EQ(p.dernier_texte(), texte) << "pocket " << poche << " on zone " << zone;
    EXPECT_EQ(p.combat(), etape);
  };
  garde(2, 5, 656, 0);   // the mirror under a red sky
  garde(0, 5, 655, 0);   // the dagger before the sun
  garde(1, 16, 658, 0);  // the spell on the pond
  EXPECT_EQ(p.etat().poches[0], objet::DAGUE_DE_DESOLATION);
  EXPECT_EQ(p.etat().poches[1], objet::SORT);
  garde(1, 1, 651, 1);  // the spell tears the Red Veil
  EXPECT_FALSE(en_poche(p, objet::SORT));
  for (int z : {3, 4, 6}) EXPECT_TRUE(p.jeu.zone(z).visible) << z;
  EXPECT_EQ(p.jeu.zone(1).image, opaque(p, pieces::VOILE_DECHIRE));
  p.presser_zone(23);  // the bats fled with the red sky
  EXPECT_EQ(p.dernier_texte(), 644);
  garde(2, 4, 657, 1);  // the mirror against the umbrella
  garde(0, 6, 652, 2);  // the dagger slashes it
  EXPECT_FALSE(en_poche(p, objet::DAGUE_DE_DESOLATION));
  EXPECT_FALSE(p.jeu.zone(5).visible);
  EXPECT_FALSE(p.jeu.zone(6).visible);
  garde(2, 22, 668, 2);  // the mirror aimed at the gargoyle
  const auto avant = score(p);
  p.continuer(7);    // the victory, the treasure, then the ending's lines are read
  p.utiliser(2, 8);  // the sun into the shadow
  EXPECT_EQ(p.combat(), 3);
  EXPECT_GE(score(p), avant + 250);
  EXPECT_EQ(p.session().jeu_termine, 1);
  EXPECT_EQ(p.jeu.bureau().active(), &p.jeu.fin);
  EXPECT_FALSE(en_poche(p, objet::MIROIR));
}

// The old helmet's coins, and the helmet tipped over on its side, plume and all, clear of the coin counter.
TEST(Monde, LeVieuxCasque) {
  Monde p;
  p.presser_zone(17);
  EXPECT_EQ(p.dernier_texte(), 663);
  EXPECT_EQ(score(p), 38);
  EXPECT_EQ(p.jeu.zone(17).image, opaque(p, pieces::CASQUE_RENVERSE));
  EXPECT_EQ(piece_sur_le_compteur(p.jeu), "");
  p.presser_zone(17);
  EXPECT_EQ(p.dernier_texte(), 664);
  EXPECT_EQ(score(p), 38);
}

// Only the red sky sees the player arrive; a saved game comes back to the step of the fight it holds.
TEST(Monde, LEntreeSuitLeCombat) {
  Monde p;
  struct Cas {
    int etape, texte;
  };
  for (const Cas c : {Cas{1, 666}, Cas{2, 667}, Cas{0, 705}}) {
    p.etat().drapeaux[drapeau::COMBAT] = static_cast<std::uint8_t>(c.etape);
    p.jeu.entrer_salle(Entree::chargement);
    EXPECT_EQ(p.dernier_texte(), c.texte) << "step " << c.etape;
  }
}

TEST(Monde, LesSortilegesPourRireTournent) {
  Monde p;
  p.mettre_en_poche(3, objet::PIERRE);
  for (int texte : {659, 660, 661, 662, 659}) {
    p.utiliser(3, 5);
    EXPECT_EQ(p.dernier_texte(), texte);
  }
  EXPECT_TRUE(en_poche(p, objet::PIERRE));
  EXPECT_EQ(p.combat(), 0);
}

// The closing window tells the coins gathered; a new game starts in the garden with every flag
// back to zero, the glass prison's among them.
TEST(Monde, LaFinPuisUneNouvellePartie) {
  Monde p;
  p.etat().drapeaux[drapeau::COMBAT] = 2;
  p.etat().drapeaux[drapeau::PRISON] = 2;
  aller(p, salle::MONDE);
  p.continuer(7);
  p.utiliser(2, 8);
  ASSERT_EQ(p.jeu.bureau().active(), &p.jeu.fin);
  const Controle& texte = *p.jeu.fin.trouver("texte");
  EXPECT_EQ(texte.texte, "T685");
  EXPECT_TRUE(p.jeu.fin.trouver("rejouer")->visible);
  EXPECT_TRUE(p.jeu.fin.trouver("quitter_fin")->visible);
  p.presser(*p.jeu.fin.trouver("rejouer"), GAUCHE, &p.jeu.fin);
  p.jouer();
  EXPECT_EQ(p.jeu.bureau().active(), &p.jeu.principale);
  EXPECT_EQ(p.etat().salle, salle::DEVANT_MAISON);
  EXPECT_EQ(p.session().jeu_termine, 0);
  EXPECT_EQ(p.etat().drapeaux, (std::array<std::uint8_t, 120>{}));
  EXPECT_EQ(p.etat().poches, (std::array<std::uint8_t, 7>{}));
  EXPECT_EQ(score(p), 0);
  EXPECT_EQ(p.dernier_texte(), 697);
}

// With no way back, Portilias lets the player through only with the dagger, the spell and the mirror.
TEST(Monde, PortiliasGardeLaPorte) {
  Partie p;
  p.etat().drapeaux[drapeau::PORTILIAS] = 4;
  p.mettre_en_poche(0, objet::DAGUE_DE_DESOLATION);
  p.mettre_en_poche(1, objet::SORT);
  aller(p, salle::CAVE_TROLLS);
  p.presser_zone(31);
  EXPECT_EQ(p.dernier_texte(), 278);
  EXPECT_EQ(p.session().question_en_cours, 0);
  p.mettre_en_poche(2, objet::MIROIR);
  p.presser_zone(31);
  EXPECT_EQ(p.ligne(), "T691" + QUESTION);
  p.presser_zone(31, DROIT);
  EXPECT_EQ(p.etat().salle, salle::MONDE);
}

}  // namespace
}  // namespace vorgal::test
