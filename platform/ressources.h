#pragma once
// Glyphs and picture files: what both backends need without a window
// (SDL_ttf and SDL_image stay behind this header).
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/image.h"

namespace vorgal {

struct Police {
  double points = 8.25;  // at 96 dpi, as the window layouts were measured
  bool gras = false;
  bool operator<(const Police& o) const { return points < o.points || (points == o.points && gras < o.gras); }
  bool operator==(const Police&) const = default;
};

enum class Alignement { gauche, centre, droite };

// Splits a caption into paragraphs at "|", CR and LF.
std::vector<std::string> paragraphes(const std::string& texte);

class Polices {
 public:
  Polices();
  ~Polices();
  Polices(const Polices&) = delete;
  Polices& operator=(const Polices&) = delete;

  // The caption drawn into a w x h transparent picture, word-wrapped.
  Image rendre(const std::string& texte, const Police& p, Pixel couleur, int w, int h, Alignement a);
  // The lines the caption takes at width w, after wrapping.
  std::vector<std::string> couper(const std::string& texte, const Police& p, int w);
  int hauteur_ligne(const Police& p);
  int largeur_texte(const std::string& texte, const Police& p);
  bool disponible() const { return !fichier_normal_.empty(); }

 private:
  struct Fonte;
  Fonte* fonte(const Police& p);
  std::string fichier_normal_, fichier_gras_;
  std::map<Police, std::unique_ptr<Fonte>> fontes_;
};

std::optional<Image> charger_image(const std::filesystem::path& fichier);

}  // namespace vorgal
