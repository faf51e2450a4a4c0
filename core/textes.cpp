#include "core/textes.h"

#include <fstream>

namespace vorgal {

namespace {
const std::string VIDE;

// The text after the tab, without a Windows line end.
std::string apres_tabulation(const std::string& ligne, std::size_t tab) {
  std::string t = ligne.substr(tab + 1);
  if (!t.empty() && t.back() == '\r') t.pop_back();
  return t;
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
  std::ifstream o(dossier / "objets.tsv");
  while (std::getline(o, ligne)) {
    const auto tab = ligne.find('\t');
    if (tab == std::string::npos) continue;
    try {
      objets_[std::stoi(ligne.substr(0, tab))] = apres_tabulation(ligne, tab);
    } catch (...) {
    }
  }
}

const std::string& Textes::texte(int n) const {
  if (n < 1 || n >= static_cast<int>(textes_.size())) return VIDE;
  return textes_[static_cast<std::size_t>(n)];
}

const std::string& Textes::objet(int o) const {
  auto it = objets_.find(o);
  return it == objets_.end() ? VIDE : it->second;
}

}  // namespace vorgal
