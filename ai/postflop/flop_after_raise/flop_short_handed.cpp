// The short-handed plays of the flop after the seat's bet was raised (at most four dealt in,
// less than two pair): they read the user's raising habits before the call tolerance does.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_after_raise/flop_sections.h"
#include "core/card_records.h"
#include "core/event_state.h"

namespace velmora {

namespace {

// The user raises light, the seat covers him in a tournament and the pot is big.
bool CoveredLightRaiser(const FlopRaisedTerms& t, double rate) {
  // True only when all four hold: the user's lying rate is above `rate`, the user holds the lead,
  // the seat covers him in a tournament, and PotAtLeast(24) passes. Callers pass 0.1 for top pair
  // and the big draw but 0.35 for the big pair, so the big pair pushes only against a much looser
  // raiser.
  return t.LyingRate() > rate && t.humanHoldsLead && t.coversHumanInTournament && t.PotAtLeast(24);
}

// Pushes when more than 80% of the stack is already in, the user leads, and the seat holds either
// any good draw or a gutshot with a value above 100; a ratio of exactly 0.8 does not qualify. It
// returns true only when it acted, so DecideShortHanded can stop there.
bool PotCommitted(const FlopRaisedTerms& t, DraftDecision& d) {
  if (CommitmentRatio() > 0.8 && t.humanHoldsLead &&
      ((t.ownHandValue > 100 && t.gutshotDraw) || t.draws.Any())) {
    AllIn(t, d);
    WriteNote(
        ": I'm pot-committed on this hand, so going for it against human lead with a draw to "
        "back me up (E76611).");
    return true;
  }
  return false;
}

// Scary and paired boards give up the weak holdings silently.
bool ScaryOrPairedBoard(const FlopRaisedTerms& t, DraftDecision& d) {
  const SeatRecord& seat = t.Seat();
  const bool scary =
      (t.threeHigh && !seat.booGoodStraightDraw) || (t.maxSuitCount == 3 && !seat.booGoodFlushDraw);
  const double own = t.ownHandValue;
  // On a scary board every value below 100 folds, and so does a value strictly between 100 and 110
  // whose pair ranks under the top board card; e.g. value 105 with pairRank 9 against boardRank[1]
  // 12 folds. A value of exactly 100 or 110 passes this test.
  if (scary && (own < 100 || (own > 100 && own < 110 && t.pairRank < t.boardRank[1]))) {
    Fold(d);
    return true;
  }
  // Folds independently of the scary test: any board value strictly between 107 and 200 folds a
  // hand valued below 107.
  if (t.boardValue > 107 && t.boardValue < 200 && own < 107) {
    Fold(d);
    return true;
  }
  return false;
}

bool TopPairOrBetter(const FlopRaisedTerms& t, DraftDecision& d) {
  // The push takes either a covered light raiser or an Aggressive seat with gene above 50 against
  // the leading user with PotAtLeast(24); every path below returns true, so this branch ends the
  // decision.
  if (CoveredLightRaiser(t, 0.1) ||
      (t.Is("Aggressive") && t.humanHoldsLead && t.gene > 50 && t.PotAtLeast(24))) {
    AllIn(t, d);
    return true;
  }
  const int32_t r = PercentRoll();
  // A pair of 11 or lower always gets the medium raise; a higher pair calls when the roll is above
  // 10 and raises otherwise.
  if (r > 10 && t.pairRank > 11) {
    Call(t, d);
  } else {
    Raise(t, SizeWord::kMedium, d);
  }
  return true;
}

bool BigDraw(const FlopRaisedTerms& t, DraftDecision& d) {
  if (CoveredLightRaiser(t, 0.1)) {
    AllIn(t, d);
    WriteNote(
        ": Shorthanded play ... Coming over the top on a big Draw in tourney play where I have "
        "human covered (88213).");
    return true;
  }
  if (t.Is("Aggressive") && t.humanHoldsLead && t.gene >= 51 && t.deep && t.PotAtLeast(24)) {
    AllIn(t, d);
    WriteNote(
        ": Shorthanded play ... Aggro coming over the top on a big Draw in all games (88214).");
    return true;
  }
  const int32_t r = PercentRoll();
  // The medium raise needs a value above 100, a deep stack and a roll no higher than gene; when
  // all pushes and this raise fail the draw calls, so BigDraw never returns false.
  if (t.ownHandValue > 100 && r <= t.gene && t.deep) {
    Raise(t, SizeWord::kMedium, d);
    WriteNote(
        ": Shorthanded play ... Coming over the top with a piece of the board and a big Draw "
        "(88214).");
    return true;
  }
  Call(t, d);
  return true;
}

bool BigPairBelowTheTop(const FlopRaisedTerms& t, DraftDecision& d) {
  if (CoveredLightRaiser(t, 0.35)) {
    AllIn(t, d);
    WriteNote(
        ": Shorthanded play ... Coming over the top with a big pair, since I have human covered "
        "in tourney (99851).");
    return true;
  }
  // The Aggressive push asks for a lying rate above 0.25, stricter than the 0.1 of the other
  // sections.
  if (t.LyingRate() > 0.25 && t.Is("Aggressive") && t.humanHoldsLead && t.gene > 50 &&
      t.PotAtLeast(24)) {
    AllIn(t, d);
    WriteNote(
        ": Shorthanded play ... Aggro coming over the top with a big pair in all game types "
        "(99852).");
    return true;
  }
  // One roll serves both tests: at most 15 with a lying rate above 0.25 and the user leading
  // raises, otherwise at most 65 calls. E.g. roll 40 with lying rate 0.2 calls; roll 80 returns
  // false and DecideShortHanded goes on to the bluffing plays.
  const int32_t roll = PercentRoll();
  if (t.LyingRate() > 0.25 && roll <= 15 && t.humanHoldsLead) {
    Raise(t, SizeWord::kMedium, d);
    return true;
  }
  if (roll <= 65) {
    Call(t, d);
    WriteNote(": Shorthanded play ... Passive call with a big pair (99854).");
    return true;
  }
  return false;
}

bool BluffingTheCall(const FlopRaisedTerms& t, DraftDecision& d) {
  if (t.ownHandValue <= 100 || !t.OddsAtLeast(InHundredths(Dec("2"))) || !t.humanHoldsLead) {
    return false;
  }
  // Two separate rolls against the lying percent: the first decides the call, and the second,
  // unless the user is all-in, also sets the turn plan of bluffing the call.
  if (!t.LyingPercentReaches(PercentRoll())) return false;
  Call(t, d);
  if (t.LyingPercentReaches(PercentRoll()) && !udtHand.booHumanAllIn) {
    WritePlanOfSeat("BluffingTheCallTurn");
  }
  WriteNote(
      ": Shorthanded play ... If I have anything, there's a chance to bluff the call here based "
      "on human's attack frewquency (33800).");
  return true;
}

bool FrequentLightRaiser(const FlopRaisedTerms& t, DraftDecision& d) {
  // Needs no hand at all: a lying rate above 0.35, the user's lead, a deep stack and a
  // lying-percent roll are enough for the small bluff raise.
  if (t.LyingRate() <= 0.35 || !t.humanHoldsLead || !t.deep) return false;
  if (!t.LyingPercentReaches(PercentRoll())) return false;
  Raise(t, SizeWord::kSmallBluff, d);
  WriteNote(
      ": Shorthanded play ... Coming over the top of human due purely to the fact that he raises "
      "our inital bets more than 50% of time with less than Top Pair (33209).");
  return true;
}

bool Overcards(const FlopRaisedTerms& t, DraftDecision& d) {
  // Gate: the user leads, the odds reach 2.5, and the seat holds two overcards or one overcard
  // with a gutshot.
  if (!t.humanHoldsLead || !t.OddsAtLeast(InHundredths(Dec("2.5"))) ||
      !(t.overcards == 2 || (t.overcards == 1 && t.gutshotDraw))) {
    return false;
  }
  // A deep stack with a passing lying-percent roll raises; failing that, a fresh roll plus gene
  // above 49 calls; failing both returns false.
  if (t.LyingPercentReaches(PercentRoll()) && t.deep) {
    Raise(t, SizeWord::kSmallBluff, d);
    WriteNote(
        ": Shorthanded strat ... Coming over top of human with overcards (or gutshot and 1 "
        "overcard) based on frequency human raises with less than top pair (99921).");
    return true;
  }
  if (t.LyingPercentReaches(PercentRoll()) && t.gene > 49) {
    Call(t, d);
    WriteNote(
        ": Shorthanded strat ... Standing tough with just overcards (or gutshot and 1 overcard) "
        "based on aggro gene just to not be a patsy to raises (23621).");
    return true;
  }
  return false;
}

bool GeneReraise(const FlopRaisedTerms& t, DraftDecision& d) {
  if (t.outs < 4 || !t.deep || t.gene <= 50 || !t.humanHoldsLead ||
      !t.OddsAtLeast(InHundredths(Dec("3"))) || t.LyingRate() <= 0.15) {
    return false;
  }
  // The roll is the last gate: a roll above gene declines the reraise, so a gene of 60 reraises
  // only on rolls of 60 or less.
  if (PercentRoll() > t.gene) return false;
  Raise(t, SizeWord::kSmallBluff, d);
  WriteNote(
      ": Shorthanded strat ... Reraising on any type of hand based purely on my personal Aggro "
      "gene (which is " +
      std::to_string(t.gene) + "). This will normally be a bluff (33220).");
  return true;
}

}  // namespace

bool DecideShortHanded(const FlopRaisedTerms& t, DraftDecision& d) {
  // A commitment push or a board fold ends the decision before any hand class is read.
  if (PotCommitted(t, d) || ScaryOrPairedBoard(t, d)) return true;
  const SeatRecord& seat = t.Seat();
  // Top pair or better means a value above 100, a pair at least as high as the top board card, and
  // a board value below 200; this branch always decides.
  if (t.ownHandValue > 100 && t.pairRank >= t.boardRank[1] && t.boardValue < 200) {
    return TopPairOrBetter(t, d);
  }
  // Any good straight draw, a good flush draw ranked above 5, or more than 8 outs takes the
  // big-draw branch, which also always decides.
  if ((seat.booGoodFlushDraw && seat.lngFlushDrawRank > 5) || seat.booGoodStraightDraw ||
      t.outs > 8) {
    return BigDraw(t, d);
  }
  // The && skips BigPairBelowTheTop outside values 110 to below 115; when it returns false the
  // chain continues to the bluffing plays.
  if (t.ownHandValue >= 110 && t.ownHandValue < 115 && BigPairBelowTheTop(t, d)) return true;
  if (BluffingTheCall(t, d) || FrequentLightRaiser(t, d)) return true;
  if (t.ownHandValue > 100) {
    if (!t.humanHoldsLead) return GeneReraise(t, d);
    // With three dealt in and two still in hand, a call below 8 big blinds or odds of at least 2.5
    // always decides here: a lying-percent roll raises small, otherwise it calls.
    if (t.dealtIn == 3 && t.inHand == 2 &&
        (t.toCallBigBlinds < 8 || t.OddsAtLeast(InHundredths(Dec("2.5"))))) {
      if (t.LyingPercentReaches(PercentRoll())) {
        Raise(t, SizeWord::kSmallBluff, d);
        WriteNote(
            ": Shorthanded play ... Coming over the top of human (with something) since he raises "
            "often with less than top pair, and there are only 3 players at table (33458).");
      } else {
        Call(t, d);
        WriteNote(
            ": Shorthanded play ... Smooth calling (with something) human since he raises often "
            "with less than top pair, and there are only 3 players at table (33459).");
      }
      return true;
    }
  }
  // Last resort: a false here leaves the seat without a decision from this file.
  return Overcards(t, d) || GeneReraise(t, d);
}

}  // namespace velmora
