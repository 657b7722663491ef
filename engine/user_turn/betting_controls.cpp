/*
 * Turns the user's clicks and key presses at the table into a pending action by writing
 * udtAIDecision, the record that WaitForUserAction waits on until its name is non-empty. The
 * action buttons each read a fresh UserSpot, choose a word and an amount from its call, bet, stack
 * and raise sizes, and post once. Keys go through the same click handlers, so a letter only acts
 * when its button is enabled. AttachBettingControls must run on a TableForm before any of these
 * handlers can fire, and it also wires the slider box and Zip.
 */
#include "engine/user_turn/betting_controls.h"

#include <exception>
#include <string>

#include "core/bet_sizing.h"
#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "engine/user_turn/bet_slider.h"
#include "engine/user_turn/user_spot.h"
#include "engine/user_turn/zip.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/view/help_text_box.h"
#include "table/view/table_window.h"

namespace velmora {

namespace {

void Post(const char* word, int64_t amount) {
  // Writing a non-empty word here is what ends the user's wait in WaitForUserAction.
  udtAIDecision = NamedAmountRecord{word, ToLong(amount)};
}

// The action buttons hand the keyboard back to the results grid, then post; a failure ends
// the click quietly with what was already written.
template <class Decide>
void ActionClick(Decide decide) {
  try {
    frmTable->flxResultSummaryDisplay.SetFocus();
    decide(ReadUserSpot());
  } catch (const std::exception&) {
  }
}

// What the slider box's Bet and the Bet Pot button post for an amount: a raise of the big
// blind's option or over a bet, an opening bet, or a call of a bet the amount cannot raise.
void PostBetOrRaise(const UserSpot& s, int64_t amount) {
  // With nothing to call but chips already in this round, as with the big blind's option, the word
  // is Raise. When facing a bet, an amount at or below the call is posted as a Call of that
  // amount. For example, with 100 to call, a Bet Pot amount of 80 is posted as Call 80.
  if (s.toCall == 0) {
    Post(s.roundBet != 0 ? "Raise" : "Bet", amount);
  } else {
    Post(amount > s.toCall ? "Raise" : "Call", amount);
  }
}

void ShowHelpWhileRightButtonHeld(int32_t button, int32_t height, int32_t left, int32_t top,
                                  const char* text) {
  if (button == vbRightButton) ShowTableHelpText(height, left, top, text);
}

void HideHelp(int32_t button) {
  if (button == vbRightButton) HideTableHelpText();
}

bool UserIsActing() {
  // The user is seat 1 at table 1; keys other than z and d are ignored at any other moment.
  return udtEvent.lngCurrentTable == 1 && udtHand.lngActingSeat == 1;
}

// "1" to "9" bet or raise that many steps, "0" ten; refused with a beep when the user cannot
// cover the call or the amount, or nobody else can act.
void PostDigitMultiple(int32_t digit) {
  const UserSpot s = ReadUserSpot();
  const int64_t steps = digit == 0 ? 10 : digit;
  // Nothing is posted here, so the wait goes on.
  if (s.toCall >= s.stack || s.ableToAct == 1) {
    Beep();
    return;
  }
  const char* word = "Raise";
  int64_t amount = 0;
  if (s.round == 1) {
    // Preflop, each step is the last raise once the call exceeds the big blind, and the big blind
    // before that. For example, with a big blind of 20 and 20 to call, the key 3 gives 20 + 3 * 20
    // = 80.
    amount = s.toCall + steps * (s.toCall > s.bigBlind ? s.lastRaiseSize : s.bigBlind);
  } else if (s.toCall == 0) {
    word = "Bet";
    // steps * 10 is passed to GetPotPercentBet, so the key 5 passes 50 and the key 0 passes 100.
    amount = GetPotPercentBet(static_cast<int32_t>(steps * 10));
  } else {
    amount = s.toCall + steps * s.lastRaiseSize;
  }
  if (amount > s.stack) {
    // The pending action is emptied, so an unaffordable multiple leaves the user still to act.
    udtAIDecision = NamedAmountRecord{};
    Beep();
    return;
  }
  Post(word, amount);
}

// The action letters, tried in order; a letter whose button is disabled falls through.
bool PressActionLetter(char key) {
  TableForm& form = *frmTable;
  const UserSpot s = ReadUserSpot();
  // The branches are tried in this order. "c" checks when the user is not facing a bet and calls
  // when facing one, and "b" only bets after preflop with no current bet.
  if (key == 'f' && s.facing && form.cmdFoldOrCheck.Enabled) {
    frmTable_cmdFoldOrCheck_Click();
  } else if (key == 'c' && !s.facing && form.cmdFoldOrCheck.Enabled) {
    frmTable_cmdFoldOrCheck_Click();
  } else if (key == 'c' && s.facing && form.cmdBetOrCall.Enabled) {
    frmTable_cmdBetOrCall_Click();
  } else if (key == 'b' && s.round > 1 && s.currentBet == 0 && form.cmdBetOrCall.Enabled) {
    frmTable_cmdBetOrCall_Click();
  } else if (key == 'p' && form.cmdBetPot.Enabled) {
    frmTable_cmdBetPot_Click();
  } else if (key == 'r' && form.cmdRaiseMinimum.Enabled) {
    frmTable_cmdRaiseMinimum_Click();
  } else if (key == 'a' && form.cmdAllIn.Enabled) {
    frmTable_cmdAllIn_Click();
  } else {
    return false;
  }
  return true;
}

}  // namespace

void frmTable_cmdFoldOrCheck_Click() {
  ActionClick([](const UserSpot& s) {
    // Checks when the user's bet this round already matches the current bet; otherwise folds and
    // may zip to the end of the hand.
    if (s.roundBet == s.currentBet) {
      Post("Check", 0);
      return;
    }
    Post("Fold", 0);
    if (udtPreferences.booZipToEndOfHandWhenFolded) frmTable_cmdZip_Click();
  });
}

void frmTable_cmdBetOrCall_Click() {
  ActionClick([](const UserSpot& s) {
    if (s.facing) {
      // The call and the big-blind bet are both capped at the stack.
      Post("Call", s.toCall < s.stack ? s.toCall : s.stack);
    } else {
      Post("Bet", s.bigBlind < s.stack ? s.bigBlind : s.stack);
    }
  });
}

void frmTable_cmdRaiseMinimum_Click() {
  ActionClick([](const UserSpot& s) {
    // The minimum raise is the call plus the last raise size. When that is not below the stack,
    // the whole stack is posted as a Call. For example, with 50 to call, a last raise of 50 and a
    // stack of 90, the result is Call 90.
    const int64_t raise = s.toCall + s.lastRaiseSize;
    if (raise < s.stack) {
      Post("Raise", raise);
    } else {
      Post("Call", s.stack);
    }
  });
}

void frmTable_cmdBetPot_Click() {
  ActionClick([](const UserSpot& s) { PostBetOrRaise(s, s.pot); });
}

void frmTable_cmdAllIn_Click() {
  ActionClick([](const UserSpot& s) {
    // Bet is used only when nothing is in for the round and nothing is to be called. Otherwise the
    // stack is posted as a Raise if it exceeds the call, or as a Call if it does not.
    if (s.roundBet == 0 && s.toCall == 0) {
      Post("Bet", s.stack);
    } else {
      Post(s.toCall < s.stack ? "Raise" : "Call", s.stack);
    }
  });
}

void frmTable_cmdBetSliderBarAmount_Click() {
  try {
    // The slider amount is posted by the same rules as Bet Pot, without the focus change.
    PostBetOrRaise(ReadUserSpot(), SliderBoxAmount());
  } catch (const std::exception&) {
  }
}

void frmTable_cmdBetSliderBarAmount_MouseDown(int32_t button, int32_t, float, float) {
  ShowHelpWhileRightButtonHeld(
      button, 83, 480, 295,
      "This is the button to activate the bet you have designated in the betting slider bar, "
      "making it official. Once your bet is set (using the slider bar and/or the up/down "
      "arrows), then click this button to actually push your chips into the pot.");
}

void frmTable_cmdBetSliderBarAmount_MouseUp(int32_t button, int32_t, float, float) {
  HideHelp(button);
}

void frmTable_cmdSidepotAcknowledge_Click() {
  // Only the word is set, so the amount keeps whatever the record last held.
  udtAIDecision.strName = "Next Pot";
}

void frmTable_cmdSidepotAcknowledge_MouseDown(int32_t button, int32_t, float, float) {
  ShowHelpWhileRightButtonHeld(
      button, 107, 250, 210,
      "The sidepot button allows you to view each sidepot transaction as it takes place when a "
      "pot is split more than one way, or has one or more sidepots to settle. If you have no "
      "interest in seeing splitpot/sidepot activity clear the preference on the Main Sign-up "
      "screen and you will not be bothered with anything except the settling of the Main pot.");
}

void frmTable_cmdSidepotAcknowledge_MouseUp(int32_t button, int32_t, float, float) {
  HideHelp(button);
}

void frmTable_Form_KeyPress(int32_t& keyAscii) {
  try {
    TableForm& form = *frmTable;
    const int32_t key = keyAscii;
    // z and d work at any time when their buttons are enabled; all other keys need the user to be
    // acting.
    if (key == 'z' && form.cmdZip.Enabled) {
      frmTable_cmdZip_Click();
      return;
    }
    if (key == 'd' && form.cmdDeal.Enabled) {
      RunDealCommand();
      return;
    }
    if (!UserIsActing()) return;
    // A letter that posts nothing returns false and cannot reach the digit check.
    if (key >= 'a' && key <= 'z' && PressActionLetter(static_cast<char>(key))) return;
    if (key >= '0' && key <= '9') PostDigitMultiple(key - '0');
  } catch (const std::exception&) {
  }
}

void AttachBettingControls(TableForm& form) {
  // Handlers are bound by assignment, so a second call on the same form rebinds the same
  // functions.
  form.Form_KeyPress = frmTable_Form_KeyPress;
  form.cmdFoldOrCheck.Click = frmTable_cmdFoldOrCheck_Click;
  form.cmdBetOrCall.Click = frmTable_cmdBetOrCall_Click;
  form.cmdRaiseMinimum.Click = frmTable_cmdRaiseMinimum_Click;
  form.cmdBetPot.Click = frmTable_cmdBetPot_Click;
  form.cmdAllIn.Click = frmTable_cmdAllIn_Click;
  form.cmdZip.Click = frmTable_cmdZip_Click;
  form.cmdSidepotAcknowledge.Click = frmTable_cmdSidepotAcknowledge_Click;
  form.cmdSidepotAcknowledge.MouseDown = frmTable_cmdSidepotAcknowledge_MouseDown;
  form.cmdSidepotAcknowledge.MouseUp = frmTable_cmdSidepotAcknowledge_MouseUp;
  form.cmdBetSliderBarAmount.Click = frmTable_cmdBetSliderBarAmount_Click;
  form.cmdBetSliderBarAmount.MouseDown = frmTable_cmdBetSliderBarAmount_MouseDown;
  form.cmdBetSliderBarAmount.MouseUp = frmTable_cmdBetSliderBarAmount_MouseUp;
  form.lblDisplaySlideBettingBar.MouseMove = frmTable_lblDisplaySlideBettingBar_MouseMove;
  form.sldSliderBet.MouseMove = frmTable_sldSliderBet_MouseMove;
  form.updSliderUpDownBBTicks.DownClick = frmTable_updSliderUpDownBBTicks_DownClick;
  form.updSliderUpDownBBTicks.UpClick = frmTable_updSliderUpDownBBTicks_UpClick;
  form.updSliderUpDownSingleTicks.DownClick = frmTable_updSliderUpDownSingleTicks_DownClick;
  form.updSliderUpDownSingleTicks.UpClick = frmTable_updSliderUpDownSingleTicks_UpClick;
  form.updSliderUpDownSmallTicks.DownClick = frmTable_updSliderUpDownSmallTicks_DownClick;
  form.updSliderUpDownSmallTicks.UpClick = frmTable_updSliderUpDownSmallTicks_UpClick;
}

}  // namespace velmora
