#include "platform/web/web.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "platform/bureau.h"
#include "platform/service/horloge.h"
#include "platform/web/polices.h"

namespace vorgal {

namespace {

// The page (page.js) keeps the input in its own queue: the game takes it from there
// between two waits, never while it is suspended.
EM_JS(int, prendre_evenement, (int* sortie), {
  const e = Module.vorgal.file.shift();
  if (!e) return 0;
  for (let i = 0; i < 7; ++i) HEAP32[(sortie >> 2) + i] = e[i];
  return 1;
});

// Suspends the game until the next input or ms elapse (ms < 0: until input), giving the
// browser its turn: nothing runs meanwhile.
EM_ASYNC_JS(void, attendre_page, (int ms), { await Module.vorgal.attendre(ms); });

EM_JS(void, dessiner_page, (const void* pixels, int w, int h), { Module.vorgal.dessiner(pixels, w, h); });
EM_JS(void, curseur_page, (const void* pixels, int w, int h), { Module.vorgal.curseur(pixels, w, h); });
EM_JS(void, visibilite_page, (int visible), { Module.vorgal.visibilite(visible); });
EM_JS(void, son_page, (const char* fichier, const char* defaut),
      { Module.vorgal.jouer(UTF8ToString(fichier), UTF8ToString(defaut)); });
EM_JS(void, arreter_son_page, (), { Module.vorgal.arreter(); });
EM_JS(void, parler_page, (const char* texte), { Module.vorgal.parler(UTF8ToString(texte)); });
EM_JS(void, taire_page, (), { Module.vorgal.taire(); });
EM_JS(void, volume_page, (int niveau), { Module.vorgal.volume(niveau); });
EM_JS(void, titre_page, (const char* texte), { document.title = UTF8ToString(texte); });
EM_JS(int, largeur_ecran_page, (), { return screen.width | 0; });
EM_JS(int, hauteur_ecran_page, (), { return screen.height | 0; });
EM_JS(int, plein_ecran_page, (), { return document.fullscreenElement ? 1 : 0; });
EM_JS(void, terminer_page, (), { Module.vorgal.fin(); });

Evenement evenement(const int (&v)[7]) {
  Evenement e{static_cast<Evenement::Type>(v[0])};
  e.x = v[1];
  e.y = v[2];
  e.bouton = v[3];
  e.touche = v[4];
  e.caractere = static_cast<char>(v[5]);
  e.repetition = v[6] != 0;
  return e;
}

const std::filesystem::path JOUEUR = "/joueur";

}  // namespace

std::string fonte_web(bool gras) { return gras ? "/polices/DejaVuSans-Bold.ttf" : "/polices/DejaVuSans.ttf"; }

// The packed datas2 is read-only, so the saves go to the player's folder, which the page
// keeps in the browser's storage (365: r-xr-xr-x).
WebPlateforme::WebPlateforme() {
  EM_ASM({ FS.chmod('/jeu/datas2', 365); });
}

std::uint64_t WebPlateforme::millisecondes() { return static_cast<std::uint64_t>(emscripten_get_now()); }

double WebPlateforme::secondes_depuis_minuit() { return secondes_locales_depuis_minuit(); }

std::uint32_t WebPlateforme::graine() {
  std::random_device source;
  return source() ^ static_cast<std::uint32_t>(emscripten_get_now() * 1000.0);
}

void WebPlateforme::relever() {
  int v[7];
  while (prendre_evenement(v)) en_attente_.push_back(evenement(v));
}

void WebPlateforme::attendre(int ms) {
  const std::uint64_t fin = millisecondes() + static_cast<std::uint64_t>(std::max(ms, 0));
  for (std::uint64_t t = millisecondes(); t < fin; t = millisecondes()) {
    attendre_page(static_cast<int>(fin - t));
    // Input waits for the game: the blocked handler has not finished yet.
    relever();
  }
}

std::optional<Evenement> WebPlateforme::prochain(bool bloquer) {
  for (;;) {
    relever();
    if (!en_attente_.empty()) {
      const Evenement e = en_attente_.front();
      en_attente_.pop_front();
      return e;
    }
    if (!bloquer) return std::nullopt;
    attendre_page(-1);
  }
}

void WebPlateforme::presenter(const Image& cadre) {
  if (cadre.largeur() != LARGEUR_CANEVAS || cadre.hauteur() != HAUTEUR_CANEVAS) return;
  dessiner_page(cadre.donnees(), cadre.largeur(), cadre.hauteur());
}

int WebPlateforme::montrer_curseur(bool montrer) {
  compteur_ += montrer ? 1 : -1;
  visibilite_page(compteur_ >= 0);
  return compteur_;
}

// A page cannot hold the pointer nor move it: the page keeps the rectangle and brings
// what falls outside it back to its edge.
void WebPlateforme::confiner(const std::optional<Rect>& r) {
  EM_ASM({ Module.vorgal.confiner($0, $1, $2, $3); }, r ? r->x : -1, r ? r->y : -1, r ? r->w : 0, r ? r->h : 0);
}

void WebPlateforme::placer_curseur(int, int) {}

void WebPlateforme::curseur(const Image* icone) {
  const bool vide = !icone || icone->vide();
  curseur_page(vide ? nullptr : icone->donnees(), vide ? 0 : icone->largeur(), vide ? 0 : icone->hauteur());
}

void WebPlateforme::jouer_son(const std::filesystem::path& fichier) {
  son_page(fichier.c_str(), (dossier() / "datas2" / "defaut.wav").c_str());
}

void WebPlateforme::arreter_son() { arreter_son_page(); }
void WebPlateforme::parler(const std::string& texte) { parler_page(texte.c_str()); }
void WebPlateforme::taire() { taire_page(); }
void WebPlateforme::volume(int niveau) { volume_page(std::clamp(niveau, 0, 100)); }

std::pair<int, int> WebPlateforme::taille_ecran() { return {largeur_ecran_page(), hauteur_ecran_page()}; }

// The screen keeps its mode: the page scales the canvas instead.
bool WebPlateforme::changer_mode(int, int) { return true; }

void WebPlateforme::titre(const std::string& texte) { titre_page(texte.c_str()); }

std::filesystem::path WebPlateforme::dossier() { return "/jeu"; }
// The page mounts the browser's storage there and writes it through after each change.
std::filesystem::path WebPlateforme::dossier_joueur() { return JOUEUR / "sauvegardes"; }
std::filesystem::path WebPlateforme::dossier_reglages() { return JOUEUR / "reglages"; }
bool WebPlateforme::plein_ecran() { return plein_ecran_page() != 0; }

WebPlateforme::~WebPlateforme() { terminer_page(); }

}  // namespace vorgal
