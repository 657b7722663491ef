#include "ai/headsup/facing_raises_decisions.h"
#include "ai/headsup/flop_vs_raise/flop_vs_raise_rules.h"

namespace velmora {

namespace {

bool OnePair(RaisePlay& play) {
  const HeadsUpRaiseTerms& t = play.t;
  if (t.pairRank > t.topRank) return FlopOverpair(play);
  if (t.pairRank == t.topRank) return FlopTopPair(play);
  return FlopBelowTopPair(play);
}

bool MadeHand(RaisePlay& play) {
  switch (play.t.madeHandCategory) {
    case 0:
      return FlopHighCard(play);
    case 1:
      return OnePair(play);
    case 2:
      return FlopTwoPair(play);
    case 3:
      return FlopThreeOfAKind(play);
    case 4:
      return FlopStraight(play);
    case 5:
      return FlopFlush(play);
    case 6:
    case 7:
    case 8:
      return FlopFullHouseAndBetter(play);
    default:
      return play.Fold();
  }
}

}  // namespace

void FlopVsRaiseRules(const HeadsUpRaiseTerms& t, DraftDecision& d) {
  RaisePlay play(t, d);
  if (!FlopDrawsAndReads(play)) MadeHand(play);
}

void DecideHeadsUpFlopVsRaise() {
  RunHeadsUpRaiseDecision(RaisesFaced::kOne, FlopVsRaiseRules);
}

}  // namespace velmora
