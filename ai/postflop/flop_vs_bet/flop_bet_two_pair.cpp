// Two pair facing a flop bet, with top pair or two lower pair: the tolerance override with a
// strong draw, the lay-downs, the raises that charge draws and the last call-or-raise.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_vs_bet/flop_bet_sections.h"
#include "core/table_state.h"

namespace velmora::flop_vs_bet {

namespace {

// Each side of the branch: its tolerance, its override note, its Dead Money raise, its
// lay-down and the divisor of its last call.
struct TwoPairSide {
  ToleranceBranch tolerance;
  const char* overrideNote;
  SizeWord deadMoneyRaise;
  int64_t layDownRatioAbove;  // bet ratio in hundredths
  int64_t layDownOddsBelow;   // pot odds in hundredths
  // The lay-down needs CommitmentRatio below this share.
  double committedBelow;
  int32_t stackAbove;  // big blinds
  // With 2/3 and a tolerance of 18 big blinds, the last call takes any to-call above 12 big
  // blinds.
  int32_t lastCallN;   // the last call when the to-call is above tolerance x n / d
  int32_t lastCallD;
  int32_t raiseRoll;  // the last raise when the roll is at most this
};

// Top-pair side: folds only to a bet ratio above 1.35 with pot odds below 2.5, commitment below
// 0.65 and more than 18 big blinds. It calls last above 2/3 of tolerance, else raises on a roll of
// 90 or less.
constexpr TwoPairSide kWithTopPair{
    ToleranceBranch::kTwoPairWithTopPair,
    "Tolerance OVERRIDE ... I Have two pair (with top pair), AND I have a GOOD Flush/Straight "
    "DRAW (23145), so I couldn't fold it to tolerance.",
    SizeWord::kMedium,
    H("1.35"),
    H("2.5"),
    0.65,
    18,
    2,
    3,
    90};

// Lower-pairs side: folds more readily, to a bet ratio above 1.25 with odds below 3, commitment
// below 0.7 and more than 15 big blinds. It calls last above 10/18 of tolerance and raises on a
// roll of 95 or less.
constexpr TwoPairSide kLowerPairs{
    ToleranceBranch::kTwoPair,
    "Tolerance OVERRIDE ... I Have two pair (two lower pair), AND I have a GOOD Flush/Straight "
    "DRAW (12230), so I couldn't fold it to tolerance.",
    SizeWord::kSmallBluff,
    H("1.25"),
    H("3"),
    0.7,
    15,
    10,
    18,
    95};

// True when one draw is absent from our hand: a two-suited board without our flush draw, or a
// two-card run or twoHigh board without our straight draw. Callers then raise kKillDraws.
bool AntiDrawBoard(const FlopBetView& v) {
  return (v.maxSuitCount == 2 && !v.c.draws.flush) || (v.longestRun == 2 && !v.c.draws.straight) ||
         (v.twoHigh && !v.c.draws.straight);
}

bool PairedBoard(const FlopBetView& v) {
  return v.boardValue > 100 && v.boardValue < 200;
}

// False on any other board, so the caller's ladder goes on. An aggressive player with a pot of 24+
// big blinds pushes; anyone else raises medium.
bool DrawHeavyPlay(const FlopBetView& v) {
  if (!DrawHeavyBoard(v)) return false;
  return v.aggressive && v.PotAtLeast(24) ? AllIn(v) : Raise(v, SizeWord::kMedium);
}

// Fold() comes last, so with && short-circuiting it only runs once every clause holds. The
// exception is the dry-board test, which forbids the lay-down.
bool LayDown(const FlopBetView& v, const TwoPairSide& side, int32_t tolerance, bool exception) {
  return v.betRatioHundredths > side.layDownRatioAbove && OverTolerance(v, tolerance) &&
         !exception && v.c.potOddsHundredths < side.layDownOddsBelow && !v.c.draws.Any() &&
         CommitmentRatio() < side.committedBelow && v.c.stackInBigBlinds > side.stackAbove &&
         Fold();
}

// A board value of at most 109 or at least 300, not three of a suit, not threeHigh, at most
// maxEntered entrants and a preflop raise. needsUser also asks for the user in the hand.
bool DryBoardWithRaisers(const FlopBetView& v, int32_t maxEntered, bool needsUser) {
  return (v.boardValue <= 109 || v.boardValue >= 300) && v.maxSuitCount != 3 && !v.threeHigh &&
         v.entered <= maxEntered && v.preflopRaises >= 1 && (!needsUser || v.c.humanInHand);
}

// Order matters: the lay-down and the high-board-pair fold come before any call or raise.
// StackUpSteps may answer false, which hands the decision back to TwoPair's last call.
bool WithTopPairMiddle(const FlopBetView& v, int32_t tolerance) {
  if (LayDown(v, kWithTopPair, tolerance, DryBoardWithRaisers(v, 2, false))) return true;
  if (HighBoardPair(v) && v.CallVs(Dec("18")) > 0 && v.entered > 1) return Fold();
  if (DrawHeavyPlay(v)) return true;
  if (PairedBoard(v) && v.CallVs(Dec("10.5")) > 0 && v.preflopRaises > 1 && v.boardRank[1] < 13) {
    return Call(v);
  }
  if (HighBoardPair(v)) return Call(v);
  if (AntiDrawBoard(v)) return Raise(v, SizeWord::kKillDraws);
  return StackUpSteps(v, 90, false);
}

// Unlike the top-pair ladder, paired boards are checked before DrawHeavyPlay. Its last step only
// pushes at 10 big blinds or less; otherwise it answers false.
bool LowerPairsMiddle(const FlopBetView& v, int32_t tolerance) {
  if (LayDown(v, kLowerPairs, tolerance, DryBoardWithRaisers(v, 1, true))) return true;
  if (HighBoardPair(v) && v.CallVs(Dec("14")) > 0 && v.entered > 1) return Fold();
  if (PairedBoard(v) && v.CallVs(Dec("10.5")) > 0 &&
      (v.boardRank[1] == 14 || v.preflopRaises > 1)) {
    return Call(v);
  }
  if (HighBoardPair(v)) return Call(v);
  if (DrawHeavyPlay(v)) return true;
  if (AntiDrawBoard(v)) return Raise(v, SizeWord::kKillDraws);
  return v.c.stackInBigBlinds <= 10 && AllIn(v);
}

}  // namespace

// Only when the user leads, there was more than one preflop raise and he made the last of them.
// Otherwise false.
bool StackUpSteps(const FlopBetView& v, int32_t aggressivePush, bool thenCall) {
  if (!(v.c.humanHoldsLead && v.preflopRaises > 1 && v.c.humanMadeLastPreflopRaise)) {
    return false;
  }
  if (v.aggressive && v.CallVs(Dec("8")) >= 0 && v.PotAtLeast(24) && Roll() <= aggressivePush) {
    return AllIn(v);
  }
  // CallVs(...) >= 0 means the to-call is at least 12 big blinds, compared exactly.
  if (v.CallVs(Dec("12")) >= 0 && v.boardRank[1] <= 8 && v.PotAtLeast(24) && GeneRoll(v)) {
    return AllIn(v);
  }
  // Without thenCall, or with a to-call under 12 big blinds at pot odds above 2, this gives up.
  // Otherwise a gene roll decides the call, and a failed roll answers false.
  if (!thenCall || (v.CallVs(Dec("12")) < 0 && v.c.potOddsHundredths > H("2"))) return false;
  return GeneRoll(v) && Call(v);
}

bool TwoPair(const FlopBetView& v) {
  // The side is picked by whether the rank of hole card index 1 equals boardRank[1]. Equal picks
  // kWithTopPair.
  const int32_t higherHoleRank =
      udtCards.at(static_cast<size_t>(v.Seat().lngHoleCards.at(1))).lngRank;
  const TwoPairSide& side = higherHoleRank == v.boardRank[1] ? kWithTopPair : kLowerPairs;
  const int32_t tolerance = CallTolerance(v, side.tolerance);
  // The tolerance override runs before any lay-down. It pushes when the board value is below 110,
  // the bet ratio is above 1.25, the bet is over tolerance and there is a draw or 12+ outs.
  if (v.boardValue < 110 && v.betRatioHundredths > H("1.25") && OverTolerance(v, tolerance) &&
      (v.c.draws.Any() || v.outs >= 12)) {
    return AllIn(v, side.overrideNote);
  }
  if (v.deadMoney) {
    // Dead Money calls when the to-call is at least half the tolerance. With a tolerance of 20 and
    // a 100 big blind, that is any to-call of 1000 or more; below that a roll at most the gene
    // raises.
    if (v.CallAtLeastShare(tolerance, 1, 2)) return Call(v);
    return Roll() > v.gene ? Call(v) : Raise(v, side.deadMoneyRaise);
  }
  const bool middle =
      &side == &kWithTopPair ? WithTopPairMiddle(v, tolerance) : LowerPairsMiddle(v, tolerance);
  if (middle) return true;
  // Example for lower pairs, tolerance 18 and big blind 100: toCall x 18 must exceed 18 x 100 x
  // 10, so any to-call above 1000 calls.
  if (v.CallAboveShare(tolerance, side.lastCallN, side.lastCallD)) return Call(v);
  const int32_t roll = Roll();
  return v.aggressive || roll <= side.raiseRoll ? Raise(v, SizeWord::kMedium) : Call(v);
}

}  // namespace velmora::flop_vs_bet
