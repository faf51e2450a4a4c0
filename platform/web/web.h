#pragma once
// The browser's backend: the canvas, input and sound of the page (platform/web/page.js),
// the game's files in the packed data, the player's in the browser's storage (IndexedDB).
#include <deque>
#include <optional>
#include <string>

#include "platform/plateforme.h"

namespace vorgal {

class WebPlateforme : public Plateforme {
 public:
  WebPlateforme();
  // The game is over: the page says so and offers a new one, instead of a frozen canvas.
  ~WebPlateforme() override;
  WebPlateforme(const WebPlateforme&) = delete;
  WebPlateforme& operator=(const WebPlateforme&) = delete;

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
  void annoncer(const std::string& texte) override;
  void volume(int niveau) override;
  std::pair<int, int> taille_ecran() override;
  bool changer_mode(int largeur, int hauteur) override;
  void titre(const std::string& texte) override;
  std::filesystem::path dossier() override;
  std::filesystem::path dossier_joueur() override;
  std::filesystem::path dossier_reglages() override;
  bool plein_ecran() override;
  void disposer_fenetre(bool plein, int largeur, int hauteur) override;
  bool tactile() override;
  // The player's files: each call reads or writes the browser's storage itself, one file at a time.
  bool ecrire_fichier(const std::filesystem::path& f, std::string_view octets) override;
  void ecrire_fichier_sans_attendre(const std::filesystem::path& f, std::string octets) override;
  std::optional<std::string> lire_fichier(const std::filesystem::path& f, std::size_t max) override;
  std::optional<DateLocale> date_fichier(const std::filesystem::path& f) override;
  bool supprimer_fichier(const std::filesystem::path& f) override;
  bool peut_ecrire(const std::filesystem::path& dossier) override;

 private:
  // Moves what the page has queued into en_attente_.
  void relever();
  int compteur_ = 0;
  std::deque<Evenement> en_attente_;
};

}  // namespace vorgal
