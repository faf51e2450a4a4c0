// The monkey: random presses (every button), mouse moves, keys and close
// requests across whatever window is up and every room, with the game's
// invariants checked after every input. Same seed, same run.
//
//   vorgal_singe [--graines 1,2,5-8] [--evenements N] [--dossier DIR] [--intro P]
//                [--partie N] [--reentrance P] [--attente-max N] [--sdl] [--quitter] [--sons]
//                [--son NAME] [--bavard] [--fenetres a,b,...] [--salles 1,2,...]
//
// Without --dossier the game reads the build's data and saves into a temporary datas2.
// --sdl plays on the real backend (SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy for no
// window), so that sounds go through the real loader and the object cursors through SDL.
// --quitter ends every seed with a save into slot 1 and the toolbox's quit, and fails if
// the quit does not go through. --son NAME ends the random play early, once the game has
// asked for that sound (a run with that file missing then means something).
// Exit code: 0 all held, 1 an invariant broke, 2 the run itself failed (an exception, an
// endless wait, no clean quit).
#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "app/jeu_complet.h"
#include "core/noms.h"
#include "platform/headless/headless.h"
#include "platform/sdl/sdl.h"
#include "tests/compteur.h"

namespace fs = std::filesystem;

namespace vorgal::singe {
namespace {

// ---------------------------------------------------------------- options

struct Options {
  std::vector<std::uint32_t> graines{1};
  long evenements = 10000;  // per seed
  std::optional<fs::path> dossier;
  double intro = 0.25;       // share of games that start with the intro
  long partie = 500;         // inputs after which the monkey starts a fresh game itself
  double reentrance = 0.05;  // chance that an input arrives during each blocking wait
  long attente_max = 5000;   // inputs one press may swallow before we call it an endless wait
  bool sdl = false;
  bool quitter = false;
  bool bavard = false;
  bool sons = false;                  // list the sounds the game asked for
  std::string son;                    // end the random play once the game has asked for this sound
  std::vector<std::string> fenetres;  // windows the run must have given input to
  std::vector<int> salles;            // rooms likewise
};

[[noreturn]] void usage(const char* message) {
  std::fprintf(stderr, "vorgal_singe: %s\n", message);
  std::exit(2);
}

std::vector<std::uint32_t> lire_graines(const std::string& texte) {
  std::vector<std::uint32_t> g;
  std::stringstream ss(texte);
  std::string morceau;
  while (std::getline(ss, morceau, ',')) {
    const auto tiret = morceau.find('-');
    try {
      if (tiret == std::string::npos) {
        g.push_back(static_cast<std::uint32_t>(std::stoul(morceau)));
        continue;
      }
      const auto a = std::stoul(morceau.substr(0, tiret)), b = std::stoul(morceau.substr(tiret + 1));
      for (auto k = a; k <= b; ++k) g.push_back(static_cast<std::uint32_t>(k));
    } catch (const std::exception&) {
      usage("--graines takes numbers and ranges, as 1,2,5-8");
    }
  }
  if (g.empty()) usage("--graines is empty");
  return g;
}

Options lire_options(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto valeur = [&]() -> std::string {
      if (i + 1 >= argc) usage(("missing value after " + a).c_str());
      return argv[++i];
    };
    try {
      if (a == "--graines")
        o.graines = lire_graines(valeur());
      else if (a == "--evenements")
        o.evenements = std::stol(valeur());
      else if (a == "--dossier")
        o.dossier = fs::absolute(valeur());
      else if (a == "--intro")
        o.intro = std::stod(valeur());
      else if (a == "--partie")
        o.partie = std::stol(valeur());
      else if (a == "--reentrance")
        o.reentrance = std::stod(valeur());
      else if (a == "--attente-max")
        o.attente_max = std::stol(valeur());
      else if (a == "--sdl")
        o.sdl = true;
      else if (a == "--quitter")
        o.quitter = true;
      else if (a == "--bavard")
        o.bavard = true;
      else if (a == "--sons")
        o.sons = true;
      else if (a == "--son")
        o.son = valeur(), o.sons = true;
      else if (a == "--fenetres") {
        std::istringstream in(valeur());
        for (std::string f; std::getline(in, f, ',');) o.fenetres.push_back(f);
      } else if (a == "--salles") {
        std::istringstream in(valeur());
        for (std::string s; std::getline(in, s, ',');) o.salles.push_back(std::stoi(s));
      } else
        usage(("unknown option " + a).c_str());
    } catch (const std::logic_error&) {
      usage(("bad value for " + a).c_str());
    }
  }
  if (o.evenements < 0 || o.partie < 1 || o.attente_max < 1) usage("counts must be positive");
  return o;
}

// ---------------------------------------------------------------- what must hold

// Objects a pocket may hold: the sixteen of the bag and the numbers the room responses hand out or test.
constexpr std::array<int, 27> OBJETS = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                        15, 16, 17, 18, 19, 20, 26, 34, 35, 36, 37, 38, 40};
bool objet_connu(int o) { return std::find(OBJETS.begin(), OBJETS.end(), o) != OBJETS.end(); }

// The highest value each flag can take, as the rooms say; every other flag stays 0.
std::array<int, 120> maxima() {
  std::array<int, 120> m{};
  for (const ModuleSalle* salle : salles::table())
    for (const auto& [k, v] : salle->drapeaux) m[k] = std::max(m[k], v);
  return m;
}

const std::array<int, 120> MAXIMA = maxima();

const ModuleSalle& module_de(int salle) {
  if (const ModuleSalle* m = trouver_salle(salles::table(), salle)) return *m;
  std::fprintf(stderr, "vorgal_singe: no room %d\n", salle);
  std::abort();
}

std::string decrire(const Evenement& e) {
  char b[80];
  switch (e.type) {
    case Evenement::Type::appui:
      std::snprintf(b, sizeof b, "down %d at (%d,%d)", e.bouton, e.x, e.y);
      break;
    case Evenement::Type::relache:
      std::snprintf(b, sizeof b, "up %d at (%d,%d)", e.bouton, e.x, e.y);
      break;
    case Evenement::Type::mouvement:
      std::snprintf(b, sizeof b, "move to (%d,%d)", e.x, e.y);
      break;
    case Evenement::Type::touche:
      std::snprintf(b, sizeof b, "key %d '%c'", e.touche, e.caractere >= 32 ? e.caractere : '.');
      break;
    case Evenement::Type::touche_relachee:
      std::snprintf(b, sizeof b, "key %d let go", e.touche);
      break;
    case Evenement::Type::fermer:
      std::snprintf(b, sizeof b, "close request");
      break;
  }
  return b;
}

// ---------------------------------------------------------------- the random player

struct Ecart {
  std::string message;
};
struct AttenteSansFin {
  std::string message;
};

class Generateur {
 public:
  Generateur(std::uint32_t graine, const Options& o) : gen_(graine), o_(o) {}

  Jeu* jeu = nullptr;
  std::optional<Rect> confinement;
  int compteur_curseur = 0;
  bool curseur_objet = false;        // the cursor shows an object's icon
  long evenements = 0;               // inputs given, all games of this seed
  long depuis_le_repos = 0;          // inputs given since the game last returned to its event loop
  std::deque<std::string> derniers;  // the last inputs, for the report
  std::map<std::string, long> par_fenetre;
  std::map<int, long> par_salle;
  std::set<std::string> sons;

  double uniforme() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }
  int entier(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(gen_); }
  bool chance(double p) { return uniforme() < p; }

  // One random input; a press is its down and its up.
  void produire(std::deque<Evenement>& file) {
    ++evenements;
    if (++depuis_le_repos > o_.attente_max)
      throw AttenteSansFin{"the game has taken " + std::to_string(o_.attente_max) +
                           " inputs without getting back to its event loop"};
    noter();
    // Where the window reads the keyboard, a player types more than he clicks.
    const bool clavier = ecoute_le_clavier();
    const double t = uniforme();
    if (t < (clavier ? 0.35 : 0.60)) return presser(file);
    if (t < (clavier ? 0.45 : 0.75)) {
      const auto [x, y] = point_libre();
      return pousser(file, {Evenement::Type::mouvement, x, y});
    }
    if (t < 0.998) return pousser(file, touche());
    pousser(file, {Evenement::Type::fermer});
  }

  // A press on a chosen control (the scripted ending), still within the confinement.
  void presser_sur(std::deque<Evenement>& file, const Controle& c, const Fenetre& f, int bouton) {
    ++evenements;
    noter();
    const Rect r = dans_le_cadre(sur_canevas(c, f));
    const auto [x, y] = point_dans(r.vide() ? aire() : r);
    pousser(file, {Evenement::Type::appui, x, y, bouton});
    pousser(file, {Evenement::Type::relache, x, y, bouton});
  }
  void presser_dans(std::deque<Evenement>& file, const Rect& r, int bouton) {
    ++evenements;
    noter();
    const auto [x, y] = point_dans(dans_le_cadre(r).vide() ? aire() : dans_le_cadre(r));
    pousser(file, {Evenement::Type::appui, x, y, bouton});
    pousser(file, {Evenement::Type::relache, x, y, bouton});
  }
  void demander_fermeture(std::deque<Evenement>& file) {
    ++evenements;
    pousser(file, {Evenement::Type::fermer});
  }

 private:
  void noter() {
    if (!jeu) return;
    const Fenetre* f = jeu->bureau().active();
    ++par_fenetre[f ? f->nom : "-"];
    if (f == &jeu->principale) ++par_salle[jeu->etat().salle];
  }

  bool ecoute_le_clavier() const {
    const Fenetre* f = jeu ? jeu->bureau().active() : nullptr;
    if (!f) return false;
    if (f->sur_touche) return true;
    return std::any_of(f->controles().begin(), f->controles().end(), [](const auto& c) { return bool(c->sur_touche); });
  }

  void pousser(std::deque<Evenement>& file, const Evenement& e) {
    file.push_back(e);
    const Fenetre* f = jeu ? jeu->bureau().active() : nullptr;
    derniers.push_back((f ? f->nom : std::string("-")) + ": " + decrire(e));
    if (derniers.size() > 24) derniers.pop_front();
  }

  void presser(std::deque<Evenement>& file) {
    const double b = uniforme();
    const int bouton = b < 0.6 ? GAUCHE : b < 0.9 ? DROIT : MILIEU;
    const auto [x, y] = chance(0.3) && jeu && jeu->session().objet_en_main != 0 ? point_d_usage()
                        : chance(0.6)                                           ? point_sur_controle()
                                                                                : point_libre();
    pousser(file, {Evenement::Type::appui, x, y, bouton});
    // Now and then the button comes up somewhere else, as a slipping hand would.
    const auto [rx, ry] = chance(0.1) ? point_libre() : std::pair{x, y};
    pousser(file, {Evenement::Type::relache, rx, ry, bouton});
  }

  // A window that reads typed answers (a keypad, a number to guess) keeps its keys from the keyboard's moves.
  bool tape_des_reponses() const {
    const Fenetre* f = jeu ? jeu->bureau().active() : nullptr;
    return f && f->garde_touche;
  }

  Evenement touche() {
    Evenement e{Evenement::Type::touche};
    const int k = entier(10), t = entier(10);
    // Elsewhere a digit takes a pocket's object: a player there moves between places more than he types.
    const bool tape = tape_des_reponses();
    if (t < (tape ? 3 : 1))
      e.touche = touches::CHIFFRE_0 + k, e.caractere = static_cast<char>('0' + k);
    else if (t < (tape ? 6 : 2))
      e.touche = touches::PAVE_0 + k, e.caractere = static_cast<char>('0' + k);
    else if (t < 6) {
      constexpr int DEPLACEMENTS[] = {touches::TABULATION,  touches::TABULATION,    touches::FLECHE_GAUCHE,
                                      touches::FLECHE_HAUT, touches::FLECHE_DROITE, touches::FLECHE_BAS};
      e.touche = DEPLACEMENTS[entier(6)];
      if (e.touche == touches::TABULATION) e.caractere = 9;
    } else if (t < 7)
      e.touche = touches::RETOUR_ARRIERE, e.caractere = 8;
    else if (t < 8)
      e.touche = touches::ENTREE, e.caractere = 13;
    else if (t < 9) {
      const int l = entier(26);
      e.touche = 'A' + l, e.caractere = static_cast<char>('a' + l);
    } else {
      // Escape, the space bar held and let go, help, the volume.
      const int r = entier(10);
      if (r <= 3)
        e.touche = touches::ECHAP, e.caractere = 27;
      else if (r <= 5)
        e.touche = touches::ESPACE, e.caractere = ' ';
      else if (r <= 7)
        e.type = Evenement::Type::touche_relachee, e.touche = touches::ESPACE;
      else if (r == 8)
        e.touche = chance(0.5) ? touches::F1 : 'V';
      else
        e.touche = chance(0.5) ? touches::PLUS : touches::MOINS, e.caractere = e.touche == touches::PLUS ? '+' : '-';
    }
    return e;
  }

  static Rect sur_canevas(const Controle& c, const Fenetre& f) {
    const Rect e = c.ecran();
    return {f.r.x + e.x, f.r.y + e.y, e.w, e.h};
  }

  // Where the mouse can be: the active window, or the confinement, which the mouse cannot leave.
  Rect aire() const {
    const Fenetre* f = jeu ? jeu->bureau().active() : nullptr;
    Rect a = confinement ? *confinement : f ? f->r : Rect{0, 0, LARGEUR_CANEVAS, HAUTEUR_CANEVAS};
    a = intersection(a, {0, 0, LARGEUR_CANEVAS, HAUTEUR_CANEVAS});
    if (a.vide()) a = {std::clamp(a.x, 0, LARGEUR_CANEVAS - 1), std::clamp(a.y, 0, HAUTEUR_CANEVAS - 1), 1, 1};
    return a;
  }
  Rect dans_le_cadre(const Rect& r) const { return intersection(r, aire()); }

  std::pair<int, int> point_dans(const Rect& r) { return {r.x + entier(r.w), r.y + entier(r.h)}; }
  std::pair<int, int> point_libre() { return point_dans(aire()); }

  // Most presses aim at something that answers, as a player's would.
  std::pair<int, int> point_sur_controle() {
    const Fenetre* f = jeu ? jeu->bureau().active() : nullptr;
    if (!f) return point_libre();
    std::vector<Rect> cibles;
    for (const auto& c : f->controles()) {
      if (!c->montre() || !c->actif || !(c->sur_appui || c->sur_clic)) continue;
      const Rect r = dans_le_cadre(sur_canevas(*c, *f));
      if (!r.vide()) cibles.push_back(r);
    }
    if (cibles.empty()) return point_libre();
    return point_dans(cibles[static_cast<std::size_t>(entier(static_cast<int>(cibles.size())))]);
  }

  // With an object in hand, now and then the zone of this room that takes it.
  std::pair<int, int> point_d_usage() {
    const Etat& e = jeu->etat();
    const Session& ses = jeu->session();
    std::vector<Rect> cibles;
    for (const UsageDeSalle& u : module_de(e.salle).usages)
      if (u.objet == ses.objet_en_main && jeu->zones().existe(u.zone) && jeu->zone(u.zone).montre()) {
        const Rect r = dans_le_cadre(sur_canevas(jeu->zone(u.zone), jeu->principale));
        if (!r.vide()) cibles.push_back(r);
      }
    if (cibles.empty()) return point_sur_controle();
    return point_dans(cibles[static_cast<std::size_t>(entier(static_cast<int>(cibles.size())))]);
  }

  std::mt19937 gen_;
  const Options& o_;
};

// ---------------------------------------------------------------- the backend

// A backend whose blocking wait for input gives the monkey's next input instead
// of waiting (or throwing, as the test backend does). Its clock is virtual, so
// waits cost nothing and a seed replays exactly. Over SdlPlateforme it keeps the
// real cursor, caption and sound loading; over Headless it records nothing, to stay fast.
template <class Base>
class Singe final : public Base {
 public:
  static constexpr bool REEL = !std::is_base_of_v<Headless, Base>;

  template <class... A>
  Singe(Generateur& g, const Options& o, fs::path dossier, A&&... a)
      : Base(std::forward<A>(a)...), g_(g), o_(o), dossier_(std::move(dossier)) {}

  // Checked before every input the game receives; true when the game blocks for it (an object in hand).
  std::function<void(bool)> avant_entree;

  std::uint64_t millisecondes() override { return horloge_; }
  double secondes_depuis_minuit() override { return 36000.0 + static_cast<double>(horloge_) / 1000.0; }
  // A seed replays exactly only if the game's own draws start from the same place too.
  std::uint32_t graine() override { return 0; }
  void attendre(int ms) override {
    horloge_ += static_cast<std::uint64_t>(ms > 0 ? ms : 0);
    // The player goes on clicking during the game's pauses; those inputs wait in the queue.
    if (g_.chance(o_.reentrance)) g_.produire(file_);
  }
  std::optional<Evenement> prochain(bool bloquer) override {
    if (file_.empty() && !bloquer) return std::nullopt;
    if (avant_entree) avant_entree(bloquer);
    if (file_.empty()) g_.produire(file_);
    Evenement e = file_.front();
    file_.pop_front();
    return e;
  }
  // The game composes every frame itself either way; uploading it to a window nobody sees
  // would only cost time.
  void presenter(const Image&) override {}
  int montrer_curseur(bool montrer) override { return g_.compteur_curseur = Base::montrer_curseur(montrer); }
  void confiner(const std::optional<Rect>& r) override {
    g_.confinement = r;
    if constexpr (REEL) Base::confiner(r);
  }
  void placer_curseur(int x, int y) override {
    if constexpr (REEL) Base::placer_curseur(x, y);
  }
  void curseur(const Image* icone) override {
    g_.curseur_objet = icone != nullptr;
    if constexpr (REEL) Base::curseur(icone);
  }
  void jouer_son(const fs::path& fichier) override {
    if (o_.sons) g_.sons.insert(fichier.stem().string());
    if constexpr (REEL) Base::jouer_son(fichier);
  }
  void arreter_son() override {
    if constexpr (REEL) Base::arreter_son();
  }
  void titre(const std::string& t) override {
    if constexpr (REEL) Base::titre(t);
  }
  bool changer_mode(int l, int h) override {
    if constexpr (REEL) return Base::changer_mode(l, h);
    return true;
  }
  fs::path dossier() override { return dossier_; }

  std::deque<Evenement>& file() { return file_; }

  // The machine as a freshly started program finds it: nothing queued, the cursor shown
  // (counter 0), free, and the arrow. One backend serves all the games of a seed, since
  // starting SDL over again for each would cost more than the games.
  void nouvelle_partie() {
    file_.clear();
    while (g_.compteur_curseur < 0) montrer_curseur(true);
    while (g_.compteur_curseur > 0) montrer_curseur(false);
    confiner(std::nullopt);
    curseur(nullptr);
  }

 private:
  Generateur& g_;
  const Options& o_;
  fs::path dossier_;
  std::uint64_t horloge_ = 0;
  std::deque<Evenement> file_;
};

// ---------------------------------------------------------------- checks

struct Contexte {
  std::uint32_t graine = 0;
  long partie = 0;
};

class Verificateur {
 public:
  Verificateur(Jeu& j, Generateur& g, const Contexte& c) : j_(j), g_(g), c_(c) {}

  // What holds at every moment the game takes an input.
  void etat() const {
    if (!j_.principale.charge) return;  // the intro: the game is not initialised yet
    const Etat& e = j_.etat();
    const Session& ses = j_.session();
    if (!j_.module(e.salle)) ecart("salle = " + std::to_string(e.salle));
    if (!e.score.est_entier()) ecart("score not whole: " + std::to_string(e.score.brut()) + " ten-thousandths");
    if (e.score.brut() < 0) ecart("score negative: " + e.score.texte());
    for (std::size_t k = 0; k < e.drapeaux.size(); ++k)
      if (e.drapeaux[k] > MAXIMA[k])
        ecart("drapeaux(" + std::to_string(k) + ") = " + std::to_string(e.drapeaux[k]) + ", above " +
              std::to_string(MAXIMA[k]));
    for (std::size_t i = 0; i < e.poches.size(); ++i)
      if (e.poches[i] != 0 && !objet_connu(e.poches[i]))
        ecart("poches(" + std::to_string(i) + ") = " + std::to_string(e.poches[i]));
    if (ses.objet_en_main != 0 && !objet_connu(ses.objet_en_main))
      ecart("objet_en_main = " + std::to_string(ses.objet_en_main));
    for (auto [nom, v] : {std::pair{"question_en_cours", ses.question_en_cours}, std::pair{"clic_recu", ses.clic_recu},
                          std::pair{"retour_fenetre", ses.retour_fenetre}})
      if (v != 0 && v != 1) ecart(std::string(nom) + " = " + std::to_string(v));
    for (std::size_t k = 0; k < e.questions_epreuves.size(); ++k) {
      const bool utilisee = k != 3;  // the mystery number draws its number, it keeps no list
      if (e.questions_epreuves[k] < 0 || (!utilisee && e.questions_epreuves[k] != 0))
        ecart("questions_epreuves(" + std::to_string(k) + ") = " + std::to_string(e.questions_epreuves[k]));
    }
  }

  // While the game waits for the press that uses the object in hand, that object is still in its pocket.
  void en_main() const {
    const Etat& e = j_.etat();
    const Session& ses = j_.session();
    if (ses.objet_en_main == 0) return;
    if (std::find(e.poches.begin(), e.poches.end(), ses.objet_en_main) == e.poches.end())
      ecart("object " + std::to_string(ses.objet_en_main) + " is in hand but in no pocket");
  }

  // What holds once every handler has returned and the game is back in its event loop.
  void au_repos() const {
    etat();
    if (!j_.principale.charge) return;
    const Etat& e = j_.etat();
    const Session& ses = j_.session();
    if (ses.objet_en_main != 0) ecart("an object is in hand but nothing waits for its use");
    if (g_.curseur_objet) ecart("the cursor still shows an object's icon after the object-in-hand wait");
    const Fenetre* f = j_.bureau().active();
    if (f == &j_.principale && static_cast<std::size_t>(ses.nb_zones) + 1 != module_de(e.salle).zones.size())
      ecart("room " + std::to_string(e.salle) + " has " + std::to_string(ses.nb_zones + 1) + " zones");
    if (f == &j_.principale && j_.label_score->texte != e.score.texte())
      ecart("the coin counter shows " + j_.label_score->texte + " for a score of " + e.score.texte());
    if (f == &j_.principale)
      if (const std::string z = test::piece_sur_le_compteur(j_); !z.empty()) ecart("the coin counter is under " + z);
    // The way back shows in every room that has one, except while its question waits.
    const bool retour = module_de(e.salle).retour != 0;
    if (f == &j_.principale && ses.question_en_cours == 0 && j_.sortie->image.has_value() != retour)
      ecart(std::string("the way back is ") + (j_.sortie->image ? "shown" : "missing") + " in room " +
            std::to_string(e.salle));
    const std::string titre = j_.titre_jeu + " : " + module_de(e.salle).titre;
    if (f == &j_.principale && j_.titre() != titre) ecart("the caption reads \"" + j_.titre() + "\"");
    if (!en_attente() && g_.compteur_curseur < 0)
      ecart("cursor left hidden (counter " + std::to_string(g_.compteur_curseur) + ") with nothing pending");
  }

  [[noreturn]] void ecart(const std::string& message) const { throw Ecart{message}; }

  void rapport(FILE* out, const std::string& quoi) const {
    const Etat& e = j_.etat();
    const Session& ses = j_.session();
    const Fenetre* f = j_.bureau().active();
    std::fprintf(out, "vorgal_singe: %s\n", quoi.c_str());
    std::fprintf(
        out,
        "  seed %u, input %ld, game %ld of the seed (the same options with --graines %u --evenements %ld replay it)\n",
        c_.graine, g_.evenements, c_.partie, c_.graine, g_.evenements);
    std::fprintf(out,
                 "  window %s, salle %d, score %s, objet_en_main %d, question_en_cours %d, clic_recu %d, cursor %d\n",
                 f ? f->nom.c_str() : "-", e.salle, e.score.texte().c_str(), ses.objet_en_main, ses.question_en_cours,
                 ses.clic_recu, g_.compteur_curseur);
    std::fprintf(out, "  pockets");
    for (int p : e.poches) std::fprintf(out, " %d", p);
    std::fprintf(out, "\n  flags");
    for (std::size_t k = 0; k < e.drapeaux.size(); ++k)
      if (e.drapeaux[k] != 0) std::fprintf(out, " %zu=%d", k, e.drapeaux[k]);
    std::fprintf(out, "\n  text \"%s\"\n  last inputs:\n", j_.textes ? j_.textes->texte.c_str() : "");
    for (const auto& d : g_.derniers) std::fprintf(out, "    %s\n", d.c_str());
  }

 private:
  // The cursor may stay hidden while the game waits for one answering press.
  bool en_attente() const {
    const Etat& e = j_.etat();
    const Session& ses = j_.session();
    if (ses.question_en_cours != 0 || ses.objet_en_main != 0) return true;
    if (j_.bureau().active() != &j_.principale) return true;  // the intro or a secondary window
    // A character holds the mouse on himself until pressed again.
    if (j_.bureau().confinement()) return true;
    // The living room's ghost, once out, keeps the cursor hidden until pressed, held or not.
    return e.salle == salle::SALON && e.drapeaux[drapeau::FANTOME] != 0;
  }

  Jeu& j_;
  Generateur& g_;
  const Contexte& c_;
};

// ---------------------------------------------------------------- a watchdog

// A handler that loops without ever asking for input nor waiting would hang the run quietly: a
// thread ends the run when the game has not come back for its next input within a minute.
class ChienDeGarde {
 public:
  ChienDeGarde() : veilleur_([this] { veiller(); }) {}
  ~ChienDeGarde() {
    {
      std::lock_guard<std::mutex> l(m_);
      fini_ = true;
    }
    cv_.notify_one();
    veilleur_.join();
  }
  void armer(std::string message) {
    std::lock_guard<std::mutex> l(m_);
    message_ = std::move(message);
    echeance_ = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    cv_.notify_one();
  }
  void desarmer() {
    std::lock_guard<std::mutex> l(m_);
    echeance_.reset();
  }

 private:
  void veiller() {
    std::unique_lock<std::mutex> l(m_);
    while (!fini_) {
      if (!echeance_) {
        cv_.wait(l);
        continue;
      }
      if (std::chrono::steady_clock::now() >= *echeance_) {
        std::fputs(message_.c_str(), stderr);
        std::_Exit(2);
      }
      cv_.wait_until(l, *echeance_);
    }
  }

  std::mutex m_;
  std::condition_variable cv_;
  std::optional<std::chrono::steady_clock::time_point> echeance_;
  std::string message_;
  bool fini_ = false;
  std::thread veilleur_;
};

ChienDeGarde& chien() {
  static ChienDeGarde c;
  return c;
}

// A folder name no other run uses at the same time.
std::string nom_unique(const std::string& prefixe) { return prefixe + std::to_string(std::random_device{}()); }

// ---------------------------------------------------------------- one seed

struct Bilan {
  long evenements = 0, parties = 0, quitter = 0, relances = 0;
  std::map<int, long> par_salle;
  std::map<std::string, long> par_fenetre;
  std::set<std::string> sons;
};

// A data folder beside the build's: the same pictures and texts, a datas2 of its own for the saves.
fs::path preparer_dossier(const fs::path& source) {
  const fs::path d = fs::temp_directory_path() / nom_unique("vorgal_singe_");
  fs::remove_all(d);
  fs::create_directories(d / "datas2");
  for (const auto& f : fs::directory_iterator(source)) {
    const std::string nom = f.path().filename().string();
    if (nom == "datas1" || f.path().extension() == ".tsv" || f.path().extension() == ".txt")
      fs::create_symlink(f.path(), d / nom);
  }
  for (const auto& f : fs::directory_iterator(source / "datas2"))
    if (f.path().extension() != ".sav") fs::create_symlink(f.path(), d / "datas2" / f.path().filename());
  return d;
}

// Removed at exit, whichever way the run ends.
fs::path dossier_temporaire;
void effacer_dossier_temporaire() {
  std::error_code ec;
  fs::remove_all(dossier_temporaire, ec);
}

void effacer_sauvegardes(const fs::path& dossier) {
  std::error_code ec;
  for (const auto& f : fs::directory_iterator(dossier / "datas2", ec))
    if (f.path().extension() == ".sav") fs::remove(f.path(), ec);
}

enum class Fin { limite, quitte, relance };

template <class Base>
class Seance {
 public:
  Seance(const Options& o, std::uint32_t graine, const fs::path& dossier)
      : o_(o),
        dossier_(dossier),
        g_(graine, o),
        contexte_{graine, 0},
        plateforme_(std::make_unique<Singe<Base>>(g_, o, dossier)) {}

  Bilan jouer() {
    Bilan b;
    for (;;) {
      const Fin f = partie();
      ++contexte_.partie;
      if (f == Fin::quitte) ++b.quitter;
      if (f == Fin::relance) ++b.relances;
      // With --quitter the last game must be the one that ends through the toolbox.
      if (assez() && (f == Fin::limite || !o_.quitter)) break;
    }
    b.evenements = g_.evenements;
    b.parties = contexte_.partie;
    b.par_salle = g_.par_salle;
    b.par_fenetre = g_.par_fenetre;
    b.sons = g_.sons;
    return b;
  }

 private:
  bool assez() const { return g_.evenements >= o_.evenements || (!o_.son.empty() && g_.sons.count(o_.son) > 0); }

  // One game, from a new start to the toolbox's quit, the run's end, or the monkey's own restart.
  Fin partie() {
    Singe<Base>& p = *plateforme_;
    p.nouvelle_partie();
    JeuComplet jeu(p);
    g_.jeu = &jeu;
    Verificateur v(jeu, g_, contexte_);
    p.avant_entree = [&v](bool main_pleine) {
      v.etat();
      if (main_pleine) v.en_main();
    };
    const long debut = g_.evenements;
    Fin fin = Fin::limite;
    try {
      demarrer(jeu);
      jeu.laisser_passer();
      // Three games in four that start in the library start in the temple, as its door would open it,
      // and in one of its challenges in turn: reached only through one zone and one name each, the
      // six windows would otherwise get few inputs (the keyboard's keys now lead elsewhere too).
      if (jeu.etat().salle == salle::BIBLIO && jeu.bureau().active() == &jeu.principale && g_.chance(0.75)) {
        jeu.session().titre_fenetre = jeu.titre();
        jeu.secondaires.montrer_feuille_epreuves();
        jeu.laisser_passer();
        const auto k = static_cast<std::size_t>((contexte_.graine + temples_++) % 7);
        FeuilleEpreuves& feuille = jeu.temple().feuille;
        if (k < feuille.ep.size()) {
          g_.presser_sur(p.file(), *feuille.ep[k], feuille.fenetre, GAUCHE);
          jeu.laisser_passer();
        }
      }
      v.au_repos();
      while (!assez() && fin == Fin::limite) {
        if (g_.evenements - debut >= o_.partie) {
          fin = Fin::relance;
          break;
        }
        armer_alarme();
        g_.depuis_le_repos = 0;
        g_.produire(p.file());
        jeu.laisser_passer();
        v.au_repos();
      }
      if (fin == Fin::limite && o_.quitter) {
        quitter_ce_jeu(jeu, p, v);
        v.rapport(stderr, "the toolbox's quit did not end the game");
        std::exit(2);
      }
    } catch (const FinDuProgramme&) {
      fin = Fin::quitte;
      if (o_.quitter && assez()) {
        fin = Fin::limite;
        std::printf("seed %u: quit through the toolbox after %ld inputs, slot 1 %s\n", contexte_.graine, g_.evenements,
                    sauve_ ? "saved" : "not saved");
      } else if (o_.bavard) {
        std::printf("  seed %u game %ld: quit at input %ld\n", contexte_.graine, contexte_.partie, g_.evenements);
      }
    } catch (const Ecart& e) {
      v.rapport(stderr, e.message);
      std::exit(1);
    } catch (const AttenteSansFin& e) {
      v.rapport(stderr, e.message);
      std::exit(2);
    } catch (const std::exception& e) {
      v.rapport(stderr, std::string("exception: ") + e.what());
      std::exit(2);
    }
    p.avant_entree = nullptr;
    g_.jeu = nullptr;
    return fin;
  }

  // The first game of a seed starts from the intro, as the program does, and so do some of the
  // others (--intro); the rest start straight in a room, in turn. Most of those
  // get a bag, coins and progress drawn at random within the flags' values, as a hand-edited
  // save could bring, so that every room's later puzzles get pressed too.
  void demarrer(Jeu& jeu) {
    if ((contexte_.partie == 0 && o_.intro > 0) || g_.chance(o_.intro)) {
      jeu.demarrer(true);
      return;
    }
    jeu.demarrer(false);
    if (contexte_.partie == 0) return;
    // The main window is loaded now; its activation, which draws the room, is still to come.
    Etat& e = jeu.etat();
    const auto liste = salles::table();
    e.salle = static_cast<std::uint8_t>(liste[static_cast<std::size_t>(contexte_.partie) % liste.size()]->numero);
    if (g_.chance(0.6))
      for (std::size_t k = 0; k < e.poches.size(); ++k)
        if (g_.chance(0.7)) e.poches[k] = static_cast<std::uint8_t>(objet_au_hasard(e.salle));
    if (g_.chance(0.6)) e.score += g_.entier(400);
    if (g_.chance(0.5))
      for (std::size_t k = 0; k < e.drapeaux.size(); ++k)
        if (MAXIMA[k] > 0 && g_.chance(0.5)) e.drapeaux[k] = static_cast<std::uint8_t>(g_.entier(MAXIMA[k] + 1));
  }

  // Half the time an object this room takes somewhere.
  int objet_au_hasard(int salle) {
    std::vector<int> utiles;
    for (const UsageDeSalle& u : module_de(salle).usages) utiles.push_back(u.objet);
    if (!utiles.empty() && g_.chance(0.5))
      return utiles[static_cast<std::size_t>(g_.entier(static_cast<int>(utiles.size())))];
    return OBJETS[static_cast<std::size_t>(g_.entier(static_cast<int>(OBJETS.size())))];
  }

  void armer_alarme() {
    char message[160];
    std::snprintf(message, sizeof message, "vorgal_singe: no progress for 60 s (seed %u, input %ld, game %ld)\n",
                  contexte_.graine, g_.evenements, contexte_.partie);
    chien().armer(message);
  }

  // The scripted ending: the toolbox (through a close request or the save icon), a save into
  // slot 1, then the quit.
  // Returns only if the quit never came.
  void quitter_ce_jeu(Jeu& jeu, Singe<Base>& p, Verificateur& v) {
    auto jouer = [&] {
      armer_alarme();
      g_.depuis_le_repos = 0;
      jeu.laisser_passer();
      v.au_repos();
    };
    auto boite = [&]() -> Fenetre* {
      Fenetre* f = jeu.bureau().active();
      return f && f->nom == "chargement" ? f : nullptr;
    };
    auto rect = [](const Controle& c, const Fenetre& f) {
      const Rect e = c.ecran();
      return Rect{f.r.x + e.x, f.r.y + e.y, e.w, e.h};
    };
    // Asks the question of one control and answers OUI; false when another question got in the way.
    auto oui = [&](const char* nom, int index) {
      Fenetre* f = boite();
      Controle* c = f ? f->trouver(nom, index) : nullptr;
      if (!c) return false;
      const Session& ses = jeu.session();
      // A question of the box left pending holds the mouse on its control: answer it NON first.
      if (ses.question_en_cours == 1 && g_.confinement && *g_.confinement != f->r) {
        g_.presser_dans(p.file(), *g_.confinement, GAUCHE);
        jouer();
      }
      g_.presser_sur(p.file(), *c, *f, GAUCHE);
      jouer();
      if (!boite() || ses.question_en_cours != 1 || !g_.confinement || *g_.confinement != rect(*c, *f)) return false;
      g_.presser_sur(p.file(), *c, *f, DROIT);
      jouer();
      return true;
    };
    // Back to the main window and into the toolbox, from wherever the random play left the game.
    auto vers_la_boite = [&] {
      for (int k = 0; k < 200 && !boite(); ++k) {
        Fenetre* f = jeu.bureau().active();
        if (f == &jeu.principale && g_.confinement) {
          // A question, the bag or a character holds the mouse: a left press there lets it go.
          g_.presser_dans(p.file(), *g_.confinement, GAUCHE);
        } else if (f == &jeu.principale) {
          if (k % 2 == 0)
            g_.demander_fermeture(p.file());
          else
            g_.presser_sur(p.file(), *jeu.disquette, jeu.principale, GAUCHE);
        } else {
          // The intro, the board or a challenge: its way back, or anything.
          Controle* retour = nullptr;
          for (const char* nom : {"fin", "fin_lettre", "fin_musique", "retour"})
            if (Controle* c = f->trouver(nom); c && c->montre() && !retour) retour = c;
          if (retour && k % 3 != 2)
            g_.presser_sur(p.file(), *retour, *f, GAUCHE);
          else
            g_.produire(p.file());
        }
        jouer();
      }
    };
    for (int essai = 0; essai < 10; ++essai) {
      vers_la_boite();
      if (!sauve_tente_ && oui("sauver_jeu", 0)) {
        sauve_tente_ = true;
        sauve_ = fs::exists(dossier_ / "datas2" / "0.sav");
      }
      if (sauve_tente_) oui("fin", -1);
    }
  }

  const Options& o_;
  fs::path dossier_;
  Generateur g_;
  Contexte contexte_;
  std::unique_ptr<Singe<Base>> plateforme_;
  bool sauve_tente_ = false, sauve_ = false;
  unsigned temples_ = 0;  // games started in the temple
};

}  // namespace
}  // namespace vorgal::singe

int main(int argc, char** argv) {
  using namespace vorgal::singe;
  const Options o = lire_options(argc, argv);
  const bool temporaire = !o.dossier;
  const fs::path dossier = temporaire ? preparer_dossier(VORGAL_DONNEES) : *o.dossier;
  if (temporaire) {
    dossier_temporaire = dossier;
    std::atexit(effacer_dossier_temporaire);
  }

  long total = 0, quitter = 0, relances = 0, parties = 0;
  std::map<int, long> par_salle;
  std::map<std::string, long> fenetres;
  std::set<std::string> sons;
  const auto debut = std::chrono::steady_clock::now();
  for (std::uint32_t graine : o.graines) {
    if (temporaire) effacer_sauvegardes(dossier);
    std::printf("seed %u: %ld inputs\n", graine, o.evenements);
    std::fflush(stdout);
    Bilan b;
    if (o.sdl)
      b = Seance<vorgal::SdlPlateforme>(o, graine, dossier).jouer();
    else
      b = Seance<vorgal::Headless>(o, graine, dossier).jouer();
    total += b.evenements, quitter += b.quitter, relances += b.relances, parties += b.parties;
    for (const auto& [k, n] : b.par_salle) par_salle[k] += n;
    for (const auto& [f, n] : b.par_fenetre) fenetres[f] += n;
    sons.insert(b.sons.begin(), b.sons.end());
  }
  chien().desarmer();
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  std::printf(
      "%zu seed(s), %ld inputs in %.1f s, %ld games: %ld ended by the toolbox's quit, %ld restarted by the monkey%s\n",
      o.graines.size(), total, s, parties, quitter, relances,
      o.quitter ? ", the last of each seed through the scripted ending" : "");
  std::printf("inputs by room:");
  for (const vorgal::ModuleSalle* m : vorgal::salles::table()) std::printf(" %d:%ld", m->numero, par_salle[m->numero]);
  std::printf("; by window:");
  for (const auto& [f, n] : fenetres) std::printf(" %s:%ld", f.c_str(), n);
  std::printf("\n");
  if (!o.son.empty()) std::printf("sound %s %s\n", o.son.c_str(), sons.count(o.son) ? "asked for" : "never asked for");
  if (o.sons) {
    std::printf("sounds asked for:");
    for (const auto& n : sons) std::printf(" %s", n.c_str());
    std::printf("\n");
  }
  std::printf("all invariants held\n");
  for (int s : o.salles)
    if (par_salle[s] == 0) {
      std::printf("room %d was never reached\n", s);
      return 1;
    }
  for (const auto& f : o.fenetres)
    if (fenetres[f] == 0) {
      std::printf("the window %s was never reached\n", f.c_str());
      return 1;
    }
  return 0;
}
