// The made-hand grid facing a flop bet: the branch of the seat's own hand, the call tolerance
// of each branch and the high-card branch.
#include <array>
#include <cstdlib>

#include "ai/common/computer_player_frame.h"
#include "ai/common/made_hand_sections.h"
#include "ai/postflop/flop_vs_bet/flop_bet_sections.h"
#include "core/lookup_state.h"
#include "core/table_state.h"

namespace velmora::flop_vs_bet {

namespace {

using B = ToleranceBranch;

// Returns the flat bonus only when draws.Any() holds, and 0 otherwise; callers pass 4, 6 or 8
// depending on the branch.
int32_t GoodDrawBonus(const FlopBetView& v, int32_t bonus) {
  return v.c.draws.Any() ? bonus : 0;
}

// Each out beyond 14 adds one point: 17 outs add 3, and 14 or fewer add nothing.
int32_t ManyOutsBonus(const FlopBetView& v) {
  return v.outs > 14 ? v.outs - 14 : 0;
}

// Each rank above 10 adds one point: a rank of 13 adds 3, and tens or lower add 0.
// TwoPairWithTopPairAdds doubles this.
int32_t HighPairBonus(int32_t rank) {
  return rank > 10 ? rank - 10 : 0;
}

// Holds only for boardValue 101 through 109; HighBoardPair takes over from 110.
bool LowBoardPair(const FlopBetView& v) {
  return v.boardValue > 100 && v.boardValue < 110;
}

// The high-card branch adds the outs halved by HalfEvenQuotient and has no other addition.
int32_t HighCardAdds(const FlopBetView& v) {
  return HalfEvenQuotient(v.outs, 2);
}

int32_t OverpairAdds(const FlopBetView& v) {
  // Only pairs below 12 are penalised, by their distance from 14 plus two per extra entrant. A
  // pair of tens with two entered costs 4 + 2 = 6.
  const int32_t smallPair = v.pairRank < 12 ? std::abs(v.pairRank - 14) + 2 * (v.entered - 1) : 0;
  // The penalty is subtracted. A good draw and a board pair of 101 to 109 each add 6.
  return -smallPair + GoodDrawBonus(v, 6) + (LowBoardPair(v) ? 6 : 0);
}

// A weak kicker with a pair of tens or better raises the tolerance by 10 - kicker.
int32_t TopPairAdds(const FlopBetView& v) {
  // A kicker above 10 adds its excess, so a kicker of 14 adds 4. A kicker of exactly 10, or a low
  // kicker with a pair below 10, adds nothing.
  int32_t kicker = 0;
  if (v.kicker > 10) {
    kicker = v.kicker - 10;
  } else if (v.pairRank >= 10 && v.kicker < 10) {
    kicker = -(v.kicker - 10);
  }
  // This asks for the board pair to rank under the seat's own pair. A board value of 105 against a
  // pairRank of 11 (105 < 111) qualifies.
  const bool lowBoardPairBelowMine =
      LowBoardPair(v) && static_cast<int32_t>(Int(v.boardValue)) < 100 + v.pairRank;
  // Sums the rank bonus, the kicker term, a draw bonus of 4, the outs past 14 and 3 for a lower
  // board pair.
  return HighPairBonus(v.pairRank) + kicker + GoodDrawBonus(v, 4) + ManyOutsBonus(v) +
         (lowBoardPairBelowMine ? 3 : 0);
}

int32_t BelowTopPairAdds(const FlopBetView& v) {
  return HighPairBonus(v.pairRank) + GoodDrawBonus(v, 4) + ManyOutsBonus(v);
}

int32_t TwoPairWithTopPairAdds(const FlopBetView& v) {
  // The rank comes from the seat's second hole card through udtCards and counts twice. A hole card
  // of rank 12 gives 2 × 2 = 4, and 12 with a good draw.
  const int32_t rank = udtCards.at(static_cast<size_t>(v.Seat().lngHoleCards.at(1))).lngRank;
  return 2 * HighPairBonus(rank) + GoodDrawBonus(v, 8);
}

int32_t TwoPairAdds(const FlopBetView& v) {
  return GoodDrawBonus(v, 8);
}

int32_t NoAdds(const FlopBetView&) {
  return 0;
}

// In the order of ToleranceBranch.
struct ToleranceRow {
  // The branch, kept next to its row so the table can be checked against the enum order.
  B branch;
  // A member pointer that picks the base tolerance out of udtTolerances.
  int32_t ToleranceRecord::*start;
  // Computes the branch's addition from the current view.
  int32_t (*additions)(const FlopBetView&);
};

// CallTolerance indexes this array by the enum's numeric value, so row i must hold branch i. The
// high-card row reuses the below-top-pair base.
constexpr std::array<ToleranceRow, 8> kTolerances{{
    {B::kHighCard, &ToleranceRecord::lngToleranceBelowTopPair, HighCardAdds},
    {B::kOverpair, &ToleranceRecord::lngToleranceOverpair, OverpairAdds},
    {B::kTopPair, &ToleranceRecord::lngToleranceTopPair, TopPairAdds},
    {B::kBelowTopPair, &ToleranceRecord::lngToleranceBelowTopPair, BelowTopPairAdds},
    {B::kTwoPairWithTopPair, &ToleranceRecord::lngToleranceTwoPairWithTopPair,
     TwoPairWithTopPairAdds},
    {B::kTwoPair, &ToleranceRecord::lngToleranceTwoPair, TwoPairAdds},
    {B::kStraight, &ToleranceRecord::lngToleranceStraight, NoAdds},
    {B::kFlush, &ToleranceRecord::lngToleranceFlush, NoAdds},
}};

// True if any one of six price tests passes. Having the human in the hand lowers the needed pot
// odds, for example from 4 to 3 with any good draw. An ace-high flush draw needs only 2.25.
bool DrawingOdds(const FlopBetView& v) {
  const GoodDraws& d = v.c.draws;
  const int64_t odds = v.c.potOddsHundredths;
  const bool human = v.c.humanInHand;
  const int32_t flushRank = v.flushDrawRank;
  return (d.Any() && odds >= H("4")) || (d.Any() && human && odds >= H("3")) ||
         (human && d.flush && flushRank == 14 && odds >= H("2.25")) ||
         (human && d.flush && flushRank > v.boardRank[1] && odds >= H("2.45")) ||
         (odds >= H("2") && human && d.Any() && v.overcards == 2) ||
         (odds >= H("2") && human && d.Any() && v.gutshotDraw);
}

// The board counts as scary for a bluff when it is 110 or above, has three of a suit, has a
// three-card run with boardRank[3] at least 7, or is threeHigh.
bool ScaryBoard(const FlopBetView& v) {
  return v.boardValue >= 110 || v.maxSuitCount == 3 || (v.longestRun == 3 && v.boardRank[3] >= 7) ||
         v.threeHigh;
}

// The high-card rules of a seat that is not Dead Money; false goes on to the shared end.
bool HighCardPlays(const FlopBetView& v) {
  // A bet ratio above 1.15 folds before any draw or bluff is considered.
  if (v.betRatioHundredths > H("1.15")) return Fold();
  if (DrawingOdds(v)) {
    const int32_t roll = Roll();
    // Raises when aggressive or when twice the roll is under gene, which for gene 40 means rolls
    // up to 19; otherwise calls.
    return v.aggressive || 2 * roll < v.gene ? Raise(v, SizeWord::kStandard) : Call(v);
  }
  // Past this line the seat is the only entrant, the human holds the lead and the stab is above
  // 0.15.
  if (v.entered > 1 || !v.c.humanHoldsLead || v.stab <= 0.15) return Fold();
  if ((v.c.stackInBigBlinds < 12 && !v.c.coversHuman) || v.c.playersYetToEnter > 1) return Fold();
  // A midsize bluff needs a stab above 0.4, a pot no larger than 14, no caution, at least 5 outs,
  // a passed stab roll and a board whose second card is low or below 10.
  if (v.stab > 0.4 && v.c.humanHoldsLead && !v.PotAbove(14) && !v.c.reraisedPotCaution &&
      (v.boardRank[1] <= 8 || (v.boardRank[1] >= 10 && v.boardRank[2] < 10)) && v.outs >= 5 &&
      v.StabPercentReaches(Roll())) {
    return Raise(v, SizeWord::kMidsizeBluff);
  }
  // SmallRaiseOnHighPairedBoard places its own raise inside its && chain, so returning here means
  // that raise was made.
  if (SmallRaiseOnHighPairedBoard(v)) return true;
  // Exceeding the high-card tolerance, a caution pot or a cash game ends the bluff lines here.
  if (OverTolerance(v, CallTolerance(v, B::kHighCard)) || v.c.reraisedPotCaution || v.cashGame) {
    return Fold();
  }
  if (v.aggressive && v.outs >= 5 && v.betRatioHundredths < H("0.5") && GeneRoll(v)) {
    return Raise(v, SizeWord::kMidsizeBluff);
  }
  // The scary-board bluff is heads-up only (inHand == 2) and needs gene above 35 and a bet ratio
  // of at most 0.65.
  if (ScaryBoard(v) && v.gene > 35 && v.betRatioHundredths <= H("0.65") && v.inHand == 2 &&
      v.StabPercentReaches(Roll())) {
    return Raise(v, SizeWord::kMidsizeBluff);
  }
  if (v.Seat().strStartingHandClass == "AK") {
    if (v.betRatioHundredths <= H("0.4") && v.entered == 1 && v.StabPercentReaches(Roll())) {
      return Raise(v, SizeWord::kMidsizeBluff);
    }
    // Calls only when everyone else still in the hand has entered, the bet is small and pot odds
    // reach 6.
    if (v.entered == v.inHand - 1 && v.betRatioHundredths <= H("0.35") &&
        v.c.potOddsHundredths >= H("6")) {
      return Call(v);
    }
  }
  // The last chance: a small-bluff raise on a passed stab roll, otherwise a call, both gated on
  // OutsPriceMet(45).
  if (v.OutsPriceMet(45))
    return v.StabPercentReaches(Roll()) ? Raise(v, SizeWord::kSmallBluff) : Call(v);
  // False hands control to HighCardEnd, which returns false at once for these seats.
  return false;
}

// Where every seat's high card ends: the Dead Money calls, else a pending Fold.
bool HighCardEnd(const FlopBetView& v) {
  // Only Dead Money seats go further; every other seat leaves with false.
  if (!v.deadMoney) return false;
  // Folds on a bet ratio above 1.25, off table1, or with more than three in the hand.
  if (v.betRatioHundredths > H("1.25") || !v.table1 || v.inHand > 3) return Fold();
  const SeatRecord& s = v.Seat();
  const GoodDraws& d = v.c.draws;
  const int64_t odds = v.c.potOddsHundredths;
  const bool human = v.c.humanInHand;
  // A flush draw ranked 10 or higher, a good straight draw, or at least 9 outs counts as a big
  // draw.
  const bool bigDraw =
      (s.booGoodFlushDraw && s.lngFlushDrawRank >= 10) || s.booGoodStraightDraw || v.outs >= 9;
  // A big draw calls when the call is at most 12 big blinds, the bet ratio is at most 0.8, or the
  // odds reach 2.4.
  if (bigDraw &&
      (v.CallVs(Dec("12")) <= 0 || v.betRatioHundredths <= H("0.8") || odds >= H("2.4"))) {
    return Call(v);
  }
  // Two overcards call at odds of 3, a call of at most 5.5 big blinds, or a bet of at most half
  // the pot ratio.
  if (v.overcards >= 2 &&
      (odds >= H("3") || v.CallVs(Dec("5.5")) <= 0 || v.betRatioHundredths <= H("0.5"))) {
    return Call(v);
  }
  if ((odds >= H("3") && d.Any()) || (human && d.Any() && odds >= H("2.25")) ||
      (odds >= H("2") && human && d.flush && s.lngFlushDrawRank == 14) ||
      (odds >= H("2") && human && d.flush && s.lngFlushDrawRank > v.boardRank[1])) {
    return Call(v);
  }
  if (human && d.Any() && (v.overcards > 0 || v.gutshotDraw)) return Call(v);
  // The outs test here uses 47, stricter than the 45 used in HighCardPlays.
  if (v.OutsPriceMet(47)) return Call(v);
  return false;
}

}  // namespace

int32_t CallTolerance(const FlopBetView& v, ToleranceBranch branch) {
  // std::array::at throws std::out_of_range for a branch value past 7 instead of reading beyond
  // the table.
  const ToleranceRow& row = kTolerances.at(static_cast<size_t>(branch));
  // The base is read through the row's member pointer and the branch addition is added to it. For
  // example, a base of 6 with an addition of -6 gives 0.
  return udtTolerances.*row.start + row.additions(v);
}

bool OverTolerance(const FlopBetView& v, int32_t tolerance, int32_t extra) {
  // The tolerance is widened to int64 before scaling. With tolerance 8, extra 14 and a big blind
  // of 50, the limit is 1100, and a toCall of 1200 is over it.
  return v.c.toCall > (int64_t{tolerance} + extra) * v.bigBlind;
}

bool DrawHeavyBoard(const FlopBetView& v) {
  // Unlike ScaryBoard, three of a suit or a run counts only when the seat lacks that draw, and a
  // board pair is not included.
  return (v.maxSuitCount == 3 && !v.c.draws.flush) ||
         (v.longestRun == 3 && v.boardRank[3] >= 7 && !v.c.draws.straight) || v.threeHigh;
}

bool HighBoardPair(const FlopBetView& v) {
  // Covers boardValue 110 through 199; 200 and up is left out.
  return v.boardValue >= 110 && v.boardValue < 200;
}

bool SmallRaiseOnHighPairedBoard(const FlopBetView& v) {
  // Raise is the last term, so it fires only after every test passes. The gene test passes on
  // rolls up to half of gene.
  return v.stab > 0.25 && v.c.humanHoldsLead && v.inHand <= 3 && v.c.stackInBigBlinds > 20 &&
         v.boardValue >= 111 && v.boardValue < 200 && v.preflopRaises == 1 &&
         v.betRatioHundredths > H("0.65") && v.betRatioHundredths < H("1.1") &&
         v.gene >= 2 * Roll() && Raise(v, SizeWord::kSmall);
}

// 5 x ratio <= 5 x base + gene + 5 x outs, all in hundredths: the line times 500.
bool WithinStayingPower(const FlopBetView& v, int64_t baseHundredths) {
  // Multiplying by 5 keeps this in integers. With a base of 75 hundredths, gene 30 and 4 outs, the
  // bet ratio may reach (375 + 30 + 20) / 5 = 85.
  return 5 * v.betRatioHundredths <= 5 * baseHundredths + v.gene + 5 * int64_t{v.outs};
}

bool HighCard(const FlopBetView& v) {
  // Dead Money seats skip HighCardPlays; others reach HighCardEnd only after HighCardPlays returns
  // false.
  if (!v.deadMoney && HighCardPlays(v)) return true;
  return HighCardEnd(v);
}

namespace {

bool FoldNow(const FlopBetView&) {
  return Fold();
}

bool LowerPair(const FlopBetView& v) {
  // Dead Money seats use the shorter list, which has no staying-power or read steps.
  return v.deadMoney ? DeadMoneyPairBelowTop(v) : PairBelowTop(v);
}

// Quads and straight flushes share the full-house handler, and the beyond section folds.
constexpr MadeHandSections<FlopBetView, bool> kSections{
    .highCard = HighCard,
    .overpair = Overpair,
    .topPair = TopPair,
    .lowerPair = LowerPair,
    .twoPair = TwoPair,
    .trips = Trips,
    .straight = Straight,
    .flush = Flush,
    .fullHouse = FullHouseOrBetter,
    .quads = FullHouseOrBetter,
    .straightFlush = FullHouseOrBetter,
    .beyond = FoldNow,
};

}  // namespace

bool MadeHandGrid(const FlopBetView& v) {
  // RunMadeHandSection picks the handler from the category, the pair rank and the top board card.
  return RunMadeHandSection(kSections, v.category, v.pairRank, v.boardRank[1], v);
}

}  // namespace velmora::flop_vs_bet
