// The game window, its state, the intro, pictures, sound and the cursor.
#include <set>

#include "partie.h"

namespace vorgal::test {
namespace {

// Adds up the pauses recorded on the headless clock. An empty list gives 0, so a test that records
// no waits fails any lower bound set on the total.
int somme(const std::vector<int>& v) {
  int s = 0;
  for (int x : v) s += x;
  return s;
}

// A fresh game starts in room 1 with a zero score, and the label shows "0". Every pocket is empty,
// text 697 is on the line, and the window's last title names the first room.
TEST(Etat, NouvellePartie) {
  Partie p;
  EXPECT_EQ(p.etat().salle, 1);
  EXPECT_EQ(p.etat().score, Pieces());
  EXPECT_EQ(p.jeu.label_score->texte, "0");
  for (int o : p.etat().poches) EXPECT_EQ(o, 0);
  EXPECT_EQ(p.etat().reserve_chaine_5, "......");
  EXPECT_EQ(p.etat().reserve_octet_1, 1);
  EXPECT_EQ(p.dernier_texte(), 697);
  EXPECT_EQ(p.h.titres.back(), "Le Manoir de Vorgal : Devant le Manoir de Vorgal");
}

TEST(Etat, ScoreEtPetitBonus) {
  EXPECT_EQ(Pieces::entieres(37).texte(), "37");
  EXPECT_EQ(Pieces::entieres(-3).texte(), "-3");
  EXPECT_EQ(Pieces::entieres(1234567).texte(), "1234567");
  Partie p;
  std::set<std::int64_t> vus;
  // Two hundred bonuses are enough to see every amount. Each bonus adds between 5 and 9 coins, and
  // the set of differences must be exactly those five values.
  for (int i = 0; i < 200; ++i) {
    const Pieces avant = p.etat().score;
    p.jeu.petit_bonus();
    vus.insert(p.etat().score.entier() - avant.entier());
  }
  EXPECT_EQ(vus, (std::set<std::int64_t>{5, 6, 7, 8, 9}));
  // The score label is redrawn after each bonus, so it must read the same as the state's score.
  EXPECT_EQ(p.jeu.label_score->texte, p.etat().score.texte());
}

// The intro's whole timeline on the virtual clock.
TEST(Intro, SansAppuiChaqueLigneEstTapee) {
  Partie p(true);
  p.jeu.laisser_passer();
  const std::vector<std::string> lignes = {
      "C'était avant... la vie s'écoulait paisiblement...",
      "Puis vint le sorcier Vorgal qui sema la désolation dans cette paisible contrée...",
      "Il ne reste plus que toi pour contrer sa terrible malédiction.", "Retrouve-le et... détruis-le !",
      "Tu es notre dernier espoir !"};
  int lettres = 0;
  // Counts letters, not bytes. A UTF-8 continuation byte has its top bits at 10, so "é" (two
  // bytes) counts once, and "C'était" gives 7 letters from 8 bytes.
  for (const auto& l : lignes)
    for (unsigned char c : l) lettres += (c & 0xC0) != 0x80;
  // 5 pauses of 1 s, a letter per 50 ms, 500 + 2000 + 500 + 500 + 500 between lines, titles and credits;
  // what follows the credits belongs to the first room.
  const auto titres = std::find(p.h.attentes.begin(), p.h.attentes.end(), 800);
  // If no 800 ms pause was recorded, find returns end(). The assert stops the test before the sum
  // reads past the list.
  ASSERT_LE(titres + 3, p.h.attentes.end());
  // Each of the 5 lines adds a 1000 ms pause plus 50 ms per letter. The gaps come to 4000 ms
  // (500+2000+500+500+500), then the titles add 800 ms and the credits 1000 + 1000 ms.
  EXPECT_EQ(somme({p.h.attentes.begin(), titres + 3}), 5 * 1000 + 50 * lettres + 4000 + 800 + 1000 + 1000);
  // The first display mode asked for is 800×600, while the state keeps a 1024-wide screen.
  EXPECT_EQ(p.h.modes.front(), (std::pair<int, int>{800, 600}));
  EXPECT_FLOAT_EQ(p.etat().largeur_ecran, 1024);
  EXPECT_FALSE(p.jeu.intro.visible);
  EXPECT_TRUE(p.jeu.principale.visible);
  EXPECT_EQ(p.etat().salle, 1);
  EXPECT_EQ(p.dernier_texte(), 697);
  // Both "dd0" and "m2" must be heard when nobody presses. The next test checks that "dd0" is
  // absent once a press stops the typing.
  EXPECT_NE(std::find(p.h.sons.begin(), p.h.sons.end(), "dd0"), p.h.sons.end());
  EXPECT_NE(std::find(p.h.sons.begin(), p.h.sons.end(), "m2"), p.h.sons.end());
}

TEST(Intro, UnAppuiArreteLaFrappeMaisPasLesTitres) {
  Partie p(true);
  // Pressed before the first letter: the first pause runs, then nothing more is typed.
  p.h.appuyer(300, 150);
  p.jeu.laisser_passer();
  // No 50 ms letter waits come between the first pause and the titles. The list goes straight from
  // 1000 to 800, then the credits' two seconds.
  EXPECT_EQ(std::vector<int>(p.h.attentes.begin(), p.h.attentes.begin() + 4),
            (std::vector<int>{1000, 800, 1000, 1000}));
  EXPECT_TRUE(p.jeu.intro.trouver("vorg")->visible);
  EXPECT_EQ(std::count(p.h.sons.begin(), p.h.sons.end(), "dd0"), 0);
  EXPECT_TRUE(p.jeu.principale.visible);
}

// A player who presses again while the titles play: the press was aimed at the intro, and the
// garden, once shown, must not take it for a press on the zone under the pointer.
TEST(Intro, UnAppuiPendantLesTitresNAgitPasSurLeJardin) {
  // The host subclass injects a press during the titles' pause. The base wait runs first, so the
  // virtual clock still moves by the full 800 ms.
  struct Impatient : Headless {
    using Headless::Headless;
    void attendre(int ms) override {
      Headless::attendre(ms);
      if (ms == 800) appuyer(300, 225);  // the title's pause
    }
  };
  const auto dossier = dossier_essai();
  {
    Impatient h(dossier);
    JeuComplet jeu(h);
    jeu.demarrer(true);
    jeu.laisser_passer();
    EXPECT_TRUE(jeu.principale.visible);
    // After the titles the line must still hold the first room's text. A press taken as a click on
    // the garden would replace it.
    EXPECT_EQ(jeu.textes->texte, "T697");
  }
  std::filesystem::remove_all(dossier);
}

TEST(Intro, ClicEtVorgNeSautentRien) {
  for (const char* nom : {"clic", "vorg"}) {
    Partie p(true);
    Controle* c = p.jeu.intro.trouver(nom);
    c->visible = true;  // vorg shows later in the story; shown now so the press lands on it
    p.presser(*c, GAUCHE, &p.jeu.intro);
    p.jeu.laisser_passer();
    // Pressing "clic" or the shown "vorg" must not skip anything. The full timeline's pauses stay
    // above 10 s, while the skipped intro of the previous test waits only 3800 ms before the room.
    EXPECT_GT(somme(p.h.attentes), 10000) << nom;
  }
}

TEST(Principale, ClicSurLeFond) {
  Partie p;
  // The band under the text line: no control there. A filler each time, but for the one offer of
  // a hint to a player who presses on for long.
  int offres = 0;
  for (int i = 0; i < 50; ++i) {
    p.h.appuyer(590, 430);
    p.jouer();
    // The single hint offer is counted and kept out of the range check that every filler text must
    // pass.
    if (p.dernier_texte() == texte::OFFRE_D_INDICE) {
      ++offres;
      continue;
    }
    EXPECT_GE(p.dernier_texte(), 27);
    EXPECT_LE(p.dernier_texte(), 33);
  }
  EXPECT_EQ(offres, 1);
  // With object 5 in hand, a press on the background drops it. One of texts 61–65 shows, a sound
  // starting with "rr" plays, and the hand is emptied.
  p.etat().objet_en_main = 5;
  p.h.appuyer(590, 430);
  p.jouer();
  EXPECT_GE(p.dernier_texte(), 61);
  EXPECT_LE(p.dernier_texte(), 65);
  EXPECT_EQ(p.h.sons.back().substr(0, 2), "rr");
  EXPECT_EQ(p.etat().objet_en_main, 0);
}

TEST(Principale, ClicSurLeScoreRangeLObjet) {
  Partie p;
  p.etat().objet_en_main = 3;
  const std::string avant = p.ligne();
  // A press on the score label puts the held object away without touching the text line, and it
  // records the press in clic_recu.
  p.presser(*p.jeu.label_score);
  p.jouer();
  EXPECT_EQ(p.etat().objet_en_main, 0);
  EXPECT_EQ(p.etat().clic_recu, 1);
  EXPECT_EQ(p.ligne(), avant);
}

TEST(Principale, SortieDansLaPremiereSalle) {
  Partie p;
  // Room 1 has no way back. The exit shows text 126 and plays an "f" sound, and no question is
  // left pending.
  p.presser(*p.jeu.sortie);
  p.jouer();
  EXPECT_EQ(p.dernier_texte(), 126);
  EXPECT_EQ(p.etat().question_en_cours, 0);
  EXPECT_EQ(p.h.sons.back()[0], 'f');
}

TEST(Principale, QuestionDeLaSortie) {
  struct Cas {
    int bouton;
    int salle_apres;
  };
  // The question is answered with the right button for yes and the left for no. The middle button
  // counts as yes, like the right.
  for (const Cas c : {Cas{GAUCHE, 2}, Cas{DROIT, 1}, Cas{MILIEU, 1}}) {
    Partie p;
    p.etat().salle = 2;
    p.jeu.entrer_salle();
    p.presser(*p.jeu.sortie);
    p.jouer();
    EXPECT_EQ(p.etat().question_en_cours, 1);
    EXPECT_EQ(p.ligne(),
              "Tu veux que nous retournions devant le Manoir de Vorgal ?\r"
              "OUI = Bouton Droit                   NON = Bouton Gauche");
    // While the question stands, the cursor is hidden (counter below zero), confined to the exit's
    // rectangle, and the exit loses its picture.
    EXPECT_LT(p.h.compteur_curseur, 0);
    EXPECT_EQ(p.h.confinement, (Rect{549, 75, 43, 47}));
    EXPECT_FALSE(p.jeu.sortie->image.has_value());
    p.presser(*p.jeu.sortie, c.bouton);
    p.jouer();
    EXPECT_EQ(p.etat().question_en_cours, 0);
    EXPECT_EQ(p.etat().salle, c.salle_apres);
    EXPECT_GE(p.h.compteur_curseur, 0);
    EXPECT_FALSE(p.h.confinement.has_value());
    // A "no" keeps room 2 and gives the exit its picture back. A "yes" goes to room 1, whose text
    // is 697.
    if (c.bouton == GAUCHE)
      EXPECT_TRUE(p.jeu.sortie->image.has_value());
    else
      EXPECT_EQ(p.dernier_texte(), 697);
  }
}

TEST(Sac, PochesDroiteEtGauche) {
  Partie p;
  p.mettre_en_poche(3, 7);
  p.presser(*p.jeu.sac);
  p.jouer();
  EXPECT_TRUE(p.jeu.inventaire->visible);
  // Opening the bag confines the mouse to the inventory strip, 60 by 400 pixels starting at x =
  // 541.
  EXPECT_EQ(p.h.confinement, (Rect{541, 0, 60, 400}));
  p.presser(*p.jeu.poche[3], DROIT);
  p.jouer();
  // A right press on a filled pocket describes its object, so pocket 3 holding 7 shows "O7".
  EXPECT_EQ(p.ligne(), "O7");
  const std::string vide =
      "Ben... tu vois bien que cette poche est vide ! T'es sûr que tout va bien ? Tu veux qu'on téléphone à ton "
      "vétérinaire ?";
  for (int b : {DROIT, GAUCHE}) {
    p.presser(*p.jeu.poche[0], b);
    p.jouer();
    EXPECT_EQ(p.ligne(), vide);
    EXPECT_EQ(p.etat().objet_en_main, 0);
  }
  p.presser(*p.jeu.fermer_sac);
  p.jouer();
  EXPECT_FALSE(p.jeu.inventaire->visible);
  EXPECT_FALSE(p.h.confinement.has_value());
}

TEST(Sac, PrendreObjetAttendLeClicSuivant) {
  Partie p;
  p.mettre_en_poche(0, 5);
  p.presser(*p.jeu.sac);
  p.jouer();
  p.presser(*p.jeu.poche[0]);
  // The next press is the score label: inside its handler the object is still in hand.
  int objet_vu = -1;
  // The original handler is kept and called from the wrapper, so the score label still puts the
  // object away after the test has looked at the hand.
  auto ancien = p.jeu.label_score->sur_clic;
  p.jeu.label_score->sur_clic = [&] {
    objet_vu = p.etat().objet_en_main;
    ancien();
  };
  p.presser(*p.jeu.label_score);
  p.jouer();
  EXPECT_EQ(objet_vu, 5);
  EXPECT_EQ(p.etat().objet_en_main, 0);
  // Taking the object switches the cursor to its icon and back. The mouse is then placed at
  // 300,225, the confinement is lifted and the bag is closed.
  EXPECT_EQ(p.h.curseurs_icone, (std::vector<bool>{true, false}));
  EXPECT_EQ(p.h.placements.back(), (std::pair<int, int>{300, 225}));
  EXPECT_FALSE(p.h.confinement.has_value());
  EXPECT_FALSE(p.jeu.inventaire->visible);
}

TEST(Sac, SansEntreeLAttenteEchoueFort) {
  Partie p;
  p.mettre_en_poche(0, 5);
  p.presser(*p.jeu.sac);
  p.jouer();
  p.presser(*p.jeu.poche[0]);
  // The pick-up waits for a further press. With none queued, the headless host throws instead of
  // blocking.
  EXPECT_THROW(p.jouer(), EntreeManquante);
}

TEST(Principale, DisquetteClignote) {
  Partie p;
  // Earlier waits are cleared so that only the floppy's blink is counted: two 200 ms waits.
  p.h.attentes.clear();
  p.presser(*p.jeu.disquette);
  p.jouer();
  EXPECT_EQ(p.h.attentes, (std::vector<int>{200, 200}));
  EXPECT_EQ(p.h.sons.back(), "cc2");
  EXPECT_FALSE(p.jeu.disquette->image.has_value());
}

TEST(Dessin, SeulLeBlancExactEstTransparent) {
  Image dst(3, 1, rgb(10, 20, 30));
  Image src(3, 1);
  src.set(0, 0, BLANC);
  // Only exact white is skipped, so 254,255,255 is copied like any other colour.
  src.set(1, 0, rgb(254, 255, 255));
  src.set(2, 0, rgb(1, 2, 3));
  copier_transparent(src, dst, 0, 0, BLANC);
  EXPECT_EQ(dst.at(0, 0), rgb(10, 20, 30));
  EXPECT_EQ(dst.at(1, 0), rgb(254, 255, 255));
  EXPECT_EQ(dst.at(2, 0), rgb(1, 2, 3));
  // Clipped at the destination's edges, with nothing outside touched.
  Image petit(2, 2, NOIR);
  // A 3×3 source at 1,1 on a 2×2 target writes only pixel 1,1. Pixel 0,0 keeps its black.
  copier_transparent(Image(3, 3, BLEU), petit, 1, 1, BLANC);
  EXPECT_EQ(petit.at(0, 0), NOIR);
  EXPECT_EQ(petit.at(1, 1), BLEU);
}

TEST(Dessin, UneImagePlusGrandeQueSaZoneSeVoitEntiere) {
  Fenetre f("f", {0, 0, 40, 40});
  Controle& c = f.ajouter("zone", 1, Genre::image, {5, 5, 10, 10});
  c.image = Image(20, 20, ROUGE);
  Polices polices;
  Image cadre(40, 40, NOIR);
  f.composer(cadre, polices);
  // The 20×20 picture drawn from 5,5 covers up to x = 24. Pixel 20,20 is red and 25,25 stays
  // black.
  EXPECT_EQ(cadre.at(20, 20), ROUGE);
  EXPECT_EQ(cadre.at(25, 25), NOIR);
  // Presses follow the zone's own size.
  EXPECT_EQ(f.sous(12, 12), &c);
  EXPECT_EQ(f.sous(20, 20), nullptr);
}

TEST(Dessin, CopierSpriteDonneSaTailleALaZone) {
  Partie p;
  Controle& z = p.jeu.zone(0);
  ASSERT_GT(z.r.w, 30);
  // The sprite copy resizes zone 0 to 20×10. A point 25 pixels in, which was inside before, no
  // longer hits it.
  p.jeu.zones().piece(0, 0, 0, 20, 10);
  EXPECT_EQ(z.r.w, 20);
  EXPECT_EQ(z.r.h, 10);
  EXPECT_EQ(p.jeu.principale.sous(z.r.x + 25, z.r.y + 5) == &z, false);
  // An overlay keeps the zone's size and starts again from the clean room each time.
  Controle& z1 = p.jeu.zone(1);
  const Rect avant = z1.r;
  p.jeu.zones().calque(1, 0, 0, 10, 10);
  const Image une = *z1.image;
  // Two identical overlays give the same image because each redraws from the plain room rather
  // than stacking on the last.
  p.jeu.zones().calque(1, 0, 0, 10, 10);
  EXPECT_EQ(*z1.image, une);
  EXPECT_EQ(z1.r, avant);
}

TEST(Son, VariantesEtClics) {
  Partie p;
  std::set<std::string> vus;
  for (int i = 0; i < 300; ++i) {
    p.h.horloge_ms += 37;  // the clock moves between sounds
    p.jeu.son().variante("f");
    vus.insert(p.h.sons.back());
  }
  // Over 300 draws, "f" plays each of its six variants, while "x" only ever gives "x0".
  EXPECT_EQ(vus, (std::set<std::string>{"f0", "f1", "f2", "f3", "f4", "f5"}));
  p.jeu.son().variante("x");
  EXPECT_EQ(p.h.sons.back(), "x0");
  std::set<std::string> clics;
  for (int i = 0; i < 300; ++i) {
    p.jeu.son().clic();
    clics.insert(p.h.sons.back());
  }
  EXPECT_EQ(clics.size(), 7u);
}

TEST(Curseur, CompteurApresAppelsDesequilibres) {
  Partie p;
  p.h.compteur_curseur = 0;
  p.jeu.curseur().cacher();
  p.jeu.curseur().cacher();
  EXPECT_LT(p.h.compteur_curseur, 0);
  p.jeu.curseur().montrer();
  EXPECT_EQ(p.h.compteur_curseur, 0);
  p.h.compteur_curseur = -5;
  // One montrer brings the counter back to exactly zero, however many hides preceded it, even from
  // -5.
  p.jeu.curseur().montrer();
  EXPECT_EQ(p.h.compteur_curseur, 0);
}

TEST(Principale, FermerLaFenetreNeQuittePas) {
  Partie p;
  bool boite = false;
  // A close request opens the loading box instead of ending the game; the hook records that it was
  // shown.
  p.jeu.secondaires.montrer_chargement = [&] { boite = true; };
  p.h.demander_fermeture();
  p.jouer();
  EXPECT_TRUE(boite);
}

}  // namespace
}  // namespace vorgal::test
