/*
 * Runs the heads-up flop when one raise is faced. DecideHeadsUpFlopVsRaise passes FlopVsRaiseRules
 * to RunHeadsUpRaiseDecision, which calls it with the terms and the draft decision. The rules wrap
 * both in one RaisePlay and first try the special draw and read plays. Only when none of them
 * acted do they fall back on the grid by hand category.
 */
#include "ai/headsup/facing_raises_decisions.h"
#include "ai/headsup/flop_vs_raise/flop_vs_raise_rules.h"

namespace velmora {

namespace {

bool OnePair(RaisePlay& play) {
  const HeadsUpRaiseTerms& t = play.t;
  // boardRank[1] splits one pair three ways: above it is an overpair, equal to it is top pair, and
  // below it goes to the below-top-pair play.
  if (t.pairRank > t.boardRank[1]) return FlopOverpair(play);
  if (t.pairRank == t.boardRank[1]) return FlopTopPair(play);
  return FlopBelowTopPair(play);
}

const PlaysByCategory kFlopPlays{FlopHighCard,
                                 OnePair,
                                 FlopTwoPair,
                                 FlopThreeOfAKind,
                                 FlopStraight,
                                 FlopFlush,
                                 FlopFullHouseAndBetter,
                                 FlopFullHouseAndBetter,
                                 FlopFullHouseAndBetter};

}  // namespace

void FlopVsRaiseRules(const HeadsUpRaiseTerms& t, DraftDecision& d) {
  RaisePlay play(t, d);
  if (!FlopDrawsAndReads(play)) PlayByCategory(play, kFlopPlays);
}

void DecideHeadsUpFlopVsRaise() {
  RunHeadsUpRaiseDecision(RaisesFaced::kOne, FlopVsRaiseRules);
}

}  // namespace velmora
