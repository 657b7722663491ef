/*
 * Builds the flop's rule table once, as a constant, and runs the shared after-raise driver on
 * freshly read flop terms at each call.
 */
#include "ai/postflop/after_one_raise_decisions.h"
#include "ai/postflop/flop_after_raise/after_raise_decision.h"
#include "ai/postflop/flop_after_raise/flop_sections.h"

namespace velmora {

void DecideFlopAfterBetRaised() {
  // A full house, quads and a straight flush all run the same section.
  static constexpr AfterRaiseRules<FlopRaisedTerms> kFlop{
      .specialPlays = DecideBySpecialPlays,
      .shortHanded = DecideShortHanded,
      .madeHands =
          {
              .highCard = DecideHighCard,
              .overpair = DecideOverpair,
              .topPair = DecideTopPair,
              .lowerPair = DecideBelowTopPair,
              .twoPair = DecideTwoPair,
              .trips = DecideThreeOfAKind,
              .straight = DecideStraight,
              .flush = DecideFlush,
              .fullHouse = DecideFullHouseAndBetter,
              .quads = DecideFullHouseAndBetter,
              .straightFlush = DecideFullHouseAndBetter,
          },
  };
  DecideAfterBetRaised(ReadFlopRaisedTerms(), kFlop);
}

}  // namespace velmora
