#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/turn_vs_bet/turn_sections.h"
#include "core/game_state.h"
#include "platform/runtime.h"
#include "tests/ai_turn_vs_bet/turn_fixture.h"

namespace velmora {
namespace {

class TurnPostPassTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ClearRndScript();
    ResetRuntime();
    ResetGameState();
  }
};

const char* const kMinimalBetRaise =
    "Impending fold made into a random 'Raise' by a Tough player due to minimal bet to call in "
    "one on one play. It doesn't matter what hand I have here, high card even (28845).";

// The pending Fold of the user's seat played by the computer (its full house ends the branch):
// against the user's tiny bet with 6 outs it raises four times the call on a roll up to 60 and
// calls with its pair or better above.
TEST_F(TurnPostPassTest, TinyBetOfTheUser) {
  const auto spot = [](Scenario& s) {
    s.seats[2].personality = "Human Player (you)";
    UserBets(s);
    HeadsUpWithBettor(s);
    Facing(s, 200, 1400);
    SetSeat3(s, [](SeatRecord& r) { r.lngOuts = 6; });
  };
  ExpectTurn({"roll 60", spot, {60}, "Raise", kMinimalBetRaise, nullptr, 800}, "Ks Kc",
             "Kd 8h 8c 2s");
  ExpectTurn({"roll 61",
              spot,
              {61},
              "Call",
              "Impending fold made into a 'call' due to my piece of the board and human screwing "
              "around with small bets (I have an underpair) ... (8881).",
              nullptr,
              200},
             "Ks Kc", "Kd 8h 8c 2s");
}

// Nothing of its own when the roll fails: the conversions go on to the call of the outs at pot
// odds of 46 / 7 (the rule of the tiny bet says nothing more).
TEST_F(TurnPostPassTest, AFailedRollWithNoPairGoesOnToTheOutsCall) {
  Scenario s = TurnSpot("Qs 5c", "Jc 8d 4h 2s");
  UserBets(s);
  HeadsUpWithBettor(s);
  Facing(s, 200, 1400);
  SetSeat3(s, [](SeatRecord& r) { r.lngOuts = 6; });
  SetUpScenario(s);
  const turn_vs_bet::TurnView v =
      turn_vs_bet::ReadTurn(ComputePostflopContext(PostflopProcedure::kTurnVsBet));
  ScriptRnd(Rolls({61}));
  NoteCapture capture;
  turn_vs_bet::PostPass(v, true);
  EXPECT_EQ(udtAIDecision.strName, "Call");
  EXPECT_EQ(capture.Notes(),
            std::vector<std::string>{Seat3(
                "Impending fold made into a 'call' due to my outs allowing me to meet the high pot "
                "odds (even if I have nothing) ... (77610).")});
}

// Pot odds of exactly 8 heads-up with a computer bettor: a Dead Money seat's pending Fold
// becomes a call.
TEST_F(TurnPostPassTest, DeadMoneyCallsAtPotOddsOfEight) {
  ExpectTurn({"Dead Money, no outs",
              [](Scenario& s) {
                s.seats[2].personality = "Dead Money";
                HeadsUpWithBettor(s);
                Facing(s, 300, 2400);
                SetSeat3(s, [](SeatRecord& r) { r.lngOuts = 0; });
              },
              {},
              "Call",
              "Impending fold made into a random 'Call' by DM player due to minimal bet to call in "
              "one on one play. It doesn't matter what hand I have here, high card even (76221)."},
             "Qs 5c", "Jc 8d 4h 2s");
}

const char* const kBarrelCall =
    "Special Human BARREL CALL: Impending fold made into a 'Call' with an overpair or better, "
    "against human stab only (not raises), when human has shown he is capable of firing "
    "mulitple barrels with no hand (BC:9001).";

// Jacks laid down to the user's overbet (an explicit Fold) are still called by the barrel call:
// in a tournament from blind level 6 without a record, in a cash game only when the user has
// bet big with nothing on the turn.
TEST_F(TurnPostPassTest, BarrelCall) {
  const auto spot = [](const char* game, int32_t level, int32_t barrelStreet) {
    return [=](Scenario& s) {
      UserBets(s);
      HeadsUpWithBettor(s);
      SetSkill(s, 2);
      s.human.lngHumanStabs = 40;
      s.human.lngHumanStabChances = 99;
      s.human.lngHumanBluffBarrelStreet = barrelStreet;
      s.event.gameType = game;
      s.event.level = level;
      Facing(s, 1900, 4000);
      SetBetRatio(s, 1.3);
    };
  };
  ExpectTurn(
      {"tournament, level 6", spot("Tournament", 6, 0), {}, "Call", kBarrelCall, nullptr, 1900},
      "Js Jc", "9c 7d 4h 2s");
  ExpectTurn({"tournament, level 5",
              spot("Tournament", 5, 0),
              {},
              "Fold",
              "Laying down big hand (B7782)."},
             "Js Jc", "9c 7d 4h 2s");
  ExpectTurn({"cash game, no record",
              spot("Cash Game", 6, 0),
              {},
              "Fold",
              "Laying down big hand (B7782)."},
             "Js Jc", "9c 7d 4h 2s");
  ExpectTurn({"cash game, barrels to the turn", spot("Cash Game", 6, 2), {}, "Call", kBarrelCall},
             "Js Jc", "9c 7d 4h 2s");
}

}  // namespace
}  // namespace velmora
