/*
 * Checks the call tolerance that each turn branch works out for a hand. Each case builds a turn
 * scenario from hole cards and board, applies its own edit, and loads it with SetUpScenario. It
 * then reads a TurnView from the postflop context of the turn-versus-bet procedure and compares
 * the chosen tolerance function's result with the expected value. The fixture resets the runtime
 * before and after each test, and the game state afterwards, so rows in later tests start clean.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ai/postflop/turn_vs_bet/turn_sections.h"
#include "core/game_state.h"
#include "platform/runtime.h"
#include "tests/ai_turn_vs_bet/turn_fixture.h"

namespace velmora {
namespace {

using turn_vs_bet::TurnView;

class TurnToleranceTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

// One table row: hand and board, a scenario edit, the tolerance function to call on the resulting
// view, and the exact value it must return.
struct ToleranceCase {
  const char* what;
  const char* cards;
  const char* board;
  std::function<void(Scenario&)> change;
  // A plain function pointer, so any turn_vs_bet tolerance taking a TurnView fits.
  double (*tolerance)(const TurnView&);
  double want;
};

void NoChange(Scenario&) {}
// The overpair rows use this to contrast flop action: jacks expect 15 here but 17 with a bet flop
// and no edit.
void CheckedFlopTwoEntered(Scenario& s) {
  SetFlopCheckedAround(s);
  s.playersEntered = 2;
}
// A single postflop raise, which both two-pair rows on a paired board need.
void PostflopRaise(Scenario& s) {
  s.postflopRaises = 1;
}

// Each branch's call tolerance from the start-up tolerances, as the turn computes it; the
// top pair's weak kicker raises it, and two pair with top pair grows on a paired board after a
// raise (both kept as the tables give them).
TEST_F(TurnToleranceTest, CallToleranceOfEachBranch) {
  const std::vector<ToleranceCase> cases = {
      {"kings, seven kicker", "Ks 7c", "Kd 8h 4c 2s", NoChange, turn_vs_bet::TopPairTolerance, 20},
      {"kings, queen kicker", "Ks Qc", "Kd 8h 4c 2s", NoChange, turn_vs_bet::TopPairTolerance, 19},
      {"nines, king kicker", "9s Kc", "9d 8h 4c 2s", NoChange, turn_vs_bet::TopPairTolerance, 17},
      {"kings on a low pair", "Ks Qc", "Kd 8h 4c 4s", NoChange, turn_vs_bet::TopPairTolerance, 23},
      {"jacks, checked flop, 2 entered", "Js Jc", "9d 8h 4c 2s", CheckedFlopTwoEntered,
       turn_vs_bet::OverpairTolerance, 15},
      {"jacks, bet flop, 1 entered", "Js Jc", "9d 8h 4c 2s", NoChange,
       turn_vs_bet::OverpairTolerance, 17},
      {"queens, checked flop", "Qs Qc", "9d 8h 4c 2s", CheckedFlopTwoEntered,
       turn_vs_bet::OverpairTolerance, 20},
      {"queens, low paired board", "Qs Qc", "9d 8h 4c 4s", NoChange, turn_vs_bet::OverpairTolerance,
       26},
      {"pair of jacks below the ace", "Js Jc", "Ad 8h 4c 2s", NoChange,
       turn_vs_bet::BelowTopPairTolerance, 9},
      {"nines and fours on a paired board, raised", "9s 4c", "9d Kh Kc 4s", PostflopRaise,
       turn_vs_bet::TwoLowerPairTolerance, 16},
      {"top two pair, hole nine, paired board, raised", "9s 2c", "9d 4h 4c 2s", PostflopRaise,
       turn_vs_bet::TwoPairWithTopPairTolerance, 50},
      {"top two pair, hole king", "Ks 8c", "Kd 8h 4c 2s", NoChange,
       turn_vs_bet::TwoPairWithTopPairTolerance, 41},
  };
  for (const ToleranceCase& c : cases) {
    // Labels any failure inside the loop with the row's description.
    SCOPED_TRACE(c.what);
    Scenario s = TurnSpot(c.cards, c.board);
    // The edit must come before SetUpScenario, so that the loaded state and the view read from it
    // reflect it.
    c.change(s);
    SetUpScenario(s);
    const TurnView v = turn_vs_bet::ReadTurn(ComputePostflopContext(PostflopProcedure::kTurnVsBet));
    // EXPECT_DOUBLE_EQ allows only a few units of rounding, so each expected tolerance must be met
    // exactly.
    EXPECT_DOUBLE_EQ(c.tolerance(v), c.want);
  }
}

}  // namespace
}  // namespace velmora
