#include "core/indices.h"

namespace vorgal::indices {

std::optional<Indice> pour(const Etat&) { return std::nullopt; }

}  // namespace vorgal::indices
