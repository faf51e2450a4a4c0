#include "core/jeu.h"
#include "core/noms.h"

namespace vorgal {

namespace {
const char* const NOMS_RETOUR[] = {"devant le Manoir de Vorgal", "dans le Salon du Manoir",
                                   "dans la Bibliothèque de Vorgal"};
// What the companion says when a passage leads beyond the rooms this game holds.
const char* const HORS_JEU =
    "Hé, doucement ! Par là, c'est une autre partie du Manoir, et elle ne nous est pas ouverte... On reste ici.";

int trois_chiffres(const std::string& s, std::size_t pos) {
  return (s[pos] - '0') * 100 + (s[pos + 1] - '0') * 10 + (s[pos + 2] - '0');
}
}  // namespace

void Jeu::entrer_salle(Entree comment) {
  Etat& e = etat_;
  // Vorgal's world has no way back: Portilias's Door shuts behind the player.
  e.sortie_possible = e.salle != salle::DEVANT_MAISON && e.salle != salle::MONDE ? 1 : 0;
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
    case 5:
      e.salle_retour = 4;
      e.nom_salle_retour = NOMS_RETOUR[2];
      break;
    case 8:
      e.salle_retour = 3;
      e.nom_salle_retour = NOMS_RETOUR[1];
      break;
    default:
      break;
  }
  const ModuleSalle* m = module(e.salle);
  dessiner_salle(e.salle, m && m->texte_entree ? m->texte_entree(e, comment) : 696 + e.salle);
  curseur_.liberer();
}

void Jeu::dessiner_salle(int n, int t) {
  if (!salle::existe(n)) return;  // only the rooms this game holds have a picture and zones
  principale.fond = planches_.poser_salle(n);
  // The previous room's zones go whatever zones_a_effacer says: a room
  // entered again over its own zones (the main window's activation) must not stack them.
  zones_.supprimer();
  etat_.nb_zones = 0;
  const ModuleSalle* m = module(n);
  titre(titre_jeu + " : " + (m ? m->titre : ""));
  sac->image = planches_.cellule_objets({0, 0, 46, 50});
  afficher_score();
  zones_.effacer(0);
  const std::string& s = etat_.zones_salles[static_cast<std::size_t>(n)];
  const std::size_t nb = s.size() / 12;
  for (std::size_t k = 0; k < nb; ++k) {
    if (k > 0) {
      // New zones go in front of the older ones, under the labels that came with the window.
      Controle& z = zones_.ajouter(static_cast<int>(k));
      z.sur_appui = [this, &z](const Appui& a) { clic_zone(z, a); };
      ++etat_.nb_zones;
    }
    const std::size_t p = 12 * k;
    const int x1 = trois_chiffres(s, p), y1 = trois_chiffres(s, p + 3);
    const int x2 = trois_chiffres(s, p + 6), y2 = trois_chiffres(s, p + 9);
    Controle& z = zones_.zone(static_cast<int>(k));
    z.r = {x1, y1, x2 - x1, y2 - y1};
    z.visible = true;
  }
  afficher_texte(t);
  laisser_passer();
  dessiner_scene();
  if (etat_.sortie_possible > 0)
    animations_.ouvrir_porte(*sortie);
  else
    sortie->image.reset();
  etat_.zones_a_effacer = 0;
}

void Jeu::dessiner_scene() {
  const ModuleSalle* m = module(etat_.salle);
  if (!m || !m->scene) return;
  m->scene(*this);
}

const ModuleSalle* Jeu::module(int salle) const {
  if (salle < 1 || static_cast<std::size_t>(salle) >= salles_.size()) return nullptr;
  return &salles_[static_cast<std::size_t>(salle)];
}

void Jeu::question_passage(int bouton, int q, int z, int t, int d) {
  Etat& e = etat_;
  if (e.question_en_cours == 0) {
    son_.jouer("pp");
    curseur_.cacher();
    if (q < 1)
      afficher_litteral("On monte donc l'escalier... Pas de pitié pour mes rhumatismes ?");
    else
      afficher_texte(q);
    afficher_litteral(textes->texte + "\rNON = Bouton Gauche   OUI = Bouton Droit");
    e.question_en_cours = 1;
    zones_.confiner_curseur(z);
    return;
  }
  curseur_.liberer();
  e.question_en_cours = 0;
  if (bouton != GAUCHE) {
    if (!salle::existe(d)) {
      // Rooms beyond these are not part of this game: stay, and say so.
      afficher_litteral(HORS_JEU);
      son_.variante("f");
    } else {
      couleur_textes(BLEU);
      e.salle = static_cast<std::uint8_t>(d);
      animations_.fermer_porte(*sortie);
      zones_.effacer(0);
      e.zones_a_effacer = 1;
      entrer_salle();
    }
  } else {
    afficher_texte(t);
    son_.variante("f");
  }
  curseur_.montrer();
}

}  // namespace vorgal
