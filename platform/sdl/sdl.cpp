#include "platform/sdl/sdl.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_syswm.h>

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <vector>

#include "platform/bureau.h"
#include "platform/dossiers.h"
#include "platform/ecran.h"
#include "platform/sdl/voix.h"
#include "platform/service/horloge.h"

namespace vorgal {

namespace {
template <auto F>
struct Liberer {
  template <typename T>
  void operator()(T* p) const {
    if (p) F(p);
  }
};
using Fenetre_ = std::unique_ptr<SDL_Window, Liberer<SDL_DestroyWindow>>;
using Rendu = std::unique_ptr<SDL_Renderer, Liberer<SDL_DestroyRenderer>>;
using Texture = std::unique_ptr<SDL_Texture, Liberer<SDL_DestroyTexture>>;
using Curseur = std::unique_ptr<SDL_Cursor, Liberer<SDL_FreeCursor>>;
using Son = std::unique_ptr<Mix_Chunk, Liberer<Mix_FreeChunk>>;

int bouton_jeu(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT:
      return GAUCHE;
    case SDL_BUTTON_RIGHT:
      return DROIT;
    case SDL_BUTTON_MIDDLE:
      return MILIEU;
    default:
      return 0;
  }
}

// The classic virtual-key number of a key, and the character it types. The main row's digits go by
// their place on the keyboard: a French one types & é " ' there without Shift.
std::pair<int, char> touche_jeu(const SDL_Keysym& touche) {
  const SDL_Scancode place = touche.scancode;
  if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_0) {
    const int d = place == SDL_SCANCODE_0 ? 0 : 1 + (place - SDL_SCANCODE_1);
    return {touches::CHIFFRE_0 + d, static_cast<char>('0' + d)};
  }
  const SDL_Keycode k = touche.sym;
  if (k >= SDLK_0 && k <= SDLK_9) return {touches::CHIFFRE_0 + (k - SDLK_0), static_cast<char>('0' + (k - SDLK_0))};
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
    return {touches::PAVE_0 + 1 + (k - SDLK_KP_1), static_cast<char>('1' + (k - SDLK_KP_1))};
  if (k == SDLK_KP_0) return {touches::PAVE_0, '0'};
  if (k >= SDLK_a && k <= SDLK_z) return {'A' + (k - SDLK_a), static_cast<char>('a' + (k - SDLK_a))};
  switch (k) {
    case SDLK_BACKSPACE:
      return {touches::RETOUR_ARRIERE, 8};
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return {touches::ENTREE, 13};
    case SDLK_ESCAPE:
      return {touches::ECHAP, 27};
    case SDLK_SPACE:
      return {touches::ESPACE, ' '};
    case SDLK_TAB:
      return {touches::TABULATION, 0};
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return {touches::MAJUSCULE, 0};
    // SDL's arrow codes, cut to 16 bits, would read as the letters O to R.
    case SDLK_LEFT:
      return {touches::FLECHE_GAUCHE, 0};
    case SDLK_UP:
      return {touches::FLECHE_HAUT, 0};
    case SDLK_RIGHT:
      return {touches::FLECHE_DROITE, 0};
    case SDLK_DOWN:
      return {touches::FLECHE_BAS, 0};
    case SDLK_F1:
      return {touches::F1, 0};
    case SDLK_PLUS:
    case SDLK_EQUALS:  // '+' shares its key with '=' on many keyboards
    case SDLK_KP_PLUS:
      return {touches::PLUS, '+'};
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      return {touches::MOINS, '-'};
    default:
      return {static_cast<int>(k & 0xFFFF), 0};
  }
}

// Whether the X server runs no window manager (which would name itself on the root window).
bool sans_gestionnaire_de_fenetres(SDL_Window* f) {
#ifdef SDL_VIDEO_DRIVER_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(f, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  Display* d = info.info.x11.display;
  const Atom verif = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
  if (verif == None) return true;
  Atom type = None;
  int format = 0;
  unsigned long n = 0, reste = 0;
  unsigned char* valeur = nullptr;
  const int r =
      XGetWindowProperty(d, DefaultRootWindow(d), verif, 0, 1, False, XA_WINDOW, &type, &format, &n, &reste, &valeur);
  if (valeur) XFree(valeur);
  return r != Success || n == 0;
#else
  (void)f;
  return false;
#endif
}

// Beside the program in a build, under ../share/vorgal once installed. Without its
// data the game would open a blank window: better to stop and say where it looked.
struct DonneesTrouvees {
  std::filesystem::path dossier;
  bool installees = false;
};
DonneesTrouvees dossier_des_donnees() {
  const std::unique_ptr<char, Liberer<SDL_free>> base(SDL_GetBasePath());
  if (!base) throw std::runtime_error(std::string("cannot find the program's own folder: ") + SDL_GetError());
  const std::filesystem::path programme = base.get();
  if (const auto d = trouver_donnees(programme)) return {*d, *d != programme};
  throw std::runtime_error("game data (datas1) not found in " + programme.string() + " nor in " +
                           (programme / ".." / "share" / "vorgal").lexically_normal().string());
}
}  // namespace

struct SdlPlateforme::Sdl {
  Fenetre_ fenetre;
  Rendu rendu;
  Texture texture;
  Curseur curseur;
  std::map<std::string, Son> sons;
  std::vector<Pixel> dernier;
};

SdlPlateforme::SdlPlateforme() : sdl_(std::make_unique<Sdl>()) {
  const DonneesTrouvees donnees = dossier_des_donnees();
  dossier_ = donnees.dossier;
  installees_ = donnees.installees;
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");  // the close button opens the toolbox
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw std::runtime_error(SDL_GetError());
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) bureau_ = {mode.w, mode.h};
  const Taille taille = taille_initiale(utile());
  sdl_->fenetre.reset(SDL_CreateWindow("Le Manoir de Vorgal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, taille.l,
                                       taille.h, SDL_WINDOW_RESIZABLE));
  if (!sdl_->fenetre) throw std::runtime_error(SDL_GetError());
  sdl_->rendu.reset(SDL_CreateRenderer(sdl_->fenetre.get(), -1, SDL_RENDERER_ACCELERATED));
  if (!sdl_->rendu) sdl_->rendu.reset(SDL_CreateRenderer(sdl_->fenetre.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!sdl_->rendu) throw std::runtime_error(SDL_GetError());
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_RenderSetLogicalSize(sdl_->rendu.get(), LARGEUR_CANEVAS, HAUTEUR_CANEVAS);
  sdl_->texture.reset(SDL_CreateTexture(sdl_->rendu.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                        LARGEUR_CANEVAS, HAUTEUR_CANEVAS));
  sdl_->dernier.assign(static_cast<std::size_t>(LARGEUR_CANEVAS) * HAUTEUR_CANEVAS, NOIR);
  appliquer_echelle();
  IMG_Init(IMG_INIT_PNG);
  // No sound device (a server, a test under Xvfb): the game goes on silent.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) == 0) {
    Mix_AllocateChannels(2);  // effects on 0 cut each other, the voice on 1 goes on
    audio_ = true;
  }
  afficher();
}

SdlPlateforme::SdlPlateforme(SansFenetre) {
  const DonneesTrouvees donnees = dossier_des_donnees();
  dossier_ = donnees.dossier;
  installees_ = donnees.installees;
}

SdlPlateforme::~SdlPlateforme() {
  if (!sdl_) return;  // nothing was opened
  if (audio_) {
    voix_.reset();
    Mix_HaltChannel(-1);
    sdl_->sons.clear();
    Mix_CloseAudio();
  }
  SDL_SetWindowMouseRect(sdl_->fenetre.get(), nullptr);
  sdl_.reset();
  IMG_Quit();
  SDL_Quit();
}

std::uint64_t SdlPlateforme::millisecondes() { return SDL_GetTicks64(); }

double SdlPlateforme::secondes_depuis_minuit() { return secondes_locales_depuis_minuit(); }

std::uint32_t SdlPlateforme::graine() {
  std::random_device source;
  return source() ^ static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void SdlPlateforme::afficher() {
  SDL_UpdateTexture(sdl_->texture.get(), nullptr, sdl_->dernier.data(), LARGEUR_CANEVAS * 4);
  SDL_SetRenderDrawColor(sdl_->rendu.get(), 0, 0, 0, 255);
  SDL_RenderClear(sdl_->rendu.get());
  SDL_RenderCopy(sdl_->rendu.get(), sdl_->texture.get(), nullptr, nullptr);
  SDL_RenderPresent(sdl_->rendu.get());
}

void SdlPlateforme::presenter(const Image& cadre) {
  if (cadre.largeur() != LARGEUR_CANEVAS || cadre.hauteur() != HAUTEUR_CANEVAS) return;
  std::copy(cadre.donnees(), cadre.donnees() + sdl_->dernier.size(), sdl_->dernier.begin());
  afficher();
}

// SDL stamps its events with the low 32 bits of the clock of millisecondes().
std::optional<Evenement> SdlPlateforme::traiter(const SDL_Event& ev) {
  auto e = traduire(ev);
  if (!e) return e;
  const Uint64 maintenant = SDL_GetTicks64();
  constexpr Uint64 TOUR = Uint64{1} << 32;
  Uint64 t = (maintenant & ~(TOUR - 1)) | ev.common.timestamp;
  if (t > maintenant && t >= TOUR) t -= TOUR;
  e->temps = t;
  return e;
}

std::optional<Evenement> SdlPlateforme::traduire(const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_QUIT:
      throw FinDuProgramme{0};  // SIGINT, SIGTERM
    case SDL_WINDOWEVENT:
      switch (ev.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          return Evenement{Evenement::Type::fermer};
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          appliquer_echelle();
          afficher();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          afficher();
          break;
        default:
          break;
      }
      return std::nullopt;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int b = bouton_jeu(ev.button.button);
      if (b == 0) return std::nullopt;
      const auto type = ev.type == SDL_MOUSEBUTTONDOWN ? Evenement::Type::appui : Evenement::Type::relache;
      return Evenement{type, ev.button.x, ev.button.y, b};
    }
    case SDL_MOUSEMOTION:
      return Evenement{Evenement::Type::mouvement, ev.motion.x, ev.motion.y};
    case SDL_KEYDOWN: {
      const SDL_Keycode k = ev.key.keysym.sym;
      const bool alt = (ev.key.keysym.mod & KMOD_ALT) != 0;
      if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) {
        basculer_plein_ecran(!plein_ecran());
        afficher();
        return std::nullopt;
      }
      if (k == SDLK_F10) {
        remplir_ = !remplir_;
        appliquer_echelle();
        afficher();
        return std::nullopt;
      }
      const auto [code, car] = touche_jeu(ev.key.keysym);
      Evenement e{Evenement::Type::touche};
      e.touche = code;
      e.caractere = car;
      e.repetition = ev.key.repeat != 0;
      return e;
    }
    case SDL_KEYUP: {
      Evenement e{Evenement::Type::touche_relachee};
      e.touche = touche_jeu(ev.key.keysym).first;
      return e;
    }
    default:
      return std::nullopt;
  }
}

void SdlPlateforme::attendre(int ms) {
  const Uint64 fin = SDL_GetTicks64() + static_cast<Uint64>(ms > 0 ? ms : 0);
  for (;;) {
    const Uint64 t = SDL_GetTicks64();
    if (t >= fin) break;
    SDL_Event ev;
    if (SDL_WaitEventTimeout(&ev, static_cast<int>(fin - t)) == 0) continue;
    // Input waits for the game: the blocked handler has not finished yet.
    if (auto e = traiter(ev)) en_attente_.push_back(*e);
  }
}

std::optional<Evenement> SdlPlateforme::prochain(bool bloquer) {
  for (;;) {
    if (!en_attente_.empty()) {
      Evenement e = en_attente_.front();
      en_attente_.pop_front();
      return e;
    }
    SDL_Event ev;
    const int a = bloquer ? SDL_WaitEvent(&ev) : SDL_PollEvent(&ev);
    if (a == 0) {
      if (!bloquer) return std::nullopt;
      continue;
    }
    if (auto e = traiter(ev)) return e;
  }
}

int SdlPlateforme::montrer_curseur(bool montrer) {
  compteur_ += montrer ? 1 : -1;
  SDL_ShowCursor(compteur_ >= 0 ? SDL_ENABLE : SDL_DISABLE);
  return compteur_;
}

// Whole-pixel steps with borders keep the painted pixels square while they fill most of the window
// (the first window is a whole step). A window smaller than the canvas, a full screen the steps
// would leave largely empty, or a player who asked to fill the screen (F10) gets a smoothed picture.
void SdlPlateforme::appliquer_echelle() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_->rendu.get(), &w, &h);
  const bool entier = !cadrage({w, h}, remplir_).lisse;
  SDL_RenderSetIntegerScale(sdl_->rendu.get(), entier ? SDL_TRUE : SDL_FALSE);
  SDL_SetTextureScaleMode(sdl_->texture.get(), entier ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  appliquer_confinement();
  appliquer_curseur();
}

void SdlPlateforme::appliquer_confinement() {
  if (!confinement_) {
    SDL_SetWindowMouseRect(sdl_->fenetre.get(), nullptr);
    return;
  }
  int x1, y1, x2, y2;
  SDL_RenderLogicalToWindow(sdl_->rendu.get(), static_cast<float>(confinement_->x), static_cast<float>(confinement_->y),
                            &x1, &y1);
  SDL_RenderLogicalToWindow(sdl_->rendu.get(), static_cast<float>(confinement_->x + confinement_->w),
                            static_cast<float>(confinement_->y + confinement_->h), &x2, &y2);
  const SDL_Rect r{x1, y1, std::max(1, x2 - x1), std::max(1, y2 - y1)};
  SDL_SetWindowMouseRect(sdl_->fenetre.get(), &r);
}

void SdlPlateforme::confiner(const std::optional<Rect>& r) {
  confinement_ = r;
  appliquer_confinement();
}

void SdlPlateforme::placer_curseur(int x, int y) {
  int wx, wy;
  SDL_RenderLogicalToWindow(sdl_->rendu.get(), static_cast<float>(x), static_cast<float>(y), &wx, &wy);
  // SDL ignores a warp while a mouse rectangle is set.
  SDL_SetWindowMouseRect(sdl_->fenetre.get(), nullptr);
  SDL_WarpMouseInWindow(sdl_->fenetre.get(), wx, wy);
  appliquer_confinement();
}

void SdlPlateforme::curseur(const Image* icone) {
  icone_ = icone && !icone->vide() ? std::optional<Image>(*icone) : std::nullopt;
  appliquer_curseur();
}

// The held object is drawn at the window's scale, its middle under the pointer, so that
// the point that acts is the one the player aims with.
void SdlPlateforme::appliquer_curseur() {
  if (!icone_) {
    SDL_SetCursor(SDL_GetDefaultCursor());
    sdl_->curseur.reset();
    return;
  }
  float ex = 1.0f, ey = 1.0f;
  SDL_RenderGetScale(sdl_->rendu.get(), &ex, &ey);
  const int w = std::max(1, static_cast<int>(icone_->largeur() * ex + 0.5f));
  const int h = std::max(1, static_cast<int>(icone_->hauteur() * ey + 0.5f));
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return;
  for (int y = 0; y < h; ++y) {
    auto* d = reinterpret_cast<Pixel*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) {
      const Pixel p = icone_->at(x * icone_->largeur() / w, y * icone_->hauteur() / h);
      d[x] = (p | 0xFF000000u) == BLANC ? 0u : p;  // exact white is see-through
    }
  }
  Curseur c(SDL_CreateColorCursor(s, w / 2, h / 2));
  SDL_FreeSurface(s);
  if (!c) return;
  SDL_SetCursor(c.get());
  sdl_->curseur = std::move(c);
}

Mix_Chunk* SdlPlateforme::son(const std::filesystem::path& fichier) {
  const std::string cle = fichier.string();
  auto it = sdl_->sons.find(cle);
  if (it != sdl_->sons.end()) return it->second.get();
  Son s(Mix_LoadWAV(cle.c_str()));
  Mix_Chunk* p = s.get();
  sdl_->sons.emplace(cle, std::move(s));
  return p;
}

void SdlPlateforme::jouer_son(const std::filesystem::path& fichier) {
  if (!audio_) return;
  Mix_Chunk* c = son(fichier);
  if (!c) c = son(dossier_ / "datas2" / "defaut.wav");
  Mix_HaltChannel(0);
  if (c) Mix_PlayChannel(0, c, 0);
}

void SdlPlateforme::arreter_son() {
  if (audio_) Mix_HaltChannel(0);  // the voice has taire()
}

void SdlPlateforme::parler(const std::string& texte) {
  if (!audio_) return;
  if (!voix_) voix_ = std::make_unique<Voix>();
  voix_->parler(texte);
}

void SdlPlateforme::taire() {
  if (voix_) voix_->taire();
}

void SdlPlateforme::volume(int niveau) {
  volume_ = std::clamp(niveau, 0, 100);
  if (audio_) Mix_Volume(-1, volume_ * MIX_MAX_VOLUME / 100);
}

std::pair<int, int> SdlPlateforme::taille_ecran() { return bureau_; }

// A disk slow to flush must not hold the next press up: the game kept after each action is written
// by a thread, which the program's end waits for.
void SdlPlateforme::ecrire_fichier_sans_attendre(const std::filesystem::path& f, std::string octets) {
  if (!ecrivain_) ecrivain_ = std::make_unique<EcrivainDiffere>();
  ecrivain_->ecrire(f, std::move(octets));
}

// A write still queued must not bring the file back after it is gone.
bool SdlPlateforme::supprimer_fichier(const std::filesystem::path& f) {
  if (ecrivain_) ecrivain_->attendre();
  return Plateforme::supprimer_fichier(f);
}

bool SdlPlateforme::changer_mode(int, int) {
  // The monitor keeps its mode: the game plays in a scalable window instead.
  return true;
}

// Not SDL_GetPrefPath: it creates the folder when asked, and the toolbox asks at every
// opening; the folder must only appear with the first save.
std::filesystem::path SdlPlateforme::dossier_joueur() {
  return dossier_joueur_xdg(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

void SdlPlateforme::titre(const std::string& texte) { SDL_SetWindowTitle(sdl_->fenetre.get(), texte.c_str()); }

std::filesystem::path SdlPlateforme::dossier_reglages() {
  return dossier_reglages_xdg(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

bool SdlPlateforme::plein_ecran() {
  return plein_emule_ || (SDL_GetWindowFlags(sdl_->fenetre.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

std::pair<int, int> SdlPlateforme::taille_fenetre() {
  // The size the window has out of full screen, which is what the next start gives back.
  if (plein_ecran()) return {0, 0};
  int l = 0, h = 0;
  SDL_GetWindowSize(sdl_->fenetre.get(), &l, &h);
  return {l, h};
}

// The screen's area that windows may take (without panels and docks), the whole screen when the
// system does not say.
Taille SdlPlateforme::utile() const {
  SDL_Rect r;
  if (SDL_GetDisplayUsableBounds(0, &r) == 0 && r.w > 0 && r.h > 0) return {r.w, r.h};
  return {bureau_.first, bureau_.second};
}

void SdlPlateforme::disposer_fenetre(bool plein, int largeur, int hauteur) {
  // A size this screen cannot show whole (another screen since, a hand-edited file) gives the first size.
  const Taille t = taille_a_rendre({largeur, hauteur}, utile());
  SDL_SetWindowSize(sdl_->fenetre.get(), t.l, t.h);
  basculer_plein_ecran(plein);
}

// Full screen is the window manager's to give. Without one (a kiosk, a bare X server) SDL's request
// changes nothing on the screen while SDL believes the window is screen-sized, and draws the picture
// cut by the window's edge: there the window is made borderless and screen-sized by hand instead,
// and its own size and place are put back on the way out.
void SdlPlateforme::basculer_plein_ecran(bool plein) {
  SDL_Window* f = sdl_->fenetre.get();
  if (plein == plein_ecran()) return appliquer_echelle();
  if (plein) {
    SDL_GetWindowSize(f, &fenetree_.l, &fenetree_.h);
    SDL_GetWindowPosition(f, &fenetree_x_, &fenetree_y_);
  }
  if (!sans_gestionnaire_de_fenetres(f)) {
    SDL_SetWindowFullscreen(f, plein ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  } else if (plein) {
    SDL_Rect ecran{0, 0, bureau_.first, bureau_.second};
    SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(f)), &ecran);
    SDL_SetWindowBordered(f, SDL_FALSE);
    SDL_SetWindowPosition(f, ecran.x, ecran.y);
    SDL_SetWindowSize(f, ecran.w, ecran.h);
  }
  plein_emule_ = plein && sans_gestionnaire_de_fenetres(f);
  if (!plein && fenetree_.l > 0) {
    SDL_SetWindowBordered(f, SDL_TRUE);
    SDL_SetWindowSize(f, fenetree_.l, fenetree_.h);
    SDL_SetWindowPosition(f, fenetree_x_, fenetree_y_);
  }
  appliquer_echelle();
}

}  // namespace vorgal
