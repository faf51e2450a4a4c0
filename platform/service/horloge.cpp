/*
 * Builds the local time of day: hours, minutes and seconds from localtime_r, plus the milliseconds
 * that time_t drops, e.g. 01:00:05.250 gives 3605.25.
 */
#include "platform/service/horloge.h"

#include <chrono>
#include <ctime>

namespace vorgal {

double secondes_locales_depuis_minuit() {
  const auto maintenant = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(maintenant);
  std::tm local{};
  localtime_r(&t, &local);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(maintenant.time_since_epoch()).count() % 1000;
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + ms / 1000.0;
}

}  // namespace vorgal
