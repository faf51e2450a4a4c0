// Room 1, the garden in front of the manor, played press by press.
#include <algorithm>
#include <cctype>

#include "outils_salles.h"

namespace vorgal::test {
namespace {

// Re-enters the current room with no argument, so each zone's image is rebuilt from the flags;
// tests call it after a change to prove the scene comes back from the state and not from what the
// last press happened to draw.
void rentrer(Partie& p) { p.jeu.entrer_salle(); }

// Every listed zone only shows a fixed text: after the whole loop the flags and the score must be
// exactly as at the start, so any side effect in one of these zones fails here.
TEST(DevantMaison, DecorsEtTextesFixes) {
  struct Cas {
    int zone, texte;
  };
  // Pairs of zone and expected text id, all pressed one after another in the same game, so a text
  // that depended on an earlier press in the list would also show up as a failure.
  const Cas cas[] = {{0, 1},   {2, 3},   {3, 4},   {4, 5},   {6, 8},   {7, 9},   {9, 11},  {12, 14}, {13, 15},
                     {16, 24}, {18, 34}, {19, 35}, {20, 36}, {21, 37}, {22, 38}, {23, 39}, {24, 40}, {25, 41},
                     {26, 42}, {27, 43}, {30, 47}, {31, 48}, {32, 49}, {37, 72}, {38, 73}, {14, 18}};
  Partie p;
  const auto drapeaux = p.etat().drapeaux;
  for (const Cas& c : cas) {
    // Clearing the sounds before each press makes front() the first sound of this press alone, not
    // a leftover from the previous zone.
    p.h.sons.clear();
    p.presser_zone(c.zone);
    EXPECT_EQ(p.dernier_texte(), c.texte) << "zone " << c.zone;
    ASSERT_FALSE(p.h.sons.empty());
    EXPECT_EQ(p.h.sons.front()[0], 's') << "zone " << c.zone;  // the click sound first
  }
  EXPECT_TRUE(son_commence_par(p, "rr"));  // the bird
  EXPECT_EQ(p.etat().drapeaux, drapeaux);
  EXPECT_EQ(score(p), 0);
  EXPECT_GE(p.h.compteur_curseur, 0);
}

TEST(DevantMaison, PiecesTrouveesUneSeuleFois) {
  struct Cas {
    int zone, drapeau, pieces, trouve, deja;
  };
  // Zone 5 with flag 1 gives 37 coins, zone 17 with flag 5 gives 42; the coins go to the score, so
  // the pockets must stay all empty and the "or" sound must have played exactly once.
  for (const Cas c : {Cas{5, 1, 37, 6, 7}, Cas{17, 5, 42, 25, 26}}) {
    Partie p;
    p.presser_zone(c.zone);
    EXPECT_EQ(score(p), c.pieces);
    EXPECT_EQ(p.dernier_texte(), c.trouve);
    EXPECT_EQ(p.etat().drapeaux[c.drapeau], 1);
    EXPECT_EQ(std::count(p.h.sons.begin(), p.h.sons.end(), "or"), 1);
    EXPECT_EQ(p.etat().poches, (std::array<std::uint8_t, 7>{}));
    // The second press must leave the score where it was and show the other text, which proves the
    // coins are given only once.
    p.presser_zone(c.zone);
    EXPECT_EQ(score(p), c.pieces);
    EXPECT_EQ(p.dernier_texte(), c.deja);
    EXPECT_TRUE(son_commence_par(p, "f"));
  }
}

// Objects that take two presses: a first hesitation, then the pick-up and its bonus.
TEST(DevantMaison, FilEtPiquetEnDeuxAppuis) {
  struct Cas {
    int zone, drapeau, objet, hesite, pris, deja;
  };
  // Each case is zone, flag, object, then the texts for the first press, the pick-up and any later
  // press; the flag goes 0, 1, 2 and only the second press puts the object in pocket 0.
  for (const Cas c : {Cas{8, 3, 2, 10, 19, 20}, Cas{11, 2, 1, 13, 16, 17}}) {
    Partie p;
    EXPECT_TRUE(p.jeu.zone(c.zone).image.has_value());
    p.presser_zone(c.zone);
    EXPECT_EQ(p.dernier_texte(), c.hesite);
    EXPECT_EQ(p.etat().drapeaux[c.drapeau], 1);
    EXPECT_FALSE(en_poche(p, c.objet));
    p.presser_zone(c.zone);
    EXPECT_EQ(p.dernier_texte(), c.pris);
    EXPECT_EQ(p.etat().drapeaux[c.drapeau], 2);
    EXPECT_EQ(p.etat().poches[0], c.objet);
    EXPECT_FALSE(p.jeu.zone(c.zone).image.has_value());
    // A pick-up draws one small bonus, so the score lands between 5 and 9; the step helper at the
    // end of the file uses the same range per bonus.
    EXPECT_GE(score(p), 5);
    EXPECT_LE(score(p), 9);
    p.presser_zone(c.zone);
    EXPECT_EQ(p.dernier_texte(), c.deja);
    // A third press must not hand the object over again: pocket 1 stays empty.
    EXPECT_EQ(p.etat().poches[1], 0);
    rentrer(p);
    EXPECT_FALSE(p.jeu.zone(c.zone).image.has_value()) << "zone " << c.zone << " drawn again on entry";
  }
}

TEST(DevantMaison, LeFilPiqueAvantDEtrePris) {
  Partie p;
  // The wire's zone is 37 by 22 before it is touched.
  EXPECT_EQ(p.jeu.zone(8).r.w, 37);
  EXPECT_EQ(p.jeu.zone(8).r.h, 22);
  p.presser_zone(8);
  EXPECT_TRUE(son_commence_par(p, "pp"));
}

TEST(DevantMaison, LesFenetresSAllumentEtSEteignent) {
  struct Cas {
    int zone;
    std::size_t drapeau;
    int eteinte, rallumee;
    Piece sombre;
  };
  // Each case is a window zone, its flag, the texts for darkening and relighting, and its dark
  // image; two rounds show the toggle can be repeated.
  for (const Cas c : {Cas{28, drapeau::FENETRE_GAUCHE, 44, 45, pieces::FENETRE_GAUCHE_SOMBRE},
                      Cas{33, drapeau::FENETRE_DROITE, 50, 51, pieces::FENETRE_DROITE_SOMBRE}}) {
    Partie p;
    // Built once before any press, so every comparison in both rounds uses the same image.
    const Image noire = opaque(p, c.sombre);
    for (int tour = 0; tour < 2; ++tour) {
      p.presser_zone(c.zone);
      EXPECT_EQ(p.dernier_texte(), c.eteinte);
      EXPECT_EQ(p.etat().drapeaux[c.drapeau], 1);
      EXPECT_EQ(p.jeu.zone(c.zone).image, noire);
      EXPECT_TRUE(son_commence_par(p, "pp"));
      // Re-entering while dark must redraw the dark window from flag 1.
      rentrer(p);
      EXPECT_EQ(p.jeu.zone(c.zone).image, noire);
      p.presser_zone(c.zone);
      EXPECT_EQ(p.dernier_texte(), c.rallumee);
      EXPECT_EQ(p.etat().drapeaux[c.drapeau], 0);
      EXPECT_FALSE(p.jeu.zone(c.zone).image.has_value());
      EXPECT_TRUE(son_commence_par(p, "f"));
    }
  }
}

TEST(DevantMaison, LePortailSeReferme) {
  Partie p;
  // With the waits cleared, the list holds only this press's waits: exactly one of 200.
  p.h.attentes.clear();
  p.presser_zone(10);
  EXPECT_EQ(p.dernier_texte(), 12);
  EXPECT_EQ(std::count(p.h.sons.begin(), p.h.sons.end(), "b1"), 1);
  EXPECT_EQ(p.h.attentes, (std::vector<int>{200}));
  EXPECT_FALSE(p.jeu.zone(10).image.has_value());
  // The gate's image goes, but its rectangle keeps the 25 width, so the zone can still be pressed.
  EXPECT_EQ(p.jeu.zone(10).r.w, 25);  // the ajar gate's size stays
}

TEST(DevantMaison, AlvusParle) {
  Partie p;
  p.h.attentes.clear();
  p.h.sons.clear();
  p.presser_zone(15);
  EXPECT_EQ(p.dernier_texte(), 21);
  // Alvus's speech is checked by its shape only: eleven waits, and the test accepts any of them
  // between 50 and 199.
  ASSERT_EQ(p.h.attentes.size(), 11u);
  for (int a : p.h.attentes) {
    EXPECT_GE(a, 50);
    EXPECT_LE(a, 199);
  }
  // The click, a word at the fifth frame, a sigh at the end.
  ASSERT_EQ(p.h.sons.size(), 3u);
  EXPECT_EQ(p.h.sons[1], "o");
  EXPECT_EQ(p.h.sons[2], "h");
  // After the speech the zone is back on Alvus's first frame.
  EXPECT_EQ(p.jeu.zone(15).image, calque(p, pieces::ALVUS[0], 15));
  EXPECT_GE(p.h.compteur_curseur, 0);
  // Setting the flag directly stands in for the door scene; the same press now gives text 71
  // instead of 21.
  p.etat().drapeaux[drapeau::EMERAUDE_RENDUE] = 1;
  p.presser_zone(15);
  EXPECT_EQ(p.dernier_texte(), 71);
}

TEST(DevantMaison, LOeilSEveilleEtRendLEmeraude) {
  Partie p;
  // The first press wakes the eye: flag 1 and the open eye layer; a second press only gives text
  // 67.
  p.presser_zone(1);
  EXPECT_EQ(p.dernier_texte(), 66);
  EXPECT_EQ(p.etat().drapeaux[drapeau::OEIL], 1);
  EXPECT_EQ(p.jeu.zone(1).image, calque(p, pieces::OEIL_OUVERT, 1));
  EXPECT_TRUE(son_commence_par(p, "pp"));
  p.presser_zone(1);
  EXPECT_EQ(p.dernier_texte(), 67);
  EXPECT_TRUE(son_commence_par(p, "d"));
  // Another object on the awake eye is a wrong use.
  p.mettre_en_poche(0, objet::FIOLE_VIDE);
  p.utiliser(0, 1);
  // Any text from 61 to 65 counts as a wrong use, and the vial stays in pocket 0.
  EXPECT_GE(p.dernier_texte(), 61);
  EXPECT_LE(p.dernier_texte(), 65);
  EXPECT_EQ(p.etat().poches[0], 5);
  // The ring: the emerald, with the pick-up's bonus and none for the use itself.
  p.mettre_en_poche(1, objet::ANNEAU_DE_POUVOIR);
  p.utiliser(1, 1);
  EXPECT_EQ(p.dernier_texte(), 68);
  EXPECT_EQ(p.etat().drapeaux[drapeau::OEIL], 2);
  EXPECT_FALSE(en_poche(p, objet::ANNEAU_DE_POUVOIR));
  // The ring leaves the bag and the emerald lands in pocket 1, the slot the ring used.
  EXPECT_EQ(p.etat().poches[1], 4);
  EXPECT_GE(score(p), 5);
  EXPECT_LE(score(p), 9);
  // After any use, the object in hand is cleared back to 0.
  EXPECT_EQ(p.session().objet_en_main, 0);
  EXPECT_GE(p.h.compteur_curseur, 0);
  p.presser_zone(1);
  EXPECT_EQ(p.dernier_texte(), 70);  // go and see Alvus
  // Once the emerald is given back, the awake eye's text changes from 70 to 69.
  p.etat().drapeaux[drapeau::EMERAUDE_RENDUE] = 1;
  p.presser_zone(1);
  EXPECT_EQ(p.dernier_texte(), 69);
  rentrer(p);
  EXPECT_EQ(p.jeu.zone(1).image, calque(p, pieces::OEIL_OUVERT, 1));
}

TEST(DevantMaison, NImporteQuelObjetReveilleLOeil) {
  // On the sleeping eye, any object wakes it like a press and stays in the bag, with no score and
  // nothing left in hand.
  for (int objet : {3, 5}) {
    Partie p;
    p.mettre_en_poche(0, objet);
    p.utiliser(0, 1);
    EXPECT_EQ(p.dernier_texte(), 66);
    EXPECT_EQ(p.etat().drapeaux[drapeau::OEIL], 1);
    EXPECT_EQ(p.etat().poches[0], objet);
    EXPECT_EQ(score(p), 0);
    EXPECT_EQ(p.session().objet_en_main, 0);
  }
}

TEST(DevantMaison, LEmeraudeOuvreLaPorteDuManoir) {
  Partie p;
  // A press on the closed door only gives text 52; the emerald used on Alvus, zone 15, sets both
  // the returned flag and the door flag.
  p.presser_zone(34);
  EXPECT_EQ(p.dernier_texte(), 52);
  EXPECT_EQ(p.h.sons.back(), "tt");
  p.mettre_en_poche(0, objet::EMERAUDE);
  p.utiliser(0, 15);
  EXPECT_EQ(p.dernier_texte(), 22);
  EXPECT_EQ(p.etat().drapeaux[drapeau::EMERAUDE_RENDUE], 1);
  EXPECT_EQ(p.etat().drapeaux[drapeau::PORTE_MANOIR], 1);
  EXPECT_EQ(p.etat().poches[0], 0);
  EXPECT_GE(score(p), 5);
  EXPECT_LE(score(p), 9);
  EXPECT_EQ(p.h.sons.back(), "pppp");
  const Image ouverte = opaque(p, pieces::PORTE_MANOIR_OUVERTE);
  EXPECT_EQ(p.jeu.zone(34).image, ouverte);
  rentrer(p);
  EXPECT_EQ(p.jeu.zone(34).image, ouverte);
  // The open door asks; left stays, right goes into the living room.
  p.presser_zone(34);
  // The open door asks a question: the line ends with the question suffix, a question is pending,
  // and the cursor counter goes below zero while it waits.
  EXPECT_EQ(p.ligne(), "T179" + QUESTION);
  EXPECT_EQ(p.session().question_en_cours, 1);
  EXPECT_LT(p.h.compteur_curseur, 0);
  // The left answer keeps the player in room 1 with text 56; the right answer moves to room 3.
  p.presser_zone(34, GAUCHE);
  EXPECT_EQ(p.dernier_texte(), 56);
  EXPECT_EQ(p.etat().salle, 1);
  p.presser_zone(34);
  p.presser_zone(34, DROIT);
  EXPECT_EQ(p.etat().salle, 3);
}

TEST(DevantMaison, LeFilOuvreLaCave) {
  Partie p;
  // The cellar door mirrors the manor door: the wire used on zone 35 opens it, and the right
  // answer leads into room 2 with entry text 698.
  p.presser_zone(35);
  EXPECT_EQ(p.dernier_texte(), 53);
  EXPECT_EQ(p.h.sons.back(), "tt");
  p.mettre_en_poche(0, objet::FIL_DE_FER);
  p.utiliser(0, 35);
  EXPECT_EQ(p.dernier_texte(), 54);
  EXPECT_EQ(p.etat().drapeaux[drapeau::PORTE_CAVE], 1);
  EXPECT_EQ(p.etat().poches[0], 0);
  EXPECT_EQ(p.h.sons.back(), "ppp");
  EXPECT_GE(score(p), 5);
  EXPECT_LE(score(p), 9);
  EXPECT_EQ(p.jeu.zone(35).image, opaque(p, pieces::PORTE_CAVE_OUVERTE));
  p.presser_zone(35);
  EXPECT_EQ(p.ligne(), "T55" + QUESTION);
  p.presser_zone(35, DROIT);
  EXPECT_EQ(p.etat().salle, 2);
  EXPECT_EQ(p.dernier_texte(), 698);
}

TEST(DevantMaison, ReptiliaEtLeTerreau) {
  Partie p;
  // Built before any press, so the shown layer can be compared both right after the press and
  // after a re-entry.
  const Image trois = calque(p, pieces::REPTILIA[3], 36);
  p.presser_zone(36);  // she shows, and stays out
  EXPECT_EQ(p.dernier_texte(), 74);
  EXPECT_EQ(p.etat().drapeaux[drapeau::REPTILIA], 1);
  EXPECT_EQ(p.jeu.zone(36).image, trois);
  rentrer(p);
  EXPECT_EQ(p.jeu.zone(36).image, trois);
  p.presser_zone(36);  // she hides again
  EXPECT_EQ(p.dernier_texte(), 75);
  EXPECT_EQ(p.etat().drapeaux[drapeau::REPTILIA], 0);
  EXPECT_FALSE(p.jeu.zone(36).image.has_value());
  // The compost while she hides only calls her out; it stays in the bag.
  p.mettre_en_poche(0, objet::FIOLE_DE_TERREAU);
  p.utiliser(0, 36);
  EXPECT_EQ(p.dernier_texte(), 74);
  EXPECT_EQ(p.etat().drapeaux[drapeau::REPTILIA], 1);
  EXPECT_EQ(p.etat().poches[0], 6);
  EXPECT_EQ(score(p), 0);
  // The wait counts pin the scene's length: one wait of 600 and six more after the compost is
  // given, then ten waits for a later press.
  p.h.attentes.clear();
  p.utiliser(0, 36);
  EXPECT_EQ(p.dernier_texte(), 76);
  EXPECT_EQ(p.etat().drapeaux[drapeau::REPTILIA], 2);
  EXPECT_EQ(p.etat().poches[0], 0);
  EXPECT_GE(score(p), 5);
  EXPECT_LE(score(p), 9);
  EXPECT_EQ(p.h.attentes.front(), 600);
  EXPECT_EQ(p.h.attentes.size(), 1u + 6u);
  EXPECT_FALSE(p.jeu.zone(36).image.has_value());
  p.h.attentes.clear();
  p.presser_zone(36);
  EXPECT_EQ(p.dernier_texte(), 77);
  EXPECT_EQ(p.h.attentes.size(), 10u);
  EXPECT_FALSE(p.jeu.zone(36).image.has_value());
}

TEST(DevantMaison, ReptiliaNeVeutQueDuTerreau) {
  // For each of her three states, a wrong object gives a wrong-use text and changes neither her
  // flag, the pocket nor the score.
  for (int reptilia : {0, 1, 2}) {
    Partie p;
    p.etat().drapeaux[drapeau::REPTILIA] = static_cast<std::uint8_t>(reptilia);
    p.mettre_en_poche(0, objet::FIOLE_VIDE);
    p.utiliser(0, 36);
    EXPECT_GE(p.dernier_texte(), 61);
    EXPECT_LE(p.dernier_texte(), 65);
    EXPECT_TRUE(son_commence_par(p, "f"));
    EXPECT_EQ(p.etat().drapeaux[drapeau::REPTILIA], reptilia);
    EXPECT_EQ(p.etat().poches[0], 5);
    EXPECT_EQ(score(p), 0);
    EXPECT_EQ(p.session().objet_en_main, 0);
  }
}

TEST(DevantMaison, LaPrisonDeVerre) {
  Partie p;
  // The prison is drawn from the start; the fork frees it (flag 1, image gone, fork spent),
  // re-entry keeps it gone, the next press puts object 14 in pocket 0 and sets flag 2, and a third
  // gives nothing more.
  EXPECT_EQ(p.jeu.zone(29).image, calque(p, pieces::PRISON_DE_VERRE, 29));
  p.presser_zone(29);
  EXPECT_EQ(p.dernier_texte(), 462);
  EXPECT_TRUE(son_commence_par(p, "e"));
  p.mettre_en_poche(0, objet::DIAPASON);
  p.utiliser(0, 29);
  EXPECT_EQ(p.dernier_texte(), 463);
  EXPECT_EQ(p.h.sons.back(), "vv");
  EXPECT_EQ(p.etat().drapeaux[drapeau::PRISON], 1);
  EXPECT_EQ(p.etat().poches[0], 0);
  EXPECT_FALSE(p.jeu.zone(29).image.has_value());
  EXPECT_GE(score(p), 5);
  EXPECT_LE(score(p), 9);
  rentrer(p);
  EXPECT_FALSE(p.jeu.zone(29).image.has_value());
  p.presser_zone(29);
  EXPECT_EQ(p.dernier_texte(), 464);
  EXPECT_EQ(p.etat().poches[0], 14);
  EXPECT_EQ(p.etat().drapeaux[drapeau::PRISON], 2);
  p.presser_zone(29);
  EXPECT_EQ(p.dernier_texte(), 465);
  EXPECT_EQ(p.etat().poches[1], 0);
}

// The stone and the leaves only come when another part of the manor allows them.
TEST(DevantMaison, PierreEtFeuilles) {
  struct Cas {
    int zone, drapeau, objet, interdit, pris, deja;
  };
  // Zone 39 uses flag 90 and object 34, zone 40 flag 89 and object 37; with flag 0 the press
  // refuses, so the test sets flag 1 itself, as the other room would, before the pick-up sets 2.
  for (const Cas c : {Cas{39, 90, 34, 547, 548, 9}, Cas{40, 89, 37, 564, 565, 566}}) {
    Partie p;
    p.presser_zone(c.zone);
    EXPECT_EQ(p.dernier_texte(), c.interdit);
    EXPECT_EQ(p.etat().drapeaux[c.drapeau], 0);
    p.etat().drapeaux[c.drapeau] = 1;
    p.presser_zone(c.zone);
    EXPECT_EQ(p.dernier_texte(), c.pris);
    EXPECT_EQ(p.etat().drapeaux[c.drapeau], 2);
    EXPECT_EQ(p.etat().poches[0], c.objet);
    p.presser_zone(c.zone);
    EXPECT_EQ(p.dernier_texte(), c.deja);
    EXPECT_EQ(p.etat().poches[1], 0);
  }
  Partie p;
  // Flag 2 alone, on entry, is enough to draw the stone as gone.
  p.etat().drapeaux[drapeau::PIERRE] = 2;
  rentrer(p);
  EXPECT_EQ(p.jeu.zone(39).image, opaque(p, pieces::PIERRE_PARTIE));
}

TEST(DevantMaison, ObjetSansEmploiIci) {
  Partie p;
  p.mettre_en_poche(0, objet::FIL_DE_FER);
  // The wire fits none of these six zones: each use gives a wrong-use text and the wire stays in
  // pocket 0 with nothing left in hand.
  for (int zone : {0, 5, 8, 15, 29, 34}) {
    p.utiliser(0, zone);
    EXPECT_GE(p.dernier_texte(), 61) << zone;
    EXPECT_LE(p.dernier_texte(), 65) << zone;
    EXPECT_TRUE(son_commence_par(p, "f"));
    EXPECT_EQ(p.etat().poches[0], 2);
    EXPECT_EQ(p.session().objet_en_main, 0);
  }
  EXPECT_EQ(score(p), 0);
  // All 120 flags must still be zero, so a wrong use does not even set a first-press flag.
  EXPECT_EQ(p.etat().drapeaux, (std::array<std::uint8_t, 120>{}));
}

TEST(DevantMaison, LaSceneSeRefaitDepuisLesDrapeaux) {
  Partie p;
  auto& d = p.etat().drapeaux;
  // Flags 2 and 3 at 2 are the post and the wire already taken, and 90 at 2 is the stone taken, as
  // in the cases above; one entry must then rebuild every zone below.
  d[2] = d[3] = 2;
  d[6] = d[7] = d[8] = d[9] = 1;
  d[10] = 2;
  d[11] = 1;
  d[90] = 2;
  d[115] = 2;
  rentrer(p);
  EXPECT_FALSE(p.jeu.zone(29).image.has_value());
  EXPECT_FALSE(p.jeu.zone(11).image.has_value());
  EXPECT_FALSE(p.jeu.zone(8).image.has_value());
  EXPECT_EQ(p.jeu.zone(28).image, opaque(p, pieces::FENETRE_GAUCHE_SOMBRE));
  EXPECT_EQ(p.jeu.zone(33).image, opaque(p, pieces::FENETRE_DROITE_SOMBRE));
  EXPECT_EQ(p.jeu.zone(34).image, opaque(p, pieces::PORTE_MANOIR_OUVERTE));
  EXPECT_EQ(p.jeu.zone(35).image, opaque(p, pieces::PORTE_CAVE_OUVERTE));
  // The open cellar door widens its zone to 36.
  EXPECT_EQ(p.jeu.zone(35).r.w, 36);
  EXPECT_EQ(p.jeu.zone(1).image, calque(p, pieces::OEIL_OUVERT, 1));
  EXPECT_EQ(p.jeu.zone(36).image, calque(p, pieces::REPTILIA[3], 36));
  EXPECT_EQ(p.jeu.zone(39).image, opaque(p, pieces::PIERRE_PARTIE));
  EXPECT_EQ(p.jeu.zone(15).image, calque(p, pieces::ALVUS[0], 15));  // Alvus ends on his first frame
  EXPECT_EQ(p.h.sons.back(), "h");
  // A new game: the post in the fence, the wire on the lawn, the glass intact.
  Partie q;
  EXPECT_EQ(q.jeu.zone(11).image, opaque(q, pieces::PIQUET_DANS_LA_CLOTURE));
  EXPECT_EQ(q.jeu.zone(8).image, calque(q, pieces::FIL_SUR_LA_PELOUSE, 8));
  for (int z : {1, 28, 33, 34, 35, 36, 39}) EXPECT_FALSE(q.jeu.zone(z).image.has_value()) << z;
}

// From a new game to the manor's open door, through the cellar, as a player plays it.
TEST(DevantMaison, DUneNouvellePartieALaPorteDuManoir) {
  Partie p;
  // trouvees sums the coins each step expects; tires sums the bonus points actually drawn.
  std::int64_t trouvees = 0, tires = 0;
  // One step: the coins it finds, and how many small bonuses it draws.
  auto pas = [&](int pieces, int bonus, int texte, auto action) {
    const std::int64_t avant = score(p);
    action();
    const std::int64_t b = score(p) - avant - pieces;
    EXPECT_GE(b, 5 * bonus) << "text " << texte;
    EXPECT_LE(b, 9 * bonus) << "text " << texte;
    if (texte) {
      EXPECT_EQ(p.dernier_texte(), texte);
    }
    trouvees += pieces;
    tires += b;
  };
  // Each builds a deferred action capturing the game by reference; the object version looks up the
  // pocket only when the step runs, since pockets shift as objects are spent.
  auto zone = [&](int k, int bouton = GAUCHE) { return [&p, k, bouton] { p.presser_zone(k, bouton); }; };
  auto objet = [&](int o, int k) { return [&p, o, k] { p.utiliser(poche_de(p, o), k); }; };

  pas(37, 0, 6, zone(5));  // the rubble
  pas(0, 0, 10, zone(8));  // the wire
  pas(0, 1, 19, zone(8));
  pas(0, 0, 13, zone(11));  // the post
  pas(0, 1, 16, zone(11));
  pas(0, 1, 54, objet(2, 35));  // the cellar door
  pas(0, 0, 0, zone(35));
  pas(0, 0, 698, zone(35, DROIT));
  ASSERT_EQ(p.etat().salle, 2);

  pas(0, 1, 123, objet(1, 34));  // Elfiria freed
  pas(0, 1, 124, zone(35));      // her potion
  pas(0, 0, 118, zone(33));      // the spider shows
  pas(0, 1, 119, objet(11, 33));
  pas(0, 1, 120, zone(33));  // the ring
  pas(0, 0, 115, zone(32));  // the wall
  pas(53, 0, 116, zone(32));
  // The exit is pressed, then answered with the right button, to go back to room 1.
  p.presser(*p.jeu.sortie);
  p.jouer();
  p.presser(*p.jeu.sortie, DROIT);
  p.jouer();
  ASSERT_EQ(p.etat().salle, 1);

  pas(0, 0, 66, zone(1));       // the eye wakes
  pas(0, 1, 68, objet(3, 1));   // the emerald: the pick-up's bonus only
  pas(0, 1, 22, objet(4, 15));  // Alvus opens the door
  EXPECT_EQ(p.etat().drapeaux[drapeau::PORTE_MANOIR], 1);
  EXPECT_EQ(p.etat().poches, (std::array<std::uint8_t, 7>{}));  // every object found was spent
  // The rubble's 37 plus the wall's 53; the score must equal the coins plus the drawn bonuses, so
  // nothing else scores along the way.
  EXPECT_EQ(trouvees, 37 + 53);
  EXPECT_EQ(score(p), trouvees + tires);
  pas(0, 0, 0, zone(34));
  EXPECT_EQ(p.ligne(), "T179" + QUESTION);
  p.presser_zone(34, DROIT);
  EXPECT_EQ(p.etat().salle, 3);
  EXPECT_EQ(score(p), trouvees + tires);
}

}  // namespace
}  // namespace vorgal::test
