/*
 * Helpers that run one seat-3 decision case and check what it left. ExpectSeatThree applies the
 * case's set-up to its own copy of the scenario, queues one draw per scripted roll and runs the
 * procedure. It then hands the outcome to CheckSeatThree, which calls OnlyDrawNotes when the case
 * expects no rule note.
 */
#include "tests/support/seat_three_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace velmora {

void After(Scenario& s, std::function<void()> change) {
  // Each call wraps the earlier lastWord, so the changes run oldest first after the set-up.
  s.lastWord = [previous = s.lastWord, change = std::move(change)] {
    if (previous) previous();
    change();
  };
}

void ExpectSeatThree(const SeatThreeCase& c, Scenario s, const char* procedure) {
  SCOPED_TRACE(c.what);
  c.setUp(s);
  for (const int32_t roll : c.rolls) s.draws.push_back(Rolls({roll})[0]);
  CheckSeatThree(c, RunScenario(s, procedure));
}

void CheckSeatThree(const SeatThreeCase& c, const ScenarioOutcome& o) {
  EXPECT_EQ(o.action, c.action);
  if (std::string(c.note).empty()) {
    EXPECT_TRUE(OnlyDrawNotes(o)) << o.notes.back();
  } else {
    ASSERT_FALSE(o.notes.empty());
    EXPECT_EQ(o.notes.back(), "Seat 3" + std::string(c.note));
  }
  if (c.plan != nullptr) {
    EXPECT_EQ(o.plan, c.plan);
  }
  if (c.amount >= 0) {
    EXPECT_EQ(o.amount, c.amount);
  }
  EXPECT_EQ(o.draws, c.rolls.size());
  EXPECT_EQ(o.unscriptedDraws, 0u);
  EXPECT_EQ(o.errorTails, 0);
}

bool OnlyDrawNotes(const ScenarioOutcome& o) {
  return std::all_of(o.notes.begin(), o.notes.end(), [](const std::string& note) {
    return note.find("booDoIHaveAGOOD") != std::string::npos;
  });
}

}  // namespace velmora
