// The two advisors' rule groups, in the order their rule lists give them.
#pragma once

#include <span>

#include "guide/advice_rows.h"

namespace velmora {

// Suited hands: groups 1 to 17 (the walk starts in group 1) and groups 18 to 27 (one
// ordinary raise).
std::span<const AdviceGroup> SuitedAdviceGroups();
std::span<const AdviceGroup> SuitedAdviceGroupsFacingOneRaise();

// Unsuited hands and pairs: the branch selection and branches A to E, and branch F (one
// ordinary raise). The walk starts in kOffsuitEntry.
enum OffsuitGroup : int32_t {
  kOffsuitEntry = 1,
  kBranchShortStack,     // A
  kBranchThreeRaises,    // B
  kBranchTwoRaises,      // C
  kBranchBigRaise,       // D
  kBranchUnraised,       // E
  kListNobodyIn,         // E1
  kListLimpersIn,        // E2
  kBranchOneRaise,       // F
  kListAllInRaise,       // F1
  kListStealSituation,   // F2
  kListFacingRaise,      // F3
  kListFacingRaiseCrowd  // F3-crowd
};
std::span<const AdviceGroup> OffsuitAdviceGroups();
std::span<const AdviceGroup> OffsuitAdviceGroupsFacingOneRaise();

}  // namespace velmora
