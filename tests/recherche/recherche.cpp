// The whole game explored from a new game through the headless backend, and the proof that no
// order of play locks the player out: from every state a player can reach, the ending can still be
// reached.
//
// The game is played for real. A state is entered as loading its save would, then every action is
// tried on it: each zone of the room, each object of the bag on each zone, each object looked at in
// the bag, the exit; a passage question is answered both ways, a character who holds the mouse is
// pressed again, Bodislav's keypad gets the clues' code and a wrong one.
//
// While an action plays, the flags and the bag are watched. The game is deterministic in its state,
// so what the action looked at (which flags, whether the bag holds such object, whether it is full,
// with the room and what entering it looked at) is all its outcome depends on: one play tells the
// outcome in every state that agrees on those. Once the action has led into another room it is no
// longer watched, since entering a room changes nothing (checked on every state played). The states
// are therefore handled as sets, in binary decision diagrams: the reached set grows by the outcomes
// known, and a state for which no play tells an action's outcome yet is played. The rooms' progress is
// mostly independent, so the states reached are many while the plays stay few.
// Then backwards: the states from which the ending can be reached must hold every state reached; the
// temple's library must stay reachable from every state before Vorgal's world. Last, states drawn at
// random are played whole: their outcomes must be those the sets foresee, which a look the watching
// missed would break.
// Then the hints a stuck player asks for (core/indices.h): following them must finish the game from
// every state reached. Following a hint is walking to its room by the passages open in the state, then
// doing its action as many times in a row as it says, some press changing the state as the search sees
// it (so a remark or a decorative toggle is no step; a passage taken is one). Every state reached must
// have a hint whose step can be done there and changes the state; the step leads to a state reached, so
// following the hints finishes the game unless the steps go round in a circle. A step that raises a flag
// no outcome ever lowers is on no circle, so circles are looked for only among the states whose step
// raises none: far fewer than all, where finding back from the ending every state that finishes takes
// minutes. The hints are watched as an action is (one call tells the hint of every state that agrees on
// what it read), and what their actions do is read from the plays already made: no state is played again.
//
//   vorgal_recherche [--max-jeux N] [--controles N] [--piege S O Z] [--indice-faux RANG] [--ordre FICHIER]
//                    [--apprendre FICHIER] [--bavard]
//
// With --max-jeux the search stops after N states played: what it checks along the way still holds
// (no action leaves the game waiting for input, a window open or the mouse held; entering a room as a
// load does changes nothing; Vorgal's world never takes a coin; no object twice in the bag), nothing more.
// --controles: how many states are drawn at random at the end (200).
// --piege S O Z: once the game is proved, a trap is laid in it as the search sees it (object O is lost
// when used on zone Z of room S) and the search goes on from what it knows: it must then find the dead
// end and the way to it through the trap, which shows that it finds a real one. The plays already made
// stay known, so the trap costs only the states it opens.
// --indice-faux RANG: once the hints are checked, the hint of row RANG is broken as the search sees it
// (its action changes nothing) and the check runs again: it must tell the states that get it, which
// shows that it finds a hint that does not lead on. It plays nothing more.
// --ordre: the variables' order to start from, one variable a line from the top (tests/recherche/ordre.txt
// by default), learnt by an earlier run: moving the variables while the sets grow costs about a quarter of a
// run, so with a learnt order they move only if the sets grow far beyond what that order kept them to.
// A missing or stale file (another number of variables) only costs time. --apprendre writes the order the
// run ended with: `make recherche-ordre` renews the file after the game's flags or objects change.
//
// Exit code: 0 proved (and the trap's dead end and the broken hint found), 1 a dead end, a state whose
// hints do not finish the game or a broken assumption (each is printed, with the actions that lead to it
// from a new game), 2 the search itself failed.
//
// What is merged, and why (states that differ only there count as one):
// - Coins. Every state is played with a purse that pays for everything, so the score is not part of
//   a state. A player short of coins earns them in the Temple du Savoir, whose challenges pay without
//   end; the search checks that the library, the temple's room, stays reachable from every state
//   before Vorgal's world, and that nothing in that world costs a coin. The flags of coin hiding
//   places are then read by nothing but their own zone, whose press only hands out coins: they are
//   merged too, and so is Mycrolas's secret, which he tells for coins and which nothing else reads.
// - Decorative toggles and cycles: flags that only choose a zone's picture or its next remark
//   (windows, candles, the picture, the bed curtains and the wardrobe whose only content is a coat
//   with coins, the diary's page, Vorgal's jibes and hexes).
// - The order of the pockets: an object goes to the first free pocket, and every pocket can be used
//   alike. States are played with the objects in increasing order.
// Remarks and sounds drawn at random never touch a flag.
#include <bdd.h>

#include <algorithm>
#include <bitset>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/jeu_complet.h"
#include "core/indices.h"
#include "core/noms.h"
#include "platform/headless/headless.h"

namespace vorgal {
namespace {

namespace fs = std::filesystem;
using namespace drapeau;

constexpr std::size_t FUSIONNES[] = {
    // coin hiding places, and Mycrolas's secret, a clue that only costs coins
    SECRET, GRAVATS, TROU, MUR, TROU_DU_RAT, DALLE, BOTTE, POCHE_DU_MANTEAU, PANTOUFLES, CASQUE,
    // decorative toggles and cycles
    FENETRE_GAUCHE, FENETRE_DROITE, TABLEAU, BOUGIE_GAUCHE, BOUGIE_DROITE, RIDEAUX_DU_LIT, ARMOIRE, PAGE_DU_JOURNAL,
    MOQUERIES, MAUVAIS_ESSAIS};
// More than every payment of the game put together.
constexpr int BOURSE = 5000;
// A keypad gets the code the clues give (its room says which), and a wrong one.
constexpr const char* CODE_FAUX = "000";

// What a state is made of, as a save holds it (the score aside).
struct Cliche {
  std::uint8_t salle = 0;
  std::array<std::uint8_t, 120> drapeaux{};
  std::array<std::uint8_t, 7> poches{};
  bool operator==(const Cliche&) const = default;

  static Cliche de(const Etat& e) { return {e.salle, e.drapeaux, e.poches}; }
  // As a state is kept: merged flags at 0, the objects in increasing order, the empty pockets last.
  Cliche normale() const {
    Cliche c = *this;
    for (std::size_t f : FUSIONNES) c.drapeaux[f] = 0;
    std::sort(c.poches.begin(), c.poches.end(), [](int a, int b) { return a != 0 && (b == 0 || a < b); });
    return c;
  }
  bool doublon() const {
    for (std::size_t i = 0; i < poches.size(); ++i)
      for (std::size_t j = i + 1; j < poches.size(); ++j)
        if (poches[i] != 0 && poches[i] == poches[j]) return true;
    return false;
  }
};

// The headless backend, recording nothing: millions of presses go through it.
class Banc final : public Headless {
 public:
  using Headless::Headless;
  void attendre(int ms) override { horloge_ms += static_cast<std::uint64_t>(ms > 0 ? ms : 0); }
  void presenter(const Image&) override {}
  bool regarde() const override { return false; }
  void confiner(const std::optional<Rect>& r) override { confinement = r; }
  void placer_curseur(int, int) override {}
  void curseur(const Image*) override {}
  void jouer_son(const fs::path&) override {}
  void arreter_son() override {}
  void titre(const std::string&) override {}
  // A handler that waits for one more press where it holds the mouse (the ghost pressed again
  // after the damned soul, the victory and the ending's lines read one by one) gets it there, as a
  // player could only give it there.
  std::optional<Evenement> prochain(bool bloquer) override {
    if (bloquer && entrees.empty() && confinement && relances < 16) {
      ++relances;
      appuyer(confinement->x + confinement->w / 2, confinement->y + confinement->h / 2);
    }
    return Headless::prochain(bloquer);
  }
  int relances = 0;
};

struct Appui {
  int x = 0, y = 0, bouton = GAUCHE;
};
// One action of the player: presses queued at once (the bag, a pocket, a zone), then handled.
struct Geste {
  std::string nom;
  std::vector<std::vector<Appui>> temps;  // each step is handled before the next is queued
};

// Where a press lands on the control, as the window's hit test sees it (its centre when it can);
// none if it is covered.
// With an object in hand the mouse stays within `limite`.
std::optional<Appui> point(Fenetre& f, const Controle& c, int bouton = GAUCHE, Rect limite = {0, 0, 600, 450}) {
  if (!c.montre()) return std::nullopt;
  const Rect e = c.ecran();
  const auto ici = [&](int x, int y) { return limite.contient(f.r.x + x, f.r.y + y) && f.sous(x, y) == &c; };
  if (ici(e.x + e.w / 2, e.y + e.h / 2)) return Appui{f.r.x + e.x + e.w / 2, f.r.y + e.y + e.h / 2, bouton};
  for (int y = e.y; y < e.y + e.h; y += 2)
    for (int x = e.x; x < e.x + e.w; x += 2)
      if (ici(x, y)) return Appui{f.r.x + x, f.r.y + y, bouton};
  return std::nullopt;
}

// What a play looked at in the state.
struct Lu {
  std::bitset<120> drapeaux;
  std::bitset<64> objets;  // whether the bag holds each
  bool plein = false;      // whether the bag is full
  bool sac = false;        // the whole bag
};

// Once the action has led to another room, what entering it looks at is not the action's business:
// entering a room changes nothing (checked on every state played), so the outcome is the room.
class Lecteur final : public Temoin {
 public:
  void drapeau(std::size_t k) override {
    if (regarde()) lu.drapeaux.set(k);
  }
  void objet(int o) override {
    if (!regarde()) return;
    if (o > 0 && o < 64)
      lu.objets.set(static_cast<std::size_t>(o));
    else
      lu.sac = true;
  }
  void plein() override {
    if (regarde()) lu.plein = true;
  }
  void sac() override {
    if (regarde()) lu.sac = true;
  }
  bool regarde() const { return actif && (!etat || etat->salle == salle); }
  Lu lu;
  bool actif = true;
  const Etat* etat = nullptr;  // the room left behind, when set
  int salle = 0;
};

// The states as sets: the room in 4 variables, each flag in 8, then whether the bag holds each
// object 1 to 63.
namespace vars {
constexpr int SALLE = 0, DRAPEAUX = 4, OBJETS = DRAPEAUX + 120 * 8, TOUTES = OBJETS + 63;
constexpr int objet(int o) { return OBJETS + o - 1; }
}  // namespace vars

bdd valeur(int premier, int bits, unsigned v) {
  bdd r = bddtrue;
  for (int b = bits - 1; b >= 0; --b) r &= (v >> b) & 1U ? bdd_ithvar(premier + b) : bdd_nithvar(premier + b);
  return r;
}
bdd salle_vaut(int s) { return valeur(vars::SALLE, 4, static_cast<unsigned>(s)); }
bdd drapeau_vaut(std::size_t k, unsigned v) { return valeur(vars::DRAPEAUX + static_cast<int>(k) * 8, 8, v); }
bdd tient(int o, bool oui) { return oui ? bdd_ithvar(vars::objet(o)) : bdd_nithvar(vars::objet(o)); }
bool tenu(const Cliche& c, int o) { return std::find(c.poches.begin(), c.poches.end(), o) != c.poches.end(); }

// Exactly seven objects held: counted from the last object up.
bdd sac_plein() {
  std::array<bdd, 9> exactement;  // exactly n of the objects from o on
  exactement.fill(bddfalse);
  exactement[0] = bddtrue;
  for (int o = 63; o >= 1; --o) {
    std::array<bdd, 9> avant;
    for (std::size_t n = 0; n < avant.size(); ++n)
      avant[n] = bdd_ite(tient(o, true), n > 0 ? exactement[n - 1] : bddfalse, exactement[n]);
    exactement = avant;
  }
  return exactement[7];
}

bdd etat(const Cliche& c) {
  bdd r = salle_vaut(c.salle);
  for (std::size_t k = 0; k < 120; ++k) r &= drapeau_vaut(k, c.drapeaux[k]);
  for (int o = 1; o < 64; ++o) r &= tient(o, tenu(c, o));
  return r;
}

// The state of a full assignment.
Cliche decoder(const bdd& un) {
  std::vector<char> bits(vars::TOUTES, 0);
  for (bdd n = bdd_fullsatone(un); n != bddtrue && n != bddfalse;) {
    const int v = bdd_var(n);
    const bool haut = bdd_high(n) != bddfalse;
    bits[static_cast<std::size_t>(v)] = haut;
    n = haut ? bdd_high(n) : bdd_low(n);
  }
  const auto lire = [&](int premier, int nb) {
    unsigned v = 0;
    for (int b = 0; b < nb; ++b) v |= static_cast<unsigned>(bits[static_cast<std::size_t>(premier + b)]) << b;
    return static_cast<std::uint8_t>(v);
  };
  Cliche c;
  c.salle = lire(vars::SALLE, 4);
  for (std::size_t k = 0; k < 120; ++k) c.drapeaux[k] = lire(vars::DRAPEAUX + static_cast<int>(k) * 8, 8);
  std::size_t p = 0;
  for (int o = 1; o < 64; ++o)
    if (bits[static_cast<std::size_t>(vars::objet(o))]) {
      if (p == c.poches.size()) throw std::runtime_error("more than seven objects in a state");
      c.poches[p++] = static_cast<std::uint8_t>(o);
    }
  return c;
}

// How many states a set holds (each state sets every variable).
double compter(const bdd& etats) { return etats == bddfalse ? 0 : std::round(std::exp2(bdd_satcountln(etats))); }

std::string decrire(const Cliche& c) {
  std::string s = "room " + std::to_string(c.salle) + ", flags";
  for (std::size_t k = 0; k < 120; ++k)
    if (c.drapeaux[k]) s += " " + std::to_string(k) + "=" + std::to_string(c.drapeaux[k]);
  s += ", bag";
  for (int o : c.poches)
    if (o) s += " " + std::to_string(o);
  return s;
}

// The states in which a play from `depart` that looked at `lu` goes the same way.
// `deja`: the conditions of what was looked at before (entering the room), whose BDD is built once.
bdd garde(const Cliche& depart, const Lu& lu, const Lu& deja = {}) {
  bdd g = salle_vaut(depart.salle);
  for (std::size_t k = 0; k < 120; ++k)
    if (lu.drapeaux[k] && !deja.drapeaux[k]) g &= drapeau_vaut(k, depart.drapeaux[k]);
  for (int o = 1; o < 64; ++o) {
    const auto i = static_cast<std::size_t>(o);
    if ((lu.sac || lu.objets[i]) && !(deja.sac || deja.objets[i])) g &= tient(o, tenu(depart, o));
  }
  if (lu.plein && !lu.sac && !deja.plein && !deja.sac) {
    static const bdd plein = sac_plein();
    g &= std::find(depart.poches.begin(), depart.poches.end(), 0) == depart.poches.end() ? plein : !plein;
  }
  return g;
}

// What changed from one state to the other, as a name: the same name, the same outcome.
std::string ecarts(const Cliche& depart, const Cliche& a) {
  std::string s;
  if (a.salle != depart.salle) s += "s" + std::to_string(a.salle);
  for (std::size_t k = 0; k < 120; ++k)
    if (a.drapeaux[k] != depart.drapeaux[k]) s += " d" + std::to_string(k) + "=" + std::to_string(a.drapeaux[k]);
  for (int o = 1; o < 64; ++o)
    if (tenu(a, o) != tenu(depart, o)) s += " o" + std::to_string(o) + (tenu(a, o) ? "+" : "-");
  return s;
}

// The values the second state gives the variables in which it differs from the first.
bdd valeurs_ecrites(const Cliche& depart, const Cliche& a) {
  bdd v = bddtrue;
  if (a.salle != depart.salle) v &= salle_vaut(a.salle);
  for (std::size_t k = 0; k < 120; ++k)
    if (a.drapeaux[k] != depart.drapeaux[k]) v &= drapeau_vaut(k, a.drapeaux[k]);
  for (int o = 1; o < 64; ++o)
    if (tenu(a, o) != tenu(depart, o)) v &= tient(o, tenu(a, o));
  return v;
}

// The flags an outcome writes, with their values, from its name.
std::vector<std::pair<std::size_t, unsigned>> ecrits(const std::string& cle) {
  std::vector<std::pair<std::size_t, unsigned>> out;
  std::istringstream mots(cle);
  for (std::string m; mots >> m;)
    if (m[0] == 'd')
      out.emplace_back(std::stoul(m.substr(1)), static_cast<unsigned>(std::stoul(m.substr(m.find('=') + 1))));
  return out;
}

// The states where flag k is above v.
bdd plus_que(std::size_t k, int v) {
  if (v < 0) return bddtrue;
  bdd plus = bddfalse, egal = bddtrue;
  for (int b = 7; b >= 0; --b) {
    const bdd bit = bdd_ithvar(vars::DRAPEAUX + static_cast<int>(k) * 8 + b);
    if (((v >> b) & 1) == 0) plus |= egal & bit;
    egal &= ((v >> b) & 1) != 0 ? bit : !bit;
  }
  return plus;
}

// What an outcome writes: the variables it sets and their values; the end of the game writes nothing.
struct Effet {
  bdd garde = bddfalse;   // the states where some play ends this way
  bdd valeurs = bddtrue;  // the values written
  bdd vars = bddtrue;     // the variables written
  bool fin = false;
  struct Source {
    Cliche depart;
    Lu lu;
    std::string nom;
  };
  std::vector<Source> sources;  // each play's state, what it looked at and name, for the paths

  bdd image(const bdd& s) const { return bdd_appex(s, garde, bddop_and, vars) & valeurs; }
  bdd antecedents(const bdd& s) const { return garde & bdd_appex(s, valeurs, bddop_and, vars); }
};

// One outcome of one action played.
struct Feuille {
  Cliche arrivee;
  std::string nom;
  bool fin = false;
  bool faute = false;
  Lu lu;
};

// The states entered in a room: what entering looked at, which actions it offered, which objects it held.
struct Entree {
  bdd garde;
  std::set<std::string> gestes;
  std::bitset<64> tenus;
};

struct Options {
  std::size_t max_jeux = 0;     // 0: no limit
  std::size_t controles = 200;  // states drawn at random and played whole at the end
  // A trap laid in the game as the search sees it, to show that a dead end is found.
  struct Piege {
    int salle = 0, objet = 0, zone = 0;
    std::string geste() const { return "object " + std::to_string(objet) + " on zone " + std::to_string(zone); }
  };
  std::optional<Piege> piege;
  std::optional<int> indice_faux;  // a hint row whose action is played as changing nothing, to show it is caught
  std::string ordre = VORGAL_ORDRE;
  std::string apprendre;
  bool bavard = false;
};

// A hint as a key: the same key, the same step.
using CleIndice = std::array<int, 6>;
CleIndice cle_indice(const std::optional<indices::Indice>& h) {
  if (!h) return {-1, 0, 0, 0, 0, 0};
  const indices::Action& a = h->action;
  return {h->rang, a.salle, static_cast<int>(a.geste), a.zone, a.objet, a.fois};
}

// A hint's action as the search names its plays.
std::string nom_action(const indices::Action& a) {
  const std::string zone = "zone " + std::to_string(a.zone);
  return a.geste == indices::Geste::poser ? "object " + std::to_string(a.objet) + " on " + zone : zone;
}

std::string decrire(const indices::Indice& h) {
  const indices::Action& a = h.action;
  return "hint " + std::to_string(h.rang) + " (" + nom_action(a) + (a.fois > 1 ? " x" + std::to_string(a.fois) : "") +
         " in room " + std::to_string(a.salle) + ")";
}

// Whether a play is the action done as a hint means it: a question answered yes, the keypad given the
// clues' code, a character who holds the mouse pressed again.
bool comme_dit(const std::string& nom, const std::string& action) {
  if (nom.compare(0, action.size(), action) != 0) return false;
  const std::string suite = nom.substr(action.size());
  if (!suite.empty() && suite[0] != ',') return false;
  return suite.find(", no") == std::string::npos && suite.find(std::string(", code ") + CODE_FAUX) == std::string::npos;
}

// A hint, the states reached that get it, and the outcomes of its action in its room, played as it says.
struct Conseil {
  std::optional<indices::Indice> indice;
  bdd etats = bddfalse;
  std::vector<Effet> issues;
  std::vector<bdd> montee;  // by outcome, where it raises a flag that never falls
  bdd agit = bddfalse;      // where the action changes the state
};

class Recherche {
 public:
  Recherche(Options o, bool ordre_appris) : o_(o) {
    // A learnt order already keeps the sets small: the variables move again only if they grow far beyond.
    if (ordre_appris) noeuds_ordonnes_ = NOEUDS_ORDRE_APPRIS;
    dossier_ = fs::temp_directory_path() / ("vorgal_recherche_" + std::to_string(::getpid()));
    fs::remove_all(dossier_);
    fs::create_directories(dossier_ / "datas2");
    fs::create_directory_symlink(fs::path(VORGAL_DONNEES) / "datas1", dossier_ / "datas1");
    for (const char* f : {"textes.tsv", "objets.tsv", "mots.txt", "mots_musique.txt", "autres_mots.txt", "choix.txt",
                          "anagrammes.txt", "familles.txt", "expressions.txt"})
      fs::copy_file(fs::path(VORGAL_DONNEES) / f, dossier_ / f);
    nouveau_jeu();
  }
  ~Recherche() { fs::remove_all(dossier_); }

  int lancer();

 private:
  void nouveau_jeu() {
    jeu_.reset();
    banc_ = std::make_unique<Banc>(dossier_);
    jeu_ = std::make_unique<JeuComplet>(*banc_);
    jeu_->demarrer(false);
    jeu_->laisser_passer();
  }
  Etat& e() { return jeu_->etat(); }

  // The state entered as loading its save would: its room drawn again from its flags.
  void restaurer(const Cliche& c) {
    lecteur_.etat = nullptr;  // entering looks at the room entered
    // The temple's board left over the library goes; the closing window needs a new game.
    for (Fenetre* f = jeu_->bureau().active(); f && f != &jeu_->principale && f != &jeu_->fin;
         f = jeu_->bureau().active()) {
      jeu_->bureau().cacher(*f);
      jeu_->laisser_passer();
    }
    if (jeu_->bureau().active() != &jeu_->principale) nouveau_jeu();
    Etat& s = e();
    s.salle = c.salle;
    s.drapeaux = c.drapeaux;
    s.poches = c.poches;
    s.drapeaux.observer(&lecteur_);
    s.poches.observer(&lecteur_);
    s.score = Pieces::entieres(BOURSE);
    Session& ses = jeu_->session();
    ses.objet_en_main = ses.question_en_cours = ses.clic_recu = 0;
    ses.texte_travail.clear();
    banc_->entrees.clear();
    jeu_->inventaire->visible = false;
    jeu_->entrer_salle();
    jeu_->laisser_passer();
  }

  // What the presses can tell apart besides the state: shown zones, their places, what holds the mouse.
  std::string ecran() {
    std::string s;
    for (int k = 0; jeu_->zones().existe(k); ++k) {
      const Controle& z = jeu_->zone(k);
      const Rect r = z.ecran();
      s += z.montre() ? '1' : '0';
      for (int v : {r.x, r.y, r.w, r.h}) s.append(reinterpret_cast<const char*>(&v), sizeof v);
    }
    s += banc_->confinement ? 'c' : '-';
    s += jeu_->inventaire->visible ? 'i' : '-';
    return s;
  }

  std::vector<Geste> gestes();
  void jouer(const Cliche& depart, const Geste& g, std::vector<Feuille>& feuilles);
  bool jouer_temps(const std::vector<Appui>& t);
  void jouer_etat(const Cliche& depart);
  void noter(const Cliche& depart, const Feuille& f, const bdd& g);
  bdd sans_geste(const Entree& en, int salle, const std::string& geste) const;
  void couvrir(const bdd& etats);
  bdd remonter(const bdd& cibles, const bdd& dans, bool passages = false) const;
  std::string chemin(const bdd& un) const;
  void faute(const std::string& f) {
    if (fautes_.insert(f).second && o_.bavard) std::printf("fault: %s\n", f.c_str());
  }
  void controler(const bdd& atteints);
  int conclure(const bdd& atteints);
  bdd explorer();
  int pieger();
  void classer_indices(const bdd& atteints);
  std::bitset<120> montants(const bdd& atteints) const;
  bdd suivre(const Conseil& k, const bdd& vers, bool vain, bool monter = false) const;
  std::vector<std::string> verifier_indices(const bdd& atteints, std::optional<int> faux) const;
  int casser_indice(const bdd& atteints) const;
  bool pris_au_piege(const Cliche& depart, const std::string& nom) const {
    return depart.salle == o_.piege->salle && nom.rfind(o_.piege->geste(), 0) == 0;
  }

  Options o_;
  fs::path dossier_;
  std::unique_ptr<Banc> banc_;
  std::unique_ptr<JeuComplet> jeu_;
  Lecteur lecteur_;
  Lu entree_;  // what entering the state being played looked at
  std::map<std::string, Effet> effets_;
  std::map<std::pair<int, std::string>, bdd> couvert_;  // where each action's outcome is known, by room
  std::map<int, std::vector<Entree>> entrees_;
  std::map<int, bdd> connus_;  // by room, the states whose actions are all known (entrees_ as one set)
  std::map<std::pair<int, int>, bdd> objets_vus_;  // by room and object, the states whose actions with it are known
  bdd initial_;
  bdd atteints_;  // the states the last exploration reached
  std::set<std::string> fautes_;
  std::size_t jeux_ = 0, gestes_joues_ = 0;
  bool propre_ = false;                    // the game shows the state being played, as restored
  bool coupe_ = false;                     // stopped by --max-jeux
  std::optional<Options::Piege> piege_;    // laid once the game is proved
  std::map<CleIndice, Conseil> conseils_;  // the hints of the states reached
  std::map<int, bdd> a_pied_;              // by room, the states reached from which a walk leads there
  std::vector<Effet::Source> inertes_;     // the trap's plays that changed nothing before it was laid
  std::mt19937 hasard_{19};
  int noeuds_ordonnes_ = 0;  // the size of the states reached when the variables last moved
  static constexpr int NOEUDS_ORDRE_APPRIS = 1 << 20;
};

std::vector<Geste> Recherche::gestes() {
  lecteur_.actif = false;  // the search reads the screen and the bag for itself
  Fenetre& f = jeu_->principale;
  std::vector<Geste> out;
  std::vector<std::pair<int, Appui>> zones, zones_en_main;
  for (int k = 0; jeu_->zones().existe(k); ++k) {
    if (auto p = point(f, jeu_->zone(k))) zones.emplace_back(k, *p);
    if (auto p = point(f, jeu_->zone(k), GAUCHE, ZONE_EN_MAIN)) zones_en_main.emplace_back(k, *p);
  }
  for (const auto& [k, p] : zones) out.push_back({"zone " + std::to_string(k), {{p}}});
  if (auto p = point(f, *jeu_->sortie)) out.push_back({"exit", {{*p}}});
  const auto sac = point(f, *jeu_->sac);
  if (sac) {
    jeu_->inventaire->visible = true;
    std::array<std::optional<Appui>, 7> poches;
    for (std::size_t i = 0; i < 7; ++i) poches[i] = point(f, *jeu_->poche[i]);
    const auto fermer = point(f, *jeu_->fermer_sac);
    jeu_->inventaire->visible = false;
    out.push_back({"bag: open and close", {{*sac}, {*fermer}}});
    const Poches::Tableau& tenus = e().poches;
    for (std::size_t i = 0; i < 7; ++i) {
      const int o = tenus[i];
      if (o == 0) continue;
      const auto& p = poches[i];
      if (!p || !fermer) {
        faute("object " + std::to_string(o) + " cannot be taken from the bag in room " + std::to_string(e().salle));
        continue;
      }
      const std::string objet = "object " + std::to_string(o);
      out.push_back({"bag: look at " + objet, {{*sac}, {{p->x, p->y, DROIT}}, {*fermer}}});
      for (const auto& [k, z] : zones_en_main)
        out.push_back({objet + " on zone " + std::to_string(k), {{*sac}, {*p, z}}});
    }
  }
  lecteur_.actif = true;
  return out;
}

bool Recherche::jouer_temps(const std::vector<Appui>& t) {
  for (const Appui& a : t) banc_->appuyer(a.x, a.y, a.bouton);
  try {
    jeu_->laisser_passer();
  } catch (const EntreeManquante&) {
    return false;
  }
  return true;
}

void Recherche::jouer(const Cliche& depart, const Geste& g, std::vector<Feuille>& feuilles) {
  if (!propre_) restaurer(depart);
  lecteur_.lu = entree_;
  lecteur_.etat = &e();
  lecteur_.salle = depart.salle;
  const std::string avant = ecran();
  propre_ = false;
  ++gestes_joues_;
  banc_->relances = 0;
  const auto echec = [&](const std::string& f) {
    faute(f);
    feuilles.push_back({depart, g.nom, false, true, lecteur_.lu});
  };
  for (const auto& t : g.temps)
    if (!jouer_temps(t)) {
      echec("the game waits for more input in room " + std::to_string(depart.salle) + " after: " + g.nom);
      nouveau_jeu();
      return;
    }
  const std::string nom = g.nom + (banc_->relances > 0 ? ", pressed again where the mouse is held" : "");
  Etat& s = e();
  if (s.salle == salle::MONDE && s.score < Pieces::entieres(BOURSE)) faute("Vorgal's world takes coins: " + g.nom);
  if (jeu_->session().jeu_termine) {
    feuilles.push_back({Cliche::de(s), nom, true, false, lecteur_.lu});
    return;
  }
  // The temple's board, over the library: back to the manor by its own label.
  if (jeu_->bureau().active() == &jeu_->temple().feuille.fenetre) {
    if (auto p = point(jeu_->temple().feuille.fenetre, *jeu_->temple().feuille.fin)) {
      Geste suite = g;
      suite.temps.push_back({*p});
      return jouer(depart, suite, feuilles);
    }
  }
  if (jeu_->bureau().active() != &jeu_->principale) {
    echec("a window stays open after: " + g.nom);
    nouveau_jeu();
    return;
  }
  if (banc_->confinement && g.temps.size() < 12) {
    const Rect r = *banc_->confinement;
    const Appui centre{r.x + r.w / 2, r.y + r.h / 2};
    if (jeu_->session().question_en_cours != 0) {
      // Both answers: right is yes, left is no.
      for (int b : {DROIT, GAUCHE}) {
        Geste suite = g;
        suite.nom += b == DROIT ? ", yes" : ", no";
        suite.temps.push_back({{centre.x, centre.y, b}});
        propre_ = false;
        jouer(depart, suite, feuilles);
      }
      return;
    }
    const Pave& pave = jeu_->module(s.salle)->pave;
    if (pave.zone >= 0 && jeu_->zone(pave.zone).montre() &&
        banc_->confinement->contient(jeu_->zone(pave.zone).ecran().x + 1, jeu_->zone(pave.zone).ecran().y + 1)) {
      const Rect z = jeu_->zone(pave.zone).ecran();
      for (const char* code : {pave.code, CODE_FAUX}) {
        Geste suite = g;
        suite.nom += std::string(", code ") + code;
        for (const char* c = code; *c; ++c)
          suite.temps.push_back({{jeu_->principale.r.x + z.x + 4 + 20 * (*c - '0') + 10, z.y + z.h / 2}});
        propre_ = false;
        jouer(depart, suite, feuilles);
      }
      return;
    }
    // A character holds the mouse until pressed.
    Geste suite = g;
    suite.nom += ", again";
    suite.temps.push_back({centre});
    propre_ = false;
    return jouer(depart, suite, feuilles);
  }
  if (banc_->confinement) {
    echec("the mouse stays held after: " + g.nom);
    return;
  }
  Cliche apres = Cliche::de(s);
  if (apres.doublon()) faute("an object twice in the bag after: " + g.nom);
  if (piege_ && pris_au_piege(depart, g.nom))
    std::replace(apres.poches.begin(), apres.poches.end(), static_cast<std::uint8_t>(piege_->objet), std::uint8_t{0});
  // Nothing changed, on the screen either: the next action can start from here.
  propre_ = apres == depart && ecran() == avant;
  feuilles.push_back({apres.normale(), nom, false, false, lecteur_.lu});
}

// The outcome of one play, kept with the states where it holds.
void Recherche::noter(const Cliche& depart, const Feuille& f, const bdd& g) {
  if (f.faute) return;
  const std::string cle = f.fin ? "end" : ecarts(depart, f.arrivee);
  if (cle.empty()) {
    // Nothing changed; but once the trap is laid, the same play loses the object.
    if (o_.piege && !piege_ && pris_au_piege(depart, f.nom)) inertes_.push_back({depart, f.lu, f.nom});
    return;
  }
  auto [it, neuf] = effets_.try_emplace(cle);
  Effet& w = it->second;
  if (neuf) {
    w.fin = f.fin;
    if (!f.fin) w.valeurs = valeurs_ecrites(depart, f.arrivee);
    w.vars = bdd_support(w.valeurs);
  }
  w.garde |= g;
  w.sources.push_back({depart, f.lu, f.nom});
}

// Where an action a state did not offer is known not to be there: it depends on what entering looked at,
// and for an object on whether the bag holds it.
bdd Recherche::sans_geste(const Entree& en, int salle, const std::string& geste) const {
  int o = 0;
  if (std::sscanf(geste.c_str(), "object %d on", &o) == 1 ||
      std::sscanf(geste.c_str(), "bag: look at object %d", &o) == 1) {
    if (!en.tenus[static_cast<std::size_t>(o)]) return salle_vaut(salle) & tient(o, false);
    return en.garde & tient(o, true);
  }
  return en.garde;
}

void Recherche::jouer_etat(const Cliche& depart) {
  ++jeux_;
  lecteur_.lu = {};
  restaurer(depart);
  entree_ = lecteur_.lu;
  if (Cliche::de(e()).normale() != depart)
    faute("entering room " + std::to_string(depart.salle) + " changes the state");
  propre_ = true;
  const int salle = depart.salle;
  Entree en{garde(depart, entree_), {}, {}};
  for (int o : depart.poches)
    if (o) en.tenus.set(static_cast<std::size_t>(o));
  for (const Geste& g : gestes()) {
    std::vector<Feuille> feuilles;
    jouer(depart, g, feuilles);
    bdd couvre = bddtrue;
    for (const Feuille& f : feuilles) {
      const bdd gf = en.garde & garde(depart, f.lu, entree_);
      couvre &= gf;
      noter(depart, f, gf);
    }
    en.gestes.insert(g.nom);
    auto [it, neuf] = couvert_.emplace(std::make_pair(salle, g.nom), bddfalse);
    it->second |= couvre;
    // An action seen for the first time: the rooms entered before did not offer it.
    if (neuf)
      for (const Entree& avant : entrees_[salle]) it->second |= sans_geste(avant, salle, g.nom);
  }
  for (auto& [cle, b] : couvert_)
    if (cle.first == salle && !en.gestes.count(cle.second)) b |= sans_geste(en, salle, cle.second);
  auto [it, neuf] = connus_.emplace(salle, bddfalse);
  it->second |= en.garde;
  for (int o : depart.poches)
    if (o) objets_vus_.emplace(std::make_pair(salle, o), bddfalse).first->second |= en.garde & tient(o, true);
  entrees_[salle].push_back(std::move(en));
  if (o_.bavard && jeux_ % 100 == 0)
    std::printf("%zu states played, %zu actions, %zu outcomes\n", jeux_, gestes_joues_, effets_.size()),
        std::fflush(stdout);
}

// Plays states of the set until every action's outcome is known in all of them.
void Recherche::couvrir(const bdd& etats) {
  // Plays one state of `reste` at a time, until `connus()` holds all of them.
  const auto jusqua = [&](const bdd& ici, const auto& connus) {
    for (bdd reste = ici & !connus(); reste != bddfalse; reste = ici & !connus()) {
      if (o_.max_jeux && jeux_ >= o_.max_jeux) {
        coupe_ = true;
        return;
      }
      jouer_etat(decoder(reste));
    }
  };
  for (int s = 1; s < 16 && !coupe_; ++s) {
    const bdd ici = etats & salle_vaut(s);
    if (ici == bddfalse) continue;
    jusqua(ici, [&] { return connus_.emplace(s, bddfalse).first->second; });
    // The actions with an object depend on the object held, besides what entering looked at.
    for (int o = 1; o < 64 && !coupe_; ++o)
      jusqua(ici & tient(o, true), [&] { return objets_vus_.emplace(std::make_pair(s, o), bddfalse).first->second; });
    // An action first seen here is known, where it was not offered, in every state entered before.
    std::vector<std::string> gestes;
    for (auto it = couvert_.lower_bound({s, ""}); it != couvert_.end() && it->first.first == s; ++it)
      gestes.push_back(it->first.second);
    for (std::size_t i = 0; i < gestes.size() && !coupe_; ++i) {
      jusqua(ici, [&] { return couvert_.at({s, gestes[i]}); });
      for (auto it = couvert_.lower_bound({s, ""}); it != couvert_.end() && it->first.first == s; ++it)
        if (std::find(gestes.begin(), gestes.end(), it->first.second) == gestes.end())
          gestes.push_back(it->first.second);
    }
  }
}

// The states of `dans` from which one of `cibles` can be reached; in a round each outcome also
// starts from what those before it found. With `passages`, by walking only (the outcomes that change
// nothing but the room).
bdd Recherche::remonter(const bdd& cibles, const bdd& dans, bool passages) const {
  bdd atteint = cibles & dans;
  for (bdd front = atteint; front != bddfalse;) {
    bdd tour = bddfalse;
    for (const auto& [cle, w] : effets_) {
      if (w.fin || (passages && (cle[0] != 's' || cle.find(' ') != std::string::npos))) continue;
      const bdd n = w.antecedents(front) & dans & !atteint;
      atteint |= n;
      front |= n;
      tour |= n;
    }
    front = tour;
  }
  return atteint;
}

// Whether a play tells the outcome in this state: it agrees with the play's state on all it looked at.
bool couvre(const Effet::Source& j, const Cliche& c) {
  if (c.salle != j.depart.salle) return false;
  for (std::size_t k = 0; k < 120; ++k)
    if (j.lu.drapeaux[k] && c.drapeaux[k] != j.depart.drapeaux[k]) return false;
  for (int o = 1; o < 64; ++o)
    if ((j.lu.sac || j.lu.objets[static_cast<std::size_t>(o)]) && tenu(c, o) != tenu(j.depart, o)) return false;
  const auto plein = [](const Cliche& x) { return std::find(x.poches.begin(), x.poches.end(), 0) == x.poches.end(); };
  return !j.lu.plein || plein(c) == plein(j.depart);
}

// How far one state is from another: the flags' differences, the objects held by one only, the room.
int ecart(const Cliche& a, const Cliche& b) {
  int d = a.salle != b.salle;
  for (std::size_t k = 0; k < 120; ++k) d += std::abs(a.drapeaux[k] - b.drapeaux[k]);
  for (int o = 1; o < 64; ++o) d += tenu(a, o) != tenu(b, o);
  return d;
}

// Actions that lead to the state from a new game. Back from it, the states that can reach it; then a
// search forward from a new game within those, the states nearest to it first, counting the actions
// taken once and the distance left twice. The fewest actions would need the states at each distance from
// a new game, whose sets grow beyond measure once the rooms progress side by side.
std::string Recherche::chemin(const bdd& un) const {
  const bdd vers = remonter(un, atteints_);
  const Cliche but = decoder(un);
  struct Noeud {
    bdd etat;
    std::size_t parent;
    const Effet* par;
    int faits;
  };
  std::vector<Noeud> noeuds{{initial_, 0, nullptr, 0}};
  using Rang = std::pair<int, std::size_t>;
  std::priority_queue<Rang, std::vector<Rang>, std::greater<>> ouverts;
  ouverts.push({0, 0});
  bdd vus = initial_;
  for (std::size_t essais = 0; !ouverts.empty() && essais < 200000; ++essais) {
    const std::size_t n = ouverts.top().second;
    ouverts.pop();
    if (noeuds[n].etat == un) {
      std::vector<std::string> pas;
      for (std::size_t m = n; m != 0; m = noeuds[m].parent) {
        const Cliche avant = decoder(noeuds[noeuds[m].parent].etat);
        const auto& sources = noeuds[m].par->sources;
        const auto j = std::find_if(sources.begin(), sources.end(), [&](const auto& x) { return couvre(x, avant); });
        pas.push_back(j == sources.end() ? "?" : j->nom);
      }
      std::string s;
      for (auto it = pas.rbegin(); it != pas.rend(); ++it) s += "\n    " + *it;
      return s + "\n    into: " + decrire(but);
    }
    for (const auto& [cle, w] : effets_) {
      if (w.fin) continue;
      const bdd suivant = w.image(noeuds[n].etat) & vers & !vus;
      if (suivant == bddfalse) continue;
      vus |= suivant;
      const int faits = noeuds[n].faits + 1;
      noeuds.push_back({suivant, n, &w, faits});
      ouverts.push({faits + 2 * ecart(decoder(suivant), but), noeuds.size() - 1});
    }
  }
  return "\n    (no way found)\n    into: " + decrire(but);
}

// Every state the outcomes lead to from a new game, the states whose outcomes are not known yet played.
bdd Recherche::explorer() {
  const auto debut = std::chrono::steady_clock::now();
  bdd atteints = initial_, nouveaux = initial_;
  double t_jeux = 0, t_images = 0, t_ordre = 0;
  const auto chrono = [](double& t, const auto& f) {
    const auto d = std::chrono::steady_clock::now();
    f();
    t += std::chrono::duration<double>(std::chrono::steady_clock::now() - d).count();
  };
  std::size_t tours = 0;
  while (!coupe_) {
    chrono(t_jeux, [&] { couvrir(nouveaux); });
    if (coupe_) break;
    // Everything the outcomes known so far lead to from the new states; in a round each outcome also
    // starts from what those before it found.
    bdd ajout = bddfalse;
    for (bdd front = nouveaux; front != bddfalse; ++tours) {
      bdd tour = bddfalse;
      chrono(t_images, [&] {
        for (const auto& [cle, w] : effets_) {
          if (w.fin) continue;
          const bdd n = w.image(front) & !atteints;
          atteints |= n;
          front |= n;
          tour |= n;
        }
      });
      front = tour;
      ajout |= tour;
      // The variables move again whenever the set has grown fourfold since: moving them costs.
      if (const int n = bdd_nodecount(atteints); n > 4 * noeuds_ordonnes_ && n > 20000) {
        chrono(t_ordre, [] { bdd_reorder(BDD_REORDER_SIFT); });
        noeuds_ordonnes_ = bdd_nodecount(atteints);
      }
    }
    if (o_.bavard)
      std::printf(
          "%.0f states reached (%d nodes) in %zu rounds, %zu states played; %.0f s playing, %.0f s images, %.0f s "
          "ordering\n",
          compter(atteints), bdd_nodecount(atteints), tours, jeux_, t_jeux, t_images, t_ordre),
          std::fflush(stdout);
    if (ajout == bddfalse) break;
    nouveaux = ajout;
  }
  const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  std::printf("%.0f states reached; %zu states played, %zu actions, %zu outcomes; %.1f s\n", compter(atteints), jeux_,
              gestes_joues_, effets_.size(), secondes);
  atteints_ = atteints;
  return atteints;
}

int Recherche::lancer() {
  initial_ = etat(Cliche::de(e()).normale());
  const bdd atteints = explorer();
  int code = conclure(atteints);
  if (coupe_) return code;
  if (o_.indice_faux && casser_indice(atteints) != 0) code = 1;
  if (o_.piege && pieger() != 0) code = 1;
  return code;
}

// The state a known outcome leads to from `depart`: its name says what it wrote.
Cliche arrivee(const Cliche& depart, const std::string& cle) {
  Cliche a = depart;
  std::istringstream mots(cle);
  for (std::string m; mots >> m;) {
    const int n = std::stoi(m.substr(1));
    if (m[0] == 's') {
      a.salle = static_cast<std::uint8_t>(n);
    } else if (m[0] == 'd') {
      a.drapeaux[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(std::stoi(m.substr(m.find('=') + 1)));
    } else if (m.back() == '+') {
      *std::find(a.poches.begin(), a.poches.end(), 0) = static_cast<std::uint8_t>(n);
    } else {
      *std::find(a.poches.begin(), a.poches.end(), n) = 0;
    }
  }
  return a.normale();
}

// The trap laid in the game as the search sees it, once the game itself is proved: every outcome known
// stays that of the same play, the trap's own plays lose the object, so only the states the trap opens
// are played. The search must then find the dead end, and the way to it through the trap: 0 if it does.
int Recherche::pieger() {
  piege_ = o_.piege;
  const std::string geste = piege_->geste();
  const auto pris = [&](const Effet::Source& j) { return pris_au_piege(j.depart, j.nom); };
  std::vector<std::pair<Effet::Source, Cliche>> pieges;
  for (const Effet::Source& j : inertes_) pieges.emplace_back(j, j.depart);
  for (auto it = effets_.begin(); it != effets_.end();) {
    Effet& w = it->second;
    if (w.fin || std::none_of(w.sources.begin(), w.sources.end(), pris)) {
      ++it;
      continue;
    }
    std::vector<Effet::Source> restent;
    w.garde = bddfalse;
    for (Effet::Source& j : w.sources) {
      if (pris(j)) {
        pieges.emplace_back(j, arrivee(j.depart, it->first));
        continue;
      }
      w.garde |= garde(j.depart, j.lu);
      restent.push_back(std::move(j));
    }
    w.sources = std::move(restent);
    it = w.sources.empty() ? effets_.erase(it) : std::next(it);
  }
  for (auto& [j, a] : pieges) {
    std::replace(a.poches.begin(), a.poches.end(), static_cast<std::uint8_t>(piege_->objet), std::uint8_t{0});
    noter(j.depart, {a.normale(), j.nom, false, false, j.lu}, garde(j.depart, j.lu));
  }
  std::printf("trap laid: object %d lost on zone %d of room %d (%zu plays)\n", piege_->objet, piege_->zone,
              piege_->salle, pieges.size());
  fautes_.clear();
  const bdd atteints = explorer();
  for (const auto& f : fautes_) std::printf("fault: %s\n", f.c_str());
  bdd fins = bddfalse;
  for (const auto& [cle, w] : effets_)
    if (w.fin) fins |= w.garde;
  const bdd impasses = atteints & !remonter(fins & atteints, atteints);
  if (impasses == bddfalse) {
    std::printf("the trap's dead end was not found\n");
    return 1;
  }
  const std::string c = chemin(bdd_fullsatone(impasses));
  std::printf("trap: dead end: the ending cannot be reached after%s\n", c.c_str());
  if (c.find(geste) == std::string::npos) return 1;
  return fautes_.empty() ? 0 : 1;
}

// A state of the set drawn at random: down the diagram, a branch that holds states at each step.
bdd tirer(const bdd& etats, std::mt19937& hasard) {
  bdd cube = bddtrue;
  for (bdd n = etats; n != bddtrue && n != bddfalse;) {
    const bool haut = bdd_low(n) == bddfalse || (bdd_high(n) != bddfalse && hasard() % 2);
    cube &= haut ? bdd_ithvar(bdd_var(n)) : bdd_nithvar(bdd_var(n));
    n = haut ? bdd_high(n) : bdd_low(n);
  }
  return bdd_fullsatone(etats & cube);
}

// States drawn at random, played whole, and their outcomes compared with what the sets say: a
// check of the watching itself, which a read it missed would fail.
void Recherche::controler(const bdd& atteints) {
  for (std::size_t i = 0; i < o_.controles; ++i) {
    const bdd un = tirer(atteints, hasard_);
    const Cliche depart = decoder(un);
    bdd reels = bddfalse, prevus = bddfalse;
    std::map<int, std::string> noms;
    bool fin_reelle = false, fin_prevue = false;
    restaurer(depart);
    propre_ = true;
    for (const Geste& g : gestes()) {
      std::vector<Feuille> feuilles;
      jouer(depart, g, feuilles);
      for (const Feuille& f : feuilles) {
        if (f.fin)
          fin_reelle = true;
        else if (!f.faute)
          reels |= etat(f.arrivee);
        if (!f.fin && !f.faute && o_.bavard) noms[etat(f.arrivee).id()] = f.nom;
      }
    }
    for (const auto& [cle, w] : effets_) {
      if (w.fin)
        fin_prevue = fin_prevue || (w.garde & un) != bddfalse;
      else
        prevus |= w.image(un);
    }
    reels &= !un;
    prevus &= !un;
    if (reels != prevus || fin_reelle != fin_prevue) {
      faute("the sets foresee other outcomes than the game plays from: " + decrire(depart));
      if (o_.bavard) {
        if (const bdd r = reels & !prevus; r != bddfalse)
          std::printf("  played, not foreseen: %s after %s\n", decrire(decoder(r)).c_str(),
                      noms[bdd_fullsatone(r).id()].c_str());
        if (const bdd p = prevus & !reels; p != bddfalse)
          std::printf("  foreseen, not played: %s\n", decrire(decoder(p)).c_str());
      }
    }
  }
}

int Recherche::conclure(const bdd& atteints) {
  if (coupe_) {
    // Only the checks made along the way hold; whether the ending stays reachable needs every state.
    std::printf("stopped after %zu states played: the checks along the way held, the ending is not proved\n", jeux_);
    for (const auto& f : fautes_) std::printf("fault: %s\n", f.c_str());
    return fautes_.empty() ? 0 : 1;
  }
  bdd fins = bddfalse;
  for (const auto& [cle, w] : effets_)
    if (w.fin) fins |= w.garde;
  fins &= atteints;
  controler(atteints);
  const bdd vers_fin = remonter(fins, atteints);
  const bdd impasses = atteints & !vers_fin;
  const bdd hors_monde = atteints & !salle_vaut(salle::MONDE);
  const bdd vers_biblio = remonter(atteints & salle_vaut(salle::BIBLIO), atteints);
  const bdd sans_temple = hors_monde & !vers_biblio;
  if (fins == bddfalse) faute("the ending is never reached");
  if (impasses != bddfalse) faute("dead end: the ending cannot be reached after" + chemin(bdd_fullsatone(impasses)));
  if (sans_temple != bddfalse) faute("no way back to the temple's library after" + chemin(bdd_fullsatone(sans_temple)));
  std::printf("%.0f states one action from the ending, %.0f dead ends, %.0f states cut off from the temple\n",
              compter(fins), compter(impasses), compter(sans_temple));
  classer_indices(atteints);
  for (const std::string& f : verifier_indices(atteints, std::nullopt)) faute(f);
  if (o_.bavard)
    for (const auto& [cle, w] : effets_) std::printf("outcome %s: %zu plays\n", cle.c_str(), w.sources.size());
  for (const auto& f : fautes_) std::printf("fault: %s\n", f.c_str());
  if (fautes_.empty())
    std::printf("proved: from every state reached, the ending can be reached, and following the hints reaches it\n");
  return fautes_.empty() ? 0 : 1;
}

// Which hint each state reached gets. `pour` is watched as an action is: one call tells the hint in
// every state that agrees on what it read.
// Then what following each hint does: the walk to its room by the passages, and the plays of its
// action there.
void Recherche::classer_indices(const bdd& atteints) {
  const auto debut = std::chrono::steady_clock::now();
  conseils_.clear();
  std::map<CleIndice, std::vector<bdd>> morceaux;  // joined at the end, two by two: one by one costs far more
  std::size_t appels = 0;
  // Room by room: the states left to tell get intricate as the calls carve them, less so one room alone.
  for (int s = 1; s < 16; ++s)
    for (bdd reste = atteints & salle_vaut(s); reste != bddfalse; ++appels) {
      const Cliche c = decoder(reste);
      Lecteur lecteur;
      Etat e;
      e.salle = c.salle;
      e.drapeaux = c.drapeaux;
      e.poches = c.poches;
      e.score = Pieces::entieres(BOURSE);  // as every state is played
      e.drapeaux.observer(&lecteur);
      e.poches.observer(&lecteur);
      const auto h = indices::pour(e, jeu_->salles());
      const bdd g = garde(c, lecteur.lu);
      conseils_[cle_indice(h)].indice = h;
      morceaux[cle_indice(h)].push_back(g & reste);
      reste &= !g;
    }
  for (auto& [cle, m] : morceaux) {
    for (std::size_t pas = 1; pas < m.size(); pas *= 2)
      for (std::size_t i = 0; i + pas < m.size(); i += 2 * pas) m[i] |= m[i + pas];
    conseils_[cle].etats = m[0];
  }
  // The outcomes of each action, from every play of it kept: by room and name, then by outcome.
  std::map<std::pair<int, std::string>, std::map<std::string, bdd>> issues;
  for (const auto& [cle, k] : conseils_)
    if (k.indice) issues[{k.indice->action.salle, nom_action(k.indice->action)}];
  for (const auto& [cle, w] : effets_)
    for (const Effet::Source& j : w.sources) {
      const auto it = issues.find({j.depart.salle, j.nom.substr(0, j.nom.find(','))});
      if (it != issues.end() && comme_dit(j.nom, it->first.second)) it->second[cle] |= garde(j.depart, j.lu);
    }
  a_pied_.clear();
  const std::bitset<120> montant = montants(atteints);
  for (auto& [cle, k] : conseils_) {
    if (!k.indice) continue;
    const indices::Action& a = k.indice->action;
    for (const auto& [issue, g] : issues.at({a.salle, nom_action(a)})) {
      const Effet& w = effets_.at(issue);
      k.issues.push_back({g, w.valeurs, w.vars, w.fin, {}});
      k.agit |= g;
      bdd montee = bddfalse;
      for (const auto& [f, v] : ecrits(issue))
        if (montant[f]) montee |= !plus_que(f, static_cast<int>(v) - 1);  // below v before
      k.montee.push_back(montee);
    }
    if (!a_pied_.count(a.salle)) a_pied_[a.salle] = remonter(salle_vaut(a.salle), atteints, true);
  }
  std::printf("hints: %zu calls tell the hint of every state reached, %zu hints given; %.1f s\n", appels,
              conseils_.size(), std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
}

// The flags that no outcome ever lowers, from any state reached.
std::bitset<120> Recherche::montants(const bdd& atteints) const {
  std::bitset<120> montant;
  montant.set();
  for (const auto& [cle, w] : effets_)
    if (!w.fin)
      for (const auto& [f, v] : ecrits(cle))
        if ((w.garde & atteints & plus_que(f, static_cast<int>(v))) != bddfalse) montant.reset(f);
  return montant;
}

// The states that get hint `k` and from which following it leads into `vers`, or to the ending: the
// walk to its room, then its action as many times in a row as it says, some press changing the state (a
// press that changes nothing, or lands where the zone has gone, leaves it as it is). A passage taken is a
// change: the door into Vorgal's world is one. With `monter`, some press must raise a flag that never
// falls. `vain`: the action changes nothing.
bdd Recherche::suivre(const Conseil& k, const bdd& vers, bool vain, bool monter) const {
  if (!k.indice || vain) return bddfalse;
  const indices::Action& a = k.indice->action;
  // Back from the last press: `tout` before any presses, `change` before presses one of which changed.
  bdd tout = vers, change = bddfalse;
  for (int i = 0; i < std::max(1, a.fois); ++i) {
    bdd tout_avant = tout & !k.agit, change_avant = change & !k.agit;
    for (std::size_t j = 0; j < k.issues.size(); ++j) {
      const Effet& w = k.issues[j];
      if (w.fin) {
        tout_avant |= w.garde, change_avant |= w.garde;
        continue;
      }
      const bdd un_pas = w.antecedents(tout);
      tout_avant |= un_pas;
      change_avant |= monter ? (un_pas & k.montee[j]) | w.antecedents(change) : un_pas;
    }
    tout = tout_avant, change = change_avant;
  }
  static const bdd salle = bdd_makeset(std::array<int, 4>{0, 1, 2, 3}.data(), 4);
  return k.etats & a_pied_.at(a.salle) & bdd_exist(change & salle_vaut(a.salle), salle);
}

// Following the hints must finish the game from every state reached. Each state reached has a hint,
// whose step changes the state and leads to a state reached; so, the states being finite, it does
// unless the steps go round in a circle. A step that raises a flag no outcome lowers is on no circle:
// the circles are looked for among the other states only, those that can go on stepping among
// themselves without end. Each fault is told, with the actions that lead to it.
std::vector<std::string> Recherche::verifier_indices(const bdd& atteints, std::optional<int> faux) const {
  const auto debut = std::chrono::steady_clock::now();
  const auto vain = [&](const Conseil& k) { return faux && k.indice && k.indice->rang == *faux; };
  std::vector<std::string> fautes;
  const auto dire = [&](const bdd& etats, const std::string& quoi) {
    if (etats == bddfalse) return;
    fautes.push_back(quoi + " (" + std::to_string(static_cast<long long>(compter(etats))) + " states), after" +
                     chemin(bdd_fullsatone(etats)));
  };
  bdd sans_pas = bddfalse, douteux = bddfalse;
  for (const auto& [cle, k] : conseils_) {
    if (!k.indice) {
      sans_pas |= k.etats;
      for (int s = 1; s < 16; ++s) dire(k.etats & salle_vaut(s), "no hint in room " + std::to_string(s));
      continue;
    }
    const bdd loin = k.etats & !a_pied_.at(k.indice->action.salle);
    const bdd pas = suivre(k, bddtrue, vain(k));
    const bdd vains = k.etats & !loin & !pas;
    sans_pas |= loin | vains;
    douteux |= pas & !suivre(k, bddtrue, vain(k), true);
    dire(loin, decrire(*k.indice) + ": its room cannot be reached by the passages open");
    dire(vains, decrire(*k.indice) + ": its action is not there or changes nothing");
  }
  // The states that can step among themselves without end: those whose step leads to one of them.
  bdd cercle = douteux;
  for (bdd avant = bddfalse; cercle != avant;) {
    avant = cercle;
    bdd suite = bddfalse;
    for (const auto& [cle, k] : conseils_) suite |= suivre(k, cercle, vain(k));
    cercle &= suite;
  }
  std::printf(
      "hints: %.0f states without a step, %.0f whose step raises no flag that never falls, %.0f going round in a "
      "circle; %.1f s\n",
      compter(sans_pas & atteints), compter(douteux), compter(cercle),
      std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
  dire(cercle, "following the hints goes round in a circle");
  return fautes;
}

// One hint row broken on purpose, its action played as changing nothing, once the hints are proved:
// the proof must then tell the states that get it. 0 if it does.
int Recherche::casser_indice(const bdd& atteints) const {
  const std::string rang = "hint " + std::to_string(*o_.indice_faux) + " ";
  bool dit = false;
  for (const std::string& f : verifier_indices(atteints, o_.indice_faux)) {
    std::printf("broken hint: %s\n", f.c_str());
    dit = dit || f.rfind(rang, 0) == 0;
  }
  if (!dit) std::printf("the broken hint %d was not told\n", *o_.indice_faux);
  return dit ? 0 : 1;
}

Options lire_options(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--max-jeux" && i + 1 < argc)
      o.max_jeux = std::stoul(argv[++i]);
    else if (a == "--piege" && i + 3 < argc)
      o.piege = Options::Piege{std::stoi(argv[i + 1]), std::stoi(argv[i + 2]), std::stoi(argv[i + 3])}, i += 3;
    else if (a == "--indice-faux" && i + 1 < argc)
      o.indice_faux = std::stoi(argv[++i]);
    else if (a == "--controles" && i + 1 < argc)
      o.controles = std::stoul(argv[++i]);
    else if (a == "--ordre" && i + 1 < argc)
      o.ordre = argv[++i];
    else if (a == "--apprendre" && i + 1 < argc)
      o.apprendre = argv[++i];
    else if (a == "--bavard")
      o.bavard = true;
    else
      throw std::invalid_argument("unknown option " + a);
  }
  return o;
}

// The order a file gives, from the top: every variable once, each flag's eight bits together.
std::optional<std::vector<int>> lire_ordre(const std::string& fichier) {
  std::ifstream in(fichier);
  std::vector<int> ordre;
  for (int v; in >> v;) ordre.push_back(v);
  if (ordre.size() != static_cast<std::size_t>(vars::TOUTES)) return std::nullopt;
  std::vector<bool> vu(ordre.size(), false);
  for (const int v : ordre) {
    if (v < 0 || v >= vars::TOUTES || vu[static_cast<std::size_t>(v)]) return std::nullopt;
    vu[static_cast<std::size_t>(v)] = true;
  }
  return ordre;
}

bool ecrire_ordre(const std::string& fichier) {
  std::ofstream out(fichier);
  for (int niveau = 0; niveau < vars::TOUTES; ++niveau) out << bdd_level2var(niveau) << "\n";
  return static_cast<bool>(out.flush());
}

}  // namespace
}  // namespace vorgal

int main(int argc, char** argv) {
  using namespace vorgal;
  try {
    const Options options = lire_options(argc, argv);
    bdd_init(1 << 20, 1 << 18);
    bdd_setmaxincrease(1 << 22);
    bdd_setvarnum(vars::TOUTES);
    bdd_gbc_hook(nullptr);
    auto ordre = lire_ordre(options.ordre);
    if (ordre) bdd_setvarorder(ordre->data());
    // Variables move, a flag's eight bits together, to keep the sets small: an object held goes best
    // beside the flags of its chain, which no fixed order knows in advance.
    bdd_intaddvarblock(vars::SALLE, vars::SALLE + 3, 1);
    for (int k = 0; k < 120; ++k) bdd_intaddvarblock(vars::DRAPEAUX + 8 * k, vars::DRAPEAUX + 8 * k + 7, 1);
    for (int o = 1; o < 64; ++o) bdd_intaddvarblock(vars::objet(o), vars::objet(o), 1);
    Recherche r(options, ordre.has_value());
    const int code = r.lancer();
    if (!options.apprendre.empty() && !ecrire_ordre(options.apprendre)) return 2;
    return code;
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "vorgal_recherche: %s\n", ex.what());
    return 2;
  }
}
