/*
 * Thin wrappers that take one postflop action through the shared setters and report that the rule
 * acted. The grid forms answer kActed, the rule forms answer true, and the note forms write their
 * note after the action is set. None of them ever answers kPotCommittedBluff.
 */
#include "ai/postflop/frame/first_action_grid.h"

#include "ai/common/decision_notes.h"
#include "ai/postflop/frame/first_action_view.h"
#include "ai/postflop/frame/postflop_actions.h"

namespace velmora::first_action_grid {

GridResult Check() {
  SetCheck();
  return kActed;
}

GridResult Bet(int32_t p1, int32_t p2) {
  BetBetween(p1, p2);
  return kActed;
}

GridResult BetPotShare() {
  BetPot();
  return kActed;
}

GridResult AllIn(const FirstActionView& v) {
  SetAllIn(v.stack);
  return kActed;
}

}  // namespace velmora::first_action_grid

namespace velmora::first_action_rule {

bool Check() {
  SetCheck();
  return true;
}

bool Bet(int32_t low, int32_t high) {
  BetBetween(low, high);
  return true;
}

bool CheckWithNote(std::string_view note) {
  SetCheck();
  WriteColonNote(note);
  return true;
}

bool BetWithNote(int32_t low, int32_t high, std::string_view note) {
  BetBetween(low, high);
  WriteColonNote(note);
  return true;
}

}  // namespace velmora::first_action_rule
