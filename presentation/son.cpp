#include "presentation/son.h"

#include <cmath>
#include <map>

namespace vorgal {

namespace {
int variantes(const std::string& code) {
  static const std::map<std::string, int> table = {{"pp", 2}, {"o", 2}, {"l", 2}, {"c", 2}, {"f", 6}, {"rr", 3},
                                                   {"r", 3},  {"d", 3}, {"e", 3}, {"m", 4}, {"p", 4}};
  auto it = table.find(code);
  return it == table.end() ? 0 : it->second;
}
}  // namespace

void Son::jouer(const std::string& nom) { p_.jouer_son(p_.dossier() / "datas2" / (nom + ".wav")); }

void Son::reseme_horloge() {
  // The timer ticks in 64ths of a second, so two reseeds in one second still differ.
  hasard_.semer(static_cast<std::uint32_t>(std::llround(p_.secondes_depuis_minuit() * 64.0)));
}

void Son::variante(const std::string& code) {
  reseme_horloge();
  const int k = hasard_.entier(variantes(code));
  jouer(code + std::to_string(k));
}

void Son::clic() { jouer("s" + std::to_string(hasard_.entier(7))); }

}  // namespace vorgal
