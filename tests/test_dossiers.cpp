// Where the game finds its data and where the saves go: a build keeps everything
// in its own folder; an installed game reads ../share/vorgal and saves into the
// player's folder, made by the first save only.
#include <fstream>
#include <iterator>
#include <optional>

#include "partie.h"
#include "platform/dossiers.h"
#include "saves/sauvegarde.h"

namespace vorgal::test {
namespace {

namespace fs = std::filesystem;

std::string lire(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DossierJoueur, RegleXdg) {
  struct Cas {
    const char* xdg;
    const char* home;
    fs::path attendu;
  };
  const Cas cas[] = {
      {"/donnees", "/home/ana", "/donnees/vorgal"},
      {nullptr, "/home/ana", "/home/ana/.local/share/vorgal"},
      {"", "/home/ana", "/home/ana/.local/share/vorgal"},         // set but empty counts as unset
      {"relatif", "/home/ana", "/home/ana/.local/share/vorgal"},  // a relative one too
      {nullptr, "relatif", ""},                                   // nowhere safe: no folder at all
      {nullptr, nullptr, ""},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(dossier_joueur_xdg(c.xdg, c.home), c.attendu)
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
  // The settings follow the same rule under the configuration folders.
  EXPECT_EQ(dossier_reglages_xdg("/config", "/home/ana"), "/config/vorgal");
  EXPECT_EQ(dossier_reglages_xdg("", "/home/ana"), "/home/ana/.config/vorgal");
  EXPECT_EQ(dossier_reglages_xdg("relatif", nullptr), "");
}

TEST(DossierDonnees, BesideTheProgramOrInstalled) {
  const fs::path racine = fs::temp_directory_path() / ("vorgal_dossiers_" + std::to_string(::getpid()));
  fs::remove_all(racine);
  const fs::path build = racine / "build", bin = racine / "usr" / "bin", partage = racine / "usr" / "share" / "vorgal";
  fs::create_directories(build / "datas1");
  fs::create_directories(bin);
  fs::create_directories(partage / "datas1");
  // A build folder that also sits beside a share/vorgal still reads its own data.
  fs::create_directories(racine / "share" / "vorgal" / "datas1");
  EXPECT_EQ(trouver_donnees(build), build);
  EXPECT_EQ(trouver_donnees(bin / ""), partage);  // SDL gives the folder with its final slash
  EXPECT_EQ(trouver_donnees(bin / "ailleurs"), std::nullopt);
  fs::remove_all(racine);
}

// A game whose datas2 cannot take files (a plain file stops even root), with a
// player's folder that does not exist yet.
class SauvegardesInstallees : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(p.jeu.datas2());
    std::ofstream(p.jeu.datas2()) << "lecture seule";
    p.h.joueur = p.dossier_ / "maison" / ".local" / "share" / "vorgal";
  }
  Fenetre& ouvrir_boite() {
    p.presser(*p.jeu.disquette);
    p.jouer();
    Fenetre* f = p.jeu.bureau().active();
    EXPECT_TRUE(f && f->nom == "chargement");
    return *f;
  }
  // Question, then yes.
  void confirmer(Fenetre& f, const std::string& nom, int k) {
    for (const int bouton : {GAUCHE, DROIT}) {
      p.presser(*f.trouver(nom, k), bouton, &f);
      p.jouer();
    }
  }
  Partie p;
};

TEST_F(SauvegardesInstallees, TheToolboxSavesListsAndLoadsInThePlayersFolder) {
  p.etat().score = Pieces::entieres(50);
  const Sauvegarde sauvee = Sauvegarde::de(p.etat());
  Fenetre& f = ouvrir_boite();
  EXPECT_FALSE(fs::exists(p.h.joueur)) << "made before any save";
  confirmer(f, "sauver_jeu", 2);
  EXPECT_EQ(dossier_sauvegardes(p.jeu), p.h.joueur);
  const fs::path fichier = p.h.joueur / "2.sav";
  ASSERT_TRUE(fs::exists(fichier));
  EXPECT_EQ(std::distance(fs::directory_iterator(p.h.joueur), fs::directory_iterator()), 1);  // no .tmp left
  EXPECT_EQ(f.trouver("charger_jeu", 2)->texte, "3");
  EXPECT_TRUE(f.trouver("charger_jeu", 2)->actif);

  p.etat().score = Pieces::entieres(7);
  confirmer(f, "charger_jeu", 2);
  EXPECT_FALSE(f.visible);
  EXPECT_EQ(Sauvegarde::de(p.etat()), sauvee);
}

TEST_F(SauvegardesInstallees, AWritableDatas2KeepsTheSaves) {
  fs::remove(p.jeu.datas2());
  fs::create_directory(p.jeu.datas2());
  Fenetre& f = ouvrir_boite();
  confirmer(f, "sauver_jeu", 0);
  EXPECT_TRUE(fs::exists(p.jeu.datas2() / "0.sav"));
  EXPECT_FALSE(fs::exists(p.h.joueur));
}

// Installed, as root plays it: datas2 can be written, yet belongs to the package manager. A game an
// earlier version saved there stays listed and loadable; every save goes to the player's folder.
TEST_F(SauvegardesInstallees, AnInstalledGameNeverWritesItsDataButReadsItsOldSaves) {
  fs::remove(p.jeu.datas2());
  fs::create_directory(p.jeu.datas2());
  p.h.installees = true;
  p.etat().score = Pieces::entieres(80);
  const Sauvegarde ancienne = Sauvegarde::de(p.etat());
  ASSERT_TRUE(ecrire_sauvegarde(p.jeu, 3));
  fs::rename(p.h.joueur / "3.sav", p.jeu.datas2() / "3.sav");
  const std::string octets_anciens = lire(p.jeu.datas2() / "3.sav");

  Fenetre& f = ouvrir_boite();
  EXPECT_TRUE(f.trouver("charger_jeu", 3)->actif) << "the old save is listed";
  p.etat().score = Pieces::entieres(7);
  confirmer(f, "charger_jeu", 3);
  EXPECT_EQ(Sauvegarde::de(p.etat()), ancienne);

  // Saved again into the same slot: the player's folder takes it, and is read first from then on.
  p.etat().score = Pieces::entieres(120);
  Fenetre& g = ouvrir_boite();
  confirmer(g, "sauver_jeu", 3);
  EXPECT_TRUE(fs::exists(p.h.joueur / "3.sav"));
  EXPECT_EQ(fichier_emplacement(p.jeu, 3), p.h.joueur / "3.sav");
  EXPECT_EQ(lire(p.jeu.datas2() / "3.sav"), octets_anciens);
  EXPECT_EQ(std::distance(fs::directory_iterator(p.jeu.datas2()), fs::directory_iterator()), 1);

  // No home at all: nothing is saved, and still nothing is written into the installation.
  p.h.joueur.clear();
  EXPECT_FALSE(ecrire_sauvegarde(p.jeu, 4));
  EXPECT_FALSE(fs::exists(p.jeu.datas2() / "4.sav"));
  EXPECT_TRUE(emplacement_occupe(p.jeu, 3)) << "the old save is still read";
}

}  // namespace
}  // namespace vorgal::test
