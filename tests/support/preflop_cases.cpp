/*
 * Fixture and runner for preflop case tables: set-up resets the runtime, tear-down resets it and
 * the game state, and each case builds its scenario from its cards, applies its change, appends
 * its rolls and checks every outcome field under the case's name.
 */
#include "tests/support/preflop_cases.h"

#include "core/game_state.h"
#include "platform/runtime.h"

namespace velmora {

void PreflopCaseTest::SetUp() {
  ResetRuntime();
}

void PreflopCaseTest::TearDown() {
  ResetRuntime();
  ResetGameState();
}

ScenarioSeat& Seat(Scenario& s, int32_t seat) {
  for (ScenarioSeat& p : s.seats) {
    if (p.seat == seat) return p;
  }
  ADD_FAILURE() << "no seat " << seat;
  return s.seats.at(0);
}

void RunPreflopCases(const char* procedure, const std::function<Scenario(const std::string&)>& base,
                     const std::vector<PreflopCase>& cases) {
  for (const PreflopCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario s = base(c.cards);
    if (c.change) c.change(s);
    // The case's rolls go after any draws the base or the change already scripted.
    for (const int32_t roll : c.rolls) s.draws.push_back(RndForRoll(roll));
    const ScenarioOutcome o = RunScenario(s, procedure);
    EXPECT_EQ(o.action, c.action);
    EXPECT_EQ(o.amount, c.amount);
    EXPECT_EQ(o.notes, c.notes);
    EXPECT_EQ(o.plan, c.plan);
    EXPECT_EQ(o.draws, c.rolls.size());
    EXPECT_EQ(o.unscriptedDraws, 0u);
    EXPECT_EQ(o.errorTails, 0);
  }
}

}  // namespace velmora
