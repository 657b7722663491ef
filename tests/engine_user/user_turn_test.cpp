/*
 * Checks what the table window shows and does during the user's turn. Each test puts seat 1 into a
 * betting spot with Put and runs AwaitHumanDecision, either through PlayTurn, whose action
 * inspects the controls at the first yield and clicks Fold/Check to end the turn, or directly
 * under a yield hook that samples the timer bar or moves the fake clock. SliderScaleFor and
 * SmallStepFor are checked against tables of inputs and results. All turns share one window, so
 * the checks after a turn see the idle look it leaves.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "engine/user_turn/bet_slider.h"
#include "engine/user_turn/human_turn.h"
#include "platform/forms/user_actions.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "tests/engine_user/user_table.h"

namespace velmora {
namespace {

using UserTurnTest = UserTableTest;

// Caption and enabled state are compared together, so a failure shows both.
struct ButtonLook {
  std::string caption;
  bool enabled;
  bool operator==(const ButtonLook&) const = default;
};

ButtonLook Look(const CommandButton& button) {
  return {button.Caption, button.Enabled};
}

struct CaptionCase {
  const char* name;
  Spot spot;
  ButtonLook foldOrCheck, betOrCall, raiseMinimum, betPot, allIn;
  std::string floor;  // the amount box's Tag
  std::string unit;   // the slider's Tag, "" when the slider is not offered
};

// The turns follow one another in one window, so a button a turn leaves alone keeps the idle
// caption the turn before gave it.
TEST_F(UserTurnTest, ButtonCaptionsAndTheSliderPerSituation) {
  // In every case the amount floor is current bet plus last raise minus the seat's round bet; for
  // the big blind's option that is 100 + 100 − 100 = 100. With no bet the floor is the big blind.
  const std::vector<CaptionCase> cases = {
      {"the big blind's option, nobody raised",
       {.round = 1,
        .roundBet = 100,
        .currentBet = 100,
        .lastRaise = 100,
        .pot = 300,
        .stack = 1000,
        .inHand = 4,
        .marker = "BB"},
       {"&Check", true},
       {"Call/Bet", false},
       {"&Raise Minimum", true},
       {"Bet &Pot 300", true},
       {"&All-in", true},
       "100",
       "100"},
      {"after the flop with no bet",
       {.round = 2, .pot = 600, .stack = 1000},
       {"&Check", true},
       {"&Bet Minimum 100", true},
       {"&Raise Minimum", false},
       {"Bet &Pot 600", true},
       {"&All-in", true},
       "100",
       "100"},
      {"facing a bet of the whole stack",
       {.round = 2, .currentBet = 800, .lastRaise = 800, .pot = 1400, .stack = 500},
       {"&Fold", true},
       {"&Call All-in", true},
       {"&Raise Minimum", false},
       {"Bet Pot", false},
       {"&All-in", true},
       "1600",
       ""},
      {"facing a raise in a cash game",
       {.round = 1,
        .currentBet = 200,
        .lastRaise = 100,
        .pot = 350,
        .stack = 5000,
        .gameType = "Cash Game"},
       {"&Fold", true},
       {"&Call $200", true},
       {"&Raise Minimum", true},
       {"Bet &Pot $350", true},
       {"&All-in", true},
       "300",
       "100"},
      {"every opponent still in is all-in",
       {.round = 2,
        .currentBet = 300,
        .lastRaise = 300,
        .pot = 900,
        .stack = 1000,
        .inHand = 3,
        .allIn = 2},
       {"&Fold", true},
       {"&Call 300", true},
       {"Raise Minimum", false},
       {"Bet pot", false},
       {"All-in", false},
       "600",
       ""},
      {"a stack of exactly the minimum and a big blind",
       {.round = 2, .pot = 600, .stack = 200},
       {"&Check", true},
       {"&Bet Minimum 100", true},
       {"&Raise Minimum", false},
       {"Bet Pot", false},
       {"&All-in", true},
       "100",
       ""},
      {"a stack below the big blind",
       {.round = 2, .pot = 600, .stack = 60},
       {"&Check", true},
       {"Call/Bet", false},
       {"&Raise Minimum", false},
       {"Bet Pot", false},
       {"&All-in", true},
       "100",
       ""},
      {"a pot the raise would not cover",
       {.round = 1, .currentBet = 400, .lastRaise = 300, .pot = 550, .stack = 3000},
       {"&Fold", true},
       {"&Call 400", true},
       {"&Raise Minimum", true},
       {"Bet Pot", false},
       {"&All-in", true},
       "700",
       "100"},
  };
  // The trace names the case, since all cases run in one test.
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    Put(c.spot);
    TableForm& form = *frmTable;
    PlayTurn([&] {
      EXPECT_EQ(Look(form.cmdFoldOrCheck), c.foldOrCheck);
      EXPECT_EQ(Look(form.cmdBetOrCall), c.betOrCall);
      EXPECT_EQ(Look(form.cmdRaiseMinimum), c.raiseMinimum);
      EXPECT_EQ(Look(form.cmdBetPot), c.betPot);
      EXPECT_EQ(Look(form.cmdAllIn), c.allIn);
      EXPECT_EQ(Look(form.cmdReview), (ButtonLook{"Review Action", true}));
      EXPECT_EQ(form.txtSliderBetAmount.Tag, c.floor);
      EXPECT_EQ(form.sldSliderBet.Tag, c.unit);
      EXPECT_EQ(form.lblDisplaySlideBettingBar.Enabled, !c.unit.empty());
      // Fold/Check ends the turn whichever caption it shows, so every case leaves by the same
      // path.
      Click(form.cmdFoldOrCheck);
    });
    // After the turn every button falls back to its idle caption and is disabled.
    EXPECT_EQ(Look(form.cmdFoldOrCheck), (ButtonLook{"Fold/Check", false}));
    EXPECT_EQ(Look(form.cmdBetOrCall), (ButtonLook{"Call/Bet", false}));
    EXPECT_EQ(Look(form.cmdRaiseMinimum), (ButtonLook{"Raise Minimum", false}));
    EXPECT_EQ(Look(form.cmdBetPot), (ButtonLook{"Bet pot", false}));
    EXPECT_EQ(Look(form.cmdAllIn), (ButtonLook{"All-in", false}));
    EXPECT_EQ(Look(form.cmdReview), (ButtonLook{"Review", false}));
    EXPECT_FALSE(form.lblDisplaySlideBettingBar.Enabled);
  }
}

TEST_F(UserTurnTest, SliderUnitsAndTopPositions) {
  struct Row {
    int32_t stack, bigBlind, minimum;
    SliderScale scale;
  };
  // Each row gives a stack, big blind and minimum, and the expected unit and top position. For
  // example, 1,500 less a minimum of 100 leaves 1,400, which at big blind 100 gives unit 100 and
  // top 15. The 16,100 to 16,300 rows show the top position at 161 and 160.
  const std::vector<Row> rows = {
      {1'500, 100, 100, {100, 15}},   {50'000, 100, 200, {310, 160}},
      {20'000, 100, 100, {125, 159}}, {3'300, 20, 40, {20, 160}},
      {800, 2, 4, {5, 159}},          {16'100, 100, 100, {100, 161}},
      {16'200, 100, 100, {100, 160}}, {16'300, 100, 100, {100, 160}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stack);
    EXPECT_EQ(SliderScaleFor(r.stack - r.minimum, r.bigBlind), r.scale);
  }
  // The turn keeps the rounded unit in the slider's Tag.
  Put({.round = 1, .currentBet = 200, .lastRaise = 100, .pot = 350, .stack = 50'000});
  // The seat already has 100 in, so the floor is 200 + 100 − 100 = 200. The 49,800 chips above it
  // give unit 310 and top 160, as in the table row for 50,000.
  udtSeats[1].lngRoundBets[1] = 100;
  udtHand.lngCurrentBet = 200;
  udtHand.lngLastRaiseSize = 100;
  PlayTurn([] {
    EXPECT_EQ(frmTable->sldSliderBet.Tag, "310");
    EXPECT_EQ(frmTable->sldSliderBet.Max, 160);
    EXPECT_EQ(frmTable->txtSliderBetAmount.Tag, "200");
    EXPECT_EQ(frmTable->txtSliderBetAmount.Text, "200");
    Click(frmTable->cmdFoldOrCheck);
  });
}

TEST_F(UserTurnTest, SmallStepsByBigBlind) {
  // Pairs at both ends of each band pin its limits; for example, 10 gives 1 and 11 gives 5, and
  // 500,000 gives 50,000 while 500,001 gives 100,000.
  const std::vector<std::pair<int32_t, int32_t>> rows = {
      {2, 1},          {10, 1},         {11, 5},           {50, 5},           {51, 10},
      {100, 10},       {101, 50},       {500, 50},         {1'000, 100},      {5'000, 500},
      {10'000, 1'000}, {50'000, 5'000}, {100'000, 10'000}, {500'000, 50'000}, {500'001, 100'000},
  };
  for (const auto& [bigBlind, step] : rows) EXPECT_EQ(SmallStepFor(bigBlind), step) << bigBlind;
}

TEST_F(UserTurnTest, PotOddsRabbitCamAndAmbience) {
  udtPreferences.booShowPotOdds = true;
  udtPreferences.booActivateRabbitCam = true;
  udtEvent.strCardroomName = "London Pub";
  Put({.round = 2, .currentBet = 500, .lastRaise = 500, .pot = 1250, .stack = 3000});
  // The scripted random value fixes what the turn draws, so the ambience timer's interval can be
  // checked exactly.
  ScriptRnd({0.5});
  TableForm& form = *frmTable;
  PlayTurn([&] {
    EXPECT_EQ(form.lblTotalPot.Caption, "Pot size: 1,250");
    // 1,250 in the pot against 500 to call gives 2.5 to 1.
    EXPECT_EQ(form.lblPotOdds.Caption, "Pot odds: 2.5 to 1");
    EXPECT_TRUE(form.lblPotOdds.Visible);
    EXPECT_TRUE(form.cmdRabbitCam.Visible && form.cmdRabbitCam.Enabled);
    EXPECT_TRUE(form.timerNatureCalls.Enabled);
    EXPECT_EQ(form.timerNatureCalls.Interval, 22500);
    Click(form.cmdFoldOrCheck);
  });
  // Ending the turn hides the pot labels, clears the odds caption and stops the rabbit cam and the
  // timer.
  EXPECT_FALSE(form.lblTotalPot.Visible || form.lblPotOdds.Visible);
  EXPECT_EQ(form.lblPotOdds.Caption, "");
  EXPECT_FALSE(form.cmdRabbitCam.Visible || form.timerNatureCalls.Enabled);

  // Nothing to call: no odds; the river has no rabbit cam; indoors there are no birds.
  udtEvent.strCardroomName = "Backroom";
  Put({.round = 4, .pot = 800});
  PlayTurn([&] {
    EXPECT_EQ(form.lblPotOdds.Caption, "Pot odds: n/a");
    EXPECT_FALSE(form.cmdRabbitCam.Visible);
    EXPECT_FALSE(form.timerNatureCalls.Enabled);
    Click(form.cmdFoldOrCheck);
  });
  // With nothing to call, Fold/Check posts Check.
  EXPECT_EQ(udtAIDecision.strName, "Check");
}

TEST_F(UserTurnTest, LargeMinimumsUseTheSmallFont) {
  struct Row {
    const char* gameType;
    int32_t minimum;
    const char* font;
  };
  const std::vector<Row> rows = {{"Cash Game", 9'999'999, "MS Sans Serif"},
                                 {"Cash Game", 10'000'000, "Small Fonts"},
                                 {"Tournament", 99'999'999, "MS Sans Serif"},
                                 {"Tournament", 100'000'000, "Small Fonts"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.minimum);
    // On round 2 with no bet the minimum is the big blind, so `bigBlind` sets the amount being
    // shown. A stack of two billion still fits in int32_t.
    Put({.round = 2,
         .pot = 600,
         .stack = 2'000'000'000,
         .bigBlind = r.minimum,
         .gameType = r.gameType});
    PlayTurn([] { Click(frmTable->cmdFoldOrCheck); });
    EXPECT_EQ(frmTable->txtSliderBetAmount.Font.Name, r.font);
  }
}

TEST_F(UserTurnTest, TheDecisionTimerChecksOrFoldsAtItsDeadline) {
  udtPreferences.booUseDecisionTimer = true;
  udtPreferences.lngDecisionTimerValue = 30;
  TableForm& form = *frmTable;
  std::vector<double> bar;
  OnEveryYield([&] { bar.push_back(form.prbDecisionTimer.Value); });
  Put({.round = 2, .pot = 600});
  // Without PlayTurn nothing acts for the user, so only the timer's deadline can end this wait.
  AwaitHumanDecision();
  EXPECT_EQ(udtAIDecision.strName, "Check");
  EXPECT_GT(clock_->Now(), 36030.0);
  EXPECT_LT(clock_->Now(), 36032.0);
  ASSERT_GE(bar.size(), 25u);
  // The bar starts full at the timer's 30 seconds and has almost run out at the last yield.
  EXPECT_EQ(bar.front(), 30.0);
  EXPECT_LT(bar.back(), 2.0);
  EXPECT_EQ(std::count(sounds_->Played().begin(), sounds_->Played().end(), "DECISIONTIMERWARNING"),
            1);
  EXPECT_FALSE(form.prbDecisionTimer.Visible || form.prbDecisionTimer.Enabled);

  // Facing a bet the deadline folds, and zips the hand when the user asked for that.
  udtPreferences.booZipToEndOfHandWhenFolded = true;
  udtPreferences.lngDecisionTimerValue = 19;
  sounds_->Clear();
  // Zip is enabled so that the deadline's fold can start a zip.
  form.cmdZip.Enabled = true;
  Put({.round = 2, .currentBet = 100, .lastRaise = 100, .pot = 700});
  // Called directly, so the earlier decision is cleared by hand; the bar-sampling hook is still
  // installed.
  udtAIDecision = NamedAmountRecord{};
  AwaitHumanDecision();
  EXPECT_EQ(udtAIDecision.strName, "Fold");
  EXPECT_TRUE(udtHand.booZipActive);
  EXPECT_TRUE(sounds_->Played().empty());  // no warning below 20 seconds
}

TEST_F(UserTurnTest, PastMidnightTheTimerStopsAndWarns) {
  // Five seconds before the day's 86,400 seconds run out, so the clock wraps to near 0 during the
  // turn.
  clock_->Set(86395);
  udtPreferences.booUseDecisionTimer = true;
  udtPreferences.lngDecisionTimerValue = 30;
  Put({.round = 2, .pot = 600});
  int32_t yields = 0;
  OnEveryYield([&] {
    // The clock has passed midnight; a long while later the user checks.
    clock_->Set(1.0 + 0.5 * yields);
    if (++yields == 400) Click(frmTable->cmdFoldOrCheck);
  });
  AwaitHumanDecision();
  // The clock never reached a deadline computed before midnight, yet the single warning sound was
  // still played.
  EXPECT_LT(clock_->Now(), 300.0);
  EXPECT_EQ(udtAIDecision.strName, "Check");
  EXPECT_EQ(std::count(sounds_->Played().begin(), sounds_->Played().end(), "DECISIONTIMERWARNING"),
            1);
}

TEST_F(UserTurnTest, ClosingTheProgramEndsTheTurnWithAFold) {
  Put({.round = 2, .pot = 600});
  // Cancelling the waits at the first yield ends the turn with a fold and leaves the buttons
  // disabled.
  PlayTurn([] { CancelWaits(); });
  EXPECT_EQ(udtAIDecision.strName, "Fold");
  EXPECT_FALSE(frmTable->cmdFoldOrCheck.Enabled);
}

}  // namespace
}  // namespace velmora
