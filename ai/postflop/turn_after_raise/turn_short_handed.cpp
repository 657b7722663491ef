// The short-handed plays of the turn after the seat's bet was raised (three or four dealt in,
// less than two pair): most decide silently; the last may leave it to the call tolerance.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/turn_after_raise/turn_sections.h"
#include "core/card_records.h"

namespace velmora {

namespace {

bool Overpair(const TurnRaisedTerms& t) {
  // An overpair here is a paired hand above 100 whose pair outranks the top board card;
  // TopPairOrBetter also accepts equal rank.
  return t.ownHandValue > 100 && t.pairRank > t.boardRank[1];
}

bool TopPairOrBetter(const TurnRaisedTerms& t) {
  return t.ownHandValue > 100 && t.pairRank >= t.boardRank[1];
}

// The evaluator's flush draw from the eight, an open-ended draw, or `outs` outs.
bool BigDraw(const TurnRaisedTerms& t, int32_t outs) {
  // True with a good flush draw of rank 8 or more, a good straight draw, or at least the given
  // outs.
  const SeatRecord& seat = t.Seat();
  return (seat.booGoodFlushDraw && seat.lngFlushDrawRank >= 8) || seat.booGoodStraightDraw ||
         t.outs >= outs;
}

bool BoardTwoPair(const TurnRaisedTerms& t) {
  return t.boardValue > 200 && t.boardValue < 300;
}

// The raise that represents the straight the board shows (a run of four or a gutshot).
bool RepresentBoardStraight(const TurnRaisedTerms& t, const char* note, DraftDecision& d) {
  // Returns false without acting unless there is a four-run with the user in, or any gutshot, at
  // most one postflop raise and a deep stack. It raises only when the lying rate is above 0.2 and
  // a roll falls within the gene.
  if (!((t.humanInHand && t.longestRun == 4) || t.gutshotRank > 0) || t.postflopRaises > 1 ||
      !t.deep) {
    return false;
  }
  const int32_t r = PercentRoll();
  if (t.LyingRate() > 0.2 && r <= t.gene) {
    Raise(t, SizeWord::kMidsizeBluff, d);
    WriteNote(note);
    return true;
  }
  return false;
}

// Runs before the checked or bet flop branches and returns true whenever it has set an action.
bool OpeningSteps(const TurnRaisedTerms& t, DraftDecision& d) {
  if (t.maxSuitCount == 4) {
    Fold(d);
    return true;
  }
  // Over 80 percent committed, against a leading user, with a draw or a pair of 110+ plus a
  // gutshot, it pushes.
  if (CommitmentRatio() > 0.8 && t.humanHoldsLead &&
      ((t.ownHandValue >= 110 && t.gutshotDraw) || t.draws.Any())) {
    AllIn(t, d);
    WriteNote(
        ": I'm pot-committed on this hand, so going for it against human lead with a draw to "
        "back me up (E76112).");
    return true;
  }
  // Below 1.8 to 1, only an overpair continues, and it pushes.
  if (t.potOddsHundredths < InHundredths(Dec("1.8"))) {
    Overpair(t) ? AllIn(t, d) : Fold(d);
    return true;
  }
  // A leading user who never raised below top pair is pushed on with an overpair. Top pair with a
  // kicker of 11+ and at most one raise calls; everything else folds.
  if (t.humanHoldsLead && t.humanRaisesBelowTopPair == 0) {
    if (Overpair(t)) {
      AllIn(t, d);
    } else if (t.ownHandValue > 100 && t.pairRank == t.boardRank[1] && t.postflopRaises <= 1 &&
               t.kicker >= 11) {
      Call(t, d);
    } else {
      Fold(d);
    }
    return true;
  }
  return false;
}

// Every path ends by setting an action and returning true, so a checked flop is always decided
// here.
bool FlopCheckedAround(const TurnRaisedTerms& t, DraftDecision& d) {
  const double hollow = t.HollowRaiseRate();
  if (hollow > 0.35 && t.humanHoldsLead && t.deep) {
    const int32_t r = PercentRoll();
    // Raises when the roll falls within the user's hollow-raise percent, or when the seat holds
    // 111+.
    if (t.HollowPercentReaches(r) || t.ownHandValue >= 111) {
      Raise(t, SizeWord::kSmallBluff, d);
      WriteNote(
          ": Reraising human player due to his high propensity to come over the top of my stabs "
          "with no hand (35511).");
      return true;
    }
  }
  if (BoardTwoPair(t)) {
    const int32_t r = PercentRoll();
    // With more than three in the hand, a two-paired board always folds.
    if (t.inHand > 3) {
      Fold(d);
    } else if (r < t.gene && t.ownHandValue > 100 && t.humanHoldsLead && hollow > 0.2 && t.deep) {
      Raise(t, SizeWord::kSmallBluff, d);
      WriteNote(
          ": Making an aggressive bluff here over the top of the human player in representing "
          "the two-pair on board (94378).");
    } else if (t.ownHandValue >= 110) {
      Call(t, d);
      WriteNote(
          ": Making high risk call of bet by any player with my own high pair (23321). Trying to "
          "stay tough. Was this a bad idea in this spot?");
    } else {
      Fold(d);
    }
    return true;
  }
  if (RepresentBoardStraight(
          t,
          ": Shorthanded play ... I'm raising in representing the open-ended or gutshot "
          "straight on board (31068).",
          d)) {
    return true;
  }
  if (t.boardValue > 108 && t.boardValue < 200 && t.deep) {
    const int32_t r = PercentRoll();
    if (hollow > 0.15 && t.humanHoldsLead && t.postflopRaises <= 1 && r < t.gene) {
      Raise(t, SizeWord::kSmallBluff, d);
      WriteNote(
          ": Making an aggressive bluff here over the top of the human player in representing "
          "the high pair on board (42501). I could have anything.");
      return true;
    }
  }
  // With a big draw of 10+ outs: a 4 to 1 price against a weak stab raises, a draw plus a pair
  // raises small, and a plain 4 to 1 price calls.
  if (BigDraw(t, 10)) {
    if (t.OddsAtLeast(InHundredths(Dec("4"))) && t.humanHoldsLead && hollow > 0.15 && t.deep) {
      Raise(t, SizeWord::kMidsizeBluff, d);
      WriteNote(
          ": Always raising here with a draw against a weak human stab (65% of pot of less) ... "
          "(44311).");
      return true;
    }
    if (hollow > 0.15 && t.humanHoldsLead && t.ownHandValue > 100 && t.deep) {
      Raise(t, SizeWord::kSmallBluff, d);
      WriteNote(
          ": Coming back over the top of human raise because I have both a decent draw and a "
          "piece of the board (88901).");
      return true;
    }
    if (t.OddsAtLeast(InHundredths(Dec("4")))) {
      Call(t, d);
      return true;
    }
  }
  // A roll above the gene with a pair below 13 calls; otherwise it raises medium. Hands below that
  // call only from 108 up to 112 and raise from 113.
  if (TopPairOrBetter(t)) {
    const int32_t r = PercentRoll();
    (r > t.gene && t.pairRank < 13) ? Call(t, d) : Raise(t, SizeWord::kMedium, d);
  } else if (t.ownHandValue >= 113) {
    Raise(t, SizeWord::kMedium, d);
  } else if (t.ownHandValue < 108) {
    Fold(d);
  } else {
    Call(t, d);
  }
  return true;
}

bool AceOnTheTurn(const TurnRaisedTerms& t, DraftDecision& d) {
  if (!t.humanHoldsLead || t.streetCardRank != 14) return false;
  const int32_t r = PercentRoll();
  if (t.LyingRate() > 0.15 && r < t.gene && t.deep) {
    Raise(t, SizeWord::kSmallBluff, d);
    WriteNote(
        ": Making an aggressive bluff into human representing the Ace that just hit the Turn "
        "(which he is obviously representing). My reply is based on aggro gene with all types of "
        "hands, and the fact that he occasionally lies with his raises (41128).");
    return true;
  }
  const int32_t r2 = PercentRoll();
  if (t.LyingRate() > 0.15 && r2 < t.gene && t.deep) {
    Call(t, d);
    WritePlanOfSeat(PercentRoll() <= 70 ? "BetOutOnRiver" : "BetOutOnRiverIfHumanChecks");
    WriteNote(
        ": Making a smooth call with the intention of either betting into human, or betting if "
        "he checks River (RND), since he's representing the Ace that just hit the Turn. We're "
        "using his propensity to lie, and our aggro gene to make the play (12200).");
    return true;
  }
  return false;
}

// Unlike the checked-flop branch, this may return false, leaving the action to the caller's
// tolerance rules.
bool FlopWasBet(const TurnRaisedTerms& t, DraftDecision& d) {
  const double hollow = t.HollowRaiseRate();
  if (t.potOddsHundredths < InHundredths(Dec("2"))) {
    // Below 2 to 1, an overpair or a 110+ hand with a big draw pushes; everything else folds.
    if (Overpair(t) || (t.ownHandValue >= 110 && BigDraw(t, 10))) {
      AllIn(t, d);
    } else {
      Fold(d);
    }
    return true;
  }
  if (TopPairOrBetter(t)) {
    t.postflopRaises > 1 ? Call(t, d) : Raise(t, SizeWord::kMedium, d);
    return true;
  }
  // Weak hands fold: below 108 after one raise with more than two in or no user, or after repeated
  // raises below 110 (below 113 multiway).
  if ((t.postflopRaises == 1 && t.ownHandValue < 108 && (t.inHand > 2 || !t.humanInHand)) ||
      (t.postflopRaises > 1 && (t.ownHandValue < 110 || (t.ownHandValue < 113 && t.inHand > 2)))) {
    Fold(d);
    return true;
  }
  if (BoardTwoPair(t)) {
    if (t.inHand > 2 || !t.humanHoldsLead) {
      Fold(d);
      return true;
    }
    const int32_t r = PercentRoll();
    // A failed lie roll does not fold; control falls through to the straight and ace
    // representations below.
    if (t.LyingPercentAbove(r) && t.deep) {
      Raise(t, SizeWord::kSmallBluff, d);
      WriteNote(
          ": Making an aggressive bluff into human with two pair on board, based on how often he "
          "comes over top of stabs with less than top pair (23784).");
      return true;
    }
  }
  if (RepresentBoardStraight(
          t,
          ": Shorthanded play ... I'm raising in representing the open-ended or gutshot "
          "straight on board (80998).",
          d) ||
      AceOnTheTurn(t, d)) {
    return true;
  }
  // The plan and note are chosen by a separate 50 percent roll after the call.
  if (BigDraw(t, 12) && (t.ownHandValue > 100 || t.OddsAtLeast(InHundredths(Dec("4"))))) {
    Call(t, d);
    if (PercentRoll() <= 50) {
      WritePlanOfSeat("BetOutOnRiver");
      WriteNote(
          ": We have a piece of the flop, and a big draw. We're smooth calling here and will bet "
          "out on the River whether we hit our hand or not (22340).");
    } else {
      WritePlanOfSeat("BetOutOnRiverIfHumanChecks");
      WriteNote(
          ": We have a piece of the flop, and a big draw. We're smooth calling here and will bet "
          "out on the River if the human checks to us even if we miss our hand (33240).");
    }
    return true;
  }
  // Applies only three-handed at the table with two in the hand. A roll within the hollow percent
  // raises, one of 35 or less calls, and any other roll falls through.
  if (t.ownHandValue > 100 && t.humanHoldsLead && t.dealtIn == 3 && t.inHand == 2 &&
      hollow > 0.25 && t.OddsAtLeast(InHundredths(Dec("3")))) {
    const int32_t r = PercentRoll();
    if (t.HollowPercentReaches(r)) {
      Raise(t, SizeWord::kMidsizeBluff, d);
      WriteNote(
          ": Shorthanded play ... Coming over the top of human (with something) since he raises "
          "often with no pair, and there are only 3 players at table (22348).");
      return true;
    }
    if (r <= 35) {
      Call(t, d);
      WriteNote(
          ": Shorthanded play ... Smooth calling (with something) human since he raises often "
          "with no pair, and there are only 3 players at table (33467).");
      return true;
    }
  }
  if (t.humanHoldsLead && t.OddsAtLeast(InHundredths(Dec("2.5"))) &&
      (t.overcards == 2 || (t.overcards == 1 && t.gutshotDraw))) {
    // Two separate rolls: the first may raise when deep, the second may call when the gene is 65+.
    if (t.HollowPercentReaches(PercentRoll()) && t.deep) {
      Raise(t, SizeWord::kSmallBluff, d);
      WriteNote(
          ": Shorthanded strat ... Coming over top of human with overcards (or gutshot and 1 "
          "overcard) based on frequency human raises any stab with less than a pair in his hand "
          "(32424).");
      return true;
    }
    if (t.HollowPercentReaches(PercentRoll()) && t.gene >= 65) {
      Call(t, d);
      WriteNote(
          ": Shorthanded strat ... Standing tough with just overcards (or gutshot and 1 overcard) "
          "based on aggro gene and human's lying frequency, just to not be a patsy to raises "
          "(22345).");
      return true;
    }
  }
  if (t.outs >= 6 && t.deep && t.OddsAtLeast(InHundredths(Dec("4"))) && t.humanHoldsLead &&
      t.LyingRate() > 0.15 && PercentRoll() <= t.gene) {
    Raise(t, SizeWord::kSmallBluff, d);
    WriteNote(
        ": Shorthanded strat ... Reraising on any type of hand based purely on my personal Aggro "
        "gene (which is " +
        std::to_string(t.gene) + "). This will normally be a bluff (23411).");
    return true;
  }
  if (t.ownHandValue >= 113 && t.OddsAtLeast(InHundredths(Dec("3.5")))) {
    Raise(t, SizeWord::kSmallBluff, d);
    return true;
  }
  if (t.ownHandValue >= 108) {
    Call(t, d);
    return true;
  }
  // Reached only by hands below 108 that matched none of the plays above.
  return false;
}

}  // namespace

// OpeningSteps can settle any hand first; otherwise the flop action picks the branch, and only
// FlopWasBet can return false.
bool DecideTurnShortHanded(const TurnRaisedTerms& t, DraftDecision& d) {
  if (OpeningSteps(t, d)) return true;
  return t.flopChecked ? FlopCheckedAround(t, d) : FlopWasBet(t, d);
}

}  // namespace velmora
