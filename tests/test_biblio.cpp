// Room 4, Vorgal's library, played press by press.
#include <algorithm>
#include <cctype>

#include "outils_salles.h"
#include "rooms/salles.h"

namespace vorgal::test {
namespace {

struct Biblio : Partie {
  Biblio() { aller(*this, 4); }
};

// A press on the keypad, on the cell of digit d (or at x inside the row).
void touche(Partie& p, int d) {
  // The keypad is zone 66, and its rectangle is read at press time. Each digit cell is 20 pixels
  // wide after a 4-pixel margin, and the +10 aims at the middle of the cell. Digit 2 lands at r.x
  // + 4 + 40 + 10 = r.x + 54, ten pixels below the top of the row.
  const Rect& r = p.jeu.zone(66).r;
  p.h.appuyer(r.x + 4 + 20 * d + 10, r.y + 10);
  // jouer runs the queued press, so the room has answered before the caller checks the line, the
  // wall or the flags.
  p.jouer();
}
// Presses at a raw x offset inside the keypad row rather than at a digit cell. It is used to probe
// positions in the margins on either side of the cells.
void appui_a(Partie& p, int x) {
  const Rect& r = p.jeu.zone(66).r;
  p.h.appuyer(r.x + x, r.y + 10);
  p.jouer();
}
// What the wall shows at (x, y): the main window's surface.
Image mur(Partie& p, int x, int y) { return p.jeu.principale.fond->decoupe({x, y, 20, 23}); }

// Presses each shelf and piece of decor once in a single game and checks that each one only talks.
TEST(Biblio, RayonnagesEtDecors) {
  struct Cas {
    int zone, texte;
  };
  // One remark per shelf from 5 to 53, around the blank book (37) and the dictionary (50);
  // among them the code's clues (36, 42) and the cabinet's poem (51).
  const Cas cas[] = {{1, 192},  {2, 192},  {3, 192},  {4, 192},  {5, 193},  {6, 194},  {7, 195},  {8, 196},
                     {9, 197},  {10, 198}, {11, 199}, {12, 200}, {13, 201}, {14, 202}, {15, 203}, {16, 204},
                     {17, 205}, {18, 206}, {19, 207}, {20, 208}, {21, 209}, {22, 210}, {23, 211}, {24, 212},
                     {25, 213}, {26, 214}, {27, 215}, {28, 216}, {29, 217}, {30, 218}, {31, 219}, {32, 220},
                     {33, 221}, {34, 222}, {35, 223}, {36, 224}, {38, 226}, {39, 227}, {40, 228}, {41, 229},
                     {42, 230}, {43, 231}, {44, 232}, {45, 233}, {46, 234}, {47, 235}, {48, 236}, {49, 237},
                     {51, 239}, {52, 240}, {53, 241}, {37, 225}, {50, 238}, {55, 244}, {56, 244}, {67, 271}};
  Biblio p;
  // The flags are copied before any press, so the end of the test can prove that none of these
  // remarks changed a flag.
  const auto drapeaux = p.etat().drapeaux;
  for (const Cas& c : cas) {
    // Sounds are cleared before each press, so front() is this press's first sound, the click
    // starting with 's'.
    p.h.sons.clear();
    p.presser_zone(c.zone);
    EXPECT_EQ(p.dernier_texte(), c.texte) << "zone " << c.zone;
    ASSERT_FALSE(p.h.sons.empty());
    EXPECT_EQ(p.h.sons.front()[0], 's') << "zone " << c.zone;
    // Zones 55 and 56 share remark 244, and they must also pass son_commence_par for "pp".
    if (c.zone == 55 || c.zone == 56) {
      EXPECT_TRUE(son_commence_par(p, "pp"));
    }
    // Zone 67, the door, must end its press on the "tt" sound.
    if (c.zone == 67) {
      EXPECT_EQ(p.h.sons.back(), "tt");
    }
  }
  EXPECT_EQ(p.etat().drapeaux, drapeaux);
  EXPECT_EQ(score(p), 0);
}

// The lectern (54) and the shelf door (58) each toggle between open and shut. The open state must
// survive re-entering room 4.
TEST(Biblio, PupitreEtPorteDuRayonnage) {
  Biblio p;
  p.presser_zone(54);
  EXPECT_EQ(p.dernier_texte(), 242);
  EXPECT_EQ(p.h.sons.back(), "pppp");
  // While open, zone 54 grows to 70 by 72 at (173, 205) to hold the overlay. Once shut, it goes
  // back to 61 by 32 at (179, 243) with no picture.
  EXPECT_EQ(p.jeu.zone(54).r, (Rect{173, 205, 70, 72}));
  EXPECT_EQ(p.jeu.zone(54).image, calque(p, pieces::PUPITRE_OUVERT, 54));
  p.presser_zone(58);
  EXPECT_EQ(p.dernier_texte(), 245);
  EXPECT_EQ(p.jeu.zone(58).image, opaque(p, pieces::PORTE_DU_RAYONNAGE_OUVERTE));
  // Re-entering rebuilds the scene from the saved state, so the rectangle and both pictures must
  // come back unchanged.
  aller(p, 4);
  EXPECT_EQ(p.jeu.zone(54).r, (Rect{173, 205, 70, 72}));
  EXPECT_EQ(p.jeu.zone(54).image, calque(p, pieces::PUPITRE_OUVERT, 54));
  EXPECT_EQ(p.jeu.zone(58).image, opaque(p, pieces::PORTE_DU_RAYONNAGE_OUVERTE));
  p.presser_zone(54);
  EXPECT_EQ(p.dernier_texte(), 243);
  EXPECT_EQ(p.h.sons.back(), "ff");
  EXPECT_EQ(p.jeu.zone(54).r, (Rect{179, 243, 61, 32}));
  EXPECT_FALSE(p.jeu.zone(54).image.has_value());
  p.presser_zone(58);
  EXPECT_EQ(p.dernier_texte(), 246);
  EXPECT_FALSE(p.jeu.zone(58).image.has_value());
}

// The drawer's first press opens it on a key, and the second takes the key only if the purse
// covers the deposit. With 136 coins the key is refused (remark 247) and the purse stays at 136.
// With 137 coins the key is taken (248) and the purse drops to 0, so the deposit is 137.
TEST(Biblio, LeTiroirEtSaCaution) {
  struct Cas {
    int pieces, texte, reste;
    bool cle;
  };
  for (const Cas c : {Cas{136, 247, 136, false}, Cas{137, 248, 0, true}}) {
    // A fresh game for each case, so the second purse does not meet a drawer the first case
    // already opened.
    Biblio p;
    pieces(p, c.pieces);
    p.presser_zone(59);
    EXPECT_EQ(p.dernier_texte(), 250);
    EXPECT_EQ(p.jeu.zone(59).image, opaque(p, pieces::TIROIR_OUVERT_AVEC_CLE));  // a key inside
    p.presser_zone(59);
    EXPECT_EQ(p.dernier_texte(), c.texte);
    EXPECT_EQ(score(p), c.reste);  // the key gives no bonus
    EXPECT_EQ(p.jeu.label_score->texte, std::to_string(c.reste));
    EXPECT_EQ(en_poche(p, objet::PETITE_CLE_ROUILLEE), c.cle);
    EXPECT_EQ(p.etat().drapeaux[drapeau::CLE_PRISE], c.cle ? 1 : 0);
    // TIROIR is set to 1 in both cases: the drawer counts as opened whether or not the key was
    // paid for.
    EXPECT_EQ(p.etat().drapeaux[drapeau::TIROIR], 1);
    // Without the key the rest is skipped. The empty drawer's close-and-reopen cycle is only
    // reachable after paying.
    if (!c.cle) continue;
    EXPECT_EQ(p.jeu.zone(59).image, opaque(p, pieces::TIROIR_OUVERT_VIDE));
    // Closing the empty drawer gives remark 249, the "ff" sound and no picture. Reopening shows it
    // empty with 251, and it stays that way after re-entry.
    p.presser_zone(59);
    EXPECT_EQ(p.dernier_texte(), 249);
    EXPECT_EQ(p.h.sons.back(), "ff");
    EXPECT_FALSE(p.jeu.zone(59).image.has_value());
    p.presser_zone(59);
    EXPECT_EQ(p.dernier_texte(), 251);
    EXPECT_EQ(p.jeu.zone(59).image, opaque(p, pieces::TIROIR_OUVERT_VIDE));
    aller(p, 4);
    EXPECT_EQ(p.jeu.zone(59).image, opaque(p, pieces::TIROIR_OUVERT_VIDE));
  }
}

// Tayakout (62) has no one to ransom until Alminias is found in the hole (60) and released from
// the cursor hold on zone 61.
TEST(Biblio, TayakoutEtSaRancon) {
  Biblio p;
  p.presser_zone(62);
  EXPECT_EQ(p.dernier_texte(), 256);  // nobody to free yet
  EXPECT_TRUE(son_commence_par(p, "o"));
  // The hole: Alminias, captive, holds the cursor until pressed.
  p.presser_zone(60);
  EXPECT_EQ(p.dernier_texte(), 252);
  EXPECT_EQ(p.etat().drapeaux[drapeau::ALMINIAS_TROUVE], 1);
  EXPECT_TRUE(p.jeu.zone(61).visible);
  EXPECT_EQ(p.jeu.zone(61).image, calque(p, pieces::ALMINIAS_CAPTIF, 61));
  // While Alminias is captive, the cursor counter is negative and the cursor is confined to zone
  // 61. Pressing 61 undoes both.
  EXPECT_LT(p.h.compteur_curseur, 0);
  EXPECT_EQ(p.h.confinement, p.jeu.zone(61).r);
  p.presser_zone(61);
  EXPECT_EQ(p.dernier_texte(), 253);
  EXPECT_FALSE(p.jeu.zone(61).visible);
  EXPECT_GE(p.h.compteur_curseur, 0);
  EXPECT_FALSE(p.h.confinement.has_value());

  // 182 coins fall one short. Tayakout appears large at (330, 230), 143 by 139, takes nothing and
  // holds the cursor. The next press shrinks zone 62 back to 40 by 26.
  pieces(p, 182);
  p.presser_zone(62);
  EXPECT_EQ(p.dernier_texte(), 257);
  EXPECT_EQ(score(p), 182);
  EXPECT_EQ(p.jeu.zone(62).r, (Rect{330, 230, 143, 139}));
  EXPECT_EQ(p.jeu.zone(62).image, opaque(p, pieces::TAYAKOUT[0]));
  EXPECT_LT(p.h.compteur_curseur, 0);
  EXPECT_EQ(p.h.confinement, p.jeu.zone(62).r);
  p.presser_zone(62);
  EXPECT_EQ(p.dernier_texte(), 258);
  EXPECT_EQ(p.jeu.zone(62).r, (Rect{420, 334, 40, 26}));
  EXPECT_FALSE(p.jeu.zone(62).image.has_value());
  EXPECT_FALSE(p.h.confinement.has_value());
  EXPECT_GE(p.h.compteur_curseur, 0);

  // With 183 coins the ransom is paid in full and the purse ends at 0, so the ransom is 183 coins.
  // ALMINIAS_LIBRE is then set.
  pieces(p, 183);
  p.presser_zone(62);
  EXPECT_EQ(p.dernier_texte(), 259);
  EXPECT_EQ(score(p), 0);
  EXPECT_EQ(p.etat().drapeaux[drapeau::ALMINIAS_LIBRE], 1);
  // Later presses only talk, first 260 and then 261, and a purse of 500 is left untouched.
  p.presser_zone(62);
  EXPECT_EQ(p.dernier_texte(), 260);
  pieces(p, 500);
  p.presser_zone(62);
  EXPECT_EQ(p.dernier_texte(), 261);  // paid once only
  EXPECT_EQ(score(p), 500);
}

TEST(Biblio, LeTrouDuRat) {
  // One game is shared across all the cases, so each press moves the rat hole one step further on.
  // The first two presses find nothing. The third pays 107 coins. From then on every press repeats
  // remark 265 with no more coins.
  Biblio p;
  struct Cas {
    int texte, score;
    const char* son;
  };
  for (const Cas c :
       {Cas{262, 0, "pp"}, Cas{263, 0, "pp"}, Cas{264, 107, nullptr}, Cas{265, 107, "pp"}, Cas{265, 107, "pp"}}) {
    p.h.sons.clear();
    p.presser_zone(63);
    EXPECT_EQ(p.dernier_texte(), c.texte);
    EXPECT_EQ(score(p), c.score);
    // A null sound marks the paying press. Instead of a prefix check, the "or" sound must occur
    // exactly once among that press's sounds.
    if (c.son) {
      EXPECT_TRUE(son_commence_par(p, c.son));
    } else {
      EXPECT_EQ(std::count(p.h.sons.begin(), p.h.sons.end(), "or"), 1);
    }
  }
  // After five presses TROU_DU_RAT reads 3.
  EXPECT_EQ(p.etat().drapeaux[drapeau::TROU_DU_RAT], 3);
}

// Shelves, hole, Tayakout paid, Alminias's instruction, Bodislav, 2-5-5: the door opens and stays open.
TEST(Biblio, ChaineDuCode) {
  Biblio p;
  // The two clue shelves come first. The chain then frees Alminias by paying Tayakout out of 200
  // coins.
  p.presser_zone(36);
  EXPECT_EQ(p.dernier_texte(), 224);
  p.presser_zone(42);
  EXPECT_EQ(p.dernier_texte(), 230);
  p.presser_zone(60);
  p.presser_zone(61);
  pieces(p, 200);
  p.presser_zone(62);
  EXPECT_EQ(p.dernier_texte(), 259);
  p.presser_zone(62);
  p.h.sons.clear();
  p.presser_zone(60);
  EXPECT_EQ(p.dernier_texte(), 254);                                   // the code times 3, plus 57
  EXPECT_EQ(p.jeu.zone(61).image, calque(p, pieces::ELFIRIA[0], 61));  // Alminias free, back on frame 0
  EXPECT_EQ(p.h.confinement, p.jeu.zone(61).r);
  p.presser_zone(61);
  EXPECT_EQ(p.dernier_texte(), 255);

  // The keypad (65, 66) and the passage (68) start hidden, and only Bodislav (64) brings the
  // keypad up.
  EXPECT_FALSE(p.jeu.zone(65).visible);
  EXPECT_FALSE(p.jeu.zone(66).visible);
  EXPECT_FALSE(p.jeu.zone(68).visible);
  p.presser_zone(67);
  EXPECT_EQ(p.dernier_texte(), 271);
  p.presser_zone(64);
  EXPECT_EQ(p.dernier_texte(), 266);
  EXPECT_EQ(p.jeu.zone(64).image, opaque(p, pieces::BODISLAV[0]));  // Bodislav ends on frame 1
  EXPECT_TRUE(p.jeu.zone(65).visible);
  EXPECT_EQ(p.jeu.zone(66).r, (Rect{300, 270, 198, 23}));
  EXPECT_EQ(p.jeu.zone(66).image, opaque(p, pieces::RANGEE_DE_CHIFFRES));
  // While the keypad is up, the cursor is confined to its row but the counter stays non-negative,
  // unlike the captive scenes.
  EXPECT_EQ(p.h.confinement, p.jeu.zone(66).r);
  EXPECT_GE(p.h.compteur_curseur, 0);

  // Each digit writes a line of "T270", the digit and '.', appends the digit to texte_travail, and
  // draws it on the wall at the next 20-pixel slot from x 380.
  touche(p, 2);
  EXPECT_EQ(p.ligne(), "T2702.");
  EXPECT_EQ(p.session().texte_travail, "2");
  EXPECT_EQ(mur(p, 380, 300), opaque(p, pieces::CHIFFRE_SUR_LE_MUR[2]));
  touche(p, 5);
  // CODE counts the correct digits entered so far: 2 after "2" and "5".
  EXPECT_EQ(p.etat().drapeaux[drapeau::CODE], 2);
  EXPECT_EQ(mur(p, 400, 300), opaque(p, pieces::CHIFFRE_SUR_LE_MUR[5]));
  // The waits are cleared so that front() is the 400 pause that follows the third digit.
  p.h.attentes.clear();
  touche(p, 5);
  EXPECT_EQ(mur(p, 420, 300), opaque(p, pieces::CHIFFRE_SUR_LE_MUR[5]));
  EXPECT_EQ(p.h.attentes.front(), 400);
  EXPECT_EQ(p.dernier_texte(), 269);
  EXPECT_EQ(p.etat().drapeaux[drapeau::CODE], 3);
  EXPECT_EQ(p.h.sons.back(), "ppp");
  // A full code hides the keypad, opens door 67, shows passage 68 and frees the cursor, all in the
  // same press.
  EXPECT_FALSE(p.jeu.zone(65).visible);
  EXPECT_FALSE(p.jeu.zone(66).visible);
  EXPECT_TRUE(p.jeu.zone(68).visible);
  EXPECT_EQ(p.jeu.zone(67).image, calque(p, pieces::PORTE_DE_BODISLAV_OUVERTE, 67));
  EXPECT_FALSE(p.h.confinement.has_value());

  // After re-entry the door and passage stay open, and Bodislav answers 267 without bringing the
  // keypad back.
  aller(p, 4);
  EXPECT_TRUE(p.jeu.zone(68).visible);
  EXPECT_EQ(p.jeu.zone(67).image, calque(p, pieces::PORTE_DE_BODISLAV_OUVERTE, 67));
  EXPECT_FALSE(p.jeu.zone(66).visible);
  p.presser_zone(64);
  EXPECT_EQ(p.dernier_texte(), 267);
  EXPECT_FALSE(p.jeu.zone(66).visible);
  // Beyond the door lies the corridor of portraits: asked, refused once, then entered.
  p.presser_zone(68);
  EXPECT_EQ(p.ligne(), "T272" + QUESTION);
  p.presser_zone(68, GAUCHE);
  EXPECT_EQ(p.dernier_texte(), 56);
  p.presser_zone(68);
  p.presser_zone(68, DROIT);
  EXPECT_EQ(p.etat().salle, salle::COULOIR);
  EXPECT_EQ(p.dernier_texte(), 701);
  EXPECT_GE(p.h.compteur_curseur, 0);
}

TEST(Biblio, LeClavierSeTrompeEtRecommence) {
  Biblio p;
  // Bodislav opens the keypad here with none of the chain's earlier steps done.
  p.presser_zone(64);
  // An x of 0 lies in the margin left of cell 0 and still gives digit 0. An x of 197 lies past the
  // last cell and gives 9.
  appui_a(p, 0);  // left of the first cell
  EXPECT_EQ(p.ligne(), "T2700.");
  EXPECT_EQ(mur(p, 380, 300), opaque(p, pieces::CHIFFRE_SUR_LE_MUR[0]));
  appui_a(p, 197);  // right of the last
  EXPECT_EQ(p.ligne(), "T2709.");
  EXPECT_EQ(mur(p, 400, 300), opaque(p, pieces::CHIFFRE_SUR_LE_MUR[9]));
  // The code is only judged once three digits are in. "094" fails at that point with remark 268
  // and an 'f' sound, and CODE stays at 0.
  touche(p, 4);
  EXPECT_EQ(p.dernier_texte(), 268);
  EXPECT_TRUE(son_commence_par(p, "f"));
  EXPECT_EQ(p.etat().drapeaux[drapeau::CODE], 0);
  EXPECT_EQ(p.session().texte_travail, "094");
  // The wrong digits leave the wall with the keypad.
  EXPECT_EQ(p.jeu.principale.fond->decoupe({380, 300, 60, 23}), p.jeu.planches().decor().decoupe({380, 300, 60, 23}));
  EXPECT_FALSE(p.jeu.zone(66).visible);
  EXPECT_FALSE(p.jeu.zone(68).visible);
  EXPECT_FALSE(p.h.confinement.has_value());
  // A new code from the start.
  p.presser_zone(64);
  EXPECT_EQ(p.dernier_texte(), 266);
  EXPECT_EQ(p.session().texte_travail, "");
  for (int d : {2, 5, 5}) touche(p, d);
  EXPECT_EQ(p.etat().drapeaux[drapeau::CODE], 3);
  // Out-of-row positions clamp to the first and last digit.
  Biblio q;
  q.presser_zone(64);
  // Calls the room module's clic_zone directly with x −30 and 450, far outside the row, instead of
  // going through the host's press.
  q.jeu.module(salle::BIBLIO)->clic_zone(q.jeu, 66, GAUCHE, -30, 5);
  EXPECT_EQ(q.ligne(), "T2700.");
  q.jeu.module(salle::BIBLIO)->clic_zone(q.jeu, 66, GAUCHE, 450, 5);
  EXPECT_EQ(q.ligne(), "T2709.");
}

TEST(Biblio, LeDictionnaireDeMagie) {
  struct Cas {
    int lettre_1, lettre_2, texte;
  };
  // With DICTIONNAIRE at 1, the dictionary reads the two letter flags. Each case short of both
  // being set gives its own remark, plays eight waits of 100, leaves no picture and keeps the flag
  // at 1.
  for (const Cas c : {Cas{0, 0, 457}, Cas{1, 0, 458}, Cas{0, 1, 459}}) {
    Biblio p;
    p.etat().drapeaux[drapeau::DICTIONNAIRE] = 1;
    p.etat().drapeaux[drapeau::PREMIERE_LETTRE] = static_cast<std::uint8_t>(c.lettre_1);
    p.etat().drapeaux[drapeau::SECONDE_LETTRE] = static_cast<std::uint8_t>(c.lettre_2);
    p.h.attentes.clear();
    p.presser_zone(50);
    EXPECT_EQ(p.dernier_texte(), c.texte);
    EXPECT_EQ(p.h.attentes, std::vector<int>(8, 100));
    EXPECT_FALSE(p.jeu.zone(50).image.has_value());
    EXPECT_EQ(p.etat().drapeaux[drapeau::DICTIONNAIRE], 1);
  }
  Biblio p;
  p.etat().drapeaux[drapeau::DICTIONNAIRE] = 1;
  // With both letters set, the dictionary gives remark 460 and the spell, and moves the flag to 2.
  // The next press only says 461.
  p.etat().drapeaux[drapeau::PREMIERE_LETTRE] = p.etat().drapeaux[drapeau::SECONDE_LETTRE] = 1;
  p.presser_zone(50);
  EXPECT_EQ(p.dernier_texte(), 460);
  EXPECT_TRUE(en_poche(p, objet::SORT));
  EXPECT_EQ(p.etat().drapeaux[drapeau::DICTIONNAIRE], 2);
  p.presser_zone(50);
  EXPECT_EQ(p.dernier_texte(), 461);
}

TEST(Biblio, LeJusDeCitronSurLeLivreBlanc) {
  // Lemon juice on any of the shelves 36, 37 or 38 reaches the blank book. The juice is used up,
  // CITRON becomes 1 and a bonus of 5 to 9 is paid. After that, book 37 reads 594.
  for (int zone : {36, 37, 38}) {
    Biblio p;
    p.mettre_en_poche(0, objet::JUS_DE_CITRON);
    p.utiliser(0, zone);
    EXPECT_EQ(p.dernier_texte(), 595);
    EXPECT_EQ(p.etat().drapeaux[drapeau::CITRON], 1);
    EXPECT_FALSE(en_poche(p, objet::JUS_DE_CITRON));
    EXPECT_GE(score(p), 5);
    EXPECT_LE(score(p), 9);
    p.presser_zone(37);
    EXPECT_EQ(p.dernier_texte(), 594);
  }
  Biblio p;
  // Any other object on the book is a wrong use: a remark from 61 to 65, and the key stays in the
  // pocket.
  p.mettre_en_poche(0, objet::PETITE_CLE_ROUILLEE);
  p.utiliser(0, 37);
  EXPECT_GE(p.dernier_texte(), 61);
  EXPECT_LE(p.dernier_texte(), 65);
  EXPECT_TRUE(en_poche(p, objet::PETITE_CLE_ROUILLEE));
  // "Les qualités de Vorgal" has a blank page too: the juice gets its own answer there, and is kept.
  Biblio q;
  q.mettre_en_poche(0, objet::JUS_DE_CITRON);
  q.utiliser(0, 34);
  EXPECT_EQ(q.dernier_texte(), 466);
  EXPECT_EQ(q.etat().drapeaux[drapeau::CITRON], 0);
  EXPECT_TRUE(en_poche(q, objet::JUS_DE_CITRON));
}

TEST(Biblio, LaPorteDuTemple) {
  Biblio p;
  int montree = 0;
  // The sheet opener is replaced by a counter so the test can see it called exactly once.
  // titre_fenetre is cleared first, so the check proves that pressing 57 writes the game's title
  // back.
  p.jeu.secondaires.montrer_feuille_epreuves = [&] { ++montree; };
  const std::string titre = p.jeu.titre();
  p.session().titre_fenetre.clear();
  p.h.sons.clear();
  p.h.attentes.clear();
  p.presser_zone(57);
  EXPECT_EQ(montree, 1);
  EXPECT_EQ(p.session().titre_fenetre, titre);
  EXPECT_EQ(p.h.sons.back(), "v");
  EXPECT_EQ(p.h.attentes, std::vector<int>(8, 150));
  EXPECT_FALSE(p.jeu.zone(57).image.has_value());
}

TEST(Biblio, RetourAuSalon) {
  Biblio p;
  // Zone 0 asks question 191 and confines the cursor to itself. The right button then moves the
  // game to room 3 with remark 699.
  p.presser_zone(0);
  EXPECT_EQ(p.ligne(), "T191" + QUESTION);
  EXPECT_EQ(p.h.confinement, p.jeu.zone(0).r);
  p.presser_zone(0, DROIT);
  EXPECT_EQ(p.etat().salle, 3);
  EXPECT_EQ(p.dernier_texte(), 699);
}

}  // namespace
}  // namespace vorgal::test
