// The river facing a bet and a raise with three of a kind or better.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/raised_frame/multi_raise_view.h"
#include "ai/postflop/raised_frame/river_plays.h"
#include "ai/postflop/river_vs_raise/river_vs_raise_view.h"
#include "core/event_state.h"
#include "core/lookup_state.h"

namespace velmora::river_raise {

namespace {

// Several rows ask whether the user made the last aggressive action.
bool UserLast(const V& v) {
  return v.f.humanIsLastAggressor;
}

// Picks the dead-money rows or the normal rows, so each strong-hand entry stays one line.
std::span<const Row> Pick(bool deadMoney, std::span<const Row> deadMoneyRows,
                          std::span<const Row> rows) {
  return deadMoney ? deadMoneyRows : rows;
}

// ---- Three of a kind -----------------------------------------------------------------------

bool TripsDangerBoard(const V& v) {
  // A straight threat, or a three-high board after more than two raises with a bet turn.
  return v.StraightDanger() || (v.threeHigh && v.postflopRaises > 2 && !v.turnChecked);
}

const Row kThreeOfAKind[] = {
    {W::kAny,
     [](const V& v) {
       const bool dry = v.maxSuitCount < 3 && !v.threeHigh &&
                        (v.longestRun < 3 || v.boardRank[3] < 7) && v.gutshotRank < 10;
       // Folds trips only in cash games, when 50 big blinds went in on the flop or turn, the raise
       // is above 50 and the board is not dry.
       return v.FlopOrTurnBetReached(50) && v.cashGame && v.raise > 50 && !dry;
     },
     A::kFold, kBigBetProtectionNote},
    {W::kAny, [](const V& v) { return v.maxSuitCount == 4; }, A::kFold},
    {W::kAny,
     [](const V& v) {
       // Danger boards fold when the price is under 4, except that a price of 3 or more against
       // the user's raise calls, through the next row.
       return (TripsDangerBoard(v) || v.WheelRun()) && v.PotOdds() < InHundredths(Dec("4")) &&
              !(v.PotOdds() >= InHundredths(Dec("3")) && UserLast(v));
     },
     A::kFold},
    {W::kAny, [](const V& v) { return TripsDangerBoard(v) || v.WheelRun(); }, A::kCall},
    {W::kAny,
     [](const V& v) {
       // Any paired, suited, connected or gutshot board calls rather than raising.
       return v.boardValue > 109 || v.maxSuitCount >= 3 ||
              (v.longestRun >= 3 && v.boardRank[3] >= 7) || v.gutshotRank > 10;
     },
     A::kCall},
    {W::kAny,
     [](const V& v) { return FlopCallRatio() >= 0.1 || !UserLast(v) || v.humanPostflopCalls < 2; },
     A::kRaise, nullptr, nullptr, SizeWord::kMedium},
    {W::kAny, [](const V& v) { return v.threeHigh && v.raise > 14; }, A::kCall},
    {W::kAny, Always, A::kRaise, nullptr, nullptr, SizeWord::kMedium},
};

const Row kThreeOfAKindDeadMoney[] = {
    {W::kAny, [](const V& v) { return v.maxSuitCount == 4; }, A::kFold},
    {W::kAny, [](const V& v) { return TripsDangerBoard(v) && v.raise > 12.5; }, A::kFold},
    {W::kAny, TripsDangerBoard, A::kCall},
    {W::kAny,
     [](const V& v) {
       // With dead money, trips go all in only on an unpaired board with no flush draw, no open
       // four and no gutshot.
       return v.boardValue > 100 || v.maxSuitCount >= 3 || v.longestRun == 4 || v.gutshotRank > 0;
     },
     A::kCall},
    {W::kAny, Always, A::kAllIn},
};

// ---- Straight ------------------------------------------------------------------------------

bool BelowBoardBest(const V& v) {
  // True when the board allows a higher straight than the seat's.
  return v.straightTop < v.boardBestTop;
}

// Two pair on the board: the higher the pairs, the sooner the straight lays down.
bool StraightUnderBoardTwoPair(const V& v) {
  // Only boards with two pair, valued above 200 and below 215, are judged here.
  if (!(v.boardValue > 200 && v.boardValue < 215)) return false;
  // At 210 or above this always folds. Between 200 and 209 it folds on a big raise off the first
  // table, a called raise, more than three in the hand, or a raise of 24 or more.
  return (v.boardValue >= 210 && v.LowBoardPairTensUp()) ||
         (v.boardValue >= 210 && v.boardValue < 215) ||
         (v.boardValue >= 200 && v.boardValue < 210 &&
          ((v.raise >= 14 && !v.table1) || v.raiseCallers > 0 || v.inHand > 3 || v.raise >= 24));
}

// Four to a straight from the eight up on the board, and a higher straight possible.
bool OpenFourAboveEight(const V& v) {
  // An open four whose second card is eight or higher, with a better straight possible.
  return v.longestRun == 4 && v.boardRank[2] >= 8 && BelowBoardBest(v);
}

bool UnderTheOpenFour(const V& v) {
  // When the top two board cards are more than one apart, the straight is compared with the second
  // board card rather than the top one, e.g. K-10-9-8 uses 10.
  const size_t n = v.boardRank[1] - v.boardRank[2] > 1 ? 2 : 1;
  return v.straightTop <= v.boardRank.at(n);
}

bool StraightCallsBoard(const V& v) {
  // Paired or suited boards, high three-runs under a better straight, and several pair-rank
  // patterns call rather than raise.
  return (v.boardValue >= 109 && v.boardValue < 300) || v.maxSuitCount >= 3 ||
         (v.longestRun >= 3 && v.boardRank[3] >= 8 && BelowBoardBest(v)) ||
         v.gutshotRank > v.straightTop || (Int(v.boardValue) == 114 && v.boardRank[4] >= 8) ||
         (v.boardValue >= 110 && v.boardValue < 114 && v.boardRank[1] == 14) ||
         (v.boardValue >= 110 && v.boardValue < 115 && v.boardRank[3] >= 10);
}

const Row kStraight[] = {
    {W::kAny,
     [](const V& v) {
       const bool pairedBoard =
           ValueDigits(v.boardValue) >= ValueDigits(110.09) && v.boardValue < 300;
       // Over tolerance, the straight folds on a paired board, three suited, a gutshot above it,
       // or a better straight on board.
       return v.OverTolerance() && (pairedBoard || v.maxSuitCount >= 3 ||
                                    v.gutshotRank > v.straightTop || BelowBoardBest(v));
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       const bool safe = !(v.boardValue >= 210 && v.boardValue < 300) && v.maxSuitCount < 3 &&
                         v.boardBestTop <= v.straightTop;
       // In cash games, after 50 big blinds on an earlier street and a raise above 60, only a
       // straight at the board's best on an unsuited board without high two pair stays.
       return v.FlopOrTurnBetReached(50) && v.cashGame && v.raise > 60 && !safe;
     },
     A::kFold, kBigBetProtectionNote},
    {W::kAny, StraightUnderBoardTwoPair, A::kFold},
    {W::kAny,
     [](const V& v) {
       // A four-flush folds, and so does a five-card run using no hole cards while a higher
       // straight is possible.
       return v.maxSuitCount == 4 ||
              (v.longestRun == 5 && v.holeCardsUsed == 0 && BelowBoardBest(v));
     },
     A::kFold},
    {W::kAny, [](const V& v) { return v.gutshotRank > v.straightTop && v.raise <= 14; }, A::kCall},
    {W::kAny, [](const V& v) { return v.gutshotRank > v.straightTop; }, A::kFold},
    {W::kAny,
     [](const V& v) {
       // Three suited under a better straight folds once the raise reaches the straight tolerance
       // scaled by 1.35, as RaiseVsOver measures.
       return v.maxSuitCount >= 3 && BelowBoardBest(v) &&
              v.RaiseVsOver(udtTolerances.lngToleranceStraight, Dec("1.35")) >= 0;
     },
     A::kFold},
    {W::kAny, [](const V& v) { return OpenFourAboveEight(v) && UnderTheOpenFour(v); }, A::kFold},
    {W::kAny, OpenFourAboveEight, A::kCall},
    {W::kAny, StraightCallsBoard, A::kCall},
    {W::kAny,
     [](const V& v) {
       // Paired boards call after heavy action or a hand total above 50 big blinds.
       return (v.boardValue > 100 && v.postflopRaises > 2) ||
              (v.boardValue >= 110 && v.postflopRaises > 1) ||
              (v.boardValue >= 110 && v.handTotal > v.BB(50));
     },
     A::kCall},
    {W::kAny, [](const V& v) { return v.Between(200, 300) || BelowBoardBest(v); }, A::kCall},
    {W::kAny,
     [](const V& v) {
       // An aggressive seat with the best possible straight, facing the user's raise, shoves once
       // the pot reaches 24 big blinds and the seat outstacks him.
       return v.aggressive && UserLast(v) && v.pot >= v.BB(24) && v.straightTop == v.boardBestTop &&
              v.f.outstackHuman;
     },
     A::kAllIn},
    {W::kAny, [](const V& v) { return v.straightTop != v.boardBestTop; }, A::kCall},
    // The user opened the betting and someone else raised him.
    {W::kAny,
     [](const V& v) {
       // Only when the user is in, opened the betting and is not the last aggressor in seat 1.
       return v.f.humanInHand && UserOpened(v) && udtHand.lngLastAggressorSeat != 1;
     },
     A::kCall},
    // The nut straight.
    {W::kAny, Always, A::kRaise, nullptr, nullptr, SizeWord::kRandomSize},
};

const Row kStraightDeadMoney[] = {
    {W::kAny,
     [](const V& v) {
       // Over tolerance with dead money folds on any board above 200, three suited, or a gutshot
       // above the straight.
       return v.OverTolerance() &&
              (v.boardValue > 200 || v.maxSuitCount >= 3 || v.gutshotRank > v.straightTop);
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       // Two pair on the board folds once the raise exceeds a quarter of the straight tolerance,
       // e.g. above 10 when the tolerance is 40.
       return v.Between(200, 215) && udtTolerances.lngToleranceStraight / 4.0 < v.raise;
     },
     A::kFold},
    {W::kAny, [](const V& v) { return v.maxSuitCount == 4; }, A::kFold},
    {W::kAny,
     [](const V& v) {
       // Anything short of the unpaired, unsuited nut straight calls, and the rest goes all in.
       return (v.boardValue >= 100 && v.boardValue < 300) || v.maxSuitCount >= 3 ||
              (v.longestRun >= 3 && v.boardRank[3] >= 10 && BelowBoardBest(v)) ||
              v.gutshotRank > v.straightTop || v.straightTop != v.boardBestTop;
     },
     A::kCall},
    {W::kAny, Always, A::kAllIn},
};

// ---- Flush ---------------------------------------------------------------------------------

bool FacesBoardTwoPair(const V& v) {
  // Two pair on the board, as Between(200, 215) judges it.
  return v.Between(200, 215);
}

// A four-flush board with more than one better flush card out.
bool BeatableOnFourFlush(const V& v) {
  // More than one better flush card counts as beatable.
  return v.maxSuitCount >= 4 && v.betterFlush > 1;
}

const Row kFlush[] = {
    {W::kAny,
     [](const V& v) {
       // Over tolerance folds when a paired board leaves better flushes, when a four-flush leaves
       // better flushes, or when the board holds high two pair.
       return v.OverTolerance() &&
              ((v.boardValue >= 110 && v.boardValue < 200 && v.betterFlush > 0) ||
               (v.maxSuitCount == 4 && v.betterFlush > 0) ||
               (v.boardValue >= 210 && v.boardValue < 300));
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       // The cash-game guard needs 65 big blinds on the flop or turn and a raise above 65.
       return v.FlopOrTurnBetReached(65) && v.cashGame && v.raise > 65 &&
              ((v.boardValue >= 210 && v.boardValue < 300) || v.betterFlush > 0);
     },
     A::kFold, kBigBetProtectionNote},
    // The flush is all on the board.
    {W::kAny, [](const V& v) { return v.flushDrawRank == 0; }, A::kFold},
    {W::kAny,
     [](const V& v) { return FacesBoardTwoPair(v) && (!v.table1 || v.f.opponentsInHand > 2); },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       return FacesBoardTwoPair(v) && v.boardValue >= 210 && v.LowBoardPairTensUp() &&
              v.raise <= 12;
     },
     A::kCall},
    {W::kAny,
     [](const V& v) {
       return FacesBoardTwoPair(v) && v.boardValue >= 210 && !v.LowBoardPairTensUp() &&
              v.raise < 18;
     },
     A::kCall},
    {W::kAny, [](const V& v) { return FacesBoardTwoPair(v) && v.boardValue < 210 && v.raise < 24; },
     A::kCall},
    {W::kAny, FacesBoardTwoPair, A::kFold},
    {W::kAny,
     [](const V& v) {
       // The all-in needs an unpaired board, four flush cards with none better, the user's raise,
       // a pot of at least 24 big blinds and a deeper stack.
       if (!(v.boardValue < 100 && UserLast(v) && v.maxSuitCount >= 4 && v.betterFlush == 0 &&
             v.pot >= v.BB(24) && v.f.outstackHuman)) {
         return false;
       }
       const int32_t roll = PercentRoll();
       // An aggressive seat always shoves; otherwise a roll of 35 or less does.
       return v.aggressive || roll <= 35;
     },
     A::kAllIn},
    {W::kAny,
     [](const V& v) {
       const Decimal share = v.boardRank[1] == 14 ? Dec("1.6") : Dec("1.2");
       // The fold line is 1.6 or 1.2 times the flush rank, e.g. about 16 or 12 for rank 10, the
       // higher share applying under an ace-high board.
       return BeatableOnFourFlush(v) && v.raise > RoundTimes(share, v.flushDrawRank);
     },
     A::kFold},
    {W::kAny, [](const V& v) { return BeatableOnFourFlush(v) && v.raise <= 10; }, A::kCall},
    {W::kAny,
     [](const V& v) {
       // With an ace on board and at most two better cards, the four-flush flush calls.
       return BeatableOnFourFlush(v) && v.boardRank[1] == 14 && v.betterFlush <= 2;
     },
     A::kCall},
    {W::kAny, BeatableOnFourFlush, A::kFold},
    {W::kAny, [](const V& v) { return v.betterFlush > 0; }, A::kCall},
    {W::kAny,
     [](const V& v) { return v.boardValue > 110 || (v.boardValue >= 100 && v.raise >= 14); },
     A::kCall},
    // The nut flush.
    {W::kAny, Always, A::kRaise, nullptr, nullptr, SizeWord::kRandomSize},
};

const Row kFlushDeadMoney[] = {
    {W::kAny,
     [](const V& v) {
       // The dead-money fold needs a raise more than 10 over the flush tolerance, adjusted odds
       // under 2, and either a paired board or a better flush out.
       return v.raise > udtTolerances.lngToleranceFlush + 10 &&
              v.AdjustedPotOdds() < InHundredths(Dec("2")) &&
              (v.Between(200, 300) || v.betterFlush > 0);
     },
     A::kFold},
    {W::kAny,
     [](const V& v) {
       // A flush that uses no hole cards folds, and so does one with more than five better cards
       // facing a raise above rank plus 8.
       return v.holeCardsUsed == 0 ||
              (v.maxSuitCount >= 4 && v.betterFlush > 5 && v.raise > v.flushDrawRank + 8);
     },
     A::kFold},
    {W::kAny, [](const V& v) { return FacesBoardTwoPair(v) && (v.raise > 20 || !v.table1); },
     A::kFold},
    {W::kAny, FacesBoardTwoPair, A::kCall},
    {W::kAny, [](const V& v) { return v.boardValue > 100; }, A::kCall},
    {W::kAny, BeatableOnFourFlush, A::kCall},
    {W::kAny, [](const V& v) { return v.betterFlush == 0 || v.maxSuitCount == 3; }, A::kAllIn},
    {W::kAny, [](const V& v) { return v.betterFlush > 1; }, A::kCall},
    {W::kAny, Always, A::kRaise, nullptr, nullptr, SizeWord::kRandomSize},
};

// Lets the full-house rules state one condition for calling and fold otherwise.
void CallOrFold(const V& v, bool call, D& d) {
  if (call) return Call(v.f, d);
  Fold(d);
}

}  // namespace

void ThreeOfAKind(const V& v, D& d) {
  // Trips pass a zero tolerance, since no trips row reads it.
  PlayRows(Pick(v.deadMoney, kThreeOfAKindDeadMoney, kThreeOfAKind), v, 0, d);
}

void Straight(const V& v, D& d) {
  // The note is written before the rows run, whatever they decide.
  WriteMadeStraightNote(v.straightTop, v.boardBestTop, "93012");
  PlayRows(Pick(v.deadMoney, kStraightDeadMoney, kStraight), v, udtTolerances.lngToleranceStraight,
           d);
}

void Flush(const V& v, D& d) {
  WriteMadeFlushNote(v.betterFlush, "89141");
  PlayRows(Pick(v.deadMoney, kFlushDeadMoney, kFlush), v, udtTolerances.lngToleranceFlush, d);
}

// ---- Full house and better -----------------------------------------------------------------

void FullHouse(const V& v, D& d) {
  // The full house is on the board.
  if (v.holeCardsUsed == 0) return CallOrFold(v, UserLast(v) && v.raiseCallers == 0, d);
  // With dead money, a full house that uses a hole card always goes all in.
  if (v.deadMoney) return AllIn(v.f, d);
  if (v.boardValue >= 210 && v.boardValue < 300) {
    // The integer part of a board value above 210 gives the board's top pair, e.g. 212.x gives 12.
    const int32_t boardTopPair = static_cast<int32_t>(Int(v.boardValue - 200));
    if (v.hole1Rank != boardTopPair && v.hole2Rank != boardTopPair) {
      // Holding neither card of the board's top pair folds to raises above 12 on aces, or above 15
      // on tens or better.
      return CallOrFold(
          v, !((v.raise > 12 && boardTopPair == 14) || (v.raise > 15 && boardTopPair >= 10)), d);
    }
  }
  // Trips on the board with a higher side pair than the seat's, tens or better.
  if (v.boardValue >= 300 && v.boardValue < 400 &&
      FractionDigits(v.boardValue) > FractionDigits(v.ownHandValue) && v.LowBoardPairTensUp()) {
    // Calls only the user's raise of at most 18.
    return CallOrFold(v, !(v.raise > 18 || !UserLast(v)), d);
  }
  // Reached when no board-driven case decided.
  FinishStrongHand(v, d);
}

void FourOfAKind(const V& v, D& d) {
  // Quads all on the board go to the shared board-quads play.
  if (v.holeCardsUsed == 0) return PlayBoardQuads(v, d);
  if (v.deadMoney) return AllIn(v.f, d);
  FinishStrongHand(v, d);
}

void StraightFlush(const V& v, D& d) {
  // A straight flush all on the board only calls.
  if (v.holeCardsUsed == 0) return Call(v.f, d);
  if (v.deadMoney) return AllIn(v.f, d);
  FinishStrongHand(v, d);
}

}  // namespace velmora::river_raise
