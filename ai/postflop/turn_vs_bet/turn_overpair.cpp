// The overpair branch of the turn facing a bet: the lay-downs, then the value plays; a Dead
// Money seat has its own short list.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/turn_vs_bet/turn_sections.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora::turn_vs_bet {

namespace {

// Decides the turn play of an overpair facing a bet. Overpair computes the tolerance once and
// sends a Dead Money seat to its own short list. Otherwise it tries, in order, the lay-downs, the
// dangerous-board handling, a small-overpair fold, the paired-board band and finally the value
// plays, stopping at the first that acts. The gap between the pair rank and the top board card
// feeds both the lay-downs and the value plays. Every path sets an action, so this branch never
// returns the pending Fold.
const char* const kSmallOverpairNote =
    "Laying down a small overpair to a large bet, worried about a higher overpair (98768).";

// Reads the bettor's seat with .at, which throws if bettor is out of range.
int32_t BettorPositionCode(const TurnView& v) {
  return udtSeats.at(static_cast<size_t>(v.bettor)).lngPositionCode;
}

// The overbet lay-down spares a high overpair on a quiet board against the user alone.
bool OverbetException(const TurnView& v) {
  return (v.boardValue <= 109 || v.boardValue >= 300) && v.maxSuitCount < 3 && !v.threeHigh &&
         v.gutshotRank == 0 && v.pairRank >= 12 && v.entered <= 1 && v.c.humanInHand;
}

// Raising counts as dangerous in three cases: in a cash game, a raise with more than 24.5 to call;
// two or more raises with more than 6.5 to call; in a tournament, a raise with more than 30.5 to
// call.
bool DangerousAction(const TurnView& v) {
  const int32_t raises = v.postflopRaises;
  return (v.cashGame && raises > 0 && v.ToCallAbove(24.5)) || (raises > 1 && v.ToCallAbove(6.5)) ||
         (!v.cashGame && raises > 0 && v.ToCallAbove(30.5));
}

// Dangerous means any of these: a multiway board value from 210 to 299, four of a suit, a
// four-card run with boardRank[3] of 7 or more, a gutshot rank above 10, or a wheel board.
bool DangerousBoard(const TurnView& v) {
  return (v.boardValue > 209 && v.boardValue < 300 && v.inHand > 2) || v.maxSuitCount == 4 ||
         (v.longestRun == 4 && v.boardRank[3] >= 7) || v.gutshotRank > 10 || v.WheelBoard();
}

// The lay-downs; true when one folded.
bool LaysDown(const TurnView& v, double tolerance, int32_t gap) {
  const HumanProfileRecord& h = udtHumanProfile;
  // The overbet lay-down needs every condition at once: a bet above 1.15 of the pot, a call above
  // the tolerance, no OverbetException, pot odds below 3, no good draw, a CommitmentRatio below
  // 0.75 and more than 14 big blinds behind.
  if (v.betRatio > 1.15 && v.ToCallAbove(tolerance) && !OverbetException(v) &&
      !v.PotOddsAtLeast(InHundredths(Dec("3"))) && !v.c.draws.Any() && CommitmentRatio() < 0.75 &&
      v.c.stackInBigBlinds > 14) {
    return Fold("Laying down big hand (B7782).");
  }
  if (v.c.reraisedPotCaution && v.pairRank < 12 && v.ToCallAbove(14.5) && !v.c.draws.Any() &&
      (v.postflopRaises > 0 || (v.inHand > 2 && !v.flopChecked))) {
    return Fold(
        "Laying down a top pair to a bet with a dangerous board and dangerous preflop raises "
        "(PR:7666).");
  }
  // Dangerous action folds unless one exemption holds. The pair is rank 13 or higher facing at
  // most 18.5 on a bet of at most 0.75 of the pot, with two or fewer raises and two or fewer in.
  // Or the pair sits more than 2 ranks above the top card. Or a good draw is held with two or
  // fewer in.
  if (DangerousAction(v) && !((v.pairRank >= 13 && !v.ToCallAbove(18.5) && v.betRatio <= 0.75 &&
                               v.postflopRaises <= 2 && v.inHand <= 2) ||
                              gap > 2 || (v.c.draws.Any() && v.inHand <= 2))) {
    // Against the leading user heads-up, the fold needs three things: the bettor's position code
    // above ours, more than 14.5 to call, and a user who never stabbed or never raised below top
    // pair. Otherwise nothing folds here and the later lay-downs still run.
    if (v.c.humanHoldsLead && v.inHand == 2) {
      if (BettorPositionCode(v) > v.Seat().lngPositionCode && v.ToCallAbove(14.5) &&
          (h.lngHumanStabs == 0 || h.lngHumanRaisesBelowTopPair == 0)) {
        return Fold("Laying down big hand to dangerous conditions against human bettor (HB:3432).");
      }
    } else {
      return Fold("Laying down big hand to dangerous conditions against AI Bettor (AI:4335).");
    }
  }
  // Small overpairs fold to a flop bet with more than 10.5 to call: rank 8 or less in cash games,
  // below 7 in tournaments.
  if ((v.cashGame ? v.pairRank <= 8 : v.pairRank < 7) && !v.flopChecked && v.ToCallAbove(10.5)) {
    return Fold();
  }
  // Example: a gap of 3 sets the first threshold at 5 * 3 + 25 = 40 big blinds; the 50 big blind
  // test applies whatever the gap.
  if ((v.AboveBigBlinds(v.handTotal, 5 * gap + 25) || v.AboveBigBlinds(v.handTotal, 50)) &&
      v.ToCallAbove(24)) {
    return Fold("Over-Action Protection, now facing another bet (OA:7244).");
  }
  if (v.ToCallAbove(18) && v.pairRank <= 10) return Fold(kSmallOverpairNote);
  // False lets Overpair go on to the board checks.
  return false;
}

GridResult OnDangerousBoard(const TurnView& v) {
  // A cheap spot calls: pot odds of 5 or more, a call of at most 3.1, or at most 5.6 after a
  // checked flop. The call is set first and the river plan is written after it.
  if (v.PotOddsAtLeast(InHundredths(Dec("5"))) || !v.ToCallAbove(3.1) ||
      (v.flopChecked && !v.ToCallAbove(5.6))) {
    Call(v);
    if (v.c.humanHoldsLead) WritePlan("BetOutOnRiverIfHumanChecks");
    return GridResult::kActed;
  }
  // Otherwise only a pair rank of 13 or higher with a single entrant calls a hyper-aggressive user
  // stabbing above 0.35. Even that call is off when the bet is above 0.35 of the pot, costs more
  // than 5 and the pot odds are below 4.
  if (v.c.humanHoldsLead && v.pairRank >= 13 && v.entered == 1 &&
      !(v.ToCallAbove(5) && v.betRatio > 0.35 && !v.PotOddsAtLeast(InHundredths(Dec("4")))) &&
      v.stab > 0.35 && v.c.hyperAggressiveHuman) {
    return Acted(Call(v));
  }
  return Acted(Fold("Laying down big hand (Z0026)."));
}

// A GOOD draw beside the overpair; true when a rule acted.
bool WithGoodDraw(const TurnView& v) {
  // Only a good draw on a board value below 110 with pot odds of 2.4 or more takes part; false
  // sends ValuePlays on to its next rule.
  if (!v.c.draws.Any() || v.boardValue >= 110 || !v.PotOddsAtLeast(InHundredths(Dec("2.4")))) {
    return false;
  }
  if (v.pairRank >= 12 && (v.ToCallAbove(10.5) || !v.flopChecked)) return Call(v);
  // When covering the user in a tournament with a pot of 24 or more big blinds, the seat pushes on
  // a roll of 5 or less at any blind level, on 35 or less from blind level 10, or always when
  // aggressive. Otherwise it makes a medium raise.
  if (v.c.humanHoldsLead && v.c.coversHumanInTournament) {
    const int32_t roll = PercentRoll();
    if (v.PotAtLeastBigBlinds(24) &&
        (roll <= 5 || (roll <= 35 && v.blindLevel >= 10) || v.aggressive)) {
      return AllIn(v);
    }
    return Raise(v, SizeWord::kMedium);
  }
  // With two or more raises the && skips Call and returns false, so the value plays continue.
  return v.postflopRaises <= 1 && Call(v);
}

GridResult ValuePlays(const TurnView& v, int32_t gap) {
  const bool raised = v.postflopRaises > 0;
  if (v.c.reraisedPotCaution && v.pairRank <= 12 && v.ToCallAbove(10.5)) return Acted(Call(v));
  if (WithGoodDraw(v)) return GridResult::kActed;
  // On a draw-heavy board whose draw the seat does not hold, it raises to kill draws, or only
  // calls once someone has raised.
  if ((v.maxSuitCount == 3 && !v.c.draws.flush) ||
      (v.longestRun == 3 && v.boardRank[3] >= 7 && !v.c.draws.straight)) {
    return Acted(raised ? Call(v) : Raise(v, SizeWord::kKillDraws));
  }
  if (v.threeHigh) return Acted(raised ? Call(v) : Raise(v, SizeWord::kTease));
  if (!v.ToCallAbove(8) && !raised) return Acted(Raise(v, SizeWord::kMedium));
  if (v.c.reraisedPotCaution && v.pairRank < 13) return Acted(Call(v));
  // After a raise, a call of more than 10.5 is flat-called, but only with a gap of 3 or less or
  // when multiway. A pair rank of 13 or higher in a small spot skips this call: at most 14.5 to
  // call, a bet of at most 0.7 of the pot, one raise and heads-up.
  if (raised && v.ToCallAbove(10.5) &&
      !(v.pairRank >= 13 && !v.ToCallAbove(14.5) && v.betRatio <= 0.7 && v.postflopRaises <= 1 &&
        v.inHand <= 2) &&
      (gap <= 3 || v.inHand > 2)) {
    return Acted(Call(v));
  }
  // Example: a gap of 2 flat-calls once the hand total passes 5 * 2 + 30 = 40 big blinds.
  if (v.AboveBigBlinds(v.handTotal, 5 * gap + 30)) return Acted(Call(v));
  if (v.ToCallAbove(20) && (raised || v.entered > 1)) return Acted(Call(v));
  if (gap <= 2 && !v.flopChecked) return Acted(Call(v));
  // One roll taken here serves the slow-play test below.
  const int32_t roll = PercentRoll();
  if (v.c.humanHoldsLead && v.ToCallAbove(10.5) && v.pairRank >= 13) return Acted(Call(v));
  if (v.maxSuitCount < 3 && v.longestRun < 3 && v.boardRank[1] <= 8 && v.pairRank >= 13)
    return Acted(Call(v));
  // The slow play of aces.
  const bool userNeverStabs = v.c.humanHoldsLead && udtHumanProfile.lngHumanStabs == 0;
  // The slow play needs a non-aggressive seat whose roll beats its gene, pair rank 14, fewer than
  // two of a suit, no twoHigh and a flop that was bet. It is also off when the user leads with
  // zero stabs on record.
  if (!v.aggressive && roll > v.gene && v.pairRank == 14 && v.maxSuitCount < 2 && !v.twoHigh &&
      !(userNeverStabs || v.flopChecked)) {
    return Acted(Call(v));
  }
  return Acted(Raise(v, SizeWord::kStandard));
}

GridResult DeadMoneyOverpair(const TurnView& v, double tolerance) {
  // A bet above 1.25 of the pot costing more than tolerance + 12 folds. The exception is a board
  // value of 109 or less or of 300 or more, with the user in, fewer than three of a suit and at
  // most two entrants.
  if (v.ToCallAbove(tolerance + 12) && v.betRatio > 1.25 &&
      !((v.boardValue <= 109 || v.boardValue >= 300) && v.c.humanInHand && v.maxSuitCount < 3 &&
        v.entered <= 2)) {
    return Acted(Fold());
  }
  if (((v.boardValue > 210 && v.boardValue < 300) || v.maxSuitCount == 4 ||
       (v.longestRun == 4 && v.boardRank[3] >= 7) || v.gutshotRank > 10) &&
      v.ToCallAbove(tolerance / 2)) {
    return Acted(Fold());
  }
  if (v.boardValue >= 110 && v.boardValue < 300 && (!v.flopChecked || v.entered > 1)) {
    return Acted(Call(v));
  }
  if (v.PotAtLeastBigBlinds(24) && v.c.humanHoldsLead && !v.flopChecked) {
    return Acted(AllIn(v));
  }
  // A gene of 25 or less flat-calls; any higher gene raises a random size.
  return Acted(v.gene <= 25 ? Call(v) : Raise(v, SizeWord::kRandomSize));
}

}  // namespace

GridResult Overpair(const TurnView& v) {
  // Computed before the Dead Money split because both paths use it.
  const double tolerance = OverpairTolerance(v);
  if (v.deadMoney) return DeadMoneyOverpair(v, tolerance);
  // Example: pair rank 12 under a top board card of 9 gives a gap of 3.
  const int32_t gap = v.pairRank - v.boardRank[1];
  if (LaysDown(v, tolerance, gap)) return GridResult::kActed;
  if (DangerousBoard(v)) return OnDangerousBoard(v);
  // Pairs below rank 10 fold with more than 14 to call after a flop bet, or with more than 14 to
  // call under reraised-pot caution.
  if (v.ToCallAbove(14) && v.pairRank < 10 &&
      ((v.ToCallAbove(12) && v.c.reraisedPotCaution) || !v.flopChecked)) {
    return Acted(Fold(kSmallOverpairNote));
  }
  // In the board value band from 110 to 199, the overpair either folds to a likely high set or
  // just calls; it never raises there.
  if (v.boardValue >= 110 && v.boardValue < 200) {
    const bool preflopRaise = v.preflopRaises > 0;
    const bool highSet =
        (v.boardValue >= 111 && v.postflopRaises > 0 && preflopRaise && v.ToCallAbove(14)) ||
        (v.boardValue >= 112 && !v.flopChecked && preflopRaise && v.ToCallAbove(20)) ||
        (v.boardValue >= 111 && !v.flopChecked && preflopRaise && v.ToCallAbove(14) &&
         v.entered > 1);
    if (highSet) return Acted(Fold(kHighSetNote));
    return Acted(Call(v));
  }
  return ValuePlays(v, gap);
}

}  // namespace velmora::turn_vs_bet
