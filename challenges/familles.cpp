/*
 * Runs the word-family challenge. poser splits a list item into a root, its family, look-alike
 * words and a remark, then mixes the family and look-alikes into up to eight word labels. Each
 * click on a word flips its flag in choisi and its highlight. The validate button calls juger,
 * which colours every shown word, pays per family word found, charges per intruder picked, blinks
 * both groups and concludes. Word clicks and the button both ask continuer_si_repondu first, and
 * stop there when it returns true.
 */
#include "challenges/familles.h"

#include <algorithm>
#include <sstream>

namespace vorgal {

namespace {
// Words sit in rows of four, each cell 132 pixels wide: word k goes to column k % 4 and row k / 4,
// so word 5 lands at x = 36 + 132 = 168 and y = 160 + 48 = 208.
constexpr int COLONNES = 4, LARGEUR = 132, HAUTEUR = 26, MARGE = 36, HAUT = 160, ECART_LIGNES = 48;
constexpr Pixel CHOISI = rgb(255, 236, 170);
constexpr Pixel GRIS = rgb(120, 110, 95);

// Only non-empty pieces are kept: "a;;b" split on ';' gives {"a", "b"}.
std::vector<std::string> separer(const std::string& s, char c) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string x; std::getline(in, x, c);)
    if (!x.empty()) out.push_back(x);
  return out;
}
// Any run of whitespace separates two words, so "mer  marin" gives two words.
std::vector<std::string> mots_de(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string x; in >> x;) out.push_back(x);
  return out;
}
// Only counts above one take an s: pluriel(1, "mot") is "1 mot", pluriel(3, "mot") is "3 mots",
// and pluriel(0, "mot") is "0 mot".
std::string pluriel(int n, const std::string& mot) { return std::to_string(n) + " " + mot + (n > 1 ? "s" : ""); }
}  // namespace

Familles::Familles(Jeu& j, Fenetre& feuille)
    : Defi(j, feuille, "familles", 4, "Les Familles de Mots...", "familles.txt") {
  // The eight labels are made once and reused for every question; poser changes only their text,
  // colour, highlight and visibility.
  for (int k = 0; k < NB_MOTS; ++k) {
    const Rect r{MARGE + LARGEUR * (k % COLONNES), HAUT + ECART_LIGNES * (k / COLONNES), LARGEUR - 8, HAUTEUR};
    mots[static_cast<std::size_t>(k)] = &epreuves::label(fenetre, "mot", k, r, NOIR, {12, true});
    mots[static_cast<std::size_t>(k)]->sur_clic = [this, k] { choisir(k); };
  }
  valider = &bouton("valider", {360, 300, 110, 24}, "Je valide !");
  // The round is judged only while it is unanswered; after that, continuer_si_repondu takes the
  // click.
  valider->sur_clic = [this] {
    if (!continuer_si_repondu()) juger();
  };
}

bool Familles::de_la_famille(int k) const {
  // Membership is an exact string match against the family list, so accents and case must agree.
  const std::string& m = mots[static_cast<std::size_t>(k)]->texte;
  return std::find(famille.begin(), famille.end(), m) != famille.end();
}

void Familles::poser(const std::string& item) {
  auto parts = separer(item, ';');
  // An item reads root;family words;look-alikes;remark, and resize(4) pads missing fields with
  // empty strings so that parts[3] can always be read.
  parts.resize(4);
  racine = parts[0];
  famille = mots_de(parts[1]);
  remarque = parts[3];
  std::vector<std::string> tous = famille;
  for (const auto& m : mots_de(parts[2])) tous.push_back(m);
  // Mixed, so that the family is not always the first row.
  epreuves::melanger(tous, position());
  // Labels past the number of words are hidden and emptied, and words past the eighth get no
  // label.
  for (int k = 0; k < NB_MOTS; ++k) {
    Controle& c = *mots[static_cast<std::size_t>(k)];
    c.visible = k < static_cast<int>(tous.size());
    c.texte = c.visible ? tous[static_cast<std::size_t>(k)] : "";
    c.couleur = NOIR;
    c.fond.reset();
  }
  // Clearing the choices together with the labels starts each question with nothing picked.
  choisi.fill(false);
  commentaire->texte = "Quels mots sont de la famille de " + racine +
                       " ? Clique sur chacun d'eux (un second clic le repose), puis valide.\rAttention aux intrus " +
                       "qui leur ressemblent : chaque intrus choisi te coûte 1 pièce !";
}

void Familles::choisir(int k) {
  if (continuer_si_repondu()) return;
  // A second click on the same word undoes the first: the flag flips, and the highlight and colour
  // follow it.
  auto& c = choisi[static_cast<std::size_t>(k)];
  c = !c;
  j().son().clic();
  mots[static_cast<std::size_t>(k)]->fond = c ? std::optional<Pixel>(CHOISI) : std::nullopt;
  mots[static_cast<std::size_t>(k)]->couleur = c ? BLEU : NOIR;
  j().bureau().repeindre();
}

void Familles::juger() {
  // When nothing is chosen, the player gets a reminder and the fail sound, with no payment and no
  // conclusion, so picking can go on.
  if (std::none_of(choisi.begin(), choisi.end(), [](bool b) { return b; })) {
    j().son().variante("f");
    commentaire->texte = "Choisis d'abord les mots de la famille de " + racine + " en cliquant dessus !";
    j().bureau().repeindre();
    return;
  }
  j().curseur().cacher();
  int trouves = 0, intrus = 0;
  std::vector<Controle*> bons, mauvais;
  for (int k = 0; k < NB_MOTS; ++k) {
    Controle& c = *mots[static_cast<std::size_t>(k)];
    if (!c.visible) continue;
    const bool famille_k = de_la_famille(k), pris = choisi[static_cast<std::size_t>(k)];
    // Unpicked words count for nothing. Example: with a family of three, two picked members and
    // one picked look-alike give trouves = 2 and intrus = 1.
    if (famille_k && pris) ++trouves, bons.push_back(&c);
    if (!famille_k && pris) ++intrus, mauvais.push_back(&c);
    // The answer shows on every word: the family in blue, the look-alikes greyed, but an intruder
    // the player picked in red from the start, never grey like the ones left alone.
    c.couleur = famille_k ? BLEU : pris ? ROUGE : GRIS;
  }
  const int total = static_cast<int>(famille.size());
  const int gagne = trouves * bourse::GAIN_PAR_MOT_DE_LA_FAMILLE;
  gagner(gagne);
  // perdre receives the number of intruders, and its result is what the verdict reports as lost.
  const int perdu = perdre(intrus);
  // Full success needs every family word picked and no intruder; every other outcome plays the
  // fail sound.
  j().son().variante(intrus == 0 && trouves == total ? "r" : "f");
  std::string verdict = intrus == 0 && trouves == total ? "Bravo, toute la famille est réunie ! "
                        : intrus == 0                   ? "Pas d'intrus, mais il manque du monde ! "
                        : intrus == 1                   ? "Oups, un intrus s'est glissé dans la famille ! "
                                                        : "Oups, des intrus se sont glissés dans la famille ! ";
  // The verdict reads, for example, "2 mots sur 3 : +" followed by the gain in pieces, or names
  // the family size when nothing right was found.
  verdict += trouves > 0 ? pluriel(trouves, "mot") + " sur " + std::to_string(total) + " : +" + pluriel(gagne, "pièce")
                         : "Aucun mot de la famille sur les " + std::to_string(total);
  if (perdu > 0) verdict += ", et " + pluriel(perdu, "pièce") + " de perdue" + (perdu > 1 ? "s" : "");
  commentaire->texte = verdict + ".\r" + remarque;
  for (Controle* c : bons) c->couleur = BLEU;
  // Found words blink blue and picked intruders blink red. Unpicked family words stay blue without
  // blinking, and untouched look-alikes stay grey.
  clignoter(bons, BLEU);
  clignoter(mauvais, ROUGE);
  conclure();
}

}  // namespace vorgal
