#include "challenges/suites.h"

#include <cctype>

namespace vorgal {

namespace {
constexpr std::array<int, 6> GAUCHES{0, 138, 208, 278, 348, 418};
const Police POLICE_REPONSE{16, true};
// A touch screen has no keys: the digits are pressed on the board, with a key to rub one out and one
// to give the answer.
constexpr int TOUCHES_A_L_ECRAN = 12, LARGEUR_TOUCHE = 40, ECART_TOUCHE = 4, HAUT_TOUCHES = 174;
constexpr int EFFACER = 10, VALIDER = 11;

// The digit a key types: the keypad's, or the main row's whatever the layout and Shift (on a French
// keyboard that row types & é " ' without Shift); -1 for any other key.
int chiffre_de(const Evenement& e) {
  if (e.touche >= touches::PAVE_0 && e.touche <= touches::PAVE_0 + 9) return e.touche - touches::PAVE_0;
  if (e.touche >= touches::CHIFFRE_0 && e.touche <= touches::CHIFFRE_0 + 9) return e.touche - touches::CHIFFRE_0;
  return -1;
}

// The leading digits of a caption as a number, 0 when there are none.
int valeur(const std::string& t) {
  int v = 0;
  for (char c : t) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    v = v * 10 + (c - '0');
  }
  return v;
}
}  // namespace

Suites::Suites(Jeu& j, Fenetre& feuille) : j_(j), feuille_(feuille) {
  using namespace epreuves;
  Fenetre& f = fenetre;
  titre = &f.ajouter("titre", -1, Genre::image, {171, 29, 258, 26});
  for (int i = 1; i <= 5; ++i) image_cases[i] = &f.ajouter("image_cases", i, Genre::image, {GAUCHES[i], 118, 50, 50});
  for (int i = 1; i <= 5; ++i)
    label_cases[i] = &label(f, "label_cases", i, {GAUCHES[i], 131, 47, 24}, BLEU, {12, true});
  // A thin frame and a caret, so that the box reads as a place to type.
  bord_ = &f.ajouter("bord_reponse", -1, Genre::label, {283, 123, 40, 40});
  bord_->fond = rgb(96, 96, 96);
  reponse_suite = &label(f, "reponse_suite", -1, {284, 124, 38, 38}, BLEU, POLICE_REPONSE);
  reponse_suite->genre = Genre::zone_texte;
  reponse_suite->fond = BLANC;
  caret_ = &f.ajouter("caret", -1, Genre::label, {0, 132, 2, 22});
  caret_->fond = NOIR;
  commentaire = &label(f, "commentaire", -1, {16, 213, 569, 80}, BLEU, {9.75, true});
  label_score = &label(f, "label_score", -1, {243, 342, 112, 33}, NOIR, {18, true});
  continuer = &f.ajouter("continuer", -1, Genre::image, {20, 342, 97, 28});
  continuer->visible = false;
  retour = &f.ajouter("retour", -1, Genre::image, {476, 342, 104, 28});
  const int gauche = (epreuves::CADRE.w - TOUCHES_A_L_ECRAN * (LARGEUR_TOUCHE + ECART_TOUCHE) + ECART_TOUCHE) / 2;
  for (int i = 0; i < TOUCHES_A_L_ECRAN; ++i) {
    const std::string texte = i == EFFACER ? "←" : i == VALIDER ? "OK" : std::to_string(i);
    Controle& t =
        label(f, "touche_ecran", i, {gauche + i * (LARGEUR_TOUCHE + ECART_TOUCHE), HAUT_TOUCHES, LARGEUR_TOUCHE, 32},
              BLANC, {14, true});
    t.texte = texte;
    t.fond = i == VALIDER ? rgb(40, 110, 50) : rgb(60, 70, 130);
    t.visible = false;
    t.sur_clic = [this, i] { touche_a_l_ecran(i); };
    touches_ecran[static_cast<std::size_t>(i)] = &t;
  }

  f.sur_charger = [this] {
    habiller(j_, fenetre);
    poser_image(*titre, j_.planches().charger("ep3"));
    poser_image(*image_cases[1], j_.planches().charger("case"));
    poser_image(*continuer, j_.image_encore);
    poser_image(*retour, j_.image_fin);
  };
  f.sur_activer = [this] { activer(); };
  f.sur_touche = [this](const Evenement& e) { touche(e); };
  // The answer is typed: its digits, the rubbing out and Enter belong to it; once the game is over,
  // every key that types starts the next one.
  f.garde_touche = [this](const Evenement& e) {
    if (fini) return e.caractere != 0;
    return e.touche == touches::ENTREE || e.touche == touches::RETOUR_ARRIERE || chiffre_de(e) >= 0;
  };
  continuer->sur_clic = [this] { nouvelle_partie(); };
  retour->sur_clic = [this] { revenir(); };
}

void Suites::activer() {
  j_.titre("Le Nombre Mystérieux...");
  reponse_suite->visible = true;
  reponse_suite->r.w = 38;
  reponse_suite->r.h = 38;
  label_score->texte = j_.etat().score.texte();
  demarrer();
  fini = false;
  placer_caret();
  for (Controle* t : touches_ecran) t->visible = j_.plateforme().tactile();
}

// A digit, the rubbing out or the answer pressed on the board: the same as the key.
void Suites::touche_a_l_ecran(int i) {
  Evenement e{Evenement::Type::touche};
  if (i == EFFACER)
    e.touche = touches::RETOUR_ARRIERE;
  else if (i == VALIDER)
    e.touche = touches::ENTREE;
  else
    e.touche = touches::PAVE_0 + i;
  j_.son().clic();
  touche(e);
}

void Suites::demarrer() {
  j_.son().variante("m");
  continuer->visible = false;
  reponse_suite->texte.clear();
  reponse_suite->couleur = BLEU;
  essais_faits = 0;
  essais_permis = 6;
  j_.son().reseme_horloge();
  commentaire->texte =
      "Tu as 6 essais pour trouver le Nombre Mystérieux\r(compris entre 0 et 100).\rEcris ta proposition avant "
      "d'appuyer sur la touche Entrée.";
  reponse_suite->longueur_max = 2;
  j_.son().reseme_horloge();
  nombre_mystere = 1 + j_.hasard().entier(99);
  label_cases[1]->texte = "0";
  label_cases[2]->texte = "<";
  label_cases[4]->texte = "<";
  label_cases[5]->texte = "100";
  for (int i = 2; i <= 5; ++i) image_cases[i]->image = image_cases[1]->image;
  j_.bureau().repeindre();
}

void Suites::touche(const Evenement& e) {
  if (!fini) return touche_reponse(e);
  // The game is over: the box no longer listens and the window takes the key as a new start,
  // a fresh press only: a key still held from the last answer starts nothing.
  if (e.caractere != 0 && !e.repetition) nouvelle_partie();
}

void Suites::touche_reponse(const Evenement& e) {
  std::string& t = reponse_suite->texte;
  if (e.touche == touches::ENTREE) {
    if (!t.empty()) juger();
  } else if (e.touche == touches::RETOUR_ARRIERE) {
    if (!t.empty()) t.pop_back();
  } else if (const int d = chiffre_de(e); d >= 0) {
    if (t.size() < reponse_suite->longueur_max) t += static_cast<char>('0' + d);
  }
  // Any other key never reaches the box.
  placer_caret();
  j_.bureau().repeindre();
}

void Suites::juger() {
  const std::string tape = reponse_suite->texte;
  const int g = valeur(tape);
  Etat& e = j_.etat();
  if (g == nombre_mystere) {
    j_.son().variante("r");
    const int gain = bourse::GAIN_NOMBRE_MYSTERE + j_.hasard().entier(bourse::GAIN_NOMBRE_MYSTERE_TIRAGES);
    commentaire->texte = "Tu as découvert le Nombre Mystérieux ! Bravo !\rTu gagnes " + std::to_string(gain) +
                         " points ! Bientôt la richesse !";
    e.score += gain;
    label_score->texte = e.score.texte();
    j_.bureau().repeindre();
    fini = true;
    continuer->visible = true;
    return;
  }
  if (essais_faits >= essais_permis - 1) return perdu();
  j_.son().clic();
  reponse_suite->texte.clear();
  ++essais_faits;
  const int reste = essais_permis - essais_faits;
  const std::string fin = reste > 1 ? " " + std::to_string(reste) + " essais pour trouver le Nombre Mystérieux."
                                    : " un dernier essai pour trouver enfin le Nombre Mystérieux !";
  if (g < nombre_mystere) {
    commentaire->texte = "Dommage ! Le nombre à trouver est plus grand que " + tape + " !\rTu as encore" + fin;
    if (g > valeur(label_cases[1]->texte)) label_cases[1]->texte = tape;
  } else {
    commentaire->texte = "Non ! Le nombre à trouver est plus petit que " + tape + " !\rTu as encore" + fin;
    if (g < valeur(label_cases[5]->texte)) label_cases[5]->texte = tape;
  }
}

void Suites::perdu() {
  const std::string n = std::to_string(nombre_mystere);
  label_cases[5]->texte = n;
  commentaire->texte = "Tu n'as plus aucun essai ! Dommage !\rLe Nombre Mystérieux était " + n + " !";
  j_.son().variante("f");
  j_.curseur().cacher();
  caret_->visible = false;
  reponse_suite->texte = n;
  for (int i = 0; i < 4; ++i) {
    j_.attendre(300);
    reponse_suite->couleur = BLEU;
    j_.bureau().repeindre();
    j_.attendre(300);
    reponse_suite->couleur = ROUGE;
    j_.bureau().repeindre();
  }
  j_.curseur().montrer();
  // Keys typed during the blink were meant for the lost game, not as a new start.
  j_.bureau().oublier_entrees();
  fini = true;
  continuer->visible = true;
}

void Suites::nouvelle_partie() {
  if (!fini) return;
  fini = false;
  demarrer();
  placer_caret();
  j_.bureau().repeindre();
}

void Suites::revenir() {
  for (int i = 1; i <= 5; ++i) {
    label_cases[i]->texte.clear();
    label_cases[i]->couleur = NOIR;
  }
  commentaire->texte.clear();
  continuer->visible = false;
  j_.bureau().montrer(feuille_);
  j_.bureau().cacher(fenetre);
}

void Suites::placer_caret() {
  caret_->visible = !fini;
  const Rect b = reponse_suite->r;
  Polices& polices = j_.bureau().polices();
  const std::string& t = reponse_suite->texte;
  // Measured at the size it is drawn, which the dyslexia face may shrink.
  const int w = t.empty() ? 0 : polices.largeur_texte(t, polices.ajuster(t, reponse_suite->police, b.w, b.h));
  caret_->r.x = b.x + (b.w + w) / 2 + 1;
}

}  // namespace vorgal
