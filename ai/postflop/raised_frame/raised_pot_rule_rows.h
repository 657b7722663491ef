// A ladder of a raised-pot procedure as data: each row names who it applies to, its
// conditions, the decision and the note it writes. The rows are tried in order and the first
// whose personality and conditions hold decides.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/raised_frame/raised_pot_frame.h"
#include "core/bet_sizing.h"

namespace velmora {

enum class RowWho { kAny, kToughOrAggressive, kDeadMoney };
enum class RowAct { kFold, kCall, kAllIn, kRaise };

// `View` is a procedure's own reading of the hand; it holds the frame as `f`.
template <typename View>
struct RuleRow {
  RowWho who;
  bool (*holds)(const View&);  // draws its rolls itself, only once the conditions before hold
  RowAct act;
  const char* note = nullptr;  // written when the row decides; none: it decides silently
  const char* plan = nullptr;  // the seat's plan written with the decision
  std::optional<SizeWord> size = std::nullopt;  // the size of a raise
};

inline bool RowAppliesTo(RowWho who, const std::string& personality) {
  switch (who) {
    case RowWho::kAny:
      return true;
    case RowWho::kToughOrAggressive:
      return personality == "Tough" || personality == "Aggressive";
    case RowWho::kDeadMoney:
      return personality == "Dead Money";
  }
  return false;
}

inline void ApplyRowAct(RowAct act, std::optional<SizeWord> size, const RaisedPotFrame& frame,
                        RaisedPotDecision& decision) {
  switch (act) {
    case RowAct::kFold:
      Fold(decision);
      break;
    case RowAct::kCall:
      Call(frame, decision);
      break;
    case RowAct::kAllIn:
      AllIn(frame, decision);
      break;
    case RowAct::kRaise:
      RaiseBy(frame, decision, size.value());
      break;
  }
}

template <typename View>
bool RunRuleRows(std::span<const RuleRow<View>> rows, const View& v, RaisedPotDecision& decision) {
  for (const RuleRow<View>& row : rows) {
    if (!RowAppliesTo(row.who, v.f.personality) || !row.holds(v)) continue;
    ApplyRowAct(row.act, row.size, v.f, decision);
    if (row.plan != nullptr) WritePlan(row.plan);
    if (row.note != nullptr) WriteNote(row.note);
    return true;
  }
  return false;
}

}  // namespace velmora
