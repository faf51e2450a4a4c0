// The companion's voice, the volume keys, the zones shown while the space bar is held, and the
// settings kept between games.
#include "core/noms.h"
#include "core/reglages.h"
#include "partie.h"
#include "platform/ecran.h"

namespace vorgal::test {
namespace {

namespace fs = std::filesystem;

void taper(Partie& p, int touche, char c = 0) {
  p.h.taper(touche, c);
  p.jouer();
}

TEST(Voix, LesRemarquesNeSontDitesQueVoixActivee) {
  Partie p;
  p.etat().salle = salle::DEVANT_MAISON;
  p.jeu.entrer_salle();
  p.presser_zone(5);
  EXPECT_TRUE(p.h.paroles.empty());  // off by default
  taper(p, 'V', 'v');
  ASSERT_EQ(p.h.paroles, std::vector<std::string>{"Voix activée !"});
  EXPECT_EQ(p.jeu.niveau_son->texte, "Voix : activée");
  p.presser_zone(9);  // scenery: one remark each
  p.presser_zone(12);
  // Each remark is asked in turn; the voice cuts the one before.
  ASSERT_EQ(p.h.paroles.size(), 3u);
  EXPECT_EQ(p.h.paroles[1], "T11");
  EXPECT_EQ(p.h.paroles[2], "T14");
  taper(p, 'V', 'v');
  EXPECT_EQ(p.h.paroles.back(), "<tais>");
  p.presser_zone(9);
  EXPECT_EQ(p.h.paroles.back(), "<tais>");
}

TEST(Voix, LesSautsDeLigneDeviennentDesPauses) {
  const std::pair<const char*, const char*> cas[] = {
      {"Tu veux entrer ?\rNON = Bouton Gauche", "Tu veux entrer ? NON = Bouton Gauche"},
      {"Une ligne|une autre", "Une ligne. une autre"},
      {"Fin de phrase.  \r\rSuite", "Fin de phrase. Suite"},
      {"Tu as 137 pièces !", "Tu as 137 pièces !"},
  };
  for (const auto& [texte, dit] : cas) EXPECT_EQ(a_dire(texte), dit) << texte;
}

TEST(Volume, PlusMoinsEtMuet) {
  Partie p;
  struct Cas {
    int touche;
    char c;
    int volume;
    const char* montre;
  };
  const Cas cas[] = {
      {touches::PLUS, '+', 100, "Volume : 100 %"},
      {touches::MOINS, '-', 90, "Volume : 90 %"},
      {'M', 'm', 0, "Son coupé"},
      {'M', 'm', 90, "Volume : 90 %"},
      {'M', 'm', 0, "Son coupé"},
      {touches::MOINS, '-', 80, "Volume : 80 %"},
  };
  for (const Cas& c : cas) {
    taper(p, c.touche, c.c);
    EXPECT_EQ(p.h.volumes.back(), c.volume) << c.montre;
    EXPECT_EQ(p.jeu.niveau_son->texte, c.montre);
    EXPECT_TRUE(p.jeu.niveau_son->visible);
  }
  for (int i = 0; i < 12; ++i) taper(p, touches::MOINS, '-');
  EXPECT_EQ(p.h.volumes.back(), 0);
  // The level goes once the mouse moves after a moment, not before.
  p.h.bouger(300, 200);
  p.jouer();
  EXPECT_TRUE(p.jeu.niveau_son->visible);
  p.h.horloge_ms += 2000;
  p.h.bouger(301, 200);
  p.jouer();
  EXPECT_FALSE(p.jeu.niveau_son->visible);
}

// ---------------------------------------------------------------- the zones shown

TEST(Contours, LesZonesSeMontrentTantQueLEspaceEstTenu) {
  Partie p;
  p.etat().salle = salle::DEVANT_MAISON;
  p.jeu.entrer_salle();
  const Etat avant = p.etat();
  taper(p, touches::ESPACE, ' ');
  ASSERT_TRUE(p.jeu.contours->visible);
  // A zone's corner carries the light line, its inside stays clear.
  const Rect z = p.jeu.zone(9).ecran();
  const Image& im = *p.jeu.contours->image;
  EXPECT_EQ(im.at(z.x + z.w / 2, z.y), rgb(255, 236, 120));
  EXPECT_EQ(im.at(z.x + 2, z.y + 2) >> 24, 0u);
  // Drawn over the room on screen, and the frames let presses through to the zones.
  const Pixel vu = p.jeu.bureau().cadre().at(z.x + z.w / 2, z.y);
  EXPECT_EQ(vu, rgb(255, 236, 120));
  p.presser_zone(9);
  EXPECT_EQ(p.dernier_texte(), 11);
  p.h.taper(touches::ESPACE, ' ');
  p.h.entrees.back().repetition = true;  // held down: the keyboard repeats it
  p.jouer();
  p.h.relacher(touches::ESPACE);
  p.jouer();
  EXPECT_FALSE(p.jeu.contours->visible);
  EXPECT_EQ(p.etat().drapeaux, avant.drapeaux);
  EXPECT_EQ(p.etat().poches, avant.poches);
}

TEST(Contours, RienPendantUneQuestion) {
  Partie p;
  p.etat().salle = salle::SALON;
  p.jeu.entrer_salle();
  p.presser_zone(43);  // the library door asks
  ASSERT_EQ(p.session().question_en_cours, 1);
  taper(p, touches::ESPACE, ' ');
  EXPECT_FALSE(p.jeu.contours->visible);
}

// ---------------------------------------------------------------- the settings

struct Dossier {
  fs::path d = fs::temp_directory_path() / ("vorgal_reglages_" + std::to_string(::getpid()));
  Dossier() { fs::remove_all(d); }
  ~Dossier() { fs::remove_all(d); }
};

TEST(Reglages, RelusTelsQuEcritsEtAppliquesAuDemarrage) {
  Dossier dossier;
  Partie p;
  p.h.reglages = dossier.d / "vorgal";  // not made yet: the first change makes it
  taper(p, 'V', 'v');
  taper(p, touches::MOINS, '-');
  taper(p, touches::MOINS, '-');
  taper(p, 'L', 'l');
  taper(p, 'P', 'p');
  Reglages attendu;
  attendu.voix = true;
  attendu.volume = 80;
  attendu.lecture = Reglages::Lecture::rapide;
  attendu.police = Famille::dyslexie;
  EXPECT_EQ(lire_reglages(dossier.d / "vorgal" / "reglages.txt"), attendu);

  Headless h(p.dossier_);
  h.reglages = dossier.d / "vorgal";
  JeuComplet jeu(h);
  EXPECT_EQ(jeu.reglages(), attendu);
  EXPECT_EQ(h.volumes, std::vector<int>{80});
  EXPECT_EQ(jeu.bureau().polices().famille(), Famille::dyslexie);  // drawn so from the first frame
}

TEST(Reglages, ChaqueChoixRelu) {
  for (const auto lecture : {Reglages::Lecture::lente, Reglages::Lecture::rapide, Reglages::Lecture::immediate})
    for (const auto police : {Famille::ordinaire, Famille::dyslexie}) {
      Reglages r;
      r.lecture = lecture, r.police = police;
      EXPECT_EQ(analyser_reglages(composer_reglages(r)), r) << composer_reglages(r);
    }
}

TEST(Reglages, UnFichierAbimeLaisseLesValeursParDefaut) {
  Dossier dossier;
  fs::create_directories(dossier.d);
  const fs::path f = dossier.d / "reglages.txt";
  const std::pair<const char*, Reglages> cas[] = {
      {"", Reglages{}},
      {"volume=abc\nvoix=peut-être\nmuet\n=oui\nlargeur=-5\n\x01\x02", Reglages{}},
      {"volume=250\nvolume=40\nhauteur=600 \nvoix=oui", Reglages{true, 40, false, false, 0, 0}},
      // A file written before the pace and the face were kept: they stay as a new player's.
      {"voix=oui\nvolume=40\nmuet=non\nplein_ecran=oui\nlargeur=900\nhauteur=700\n",
       Reglages{true, 40, false, true, 900, 700}},
      {"lecture=turbo\npolice=gothique\nlecture=\n", Reglages{}},
  };
  for (const auto& [texte, attendu] : cas) {
    std::ofstream(f, std::ios::binary) << texte;
    EXPECT_EQ(lire_reglages(f), attendu) << texte;
  }
  EXPECT_EQ(lire_reglages(dossier.d / "absent.txt"), Reglages{});
  // A huge file is read no further than its first few kilobytes.
  std::ofstream(f, std::ios::binary) << "volume=30\n"
                                     << std::string(10 * Reglages::TAILLE_MAX_FICHIER, 'x') << "\nvoix=oui\n";
  Reglages debut;
  debut.volume = 30;
  EXPECT_EQ(lire_reglages(f), debut);
}

TEST(TailleFenetre, WholeStepsThatTheScreenShows) {
  struct Cas {
    Taille gardee, utile, attendue;
  };
  const Cas cas[] = {
      {{0, 0}, {1280, 1000}, {1200, 900}},  // a first game on a large screen: twice the canvas
      {{0, 0}, {1920, 1050}, {1200, 900}},  // the height decides
      {{0, 0}, {1920, 1400}, {1800, 1350}},
      {{0, 0}, {800, 600}, {600, 450}},
      {{0, 0}, {500, 400}, {600, 450}},             // smaller than the canvas: the canvas all the same
      {{900, 700}, {1280, 1000}, {900, 700}},       // what the player left, shown whole
      {{16384, 16384}, {1280, 1000}, {1200, 900}},  // a hand-edited file
      {{1300, 900}, {1280, 1000}, {1200, 900}},     // a larger screen than this one
      {{300, 225}, {1280, 1000}, {1200, 900}},      // smaller than the canvas
  };
  for (const Cas& c : cas)
    EXPECT_EQ(taille_a_rendre(c.gardee, c.utile), c.attendue)
        << c.gardee.l << "x" << c.gardee.h << " on " << c.utile.l << "x" << c.utile.h;
}

TEST(Cadrage, WholeStepsWhileTheyFillTheAreaOtherwiseSmoothed) {
  struct Cas {
    Taille utile;
    bool remplir;
    Cadrage attendu;
  };
  const Cas cas[] = {
      {{1200, 900}, false, {{1200, 900}, false}},   // the first window: twice the canvas, nothing empty
      {{1280, 1000}, false, {{1200, 900}, false}},  // 12 % empty: square pixels
      {{692, 519}, false, {{600, 450}, false}},     // just under a quarter empty: whole steps
      {{700, 525}, false, {{700, 525}, true}},      // just over
      {{1000, 450}, false, {{600, 450}, false}},    // wide bands, but filling would not make it larger
      {{1280, 800}, false, {{1066, 800}, true}},    // a 1280 x 900 page: the canvas once is a third of it
      {{1366, 768}, false, {{1024, 768}, true}},    // a laptop's full screen, the height decides
      {{1024, 1400}, false, {{1024, 768}, true}},   // the width decides
      {{1800, 1350}, true, {{1800, 1350}, true}},   // F10 or a touch screen: filled even on a whole step
      {{1024, 720}, true, {{960, 720}, true}},      // a tablet's page
      {{390, 700}, false, {{390, 292}, true}},      // smaller than the canvas
      {{0, 0}, false, {{600, 450}, false}},         // a hidden frame
  };
  for (const Cas& c : cas)
    EXPECT_EQ(cadrage(c.utile, c.remplir), c.attendu) << c.utile.l << "x" << c.utile.h << (c.remplir ? " filled" : "");
}

}  // namespace
}  // namespace vorgal::test
