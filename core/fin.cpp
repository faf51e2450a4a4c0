// The closing window, in the manner of the intro: Vorgal's defeat told in typed lines, the
// coins gathered, the credits, then a new game or the end of the program.
#include <string_view>

#include "core/jeu.h"
#include "core/noms.h"

namespace vorgal {

namespace {
constexpr int PREMIERE_LIGNE = 680, DERNIERE_LIGNE = 685;
constexpr std::string_view PIECES = "{pièces}";
}  // namespace

void Jeu::creer_fin() {
  // Its picture comes when the window does (montrer_fin): a browser may still be fetching it at the start.
  auto passe = [this](const Appui&) { passer_ = 1; };
  fin.sur_appui_fond = passe;
  Controle& t = fin.ajouter("texte", -1, Genre::label, {10, 208, 581, 54});
  t.couleur = rgb(0, 255, 0);
  t.police = {12, true};
  t.alignement = Alignement::centre;
  t.sur_appui = passe;
  fin_texte_ = &t;
  fin_suite_ = &ajouter_signe(fin, {200, 268, 200, 20});  // under the line
  auto image = [&](const char* nom, Rect r) -> Controle& {
    Controle& c = fin.ajouter(nom, -1, Genre::image, r);
    c.visible = false;
    return c;
  };
  // The credits sit lower than in the intro: Alvus, on the garden wall, stays in sight above them.
  image("vestin", {33, 390, 164, 56});
  image("colmet", {395, 390, 185, 56});
  image("rejouer", {130, 296, 160, 32}).sur_clic = [this] { rejouer(); };
  image("quitter_fin", {310, 296, 160, 32}).sur_clic = [this] {
    p_.arreter_son();
    changer_mode_ecran(session_.largeur_ecran, session_.hauteur_ecran);
    throw FinDuProgramme{0};
  };
  fin.sur_activer = [this] { activer_fin(); };
}

void Jeu::montrer_fin() {
  session_.jeu_termine = 1;
  session_.objet_en_main = 0;
  passer_ = 0;
  // The pictures are loaded when the window comes up: the intro's credits were freed after the intro.
  for (const char* nom : {"vestin", "colmet", "rejouer", "quitter_fin"})
    fin.trouver(nom)->image = planches_.charger(nom);
  if (!fin.fond) fin.fond = planches_.charger("final");
  titre(titre_jeu);
  bureau_.montrer(fin);
}

void Jeu::activer_fin() {
  curseur_.enfermer(fin);
  curseur_.cacher();
  son_.jouer("pppp");
  // Each line stays until the player goes on: a press while it types shows the rest of it.
  for (int id = PREMIERE_LIGNE; id <= DERNIERE_LIGNE; ++id) {
    std::string ligne = dialogues().texte(id);
    if (const auto p = ligne.find(PIECES); p != std::string::npos) ligne.replace(p, PIECES.size(), etat_.score.texte());
    if (id == DERNIERE_LIGNE) son_.variante("r");
    passer_ = 0;
    const std::uint64_t depuis = ecrire_ligne(*fin_texte_, ligne);
    fin_texte_->texte = ligne;
    bureau_.repeindre();
    // The thanks stay with the credits and the buttons.
    if (id < DERNIERE_LIGNE) lire_puis_continuer(fin, *fin_suite_, ligne, depuis);
  }
  for (const char* nom : {"vestin", "colmet", "rejouer", "quitter_fin"}) fin.trouver(nom)->visible = true;
  bureau_.repeindre();
  curseur_.montrer();
}

// A new game in the same run: every flag goes back to zero, those a new game otherwise keeps too,
// so that the glass prison holds its animal again.
void Jeu::rejouer() {
  initialiser_partie();
  for (std::size_t k = 115; k < etat_.drapeaux.size(); ++k) etat_.drapeaux[k] = 0;
  session_.jeu_termine = 0;
  session_.objet_en_main = 0;
  session_.retour_fenetre = 0;
  curseur_.liberer();
  bureau_.cacher(fin);
}

}  // namespace vorgal
