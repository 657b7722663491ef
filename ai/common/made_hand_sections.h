// The made-hand grid of a street: which section of rules runs for the acting seat's hand
// category. Every street that splits its rules by category fills one table of sections and
// runs it here, so the order of categories and the one-pair split live in one place.
//
//   constexpr MadeHandSections<RiverView, Step> kSections{
//       .highCard = HighCard, .overpair = Overpair, .topPair = TopPair, ...};
//   return RunMadeHandSection(kSections, v.category, v.pairRank, v.boardRank[1], v);
//
// Where several categories share a section, name it in each entry; where a section needs more
// than the view, a captureless lambda adapts it. Sections that fill a draft decision take it as
// an extra argument: MadeHandSections<Terms, void, DraftDecision&>.
#pragma once

#include <cstdint>
#include <type_traits>

namespace velmora {

template <class View, class Result, class... Extra>
struct MadeHandSections {
  using Section = Result (*)(const View&, Extra...);
  Section highCard = nullptr;  // category 0
  // Category 1, by the pair's rank against the board's top rank.
  Section overpair = nullptr;
  Section topPair = nullptr;
  Section lowerPair = nullptr;
  Section twoPair = nullptr;        // 2
  Section trips = nullptr;          // 3: a set or three of a kind
  Section straight = nullptr;       // 4
  Section flush = nullptr;          // 5
  Section fullHouse = nullptr;      // 6
  Section quads = nullptr;          // 7
  Section straightFlush = nullptr;  // 8
  Section beyond = nullptr;         // any other code; empty where the caller has handled them
};

// A category the evaluator gives: high card (0) to straight flush (8).
constexpr bool IsMadeHandCategory(int32_t category) {
  return category >= 0 && category <= 8;
}

// Runs the section of `category` (Int(own hand value / 100)); for one pair, `pairRank` against
// `topRank` picks the overpair, top-pair or lower-pair section.
template <class View, class Result, class... Extra>
Result RunMadeHandSection(const MadeHandSections<View, Result, Extra...>& s, int32_t category,
                          int32_t pairRank, int32_t topRank, const View& v,
                          std::type_identity_t<Extra>... extra) {
  switch (category) {
    case 0:
      return s.highCard(v, extra...);
    case 1:
      if (pairRank > topRank) return s.overpair(v, extra...);
      return pairRank == topRank ? s.topPair(v, extra...) : s.lowerPair(v, extra...);
    case 2:
      return s.twoPair(v, extra...);
    case 3:
      return s.trips(v, extra...);
    case 4:
      return s.straight(v, extra...);
    case 5:
      return s.flush(v, extra...);
    case 6:
      return s.fullHouse(v, extra...);
    case 7:
      return s.quads(v, extra...);
    case 8:
      return s.straightFlush(v, extra...);
    default:
      return s.beyond(v, extra...);
  }
}

}  // namespace velmora
