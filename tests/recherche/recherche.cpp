// The whole game explored breadth first, from a new game, through the headless backend:
// every distinct state is entered (as loading its save would), then every press is tried
// on it: each zone of the room, each object of the bag on each zone, the exit, the bag.
// A passage question is answered both ways, a zone that holds the mouse (a character who
// waits to be pressed, the keypad) is pressed until it lets go. Then it proves that the
// ending is reached, and that from every state explored it can still be reached: no order
// of play locks the player out.
//
//   vorgal_recherche [--max-etats N] [--bavard]
//
// With --max-etats the search stops early: what it checks along the way still holds (no
// action leaves the game waiting for input, a window open or the mouse held; entering a room
// as a load does changes nothing; Vorgal's world never takes a coin), nothing more.
//
// Exit code: 0 proved, 1 a dead end or a broken assumption (each is printed, with the
// presses that lead to it from a new game), 2 the search itself failed.
//
// What is merged, and why (states that differ only there count as one):
// - Coins. Every state is explored with a purse that pays for everything, so the score is
//   not part of a state. A player short of coins earns them in the Temple du Savoir, whose
//   challenges pay without end; the search checks that the library, the temple's room, stays
//   reachable from every state before Vorgal's world, and that nothing in that world costs a
//   coin. The flags of coin hiding places are then read by nothing but their own zone, whose
//   press only hands out coins: they are merged too, and so is Mycrolas's secret, which he tells
//   for coins and which nothing else reads.
// - Decorative toggles and cycles: flags that only choose a zone's picture or its next
//   remark (windows, candles, the picture, the bed curtains and the wardrobe whose only
//   content is a coat with coins, the diary's page, Vorgal's jibes and hexes).
// - The order of the pockets: an object goes to the first free pocket, and every pocket
//   can be used alike.
// - Free toggles and dials, and first presses that only warn (LIBRES), as said there.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/jeu_complet.h"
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
// Flags whose values the search treats as one state, exploring each state with every value on
// which the room answers differently: those the player sets at will in their room by pressing one
// zone again and again, over 0 to `max` (a curtain, the panel, the two dials while the cabinet is
// shut, the drawer, Reptilia and Portilias showing or hiding; the cabinet's button opens on 4 and 2
// only), and first presses that only warn ("it pricks", "it moves"), read by nothing but their zone.
struct Libre {
  std::size_t drapeau;
  int salle;
  int max;
  std::array<std::uint8_t, 2> essais;
  std::size_t tant_que_zero = SIZE_MAX;  // only while this flag is 0
  bool libre(const std::array<std::uint8_t, 120>& d) const {
    return d[drapeau] <= max && (tant_que_zero == SIZE_MAX || d[tant_que_zero] == 0);
  }
};
constexpr Libre LIBRES[] = {
    {RIDEAU, salle::CAVE_TROLLS, 1, {0, 1}},          {PORTILIAS, salle::CAVE_TROLLS, 1, {0, 1}},
    {REPTILIA, salle::DEVANT_MAISON, 1, {0, 1}},      {PANNEAU, salle::SALON, 1, {0, 1}},
    {CADRAN_GAUCHE, salle::SALON, 4, {0, 4}, MEUBLE}, {CADRAN_DROIT, salle::SALON, 4, {0, 2}, MEUBLE},
    {TIROIR_CONSOLE, salle::COULOIR, 1, {0, 1}},      {FIL, salle::DEVANT_MAISON, 1, {0, 1}},
    {PIQUET, salle::DEVANT_MAISON, 1, {0, 1}}};

// Where the mouse may go with an object in hand.
constexpr Rect EN_MAIN{0, 0, 525, 400};
// More than every payment of the game put together.
constexpr int BOURSE = 5000;
// Bodislav's keypad: the code the clues give, and a wrong one.
constexpr int ZONE_PAVE = 66;
const char* const CODES[] = {"255", "000"};

// What a state is made of, as a save holds it (the score aside).
struct Cliche {
  std::uint8_t salle = 0;
  std::array<std::uint8_t, 120> drapeaux{};
  std::array<std::uint8_t, 7> poches{};
  bool operator==(const Cliche&) const = default;

  static Cliche de(const Etat& e) { return {e.salle, e.drapeaux, e.poches}; }
  std::string cle() const {
    Cliche c = *this;
    for (std::size_t f : FUSIONNES) c.drapeaux[f] = 0;
    for (const Libre& l : LIBRES)
      if (l.libre(drapeaux)) c.drapeaux[l.drapeau] = 0;
    std::sort(c.poches.begin(), c.poches.end());
    std::string k(1, static_cast<char>(c.salle));
    k.append(reinterpret_cast<const char*>(c.drapeaux.data()), c.drapeaux.size());
    k.append(reinterpret_cast<const char*>(c.poches.data()), c.poches.size());
    return k;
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
  // after the damned soul) gets it there, as a player could only give it there.
  std::optional<Evenement> prochain(bool bloquer) override {
    if (bloquer && entrees.empty() && confinement && relances < 8) {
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

struct Noeud {
  Cliche cliche;
  int parent = -1;
  std::string geste;  // the action from the parent
  std::vector<int> suivants;
  bool fin = false;
};

struct Options {
  std::size_t max_etats = 0;  // 0: no limit
  bool bavard = false;
};

class Recherche {
 public:
  explicit Recherche(Options o) : o_(o) {
    dossier_ = fs::temp_directory_path() / ("vorgal_recherche_" + std::to_string(::getpid()));
    fs::remove_all(dossier_);
    fs::create_directories(dossier_ / "datas2");
    fs::create_directory_symlink(fs::path(VORGAL_DONNEES) / "datas1", dossier_ / "datas1");
    for (const char* f : {"textes.tsv", "objets.tsv", "mots.txt", "mots_musique.txt", "choix.txt", "anagrammes.txt",
                          "familles.txt", "expressions.txt"})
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
    s.score = Pieces::entieres(BOURSE);
    s.objet_en_main = s.question_en_cours = s.clic_recu = 0;
    s.texte_travail.clear();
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
  // Plays the action from the state; its end states (a question answered both ways gives two).
  void jouer(const Cliche& depart, const Geste& g, std::vector<Cliche>& arrivees, std::vector<std::string>& noms,
             std::vector<bool>& fins);
  bool jouer_temps(const std::vector<Appui>& t);
  std::vector<bool> remonter(const std::vector<bool>& cibles) const;
  std::string chemin(int n) const;
  int conclure(std::size_t explores);

  Options o_;
  fs::path dossier_;
  std::unique_ptr<Banc> banc_;
  std::unique_ptr<JeuComplet> jeu_;
  std::vector<Noeud> noeuds_;
  std::unordered_map<std::string, int> index_;
  std::vector<std::string> fautes_;
  std::size_t gestes_joues_ = 0;
  bool propre_ = false;  // the game shows the state being expanded, as restored
};

std::vector<Geste> Recherche::gestes() {
  Fenetre& f = jeu_->principale;
  std::vector<Geste> out;
  std::vector<std::pair<int, Appui>> zones, zones_en_main;
  for (int k = 0; jeu_->zones().existe(k); ++k) {
    if (auto p = point(f, jeu_->zone(k))) zones.emplace_back(k, *p);
    if (auto p = point(f, jeu_->zone(k), GAUCHE, EN_MAIN)) zones_en_main.emplace_back(k, *p);
  }
  for (const auto& [k, p] : zones) out.push_back({"zone " + std::to_string(k), {{p}}});
  if (auto p = point(f, *jeu_->sortie)) out.push_back({"exit", {{*p}}});
  const auto sac = point(f, *jeu_->sac);
  if (!sac) return out;
  jeu_->inventaire->visible = true;
  std::array<std::optional<Appui>, 7> poches;
  for (int i = 0; i < 7; ++i) poches[static_cast<std::size_t>(i)] = point(f, *jeu_->poche[static_cast<std::size_t>(i)]);
  const auto fermer = point(f, *jeu_->fermer_sac);
  jeu_->inventaire->visible = false;
  // The bag looked into: every pocket's description, then closed.
  Geste regard{"bag: look", {{*sac}}};
  for (const auto& p : poches)
    if (p) regard.temps.push_back({{p->x, p->y, DROIT}});
  if (fermer) regard.temps.push_back({*fermer});
  out.push_back(regard);
  std::vector<int> vus;
  for (int i = 0; i < 7; ++i) {
    const int o = e().poches[static_cast<std::size_t>(i)];
    const auto& p = poches[static_cast<std::size_t>(i)];
    if (o == 0 || !p || std::find(vus.begin(), vus.end(), o) != vus.end()) continue;
    vus.push_back(o);
    for (const auto& [k, z] : zones_en_main)
      out.push_back({"object " + std::to_string(o) + " on zone " + std::to_string(k), {{*sac}, {*p, z}}});
  }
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

void Recherche::jouer(const Cliche& depart, const Geste& g, std::vector<Cliche>& arrivees,
                      std::vector<std::string>& noms, std::vector<bool>& fins) {
  if (!propre_) restaurer(depart);
  const std::string avant = ecran();
  propre_ = false;
  ++gestes_joues_;
  banc_->relances = 0;
  for (const auto& t : g.temps)
    if (!jouer_temps(t)) {
      fautes_.push_back("the game waits for more input in room " + std::to_string(depart.salle) + " after: " + g.nom);
      nouveau_jeu();
      return;
    }
  const std::string nom = g.nom + (banc_->relances > 0 ? ", pressed again where the mouse is held" : "");
  Etat& s = e();
  if (s.salle == salle::MONDE && s.score < Pieces::entieres(BOURSE))
    fautes_.push_back("Vorgal's world takes coins: " + g.nom);
  if (s.jeu_termine) {
    arrivees.push_back(Cliche::de(s));
    noms.push_back(nom);
    fins.push_back(true);
    return;
  }
  // The temple's board, over the library: back to the manor by its own label.
  if (jeu_->bureau().active() == &jeu_->temple().feuille.fenetre) {
    if (auto p = point(jeu_->temple().feuille.fenetre, *jeu_->temple().feuille.fin)) {
      Geste suite = g;
      suite.temps.push_back({*p});
      return jouer(depart, suite, arrivees, noms, fins);
    }
  }
  if (jeu_->bureau().active() != &jeu_->principale) {
    fautes_.push_back("a window stays open after: " + g.nom);
    nouveau_jeu();
    return;
  }
  if (banc_->confinement && g.temps.size() < 12) {
    const Rect r = *banc_->confinement;
    const Appui centre{r.x + r.w / 2, r.y + r.h / 2};
    if (s.question_en_cours != 0) {
      // Both answers: right is yes, left is no.
      for (int b : {DROIT, GAUCHE}) {
        Geste suite = g;
        suite.nom += b == DROIT ? ", yes" : ", no";
        suite.temps.push_back({{centre.x, centre.y, b}});
        propre_ = false;
        jouer(depart, suite, arrivees, noms, fins);
      }
      return;
    }
    if (s.salle == salle::BIBLIO && jeu_->zone(ZONE_PAVE).montre() &&
        banc_->confinement->contient(jeu_->zone(ZONE_PAVE).ecran().x + 1, jeu_->zone(ZONE_PAVE).ecran().y + 1)) {
      const Rect z = jeu_->zone(ZONE_PAVE).ecran();
      for (const char* code : CODES) {
        Geste suite = g;
        suite.nom += std::string(", code ") + code;
        for (const char* c = code; *c; ++c)
          suite.temps.push_back({{jeu_->principale.r.x + z.x + 4 + 20 * (*c - '0') + 10, z.y + z.h / 2}});
        propre_ = false;
        jouer(depart, suite, arrivees, noms, fins);
      }
      return;
    }
    // A character holds the mouse until pressed.
    Geste suite = g;
    suite.nom += ", again";
    suite.temps.push_back({centre});
    propre_ = false;
    return jouer(depart, suite, arrivees, noms, fins);
  }
  if (banc_->confinement) {
    fautes_.push_back("the mouse stays held after: " + g.nom);
    return;
  }
  const Cliche apres = Cliche::de(s);
  // Nothing changed, on the screen either: the next action can start from here.
  propre_ = apres == depart && ecran() == avant;
  arrivees.push_back(apres);
  noms.push_back(nom);
  fins.push_back(false);
}

// The state with each combination of the values its room's free flags answer on.
std::vector<Cliche> variantes(const Cliche& c) {
  std::vector<Cliche> out{c};
  for (const Libre& l : LIBRES) {
    if (l.salle != c.salle || !l.libre(c.drapeaux)) continue;
    std::vector<Cliche> suite;
    for (const Cliche& v : out)
      for (std::uint8_t x : l.essais) {
        suite.push_back(v);
        suite.back().drapeaux[l.drapeau] = x;
      }
    out = std::move(suite);
  }
  return out;
}

int Recherche::lancer() {
  const auto debut = std::chrono::steady_clock::now();
  const Cliche initial = Cliche::de(e());
  noeuds_.push_back({initial, -1, {}, {}, false});
  index_.emplace(initial.cle(), 0);
  std::size_t explores = 0;
  for (std::size_t n = 0; n < noeuds_.size(); ++n) {
    if (noeuds_[n].fin) continue;
    if (o_.max_etats && explores >= o_.max_etats) break;
    ++explores;
    for (const Cliche& depart : variantes(noeuds_[n].cliche)) {
      restaurer(depart);
      if (Cliche::de(e()) != depart)
        fautes_.push_back("entering the room changes the state of node " + std::to_string(n));
      propre_ = true;
      for (const Geste& g : gestes()) {
        std::vector<Cliche> arrivees;
        std::vector<std::string> noms;
        std::vector<bool> fins;
        jouer(depart, g, arrivees, noms, fins);
        for (std::size_t i = 0; i < arrivees.size(); ++i) {
          const std::string k = arrivees[i].cle() + (fins[i] ? "F" : "");
          auto [it, neuf] = index_.emplace(k, static_cast<int>(noeuds_.size()));
          if (neuf) noeuds_.push_back({arrivees[i], static_cast<int>(n), noms[i], {}, fins[i]});
          auto& s = noeuds_[n].suivants;
          if (it->second != static_cast<int>(n) && std::find(s.begin(), s.end(), it->second) == s.end())
            s.push_back(it->second);
        }
      }
    }
    if (o_.bavard && explores % 1000 == 0)
      std::printf("%zu states explored, %zu known, %zu actions\n", explores, noeuds_.size(), gestes_joues_),
          std::fflush(stdout);
  }
  const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  std::printf("%zu states explored (%zu known), %zu actions played, %.1f s\n", explores, noeuds_.size(), gestes_joues_,
              secondes);
  return conclure(explores);
}

// The states from which one of the targets can be reached, over the explored transitions.
std::vector<bool> Recherche::remonter(const std::vector<bool>& cibles) const {
  std::vector<std::vector<int>> avant(noeuds_.size());
  for (std::size_t n = 0; n < noeuds_.size(); ++n)
    for (int s : noeuds_[n].suivants) avant[static_cast<std::size_t>(s)].push_back(static_cast<int>(n));
  std::vector<bool> atteint = cibles;
  std::deque<int> file;
  for (std::size_t n = 0; n < cibles.size(); ++n)
    if (cibles[n]) file.push_back(static_cast<int>(n));
  while (!file.empty()) {
    const int n = file.front();
    file.pop_front();
    for (int p : avant[static_cast<std::size_t>(n)])
      if (!atteint[static_cast<std::size_t>(p)]) {
        atteint[static_cast<std::size_t>(p)] = true;
        file.push_back(p);
      }
  }
  return atteint;
}

std::string Recherche::chemin(int n) const {
  std::vector<std::string> pas;
  for (; n > 0; n = noeuds_[static_cast<std::size_t>(n)].parent)
    pas.push_back(noeuds_[static_cast<std::size_t>(n)].geste);
  std::string s;
  for (auto it = pas.rbegin(); it != pas.rend(); ++it) s += "\n    " + *it;
  return s;
}

int Recherche::conclure(std::size_t explores) {
  if (o_.bavard) {
    // Which flags the known states spread over: where merges would pay.
    for (std::size_t f = 0; f < 120; ++f) {
      std::array<std::size_t, 256> n{};
      for (const Noeud& nd : noeuds_) ++n[nd.cliche.drapeaux[f]];
      std::string s;
      for (std::size_t v = 0; v < 256; ++v)
        if (n[v] && n[v] != noeuds_.size()) s += " " + std::to_string(v) + ":" + std::to_string(n[v]);
      if (!s.empty()) std::printf("flag %zu:%s\n", f, s.c_str());
    }
  }
  if (explores < noeuds_.size() && o_.max_etats) {
    // Only the checks made along the way hold; whether the ending stays reachable needs every state.
    std::printf("stopped at %zu states of %zu known: the checks along the way held, the ending is not proved\n",
                explores, noeuds_.size());
    for (const auto& f : fautes_) std::printf("fault: %s\n", f.c_str());
    return fautes_.empty() ? 0 : 1;
  }
  std::vector<bool> fins(noeuds_.size()), biblio(noeuds_.size());
  std::size_t nb_fins = 0;
  for (std::size_t n = 0; n < noeuds_.size(); ++n) {
    fins[n] = noeuds_[n].fin;
    nb_fins += fins[n];
    biblio[n] = !noeuds_[n].fin && noeuds_[n].cliche.salle == salle::BIBLIO;
  }
  const auto vers_fin = remonter(fins), vers_biblio = remonter(biblio);
  std::size_t impasses = 0, sans_temple = 0;
  for (std::size_t n = 0; n < noeuds_.size(); ++n) {
    const Noeud& nd = noeuds_[n];
    if (!vers_fin[n] && impasses++ < 3)
      fautes_.push_back("dead end: the ending cannot be reached after" + chemin(static_cast<int>(n)));
    if (!nd.fin && nd.cliche.salle != salle::MONDE && !vers_biblio[n] && sans_temple++ < 3)
      fautes_.push_back("no way back to the temple's library after" + chemin(static_cast<int>(n)));
  }
  if (nb_fins == 0) fautes_.push_back("the ending is never reached");
  std::printf("%zu ways into the ending, %zu dead ends, %zu states cut off from the temple\n", nb_fins, impasses,
              sans_temple);
  for (const auto& f : fautes_) std::printf("fault: %s\n", f.c_str());
  if (fautes_.empty()) std::printf("proved: from every state explored, the ending can be reached\n");
  return fautes_.empty() ? 0 : 1;
}

Options lire_options(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--max-etats" && i + 1 < argc)
      o.max_etats = std::stoul(argv[++i]);
    else if (a == "--bavard")
      o.bavard = true;
    else
      throw std::invalid_argument("unknown option " + a);
  }
  return o;
}

}  // namespace
}  // namespace vorgal

int main(int argc, char** argv) {
  try {
    vorgal::Recherche r(vorgal::lire_options(argc, argv));
    return r.lancer();
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "vorgal_recherche: %s\n", ex.what());
    return 2;
  }
}
