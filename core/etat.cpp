#include "core/etat.h"

#include <cstdio>

namespace vorgal {

std::string Pieces::texte() const {
  char tampon[48];
  const std::int64_t ent = brut_ / UNITE, frac = brut_ % UNITE;
  if (frac == 0) {
    std::snprintf(tampon, sizeof tampon, "%lld", static_cast<long long>(ent));
    return tampon;
  }
  // Not reached by the game (every amount is whole), kept exact all the same.
  std::snprintf(tampon, sizeof tampon, "%s%lld.%04lld", brut_ < 0 ? "-" : "",
                static_cast<long long>(ent < 0 ? -ent : ent), static_cast<long long>(frac < 0 ? -frac : frac));
  std::string t = tampon;
  while (t.back() == '0') t.pop_back();
  return t;
}

}  // namespace vorgal
