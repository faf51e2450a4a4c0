#pragma once
// The fonts packed with the browser's data: a browser has no fontconfig.
#include <string>

#include "platform/ressources.h"

namespace vorgal {

// Where the packed face of that family lies; the dyslexia face is packed without its bold.
std::string fonte_web(Famille famille, bool gras);

}  // namespace vorgal
