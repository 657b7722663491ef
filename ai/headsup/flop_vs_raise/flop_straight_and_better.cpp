/*
 * Decides the heads-up flop answer to a raise for straights, flushes and the hands
 * FlopFullHouseAndBetter takes, split by personality. Tough and Aggressive seats get board-texture
 * plays, Dead Money gets roll-based plays, and any other personality returns false so the caller's
 * later rules decide. Most branches draw a percentage roll and compare it with the seat's gene: a
 * roll at or below the gene raises or pushes, and a roll above it calls. DeadMoneyBigHand is
 * shared with the three-of-a-kind rule, which asks for a big pot before the lead push.
 */
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/flop_vs_raise/flop_board_reads.h"
#include "ai/headsup/flop_vs_raise/flop_vs_raise_rules.h"
#include "core/event_state.h"

namespace velmora {

namespace {

// Raises with the pot-size word, passing the current pot as the amount and no note.
bool RaisePotSize(RaisePlay& p) {
  return p.Raise(SizeWord::kPotSize, nullptr, p.t.pot);
}

bool ToughStraight(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // The straight is beatable when the seat's top straight rank is below the highest straight the
  // board allows.
  const bool notNuts = p.seat.lngTopRank < BoardStraightTop(BoardCardsOfStreet());
  // Three of a suit, or a run of three with boardRank[2] at least 8 while the straight is
  // beatable, is checked first: more than 18 big blinds to call pushes, and anything less raises
  // the pot.
  if (udtHand.lngBoardMaxSuitCount == 3 ||
      (udtHand.lngBoardLongestRun == 3 && t.boardRank[2] >= 8 && notNuts)) {
    return ToCallAbove(p, 18) ? p.AllIn() : RaisePotSize(p);
  }
  // Only an Aggressive seat facing the user's raise in a pot of 25 big blinds, in a cash game or
  // covering the user, may push here, and only on a roll within the gene; every other case raises
  // the take-it-here size.
  if (t.boardRank[3] >= 10 && notNuts) {
    if (t.Is("Aggressive") && t.humanHoldsLead && t.PotAtLeast(25) &&
        (t.cashGame || t.coversHuman)) {
      if (PercentRoll() <= p.gene) return p.AllIn();
    }
    return p.Raise(SizeWord::kTakeItHere);
  }
  if (udtHand.lngBoardMaxSuitCount == 2 ||
      (udtHand.lngBoardLongestRun == 2 && t.boardRank[2] >= 9 && notNuts)) {
    return RaisePotSize(p);
  }
  // The roll is drawn on every path past the texture checks, even the Aggressive push that ignores
  // it. With gene 40, roll 41 calls and roll 40 raises a random size.
  const int32_t roll = PercentRoll();
  if (t.Is("Aggressive") && t.humanInHand) return p.AllIn();
  if (roll > p.gene) return p.Call();
  return p.Raise(SizeWord::kRandomSize);
}

}  // namespace

// The checks run in order. The to-call push needs no roll, and the lead push needs a roll within a
// fifth of the gene (gene 60: roll 12 or less). Without the lead or the pot, roll 12 falls through
// to the raise.
bool DeadMoneyBigHand(RaisePlay& play, bool needsBigPot) {
  const HeadsUpRaiseTerms& t = play.t;
  const int32_t roll = PercentRoll();
  if (ToCallAbove(play, 28)) return play.AllIn();
  if (roll * 5 <= play.gene && t.humanHoldsLead && (!needsBigPot || t.PotAtLeast(24))) {
    return play.AllIn();
  }
  if (roll > play.gene) return play.Call();
  return play.Raise(SizeWord::kRandomSize);
}

bool FlopStraight(RaisePlay& play) {
  const HeadsUpRaiseTerms& t = play.t;
  if (t.ToughOrAggressive()) return ToughStraight(play);
  if (t.Is("Dead Money")) return DeadMoneyBigHand(play, false);
  return false;
}

// The nut flush: no better flush card among the unseen ones.
bool FlopFlush(RaisePlay& play) {
  const HeadsUpRaiseTerms& t = play.t;
  const bool nuts = BetterFlushCards(play.seat, BoardCardsOfStreet()) == 0;
  // A beatable flush raises with the to-call as amount, pot size when the odds reach 200 and
  // take-it-here otherwise, unless a big pot and a to-call of at least 15.1 big blinds push first.
  if (t.ToughOrAggressive() && !nuts) {
    // 15.1 big blinds: to-call x 10 against 151 big blinds.
    if (t.PotAtLeast(28) && t.humanInHand && t.toCall * 10 >= 151 * t.bigBlind) {
      return play.AllIn();
    }
    return play.Raise(t.OddsAtLeast(200) ? SizeWord::kPotSize : SizeWord::kTakeItHere, nullptr,
                      t.toCall);
  }
  if (!t.ToughOrAggressive() && !t.Is("Dead Money")) return false;
  const int32_t roll = PercentRoll();
  // Only the nut flush reaches this branch, since the beatable case returned above.
  if (t.ToughOrAggressive()) {
    if (t.Is("Aggressive") && t.humanInHand && t.PotAtLeast(24)) return play.AllIn();
    return roll > play.gene ? play.Call() : play.Raise(SizeWord::kRandomSize);
  }
  // With the nuts, Dead Money pushes on a roll within the gene in a pot of 24 big blinds without
  // needing the user's lead, and calls only on a roll above a fixed 70.
  if (nuts) {
    if (roll <= play.gene && t.PotAtLeast(24)) return play.AllIn();
    return roll > 70 ? play.Call() : play.Raise(SizeWord::kSmallBluff);
  }
  if (roll <= play.gene && t.humanHoldsLead && t.PotAtLeast(24)) return play.AllIn();
  return roll > play.gene ? play.Call() : play.Raise(SizeWord::kSmallBluff);
}

bool FlopFullHouseAndBetter(RaisePlay& play) {
  const HeadsUpRaiseTerms& t = play.t;
  if (t.ToughOrAggressive()) {
    // Against the user, an Aggressive seat calls only on a roll above 95. A roll within the gene
    // in a pot of 28 big blinds pushes, and the rest raise a random size.
    if (t.Is("Aggressive") && t.humanInHand) {
      const int32_t roll = PercentRoll();
      if (roll <= play.gene && t.PotAtLeast(28)) return play.AllIn();
      return roll > 95 ? play.Call() : play.Raise(SizeWord::kRandomSize);
    }
    // A stack below one big blind is committed: the share counts as above every threshold.
    if (PerStackBigBlinds(t.toCallBigBlinds, t.stackBigBlinds) > 0.65) return play.AllIn();
    return PercentRoll() > play.gene ? play.Call() : play.Raise(SizeWord::kSmallBluff);
  }
  if (!t.Is("Dead Money")) return false;
  // Category 6 takes the shared Dead Money play. Any other category pushes above 32 big blinds to
  // call and otherwise splits call from a small raise by the gene.
  if (t.madeHandCategory == 6) return DeadMoneyBigHand(play, false);
  const int32_t roll = PercentRoll();
  if (ToCallAbove(play, 32)) return play.AllIn();
  return roll > play.gene ? play.Call() : play.Raise(SizeWord::kSmall);
}

}  // namespace velmora
