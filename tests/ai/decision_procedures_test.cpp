/*
 * Checks that the three special-check procedures leave the decision alone in one fixed spot. Seat
 * 2 of three seats has 100 in and faces a bet of 400, so it has 300 to call, and the last raise
 * was 300. Each procedure runs with one scripted roll of 80. It must leave the decision's word
 * empty and its amount zero, and it must not draw that roll.
 */
#include <gtest/gtest.h>

#include "ai/headsup/facing_raises_decisions.h"
#include "ai/headsup/postflop_decisions.h"
#include "ai/headsup/preflop_decisions.h"
#include "ai/postflop/after_one_raise_decisions.h"
#include "ai/postflop/facing_bet_decisions.h"
#include "ai/postflop/facing_raises_decisions.h"
#include "ai/postflop/first_action_decisions.h"
#include "ai/preflop/preflop_decisions.h"
#include "ai/preflop/reraised_pot_decisions.h"
#include "core/game_state.h"
#include "decision_fixture.h"

namespace velmora {
namespace {

class DecisionProceduresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    ResetRuntime();
    Situation s;
    // Each pair is stack then round bet: seat 1 made the 400 bet, seat 2 has 100 in, and seat 3
    // has nothing in.
    s.seats = {{5000, 400}, {5000, 100}, {5000, 0}};
    s.actingSeat = 2;
    s.currentBet = 400;
    s.lastRaiseSize = 300;
    SetUpSituation(s);
  }
  void TearDown() override { ResetRuntime(); }
};

struct Procedure {
  const char* name;
  void (*decide)();
};

TEST_F(DecisionProceduresTest, SpecialChecksLeaveTheDecisionToTheSituation) {
  const Procedure checks[] = {{"RunPreflopSpecialChecks", RunPreflopSpecialChecks},
                              {"RunPostflopSpecialChecks", RunPostflopSpecialChecks},
                              {"RunHeadsUpSpecialChecks", RunHeadsUpSpecialChecks}};
  for (const Procedure& p : checks) {
    SCOPED_TRACE(p.name);
    ScriptRnd({RndForRoll(80)});
    p.decide();
    EXPECT_EQ(udtAIDecision.strName, "");
    EXPECT_EQ(udtAIDecision.lngAmount, 0);
    // One value left means the procedure drew no roll. ClearRndScript then drops that value so the
    // next procedure starts from its own single roll.
    EXPECT_EQ(ScriptedRndLeft(), 1u);
    ClearRndScript();
  }
}

}  // namespace
}  // namespace velmora
