#include "core/jeu.h"
#include "core/noms.h"

namespace vorgal {

void Jeu::entrer_salle(Entree comment) {
  Etat& e = etat_;
  const ModuleSalle* m = module(e.salle);
  if (!m) return;  // a state always holds one of the game's rooms: the loader refuses any other
  dessiner_salle(*m, m->texte_selon_etat ? m->texte_selon_etat(e, comment) : m->texte_entree);
  curseur_.liberer();
}

void Jeu::dessiner_salle(const ModuleSalle& m, int t) {
  principale.fond = planches_.poser_salle(m.numero);
  // The previous room's zones go: a room entered again over its own zones (the main window's
  // activation) must not stack them.
  zones_.supprimer();
  session_.nb_zones = 0;
  titre(titre_jeu + " : " + m.titre);
  sac->image = planches_.cellule_objets({0, 0, 46, 50});
  afficher_score();
  zones_.effacer(0);
  for (std::size_t k = 0; k < m.zones.size(); ++k) {
    if (k > 0) {
      // New zones go in front of the older ones, under the labels that came with the window.
      Controle& z = zones_.ajouter(static_cast<int>(k));
      z.sur_appui = [this, &z](const Appui& a) { clic_zone(z, a); };
      ++session_.nb_zones;
    }
    Controle& z = zones_.zone(static_cast<int>(k));
    z.r = m.zones[k];
    z.visible = true;
  }
  afficher_texte(t);
  laisser_passer();
  dessiner_scene();
  if (module(m.retour))
    animations_.ouvrir_porte(*sortie);
  else
    sortie->image.reset();
}

void Jeu::dessiner_scene() {
  const ModuleSalle* m = module(etat_.salle);
  if (!m || !m->scene) return;
  m->scene(*this);
}

const ModuleSalle* Jeu::salle_de_retour() const {
  const ModuleSalle* m = module(etat_.salle);
  return m ? module(m->retour) : nullptr;
}

const ModuleSalle* Jeu::module(int salle) const { return trouver_salle(salles_, salle); }

void Jeu::question_passage(int bouton, int q, int z, int t, int d) {
  Etat& e = etat_;
  if (session_.question_en_cours == 0) {
    son_.jouer("pp");
    curseur_.cacher();
    if (q < 1)
      afficher_litteral("On monte donc l'escalier... Pas de pitié pour mes rhumatismes ?");
    else
      afficher_texte(q);
    afficher_litteral(textes->texte + "\rNON = Bouton Gauche   OUI = Bouton Droit");
    expliquer_le_doigt(principale);
    session_.question_en_cours = 1;
    zones_.confiner_curseur(z);
    return;
  }
  curseur_.liberer();
  session_.question_en_cours = 0;
  question_repondue();
  if (bouton != GAUCHE) {
    couleur_textes(BLEU);
    e.salle = static_cast<std::uint8_t>(d);
    animations_.fermer_porte(*sortie);
    zones_.effacer(0);
    entrer_salle();
  } else {
    afficher_texte(t);
    son_.variante("f");
  }
  curseur_.montrer();
}

}  // namespace vorgal
