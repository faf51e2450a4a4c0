#pragma once
// The test backend: a virtual clock, scripted input and a record of everything
// the game sends out.
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/plateforme.h"

namespace vorgal {

class Headless : public Plateforme {
 public:
  explicit Headless(std::filesystem::path dossier = {});

  // Script.
  void appuyer(int x, int y, int bouton = GAUCHE);  // button down then up at a canvas point
  void bouton_bas(int x, int y, int bouton = GAUCHE);
  void bouton_haut(int x, int y, int bouton = GAUCHE);
  void bouger(int x, int y);
  void taper(int touche, char caractere = 0);
  void relacher(int touche);
  void demander_fermeture();
  // Queued as made now, on the virtual clock.
  void pousser(Evenement e);
  std::deque<Evenement> entrees;
  // A player acting while the game runs: called in each wait once the clock has moved (a press
  // queued then was made during the wait), and when the game blocks for input that the script
  // has not given yet (it may queue some; otherwise the wait fails).
  std::function<void(int ms)> pendant_attente;
  std::function<void()> a_court;

  // Clock.
  std::uint64_t horloge_ms = 0;
  double minuit = 36000.0;  // the virtual day starts at 10:00

  // Records.
  std::vector<int> attentes;
  std::vector<std::string> sons;  // file names without folder or extension
  std::vector<std::string> titres;
  int compteur_curseur = 0;
  std::vector<std::optional<Rect>> confinements;
  std::optional<Rect> confinement;
  std::vector<std::pair<int, int>> placements;
  std::vector<bool> curseurs_icone;  // true: an object's icon, false: the arrow
  std::vector<std::pair<int, int>> modes;
  int cadres = 0;
  Image dernier_cadre;
  bool garder_cadres = false;
  std::vector<Image> tous_les_cadres;
  std::pair<int, int> ecran{1024, 768};

  std::uint64_t millisecondes() override { return horloge_ms; }
  double secondes_depuis_minuit() override { return minuit + horloge_ms / 1000.0; }
  std::uint32_t graine_depart = 0;  // fixed, so that every run draws the same
  std::uint32_t graine() override { return graine_depart; }
  void attendre(int ms) override;
  std::optional<Evenement> prochain(bool bloquer) override;
  void presenter(const Image& cadre) override;
  int montrer_curseur(bool montrer) override;
  void confiner(const std::optional<Rect>& r) override;
  void placer_curseur(int x, int y) override;
  void curseur(const Image* icone) override;
  void jouer_son(const std::filesystem::path& fichier) override;
  void arreter_son() override { sons.push_back("<stop>"); }
  // What the voice was asked: each text spoken, and "<tais>" for a cut.
  std::vector<std::string> paroles;
  void parler(const std::string& texte) override { paroles.push_back(texte); }
  void taire() override { paroles.push_back("<tais>"); }
  // What was written for a screen reader, in order.
  std::vector<std::string> annonces;
  void annoncer(const std::string& texte) override { annonces.push_back(texte); }
  std::vector<int> volumes;
  void volume(int niveau) override { volumes.push_back(niveau); }
  // None unless a test gives one.
  std::filesystem::path reglages;
  std::filesystem::path dossier_reglages() override { return reglages; }
  std::pair<int, int> taille_ecran() override { return ecran; }
  bool ecran_tactile = false;
  bool tactile() override { return ecran_tactile; }
  bool changer_mode(int largeur, int hauteur) override;
  void titre(const std::string& texte) override { titres.push_back(texte); }
  std::filesystem::path dossier() override { return dossier_; }
  // None unless a test gives one: a read-only datas2 then refuses saves.
  std::filesystem::path joueur;
  std::filesystem::path dossier_joueur() override { return joueur; }
  bool installees = false;
  bool donnees_installees() override { return installees; }

 private:
  std::filesystem::path dossier_;
};

}  // namespace vorgal
