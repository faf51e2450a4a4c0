/*
 * Helpers shared by the temple's windows: reading a line list, walking it by a saved position,
 * splitting items at commas, cutting words into UTF-8 letters and folding accents. It also
 * provides small builders for labels, pictures and the shared background. item resets the position
 * to 0 at FIN or when it is out of range, so a bad saved value never indexes past the list.
 */
#include "challenges/commun.h"

#include <fstream>
#include <map>
#include <random>

namespace vorgal::epreuves {

std::vector<std::string> lire_liste(const std::filesystem::path& fichier) {
  std::vector<std::string> liste;
  std::ifstream f(fichier);
  std::string ligne;
  while (std::getline(f, ligne)) {
    // A trailing carriage return is dropped. A UTF-8 byte order mark is stripped from the first
    // line only, so the first item compares like the others.
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (liste.empty() && ligne.starts_with("\xEF\xBB\xBF")) ligne.erase(0, 3);
    liste.push_back(ligne);
  }
  return liste;
}

std::string item(const std::vector<std::string>& liste, std::int16_t& position) {
  // The reset goes through the reference, so the caller's saved counter itself returns to 0.
  // Example: for the list A, B, FIN at position 2, item returns A and leaves the position at 0.
  if (position < 0 || position >= static_cast<int>(liste.size()) || liste[static_cast<std::size_t>(position)] == "FIN")
    position = 0;
  // An empty list gives an empty item after the reset.
  if (liste.empty()) return {};
  return liste[static_cast<std::size_t>(position)];
}

std::vector<std::string> couper(const std::string& texte, int n) {
  std::vector<std::string> parts;
  std::size_t debut = 0;
  for (int i = 0; i < n; ++i) {
    const std::size_t virgule = texte.find(',', debut);
    if (virgule == std::string::npos) break;
    parts.push_back(texte.substr(debut, virgule - debut));
    debut = virgule + 1;
  }
  // Whatever follows the last comma found becomes the final part. resize pads missing fields with
  // empty strings, so couper("a,b", 2) gives a, b and "".
  parts.push_back(debut <= texte.size() ? texte.substr(debut) : std::string());
  parts.resize(static_cast<std::size_t>(n) + 1);
  return parts;
}

std::vector<std::string> lettres(const std::string& mot) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < mot.size();) {
    std::size_t n = 1;
    while (i + n < mot.size() && (static_cast<unsigned char>(mot[i + n]) & 0xC0) == 0x80) ++n;
    out.push_back(mot.substr(i, n));
    i += n;
  }
  return out;
}

std::string sans_accents(const std::string& mot) {
  static const std::map<std::string, std::string> simples{
      {"À", "A"}, {"Â", "A"}, {"Ä", "A"}, {"Ç", "C"}, {"É", "E"}, {"È", "E"}, {"Ê", "E"}, {"Ë", "E"},  {"Î", "I"},
      {"Ï", "I"}, {"Ô", "O"}, {"Ö", "O"}, {"Ù", "U"}, {"Û", "U"}, {"Ü", "U"}, {"Ÿ", "Y"}, {"Œ", "OE"}, {"Æ", "AE"},
      {"à", "a"}, {"â", "a"}, {"ä", "a"}, {"ç", "c"}, {"é", "e"}, {"è", "e"}, {"ê", "e"}, {"ë", "e"},  {"î", "i"},
      {"ï", "i"}, {"ô", "o"}, {"ö", "o"}, {"ù", "u"}, {"û", "u"}, {"ü", "u"}, {"ÿ", "y"}, {"œ", "oe"}, {"æ", "ae"}};
  std::string sortie;
  for (const std::string& l : lettres(mot)) {
    const auto s = simples.find(l);
    // Letters missing from the table pass through unchanged.
    sortie += s == simples.end() ? l : s->second;
  }
  return sortie;
}

std::optional<AutreMot> autre_mot(const std::vector<std::string>& liste, const std::string& mot) {
  const std::string cle = sans_accents(mot);
  for (const std::string& ligne : liste) {
    // A leading ~ marks a rare entry. The tilde is removed both for the comparison and for the
    // returned spelling.
    const bool rare = ligne.starts_with('~');
    const std::string ecrit = rare ? ligne.substr(1) : ligne;
    if (!ecrit.empty() && sans_accents(ecrit) == cle) return AutreMot{ecrit, rare};
  }
  return std::nullopt;
}

void melanger(std::vector<std::string>& mots, int graine) {
  std::minstd_rand gen(static_cast<std::uint_fast32_t>(graine) + 1);
  // This is a Fisher–Yates shuffle. minstd_rand treats a seed of 0 as 1, so the + 1 keeps
  // positions 0 and 1 from giving the same order.
  for (std::size_t i = mots.size(); i > 1; --i) std::swap(mots[i - 1], mots[gen() % i]);
}

Controle& label(Fenetre& f, const std::string& nom, int index, Rect r, Pixel couleur, Police p, Alignement a) {
  Controle& c = f.ajouter(nom, index, Genre::label, r);
  c.couleur = couleur;
  c.police = p;
  c.alignement = a;
  return c;
}

void poser_image(Controle& c, const std::optional<Image>& image) {
  c.image = image;
  // With no picture, or an empty one, the control's rectangle stays as it was.
  if (!image || image->vide()) return;
  const int w = image->largeur(), h = image->hauteur();
  if (w == c.r.w && h == c.r.h) return;
  // Example: a 98 x 28 control given a 90 x 20 picture moves right and down by 4 and takes the
  // picture's size.
  c.r = {c.r.x + (c.r.w - w) / 2, c.r.y + (c.r.h - h) / 2, w, h};
}

void habiller(Jeu& j, Fenetre& f) {
  f.couleur_fond = PARCHEMIN;
  f.fond = j.image_fond;
}

}  // namespace vorgal::epreuves
