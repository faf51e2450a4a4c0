// A whole game replayed from the presses and keys of tests/rejeu/partie.txt, ending
// in a save compared byte for byte with tests/rejeu/partie.sav. The headless clock
// is virtual, so every random draw (the bonuses, the flag offset, the fillers) comes
// out the same on every run: no line of the file may differ.
// After a deliberate change of the game, write the golden file again with
//   VORGAL_REJEU_ECRIRE=1 ./vorgal_tests --gtest_filter='Rejeu.*'
// and read its diff before keeping it.
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <sstream>

#include "compteur.h"
#include "core/noms.h"
#include "partie.h"
#include "saves/sauvegarde.h"

namespace vorgal::test {
namespace {

namespace fs = std::filesystem;

const fs::path REJEU = fs::path(__FILE__).parent_path() / "rejeu";

// Thrown when the game waits for input and every recorded event has been played.
struct PartieJouee {};

// The player acts only when the game waits for input, as one who lets every
// answer and animation end before pressing again: nothing recorded is ever
// handled inside a running animation, whatever its length.
class Joueur : public Headless {
 public:
  using Headless::Headless;
  std::deque<std::vector<Evenement>> gestes;  // one line of the file each
  // With VORGAL_REJEU_TRACE set, what the player sees before each line: for writing a longer game.
  Jeu* jeu = nullptr;
  int geste = 0;
  // The first time a piece was seen over the coin counter, in every room and state the game goes through.
  std::string compteur_cache;

  std::optional<Evenement> prochain(bool bloquer) override {
    if (bloquer && entrees.empty()) {
      if (jeu && std::getenv("VORGAL_REJEU_TRACE")) tracer();
      if (jeu && compteur_cache.empty() && jeu->bureau().active() == &jeu->principale)
        if (const std::string z = piece_sur_le_compteur(*jeu); !z.empty())
          compteur_cache = z + " before event " + std::to_string(geste + 1);
      if (gestes.empty()) throw PartieJouee{};
      ++geste;
      entrees.insert(entrees.end(), gestes.front().begin(), gestes.front().end());
      gestes.pop_front();
    }
    return Headless::prochain(bloquer);
  }

 private:
  void tracer() const {
    const Etat& e = jeu->etat();
    std::printf("before event %d: room %d, score %s, pockets", geste + 1, e.salle, e.score.texte().c_str());
    for (int p : e.poches) std::printf(" %d", p);
    std::printf(", text \"%s\"\n", jeu->textes->texte.substr(0, 60).c_str());
  }
};

// The character a key types, as the window backend gives it with the code.
char caractere(int code) {
  if (code >= touches::PAVE_0 && code <= touches::PAVE_0 + 9) return static_cast<char>('0' + code - touches::PAVE_0);
  if (code >= touches::CHIFFRE_0 && code <= touches::CHIFFRE_0 + 9) return static_cast<char>(code);
  if (code == touches::ENTREE || code == touches::RETOUR_ARRIERE || code == touches::ECHAP)
    return static_cast<char>(code);
  return 0;
}

std::deque<std::vector<Evenement>> lire_partie(const fs::path& fichier) {
  std::deque<std::vector<Evenement>> gestes;
  std::ifstream f(fichier);
  std::string ligne;
  for (int n = 1; std::getline(f, ligne); ++n) {
    ligne = ligne.substr(0, ligne.find('#'));
    std::istringstream mots(ligne);
    std::string verbe;
    if (!(mots >> verbe) || verbe == "ecran") continue;
    const auto mauvaise = [&] { ADD_FAILURE() << fichier.filename() << " line " << n << ": '" << ligne << "'"; };
    if (verbe == "appui") {
      int x = 0, y = 0;
      std::string b;
      mots >> x >> y >> b;
      const int bouton = b == "gauche" ? GAUCHE : b == "droit" ? DROIT : b == "milieu" ? MILIEU : 0;
      if (!mots || bouton == 0) {
        mauvaise();
        continue;
      }
      gestes.push_back({{Evenement::Type::appui, x, y, bouton, 0, 0}, {Evenement::Type::relache, x, y, bouton, 0, 0}});
    } else if (verbe == "mouvement") {
      int x = 0, y = 0;
      if (!(mots >> x >> y))
        mauvaise();
      else
        gestes.push_back({{Evenement::Type::mouvement, x, y, 0, 0, 0}});
    } else if (verbe == "touche") {
      int code = 0;
      if (!(mots >> code)) {
        mauvaise();
        continue;
      }
      gestes.push_back({{Evenement::Type::touche, 0, 0, 0, code, caractere(code)}});
    } else {
      mauvaise();
    }
  }
  return gestes;
}

std::string contenu(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> lignes(const std::string& octets) {
  std::vector<std::string> v;
  std::istringstream in(octets);
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

struct Dossier {
  fs::path d = dossier_essai();
  ~Dossier() { fs::remove_all(d); }
};

// A save's bytes against the golden file of that name, line by line for a readable failure.
void comparer_a_la_reference(const std::string& sauvee, const char* nom) {
  if (std::getenv("VORGAL_REJEU_ECRIRE")) {
    std::ofstream(REJEU / nom, std::ios::binary) << sauvee;
    GTEST_SKIP() << "golden file written: " << REJEU / nom;
  }
  const std::string attendue = contenu(REJEU / nom);
  ASSERT_FALSE(attendue.empty()) << "no golden file; write it with VORGAL_REJEU_ECRIRE=1";
  const auto a = lignes(attendue), s = lignes(sauvee);
  for (std::size_t i = 0; i < std::min(a.size(), s.size()); ++i)
    ASSERT_EQ(s[i], a[i]) << "line " << i + 1 << " of " << nom << " differs";
  EXPECT_EQ(s.size(), a.size());
  EXPECT_EQ(sauvee, attendue);
}

TEST(Rejeu, PartieEntiereJusquALaSauvegarde) {
  Dossier dossier;
  // The challenges' real word lists: the recorded answers are theirs.
  for (const char* liste : {"mots.txt", "mots_musique.txt", "autres_mots.txt", "choix.txt", "anagrammes.txt",
                            "familles.txt", "expressions.txt"})
    fs::copy_file(fs::path(VORGAL_DONNEES) / liste, dossier.d / liste);
  Joueur h(dossier.d);
  h.gestes = lire_partie(REJEU / "partie.txt");
  ASSERT_GT(h.gestes.size(), 100u);
  JeuComplet jeu(h);
  h.jeu = &jeu;
  jeu.demarrer(false);
  try {
    jeu.boucle();
  } catch (const PartieJouee&) {
  }

  // What the recorded game achieves: a replay that went astray stops short of it,
  // and a golden file written from it would be worth nothing.
  const Etat& e = jeu.etat();
  const Session& ses = jeu.session();
  struct Etape {
    std::size_t drapeau;
    int valeur;
    const char* quoi;
  };
  const Etape etapes[] = {
      {9, 1, "cellar door open"},
      {18, 2, "Elfiria's potion"},
      {17, 3, "the spider's ring"},
      {13, 1, "the empty vial"},
      {16, 2, "the wall's coins"},
      {10, 2, "the ring back to the eye"},
      {8, 1, "manor door open"},
      {29, 2, "the compost taken"},
      {11, 2, "Reptilia fed"},
      {41, 3, "the rat's coins"},
      {37, 1, "the drawer's key"},
      {24, 2, "the chest's soul"},
      {22, 1, "the medallion"},
      {38, 1, "Alminias freed"},
      {42, 3, "Bodislav's door open"},
      {26, 2, "Mycrolas's secret"},
      // Every lock of the first four rooms opened through the corridor and the bedroom.
      {drapeau::PRISON, 2, "the glass prison broken by the fork"},
      {drapeau::ANIMAL_RENDU, 1, "the stairs free"},
      {drapeau::CITRON, 1, "the blank book read with the lemon juice"},
      {drapeau::CREATURE_NOURRIE, 1, "the creature fed with the leg of lamb"},
      {drapeau::DICTIONNAIRE, 2, "the Dictionary woken, the spell given"},
      {drapeau::PREMIERE_LETTRE, 1, "the first letter"},
      {drapeau::SECONDE_LETTRE, 1, "the second letter"},
      {drapeau::PORTILIAS, 4, "the Door of Vorgal's world open"},
      {drapeau::PUPITRE_CALE, 1, "the lectern's gem"},
      {drapeau::MARGOT, 2, "the broken key from the nest"},
  };
  for (const auto& t : etapes) EXPECT_EQ(static_cast<int>(e.drapeaux[t.drapeau]), t.valeur) << t.quoi;
  EXPECT_EQ(e.salle, 3);
  // What the last room needs: the Dagger of Desolation, the spell, the mirror.
  EXPECT_EQ(e.poches,
            (std::array<std::uint8_t, 7>{objet::DAGUE_DE_DESOLATION, objet::SORT, 0, 0, objet::MIROIR, 0, 0}));
  // One answer in each challenge that keeps a list.
  EXPECT_EQ(e.questions_epreuves, (std::array<std::int16_t, 6>{1, 1, 1, 0, 1, 1}));
  EXPECT_EQ(ses.question_en_cours, 0);
  EXPECT_EQ(ses.objet_en_main, 0);
  EXPECT_EQ(h.compteur_cache, "") << "a piece drawn over the coin counter";

  const std::string sauvee = contenu(dossier.d / "datas2" / "0.sav");
  ASSERT_FALSE(sauvee.empty()) << "no save in slot 1";
  comparer_a_la_reference(sauvee, "partie.sav");
}

// The same game played on to its end: the Door of Vorgal's world, the fight, the closing window.
// The game refuses to save a finished game, so its state is written as a save would hold it.
TEST(Rejeu, PartieGagneeJusquALaFin) {
  Dossier dossier;
  for (const char* liste : {"mots.txt", "mots_musique.txt", "autres_mots.txt", "choix.txt", "anagrammes.txt",
                            "familles.txt", "expressions.txt"})
    fs::copy_file(fs::path(VORGAL_DONNEES) / liste, dossier.d / liste);
  Joueur h(dossier.d);
  h.gestes = lire_partie(REJEU / "partie.txt");
  for (auto& g : lire_partie(REJEU / "fin.txt")) h.gestes.push_back(std::move(g));
  JeuComplet jeu(h);
  h.jeu = &jeu;
  jeu.demarrer(false);
  try {
    jeu.boucle();
  } catch (const PartieJouee&) {
  }

  const Etat& e = jeu.etat();
  const Session& ses = jeu.session();
  EXPECT_EQ(e.salle, salle::MONDE);
  EXPECT_EQ(e.drapeaux[drapeau::COMBAT], 3) << "Vorgal in the mirror";
  EXPECT_EQ(e.drapeaux[drapeau::TRESOR_DONNE], 1) << "his treasure";
  EXPECT_EQ(ses.jeu_termine, 1);
  EXPECT_EQ(e.poches, (std::array<std::uint8_t, 7>{}));
  EXPECT_EQ(jeu.bureau().active(), &jeu.fin);
  EXPECT_EQ(jeu.fin.trouver("texte")->texte, "T685");
  EXPECT_TRUE(jeu.fin.trouver("rejouer")->visible);
  EXPECT_EQ(h.compteur_cache, "") << "a piece drawn over the coin counter";
  comparer_a_la_reference(composer_sauvegarde(Sauvegarde::de(e), jeu.hasard()), "fin.sav");
}

}  // namespace
}  // namespace vorgal::test
