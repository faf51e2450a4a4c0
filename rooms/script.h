#pragma once
// The room script model: one press on a zone, the verbs a room's table is
// written with, and the shared click procedure around a room's cases.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/bourse.h"
#include "core/jeu.h"
#include "core/noms.h"
#include "rooms/pieces.h"

namespace vorgal {

// How a piece lands on its zone: opaque (the zone takes the piece's size) or as a
// white-keyed overlay composed over the clean room.
enum class Trace { opaque, calque };

// A strip of frames for one zone: each digit of a sequence names a frame.
struct Bande {
  std::span<const Piece> images;
  Trace trace = Trace::calque;
  int premiere = 0;          // the digit that names images[0]
  bool a_la_taille = false;  // the zone takes each frame's size, so that a frame larger than it shows whole
};

// One row of a room's scene on entry: when the flag passes the test, the zone shows the piece.
enum class Si { egal, different, moins_que, au_moins };
struct Ligne {
  std::size_t drapeau;
  Si test;
  int valeur;
  Piece piece;
  int zone;
  Trace trace;
};

// A zone that a press turns on (its piece, text and sound) and the next press off again.
struct Bascule {
  std::size_t drapeau;
  Piece piece;
  int zone;
  int texte_allume;
  int texte_eteint;
  const char* son_allume = nullptr;  // nullptr: the press's click only
  const char* son_eteint = nullptr;
};

// A hiding place that gives its coins once (showing its piece, if it has one), then is empty.
struct Cachette {
  std::size_t drapeau;
  int pieces;
  int texte_trouve;
  int texte_vide;
  int zone = 0;
  const Piece* fouillee = nullptr;
  const char* son_vide = nullptr;  // searched again: nullptr, the press's click only
};

// An object that waits in a zone: a remark while it cannot be had (flag 0), taken at the press once
// the flag is 1 (then 2), and a remark on the empty place after.
struct Trouvaille {
  std::size_t drapeau;
  int objet;
  int texte_avant, texte_pris, texte_apres;
  const Piece* reste = nullptr;  // what the zone shows once the object is taken; nullptr: the zone stays
  int zone = 0;
  const char* son_avant = nullptr;  // nullptr: the press's click only
};

class Script {
 public:
  Script(Jeu& jeu, int index = 0, int bouton = GAUCHE, float x = 0, float y = 0)
      : j(jeu), e(jeu.etat()), d(jeu.etat().drapeaux), index(index), bouton(bouton), x(x), y(y) {}

  Jeu& j;
  Etat& e;
  Drapeaux& d;  // the progress flags
  const int index, bouton;
  const float x, y;
  bool fait = false;     // an object was used successfully: small bonus at the end
  bool repondu = false;  // a text answered the press
  bool fini = false;     // return at once / passage question: no end steps

  // The object in hand, when the press is a use.
  int objet() const { return j.session().objet_en_main; }
  bool avec(int o) const { return j.session().objet_en_main == o; }
  float r() { return static_cast<float>(j.hasard().r()); }
  int hasard(int n) { return j.hasard().entier(n); }

  // Words of the room tables.
  void texte(int n) { j.afficher_texte(n), repondu = true; }
  void litteral(const std::string& t) { j.afficher_litteral(t), repondu = true; }
  void son(const std::string& code) { j.son().variante(code); }   // by variant
  void son_exact(const std::string& nom) { j.son().jouer(nom); }  // by exact name
  void son_clic() { j.son().clic(); }
  void piece(const Piece& p, int z) { j.zones().piece(z, p.x1, p.y1, p.x2, p.y2); }
  void calque(const Piece& p, int z) { j.zones().calque(z, p.x1, p.y1, p.x2, p.y2); }
  void dessiner(const Piece& p, int z, Trace t) { t == Trace::opaque ? piece(p, z) : calque(p, z); }
  // Frame k (a digit of the strip's sequences) on zone z.
  void image(const Bande& b, int z, int k);
  // Each digit of the sequence is drawn in turn; `pause` runs after each (a wait, a repaint).
  void jouer(const Bande& b, int z, std::string_view sequence, const std::function<void()>& pause);
  void basculer(const Bascule& b);
  void fouiller(const Cachette& c);
  void trouver(const Trouvaille& t);
  // The scene on entry: every row whose test holds.
  void scene(std::span<const Ligne> lignes);
  void effacer(int z) { j.zones().effacer(z); }
  void montrer(int z) { j.zones().montrer(z, true); }
  void cacher(int z) { j.zones().montrer(z, false); }
  void devant(int z) { j.zones().devant(z); }
  void derriere(int z) { j.zones().derriere(z); }
  void placer(int z, int px, int py) { j.zones().placer(z, px, py); }
  void taille(int z, int w, int h) { j.zones().dimensionner(z, w, h); }
  // The cursor hidden, the strip played with the input let through, 50 to 200 ms a frame.
  void animation(const Bande& b, const std::string& sequence, int z) {
    const Piece& p = b.images[0];
    j.animations().animer(j.zone(z), p.y1, p.largeur(), p.hauteur(), sequence, p.x1, b.images[1].x1 - p.x1);
  }
  void effriter(int z) { j.animations().effriter(j.zone(z), j.principale); }
  void ramasser(int c, int rang, int o) { j.ramasser_objet(c, rang, o); }
  // Object o handed to the bag: its own cell on the icon grid flashes.
  void ramasser(int o) { ramasser((o - 1) % 8, (o - 1) / 8, o); }
  // Coins handed to the bag: the purse's cell flashes.
  void ramasser_pieces() { ramasser(0, 5, 0); }
  // An object given to a full bag would be lost: the hand-out waits, with a word, for a free pocket.
  bool sac_plein() const { return e.poches.pleine(); }
  bool place_dans_le_sac() {
    if (!sac_plein()) return true;
    texte(273);
    return false;
  }
  // Object o taken: the flag moves on, the text says so. A full bag leaves everything as it was.
  void prendre(std::size_t drapeau, std::uint8_t etat, int t, int o) {
    if (!place_dans_le_sac()) return;
    d[drapeau] = etat;
    texte(t);
    ramasser(o);
  }
  // The same from zone z, which shows what is left...
  void prendre(std::size_t drapeau, std::uint8_t etat, const Piece& reste, int z, int t, int o) {
    if (!place_dans_le_sac()) return;
    d[drapeau] = etat;
    piece(reste, z);
    texte(t);
    ramasser(o);
  }
  // ... or which is left empty.
  void emporter(std::size_t drapeau, std::uint8_t etat, int z, int t, int o) {
    if (!place_dans_le_sac()) return;
    d[drapeau] = etat;
    effacer(z);
    texte(t);
    ramasser(o);
  }
  void lacher(int o) { j.retirer_objet(o); }
  void pieces(int n) { j.ajouter_pieces(n); }
  bool peut_payer(int n) const { return e.score >= Pieces::entieres(n); }
  void petit_bonus() { j.petit_bonus(); }
  void rien() { j.remarque_rien(), repondu = true; }  // the search-for-nothing remark
  void passage(int q, int z, int t, int dest) {
    j.question_passage(bouton, q, z, t, dest);
    fini = true;
  }
  void bloquer(int z) { j.zones().confiner_curseur(z); }
  void liberer() { j.curseur().liberer(); }
  void attendre(int ms) { j.attendre(ms); }
  void cacher_curseur() { j.curseur().cacher(); }
  void montrer_curseur() { j.curseur().montrer(); }
  // "Return at once": hand emptied, cursor shown, no end steps.
  void retour_immediat() {
    j.session().objet_en_main = 0;
    j.curseur().montrer();
    fini = true;
  }
};

// A run of scenery zones whose text is zone index + offset.
struct Plage {
  int premier, dernier, decalage;
};

struct Salle {
  std::span<const Plage> decors;
  void (*utiliser)(Script&);                       // use branch: one case per zone that takes an object
  void (*regarder)(Script&);                       // look branch: one case per stateful zone
  bool (*curseur_a_la_fin)(const Jeu&) = nullptr;  // nullptr: always shown again
};

// The click procedure every room shares.
void clic_salle(Jeu& j, const Salle& s, int index, int bouton, float x, float y);

}  // namespace vorgal
