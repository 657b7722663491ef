/*
 * Shows the "Software Error" box. The restart advice is inserted only when adviseRestart is true,
 * between the opening sentence and the reinstall advice.
 */
#include "lobby/setup_texts.h"

#include "platform/runtime.h"

namespace velmora {

void ShowSetupSoftwareError(bool adviseRestart) {
  MsgBox(std::string("There was an error when attempting to perform the desired action. ") +
             (adviseRestart ? "Try restarting Velmora. " : "") +
             "If this problem persists, or the software fails to perform properly, you may need "
             "to reinstall the application.",
         vbOKOnly, "Software Error");
}

}  // namespace velmora
