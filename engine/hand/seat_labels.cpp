/*
 * Redraws the stack labels of table 1's seats from table 1's stacks and names. It also raises the
 * hand's user-all-in flag when seat 1 has a name but no chips.
 */
#include "engine/hand/seat_labels.h"

#include <exception>

#include "core/event_state.h"
#include "core/table_state.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"

namespace velmora {

namespace {

void EmptyLabel(Label& label) {
  label.Caption.clear();
  label.ToolTipText.clear();
  label.Visible = false;
  label.Enabled = false;
}

}  // namespace

void RefreshSeatLabels() {
  try {
    const TableRecord& table = udtTables.at(1);
    TableForm& form = *frmTable;
    const bool cash = udtEvent.strGameType == "Cash Game";
    for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
      const auto s = static_cast<size_t>(seat);
      const int32_t stack = table.lngStacks.at(s);
      // A seat with no chips counts as empty only when it also has no name; a named seat at zero
      // shows "All-in".
      if (stack >= 1) {
        form.lblStackSize[seat].Caption =
            Format(stack, cash ? "$###,###,###,##0" : "###,###,###,##0");
      } else if (!table.strPlayerNames.at(s).empty()) {
        form.lblStackSize[seat].Caption = "All-in";
        if (seat == 1) udtHand.booHumanAllIn = true;
      } else {
        EmptyLabel(form.lblPlayerName[seat]);
        EmptyLabel(form.lblStackSize[seat]);
        // Seat 1's personality label stays as it is.
        if (seat != 1) EmptyLabel(form.lblPlayerPersonality[seat]);
      }
    }
  } catch (const std::exception&) {
  }
}

}  // namespace velmora
