/*
 * Installs SIG_IGN for SIGXFSZ through sigaction, with an empty mask and no flags.
 */
#include "platform/process_start.h"

#include <csignal>

namespace velmora {

void IgnoreFileSizeSignal() {
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace velmora
