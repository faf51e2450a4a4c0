#pragma once
// The game: its one state, its windows, the parts that draw, sound and hold the
// pointer, and the procedures every room and window calls.
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/etat.h"
#include "core/reglages.h"
#include "core/salle.h"
#include "core/session.h"
#include "core/textes.h"
#include "core/zones.h"
#include "platform/bureau.h"
#include "platform/controles.h"
#include "platform/plateforme.h"
#include "presentation/animations.h"
#include "presentation/curseur.h"
#include "presentation/hasard.h"
#include "presentation/planches.h"
#include "presentation/son.h"

namespace vorgal {

class Jeu;
struct Etat;

// Where the pointer goes with an object in hand: the play area, and the right-hand column so
// that the bag can take the object back.
constexpr Rect ZONE_EN_MAIN{0, 0, LARGEUR_CANEVAS, 400};

// Secondary windows register themselves here (toolbox, board, challenges).
struct FenetresSecondaires {
  std::function<void()> montrer_chargement;        // the toolbox
  std::function<void()> montrer_feuille_epreuves;  // the challenge board
  std::function<void()> montrer_aide;              // the help window (F1, zone_pub)
  // The game kept between two sessions: offered once the first room is on screen, kept after each
  // action (when the game rests between two presses).
  std::function<void()> proposer_reprise;
  std::function<void()> apres_action;
  std::vector<std::shared_ptr<void>> possessions;  // the windows' own objects, alive as long as the game
};

class Jeu {
 public:
  // Every room of the game, in any order.
  Jeu(Plateforme& p, std::span<const ModuleSalle* const> salles);
  Jeu(const Jeu&) = delete;
  Jeu& operator=(const Jeu&) = delete;

  Plateforme& plateforme() { return p_; }
  Bureau& bureau() { return bureau_; }
  Etat& etat() { return etat_; }
  const Etat& etat() const { return etat_; }
  Session& session() { return session_; }
  const Session& session() const { return session_; }
  Hasard& hasard() { return hasard_; }
  std::filesystem::path datas1() { return p_.dossier() / "datas1"; }
  std::filesystem::path datas2() { return p_.dossier() / "datas2"; }

  // --- The parts
  Planches& planches() { return planches_; }
  const Planches& planches() const { return planches_; }
  Son& son() { return son_; }
  Curseur& curseur() { return curseur_; }
  Animations& animations() { return animations_; }
  Zones& zones() { return zones_; }
  const Textes& dialogues() const { return textes_; }
  Controle& zone(int k) { return zones_.zone(k); }  // the word the rooms and their tests use most

  // Start-up: shows the intro, which hands over to the main window.
  void demarrer(bool avec_intro = true);
  // The event loop; returns only through FinDuProgramme.
  void boucle();
  void attendre(int ms) { bureau_.attendre(ms); }
  void laisser_passer() { bureau_.laisser_passer(); }
  // The remark on the text line stays until the player goes on: once it has had time to be read,
  // a sign invites a press, which the scene takes. Presses made before the sign are dropped.
  void attendre_la_suite();

  // --- Game state (core/etat_jeu.cpp)
  void initialiser_partie();
  void afficher_score();
  void petit_bonus();
  void ajouter_pieces(int n);

  // --- Intro (core/intro.cpp)
  void changer_mode_ecran(float largeur, float hauteur);

  // --- The text line (core/principale.cpp)
  void afficher_texte(int n);
  void afficher_litteral(const std::string& texte);
  void remarque_rien();  // the search-for-nothing remark
  void couleur_textes(Pixel c);
  void titre(const std::string& t);  // the main window's caption
  const std::string& titre() const { return titre_; }

  // --- Rooms (core/salles.cpp)
  const ModuleSalle* module(int salle) const;  // nullptr: no such room in this game
  const ModuleSalle* salle_de_retour() const;  // where the exit leads from here; nullptr: nowhere
  std::span<const ModuleSalle* const> salles() const { return salles_; }
  void entrer_salle(Entree comment = Entree::arrivee);
  void dessiner_salle(const ModuleSalle& m, int t);
  void dessiner_scene();
  void question_passage(int bouton, int q, int z, int t, int d);

  // --- Bag and hand (core/sac.cpp)
  void ouvrir_sac();
  void ramasser_objet(int c, int r, int o);
  void retirer_objet(int o);
  void prendre_objet(int o);
  // The object in hand goes back to the bag, and the wait of prendre_objet ends.
  void ranger_objet();
  void retour_principale(Fenetre& f);
  // A secondary window opened over the room (the board, the help) goes: the caption kept in
  // titre_fenetre comes back, and the room shows again without being entered anew.
  void rendre_la_main(Fenetre& f);

  // --- Comfort (core/confort.cpp): the voice, the volume, the zones shown, the settings.
  // On a touch screen the first question also says, over the window that asks it, how a finger
  // answers (the question's own legend speaks of mouse buttons); the answer takes it away.
  void expliquer_le_doigt(Fenetre& f);
  void question_repondue();
  void touche_principale(const Evenement& e);
  void touche_relachee_principale(const Evenement& e);
  const Reglages& reglages() const { return reglages_; }
  // The window as it is now, with the rest, written to the player's settings.
  void garder_reglages();
  // The companion's hint for the game as it stands (H, the help window's button): asked again for
  // the same step, it says more, up to the exact action. Free, and it changes nothing in the game.
  void donner_indice();
  Controle* contours = nullptr;    // the zones' frames, while the space bar is held
  Controle* niveau_son = nullptr;  // the volume or the voice, for a moment over the play area

  // --- Ending (core/fin.cpp)
  // Vorgal is defeated: the game is finished and the closing window comes up.
  void montrer_fin();

  // Windows and the main window's controls.
  Fenetre intro{"intro", {0, 0, 600, 450}};
  Fenetre fin{"fin", {0, 0, 600, 450}};
  Fenetre principale{"principale", {0, 0, 600, 450}};
  Controle* textes = nullptr;
  Controle* label_score = nullptr;
  Controle* sac = nullptr;
  Controle* inventaire = nullptr;
  std::array<Controle*, 7> poche{};
  Controle* fermer_sac = nullptr;
  Controle* disquette = nullptr;
  Controle* sortie = nullptr;
  Controle* colonne = nullptr;  // the right-hand column's wood, behind its controls
  Controle* suite = nullptr;    // the sign that a press goes on
  FenetresSecondaires secondaires;
  std::string titre_jeu = "Le Manoir de Vorgal";
  // Pictures the secondary windows share (background, return, next game).
  std::optional<Image> image_fond, image_fin, image_encore;

 private:
  void creer_principale();
  void creer_intro();
  // Types a line into the label letter by letter; a press (passer_) shows the rest at once.
  // Returns when the line's first letter showed.
  std::uint64_t ecrire_ligne(Controle& label, const std::string& ligne);
  // The line shown since `depuis` is left to be read, then the sign shows until a press in f.
  void lire_puis_continuer(Fenetre& f, Controle& signe, const std::string& ligne, std::uint64_t depuis);
  Controle& ajouter_signe(Fenetre& f, Rect r);
  void activer_intro();
  void creer_fin();
  void activer_fin();
  void rejouer();
  void clic_zone(Controle& z, const Appui& a);
  void appui_sortie(const Appui& a);
  void appui_poche(int i, const Appui& a);
  void clic_disquette();
  void clic_colonne();
  void dire(const std::string& texte);
  void montrer_contours(bool montrer);
  void montrer_niveau(const std::string& texte);
  void cacher_niveau(bool tout_de_suite);
  void appliquer_volume();
  void charger_reglages();

  Plateforme& p_;
  Bureau bureau_;
  Etat etat_;
  Session session_;
  Hasard hasard_;
  std::span<const ModuleSalle* const> salles_;
  Textes textes_;
  Planches planches_;
  Son son_{p_, hasard_};
  Curseur curseur_{p_, bureau_};
  Animations animations_{p_, bureau_, hasard_, planches_, son_, curseur_};
  Zones zones_{principale, bureau_, planches_, curseur_};
  std::string titre_;
  int passer_ = 0;
  Controle* bulle_doigt_ = nullptr;  // how a finger answers, over the window that asked
  Controle* intro_texte_ = nullptr;
  Controle* fin_texte_ = nullptr;
  Controle* fin_suite_ = nullptr;
  std::uint64_t texte_depuis_ = 0;  // when the text line last changed
  Reglages reglages_;
  std::uint64_t niveau_depuis_ = 0;
  // The hints of this session: the step last hinted and the level given, and how many presses
  // went by with no flag of the chains and no pocket changing (a player who seems stuck is offered a
  // hint once).
  struct Indices {
    int rang = -1, niveau = 0;
    int appuis_sans_progres = 0;
    bool offert = false;
    Drapeaux::Tableau drapeaux{};
    Poches::Tableau poches{};
  } indices_;
  // Counts a press towards the offer; true when it is due and `ici` lets it be made now.
  bool offrir_un_indice(bool ici);
};

// A remark as the voice says it: its line breaks become pauses.
std::string a_dire(const std::string& texte);

}  // namespace vorgal
