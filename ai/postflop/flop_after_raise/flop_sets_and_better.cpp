// The flop after the seat's bet was raised with three of a kind or better: raise against the
// draws, push big pots, slow down when the user re-raised preflop.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_after_raise/flop_sections.h"
#include "core/card_records.h"

namespace velmora {

namespace {

// The madeHandCategory value that marks a full house; the full house is checked against it at 692.
constexpr int32_t kFullHouse = 6;

// Call when a passive roll says so, else the given raise.
void CallOrRaise(const FlopRaisedTerms& t, SizeWord size, DraftDecision& d) {
  const int32_t r = PercentRoll();
  // Aggressive seats always raise; others call when the roll is above the gene.
  if (!t.Is("Aggressive") && r > t.gene) return Call(t, d);
  Raise(t, size, d);
}

// A roll: all-in when it passes the gene with a pot of `pushPot` big blinds, a call above
// `callAbove`, otherwise the raise.
void PushCallOrRaise(const FlopRaisedTerms& t, int64_t pushPot, int32_t callAbove, SizeWord size,
                     DraftDecision& d) {
  const int32_t r = PercentRoll();
  // Worked example with gene 40 and callAbove 70: a roll of 30 with the pot test pushes, 30
  // without it raises, 75 calls and 50 raises.
  if (r <= t.gene && t.PotAtLeast(pushPot)) return AllIn(t, d);
  if (r > callAbove) return Call(t, d);
  Raise(t, size, d);
}

void RaisePotPlusPot(const FlopRaisedTerms& t, DraftDecision& d) {
  Raise(t, SizeWord::kPotSize, d, t.pot);
}

}  // namespace

void DecideThreeOfAKind(const FlopRaisedTerms& t, DraftDecision& d) {
  // Dead Money sets call on a roll above the gene and raise at a random size otherwise. Seats
  // neither tough nor aggressive fold.
  if (t.Is("Dead Money")) {
    const int32_t r = PercentRoll();
    if (r > t.gene) return Call(t, d);
    return Raise(t, SizeWord::kRandomSize, d);
  }
  if (!t.ToughOrAggressive()) return Fold(d);
  if (t.FlushDanger() || t.StraightDanger()) {
    // Under a flush or straight threat, a call below 12 big blinds raises to take it, unless the
    // pot test at 24 passes with odds at or below 2.45. Every other case pushes.
    if (t.toCallBigBlinds < 12 && (!t.PotAtLeast(24) || t.OddsAbove(InHundredths(Dec("2.45"))))) {
      return Raise(t, SizeWord::kTakeItHere, d);
    }
    return AllIn(t, d);
  }
  if (t.threeHigh) {
    if (PercentRoll() <= t.gene) return AllIn(t, d);
    return Raise(t, SizeWord::kMidsizeBluff, d);
  }
  // The same draw test as RaiseAgainstDraws in the two-pair rules: a suit or high cards still to
  // come against more than one other player.
  if ((t.maxSuitCount == 2 && !t.draws.flush && t.others > 1) ||
      (t.twoHigh && !t.draws.straight && t.others > 1)) {
    return Raise(t, SizeWord::kMedium, d);
  }
  if (t.HumanPreflopRaise()) {
    // Two separate push chances, each with its own roll. Failing both falls to CallOrRaise.
    if (t.Is("Aggressive") && t.toCallBigBlinds >= 10 && t.PotAtLeast(24) &&
        PercentRoll() <= t.gene) {
      return AllIn(t, d);
    }
    if (t.toCallBigBlinds >= 14 && t.boardRank[1] <= 8 && PercentRoll() <= t.gene &&
        t.PotAtLeast(24)) {
      return AllIn(t, d);
    }
  }
  CallOrRaise(t, SizeWord::kRandomSize, d);
}

void DecideStraight(const FlopRaisedTerms& t, DraftDecision& d) {
  const SeatRecord& seat = t.Seat();
  const int32_t ceiling = BoardStraightTop(BoardCardsOfStreet());
  // notBest when the seat's straight tops out below the highest straight this board allows.
  const bool notBest = seat.lngTopRank < ceiling;
  WriteNote(": I have a MADE Straight at a rank of " + std::to_string(seat.lngTopRank) +
            " on a board where the maximum straight size is a rank of  " + std::to_string(ceiling) +
            " (93007).");
  if (t.Is("Dead Money")) return PushCallOrRaise(t, 21, 70, SizeWord::kRandomSize, d);
  // A big pot means odds of at most 2 together with the pot test at 24.
  const bool bigPot = !t.OddsAbove(InHundredths(Dec("2"))) && t.PotAtLeast(24);
  // Against three of a suit, or a high run the seat does not top, it pushes at 18 big blinds or on
  // a big pot. Otherwise it raises pot-size with the pot passed along.
  if (t.maxSuitCount == 3 || (t.longestRun == 3 && t.boardRank[2] >= 8 && notBest)) {
    if (t.toCallBigBlinds >= 18 || bigPot) return AllIn(t, d);
    return RaisePotPlusPot(t, d);
  }
  if (t.boardRank[3] >= 10 && notBest) {
    if (t.Is("Aggressive") && t.humanHoldsLead && t.PotAtLeast(24) &&
        (t.cashGame || t.coversHuman) && PercentRoll() <= t.gene) {
      return AllIn(t, d);
    }
    return Raise(t, SizeWord::kTakeItHere, d);
  }
  // Weaker threats, two of a suit or a high two-card run, lower the push line to 14 big blinds.
  if (t.maxSuitCount == 2 || (t.longestRun == 2 && t.boardRank[2] > 8 && seat.lngTopRank < 14)) {
    if (t.toCallBigBlinds >= 14 || bigPot) return AllIn(t, d);
    return RaisePotPlusPot(t, d);
  }
  if (t.HumanPreflopRaise()) {
    const int32_t r = PercentRoll();
    const bool passive = !t.Is("Aggressive") && r > t.gene;
    if (passive) return Call(t, d);
    if (t.toCallBigBlinds >= 14) return AllIn(t, d);
    return Raise(t, SizeWord::kRandomSize, d);
  }
  if (!t.Is("Aggressive") || !t.humanInHand) {
    const int32_t r = PercentRoll();
    if (t.boardRank[1] < seat.lngTopRank) {
      if (r > t.gene) return Call(t, d);
      return Raise(t, SizeWord::kMedium, d);
    }
    if (r <= t.gene && t.PotAtLeast(24)) return AllIn(t, d);
    return Raise(t, SizeWord::kTakeItHere, d);
  }
  PushCallOrRaise(t, 24, 70, SizeWord::kRandomSize, d);
}

void DecideFlush(const FlopRaisedTerms& t, DraftDecision& d) {
  const int32_t better = BetterFlushCards(t.Seat(), BoardCardsOfStreet());
  WriteNote(": I have a made Flush, which can only be beaten by " + std::to_string(better) +
            " hidden cards out there (89117).");
  if (t.Is("Dead Money"))
    return PushCallOrRaise(t, 24, better > 0 ? 50 : 70, SizeWord::kSmallBluff, d);
  if (better > 0) {
    if (t.toCallBigBlinds >= 10 && t.humanInHand && t.raiseCallers > 0 && t.PotAtLeast(24)) {
      return AllIn(t, d);
    }
    // The raise is pot-size when the odds are above 2 and take-it-here otherwise, with the call
    // amount passed along.
    const SizeWord size =
        t.OddsAbove(InHundredths(Dec("2"))) ? SizeWord::kPotSize : SizeWord::kTakeItHere;
    return Raise(t, size, d, t.toCall);
  }
  if (!t.Is("Aggressive") || !t.humanInHand) {
    if (PercentRoll() > t.gene) return Call(t, d);
    return Raise(t, SizeWord::kSmallBluff, d);
  }
  const int32_t r = PercentRoll();
  // An aggressive seat against the user pushes on a roll at or under the gene with the pot test at
  // 24. Above 80 it calls; every other roll raises medium.
  if (r <= t.gene && t.PotAtLeast(24)) return AllIn(t, d);
  if (r > 80) return Call(t, d);
  Raise(t, SizeWord::kMedium, d);
}

void DecideFullHouseAndBetter(const FlopRaisedTerms& t, DraftDecision& d) {
  if (t.Is("Dead Money")) {
    const int32_t r = PercentRoll();
    // Dead Money raises on a roll above the gene or without the pot test at 21, and pushes
    // otherwise.
    if (r > t.gene || !t.PotAtLeast(21)) return Raise(t, SizeWord::kMedium, d);
    return AllIn(t, d);
  }
  if (t.HumanPreflopRaise()) {
    const int32_t r = PercentRoll();
    const bool passive = !t.Is("Aggressive") && r > t.gene;
    if (t.toCallBigBlinds >= 14) {
      // At 14 big blinds or more, a passive roll calls, and so does a full house without the pot
      // test at 24. Quads and better push in that case.
      if (passive || (t.madeHandCategory == kFullHouse && !t.PotAtLeast(24))) return Call(t, d);
      return AllIn(t, d);
    }
    if (passive) return Call(t, d);
    return Raise(t, SizeWord::kRandomSize, d);
  }
  if (!t.Is("Aggressive") || !t.humanInHand) {
    if (PercentRoll() <= t.gene) return Raise(t, SizeWord::kSmallBluff, d);
    return Call(t, d);
  }
  const int32_t r = PercentRoll();
  // The push chance here is a fixed 35 rather than the gene.
  if (t.PotAtLeast(24) && r <= 35) return AllIn(t, d);
  if (r > 70) return Call(t, d);
  Raise(t, SizeWord::kSmallBluff, d);
}

}  // namespace velmora
