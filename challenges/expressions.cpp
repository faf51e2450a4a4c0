/*
 * Runs the animal-expression challenge. Each item is split at semicolons into the expression with
 * its gap, the missing animal, a space-separated list of other animals and the meaning. The right
 * animal and others up to NB_ANIMAUX fill the cases, in an order seeded by the list position, so
 * every run shows an item the same way. choisir fills the gap, scores the pick, flashes the right
 * case and concludes.
 */
#include "challenges/expressions.h"

#include <sstream>
#include <vector>

namespace vorgal {

namespace {
constexpr int COLONNES = 3, LARGEUR = 160, HAUTEUR = 34, MARGE = 60, HAUT = 196, ECART_LIGNES = 48;
constexpr Pixel CASE = rgb(236, 226, 200);
const std::string TROU = "---";
}  // namespace

Expressions::Expressions(Jeu& j, Fenetre& feuille)
    : Defi(j, feuille, "expressions", 5, "Les Expressions Animales...", "expressions.txt") {
  commentaire->r = {40, 62, 520, 56};
  expression = &epreuves::label(fenetre, "expression", -1, {20, 124, 560, 56}, NOIR, {14, true});
  expression->sur_clic = [this] { continuer_si_repondu(); };
  for (int k = 0; k < NB_ANIMAUX; ++k) {
    // Cases lie in 3 columns, 160 pixels apart from x 60, and in rows 48 apart from y 196. Case 4
    // is column 1 of row 1, at x 220, y 244.
    const Rect r{MARGE + LARGEUR * (k % COLONNES), HAUT + ECART_LIGNES * (k / COLONNES), LARGEUR - 12, HAUTEUR};
    Controle& c = epreuves::label(fenetre, "animal", k, r, NOIR, {14, true});
    c.fond = CASE;
    c.sur_clic = [this, k] { choisir(k); };
    animaux[static_cast<std::size_t>(k)] = &c;
  }
}

std::string Expressions::entiere() const {
  std::string s = trouee;
  // Only the first gap is filled. An expression without one is returned as it is.
  if (const auto p = s.find(TROU); p != std::string::npos) s.replace(p, TROU.size(), animal);
  return s;
}

void Expressions::poser(const std::string& item) {
  std::vector<std::string> parts;
  std::istringstream in(item);
  for (std::string x; std::getline(in, x, ';');) parts.push_back(x);
  // Missing fields are padded with empty strings. A line with no animal hides every case.
  parts.resize(4);
  trouee = parts[0];
  animal = parts[1];
  sens = parts[3];
  std::vector<std::string> choix{animal};
  std::istringstream autres(parts[2]);
  // Other animals are read word by word until the cases are full; extra ones are ignored.
  for (std::string x; autres >> x && choix.size() < NB_ANIMAUX;) choix.push_back(x);
  // The right animal lands anywhere among the six.
  epreuves::melanger(choix, position());
  for (int k = 0; k < NB_ANIMAUX; ++k) {
    Controle& c = *animaux[static_cast<std::size_t>(k)];
    c.visible = k < static_cast<int>(choix.size()) && !animal.empty();
    c.texte = c.visible ? choix[static_cast<std::size_t>(k)] : "";
    c.couleur = NOIR;
  }
  commentaire->texte = "Un animal s'est échappé de cette expression ! Lequel faut-il remettre à sa place ?";
  expression->texte = "« " + trouee + " »";
  expression->couleur = NOIR;
}

void Expressions::choisir(int k) {
  if (continuer_si_repondu()) return;
  j().curseur().cacher();
  Controle* bon = nullptr;
  // The right case is found by its text. If the animal also appears among the others, the last
  // matching case counts as right.
  for (Controle* c : animaux)
    if (c->visible && c->texte == animal) bon = c;
  expression->texte = "« " + entiere() + " »";
  if (animaux[static_cast<std::size_t>(k)] == bon) {
    j().son().variante("r");
    expression->couleur = BLEU;
    commentaire->texte = "Bravo, c'est le bon animal !\r" + sens + "\rTu gagnes " +
                         std::to_string(bourse::GAIN_EXPRESSION) + " pièces !";
    gagner(bourse::GAIN_EXPRESSION);
  } else {
    j().son().variante("f");
    expression->couleur = ROUGE;
    commentaire->texte = "Eh non ! La bonne réponse était « " + animal + " ».\r" + sens;
    if (perdre(1) > 0) commentaire->texte += "\rCette erreur te fait perdre 1 pièce !";
  }
  // Only the right case flashes: blue after a right pick, red after a wrong one. When no case
  // holds the animal, nothing flashes.
  if (bon) clignoter({bon}, animaux[static_cast<std::size_t>(k)] == bon ? BLEU : ROUGE);
  conclure();
}

}  // namespace vorgal
