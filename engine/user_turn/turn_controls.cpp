/*
 * Sets up and takes down the table window's action controls around the user's turn. Each action
 * button has a ladder of ButtonRow entries, and SetButtons applies only the first row in each
 * ladder whose test holds. The turn functions read one UserSpot and set the buttons, the pot
 * labels, the rabbit cam and the cardroom's background timer. ReturnTurnControlsToIdle undoes
 * these in separate RunTurnStep calls, so outside the developer mode a failing step does not stop
 * the rest.
 */
#include "engine/user_turn/turn_controls.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/event_state.h"
#include "core/preferences_state.h"
#include "engine/hand/hand_context.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"

namespace velmora {

namespace {

using SpotTest = bool (*)(const UserSpot&);
using AmountOf = int64_t (*)(const UserSpot&);

// One row of a button's ladder: the first row of a button whose test holds sets it. A row
// without a caption leaves the caption as it was; an amount is appended in the money format.
struct ButtonRow {
  // A pointer to a member of TableForm, so that the tables can name the form's buttons before the
  // form exists.
  CommandButton TableForm::*button;
  SpotTest when;
  const char* caption;
  // Read only when the caption is set, since SetButtons appends the amount to the new caption.
  AmountOf amount;
  bool enabled;
};

// Every ladder in kTurnButtons ends in an Always row, so each of the six buttons is set on every
// turn.
bool Always(const UserSpot&) {
  return true;
}
bool Facing(const UserSpot& s) {
  return s.facing;
}
// Fewer than two players who are not all-in means no one is left who could answer a raise.
bool NobodyElseCanAct(const UserSpot& s) {
  return s.ableToAct < 2;
}
// For example, 40 to call after a raise of 40 gives 80.
int64_t MinimumRaise(const UserSpot& s) {
  return s.toCall + s.lastRaiseSize;
}
int64_t ToCall(const UserSpot& s) {
  return s.toCall;
}
int64_t BigBlind(const UserSpot& s) {
  return s.bigBlind;
}
int64_t Pot(const UserSpot& s) {
  return s.pot;
}

// Row order decides the caption. For example, facing 500 with a stack of 300 matches "&Call
// All-in" before the plain "&Call " row. Not facing with the big-blind option passes both facing
// rows and lands on the disabled "Call/Bet".
const std::array<ButtonRow, 19> kTurnButtons{{
    {&TableForm::cmdFoldOrCheck, Facing, "&Fold", nullptr, true},
    {&TableForm::cmdFoldOrCheck, Always, "&Check", nullptr, true},

    {&TableForm::cmdBetOrCall, [](const UserSpot& s) { return s.facing && s.toCall >= s.stack; },
     "&Call All-in", nullptr, true},
    {&TableForm::cmdBetOrCall, Facing, "&Call ", ToCall, true},
    {&TableForm::cmdBetOrCall, [](const UserSpot& s) { return s.bigBlindOption; }, "Call/Bet",
     nullptr, false},
    {&TableForm::cmdBetOrCall, [](const UserSpot& s) { return s.stack < s.bigBlind; }, "Call/Bet",
     nullptr, false},
    {&TableForm::cmdBetOrCall, Always, "&Bet Minimum ", BigBlind, true},

    {&TableForm::cmdRaiseMinimum, NobodyElseCanAct, nullptr, nullptr, false},
    {&TableForm::cmdRaiseMinimum, [](const UserSpot& s) { return s.currentBet <= 0; },
     "&Raise Minimum", nullptr, false},
    {&TableForm::cmdRaiseMinimum, [](const UserSpot& s) { return s.stack < MinimumRaise(s); },
     "&Raise Minimum", nullptr, false},
    {&TableForm::cmdRaiseMinimum, Always, "&Raise Minimum", nullptr, true},

    {&TableForm::cmdBetPot, NobodyElseCanAct, nullptr, nullptr, false},
    {&TableForm::cmdBetPot,
     [](const UserSpot& s) { return s.facing && (s.stack < s.pot || s.pot < MinimumRaise(s)); },
     "Bet Pot", nullptr, false},
    {&TableForm::cmdBetPot, Facing, "Bet &Pot ", Pot, true},
    {&TableForm::cmdBetPot, [](const UserSpot& s) { return s.stack < s.pot || s.pot < s.bigBlind; },
     "Bet Pot", nullptr, false},
    {&TableForm::cmdBetPot, Always, "Bet &Pot ", Pot, true},

    {&TableForm::cmdAllIn, NobodyElseCanAct, nullptr, nullptr, false},
    {&TableForm::cmdAllIn, Always, "&All-in", nullptr, true},

    {&TableForm::cmdReview, Always, "Review Action", nullptr, true},
}};

// The idle state, in the order the buttons go back.
const std::array<ButtonRow, 6> kIdleButtons{{
    {&TableForm::cmdFoldOrCheck, Always, "Fold/Check", nullptr, false},
    {&TableForm::cmdBetOrCall, Always, "Call/Bet", nullptr, false},
    {&TableForm::cmdRaiseMinimum, Always, "Raise Minimum", nullptr, false},
    {&TableForm::cmdBetPot, Always, "Bet pot", nullptr, false},
    {&TableForm::cmdAllIn, Always, "All-in", nullptr, false},
    {&TableForm::cmdReview, Always, "Review", nullptr, false},
}};

// A button counts as settled once a row for it has matched, so later rows for the same button are
// skipped even if their tests hold.
template <size_t N>
void SetButtons(const std::array<ButtonRow, N>& rows, const UserSpot& spot) {
  TableForm& form = *frmTable;
  std::vector<CommandButton TableForm::*> settled;
  for (const ButtonRow& row : rows) {
    if (std::find(settled.begin(), settled.end(), row.button) != settled.end()) continue;
    if (!row.when(spot)) continue;
    settled.push_back(row.button);
    CommandButton& button = form.*row.button;
    // A row without a caption still sets Enabled, which is how the NobodyElseCanAct rows disable a
    // button and keep its last caption.
    if (row.caption) {
      button.Caption = row.caption;
      if (row.amount) button.Caption += AmountText(row.amount(spot));
    }
    button.Enabled = row.enabled;
  }
}

// Matched against the event's cardroom name by exact string equality.
constexpr std::array<std::string_view, 5> kOutdoorCardrooms{
    "18th Hole", "Tahoe Home Game", "Naples Courtyard", "London Pub", "Jungle Veranda"};

// The caption is cleared as well as hidden, so a later show never briefly displays an old amount.
void HideLabel(Label& label) {
  label.Visible = false;
  label.Caption = "";
  label.Enabled = false;
}

void ShowLabel(Label& label, const std::string& caption) {
  label.Enabled = true;
  label.Visible = true;
  label.Caption = caption;
}

}  // namespace

void SetActionButtonsForTurn(const UserSpot& spot) {
  SetButtons(kTurnButtons, spot);
}

// With pot odds off, both labels are hidden and emptied, so none are left over from an earlier
// turn.
void ShowPotSizeAndOdds(const UserSpot& spot) {
  TableForm& form = *frmTable;
  if (!udtPreferences.booShowPotOdds) {
    HideLabel(form.lblTotalPot);
    HideLabel(form.lblPotOdds);
    return;
  }
  ShowLabel(form.lblTotalPot, "Pot size: " + AmountText(spot.pot));
  // Nothing to call gives "n/a" and avoids dividing by zero. For example, a pot of 300 with 100 to
  // call shows "3.0 to 1".
  ShowLabel(form.lblPotOdds, spot.toCall < 1 ? std::string("Pot odds: n/a")
                                             : "Pot odds: " +
                                                   Format(static_cast<double>(spot.pot) /
                                                              static_cast<double>(spot.toCall),
                                                          "########0.0") +
                                                   " to 1");
}

// Only switches the button on; ReturnTurnControlsToIdle hides it again after the turn.
void OfferRabbitCam(const UserSpot& spot) {
  // Rounds 2 and 3 are the flop and the turn.
  if (!udtPreferences.booActivateRabbitCam || (spot.round != 2 && spot.round != 3)) return;
  frmTable->cmdRabbitCam.Enabled = true;
  frmTable->cmdRabbitCam.Visible = true;
}

void StartCardroomAmbience() {
  if (udtPreferences.booSoundTurnOffBackgroundAmbienceSounds) return;
  if (std::find(kOutdoorCardrooms.begin(), kOutdoorCardrooms.end(), udtEvent.strCardroomName) ==
      kOutdoorCardrooms.end()) {
    return;
  }
  TimerControl& birds = frmTable->timerNatureCalls;
  // Rnd is below 1, so the interval falls between 15000 and 29999.
  birds.Interval = static_cast<int32_t>(Int(Rnd() * 15000 + 15000));
  birds.Enabled = true;
}

// Each reset runs in its own step. When the preference that showed a control is off, that control
// is left as it is.
void ReturnTurnControlsToIdle() {
  RunTurnStep([] {
    if (!udtPreferences.booUseDecisionTimer) return;
    frmTable->prbDecisionTimer.Enabled = false;
    frmTable->prbDecisionTimer.Visible = false;
  });
  RunTurnStep([] {
    if (!udtPreferences.booActivateBoardObserver) return;
    TableForm& form = *frmTable;
    form.shpObserverPairedBoard.Visible = false;
    form.shpObserverFlushDanger.Visible = false;
    form.shpObserverStraightDanger.Visible = false;
    form.imgBoardObsHelpBox.Visible = false;
    form.imgBoardObsHelpBox.Enabled = false;
  });
  // Stopped unconditionally, because StartCardroomAmbience may have started it whatever the
  // current preference says.
  RunTurnStep([] { frmTable->timerNatureCalls.Enabled = false; });
  // Every idle row's test is Always, so an empty spot is enough.
  RunTurnStep([] { SetButtons(kIdleButtons, UserSpot{}); });
  RunTurnStep([] {
    frmTable->cmdRabbitCam.Visible = false;
    frmTable->cmdRabbitCam.Enabled = false;
  });
  RunTurnStep([] { frmTable->lblDisplaySlideBettingBar.Enabled = false; });
  RunTurnStep([] {
    frmTable->picSliderBet.Enabled = false;
    frmTable->picSliderBet.Visible = false;
  });
  RunTurnStep([] {
    HideLabel(frmTable->lblTotalPot);
    HideLabel(frmTable->lblPotOdds);
  });
}

}  // namespace velmora
