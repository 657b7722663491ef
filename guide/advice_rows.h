// The advisors' rule groups as data: a group is a list of rows tried from the top, and the
// first row whose condition holds either ends the advice in a leaf or continues in another
// group. A short interpreter walks them.
#pragma once

#include <cstdint>
#include <span>

#include "guide/guide_facts.h"
#include "guide/guide_verdict.h"

namespace velmora {

// Where a row leads: a leaf (a verdict and the text range first to last), another group, or
// the "no advice" end (no verdict, no text, no draw).
struct AdviceOutcome {
  enum class Kind { Leaf, Group, NoAdvice };
  Kind kind = Kind::NoAdvice;
  Verdict verdict = Verdict::None;
  int32_t first = 0;
  int32_t last = 0;
  int32_t group = 0;
};

constexpr AdviceOutcome Greenlight(int32_t first, int32_t last) {
  return {AdviceOutcome::Kind::Leaf, Verdict::Greenlight, first, last, 0};
}
constexpr AdviceOutcome Greenlight(int32_t only) {
  return Greenlight(only, only);
}
constexpr AdviceOutcome Optional(int32_t first, int32_t last) {
  return {AdviceOutcome::Kind::Leaf, Verdict::Optional, first, last, 0};
}
constexpr AdviceOutcome Optional(int32_t only) {
  return Optional(only, only);
}
constexpr AdviceOutcome Redlight(int32_t first, int32_t last) {
  return {AdviceOutcome::Kind::Leaf, Verdict::Redlight, first, last, 0};
}
constexpr AdviceOutcome Redlight(int32_t only) {
  return Redlight(only, only);
}
constexpr AdviceOutcome GoTo(int32_t group) {
  return {AdviceOutcome::Kind::Group, Verdict::None, 0, 0, group};
}
constexpr AdviceOutcome NoAdvice() {
  return {};
}

using AdviceCondition = bool (*)(const GuideFacts&);

// `rule` is the row's number within its group as the rule lists number it.
struct AdviceRow {
  const char* rule;
  AdviceCondition holds;
  AdviceOutcome outcome;
};

struct AdviceGroup {
  int32_t number;
  std::span<const AdviceRow> rows;
};

// The leaf (or the "no advice" end) that the walk from `start` reaches. A group whose rows
// all fail, or a jump to a group that does not exist, is an error (RuntimeError).
AdviceOutcome WalkAdviceGroups(std::span<const AdviceGroup> groups, int32_t start,
                               const GuideFacts& facts);

// Always holds: the "otherwise" of a group.
inline bool Otherwise(const GuideFacts&) {
  return true;
}

}  // namespace velmora
