/*
 * Tests RunDecision, the boundary each decision procedure runs inside. When the body throws,
 * udtAIDecision is replaced by the procedure's stated error result with a zero amount, a seat plan
 * written before the error is kept, and the error-tail count rises by one. SetUp and TearDown
 * reset the tail and developer-stop counters, so each test counts from zero.
 */
#include "ai/common/decision_boundary.h"

#include <gtest/gtest.h>

#include "ai/decision_procedures.h"
#include "core/game_state.h"
#include "platform/runtime.h"

namespace velmora {
namespace {

class DecisionBoundaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    ResetRuntime();
    ResetErrorTailCount();
    ResetDeveloperStopCount();
  }
  void TearDown() override {
    ResetErrorTailCount();
    ResetDeveloperStopCount();
  }
};

TEST_F(DecisionBoundaryTest, AnErrorLeavesTheStatedResultAndIsCounted) {
  struct Case {
    ErrorResult result;
    const char* word;
  };
  for (const Case& c : {Case{ErrorResult::kFold, "Fold"}, Case{ErrorResult::kCheck, "Check"},
                        Case{ErrorResult::kNoDecision, ""}}) {
    SCOPED_TRACE(c.word);
    const int64_t before = ErrorTailCount();
    udtSeats[2].strAIPlan.clear();
    udtHand.lngActingSeat = 2;
    RunDecision("Test", c.result, [] {
      udtSeats[2].strAIPlan = "CheckraiseFlop";
      udtAIDecision = NamedAmountRecord{"Raise", 400};
      // Adding 1 to the Int32 maximum raises the error midway through, after a plan and a Raise of
      // 400 were already written.
      AddL(2147483647, 1);  // an overflow
    });
    EXPECT_EQ(udtAIDecision.strName, c.word);
    EXPECT_EQ(udtAIDecision.lngAmount, 0);
    EXPECT_EQ(udtSeats[2].strAIPlan, "CheckraiseFlop");  // a plan written before stays
    EXPECT_EQ(ErrorTailCount(), before + 1);
  }
}

TEST_F(DecisionBoundaryTest, ANormalDecisionPassesUntouched) {
  RunDecision("Test", ErrorResult::kFold, [] { udtAIDecision = NamedAmountRecord{"Call", 70}; });
  EXPECT_EQ(udtAIDecision.strName, "Call");
  EXPECT_EQ(udtAIDecision.lngAmount, 70);
  EXPECT_EQ(ErrorTailCount(), 0);
}

// A developer stop only raises its counter; the decision already made is left as it was.
TEST_F(DecisionBoundaryTest, DeveloperStopsCountAndPlayOn) {
  udtAIDecision = NamedAmountRecord{"Fold", 0};
  DeveloperStop("Test", "a big hand folded");
  EXPECT_EQ(DeveloperStopCount(), 1);
  EXPECT_EQ(udtAIDecision.strName, "Fold");
}

// A seat outside the records makes every procedure fail: each leaves its own error result,
// the first actions "Check", the special checks no decision, every other "Fold".
TEST_F(DecisionBoundaryTest, EveryProcedureRunsInsideItsBoundary) {
  udtTables.assign(2, TableRecord{});
  udtEvent.lngCurrentTable = 1;
  udtHand.lngActingSeat = 11;
  udtHand.lngBettingRound = 2;
  int64_t expectedTails = 0;
  for (const Decider& procedure : DecisionProcedures()) {
    SCOPED_TRACE(procedure.name);
    udtAIDecision = NamedAmountRecord{};
    if (procedure.specialChecks) {
      RunSpecialChecks(procedure);
      EXPECT_EQ(udtAIDecision.strName, "");
      expectedTails = ErrorTailCount();  // a built special check fails too, with no decision
      continue;
    }
    // A procedure with nothing to call at entry runs with 0 owed and must end as Check. Every
    // other procedure is owed 100 and must end as Fold.
    const bool firstAction = procedure.toCall == ToCallAtEntry::kNothing;
    RunSituationProcedure(procedure, firstAction ? 0 : 100);
    ++expectedTails;
    EXPECT_EQ(udtAIDecision.strName, firstAction ? "Check" : "Fold");
    EXPECT_EQ(ErrorTailCount(), expectedTails);
  }
  // The count of the procedure table is pinned, so adding or removing a procedure means changing
  // this number.
  EXPECT_EQ(DecisionProcedures().size(), 43u);
}

}  // namespace
}  // namespace velmora
