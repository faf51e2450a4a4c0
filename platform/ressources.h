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

// The game's typefaces: its own, or one drawn for readers with dyslexia.
enum class Famille { ordinaire, dyslexie };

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
  bool disponible() const { return !fichiers_[0].normal.empty(); }

  // Every text is drawn in f from now on; false when the machine lacks that face: the game's own
  // is drawn instead.
  bool choisir(Famille f);
  Famille famille() const { return famille_; }
  // The file drawn now for plain or bold letters.
  const std::string& fichier(bool gras) const;
  // Grows at every change of face: a text drawn before is to be drawn again.
  int generation() const { return generation_; }
  // The size a text is drawn at in a w x h place: the wide dyslexia face shrinks until the text fits.
  Police ajuster(const std::string& texte, const Police& p, int w, int h);

 private:
  struct Fonte;
  struct Fichiers {
    std::string normal, gras;
  };
  Fonte* fonte(const Police& p);
  const Fichiers& fichiers() const;
  Fichiers fichiers_[2];  // by Famille
  Famille famille_ = Famille::ordinaire;
  int generation_ = 0;
  std::map<Police, std::unique_ptr<Fonte>> fontes_;
};

std::optional<Image> charger_image(const std::filesystem::path& fichier);

}  // namespace vorgal
