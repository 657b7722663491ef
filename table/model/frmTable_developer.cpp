// Controls of the developer mode, hidden unless that mode is on.
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/model/table_definition.h"

namespace velmora {

// Every developer control is hidden and disabled here.
void TableForm::DefineDeveloperControls() {
  Place(cmdShowGMNotes, {760, 5, 31, 16});
  cmdShowGMNotes.Caption = "GM";
  HideAndDisable(cmdShowGMNotes);

  Place(txtGMRunningNotes, {5, 5, 200, 85});
  txtGMRunningNotes.MultiLine = true;
  txtGMRunningNotes.ScrollBars = vbVertical;
  // Ends with a line break so each later note begins on its own line.
  txtGMRunningNotes.Text = "Running GM Notes" + vbCrLf;
  HideAndDisable(txtGMRunningNotes);

  Place(cmdFirstBetPercentileOfPot, {5, 92, 200, 13});
  cmdFirstBetPercentileOfPot.Caption = "First Bet Pot Percentile: ";
  HideAndDisable(cmdFirstBetPercentileOfPot);

  Place(lblTestingTotalPlayers, {750, 25, 41, 16});
  HideAndDisable(lblTestingTotalPlayers);
  Place(lblTestingTotalChips, {715, 45, 76, 16});
  HideAndDisable(lblTestingTotalChips);
}

// All three timers start disabled. Intervals are in milliseconds: 10 ms, half a second and five
// seconds. Only element 0 of the seat timers is set.
void TableForm::DefineTimers() {
  timerSeat[0].Interval = 10;
  timerSeat[0].Enabled = false;
  timerHeroAndroidSittingIn.Interval = 500;
  timerHeroAndroidSittingIn.Enabled = false;
  timerNatureCalls.Interval = 5000;
  timerNatureCalls.Enabled = false;
}

}  // namespace velmora
