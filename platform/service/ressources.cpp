/*
 * Loads fonts and images through SDL, SDL_image and SDL_ttf. Font files come from fontconfig, or
 * from the web build's own table, per family, normal and bold; Polices opens each size and weight
 * once and caches it until the family changes. Text is split into paragraphs, given no-break
 * spaces, wrapped word by word to a width, then drawn line by line into an Image; under the
 * dyslexia face the size first shrinks until the text fits its place.
 */
#include "platform/ressources.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#ifdef __EMSCRIPTEN__
#include "platform/web/donnees.h"
#include "platform/web/polices.h"
#else
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cmath>
#include <string_view>

namespace vorgal {

namespace {

#ifndef __EMSCRIPTEN__
// The file fontconfig gives for the pattern; empty when none, or when the face it falls back on is
// not of the family asked for.
std::string chercher_fonte(const char* motif, std::string_view famille = {}) {
  std::string chemin;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return chemin;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(motif));
  FcConfigSubstitute(config, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res;
  if (FcPattern* trouve = FcFontMatch(config, pat, &res)) {
    FcChar8* f = nullptr;
    FcChar8* nom = nullptr;
    // With a family given, a match counts only when fontconfig's chosen face carries that exact
    // family name, so a fallback to another face yields an empty path.
    const bool de_la_famille = famille.empty() || (FcPatternGetString(trouve, FC_FAMILY, 0, &nom) == FcResultMatch &&
                                                   std::string_view(reinterpret_cast<char*>(nom)) == famille);
    if (de_la_famille && FcPatternGetString(trouve, FC_FILE, 0, &f) == FcResultMatch)
      chemin = reinterpret_cast<char*>(f);
    // The matched pattern owns f and nom; chemin has already copied the file path.
    FcPatternDestroy(trouve);
  }
  FcPatternDestroy(pat);
  FcConfigDestroy(config);
  return chemin;
}
#endif

Image depuis_surface(SDL_Surface* s) {
  Image img(s->w, s->h);
  // Straight into our pixels when SDL can; through a converted copy for palettes.
  if (SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_ARGB8888, img.donnees(),
                        s->w * 4) == 0)
    return img;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  // A surface that cannot be converted gives an empty Image.
  if (!c) return {};
  for (int y = 0; y < c->h; ++y) {
    // Rows are copied one by one because the surface pitch may be wider than w * 4.
    const auto* src = reinterpret_cast<const Pixel*>(static_cast<const Uint8*>(c->pixels) + y * c->pitch);
    std::copy(src, src + c->w, img.ligne(y));
  }
  SDL_FreeSurface(c);
  return img;
}

}  // namespace

std::vector<std::string> paragraphes(const std::string& texte) {
  // Starts with one empty paragraph, so empty text gives {""}.
  std::vector<std::string> out(1);
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c == '|' || c == '\n' || c == '\r') {
      // A CR LF pair ends one paragraph, not two; other separators each start a new one, so "a||b"
      // gives "a", "", "b".
      if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

struct Polices::Fonte {
  TTF_Font* f = nullptr;
  ~Fonte() {
    if (f) TTF_CloseFont(f);
  }
};

Polices::Polices() {
  // If SDL_ttf cannot start, every file name stays empty and every font later fails to open.
  if (!TTF_WasInit() && TTF_Init() != 0) return;
  auto& ordinaire = fichiers_[static_cast<int>(Famille::ordinaire)];
  auto& dyslexie = fichiers_[static_cast<int>(Famille::dyslexie)];
#ifdef __EMSCRIPTEN__
  ordinaire = {fonte_web(Famille::ordinaire, false), fonte_web(Famille::ordinaire, true)};
  dyslexie = {fonte_web(Famille::dyslexie, false), fonte_web(Famille::dyslexie, true)};
#else
  ordinaire = {chercher_fonte("sans-serif"), chercher_fonte("sans-serif:bold")};
  dyslexie = {chercher_fonte("OpenDyslexic", "OpenDyslexic"), chercher_fonte("OpenDyslexic:bold", "OpenDyslexic")};
#endif
  // A family without a bold file uses its normal one; fonte then asks SDL_ttf for a drawn bold.
  for (Fichiers& f : fichiers_)
    if (f.gras.empty()) f.gras = f.normal;
}

Polices::~Polices() { fontes_.clear(); }

const Polices::Fichiers& Polices::fichiers() const {
  const Fichiers& f = fichiers_[static_cast<int>(famille_)];
  // A family whose normal file was not found falls back to the ordinary one.
  return f.normal.empty() ? fichiers_[static_cast<int>(Famille::ordinaire)] : f;
}

const std::string& Polices::fichier(bool gras) const { return gras ? fichiers().gras : fichiers().normal; }

bool Polices::choisir(Famille f) {
  if (f != famille_) {
    famille_ = f;
    // Cached fonts belong to the old family's files, so they are dropped; generation_ grows so
    // users of earlier renders can notice.
    fontes_.clear();
    ++generation_;
  }
  // Returns whether the chosen family has a file of its own, even though it is now selected either
  // way.
  return !fichiers_[static_cast<int>(f)].normal.empty();
}

Polices::Fonte* Polices::fonte(const Police& p) {
  auto it = fontes_.find(p);
  if (it != fontes_.end()) return it->second.get();
  auto f = std::make_unique<Fonte>();
  // Points at 96 dots per inch: 12 points gives 16 pixels.
  const int px = static_cast<int>(std::lround(p.points * 96.0 / 72.0));
  if (!fichier(false).empty()) f->f = TTF_OpenFont(fichier(p.gras).c_str(), px);
  // A face packed without its bold draws the bold itself.
  if (f->f && p.gras && fichier(true) == fichier(false)) TTF_SetFontStyle(f->f, TTF_STYLE_BOLD);
  // A font that failed to open is still cached, with a null handle, so the failure is not retried
  // for that Police.
  return fontes_.emplace(p, std::move(f)).first->second.get();
}

int Polices::largeur_texte(const std::string& texte, const Police& p) {
  Fonte* f = fonte(p);
  int w = 0, h = 0;
  // No font, empty text or a measuring error all give width 0.
  if (!f->f || texte.empty() || TTF_SizeUTF8(f->f, texte.c_str(), &w, &h) != 0) return 0;
  return w;
}

int Polices::hauteur_ligne(const Police& p) {
  Fonte* f = fonte(p);
  // Without a font the line height is estimated: 10 points gives 16.
  return f->f ? TTF_FontLineSkip(f->f) : static_cast<int>(p.points * 1.6);
}

namespace {
// French puts a space before ! ? : ; » and after «; a line must never break there,
// so those spaces become no-break spaces, which the font draws as wide.
std::string insecables(const std::string& texte) {
  constexpr std::string_view INSECABLE = "\xC2\xA0";
  std::string out;
  out.reserve(texte.size() + 8);
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const std::string_view suite = std::string_view(texte).substr(i + 1);
    const bool avant_ponctuation =
        !suite.empty() &&
        (std::string_view("!?:;").find(suite[0]) != std::string_view::npos || suite.starts_with("\xC2\xBB"));  // »
    // Looks at the two bytes before the space, where the UTF-8 « sits when the space follows it.
    const bool apres_guillemet = i >= 2 && texte.compare(i - 2, 2, "\xC2\xAB") == 0;                           // «
    if (texte[i] == ' ' && (avant_ponctuation || apres_guillemet))
      out += INSECABLE;
    else
      out += texte[i];
  }
  return out;
}
}  // namespace

std::vector<std::string> Polices::couper(const std::string& texte, const Police& p, int w) {
  std::vector<std::string> lignes;
  for (const std::string& para : paragraphes(insecables(texte))) {
    std::string ligne;
    std::size_t i = 0;
    bool premiere = true;
    // The loop runs once on an empty paragraph, so it still yields one empty line.
    while (i <= para.size()) {
      const std::size_t fin = para.find(' ', i);
      const std::string mot = para.substr(i, fin == std::string::npos ? std::string::npos : fin - i);
      const std::string essai = premiere ? mot : ligne + " " + mot;
      // The first word of a line is always kept, even when wider than w on its own.
      if (!premiere && largeur_texte(essai, p) > w) {
        lignes.push_back(ligne);
        ligne = mot;
      } else {
        ligne = essai;
      }
      premiere = false;
      if (fin == std::string::npos) break;
      i = fin + 1;
    }
    lignes.push_back(ligne);
  }
  return lignes;
}

Police Polices::ajuster(const std::string& texte, const Police& p, int w, int h) {
  // The game's own face was measured for every place; the dyslexia face has letters of the same
  // size but is a little wider and half as tall again from line to line.
  constexpr double PAS = 0.5, PLANCHER = 0.6;
  // Only the dyslexia face, when its own file was found, is adjusted; fichier falls back to the
  // ordinary file otherwise.
  if (famille_ != Famille::dyslexie || fichier(false) == fichiers_[0].normal) return p;
  Police q = p;
  const auto tient = [&] {
    const std::vector<std::string> lignes = couper(texte, q, w);
    const bool en_largeur =
        std::all_of(lignes.begin(), lignes.end(), [&](const std::string& l) { return largeur_texte(l, q) <= w; });
    // One line may overflow a place smaller than the face's line height: it is drawn from the top.
    return en_largeur && (lignes.size() <= 1 || static_cast<int>(lignes.size()) * hauteur_ligne(q) <= h);
  };
  while (q.points - PAS >= p.points * PLANCHER && !tient()) q.points -= PAS;
  return q;
}

Image Polices::rendre(const std::string& texte, const Police& demandee, Pixel couleur, int w, int h, Alignement a) {
  Image out(w, h);
  const Police p = ajuster(texte, demandee, w, h);
  Fonte* f = fonte(p);
  if (!f->f) return out;
  // couleur is read as 0xRRGGBB in its low 24 bits; the text is drawn fully opaque and blended
  // onto out.
  const SDL_Color c{static_cast<Uint8>(couleur >> 16), static_cast<Uint8>(couleur >> 8), static_cast<Uint8>(couleur),
                    255};
  const int pas = hauteur_ligne(p);
  int y = 0;
  // Lines are wrapped again at the adjusted size, the same way ajuster measured them.
  for (const std::string& l : couper(texte, p, w)) {
    // Lines starting below the image are dropped; a line starting inside it may be clipped at the
    // bottom.
    if (y >= h) break;
    if (!l.empty()) {
      if (SDL_Surface* s = TTF_RenderUTF8_Blended(f->f, l.c_str(), c)) {
        const Image g = depuis_surface(s);
        SDL_FreeSurface(s);
        int x = 0;
        if (a == Alignement::centre) x = (w - g.largeur()) / 2;
        if (a == Alignement::droite) x = w - g.largeur();
        melanger(g, {0, 0, g.largeur(), g.hauteur()}, out, x, y);
      }
    }
    y += pas;
  }
  return out;
}

std::optional<Image> charger_image(const std::filesystem::path& fichier) {
#ifdef __EMSCRIPTEN__
  // On the web the file may still be arriving, so loading waits for it first.
  attendre_donnee(fichier);
#endif
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fichier, ec)) return std::nullopt;
  SDL_Surface* s = IMG_Load(fichier.string().c_str());
  if (!s) return std::nullopt;
  Image img = depuis_surface(s);
  SDL_FreeSurface(s);
  return img;
}

}  // namespace vorgal
