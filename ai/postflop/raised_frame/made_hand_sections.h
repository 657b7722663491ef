// How the raised-pot procedures pick the section that plays the seat's made hand.
#pragma once

#include <array>
#include <string_view>

#include "ai/common/decision_boundary.h"
#include "ai/postflop/raised_frame/raised_pot_frame.h"

namespace velmora {

template <typename View>
using MadeHandSection = void (*)(const View&, RaisedPotDecision&);

// One pair plays the section of where it stands against the top board card.
template <typename View>
void PlayOnePair(const View& v, RaisedPotDecision& d, MadeHandSection<View> overpair,
                 MadeHandSection<View> topPair, MadeHandSection<View> lowerPair) {
  if (v.pairRank > v.boardRank[1]) return overpair(v, d);
  if (v.pairRank == v.boardRank[1]) return topPair(v, d);
  lowerPair(v, d);
}

// Plays the section of the seat's category, from no pair (0) to a straight flush (8). The
// evaluator gives no other: a value beyond them is a developer stop, then a fold.
template <typename View>
void PlayCategorySection(const View& v, RaisedPotDecision& d,
                         const std::array<MadeHandSection<View>, 9>& sections,
                         std::string_view procedure) {
  if (v.category < 0 || v.category > 8) {
    DeveloperStop(procedure, "a hand category outside 0 to 8");
    return Fold(d);
  }
  sections[static_cast<size_t>(v.category)](v, d);
}

}  // namespace velmora
