// The turn facing a bet against a user who smooth-called the flop and bets the turn (the Dunvik
// defence), and the plays of a hand dealt to three or four players.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/turn_vs_bet/turn_sections.h"
#include "core/card_records.h"
#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"

namespace velmora::turn_vs_bet {

namespace {

// A roll at most 100 x the flop-call ratio + extra, compared without rounding.
bool FlopCallRollHolds(int32_t extra) {
  // Holds two turn sections for short-handed play against the user. DunvikDefence answers a user
  // who called the flop and now bets the turn: DunvikApplies gates it on profiling, flop history
  // and board. It then tries an all-in, a reraise, a bluff call with a river plan and a roll-based
  // reraise, in that order. ShortHandedPlays covers hands dealt to fewer than five players without
  // Dead Money, splitting on whether the flop was checked. Each section returns whether it set an
  // action; false leaves the decision to the sections that follow.
  const int64_t chances = int64_t{udtHumanProfile.lngHumanFlopBetsFaced} + 1;
  const int64_t roll = PercentRoll();
  // Cross-multiplying avoids rounding: the test is roll <= 100 * calls / chances + extra. Example:
  // 3 flop bets faced and 2 no-pair calls give chances 4, so roll * 4 <= 200 + 4 * extra holds for
  // rolls up to 50 + extra.
  return roll * chances <= int64_t{100} * udtHumanProfile.lngHumanFlopCallsNoPair + extra * chances;
}

bool DunvikApplies(const TurnView& v) {
  const HumanProfileRecord& h = udtHumanProfile;
  // Every condition must hold: profiling on, table1, skill above 1, a user leading with one
  // postflop call, a bet flop, no raise, and a bet below 1.25 of the pot. It also needs a play
  // ratio above 0.4, a stab above 0.32, no-pair flop raises on record, a flop call ratio above
  // 0.1, three or fewer in, and a hand value below 400.
  if (v.deadMoney || !v.table1 || booDeactivateHumanProfiling || v.skill <= 1 ||
      v.betRatio >= 1.25 || !v.c.humanHoldsLead || v.flopChecked ||
      udtHand.lngHumanPostflopCalls != 1 || v.postflopRaises != 0 || PlayRatio() <= 0.4 ||
      v.stab <= 0.32 || h.lngHumanFlopRaisesNoPair <= 0 || FlopCallRatio() <= 0.1 || v.inHand > 3 ||
      v.ownHandValue >= 400) {
    return false;
  }
  // Hand values of 200 or less also need a single entrant and no reraised-pot caution.
  if (v.ownHandValue <= 200 && (v.entered != 1 || v.c.reraisedPotCaution)) return false;
  // The board must have a value below 210, at most three of a suit, no threeHigh and no
  // twoSuitedPairs.
  return v.boardValue < 210 && v.maxSuitCount <= 3 && !v.threeHigh && !v.twoSuitedPairs;
}

// Draw D: a flush draw to an eight or better, an open-ended straight draw or many outs.
bool DrawD(const TurnView& v, int32_t outs) {
  const SeatRecord& s = v.Seat();
  // Counts as a draw with a GOOD flush draw to rank 8 or better, a good straight draw, or at least
  // the given number of outs.
  return (s.booGoodFlushDraw && s.lngFlushDrawRank >= 8) || s.booGoodStraightDraw ||
         s.lngOuts >= outs;
}

bool PairAtLeastTopCard(const TurnView& v) {
  // Any pair at least as high as the top board card.
  return v.ownHandValue > 100 && v.pairRank >= v.boardRank[1];
}

bool AfterCheckedFlop(const TurnView& v) {
  const bool lead = v.c.humanHoldsLead;
  const bool deep = v.c.stackExceedsPot;
  // A weak stab below half the pot draws a small bluff raise when the gene roll agrees.
  if (v.stab > 0.2 && lead && v.betRatio < 0.5 && deep && GeneRoll(v)) {
    return Raise(v, SizeWord::kSmallBluff,
                 "Human's stab was weak, and my aggro gene said to attack just for this reason "
                 "(67621).");
  }
  if (v.stab > 0.15 && lead && deep &&
      HabitPercentReaches(udtHumanProfile.lngHumanStabs, udtHumanProfile.lngHumanStabChances,
                          PercentRoll())) {
    return Raise(v, SizeWord::kSmallBluff,
                 "Raising human player due to his propensity to stab, whatever that level is "
                 "(40921).");
  }
  // A bluff call with a pair writes the river plan before calling, and only while the user is not
  // all-in.
  if (v.stab > 0.35 && lead && deep && !udtHand.booHumanAllIn && v.ownHandValue > 100 &&
      v.betRatio < 1.05) {
    WritePlan("BluffingTheCallRiver");
    return Call(v,
                "Due to human player propensity to stab, we're Bluffing the Call with a pair or "
                "better (32455).");
  }
  const char* const twoPairBluff =
      "Making an aggressive bluff here over the top of the human player in representing the "
      "two-pair on board (98889).";
  // For a board value from 201 to 299 this block always returns. It folds with four or more in or
  // against a bet above 1.15 of the pot, raises on a roll below the gene, calls with a hand value
  // of 110 or more, and otherwise folds.
  if (v.boardValue > 200 && v.boardValue < 300) {
    const int32_t roll = PercentRoll();
    if (v.inHand > 3 || v.betRatio > 1.15) return Fold();
    if (roll < v.gene && lead && v.postflopRaises <= 1 && deep) {
      return Raise(v, SizeWord::kSmallBluff, twoPairBluff);
    }
    if (v.ownHandValue >= 110 && v.betRatio < 1.05) {
      return Call(v,
                  "Making high risk call of bet by any player with my own high pair (29805). Was "
                  "this a bad idea in this spot?");
    }
    return Fold();
  }
  // For a board value from 109 to 199 with a deep stack: if neither the raise nor the call fires,
  // the four-flush and draw tests below still run.
  if (v.boardValue > 108 && v.boardValue < 200 && deep) {
    const int32_t roll = PercentRoll();
    if (roll < v.gene && lead && v.postflopRaises <= 1)
      return Raise(v, SizeWord::kSmallBluff, twoPairBluff);
    if (v.ownHandValue >= 100 && v.betRatio < 1.05) return Call(v);
  }
  // Four of a suit always returns, with either a heads-up bluff raise against the leading user or
  // a fold.
  if (v.maxSuitCount == 4) {
    const int32_t roll = PercentRoll();
    if (v.c.humanInHand && v.inHand <= 2 && roll < v.gene && lead && v.postflopRaises <= 1 &&
        v.betRatio < 1.05 && deep) {
      return Raise(v, SizeWord::kSmallBluff,
                   "Making an aggressive bluff here over the top of the human player in "
                   "representing the four flush on board (98719).");
    }
    return Fold();
  }
  if (((v.c.humanInHand && v.longestRun == 4) || v.gutshotRank > 0) && v.postflopRaises <= 1 &&
      deep && GeneRoll(v)) {
    return Raise(v, SizeWord::kMidsizeBluff,
                 "Shorthanded play ... I'm raising in representing the open-ended or gutshot "
                 "straight on board (82110).");
  }
  if (DrawD(v, 10)) {
    if (lead && v.betRatio < 0.65) {
      return Raise(v, SizeWord::kSmallBluff,
                   "Always raising here with a draw against a weak human stab (65% of pot of "
                   "less) ... (45622).");
    }
    if (v.betRatio < 1.05) {
      const int32_t roll = PercentRoll();
      // Example: gene 40, roll 60, a bet of 0.6 of the pot and no pair skips the raise; a pair or
      // a roll of 30 would raise.
      if (!(roll >= v.gene && v.betRatio >= 0.5 && v.ownHandValue <= 100)) {
        return Raise(v, SizeWord::kSmallBluff,
                     "Making an aggressive bluff here, based on aggro gene, over the top of any "
                     "player with our own good draw (43569).");
      }
    }
  }
  // The closing ladder raises with a pair at least as high as the top card or a hand value of 112,
  // calls at 108 and folds the rest, so every path here ends in an action.
  if (PairAtLeastTopCard(v)) return Raise(v, SizeWord::kMedium);
  if (v.ownHandValue >= 112 && v.betRatio < 1.05) return Raise(v, SizeWord::kMedium);
  if (v.ownHandValue >= 108 && v.betRatio < 1.05) return Call(v);
  return Fold();
}

bool AfterBetFlop(const TurnView& v) {
  const bool lead = v.c.humanHoldsLead;
  const bool deep = v.c.stackExceedsPot;
  // A bet above 1.25 of the pot always ends here: a pair at least as high as the top card pushes,
  // a hand value below 110 folds, and otherwise a DrawD pushes or the hand folds.
  if (v.betRatio > 1.25) {
    if (PairAtLeastTopCard(v)) return AllIn(v);
    if (v.ownHandValue < 110) return Fold();
    return DrawD(v, 10) ? AllIn(v) : Fold();
  }
  if (PairAtLeastTopCard(v)) return v.postflopRaises > 1 ? Call(v) : Raise(v, SizeWord::kMedium);
  if (v.ownHandValue < 108 && v.inHand > 3 && v.postflopRaises > 0) return Fold();
  if (v.postflopRaises > 1 && ((v.ownHandValue < 113 && v.inHand > 2) || v.ownHandValue < 110))
    return Fold();
  if (v.postflopRaises == 1 && v.ownHandValue < 108 && (v.inHand > 2 || !v.c.humanInHand))
    return Fold();
  // For a board value from 201 to 299, the hand folds when multiway or when the user does not
  // lead; a gene roll, or a bet below half the pot when deep, raises; otherwise the hand falls
  // through.
  if (v.boardValue > 200 && v.boardValue < 300) {
    if (v.inHand > 2 || !lead) return Fold();
    const int32_t roll = PercentRoll();
    if (roll < v.gene || (v.betRatio < 0.5 && deep)) {
      return Raise(v, SizeWord::kSmallBluff,
                   "Making an aggressive bluff into human with two pair on board, based on aggro "
                   "gene alone, all types of hands (88119).");
    }
  }
  // Four of a suit always returns, with either a small heads-up bluff raise or a fold.
  if (v.maxSuitCount == 4) {
    const int32_t roll = PercentRoll();
    if (v.inHand <= 2 && lead && roll < v.gene && v.betRatio < 0.5 && deep) {
      return Raise(v, SizeWord::kSmallBluff,
                   "Making an aggressive bluff into human with a four flush on board, based on "
                   "aggro gene and a weak bet (<50% pot), all types of hands (83449). Was this a "
                   "bad spot?");
    }
    return Fold();
  }
  // An ace on the turn gets two separate gene rolls: the first raises, the second bluff-calls with
  // a river plan unless the user is all-in.
  if (lead && v.streetCardRank == 14 && deep) {
    if (PercentRoll() < v.gene) {
      return Raise(v, SizeWord::kSmallBluff,
                   "Making an aggressive bluff into human representing the Ace that just hit the "
                   "Turn (which he is obviously representing). My reply is based on aggro gene "
                   "with all types of hands (45878).");
    }
    if (PercentRoll() < v.gene && !udtHand.booHumanAllIn) {
      WritePlan("BluffingTheCallRiver");
      return Call(v,
                  "Bluffing the Call into human representing the Ace that just hit the Turn. My "
                  "reply is based on aggro gene with all types of hands (93441).");
    }
  }
  // A big draw calls unless it has no pair and pot odds below 4; a 50/50 roll then picks which
  // river plan is written.
  if (DrawD(v, 12) && !(v.ownHandValue <= 100 && !v.PotOddsAtLeast(InHundredths(Dec("4"))))) {
    Call(v);
    if (PercentRoll() <= 50) {
      WritePlan("BetOutOnRiver");
      Note(
          "We have a piece of the flop, and a big draw. We're smooth calling here and will bet "
          "out on the River whether we hit our hand or not (22340).");
    } else {
      WritePlan("BetOutOnRiverIfHumanChecks");
      Note(
          "We have a piece of the flop, and a big draw. We're smooth calling here and will bet "
          "out on the River if the human checks to us even if we miss our hand (33240).");
    }
    return true;
  }
  // Returns false when nothing fits, leaving the later sections to decide.
  if (v.ownHandValue >= 112 && v.betRatio < 0.65) return Raise(v, SizeWord::kSmallBluff);
  if (v.ownHandValue >= 108) return Call(v);
  return false;
}

}  // namespace

bool DunvikDefence(const TurnView& v) {
  if (!DunvikApplies(v)) return false;
  const int32_t overcards = v.overcards;
  const bool gutshot = v.gutshotDraw;
  // Goes all-in when covering the user in a tournament with a pot of 24 or more big blinds,
  // holding a pair with a gutshot, a good draw, a gutshot with an overcard, or two overcards.
  if (v.c.coversHumanInTournament && v.PotAtLeastBigBlinds(24) &&
      ((v.ownHandValue > 100 && gutshot) || v.c.draws.Any() || (gutshot && overcards >= 1) ||
       overcards == 2)) {
    return AllIn(v,
                 "I'm pushing all-in in a Dunvik Defense play. The human smooth called the flop, "
                 "and I think he is trying to take it here. We have GOOD draw (or Gutshot) to fall "
                 "back on (22460).");
  }
  if (FlopCallRatio() > 0.2 && (v.ownHandValue > 100 || overcards == 2) && GeneRoll(v)) {
    return Raise(v, SizeWord::kMidsizeBluff,
                 "Reraising with part of the board as part of Dunvik DEFENSE (46652).");
  }
  // Two separate rolls follow: the first, with extra 25, bluff-calls with a river plan picked by a
  // 25% roll; the second, with extra 0, is a fresh roll that reraises.
  if (FlopCallRollHolds(25)) {
    WritePlan(PercentRoll() <= 25 ? "BetOutOnRiverIfHumanChecks" : "BetOutOnRiver");
    return Call(v,
                "BLUFFING THE CALL on Turn in a Dunvik DEFENSE play (11268), using one of two "
                "options to play the River (human check, or betting out right into him.");
  }
  if (FlopCallRollHolds(0)) {
    return Raise(v, SizeWord::kMidsizeBluff,
                 "Reraising in Dunvik DEFENSE (34997) based on the frequency human has been "
                 "smooth calling flops, then betting into me on Turn.");
  }
  return false;
}

bool ShortHandedPlays(const TurnView& v) {
  // Only non-Dead-Money hands dealt to fewer than five players with a hand value below 200 take
  // part.
  if (v.deadMoney || v.dealtIn >= 5 || v.ownHandValue >= 200) return false;
  return v.flopChecked ? AfterCheckedFlop(v) : AfterBetFlop(v);
}

}  // namespace velmora::turn_vs_bet
