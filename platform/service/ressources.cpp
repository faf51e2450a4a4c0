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

#include <cmath>

namespace vorgal {

namespace {

#ifndef __EMSCRIPTEN__
std::string chercher_fonte(const char* motif) {
  std::string chemin;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return chemin;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(motif));
  FcConfigSubstitute(config, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res;
  if (FcPattern* trouve = FcFontMatch(config, pat, &res)) {
    FcChar8* f = nullptr;
    if (FcPatternGetString(trouve, FC_FILE, 0, &f) == FcResultMatch) chemin = reinterpret_cast<char*>(f);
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
  if (!c) return {};
  for (int y = 0; y < c->h; ++y) {
    const auto* src = reinterpret_cast<const Pixel*>(static_cast<const Uint8*>(c->pixels) + y * c->pitch);
    std::copy(src, src + c->w, img.ligne(y));
  }
  SDL_FreeSurface(c);
  return img;
}

}  // namespace

std::vector<std::string> paragraphes(const std::string& texte) {
  std::vector<std::string> out(1);
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c == '|' || c == '\n' || c == '\r') {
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
  if (!TTF_WasInit() && TTF_Init() != 0) return;
#ifdef __EMSCRIPTEN__
  fichier_normal_ = fonte_web(false);
  fichier_gras_ = fonte_web(true);
#else
  fichier_normal_ = chercher_fonte("sans-serif");
  fichier_gras_ = chercher_fonte("sans-serif:bold");
#endif
  if (fichier_gras_.empty()) fichier_gras_ = fichier_normal_;
}

Polices::~Polices() { fontes_.clear(); }

Polices::Fonte* Polices::fonte(const Police& p) {
  auto it = fontes_.find(p);
  if (it != fontes_.end()) return it->second.get();
  auto f = std::make_unique<Fonte>();
  const int px = static_cast<int>(std::lround(p.points * 96.0 / 72.0));
  if (!fichier_normal_.empty()) f->f = TTF_OpenFont((p.gras ? fichier_gras_ : fichier_normal_).c_str(), px);
  return fontes_.emplace(p, std::move(f)).first->second.get();
}

int Polices::largeur_texte(const std::string& texte, const Police& p) {
  Fonte* f = fonte(p);
  int w = 0, h = 0;
  if (!f->f || texte.empty() || TTF_SizeUTF8(f->f, texte.c_str(), &w, &h) != 0) return 0;
  return w;
}

int Polices::hauteur_ligne(const Police& p) {
  Fonte* f = fonte(p);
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
    while (i <= para.size()) {
      const std::size_t fin = para.find(' ', i);
      const std::string mot = para.substr(i, fin == std::string::npos ? std::string::npos : fin - i);
      const std::string essai = premiere ? mot : ligne + " " + mot;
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

Image Polices::rendre(const std::string& texte, const Police& p, Pixel couleur, int w, int h, Alignement a) {
  Image out(w, h);
  Fonte* f = fonte(p);
  if (!f->f) return out;
  const SDL_Color c{static_cast<Uint8>(couleur >> 16), static_cast<Uint8>(couleur >> 8), static_cast<Uint8>(couleur),
                    255};
  const int pas = hauteur_ligne(p);
  int y = 0;
  for (const std::string& l : couper(texte, p, w)) {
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
