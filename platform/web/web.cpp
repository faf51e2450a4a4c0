#include "platform/web/web.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <random>

#include "platform/bureau.h"
#include "platform/ecran.h"
#include "platform/service/horloge.h"
#include "platform/web/donnees.h"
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
EM_JS(void, annoncer_page, (const char* texte), { Module.vorgal.annoncer(UTF8ToString(texte)); });
EM_JS(void, volume_page, (int niveau), { Module.vorgal.volume(niveau); });
EM_JS(void, titre_page, (const char* texte), { document.title = UTF8ToString(texte); });
EM_JS(int, largeur_ecran_page, (), { return screen.width | 0; });
EM_JS(int, hauteur_ecran_page, (), { return screen.height | 0; });
EM_JS(int, plein_ecran_page, (), { return document.fullscreenElement ? 1 : 0; });
EM_JS(void, basculer_plein_ecran_page, (), { Module.vorgal.pleinEcran(); });
EM_JS(int, tactile_page, (), {
  return (window.matchMedia && matchMedia('(pointer: coarse)').matches) || navigator.maxTouchPoints > 0 ? 1 : 0;
});
EM_JS(void, terminer_page, (), { Module.vorgal.fin(); });

// The player's files in the browser's storage (page.js): the game is suspended until the
// storage answers, which it always does, false on any fault (full, refused, no IndexedDB).
EM_ASYNC_JS(int, ecrire_stockage, (const char* cle, const char* octets, int n), {
  const c = UTF8ToString(cle);
  const o = HEAPU8.slice(octets, octets + n);
  return (await Module.vorgal.stockage.ecrire(c, o)) ? 1 : 0;
});
// Handed to the storage, which keeps the order of writes: a later one of the same file lands after it.
EM_JS(void, ecrire_stockage_sans_attendre, (const char* cle, const char* octets, int n),
      { Module.vorgal.stockage.ecrire(UTF8ToString(cle), HEAPU8.slice(octets, octets + n)); });
// The length found (at most max), -1 without a file; its bytes then come with prendre_lu.
EM_ASYNC_JS(int, lire_stockage, (const char* cle, int max), {
  const c = UTF8ToString(cle);
  return await Module.vorgal.stockage.lire(c, max);
});
EM_JS(void, prendre_lu, (char* sortie), { Module.vorgal.stockage.prendre(sortie); });
// Year, month, day, hour, minute in local time into champs; 0 without a file.
EM_ASYNC_JS(int, date_stockage, (const char* cle, int* champs), {
  const c = UTF8ToString(cle);
  const d = await Module.vorgal.stockage.date(c);
  if (!d) return 0;
  const v = [ d.getFullYear(), d.getMonth() + 1, d.getDate(), d.getHours(), d.getMinutes() ];
  for (let i = 0; i < 5; ++i) HEAP32[(champs >> 2) + i] = v[i];
  return 1;
});
EM_ASYNC_JS(int, supprimer_stockage, (const char* cle), {
  const c = UTF8ToString(cle);
  return (await Module.vorgal.stockage.supprimer(c)) ? 1 : 0;
});
EM_ASYNC_JS(int, stockage_ouvert, (), { return (await Module.vorgal.stockage.ouvert()) ? 1 : 0; });

// Whether the page has the file, or will never have it: then the game need not be suspended.
EM_JS(int, donnee_connue, (const char* fichier),
      { return Module.vorgalDonnees.connue(UTF8ToString(fichier)) ? 1 : 0; });
EM_ASYNC_JS(void, attendre_donnee_page, (const char* fichier),
            { await Module.vorgalDonnees.attendre(UTF8ToString(fichier)); });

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

// The storage's key of a player's file (its full path, as the site has always keyed it); empty
// for a path outside the player's folder.
std::string cle(const std::filesystem::path& f) {
  const std::string chemin = f.lexically_normal().generic_string();
  const std::string racine = JOUEUR.generic_string() + "/";
  return chemin.size() > racine.size() && chemin.starts_with(racine) ? chemin : std::string{};
}

}  // namespace

// The page asks how to show the canvas in its frame, at each change of the frame's size, with the
// desktop's rule: the picture's width and height in CSS pixels, then 1 when it is smoothed.
extern "C" EMSCRIPTEN_KEEPALIVE void vorgal_cadrage(int largeur, int hauteur, int remplir, int* sortie) {
  const Cadrage c = cadrage({largeur, hauteur}, remplir != 0);
  sortie[0] = c.image.l;
  sortie[1] = c.image.h;
  sortie[2] = c.lisse ? 1 : 0;
}

void attendre_donnee(const std::filesystem::path& fichier) {
  if (!donnee_connue(fichier.c_str())) attendre_donnee_page(fichier.c_str());
}

std::string fonte_web(Famille famille, bool gras) {
  if (famille == Famille::dyslexie) return "/polices/OpenDyslexic-Regular.ttf";
  return gras ? "/polices/DejaVuSans-Bold.ttf" : "/polices/DejaVuSans.ttf";
}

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

// The site carries the sounds as MP3, a seventh of the WAV's weight, which every browser decodes.
void WebPlateforme::jouer_son(const std::filesystem::path& fichier) {
  const std::filesystem::path mp3 = std::filesystem::path(fichier).replace_extension(".mp3");
  son_page(mp3.c_str(), (dossier() / "datas2" / "defaut.mp3").c_str());
}

void WebPlateforme::arreter_son() { arreter_son_page(); }
void WebPlateforme::parler(const std::string& texte) { parler_page(texte.c_str()); }
void WebPlateforme::taire() { taire_page(); }
void WebPlateforme::annoncer(const std::string& texte) { annoncer_page(texte.c_str()); }
void WebPlateforme::volume(int niveau) { volume_page(std::clamp(niveau, 0, 100)); }

std::pair<int, int> WebPlateforme::taille_ecran() { return {largeur_ecran_page(), hauteur_ecran_page()}; }

// The screen keeps its mode: the page scales the canvas instead.
bool WebPlateforme::changer_mode(int, int) { return true; }

void WebPlateforme::titre(const std::string& texte) { titre_page(texte.c_str()); }

std::filesystem::path WebPlateforme::dossier() { return "/jeu"; }
// Folders of the browser's storage, which holds the player's files (page.js): nothing is in memory.
std::filesystem::path WebPlateforme::dossier_joueur() { return JOUEUR / "sauvegardes"; }
std::filesystem::path WebPlateforme::dossier_reglages() { return JOUEUR / "reglages"; }
bool WebPlateforme::plein_ecran() { return plein_ecran_page() != 0; }
// The browser grants it only soon after a press of the player's (the settings page's button); at
// the start it refuses, and the page stays as it is.
void WebPlateforme::disposer_fenetre(bool plein, int, int) {
  if (plein != plein_ecran()) basculer_plein_ecran_page();
}
bool WebPlateforme::tactile() { return tactile_page() != 0; }

bool WebPlateforme::ecrire_fichier(const std::filesystem::path& f, std::string_view octets) {
  const std::string c = cle(f);
  if (c.empty()) return Plateforme::ecrire_fichier(f, octets);
  if (octets.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
  return ecrire_stockage(c.c_str(), octets.data(), static_cast<int>(octets.size())) != 0;
}

void WebPlateforme::ecrire_fichier_sans_attendre(const std::filesystem::path& f, std::string octets) {
  const std::string c = cle(f);
  if (c.empty() || octets.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    ecrire_fichier(f, octets);
    return;
  }
  ecrire_stockage_sans_attendre(c.c_str(), octets.data(), static_cast<int>(octets.size()));
}

std::optional<std::string> WebPlateforme::lire_fichier(const std::filesystem::path& f, std::size_t max) {
  const std::string c = cle(f);
  if (c.empty()) return Plateforme::lire_fichier(f, max);
  const int n = lire_stockage(c.c_str(), static_cast<int>(std::min<std::size_t>(max, std::numeric_limits<int>::max())));
  if (n < 0) return std::nullopt;
  std::string octets(static_cast<std::size_t>(n), '\0');
  prendre_lu(octets.data());
  return octets;
}

std::optional<DateLocale> WebPlateforme::date_fichier(const std::filesystem::path& f) {
  const std::string c = cle(f);
  if (c.empty()) return Plateforme::date_fichier(f);
  int champs[5] = {};
  if (!date_stockage(c.c_str(), champs)) return std::nullopt;
  return DateLocale{champs[0], champs[1], champs[2], champs[3], champs[4]};
}

bool WebPlateforme::supprimer_fichier(const std::filesystem::path& f) {
  const std::string c = cle(f);
  if (c.empty()) return Plateforme::supprimer_fichier(f);
  return supprimer_stockage(c.c_str()) != 0;
}

// The player's folders are as writable as the browser's storage is open; the packed data never is.
bool WebPlateforme::peut_ecrire(const std::filesystem::path& dossier) {
  const std::string d = dossier.lexically_normal().generic_string();
  if (d == JOUEUR.generic_string() || !cle(dossier).empty()) return stockage_ouvert() != 0;
  return Plateforme::peut_ecrire(dossier);
}

WebPlateforme::~WebPlateforme() { terminer_page(); }

}  // namespace vorgal
