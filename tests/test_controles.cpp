// The controls every room shares: the right-hand column with an object in hand, the open bag,
// what becomes of presses made during a scene, and the lines that stay until the player goes on.
#include "outils_salles.h"

namespace vorgal::test {
namespace {

bool remarque_de_mauvais_usage(Partie& p) {
  const std::string& l = p.ligne();
  return l.size() == 3 && l.compare(0, 2, "T6") == 0 && l[2] >= '1' && l[2] <= '5';
}

// With an object in hand the pointer reaches the column: each of its controls takes the object
// back to the bag, then does what it always does.
TEST(Controles, EnMainLaColonneRangeLObjetPuisAgit) {
  struct Cas {
    const char* nom;
    Controle* (*controle)(Jeu&);
    void (*verifier)(Partie&);
  };
  const Cas cas[] = {
      {"the bag", [](Jeu& j) { return j.sac; },
       [](Partie& p) {
         EXPECT_TRUE(p.jeu.inventaire->visible);
         // The open bag keeps the mouse: the end of the hand's wait must not free it.
         EXPECT_EQ(p.h.confinement, (Rect{541, 0, 60, 400}));
         EXPECT_EQ(p.ligne().rfind("Voyons ce qu'il y a dans ton sac", 0), 0u);
       }},
      {"the coin counter", [](Jeu& j) { return j.label_score; },
       [](Partie& p) {
         EXPECT_GE(p.dernier_texte(), 57);  // the hand's own remark stays
         EXPECT_LE(p.dernier_texte(), 60);
         EXPECT_FALSE(p.h.confinement.has_value());
       }},
      {"the column's wood", [](Jeu& j) { return j.colonne; },
       [](Partie& p) { EXPECT_EQ(p.dernier_texte(), texte::COLONNE); }},
      {"the help", [](Jeu& j) { return j.principale.trouver("zone_pub"); },
       [](Partie& p) { EXPECT_EQ(p.jeu.bureau().active()->nom, "aide"); }},
      {"the floppy disk", [](Jeu& j) { return j.disquette; },
       [](Partie& p) { EXPECT_EQ(p.jeu.bureau().active()->nom, "chargement"); }},
      {"the way back", [](Jeu& j) { return j.sortie; },
       [](Partie& p) {
         EXPECT_EQ(p.session().question_en_cours, 1);
         EXPECT_EQ(p.h.confinement, (Rect{549, 75, 43, 47}));
       }},
  };
  for (const Cas& c : cas) {
    Partie p;
    aller(p, salle::CAVE_TROLLS);  // a room with a way back
    p.mettre_en_poche(0, objet::PIQUET);
    p.presser(*p.jeu.sac);
    p.jouer();
    p.presser(*p.jeu.poche[0]);
    std::optional<Rect> en_main;
    p.h.a_court = [&] {
      en_main = p.h.confinement;
      p.presser(*c.controle(p.jeu));
      p.h.a_court = nullptr;
    };
    p.jouer();
    EXPECT_EQ(en_main, ZONE_EN_MAIN) << c.nom;
    EXPECT_EQ(p.session().objet_en_main, 0) << c.nom;
    EXPECT_FALSE(p.h.curseurs_icone.back()) << c.nom << ": the arrow is back";
    EXPECT_FALSE(remarque_de_mauvais_usage(p)) << c.nom;
    EXPECT_EQ(p.etat().poches[0], objet::PIQUET) << c.nom;
    c.verifier(p);
  }
}

TEST(Controles, LaColonneEtLeCompteurDisentCeQuIlsSont) {
  Partie p;
  p.presser(*p.jeu.colonne);
  p.jouer();
  EXPECT_EQ(p.dernier_texte(), texte::COLONNE);
  p.presser(*p.jeu.label_score);
  p.jouer();
  EXPECT_EQ(p.dernier_texte(), texte::COMPTEUR);
}

// The pointer is kept in the open bag: a press beside the pockets says how to use it.
TEST(Controles, LeSacOuvertDitCommentSEnServir) {
  Partie p;
  p.presser(*p.jeu.sac);
  p.jouer();
  ASSERT_EQ(p.jeu.principale.sous(545, 200), p.jeu.inventaire);
  p.h.appuyer(545, 200);
  p.jouer();
  EXPECT_EQ(p.dernier_texte(), texte::SAC_OUVERT);
  EXPECT_TRUE(p.jeu.inventaire->visible);
  EXPECT_EQ(p.h.confinement, (Rect{541, 0, 60, 400}));
}

// A pause drops the mouse buttons pressed during it, unless the scene waits for them; keys,
// moves and presses made before it keep their turn.
TEST(Controles, UnePausePerdLesAppuisFaitsPendantElle) {
  for (const auto appuis : {Bureau::Appuis::perdus, Bureau::Appuis::gardes}) {
    Headless h;
    Bureau b(h);
    Fenetre f("f", {0, 0, 100, 100});
    int appuis_vus = 0, touches = 0;
    f.ajouter("c", -1, Genre::image, {0, 0, 100, 100}).sur_appui = [&](const Appui&) { ++appuis_vus; };
    f.sur_touche = [&](const Evenement&) { ++touches; };
    b.montrer(f);
    b.laisser_passer();
    h.appuyer(10, 10);
    h.pendant_attente = [&](int) {
      h.appuyer(20, 20);
      h.taper('V');
    };
    b.attendre(100, appuis);
    h.pendant_attente = nullptr;
    b.laisser_passer();
    EXPECT_EQ(appuis_vus, appuis == Bureau::Appuis::gardes ? 2 : 1);
    EXPECT_EQ(touches, 1);
  }
}

// The spell's narration stays through a burst of presses made while it plays, the floppy disk's
// among them; once it is over, presses act again.
TEST(Controles, UneSceneNeRejouePasLesAppuisFaitsPendantElle) {
  Partie p;
  p.mettre_en_poche(1, objet::SORT);
  aller(p, salle::MONDE);
  p.h.pendant_attente = [&](int) {
    p.presser(p.jeu.zone(7));
    p.presser(*p.jeu.disquette);
  };
  p.utiliser(1, 1);
  p.h.pendant_attente = nullptr;
  EXPECT_EQ(p.dernier_texte(), 651);
  EXPECT_EQ(p.jeu.bureau().active(), &p.jeu.principale);
  p.presser_zone(7);
  EXPECT_EQ(p.dernier_texte(), 607);
}

// The intro's typing waits for a press: one made during its first pause cuts it short.
TEST(Controles, LAppuiQueLaSceneAttendEstGarde) {
  Partie p(true);
  bool fait = false;
  p.h.pendant_attente = [&](int) {
    if (!std::exchange(fait, true)) p.h.appuyer(300, 150);
  };
  p.jeu.laisser_passer();
  EXPECT_EQ(std::vector<int>(p.h.attentes.begin(), p.h.attentes.begin() + 4),
            (std::vector<int>{1000, 800, 1000, 1000}));
  EXPECT_TRUE(p.jeu.principale.visible);
}

// A remark to read stays until a press, made once the sign shows: 70 ms a letter, at least 2 s.
TEST(Controles, UneLigneResteLeTempsDEtreLuePuisJusquAUnClic) {
  struct Cas {
    std::string ligne;
    std::uint64_t lecture;
  };
  std::string accents;
  for (int i = 0; i < 50; ++i) accents += "é";
  for (const Cas& c : {Cas{"Bof.", 2000}, Cas{accents, 3500}, Cas{std::string(100, 'a'), 7000}}) {
    Partie p;
    p.jeu.afficher_litteral(c.ligne);
    const std::uint64_t debut = p.h.horloge_ms;
    p.h.pendant_attente = [&](int) { p.h.appuyer(300, 200); };  // presses before the sign do nothing
    std::optional<std::uint64_t> signe;
    p.h.a_court = [&] {
      EXPECT_TRUE(p.jeu.suite->visible);
      signe = p.h.horloge_ms;
      p.h.appuyer(300, 200);
      p.h.a_court = nullptr;
    };
    p.jeu.attendre_la_suite();
    ASSERT_TRUE(signe.has_value());
    EXPECT_EQ(*signe - debut, c.lecture) << c.ligne;
    EXPECT_FALSE(p.jeu.suite->visible);
    EXPECT_EQ(p.ligne(), c.ligne);  // the press went to the scene, not to the room
  }
}

// Vorgal beaten: the victory, the treasure and every line of the ending wait for a press, each in
// turn, however fast the player presses; the coins gathered are among them.
TEST(Controles, LaFinNeDefilePasSousUneRafaleDAppuis) {
  Partie p;
  p.mettre_en_poche(2, objet::MIROIR);
  p.etat().drapeaux[drapeau::COMBAT] = 2;
  aller(p, salle::MONDE);
  struct Vu {
    std::uint64_t quand;
    std::string ligne;
  };
  std::vector<Vu> vus;
  p.h.pendant_attente = [&](int) { p.h.appuyer(300, 200); };
  p.h.a_court = [&] {
    const bool fin = p.jeu.bureau().active() == &p.jeu.fin;
    EXPECT_TRUE(fin ? p.jeu.fin.trouver("suite")->visible : p.jeu.suite->visible);
    vus.push_back({p.h.horloge_ms, fin ? p.jeu.fin.trouver("texte")->texte : p.ligne()});
    p.h.appuyer(300, 200);
  };
  p.utiliser(2, 8);
  std::vector<std::string> lignes;
  for (const Vu& v : vus) lignes.push_back(v.ligne);
  EXPECT_EQ(lignes, (std::vector<std::string>{"T653", "T654", "T680", "T681", "T682", "T683", "T684"}));
  for (std::size_t i = 1; i < vus.size(); ++i) EXPECT_GE(vus[i].quand - vus[i - 1].quand, 2000u) << vus[i].ligne;
  EXPECT_EQ(p.jeu.fin.trouver("texte")->texte, "T685");
  EXPECT_TRUE(p.jeu.fin.trouver("rejouer")->visible);
  EXPECT_FALSE(p.jeu.fin.trouver("suite")->visible);
}

}  // namespace
}  // namespace vorgal::test
