// The actions of a first-action made-hand grid, which either acts or leaves the decision to the
// procedure's pot-committed bluff.
#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

enum class GridResult { kActed, kPotCommittedBluff };

// The grid's actions, each answering kActed.
namespace first_action_grid {
inline constexpr GridResult kActed = GridResult::kActed;
inline constexpr GridResult kBluff = GridResult::kPotCommittedBluff;
GridResult Check();
GridResult Bet(int32_t p1, int32_t p2);
GridResult BetPotShare();
}  // namespace first_action_grid

// The actions of a first-action rule outside the grid, each answering true (the rule acted);
// a note is the rule's text without the leading ": ".
namespace first_action_rule {
bool Check();
bool Bet(int32_t low, int32_t high);
bool CheckWithNote(std::string_view note);
bool BetWithNote(int32_t low, int32_t high, std::string_view note);
}  // namespace first_action_rule

}  // namespace velmora
