/*
 * Plays no pair on the turn facing one raise. TurnHighCard sends Dead Money seats to
 * DeadMoneyHighCard and all others to ToughHighCard. Each walks its fold tests first, then its
 * call and bluff lines, and ends in a call unless TurnOutsTooDear shows the outs do not pay.
 */
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/facing_raise_frame/high_card_plays.h"
#include "ai/headsup/turn_vs_raise/turn_board_reads.h"
#include "ai/headsup/turn_vs_raise/turn_vs_raise_rules.h"

namespace velmora {

namespace {

bool DangerousBoard(const RaisePlay& p) {
  return TwoPairOnBoard(p) || BoardGutshot() != 0 || ThreeHighCards();
}

bool ToughHighCard(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t overcards = p.seat.lngOvercards;
  const bool gutshot = p.seat.booGutshotDraw;
  const bool shortOdds = p.OddsBelow(300);
  // Folds at once on odds below 3.00 with the to-call over HighCardTolerance or after a bet flop,
  // after a preflop re-raise by the opponent, or on four of a suit or a four-card run.
  if ((shortOdds && t.toCallBigBlinds > HighCardTolerance(p)) ||
      (shortOdds && !FlopWasCheckedAround()) || t.preflopReraisedByOpponent || FlushCount() == 4 ||
      Run() == 4) {
    return p.Fold();
  }
  if (DangerousBoard(p)) {
    return RadicalBluffOrFold(p,
                              ": Special: Radical bluff into very dangerous board, but human made "
                              "the bet after the flop was checked around, he's aggressive, and he "
                              "likes raise my stabs (HU:B7712).");
  }
  // The stab bluff is skipped with a top board card above 7 unless the seat has two overcards or a
  // gutshot; a roll the stab percent misses falls through to the tests below.
  if (StabRate() > 0.15 && t.humanHoldsLead && FlopWasCheckedAround() && t.OddsAtLeast(240) &&
      !t.inPositionOnRaiser && !(t.boardRank[1] > 7 && overcards != 2 && !gutshot)) {
    if (p.StabPercentReaches(PercentRoll())) return p.Raise(SizeWord::kMidsizeBluff);
  }
  if (!t.table1 && (shortOdds || t.toCallBigBlinds > 6.5)) return p.Fold();
  if (t.cashGame && (shortOdds || t.toCallBigBlinds > 6.5)) return p.Fold();
  if (shortOdds && t.stackBigBlinds < 16) return p.Fold();
  if (FlopWasCheckedAround() && SemiBluffPush(p, ": Semi-bluff (HU:B743).")) return true;
  // onceRaised holds for zero or one postflop raise.
  const bool onceRaised = PostflopRaises() <= 1;
  if (t.draws.Any() && !t.inPositionOnRaiser && t.OddsAtLeast(350) && onceRaised) {
    if (t.boardRank[1] > 7 && overcards != 2) return p.Call();
    return p.Raise(SizeWord::kMidsizeBluff);
  }
  if (gutshot && overcards == 2 && !t.inPositionOnRaiser && t.OddsAtLeast(300) && onceRaised) {
    if (t.boardRank[1] > 7) {
      return p.Call(": Making call with a Gutshot and (2) Overcards (HU:B57744).");
    }
    return p.Raise(SizeWord::kMidsizeBluff,
                   ": Semi-bluff raise with a Gutshot and (2) Overcards due to low board of weak "
                   "pot odds (HU:B473).");
  }
  if (TurnOutsTooDear(p)) return p.Fold();
  return p.Call();
}

bool DeadMoneyHighCard(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t overcards = p.seat.lngOvercards;
  if (FlushCount() == 4) return p.Fold();
  // Any draw, or 10 or more outs, calls when the to-call is not above 12 big blinds, the odds
  // reach 3.25, or the flop was checked around.
  if ((t.draws.Any() || p.seat.lngOuts >= 10) &&
      (!ToCallAbove(p, 12) || t.OddsAtLeast(325) || FlopWasCheckedAround())) {
    return p.Call();
  }
  const bool quietBoard = (t.boardValue <= 100 || t.boardValue >= 300) &&
                          (FlushCount() < 3 || t.draws.flush) && (Run() < 3 || t.draws.straight) &&
                          !ThreeHighCards();
  // A quiet board has a value at or under 100 or at or over 300, three of a suit or a run of three
  // only with the matching draw, and no three high cards.
  if (!(t.toCallBigBlinds <= HighCardTolerance(p) && quietBoard)) return p.Fold();
  if (t.OddsAtLeast(400) && (overcards == 2 || (p.seat.booGutshotDraw && overcards > 0) ||
                             (FlopWasCheckedAround() && overcards > 0))) {
    return p.Call();
  }
  // toCall x 10 >= 31 x bigBlind is a to-call of at least 3.1 big blinds in whole numbers; below
  // it the hand calls whatever the outs.
  if (t.toCall * 10 >= 31 * t.bigBlind && TurnOutsTooDear(p)) return p.Fold();
  return p.Call();
}

}  // namespace

bool TurnHighCard(RaisePlay& play) {
  if (play.t.Is("Dead Money")) return DeadMoneyHighCard(play);
  return ToughHighCard(play);
}

}  // namespace velmora
