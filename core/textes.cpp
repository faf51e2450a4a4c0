#include "core/textes.h"

#include <fstream>
#include <optional>
#include <string_view>

namespace vorgal {

namespace {
const std::string VIDE;

// The text after the tab, without a Windows line end.
std::string apres_tabulation(const std::string& ligne, std::size_t tab) {
  std::string t = ligne.substr(tab + 1);
  if (!t.empty() && t.back() == '\r') t.pop_back();
  return t;
}

// A whole number, or nothing: a header line or a stray word is skipped.
std::optional<int> entier(const std::string& s) {
  try {
    std::size_t fin = 0;
    const int n = std::stoi(s, &fin);
    if (fin != s.size()) return std::nullopt;
    return n;
  } catch (...) {
    return std::nullopt;
  }
}

// "flag<op>value", op one of = != < >=: the flag's test, or nothing when it reads otherwise.
std::optional<NomDeZone> condition(const std::string& si) {
  static constexpr std::pair<std::string_view, char> OPERATEURS[] = {{"!=", '!'}, {">=", '>'}, {"=", '='}, {"<", '<'}};
  for (const auto& [op, test] : OPERATEURS) {
    const auto p = si.find(op);
    if (p == std::string::npos) continue;
    const auto drapeau = entier(si.substr(0, p));
    const auto valeur = entier(si.substr(p + op.size()));
    if (!drapeau || !valeur || *drapeau < 0) return std::nullopt;
    return NomDeZone{"", *drapeau, test, *valeur};
  }
  return std::nullopt;
}

// The fields of a line split at its tabs, without a Windows line end.
std::vector<std::string> champs(std::string ligne) {
  if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
  std::vector<std::string> c;
  std::size_t debut = 0;
  for (auto tab = ligne.find('\t'); tab != std::string::npos; tab = ligne.find('\t', debut)) {
    c.push_back(ligne.substr(debut, tab - debut));
    debut = tab + 1;
  }
  c.push_back(ligne.substr(debut));
  return c;
}

// "room<TAB>zone<TAB>name[<TAB>condition]" lines; the header and any line that reads otherwise are skipped.
std::map<std::pair<int, int>, std::vector<NomDeZone>> lire_noms_de_zones(const std::filesystem::path& chemin) {
  std::map<std::pair<int, int>, std::vector<NomDeZone>> noms;
  std::ifstream f(chemin);
  std::string ligne;
  while (std::getline(f, ligne)) {
    const auto c = champs(ligne);
    if (c.size() < 3 || c.size() > 4) continue;
    const auto salle = entier(c[0]);
    const auto zone = entier(c[1]);
    if (!salle || !zone || c[2].empty()) continue;
    auto nom = c.size() == 4 && !c[3].empty() ? condition(c[3]) : NomDeZone{};
    if (!nom) continue;
    nom->nom = c[2];
    noms[{*salle, *zone}].push_back(*nom);
  }
  return noms;
}

// "number<TAB>text" lines; the header and any line without a number first are skipped.
std::map<int, std::string> lire_par_numero(const std::filesystem::path& chemin) {
  std::map<int, std::string> textes;
  std::ifstream f(chemin);
  std::string ligne;
  while (std::getline(f, ligne)) {
    const auto tab = ligne.find('\t');
    if (tab == std::string::npos) continue;
    if (const auto n = entier(ligne.substr(0, tab))) textes[*n] = apres_tabulation(ligne, tab);
  }
  return textes;
}
}  // namespace

Textes::Textes(const std::filesystem::path& dossier) : textes_(texte::DERNIER + 1) {
  std::ifstream f(dossier / "textes.tsv");
  std::string ligne;
  while (std::getline(f, ligne)) {
    const auto tab = ligne.find('\t');
    if (tab == std::string::npos) continue;
    int id = 0;
    try {
      id = std::stoi(ligne.substr(0, tab));
    } catch (...) {
      continue;
    }
    if (id < 1 || id > texte::DERNIER) continue;
    textes_[static_cast<std::size_t>(id)] = apres_tabulation(ligne, tab);
  }
  objets_ = lire_par_numero(dossier / "objets.tsv");
  zones_ = lire_noms_de_zones(dossier / "noms_zones.tsv");
  noms_objets_ = lire_par_numero(dossier / "noms_objets.tsv");
}

const std::string& Textes::texte(int n) const {
  if (n < 1 || n >= static_cast<int>(textes_.size())) return VIDE;
  return textes_[static_cast<std::size_t>(n)];
}

const std::string& Textes::objet(int o) const {
  auto it = objets_.find(o);
  return it == objets_.end() ? VIDE : it->second;
}

bool NomDeZone::convient(std::span<const std::uint8_t> drapeaux) const {
  if (drapeau < 0) return true;
  if (drapeau >= static_cast<int>(drapeaux.size())) return false;
  const int d = drapeaux[static_cast<std::size_t>(drapeau)];
  switch (test) {
    case '!':
      return d != valeur;
    case '<':
      return d < valeur;
    case '>':
      return d >= valeur;
    default:
      return d == valeur;
  }
}

const std::string& Textes::nom_de_zone(int salle, int zone) const { return nom_de_zone(salle, zone, {}); }

// The first name whose flag agrees; with no flags given, only the plain name does.
const std::string& Textes::nom_de_zone(int salle, int zone, std::span<const std::uint8_t> drapeaux) const {
  const auto it = zones_.find({salle, zone});
  if (it == zones_.end()) return VIDE;
  for (const auto& n : it->second)
    if (n.convient(drapeaux)) return n.nom;
  return VIDE;
}

const std::string& Textes::nom_d_objet(int o) const {
  auto it = noms_objets_.find(o);
  return it == noms_objets_.end() ? VIDE : it->second;
}

}  // namespace vorgal
