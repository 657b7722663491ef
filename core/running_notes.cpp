#include "core/running_notes.h"

#include <exception>

#include "core/developer_flags.h"
#include "core/event_state.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"

namespace velmora {

bool GMRunningNotesWanted() {
  return booGMMode && !udtHand.booZipActive && udtEvent.lngCurrentTable == 1 &&
         !booUseAILogicForHumanPlay;
}

void AddGMRunningNote(const std::string& strNote) {
  if (!GMRunningNotesWanted()) return;
  try {
    TextBox& box = frmTable->txtGMRunningNotes;
    box.Text += vbCrLf + strNote + vbCrLf;
    box.SelStart = static_cast<int32_t>(box.Text.size());
  } catch (const std::exception&) {
    // A note that cannot be shown is dropped; nothing is reported.
  }
}

}  // namespace velmora
