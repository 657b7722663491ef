/*
 * Drives the user's betting buttons, keyboard shortcuts, slider box and right-button help boxes on
 * the shared test table, checking what each action posts into udtAIDecision. Each case sets a
 * betting spot with Put. It then fires a handler either directly or through simulated input such
 * as PressKey, MouseMove, Click or StepUpDown, and compares the posted name and amount. The key
 * and slider tests run their input inside PlayTurn's callback. The button tests call the click
 * handlers with no turn running.
 */
#include "engine/user_turn/betting_controls.h"

#include <functional>
#include <string>
#include <vector>

#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "engine/user_turn/bet_slider.h"
#include "platform/forms/user_actions.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "tests/engine_user/user_table.h"

namespace velmora {
namespace {

using BettingControlsTest = UserTableTest;

// Preflop, the user has 100 in against a bet of 100, so there is nothing to call and any chip put
// in is a raise.
const Spot kBigBlindOption{.round = 1,
                           .roundBet = 100,
                           .currentBet = 100,
                           .lastRaise = 100,
                           .pot = 300,
                           .stack = 1000,
                           .marker = "BB"};
// A flop with no bet yet, a pot of 600 and 1,000 behind.
const Spot kFlopUnbet{.round = 2, .pot = 600, .stack = 1000};
// A flop bet of 200 with 1,000 behind: a call is 200, and the minimum raise reaches 200 + 200 =
// 400.
const Spot kFacingBet{.round = 2, .currentBet = 200, .lastRaise = 200, .pot = 800, .stack = 1000};
// The bet of 1,500 is more than the stack of 1,000, so a call takes everything and no raise is
// possible.
const Spot kFacingStack{
    .round = 2, .currentBet = 1500, .lastRaise = 1500, .pot = 2100, .stack = 1000};

// One button case: the spot, the click handler called directly, and the name and amount it must
// post.
struct PostCase {
  const char* name;
  Spot spot;
  void (*click)();
  NamedAmountRecord post;
};

// Worked rows: a minimum raise of exactly the stack (400) posts as a Call. A pot bet below the
// call (900 facing 900) also falls back to a Call. An all-in of 900 facing 800 stays a Raise even
// though it is short of a full raise.
TEST_F(BettingControlsTest, WhatEachButtonPosts) {
  const std::vector<PostCase> cases = {
      {"check", kFlopUnbet, frmTable_cmdFoldOrCheck_Click, {"Check", 0}},
      {"fold", kFacingBet, frmTable_cmdFoldOrCheck_Click, {"Fold", 0}},
      {"call", kFacingBet, frmTable_cmdBetOrCall_Click, {"Call", 200}},
      {"call of more than the stack", kFacingStack, frmTable_cmdBetOrCall_Click, {"Call", 1000}},
      {"minimum bet", kFlopUnbet, frmTable_cmdBetOrCall_Click, {"Bet", 100}},
      {"minimum bet of a short stack",
       {.round = 2, .pot = 600, .stack = 100},
       frmTable_cmdBetOrCall_Click,
       {"Bet", 100}},
      {"minimum raise", kFacingBet, frmTable_cmdRaiseMinimum_Click, {"Raise", 400}},
      {"minimum raise of exactly the stack",
       {.round = 2, .currentBet = 200, .lastRaise = 200, .pot = 800, .stack = 400},
       frmTable_cmdRaiseMinimum_Click,
       {"Call", 400}},
      {"pot on the big blind's option", kBigBlindOption, frmTable_cmdBetPot_Click, {"Raise", 300}},
      {"pot unbet", kFlopUnbet, frmTable_cmdBetPot_Click, {"Bet", 600}},
      {"pot over a bet", kFacingBet, frmTable_cmdBetPot_Click, {"Raise", 800}},
      {"pot below the call",
       {.round = 2, .currentBet = 900, .lastRaise = 900, .pot = 900, .stack = 5000},
       frmTable_cmdBetPot_Click,
       {"Call", 900}},
      {"all-in unbet", kFlopUnbet, frmTable_cmdAllIn_Click, {"Bet", 1000}},
      {"all-in on the big blind's option",
       kBigBlindOption,
       frmTable_cmdAllIn_Click,
       {"Raise", 1000}},
      {"all-in over a bet", kFacingBet, frmTable_cmdAllIn_Click, {"Raise", 1000}},
      {"all-in short of a full raise",
       {.round = 2, .currentBet = 800, .lastRaise = 800, .pot = 1400, .stack = 900},
       frmTable_cmdAllIn_Click,
       {"Raise", 900}},
      {"all-in facing the stack", kFacingStack, frmTable_cmdAllIn_Click, {"Call", 1000}},
      {"sidepot", kFlopUnbet, frmTable_cmdSidepotAcknowledge_Click, {"Next Pot", 0}},
  };
  for (const PostCase& c : cases) {
    SCOPED_TRACE(c.name);
    Put(c.spot);
    // Clears the decision so nothing left from the previous case can satisfy this case's
    // expectation.
    udtAIDecision = NamedAmountRecord{};
    c.click();
    EXPECT_EQ(udtAIDecision.strName, c.post.strName);
    EXPECT_EQ(udtAIDecision.lngAmount, c.post.lngAmount);
  }
}

// With the zip preference on, a fold must start the zip and disable the Zip button.
TEST_F(BettingControlsTest, FoldingZipsWhenTheUserAskedForIt) {
  udtPreferences.booZipToEndOfHandWhenFolded = true;
  // Enables the button first so the test can see the fold turn it off.
  frmTable->cmdZip.Enabled = true;
  Put(kFlopUnbet);
  frmTable_cmdFoldOrCheck_Click();
  EXPECT_FALSE(udtHand.booZipActive);  // a check is no fold
  Put(kFacingBet);
  frmTable_cmdFoldOrCheck_Click();
  EXPECT_EQ(udtAIDecision.strName, "Fold");
  EXPECT_TRUE(udtHand.booZipActive);
  EXPECT_FALSE(frmTable->cmdZip.Enabled);
}

// One key case. beeps is how many beeps the key must add, and tweak runs inside the turn before
// the key is pressed.
struct KeyCase {
  const char* name;
  Spot spot;
  char key;
  NamedAmountRecord post;  // "earlier" when the key leaves the pending action alone
  int32_t beeps = 0;
  std::function<void()> tweak = nullptr;
};

// Worked rows. Facing a bet, a digit n reaches the current bet plus n raise sizes: 200 + 2 × 200 =
// 600, 200 + 4 × 200 = 1,000 (exactly the stack), while 200 + 9 × 200 = 2,000 overshoots, beeps
// and clears the action. Preflop 100 + 3 × 100 = 400 and 300 + 2 × 200 = 700. Unbet, 5 bets half
// the pot (600 → 300), with 950 → 475 rounded up to 500.
TEST_F(BettingControlsTest, KeysActForTheUserWhenHeIsToAct) {
  const Spot preflopLimp{
      .round = 1, .currentBet = 100, .lastRaise = 100, .pot = 150, .stack = 5000};
  const Spot preflopRaised{
      .round = 1, .currentBet = 300, .lastRaise = 200, .pot = 450, .stack = 5000};
  const NamedAmountRecord kUntouched{"earlier", 7};
  // Builds a tweak that disables one button through a member pointer, so the key's matching action
  // is unavailable.
  const auto disable = [](CommandButton TableForm::*button) {
    return [button] { ((*frmTable).*button).Enabled = false; };
  };
  const std::vector<KeyCase> cases = {
      {"f folds facing a bet", kFacingBet, 'f', {"Fold", 0}},
      {"f does nothing unbet", kFlopUnbet, 'f', kUntouched},
      {"c checks unbet", kFlopUnbet, 'c', {"Check", 0}},
      {"c calls a bet", kFacingBet, 'c', {"Call", 200}},
      {"c with Call disabled", kFacingBet, 'c', kUntouched, 0, disable(&TableForm::cmdBetOrCall)},
      {"b bets after the flop", kFlopUnbet, 'b', {"Bet", 100}},
      {"b does nothing preflop", kBigBlindOption, 'b', kUntouched},
      {"upper case does nothing", kFlopUnbet, 'C', kUntouched},
      {"p bets the pot", kFlopUnbet, 'p', {"Bet", 600}},
      {"p with Bet Pot disabled", kFlopUnbet, 'p', kUntouched, 0, disable(&TableForm::cmdBetPot)},
      {"r raises the minimum", kFacingBet, 'r', {"Raise", 400}},
      {"a goes all-in", kFacingBet, 'a', {"Raise", 1000}},
      {"3 raises to four big blinds preflop", preflopLimp, '3', {"Raise", 400}},
      {"2 raises by raise sizes after a raise", preflopRaised, '2', {"Raise", 700}},
      {"5 bets half the pot", kFlopUnbet, '5', {"Bet", 300}},
      {"5 rounds up to whole big blinds",
       {.round = 2, .pot = 950, .stack = 5000},
       '5',
       {"Bet", 500}},
      {"0 bets the pot", kFlopUnbet, '0', {"Bet", 600}},
      {"2 raises facing a bet", kFacingBet, '2', {"Raise", 600}},
      {"a digit beyond the stack clears the action", kFacingBet, '9', {"", 0}, 1},
      {"a digit of exactly the stack",
       {.round = 2, .currentBet = 200, .lastRaise = 200, .pot = 800, .stack = 1000},
       '4',
       {"Raise", 1000}},
      {"a digit when the call takes the stack", kFacingStack, '1', kUntouched, 1},
      {"a digit when nobody else can act",
       {.round = 2, .pot = 600, .stack = 1000, .inHand = 2, .allIn = 1},
       '1',
       kUntouched,
       1},
      {"keys wait for the user's turn", kFacingBet, '2', kUntouched, 0,
       [] { udtHand.lngActingSeat = 3; }},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Put(c.spot);
    PlayTurn([&] {
      if (c.tweak) c.tweak();
      // Seeds a marker decision so a key that posts nothing leaves "earlier" behind.
      udtAIDecision = NamedAmountRecord{"earlier", 7};
      // Takes the beep count before the key, so only this key's beeps are compared.
      const int32_t beeps = dialogs_->Beeps();
      PressKey(*frmTable, 0, 0, c.key);
      EXPECT_EQ(dialogs_->Beeps() - beeps, c.beeps);
      EXPECT_EQ(udtAIDecision.strName, c.post.strName);
      EXPECT_EQ(udtAIDecision.lngAmount, c.post.lngAmount);
      // Leaves a plain Check after the checks, so every case hands PlayTurn the same decision
      // whatever the key did.
      udtAIDecision = NamedAmountRecord{"Check", 0};
    });
  }
}

// The d and z keys act only while their buttons are enabled; deals_ counts the deals that were
// started.
TEST_F(BettingControlsTest, DealAndZipKeysFollowTheirButtons) {
  TableForm& form = *frmTable;
  PressKey(form, 0, 0, 'd');
  EXPECT_EQ(deals_, 0);
  form.cmdDeal.Enabled = true;
  PressKey(form, 0, 0, 'd');
  EXPECT_EQ(deals_, 1);
  Put(kFacingBet);
  PressKey(form, 0, 0, 'z');
  EXPECT_FALSE(udtHand.booZipActive);
  form.cmdZip.Enabled = true;
  PressKey(form, 0, 0, 'z');
  // Facing a bet, zipping also folds the hand.
  EXPECT_TRUE(udtHand.booZipActive);
  EXPECT_EQ(udtAIDecision.strName, "Fold");
}

TEST_F(BettingControlsTest, TheSliderBoxSetsAndPostsAnAmount) {
  // Facing 200 with 100 in: to-call 100, floor 300, 50 steps of 100 up to the stack of 5,000.
  Put({.round = 1,
       .roundBet = 100,
       .currentBet = 200,
       .lastRaise = 200,
       .pot = 450,
       .stack = 5000});
  TableForm& form = *frmTable;
  TextBox& amount = form.txtSliderBetAmount;
  PlayTurn([&] {
    // Click returns false because the posting button cannot be used while the box is hidden.
    EXPECT_FALSE(Click(form.cmdBetSliderBarAmount));  // the box is hidden until hovered
    MouseMove(form.lblDisplaySlideBettingBar);
    EXPECT_EQ(form.lblDisplaySlideBettingBar.Caption, "");
    EXPECT_TRUE(form.picSliderBet.Visible && form.picSliderBet.Enabled);
    EXPECT_EQ(form.picSliderBet.Left, 447);
    EXPECT_EQ(form.picSliderBet.Top, 423);
    EXPECT_EQ(amount.Text, "300");

    // Slider value v maps to 300 + v × 100: 7 gives 1,000 and 47 gives 5,000. Max is capped at the
    // stack.
    const std::vector<std::pair<int32_t, std::string>> positions = {
        {0, "300"}, {7, "1,000"}, {47, "5,000"}, {form.sldSliderBet.Max, "5,000"}};
    for (const auto& [value, text] : positions) {
      SlideTo(form.sldSliderBet, value);
      MouseMove(form.sldSliderBet, vbLeftButton);
      EXPECT_EQ(amount.Text, text) << value;
    }
    SlideTo(form.sldSliderBet, 3);
    MouseMove(form.sldSliderBet, 0);  // no button held: the amount stays
    EXPECT_EQ(amount.Text, "5,000");

    // One arrow step and the amount text it must leave. The big-blind, small and single arrows
    // move by 100, 10 and 1, as the rows show: 5,000 → 4,900 → 4,890 → 4,990 → 5,000 (capped) →
    // 4,999.
    struct Arrow {
      UpDown& arrows;
      bool up;
      const char* after;
    };
    const std::vector<Arrow> arrows = {
        {form.updSliderUpDownSingleTicks, true, "5,000"},  // at the stack already
        {form.updSliderUpDownBBTicks, false, "4,900"},
        {form.updSliderUpDownSmallTicks, false, "4,890"},
        {form.updSliderUpDownBBTicks, true, "4,990"},
        {form.updSliderUpDownBBTicks, true, "5,000"},  // stops at the stack
        {form.updSliderUpDownSingleTicks, false, "4,999"},
    };
    for (const Arrow& a : arrows) {
      StepUpDown(a.arrows, a.up);
      EXPECT_EQ(amount.Text, a.after);
    }
    // Returns to the floor of 300 so the arrows can be checked against the lower bound.
    SlideTo(form.sldSliderBet, 0);
    MouseMove(form.sldSliderBet, vbLeftButton);
    for (UpDown* arrows : {&form.updSliderUpDownBBTicks, &form.updSliderUpDownSmallTicks,
                           &form.updSliderUpDownSingleTicks}) {
      StepUpDown(*arrows, false);
      EXPECT_EQ(amount.Text, "300");  // the floor holds
    }
    // One small tick above the floor gives 310, which posts as a Raise of 310 and hides the box.
    StepUpDown(form.updSliderUpDownSmallTicks, true);
    EXPECT_TRUE(Click(form.cmdBetSliderBarAmount));
  });
  EXPECT_EQ(udtAIDecision.strName, "Raise");
  EXPECT_EQ(udtAIDecision.lngAmount, 310);
  EXPECT_FALSE(form.picSliderBet.Visible);
}

// The typed amount may carry a dollar sign or thousands commas. An amount equal to the bet faced
// posts as a Call rather than a Raise.
TEST_F(BettingControlsTest, TheSliderBoxBetPostsBetRaiseOrCall) {
  struct Row {
    Spot spot;
    const char* amount;
    NamedAmountRecord post;
  };
  const std::vector<Row> rows = {
      {kBigBlindOption, "400", {"Raise", 400}},
      {kFlopUnbet, "$350", {"Bet", 350}},
      {kFacingBet, "1,000", {"Raise", 1000}},
      {kFacingBet, "200", {"Call", 200}},
  };
  for (const Row& r : rows) {
    Put(r.spot);
    frmTable->txtSliderBetAmount.Text = r.amount;
    frmTable_cmdBetSliderBarAmount_Click();
    EXPECT_EQ(udtAIDecision.strName, r.post.strName) << r.amount;
    EXPECT_EQ(udtAIDecision.lngAmount, r.post.lngAmount) << r.amount;
  }
}

// Only the right button opens a help box, and releasing it hides the box again. The left button
// shows nothing.
TEST_F(BettingControlsTest, RightButtonHelpBoxes) {
  TableForm& form = *frmTable;
  form.cmdSidepotAcknowledge.Enabled = true;
  form.cmdSidepotAcknowledge.Visible = true;
  MouseDown(form.cmdSidepotAcknowledge, vbLeftButton);
  EXPECT_FALSE(form.picHelpTextBox.Visible);
  MouseDown(form.cmdSidepotAcknowledge, vbRightButton);
  EXPECT_TRUE(form.picHelpTextBox.Visible);
  EXPECT_EQ(form.picHelpTextBox.Left, 250);
  EXPECT_EQ(form.picHelpTextBox.Top, 210);
  EXPECT_EQ(form.txtHelpText.Text.substr(0, 28), "The sidepot button allows yo");
  MouseUp(form.cmdSidepotAcknowledge, vbRightButton);
  EXPECT_FALSE(form.picHelpTextBox.Visible);

  frmTable_cmdBetSliderBarAmount_MouseDown(vbRightButton, 0, 0, 0);
  EXPECT_EQ(form.picHelpTextBox.Height, 83 + 35);
  EXPECT_EQ(form.picHelpTextBox.Left, 480);
  frmTable_cmdBetSliderBarAmount_MouseUp(vbRightButton, 0, 0, 0);
  EXPECT_FALSE(form.picHelpTextBox.Visible);
}

}  // namespace
}  // namespace velmora
