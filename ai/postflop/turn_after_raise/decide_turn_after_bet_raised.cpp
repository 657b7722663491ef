/*
 * Builds the turn rules for a raised bet and hands them, with freshly read turn terms, to
 * DecideAfterBetRaised. The rules hold the special plays, the short-handed path and one function
 * per made-hand class, and quads and straight flush share one function.
 */
#include "ai/postflop/after_one_raise_decisions.h"
#include "ai/postflop/flop_after_raise/after_raise_decision.h"
#include "ai/postflop/turn_after_raise/turn_sections.h"

namespace velmora {

void DecideTurnAfterBetRaised() {
  // Being static constexpr, the table is built once and shared by every call.
  static constexpr AfterRaiseRules<TurnRaisedTerms> kTurn{
      .specialPlays = DecideByTurnSpecialPlays,
      .shortHanded = DecideTurnShortHanded,
      .madeHands =
          {
              .highCard = DecideTurnNoPair,
              .overpair = DecideTurnOverpair,
              .topPair = DecideTurnTopPair,
              .lowerPair = DecideTurnBelowTopPair,
              .twoPair = DecideTurnTwoPair,
              .trips = DecideTurnSet,
              .straight = DecideTurnStraight,
              .flush = DecideTurnFlush,
              .fullHouse = DecideTurnFullHouse,
              .quads = DecideTurnQuadsAndStraightFlush,
              .straightFlush = DecideTurnQuadsAndStraightFlush,
          },
  };
  DecideAfterBetRaised(ReadTurnRaisedTerms(), kTurn);
}

}  // namespace velmora
