// How the raised-pot procedures run the made-hand grid: their sections write into the draft
// decision, so the grid hands each section the view and the decision together.
//
//   constexpr RaisedPotSections<V> kSections{
//       .highCard = Section<V, NoPair>, .overpair = Section<V, Overpair>, ...};
//   PlayMadeHandSection(kSections, v, d);
#pragma once

#include <string_view>

#include "ai/common/decision_boundary.h"
#include "ai/common/made_hand_sections.h"
#include "ai/postflop/raised_frame/raised_pot_frame.h"

namespace velmora {

template <class View>
struct SectionCall {
  const View& v;
  RaisedPotDecision& d;
};

template <class View>
using RaisedPotSections = MadeHandSections<SectionCall<View>, void>;

// A section of the grid that plays `Play(view, decision)`.
template <class View, auto Play>
void Section(const SectionCall<View>& c) {
  Play(c.v, c.d);
}

// A category the evaluator never gives: a developer stop, then a fold.
inline void FoldOutsideCategories(std::string_view procedure, RaisedPotDecision& d) {
  DeveloperStop(procedure, "a hand category outside 0 to 8");
  Fold(d);
}

// Plays the section of the seat's category; one pair by where it stands against the top card.
template <class View>
void PlayMadeHandSection(const RaisedPotSections<View>& s, const View& v, RaisedPotDecision& d) {
  RunMadeHandSection(s, v.category, v.pairRank, v.boardRank[1], SectionCall<View>{v, d});
}

}  // namespace velmora
