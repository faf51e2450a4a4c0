// The game by the keyboard alone: Tab reaches the places, Enter presses there, the digits take a
// pocket's object, O and N answer; what the keys reach and what the companion says is written for a
// screen reader.
#include "challenges/feuille_epreuves.h"
#include "core/clavier.h"
#include "outils_salles.h"

namespace vorgal::test {
namespace {

constexpr int ESSAIS_MAX = 120;  // more Tabs than any window has places

bool annonce(const Partie& p, const std::string& t) {
  return std::find(p.h.annonces.begin(), p.h.annonces.end(), t) != p.h.annonces.end();
}

// A player with no mouse: every input is a key. When the game blocks, a line waiting to be read goes
// on with Enter, and an object in hand is carried by Tab to the place it is for.
class ParClavier {
 public:
  ParClavier() {
    p.h.a_court = [this] { quand_le_jeu_attend(); };
  }
  Clavier& clavier() { return p.jeu.clavier(); }
  void taper(int t, char c = 0) {
    p.h.taper(t, c);
    p.jouer();
  }
  void entree() { taper(touches::ENTREE, 13); }
  // Tab until the place is reached, as a player listening for its name would.
  void atteindre(const Controle& c) {
    if (clavier().place() == &c) return;
    std::size_t avant = 0;
    for (int i = 0; i < ESSAIS_MAX && clavier().place() != &c; ++i) {
      avant = p.h.annonces.size();
      taper(touches::TABULATION);
    }
    ASSERT_EQ(clavier().place(), &c) << c.nom << " " << c.index;
    // Its name, first of what the move made the screen reader hear.
    ASSERT_GT(p.h.annonces.size(), avant);
    EXPECT_EQ(p.h.annonces[avant], clavier().nom_montre());
  }
  void zone(int k) {
    atteindre(p.jeu.zone(k));
    entree();
  }
  // The pocket's digit; the object in hand goes to the zone by Tab and Enter.
  void utiliser(int poche, int k) {
    cible_ = &p.jeu.zone(k);
    essais_ = 0;
    taper(touches::CHIFFRE_0 + 1 + poche, static_cast<char>('1' + poche));
    EXPECT_EQ(cible_, nullptr) << "the object never reached zone " << k;
    cible_ = nullptr;
  }
  void oui() { taper('O', 'o'); }

  Partie p;

 private:
  void quand_le_jeu_attend() {
    if (p.jeu.bureau().attend_un_appui()) {
      p.h.taper(touches::ENTREE, 13);
      return;
    }
    if (!cible_ || ++essais_ > ESSAIS_MAX) return;
    if (clavier().place() != cible_) {
      p.h.taper(touches::TABULATION);
      return;
    }
    p.h.taper(touches::ENTREE, 13);
    cible_ = nullptr;
  }
  const Controle* cible_ = nullptr;
  int essais_ = 0;
};

// The same steps with the mouse, for the state the keys must reach.
struct ParSouris {
  ParSouris() {
    p.h.a_court = [this] {
      if (p.jeu.bureau().attend_un_appui()) p.h.appuyer(300, 200);
    };
  }
  void zone(int k) { p.presser_zone(k); }
  void utiliser(int poche, int k) { p.utiliser(poche, k); }
  void oui_zone(int k) { p.presser_zone(k, DROIT); }
  Partie p;
};

// The garden's and the cellar's chains, from a new game, as tests/rejeu/partie.txt plays them.
template <typename J>
void jardin(J& j, const std::function<void()>& oui) {
  for (int k : {5, 17, 8, 8, 11, 11, 28, 28, 10}) j.zone(k);
  j.utiliser(0, 35);  // the wire picks the cellar's lock
  j.zone(35);         // go down?
  oui();
}
template <typename J>
void cave(J& j) {
  j.utiliser(1, 34);  // the post breaks the globe
  j.zone(35);
  j.zone(33);
  j.utiliser(0, 33);  // the potion puts the spider to sleep
  for (int k : {33, 23, 24, 32, 32, 29, 31, 31, 25}) j.zone(k);
}

TEST(Clavier, LeJardinEtLaCaveSansLaSouris) {
  ParSouris s;
  jardin(s, [&] { s.oui_zone(35); });
  ParClavier c;
  jardin(c, [&] { c.oui(); });
  EXPECT_EQ(c.p.etat().salle, salle::CAVE_TROLLS);
  EXPECT_EQ(c.p.etat().drapeaux[drapeau::PORTE_CAVE], s.p.etat().drapeaux[drapeau::PORTE_CAVE]);
  EXPECT_EQ(c.p.etat().drapeaux, s.p.etat().drapeaux);
  EXPECT_EQ(c.p.etat().poches, s.p.etat().poches);
  EXPECT_EQ(c.p.etat().score, s.p.etat().score);

  cave(s);
  cave(c);
  EXPECT_EQ(c.p.etat().drapeaux[drapeau::ARAIGNEE], s.p.etat().drapeaux[drapeau::ARAIGNEE]);
  EXPECT_GT(c.p.etat().drapeaux[drapeau::MUR], 0);
  EXPECT_EQ(c.p.etat().drapeaux, s.p.etat().drapeaux);
  EXPECT_EQ(c.p.etat().poches, s.p.etat().poches);
  EXPECT_TRUE(en_poche(c.p, objet::ANNEAU_DE_POUVOIR));
  EXPECT_EQ(c.p.etat().score, s.p.etat().score);

  // The way back: the exit, its question, and O for yes.
  c.atteindre(*c.p.jeu.sortie);
  c.entree();
  EXPECT_EQ(c.p.session().question_en_cours, 1);
  EXPECT_TRUE(annonce(c.p, a_dire(c.p.ligne()))) << "the question is written for the screen reader";
  c.oui();
  EXPECT_EQ(c.p.etat().salle, salle::DEVANT_MAISON);
  EXPECT_EQ(c.p.h.annonces.back(), a_dire(c.p.ligne())) << "the garden's entry text";
}

TEST(Clavier, LaPlaceAtteinteEstEncadreeNommeeEtPointee) {
  ParClavier c;
  c.atteindre(c.p.jeu.zone(5));
  const Rect r = c.p.jeu.zone(5).ecran();
  const Image& im = c.p.h.dernier_cadre;
  EXPECT_NE(im.at(r.x - 2, r.y + r.h / 2), c.p.jeu.planches().decor().at(r.x - 2, r.y + r.h / 2)) << "framed";
  EXPECT_FALSE(c.clavier().nom_montre().empty());
  const auto [x, y] = c.p.h.placements.back();
  EXPECT_EQ(c.p.jeu.principale.sous(x, y), &c.p.jeu.zone(5)) << "the pointer is on the place";
  // The mouse's press takes the frame away.
  c.p.h.appuyer(572, 250);
  c.p.jouer();
  EXPECT_EQ(c.clavier().place(), nullptr);
  EXPECT_TRUE(c.clavier().nom_montre().empty());
}

TEST(Clavier, LOrdreDeLecturePuisLaColonne) {
  ParClavier c;
  Jeu& j = c.p.jeu;
  const auto l = c.clavier().places();
  ASSERT_GE(l.size(), 6u);
  // The room's zones top to bottom, then the column's controls as they stand.
  const std::vector<Controle*> colonne(l.end() - 5, l.end());
  EXPECT_EQ(colonne,
            (std::vector<Controle*>{j.sac, j.sortie, j.principale.trouver("zone_pub"), j.disquette, j.label_score}));
  for (std::size_t i = 1; i + 5 < l.size(); ++i) {
    EXPECT_EQ(l[i]->nom, "zone");
    EXPECT_LE(l[i - 1]->ecran().y + l[i - 1]->ecran().h / 2, l[i]->ecran().y + l[i]->ecran().h / 2 + 40) << i;
  }
  // Tab and Shift+Tab, the arrows: one step each way, round the ends.
  c.taper(touches::TABULATION);
  EXPECT_EQ(c.clavier().place(), l.front());
  c.p.h.taper(touches::MAJUSCULE);
  c.taper(touches::TABULATION);
  c.p.h.relacher(touches::MAJUSCULE);
  c.p.jouer();
  EXPECT_EQ(c.clavier().place(), l.back());
  c.taper(touches::FLECHE_DROITE);
  EXPECT_EQ(c.clavier().place(), l.front());
  c.taper(touches::FLECHE_HAUT);
  EXPECT_EQ(c.clavier().place(), l.back());
}

TEST(Clavier, LesPochesLEchapEtLesQuestions) {
  ParClavier c;
  Jeu& j = c.p.jeu;
  c.p.mettre_en_poche(0, objet::FIL_DE_FER);
  // O and N answer only a question: elsewhere they are the letters they were.
  c.taper('N', 'n');
  EXPECT_EQ(c.p.session().clic_recu, 0);
  // The digit takes the pocket's object; Escape puts it back without a word.
  c.p.h.taper(touches::CHIFFRE_0 + 1, '1');
  c.p.h.taper(touches::ECHAP, 27);
  c.p.jouer();
  EXPECT_EQ(c.p.session().objet_en_main, 0);
  EXPECT_FALSE(j.inventaire->visible);
  EXPECT_TRUE(c.p.h.curseurs_icone.back() == false);
  // An empty pocket opens the bag as the mouse would; Escape closes it.
  c.taper(touches::CHIFFRE_0 + 5, '5');
  EXPECT_TRUE(j.inventaire->visible);
  EXPECT_EQ(c.p.session().objet_en_main, 0);
  // In the open bag, O on a pocket says what it holds, as the right button does.
  c.atteindre(*j.poche[0]);
  c.oui();
  EXPECT_EQ(c.p.ligne(), "O2");
  EXPECT_EQ(c.p.session().objet_en_main, 0);
  c.taper(touches::ECHAP, 27);
  EXPECT_FALSE(j.inventaire->visible);
  // The cellar door asks; N says no and the game stays in the garden.
  c.p.etat().drapeaux[drapeau::PORTE_CAVE] = 1;
  aller(c.p, salle::DEVANT_MAISON);
  c.zone(35);
  ASSERT_EQ(c.p.session().question_en_cours, 1);
  c.taper('N', 'n');
  EXPECT_EQ(c.p.session().question_en_cours, 0);
  EXPECT_EQ(c.p.etat().salle, salle::DEVANT_MAISON);
}

TEST(Clavier, LaBoiteAOutilsEtLAide) {
  ParClavier c;
  Jeu& j = c.p.jeu;
  c.atteindre(*j.disquette);
  c.entree();
  Fenetre* boite = j.bureau().active();
  ASSERT_NE(boite, &j.principale);
  c.atteindre(*boite->trouver("sauver_jeu", 0));
  EXPECT_EQ(c.clavier().nom_montre(), "T521 1");
  c.entree();
  ASSERT_EQ(c.p.session().question_en_cours, 1);
  EXPECT_EQ(c.p.h.annonces.back(), "T520") << "the keys that answer, after the question";
  c.oui();
  EXPECT_TRUE(std::filesystem::exists(j.datas2() / "0.sav"));
  c.atteindre(*boite->trouver("continuer"));
  EXPECT_EQ(c.clavier().nom_montre(), "T524");
  c.entree();
  ASSERT_EQ(j.bureau().active(), &j.principale);

  // The help: a tab, its text for the screen reader, the way back.
  Aide& aide = c.p.jeu.aide();
  c.atteindre(*aide.bouton);
  c.entree();
  ASSERT_EQ(j.bureau().active(), &aide.fenetre);
  c.atteindre(*aide.onglets[Aide::commandes]);
  c.entree();
  EXPECT_EQ(aide.onglet(), Aide::commandes);
  EXPECT_EQ(c.p.h.annonces.back(), a_dire(Aide::texte_onglet(Aide::commandes)));
  c.atteindre(*aide.fin);
  c.entree();
  EXPECT_EQ(j.bureau().active(), &j.principale);
}

// ---------------------------------------------------------------- the temple

void ecrire(const std::filesystem::path& f, const std::vector<std::string>& lignes) {
  std::ofstream o(f);
  for (const auto& l : lignes) o << l << "\n";
}

TEST(Clavier, UnDefiDuTempleEtLeNombreMysterieux) {
  ParClavier c;
  ecrire(c.p.dossier_ / "mots.txt",
         {"BLOCAGE,BOCAGE,De la verdure à la campagne.", "TRUITE,TRUIE,Ben mon cochon !!!", "FIN"});
  std::vector<std::string> choix;
  for (int k = 0; k < 6; ++k) choix.push_back("Explication " + std::to_string(k));
  ecrire(c.p.dossier_ / "choix.txt", choix);
  aller(c.p, salle::BIBLIO);
  Temple& t = c.p.jeu.temple();
  c.zone(57);  // the temple's door
  ASSERT_EQ(c.p.jeu.bureau().active(), &t.feuille.fenetre);

  // The extra letter: the L of BLOCAGE, by Tab and Enter.
  c.atteindre(*t.feuille.ep[1]);
  EXPECT_EQ(c.clavier().nom_montre(), "Chassez l'Intruse");
  EXPECT_EQ(c.p.h.annonces.back(), "Explication 1") << "the board explains what the pointer came over";
  c.entree();
  ASSERT_EQ(c.p.jeu.bureau().active(), &t.lettre.fenetre);
  c.atteindre(*t.lettre.reponse[1]);
  EXPECT_EQ(c.clavier().nom_montre(), "L") << "a letter says itself";
  c.entree();
  EXPECT_EQ(c.p.etat().score, Pieces::entieres(2));
  EXPECT_TRUE(annonce(c.p, a_dire(t.lettre.commentaire->texte)));
  c.atteindre(*t.lettre.fin_lettre);
  c.entree();
  ASSERT_EQ(c.p.jeu.bureau().active(), &t.feuille.fenetre);

  // The mystery number reads digits and Enter itself; Tab reaches its return all the same.
  c.atteindre(*t.feuille.ep[3]);
  c.entree();
  ASSERT_EQ(c.p.jeu.bureau().active(), &t.suites.fenetre);
  for (char d : std::string("50")) c.taper(touches::CHIFFRE_0 + (d - '0'), d);
  c.entree();
  EXPECT_EQ(t.suites.essais_faits, 1);
  c.atteindre(*t.suites.retour);
  c.entree();
  ASSERT_EQ(c.p.jeu.bureau().active(), &t.feuille.fenetre);
  c.atteindre(*t.feuille.fin);
  c.entree();
  EXPECT_EQ(c.p.jeu.bureau().active(), &c.p.jeu.principale);
}

}  // namespace
}  // namespace vorgal::test
