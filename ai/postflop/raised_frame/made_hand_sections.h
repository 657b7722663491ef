// How the raised-pot procedures run the made-hand grid: each section writes into the draft
// decision it is handed with the view.
//
//   constexpr RaisedPotSections<V> kSections{.highCard = NoPair, .overpair = Overpair, ...};
//   PlayMadeHandSection(kSections, v, d);
#pragma once

#include <string_view>

#include "ai/common/decision_boundary.h"
#include "ai/common/made_hand_sections.h"
#include "ai/postflop/raised_frame/raised_pot_frame.h"

namespace velmora {

template <class View>
using RaisedPotSections = MadeHandSections<View, void, RaisedPotDecision&>;

// A section that works on its own copy of the view: it sets the tolerance as it goes.
template <class View, void (*Play)(View, RaisedPotDecision&)>
void OnACopy(const View& v, RaisedPotDecision& d) {
  Play(v, d);
}

// A category the evaluator never gives: a developer stop, then a fold.
inline void FoldOutsideCategories(std::string_view procedure, RaisedPotDecision& d) {
  DeveloperStop(procedure, "a hand category outside 0 to 8");
  Fold(d);
}

// Plays the section of the seat's category; one pair by where it stands against the top card.
template <class View>
void PlayMadeHandSection(const RaisedPotSections<View>& s, const View& v, RaisedPotDecision& d) {
  RunMadeHandSection(s, v.category, v.pairRank, v.boardRank[1], v, d);
}

}  // namespace velmora
