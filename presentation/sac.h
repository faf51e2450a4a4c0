#pragma once
// The bag's pictures, cut from the object sheet: the open bag with an icon in
// each filled pocket, and the bag flashing an object as it goes in.
#include <array>
#include <cstdint>

#include "platform/bureau.h"
#include "platform/controles.h"
#include "presentation/planches.h"
#include "presentation/son.h"

namespace vorgal {

// poches[k] is the object in pocket k, 0 for none.
void dessiner_poches(const Planches& pl, const std::array<std::uint8_t, 7>& poches, Controle& inventaire,
                     const std::array<Controle*, 7>& poche);
// Three flashes of the icon at column c, row r of the sheet, with the sound son before
// each one (nullptr: silent).
void flash_sac(Controle& sac, const Planches& pl, Bureau& b, Son& s, int c, int r, const char* son);

}  // namespace vorgal
