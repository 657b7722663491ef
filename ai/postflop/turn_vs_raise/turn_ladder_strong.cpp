// The call-tolerance ladders of the turn facing a bet and a raise with three of a kind or
// better.
#include <string>

#include "ai/postflop/turn_vs_raise/turn_raise_view.h"
#include "core/decimal_digits.h"
#include "core/lookup_state.h"

namespace velmora::turn_raise {

namespace {

using V = TurnView;

// The user opened this round and only called the raise.
bool UserOpenedAndCalled(const V& v) {
  // All three must hold: the user is still in the hand, is not the last aggressor, and opened this
  // round, so he only called the raise.
  return v.f.humanInHand && !v.UserLast() && v.userOpened;
}

// Against the user who opened and called: an aggressive seat calls, any other seven times in
// ten.
bool CallsTheOpeningUser(const V& v) {
  if (!UserOpenedAndCalled(v)) return false;
  // The roll is drawn before the aggressive check, so an aggressive seat still draws one.
  const int32_t roll = v.Roll();
  return v.aggressive || roll <= 70;
}

// ---- Three of a kind -----------------------------------------------------------------------

bool SetDangerBoard(const V& v, int32_t raisesOver) {
  // raisesOver sets how many postflop raises a three-high board needs after an unchecked flop. The
  // main ladder passes 2 and Dead Money passes 3.
  return v.maxSuitCount == 4 || v.HighRunOfFour() || v.gutshotRank > 10 ||
         (v.threeHigh && v.postflopRaises > raisesOver && !v.flopChecked);
}

// Pushing against the user's raise: a big pot, in a cash game or with his stack covered.
bool PushSpot(const V& v) {
  return v.pot >= v.BB(24) && v.UserLast() && (v.cashGame || v.f.outstackHuman);
}

// Order carries the logic. The fold rungs come first, then the SetDangerBoard call catches every
// danger board left, so each push or raise below meets only boards outside SetDangerBoard.
const Rung kSet[] = {
    {[](const V& v) {
       return v.raise > v.tolerance && v.OddsBelow(Dec("2")) &&
              (v.maxSuitCount == 4 || v.HighRunOfFour());
     },
     kFold},
    {[](const V& v) {
       return v.FlopBet() >= v.BB(50) && v.raise > 50 && v.cashGame && !v.Good() &&
              (v.maxSuitCount >= 3 || v.threeHigh || v.HighRunOfThree() || v.gutshotRank >= 10);
     },
     kFold, kBigBetProtectionNote},
    {[](const V& v) {
       // Against the user as last aggressor the fold needs odds below 3; against anyone else, odds
       // below 4.
       return SetDangerBoard(v, 2) && v.OddsBelow(Dec("4")) &&
              !(!v.OddsBelow(Dec("3")) && v.UserLast());
     },
     kFold},
    {[](const V& v) { return SetDangerBoard(v, 2); }, kCall},
    {[](const V& v) { return v.OverStackShare(); }, kAllIn},
    {[](const V& v) {
       // The roll is drawn only once the three-raise push spot holds. A non-aggressive seat pushes
       // on rolls up to 35, and other rolls fall to the raise on the next rung.
       if (!(v.postflopRaises >= 3 && PushSpot(v))) return false;
       const int32_t roll = v.Roll();
       return v.aggressive || roll <= 35;
     },
     kAllIn},
    {[](const V& v) { return v.postflopRaises >= 3; }, Raise(SizeWord::kTakeItHere)},
    {[](const V& v) {
       // Same pattern for raises above 18, with the gene as threshold: gene 40 pushes on rolls up
       // to 40 and leaves the rest to the raise below.
       if (!(v.raise > 18 && PushSpot(v))) return false;
       const int32_t roll = v.Roll();
       return v.aggressive || roll <= v.gene;
     },
     kAllIn},
    {[](const V& v) { return v.raise > 18; }, Raise(SizeWord::kTakeItHere)},
    {[](const V& v) { return (v.ScarySuits() || v.ScaryRun()) && v.aggressive && PushSpot(v); },
     kAllIn},
    {[](const V& v) { return v.ScarySuits() || v.ScaryRun(); }, Raise(SizeWord::kTakeItHere)},
    {[](const V& v) {
       if (!UserOpenedAndCalled(v)) return false;
       const int32_t roll = v.Roll();
       // Calls unless a non-aggressive seat rolls above 100 minus its gene. Gene 30 calls on rolls
       // up to 70; otherwise the last rung raises medium.
       return !(!v.aggressive && roll > 100 - v.gene);
     },
     kCall},
    {Always, Raise(SizeWord::kMedium)},
};

const Rung kSetDeadMoney[] = {
    {[](const V& v) {
       return SetDangerBoard(v, 3) &&
              (v.raise <= 12.5 || (v.UserLast() && !v.OddsBelow(Dec("2.5"))));
     },
     kCall},
    {[](const V& v) { return SetDangerBoard(v, 3); }, kFold},
    {Always, Raise(SizeWord::kRandomSize)},
};

// ---- Straight ------------------------------------------------------------------------------

// A Call unless the rung's fold holds.
const Rung kStraight[] = {
    {[](const V& v) {
       // The fold is waived for a straight that is the board's highest, at least the gutshot rank,
       // with fewer than three of a suit.
       return v.raise > v.tolerance && v.MarginBelow(Dec("2")) &&
              !(v.maxSuitCount < 3 && v.straightTop >= v.gutshotRank &&
                v.straightTop >= v.maxStraight);
     },
     kFold},
    {[](const V& v) {
       return v.FlopBet() >= v.BB(50) && v.raise > 60 && v.cashGame &&
              ((v.boardValue >= 210 && v.boardValue < 300) || v.maxSuitCount >= 3 ||
               v.straightTop < v.maxStraight);
     },
     kFold, kBigBetProtectionNote},
    {[](const V& v) { return v.maxSuitCount == 4; }, kFold},
    {[](const V& v) {
       // Folds on an open four whose top card is the straight's top when a higher straight exists
       // and RaiseVsOver at factor 4 is positive.
       return v.longestRun == 4 && v.boardRank[1] == v.straightTop &&
              v.straightTop < v.maxStraight && v.RaiseVsOver(v.Tol(), Dec("4")) > 0;
     },
     kFold},
    {[](const V& v) { return v.gutshotRank > v.straightTop && v.raise > 14; }, kFold},
    {[](const V& v) { return v.gutshotRank > v.straightTop; }, kCall},
    {[](const V& v) {
       // Both this rung and the next fold a straight below the board's highest when RaiseVsOver is
       // positive. A good flush draw keeps the hand in only at odds of 2 or more.
       return v.threeHigh && v.straightTop < v.maxStraight && v.straightTop != 14 &&
              v.RaiseVsOver(v.Tol(), Dec("2.5")) > 0 &&
              (v.OddsBelow(Dec("2")) || !v.f.goodFlushDraw);
     },
     kFold},
    {[](const V& v) {
       return v.straightTop < v.maxStraight && v.RaiseVsOver(v.Tol(), Dec("1.8")) > 0 &&
              (v.OddsBelow(Dec("2")) || !v.f.goodFlushDraw);
     },
     kFold},
    {[](const V& v) {
       return (Int(v.boardValue) == 114 && v.boardRank[4] >= 8) ||
              (v.boardValue >= 110 && v.boardValue < 114 && v.boardRank[1] == 14) ||
              (v.boardValue >= 110 && v.boardValue < 115 && v.boardRank[3] >= 10);
     },
     kCall},
    {[](const V& v) {
       return (v.boardValue > 100 && v.postflopRaises > 2) ||
              (v.boardValue >= 110 && v.postflopRaises > 1) ||
              (v.boardValue >= 110 && v.handTotal > v.BB(50));
     },
     kCall},
    {[](const V& v) { return v.straightTop != v.maxStraight; }, kCall},
    {CallsTheOpeningUser, kCall},
    {[](const V& v) {
       // The roll drawn here is read by the next rung. A non-aggressive seat with gene 40 in a 30
       // big blind pot pushes on rolls 1 to 40, calls above 90, and otherwise raises.
       const int32_t roll = v.Roll();
       return v.pot >= v.BB(24) && (v.aggressive || roll <= v.gene);
     },
     kAllIn},
    {[](const V& v) { return v.roll > 90; }, kCall},
    {Always, Raise(SizeWord::kTakeItHere)},
};

const Rung kStraightDeadMoney[] = {
    {[](const V& v) {
       // Dead Money allows 10 over tolerance before the margin fold, with the same
       // highest-straight waiver.
       return v.raise > v.tolerance + 10 && v.MarginBelow(Dec("2")) &&
              !(v.maxSuitCount < 3 && v.gutshotRank <= v.straightTop &&
                v.straightTop >= v.maxStraight);
     },
     kFold},
    {[](const V& v) { return v.maxSuitCount == 4; }, kFold},
    {[](const V& v) {
       return v.gutshotRank > v.straightTop && v.RaiseVsOver(v.Tol(), Dec("2")) > 0 &&
              (v.OddsBelow(Dec("2")) || !v.f.goodFlushDraw);
     },
     kFold},
    {[](const V& v) { return v.gutshotRank > v.straightTop || v.straightTop != v.maxStraight; },
     kCall},
    {[](const V& v) {
       // Always drawn, so the next rung's roll > 95 call reads this roll.
       const int32_t roll = v.Roll();
       return roll <= v.gene && v.pot >= v.BB(24);
     },
     kAllIn},
    {[](const V& v) { return v.roll > 95; }, kCall},
    {Always, Raise(SizeWord::kTakeItHere)},
};

// ---- Flush ---------------------------------------------------------------------------------

int32_t FlushRank(const V& v) {
  return v.flushDrawRank;
}

// The raise faced above k times the seat's flush card, rounded half to even.
bool RaiseAboveFlushRankTimes(const V& v, Decimal k) {
  // Example: k 1.6 and flush rank 10 give 16, so a raise above 16 holds.
  return v.raise > static_cast<double>(RoundTimes(k, FlushRank(v)));
}

bool FourFlushBeaten(const V& v) {
  return v.maxSuitCount == 4 && v.betterFlush > 0;
}

const Rung kFlush[] = {
    {[](const V& v) {
       return v.raise > v.tolerance && v.MarginBelow(Dec("2")) && v.betterFlush > 0 &&
              ((v.boardValue > 100 && v.boardValue < 200) || v.maxSuitCount == 4);
     },
     kFold},
    {[](const V& v) {
       return v.FlopBet() >= v.BB(65) && v.raise > 65 && v.cashGame &&
              ((v.boardValue >= 210 && v.boardValue < 300) || v.betterFlush > 0);
     },
     kFold, kBigBetProtectionNote},
    {[](const V& v) { return FlushRank(v) == 0; }, kFold},
    {[](const V& v) {
       // Under an ace the seat tolerates 1.6 times its flush rank, otherwise 1.2. Rank 10 gives 16
       // and 12.
       return FourFlushBeaten(v) &&
              ((v.boardRank[1] == 14 && RaiseAboveFlushRankTimes(v, Dec("1.6"))) ||
               (v.boardRank[1] != 14 && RaiseAboveFlushRankTimes(v, Dec("1.2"))));
     },
     kFold},
    {[](const V& v) {
       return FourFlushBeaten(v) && v.raise > 10 &&
              ((v.boardRank[1] == 14 && v.betterFlush > 2) ||
               (v.boardRank[1] != 14 && v.betterFlush > 1));
     },
     kFold},
    {[](const V& v) {
       if (!FourFlushBeaten(v)) return false;
       const int32_t roll = v.Roll();
       // The roll is drawn only on a beaten four-flush. Whatever beaten four-flush the next three
       // rungs leave calls.
       return roll <= 10 && v.f.humanInHand && v.betterFlush == 1;
     },
     Raise(SizeWord::kMinimum)},
    {FourFlushBeaten, kCall},
    {[](const V& v) {
       // Any betterFlush above one calls here, so every raise or push below meets at most one
       // better flush card.
       return v.betterFlush > 1 || (Int(v.boardValue) == 114 && v.boardRank[4] >= 10) ||
              (v.boardValue >= 110 && v.boardValue < 114 && v.boardRank[1] == 14) ||
              (v.boardValue >= 110 && v.boardValue < 115 && v.boardRank[3] >= 10) ||
              (v.boardValue > 100 && v.postflopRaises > 2) ||
              (v.boardValue >= 110 && v.postflopRaises > 1) ||
              (v.boardValue >= 110 && v.handTotal > v.BB(50)) ||
              (v.boardValue >= 100 && v.raise >= 18);
     },
     kCall},
    {[](const V& v) { return v.gutshotRank >= 12 || v.threeHigh || v.postflopRaises >= 2; },
     Raise(SizeWord::kRandomSize)},
    // The roll is drawn and not used.
    {[](const V& v) {
       v.Roll();
       // Every aggressive seat pushes here, so the rungs below serve only non-aggressive seats.
       return v.aggressive || (v.maxSuitCount == 3 && v.betterFlush > 0);
     },
     kAllIn},
    {[](const V& v) {
       if (!UserOpenedAndCalled(v)) return false;
       // Only non-aggressive seats reach this, so it is the seven-in-ten call without an
       // aggressive branch.
       const int32_t roll = v.Roll();
       return roll <= 70;
     },
     kCall},
    {Always, Raise(SizeWord::kRandomSize)},
};

const Rung kFlushDeadMoney[] = {
    {[](const V& v) {
       return v.raise > v.tolerance && v.MarginBelow(Dec("2")) &&
              ((v.boardValue >= 110 && v.boardValue < 200 && v.betterFlush > 5) ||
               (v.maxSuitCount == 4 && FlushRank(v) <= 10));
     },
     kFold},
    {[](const V& v) {
       return v.maxSuitCount == 4 && v.betterFlush > 2 &&
              v.raiseChips * 10 <= static_cast<int64_t>(FlushRank(v)) * 25 * v.bigBlind;
     },
     kCall},
    {[](const V& v) { return v.maxSuitCount == 4 && v.betterFlush > 2; }, kFold},
    {[](const V& v) {
       if (v.maxSuitCount != 4) return false;
       // On four suits the roll drawn here is read by the next rung: a push at or below the gene
       // in a 24 big blind pot, a medium raise up to 80, otherwise a call.
       const int32_t roll = v.Roll();
       return roll <= v.gene && v.pot >= v.BB(24);
     },
     kAllIn},
    {[](const V& v) { return v.maxSuitCount == 4 && v.roll <= 80; }, Raise(SizeWord::kMedium)},
    {[](const V& v) { return v.maxSuitCount == 4; }, kCall},
    {[](const V& v) { return v.maxSuitCount != 3 && v.betterFlush > 1; }, kCall},
    {[](const V& v) {
       const int32_t roll = v.Roll();
       // Always drawn: raises when the pot is under 24 big blinds or the roll is above 90, else
       // goes all-in.
       return v.pot < v.BB(24) || roll > 90;
     },
     Raise(SizeWord::kRandomSize)},
    {Always, kAllIn},
};

// ---- Full house, four of a kind, straight flush ----------------------------------------------

// The board's trips carry a higher side card than the seat's full house does.
bool BoardTripsOutkick(const V& v) {
  return v.boardValue >= 300 && v.boardValue < 400 &&
         HandValueDecimals(v.boardValue, 8) > HandValueDecimals(v.ownHandValue, 8) &&
         HandValueDecimals(v.boardValue, 2) >= 10;
}

int32_t BoardHighPair(const V& v) {
  // The integer part of boardValue minus 200; a board value of 212.x gives 12.
  return static_cast<int32_t>(Int(v.boardValue - 200));
}

bool BoardTwoPairMissed(const V& v) {
  return v.boardValue >= 210 && v.boardValue < 300 && v.hole1Rank != BoardHighPair(v) &&
         v.hole2Rank != BoardHighPair(v);
}

// The tail every full house or better plays.
constexpr Rung kMonsterTail[] = {
    {[](const V& v) { return v.OverStackShare(); }, kAllIn},
    {CallsTheOpeningUser, kCall},
    {[](const V& v) {
       const int32_t roll = v.Roll();
       // A non-aggressive seat calls on rolls above 95; everything else left raises a random size.
       return !v.aggressive && roll > 95;
     },
     kCall},
    {Always, Raise(SizeWord::kRandomSize)},
};

// The last four entries copy kMonsterTail by index, so a change in kMonsterTail's length must be
// matched here.
const Rung kFullHouse[] = {
    {[](const V& v) {
       return BoardTwoPairMissed(v) && ((v.raise > 10 && BoardHighPair(v) == 14) ||
                                        (v.raise > 12 && BoardHighPair(v) >= 10));
     },
     kFold},
    {BoardTwoPairMissed, kCall},
    {[](const V& v) { return BoardTripsOutkick(v) && (v.raise > 18 || !v.UserLast()); }, kFold},
    {BoardTripsOutkick, kCall},
    kMonsterTail[0],
    kMonsterTail[1],
    kMonsterTail[2],
    kMonsterTail[3],
};

const Rung kMonsterDeadMoney[] = {
    {[](const V& v) {
       const int32_t roll = v.Roll();
       return roll <= v.gene && v.pot >= v.BB(24);
     },
     kAllIn},
    {[](const V& v) { return v.roll > 98; }, kCall},
    {Always, Raise(SizeWord::kRandomSize)},
};

void MonsterLadder(const V& v, std::span<const Rung> main, D& d) {
  // Only Tough or aggressive seats climb the main ladder, with a tolerance of 0 that none of these
  // rungs read. Dead Money climbs its own ladder, and any other seat folds.
  if (v.ToughOrAggressive()) {
    Climb(main, v, 0, d);
  } else if (v.deadMoney) {
    Climb(kMonsterDeadMoney, v, 0, d);
  } else {
    Fold(d);
  }
}

}  // namespace

void ThreeOfAKind(const V& v, D& d) {
  const double tol = udtTolerances.lngToleranceSet;
  ClimbFor(v, kSet, kSetDeadMoney, tol, d);
}

void Straight(const V& v, D& d) {
  TurnView at = v;
  // Set before the note and the climb, so every rung compares straightTop with the current board's
  // top straight.
  at.maxStraight = BoardStraightTop(BoardCardsOfStreet());
  WriteNote(": I have a MADE Straight at a rank of " + std::to_string(at.straightTop) +
            " on a board where the maximum straight size is a rank of  " +
            std::to_string(at.maxStraight) + " (93011).");
  const double tol = udtTolerances.lngToleranceStraight;
  ClimbFor(at, kStraight, kStraightDeadMoney, tol, d);
}

void Flush(const V& v, D& d) {
  TurnView at = v;
  // Counted for this seat on the current board before the climb; FourFlushBeaten and the count
  // rungs read it.
  at.betterFlush = BetterFlushCards(v.Seat(), BoardCardsOfStreet());
  WriteNote(": I have a made Flush, which can only be beaten by " + std::to_string(at.betterFlush) +
            " hidden cards out there (89131).");
  const double tol = udtTolerances.lngToleranceFlush;
  ClimbFor(at, kFlush, kFlushDeadMoney, tol, d);
}

void FullHouse(const V& v, D& d) {
  MonsterLadder(v, kFullHouse, d);
}

void FourOfAKind(const V& v, D& d) {
  // No hole card plays, so the hand is the board's: it raises only with a kicker of rank 14 and
  // folds otherwise.
  if (v.holeCardsUsed == 0) {
    // The evaluator keeps the kicker of quads in the value's decimals.
    if (QuadsKicker(v.handValue) == 14) return RaiseBy(v.f, d, SizeWord::kRandomSize);
    return Fold(d);
  }
  MonsterLadder(v, kMonsterTail, d);
}

void StraightFlush(const V& v, D& d) {
  MonsterLadder(v, kMonsterTail, d);
}

}  // namespace velmora::turn_raise
