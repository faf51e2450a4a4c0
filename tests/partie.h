#pragma once
// A game on the headless backend, driven the way a player would drive it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/jeu_complet.h"
#include "core/textes.h"
#include "platform/headless/headless.h"

namespace vorgal::test {

// A data folder whose dialogue table says "T<id>" for every id, beside the real pictures.
inline std::filesystem::path dossier_essai() {
  namespace fs = std::filesystem;
  static int compteur = 0;
  const fs::path d =
      fs::temp_directory_path() / ("vorgal_essai_" + std::to_string(::getpid()) + "_" + std::to_string(compteur++));
  fs::remove_all(d);
  fs::create_directories(d / "datas2");
  fs::create_directory_symlink(fs::path(VORGAL_DONNEES) / "datas1", d / "datas1");
  std::ofstream t(d / "textes.tsv");
  for (int i = 1; i <= texte::DERNIER; ++i) t << i << "\tT" << i << "\n";
  std::ofstream o(d / "objets.tsv");
  for (int i = 1; i <= 40; ++i) o << i << "\tO" << i << "\n";
  return d;
}

class Partie {
 public:
  // avant: what a test sets up before the game starts (a file in its folder, a part installed).
  explicit Partie(bool avec_intro = false, const std::function<void(Partie&)>& avant = {})
      : dossier_(dossier_essai()), h(dossier_), jeu(h) {
    if (avant) avant(*this);
    jeu.demarrer(avec_intro);
    if (!avec_intro) jeu.laisser_passer();
  }
  ~Partie() { std::filesystem::remove_all(dossier_); }

  Etat& etat() { return jeu.etat(); }
  Session& session() { return jeu.session(); }

  // The id of the text on the text line, 0 if it is not a table text.
  int dernier_texte() const {
    const std::string& t = jeu.textes->texte;
    if (t.size() < 2 || t[0] != 'T') return 0;
    return std::stoi(t.substr(1));
  }
  const std::string& ligne() const { return jeu.textes->texte; }

  // A canvas point where a press lands on the given control.
  std::pair<int, int> point(const Controle& c, const Fenetre& f) {
    const Rect e = c.ecran();
    for (int y = e.y; y < e.y + e.h; ++y)
      for (int x = e.x; x < e.x + e.w; ++x)
        if (const_cast<Fenetre&>(f).sous(x, y) == &c) return {f.r.x + x, f.r.y + y};
    ADD_FAILURE() << "no visible point of " << c.nom << "(" << c.index << ")";
    return {-1, -1};
  }
  void presser(const Controle& c, int bouton = GAUCHE, const Fenetre* f = nullptr) {
    const Fenetre& fen = f ? *f : jeu.principale;
    const auto [x, y] = point(c, fen);
    h.appuyer(x, y, bouton);
  }
  // Queues a press and lets the game handle everything queued.
  void jouer() { jeu.laisser_passer(); }
  void presser_zone(int k, int bouton = GAUCHE) {
    presser(jeu.zone(k), bouton);
    jouer();
  }
  // Bag, pocket (left: in hand), then the zone: the zone's press ends the wait.
  void utiliser(int poche, int zone) {
    presser(*jeu.sac);
    jouer();
    // The pocket press blocks in the object-in-hand wait: the zone's press must be queued already.
    presser(*jeu.poche[static_cast<std::size_t>(poche)]);
    presser(jeu.zone(zone));
    jouer();
  }
  // The next n times the game waits for input the script has not given (a line to read), the player presses.
  void continuer(int n) {
    h.a_court = [this, n]() mutable {
      if (n-- > 0) h.appuyer(300, 200);
    };
  }
  void mettre_en_poche(int poche, int objet) {
    etat().poches[static_cast<std::size_t>(poche)] = static_cast<std::uint8_t>(objet);
  }

  std::filesystem::path dossier_;
  Headless h;
  JeuComplet jeu;
};

}  // namespace vorgal::test
