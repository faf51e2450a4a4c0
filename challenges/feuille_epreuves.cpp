/*
 * Builds the temple's board: a title, six challenge names, an explanation label and a way back to
 * the game. Hover goes through bouger and survoler, which record the last kind of area in survol
 * so that text, sound and repaint change only when that kind changes. Clicking a name shows the
 * window stored for it in epreuves and hides the board. Temple builds the board and then the six
 * challenges, each given the board window to return to, and fills epreuves once they all exist;
 * installer_epreuves keeps the temple alive in the game's possessions.
 */
#include "challenges/feuille_epreuves.h"

#include <memory>

namespace vorgal {

namespace {
const char* const AIDE =
    "Passe délicatement ta main sur les noms des défis afin d'obtenir plus d'informations ou écrase sauvagement "
    "celui qui te semble digne de toi !";
// One area per challenge name; index k matches ep[k], choix[k] and epreuves[k].
constexpr std::array<Rect, 6> PLACES_EP{{{21, 118, 297, 25},
                                         {367, 118, 183, 24},
                                         {21, 179, 227, 25},
                                         {325, 179, 258, 26},
                                         {367, 240, 149, 25},
                                         {21, 240, 251, 25}}};
}  // namespace

FeuilleEpreuves::FeuilleEpreuves(Jeu& j) : j_(j) {
  using namespace epreuves;
  Fenetre& f = fenetre;
  image2 = &f.ajouter("Image2", -1, Genre::image, {56, 15, 488, 55});
  for (int k = 0; k < 6; ++k) {
    ep[k] = &f.ajouter("ep", k, Genre::image, PLACES_EP[static_cast<std::size_t>(k)]);
    ep[k]->sur_clic = [this, k] { cliquer_nom(k); };
  }
  expli2 = &label(f, "expli2", -1, {18, 288, 565, 64}, BLEU, {9.75, true});
  // Clicking the explanation brings back the help text, unless an earlier click on it has already
  // done so.
  expli2->sur_clic = [this] {
    if (survol == Survol::explication) return;
    survol = Survol::explication;
    expli2->couleur = BLEU;
    expli2->texte = AIDE;
  };
  fin = &label(f, "fin", -1, {449, 359, 129, 24}, BLEU, {12, true}, Alignement::gauche);
  fin->texte = "Retour au jeu";
  fin->sur_clic = [this] { retour_au_jeu(); };

  f.sur_charger = [this] {
    habiller(j_, fenetre);
    poser_image(*image2, j_.planches().charger("epreuves_titre"));
    for (int k = 0; k < 6; ++k) poser_image(*ep[k], j_.planches().charger("ep" + std::to_string(k)));
    // resize(6) pads a short or missing list with empty strings, so hovering any of the six names
    // can read choix[k].
    choix = lire_liste(j_.plateforme().dossier() / "choix.txt");
    choix.resize(6);
  };
  f.sur_activer = [this] { activer(); };
  f.sur_mouvement = [this](int x, int y) { bouger(x, y); };
}

void FeuilleEpreuves::activer() {
  j_.son().variante("m");
  j_.curseur().enfermer(fenetre);
  j_.titre("Le Temple du Savoir de Vorgal");
  j_.afficher_litteral(
      "C'est ici que je vais pouvoir gagner l'argent que tous ces rapaces me réclament ! Vivement un monde où tout "
      "serait gratuit... Mais ne rêvons pas !");
  expli2->texte = AIDE;
  j_.curseur().montrer();
}

void FeuilleEpreuves::bouger(int x, int y) {
  // x and y are relative to the window; rebuilding screen coordinates lets moves outside the
  // window be ignored.
  if (!fenetre.r.contient(fenetre.r.x + x, fenetre.r.y + y)) return;
  const Controle* c = fenetre.sous(x, y);
  // The bare background shows the help text, and the return label shows its own hint.
  if (!c) return survoler(Survol::fond);
  if (c == fin) return survoler(Survol::retour);
  for (int k = 0; k < 6; ++k)
    if (c == ep[k]) {
      if (survol == Survol::nom) return;
      survol = Survol::nom;
      expli2->couleur = BLEU;
      expli2->texte = choix[static_cast<std::size_t>(k)];
      j_.son().clic();
      return;
    }
  // The title and the explanation itself have no hover of their own.
}

void FeuilleEpreuves::survoler(Survol s) {
  // An unchanged kind does nothing, so small moves inside one area neither replay the click sound
  // nor repaint.
  if (survol == s) return;
  survol = s;
  expli2->couleur = BLEU;
  if (s == Survol::fond) {
    expli2->texte = AIDE;
  } else {
    expli2->texte = "\rPour retourner explorer le Manoir de Vorgal...";
    j_.son().clic();
  }
  j_.bureau().repeindre();
}

void FeuilleEpreuves::cliquer_nom(int k) {
  j_.son().clic();
  // An empty slot gets only the click sound; the Temple constructor fills all six.
  Fenetre* w = epreuves[static_cast<std::size_t>(k)];
  if (!w) return;
  j_.bureau().montrer(*w);
  j_.afficher_litteral(
      "Certains ont parfois le choix entre prendre leur cerveau ou leur sourire pour venir dans le Temple du "
      "Savoir... toi, tu as un sourire radieux !");
  j_.bureau().cacher(fenetre);
}

void FeuilleEpreuves::retour_au_jeu() {
  j_.son().clic();
  j_.rendre_la_main(fenetre);
  j_.afficher_litteral("Il me faudra revenir dans le Temple du Savoir lorsque mes ressources faibliront...");
  j_.afficher_score();
}

Temple::Temple(Jeu& j)
    : jeu(j),
      feuille(j),
      lettre(j, feuille.fenetre),
      suites(j, feuille.fenetre),
      musique(j, feuille.fenetre),
      anagrammes(j, feuille.fenetre),
      familles(j, feuille.fenetre),
      expressions(j, feuille.fenetre) {
  // The slots follow the board's layout, not the member order: name 0 opens the anagrams, name 1
  // the extra letter, name 2 the music, and so on.
  feuille.epreuves[0] = &anagrammes.fenetre;
  feuille.epreuves[1] = &lettre.fenetre;
  feuille.epreuves[2] = &musique.fenetre;
  feuille.epreuves[3] = &suites.fenetre;
  feuille.epreuves[4] = &familles.fenetre;
  feuille.epreuves[5] = &expressions.fenetre;
}

Temple& installer_epreuves(Jeu& j) {
  // The game's possessions list holds the shared pointer, which keeps valid both the returned
  // reference and the raw pointer captured below.
  auto t = std::make_shared<Temple>(j);
  j.secondaires.possessions.push_back(t);
  // Showing the board only needs the temple's board window; the game itself is captured by
  // reference.
  j.secondaires.montrer_feuille_epreuves = [&j, p = t.get()] { j.bureau().montrer(p->feuille.fenetre); };
  return *t;
}

}  // namespace vorgal
