// The Temple du Savoir: the board and its six challenges.
#include "challenges/feuille_epreuves.h"
#include "partie.h"
#include "saves/sauvegarde.h"

namespace vorgal::test {
namespace {

namespace fs = std::filesystem;

// Writes each string followed by a newline, so the last entry, FIN included, also ends with one;
// opening with std::ofstream's default mode replaces any file already at that path.
void ecrire(const fs::path& f, const std::vector<std::string>& lignes) {
  std::ofstream o(f);
  for (const auto& l : lignes) o << l << "\n";
}

// Small lists of our own, of the real lengths, with the words each test needs at known places.
void ecrire_listes(const fs::path& d) {
  // Each entry is long word, short word, hint, comma-separated. Indices 0 to 5 are the words the
  // tests reach directly: BLOCAGE, TRUITE, COURAGE, PAIN, ABRICOTIERS and DESSERT.
  std::vector<std::string> mots = {
      "BLOCAGE,BOCAGE,De la verdure à la campagne.",
      "TRUITE,TRUIE,Ben mon cochon !!!",
      "COURAGE,COURGE,Cucurbitacée...",
      "PAIN,PIN,Un arbre, toujours vert.",
      "ABRICOTIERS,ABRICOTIER,Un seul arbre.",
      "DESSERT,DÉSERT,Beaucoup de sable.",
  };
  while (mots.size() < 159) mots.push_back("CHATS,CHAT,Ronronne.");
  // The padding loop stops at 159 entries, so LOUPE lands at index 159, the last item before the
  // FIN line. ApresLeDernierMotLePremier and LettreQuiLaisseUnAutreVraiMot read it there.
  mots.push_back("LOUPE,LOUP,Il a de grandes dents.");
  mots.push_back("FIN");
  ecrire(d / "mots.txt", mots);

  // Each entry is pattern, index of the right note button, full word, hint. The tests click
  // note[0] for the DO of DOMICILE and note[6] for the SI of POSITION, which matches these
  // indices.
  std::vector<std::string> musique = {
      "---MICILE,0,DOMICILE,Je t'y invite !",
      "PO---TION,6,POSITION,Emplacement en quelque sorte !",
      "PARA---,4,PARASOL,Bouclier solaire !",
  };
  // LAIT at index 3 and RÉCRÉATION at index 4 feed the other-real-word case (DO gives DOIT) and
  // the accented-note case (RE stands for RÉ).
  musique.push_back("---IT,5,LAIT,Il est blanc.");
  musique.push_back("---CRÉATION,1,RÉCRÉATION,Tout le monde dehors !");
  while (musique.size() < 141) musique.push_back("---MINO,0,DOMINO,Un jeu.");
  // Padding fills indices 5 to 140, so SALADE sits at index 141 as the last item before FIN.
  // ApresLeDernierMotMusicalLePremier starts there.
  musique.push_back("SA---DE,5,SALADE,Verte ou composée !");
  musique.push_back("FIN");
  ecrire(d / "mots_musique.txt", musique);

  // ECHIN stands for a right word too rare to praise. The tiles of CŒUR are C O E U R.
  ecrire(d / "anagrammes.txt",
         {"NICHE,CHIEN/CHINE~ECHIN,Le meilleur ami de l'homme.", "CŒUR,ÉCROU~COURE,Le partenaire du boulon.", "FIN"});
  // The other real words the extra letter and the music of words accept; "~" marks a rare one.
  ecrire(d / "autres_mots.txt", {"~CURAGE", "DOIT", "LOUÉ"});
  // Fields are root, family words, look-alikes and hint, split by semicolons, with the words split
  // by spaces. With two entries, the families go TERRE, DENT, then back to TERRE.
  ecrire(d / "familles.txt",
         {"TERRE;terrain terrier enterrer atterrir terrasse;tenir tirer terne;Les pieds sur TERRE !",
          "DENT;dentiste dentier édenté dentelle;dense dinde danse dune;Du mordant !", "FIN"});
  // Fields are the sentence with "---", the right animal, five wrong animals and the meaning. Two
  // entries give loup then chat, which LesTroisNouveauxDefisBouclentEtGardentLeurPlace uses as its
  // first and last items.
  ecrire(d / "expressions.txt",
         {"Avoir une faim de ---;loup;lapin mouton canard hibou castor;Avoir très faim.",
          "Avoir un --- dans la gorge;chat;chien lapin rat hibou cochon;La voix enrouée.", "FIN"});

  // Six explanation lines with no FIN line. Line k is the text that hovering board entry k puts in
  // expli2, as the hover test checks for entries 2 and 4.
  std::vector<std::string> choix;
  for (int k = 0; k < 6; ++k) choix.push_back("Explication " + std::to_string(k));
  ecrire(d / "choix.txt", choix);
}

// The board's resting text in expli2. Tests compare against it after the board opens, after the
// pointer returns to the background, and after coming back from any challenge.
const std::string AIDE =
    "Passe délicatement ta main sur les noms des défis afin d'obtenir plus d'informations ou écrase sauvagement "
    "celui qui te semble digne de toi !";

// Only a two-character name made of 's' and a digit counts as a click. The answer sounds the tests
// check by their first letter ('r', 'f', 'm') are left out.
bool est_clic(const std::string& son) { return son.size() == 2 && son[0] == 's' && std::isdigit(son[1]); }
// Counts over the whole sound history, so tests compare a count taken before an action with one
// taken after, never an absolute number.
long clics(const Partie& p) { return std::count_if(p.h.sons.begin(), p.h.sons.end(), est_clic); }

// A game standing in the library's temple: the board is open.
class TempleDuSavoir : public ::testing::Test {
 protected:
  // The lists are written into p.dossier_ before anything else, then the room is set to 4 and the
  // board is shown. jouer() drains the pending events, so every test starts with the board as the
  // active window.
  TempleDuSavoir() {
    ecrire_listes(p.dossier_);
    p.etat().salle = 4;
    p.session().titre_fenetre = p.jeu.titre();  // what the library's door does before showing the board
    p.jeu.secondaires.montrer_feuille_epreuves();
    p.jouer();
  }
  // These accessors all reach into the same p.jeu.temple(). A challenge's state therefore persists
  // between openings within one test.
  FeuilleEpreuves& feuille() { return p.jeu.temple().feuille; }
  LettreEnTrop& lettre() { return p.jeu.temple().lettre; }
  Suites& suites() { return p.jeu.temple().suites; }
  FeuilleMusique& musique() { return p.jeu.temple().musique; }
  Anagrammes& anagrammes() { return p.jeu.temple().anagrammes; }
  Familles& familles() { return p.jeu.temple().familles; }
  Expressions& expressions() { return p.jeu.temple().expressions; }
  Fenetre* active() { return p.jeu.bureau().active(); }
  // The word built on the anagrams' tiles, each letter from the first tile not taken yet.
  void former(const std::string& mot) {
    // Letters come from epreuves::lettres, so a letter longer than one byte is handled as one
    // unit.
    Anagrammes& a = anagrammes();
    // For each letter, the scan picks the lowest-indexed visible tile with that text whose index
    // is not yet in a.ordre. If no free tile matches, the letter is skipped without any failure.
    for (const auto& l : epreuves::lettres(mot))
      for (int i = 0; i < Anagrammes::MAX_LETTRES; ++i)
        if (a.tuiles[static_cast<std::size_t>(i)]->visible && a.tuiles[static_cast<std::size_t>(i)]->texte == l &&
            std::find(a.ordre.begin(), a.ordre.end(), i) == a.ordre.end()) {
          cliquer(*a.tuiles[static_cast<std::size_t>(i)], a.fenetre);
          // Breaking after one click makes each letter consume exactly one tile. Without it, a
          // letter present twice among the tiles would be placed twice.
          break;
        }
  }
  // Finds the displayed word by its exact text. On a miss it records a failure and returns the
  // first word, so the test keeps running instead of stopping.
  Controle* mot_affiche(Familles& f, const std::string& m) {
    for (Controle* c : f.mots)
      if (c->texte == m) return c;
    ADD_FAILURE() << "no word " << m;
    return f.mots[0];
  }
  // Same lookup as mot_affiche, applied to the expressions' animal buttons.
  Controle* animal_affiche(const std::string& m) {
    for (Controle* c : expressions().animaux)
      if (c->texte == m) return c;
    ADD_FAILURE() << "no animal " << m;
    return expressions().animaux[0];
  }

  // Every click in these tests goes through here. It presses the left button on c inside f and
  // then runs the events, so state has settled before the next assertion.
  void cliquer(const Controle& c, Fenetre& f) {
    p.presser(c, GAUCHE, &f);
    p.jouer();
  }
  // k is the board index, not the order of challenges on screen. Per
  // ChaqueEpreuveAfficheSonTitreEtRendLaFeuille: 0 anagrams, 1 extra letter, 2 music, 3 mystery
  // number, 4 families, 5 expressions.
  void ouvrir(int k) { cliquer(*feuille().ep[static_cast<std::size_t>(k)], feuille().fenetre); }
  // Puts the pointer dx pixels right of the control's left edge, at its vertical middle. The
  // default of 1 lands just inside the control.
  void bouger_sur(const Controle& c, int dx = 1) {
    p.h.bouger(c.r.x + dx, c.r.y + c.r.h / 2);
    p.jouer();
  }
  void taper(int touche, char c = 0) {
    p.h.taper(touche, c);
    p.jouer();
  }
  // Each digit is sent as keypad key PAVE_0 plus its value, with its character, followed by Enter
  // with character 13. For example, "07" sends PAVE_0, then PAVE_0+7, then Enter.
  void proposer(const std::string& nombre) {
    for (char c : nombre) taper(touches::PAVE_0 + (c - '0'), c);
    taper(touches::ENTREE, 13);
  }
  // Collects the rectangles of the visible "reponse" controls in window order. Boxes left hidden
  // after a longer word are not counted, so the size equals the current word's length.
  std::vector<Rect> rangee() {
    std::vector<Rect> r;
    for (const auto& c : lettre().fenetre.controles())
      if (c->nom == "reponse" && c->visible) r.push_back(c->r);
    return r;
  }

  Partie p;
};

// ---------------------------------------------------------------- the board

TEST_F(TempleDuSavoir, LaFeuilleSOuvreSurSonAide) {
  EXPECT_EQ(active(), &feuille().fenetre);
  EXPECT_EQ(p.h.titres.back(), "Le Temple du Savoir de Vorgal");
  EXPECT_EQ(p.ligne(),
            "C'est ici que je vais pouvoir gagner l'argent que tous ces rapaces me réclament ! Vivement un monde où "
            "tout serait gratuit... Mais ne rêvons pas !");
  EXPECT_EQ(feuille().expli2->texte, AIDE);
  // While the board is open, the pointer is held to the 600 by 400 rectangle at the origin.
  // RetourAuJeuSansRentrerDansLaSalle checks that leaving releases it.
  EXPECT_EQ(p.h.confinement, (Rect{0, 0, 600, 400}));
  // A non-negative cursor counter means the cursor is shown. The extra-letter test expects a
  // negative counter while it is hidden after an answer.
  EXPECT_GE(p.h.compteur_curseur, 0);
  EXPECT_EQ(p.h.sons.back()[0], 'm');
}

TEST_F(TempleDuSavoir, SurvolDuFondAuNomEtRetour) {
  FeuilleEpreuves& f = feuille();
  p.h.bouger(300, 100);  // background, already the help text
  p.jouer();
  // The baseline is taken with the pointer already on the background, so only the hovers that
  // follow can add clicks.
  const long avant = clics(p);
  // Entering a challenge name shows its explanation line and plays exactly one click.
  bouger_sur(*f.ep[2]);
  EXPECT_EQ(f.expli2->texte, "Explication 2");
  EXPECT_EQ(clics(p), avant + 1);
  // Moving inside the same name changes nothing and does not replay the sound.
  bouger_sur(*f.ep[2], 30);
  bouger_sur(*f.ep[2], 100);
  EXPECT_EQ(clics(p), avant + 1);
  // Returning to the background restores AIDE. The final count of avant + 3 shows this return adds
  // no click; the three clicks are ep[2], ep[4] and fin.
  p.h.bouger(300, 100);
  p.jouer();
  EXPECT_EQ(f.expli2->texte, AIDE);
  bouger_sur(*f.ep[4]);
  EXPECT_EQ(f.expli2->texte, "Explication 4");
  p.h.bouger(300, 100);
  p.jouer();
  // The return entry has its own text, starting with a carriage return, and makes the third click.
  bouger_sur(*f.fin);
  EXPECT_EQ(f.expli2->texte, "\rPour retourner explorer le Manoir de Vorgal...");
  EXPECT_EQ(clics(p), avant + 3);
  // Clicking the explanation itself resets it to AIDE and colours it blue.
  cliquer(*f.expli2, f.fenetre);
  EXPECT_EQ(f.expli2->texte, AIDE);
  EXPECT_EQ(f.expli2->couleur, BLEU);
}

TEST_F(TempleDuSavoir, RetourAuJeuSansRentrerDansLaSalle) {
  // The score is set directly. Leaving must copy it into the main window's label, checked at the
  // end of this test.
  p.etat().score = Pieces::entieres(12);
  // Titles are cleared so that back() is the title set by leaving, not one left over from opening.
  p.h.titres.clear();
  cliquer(*feuille().fin, feuille().fenetre);
  EXPECT_EQ(active(), &p.jeu.principale);
  EXPECT_FALSE(feuille().fenetre.visible);
  EXPECT_EQ(p.h.titres.back(), p.session().titre_fenetre);
  EXPECT_EQ(p.ligne(), "Il me faudra revenir dans le Temple du Savoir lorsque mes ressources faibliront...");
  EXPECT_EQ(p.session().retour_fenetre, 0);  // the main window's activation consumed it without entering the room
  EXPECT_EQ(p.jeu.label_score->texte, "12");
  // With no window confining the pointer any more, the confinement is unset.
  EXPECT_FALSE(p.h.confinement.has_value());
}

// From the library's door and back, without the room being entered again.
TEST(TempleDepuisLaBibliotheque, LaPorteEtLeRetour) {
  // This test has no fixture. The room is entered through entrer_salle, so the title captured next
  // is the room's own, and the board is opened by pressing a zone of the room.
  Partie p;
  ecrire_listes(p.dossier_);
  p.etat().salle = 4;
  p.jeu.entrer_salle();
  const std::string titre = p.jeu.titre();
  p.presser_zone(57);
  Temple& t = p.jeu.temple();
  EXPECT_EQ(p.jeu.bureau().active(), &t.feuille.fenetre);
  EXPECT_EQ(p.h.titres.back(), "Le Temple du Savoir de Vorgal");
  p.presser(*t.feuille.fin, GAUCHE, &t.feuille.fenetre);
  p.jouer();
  EXPECT_EQ(p.jeu.bureau().active(), &p.jeu.principale);
  // Leaving the board gives back exactly the title the room had before the board opened.
  EXPECT_EQ(p.h.titres.back(), titre);
  EXPECT_EQ(p.ligne(), "Il me faudra revenir dans le Temple du Savoir lorsque mes ressources faibliront...");
  EXPECT_EQ(p.session().retour_fenetre, 0);
  EXPECT_GE(p.h.compteur_curseur, 0);
}

TEST_F(TempleDuSavoir, ChaqueEpreuveAfficheSonTitreEtRendLaFeuille) {
  struct Cas {
    int k;
    // Each case carries two functions, because the window and the back control have different
    // member names in each challenge.
    Fenetre* (*fenetre)(Temple&);
    Controle* (*retour)(Temple&);
    const char* titre;
  };
  // The cases run in the order 1, 2, 3, 0, 4, 5, so each board index is checked against its own
  // window rather than a position in a sequence.
  const Cas cas[] = {
      {1, [](Temple& t) { return &t.lettre.fenetre; }, [](Temple& t) { return t.lettre.fin_lettre; },
       "Chassez l'Intruse..."},
      {2, [](Temple& t) { return &t.musique.fenetre; }, [](Temple& t) { return t.musique.fin_musique; },
       "La Musique des Mots..."},
      {3, [](Temple& t) { return &t.suites.fenetre; }, [](Temple& t) { return t.suites.retour; },
       "Le Nombre Mystérieux..."},
      {0, [](Temple& t) { return &t.anagrammes.fenetre; }, [](Temple& t) { return t.anagrammes.retour; },
       "Les Mots Mélangés..."},
      {4, [](Temple& t) { return &t.familles.fenetre; }, [](Temple& t) { return t.familles.retour; },
       "Les Familles de Mots..."},
      {5, [](Temple& t) { return &t.expressions.fenetre; }, [](Temple& t) { return t.expressions.retour; },
       "Les Expressions Animales..."},
  };
  Temple& t = p.jeu.temple();
  for (const Cas& c : cas) {
    // expli2 is overwritten before each opening. Seeing AIDE after the return then proves that
    // coming back resets the help text.
    feuille().expli2->texte = "autre chose";
    ouvrir(c.k);
    EXPECT_EQ(active(), c.fenetre(t)) << c.k;
    EXPECT_FALSE(feuille().fenetre.visible);
    EXPECT_EQ(p.h.titres.back(), c.titre);
    EXPECT_EQ(p.ligne(),
              "Certains ont parfois le choix entre prendre leur cerveau ou leur sourire pour venir dans le Temple du "
              "Savoir... toi, tu as un sourire radieux !");
    // The back control is pressed inside the challenge's own window. Afterwards that window must
    // be hidden and the board active again.
    cliquer(*c.retour(t), *c.fenetre(t));
    EXPECT_EQ(active(), &feuille().fenetre);
    EXPECT_FALSE(c.fenetre(t)->visible);
    EXPECT_EQ(p.h.titres.back(), "Le Temple du Savoir de Vorgal");
    EXPECT_EQ(feuille().expli2->texte, AIDE);
  }
}

// ---------------------------------------------------------------- the extra letter

TEST_F(TempleDuSavoir, LettreJusteEtFausseSansPiece) {
  struct Cas {
    int clic;
    int score_avant, score_apres;
    int clignote;
    Pixel couleur;
    std::string commentaire;
  };
  // BLOCAGE loses its L at index 1, so box 1 blinks in every case: blue when right, red otherwise.
  // A right answer pays 2. A wrong one costs nothing at 0 coins; at 5 it costs one and adds a
  // second line.
  const Cas cas[] = {
      {1, 0, 2, 1, BLEU, "Bravo ! C'est bien la lettre L qu'il faut enlever à BLOCAGE pour obtenir BOCAGE !"},
      {0, 0, 0, 1, ROUGE, "Dommage c'est faux ! C'est la lettre L qu'il faut enlever à BLOCAGE pour obtenir BOCAGE !"},
      {4, 5, 4, 1, ROUGE,
       "Dommage c'est faux ! C'est la lettre L qu'il faut enlever à BLOCAGE pour obtenir BOCAGE !\r"
       "Cette erreur te fait perdre 1 pièce !"},
  };
  for (const Cas& c : cas) {
    // The position is reset each round because every answer advances it by one, as checked below.
    p.etat().questions_epreuves[1] = 0;
    p.etat().score = Pieces::entieres(c.score_avant);
    ouvrir(1);
    LettreEnTrop& l = lettre();
    EXPECT_EQ(l.commentaire->texte,
              "Quelle lettre dois-je enlever à ce mot afin d'en obtenir un autre ?\r"
              "Comme je t'aime bien, voici un indice : \rDe la verdure à la campagne.");
    EXPECT_FALSE(l.suite->visible);
    // Waits are cleared so the comparison sees only this answer's blink, 12 waits of 150.
    p.h.attentes.clear();
    cliquer(*l.reponse[static_cast<std::size_t>(c.clic)], l.fenetre);
    EXPECT_EQ(l.commentaire->texte, c.commentaire);
    EXPECT_EQ(p.etat().score, Pieces::entieres(c.score_apres));
    EXPECT_EQ(l.label_score->texte, std::to_string(c.score_apres));
    EXPECT_EQ(p.h.attentes, std::vector<int>(12, 150));
    // Only box 1 takes the verdict colour; every other box stays black.
    for (std::size_t i = 0; i < l.reponse.size(); ++i)
      EXPECT_EQ(l.reponse[i]->couleur, static_cast<int>(i) == c.clignote ? c.couleur : NOIR) << i;
    // The last sound starts with 'r' after a right answer and with 'f' after a wrong one.
    EXPECT_EQ(p.h.sons.back()[0], c.couleur == BLEU ? 'r' : 'f');
    EXPECT_TRUE(l.repondu);
    EXPECT_TRUE(l.suite->visible);
    EXPECT_EQ(p.etat().questions_epreuves[1], 1);
    EXPECT_LT(p.h.compteur_curseur, 0);  // hidden until the next click
    // A second click on a letter goes on instead of answering again.
    cliquer(*l.reponse[0], l.fenetre);
    // TRUITE is item 1. The unchanged score shows the second click moved on to the next word
    // rather than answering again.
    EXPECT_EQ(l.mot, "TRUITE");
    EXPECT_EQ(p.etat().score, Pieces::entieres(c.score_apres));
    EXPECT_GE(p.h.compteur_curseur, 0);
    // Leaving after each case makes the next ouvrir(1) a fresh opening.
    cliquer(*l.fin_lettre, l.fenetre);
  }
}

// DESSERT (item 5) has an S at indices 2 and 3. Clicking either one counts as right, pays 2 and
// turns the clicked box blue.
TEST_F(TempleDuSavoir, LettreDoubleLUneOuLAutre) {
  for (int k : {2, 3}) {
    // Item 5 is set again for each letter, because each answer advances the position.
    p.etat().questions_epreuves[1] = 5;
    p.etat().score = Pieces();
    ouvrir(1);
    cliquer(*lettre().reponse[static_cast<std::size_t>(k)], lettre().fenetre);
    EXPECT_EQ(p.etat().score, Pieces::entieres(2)) << k;
    EXPECT_EQ(lettre().commentaire->texte,
              "Bravo ! C'est bien la lettre S qu'il faut enlever à DESSERT pour obtenir DÉSERT !");
    EXPECT_EQ(lettre().reponse[static_cast<std::size_t>(k)]->couleur, BLEU);
    cliquer(*lettre().fin_lettre, lettre().fenetre);
  }
  // A wrong letter shows the second S, the first place where the two words part.
  p.etat().questions_epreuves[1] = 5;
  ouvrir(1);
  // After a wrong click on box 0, index 3 is the box marked red and index 2 stays black.
  cliquer(*lettre().reponse[0], lettre().fenetre);
  EXPECT_EQ(lettre().reponse[3]->couleur, ROUGE);
  EXPECT_EQ(lettre().reponse[2]->couleur, NOIR);
}

// A letter that leaves another real word is right too: no child is punished for a word of French.
TEST_F(TempleDuSavoir, LettreQuiLaisseUnAutreVraiMot) {
  struct Cas {
    int item, clic;
    std::string commentaire;
  };
  // COURAGE without its O gives CURAGE, listed with "~" in autres_mots, so it is accepted with
  // "D'accord" instead of "Bravo". LOUPE without its P gives LOUE, matched to the listed LOUÉ.
  // Both pay 2, play 'r' and colour the clicked box blue.
  const Cas cas[] = {
      {2, 1,
       "D'accord ! Sans la lettre O, COURAGE devient CURAGE : un vrai mot, même s'il est rare.\r"
       "Mon indice, lui, pensait à COURGE."},
      // The list spells it LOUÉ: the boxes' LOUE is the same word.
      {159, 3,
       "Bravo ! Sans la lettre P, LOUPE devient LOUÉ : un vrai mot, bien vu !\rMon indice, lui, pensait à LOUP."},
  };
  for (const Cas& c : cas) {
    p.etat().questions_epreuves[1] = static_cast<std::int16_t>(c.item);
    p.etat().score = Pieces();
    ouvrir(1);
    LettreEnTrop& l = lettre();
    cliquer(*l.reponse[static_cast<std::size_t>(c.clic)], l.fenetre);
    EXPECT_EQ(l.commentaire->texte, c.commentaire);
    EXPECT_EQ(p.etat().score, Pieces::entieres(2));
    EXPECT_EQ(p.h.sons.back()[0], 'r');
    EXPECT_EQ(l.reponse[static_cast<std::size_t>(c.clic)]->couleur, BLEU);
    // An accepted other word advances the position by one, like the expected answer.
    EXPECT_EQ(p.etat().questions_epreuves[1], c.item + 1);
    cliquer(*l.fin_lettre, l.fenetre);
  }
}

TEST_F(TempleDuSavoir, RangeesCentrees) {
  struct Cas {
    int item;
    int x0;
    std::string mot;
  };
  // Boxes are 47 by 42 at y 159, the i-th at x0 + 47·i. PAIN's four boxes start at 206, 253, 300
  // and 347 and end at 394, symmetric around x = 300. ABRICOTIERS spans 42 to 559, and BLOCAGE
  // spans 136 to 465.
  for (const Cas& c : {Cas{3, 206, "PAIN"}, Cas{4, 42, "ABRICOTIERS"}, Cas{0, 136, "BLOCAGE"}}) {
    p.etat().questions_epreuves[1] = static_cast<std::int16_t>(c.item);
    ouvrir(1);
    const auto r = rangee();
    ASSERT_EQ(r.size(), c.mot.size()) << c.mot;
    for (std::size_t i = 0; i < r.size(); ++i) {
      EXPECT_EQ(r[i], (Rect{c.x0 + 47 * static_cast<int>(i), 159, 47, 42})) << c.mot << " " << i;
      // The test words are plain ASCII, so c.mot[i] is exactly the i-th letter shown.
      EXPECT_EQ(lettre().reponse[i]->texte, std::string(1, c.mot[i]));
    }
    cliquer(*lettre().fin_lettre, lettre().fenetre);
  }
  // The letter to remove may be the last one: past the end of the shorter word counts as a difference.
  p.etat().questions_epreuves[1] = 4;
  ouvrir(1);
  // ABRICOTIERS becomes ABRICOTIER by dropping the final S. The wrong click on box 0 therefore
  // marks index 10, the word's last box.
  cliquer(*lettre().reponse[0], lettre().fenetre);
  EXPECT_EQ(lettre().reponse[10]->couleur, ROUGE);
  EXPECT_EQ(lettre().commentaire->texte,
            "Dommage c'est faux ! C'est la lettre S qu'il faut enlever à ABRICOTIERS pour obtenir ABRICOTIER !");
}

TEST_F(TempleDuSavoir, ApresLeDernierMotLePremier) {
  // Position 159 is LOUPE, the list's last item.
  p.etat().questions_epreuves[1] = 159;
  ouvrir(1);
  EXPECT_EQ(lettre().mot, "LOUPE");
  // Before an answer, the clicks that go on do nothing.
  const auto sons = p.h.sons.size();
  // Before an answer, a press on the background neither changes the word nor plays any sound.
  p.h.appuyer(300, 320);
  p.jouer();
  EXPECT_EQ(lettre().mot, "LOUPE");
  EXPECT_EQ(p.h.sons.size(), sons);
  // Box 4 is the E that turns LOUPE into LOUP. Answering moves the position to 160, one past the
  // last item.
  cliquer(*lettre().reponse[4], lettre().fenetre);
  EXPECT_EQ(p.etat().questions_epreuves[1], 160);
  const long avant = clics(p);
  // After an answer, a background press plays one click and moves on. From 160 it wraps to item 0,
  // BLOCAGE, and sets the position back to 0.
  p.h.appuyer(300, 320);  // the background
  p.jouer();
  EXPECT_EQ(clics(p), avant + 1);
  EXPECT_EQ(lettre().mot, "BLOCAGE");
  EXPECT_EQ(p.etat().questions_epreuves[1], 0);
  // BLOCAGE's seven letters show seven boxes. Clicking box 1, its L, answers and advances to 1.
  EXPECT_EQ(rangee().size(), 7u);
  cliquer(*lettre().reponse[1], lettre().fenetre);
  EXPECT_EQ(p.etat().questions_epreuves[1], 1);
}

TEST_F(TempleDuSavoir, PartirAvantDeRepondreGardeLeMot) {
  // Item 4 is ABRICOTIERS, 11 letters, so its row is 11 boxes long.
  p.etat().questions_epreuves[1] = 4;
  ouvrir(1);
  EXPECT_EQ(rangee().size(), 11u);
  cliquer(*lettre().fin_lettre, lettre().fenetre);
  ouvrir(2);  // another challenge in between
  cliquer(*musique().fin_musique, musique().fenetre);
  ouvrir(1);
  // Leaving before answering and visiting the music challenge keeps both the word and the stored
  // position.
  EXPECT_EQ(lettre().mot, "ABRICOTIERS");
  EXPECT_EQ(p.etat().questions_epreuves[1], 4);
  EXPECT_EQ(rangee().size(), 11u);
  // Every box is still on the row at y 159 after reopening.
  for (const Rect& r : rangee()) EXPECT_EQ(r.y, 159);
  // Another window over this one and gone again: the word is laid out once, not twice.
  Fenetre autre{"autre", {0, 0, 600, 400}};
  // Showing and hiding another window reactivates this one. Afterwards there are still 11 boxes,
  // both visible and in the reponse vector, so no second set of controls was added.
  p.jeu.bureau().montrer(autre);
  p.jouer();
  p.jeu.bureau().cacher(autre);
  p.jouer();
  EXPECT_EQ(rangee().size(), 11u);
  EXPECT_EQ(lettre().reponse.size(), 11u);
}

// ---------------------------------------------------------------- the mystery number

TEST_F(TempleDuSavoir, NombreMysterieuxBornesEtMessages) {
  ouvrir(3);
  Suites& s = suites();
  EXPECT_EQ(s.commentaire->texte,
            "Tu as 6 essais pour trouver le Nombre Mystérieux\r(compris entre 0 et 100).\r"
            "Ecris ta proposition avant d'appuyer sur la touche Entrée.");
  // A freshly started game draws its number between 1 and 99.
  EXPECT_GE(s.nombre_mystere, 1);
  EXPECT_LE(s.nombre_mystere, 99);
  // The number is fixed to 37 so the trace below is deterministic.
  s.nombre_mystere = 37;
  // cases() reads label_cases 1 to 5: lower bound, "<", an empty middle box, "<", upper bound.
  auto cases = [&] {
    std::vector<std::string> v;
    for (int i = 1; i <= 5; ++i) v.push_back(s.label_cases[i]->texte);
    return v;
  };
  EXPECT_EQ(cases(), (std::vector<std::string>{"0", "<", "", "<", "100"}));
  // Trace with 37. Guess 50 is too big, so the upper bound becomes 50 with 5 guesses left. Guess
  // 25 is too small, so the lower bound becomes 25 with 4 left.
  proposer("50");
  EXPECT_EQ(cases(), (std::vector<std::string>{"0", "<", "", "<", "50"}));
  EXPECT_EQ(s.commentaire->texte,
            "Non ! Le nombre à trouver est plus petit que 50 !\rTu as encore 5 essais pour trouver le Nombre "
            "Mystérieux.");
  EXPECT_EQ(s.reponse_suite->texte, "");
  proposer("25");
  EXPECT_EQ(cases(), (std::vector<std::string>{"25", "<", "", "<", "50"}));
  EXPECT_EQ(s.commentaire->texte,
            "Dommage ! Le nombre à trouver est plus grand que 25 !\rTu as encore 4 essais pour trouver le Nombre "
            "Mystérieux.");
  proposer("60");  // outside the bounds already known: they stay
  proposer("20");
  EXPECT_EQ(cases(), (std::vector<std::string>{"25", "<", "", "<", "50"}));
  proposer("30");
  EXPECT_EQ(s.commentaire->texte,
            "Dommage ! Le nombre à trouver est plus grand que 30 !\rTu as encore un dernier essai pour trouver enfin "
            "le Nombre Mystérieux !");
  EXPECT_FALSE(s.fini);
  // Waits are cleared so the loss blink alone is measured: 8 waits of 300.
  p.h.attentes.clear();
  // The score is recorded to show that losing costs no coins.
  const Pieces score = p.etat().score;
  proposer("40");
  EXPECT_EQ(s.commentaire->texte, "Tu n'as plus aucun essai ! Dommage !\rLe Nombre Mystérieux était 37 !");
  EXPECT_EQ(s.label_cases[5]->texte, "37");
  EXPECT_EQ(s.reponse_suite->texte, "37");
  EXPECT_EQ(s.reponse_suite->couleur, ROUGE);
  // The sixth guess, 40, uses the last try. The answer box then shows 37 in red, and the upper
  // case shows 37 as well.
  EXPECT_EQ(p.h.attentes, std::vector<int>(8, 300));
  EXPECT_EQ(p.h.sons.back()[0], 'f');
  EXPECT_TRUE(s.fini);
  EXPECT_TRUE(s.continuer->visible);
  EXPECT_EQ(p.etat().score, score);
  EXPECT_GE(p.h.compteur_curseur, 0);
  // Keys no longer reach the box; a key the window receives starts a new game.
  taper('A', 'a');
  // One ordinary key after the loss restarts: the box is cleared and blue again, and the guess
  // count is zero.
  EXPECT_FALSE(s.fini);
  EXPECT_FALSE(s.continuer->visible);
  EXPECT_EQ(s.reponse_suite->texte, "");
  EXPECT_EQ(s.reponse_suite->couleur, BLEU);
  EXPECT_EQ(s.essais_faits, 0);
}

// Keys typed during the loss blink, and a held key repeating, do not throw the player into a new game.
TEST_F(TempleDuSavoir, NombrePerduSansRelanceInvolontaire) {
  ouvrir(3);
  Suites& s = suites();
  s.nombre_mystere = 37;
  // The five guesses 50, 10, 45, 20 and 40 leave one try.
  for (const char* n : {"50", "10", "45", "20", "40"}) proposer(n);
  // The sixth guess, 44, and the later 5 are queued together and handled in one jouer. The 5
  // therefore arrives during the loss blink and must not restart the game.
  for (char c : std::string("44")) p.h.taper(touches::PAVE_0 + (c - '0'), c);
  p.h.taper(touches::ENTREE, 13);
  p.h.taper(touches::PAVE_0 + 5, '5');  // typed while the lost number blinks
  p.jouer();
  EXPECT_TRUE(s.fini);
  EXPECT_EQ(s.reponse_suite->texte, "37");
  // A key event whose final flag is true. The test's comment calls it a held key repeating, and
  // the game stays finished.
  p.h.entrees.push_back({Evenement::Type::touche, 0, 0, 0, touches::ENTREE, 13, true});
  p.jouer();
  EXPECT_TRUE(s.fini);
  // A fresh Enter after all that starts the new game.
  taper(touches::ENTREE, 13);
  EXPECT_FALSE(s.fini);
  EXPECT_EQ(s.essais_faits, 0);
}

TEST_F(TempleDuSavoir, NombreTrouveAvecUnZeroDevant) {
  ouvrir(3);
  Suites& s = suites();
  s.nombre_mystere = 7;
  p.etat().score = Pieces::entieres(3);
  // The leading zero is accepted, and "07" is read as 7, which is a win.
  proposer("07");
  // The prize is either 8 or 9. The message must quote exactly the amount added to the score.
  const std::int64_t gain = p.etat().score.entier() - 3;
  EXPECT_TRUE(gain == 8 || gain == 9) << gain;
  EXPECT_EQ(s.commentaire->texte, "Tu as découvert le Nombre Mystérieux ! Bravo !\rTu gagnes " + std::to_string(gain) +
                                      " points ! Bientôt la richesse !");
  // The challenge's own score label shows 3 plus the prize.
  EXPECT_EQ(s.label_score->texte, std::to_string(3 + gain));
  EXPECT_TRUE(s.fini);
  EXPECT_TRUE(s.continuer->visible);
  // Clicking continuer starts a new game: zero guesses made, and the upper case back to 100.
  cliquer(*s.continuer, s.fenetre);
  EXPECT_FALSE(s.fini);
  EXPECT_EQ(s.essais_faits, 0);
  EXPECT_EQ(s.label_cases[5]->texte, "100");
}

// The keypad's digits, the main row's (whatever the layout types there), or on a touch screen the
// board's own keys; nothing else reaches the box.
TEST_F(TempleDuSavoir, LaBoitePrendLesChiffresDOuQuIlsViennent) {
  ouvrir(3);
  Suites& s = suites();
  s.nombre_mystere = 37;
  // Without the touch-screen flag, the on-screen keys stay hidden.
  for (const Controle* t : s.touches_ecran) EXPECT_FALSE(t->visible) << "keys on screen without a touch screen";
  const std::string consigne = s.commentaire->texte;
  // A letter is refused, and Enter on an empty box spends no guess.
  taper('A', 'a');
  taper(touches::ENTREE, 13);  // an empty box uses no guess
  EXPECT_EQ(s.reponse_suite->texte, "");
  EXPECT_EQ(s.essais_faits, 0);
  taper(touches::CHIFFRE_0 + 1, '&');  // a French keyboard's 1 without Shift
  taper(touches::PAVE_0 + 2, '2');
  taper(touches::CHIFFRE_0 + 3, '3');  // the box holds two digits
  EXPECT_EQ(s.reponse_suite->texte, "12");
  // Backspace removes the 2, so typing 9 gives 19. Typing alone never changes the commentary.
  taper(touches::RETOUR_ARRIERE, 8);
  taper(touches::CHIFFRE_0 + 9, '9');
  EXPECT_EQ(s.reponse_suite->texte, "19");
  EXPECT_EQ(s.commentaire->texte, consigne);
}

TEST_F(TempleDuSavoir, UnEcranTactileAfficheSesChiffres) {
  // The flag is set before opening, so the on-screen keys are already visible when the challenge
  // appears.
  p.h.ecran_tactile = true;
  ouvrir(3);
  Suites& s = suites();
  s.nombre_mystere = 37;
  for (const Controle* c : s.touches_ecran) ASSERT_TRUE(c->visible);
  const auto presser = [&](int i) {
    p.presser(*s.touches_ecran[static_cast<std::size_t>(i)], GAUCHE, &s.fenetre);
    p.jouer();
  };
  for (int i : {4, 8, 10, 7}) presser(i);  // 4, 8, rub out, 7
  EXPECT_EQ(s.reponse_suite->texte, "47");
  presser(11);  // OK
  EXPECT_EQ(s.essais_faits, 1);
  // 47 is too big for 37, so it becomes the upper bound after the single guess.
  EXPECT_EQ(s.label_cases[5]->texte, "47");
  // Keys 3, 7 and OK submit 37, the right number, which ends the game.
  for (int i : {3, 7, 11}) presser(i);
  EXPECT_TRUE(s.fini);
}

// ---------------------------------------------------------------- the music of words

TEST_F(TempleDuSavoir, ParasolAvecRe) {
  // Item 2 is PARA---, whose right note is SOL.
  p.etat().questions_epreuves[2] = 2;
  ouvrir(2);
  FeuilleMusique& m = musique();
  EXPECT_EQ(m.mot_note->texte, "PARA---");
  EXPECT_EQ(m.label_indice->texte, "Je vais quand même t'aider un peu avec un petit indice :\rBouclier solaire !");
  EXPECT_EQ(m.commentaire->texte,
            "La partie remplacée par les 3 tirets dans le mot ci-dessous correspond à une note de musique.\r"
            "Mais ... laquelle d'après toi ?");
  // garder_cadres keeps every frame drawn during the click, so the blink can be examined
  // afterwards. It is turned off right after the click.
  p.h.garder_cadres = true;
  p.h.attentes.clear();
  // note[1] is the button that puts RE in the word, as the red PARARE frames show.
  cliquer(*m.note[1], m.fenetre);
  p.h.garder_cadres = false;
  EXPECT_EQ(
      m.commentaire->texte,
      " Désolé mais tu n'as pas l'oreille musicale !\rC'est la note SOL qu'il faut ajouter pour obtenir PARASOL.");
  // A wrong note at 0 coins leaves the score at 0.
  EXPECT_EQ(p.etat().score, Pieces());
  // The wrong-note blink waits 8 times, 200 each.
  EXPECT_EQ(p.h.attentes, std::vector<int>(8, 200));
  EXPECT_FALSE(m.label_indice->visible);
  EXPECT_TRUE(m.encore_musique->visible);
  EXPECT_EQ(p.etat().questions_epreuves[2], 3);
  EXPECT_EQ(m.mot_note->texte, "PARASOL");
  EXPECT_EQ(m.mot_note->couleur, BLEU);

  // What the player saw in the word's place, frame after frame: red PARARE, blue PARASOL, four times.
  const Rect r = m.mot_note->r;
  auto vu = [&](const Image& cadre) { return cadre.decoupe(r); };
  // rendu overwrites mot_node's text and colour, repaints, and cuts the word's rectangle out of
  // the frame. It builds the two reference images after the verdict's own asserts have run.
  auto rendu = [&](const char* texte, Pixel couleur) {
    m.mot_note->texte = texte;
    m.mot_note->couleur = couleur;
    p.jeu.bureau().repeindre();
    return vu(p.jeu.bureau().cadre());
  };
  const Image rouge = rendu("PARARE", ROUGE), bleu = rendu("PARASOL", BLEU);
  ASSERT_NE(rouge, bleu);
  std::string suite;
  // Each recorded frame becomes 'R', 'B' or '?', and runs of the same letter collapse into one.
  // Four alternations therefore read RBRBRBRB.
  for (const Image& c : p.h.tous_les_cadres) {
    const Image v = vu(c);
    const char s = v == rouge ? 'R' : v == bleu ? 'B' : '?';
    if (suite.empty() || suite.back() != s) suite += s;
  }
  // The blink must contain four red/blue alternations, end on blue, and show red exactly four
  // times.
  EXPECT_NE(suite.find("RBRBRBRB"), std::string::npos) << suite;
  EXPECT_EQ(suite.back(), 'B');
  EXPECT_EQ(std::count(suite.begin(), suite.end(), 'R'), 4) << suite;
}

TEST_F(TempleDuSavoir, NoteJusteEtNoteFausseAvecDesPieces) {
  struct Cas {
    int item, note, avant, apres;
    std::string commentaire;
  };
  // The right note pays 3 (DO on DOMICILE, SI on POSITION). A wrong note at 2 coins loses one and
  // adds "Tu perds une pièce". A wrong note at 0 coins costs nothing and adds no line.
  const Cas cas[] = {
      {0, 0, 0, 3, " Bravo ! En rajoutant la note DO on obtient le mot DOMICILE !\rTu gagnes 3 pièces !"},
      {1, 6, 5, 8, " Bravo ! En rajoutant la note SI on obtient le mot POSITION !\rTu gagnes 3 pièces !"},
      {1, 0, 2, 1,
       " Désolé mais tu n'as pas l'oreille musicale !\rC'est la note SI qu'il faut ajouter pour obtenir POSITION.\r"
       "Tu perds une pièce !"},
      {0, 3, 0, 0,
       " Désolé mais tu n'as pas l'oreille musicale !\rC'est la note DO qu'il faut ajouter pour obtenir DOMICILE."},
  };
  for (const Cas& c : cas) {
    p.etat().questions_epreuves[2] = static_cast<std::int16_t>(c.item);
    p.etat().score = Pieces::entieres(c.avant);
    ouvrir(2);
    FeuilleMusique& m = musique();
    // On opening, the challenge's label already shows the current score.
    EXPECT_EQ(m.label_score->texte, std::to_string(c.avant));
    cliquer(*m.note[static_cast<std::size_t>(c.note)], m.fenetre);
    EXPECT_EQ(m.commentaire->texte, c.commentaire);
    EXPECT_EQ(p.etat().score, Pieces::entieres(c.apres));
    EXPECT_EQ(m.label_score->texte, std::to_string(c.apres));
    cliquer(*m.fin_musique, m.fenetre);
  }
}

// Another real word is right too, and never blinks red; a note RE stands for the RÉ of the word.
TEST_F(TempleDuSavoir, NoteQuiFaitUnAutreVraiMotEtNoteAccentuee) {
  struct Cas {
    int item, note;
    std::string commentaire, fin, jamais_en_rouge;
    int apres;
  };
  // jamais_en_rouge is a text that, painted red in the word's place, must match no recorded frame.
  // DO on LAIT makes DOIT, from autres_mots, which is accepted. RE on RÉCRÉATION is accepted and
  // never flashes RECRÉATION in red. Note 2 on LAIT is wrong, and that case skips the frame check.
  const Cas cas[] = {
      {3, 0,
       " Bravo ! En rajoutant la note DO on obtient DOIT, un vrai mot, bien vu !\rMon indice, lui, pensait à LAIT. "
       "Tu gagnes 3 pièces !",
       "DOIT", "DOIT", 3},
      {4, 1, " Bravo ! En rajoutant la note RE on obtient le mot RÉCRÉATION !\rTu gagnes 3 pièces !", "RÉCRÉATION",
       "RECRÉATION", 3},
      {3, 2, " Désolé mais tu n'as pas l'oreille musicale !\rC'est la note LA qu'il faut ajouter pour obtenir LAIT.",
       "LAIT", "", 0},
  };
  for (const Cas& c : cas) {
    p.etat().questions_epreuves[2] = static_cast<std::int16_t>(c.item);
    p.etat().score = Pieces();
    ouvrir(2);
    FeuilleMusique& m = musique();
    // Frames are cleared so only this answer's frames are examined.
    p.h.tous_les_cadres.clear();
    p.h.garder_cadres = true;
    cliquer(*m.note[static_cast<std::size_t>(c.note)], m.fenetre);
    p.h.garder_cadres = false;
    EXPECT_EQ(m.commentaire->texte, c.commentaire);
    EXPECT_EQ(p.etat().score, Pieces::entieres(c.apres));
    EXPECT_EQ(p.h.sons.back()[0], c.apres > 0 ? 'r' : 'f');
    EXPECT_EQ(m.mot_note->texte, c.fin);
    EXPECT_EQ(m.mot_note->couleur, BLEU);
    if (!c.jamais_en_rouge.empty()) {
      const Rect r = m.mot_note->r;
      m.mot_note->texte = c.jamais_en_rouge;
      m.mot_note->couleur = ROUGE;
      p.jeu.bureau().repeindre();
      // This is the red reference for the forbidden text, painted after the click has finished.
      const Image rouge = p.jeu.bureau().cadre().decoupe(r);
      EXPECT_TRUE(std::none_of(p.h.tous_les_cadres.begin(), p.h.tous_les_cadres.end(), [&](const Image& cadre) {
        return cadre.decoupe(r) == rouge;
      })) << c.jamais_en_rouge;
    }
    cliquer(*m.fin_musique, m.fenetre);
  }
}

TEST_F(TempleDuSavoir, NotesInertesApresUneReponse) {
  // Note 0 is the right DO for DOMICILE, the first item, so the position becomes 1.
  ouvrir(2);
  FeuilleMusique& m = musique();
  cliquer(*m.note[0], m.fenetre);
  const std::string verdict = m.commentaire->texte;
  const auto sons = p.h.sons.size();
  const Pieces score = p.etat().score;
  // After the answer, pressing the middle of all seven notes changes nothing: the same verdict, no
  // new sound, the same score and position.
  for (int k = 0; k < 7; ++k) {
    const Rect a = m.note[static_cast<std::size_t>(k)]->r;
    p.h.appuyer(a.x + a.w / 2, a.y + a.h / 2);
    p.jouer();
  }
  EXPECT_EQ(m.commentaire->texte, verdict);
  EXPECT_EQ(p.h.sons.size(), sons);
  EXPECT_EQ(p.etat().score, score);
  EXPECT_EQ(p.etat().questions_epreuves[2], 1);
  // encore_musique brings POSITION's pattern back in black, hides itself, and shows the hint
  // again.
  cliquer(*m.encore_musique, m.fenetre);
  EXPECT_EQ(m.mot_note->texte, "PO---TION");
  EXPECT_EQ(m.mot_note->couleur, NOIR);
  EXPECT_FALSE(m.encore_musique->visible);
  EXPECT_TRUE(m.label_indice->visible);
  // note[6], SI, is right for POSITION and pays 3 more.
  cliquer(*m.note[6], m.fenetre);
  EXPECT_EQ(p.etat().score.entier(), score.entier() + 3);
}

TEST_F(TempleDuSavoir, ApresLeDernierMotMusicalLePremier) {
  // Position 141 is SALADE, the last music item.
  p.etat().questions_epreuves[2] = 141;
  ouvrir(2);
  EXPECT_EQ(musique().mot_note->texte, "SA---DE");
  // note[5] is right for SALADE. Answering moves the position to 142.
  cliquer(*musique().note[5], musique().fenetre);
  EXPECT_EQ(p.etat().questions_epreuves[2], 142);
  // encore_musique wraps from 142 to item 0, DOMICILE, at position 0.
  cliquer(*musique().encore_musique, musique().fenetre);
  EXPECT_EQ(musique().mot_note->texte, "---MICILE");
  EXPECT_EQ(p.etat().questions_epreuves[2], 0);
}

// ---------------------------------------------------------------- saved with the game

TEST_F(TempleDuSavoir, LesPositionsSontSauvees) {
  // Answering the first word of each of the two challenges advances both positions from 0 to 1.
  ouvrir(1);
  cliquer(*lettre().reponse[1], lettre().fenetre);
  cliquer(*lettre().fin_lettre, lettre().fenetre);
  ouvrir(2);
  cliquer(*musique().note[0], musique().fenetre);
  cliquer(*musique().fin_musique, musique().fenetre);
  // Slot 0 is written with both positions at 1.
  ASSERT_TRUE(ecrire_sauvegarde(p.jeu, 0));
  // The positions are overwritten with other values so that only loading can bring the 1s back.
  p.etat().questions_epreuves[1] = 7;
  p.etat().questions_epreuves[2] = 9;
  // After loading, the words shown are item 1 of each list: TRUITE and POSITION's pattern.
  ASSERT_EQ(lire_sauvegarde(p.jeu, 0), ResultatLecture::chargee);
  ouvrir(1);
  EXPECT_EQ(lettre().mot, "TRUITE");
  cliquer(*lettre().fin_lettre, lettre().fenetre);
  ouvrir(2);
  EXPECT_EQ(musique().mot_note->texte, "PO---TION");
}

// ---------------------------------------------------------------- the mixed-up words

TEST_F(TempleDuSavoir, MotsMelangesJusteAutreReponseEtFaux) {
  struct Cas {
    const char* forme;
    int score_avant, score_apres;
    Pixel couleur;
    std::string commentaire;
  };
  // NICHE accepts CHIEN (the hint's word), CHINE (another listed answer) and ECHIN (marked rare
  // with "~"), each for 8 coins. HENIC is wrong: it costs nothing at 0 coins and one coin at 3.
  const Cas cas[] = {
      {"CHIEN", 0, 8, BLEU, "Bravo ! Avec les lettres de NICHE, on écrit bien CHIEN !\rTu gagnes 8 pièces !"},
      // Every answer of the list counts, not only the one the hint means.
      {"CHINE", 0, 8, BLEU,
       "Bravo ! Avec les lettres de NICHE, on écrit bien CHINE !\rEt mon indice pensait à CHIEN : deux mots pour le "
       "prix d'un !\rTu gagnes 8 pièces !"},
      // A rare word counts too, without praise, and the hint's word is still the one given.
      {"ECHIN", 0, 8, BLEU,
       "D'accord, ECHIN est un vrai mot, même s'il est rare.\rMon indice, lui, pensait à CHIEN.\rTu gagnes 8 pièces !"},
      {"HENIC", 0, 0, ROUGE, "Dommage ! HENIC ne fait pas l'affaire. Avec les lettres de NICHE, je pensais à CHIEN."},
      {"HENIC", 3, 2, ROUGE,
       "Dommage ! HENIC ne fait pas l'affaire. Avec les lettres de NICHE, je pensais à CHIEN.\rCette erreur te fait "
       "perdre 1 pièce !"},
  };
  for (const Cas& c : cas) {
    // The position is reset each round because every answer, right or wrong, advances it.
    p.etat().questions_epreuves[0] = 0;
    p.etat().score = Pieces::entieres(c.score_avant);
    ouvrir(0);
    Anagrammes& a = anagrammes();
    // The word is placed tile by tile through former, then validated.
    former(c.forme);
    p.h.attentes.clear();
    cliquer(*a.valider, a.fenetre);
    EXPECT_EQ(a.commentaire->texte, c.commentaire) << c.forme;
    EXPECT_EQ(p.etat().score, Pieces::entieres(c.score_apres)) << c.forme;
    EXPECT_EQ(a.label_score->texte, std::to_string(c.score_apres));
    EXPECT_EQ(p.h.attentes, std::vector<int>(12, 150));
    // All five boxes of the built word take the verdict colour.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.forme[static_cast<std::size_t>(i)]->couleur, c.couleur) << c.forme;
    EXPECT_EQ(p.h.sons.back()[0], c.couleur == BLEU ? 'r' : 'f');
    EXPECT_EQ(p.etat().questions_epreuves[0], 1);
    EXPECT_TRUE(a.suite->visible);
    // A tile pressed now goes on to the next word.
    cliquer(*a.tuiles[0], a.fenetre);
    // After an answer, pressing a tile moves to CŒUR, item 1. a.ordre is empty, so no tile is
    // taken yet.
    EXPECT_EQ(a.mot, "CŒUR");
    EXPECT_TRUE(a.ordre.empty());
    cliquer(*a.retour, a.fenetre);
  }
}

// The tiles carry no accents (Œ is two tiles); the words are shown with theirs.
TEST_F(TempleDuSavoir, MotsMelangesAccents) {
  // Item 1 is CŒUR.
  p.etat().questions_epreuves[0] = 1;
  ouvrir(0);
  Anagrammes& a = anagrammes();
  // The visible tiles, joined in order, spell COEUR: Œ is split into two tiles.
  std::string tuiles;
  for (Controle* t : a.tuiles)
    if (t->visible) tuiles += t->texte;
  EXPECT_EQ(tuiles, "COEUR");
  // rfind(..., 0) == 0 checks that the commentary starts with this instruction.
  EXPECT_EQ(a.commentaire->texte.rfind("Avec toutes les lettres de CŒUR, forme un autre mot !", 0), 0u);
  // ECROU, typed without an accent, is accepted and quoted with its accent as ÉCROU, for 8 coins.
  former("ECROU");
  cliquer(*a.valider, a.fenetre);
  EXPECT_EQ(a.commentaire->texte, "Bravo ! Avec les lettres de CŒUR, on écrit bien ÉCROU !\rTu gagnes 8 pièces !");
  EXPECT_EQ(p.etat().score, Pieces::entieres(8));
}

TEST_F(TempleDuSavoir, MotsMelangesLettreRepriseEtMotIncomplet) {
  // NICHE's tiles come in the order N, I, C, H, E, so tiles[1] is the I.
  ouvrir(0);
  Anagrammes& a = anagrammes();
  // CHI takes tiles 2, 3 and 1 and fills built boxes 0 to 2.
  former("CHI");
  EXPECT_EQ(a.forme[2]->texte, "I");
  EXPECT_EQ(a.tuiles[1]->texte, "I");  // the tile stays, greyed
  EXPECT_NE(a.tuiles[1]->couleur, NOIR);
  cliquer(*a.forme[1], a.fenetre);  // H given back: the built word closes up
  EXPECT_EQ(a.forme[0]->texte, "C");
  EXPECT_EQ(a.forme[1]->texte, "I");
  EXPECT_EQ(a.forme[2]->texte, "");
  // The returned H tile, index 3, is black again and free to be taken.
  EXPECT_EQ(a.tuiles[3]->couleur, NOIR);
  // Validating before every letter is placed costs nothing and keeps the word.
  cliquer(*a.valider, a.fenetre);
  // Validating a word that is missing letters is not an answer. The position stays at 0, and the
  // message says every letter must be used.
  EXPECT_FALSE(a.repondu);
  EXPECT_EQ(p.etat().questions_epreuves[0], 0);
  EXPECT_NE(a.commentaire->texte.find("Toutes les lettres de NICHE doivent servir"), std::string::npos);
  // HEN adds H, E and N after C and I, giving CIHEN. That is a complete, wrong answer, and it
  // counts as answered.
  former("HEN");
  cliquer(*a.valider, a.fenetre);
  EXPECT_TRUE(a.repondu);
  EXPECT_EQ(a.commentaire->texte.rfind("Dommage ! CIHEN ne fait pas l'affaire.", 0), 0u);
}

// ---------------------------------------------------------------- the word families

TEST_F(TempleDuSavoir, FamillesBonsChoixEtIntrus) {
  struct Cas {
    std::vector<std::string> choix;
    int score_avant, score_apres;
    char son;
    std::string verdict;
  };
  // Each family word picked pays 2 and each intruder costs 1. All five pay 10 with 'r'. Two words
  // pay 4 with 'f'. terrain with tenir and tirer gives +2 − 2 = 0. tenir alone at 4 coins leaves
  // 3.
  const Cas cas[] = {
      {{"terrain", "terrier", "enterrer", "atterrir", "terrasse"},
       0,
       10,
       'r',
       "Bravo, toute la famille est réunie ! 5 mots sur 5 : +10 pièces.\rLes pieds sur TERRE !"},
      {{"terrain", "terrier"},
       0,
       4,
       'f',
       "Pas d'intrus, mais il manque du monde ! 2 mots sur 5 : +4 pièces.\rLes pieds sur TERRE !"},
      // The coins of the right picks pay for the intruders.
      {{"terrain", "tenir", "tirer"},
       0,
       0,
       'f',
       "Oups, des intrus se sont glissés dans la famille ! 1 mot sur 5 : +2 pièces, et 2 pièces de perdues.\r"
       "Les pieds sur TERRE !"},
      {{"tenir"},
       4,
       3,
       'f',
       "Oups, un intrus s'est glissé dans la famille ! Aucun mot de la famille sur les 5, et 1 pièce de perdue.\r"
       "Les pieds sur TERRE !"},
  };
  for (const Cas& c : cas) {
    p.etat().questions_epreuves[4] = 0;
    p.etat().score = Pieces::entieres(c.score_avant);
    ouvrir(4);
    Familles& f = familles();
    ASSERT_EQ(f.racine, "TERRE");
    // The chosen words are clicked one by one, found by their displayed text.
    for (const auto& m : c.choix) cliquer(*mot_affiche(f, m), f.fenetre);
    cliquer(*f.valider, f.fenetre);
    EXPECT_EQ(f.commentaire->texte, c.verdict);
    EXPECT_EQ(p.etat().score, Pieces::entieres(c.score_apres));
    EXPECT_EQ(p.h.sons.back()[0], c.son);
    EXPECT_EQ(mot_affiche(f, "terrasse")->couleur, BLEU);  // the family shows, picked or not
    // A picked intruder is red. An unpicked look-alike is the grey rgb(120, 110, 95).
    EXPECT_EQ(mot_affiche(f, "tenir")->couleur,
              std::find(c.choix.begin(), c.choix.end(), "tenir") != c.choix.end() ? ROUGE : rgb(120, 110, 95));
    // Every validated answer advances the position by one.
    EXPECT_EQ(p.etat().questions_epreuves[4], 1);
    cliquer(*f.retour, f.fenetre);
  }
}

// A picked intruder is red in every frame of the verdict, the family's blink included: never
// grey like the look-alikes left alone.
TEST_F(TempleDuSavoir, FamillesLIntrusChoisiToujoursMarque) {
  // One family word and one intruder are picked, so the verdict both blinks the family and marks
  // tenir.
  ouvrir(4);
  Familles& f = familles();
  Controle* tenir = mot_affiche(f, "tenir");
  cliquer(*mot_affiche(f, "terrain"), f.fenetre);
  cliquer(*tenir, f.fenetre);
  p.h.tous_les_cadres.clear();
  p.h.garder_cadres = true;
  cliquer(*f.valider, f.fenetre);
  p.h.garder_cadres = false;
  // tenir's screen rectangle is the area compared in every frame.
  const Rect r = tenir->ecran();
  // tenir is repainted grey only after the verdict, to get the reference image that no recorded
  // frame may match.
  tenir->couleur = rgb(120, 110, 95);
  p.jeu.bureau().repeindre();
  const Image gris = p.jeu.bureau().cadre().decoupe(r);
  ASSERT_FALSE(p.h.tous_les_cadres.empty());
  EXPECT_TRUE(std::none_of(p.h.tous_les_cadres.begin(), p.h.tous_les_cadres.end(),
                           [&](const Image& cadre) { return cadre.decoupe(r) == gris; }));
}

TEST_F(TempleDuSavoir, FamillesUnSecondClicReposeLeMot) {
  ouvrir(4);
  Familles& f = familles();
  Controle* tenir = mot_affiche(f, "tenir");
  // The first click picks tenir and gives it a background.
  cliquer(*tenir, f.fenetre);
  EXPECT_TRUE(tenir->fond.has_value());
  // The second click removes the background, leaving nothing picked.
  cliquer(*tenir, f.fenetre);
  EXPECT_FALSE(tenir->fond.has_value());
  cliquer(*f.valider, f.fenetre);  // nothing picked: no answer yet
  EXPECT_FALSE(f.repondu);
  EXPECT_EQ(p.etat().questions_epreuves[4], 0);
}

// ---------------------------------------------------------------- the animals in expressions

TEST_F(TempleDuSavoir, ExpressionsAnimalJusteEtFaux) {
  struct Cas {
    const char* animal;
    int score_avant, score_apres;
    Pixel couleur;
    std::string commentaire;
  };
  // loup is right and pays 8. lapin is wrong at 0 coins and costs nothing. castor is wrong at 1
  // coin, drops it to 0, and adds the penalty line.
  const Cas cas[] = {
      {"loup", 0, 8, BLEU, "Bravo, c'est le bon animal !\rAvoir très faim.\rTu gagnes 8 pièces !"},
      {"lapin", 0, 0, ROUGE, "Eh non ! La bonne réponse était « loup ».\rAvoir très faim."},
      {"castor", 1, 0, ROUGE,
       "Eh non ! La bonne réponse était « loup ».\rAvoir très faim.\rCette erreur te fait perdre 1 pièce !"},
  };
  for (const Cas& c : cas) {
    p.etat().questions_epreuves[5] = 0;
    p.etat().score = Pieces::entieres(c.score_avant);
    ouvrir(5);
    Expressions& x = expressions();
    EXPECT_EQ(x.expression->texte, "« Avoir une faim de --- »");
    std::vector<std::string> montres;
    for (Controle* a : x.animaux) montres.push_back(a->texte);
    // The animals are sorted so the check does not depend on the order they are displayed in.
    std::sort(montres.begin(), montres.end());
    EXPECT_EQ(montres, (std::vector<std::string>{"canard", "castor", "hibou", "lapin", "loup", "mouton"}));
    cliquer(*animal_affiche(c.animal), x.fenetre);
    // Whatever is picked, the expression is shown completed with loup, in the verdict colour.
    EXPECT_EQ(x.expression->texte, "« Avoir une faim de loup »");
    EXPECT_EQ(x.expression->couleur, c.couleur);
    EXPECT_EQ(animal_affiche("loup")->couleur, c.couleur);  // the right animal blinks
    EXPECT_EQ(x.commentaire->texte, c.commentaire);
    EXPECT_EQ(p.etat().score, Pieces::entieres(c.score_apres));
    EXPECT_EQ(p.etat().questions_epreuves[5], 1);
    // Pressing another animal now goes on instead of answering again.
    cliquer(*x.animaux[0], x.fenetre);
    // chat is the next expression's animal. The unchanged score shows the press did not answer
    // again.
    EXPECT_EQ(x.animal, "chat");
    EXPECT_EQ(p.etat().score, Pieces::entieres(c.score_apres));
    cliquer(*x.retour, x.fenetre);
  }
}

// ---------------------------------------------------------------- what the three share

TEST_F(TempleDuSavoir, LesTroisNouveauxDefisBouclentEtGardentLeurPlace) {
  Temple& t = p.jeu.temple();
  // Each case holds a board index, the Defi that owns retour and fenetre, an answer action, a
  // getter for the current item, and the first and last items of a two-item list.
  struct Cas {
    int k;
    Defi* defi;
    std::function<void()> repondre;
    std::function<std::string()> item;
    std::string premier, dernier;
  };
  // The anagram answer forms the current word without accents, then validates. The families answer
  // picks the first displayed word, then validates. The expressions answer is a press on the first
  // animal. The anagram and families lambdas use the comma operator to run two clicks in order.
  const Cas cas[] = {
      {0, &t.anagrammes,
       [&] { former(epreuves::sans_accents(anagrammes().mot)), cliquer(*anagrammes().valider, anagrammes().fenetre); },
       [&] { return anagrammes().mot; }, "NICHE", "CŒUR"},
      {4, &t.familles,
       [&] { cliquer(*familles().mots[0], familles().fenetre), cliquer(*familles().valider, familles().fenetre); },
       [&] { return familles().racine; }, "TERRE", "DENT"},
      {5, &t.expressions, [&] { cliquer(*expressions().animaux[0], expressions().fenetre); },
       [&] { return expressions().animal; }, "loup", "chat"},
  };
  for (const Cas& c : cas) {
    const auto q = static_cast<std::size_t>(c.k);
    // Leaving before an answer keeps the item.
    p.etat().questions_epreuves[q] = 1;
    // Position 1 is the last item, since every list here has two.
    ouvrir(c.k);
    EXPECT_EQ(c.item(), c.dernier) << c.k;
    // Leaving and reopening before any answer keeps the same item and position 1.
    cliquer(*c.defi->retour, c.defi->fenetre);
    ouvrir(c.k);
    EXPECT_EQ(c.item(), c.dernier) << c.k;
    EXPECT_EQ(p.etat().questions_epreuves[q], 1);
    // After the last item, the first again.
    c.repondre();
    // Answering the last item moves the position to 2, one past the end.
    EXPECT_EQ(p.etat().questions_epreuves[q], 2);
    p.h.appuyer(20, 390);  // the background
    p.jouer();
    // A background press after the answer wraps to the first item, and the position is back to 0.
    EXPECT_EQ(c.item(), c.premier) << c.k;
    EXPECT_EQ(p.etat().questions_epreuves[q], 0);
    // The position goes into the save and comes back with it.
    c.repondre();
    // The answer to the first item just gave advances the position to 1. Leaving before saving
    // lets the save record that.
    cliquer(*c.defi->retour, c.defi->fenetre);
    ASSERT_TRUE(ecrire_sauvegarde(p.jeu, 0));
    // The position is zeroed so that only loading slot 0 can restore the 1.
    p.etat().questions_epreuves[q] = 0;
    ASSERT_EQ(lire_sauvegarde(p.jeu, 0), ResultatLecture::chargee);
    // The position is restored, and reopening shows the last item again.
    EXPECT_EQ(p.etat().questions_epreuves[q], 1);
    ouvrir(c.k);
    EXPECT_EQ(c.item(), c.dernier) << c.k;
    cliquer(*c.defi->retour, c.defi->fenetre);
  }
}

}  // namespace
}  // namespace vorgal::test
