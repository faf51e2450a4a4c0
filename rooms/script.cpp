/*
 * Implements the Script verbs that room tables use (strips, toggles, hiding places, finds and
 * entry scenes, each read against the progress flags) and the click procedure every room shares.
 * clic_salle builds one Script per press, hides the cursor and sends it to the room's use or look
 * branch; what the branch set in fait, repondu and fini then decides the fallback remark, the
 * emptied hand, the cursor and the small bonus.
 */
#include "rooms/script.h"

namespace vorgal {

void Script::image(const Bande& b, int z, int k) {
  // Digit k names images[k - premiere]: with premiere 1, digit 3 draws images[2].
  const Piece& p = b.images[static_cast<std::size_t>(k - b.premiere)];
  if (b.a_la_taille) taille(z, p.largeur(), p.hauteur());
  dessiner(p, z, b.trace);
}

void Script::jouer(const Bande& b, int z, std::string_view sequence, const std::function<void()>& pause) {
  for (const char c : sequence) {
    image(b, z, c - '0');
    pause();
  }
}

void Script::basculer(const Bascule& b) {
  // Flag 0 turns the zone on and sets 1; any other value turns it off and sets 0.
  if (d[b.drapeau] == 0) {
    d[b.drapeau] = 1;
    piece(b.piece, b.zone);
    texte(b.texte_allume);
    if (b.son_allume) son(b.son_allume);
  } else {
    d[b.drapeau] = 0;
    effacer(b.zone);
    texte(b.texte_eteint);
    if (b.son_eteint) son(b.son_eteint);
  }
}

void Script::fouiller(const Cachette& c) {
  if (d[c.drapeau] != 0) {
    texte(c.texte_vide);
    if (c.son_vide) son(c.son_vide);
    return;
  }
  d[c.drapeau] = 1;
  if (c.fouillee) piece(*c.fouillee, c.zone);
  pieces(c.pieces);
  texte(c.texte_trouve);
  ramasser_pieces();
}

void Script::trouver(const Trouvaille& t) {
  const int etat = d[t.drapeau];
  if (etat == 0) {
    texte(t.texte_avant);
    if (t.son_avant) son(t.son_avant);
  } else if (etat == 1 && t.reste) {
    prendre(t.drapeau, 2, *t.reste, t.zone, t.texte_pris, t.objet);
  } else if (etat == 1) {
    prendre(t.drapeau, 2, t.texte_pris, t.objet);
  } else {
    texte(t.texte_apres);
  }
}

void Script::scene(std::span<const Ligne> lignes) {
  for (const Ligne& l : lignes) {
    const int v = d[l.drapeau];
    // Any test other than the first three is au_moins, v >= valeur.
    const bool oui = l.test == Si::egal        ? v == l.valeur
                     : l.test == Si::different ? v != l.valeur
                     : l.test == Si::moins_que ? v < l.valeur
                                               : v >= l.valeur;
    if (oui) dessiner(l.piece, l.zone, l.trace);
  }
}

void clic_salle(Jeu& j, const Salle& s, int index, int bouton, float x, float y) {
  Script sc(j, index, bouton, x, y);
  j.curseur().cacher();
  if (j.session().objet_en_main != 0) {
    if (s.utiliser) s.utiliser(sc);
    // fini skips emptying the hand, showing the cursor and the bonus.
    if (sc.fini) return;
    if (!sc.fait && !sc.repondu) {
      // A use that nothing answered gets one of five remarks, 61 to 65.
      j.afficher_texte(61 + j.hasard().entier(5));
      j.son().variante("f");
    }
  } else {
    j.son().clic();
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
  j.session().objet_en_main = 0;
  // The room's rule can keep the cursor hidden; without one it is shown again.
  if (!s.curseur_a_la_fin || s.curseur_a_la_fin(j)) j.curseur().montrer();
  if (sc.fait) j.petit_bonus();
}

}  // namespace vorgal
