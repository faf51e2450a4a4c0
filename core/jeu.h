#pragma once
// The game: its one state, its windows and picture buffers, and the shared
// procedures every room and window calls.
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/etat.h"
#include "core/hasard.h"
#include "platform/bureau.h"
#include "platform/controles.h"
#include "platform/plateforme.h"

namespace vorgal {

class Jeu;

// What a room module offers to the main window and to the room loader.
struct ModuleSalle {
  const char* titre;
  void (*clic_zone)(Jeu&, int index, int bouton, float x, float y);
  void (*scene)(Jeu&);   // the scene steps rebuilt from the flags, then the entry animation
};

// Secondary windows register themselves here (toolbox, board, challenges).
struct FenetresSecondaires {
  std::function<void()> montrer_chargement;          // the toolbox
  std::function<void()> montrer_feuille_epreuves;    // the challenge board
  std::vector<std::shared_ptr<void>> possessions;    // the windows' own objects, alive as long as the game
};

// Each secondary module creates its windows and fills the hooks above.
void installer_chargement(Jeu& j);   // saves/
void installer_epreuves(Jeu& j);     // challenges/

class Jeu {
 public:
  explicit Jeu(Plateforme& p);
  Jeu(const Jeu&) = delete;
  Jeu& operator=(const Jeu&) = delete;

  Plateforme& plateforme() { return p_; }
  Bureau& bureau() { return bureau_; }
  Etat& etat() { return etat_; }
  const Etat& etat() const { return etat_; }
  Hasard& hasard() { return hasard_; }
  double r() { return hasard_.r(); }
  std::filesystem::path datas1() { return p_.dossier() / "datas1"; }
  std::filesystem::path datas2() { return p_.dossier() / "datas2"; }

  // Start-up: shows the intro, which hands over to the main window.
  void demarrer(bool avec_intro = true);
  // The event loop; returns only through FinDuProgramme.
  void boucle();

  // --- Game state (core/etat_jeu.cpp)
  void initialiser_partie();
  void afficher_score();
  void petit_bonus();
  void ajouter_pieces(int n);

  // --- Intro (core/intro.cpp)
  void changer_mode_ecran(float largeur, float hauteur);

  // --- Main window (core/principale.cpp)
  void afficher_texte(int n);
  void afficher_litteral(const std::string& texte);
  const std::string& texte(int n) const;
  void remarque_rien();  // the search-for-nothing remark
  void couleur_textes(Pixel c);

  // --- Rooms (core/salles.cpp)
  void entrer_salle();
  void dessiner_salle(int n, int t);
  void dessiner_scene();
  void question_passage(int bouton, int q, int z, int t, int d);
  void supprimer_zones();
  Controle& zone(int k);
  bool zone_existe(int k) const;
  void zone_devant(int k);
  void zone_derriere(int k);
  void effacer_zone(int k);  // removes its picture
  void montrer_zone(int k, bool montrer);
  void placer_zone(int k, int x, int y);
  void dimensionner_zone(int k, int w, int h);
  static const std::array<ModuleSalle, 5>& modules();

  // --- Pictures (presentation/dessin.cpp)
  void dessiner_sprite(int x1, int y1, int x2, int y2, int z);
  void copier_sprite(int x1, int y1, int x2, int y2, int z);
  void charger_icones();
  Image cellule_objets(const Rect& r) const;
  const Image* icone(int objet) const;
  Image& decor() { return decor_; }
  const Image& sprites() const { return sprites_; }

  // --- Animations (presentation/animations.cpp)
  void animer_zone(int y, int w, int h, const std::string& sequence, int x0, int dx, int z);
  void dissoudre_zone(int z);
  void ouvrir_sortie();
  void fermer_sortie();

  // --- Sound (presentation/son.cpp)
  void jouer_son(const std::string& nom);
  void son_hasard(const std::string& code);
  void son_clic();
  void reseme_horloge();

  // --- Cursor (presentation/curseur.cpp)
  void cacher_curseur();
  void montrer_curseur();
  void bloquer_curseur_zone(int z);
  void bloquer_curseur_controle(const Controle& c, const Fenetre& f);
  void bloquer_curseur_fenetre(Fenetre& f);
  void liberer_curseur();
  void retour_principale(Fenetre& f);
  void prendre_objet(int o);

  // --- Bag (presentation/sac.cpp)
  void ouvrir_sac();
  void ramasser_objet(int c, int r, int o);
  void retirer_objet(int o);
  const std::string& description_objet(int o) const;

  // --- Waits
  void attendre(int ms) { bureau_.attendre(ms); }
  void laisser_passer() { bureau_.laisser_passer(); }

  // Windows and the main window's controls.
  Fenetre intro{"intro", {0, 0, 600, 450}};
  Fenetre principale{"principale", {0, 0, 600, 450}};
  Controle* textes = nullptr;
  Controle* label_score = nullptr;
  Controle* sac = nullptr;
  Controle* inventaire = nullptr;
  std::array<Controle*, 7> poche{};
  Controle* fermer_sac = nullptr;
  Controle* disquette = nullptr;
  Controle* sortie = nullptr;
  FenetresSecondaires secondaires;
  std::string titre_jeu = "Le Manoir de Vorgal";
  // Pictures the secondary windows share (background, return, next game).
  std::optional<Image> image_fond, image_fin, image_encore;
  std::optional<Image> charger(const std::string& nom) const;  // datas1/<nom>.png
  void titre(const std::string& t);  // the main window's caption
  const std::string& titre() const { return titre_; }

 private:
  void creer_principale();
  void creer_intro();
  void ecrire_ligne(const std::string& ligne);
  void activer_intro();
  void charger_textes();
  void clic_zone(Controle& z, const Appui& a);
  void appui_sortie(const Appui& a);
  void appui_poche(int i, const Appui& a);
  void clic_disquette();

  Plateforme& p_;
  Bureau bureau_;
  Etat etat_;
  Hasard hasard_;
  std::vector<std::string> textes_;        // index = id
  std::map<int, std::string> objets_;      // object number -> description
  std::map<int, Image> icones_;
  Image decor_, sprites_, objets_planche_;
  std::array<std::optional<Image>, 5> pictures_salles_;
  std::vector<Controle*> zones_;
  std::string titre_;
  int passer_ = 0;
  Controle* intro_texte_ = nullptr;
};

}  // namespace vorgal
