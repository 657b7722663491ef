#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ai/common/decision_boundary.h"
#include "core/game_state.h"
#include "engine/hand/deal_driver.h"
#include "engine/hand/decision_dispatch.h"
#include "platform/runtime.h"
#include "tests/support/scenario_fixture.h"

namespace velmora {
namespace {

class DispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRuntime();
    ResetGameState();
    ResetEngineInvariantBreaches();
    ResetErrorTailCount();
  }
  void TearDown() override {
    SetDecisionObserver({});
    ResetEngineInvariantBreaches();
    ResetErrorTailCount();
    ResetRuntime();
    ResetGameState();
  }
};

// A flop after a bet and a raise; seat 3 has matched neither yet and holds top pair.
Scenario RaisedFlop() {
  Scenario s;
  s.seats = {{.seat = 1, .stack = 2000, .earlierBets = 100},
             {.seat = 3, .stack = 1500, .cards = "As Qd", .earlierBets = 100},
             {.seat = 4, .stack = 1500, .roundBet = 100, .earlierBets = 100},
             {.seat = 5, .stack = 1500, .roundBet = 300, .earlierBets = 100}};
  s.acting = 3;
  s.board = "Ac 7d 2h";
  s.raises = 1;
  s.lastRaiseSize = 200;
  return s;
}

TEST_F(DispatchTest, EveryDecisionIsReportedWithItsProcedure) {
  SetUpScenario(RaisedFlop());
  ScriptRnd(Rolls({50}));
  DecisionReport seen;
  SetDecisionObserver([&seen](const DecisionReport& r) { seen = r; });
  udtAIDecision = NamedAmountRecord{};
  DecideForComputerSeat();
  EXPECT_STREQ(seen.procedure.name, "DecideFlopVsRaise");
  EXPECT_EQ(seen.action.strName, "Call");
  EXPECT_EQ(seen.action.lngAmount, 300);
  EXPECT_EQ(seen.fullToCall, 300);
  EXPECT_EQ(seen.stack, 1500);
  EXPECT_FALSE(seen.errorTail);
  EXPECT_FALSE(seen.madeLegal);
  EXPECT_EQ(seen.invariantsBroken, 0);
}

TEST_F(DispatchTest, BrokenEnginePromisesAreCountedInDebugBuilds) {
#ifdef NDEBUG
  GTEST_SKIP() << "checked in debug builds only";
#endif
  Scenario s = RaisedFlop();
  s.seats[1].roundBet = 300;  // nothing left to call, yet a raise stands
  SetUpScenario(s);
  udtTables[1].lngStacks[1] = 1500;
  udtHand.lngStartingStacks[1] = 0;  // and seat 1 was not dealt in at table 1
  ScriptRnd(Rolls({50}));
  udtAIDecision = NamedAmountRecord{};
  DecideForComputerSeat();
  EXPECT_EQ(EngineInvariantBreaches(), 2);
  EXPECT_EQ(udtAIDecision.strName, "Check");  // the procedure still decides
}

// Whole hands at a silent table: the engine keeps every promise it makes the procedures, and
// no decision takes its error tail or needs the legal-word step.
TEST_F(DispatchTest, WholeHandsKeepTheEnginePromises) {
  Randomize(20261213);
  udtEvent.strGameType = "Tournament";
  udtEvent.lngNumTables = 2;
  udtEvent.lngSeatsPerTable = 10;
  udtEvent.lngSmallBlind = 50;
  udtEvent.lngBigBlind = 100;
  udtEvent.lngAnte = 10;
  std::map<std::string, int> procedures;
  int madeLegal = 0;
  SetDecisionObserver([&](const DecisionReport& r) {
    ++procedures[r.procedure.name];
    // The one fold the preflop rules may leave with nothing to call (the big blind behind a
    // blind all-in for less) is played as a check by the legal-word step.
    const bool freeCheck = r.action.strName == "Check" && r.fullToCall == 0;
    madeLegal += r.madeLegal && !freeCheck ? 1 : 0;
  });
  auto playersWithChips = [] {
    int players = 0;
    for (int32_t s = 1; s <= 10; ++s) players += udtTables[2].lngStacks[s] > 0 ? 1 : 0;
    return players;
  };
  udtTables.assign(3, TableRecord{});
  for (int hand = 0; hand < 2000; ++hand) {
    if (playersWithChips() < 2) {
      udtTables.assign(3, TableRecord{});
      for (int32_t s = 1; s <= 10; ++s) {
        udtTables[2].strPlayerNames[s] = "Player " + std::to_string(s);
        udtTables[2].strPersonalities[s] = "Tough";
        udtTables[2].lngStacks[s] = 1500 + 400 * s;
      }
      udtTables[2].lngButtonSeat = 1;
    }
    PlayTableHand(2);
  }
  EXPECT_EQ(EngineInvariantBreaches(), 0);
  EXPECT_EQ(ErrorTailCount(), 0);
  EXPECT_EQ(madeLegal, 0);
  EXPECT_GT(procedures["DecidePreflopOpen"], 0);
  EXPECT_GT(procedures["DecideFlopFirstAction"], 0);
  EXPECT_GT(procedures["DecideTurnVsBet"], 0);
}

}  // namespace
}  // namespace velmora
