#pragma once
// The fonts packed with the browser's data: a browser has no fontconfig.
#include <string>

namespace vorgal {

std::string fonte_web(bool gras);

}  // namespace vorgal
