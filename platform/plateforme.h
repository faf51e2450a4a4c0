#pragma once
// The one interface between the game and the machine: clock and waits, input,
// the presented frame, cursor, sound, display, caption and files.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/image.h"
#include "platform/service/fichiers.h"

namespace vorgal {

// Mouse buttons keep the values the game's handlers test: 1 left, 2 right, 4 middle.
constexpr int GAUCHE = 1, DROIT = 2, MILIEU = 4;

// Key codes of the game (the classic virtual-key numbers).
namespace touches {
constexpr int RETOUR_ARRIERE = 8, TABULATION = 9, ENTREE = 13, MAJUSCULE = 16, ECHAP = 27;
constexpr int FLECHE_GAUCHE = 37, FLECHE_HAUT = 38, FLECHE_DROITE = 39, FLECHE_BAS = 40;
constexpr int CHIFFRE_0 = 48;  // main-row digits 48..57
constexpr int PAVE_0 = 96;     // numeric keypad digits 96..105
constexpr int ESPACE = 32, PLUS = 107, MOINS = 109, F1 = 112;
}  // namespace touches

struct Evenement {
  enum class Type { appui, relache, mouvement, touche, touche_relachee, fermer };
  Type type = Type::appui;
  int x = 0, y = 0;  // canvas pixels
  int bouton = 0;
  int touche = 0;
  char caractere = 0;       // the character the key types, 0 if none
  bool repetition = false;  // a key held down, repeated by the keyboard
  bool clavier = false;     // a press the keyboard made at the place it reached, not the mouse
  std::uint64_t temps = 0;  // when it happened, on the clock of millisecondes()
};

// Thrown by a backend when the program must end (a signal, or the quit of the toolbox).
struct FinDuProgramme {
  int code = 0;
};

// Thrown by the test backend when the game waits for input that the script never gave.
struct EntreeManquante : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Plateforme {
 public:
  virtual ~Plateforme() = default;

  virtual std::uint64_t millisecondes() = 0;
  virtual double secondes_depuis_minuit() = 0;
  // Where the game's random draws start: a new one at every launch in a real game.
  virtual std::uint32_t graine() = 0;
  // Blocks the game for ms. The window stays alive; mouse and key input stay queued.
  virtual void attendre(int ms) = 0;
  // Next queued input; with bloquer, waits for one (no polling).
  virtual std::optional<Evenement> prochain(bool bloquer) = 0;
  virtual void presenter(const Image& cadre) = 0;
  // False for a backend that nobody watches (a search over states): frames are then not composed.
  virtual bool regarde() const { return true; }

  // Display counter semantics: shown while the counter is >= 0. Returns the new counter.
  virtual int montrer_curseur(bool montrer) = 0;
  virtual void confiner(const std::optional<Rect>& r) = 0;  // canvas rectangle; nullopt releases
  virtual void placer_curseur(int x, int y) = 0;
  virtual void curseur(const Image* icone) = 0;  // nullptr: the default arrow

  // Never blocks; a new sound cuts the previous one; a missing file plays the default beep.
  virtual void jouer_son(const std::filesystem::path& fichier) = 0;
  virtual void arreter_son() = 0;
  // The companion's voice, on its own channel: a new text cuts the one being spoken, and
  // the game never waits for it. Backends without sound say nothing.
  virtual void parler(const std::string& texte) { (void)texte; }
  virtual void taire() {}
  // A remark, a question or a place's name written for a screen reader (the browser's live region).
  // Backends without one leave it.
  virtual void annoncer(const std::string& texte) { (void)texte; }
  // The level of sounds and voice alike, 0 (silent) to 100.
  virtual void volume(int niveau) { (void)niveau; }

  // Whether the player plays with a finger on the screen, with no keys to type with.
  virtual bool tactile() { return false; }
  virtual std::pair<int, int> taille_ecran() = 0;
  virtual bool changer_mode(int largeur, int hauteur) = 0;
  virtual void titre(const std::string& texte) = 0;
  // The folder that holds datas1 and datas2.
  virtual std::filesystem::path dossier() = 0;
  // The player's own folder ($XDG_DATA_HOME/vorgal): the saves of an installed game go there,
  // and those of a build whose datas2 cannot be written. Empty: there is none. May not exist yet.
  virtual std::filesystem::path dossier_joueur() = 0;
  // The player's files (saves): written whole or not at all, and durably, so that a crash or a full
  // disk leaves the earlier file; false: nothing was written. A backend whose storage is not a plain
  // disk (a browser's) writes through to it here.
  virtual bool ecrire_fichier(const std::filesystem::path& f, std::string_view octets) {
    return ecrire_durablement(f, octets);
  }
  // A player's file the game need not wait for (the game kept after each action): written whole or
  // not at all like ecrire_fichier, maybe a little later; a newer write of the same file replaces one
  // not made yet, and the program's end waits for what is queued.
  virtual void ecrire_fichier_sans_attendre(const std::filesystem::path& f, std::string octets) {
    ecrire_fichier(f, octets);
  }
  // At most `max` bytes from the start of a file; nullopt when it cannot be read.
  virtual std::optional<std::string> lire_fichier(const std::filesystem::path& f, std::size_t max) {
    return lire_debut(f, max);
  }
  // When a player's file was last written, as the storage holds it now (another tab or program may
  // have written it since); nullopt: there is no such file.
  virtual std::optional<DateLocale> date_fichier(const std::filesystem::path& f) { return date_de(f); }
  // Removes a player's file; true when it is gone.
  virtual bool supprimer_fichier(const std::filesystem::path& f) { return effacer(f); }
  // Whether this user may create files in the folder.
  virtual bool peut_ecrire(const std::filesystem::path& dossier) { return dossier_inscriptible(dossier); }
  // Whether the data folder belongs to an installation (../share/vorgal): the package manager owns
  // it, so nothing is written there, whoever plays.
  virtual bool donnees_installees() { return false; }
  // Where the player's settings live ($XDG_CONFIG_HOME/vorgal). Empty: none are kept.
  virtual std::filesystem::path dossier_reglages() { return {}; }
  // The window as the player left it, to be given back at the next start.
  virtual bool plein_ecran() { return false; }
  virtual std::pair<int, int> taille_fenetre() { return {0, 0}; }
  virtual void disposer_fenetre(bool plein, int largeur, int hauteur) { (void)plein, (void)largeur, (void)hauteur; }
};

}  // namespace vorgal
