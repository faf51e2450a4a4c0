#pragma once
// The desktop of the game: the shown windows, the routing of input to their
// handlers, and the waits in the blocking, re-entrant style of the handlers.
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/controles.h"
#include "platform/plateforme.h"
#include "platform/ressources.h"

namespace vorgal {

constexpr int LARGEUR_CANEVAS = 600, HAUTEUR_CANEVAS = 450;

class Bureau {
 public:
  explicit Bureau(Plateforme& p);

  Plateforme& plateforme() { return p_; }
  Polices& polices() { return polices_; }

  // Shows a window (its load runs now, once); it becomes the active window and
  // its activation runs at the next pump, as a window system would post it.
  void montrer(Fenetre& f);
  // Hides it; the window below becomes active again (activation posted).
  void cacher(Fenetre& f);
  Fenetre* active();

  // Dispatches every pending event now, each to its handler, re-entrantly.
  void laisser_passer();
  // Dispatches events one by one, blocking for the next, until cond() holds. au_repos runs each
  // time the frame is on screen and the game is about to block for the player.
  void attendre_que(const std::function<bool()>& cond, const std::function<void()>& au_repos = {});
  // Drops the presses, moves and keys that arrived so far: they were aimed at what the
  // screen showed before (the intro's titles, an animation). A close request is kept.
  void oublier_entrees();
  // What becomes of the mouse buttons pressed during a pause.
  enum class Appuis {
    perdus,  // a scene the player watches (an animation, a pick-up): they would act on it after it
    gardes,  // a scene that a press cuts short (typed lines): they are handled after the pause
  };
  // Presents what changed, then blocks the game for ms. Keys, moves and close requests wait.
  void attendre(int ms, Appuis appuis = Appuis::perdus);
  // Blocks until a mouse button goes down in f, then takes that press (and its release) for the
  // scene that waits to go on. Other input is handled meanwhile; a close request waits for after.
  // Returns that press.
  Evenement attendre_un_appui(Fenetre& f);
  // Confines the mouse (canvas rectangle; nullopt releases). A press still queued from before,
  // outside the rectangle, is dropped: the mouse cannot be there any more, and such a press
  // would otherwise act behind a question that waits for its answer on one control.
  void confiner(const std::optional<Rect>& r);
  const std::optional<Rect>& confinement() const { return confinement_; }
  // Composes and presents now. Repaints that follow one another within a few
  // milliseconds are merged into one frame, shown before the game next waits or pumps:
  // no screen can tell them apart, and every animation step stays visible.
  void repeindre();
  const Image& cadre() {
    vider();
    return cadre_;
  }

  // Sees every input before its window does; true: it took it (the keyboard's own moves and presses).
  std::function<bool(const Evenement&)> filtre;
  // Runs before each frame goes to the screen (what the frame says, told to a screen reader).
  std::function<void()> avant_present;
  // Input handled before anything queued, in the given order (a press the keyboard makes).
  void injecter(std::initializer_list<Evenement> entrees);
  // The window whose scene waits for a press to go on (attendre_un_appui); nullptr: none.
  Fenetre* attend_un_appui() const { return attend_un_appui_; }

  // Canvas position of a window point.
  static std::pair<int, int> vers_canevas(const Fenetre& f, int x, int y) { return {f.r.x + x, f.r.y + y}; }

 private:
  void distribuer(const Evenement& e);
  std::optional<Evenement> suivant(bool bloquer);
  void presenter();
  void vider();  // presents a merged repaint that is still waiting
  bool activations_en_attente();
  void perdre_appuis_depuis(std::uint64_t debut);
  void oublier_geste();
  Plateforme& p_;
  Polices polices_;
  Image cadre_;
  std::vector<Fenetre*> pile_;  // shown windows, bottom to top
  std::deque<Fenetre*> activations_;
  std::deque<Evenement> gardes_;  // input taken from the platform's queue, to be handled first
  Controle* appuye_ = nullptr;    // the control a left button went down on
  Fenetre* appuye_fenetre_ = nullptr;
  bool appui_fond_ = false;
  std::optional<Rect> confinement_;
  std::uint64_t dernier_present_ = 0;
  bool presente_ = false, en_retard_ = false;
  Fenetre* attend_un_appui_ = nullptr;
};

}  // namespace vorgal
