/*
 * Runs the extra-letter challenge: a word is spelled one letter per box, and the player clicks the
 * letter whose removal leaves another word. reponse[0] is made with the window; nouvelle_question
 * adds one box per further letter, and enlever_lettres deletes them again, so the boxes always
 * match the current word. repondre checks the click against the expected shorter word and then
 * against a list of other real words, blinks a box and sets repondu. After that, clicks on most of
 * the window go through continuer to the next question.
 */
#include "challenges/lettre_en_trop.h"

namespace vorgal {

namespace {
constexpr int LARGEUR_CASE = 47, HAUT_CASES = 159, HAUTEUR_CASE = 42;
const Police POLICE_LETTRE{24, true};
}  // namespace

void centrer_cases(int n, Fenetre& f, int largeur) {
  // Centres n boxes in largeur. With n = 6 and 600 pixels, x0 = 300 - 141 = 159, and box i sits at
  // 159 + 47·i.
  const int x0 = largeur / 2 - LARGEUR_CASE * n / 2;
  for (int i = 0; i < n; ++i)
    if (Controle* c = f.trouver("reponse", i)) c->r.x = x0 + LARGEUR_CASE * i;
}

LettreEnTrop::LettreEnTrop(Jeu& j, Fenetre& feuille) : j_(j), feuille_(feuille) {
  using namespace epreuves;
  Fenetre& f = fenetre;
  titre = &f.ajouter("titre", -1, Genre::image, {208, 24, 183, 24});
  commentaire = &label(f, "commentaire", -1, {72, 71, 455, 75}, BLEU, {8.25, true});
  // Only the first box is made here; its click is bound below, and later boxes are bound in
  // nouvelle_question.
  reponse.push_back(&label(f, "reponse", 0, {0, HAUT_CASES, LARGEUR_CASE, HAUTEUR_CASE}, NOIR, POLICE_LETTRE));
  label_score = &label(f, "label_score", -1, {243, 260, 113, 31}, NOIR, {18, true});
  suite = &label(f, "suite", -1, {230, 366, 139, 13}, BLEU, {});
  suite->texte = "Un clic pour continuer...";
  suite->visible = false;
  fin_lettre = &f.ajouter("fin_lettre", -1, Genre::image, {475, 345, 98, 28});

  f.sur_charger = [this] {
    habiller(j_, fenetre);
    poser_image(*titre, j_.planches().charger("ep1"));
    poser_image(*fin_lettre, j_.image_fin);
    mots_ = lire_liste(j_.plateforme().dossier() / "mots.txt");
    autres_ = lire_liste(j_.plateforme().dossier() / "autres_mots.txt");
  };
  f.sur_activer = [this] { activer(); };
  reponse[0]->sur_clic = [this] { cliquer_lettre(0); };
  // After an answer, a click almost anywhere goes on to the next word.
  f.sur_clic_fond = [this] { continuer(true); };
  commentaire->sur_clic = [this] { continuer(true); };
  titre->sur_clic = [this] { continuer(true); };
  suite->sur_clic = [this] { continuer(true); };  // it says "a click": it takes one too
  // The score label moves on without the click sound, as letter clicks do through cliquer_lettre.
  label_score->sur_clic = [this] { continuer(false); };
  fin_lettre->sur_clic = [this] { retour(); };
}

void LettreEnTrop::activer() {
  j_.titre("Chassez l'Intruse...");
  label_score->texte = j_.etat().score.texte();
  j_.curseur().enfermer(fenetre);
  nouvelle_question();
}

void LettreEnTrop::nouvelle_question() {
  j_.son().variante("m");
  suite->visible = false;
  repondu = false;
  // Three fields: the long word, the shorter word and the hint, chosen by the count of answered
  // questions.
  const auto parts = epreuves::couper(epreuves::item(mots_, j_.etat().questions_epreuves[1]), 2);
  mot = parts[0];
  mot_court = parts[1];
  indice = parts[2];
  commentaire->texte = std::string("Quelle lettre dois-je enlever à ce mot afin d'en obtenir un autre ?\r") +
                       "Comme je t'aime bien, voici un indice : \r" + indice;
  // A window shown again over an unanswered word (the toolbox came and went) starts from one label.
  enlever_lettres();
  const auto l = epreuves::lettres(mot);
  const int n = static_cast<int>(l.size());
  for (int i = 0; i < n; ++i) {
    // Box 0 is reused; every later box is created fresh and bound to its own index.
    if (i > 0) {
      Controle& c =
          epreuves::label(fenetre, "reponse", i, {0, HAUT_CASES, LARGEUR_CASE, HAUTEUR_CASE}, NOIR, POLICE_LETTRE);
      c.sur_clic = [this, i] { cliquer_lettre(i); };
      reponse.push_back(&c);
    }
    reponse[static_cast<std::size_t>(i)]->visible = true;
    reponse[static_cast<std::size_t>(i)]->couleur = NOIR;
    reponse[static_cast<std::size_t>(i)]->texte = l[static_cast<std::size_t>(i)];
  }
  // A word without letters (a missing list) leaves nothing to click.
  if (n == 0) reponse[0]->visible = false;
  centrer_cases(n, fenetre, 600);
  j_.bureau().repeindre();
  j_.curseur().montrer();
}

void LettreEnTrop::cliquer_lettre(int k) {
  // Once the question is answered, a letter click moves on silently instead of answering again.
  if (repondu) return continuer(false);
  repondre(k);
}

void LettreEnTrop::repondre(int k) {
  using epreuves::sans_accents;
  j_.curseur().cacher();
  const auto l = epreuves::lettres(mot), c = epreuves::lettres(mot_court);
  std::size_t p = 0;  // from 0 here: the label of the letter to remove
  while (p < l.size() && p < c.size() && sans_accents(l[p]) == sans_accents(c[p])) ++p;
  // Reached only when the long word has no letter at p: the last letter is then taken, or 0 for an
  // empty word.
  if (p >= l.size()) p = l.empty() ? 0 : l.size() - 1;
  std::string sans_k;
  // It is the word without the clicked letter that gets compared, not the letter: clicking either
  // S of DESSERT leaves DESERT and passes.
  for (std::size_t i = 0; i < l.size(); ++i)
    if (static_cast<int>(i) != k) sans_k += l[i];
  const std::string lettre = l.empty() ? std::string() : l[p];
  Etat& e = j_.etat();
  Controle* clignote = nullptr;
  Pixel couleur = BLEU;
  // The list spells its words with their accents, which the boxes may lack (DESSERT gives DÉSERT).
  if (sans_accents(sans_k) == sans_accents(mot_court)) {
    j_.son().variante("r");
    commentaire->texte =
        "Bravo ! C'est bien la lettre " + lettre + " qu'il faut enlever à " + mot + " pour obtenir " + mot_court + " !";
    e.score += bourse::GAIN_LETTRE_EN_TROP;
    clignote = reponse[static_cast<std::size_t>(k)];
  } else if (const auto autre = epreuves::autre_mot(autres_, sans_k)) {
    // Another real word is right too, and said so.
    j_.son().variante("r");
    commentaire->texte = (autre->rare ? "D'accord ! Sans la lettre " : "Bravo ! Sans la lettre ") +
                         l[static_cast<std::size_t>(k)] + ", " + mot + " devient " + autre->ecrit +
                         (autre->rare ? " : un vrai mot, même s'il est rare." : " : un vrai mot, bien vu !") +
                         "\rMon indice, lui, pensait à " + mot_court + ".";
    e.score += bourse::GAIN_LETTRE_EN_TROP;
    clignote = reponse[static_cast<std::size_t>(k)];
  } else {
    j_.son().variante("f");
    commentaire->texte = "Dommage c'est faux ! C'est la lettre " + lettre + " qu'il faut enlever à " + mot +
                         " pour obtenir " + mot_court + " !";
    // A wrong letter costs one piece only when the score is above an empty purse.
    if (e.score > Pieces()) {
      e.score -= 1;
      commentaire->texte += "\rCette erreur te fait perdre 1 pièce !";
    }
    // On a wrong answer, the box of the expected letter blinks red.
    if (p < reponse.size()) clignote = reponse[p];
    couleur = ROUGE;
  }
  label_score->texte = e.score.texte();
  j_.bureau().repeindre();
  // Six cycles of 150 ms each way, about 1.8 s in all; with no box to blink, the loop is skipped.
  for (int i = 0; clignote && i < 6; ++i) {
    clignote->couleur = NOIR;
    j_.attendre(150);
    clignote->couleur = couleur;
    j_.attendre(150);
  }
  // The question count moves on after every answer, so the next nouvelle_question reads the next
  // item.
  ++e.questions_epreuves[1];
  repondu = true;
  suite->visible = true;
  j_.bureau().repeindre();
}

void LettreEnTrop::continuer(bool avec_son) {
  // Nothing happens before an answer, so background clicks during a question are ignored.
  if (!repondu) return;
  enlever_lettres();
  if (avec_son) j_.son().clic();
  nouvelle_question();
}

void LettreEnTrop::enlever_lettres() {
  // Boxes from index 1 up are deleted from the window; box 0 stays for the next word.
  for (std::size_t i = 1; i < reponse.size(); ++i) fenetre.supprimer(*reponse[i]);
  reponse.resize(1);
}

void LettreEnTrop::retour() {
  // Leaving removes the current word's extra boxes before the board is shown again.
  enlever_lettres();
  j_.bureau().montrer(feuille_);
  j_.bureau().cacher(fenetre);
}

}  // namespace vorgal
