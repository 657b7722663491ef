// The turn of a hand dealt to three or more when the round already holds two or more raises.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/facing_raises_decisions.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/raised_frame/made_hand_sections.h"
#include "ai/postflop/turn_vs_multi_raise/turn_multi_raise_view.h"

namespace velmora {

namespace {

using V = TurnMultiRaiseView;

// A board value above 209 and below 300, four of a suit, a four-card run with boardRank[3] of 7 or
// more, or gutshotRank above 10 count at any raise count; past two raises a board value above 200
// and below 300, or from 109 to below 200, also counts. withHighCards only adds threeHigh, and
// only with more than two raises while flopChecked is false.
bool MultiRaiseDanger(const V& v, bool withHighCards) {
  const int32_t raises = v.postflopRaises;
  return (v.boardValue > 209 && v.boardValue < 300) || v.maxSuitCount == 4 ||
         (v.longestRun == 4 && v.boardRank[3] >= 7) || v.gutshotRank > 10 ||
         (withHighCards && v.threeHigh && raises > 2 && !v.flopChecked) ||
         (v.boardValue > 200 && v.boardValue < 300 && raises > 2) ||
         (v.boardValue >= 109 && v.boardValue < 200 && raises > 2);
}

// A 2-3-4-5 board: anyone may hold the ace.
bool WheelBoard(const RaisedPotFrame& frame, RaisedPotDecision& d) {
  // It gets only the frame, so it builds its own view. It stands aside unless the board value is
  // below 100, boardRank[1] is 5 and the run is four long, and it also stands aside for a hand
  // value of 200 or more with at least 0.65 committed; everything else folds.
  const V v = ReadTurnMultiRaise(frame);
  if (!(v.boardValue < 100 && v.boardRank[1] == 5 && v.longestRun == 4)) return false;
  if (v.ownHandValue >= 200 && v.committed >= 0.65) return false;
  return FoldWithNote(kWheelBoardFoldNote, d);
}

bool BothDraws(const V& v, RaisedPotDecision& d) {
  if (!v.BothGoodDrawsIntoBigPot()) return false;
  AllIn(v.f, d);
  WriteNote(
      ": Special semi-bluffing all-in with BOTH a FLUSH AND STRAIGHT DRAW amind a myriad of "
      "raises (34256).");
  return true;
}

bool RockFold(const V& v, RaisedPotDecision& d) {
  // Only a table1 seat that isn't Aggressive, has gene 0 and was dealt in with six or more takes
  // this fold.
  if (!v.table1 || v.Is("Aggressive") || v.gene != 0 || v.dealtIn < 6) {
    return false;
  }
  // Folds below 100 plus boardRank[1] (111 when it is 11), or below 200 once the hand total passes
  // 40 big blinds.
  if (!(v.ownHandValue < 100 + v.boardRank[1] || (v.ownHandValue < 200 && v.HandTotalAboveBB(40))))
    return false;
  Fold(d);
  WriteNote(": Special: Rock player folding less than top pair to any bet into us (67117).");
  return true;
}

// One or two pair when few were dealt in.
bool ShortTable(const V& v, RaisedPotDecision& d) {
  // Returning false passes the hand on to the made-hand sections; this path needs no Dead Money
  // mark, fewer than five dealt in and a hand value above 100 and below 300.
  if (v.Is("Dead Money") || v.dealtIn >= 5 || !(v.ownHandValue > 100 && v.ownHandValue < 300)) {
    return false;
  }
  const bool headsUp = v.inHand == 2;
  const bool overOneFour = v.OddsAbove(InHundredths(Dec("1.4")));
  // Hand value minus 100 is set against boardRank[1]: 112 gives 12, which beats 10 for the
  // heads-up all-in.
  const int32_t ownPair = static_cast<int32_t>(Int(v.ownHandValue)) - 100;
  if (v.maxSuitCount == 4) {
    Fold(d);
  } else if (v.committed > 0.8 && v.f.humanIsLastAggressor &&
             (v.f.goodDraw || (v.ownHandValue >= 113 && v.gutshotDraw))) {
    AllIn(v.f, d);
    WriteNote(
        ": I'm pot-committed on this hand, so going for it against human lead with a draw to "
        "back me up (E76111).");
  } else if ((v.boardValue > 200 && v.boardValue < 300) || v.longestRun == 4 || v.gutshotRank > 0) {
    Fold(d);
  } else if (v.postflopRaises == 2 && overOneFour &&
             (v.ownHandValue > 200 ||
              (v.ownHandValue < 200 && ownPair > v.boardRank[1] && headsUp))) {
    AllIn(v.f, d);
  } else if (v.postflopRaises == 2 && overOneFour && v.f.humanIsLastAggressor &&
             udtHumanProfile.lngHumanRaisesBelowTopPair == 0) {
    Fold(d);
  } else if (v.postflopRaises == 2 && overOneFour && v.ownHandValue < 200 &&
             ownPair == v.boardRank[1] && v.kicker >= 12 && headsUp) {
    Call(v.f, d);
    WritePlan("CheckAndCallMaxPercentile105");
  } else if (v.postflopRaises == 3 && overOneFour && v.ownHandValue > 200 && headsUp) {
    AllIn(v.f, d);
  } else {
    return false;
  }
  return true;
}

// Overpair, top pair and two pair take the view by value, hence OnACopy; trips and straights share
// one section, and anything past a straight flush folds.
constexpr RaisedPotSections<V> kSections{
    .highCard = TurnMultiRaiseNoPair,
    .overpair = OnACopy<V, TurnMultiRaiseOverpair>,
    .topPair = OnACopy<V, TurnMultiRaiseTopPair>,
    .lowerPair = TurnMultiRaiseLowerPair,
    .twoPair = OnACopy<V, TurnMultiRaiseTwoPair>,
    .trips = TurnMultiRaiseSetOrStraight,
    .straight = TurnMultiRaiseSetOrStraight,
    .flush = TurnMultiRaiseFlush,
    .fullHouse = TurnMultiRaiseFullHouse,
    .quads = TurnMultiRaiseFourOfAKind,
    .straightFlush = TurnMultiRaiseStraightFlush,
    .beyond = [](const V&, RaisedPotDecision& d) { Fold(d); },
};

bool TurnMultiRaiseRules(const RaisedPotFrame& frame, RaisedPotDecision& d) {
  const V v = ReadTurnMultiRaise(frame);
  // The first special case that acts ends the turn; the function returns true even when the
  // sections decide.
  if (BothDraws(v, d) || RockFold(v, d) || ShortTable(v, d)) return true;
  PlayMadeHandSection(kSections, v, d);
  return true;
}

}  // namespace

TurnMultiRaiseView ReadTurnMultiRaise(const RaisedPotFrame& frame) {
  V v{ReadMultiRaise(frame)};
  v.danger = MultiRaiseDanger(v, true);
  v.dangerBesidesHighCards = MultiRaiseDanger(v, false);
  v.scareBoard = (v.maxSuitCount >= 3 && !frame.goodFlushDraw) ||
                 (v.longestRun >= 3 && v.boardRank[3] >= 7 && !frame.goodStraightDraw);
  return v;
}

void DecideTurnVsMultiRaise() {
  RunRaisedPotDecision(RaisedPotProcedure::kTurnVsMultiRaise,
                       {.beforePlan = WheelBoard, .main = TurnMultiRaiseRules});
}

}  // namespace velmora
