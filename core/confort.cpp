// What makes the game easier to play: the companion's voice, the volume, the zones shown
// while the space bar is held, and the settings that keep them between games.
#include <algorithm>

#include "core/indices.h"
#include "core/jeu.h"

namespace vorgal {

namespace {
constexpr Pixel TRAIT_CLAIR = rgb(255, 236, 120), TRAIT_SOMBRE = rgb(40, 28, 10);
// How long the volume or voice level stays over the play area, at least.
constexpr std::uint64_t DUREE_NIVEAU_MS = 1200;

// A frame of two lines, light outside and dark inside, readable on any picture.
void cadre(Image& im, Rect r) {
  const Rect a = intersection(r, {0, 0, im.largeur(), im.hauteur()});
  if (a.w < 3 || a.h < 3) return;
  for (int i = 0; i < 2; ++i) {
    const Pixel p = i == 0 ? TRAIT_CLAIR : TRAIT_SOMBRE;
    const int x1 = a.x + i, y1 = a.y + i, x2 = a.x + a.w - 1 - i, y2 = a.y + a.h - 1 - i;
    for (int x = x1; x <= x2; ++x) im.set(x, y1, p), im.set(x, y2, p);
    for (int y = y1; y <= y2; ++y) im.set(x1, y, p), im.set(x2, y, p);
  }
}
}  // namespace

std::string a_dire(const std::string& texte) {
  std::string s;
  for (const char c : texte) {
    if (c != '\r' && c != '|' && c != '\n') {
      s += c;
      continue;
    }
    // A line break is a pause: a full stop unless the line already ended on one.
    while (!s.empty() && s.back() == ' ') s.pop_back();
    if (!s.empty() && std::string_view(".!?:;,").find(s.back()) == std::string_view::npos) s += '.';
    s += ' ';
  }
  return s;
}

namespace {
constexpr Pixel BULLE_FOND = rgb(246, 236, 206), BULLE_ENCRE = rgb(70, 34, 18);
constexpr const char* BULLE = "doigt";
}  // namespace

void Jeu::expliquer_le_doigt(Fenetre& f) {
  if (session_.doigt_explique || !p_.tactile()) return;
  session_.doigt_explique = true;
  Controle* b = f.trouver(BULLE);
  // Low in the window, above the text line and below the toolbox's buttons, so the question stays in view.
  if (!b) b = &f.ajouter(BULLE, -1, Genre::label, {132, f.r.h == 450 ? 330 : 322, 406, 68});
  b->texte = textes_.texte(texte::DOIGT);
  b->fond = BULLE_FOND;
  b->couleur = BULLE_ENCRE;
  b->police = {10, true};
  b->alignement = Alignement::centre;
  b->couche = 1;
  b->traverse = true;  // a finger on it still answers the question under it
  b->visible = true;
  bulle_doigt_ = b;
  f.devant(*b);
  bureau_.repeindre();
}

void Jeu::question_repondue() {
  if (!bulle_doigt_ || !bulle_doigt_->visible) return;
  bulle_doigt_->visible = false;
  bureau_.repeindre();
}

void Jeu::dire(const std::string& texte) {
  if (reglages_.voix && !texte.empty()) p_.parler(a_dire(texte));
}

void Jeu::touche_principale(const Evenement& e) {
  if (e.repetition) return;
  switch (e.touche) {
    case touches::ESPACE:
      if (session_.question_en_cours == 0 && bureau_.active() == &principale) montrer_contours(true);
      return;
    case 'V':
      reglages_.voix = !reglages_.voix;
      if (reglages_.voix)
        p_.parler("Voix activée !");
      else
        p_.taire();
      montrer_niveau(reglages_.voix ? "Voix : activée" : "Voix : coupée");
      break;
    case touches::PLUS:
    case touches::MOINS: {
      const int pas = e.touche == touches::PLUS ? Reglages::PAS_VOLUME : -Reglages::PAS_VOLUME;
      reglages_.volume = std::clamp(reglages_.volume + pas, 0, Reglages::VOLUME_MAX);
      reglages_.muet = false;
      appliquer_volume();
      montrer_niveau("Volume : " + std::to_string(reglages_.volume) + " %");
      break;
    }
    case 'M':
      reglages_.muet = !reglages_.muet;
      appliquer_volume();
      montrer_niveau(reglages_.muet ? "Son coupé" : "Volume : " + std::to_string(reglages_.volume) + " %");
      break;
    case 'H':
      if (session_.question_en_cours == 0 && bureau_.active() == &principale) donner_indice();
      return;
    case touches::F1:
      if (session_.question_en_cours == 0 && session_.objet_en_main == 0 && secondaires.montrer_aide)
        secondaires.montrer_aide();
      return;
    default:
      return;
  }
  garder_reglages();
}

void Jeu::donner_indice() {
  const auto indice = indices::pour(etat_, salles_);
  couleur_textes(BLEU);
  if (!indice) {
    afficher_texte(texte::SANS_INDICE);
    return;
  }
  if (indice->rang == indices_.rang) {
    indices_.niveau = std::min(indices_.niveau + 1, 2);
  } else {
    indices_.rang = indice->rang;
    indices_.niveau = 0;
  }
  indices_.offert = true;  // asked for: no need to offer one for this stall
  afficher_texte(indice->textes[static_cast<std::size_t>(indices_.niveau)]);
}

// A press that changed no flag of the chains and no pocket since the last that did counts; after
// many, the offer comes, once.
bool Jeu::offrir_un_indice(bool ici) {
  constexpr int APPUIS_AVANT_L_OFFRE = 30;
  const auto& d = static_cast<const Drapeaux::Tableau&>(etat_.drapeaux);
  const auto& p = static_cast<const Poches::Tableau&>(etat_.poches);
  bool progres = p != indices_.poches;
  for (std::size_t k = 0; k < d.size() && !progres; ++k)
    progres = d[k] != indices_.drapeaux[k] && indices::de_chaine(k, salles_);
  if (progres) {
    indices_.drapeaux = d, indices_.poches = p;
    indices_.appuis_sans_progres = 0;
    indices_.offert = false;
    return false;
  }
  if (indices_.offert || ++indices_.appuis_sans_progres < APPUIS_AVANT_L_OFFRE || !ici) return false;
  indices_.offert = true;
  return true;
}

void Jeu::touche_relachee_principale(const Evenement& e) {
  if (e.touche == touches::ESPACE) montrer_contours(false);
}

void Jeu::montrer_contours(bool montrer) {
  if (!montrer) {
    if (!contours->visible) return;
    contours->visible = false;
    bureau_.repeindre();
    return;
  }
  Image im(contours->r.w, contours->r.h, TRANSPARENT);
  for (int k = 0; zones_.existe(k); ++k)
    if (const Controle& z = zones_.zone(k); z.montre()) cadre(im, z.ecran());
  contours->image = std::move(im);
  contours->visible = true;
  principale.devant(*contours);  // a room's piece brought forward would cover it
  bureau_.repeindre();
}

void Jeu::montrer_niveau(const std::string& texte) {
  niveau_son->texte = texte;
  niveau_son->visible = true;
  principale.devant(*niveau_son);
  niveau_depuis_ = p_.millisecondes();
  bureau_.repeindre();
}

void Jeu::cacher_niveau(bool tout_de_suite) {
  if (!niveau_son->visible) return;
  if (!tout_de_suite && p_.millisecondes() - niveau_depuis_ < DUREE_NIVEAU_MS) return;
  niveau_son->visible = false;
  bureau_.repeindre();
}

void Jeu::appliquer_volume() { p_.volume(reglages_.muet ? 0 : reglages_.volume); }

void Jeu::charger_reglages() {
  const auto dossier = p_.dossier_reglages();
  if (dossier.empty()) return;
  reglages_ = analyser_reglages(p_.lire_fichier(dossier / "reglages.txt", Reglages::TAILLE_MAX_FICHIER).value_or(""));
  appliquer_volume();
  if (reglages_.plein_ecran || reglages_.largeur > 0)
    p_.disposer_fenetre(reglages_.plein_ecran, reglages_.largeur, reglages_.hauteur);
}

void Jeu::garder_reglages() {
  const auto dossier = p_.dossier_reglages();
  if (dossier.empty()) return;
  reglages_.plein_ecran = p_.plein_ecran();
  const auto [l, h] = p_.taille_fenetre();
  if (l > 0 && h > 0) reglages_.largeur = l, reglages_.hauteur = h;
  // A settings file that cannot be written costs the player nothing but the settings: it is let go.
  std::error_code err;
  std::filesystem::create_directories(dossier, err);
  p_.ecrire_fichier(dossier / "reglages.txt", composer_reglages(reglages_));
}

}  // namespace vorgal
