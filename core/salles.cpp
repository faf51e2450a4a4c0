#include "core/jeu.h"

namespace vorgal {

namespace {
const char* const NOMS_RETOUR[] = {"devant le Manoir de Vorgal", "dans le Salon du Manoir"};
// What the companion says when a passage leads beyond the rooms this game holds.
const char* const HORS_JEU =
    "Hé, doucement ! Par là, c'est une autre partie du Manoir, et elle ne nous est pas ouverte... On reste ici.";

int trois_chiffres(const std::string& s, std::size_t pos) {
  return (s[pos] - '0') * 100 + (s[pos + 1] - '0') * 10 + (s[pos + 2] - '0');
}
}  // namespace

void Jeu::entrer_salle() {
  Etat& e = etat_;
  e.sortie_possible = e.salle != 1 ? 1 : 0;
  switch (e.salle) {
    case 1:
      e.salle_retour = 0;
      break;
    case 2:
    case 3:
      e.salle_retour = 1;
      e.nom_salle_retour = NOMS_RETOUR[0];
      break;
    case 4:
      e.salle_retour = 3;
      e.nom_salle_retour = NOMS_RETOUR[1];
      break;
    default:
      break;
  }
  dessiner_salle(e.salle, 696 + e.salle);
  liberer_curseur();
}

void Jeu::dessiner_salle(int n, int t) {
  if (n < 1 || n > 4) return;  // only the four rooms have a picture and zones
  // Each room picture is decoded once; entering a room again reuses it.
  auto& img = pictures_salles_[static_cast<std::size_t>(n)];
  if (!img) img = charger((n < 10 ? "0" : "") + std::to_string(n)).value_or(Image(LARGEUR_CANEVAS, HAUTEUR_CANEVAS, NOIR));
  decor_ = *img;
  principale.fond = decor_;
  // The previous room's zones go whatever zones_a_effacer says: a room
  // entered again over its own zones (the main window's activation) must not stack them.
  supprimer_zones();
  etat_.nb_zones = 0;
  titre(titre_jeu + " : " + modules()[n].titre);
  sac->image = cellule_objets({0, 0, 46, 50});
  afficher_score();
  effacer_zone(0);
  const std::string& s = etat_.zones_salles[static_cast<std::size_t>(n)];
  const std::size_t nb = s.size() / 12;
  for (std::size_t k = 0; k < nb; ++k) {
    if (k > 0) {
      Controle& z = principale.ajouter("zone", static_cast<int>(k), Genre::image, {});
      // New zones go in front of the older ones, under the labels that came with the window.
      z.sur_appui = [this, &z](const Appui& a) { clic_zone(z, a); };
      zones_.push_back(&z);
      ++etat_.nb_zones;
    }
    const std::size_t p = 12 * k;
    const int x1 = trois_chiffres(s, p), y1 = trois_chiffres(s, p + 3);
    const int x2 = trois_chiffres(s, p + 6), y2 = trois_chiffres(s, p + 9);
    Controle& z = *zones_[k];
    z.r = {x1, y1, x2 - x1, y2 - y1};
    z.visible = true;
  }
  afficher_texte(t);
  laisser_passer();
  dessiner_scene();
  if (etat_.sortie_possible > 0) ouvrir_sortie();
  else sortie->image.reset();
  etat_.zones_a_effacer = 0;
}

void Jeu::dessiner_scene() {
  const int s = etat_.salle;
  if (s < 1 || s > 4 || !modules()[s].scene) return;
  modules()[s].scene(*this);
}

void Jeu::supprimer_zones() {
  while (zones_.size() > 1) {
    principale.supprimer(*zones_.back());
    zones_.pop_back();
  }
}

void Jeu::question_passage(int bouton, int q, int z, int t, int d) {
  Etat& e = etat_;
  if (e.question_en_cours == 0) {
    jouer_son("pp");
    cacher_curseur();
    if (q < 1) afficher_litteral("On monte donc l'escalier... Pas de pitié pour mes rhumatismes ?");
    else afficher_texte(q);
    afficher_litteral(textes->texte + "\rNON = Bouton Gauche   OUI = Bouton Droit");
    e.question_en_cours = 1;
    bloquer_curseur_zone(z);
    return;
  }
  liberer_curseur();
  e.question_en_cours = 0;
  if (bouton != GAUCHE) {
    if (d < 1 || d > 4) {
      // Rooms beyond these four are not part of this game: stay, and say so.
      afficher_litteral(HORS_JEU);
      son_hasard("f");
    } else {
      couleur_textes(BLEU);
      e.salle = static_cast<std::uint8_t>(d);
      fermer_sortie();
      effacer_zone(0);
      e.zones_a_effacer = 1;
      entrer_salle();
    }
  } else {
    afficher_texte(t);
    son_hasard("f");
  }
  montrer_curseur();
}

bool Jeu::zone_existe(int k) const { return k >= 0 && k < static_cast<int>(zones_.size()); }

Controle& Jeu::zone(int k) {
  // Scripts only name zones of the current room; an unknown index falls on zone 0.
  return *zones_[zone_existe(k) ? static_cast<std::size_t>(k) : 0];
}

void Jeu::zone_devant(int k) { principale.devant(zone(k)); }
void Jeu::zone_derriere(int k) { principale.derriere(zone(k)); }
void Jeu::effacer_zone(int k) { zone(k).image.reset(); }
void Jeu::montrer_zone(int k, bool montrer) { zone(k).visible = montrer; }
void Jeu::placer_zone(int k, int x, int y) {
  zone(k).r.x = x;
  zone(k).r.y = y;
}
void Jeu::dimensionner_zone(int k, int w, int h) {
  zone(k).r.w = w;
  zone(k).r.h = h;
}

}  // namespace vorgal
