/*
 * Plays one pair on the turn facing one raise. TurnOnePair sorts the pair against the top board
 * card into overpair, top pair or below top pair, computes a big-blind tolerance for that class,
 * and hands it to the Dead Money play or the tough play. A top pair that is neither Dead Money nor
 * tough or aggressive folds. Each tolerance starts from its udtTolerances base plus 4, with
 * bonuses for a high pair, kicker, draws or extra outs. The plays weigh the to-call against it,
 * then board danger, the user's raising profile and random rolls.
 */
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/turn_vs_raise/turn_board_reads.h"
#include "ai/headsup/turn_vs_raise/turn_vs_raise_rules.h"
#include "core/card_records.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

int32_t Outs(const RaisePlay& p) {
  return p.seat.lngOuts;
}

// A quiet board for a big pair: no two pair, no three of a suit, no three high cards.
bool QuietForBigPair(const RaisePlay& p) {
  return !TwoPairOnBoard(p) && FlushCount() < 3 && !ThreeHighCards();
}

double OverpairTolerance(const RaisePlay& p) {
  const int32_t r = p.t.pairRank;
  // Example: queens with a draw and a board value of 105 give base + 4 + 4 + 6 + 8 = base + 22.
  return udtTolerances.lngToleranceOverpair + 4 + (r > 10 ? 2 * (r - 10) : 0) +
         (p.t.draws.Any() ? 6 : 0) + (p.t.boardValue > 100 && p.t.boardValue < 110 ? 8 : 0);
}

bool DeadMoneyOverpair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  // Over the tolerance, the overpair pushes unless four of a suit, where it folds.
  if (t.toCallBigBlinds > tolerance) return FlushCount() < 4 ? p.AllIn() : p.Fold();
  if (FlushCount() == 4) return ToCallAbove(p, 8) ? p.Fold() : p.Call();
  // Example: gene 47 with kings gives Round(4.7) + 13, so a to-call under 18 big blinds calls.
  if (HighFourRun(p) || BoardGutshot() >= 11) return GeneTest(p, t.pairRank);
  // Example: a tolerance of 30 lets a board value from 108 up to 300 call any to-call under 20 big
  // blinds.
  if (t.boardValue >= 108 && t.boardValue < 300 && tolerance / 1.5 > t.toCallBigBlinds) {
    return p.Call();
  }
  // Only aces reach the roll: a roll at or under gene with a pot passing PotAtLeast(24) pushes, a
  // roll above 90 calls, and any other roll raises medium.
  if (t.pairRank != 14) return p.Call();
  const int32_t roll = PercentRoll();
  if (p.gene >= roll && t.PotAtLeast(24)) return p.AllIn();
  if (roll > 90) return p.Call();
  return p.Raise(SizeWord::kMedium);
}

bool ToughOverpair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t r = t.pairRank;
  const bool anyDraw = t.draws.Any();
  // Folds over the tolerance at odds below 2.00 without a draw, unless the board is quiet for a
  // big pair and the flop was checked around.
  if (p.OddsBelow(200) && t.toCallBigBlinds > tolerance &&
      !(QuietForBigPair(p) && FlopWasCheckedAround()) && p.OddsBelow(300) && !anyDraw) {
    return p.Fold(": Laying down big hand (HU:B23452).");
  }
  if (t.preflopReraisedByOpponent && FlopWasCheckedAround() && PairTimesTenthsBelowToCall(p, 26) &&
      r < 8 && !anyDraw) {
    return p.Fold(": Laying down big hand (HU:B23471).");
  }
  if (PostflopRaises() > 2 && PairTimesTenthsBelowToCall(p, 26) && r < 12 && !anyDraw &&
      !p.seat.booGutshotDraw) {
    return p.Fold(": Laying down big hand (HU:B29661).");
  }
  const bool pairedBoard = t.boardValue > 100 && t.boardValue < 300;
  // The danger tests run in order: four of a suit calls only on a paired board, a high four-run
  // needs a paired board and odds of 4.00, and a board two pair or gutshot always calls.
  if (FlushCount() == 4) return pairedBoard ? p.Call() : p.Fold();
  if (HighFourRun(p)) return pairedBoard && t.OddsAtLeast(400) ? p.Call() : p.Fold();
  if (TwoPairOnBoard(p) || BoardGutshot() != 0) return p.Call();
  if (t.stackBigBlinds < 15) return p.AllIn();
  // On a three-to-a-draw board the seat lacks the draw for, or against a leading user who rarely
  // lies, the hand raises medium after a checked flop or a single postflop raise and calls
  // otherwise.
  if (ThreeToADrawWithout(p) || (t.LyingRate() < 0.15 && t.humanHoldsLead)) {
    return FlopWasCheckedAround() || PostflopRaises() == 1 ? p.Raise(SizeWord::kMedium) : p.Call();
  }
  if (PostflopRaises() > 1) return p.Call();
  // Two of a suit or a run of two the seat does not draw to raise small before the checked-flop
  // raise is tried.
  if ((FlushCount() == 2 && !t.draws.flush) || (Run() == 2 && !t.draws.straight)) {
    return p.Raise(SizeWord::kSmallBluff);
  }
  if (FlopWasCheckedAround()) return p.Raise(SizeWord::kMedium);
  if (anyDraw) return p.Raise(SizeWord::kSmallBluff);
  return p.Call();
}

double TopPairTolerance(const RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t r = t.pairRank;
  const int32_t k = p.seat.lngKickerRank;
  const bool lowBoardPair =
      t.boardValue > 100 && t.boardValue < 110 && static_cast<int32_t>(t.boardValue) < 100 + r;
  // Example: kings with a jack kicker, a draw, 16 outs and no low board pair give base + 4 + 5 + 1
  // + 4 + 2 = base + 16.
  return udtTolerances.lngToleranceTopPair + 4 + (r > 9 ? r - 8 : 0) + (k > 10 ? k - 10 : 0) +
         (t.draws.Any() ? 4 : 0) + (Outs(p) > 14 ? Outs(p) - 14 : 0) + (lowBoardPair ? 4 : 0);
}

bool ToughTopPair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t r = t.pairRank;
  const int32_t k = p.seat.lngKickerRank;
  const bool anyDraw = t.draws.Any();
  // Folds over the tolerance at odds below 2.00 without a draw, unless the board is quiet for a
  // big pair and has no run of three.
  if (p.OddsBelow(200) && t.toCallBigBlinds > tolerance && !(QuietForBigPair(p) && Run() < 3) &&
      p.OddsBelow(300) && !anyDraw) {
    return p.Fold(": Overbet protection: I'm folding Top Pair (HU:B5347).");
  }
  if (t.preflopReraisedByOpponent && FlopWasCheckedAround() && ToCallAbove(p, 2 * r) && r < 8 &&
      !anyDraw) {
    return p.Fold(": Laying down big hand (HU:B051).");
  }
  if (FlushCount() == 4) return OnePairOnBoard(p) && t.OddsAtLeast(600) ? p.Call() : p.Fold();
  if (HighFourRun(p)) return OnePairOnBoard(p) && t.OddsAtLeast(550) ? p.Call() : p.Fold();
  // More than one postflop raise folds here at any size; otherwise the size caps apply.
  if (TwoPairOnBoard(p) || BoardGutshot() != 0) {
    // 12.1 and 16.1 big blinds, compared in tenths.
    if (PostflopRaises() > 1 || (!FlopWasCheckedAround() && t.toCall * 10 > 121 * t.bigBlind) ||
        t.toCall * 10 > 161 * t.bigBlind) {
      return p.Fold(": Laying down big hand (HU:B9276).");
    }
    return p.Call();
  }
  // Against a leading user with a lying rate under 0.15, or after more than one postflop raise,
  // the pair only calls.
  if (t.LyingRate() < 0.15 && t.humanHoldsLead) return p.Call();
  if (PostflopRaises() > 1) return p.Call();
  // When the rank of board card 4 equals the pair rank and the user leads, the hand raises only on
  // a roll at or under gene after a checked flop.
  if (t.humanHoldsLead && CardRank(udtHand.lngBoardCards.at(4)) == r) {
    const int32_t roll = PercentRoll();
    if (p.gene < roll || !FlopWasCheckedAround()) return p.Call();
    return p.Raise(SizeWord::kMidsizeBluff);
  }
  if (FlushCount() == 3 && !t.draws.flush) return p.Call();
  if (Run() == 3 && t.boardRank[3] > 6 && !t.draws.straight) return p.Call();
  if (k < 8) return p.Call();
  if (FlopWasCheckedAround()) return p.Raise(SizeWord::kMedium);
  // With fewer than 12 outs, the hand raises as a bluff against a leading user lying above 0.35;
  // otherwise only aces with a jack kicker or better raise, and every other pair calls.
  if (Outs(p) < 12) {
    if (t.LyingRate() > 0.35 && t.humanHoldsLead) return p.Raise(SizeWord::kMidsizeBluff);
    if (r != 14 || k < 11) return p.Call();
  }
  return p.Raise(SizeWord::kMedium);
}

bool DeadMoneyTopPair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t r = t.pairRank;
  if (FlushCount() == 4) return ToCallAbove(p, 8) ? p.Fold() : p.Call();
  if (t.draws.Any()) {
    if (t.coversHumanInTournament && t.PotAtLeast(24)) return p.AllIn();
    if (t.OddsAtLeast(240)) return p.Call();
  }
  // Example: a pair of 12 with a tolerance of 20 folds above 32 big blinds at odds below 2.00,
  // unless it keeps: low or high board value, the user in hand, a pair above 10, a kicker above 7,
  // fewer than three of a suit and no board gutshot.
  if (t.toCallBigBlinds > r + tolerance && p.OddsBelow(200)) {
    const bool keeps = (t.boardValue <= 107 || t.boardValue >= 300) && t.humanInHand && r > 10 &&
                       p.seat.lngKickerRank > 7 && FlushCount() < 3 && BoardGutshot() == 0;
    if (!keeps) return p.Fold();
  }
  // On a board free of those dangers the hand calls; on a dangerous board, pairs above jacks take
  // GeneTest and the rest fold.
  if (!TwoPairOnBoard(p) && !HighFourRun(p) && BoardGutshot() <= 10 && !ThreeHighCards()) {
    return p.Call();
  }
  if (r > 11) return GeneTest(p, r);
  return p.Fold();
}

double BelowTopPairTolerance(const RaisePlay& p) {
  const int32_t r = p.t.pairRank;
  // Example: jacks with a draw and 15 outs give base + 4 + 2 + 4 + 1 = base + 11.
  return udtTolerances.lngToleranceBelowTopPair + 4 + (r > 10 ? 2 * (r - 10) : 0) +
         (p.t.draws.Any() ? 4 : 0) + (Outs(p) > 14 ? Outs(p) - 14 : 0);
}

// P and Q: the pair is weak against the board (the board paired, or below its second card) and
// also below the third card when the board holds one pair.
bool WeakAgainstBoard(const RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // With a board value of 100 or more, weak always holds; belowThird holds on any board that is
  // not one pair.
  const bool weak = t.boardValue >= 100 || t.pairRank < t.boardRank[2];
  const bool belowThird = OnePairOnBoard(p) ? t.pairRank < t.boardRank[3] : true;
  return weak && belowThird;
}

bool DrawWorthACall(const RaisePlay& p) {
  const SeatRecord& s = p.seat;
  // A flush draw counts only when its rank is above 7 or the board has fewer than three of a suit.
  return s.booGoodStraightDraw || s.booGutshotDraw ||
         (s.booGoodFlushDraw && (s.lngFlushDrawRank > 7 || FlushCount() < 3));
}

bool DeadMoneyBelowTopPair(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t r = t.pairRank;
  if (FlushCount() == 4) return p.Fold();
  // A leading user facing any draw or 12 or more outs is called when the to-call is at most 14 big
  // blinds or the odds reach 2.40.
  if (t.humanHoldsLead && !(!t.draws.Any() && Outs(p) < 12) &&
      (!ToCallAbove(p, 14) || t.OddsAtLeast(240))) {
    return p.Call();
  }
  // Example: tens give Round(5.0) = 5, so above base + 5 big blinds the hand folds, unless it
  // pushes a draw when covering the user in a tournament.
  if (t.toCallBigBlinds > Round(r / 2.0) + udtTolerances.lngToleranceBelowTopPair) {
    if (t.coversHumanInTournament && FlushCount() < 4 && t.draws.Any()) return p.AllIn();
    return p.Fold();
  }
  // A board value from 112 to 300, high four-runs, gutshots above 10 and three high cards fold;
  // after a bet flop, so do big to-calls and odds below 2.50.
  if ((t.boardValue > 111 && t.boardValue < 300) || HighFourRun(p) || BoardGutshot() > 10 ||
      ThreeHighCards() || (!FlopWasCheckedAround() && (ToCallAbove(p, 12) || p.OddsBelow(250)))) {
    return p.Fold();
  }
  if (Outs(p) >= 9 || FlopWasCheckedAround() || t.draws.Any() || DrawWorthACall(p) ||
      PostflopRaises() == 1 || r >= 11 || !WeakAgainstBoard(p)) {
    return p.Call();
  }
  // 125 tenths is 12.5 big blinds; likewise 31 tenths below is 3.1.
  if (r >= t.boardRank[3] && t.toCall * 10 <= 125 * t.bigBlind) return p.Call();
  if (t.LyingRate() > 0.2 && t.humanHoldsLead) return p.Call();
  if (t.OddsAtLeast(300) || t.toCall * 10 < 31 * t.bigBlind) return p.Call();
  return TurnOutsTooDear(p) ? p.Fold() : p.Call();
}

bool ScaryBoardBluff(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  if (!(t.humanHoldsLead && t.trickyHuman && FlopWasCheckedAround() && PostflopRaises() <= 1 &&
        t.deep && !t.inPositionOnRaiser)) {
    return false;
  }
  // The bluff needs two separate rolls: one the lying percent must reach and one at or under gene.
  if (!p.LyingPercentReaches(PercentRoll())) return false;
  if (p.gene < PercentRoll()) return false;
  return p.Raise(SizeWord::kMidsizeBluff,
                 ": Making a very risky (and rare) raise over the top of human only with SCARY "
                 "board in representing big flush (HU:B5760).");
}

// Frequency bluffs against a user who raises light: "ratio x pct > roll" in whole numbers.
bool LightRaiseAbove(int32_t pct, int32_t roll) {
  const HumanProfileRecord& h = udtHumanProfile;
  // The int64_t product keeps the count times pct from overflowing. Example: 3 light raises from 9
  // bets faced with pct 100 gives 300 > roll x 10, true for rolls under 30.
  return h.lngHumanRaisesBelowTopPair * static_cast<int64_t>(pct) >
         roll * (h.lngHumanBetsFacedBelowTopPair + 1LL);
}

bool FrequencyBluffs(RaisePlay& p) {
  const char* raiseNote =
      ": Fighting back against human with using my 'Frequency Bluff' check, based entirely on how "
      "often the human comes over the top of our stabs with less than top pair (HU:B223).";
  // After a checked flop, one roll can raise at full weight and a second can call; after a bet
  // flop, the raise uses 75% weight and the call also needs odds of 3.00.
  if (FlopWasCheckedAround()) {
    if (LightRaiseAbove(100, PercentRoll())) return p.Raise(SizeWord::kMidsizeBluff, raiseNote);
    if (LightRaiseAbove(100, PercentRoll())) {
      return p.Call(
          ": Calling here in fighting back against aggressive human using my 'Frequency Bluff' "
          "check, based entirely on how often the human comes over the top of our stabs with "
          "less than top pair (HU:B9092).");
    }
    return false;
  }
  if (LightRaiseAbove(75, PercentRoll())) return p.Raise(SizeWord::kMidsizeBluff, raiseNote);
  if (LightRaiseAbove(100, PercentRoll()) && p.t.OddsAtLeast(300)) {
    return p.Call(
        ": Calling here in fighting back against aggressive human using my 'Frequency Bluff' "
        "check, based entirely on how often the human comes over the top of our stabs with less "
        "than top pair (HU:B092).");
  }
  return false;
}

bool ToughBelowTopPair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t r = t.pairRank;
  const bool anyDraw = t.draws.Any();
  const bool checked = FlopWasCheckedAround();
  if (FlushCount() == 4) return p.Fold();
  // Folds against a leading user who lies under 10% of the time when lngPlayersDealtIn is 2.
  if (t.humanHoldsLead && t.LyingRate() < 0.1 && udtHand.lngPlayersDealtIn == 2) return p.Fold();
  if (t.preflopReraisedByOpponent && (t.toCallBigBlinds > 6.5 || !checked) && r < 10) {
    return p.Fold();
  }
  // On a four-card run from a seven up, the hand folds whenever ScaryBoardBluff does not raise.
  if (Run() == 4 && t.boardRank[3] >= 7) return ScaryBoardBluff(p) || p.Fold();
  if (t.PotAtLeast(25) && t.coversHumanInTournament && anyDraw && checked) {
    const int32_t roll = PercentRoll();
    // gene >= roll x 2 holds for rolls up to half the gene.
    if (t.LyingRate() > 0.2 && p.gene >= roll * 2 && !t.inPositionOnRaiser) {
      return p.AllIn(
          ": Semi-bluff into human raiser on a GOOD draw with a piece of the board (HU:B421).");
    }
    if (t.boardValue < 200 && t.OddsAtLeast(280)) {
      return p.Call(": Smooth calling human on a GOOD draw with a piece of the board (HU:B314).");
    }
  }
  if (t.OddsAtLeast(200) && t.humanHoldsLead && checked && p.seat.booGutshotDraw &&
      !t.inPositionOnRaiser && t.LyingRate() > 0.15 && t.trickyHuman && t.deep) {
    const int32_t roll = PercentRoll();
    // The gutshot raise goes through when the lying percent reaches the roll or the roll is at or
    // under gene.
    if (!(!p.LyingPercentReaches(roll) && p.gene < roll)) {
      return p.Raise(SizeWord::kMidsizeBluff,
                     ": Semi-bluff reraise into human on a gutshot draw with a piece of the board "
                     "(HU:B123).");
    }
  }
  // Over the tolerance, only a pair above 10 on a checked flop with no board two pair, under three
  // of a suit, no three high cards and the user in hand stays in.
  if (t.toCallBigBlinds > tolerance) {
    const bool keeps = !TwoPairOnBoard(p) && checked && FlushCount() < 3 && !ThreeHighCards() &&
                       r > 10 && t.humanInHand;
    if (!keeps) return p.Fold();
  }
  if (!t.humanHoldsLead || (r < 11 && !checked) || (r < 11 && PostflopRaises() > 1)) {
    return p.Fold();
  }
  if (t.cashGame && !anyDraw && (!checked || r < 10)) return p.Fold();
  // The pair needs to beat SortedBoardRank(4), a draw, or a checked flop with a rank above 7.
  if (!(SortedBoardRank(4) < r || anyDraw || (checked && r > 7))) return p.Fold();
  if (!WeakAgainstBoard(p) && t.OddsAtLeast(200) && static_cast<int32_t>(p.value) >= 110 &&
      ((t.LyingRate() > 0.2 && !checked) || (t.LyingRate() > 0.1 && checked))) {
    return p.Call();
  }
  // FrequencyBluffs runs only once the user has raised light at least once; when it does not act,
  // play falls through.
  if (udtHumanProfile.lngHumanRaisesBelowTopPair >= 1 && FrequencyBluffs(p)) return true;
  if ((ThreeToADrawWithout(p) || ThreeHighCards()) && (ToCallAbove(p, r) || !checked) && !anyDraw) {
    return p.Fold();
  }
  // 10.5 big blinds at pot odds below 2.6 go straight to the outs.
  if (!(t.toCall * 10 > 105 * t.bigBlind && p.OddsBelow(260))) {
    const int32_t roll = PercentRoll();
    // Any single reason in this list calls; failing all of them, a bluff raise on a deep stack is
    // tried before the outs decide.
    if (anyDraw || Outs(p) > 8 || DrawWorthACall(p) || r > 10 || !WeakAgainstBoard(p) ||
        (t.humanHoldsLead && r >= t.boardRank[3] && r > 9) || !ToCallAbove(p, r) ||
        t.OddsAtLeast(300)) {
      return p.Call();
    }
    if (p.LyingPercentReaches(roll) && checked && t.deep) {
      return p.Raise(SizeWord::kMidsizeBluff,
                     ": Fighting back against human any piece of board based purely on his stab "
                     "raising frequency (with nothing)(HU:B359).");
    }
  }
  return TurnOutsTooDear(p) ? p.Fold() : p.Call();
}

}  // namespace

bool TurnOnePair(RaisePlay& play) {
  const HeadsUpRaiseTerms& t = play.t;
  const bool deadMoney = t.Is("Dead Money");
  // Example: a top board card of 11 with a pair of 12 takes the overpair path; a pair of 11 is top
  // pair, and anything lower is below top pair.
  if (t.boardRank[1] < t.pairRank) {
    const double tolerance = OverpairTolerance(play);
    return deadMoney ? DeadMoneyOverpair(play, tolerance) : ToughOverpair(play, tolerance);
  }
  if (t.boardRank[1] == t.pairRank) {
    const double tolerance = TopPairTolerance(play);
    if (deadMoney) return DeadMoneyTopPair(play, tolerance);
    if (t.ToughOrAggressive()) return ToughTopPair(play, tolerance);
    return play.Fold();
  }
  if (deadMoney) return DeadMoneyBelowTopPair(play);
  return ToughBelowTopPair(play, BelowTopPairTolerance(play));
}

}  // namespace velmora
