// The river facing a bet and a raise with one pair: an overpair, top pair or a lower pair.
#include <cstdlib>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/river_vs_raise/river_vs_raise_view.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"

namespace velmora::river_raise {

namespace {

// Several rows ask whether the user made the last aggressive action.
bool UserLast(const V& v) {
  return v.f.humanIsLastAggressor;
}

// Counts the times the user has raised with less than top pair. A zero makes several rows treat
// his raise as strong.
int32_t RaisesBelowTopPair() {
  return udtHumanProfile.lngHumanRaisesBelowTopPair;
}

// Gene scaled to tenths, e.g. a gene of 40 gives 4. The rows add this to 14, giving a raise
// threshold of 18.
int32_t GeneTenths(const V& v) {
  return static_cast<int32_t>(Round(v.gene / 10.0));
}

// True only when both the flop and the turn saw a bet.
bool NoneCheckedAround(const V& v) {
  return !v.flopChecked && !v.turnChecked;
}

// How far the pair sits above the top board card, e.g. queens (12) on a nine-high board (9) gives
// 3.
int32_t Gap(const V& v) {
  return v.pairRank - v.boardRank[1];
}

// ---- Overpair ------------------------------------------------------------------------------

// The seat put 20 big blinds in on the flop or the turn and is raised again: it keeps the
// overpair only with a big pair, heads-up, on a dry board, after a small bet and raise.
bool OverpairBigBetFold(const V& v) {
  // Returns false, meaning do not fold, unless 20 big blinds were reached on the flop or turn.
  if (!v.FlopOrTurnBetReached(20)) return false;
  // A raise of at most 20 with a turn bet under 14 big blinds also keeps the hand.
  if (v.raise <= 20 && v.TurnBet() < v.BB(14)) return false;
  // A low board value under 110, with the top board card at least three below a pair above tens,
  // keeps the hand too.
  if (v.boardValue < 110 && v.boardRank[1] <= v.pairRank - 3 && v.pairRank > 10) return false;
  // The last escape: every one of these dry-board, big-pair, heads-up, small-sizing conditions
  // must hold together.
  const bool keeps = (v.boardValue < 109 || v.boardValue >= 300) && v.maxSuitCount < 3 &&
                     !v.threeHigh && (v.longestRun < 3 || v.boardRank[3] < 7) &&
                     v.gutshotRank <= 10 && v.pairRank >= 13 && v.postflopRaises <= 1 &&
                     (!v.f.dangerousPreflopRaises || v.pairRank == 14) && v.inHand <= 2 &&
                     v.betRatioHundredths <= 55 && v.raise <= 24 && v.TurnBet() < v.BB(20);
  // The hand is folded when any part of the keep test fails.
  return !keeps;
}

// A board the overpair fears (high two pair, open four, big gutshot, paired board after
// re-raising), or the 2-3-4-5 board, against a raise above 8.5 big blinds.
bool OverpairScaryBoard(const V& v) {
  // Calm means none of the following: two pair on the board above 209 and below 300, an open four
  // from the seven up, a gutshot above ten, or a paired board after more than one raise.
  const bool calm = (v.boardValue <= 209 || v.boardValue >= 300) &&
                    !(v.longestRun == 4 && v.boardRank[3] >= 7) && v.gutshotRank <= 10 &&
                    !(v.boardValue >= 110 && v.boardValue < 200 && v.postflopRaises > 1);
  // Even a feared board folds only against a raise above 8.5.
  return (!calm || v.WheelRun()) && v.raise > 8.5;
}

bool OverpairStandsScaryBoard(const V& v) {
  // The overpair can stand the scary board only with a raise of at most 24, at most one raise,
  // three or fewer in the hand, queens or better, and a gap above two.
  return v.raise <= 24 && v.postflopRaises <= 1 && v.inHand <= 3 && v.pairRank >= 12 && Gap(v) > 2;
}

bool UserTraitsCall(const V& v) {
  // A stab rate above 0.45 with the user last to raise, no four-flush, a raise of at most 18,
  // exactly one raise and a checked turn.
  return StabRate() > 0.45 && UserLast(v) && v.maxSuitCount < 4 && v.raise <= 18 &&
         v.postflopRaises == 1 && v.turnChecked;
}

constexpr const char* kDangerousConditions =
    ": Laying down big hand to dangerous conditions (AI:9878).";

const Row kOverpair[] = {
    {W::kAny,
     [](const V& v) {
       // A quiet board needs all of these. It exempts the hand from the tolerance fold, but only
       // when there was a preflop raise and the gap is above two.
       const bool quiet = !v.Between(108, 300) && v.maxSuitCount < 3 && !v.threeHigh &&
                          v.gutshotRank <= 0 && v.postflopRaises <= 1 && v.raiseCallers <= 0 &&
                          v.preflopRaises != 0 && Gap(v) > 2;
       // OverTolerance compares against the tolerance that Overpair set on the view.
       return v.OverTolerance() && !quiet;
     },
     A::kFold, ": Laying down big hand (F7782)."},
    {W::kAny,
     [](const V& v) {
       // Big raises after dangerous preflop raises fold pairs below queens, unless the raise is at
       // most 25, the turn was checked, there was at most one raise and three or fewer are in the
       // hand.
       return v.raise > 20 && v.f.dangerousPreflopRaises && v.pairRank < 12 &&
              (v.raise > 25 || !v.turnChecked || v.postflopRaises > 1 || v.inHand > 3);
     },
     A::kFold,
     ": Laying down an overpair with a dangerous board and dangerous preflop raises (PR:4444)."},
    {W::kAny,
     [](const V& v) {
       // After several raises, an overpair close to the board (gap of at most two) folds to a
       // raise above 18. It stays only with kings or better under a modest raise, bet ratio and
       // field.
       return v.raise > 18 && v.postflopRaises > 1 && Gap(v) <= 2 &&
              !(v.raise <= 28 && v.pairRank >= 13 && v.betRatioHundredths <= 70 &&
                v.postflopRaises <= 2 && v.inHand <= 3);
     },
     A::kFold, kDangerousConditions},
    {W::kAny, OverpairBigBetFold, A::kFold, kBigBetActionProtectionNote},
    {W::kAny,
     [](const V& v) {
       // The cap is the smaller of 30 plus five per gap step and 50 big blinds, e.g. a gap of 3
       // allows 45 big blinds and a gap of 4 or more allows 50. Above it, a raise over 24 folds.
       return !(v.handTotal <= v.BB(Gap(v) * 5 + 30) && v.handTotal <= v.BB(50)) && v.raise > 24;
     },
     A::kFold, ": Over-Action Protection, now facing another bet (OA:1334)."},
    {W::kAny, [](const V& v) { return v.postflopRaises > 2; }, A::kFold,
     ": Laying down an Overpair due to too much action (3 or more postflop raises) ... somethign "
     "is not right (70045)."},
    {W::kAny, [](const V& v) { return v.maxSuitCount == 4; }, A::kFold},
    {W::kAny,
     [](const V& v) {
       // These three rows split the scary board. It calls when the hand stands and the user's
       // traits allow, folds when it stands without those traits, and folds in every other case.
       return OverpairScaryBoard(v) && OverpairStandsScaryBoard(v) && UserTraitsCall(v);
     },
     A::kCall,
     ": Making a human call into very dangerous board with an overpair due to human traits "
     "(HT111)."},
    {W::kAny, [](const V& v) { return OverpairScaryBoard(v) && OverpairStandsScaryBoard(v); },
     A::kFold, ": Laying down big hand (Z0320)."},
    {W::kAny, OverpairScaryBoard, A::kFold, ": Laying down big hand (Z3320)."},
    {W::kAny, [](const V& v) { return (v.raise > 20 && !v.turnChecked) || v.raiseCallers > 0; },
     A::kFold, ": Laying down big hand (Z0221)."},
    {W::kAny,
     [](const V& v) {
       // With bets on both the flop and the turn and a gap of at most three, only aces under a
       // modest raise, bet ratio and field stay in.
       return NoneCheckedAround(v) && Gap(v) <= 3 &&
              !(v.raise <= 28 && v.pairRank >= 14 && v.betRatioHundredths <= 70 &&
                v.postflopRaises <= 1 && v.inHand <= 3);
     },
     A::kFold, kDangerousConditions},
    {W::kAny,
     [](const V& v) {
       // With two pair on the board, a gene of 40 folds to raises above 18, and any field of three
       // or more folds regardless of the raise.
       return v.boardValue >= 209 && v.boardValue < 300 &&
              (v.raise > GeneTenths(v) + 14 || v.inHand > 2);
     },
     A::kFold, ": Laying down an Overpair to the two-pair on board.(37745)."},
    {W::kAny, [](const V& v) { return v.raise > 14 && v.pairRank <= 10; }, A::kFold,
     ": Laying down a small overpair to a large bet, worried about a higher overpair (94443)."},
    {W::kAny,
     [](const V& v) {
       // Folds to a user who raised after calling twice postflop, when his flop call ratio is
       // under 0.12.
       return UserLast(v) && v.humanPostflopCalls >= 2 && v.raise > 18 && FlopCallRatio() < 0.12;
     },
     A::kFold, kSmoothCallingHuman},
    {W::kAny,
     [](const V& v) {
       // A close overpair folds to a user who has never raised below top pair, once his raise
       // exceeds the tolerance after several raises.
       return UserLast(v) && RaisesBelowTopPair() == 0 && v.raise > v.tolerance &&
              v.postflopRaises > 1 && Gap(v) <= 2;
     },
     A::kFold,
     ": Laying down low Overpair due to the human's large raise, and because he rarely raises "
     "without a hand (21245)."},
    {W::kAny,
     [](const V& v) {
       // Trips on the board fold to a raise above 24 after any raise, or to any second raise.
       return v.boardValue >= 110 && v.boardValue < 200 &&
              ((v.raise > 24 && v.postflopRaises > 0) || v.postflopRaises > 1);
     },
     A::kFold, ": Laying down an overpair, worried about a high set on board (88878)."},
    {W::kAny,
     [](const V& v) {
       // On a loose board, folds to raises above 32, or above 24 after several raises or after
       // bets on both earlier streets.
       return v.LooseBoard() && (v.raise > 32 || (v.raise > 24 && v.postflopRaises > 1) ||
                                 (v.raise > 24 && NoneCheckedAround(v)));
     },
     A::kFold, ": Laying down big hand (Z0034)."},
    {W::kAny, Always, A::kCall},
};

const Row kOverpairDeadMoney[] = {
    {W::kAny,
     [](const V& v) {
       const bool keeps = !v.Between(100, 300) && v.maxSuitCount < 3 && !v.threeHigh &&
                          v.gutshotRank <= 0 && v.raiseCallers <= 0 && v.table1;
       // The dead-money fold starts above pair rank plus tolerance, e.g. kings (13) with a
       // tolerance of 20 fold to raises above 33 when the adjusted odds are under 2, unless the
       // board keeps the hand.
       return v.raise > v.pairRank + v.tolerance && v.AdjustedPotOdds() < InHundredths(Dec("2")) &&
              !keeps;
     },
     A::kFold},
    {W::kAny, [](const V& v) { return v.maxSuitCount == 4; }, A::kFold},
    {W::kAny,
     [](const V& v) {
       // Otherwise it calls unless the board shows high two pair, an open four, or a gutshot above
       // ten.
       return !(v.boardValue >= 210 && v.boardValue < 300) && v.longestRun != 4 &&
              v.gutshotRank <= 10;
     },
     A::kCall},
    {W::kAny, [](const V& v) { return v.raise <= 8; }, A::kCall},
    {W::kAny, Always, A::kFold},
};

}  // namespace

void Overpair(const V& v, D& d) {
  // The overpair's tolerance starts from the shared overpair setting and is then adjusted for pair
  // rank, field and board.
  double tol = udtTolerances.lngToleranceOverpair;
  if ((v.turnChecked && v.pairRank < 12) || (!v.turnChecked && v.pairRank < 13)) {
    // Smaller overpairs lose their distance from aces plus two for each extra entrant, e.g. jacks
    // with a bet turn and three entered lose 3 + 4 = 7.
    tol -= std::abs(v.pairRank - 14) + 2 * (v.entered - 1);
  }
  // A board value in Between(100, 110) gives ten points more tolerance.
  if (v.Between(100, 110)) tol += 10;
  PlayRows(v.deadMoney ? std::span<const Row>(kOverpairDeadMoney) : std::span<const Row>(kOverpair),
           v, tol, d);
}

// ---- Top pair ------------------------------------------------------------------------------

namespace {

constexpr const char* kTopPairDanger = ": Laying down top pair to dangerous conditions (All:0098).";

// A board top pair fears, or the 2-3-4-5 board: it stays only against a small raise, heads-up,
// with a pair of kings or aces.
bool TopPairScaryBoardFold(const V& v) {
  // Calm here also excludes any board pair from 110 up to 200, which the overpair's test allowed
  // before several raises.
  const bool calm = (v.boardValue <= 209 || v.boardValue >= 300) &&
                    !(v.longestRun == 4 && v.boardRank[3] >= 7) && v.gutshotRank <= 10 &&
                    !(v.boardValue >= 110 && v.boardValue < 200);
  // Returns false, meaning no fold, on a calm board without the 2-3-4-5 run.
  if (calm && !v.WheelRun()) return false;
  // On a feared board only kings or aces stay, heads-up, against a raise of at most 6.5 after at
  // most one raise.
  return !(v.raise <= 6.5 && v.postflopRaises <= 1 && v.inHand <= 2 && v.pairRank >= 13);
}

const Row kTopPair[] = {
    {W::kAny,
     [](const V& v) {
       // After more than 25 hands, a tight user (play ratio under 0.14) who never raises below top
       // pair is respected when the seat holds tens-up top pair with a kicker below ten.
       return UserLast(v) && RaisesBelowTopPair() == 0 && v.handsDealt > 25 && PlayRatio() < 0.14 &&
              v.pairRank >= 10 && v.kicker < 10;
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       // The keep test exempts only top aces with a queen-or-better kicker, with the user in the
       // hand, on a quiet board.
       const bool keeps = !v.Between(108, 300) && v.maxSuitCount < 3 && !v.threeHigh &&
                          v.gutshotRank <= 0 && v.postflopRaises <= 1 && v.raiseCallers <= 0 &&
                          v.pairRank == 14 && v.kicker >= 12 && v.f.humanInHand;
       // The tolerance fold also needs a price under 3.5.
       return v.OverTolerance() && v.PotOdds() < InHundredths(Dec("3.5")) && !keeps;
     },
     A::kFold, ": Overbet protection: I'm folding Top Pair (F7897)."},
    {W::kAny,
     [](const V& v) {
       // Dangerous preflop raises fold top pair below queens to a raise above 16.5. It is kept
       // only up to 18, with a checked turn, one raise and three or fewer in the hand.
       return v.f.dangerousPreflopRaises && v.pairRank < 12 && v.raise > 16.5 &&
              (v.raise > 18 || !v.turnChecked || v.postflopRaises > 1 || v.inHand > 3);
     },
     A::kFold,
     ": Laying down a top pair to a dangerous board and dangerous preflop raises (PR:7666)."},
    {W::kAny, [](const V& v) { return v.postflopRaises > 1 && v.raise > 8.5; }, A::kFold,
     kTopPairDanger},
    {W::kAny, [](const V& v) { return v.FlopOrTurnBetReached(20) && v.raise > 14; }, A::kFold,
     kTopPairDanger},
    {W::kAny,
     [](const V& v) { return v.handTotal > v.BB(24) && (v.raise > 18 || v.postflopRaises > 1); },
     A::kFold},
    {W::kAny, [](const V& v) { return v.postflopRaises > 2; }, A::kFold,
     ": Laying down big hand (Z3222)."},
    {W::kAny, [](const V& v) { return v.maxSuitCount == 4; }, A::kFold},
    {W::kAny, TopPairScaryBoardFold, A::kFold, ": Laying down big hand (Z3320)."},
    {W::kAny,
     [](const V& v) {
       // A called raise, more than two entrants, or more than four in the hand folds to a raise
       // above 14, or to any raise after a bet turn.
       return (v.raiseCallers > 0 || v.entered > 2 || v.inHand > 4) &&
              (v.raise > 14 || !v.turnChecked);
     },
     A::kFold, kTopPairDanger},
    {W::kAny, [](const V& v) { return v.pairRank <= 10 && v.raise > 8.5; }, A::kFold,
     ": Laying down a small top pair to a large bet, worried about a higher overpair (94443)."},
    {W::kAny, [](const V& v) { return UserLast(v) && v.humanPostflopCalls >= 2; }, A::kFold,
     kTopPairDanger},
    {W::kAny,
     [](const V& v) {
       // Board values from 200 to 209 and from 110 up to 200 fold.
       return (v.boardValue >= 200 && v.boardValue <= 209) ||
              (v.boardValue >= 110 && v.boardValue < 200);
     },
     A::kFold, kTopPairDanger},
    {W::kAny,
     [](const V& v) {
       // Loose boards fold for a range of reasons, such as queens-or-lower top pair, a kicker
       // below a queen with tens-up, or a raise over gene tenths plus 14.
       return v.LooseBoard() &&
              ((NoneCheckedAround(v) && v.raise > 8.5) ||
               (v.postflopRaises > 1 && v.raise > 10.5) || v.raise > GeneTenths(v) + 14 ||
               v.inHand > 3 || v.pairRank <= 12 || (v.kicker < 12 && v.pairRank >= 10));
     },
     A::kFold, ": Laying down big hand (Z0034)."},
    {W::kAny, NoneCheckedAround, A::kFold, kTopPairDanger},
    {W::kAny,
     [](const V& v) {
       // Against a user who never raises light, only kings or better with a queen-or-better kicker
       // and a single raise survive a raise above 18 or a second raise.
       return UserLast(v) && RaisesBelowTopPair() == 0 && (v.raise > 18 || v.postflopRaises > 1) &&
              !(v.pairRank >= 13 && v.kicker >= 12 && v.postflopRaises <= 1);
     },
     A::kFold,
     ": Laying down Top Pair since raise was made by human, and he rarely raises without big "
     "hand (99819)."},
    {W::kAny,
     [](const V& v) {
       // A kicker of ten or less folds to raises above 18 after a checked turn, or above 14 after
       // a bet turn.
       return v.pairRank >= 10 && v.kicker <= 10 &&
              ((v.raise > 18 && v.turnChecked) || (v.raise > 14 && !v.turnChecked));
     },
     A::kFold, ": Tossing Top Pair to River raise because I have a bad kicker (12159)."},
    {W::kAny,
     [](const V& v) {
       // Three suited, a three-high board, or a three-run from the seven up folds to raises above
       // 15. The exception is queens-up with a strong kicker under 18.
       return ((v.raise > 15 && v.threeHigh) || v.maxSuitCount == 3 ||
               (v.longestRun == 3 && v.boardRank[3] >= 7)) &&
              v.raise > 15 &&
              !(v.raise <= 18 && v.pairRank >= 12 && v.postflopRaises <= 1 && v.inHand <= 3 &&
                v.kicker >= 12);
     },
     A::kFold, ": Laying down top pair to dangerous conditions (A:6634)."},
    {W::kAny, Always, A::kCall},
};

const Row kTopPairDeadMoney[] = {
    {W::kAny,
     [](const V& v) {
       // Kept only with jacks or better, a king-or-better kicker, the user in, no flush draw, a
       // gutshot of at most 12 and no callers.
       const bool keeps = !v.Between(109, 300) && v.f.humanInHand && v.pairRank >= 11 &&
                          v.kicker >= 13 && v.maxSuitCount < 3 && v.gutshotRank <= 12 &&
                          v.raiseCallers <= 0;
       // As with the overpair, the fold line is pair rank plus tolerance, and it needs adjusted
       // odds under 2.
       return v.raise > v.pairRank + v.tolerance && v.AdjustedPotOdds() < InHundredths(Dec("2")) &&
              !keeps;
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       // Any board pair from 110 up to 300, a four-flush, an open four or a gutshot above ten
       // folds.
       return (v.boardValue >= 110 && v.boardValue < 300) || v.maxSuitCount == 4 ||
              v.longestRun == 4 || v.gutshotRank > 10;
     },
     A::kFold},
    {W::kAny,
     [](const V& v) { return v.raise >= v.tolerance && v.raiseCallers > 0 && v.pairRank < 10; },
     A::kCall},
    {W::kAny,
     [](const V& v) { return v.raise >= v.tolerance && v.raiseCallers > 0 && v.kicker < 10; },
     A::kFold},
    {W::kAny, [](const V& v) { return v.pairRank < 10 || v.kicker >= 10 || v.gene >= 50; },
     A::kCall},
    {W::kAny, [](const V& v) { return v.raise > v.tolerance; }, A::kFold},
    {W::kAny, Always, A::kCall},
};

}  // namespace

void TopPair(const V& v, D& d) {
  // The tolerance comes from the view, with 5 as its argument, and the same value serves both row
  // sets.
  const double tol = v.TopPairTolerance(5);
  PlayRows(v.deadMoney ? std::span<const Row>(kTopPairDeadMoney) : std::span<const Row>(kTopPair),
           v, tol, d);
}

// ---- Lower pair ----------------------------------------------------------------------------

namespace {

// Only a Dead Money seat plays a pair below the top board card on, against the user's raise.
const Row kLowerPairDeadMoney[] = {
    {W::kAny,
     [](const V& v) {
       // Any one of these folds. Note the last two clauses, which mean the seat continues only
       // against the user's raise, and only when the user has raised below top pair before.
       return v.raise > v.tolerance || (v.boardValue >= 108 && v.boardValue < 300) ||
              v.maxSuitCount == 4 || v.longestRun == 4 || v.gutshotRank > 0 || v.raise > 12 ||
              !UserLast(v) || RaisesBelowTopPair() == 0;
     },
     A::kFold},
    {W::kAny, [](const V& v) { return v.turnChecked && v.pairRank >= 11; }, A::kCall},
    {W::kAny,
     [](const V& v) {
       // Calls when the pair reaches the second board card on an unpaired board, or the third card
       // on a paired one.
       return (v.boardValue < 100 && v.pairRank >= v.boardRank[2]) ||
              (v.Between(100, 200) && v.pairRank >= v.boardRank[3]);
     },
     A::kCall},
    {W::kAny, [](const V& v) { return v.PotOdds() < InHundredths(Dec("4")); }, A::kFold},
    {W::kAny, Always, A::kCall},
};

}  // namespace

void LowerPair(const V& v, D& d) {
  // Without dead money, a lower pair always folds before any row is read.
  if (!v.deadMoney) return Fold(d);
  double tol = udtTolerances.lngToleranceBelowTopPair;
  // Pairs above ten add their excess to the tolerance, e.g. jacks +1 and kings +3.
  if (v.pairRank > 10) tol += v.pairRank - 10;
  PlayRows(kLowerPairDeadMoney, v, tol, d);
}

}  // namespace velmora::river_raise
