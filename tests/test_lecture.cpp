// Reading at one's own pace: how the typed lines come, the last remark again, the face drawn for
// readers with dyslexia, and colours that read well on the game's parchment.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <numeric>

#include "core/aide.h"
#include "core/noms.h"
#include "partie.h"
#include "platform/image.h"

namespace vorgal::test {
namespace {

namespace fs = std::filesystem;

void taper(Partie& p, int touche, char c = 0) {
  p.h.taper(touche, c);
  p.jouer();
}

// ---------------------------------------------------------------- the pace of the typed lines

const std::vector<std::string> LIGNES_INTRO = {
    "C'était avant... la vie s'écoulait paisiblement...",
    "Puis vint le sorcier Vorgal qui sema la désolation dans cette paisible contrée...",
    "Il ne reste plus que toi pour contrer sa terrible malédiction.", "Retrouve-le et... détruis-le !",
    "Tu es notre dernier espoir !"};

TEST(Lecture, LAllureChangeLaFrappeMaisPasLeTempsDeLire) {
  struct Cas {
    Reglages::Lecture allure;
    int ms_par_lettre;  // 0: no letter typed alone
  };
  const Cas cas[] = {
      {Reglages::Lecture::lente, 50}, {Reglages::Lecture::rapide, 15}, {Reglages::Lecture::immediate, 0}};
  int lettres_intro = 0;
  for (const auto& l : LIGNES_INTRO) lettres_intro += lettres(l);
  for (const Cas& c : cas) {
    std::vector<std::string> vues;  // what the intro's line showed in each wait
    Partie p(true, [&](Partie& q) {
      q.jeu.changer_lecture(c.allure);
      q.h.pendant_attente = [&vues, &q](int) { vues.push_back(q.jeu.intro.trouver("texte")->texte); };
    });
    p.jeu.laisser_passer();
    const auto titres = std::find(p.h.attentes.begin(), p.h.attentes.end(), 800);
    ASSERT_LE(titres + 3, p.h.attentes.end());
    const std::vector<int> histoire(p.h.attentes.begin(), titres + 3);
    // Every pace leaves the story on screen as long as the letter-by-letter one: 5 pauses of 1 s,
    // 50 ms a letter, the pauses between lines, the titles and the credits.
    EXPECT_EQ(std::accumulate(histoire.begin(), histoire.end(), 0),
              5 * 1000 + 50 * lettres_intro + 4000 + 800 + 1000 + 1000)
        << static_cast<int>(c.allure);
    const auto partielle = [](const std::string& v) {
      return std::none_of(LIGNES_INTRO.begin(), LIGNES_INTRO.end(), [&](const std::string& l) { return v == l; }) &&
             !v.empty();
    };
    const bool lettre_a_lettre = c.ms_par_lettre != 0;
    EXPECT_EQ(std::any_of(vues.begin(), vues.end(), partielle), lettre_a_lettre) << static_cast<int>(c.allure);
    if (lettre_a_lettre) {
      EXPECT_EQ(std::count(histoire.begin(), histoire.end(), c.ms_par_lettre), lettres_intro);
    } else {
      EXPECT_EQ(std::count(p.h.sons.begin(), p.h.sons.end(), "s0"), 0);  // no typing heard either
    }
  }
}

TEST(Lecture, LTourneEntreLesTroisAllures) {
  Partie p;
  const std::pair<Reglages::Lecture, const char*> cas[] = {
      {Reglages::Lecture::rapide, "Lecture : rapide"},
      {Reglages::Lecture::immediate, "Lecture : d'un coup"},
      {Reglages::Lecture::lente, "Lecture : lettre à lettre"},
  };
  for (const auto& [allure, montre] : cas) {
    taper(p, 'L', 'l');
    EXPECT_EQ(p.jeu.reglages().lecture, allure);
    EXPECT_EQ(p.jeu.niveau_son->texte, montre);
  }
}

// ---------------------------------------------------------------- the last remark again

TEST(Lecture, RRemontreLaDerniereRemarqueEtLaReditVoixActivee) {
  Partie p;
  p.etat().salle = salle::DEVANT_MAISON;
  p.jeu.entrer_salle();
  p.presser_zone(9);
  ASSERT_EQ(p.dernier_texte(), 11);
  // Voice off: shown again, never said.
  p.jeu.textes->texte.clear();
  taper(p, 'R', 'r');
  EXPECT_EQ(p.dernier_texte(), 11);
  EXPECT_TRUE(p.h.paroles.empty());
  taper(p, 'V', 'v');
  p.presser_zone(12);
  ASSERT_EQ(p.h.paroles.back(), "T14");
  taper(p, 'R', 'r');
  EXPECT_EQ(p.dernier_texte(), 14);
  EXPECT_EQ(p.h.paroles, (std::vector<std::string>{"Voix activée !", "T14", "T14"}));
}

// ---------------------------------------------------------------- the face for readers with dyslexia

TEST(Police, PChoisitOpenDyslexicPourToutEtRevientALaPoliceHabituelle) {
  Partie p;
  Polices& polices = p.jeu.bureau().polices();
  const std::string habituelle = polices.fichier(false);
  ASSERT_EQ(habituelle.find("OpenDyslexic"), std::string::npos);
  p.jeu.afficher_litteral("Une remarque à lire");
  const int largeur_avant = polices.largeur_texte(p.ligne(), p.jeu.textes->police);
  taper(p, 'P', 'p');
  EXPECT_EQ(p.jeu.reglages().police, Famille::dyslexie);
  EXPECT_EQ(p.jeu.niveau_son->texte, "Police : OpenDyslexic");
  EXPECT_NE(polices.fichier(false).find("OpenDyslexic"), std::string::npos) << polices.fichier(false);
  EXPECT_NE(polices.fichier(true).find("OpenDyslexic"), std::string::npos) << polices.fichier(true);
  // The very same remark is measured, and so drawn, in the new face.
  EXPECT_NE(polices.largeur_texte(p.ligne(), p.jeu.textes->police), largeur_avant);
  taper(p, 'P', 'p');
  EXPECT_EQ(p.jeu.reglages().police, Famille::ordinaire);
  EXPECT_EQ(polices.fichier(false), habituelle);
}

// Every remark of the game, in the wider face, fits the text line whole: the face shrinks rather
// than a line being cut.
TEST(Police, ChaqueRemarqueTientSurLaLigneDeTexteEnOpenDyslexic) {
  Partie p;
  Polices& polices = p.jeu.bureau().polices();
  ASSERT_TRUE(polices.choisir(Famille::dyslexie));
  const Controle& ligne = *p.jeu.textes;
  std::vector<std::string> remarques;
  for (const char* fichier : {"textes.tsv", "objets.tsv"}) {
    std::ifstream in(fs::path(VORGAL_DONNEES) / fichier);
    for (std::string l; std::getline(in, l);)
      if (const auto tab = l.find('\t');
          !l.empty() && std::isdigit(static_cast<unsigned char>(l[0])) && tab != std::string::npos)
        remarques.push_back(l.substr(tab + 1));
  }
  ASSERT_GT(remarques.size(), 500u);
  int retrecies = 0;
  for (const std::string& r : remarques) {
    const Police q = polices.ajuster(r, ligne.police, ligne.r.w, ligne.r.h);
    const auto lignes = polices.couper(r, q, ligne.r.w);
    EXPECT_LE(static_cast<int>(lignes.size()) * polices.hauteur_ligne(q), ligne.r.h) << r;
    for (const std::string& l : lignes) EXPECT_LE(polices.largeur_texte(l, q), ligne.r.w) << l;
    retrecies += q.points < ligne.police.points;
  }
  // Most remarks keep the face's size; only the longest shrink.
  EXPECT_LT(retrecies * 4, static_cast<int>(remarques.size()));
  // The game's own face is never touched: its places were measured for it.
  polices.choisir(Famille::ordinaire);
  EXPECT_EQ(polices.ajuster(remarques.front(), ligne.police, 10, 5), ligne.police);
}

// ---------------------------------------------------------------- contrast

// WCAG 2 relative luminance and contrast ratio.
double luminance(Pixel p) {
  const auto canal = [](int v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * canal((p >> 16) & 0xFF) + 0.7152 * canal((p >> 8) & 0xFF) + 0.0722 * canal(p & 0xFF);
}
double contraste(Pixel a, Pixel b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// The worst contrast of a colour over every pixel of a picture's rectangle.
double pire_contraste(Pixel texte, const Image& fond, Rect r) {
  double pire = 100;
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) pire = std::min(pire, contraste(texte, fond.at(x, y)));
  return pire;
}

TEST(Contraste, LesTextesSeLisentSurLeurFondAQuatreEtDemiPourUnAuMoins) {
  EXPECT_NEAR(contraste(NOIR, BLANC), 21.0, 1e-9);
  EXPECT_LT(contraste(rgb(0, 0, 255), rgb(188, 176, 145)), 4.5);  // the blue the game once used, on dark grain
  Partie p;
  constexpr double MIN = 4.5;
  // The text line over every room's picture.
  for (const ModuleSalle* m : p.jeu.salles()) {
    const Image fond = p.jeu.planches().poser_salle(m->numero);
    EXPECT_GE(pire_contraste(p.jeu.textes->couleur, fond, p.jeu.textes->r), MIN) << "room " << m->numero;
  }
  // The plaques over the play area: the sign to go on and the settings' level.
  EXPECT_GE(contraste(*p.jeu.suite->fond, p.jeu.suite->couleur), MIN);
  EXPECT_GE(contraste(*p.jeu.niveau_son->fond, p.jeu.niveau_son->couleur), MIN);
  // The help and the challenges' boards share one parchment: every ink on it, and the buttons.
  ASSERT_TRUE(p.jeu.image_fond);
  const Rect page{30, 60, 540, 300};
  for (const Pixel encre : {Aide::ENCRE, BLEU, ROUGE})
    EXPECT_GE(pire_contraste(encre, *p.jeu.image_fond, page), MIN) << std::hex << encre;
  EXPECT_GE(contraste(Aide::ENCRE, Aide::ONGLET_FOND), MIN);
  EXPECT_GE(contraste(Aide::ACTIF_TEXTE, Aide::ACTIF_FOND), MIN);
}

}  // namespace
}  // namespace vorgal::test
