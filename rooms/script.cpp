#include "rooms/script.h"

namespace vorgal {

void clic_salle(Jeu& j, const Salle& s, int index, int bouton, float x, float y) {
  Script sc(j, index, bouton, x, y);
  j.cacher_curseur();
  if (j.etat().objet_en_main != 0) {
    if (s.utiliser) s.utiliser(sc);
    if (sc.fini) return;
    if (!sc.fait && !sc.repondu) {
      j.afficher_texte(61 + j.hasard().entier(5));
      j.son_hasard("f");
    }
  } else {
    j.son_clic();
    bool decor = false;
    for (const Plage& p : s.decors)
      if (index >= p.premier && index <= p.dernier) {
        sc.texte(index + p.decalage);
        decor = true;
        break;
      }
    if (!decor && s.regarder) s.regarder(sc);
    if (sc.fini) return;
  }
  j.etat().objet_en_main = 0;
  if (!s.curseur_a_la_fin || s.curseur_a_la_fin(j)) j.montrer_curseur();
  if (sc.fait) j.petit_bonus();
}

}  // namespace vorgal
