/*
 * Interprets the advisors' rule groups, following GoTo rows from group to group until it reaches a
 * leaf or the "no advice" end.
 */
#include "guide/advice_rows.h"

#include "platform/runtime.h"

namespace velmora {

namespace {

// A linear search; if two groups share a number, the first one is used.
const AdviceGroup& FindGroup(std::span<const AdviceGroup> groups, int32_t number) {
  for (const AdviceGroup& group : groups) {
    if (group.number == number) return group;
  }
  throw RuntimeError(errSubscriptOutOfRange, "No advice group " + std::to_string(number));
}

}  // namespace

AdviceOutcome WalkAdviceGroups(std::span<const AdviceGroup> groups, int32_t start,
                               const GuideFacts& facts) {
  // A walk never passes more groups than there are; a loop would be a fault in the tables.
  int32_t number = start;
  // Runs at most one more time than there are groups. A walk that has not ended by then must have
  // visited some group twice.
  for (size_t step = 0; step <= groups.size(); ++step) {
    const AdviceGroup& group = FindGroup(groups, number);
    const AdviceOutcome* taken = nullptr;
    for (const AdviceRow& row : group.rows) {
      if (row.holds(facts)) {
        taken = &row.outcome;
        break;
      }
    }
    if (taken == nullptr) {
      throw RuntimeError(errInvalidProcedureCall,
                         "No row of advice group " + std::to_string(number) + " holds");
    }
    // Both Leaf and NoAdvice end the walk; only Group continues it.
    if (taken->kind != AdviceOutcome::Kind::Group) return *taken;
    number = taken->group;
  }
  throw RuntimeError(errInvalidProcedureCall, "The advice groups loop");
}

}  // namespace velmora
