// The help window: opened from the main window, its three tabs, and the way back.
#include <functional>
#include <set>

#include "core/aide.h"
#include "partie.h"

namespace vorgal::test {
namespace {

const std::string CAPTION = "Aide du Manoir de Vorgal";

class FenetreAide : public ::testing::Test {
 protected:
  FenetreAide() {
    p.etat().salle = 1;
    p.jeu.entrer_salle();
    p.jouer();
  }
  Aide& aide() { return p.jeu.aide(); }
  Fenetre* active() { return p.jeu.bureau().active(); }
  void ouvrir() {
    p.presser(*aide().bouton);
    p.jouer();
  }
  void cliquer(const Controle& c) {
    p.presser(c, GAUCHE, &aide().fenetre);
    p.jouer();
  }
  Partie p;
};

TEST_F(FenetreAide, LIconeOuvreLaFenetreSurLePremierOnglet) {
  ASSERT_EQ(p.jeu.principale.trouver("zone_pub"), aide().bouton);
  const std::string titre_salle = p.jeu.titre();
  ouvrir();
  ASSERT_EQ(active(), &aide().fenetre);
  EXPECT_EQ(p.h.titres.back(), CAPTION);
  EXPECT_EQ(p.session().titre_fenetre, titre_salle);
  ASSERT_TRUE(p.h.confinement.has_value());
  EXPECT_EQ(*p.h.confinement, aide().fenetre.r);
  EXPECT_EQ(aide().onglet(), Aide::le_jeu);
  EXPECT_EQ(aide().texte->texte, Aide::texte_onglet(Aide::le_jeu));

  // Reopened after another tab was read, it starts again on the first one.
  cliquer(*aide().onglets[Aide::credits]);
  cliquer(*aide().fin);
  ouvrir();
  EXPECT_EQ(aide().onglet(), Aide::le_jeu);
  EXPECT_EQ(aide().texte->texte, Aide::texte_onglet(Aide::le_jeu));
}

TEST_F(FenetreAide, LesOngletsChangentLeTexteEtLeSurlignage) {
  ouvrir();
  std::set<std::string> vus;
  for (int k : {Aide::commandes, Aide::credits, Aide::le_jeu, Aide::credits}) {
    cliquer(*aide().onglets[static_cast<std::size_t>(k)]);
    EXPECT_EQ(aide().onglet(), k);
    EXPECT_EQ(aide().texte->texte, Aide::texte_onglet(k));
    vus.insert(aide().texte->texte);
    // Only the chosen tab is highlighted, and its lettering differs from the others'.
    for (int i = 0; i < Aide::NB_ONGLETS; ++i) {
      const Controle& o = *aide().onglets[static_cast<std::size_t>(i)];
      const Controle& choisi = *aide().onglets[static_cast<std::size_t>(k)];
      if (i == k) continue;
      EXPECT_NE(o.fond, choisi.fond) << i;
      EXPECT_NE(o.couleur, choisi.couleur) << i;
    }
  }
  EXPECT_EQ(vus.size(), 3u);
  EXPECT_EQ(active(), &aide().fenetre);
}

// A touch screen has no mouse buttons to explain: its controls' page speaks of the finger.
TEST_F(FenetreAide, LesCommandesDuDoigtSurUnEcranTactile) {
  for (const bool tactile : {false, true}) {
    p.h.ecran_tactile = tactile;
    ouvrir();
    cliquer(*aide().onglets[Aide::commandes]);
    const std::string& t = aide().texte->texte;
    EXPECT_EQ(t.find("AVEC LE DOIGT") != std::string::npos, tactile);
    EXPECT_EQ(t.find("LA SOURIS") != std::string::npos, !tactile);
    EXPECT_NE(t.find("LE CLAVIER"), std::string::npos);
    cliquer(*aide().fin);
  }
}

// Each page's text fits its place in the game's own face (the dyslexia face shrinks where it must), the
// controls' page on a mouse as on a touch screen: a line past the box would hide under the buttons.
TEST_F(FenetreAide, ChaquePageTientDansSonCadre) {
  Polices& polices = p.jeu.bureau().polices();
  const Controle& t = *aide().texte;
  for (const bool tactile : {false, true})
    for (int k = 0; k < Aide::NB_ONGLETS; ++k) {
      const std::string texte = Aide::texte_onglet(k, tactile);
      const auto lignes = polices.couper(texte, t.police, t.r.w);
      EXPECT_LE(static_cast<int>(lignes.size()) * polices.hauteur_ligne(t.police), t.r.h) << k << " " << tactile;
    }
}

TEST_F(FenetreAide, LeRetourRendLaMainSansRentrerDansLaSalle) {
  const std::string titre_salle = p.jeu.titre();
  p.jeu.afficher_litteral("Un indice à garder sous les yeux");
  ouvrir();
  cliquer(*aide().onglets[Aide::commandes]);
  p.h.titres.clear();
  cliquer(*aide().fin);
  EXPECT_EQ(active(), &p.jeu.principale);
  EXPECT_FALSE(aide().fenetre.visible);
  EXPECT_FALSE(p.h.confinement.has_value());
  // Only the caption given back: entering the room again would set its caption once more.
  EXPECT_EQ(p.h.titres, std::vector<std::string>{titre_salle});
  EXPECT_EQ(p.session().retour_fenetre, 0);  // consumed by the main window's activation
  EXPECT_EQ(p.ligne(), "Un indice à garder sous les yeux");
}

TEST_F(FenetreAide, F1OuvreLAideDepuisLaFenetrePrincipale) {
  p.h.taper(touches::F1);
  p.jouer();
  EXPECT_EQ(active(), &aide().fenetre);
  EXPECT_EQ(p.h.titres.back(), CAPTION);
}

// Nothing opens while the main window waits for the player, by the icon or by the hook F1 calls.
TEST_F(FenetreAide, FermeeQuandLaFenetrePrincipaleAttend) {
  struct Cas {
    const char* quoi;
    std::function<void(Partie&)> preparer;
  };
  const std::vector<Cas> cas = {
      {"question", [](Partie& q) { q.session().question_en_cours = 1; }},
      {"objet en main", [](Partie& q) { q.session().objet_en_main = 5; }},
      {"sac ouvert", [](Partie& q) { q.jeu.inventaire->visible = true; }},
  };
  for (const Cas& c : cas) {
    Partie q;
    q.etat().salle = 1;
    q.jeu.entrer_salle();
    q.jouer();
    c.preparer(q);
    const std::string titre = q.jeu.titre();
    q.session().titre_fenetre = "avant";
    q.jeu.secondaires.montrer_aide();
    q.jouer();
    EXPECT_EQ(q.jeu.bureau().active(), &q.jeu.principale) << c.quoi;
    EXPECT_FALSE(q.jeu.aide().fenetre.visible) << c.quoi;
    EXPECT_EQ(q.jeu.titre(), titre) << c.quoi;
    EXPECT_EQ(q.session().titre_fenetre, "avant") << c.quoi;
  }
  // The icon itself, under a pending question.
  p.session().question_en_cours = 1;
  ouvrir();
  EXPECT_EQ(active(), &p.jeu.principale);
}

// The settings page: each choice a button of the window, changed by a press or its key, and kept.
TEST_F(FenetreAide, LaPageDesReglagesChangeEtGardeChaqueReglage) {
  const std::filesystem::path dossier = p.dossier_ / "config";
  p.h.reglages = dossier;
  ouvrir();
  cliquer(*aide().onglets[Aide::reglages]);
  EXPECT_TRUE(aide().page_reglages->montre());
  EXPECT_FALSE(aide().texte->montre());
  // Every name and button of the page is drawn in its own ink: a disabled label would show grey.
  for (const auto& c : aide().fenetre.controles())
    if (c->parent == aide().page_reglages) {
      EXPECT_TRUE(c->actif) << c->texte;
    }
  auto bouton = [this](const std::string& texte) -> Controle& {
    for (const Aide::Choix& c : aide().choix)
      if (c.bouton->texte == texte) return *c.bouton;
    ADD_FAILURE() << "no button " << texte;
    return *aide().fin;
  };
  // The settings as they stand are the chosen buttons.
  EXPECT_EQ(bouton("Je me tais").fond, Aide::ACTIF_FOND);
  EXPECT_EQ(bouton("Lettre à lettre").fond, Aide::ACTIF_FOND);
  EXPECT_EQ(bouton("Habituelles").fond, Aide::ACTIF_FOND);
  struct Cas {
    const char* bouton;
    std::function<bool(const Reglages&)> fait;
  };
  const Cas cas[] = {
      {"Je parle", [](const Reglages& r) { return r.voix; }},
      {"-", [](const Reglages& r) { return r.volume == 90; }},
      {"Son coupé", [](const Reglages& r) { return r.muet; }},
      {"D'un coup", [](const Reglages& r) { return r.lecture == Reglages::Lecture::immediate; }},
      {"OpenDyslexic", [](const Reglages& r) { return r.police == Famille::dyslexie; }},
  };
  for (const Cas& c : cas) {
    cliquer(bouton(c.bouton));
    EXPECT_TRUE(c.fait(p.jeu.reglages())) << c.bouton;
    if (std::string(c.bouton) != "-") {
      EXPECT_EQ(bouton(c.bouton).fond, Aide::ACTIF_FOND) << c.bouton;
    }
  }
  EXPECT_EQ(aide().volume->texte, "90 %");
  EXPECT_EQ(bouton("Je me tais").fond, Aide::ONGLET_FOND);
  EXPECT_EQ(p.jeu.bureau().polices().famille(), Famille::dyslexie);
  // The keys work on the page too, and the page follows them.
  p.h.taper('L', 'l');
  p.h.taper(touches::PLUS, '+');
  p.jouer();
  EXPECT_EQ(p.jeu.reglages().lecture, Reglages::Lecture::lente);
  EXPECT_EQ(bouton("Lettre à lettre").fond, Aide::ACTIF_FOND);
  EXPECT_EQ(aide().volume->texte, "100 %");
  EXPECT_EQ(lire_reglages(dossier / "reglages.txt"), p.jeu.reglages());
  // Another tab hides the page again.
  cliquer(*aide().onglets[Aide::commandes]);
  EXPECT_FALSE(aide().page_reglages->montre());
  EXPECT_TRUE(aide().texte->montre());
}

// Opened from another window (the toolbox), the hook leaves it alone.
TEST_F(FenetreAide, FermeeDepuisUneAutreFenetre) {
  p.jeu.secondaires.montrer_chargement();
  p.jouer();
  Fenetre* boite = active();
  ASSERT_NE(boite, &p.jeu.principale);
  p.jeu.secondaires.montrer_aide();
  p.jouer();
  EXPECT_EQ(active(), boite);
  EXPECT_FALSE(aide().fenetre.visible);
}

}  // namespace
}  // namespace vorgal::test
