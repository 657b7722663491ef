/*
 * Tests ThinkSteps, which turns an action word and the hand state into a number of thinking steps,
 * and FlashActingPlayerName, whose pauses run on the fixture's fake clock. Each step case rebuilds
 * the hand with seat 2 acting and scripts one Rnd value.
 */
#include "engine/hand/think_delays.h"

#include "core/event_state.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "tests/engine/engine_fixture.h"

namespace velmora {
namespace {

class ThinkDelaysTest : public EngineTest {};

// round is the betting round, roundOneBet is seat 2's preflop bet, ownValue is seat 2's own hand
// value, and userIn is whether seat 1 is in the hand. steps is the expected result.
struct StepCase {
  std::string word;
  int32_t round;
  int32_t roundOneBet;
  double ownValue;
  bool userIn;
  int32_t lastAggressor;
  double rnd;
  int32_t steps;
};

TEST_F(ThinkDelaysTest, StepsByActionAndSituation) {
  const std::vector<StepCase> cases = {
      {"Fold", 1, 0, 120, true, 1, 0.99, 0},     // nothing put in preflop: instant
      {"Fold", 2, 100, 114, true, 0, 0.99, 17},  // a strong hand folded
      {"Fold", 2, 100, 114, true, 0, 0.0, 6},   {"Fold", 4, 100, 50, true, 0, 0.99, 7},
      {"Fold", 3, 100, 50, true, 0, 0.99, 0},  // the user did not lead
      {"Fold", 3, 100, 50, false, 1, 0.99, 3},  {"Check", 2, 100, 50, true, 0, 0.99, 0},
      {"Check", 4, 100, 50, true, 0, 0.5, 3},   {"Check", 3, 100, 50, true, 0, 0.99, 3},
      {"Call", 1, 100, 50, true, 0, 0.99, 1},  // a limp takes exactly one step
      {"Call", 4, 100, 50, false, 0, 0.0, 2},   {"Bet", 2, 100, 50, true, 0, 0.99, 5},
      {"Raise", 2, 100, 50, true, 0, 0.99, 7},  {"Shove", 2, 100, 50, true, 0, 0.99, 0},
  };
  for (const auto& c : cases) {
    SeatTable({1000, 1000, 1000}, 1);
    udtHand = HandRecord{};
    for (auto& seat : udtSeats) seat = SeatRecord{};
    udtHand.lngActingSeat = 2;
    udtHand.lngBettingRound = c.round;
    udtHand.lngLastAggressorSeat = c.lastAggressor;
    udtSeats[2].lngRoundBets[1] = c.roundOneBet;
    udtSeats[2].dblOwnHandValue = c.ownValue;
    udtSeats[1].booInHand = c.userIn;
    // Clears the script first, so a value left unread by an earlier case cannot become this case's
    // draw.
    ClearRndScript();
    ScriptRnd({c.rnd});
    EXPECT_EQ(ThinkSteps(c.word), c.steps) << c.word << " round " << c.round;
  }
}

// The two scripted rolls set the flashing. The test expects 2.5 seconds on the fake clock and the
// name left in the given colour. With zip active, no time passes at all.
TEST_F(ThinkDelaysTest, FlashingTakesASecondAStepAndStopsWhenZipped) {
  SeatTable({1000, 1000}, 1);
  udtHand.lngActingSeat = 2;
  ScriptRnd({RndForRoll(30), RndForRoll(31)});
  const double start = clock_->Now();
  FlashActingPlayerName(2);
  EXPECT_DOUBLE_EQ(clock_->Now() - start, 2.5);
  EXPECT_EQ(frmTable->lblPlayerName[2].ForeColor, RGB(255, 255, 192));

  udtHand.booZipActive = true;
  const double zipped = clock_->Now();
  FlashActingPlayerName(5);
  EXPECT_DOUBLE_EQ(clock_->Now(), zipped);
}

}  // namespace
}  // namespace velmora
