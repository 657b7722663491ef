/*
 * Builds and shows the shared "Software Error" box. The restart advice sits between the message's
 * two fixed sentences only when adviseRestart is true.
 */
#include "lobby/event_setup/setup_texts.h"

#include "core/database_messages.h"

namespace velmora {

void ShowSetupSoftwareError(bool adviseRestart) {
  // The third argument is passed empty.
  ShowFailure("Software Error",
              std::string("There was an error when attempting to perform the desired action. ") +
                  (adviseRestart ? "Try restarting Velmora. " : "") +
                  "If this problem persists, or the software fails to perform properly, you may "
                  "need to reinstall the application.",
              "");
}

}  // namespace velmora
