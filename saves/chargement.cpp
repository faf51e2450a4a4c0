// The toolbox: save into one of five slots, load one, go back to the game, or quit.
#include <array>
#include <memory>
#include <string>

#include "core/jeu.h"
#include "saves/sauvegarde.h"

namespace vorgal {

namespace {

// Becomes the game's title while the box is active; activer first keeps the game's own title in
// the session so that clic_continuer can put it back.
const char* const TITRE_BOITE = "La Boîte à Outils Maudite de Vorgal";
// In these captions, \r is the line break.
const char* const ACCUEIL =
    "Tu peux ici décider de ton futur immédiat ! Alors, tu choisis quoi ?\rSauver, Charger, Continuer ou Quitter ?";
const char* const CONSIGNE =
    "Désigne le numéro du jeu à SAUVER ou CHARGER\r(ou bien les boutons Continuer le jeu ou Quitter le jeu)";
const char* const LEGENDE =
    "Chiffre BLEU = Emplacement de sauvegarde vide\rChiffre ROUGE = Une sauvegarde existe déjà dans cet emplacement.";
// Appended to the save and load questions; the handlers treat a left press as no and any other
// press as yes.
const char* const BOUTONS = "\rNON = Bouton GAUCHE   OUI = Bouton DROIT";
const char* const BOUTONS_QUITTER = "\rNON = Bouton GAUCHE  OUI = Bouton DROIT";
const char* const SAUVER_ANNULE =
    "Bon, je ne sauve donc pas ce jeu. Tu connais l'expression : avoir de la suite dans les idées ?";
const char* const CHARGER_ANNULE = "Bon, j'annule le chargement de ce jeu.\rTu changes souvent d'avis !!!";
const char* const QUITTER_ANNULE = "Ouf, j'ai eu peur de me retrouver tout seul ici !\rC'est sympa de rester avec moi.";
// Shown instead of a question when a save slot is pressed after the ending; loading stays
// possible.
const char* const FINI_SAUVER =
    "Le jeu est terminé. Tu ne peux pas sauver à présent !\rTu peux uniquement charger l'une de tes sauvegardes ou "
    "sortir.";
const char* const FINI_CONTINUER =
    "Le jeu est terminé ! Tu peux uniquement charger l'une de tes sauvegardes ou sortir.";

// Slots are counted from 0 in code and from 1 on screen: k = 0 gives "1", k = 4 gives "5".
std::string chiffre(int k) { return std::to_string(k + 1); }

// Pads to two digits: 7 gives "07", 12 stays "12".
std::string deux_chiffres(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Under a slot: where its game is and when it was saved, so that a child tells two games apart.
std::string apercu(const ApercuEmplacement& a) {
  // No known room, for instance because the file could not be parsed, shows "?". Day, month and
  // minute are padded to two digits; the hour is not.
  const std::string ou = a.salle ? a.salle->nom_court : "?";
  const DateLocale& d = a.date;
  return ou + "|" + deux_chiffres(d.jour) + "/" + deux_chiffres(d.mois) + " " + std::to_string(d.heure) + "h" +
         deux_chiffres(d.minute);
}

// Safe to promise: a refused file applies nothing to the game, because charger_partie parses into
// a record before applying it.
std::string sauvegarde_abimee(int k) {
  return "Aïe ! Le jeu numéro " + chiffre(k) +
         " est abîmé, je n'arrive pas à le lire.\rTon jeu en cours, lui, n'a "
         "pas bougé d'un poil.";
}

// Owns the toolbox window. It builds every control once, refreshes slot colours and previews on
// each activation, and runs each save, load or quit through two presses: the first asks, the
// second answers.
class BoiteOutils {
 public:
  // Builds all controls at construction; e_ is the game's live state, which charger changes
  // directly.
  explicit BoiteOutils(Jeu& j) : j_(j), e_(j.etat()) { creer(); }

  void montrer() {
    // A second close request while the box is up must not take its caption for the game's.
    if (fenetre_.visible) return;
    j_.bureau().montrer(fenetre_);
  }

 private:
  void creer();
  void activer();
  void appui_sauver(int k, const Appui& a);
  void appui_charger(int k, const Appui& a);
  void appui_fin(const Appui& a);
  void clic_continuer();
  // A press counts as an answer only when a question is pending and it lands on the control that
  // asked. Since demander confines the cursor to that control, the next press normally does.
  bool est_reponse(const Controle& c) const { return j_.session().question_en_cours == 1 && demandeur_ == &c; }
  void demander(Controle& c, bool clignoter, const std::string& son, const std::string& question);
  void recevoir_reponse(bool montrer);
  void sauver(int k);
  void charger(int k);
  // Always leaves by throwing FinDuProgramme.
  [[noreturn]] void quitter();
  void marquer_occupe(int k);
  // What each slot holds, read from the storage as it is now (another tab or program may have saved).
  void montrer_apercus() {
    for (int k = 0; k < NB_EMPLACEMENTS; ++k) {
      const auto a = apercu_emplacement(j_, k);
      // An empty slot gets an empty caption, which clears whatever it showed before.
      apercu_[k]->texte = a ? apercu(*a) : "";
    }
  }
  void remarque(const std::string& t) {
    commentaire_->texte = t;
    j_.bureau().repeindre();
  }
  // Index -1 is used for every one-off control; only the slot series use 0 to NB_EMPLACEMENTS - 1.
  Controle& image(const std::string& nom, Rect r, const char* fichier) {
    Controle& c = fenetre_.ajouter(nom, -1, Genre::image, r);
    c.image = j_.planches().charger(fichier);
    return c;
  }

  Jeu& j_;
  Etat& e_;
  Fenetre fenetre_{"chargement", {0, 0, 600, 400}};
  // Pointers into controls owned by fenetre_, indexed by slot and filled by creer.
  std::array<Controle*, NB_EMPLACEMENTS> sauver_jeu_{}, charger_jeu_{}, apercu_{};
  Controle* commentaire_ = nullptr;
  Controle* sauvegarde_ = nullptr;
  // The control whose question waits: the answer is the next press on it.
  const Controle* demandeur_ = nullptr;
  // Set when a load reports a tampered file, and cleared once the warning is shown and the score
  // reset.
  bool fichier_trafique_ = false;
};

void BoiteOutils::creer() {
  fenetre_.couleur_fond = rgb(222, 208, 170);  // parchment, while the background picture is missing
  // The shared background is loaded with the main window, after this box exists.
  fenetre_.sur_charger = [this] { fenetre_.fond = j_.image_fond; };
  fenetre_.sur_activer = [this] { activer(); };

  image("Image1", {45, 16, 510, 45}, "boite_titre");
  image("sauver", {68, 106, 163, 22}, "sauver");
  image("charger", {64, 205, 176, 22}, "charger");
  for (int k = 0; k < NB_EMPLACEMENTS; ++k) {
    // Slots sit 60 pixels apart: save slot 0 at x 245, slot 4 at x 485; the load row is 4 pixels
    // further right, at y 195.
    Controle& s = fenetre_.ajouter("sauver_jeu", k, Genre::label, {245 + 60 * k, 98, 47, 42});
    Controle& c = fenetre_.ajouter("charger_jeu", k, Genre::label, {249 + 60 * k, 195, 47, 42});
    for (Controle* d : {&s, &c}) {
      d->police = {24, true};
      d->alignement = Alignement::centre;
      d->couleur = BLEU;
    }
    s.texte = chiffre(k);
    // A load slot starts as an inactive "X"; only marquer_occupe turns it into its digit and
    // enables it.
    c.texte = "X";
    c.actif = false;
    s.sur_appui = [this, k](const Appui& a) { appui_sauver(k, a); };
    c.sur_appui = [this, k](const Appui& a) { appui_charger(k, a); };
    sauver_jeu_[k] = &s;
    charger_jeu_[k] = &c;
    Controle& a = fenetre_.ajouter("apercu", k, Genre::label, {242 + 60 * k, 238, 60, 36});
    a.police.points = 7;
    a.alignement = Alignement::centre;
    a.couleur = rgb(64, 40, 16);
    apercu_[k] = &a;
  }
  sauvegarde_ = &fenetre_.ajouter("sauvegarde", -1, Genre::label, {152, 152, 379, 30});
  sauvegarde_->couleur = rgb(64, 40, 16);
  sauvegarde_->police.points = 7.5;  // the legend's two lines must fit its 30 pixels
  sauvegarde_->alignement = Alignement::centre;
  // Continue reacts to a plain click, while quit takes the press itself, since its answer depends
  // on the button.
  image("continuer", {54, 280, 234, 31}, "continuer").sur_clic = [this] { clic_continuer(); };
  image("fin", {350, 280, 197, 32}, "quitter").sur_appui = [this](const Appui& a) { appui_fin(a); };
  commentaire_ = &fenetre_.ajouter("commentaire", -1, Genre::label, {39, 344, 522, 39});
  commentaire_->couleur = BLEU;
  commentaire_->police.gras = true;
  commentaire_->alignement = Alignement::centre;
}

void BoiteOutils::activer() {
  // Must come before the title changes, or clic_continuer would restore the box's own title.
  j_.session().titre_fenetre = j_.titre();
  j_.titre(TITRE_BOITE);
  j_.afficher_litteral(ACCUEIL);
  commentaire_->texte = CONSIGNE;
  sauvegarde_->texte = LEGENDE;
  for (int k = 0; k < NB_EMPLACEMENTS; ++k) {
    // Every load slot is disabled first, so a slot whose file has gone cannot be pressed even
    // though its colour stays.
    charger_jeu_[k]->actif = false;
    // A slot whose file has gone keeps the look it had: only a file found changes it.
    if (emplacement_occupe(j_, k)) marquer_occupe(k);
  }
  montrer_apercus();
  // The cursor is kept inside the box until the player leaves it.
  j_.curseur().enfermer(fenetre_);
  j_.curseur().montrer();
}

// Used both on activation for each file found and after a successful save.
void BoiteOutils::marquer_occupe(int k) {
  sauver_jeu_[k]->couleur = ROUGE;
  charger_jeu_[k]->couleur = ROUGE;
  charger_jeu_[k]->actif = true;
  charger_jeu_[k]->texte = chiffre(k);
  j_.bureau().repeindre();
}

// First press of a two-press question: the cursor hides and stays on the control that asked.
void BoiteOutils::demander(Controle& c, bool clignoter, const std::string& son, const std::string& question) {
  j_.curseur().cacher();
  // Save and load slots blink for 200 ms to show the press was taken; the quit button does not.
  if (clignoter) {
    c.visible = false;
    j_.attendre(200);
    c.visible = true;
    j_.bureau().repeindre();
  }
  j_.son().jouer(son);
  remarque(question);
  j_.expliquer_le_doigt(fenetre_);
  // These two together make est_reponse treat the next press on c as the answer.
  j_.session().question_en_cours = 1;
  demandeur_ = &c;
  j_.curseur().confiner(c, fenetre_);
}

// Undoes demander: the cursor is freed within the window and no question is pending. The quit path
// passes false so the cursor stays hidden unless the player says no.
void BoiteOutils::recevoir_reponse(bool montrer) {
  j_.curseur().enfermer(fenetre_);
  if (montrer) j_.curseur().montrer();
  j_.session().question_en_cours = 0;
  j_.question_repondue();
  demandeur_ = nullptr;
}

void BoiteOutils::appui_sauver(int k, const Appui& a) {
  Controle& c = *sauver_jeu_[k];
  if (!est_reponse(c)) {
    // The ending blocks only a new question; an answer to a question already asked still goes
    // through.
    if (j_.session().jeu_termine) {
      remarque(FINI_SAUVER);
      return;
    }
    // For k = 2 this asks "Je sauve le jeu numéro 3 ?", followed by the buttons line.
    demander(c, true, "cc2", "Je sauve le jeu numéro " + chiffre(k) + " ?" + BOUTONS);
    return;
  }
  recevoir_reponse(true);
  if (a.bouton == GAUCHE) {
    j_.son().variante("f");
    remarque(SAUVER_ANNULE);
    j_.curseur().montrer();
    return;
  }
  sauver(k);
}

void BoiteOutils::sauver(int k) {
  // The slot turns red only once its file is really there.
  if (!ecrire_sauvegarde(j_, k)) {
    j_.son().variante("f");
    // The slot is checked again after the failed write, so the player learns whether an older game
    // is still there.
    remarque("Aïe ! Je n'ai pas pu sauver le jeu numéro " + chiffre(k) + " : le disque refuse d'écrire.\r" +
             (emplacement_occupe(j_, k) ? "L'ancienne sauvegarde de cet emplacement est intacte."
                                        : "Rien n'a été sauvé dans cet emplacement."));
    return;
  }
  j_.son().variante("m");
  marquer_occupe(k);
  // Brings in the new date and room under the slot.
  montrer_apercus();
  remarque("Le jeu numéro " + chiffre(k) + " est sauvé.\rOn fait quoi maintenant ?");
}

void BoiteOutils::appui_charger(int k, const Appui& a) {
  Controle& c = *charger_jeu_[k];
  if (!est_reponse(c)) {
    demander(c, true, "cc2", "Je recharge le jeu numéro " + chiffre(k) + " ?" + BOUTONS);
    return;
  }
  recevoir_reponse(true);
  if (a.bouton == GAUCHE) {
    j_.son().variante("f");
    remarque(CHARGER_ANNULE);
    j_.curseur().montrer();
    return;
  }
  charger(k);
}

void BoiteOutils::charger(int k) {
  // Three outcomes: refused, leaving the game untouched; loaded; or tampered, when the state was
  // applied but the score copies disagree.
  const ResultatLecture r = lire_sauvegarde(j_, k);
  if (r == ResultatLecture::refusee) {
    // Nothing was read into the game: stay in the box, and say why, without blaming the player.
    j_.son().variante("f");
    remarque(sauvegarde_abimee(k));
    return;
  }
  if (r == ResultatLecture::trafiquee) fichier_trafique_ = true;
  // The same steps return to the main window in clic_continuer and quitter.
  j_.session().retour_fenetre = 1;
  j_.retour_principale(fenetre_);
  // Zones are cleared before the loaded room is entered.
  j_.zones().effacer(0);
  j_.zones().supprimer();
  j_.entrer_salle(Entree::chargement);
  // The warning comes after the room is entered; the score is then zeroed, and afficher_score
  // shows that zero.
  if (fichier_trafique_) {
    fichier_trafique_ = false;
    j_.afficher_texte(695);
    e_.score = Pieces();
  }
  j_.afficher_score();
}

void BoiteOutils::clic_continuer() {
  if (j_.session().jeu_termine) {
    j_.son().variante("f");
    remarque(FINI_CONTINUER);
    return;
  }
  j_.son().jouer("cc2");
  // Puts back the title activer kept.
  j_.titre(j_.session().titre_fenetre);
  j_.session().retour_fenetre = 1;
  j_.retour_principale(fenetre_);
  j_.afficher_texte(694);
}

void BoiteOutils::appui_fin(const Appui& a) {
  // Not kept in a field, so it is looked up by name on each press.
  Controle& c = *fenetre_.trouver("fin");
  if (!est_reponse(c)) {
    demander(c, false, "s", std::string("Tu tiens vraiment à nous quitter ?") + BOUTONS_QUITTER);
    return;
  }
  // On yes the program ends; on no, the cursor is shown again below.
  recevoir_reponse(false);
  if (a.bouton == GAUCHE) {
    j_.son().jouer("r2");
    remarque(QUITTER_ANNULE);
    j_.curseur().montrer();
    return;
  }
  quitter();
}

// Returns to the main window and hides it, stops the sound and restores the screen mode from the
// session's width and height, then unwinds out through the exception.
void BoiteOutils::quitter() {
  j_.session().retour_fenetre = 1;
  j_.retour_principale(fenetre_);
  j_.bureau().cacher(j_.principale);
  j_.plateforme().arreter_son();
  j_.changer_mode_ecran(j_.session().largeur_ecran, j_.session().hauteur_ecran);
  throw FinDuProgramme{0};
}

}  // namespace

void installer_chargement(Jeu& j) {
  // The box lives in possessions, which keeps the raw pointer captured by montrer_chargement valid
  // for as long as j.secondaires holds it.
  auto boite = std::make_shared<BoiteOutils>(j);
  j.secondaires.montrer_chargement = [b = boite.get()] { b->montrer(); };
  j.secondaires.possessions.push_back(std::move(boite));
}

}  // namespace vorgal
