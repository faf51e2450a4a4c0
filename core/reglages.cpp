/*
 * Reads and writes the player's settings as "name=value" lines. analyser_reglages starts from a
 * default Reglages, reads at most TAILLE_MAX_FICHIER characters, and hands each known name's value
 * to a checked reader that writes its field only when the value is valid. lire_reglages feeds it
 * the start of a file, and composer_reglages writes every field back in the words those readers
 * accept.
 */
#include "core/reglages.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/service/fichiers.h"

namespace vorgal {

namespace {
// A whole number within [min, max], or nothing.
bool lire_entier(const std::string& s, int min, int max, int& sortie) {
  int v = 0;
  const auto [fin, err] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole string must be consumed and lie in range: "12px" stops early, "-5" for volume is
  // below 0, and an overflowing number sets an error code, so the field keeps its value.
  if (err != std::errc() || fin != s.data() + s.size() || v < min || v > max) return false;
  sortie = v;
  return true;
}
bool lire_oui_non(const std::string& s, bool& sortie) {
  // Only these exact lowercase words count: "Oui" or "oui " leave the default.
  if (s != "oui" && s != "non") return false;
  sortie = s == "oui";
  return true;
}

// The words the file uses for each choice, in the enum's order.
constexpr std::array<std::string_view, 3> LECTURES = {"lente", "rapide", "immediate"};
constexpr std::array<std::string_view, 2> POLICES = {"ordinaire", "dyslexie"};

template <typename Enum, std::size_t N>
void lire_mot(const std::string& s, const std::array<std::string_view, N>& mots, Enum& sortie) {
  const auto it = std::find(mots.begin(), mots.end(), s);
  // The word's position becomes the enum value: "rapide" is index 1, so Lecture::rapide; an
  // unknown word leaves sortie untouched.
  if (it != mots.end()) sortie = static_cast<Enum>(it - mots.begin());
}
template <typename Enum, std::size_t N>
std::string_view mot(Enum valeur, const std::array<std::string_view, N>& mots) {
  // The enum value indexes the array, so it must be below N.
  return mots[static_cast<std::size_t>(valeur)];
}
}  // namespace

Reglages analyser_reglages(std::string_view texte) {
  Reglages r;
  // The file is a few short lines: whatever lies beyond is not the game's.
  std::istringstream in(std::string(texte.substr(0, Reglages::TAILLE_MAX_FICHIER)));
  for (std::string ligne; std::getline(in, ligne);) {
    const auto egal = ligne.find('=');
    if (egal == std::string::npos) continue;
    // The line is split at its first '=', so a value may itself hold '='. An unknown name is
    // ignored, and a repeated one keeps its last valid value.
    const std::string nom = ligne.substr(0, egal), valeur = ligne.substr(egal + 1);
    if (nom == "voix")
      lire_oui_non(valeur, r.voix);
    else if (nom == "volume")
      lire_entier(valeur, 0, Reglages::VOLUME_MAX, r.volume);
    else if (nom == "muet")
      lire_oui_non(valeur, r.muet);
    else if (nom == "plein_ecran")
      lire_oui_non(valeur, r.plein_ecran);
    else if (nom == "largeur")
      lire_entier(valeur, 0, 16384, r.largeur);
    else if (nom == "hauteur")
      lire_entier(valeur, 0, 16384, r.hauteur);
    else if (nom == "lecture")
      lire_mot(valeur, LECTURES, r.lecture);
    else if (nom == "police")
      lire_mot(valeur, POLICES, r.police);
  }
  return r;
}

Reglages lire_reglages(const std::filesystem::path& fichier) {
  // A file that cannot be read becomes empty text, which yields all the defaults.
  return analyser_reglages(lire_debut(fichier, Reglages::TAILLE_MAX_FICHIER).value_or(""));
}

std::string composer_reglages(const Reglages& r) {
  std::ostringstream out;
  const auto on = [](bool b) { return b ? "oui" : "non"; };
  out << "voix=" << on(r.voix) << "\nvolume=" << r.volume << "\nmuet=" << on(r.muet)
      << "\nplein_ecran=" << on(r.plein_ecran) << "\nlargeur=" << r.largeur << "\nhauteur=" << r.hauteur
      << "\nlecture=" << mot(r.lecture, LECTURES) << "\npolice=" << mot(r.police, POLICES) << "\n";
  return out.str();
}

}  // namespace vorgal
