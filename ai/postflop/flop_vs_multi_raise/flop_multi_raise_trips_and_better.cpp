// Three of a kind and better on a flop raised twice or more: raise, push or call, with a read
// of the user who raised before the flop and leads now.
#include <string>

#include "ai/postflop/flop_vs_multi_raise/flop_multi_raise_sections.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

using V = FlopMultiRaiseView;

// What the read of the user's reraise tests for one hand class.
struct ReraiseRead {
  bool (*pushes)(const V&);  // the all-in test with a raise of 12 or more on a low board
  int32_t callLimitBB;       // below it, with pot odds above 2, no calling roll is drawn
  int32_t (*callMaxRoll)(const V&);
};

// The user raised before the flop, re-raised there, and leads now.
bool ReadApplies(const V& v) {
  return v.f.humanIsLastAggressor && v.preflopRaises > 1 &&
         udtHand.lngPreflopRaiserPosition == udtSeats.at(1).lngPositionCode;
}

bool RunReraiseRead(const V& v, const ReraiseRead& read, RaisedPotDecision& d) {
  if (!ReadApplies(v)) return false;
  if (v.Is("Aggressive") && v.f.raiseInBB >= 8 && v.PotAtLeastBB(24) && PercentRoll() <= 70) {
    AllIn(v.f, d);
    return true;
  }
  if (v.f.raiseInBB >= 12 && v.boardRank[1] <= 8 && read.pushes(v)) {
    AllIn(v.f, d);
    return true;
  }
  if (!(v.f.raiseInBB < read.callLimitBB && v.OddsAbove(InHundredths(Dec("2"))))) {
    if (PercentRoll() <= read.callMaxRoll(v)) {
      Call(v.f, d);
      return true;
    }
  }
  return false;
}

bool PotAndRollAtMost(const V& v, int32_t maxRoll) {
  return v.PotAtLeastBB(24) && PercentRoll() <= maxRoll;
}

constexpr ReraiseRead kTripsRead{[](const V& v) {
                                   const int32_t roll = PercentRoll();
                                   return roll <= v.gene && v.PotAtLeastBB(24);
                                 },
                                 14, [](const V& v) { return 100 - v.gene; }};
constexpr ReraiseRead kStraightRead{[](const V& v) { return PotAndRollAtMost(v, 35); }, 12,
                                    [](const V&) { return 70; }};
// The nut flush and every full house or better.
constexpr ReraiseRead kNutsRead{[](const V& v) { return PotAndRollAtMost(v, 70); }, 14,
                                [](const V&) { return 70; }};

// All-in on a big pot and a low roll, call on a high one, otherwise a raise of random size.
void RollForStraightPlay(const V& v, RaisedPotDecision& d) {
  const int32_t roll = PercentRoll();
  if (v.PotAtLeastBB(24) && roll <= 35) {
    AllIn(v.f, d);
  } else if (roll > 70) {
    Call(v.f, d);
  } else {
    RaiseBy(v.f, d, SizeWord::kRandomSize);
  }
}

// A raise that charges the draws: TakeItHere plus the pot while the raise is small and the
// price good, all-in otherwise.
void ProtectingRaise(const V& v, RaisedPotDecision& d) {
  if (v.f.raiseInBB < 18 && v.OddsAbove(InHundredths(Dec("2")))) {
    RaiseBy(v.f, d, SizeWord::kTakeItHere);
    d.amount += udtHand.lngPot;
  } else {
    AllIn(v.f, d);
  }
}

}  // namespace

void FlopMultiRaiseThreeOfAKind(const V& v, RaisedPotDecision& d) {
  if (v.Is("Dead Money")) {
    AllIn(v.f, d);
    return;
  }
  if (!v.Is("Tough") && !v.Is("Aggressive")) {
    Fold(d);
    return;
  }
  if (v.boardDanger) {
    AllIn(v.f, d);
    return;
  }
  const bool others = v.f.opponentsInHand > 1;
  if ((v.maxSuitCount == 2 && !v.f.goodFlushDraw && others) ||
      (v.twoHigh && !v.f.goodStraightDraw && others)) {
    RaiseBy(v.f, d, SizeWord::kMedium);
    return;
  }
  if (RunReraiseRead(v, kTripsRead, d)) return;
  const int32_t roll = PercentRoll();
  if ((v.Is("Aggressive") && v.PotAtLeastBB(25)) || (roll <= v.gene && v.PotAtLeastBB(40))) {
    AllIn(v.f, d);
  } else if (roll > 90) {
    Call(v.f, d);
  } else {
    RaiseBy(v.f, d, SizeWord::kMedium);
  }
}

void FlopMultiRaiseStraight(const V& v, RaisedPotDecision& d) {
  const int32_t maxStraight = BoardStraightTop(BoardCardsOfStreet());
  const int32_t topRank = v.straightTop;
  WriteMadeStraightNote(topRank, maxStraight, "93013");
  if (v.Is("Dead Money")) {
    RollForStraightPlay(v, d);
    return;
  }
  const int32_t maxSuit = v.maxSuitCount;
  const int32_t run = v.longestRun;
  if (maxSuit == 3 || (run == 3 && v.boardRank[2] >= 8 && topRank < maxStraight) ||
      (v.boardRank[3] >= 10 && topRank < maxStraight) || maxSuit == 2 ||
      (run == 2 && v.boardRank[2] >= 9 && topRank < 14)) {
    ProtectingRaise(v, d);
    return;
  }
  if (RunReraiseRead(v, kStraightRead, d)) return;
  if (v.PotAtLeastBB(24) && v.f.humanInHand && v.f.opponentsInHand > 1) {
    AllIn(v.f, d);
  } else if (v.Is("Aggressive")) {
    RollForStraightPlay(v, d);
  } else if (topRank > v.boardRank[1]) {
    if (PercentRoll() > 90) {
      Call(v.f, d);
    } else {
      RaiseBy(v.f, d, SizeWord::kMedium);
    }
  } else if (v.PotAtLeastBB(24) && PercentRoll() <= 35) {
    AllIn(v.f, d);
  } else {
    RaiseBy(v.f, d, SizeWord::kTakeItHere);
  }
}

void FlopMultiRaiseFlush(const V& v, RaisedPotDecision& d) {
  const int32_t better = BetterFlushCards(v.Seat(), BoardCardsOfStreet());
  WriteMadeFlushNote(better, "89151");
  if (v.Is("Dead Money")) {
    AllIn(v.f, d);
    return;
  }
  if (better > 0) {
    if ((v.f.raiseInBB >= 12 && v.f.humanInHand) || v.raiseCallers > 0) {
      AllIn(v.f, d);
    } else {
      RaiseBy(v.f, d,
              v.OddsAbove(InHundredths(Dec("2"))) ? SizeWord::kPotSize : SizeWord::kTakeItHere);
      d.amount += v.f.toCall;
    }
    return;
  }
  if (RunReraiseRead(v, kNutsRead, d)) return;
  if (PercentRoll() > 95) {
    Call(v.f, d);
  } else {
    RaiseBy(v.f, d, SizeWord::kRandomSize);
  }
}

// Full house, four of a kind and straight flush.
void FlopMultiRaiseFullHouseOrBetter(const V& v, RaisedPotDecision& d) {
  const bool quads = v.category == 7;
  if (v.Is("Dead Money")) {
    const bool push = v.category == 6 ? v.f.humanInHand : v.PotAtLeastBB(24) && v.f.humanInHand;
    if (push) {
      AllIn(v.f, d);
    } else {
      Call(v.f, d);
    }
    return;
  }
  if (RunReraiseRead(v, kNutsRead, d)) return;
  if (!v.f.humanInHand) {
    Call(v.f, d);
    return;
  }
  const size_t table = static_cast<size_t>(udtEvent.lngCurrentTable);
  const SeatRecord& human = udtSeats.at(1);
  const int32_t humanStack = udtTables.at(table).lngStacks.at(1);
  const double humanCommitted =
      static_cast<double>(human.lngHandTotalBet) / udtHand.lngStartingStacks.at(1);
  const bool humanPushed =
      quads ? human.lngHandTotalBet > humanStack && v.PotAtLeastBB(24) : humanCommitted >= 0.65;
  if (humanPushed || (v.Is("Aggressive") && v.PotAtLeastBB(24)) ||
      v.f.stack <= 18 * int64_t{udtEvent.lngBigBlind}) {
    AllIn(v.f, d);
    return;
  }
  if (udtHand.lngLastAggressorSeat == 1) {
    if (v.f.raiseInBB > 18) {
      AllIn(v.f, d);
    } else if (v.ownRoundBet == 0 || v.Seat().booOpenedBetting) {
      Call(v.f, d);
    } else {
      AllIn(v.f, d);
    }
    return;
  }
  const int32_t humanRoundBet = human.lngRoundBets.at(static_cast<size_t>(udtHand.lngBettingRound));
  if (humanRoundBet > 0) {
    const int32_t roll = PercentRoll();
    if (v.PotAtLeastBB(24) && roll <= 50) {
      AllIn(v.f, d);
      return;
    }
  }
  Call(v.f, d);
}

}  // namespace velmora
