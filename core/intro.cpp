#include <cmath>

#include "core/jeu.h"

namespace vorgal {

void Jeu::changer_mode_ecran(float largeur, float hauteur) {
  // The backend keeps the desktop's mode and records the request; a refusal is ignored.
  p_.changer_mode(static_cast<int>(std::lround(largeur)), static_cast<int>(std::lround(hauteur)));
}

void Jeu::creer_intro() {
  intro.fond = planches_.charger("intro");
  auto passe = [this](const Appui&) { passer_ = 1; };
  intro.sur_appui_fond = passe;
  auto image = [&](const char* nom, Rect r, bool pressable) {
    Controle& c = intro.ajouter(nom, -1, Genre::image, r);
    c.image = planches_.charger(nom);
    c.visible = false;
    if (pressable) c.sur_appui = passe;
    return &c;
  };
  Controle& t = intro.ajouter("texte", -1, Genre::label, {10, 208, 581, 54});
  t.couleur = rgb(0, 255, 0);
  t.police = {12, true};
  t.alignement = Alignement::centre;
  t.sur_appui = passe;
  intro_texte_ = &t;
  // Wider than the original 187 x 13: our sans font sets this caption a little wider.
  Controle& clic = intro.ajouter("clic", -1, Genre::label, {180, 3, 240, 16});
  clic.texte = "Un clic pour commencer le jeu...";
  clic.couleur = rgb(0, 255, 255);
  clic.police = {8.25, true};
  clic.alignement = Alignement::centre;
  image("vorg", {274, 300, 114, 159}, false);
  image("titr", {104, 86, 393, 121}, true);
  image("ravelunde", {197, 222, 206, 34}, true);
  image("vestin", {33, 357, 164, 56}, true);
  image("colmet", {395, 357, 185, 56}, true);
  intro.sur_charger = [this] {
    const auto [w, h] = p_.taille_ecran();
    session_.largeur_ecran = static_cast<float>(w);
    session_.hauteur_ecran = static_cast<float>(h);
    changer_mode_ecran(800, 600);
  };
  intro.sur_activer = [this] { activer_intro(); };
}

std::uint64_t Jeu::ecrire_ligne(Controle& label, const std::string& ligne) {
  // A press during the typing is the one the scene waits for: it is kept, to cut the typing short.
  constexpr auto GARDES = Bureau::Appuis::gardes;
  constexpr int LENT_MS = 50, RAPIDE_MS = 15;
  if (passer_ == 0) bureau_.attendre(1000, GARDES);
  label.texte.clear();
  const std::uint64_t debut = p_.millisecondes();
  if (passer_ != 0) return debut;
  const Reglages::Lecture allure = reglages_.lecture;
  if (allure == Reglages::Lecture::immediate) {
    label.texte = ligne;
    bureau_.repeindre();
  }
  for (std::size_t i = 0; i < ligne.size() && allure != Reglages::Lecture::immediate;) {
    laisser_passer();
    if (hasard_.entier(2) == 0) son_.jouer("s0");
    if (passer_ == 1) return debut;
    // One letter is one UTF-8 sequence, never half of one.
    std::size_t n = 1;
    while (i + n < ligne.size() && (static_cast<unsigned char>(ligne[i + n]) & 0xC0) == 0x80) ++n;
    label.texte += ligne.substr(i, n);
    i += n;
    bureau_.attendre(allure == Reglages::Lecture::lente ? LENT_MS : RAPIDE_MS, GARDES);
    laisser_passer();
  }
  // A line that came quicker stays up as long as one typed letter by letter: the time saved is
  // reading time, not a shorter story.
  if (allure != Reglages::Lecture::lente && passer_ == 0) {
    const auto lent = static_cast<std::uint64_t>(LENT_MS) * static_cast<std::uint64_t>(lettres(ligne));
    const std::uint64_t passe = p_.millisecondes() - debut;
    if (passe < lent) bureau_.attendre(static_cast<int>(lent - passe), GARDES);
  }
  return debut;
}

void Jeu::activer_intro() {
  auto montrer = [this](const char* nom) {
    intro.trouver(nom)->visible = true;
    bureau_.repeindre();
  };
  // Between the lines too, a press skips the story.
  auto pause = [this](int ms) {
    if (passer_ == 0) bureau_.attendre(ms, Bureau::Appuis::gardes);
  };
  curseur_.enfermer(intro);
  curseur_.cacher();
  if (passer_ == 0) {
    ecrire_ligne(*intro_texte_, "C'était avant... la vie s'écoulait paisiblement...");
    pause(500);
  }
  intro_texte_->couleur = rgb(255, 255, 0);
  if (passer_ == 0)
    ecrire_ligne(*intro_texte_, "Puis vint le sorcier Vorgal qui sema la désolation dans cette paisible contrée...");
  montrer("vorg");
  if (passer_ == 0) son_.jouer("dd0");
  pause(2000);
  if (passer_ == 0) ecrire_ligne(*intro_texte_, "Il ne reste plus que toi pour contrer sa terrible malédiction.");
  pause(500);
  intro_texte_->couleur = rgb(0, 255, 0);
  if (passer_ == 0) ecrire_ligne(*intro_texte_, "Retrouve-le et... détruis-le !");
  pause(500);
  if (passer_ == 0) ecrire_ligne(*intro_texte_, "Tu es notre dernier espoir !");
  pause(500);
  intro_texte_->visible = false;
  intro.trouver("clic")->visible = false;
  son_.jouer("m3");
  montrer("titr");
  attendre(800);
  montrer("ravelunde");
  attendre(1000);
  curseur_.liberer();
  son_.jouer("m2");
  intro.trouver("vestin")->visible = true;
  montrer("colmet");
  attendre(1000);
  // The garden answers only the presses made once it is on screen.
  bureau_.oublier_entrees();
  bureau_.montrer(principale);
  bureau_.cacher(intro);
  // The intro is never shown again: its pictures can go.
  intro.fond.reset();
  for (const auto& c : intro.controles()) c->image.reset();
}

}  // namespace vorgal
