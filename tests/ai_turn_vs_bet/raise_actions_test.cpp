#include <gtest/gtest.h>

#include "ai/postflop/frame/postflop_actions.h"
#include "core/game_state.h"
#include "platform/runtime.h"
#include "tests/support/scenario_fixture.h"

namespace velmora {
namespace {

class RaiseActionsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

// The turn at table 1: seat 5 bet 300 into 900 and seat 3 has 5,000 behind.
Scenario TurnBet() {
  Scenario s;
  s.seats = {{.seat = 1, .stack = 3000, .earlierBets = 300},
             {.seat = 3, .stack = 5000, .cards = "Qs 5d", .earlierBets = 300},
             {.seat = 5, .stack = 4000, .roundBet = 300, .earlierBets = 300}};
  s.acting = 3;
  s.board = "Kh 7h 2c 9d";
  s.lastRaiseSize = 300;
  s.lastAggressor = 5;
  return s;
}

// A sized raise is the raising service's amount in whole chips; a raise the rule works out
// itself may pass 32 bits and still leaves as a raise of the stack, never as a wrapped amount.
TEST_F(RaiseActionsTest, RaisesAreWholeChipsAndNeverWrap) {
  SetUpScenario(TurnBet());
  SetRaise(300, SizeWord::kStandard);
  EXPECT_EQ(udtAIDecision.strName, "Raise");
  EXPECT_EQ(udtAIDecision.lngAmount, 900);  // the call and twice the last bet
  SetRaiseOf(4 * int64_t{3'000'000'000});
  ExitFacingBet(5000, 300);
  EXPECT_EQ(udtAIDecision.strName, "Raise");
  EXPECT_EQ(udtAIDecision.lngAmount, 5000);
}

}  // namespace
}  // namespace velmora
