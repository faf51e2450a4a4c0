// Room 2, the trolls' cellar, played press by press.
#include <algorithm>
#include <cctype>

#include "outils_salles.h"

namespace vorgal::test {
namespace {

// Object numbers as the tests put them in pockets. DAGUE is what Portilias hands back for the
// sword.
constexpr int EPEE = 8, CLE = 9, DAGUE = 10, POTION = 11;

// Sets salle to 2 and calls entrer_salle directly, which redraws the scene from the flags. It
// serves both for entering and for re-entering the cellar.
void cave(Partie& p) {
  p.etat().salle = 2;
  p.jeu.entrer_salle();
}

// The last n waits of the scene on entry, before the exit picture's own.
std::vector<int> fin_de_scene(Partie& p, std::size_t n) {
  // Entry ends on a 150 wait for the exit picture, so the n waits just before it are the scene's
  // own. If the waits end in six 100s and then 150, a call with n = 6 returns those six 100s.
  const auto& a = p.h.attentes;
  EXPECT_EQ(a.back(), 150);
  return std::vector<int>(a.end() - 1 - static_cast<std::ptrdiff_t>(n), a.end() - 1);
}

// Checks a refused object use: a remark from 61 to 65, a sound starting with 'f', and an empty
// hand.
void mauvais_usage(Partie& p) {
  EXPECT_GE(p.dernier_texte(), 61);
  EXPECT_LE(p.dernier_texte(), 65);
  EXPECT_TRUE(son_commence_par(p, "f"));
  EXPECT_EQ(p.session().objet_en_main, 0);
}

// Blink patterns of waits. CLIGNE is six waits of 100, CLIGNE2 eight of 75, and ELFIRIA seven of
// 200.
const std::vector<int> CLIGNE = {100, 100, 100, 100, 100, 100};
const std::vector<int> CLIGNE2 = {75, 75, 75, 75, 75, 75, 75, 75};
const std::vector<int> ELFIRIA = {200, 200, 200, 200, 200, 200, 200};

TEST(CaveTrolls, DecorsEtTrolls) {
  struct Cas {
    int zone, texte;
    const std::vector<int>* clignement;
  };
  std::vector<Cas> cas;
  // Plain decor answers remark zone + 78, so zone 0 gives 78 and zone 22 gives 100. Blinking
  // trolls follow the same rule, while zones 25 to 28 have remarks of their own.
  for (int z : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 21, 22}) cas.push_back({z, z + 78, nullptr});
  for (int z : {14, 15, 16, 17, 20}) cas.push_back({z, z + 78, &CLIGNE2});
  for (int z : {18, 19}) cas.push_back({z, z + 78, &CLIGNE});
  cas.insert(cas.end(), {{25, 96, &CLIGNE}, {26, 105, &CLIGNE}, {27, 105, &CLIGNE}, {28, 94, &CLIGNE2}});
  Partie p;
  cave(p);
  const auto drapeaux = p.etat().drapeaux;
  for (const Cas& c : cas) {
    p.h.attentes.clear();
    p.h.sons.clear();
    p.presser_zone(c.zone);
    EXPECT_EQ(p.dernier_texte(), c.texte) << "zone " << c.zone;
    EXPECT_EQ(p.h.attentes, c.clignement ? *c.clignement : std::vector<int>{}) << "zone " << c.zone;
    // The click sound, then one more per blink.
    EXPECT_EQ(p.h.sons.size(), 1 + (c.clignement ? c.clignement->size() / 2 : 0)) << "zone " << c.zone;
    for (const auto& s : p.h.sons) EXPECT_EQ(s[0], 's');
    // Zones 25 and 28 blink without ever keeping a picture.
    EXPECT_FALSE(p.jeu.zone(25).image.has_value());
    EXPECT_FALSE(p.jeu.zone(28).image.has_value());
  }
  EXPECT_EQ(p.etat().drapeaux, drapeaux);
  EXPECT_EQ(score(p), 0);
}

// The curtain (23) toggles RIDEAU and shows the vial zone (24) only while it is drawn. The loop
// runs twice to prove the toggle repeats.
TEST(CaveTrolls, LeRideauMontreEtCacheLaFiole) {
  Partie p;
  cave(p);
  EXPECT_FALSE(p.jeu.zone(24).visible);
  const Image tire = opaque(p, pieces::RIDEAU_TIRE);
  for (int tour = 0; tour < 2; ++tour) {
    p.presser_zone(23);
    EXPECT_EQ(p.dernier_texte(), 101);
    EXPECT_EQ(p.etat().drapeaux[drapeau::RIDEAU], 1);
    EXPECT_EQ(p.jeu.zone(23).image, tire);
    EXPECT_TRUE(p.jeu.zone(24).visible);
    EXPECT_EQ(p.jeu.zone(24).image, calque(p, pieces::FIOLE_DANS_LE_PLACARD, 24));
    EXPECT_TRUE(a_sonne(p, "r"));
    p.presser_zone(23);
    EXPECT_EQ(p.dernier_texte(), 103);
    EXPECT_EQ(p.etat().drapeaux[drapeau::RIDEAU], 0);
    EXPECT_FALSE(p.jeu.zone(23).image.has_value());
    EXPECT_FALSE(p.jeu.zone(24).visible);
  }
  // Drawn again, the vial taken: the cupboard is empty from then on.
  p.presser_zone(23);
  p.presser_zone(24);
  EXPECT_EQ(p.dernier_texte(), 104);
  EXPECT_EQ(p.etat().drapeaux[drapeau::FIOLE_PRISE], 1);
  EXPECT_EQ(p.etat().poches[0], 5);
  EXPECT_FALSE(p.jeu.zone(24).visible);
  EXPECT_GE(score(p), 5);
  EXPECT_LE(score(p), 9);
  cave(p);
  EXPECT_EQ(p.jeu.zone(23).image, tire);
  EXPECT_FALSE(p.jeu.zone(24).visible);
  p.presser_zone(23);
  EXPECT_EQ(p.dernier_texte(), 103);
  p.presser_zone(23);
  EXPECT_EQ(p.dernier_texte(), 102);
  EXPECT_FALSE(p.jeu.zone(24).visible);
}

// The first press on wall 32 breaks the plaster with "cr", a hole picture and no coins. The second
// pays 53 coins and no item. Later presses give 117, the "pp0" sound and one 400 wait, and pay
// nothing more. The hole is still there after re-entry.
TEST(CaveTrolls, LeMurNeDonneSesPiecesQuAuDeuxiemeAppui) {
  Partie p;
  cave(p);
  const Image trou = opaque(p, pieces::TROU_DANS_LE_PLATRE);
  p.presser_zone(32);
  EXPECT_EQ(p.dernier_texte(), 115);
  EXPECT_EQ(p.h.sons.back(), "cr");
  EXPECT_EQ(p.jeu.zone(32).image, trou);
  EXPECT_EQ(score(p), 0);
  p.presser_zone(32);
  EXPECT_EQ(p.dernier_texte(), 116);
  EXPECT_EQ(score(p), 53);
  EXPECT_EQ(p.etat().poches, (std::array<std::uint8_t, 7>{}));
  EXPECT_EQ(p.jeu.zone(32).image, trou);
  for (int fois = 0; fois < 2; ++fois) {
    p.h.attentes.clear();
    p.presser_zone(32);
    EXPECT_EQ(p.dernier_texte(), 117);
    EXPECT_TRUE(a_sonne(p, "pp0"));
    EXPECT_EQ(p.h.attentes, (std::vector<int>{400}));
    EXPECT_EQ(score(p), 53);
    EXPECT_EQ(p.jeu.zone(32).image, trou);
  }
  cave(p);
  EXPECT_EQ(p.jeu.zone(32).image, trou);
}

// The ARAIGNEE flag runs 0 to 1 when she is shown, 1 to 2 when the potion puts her to sleep, and 2
// to 3 when the ring is taken into pocket 0 as item 3. A further press wakes her and sets it back
// to 1. Each paying step adds 5 to 9, so the total is 10 to 18 after two steps.
TEST(CaveTrolls, LeCycleDeLAraignee) {
  Partie p;
  cave(p);
  const Image menace = calque(p, pieces::ARAIGNEE_MENACANTE, 33);
  const Image endormie = calque(p, pieces::ARAIGNEE_ENDORMIE, 33);
  p.presser_zone(33);  // shown
  EXPECT_EQ(p.dernier_texte(), 118);
  EXPECT_EQ(p.etat().drapeaux[drapeau::ARAIGNEE], 1);
  EXPECT_EQ(p.jeu.zone(33).image, menace);
  EXPECT_TRUE(son_commence_par(p, "pp"));
  p.mettre_en_poche(0, POTION);
  p.utiliser(0, 33);  // asleep
  EXPECT_EQ(p.dernier_texte(), 119);
  EXPECT_EQ(p.etat().drapeaux[drapeau::ARAIGNEE], 2);
  EXPECT_FALSE(p.jeu.zone(33).image.has_value());
  EXPECT_FALSE(en_poche(p, POTION));
  EXPECT_GE(score(p), 5);
  EXPECT_LE(score(p), 9);
  // Asleep with the ring still there, she has no picture, even after re-entry. Once robbed, she
  // shows the sleeping picture.
  cave(p);
  EXPECT_FALSE(p.jeu.zone(33).image.has_value());
  p.presser_zone(33);  // the ring under her
  EXPECT_EQ(p.dernier_texte(), 120);
  EXPECT_EQ(p.etat().drapeaux[drapeau::ARAIGNEE], 3);
  EXPECT_EQ(p.etat().poches[0], 3);
  EXPECT_GE(score(p), 10);
  EXPECT_LE(score(p), 18);
  EXPECT_EQ(p.jeu.zone(33).image, endormie);  // the ring gone from the picture, she sleeps on
  cave(p);
  EXPECT_EQ(p.jeu.zone(33).image, endormie);
  p.presser_zone(33);  // woken
  EXPECT_EQ(p.dernier_texte(), 118);
  EXPECT_EQ(p.etat().drapeaux[drapeau::ARAIGNEE], 1);
  EXPECT_EQ(p.jeu.zone(33).image, menace);
}

TEST(CaveTrolls, LaPotionSurLAraignee) {
  struct Cas {
    int araignee, texte, apres;
    bool gardee;
  };
  // Unseen, she only shows herself; asleep or robbed, the potion is no use.
  for (const Cas c : {Cas{0, 118, 1, true}, Cas{2, 0, 2, true}, Cas{3, 0, 3, true}}) {
    Partie p;
    cave(p);
    // The flag is written after entry, so the module must read it at the moment of the use, not
    // from the drawn scene.
    p.etat().drapeaux[drapeau::ARAIGNEE] = static_cast<std::uint8_t>(c.araignee);
    p.mettre_en_poche(0, POTION);
    p.utiliser(0, 33);
    if (c.texte) {
      EXPECT_EQ(p.dernier_texte(), c.texte);
    } else {
      mauvais_usage(p);
    }
    EXPECT_EQ(p.etat().drapeaux[drapeau::ARAIGNEE], c.apres);
    EXPECT_EQ(en_poche(p, POTION), c.gardee);
    EXPECT_EQ(score(p), 0);
  }
}

// The stake frees Elfiria from the globe (34). ELFIRIA becomes 1, zone 35 shows her and troll zone
// 12 is hidden. The waits are 500 followed by her seven 200s.
TEST(CaveTrolls, ElfiriaLibereeParLePiquet) {
  Partie p;
  cave(p);
  EXPECT_EQ(p.jeu.zone(34).image, opaque(p, pieces::GLOBE_AVEC_ELFIRIA));
  EXPECT_FALSE(p.jeu.zone(35).visible);
  EXPECT_TRUE(p.jeu.zone(12).visible);
  EXPECT_EQ(fin_de_scene(p, 6), CLIGNE);  // the trolls blink on entry
  p.presser_zone(34);
  EXPECT_EQ(p.dernier_texte(), 121);
  EXPECT_EQ(p.h.sons.back(), "s");
  p.mettre_en_poche(0, objet::PIQUET);
  p.h.attentes.clear();
  p.utiliser(0, 34);
  EXPECT_EQ(p.dernier_texte(), 123);
  EXPECT_EQ(p.etat().drapeaux[drapeau::ELFIRIA], 1);
  EXPECT_FALSE(en_poche(p, objet::PIQUET));
  EXPECT_FALSE(p.jeu.zone(34).image.has_value());
  EXPECT_TRUE(p.jeu.zone(35).visible);
  EXPECT_FALSE(p.jeu.zone(12).visible);
  EXPECT_TRUE(a_sonne(p, "vv"));
  std::vector<int> attendues = {500};
  attendues.insert(attendues.end(), ELFIRIA.begin(), ELFIRIA.end());
  EXPECT_EQ(p.h.attentes, attendues);
  EXPECT_EQ(p.jeu.zone(35).image, calque(p, pieces::ELFIRIA[0], 35));
  const std::int64_t apres_globe = score(p);
  EXPECT_GE(apres_globe, 5);
  EXPECT_LE(apres_globe, 9);
  p.presser_zone(34);
  EXPECT_EQ(p.dernier_texte(), 122);
  // Her gift sets ELFIRIA to 2 and pays a second bonus of 5 to 9 on top of the globe's.
  p.presser_zone(35);  // her gift: the potion of sleep
  EXPECT_EQ(p.dernier_texte(), 124);
  EXPECT_EQ(p.etat().drapeaux[drapeau::ELFIRIA], 2);
  EXPECT_EQ(p.etat().poches[0], POTION);
  EXPECT_GE(score(p) - apres_globe, 5);
  EXPECT_LE(score(p) - apres_globe, 9);
  p.h.sons.clear();
  p.presser_zone(35);
  EXPECT_EQ(p.dernier_texte(), 125);
  EXPECT_EQ(p.h.sons.size(), 3u);  // click, her voice, the animation's
  EXPECT_EQ(p.etat().poches[1], 0);
  p.h.attentes.clear();
  // On re-entry the scene ends on Elfiria's seven waits instead of the trolls' six-wait blink.
  cave(p);
  EXPECT_TRUE(p.jeu.zone(35).visible);
  EXPECT_FALSE(p.jeu.zone(12).visible);
  EXPECT_FALSE(p.jeu.zone(34).image.has_value());
  EXPECT_EQ(fin_de_scene(p, 7), ELFIRIA);
}

// While he hides, the sword or the key only calls him out; it stays in the bag.
TEST(CaveTrolls, PortiliasSeMontrePourLEpeeOuLaCle) {
  // Each object is tried in a fresh game.
  for (int objet : {EPEE, CLE}) {
    Partie p;
    cave(p);
    p.mettre_en_poche(0, objet);
    p.utiliser(0, 31);
    EXPECT_EQ(p.dernier_texte(), 109);
    EXPECT_EQ(p.etat().drapeaux[drapeau::PORTILIAS], 1);
    EXPECT_EQ(p.etat().poches[0], objet);
    EXPECT_EQ(p.jeu.zone(30).image, calque(p, pieces::PORTILIAS, 30));
    EXPECT_EQ(score(p), 0);
  }
}

// Portilias takes the Enchanted Sword and the Azure Key in either order.
TEST(CaveTrolls, PortiliasLEpeeDAbord) {
  // Pressing 31 shows Portilias (flag 1), a second press hides him (0), and a third shows him
  // again. The sword then turns into the dagger in the same pocket slot (flag 2), for the pick-up
  // bonus only.
  Partie p;
  cave(p);
  const Image portilias = calque(p, pieces::PORTILIAS, 30);
  p.presser_zone(31);
  EXPECT_EQ(p.dernier_texte(), 109);
  EXPECT_EQ(p.etat().drapeaux[drapeau::PORTILIAS], 1);
  EXPECT_EQ(p.jeu.zone(30).image, portilias);
  EXPECT_TRUE(son_commence_par(p, "m"));
  p.presser_zone(31);
  EXPECT_EQ(p.dernier_texte(), 110);
  EXPECT_EQ(p.etat().drapeaux[drapeau::PORTILIAS], 0);
  EXPECT_FALSE(p.jeu.zone(30).image.has_value());
  p.presser_zone(31);
  p.mettre_en_poche(0, EPEE);
  p.utiliser(0, 31);
  EXPECT_EQ(p.dernier_texte(), 111);
  EXPECT_EQ(p.etat().drapeaux[drapeau::PORTILIAS], 2);
  EXPECT_EQ(p.etat().poches[0], DAGUE);
  EXPECT_GE(score(p), 5);  // the dagger's pick-up only
  EXPECT_LE(score(p), 9);
  EXPECT_EQ(p.session().objet_en_main, 0);
  EXPECT_GE(p.h.compteur_curseur, 0);
  p.presser_zone(31);
  EXPECT_EQ(p.dernier_texte(), 109);
  // A second sword is refused and stays in pocket 1.
  p.mettre_en_poche(1, EPEE);  // a second sword is no use
  p.utiliser(1, 31);
  mauvais_usage(p);
  EXPECT_EQ(p.etat().poches[1], EPEE);
  // The key after the sword sets PORTILIAS to 4, takes the key and pays 5 to 9. Zone 30 is hidden
  // and the Door (31) is drawn open, with "ppp" and one 400 wait.
  p.mettre_en_poche(1, CLE);
  const std::int64_t avant = score(p);
  p.h.attentes.clear();
  p.utiliser(1, 31);
  EXPECT_EQ(p.dernier_texte(), 114);
  EXPECT_EQ(p.etat().drapeaux[drapeau::PORTILIAS], 4);
  EXPECT_FALSE(en_poche(p, CLE));
  EXPECT_GE(score(p) - avant, 5);
  EXPECT_LE(score(p) - avant, 9);
  EXPECT_TRUE(a_sonne(p, "ppp"));
  EXPECT_EQ(p.h.attentes, (std::vector<int>{400}));
  EXPECT_FALSE(p.jeu.zone(30).visible);
  EXPECT_EQ(p.jeu.zone(31).image, opaque(p, pieces::PORTE_DU_MONDE_OUVERTE));
  // The open Door leads to Vorgal's world, with no way back: not without what defeats him.
  p.presser_zone(31);
  // Without both SORT and MIROIR, the open Door only says 278 and no question is pending. With
  // both, it asks 691, and the left button refuses and leaves the game in the cellar.
  EXPECT_EQ(p.dernier_texte(), 278);
  EXPECT_EQ(p.session().question_en_cours, 0);
  p.mettre_en_poche(2, objet::SORT);
  p.mettre_en_poche(3, objet::MIROIR);
  p.presser_zone(31);
  EXPECT_EQ(p.ligne(), "T691" + QUESTION);
  p.presser_zone(31, GAUCHE);
  EXPECT_EQ(p.dernier_texte(), 56);
  EXPECT_EQ(p.etat().salle, salle::CAVE_TROLLS);
  cave(p);
  EXPECT_FALSE(p.jeu.zone(30).visible);
  EXPECT_EQ(p.jeu.zone(31).image, opaque(p, pieces::PORTE_DU_MONDE_OUVERTE));
}

TEST(CaveTrolls, PortiliasLaCleDAbord) {
  // Key first: PORTILIAS becomes 3, pocket 0 is emptied, the sound starts with "r" and a bonus is
  // paid. After re-entry he is still drawn.
  Partie p;
  cave(p);
  p.presser_zone(31);
  p.mettre_en_poche(0, CLE);
  p.mettre_en_poche(1, EPEE);
  p.utiliser(0, 31);
  EXPECT_EQ(p.dernier_texte(), 113);
  EXPECT_EQ(p.etat().drapeaux[drapeau::PORTILIAS], 3);
  EXPECT_EQ(p.etat().poches[0], 0);
  EXPECT_TRUE(son_commence_par(p, "r"));
  EXPECT_GE(score(p), 5);
  EXPECT_LE(score(p), 9);
  p.presser_zone(31);
  EXPECT_EQ(p.dernier_texte(), 109);
  cave(p);
  EXPECT_EQ(p.jeu.zone(30).image, calque(p, pieces::PORTILIAS, 30));
  // The sword now: the dagger and the Door in the same press, with two bonuses.
  const std::int64_t avant = score(p);
  // The sword then closes the deal in one press with remark 112 and flag 4. The dagger goes into
  // the emptied pocket 0, and the dagger and the Door pay two bonuses, 10 to 18 in all.
  p.utiliser(1, 31);
  EXPECT_EQ(p.dernier_texte(), 112);
  EXPECT_EQ(p.etat().drapeaux[drapeau::PORTILIAS], 4);
  EXPECT_EQ(p.etat().poches[0], DAGUE);
  EXPECT_FALSE(en_poche(p, EPEE));
  EXPECT_GE(score(p) - avant, 10);
  EXPECT_LE(score(p) - avant, 18);
  EXPECT_FALSE(p.jeu.zone(30).visible);
  EXPECT_EQ(p.jeu.zone(31).image, opaque(p, pieces::PORTE_DU_MONDE_OUVERTE));
}

TEST(CaveTrolls, LaCreatureAffamee) {
  Partie p;
  cave(p);
  p.h.attentes.clear();
  // The creature (29) answers with three waits of 150 and never keeps a picture. The empty vial is
  // refused.
  p.presser_zone(29);
  EXPECT_EQ(p.dernier_texte(), 106);
  EXPECT_EQ(p.h.attentes, (std::vector<int>{150, 150, 150}));
  EXPECT_FALSE(p.jeu.zone(29).image.has_value());
  p.mettre_en_poche(0, objet::FIOLE_VIDE);
  p.utiliser(0, 29);
  mauvais_usage(p);
  p.mettre_en_poche(1, objet::GIGOT);
  p.h.attentes.clear();
  // The leg of lamb is taken away and sets CREATURE_NOURRIE. It plays a 600 wait before the usual
  // three 150s and pays 5 to 9. Afterwards the creature only says 108.
  p.utiliser(1, 29);
  EXPECT_EQ(p.dernier_texte(), 107);
  EXPECT_EQ(p.etat().drapeaux[drapeau::CREATURE_NOURRIE], 1);
  EXPECT_FALSE(en_poche(p, objet::GIGOT));
  EXPECT_EQ(p.h.attentes, (std::vector<int>{600, 150, 150, 150}));
  EXPECT_GE(score(p), 5);
  EXPECT_LE(score(p), 9);
  p.presser_zone(29);
  EXPECT_EQ(p.dernier_texte(), 108);
}

TEST(CaveTrolls, LaSceneSeRefaitDepuisLesDrapeaux) {
  Partie p;
  auto& d = p.etat().drapeaux;
  // Raw flag indices are set before entry. The checks below show the scene they produce: curtain
  // drawn with the vial, Portilias shown, the Door closed, the hole in the plaster, the menacing
  // spider, and remark 698.
  d[12] = 1;
  d[15] = 2;
  d[16] = 1;
  d[17] = 1;
  cave(p);
  EXPECT_EQ(p.jeu.zone(23).image, opaque(p, pieces::RIDEAU_TIRE));
  EXPECT_TRUE(p.jeu.zone(24).visible);
  EXPECT_EQ(p.jeu.zone(24).image, calque(p, pieces::FIOLE_DANS_LE_PLACARD, 24));
  EXPECT_EQ(p.jeu.zone(30).image, calque(p, pieces::PORTILIAS, 30));
  EXPECT_TRUE(p.jeu.zone(30).visible);
  EXPECT_FALSE(p.jeu.zone(31).image.has_value());
  EXPECT_EQ(p.jeu.zone(32).image, opaque(p, pieces::TROU_DANS_LE_PLATRE));
  EXPECT_EQ(p.jeu.zone(33).image, calque(p, pieces::ARAIGNEE_MENACANTE, 33));
  EXPECT_EQ(p.dernier_texte(), 698);
  // The vial behind the drawn curtain can be taken at once.
  p.presser_zone(24);
  EXPECT_EQ(p.dernier_texte(), 104);
  // A new cellar: only the globe, the trolls blinking.
  Partie q;
  cave(q);
  for (int z : {23, 24, 30, 31, 32, 33}) EXPECT_FALSE(q.jeu.zone(z).image.has_value()) << z;
  EXPECT_FALSE(q.jeu.zone(24).visible);
  EXPECT_TRUE(q.jeu.zone(30).visible);
}

}  // namespace
}  // namespace vorgal::test
