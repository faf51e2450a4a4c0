#pragma once
// The local time of day, which every backend with a C library reads alike.
namespace vorgal {

// Seconds since local midnight, to the millisecond.
double secondes_locales_depuis_minuit();

}  // namespace vorgal
