// The special plays of the flop facing two or more raises: the big draws, the rock's fold and
// the short-handed plays.
#include "ai/postflop/flop_vs_multi_raise/flop_multi_raise_sections.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

using V = FlopMultiRaiseView;

bool FlushAndStraightDraw(const V& v, RaisedPotDecision& d) {
  if (!v.BothGoodDrawsIntoBigPot()) return false;
  // The pot and draw conditions live entirely in BothGoodDrawsIntoBigPot.
  AllIn(v.f, d);
  WriteNote(
      ": Special semi-bluffing all-in with BOTH a FLUSH AND STRAIGHT DRAW amind a myriad of "
      "raises (34436).");
  return true;
}

bool SemiBluffTheHuman(const V& v, RaisedPotDecision& d) {
  // The pot-odds floor is 2.0 in cash games and 2.5 otherwise. weakAndCheap blocks a
  // non-Aggressive player with no pair facing odds below it.
  const int64_t oddsFloor = v.cashGame ? InHundredths(Dec("2.0")) : InHundredths(Dec("2.5"));
  const bool weakAndCheap = !v.Is("Aggressive") && v.ownHandValue <= 100 && v.OddsBelow(oddsFloor);
  // Needs the user as last aggressor, heads-up, a good draw, and some piece: a pair or two
  // overcards. A hand value of at least 113 or no dangerous preflop raises is also required.
  if (v.Is("Dead Money") || !v.f.humanIsLastAggressor || v.inHand != 2 || !v.f.goodDraw ||
      weakAndCheap || !(v.ownHandValue >= 113 || !v.f.dangerousPreflopRaises) ||
      !(v.ownHandValue > 100 || v.overcards == 2)) {
    return false;
  }
  AllIn(v.f, d);
  WriteNote(
      ": Special semi-bluffing live human all-in with a GOOD draw and some other piece of the "
      "board (33883).");
  return true;
}

bool RockFold(const V& v, RaisedPotDecision& d) {
  // Only a non-Aggressive player on table 1 with a gene of exactly 0 folds here. Six or more must
  // be dealt in and the hand value must be below 113.
  if (v.Is("Aggressive") || !v.table1 || v.gene != 0 || v.dealtIn < 6 || v.ownHandValue >= 113) {
    return false;
  }
  Fold(d);
  WriteNote(": Special: Rock player folding less than KK or top pair to any reraise (69291).");
  return true;
}

// One or two pair when few were dealt in.
bool ShortHanded(const V& v, RaisedPotDecision& d) {
  // Applies only with four or fewer dealt in, holding one or two pair (value between 100 and 300).
  if (v.Is("Dead Money") || v.dealtIn > 4 || !(v.ownHandValue > 100 && v.ownHandValue < 300)) {
    return false;
  }
  const bool headsUp = v.inHand == 2;
  if (v.committed > 0.8 && v.f.humanIsLastAggressor &&
      (v.f.goodDraw || (v.ownHandValue >= 108 && v.gutshotDraw))) {
    AllIn(v.f, d);
    WriteNote(
        ": I'm pot-committed on this hand, so going for it against human lead with a draw to "
        "back me up (E76611).");
    return true;
  }
  // Reads the pair rank from the whole hand value; it is used only where the value is below 200.
  const int32_t ownPair = static_cast<int32_t>(Int(v.ownHandValue)) - 100;
  // Exactly two raises at odds above 1.4. Two pair pushes, as does a pair above boardRank[1]
  // heads-up. A user who has never raised below top pair is folded to, and a top pair with a
  // kicker of 12+ heads-up calls and plans a capped check-call.
  if (v.postflopRaises == 2 && v.OddsAbove(InHundredths(Dec("1.4")))) {
    if (v.ownHandValue > 200 || (v.ownHandValue < 200 && ownPair > v.boardRank[1] && headsUp)) {
      AllIn(v.f, d);
      return true;
    }
    if (v.f.humanIsLastAggressor && udtHumanProfile.lngHumanRaisesBelowTopPair == 0) {
      Fold(d);
      return true;
    }
    if (v.ownHandValue < 200 && ownPair == v.boardRank[1] && v.kicker >= 12 && headsUp) {
      Call(v.f, d);
      WritePlan("CheckAndCallMaxPercentile105");
      return true;
    }
  }
  // After three raises, only two pair heads-up pushes.
  if (v.postflopRaises == 3 && v.OddsAbove(InHundredths(Dec("1.4"))) && v.ownHandValue > 200 &&
      headsUp) {
    AllIn(v.f, d);
    return true;
  }
  return false;
}

}  // namespace

// The first play that acts wins; their order sets priority.
bool FlopMultiRaiseSpecialPlays(const V& v, RaisedPotDecision& d) {
  return FlushAndStraightDraw(v, d) || SemiBluffTheHuman(v, d) || RockFold(v, d) ||
         ShortHanded(v, d);
}

}  // namespace velmora
