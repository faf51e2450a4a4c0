// Room 3, the living room, played press by press.
#include <algorithm>
#include <cctype>

#include "outils_salles.h"

namespace vorgal::test {
namespace {

// A new game entered straight into the living room.
struct Salon : Partie {
  // The flags start as in a new game, and the room is entered through aller as in play.
  Salon() { aller(*this, 3); }
};

TEST(Salon, DecorsEtTextesFixes) {
  struct Cas {
    int zone, texte;
  };
  // Several zones share a text: 8, 10 and 12 give 135; 18 and 21 give 141; 26 and 28 give 146.
  const Cas cas[] = {{0, 127},  {1, 128},  {2, 129},  {4, 131},  {5, 132},  {6, 133},  {7, 134},  {8, 135},  {10, 135},
                     {12, 135}, {13, 136}, {14, 137}, {15, 138}, {16, 139}, {17, 140}, {18, 141}, {21, 141}, {22, 142},
                     {23, 143}, {24, 144}, {25, 145}, {26, 146}, {28, 146}, {30, 152}, {37, 178}};
  Salon p;
  const auto drapeaux = p.etat().drapeaux;
  for (const Cas& c : cas) {
    // The sounds are cleared before each press, so front() is that press's first sound.
    p.h.sons.clear();
    p.presser_zone(c.zone);
    EXPECT_EQ(p.dernier_texte(), c.texte) << "zone " << c.zone;
    // ASSERT stops the test here, because calling front() on an empty list would not be defined.
    ASSERT_FALSE(p.h.sons.empty());
    EXPECT_EQ(p.h.sons.front()[0], 's') << "zone " << c.zone;  // the click sound first
    EXPECT_GE(p.h.compteur_curseur, 0) << "zone " << c.zone;
    if (c.zone == 30) {
      EXPECT_TRUE(son_commence_par(p, "d"));  // the stairs keeper sighs
    }
  }
  // The whole run leaves the flags and the score as they were on entry.
  EXPECT_EQ(p.etat().drapeaux, drapeaux);
  EXPECT_EQ(score(p), 0);
}

// The painting and the candles: each press toggles, and the room remembers.
TEST(Salon, TableauEtBougiesBasculent) {
  struct Cas {
    int zone;
    std::size_t drapeau;
    // allume is the text for the press that sets the flag, eteint the text for the press that
    // clears it.
    int allume, eteint;
    Piece dessin;
  };
  for (const Cas c : {Cas{3, drapeau::TABLEAU, 130, 151, pieces::TABLEAU_PENCHE},
                      Cas{40, drapeau::BOUGIE_GAUCHE, 180, 181, pieces::BOUGIE_GAUCHE_ALLUMEE},
                      Cas{41, drapeau::BOUGIE_DROITE, 180, 181, pieces::BOUGIE_DROITE_ALLUMEE}}) {
    Salon p;
    // The picture is taken before the press, to compare what the zone shows once switched on.
    const Image piece = opaque(p, c.dessin);
    p.presser_zone(c.zone);
    EXPECT_EQ(p.dernier_texte(), c.allume);
    EXPECT_EQ(p.etat().drapeaux[c.drapeau], 1);
    EXPECT_EQ(p.jeu.zone(c.zone).image, piece);
    // Re-entering builds the room again from the flags, so the piece must still be drawn.
    aller(p, 3);
    EXPECT_EQ(p.jeu.zone(c.zone).image, piece) << "zone " << c.zone << " after re-entry";
    p.presser_zone(c.zone);
    EXPECT_EQ(p.dernier_texte(), c.eteint);
    EXPECT_EQ(p.etat().drapeaux[c.drapeau], 0);
    EXPECT_FALSE(p.jeu.zone(c.zone).image.has_value());
  }
}

TEST(Salon, LeFeuDeLaCheminee) {
  Salon p;
  const Controle& feu = p.jeu.zone(35);
  // The fire's rectangle is checked before and after the press, because pressing must not move or
  // resize it.
  EXPECT_EQ(feu.r, (Rect{400, 218, 59, 63}));
  EXPECT_FALSE(feu.image.has_value());
  p.h.attentes.clear();
  p.h.confinements.clear();
  p.presser_zone(35);
  EXPECT_EQ(p.dernier_texte(), 170);
  // Fifteen frames of 150 ms each, about 2.25 s, with the cursor held in the fire's rectangle
  // while they play.
  EXPECT_EQ(p.h.attentes, std::vector<int>(15, 150));
  EXPECT_EQ(p.h.sons.back(), "fff");
  EXPECT_EQ(p.h.confinements.front(), (Rect{400, 218, 59, 63}));
  EXPECT_FALSE(p.h.confinement.has_value());
  EXPECT_EQ(feu.r, (Rect{400, 218, 59, 63}));
  EXPECT_GE(p.h.compteur_curseur, 0);
}

TEST(Salon, MycrolasVendSonSecret) {
  struct Cas {
    int pieces, texte, reste, secret;
  };
  // The secret costs 150. With 149 nothing is taken, text 164 is shown and the sound starts with
  // "d". With 150, text 165 is shown, the score drops to 0 and the sound starts with "r".
  for (const Cas c : {Cas{149, 164, 149, 0}, Cas{150, 165, 0, 1}}) {
    Salon p;
    pieces(p, c.pieces);
    p.presser_zone(34);
    EXPECT_EQ(p.dernier_texte(), c.texte);
    EXPECT_EQ(score(p), c.reste);
    // The score label is rewritten along with the score.
    EXPECT_EQ(p.jeu.label_score->texte, std::to_string(c.reste));
    EXPECT_EQ(p.etat().drapeaux[drapeau::SECRET], c.secret);
    EXPECT_TRUE(son_commence_par(p, c.secret ? "r" : "d"));
    EXPECT_EQ(p.jeu.zone(34).image, opaque(p, pieces::MYCROLAS));
    EXPECT_EQ(p.h.confinement, p.jeu.zone(34).r);  // he holds the cursor until pressed again
    EXPECT_GE(p.h.compteur_curseur, 0);
    p.presser_zone(34);
    // The closing text is 168 after a sale and 167 without one. The price is charged only on the
    // first press.
    EXPECT_EQ(p.dernier_texte(), c.secret ? 168 : 167);
    EXPECT_FALSE(p.jeu.zone(34).image.has_value());
    EXPECT_FALSE(p.h.confinement.has_value());
    EXPECT_EQ(score(p), c.reste);
  }
  // Bought: he only reminds, then grumbles.
  Salon p;
  pieces(p, 400);
  // 400 - 150 = 250. Once bought, the first close gives 168, then each later opening gives 166 and
  // each close gives 169, with no further charge.
  for (int texte : {165, 168, 166, 169, 166, 169}) {
    p.presser_zone(34);
    EXPECT_EQ(p.dernier_texte(), texte);
  }
  EXPECT_EQ(score(p), 250);
}

// Zone 38 is the left dial and zone 39 the right dial; each press turns a dial one step.
void tourner(Partie& p, int gauche, int droite) {
  for (int i = 0; i < gauche; ++i) p.presser_zone(38);
  for (int i = 0; i < droite; ++i) p.presser_zone(39);
}

TEST(Salon, CadransEtBouton) {
  // The right colours open the cabinet.
  {
    Salon p;
    // Four turns left and two right: dial value n shows piece n - 1, so the dials show [3] and
    // [1].
    tourner(p, 4, 2);
    EXPECT_EQ(p.dernier_texte(), 190);
    EXPECT_EQ(p.jeu.zone(38).image, opaque(p, pieces::CADRAN_GAUCHE[3]));
    EXPECT_EQ(p.jeu.zone(39).image, opaque(p, pieces::CADRAN_DROIT[1]));
    p.h.sons.clear();
    p.presser_zone(36);
    // Opening the cabinet sets MEUBLE to 1 and plays twelve "cc0" flashes, ending with "ccc0".
    // Zones 38 and 39 then move and resize to the compost and the inside of the cabinet.
    EXPECT_EQ(p.etat().drapeaux[drapeau::MEUBLE], 1);
    EXPECT_EQ(p.dernier_texte(), 173);
    EXPECT_EQ(std::count(p.h.sons.begin(), p.h.sons.end(), "cc0"), 12);  // the dials flash back to zero
    EXPECT_EQ(p.h.sons.back(), "ccc0");
    EXPECT_EQ(p.jeu.zone(37).image, opaque(p, pieces::MEUBLE_OUVERT));
    EXPECT_EQ(p.jeu.zone(38).r, (Rect{280, 231, 24, 20}));
    EXPECT_EQ(p.jeu.zone(38).image, calque(p, pieces::TAS_DE_TERREAU, 38));
    EXPECT_EQ(p.jeu.zone(39).r, (Rect{300, 254, 42, 35}));
    EXPECT_EQ(p.jeu.zone(39).image, calque(p, pieces::INTERIEUR_DU_MEUBLE, 39));
    EXPECT_FALSE(p.h.confinement.has_value());
    // Open, the button and the dials say something else and turn nothing.
    p.presser_zone(36);
    EXPECT_EQ(p.dernier_texte(), 172);
    p.presser_zone(38);
    EXPECT_EQ(p.dernier_texte(), 176);
    EXPECT_TRUE(son_commence_par(p, "f"));
    p.presser_zone(39);
    EXPECT_EQ(p.dernier_texte(), 174);
    EXPECT_TRUE(son_commence_par(p, "pp"));
    // The dial flags keep 4 and 2 after the cabinet opens.
    EXPECT_EQ(p.etat().drapeaux[drapeau::CADRAN_GAUCHE], 4);
    EXPECT_EQ(p.etat().drapeaux[drapeau::CADRAN_DROIT], 2);
    p.presser_zone(37);
    EXPECT_EQ(p.dernier_texte(), 175);
  }
  // Any other colours: the button goes down, the dials flash and fall back to zero.
  {
    Salon p;
    tourner(p, 4, 1);
    p.h.attentes.clear();
    p.h.confinements.clear();
    // A wrong pair clears both dial flags. It plays 13 waits, the first of 250 ms, with the cursor
    // held on the button's rectangle.
    p.presser_zone(36);
    EXPECT_EQ(p.etat().drapeaux[drapeau::MEUBLE], 0);
    EXPECT_EQ(p.etat().drapeaux[drapeau::CADRAN_GAUCHE], 0);
    EXPECT_EQ(p.etat().drapeaux[drapeau::CADRAN_DROIT], 0);
    EXPECT_EQ(p.dernier_texte(), 171);
    EXPECT_EQ(p.h.attentes.front(), 250);
    EXPECT_EQ(p.h.attentes.size(), 13u);
    EXPECT_EQ(p.h.confinements.front(), (Rect{265, 194, 14, 18}));
    EXPECT_FALSE(p.h.confinement.has_value());
    EXPECT_FALSE(p.jeu.zone(36).image.has_value());
    EXPECT_FALSE(p.jeu.zone(38).image.has_value());
    EXPECT_FALSE(p.jeu.zone(39).image.has_value());
    EXPECT_GE(p.h.compteur_curseur, 0);
  }
  // A fifth press turns a dial back to nothing.
  {
    Salon p;
    // A dial has values 0 to 4, and the fifth press from 4 brings it back to 0 with no picture.
    tourner(p, 5, 5);
    EXPECT_EQ(p.etat().drapeaux[drapeau::CADRAN_GAUCHE], 0);
    EXPECT_EQ(p.etat().drapeaux[drapeau::CADRAN_DROIT], 0);
    EXPECT_FALSE(p.jeu.zone(38).image.has_value());
    EXPECT_FALSE(p.jeu.zone(39).image.has_value());
    // One turn left gives value 1, shown as piece [0]; three turns right give value 3, shown as
    // piece [2].
    tourner(p, 1, 3);
    EXPECT_EQ(p.jeu.zone(38).image, opaque(p, pieces::CADRAN_GAUCHE[0]));
    EXPECT_EQ(p.jeu.zone(39).image, opaque(p, pieces::CADRAN_DROIT[2]));
    aller(p, 3);  // the dials keep their colours
    EXPECT_EQ(p.jeu.zone(38).image, opaque(p, pieces::CADRAN_GAUCHE[0]));
    EXPECT_EQ(p.jeu.zone(39).image, opaque(p, pieces::CADRAN_DROIT[2]));
  }
}

TEST(Salon, LeFantomeGardeLeCurseur) {
  Salon p;
  // The first press stands the ghost up: FANTOME becomes 1, and the zone grows to 84x77 and shows
  // frame 2.
  p.presser_zone(29);
  EXPECT_EQ(p.dernier_texte(), 147);
  EXPECT_EQ(p.etat().drapeaux[drapeau::FANTOME], 1);
  EXPECT_EQ(p.jeu.zone(29).r, (Rect{141, 108, 84, 77}));
  EXPECT_EQ(p.jeu.zone(29).image, calque(p, pieces::FANTOME[2], 29));  // it stands on frame 2
  EXPECT_LT(p.h.compteur_curseur, 0);
  EXPECT_EQ(p.h.confinement, (Rect{141, 108, 84, 77}));
  // A wrong object on it: the remark, and the cursor stays hidden.
  p.session().objet_en_main = objet::FIOLE_VIDE;
  p.presser_zone(29);
  // A wrong object gives one of the remarks 61 to 65, and the cursor stays hidden.
  EXPECT_GE(p.dernier_texte(), 61);
  EXPECT_LE(p.dernier_texte(), 65);
  EXPECT_LT(p.h.compteur_curseur, 0);
  p.presser_zone(29);
  // The next press sends the ghost down: the flag goes back to 0 and the zone shrinks to 28x26.
  EXPECT_EQ(p.dernier_texte(), 148);
  EXPECT_EQ(p.etat().drapeaux[drapeau::FANTOME], 0);
  EXPECT_GE(p.h.compteur_curseur, 0);
  EXPECT_FALSE(p.h.confinement.has_value());
  EXPECT_EQ(p.jeu.zone(29).r, (Rect{173, 159, 28, 26}));
  EXPECT_FALSE(p.jeu.zone(29).image.has_value());
}

// A ghost left standing (a game saved with it out) is drawn again where it stands.
TEST(Salon, LeFantomeResteDebout) {
  Partie p;
  // FANTOME set to 2 on entry gives the standing ghost, and pressing it answers 150 rather than
  // 148.
  p.etat().drapeaux[drapeau::FANTOME] = 2;
  aller(p, 3);
  EXPECT_EQ(p.jeu.zone(29).r, (Rect{141, 108, 84, 77}));
  EXPECT_EQ(p.jeu.zone(29).image, calque(p, pieces::FANTOME[2], 29));
  p.presser_zone(29);
  EXPECT_EQ(p.dernier_texte(), 150);
  EXPECT_EQ(p.jeu.zone(29).r, (Rect{173, 159, 28, 26}));
  EXPECT_GE(p.h.compteur_curseur, 0);
}

TEST(Salon, EscalierAvantEtApresLAnimal) {
  Salon p;
  // Before the creature is handed over, the stairs give one of the texts 27 to 33 and never ask a
  // question.
  for (int i = 0; i < 20; ++i) {
    p.presser_zone(46);
    EXPECT_GE(p.dernier_texte(), 27);
    EXPECT_LE(p.dernier_texte(), 33);
    EXPECT_EQ(p.session().question_en_cours, 0);
  }
  p.mettre_en_poche(0, objet::PETITE_BETE);
  const Image gardien = *p.jeu.zone(30).image;
  EXPECT_EQ(gardien, calque(p, pieces::GARDIEN_DE_L_ESCALIER, 30));
  // Using pocket 0 on the keeper takes the creature, sets ANIMAL_RENDU and hides the keeper.
  p.utiliser(0, 30);
  EXPECT_EQ(p.dernier_texte(), 153);
  EXPECT_EQ(p.etat().drapeaux[drapeau::ANIMAL_RENDU], 1);
  EXPECT_FALSE(en_poche(p, objet::PETITE_BETE));
  EXPECT_FALSE(p.jeu.zone(30).visible);  // crumbled away
  // From a score of 0 the bonus lands between 5 and 9.
  EXPECT_GE(score(p), 5);
  EXPECT_LE(score(p), 9);
  aller(p, 3);
  EXPECT_FALSE(p.jeu.zone(30).visible);
  // The stairs now ask, with the staircase question; they lead up to Vorgal's bedroom.
  p.presser_zone(46);
  EXPECT_EQ(p.ligne(), "On monte donc l'escalier... Pas de pitié pour mes rhumatismes ?" + QUESTION);
  EXPECT_EQ(p.h.confinement, p.jeu.zone(46).r);
  // GAUCHE refuses with text 56. Pressing again asks once more, and DROIT then climbs to the
  // bedroom.
  p.presser_zone(46, GAUCHE);
  EXPECT_EQ(p.dernier_texte(), 56);
  p.presser_zone(46);
  p.presser_zone(46, DROIT);
  EXPECT_EQ(p.etat().salle, salle::CHAMBRE);
  EXPECT_EQ(p.session().question_en_cours, 0);
  EXPECT_GE(p.h.compteur_curseur, 0);
}

TEST(Salon, PorteDeLaBibliotheque) {
  // Both door zones ask the same question, text 185. The cursor is held on zone 43's rectangle
  // even when zone 44 was pressed.
  for (int zone : {43, 44}) {
    Salon p;
    p.presser_zone(zone);
    EXPECT_EQ(p.ligne(), "T185" + QUESTION);
    EXPECT_EQ(p.h.confinement, p.jeu.zone(43).r);
    EXPECT_LT(p.h.compteur_curseur, 0);
    p.presser_zone(43, DROIT);
    EXPECT_EQ(p.etat().salle, 4);
    // 700 is the library's entry text.
    EXPECT_EQ(p.dernier_texte(), 700);
  }
}

// Panel, chest, soul, ghost, hook, crack, medallion; the key comes from the library's drawer.
TEST(Salon, ChaineDuCoffre) {
  Salon p;
  // Shut, the panel hides the chest: its place answers as the panel, on entering as after closing it.
  const Rect coffre = p.jeu.zone(33).r;
  const auto sous_le_coffre = [&] { return p.jeu.principale.sous(coffre.x + coffre.w / 2, coffre.y + coffre.h / 2); };
  EXPECT_EQ(sous_le_coffre(), &p.jeu.zone(32));
  p.presser_zone(32);
  EXPECT_EQ(p.dernier_texte(), 157);
  EXPECT_EQ(p.jeu.zone(32).image, opaque(p, pieces::PANNEAU_OUVERT_COFFRE_FERME));
  p.presser_zone(33);
  EXPECT_EQ(p.dernier_texte(), 159);  // locked

  // In the library, with 140 coins, two presses on zone 59 give the small rusty key. Zone 0
  // answered DROIT brings the player back to room 3.
  aller(p, 4);
  pieces(p, 140);
  p.presser_zone(59);
  p.presser_zone(59);
  ASSERT_TRUE(en_poche(p, objet::PETITE_CLE_ROUILLEE));
  p.presser_zone(0);
  p.presser_zone(0, DROIT);
  ASSERT_EQ(p.etat().salle, 3);
  EXPECT_EQ(p.jeu.zone(32).image, opaque(p, pieces::PANNEAU_OUVERT_COFFRE_FERME));  // the panel stayed open

  const std::int64_t avant = score(p);
  // The key opens the chest, sets COFFRE to 1, is used up, turns the panel's picture to the open
  // chest and earns 5 to 9.
  p.utiliser(poche_de(p, objet::PETITE_CLE_ROUILLEE), 33);
  EXPECT_EQ(p.dernier_texte(), 160);
  EXPECT_EQ(p.etat().drapeaux[drapeau::COFFRE], 1);
  EXPECT_FALSE(en_poche(p, objet::PETITE_CLE_ROUILLEE));
  EXPECT_EQ(p.jeu.zone(32).image, opaque(p, pieces::PANNEAU_OUVERT_COFFRE_OUVERT));
  EXPECT_GE(score(p) - avant, 5);
  EXPECT_LE(score(p) - avant, 9);
  // The first press on the open chest gives the soul with text 161. The next press answers 162 and
  // sets COFFRE to 2.
  p.presser_zone(33);
  EXPECT_EQ(p.dernier_texte(), 161);
  ASSERT_TRUE(en_poche(p, objet::AME_DE_DAMNE));
  p.presser_zone(33);
  EXPECT_EQ(p.dernier_texte(), 162);
  EXPECT_EQ(p.etat().drapeaux[drapeau::COFFRE], 2);
  // Closing the panel answers 158 and puts it back over the chest. A further press answers 163.
  p.presser_zone(32);
  EXPECT_EQ(p.dernier_texte(), 158);
  EXPECT_EQ(sous_le_coffre(), &p.jeu.zone(32));
  p.presser_zone(32);
  EXPECT_EQ(p.dernier_texte(), 163);

  // The soul to the ghost: it takes it, gives the hook and holds the cursor until pressed again,
  // the object-in-hand wait going on until then.
  struct Vu {
    int curseur, clic_recu;
    std::optional<Rect> confinement;
  };
  std::vector<Vu> vus;
  Controle& fantome = p.jeu.zone(29);
  auto ancien = fantome.sur_appui;
  // The ghost's press is wrapped to record the cursor counter, clic_recu and the confinement, then
  // the original handler runs.
  fantome.sur_appui = [&](const Appui& a) {
    vus.push_back({p.h.compteur_curseur, p.session().clic_recu, p.h.confinement});
    ancien(a);
  };
  const std::int64_t avant_ame = score(p);
  // The bag is opened and the soul's pocket picked, so the soul is held in hand. The ghost is then
  // pressed twice before play goes on.
  p.presser(*p.jeu.sac);
  p.jouer();
  p.presser(*p.jeu.poche[static_cast<std::size_t>(poche_de(p, objet::AME_DE_DAMNE))]);
  p.presser(fantome);
  p.presser(fantome);
  p.jouer();
  ASSERT_EQ(vus.size(), 2u);
  // At the second press the cursor is still hidden and held on the standing ghost's rectangle, and
  // clic_recu is 0.
  EXPECT_LT(vus[1].curseur, 0);
  EXPECT_EQ(vus[1].clic_recu, 0);
  EXPECT_EQ(vus[1].confinement, (Rect{141, 108, 84, 77}));
  EXPECT_EQ(p.dernier_texte(), 150);
  EXPECT_EQ(p.etat().drapeaux[drapeau::FANTOME], 0);
  EXPECT_FALSE(en_poche(p, objet::AME_DE_DAMNE));
  EXPECT_TRUE(en_poche(p, objet::CROCHET));
  // The score gain is the hook's pick-up bonus alone, 5 to 9, and afterwards the cursor no longer
  // shows an object icon.
  EXPECT_GE(score(p) - avant_ame, 5);  // the hook's pick-up bonus only
  EXPECT_LE(score(p) - avant_ame, 9);
  EXPECT_GE(p.h.compteur_curseur, 0);
  EXPECT_FALSE(p.h.confinement.has_value());
  EXPECT_FALSE(p.h.curseurs_icone.back());

  // The hook fishes the medallion out of the crack.
  p.presser_zone(31);
  EXPECT_EQ(p.dernier_texte(), 154);
  EXPECT_EQ(p.jeu.zone(31).image, opaque(p, pieces::MEDAILLON_DANS_LA_FENTE));
  p.utiliser(poche_de(p, objet::CROCHET), 31);
  EXPECT_EQ(p.dernier_texte(), 155);
  EXPECT_TRUE(en_poche(p, objet::MEDAILLON));
  EXPECT_FALSE(en_poche(p, objet::CROCHET));
  EXPECT_EQ(p.etat().drapeaux[drapeau::MEDAILLON], 1);
  p.presser_zone(31);
  EXPECT_EQ(p.dernier_texte(), 156);

  // On re-entry the crack draws nothing, since the medallion is gone, and the panel still shows
  // the open chest.
  aller(p, 3);
  EXPECT_FALSE(p.jeu.zone(31).image.has_value());
  EXPECT_EQ(p.jeu.zone(32).image, opaque(p, pieces::PANNEAU_OUVERT_COFFRE_OUVERT));
  p.presser_zone(32);  // the panel shuts over the chest
  EXPECT_EQ(p.dernier_texte(), 158);
  EXPECT_EQ(p.h.sons.back(), "ff");
  EXPECT_FALSE(p.jeu.zone(32).image.has_value());
  p.presser_zone(32);
  EXPECT_EQ(p.dernier_texte(), 163);
}

// Dials, the empty vial from the cellar, the compost, then Reptilia in the garden.
TEST(Salon, ChaineDuMeuble) {
  Partie p;
  // In the cellar, zones 23 and then 24 give the empty vial.
  aller(p, 2);
  p.presser_zone(23);
  p.presser_zone(24);
  ASSERT_TRUE(en_poche(p, objet::FIOLE_VIDE));
  aller(p, 3);
  p.utiliser(poche_de(p, objet::FIOLE_VIDE), 38);  // the cabinet is still shut: nothing to fill
  EXPECT_GE(p.dernier_texte(), 61);
  EXPECT_LE(p.dernier_texte(), 65);
  EXPECT_TRUE(en_poche(p, objet::FIOLE_VIDE));
  // Four turns left and two right, then the button, open the cabinet as in the dial test.
  tourner(p, 4, 2);
  p.presser_zone(36);
  ASSERT_EQ(p.etat().drapeaux[drapeau::MEUBLE], 1);
  aller(p, 3);  // open on entry too, compost and all
  EXPECT_EQ(p.jeu.zone(37).image, opaque(p, pieces::MEUBLE_OUVERT));
  EXPECT_EQ(p.jeu.zone(38).r, (Rect{280, 231, 24, 20}));
  EXPECT_EQ(p.jeu.zone(38).image, calque(p, pieces::TAS_DE_TERREAU, 38));
  EXPECT_EQ(p.jeu.zone(39).image, calque(p, pieces::INTERIEUR_DU_MEUBLE, 39));

  const std::int64_t avant = score(p);
  // The vial on the compost answers 177 and sets MEUBLE to 2. The empty vial becomes the compost
  // vial, and zone 38 disappears.
  p.utiliser(poche_de(p, objet::FIOLE_VIDE), 38);
  EXPECT_EQ(p.dernier_texte(), 177);
  EXPECT_EQ(p.etat().drapeaux[drapeau::MEUBLE], 2);
  EXPECT_FALSE(en_poche(p, objet::FIOLE_VIDE));
  ASSERT_TRUE(en_poche(p, objet::FIOLE_DE_TERREAU));
  EXPECT_FALSE(p.jeu.zone(38).visible);
  EXPECT_GE(score(p) - avant, 5);  // the vial's pick-up bonus only
  EXPECT_LE(score(p) - avant, 9);
  EXPECT_GE(p.h.compteur_curseur, 0);
  aller(p, 3);
  EXPECT_FALSE(p.jeu.zone(38).visible);
  EXPECT_EQ(p.jeu.zone(39).r, (Rect{300, 254, 42, 35}));
  EXPECT_EQ(p.jeu.zone(37).image, opaque(p, pieces::MEUBLE_OUVERT));

  // In the garden, zone 36 is pressed and then given the compost vial, which sets REPTILIA to 2.
  aller(p, 1);
  p.presser_zone(36);
  p.utiliser(poche_de(p, objet::FIOLE_DE_TERREAU), 36);
  EXPECT_EQ(p.dernier_texte(), 76);  // the third colour
  EXPECT_EQ(p.etat().drapeaux[drapeau::REPTILIA], 2);
  EXPECT_FALSE(en_poche(p, objet::FIOLE_DE_TERREAU));
}

TEST(Salon, LeGenieDuFeu) {
  Salon p;
  // The Genie's zone 45 stays hidden until the lamp is lit.
  EXPECT_FALSE(p.jeu.zone(45).visible);
  p.presser_zone(42);
  EXPECT_EQ(p.dernier_texte(), 182);
  // Without matches the lamp answers 182. With them it answers 184, sets LAMPE to 1 and keeps the
  // lit picture after re-entry.
  p.mettre_en_poche(0, objet::ALLUMETTES);
  p.utiliser(0, 42);
  EXPECT_EQ(p.dernier_texte(), 184);
  EXPECT_EQ(p.etat().drapeaux[drapeau::LAMPE], 1);
  EXPECT_EQ(p.jeu.zone(42).image, opaque(p, pieces::LAMPE_ALLUMEE));
  aller(p, 3);
  EXPECT_EQ(p.jeu.zone(42).image, opaque(p, pieces::LAMPE_ALLUMEE));
  EXPECT_TRUE(p.jeu.zone(45).visible);  // shown with the lit lamp, but still empty
  p.h.sons.clear();
  // Pressing the lit lamp answers 183, flashes "ccc1" twice and shows the Genie on frame 1.
  p.presser_zone(42);
  EXPECT_EQ(p.dernier_texte(), 183);
  EXPECT_EQ(std::count(p.h.sons.begin(), p.h.sons.end(), "ccc1"), 2);
  EXPECT_EQ(p.jeu.zone(45).image, calque(p, pieces::GENIE[1], 45));
  // A second press on the lamp answers 186, and the Genie answers 187. On re-entry he is drawn on
  // frame 0.
  p.presser_zone(42);
  EXPECT_EQ(p.dernier_texte(), 186);
  p.presser_zone(45);
  EXPECT_EQ(p.dernier_texte(), 187);
  aller(p, 3);
  EXPECT_EQ(p.jeu.zone(45).image, calque(p, pieces::GENIE[0], 45));

  // The broken key mended: the Azure Key, and the pick-up's bonus only.
  p.mettre_en_poche(1, objet::CLE_CASSEE);
  std::int64_t avant = score(p);
  // The broken key on the Genie answers 188 and turns into the Azure Key.
  p.utiliser(1, 45);
  EXPECT_EQ(p.dernier_texte(), 188);
  EXPECT_TRUE(en_poche(p, objet::CLE_AZUR));
  EXPECT_FALSE(en_poche(p, objet::CLE_CASSEE));
  EXPECT_GE(score(p) - avant, 5);
  EXPECT_LE(score(p) - avant, 9);
  // The other broken thing: mended, and the Genie goes back into his lamp.
  p.mettre_en_poche(2, objet::MIROIR_CASSE);
  avant = score(p);
  // The broken mirror answers 557 and turns into the mirror. The Genie then hides while LAMPE
  // stays 1.
  p.utiliser(2, 45);
  EXPECT_EQ(p.dernier_texte(), 557);
  EXPECT_TRUE(en_poche(p, objet::MIROIR));
  EXPECT_GE(score(p) - avant, 5);  // the pick-up's bonus, none for the use
  EXPECT_LE(score(p) - avant, 9);
  EXPECT_FALSE(p.jeu.zone(45).visible);
  EXPECT_EQ(p.etat().drapeaux[drapeau::LAMPE], 1);
  EXPECT_GE(p.h.compteur_curseur, 0);
}

TEST(Salon, MauvaisUsage) {
  Salon p;
  p.mettre_en_poche(0, objet::CLE_AZUR);
  // The panel is opened first, so the chest's zone 33 can take the key.
  p.presser_zone(32);  // the panel opened on the chest
  for (int zone : {29, 33, 42, 3}) {
    // Each wrong use gives a remark between 61 and 65 and a sound starting with "f". The key stays
    // in its pocket, and the hand is emptied.
    p.utiliser(0, zone);
    EXPECT_GE(p.dernier_texte(), 61) << "zone " << zone;
    EXPECT_LE(p.dernier_texte(), 65) << "zone " << zone;
    EXPECT_TRUE(son_commence_par(p, "f"));
    EXPECT_TRUE(en_poche(p, objet::CLE_AZUR));
    EXPECT_EQ(p.session().objet_en_main, 0);
  }
  EXPECT_EQ(score(p), 0);
}

}  // namespace
}  // namespace vorgal::test
