/*
 * Tests the procedure table and its two runners. RunSituationProcedure turns a Fold into Check
 * when nothing is owed and returns true in that case, and false when 100 is owed. RunSpecialChecks
 * leaves an empty decision as it is. Every entry of DecisionProcedures is found both by its name
 * and by its function.
 */
#include "ai/decision_procedures.h"

#include <gtest/gtest.h>

#include "core/game_state.h"

namespace velmora {
namespace {

void FoldAnyway() {
  udtAIDecision = NamedAmountRecord{"Fold", 0};
}

void LeaveNoDecision() {}

TEST(DecisionProceduresTest, TheLegalWordStepFollowsSituationsOnly) {
  ResetGameState();
  const Decider situation{"FoldAnyway", &FoldAnyway};
  udtAIDecision = NamedAmountRecord{};
  EXPECT_TRUE(RunSituationProcedure(situation, 0));
  EXPECT_EQ(udtAIDecision.strName, "Check");
  udtAIDecision = NamedAmountRecord{};
  EXPECT_FALSE(RunSituationProcedure(situation, 100));
  EXPECT_EQ(udtAIDecision.strName, "Fold");

  // The special check is marked true, with kAny for the call at entry and kNoDecision as its error
  // result.
  const Decider special{"LeaveNoDecision", &LeaveNoDecision, true, ToCallAtEntry::kAny,
                        ErrorResult::kNoDecision};
  udtAIDecision = NamedAmountRecord{};
  RunSpecialChecks(special);
  EXPECT_EQ(udtAIDecision.strName, "");
}

TEST(DecisionProceduresTest, EveryProcedureIsFoundByItsName) {
  for (const Decider& procedure : DecisionProcedures()) {
    ASSERT_EQ(FindDecisionProcedure(procedure.name), &procedure);
    ASSERT_EQ(&DeciderOf(procedure.decide), &procedure);
  }
  // An unknown name gives nullptr rather than an entry.
  EXPECT_EQ(FindDecisionProcedure("DecideNothing"), nullptr);
  EXPECT_EQ(FindDecisionProcedure("DecideFlopFirstAction")->onError, ErrorResult::kCheck);
  EXPECT_EQ(FindDecisionProcedure("DecidePreflopOpen")->onError, ErrorResult::kFold);
  EXPECT_EQ(FindDecisionProcedure("RunHeadsUpSpecialChecks")->onError, ErrorResult::kNoDecision);
}

}  // namespace
}  // namespace velmora
