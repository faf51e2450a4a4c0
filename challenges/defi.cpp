/*
 * Shared machinery of a challenge window. The constructor lays out the title, comment, score,
 * continue and return controls and wires every click. On load the window fetches its pictures and
 * its list. On activation it shows the title and score, confines the cursor and asks the
 * subclass's poser for the item at its saved position. The subclass then calls conclure, which
 * advances that position and sets repondu, so the next click goes through continuer to a new
 * question.
 */
#include "challenges/defi.h"

namespace vorgal {

Defi::Defi(Jeu& j, Fenetre& feuille, const std::string& nom, int numero, std::string titre, std::string fichier)
    : fenetre(nom, epreuves::CADRE),
      j_(j),
      feuille_(feuille),
      numero_(numero),
      titre_(std::move(titre)),
      fichier_(std::move(fichier)) {
  using namespace epreuves;
  Fenetre& f = fenetre;
  this->titre = &f.ajouter("titre", -1, Genre::image, {150, 22, 300, 26});
  commentaire = &label(f, "commentaire", -1, {40, 62, 520, 80}, BLEU, {8.25, true});
  label_score = &label(f, "label_score", -1, {243, 300, 113, 31}, NOIR, {18, true});
  suite = &label(f, "suite", -1, {230, 366, 139, 13}, BLEU, {});
  suite->texte = "Un clic pour continuer...";
  suite->visible = false;
  retour = &f.ajouter("retour", -1, Genre::image, {475, 345, 98, 28});

  // Pictures and the list are read only when the window loads. Until then liste_ is empty, and
  // item gives an empty item.
  f.sur_charger = [this] {
    habiller(j_, fenetre);
    poser_image(*this->titre, j_.planches().charger("ep" + std::to_string(numero_)));
    poser_image(*retour, j_.image_fin);
    liste_ = lire_liste(j_.plateforme().dossier() / fichier_);
  };
  f.sur_activer = [this] { activer(); };
  // A click on the background, comment, title or continue line moves on, with a sound, only after
  // an answer. The score label moves on silently.
  f.sur_clic_fond = [this] { continuer(true); };
  commentaire->sur_clic = [this] { continuer(true); };
  this->titre->sur_clic = [this] { continuer(true); };
  suite->sur_clic = [this] { continuer(true); };
  label_score->sur_clic = [this] { continuer(false); };
  retour->sur_clic = [this] { revenir(); };
}

void Defi::activer() {
  j_.titre(titre_);
  label_score->texte = j_.etat().score.texte();
  j_.curseur().enfermer(fenetre);
  nouvelle_question();
}

void Defi::nouvelle_question() {
  j_.son().variante("m");
  suite->visible = false;
  repondu = false;
  // The position is passed by reference, so item may reset the saved counter to 0 at FIN.
  poser(epreuves::item(liste_, j_.etat().questions_epreuves[static_cast<std::size_t>(numero_)]));
  j_.bureau().repeindre();
  j_.curseur().montrer();
}

bool Defi::continuer_si_repondu() {
  if (!repondu) return false;
  continuer(false);
  return true;
}

void Defi::continuer(bool avec_son) {
  if (!repondu) return;
  if (avec_son) j_.son().clic();
  nouvelle_question();
}

void Defi::gagner(int n) {
  j_.etat().score += n;
  label_score->texte = j_.etat().score.texte();
}

int Defi::perdre(int n) {
  Etat& e = j_.etat();
  int perdu = 0;
  // Whole coins are taken one at a time while at least one remains. Asking for 2 from a purse of 1
  // takes 1, and a purse under one coin loses nothing.
  while (perdu < n && e.score >= Pieces::entieres(1)) {
    e.score -= 1;
    ++perdu;
  }
  label_score->texte = e.score.texte();
  return perdu;
}

void Defi::clignoter(const std::vector<Controle*>& c, Pixel couleur) {
  j_.bureau().repeindre();
  // Six rounds of 150 ms black and 150 ms colour take about 1.8 s. An empty list skips the waits
  // altogether.
  for (int i = 0; !c.empty() && i < 6; ++i) {
    for (Controle* x : c) x->couleur = NOIR;
    j_.attendre(150);
    for (Controle* x : c) x->couleur = couleur;
    j_.attendre(150);
  }
}

void Defi::conclure() {
  // The saved position moves on here, so an answered item is not asked again after leaving. item
  // wraps the position at FIN.
  ++j_.etat().questions_epreuves[static_cast<std::size_t>(numero_)];
  repondu = true;
  suite->visible = true;
  j_.bureau().repeindre();
}

Controle& Defi::bouton(const std::string& nom, Rect r, const std::string& texte) {
  Controle& c = epreuves::label(fenetre, nom, -1, r, BLEU, {12, true});
  c.texte = texte;
  return c;
}

void Defi::revenir() {
  // The item in progress stays: the list only moves on after an answer.
  j_.bureau().montrer(feuille_);
  j_.bureau().cacher(fenetre);
}

}  // namespace vorgal
