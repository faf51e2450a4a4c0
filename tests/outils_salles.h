#pragma once
// What the room tests share: the pockets, the score, what a zone should show, the sounds.
#include <algorithm>
#include <cctype>
#include <string>

#include "core/noms.h"
#include "partie.h"
#include "rooms/pieces.h"

namespace vorgal::test {

inline const std::string QUESTION = "\rNON = Bouton Gauche   OUI = Bouton Droit";

inline std::int64_t score(Partie& p) { return p.etat().score.entier(); }
inline void pieces(Partie& p, int n) {
  p.etat().score = Pieces::entieres(n);
  p.jeu.afficher_score();
}

inline bool en_poche(Partie& p, int objet) {
  const auto& v = p.etat().poches;
  return std::find(v.begin(), v.end(), objet) != v.end();
}
inline int poche_de(Partie& p, int objet) {
  const auto& v = p.etat().poches;
  const auto it = std::find(v.begin(), v.end(), objet);
  EXPECT_NE(it, v.end()) << "object " << objet << " is in no pocket";
  return static_cast<int>(it - v.begin());
}

// What a zone shows: a piece of the sheet as it is, or drawn over the clean room.
inline Image opaque(Partie& p, const Piece& pc) {
  return p.jeu.planches().sprites().decoupe({pc.x1, pc.y1, pc.largeur(), pc.hauteur()});
}
inline Image calque(Partie& p, const Piece& pc, int z) {
  const Rect& r = p.jeu.zone(z).r;
  Image img = p.jeu.planches().decor().decoupe({r.x, r.y, pc.largeur(), pc.hauteur()});
  copier_transparent(opaque(p, pc), img, 0, 0, BLANC);
  return img;
}

// The last sound was a variant of code.
inline bool son_commence_par(Partie& p, const std::string& code) {
  const std::string& s = p.h.sons.back();
  return s.size() == code.size() + 1 && s.compare(0, code.size(), code) == 0 && std::isdigit(s.back());
}
inline bool a_sonne(Partie& p, const std::string& nom) {
  return std::find(p.h.sons.begin(), p.h.sons.end(), nom) != p.h.sons.end();
}

inline void aller(Partie& p, int salle) {
  p.etat().salle = static_cast<std::uint8_t>(salle);
  p.jeu.entrer_salle();
}

}  // namespace vorgal::test
