/*
 * Runs the anagram challenge. poser parses an item into the shown word, its common and rare
 * answers and its hint, then lays out the word's unaccented letters as tiles. A tile click appends
 * its index to ordre, and a click on the built row removes that entry. afficher redraws both rows
 * from lettres_ and ordre after each change. juger compares the built word with both lists, pays
 * or charges the purse through Defi, flashes the built cases and calls conclure so that the next
 * press moves on.
 */
#include "challenges/anagrammes.h"

#include <algorithm>

namespace vorgal {

namespace {
// The words of a "/"-separated list.
std::vector<std::string> mots_de(const std::string& liste) {
  std::vector<std::string> mots;
  // The loop runs up to the size inclusive, so the word after the last slash is taken. Empty
  // pieces are skipped, so "A//B" gives A and B, and "" gives an empty list.
  for (std::size_t debut = 0; debut <= liste.size();) {
    const std::size_t fin = std::min(liste.find('/', debut), liste.size());
    if (fin > debut) mots.push_back(liste.substr(debut, fin - debut));
    debut = fin + 1;
  }
  return mots;
}

// The word of the list that the tiles spell, accents aside (the tiles have none), or "".
std::string parmi(const std::vector<std::string>& mots, const std::string& m) {
  for (const std::string& x : mots)
    if (epreuves::sans_accents(x) == m) return x;
  return {};
}

constexpr int LARGEUR_CASE = 47, HAUTEUR_CASE = 42, HAUT_TUILES = 160, HAUT_FORME = 236;
const Police POLICE_LETTRE{24, true};
constexpr Pixel GRIS = rgb(150, 140, 120);
constexpr Pixel CASE_VIDE = rgb(236, 226, 200);

// x of case i of a row of n, centred in the 600 pixels of the window.
int gauche(int i, int n) { return 300 - LARGEUR_CASE * n / 2 + LARGEUR_CASE * i; }
}  // namespace

Anagrammes::Anagrammes(Jeu& j, Fenetre& feuille)
    : Defi(j, feuille, "anagrammes", 0, "Les Mots Mélangés...", "anagrammes.txt") {
  using epreuves::label;
  for (int i = 0; i < MAX_LETTRES; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // All nine tile and form controls are made once. afficher shows only as many as the current
    // word has letters and sets their x.
    tuiles[k] = &label(fenetre, "tuile", i, {0, HAUT_TUILES, LARGEUR_CASE, HAUTEUR_CASE}, NOIR, POLICE_LETTRE);
    tuiles[k]->sur_clic = [this, i] { prendre(i); };
    forme[k] = &label(fenetre, "forme", i, {0, HAUT_FORME, LARGEUR_CASE - 4, HAUTEUR_CASE}, BLEU, POLICE_LETTRE);
    forme[k]->sur_clic = [this, i] { rendre(i); };
  }
  valider = &bouton("valider", {360, 300, 110, 24}, "Je valide !");
  valider->sur_clic = [this] {
    // After an answer, the button only moves on to the next item; before one, it judges.
    if (!continuer_si_repondu()) juger();
  };
}

void Anagrammes::poser(const std::string& item) {
  // couper(item, 2) always gives three fields: word, answers and hint. The hint keeps any further
  // commas.
  const auto parts = epreuves::couper(item, 2);
  mot = parts[0];
  indice = parts[2];
  // Answers before the tilde are common and those after it are rare. With no tilde, tilde equals
  // the size and mots_rares stays empty.
  const std::size_t tilde = std::min(parts[1].find('~'), parts[1].size());
  reponses = mots_de(parts[1].substr(0, tilde));
  mots_rares = tilde < parts[1].size() ? mots_de(parts[1].substr(tilde + 1)) : std::vector<std::string>{};
  // The tiles carry no accents: a word game's letters, as on a board of letter tiles (LEÇON: L E C O N).
  lettres_ = epreuves::lettres(epreuves::sans_accents(mot));
  // A word of more than nine letters loses the letters past the ninth.
  if (lettres_.size() > MAX_LETTRES) lettres_.resize(MAX_LETTRES);
  ordre.clear();
  commentaire->texte = "Avec toutes les lettres de " + mot +
                       ", forme un autre mot !\rClique-les dans l'ordre ; un clic sur le mot formé en reprend une." +
                       "\rIndice : " + indice;
  // A word with no letters hides the button, so there is nothing to judge.
  valider->visible = !lettres_.empty();
  afficher();
}

void Anagrammes::afficher() {
  const int n = static_cast<int>(lettres_.size());
  for (int i = 0; i < MAX_LETTRES; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Controle& t = *tuiles[k];
    Controle& f = *forme[k];
    t.visible = f.visible = i < n;
    if (i >= n) continue;
    t.r.x = gauche(i, n);
    f.r.x = gauche(i, n) + 2;
    // A tile already taken stays in place but turns grey.
    const bool prise = std::find(ordre.begin(), ordre.end(), i) != ordre.end();
    t.texte = lettres_[k];
    t.couleur = prise ? GRIS : NOIR;
    f.fond = CASE_VIDE;
    f.couleur = BLEU;
    // Case i shows the letter of the i-th tile taken, or stays empty past the letters taken so
    // far.
    f.texte = i < static_cast<int>(ordre.size()) ? lettres_[static_cast<std::size_t>(ordre[k])] : "";
  }
  j().bureau().repeindre();
}

void Anagrammes::prendre(int i) {
  if (continuer_si_repondu()) return;
  // Indices past the word and tiles already in ordre are ignored, so ordre never holds a tile
  // twice.
  if (i >= static_cast<int>(lettres_.size()) || std::find(ordre.begin(), ordre.end(), i) != ordre.end()) return;
  j().son().clic();
  ordre.push_back(i);
  afficher();
}

void Anagrammes::rendre(int k) {
  if (continuer_si_repondu()) return;
  // k is a position in the built row, not a tile index. Removing it shifts the later letters left
  // and brings that tile back to black.
  if (k >= static_cast<int>(ordre.size())) return;
  j().son().clic();
  ordre.erase(ordre.begin() + k);
  afficher();
}

std::string Anagrammes::mot_forme() const {
  std::string s;
  for (int i : ordre) s += lettres_[static_cast<std::size_t>(i)];
  return s;
}

void Anagrammes::juger() {
  // Too few letters placed: a reminder, with no score change. conclure is not reached, so the same
  // item stays.
  if (ordre.size() < lettres_.size()) {
    j().son().variante("f");
    commentaire->texte =
        "Pas si vite ! Toutes les lettres de " + mot + " doivent servir, et il en reste à placer.\rIndice : " + indice;
    j().bureau().repeindre();
    return;
  }
  j().curseur().cacher();
  const std::string essai = mot_forme();
  // Only the filled cases flash.
  std::vector<Controle*> cases(forme.begin(), forme.begin() + static_cast<std::ptrdiff_t>(ordre.size()));
  // The first answer is the hint's own word and is named in every reply. An empty answer list
  // names nothing.
  const std::string attendu = reponses.empty() ? std::string() : reponses.front();
  const std::string connu = parmi(reponses, essai), rare = parmi(mots_rares, essai);
  // A common answer wins over a rare one. The rare wording is used only when no common answer
  // matches.
  if (!connu.empty() || !rare.empty()) {
    j().son().variante("r");
    if (connu.empty())
      commentaire->texte =
          "D'accord, " + rare + " est un vrai mot, même s'il est rare.\rMon indice, lui, pensait à " + attendu + ".";
    else if (connu == attendu)
      commentaire->texte = "Bravo ! Avec les lettres de " + mot + ", on écrit bien " + connu + " !";
    else
      commentaire->texte = "Bravo ! Avec les lettres de " + mot + ", on écrit bien " + connu +
                           " !\rEt mon indice pensait à " + attendu + " : deux mots pour le prix d'un !";
    commentaire->texte += "\rTu gagnes " + std::to_string(bourse::GAIN_ANAGRAMME) + " pièces !";
    gagner(bourse::GAIN_ANAGRAMME);
    clignoter(cases, BLEU);
  } else {
    j().son().variante("f");
    commentaire->texte =
        "Dommage ! " + essai + " ne fait pas l'affaire. Avec les lettres de " + mot + ", je pensais à " + attendu + ".";
    // perdre returns 0 when the purse holds less than one coin, so the loss is mentioned only when
    // a coin really went.
    if (perdre(1) > 0) commentaire->texte += "\rCette erreur te fait perdre 1 pièce !";
    clignoter(cases, ROUGE);
  }
  // Both a right and a wrong full word end the item here and move the list on.
  conclure();
}

}  // namespace vorgal
