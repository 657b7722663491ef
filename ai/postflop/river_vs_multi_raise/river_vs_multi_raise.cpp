// The river of a hand dealt to three or more when the round already holds two or more raises.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/facing_raises_decisions.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/raised_frame/made_hand_sections.h"
#include "ai/postflop/raised_frame/river_plays.h"
#include "ai/postflop/river_vs_multi_raise/river_multi_raise_view.h"

namespace velmora {

namespace {

using V = RiverMultiRaiseView;

// Five of a suit on the board: anything below a flush splits at best.
bool FiveFlushBoard(const RaisedPotFrame&, RaisedPotDecision& d) {
  // Registered below as the beforeEarlyActions hook, so a fold made here settles the hand before
  // the river rules in RiverMultiRaiseRules are read.
  return FoldBelowFiveFlushBoard(d, "5F:025");
}

bool RockFold(const V& v, RaisedPotDecision& d) {
  // The 40 passed here is a different threshold from the 25 that the single-raise river rules pass
  // to the same helper.
  return RockFoldsBelowTopPair(
      v, 40, ": Special: Rock player folding less than top pair to any bet into us (60098).", d);
}

// One or two pair when few were dealt in.
bool ShortHanded(const V& v, RaisedPotDecision& d) {
  // The block applies only with no dead money, at most four dealt in, and an own hand value
  // strictly between 100 and 300. Returning false lets the made-hand sections decide instead.
  if (v.deadMoney || v.dealtIn > 4 || !(v.ownHandValue > 100 && v.ownHandValue < 300)) return false;
  const bool headsUp = v.inHand == 2;
  const bool overOneFour = v.OddsAbove(InHundredths(Dec("1.4")));
  // Counts as an overpair only for one pair (value below 200) ranked above the top board card,
  // e.g. queens (12) over a jack-high board (11).
  const bool overpair = v.ownHandValue < 200 && v.pairRank > v.boardRank[1];
  // The branches are tested top to bottom, and the first one that matches acts. A four-flush board
  // folds before any price or raise count is looked at.
  if (v.maxSuitCount >= 4) {
    Fold(d);
  } else if (v.ownHandValue >= 113 && v.f.humanIsLastAggressor && v.committed > 0.8) {
    Call(v.f, d);
  } else if ((v.boardValue > 200 && v.boardValue < 300) || v.longestRun >= 4 || v.gutshotRank > 0) {
    Fold(d);
  } else if (v.postflopRaises == 2 && overOneFour &&
             (v.ownHandValue > 200 || (overpair && headsUp))) {
    // With two raises and a price above 1.4, two pair or better, or an overpair heads-up, goes all
    // in.
    AllIn(v.f, d);
  } else if (v.postflopRaises == 2 && overOneFour && v.f.humanIsLastAggressor &&
             udtHumanProfile.lngHumanRaisesBelowTopPair == 0) {
    Fold(d);
  } else if (v.postflopRaises == 2 && overOneFour && v.ownHandValue < 200 &&
             v.pairRank == v.boardRank[1] && v.kicker >= 12 && headsUp) {
    Call(v.f, d);
    // The call is paired with a written plan, which the other branches do not leave.
    WritePlan("CheckAndCallMaxPercentile105");
  } else if (v.postflopRaises == 3 && overOneFour && v.ownHandValue > 200 && headsUp) {
    AllIn(v.f, d);
  } else if (v.postflopRaises == 3 && overOneFour && overpair && headsUp) {
    Call(v.f, d);
  } else {
    // No branch matched, so nothing was decided and the caller goes on to the sections.
    return false;
  }
  return true;
}

// The one-pair entries and the two-pair/trips entries go through OnACopy wrappers, while the
// stronger hands take the view directly.
constexpr RaisedPotSections<V> kSections{
    .highCard = [](const V&, RaisedPotDecision& d) { Fold(d); },  // no pair folds for everyone
    .overpair = OnACopy<V, RiverMultiRaiseOnePair>,
    .topPair = OnACopy<V, RiverMultiRaiseOnePair>,
    .lowerPair = OnACopy<V, RiverMultiRaiseOnePair>,
    .twoPair = OnACopy<V, RiverMultiRaiseTwoPairOrSet>,
    .trips = OnACopy<V, RiverMultiRaiseTwoPairOrSet>,
    .straight = RiverMultiRaiseStraight,
    .flush = RiverMultiRaiseFlush,
    .fullHouse = RiverMultiRaiseFullHouse,
    .quads = RiverMultiRaiseFourOfAKind,
    .straightFlush = RiverMultiRaiseStraightFlush,
    .beyond = [](const V&,
                 RaisedPotDecision& d) { FoldOutsideCategories("DecideRiverVsMultiRaise", d); },
};

bool RiverMultiRaiseRules(const RaisedPotFrame& frame, RaisedPotDecision& d) {
  const V v = ReadRiverMultiRaise(frame);
  // The || stops at the first helper that decides, so ShortHanded runs only when the rock fold did
  // not act.
  if (RockFold(v, d) || ShortHanded(v, d)) return true;
  PlayMadeHandSection(kSections, v, d);
  // Always reports a decision, because the sections give every hand category a play, including the
  // beyond entry.
  return true;
}

}  // namespace

RiverMultiRaiseView ReadRiverMultiRaise(const RaisedPotFrame& frame) {
  // The multi-raise view is built straight from the shared multi-raise reading, with no river-only
  // fields added.
  return V{ReadMultiRaise(frame)};
}

void DecideRiverVsMultiRaise() {
  // The five-flush check is the early hook and the rule set is the main step, both run by the
  // shared raised-pot driver.
  RunRaisedPotDecision(RaisedPotProcedure::kRiverVsMultiRaise,
                       {.beforeEarlyActions = FiveFlushBoard, .main = RiverMultiRaiseRules});
}

}  // namespace velmora
