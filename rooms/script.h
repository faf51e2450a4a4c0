#pragma once
// The room script model: one press on a zone, the verbs a room's table is
// written with, and the shared click procedure around a room's cases.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/jeu.h"
#include "core/noms.h"

namespace vorgal {

class Script {
 public:
  Script(Jeu& jeu, int index = 0, int bouton = GAUCHE, float x = 0, float y = 0)
      : j(jeu), e(jeu.etat()), d(jeu.etat().drapeaux), index(index), bouton(bouton), x(x), y(y) {}

  Jeu& j;
  Etat& e;
  std::array<std::uint8_t, 120>& d;  // the progress flags
  const int index, bouton;
  const float x, y;
  bool fait = false;     // an object was used successfully: small bonus at the end
  bool repondu = false;  // a text answered the press
  bool fini = false;     // return at once / passage question: no end steps

  // The object in hand, when the press is a use.
  int objet() const { return e.objet_en_main; }
  bool avec(int o) const { return e.objet_en_main == o; }
  float r() { return static_cast<float>(j.r()); }
  int hasard(int n) { return j.hasard().entier(n); }

  // Words of the room tables.
  void texte(int n) { j.afficher_texte(n), repondu = true; }
  void litteral(const std::string& t) { j.afficher_litteral(t), repondu = true; }
  void son(const std::string& code) { j.son_hasard(code); }        // by variant
  void son_exact(const std::string& nom) { j.jouer_son(nom); }     // by exact name
  void son_clic() { j.son_clic(); }
  void piece(int x1, int y1, int x2, int y2, int z) { j.copier_sprite(x1, y1, x2, y2, z); }
  void calque(int x1, int y1, int x2, int y2, int z) { j.dessiner_sprite(x1, y1, x2, y2, z); }
  void effacer(int z) { j.effacer_zone(z); }
  void montrer(int z) { j.montrer_zone(z, true); }
  void cacher(int z) { j.montrer_zone(z, false); }
  void devant(int z) { j.zone_devant(z); }
  void derriere(int z) { j.zone_derriere(z); }
  void placer(int z, int px, int py) { j.placer_zone(z, px, py); }
  void taille(int z, int w, int h) { j.dimensionner_zone(z, w, h); }
  void animation(int ay, int w, int h, const std::string& s, int x0, int dx, int z) { j.animer_zone(ay, w, h, s, x0, dx, z); }
  void effriter(int z) { j.dissoudre_zone(z); }
  void ramasser(int c, int rang, int o) { j.ramasser_objet(c, rang, o); }
  void lacher(int o) { j.retirer_objet(o); }
  void pieces(int n) { j.ajouter_pieces(n); }
  bool peut_payer(int n) const { return e.score >= Pieces::entieres(n); }
  void petit_bonus() { j.petit_bonus(); }
  void rien() { j.remarque_rien(), repondu = true; }  // the search-for-nothing remark
  void passage(int q, int z, int t, int dest) {
    j.question_passage(bouton, q, z, t, dest);
    fini = true;
  }
  void bloquer(int z) { j.bloquer_curseur_zone(z); }
  void liberer() { j.liberer_curseur(); }
  void attendre(int ms) { j.attendre(ms); }
  void cacher_curseur() { j.cacher_curseur(); }
  void montrer_curseur() { j.montrer_curseur(); }
  // "Return at once": hand emptied, cursor shown, no end steps.
  void retour_immediat() {
    e.objet_en_main = 0;
    j.montrer_curseur();
    fini = true;
  }
};

// A run of scenery zones whose text is zone index + offset.
struct Plage {
  int premier, dernier, decalage;
};

struct Salle {
  std::span<const Plage> decors;
  void (*utiliser)(Script&);  // use branch: one case per zone that takes an object
  void (*regarder)(Script&);  // look branch: one case per stateful zone
  bool (*curseur_a_la_fin)(const Jeu&) = nullptr;  // nullptr: always shown again
};

// The click procedure every room shares.
void clic_salle(Jeu& j, const Salle& s, int index, int bouton, float x, float y);

}  // namespace vorgal
