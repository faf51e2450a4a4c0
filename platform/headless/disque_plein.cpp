#include "platform/headless/disque_plein.h"

#include <signal.h>
#include <sys/resource.h>

namespace vorgal {

DisquePlein::DisquePlein() {
  rlimit r{};
  getrlimit(RLIMIT_FSIZE, &r);
  limite_avant_ = r.rlim_cur;
  // A write past the limit must fail with an error, not stop the process.
  signal_avant_ = signal(SIGXFSZ, SIG_IGN);
  r.rlim_cur = 512;  // a save takes about three times that
  setrlimit(RLIMIT_FSIZE, &r);
}

DisquePlein::~DisquePlein() {
  rlimit r{};
  getrlimit(RLIMIT_FSIZE, &r);
  r.rlim_cur = static_cast<rlim_t>(limite_avant_);
  setrlimit(RLIMIT_FSIZE, &r);
  signal(SIGXFSZ, signal_avant_);
}

}  // namespace vorgal
