// The game kept between two sessions (offered at the start, kept after each action, forgotten once
// won), and the games file that carries every save to another device.
#include "app/echange.h"
#include "partie.h"
#include "platform/headless/disque_plein.h"
#include "saves/parties.h"
#include "saves/sauvegarde.h"

namespace vorgal::test {
namespace {

namespace fs = std::filesystem;

std::string lire(const fs::path& f) {
  std::ifstream i(f, std::ios::binary);
  return {std::istreambuf_iterator<char>(i), std::istreambuf_iterator<char>()};
}

void ecrire(const fs::path& f, const std::string& octets) { std::ofstream(f, std::ios::binary) << octets; }

// A game well under way, in the living room, with flags no room's entry reacts to.
Sauvegarde en_cours() {
  Sauvegarde s;
  s.salle = 3;
  s.score = Pieces::entieres(42);
  s.drapeaux[50] = 1;
  s.drapeaux[60] = 4;
  s.poches = {2, 0, 9, 0, 0, 0, 0};
  return s;
}

std::string fichier(const Sauvegarde& s) {
  Hasard h(7);
  return composer_sauvegarde(s, h);
}

// The game as the real program plays it: it keeps itself, and finds `reprise` in its folder if given.
// The first time it waits for the player, `joueur` looks at the screen and presses.
Partie gardee(const std::optional<std::string>& reprise = std::nullopt,
              const std::function<void(Partie&)>& joueur = {}) {
  return Partie(false, [&](Partie& p) {
    installer_reprise(p.jeu);
    if (reprise) ecrire(p.jeu.datas2() / "reprise.sav", *reprise);
    if (joueur)
      p.h.a_court = [&p, joueur, fait = false]() mutable {
        if (!std::exchange(fait, true)) joueur(p);
      };
  });
}

// The game rests between two actions, as the program's loop lets it.
void au_repos(Partie& p) { p.jeu.secondaires.apres_action(); }

std::optional<Sauvegarde> fichier_reprise(Partie& p) {
  const fs::path f = p.jeu.datas2() / "reprise.sav";
  if (!fs::exists(f)) return std::nullopt;
  const auto lu = analyser_sauvegarde(lire(f));
  if (!lu) return std::nullopt;
  return lu->contenu;
}

TEST(Reprise, GardeeApresChaqueActionQuiChangeLeJeuEtSeulementAlors) {
  Partie p = gardee();
  EXPECT_EQ(p.dernier_texte(), 697) << "no game kept: the garden's own greeting, no question";
  au_repos(p);
  ASSERT_EQ(fichier_reprise(p), Sauvegarde::de(p.etat()));

  // A press that changes nothing writes nothing.
  fs::remove(p.jeu.datas2() / "reprise.sav");
  p.presser_zone(0);
  au_repos(p);
  EXPECT_FALSE(fs::exists(p.jeu.datas2() / "reprise.sav"));

  p.etat().drapeaux[50] = 1;
  p.mettre_en_poche(3, 9);
  au_repos(p);
  EXPECT_EQ(fichier_reprise(p), Sauvegarde::de(p.etat()));
  EXPECT_FALSE(fs::exists(p.jeu.datas2() / "reprise.sav.tmp"));
  // It takes none of the five slots.
  for (int k = 0; k < NB_EMPLACEMENTS; ++k) EXPECT_FALSE(emplacement_occupe(p.jeu, k)) << k;
}

TEST(Reprise, UnDisquePleinGardeLAncienFichierEtLeJeuContinue) {
  Partie p = gardee();
  au_repos(p);
  const std::string avant = lire(p.jeu.datas2() / "reprise.sav");
  p.etat().drapeaux[50] = 1;
  {
    DisquePlein plein;
    au_repos(p);
  }
  EXPECT_EQ(lire(p.jeu.datas2() / "reprise.sav"), avant);
  // Room on the disk again: the next action is kept.
  p.mettre_en_poche(3, 9);
  au_repos(p);
  EXPECT_EQ(fichier_reprise(p), Sauvegarde::de(p.etat()));
}

TEST(Reprise, ProposeeAuDemarrageOuiLaRameneNonRepartDeZero) {
  const Sauvegarde gardee_avant = en_cours();
  for (const int reponse : {DROIT, GAUCHE}) {
    int question = 0;
    Partie p = gardee(fichier(gardee_avant), [&](Partie& q) {
      question = q.dernier_texte();
      // While the question waits, nothing overwrites the game offered.
      EXPECT_EQ(fichier_reprise(q), gardee_avant);
      q.h.appuyer(300, 200, reponse);
    });
    EXPECT_EQ(question, texte::REPRISE_QUESTION);
    if (reponse == DROIT) {
      EXPECT_EQ(Sauvegarde::de(p.etat()), gardee_avant);
      EXPECT_EQ(p.h.titres.back(), p.jeu.titre_jeu + " : " + p.jeu.module(3)->titre);
      EXPECT_EQ(p.dernier_texte(), texte::REPRISE_OUI);
    } else {
      EXPECT_EQ(p.etat().salle, 1);
      EXPECT_EQ(p.etat().score, Pieces());
      EXPECT_EQ(p.dernier_texte(), texte::REPRISE_NON);
    }
    au_repos(p);
    EXPECT_EQ(fichier_reprise(p), Sauvegarde::de(p.etat())) << reponse;
  }
}

TEST(Reprise, UnFichierIllisibleNeSeProposePas) {
  Sauvegarde ailleurs = en_cours();
  ailleurs.salle = 77;  // a room this game does not have
  for (const std::string& octets : {std::string("pas une sauvegarde"), fichier(ailleurs), std::string()}) {
    Partie p = gardee(octets);
    EXPECT_EQ(p.dernier_texte(), 697);
    au_repos(p);
    EXPECT_EQ(fichier_reprise(p), Sauvegarde::de(p.etat()));
  }
}

TEST(Reprise, UnJeuGagneEstOublie) {
  Partie p = gardee();
  au_repos(p);
  ASSERT_TRUE(fs::exists(p.jeu.datas2() / "reprise.sav"));
  p.session().jeu_termine = 1;
  au_repos(p);
  EXPECT_FALSE(fs::exists(p.jeu.datas2() / "reprise.sav"));
  // "Rejouer": the new game is kept again.
  p.session().jeu_termine = 0;
  au_repos(p);
  EXPECT_TRUE(fs::exists(p.jeu.datas2() / "reprise.sav"));
}

// --- The games file

bool salle_du_jeu(int n) { return n >= 1 && n <= 9 && n != 6 && n != 7; }

std::vector<FichierDePartie> trois_parties() {
  Sauvegarde autre = en_cours();
  autre.salle = 1;
  return {{"0.sav", fichier(en_cours())}, {"3.sav", fichier(autre)}, {"reprise.sav", fichier(en_cours())}};
}

TEST(MesParties, AllerRetour) {
  const auto parties = trois_parties();
  const LectureParties lu = lire_parties(composer_parties(parties), salle_du_jeu);
  EXPECT_EQ(lu.refus, "");
  EXPECT_EQ(lu.fichiers, parties);
}

TEST(MesParties, UnFichierDouteuxEstRefuseEnEntier) {
  const std::string bon = composer_parties(trois_parties());
  const std::string entete = bon.substr(0, bon.find("\r\n") + 2);
  Sauvegarde ailleurs = en_cours();
  ailleurs.salle = 77;
  const std::string abime = fichier(en_cours()).substr(0, 500);
  struct Cas {
    std::string nom, octets, raison;
  };
  const std::vector<Cas> cas = {
      {"empty", "", "pas un fichier de parties"},
      {"a picture", "\x89PNG\r\n\x1a\n", "pas un fichier de parties"},
      {"a save alone", fichier(en_cours()), "pas un fichier de parties"},
      {"too large", entete + std::string(TAILLE_MAX_PARTIES, 'x'), "trop gros"},
      {"cut short", bon.substr(0, bon.size() / 2), "abîmé"},
      {"no end", bon.substr(0, bon.size() - 5), "abîmé"},
      {"bytes after the end", bon + "encore", "abîmé"},
      {"a size past the end", entete + "0.sav 99999999999999999999\r\n", "abîmé"},
      {"a negative size", entete + "0.sav -3\r\n", "abîmé"},
      {"a path", entete + "../../.bashrc 4\r\nabcd\r\nfin\r\n", "abîmé"},
      {"an unknown name", entete + "6.sav 4\r\nabcd\r\nfin\r\n", "abîmé"},
      {"the same slot twice", composer_parties({trois_parties()[0], trois_parties()[0]}), "abîmé"},
      {"a damaged save", composer_parties({{"2.sav", abime}}), "jeu numéro 3 de ce fichier est abîmé"},
      {"a room unknown", composer_parties({{"reprise.sav", fichier(ailleurs)}}), "partie en cours"},
      {"no game", composer_parties({}), "aucune partie"},
  };
  for (const Cas& c : cas) {
    int ecrits = 0;
    const std::string refus = importer_parties(c.octets, salle_du_jeu, [&](const std::string&, std::string_view) {
      ++ecrits;
      return true;
    });
    EXPECT_NE(refus.find(c.raison), std::string::npos) << c.nom << ": " << refus;
    EXPECT_NE(refus.find("Tes parties n'ont pas changé."), std::string::npos) << c.nom;
    EXPECT_EQ(ecrits, 0) << c.nom;
  }
}

TEST(MesParties, ExporterPuisImporterDansUnAutreJeu) {
  Partie a;
  a.etat().salle = 3;
  ASSERT_TRUE(ecrire_sauvegarde(a.jeu, 1));
  a.etat().salle = 4;
  ASSERT_TRUE(ecrire_sauvegarde(a.jeu, 4));
  const std::string export_a = exporter_parties(a.h);

  Partie b;
  ASSERT_TRUE(ecrire_sauvegarde(b.jeu, 0));  // a slot the file does not hold stays
  const std::string slot0 = lire(b.jeu.datas2() / "0.sav");
  EXPECT_EQ(importer_parties(b.h, export_a), "");
  EXPECT_EQ(lire(b.jeu.datas2() / "0.sav"), slot0);
  for (const int k : {1, 4})
    EXPECT_EQ(lire(b.jeu.datas2() / nom_emplacement(k)), lire(a.jeu.datas2() / nom_emplacement(k)));
  EXPECT_EQ(lire_sauvegarde(b.jeu, 4), ResultatLecture::chargee);
  EXPECT_EQ(b.etat().salle, 4);

  // A refused file changes none of them.
  EXPECT_NE(importer_parties(b.h, export_a.substr(0, 300)), "");
  EXPECT_EQ(lire(b.jeu.datas2() / "0.sav"), slot0);
}

}  // namespace
}  // namespace vorgal::test
