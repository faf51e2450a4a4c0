#pragma once
// The real backend: one SDL window showing the 600 x 450 canvas, scaled.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/ecran.h"
#include "platform/plateforme.h"
#include "platform/service/ecrivain.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
struct Mix_Chunk;
union SDL_Event;

namespace vorgal {

class Voix;

class SdlPlateforme : public Plateforme {
 public:
  SdlPlateforme();
  // No window, no sound: the data and the player's folders only, for the command line's file commands.
  struct SansFenetre {};
  explicit SdlPlateforme(SansFenetre);
  ~SdlPlateforme() override;
  SdlPlateforme(const SdlPlateforme&) = delete;
  SdlPlateforme& operator=(const SdlPlateforme&) = delete;

  std::uint64_t millisecondes() override;
  double secondes_depuis_minuit() override;
  std::uint32_t graine() override;
  void attendre(int ms) override;
  std::optional<Evenement> prochain(bool bloquer) override;
  void presenter(const Image& cadre) override;
  int montrer_curseur(bool montrer) override;
  void confiner(const std::optional<Rect>& r) override;
  void placer_curseur(int x, int y) override;
  void curseur(const Image* icone) override;
  void jouer_son(const std::filesystem::path& fichier) override;
  void arreter_son() override;
  void parler(const std::string& texte) override;
  void taire() override;
  void volume(int niveau) override;
  std::pair<int, int> taille_ecran() override;
  bool changer_mode(int largeur, int hauteur) override;
  void titre(const std::string& texte) override;
  std::filesystem::path dossier() override { return dossier_; }
  void ecrire_fichier_sans_attendre(const std::filesystem::path& f, std::string octets) override;
  bool supprimer_fichier(const std::filesystem::path& f) override;
  std::filesystem::path dossier_joueur() override;
  bool donnees_installees() override { return installees_; }
  std::filesystem::path dossier_reglages() override;
  bool plein_ecran() override;
  std::pair<int, int> taille_fenetre() override;
  void disposer_fenetre(bool plein, int largeur, int hauteur) override;

 private:
  struct Sdl;
  // Window events are handled here; input is returned for the game, stamped with its time.
  std::optional<Evenement> traiter(const SDL_Event& ev);
  std::optional<Evenement> traduire(const SDL_Event& ev);
  void afficher();
  void appliquer_confinement();
  void appliquer_curseur();
  void appliquer_echelle();
  void basculer_plein_ecran(bool plein);
  Taille utile() const;
  Mix_Chunk* son(const std::filesystem::path& fichier);

  std::unique_ptr<Sdl> sdl_;
  std::unique_ptr<EcrivainDiffere> ecrivain_;  // made at the first file that need not be waited for
  std::filesystem::path dossier_;
  bool installees_ = false;
  std::deque<Evenement> en_attente_;
  int compteur_ = 0;
  std::optional<Rect> confinement_;
  std::optional<Image> icone_;  // the object in hand, kept to redraw it at a new scale
  bool remplir_ = false;        // F10: fill the screen, smoothed, instead of whole-pixel steps
  Taille fenetree_;             // the window's size and place out of full screen, to give back
  int fenetree_x_ = 0, fenetree_y_ = 0;
  bool plein_emule_ = false;  // full screen made by hand, with no window manager to give it
  std::pair<int, int> bureau_{800, 600};
  bool audio_ = false;
  std::unique_ptr<Voix> voix_;  // made at the first remark: espeak loads its data then
  int volume_ = 100;
};

}  // namespace vorgal
