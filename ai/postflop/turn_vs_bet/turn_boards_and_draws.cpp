// The turn facing a bet on a very dangerous board, with combination and GOOD draws, the follow-up
// of a bluffing-the-call plan and the rock's fold.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/turn_vs_bet/turn_sections.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora::turn_vs_bet {

namespace {

constexpr size_t kHumanSeat = 1;

// True when the board alone is threatening: a board value strictly between 209 and 300 (250
// passes, 209 and 300 do not), four cards of one suit, four connected cards with a fourth board
// rank of at least 7, a gutshot rank above 10, or a wheel board.
bool IsVeryDangerousBoard(const TurnView& v) {
  return (v.boardValue > 209 && v.boardValue < 300) || v.maxSuitCount == 4 ||
         (v.longestRun == 4 && v.boardRank[3] >= 7) || v.gutshotRank > 10 || v.WheelBoard();
}

// Chips the human has put into the current hand, read from the human's seat record.
int64_t HumanChipsInHand() {
  return udtSeats.at(kHumanSeat).lngHandTotalBet;
}

// The human's remaining stack at the table the event is currently on.
int64_t HumanStack() {
  return udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable)).lngStacks.at(kHumanSeat);
}

// Checks only hole-card slots 1 and 2 for an ace (rank 14) of the given suit.
bool HoldsAceOfSuit(const TurnView& v, int32_t suit) {
  for (const size_t i : {size_t{1}, size_t{2}}) {
    const CardRecord& card = udtCards.at(static_cast<size_t>(v.Seat().lngHoleCards.at(i)));
    if (card.lngRank == 14 && card.lngSuit == suit) return true;
  }
  return false;
}

// The whole test is that this seat's position code is lower than the human's.
bool ActsAfterHuman(const TurnView& v) {
  return v.Seat().lngPositionCode < udtSeats.at(kHumanSeat).lngPositionCode;
}

}  // namespace

// Returns false without acting when the own value is 300 or more, the seat is dead money, flop
// chips reach 20 big blinds, or the board is not very dangerous. Otherwise the checks below run in
// order, and the first one that fires decides.
bool VeryDangerousBoard(const TurnView& v) {
  if (v.ownHandValue >= 300 || v.deadMoney || v.flopChips >= 20 * v.bigBlind ||
      !IsVeryDangerousBoard(v)) {
    return false;
  }
  const bool lead = v.c.humanHoldsLead;
  // Stab raise: the human leads after a checked flop, skill is above 1, the stack exceeds the pot,
  // the stab rate is above 0.35, the bet is at most 80% of the pot, and the gene roll passes.
  if (lead && v.flopChecked && v.skill > 1 && v.c.stackExceedsPot && v.stab > 0.35 &&
      v.betRatio <= 0.8 && GeneRoll(v)) {
    return Raise(v, SizeWord::kMidsizeBluff,
                 "Special: Very dangerous board, but human made the bet after the flop was checked "
                 "around, and he likes to stab-trying to take it away here (12166).");
  }
  // Second-bullet raise: like the one above but after a bet flop, with a tighter 65% bet limit, a
  // hyper-aggressive human, gene below 35 and no postflop raises.
  if (lead && !v.flopChecked && v.skill > 1 && v.c.stackExceedsPot && v.betRatio <= 0.65 &&
      v.c.hyperAggressiveHuman && v.gene < 35 && v.postflopRaises == 0 && GeneRoll(v)) {
    return Raise(v, SizeWord::kMidsizeBluff,
                 "Special: Very dangerous board, the flop was bet, but there have been no "
                 "postflop raises, and he likes to stab, perhaps this is a second bullet on top "
                 "pair or something to see where he stands--we're going to try to take it away "
                 "here once in a while (42812).");
  }
  // A value above 200 calls up to 80% of the pot after a checked flop. After a bet flop it calls
  // up to 65% only when the human leads, so a ratio of 0.7 calls only on a checked flop.
  if (v.ownHandValue > 200 &&
      ((v.flopChecked && v.betRatio <= 0.8) || (!v.flopChecked && lead && v.betRatio <= 0.65))) {
    return Call(v,
                "Special: Very dangerous board, but I have two-pair and the bet was not "
                "unreasonable, so we're calling here hoping to improve on River (11801).");
  }
  // Folds against a leading human who rarely stabs (below 0.15), more than one postflop raise, a
  // bet over 115% of the pot, more than one entrant or more than two other players. Otherwise it
  // leaves the decision to later sections.
  if ((v.stab < 0.15 && lead) || v.postflopRaises > 1 || v.betRatio > 1.15 || v.entered > 1 ||
      v.c.otherPlayers > 2) {
    return Fold();
  }
  return false;
}

bool FlushAndStraightDraw(const TurnView& v) {
  const GoodDraws& d = v.c.draws;
  // Needs table 1, a bet under 150% of the pot, both a flush and a straight draw among the good
  // draws, and a value below 300.
  if (!v.table1 || v.betRatio >= 1.5 || !d.Any() || !d.flush || !d.straight ||
      v.ownHandValue >= 300) {
    return false;
  }
  // Goes all-in in a pot of 24 big blinds when the human leads a re-raised pot and made the last
  // preflop raise. Any pot of 28 big blinds or more also goes all-in.
  if (v.PotAtLeastBigBlinds(24) && v.c.humanHoldsLead && v.c.reraisedPotCaution &&
      v.c.humanMadeLastPreflopRaise) {
    return AllIn(v,
                 "Special semi-bluffing human with BOTH a FLUSH AND STRAIGHT DRAW, could be any "
                 "game type, we think he has a big preflop hand due to multiple raises (44563).");
  }
  if (v.PotAtLeastBigBlinds(28)) {
    return AllIn(v,
                 "Special semi-bluffing human with BOTH a FLUSH AND STRAIGHT DRAW, since we have a "
                 "large pot-we're going for it (99348).");
  }
  // A passing gene roll against a leading human after a checked flop raises small. Every remaining
  // case smooth calls.
  if (GeneRoll(v) && v.c.humanHoldsLead && v.flopChecked) {
    return Raise(v, SizeWord::kSmallBluff,
                 "Special semi-bluff raising only human with BOTH a FLUSH AND STRAIGHT DRAW after "
                 "he bet out (56612).");
  }
  Call(v, "Smooth calling with BOTH a FLUSH AND STRAIGHT DRAW after human/AI bet out (54880).");
  // Leaves a plan to bet the river if the human checks. True is returned whatever Call gave.
  WritePlan("BetOutOnRiverIfHumanChecks");
  return true;
}

bool AceFlushBluff(const TurnView& v) {
  // Large raise only when every condition holds, including that the human's chips in the hand stay
  // under half his stack. With 200 in and 500 behind, 400 < 500 passes; with 300 in, 600 fails.
  if (v.deadMoney || !v.c.humanHoldsLead || v.skill <= 2 || v.betRatio >= 1.05 ||
      !v.PotAtLeastBigBlinds(24) || v.maxSuitCount != 3 || v.postflopRaises != 0 ||
      !v.c.coversHumanInTournament || v.ownHandValue >= 200 || v.flopChips >= 20 * v.bigBlind ||
      v.c.reraisedPotCaution || 2 * HumanChipsInHand() >= HumanStack() ||
      !HoldsAceOfSuit(v, v.maxSuit)) {
    return false;
  }
  return Raise(v, SizeWord::kLarge,
               "Special Vorrel Ace Flush Bluff. I have the Ace of the suit that has 3-flush on "
               "board, and I have human covered in tourney event, putting him to a decision "
               "(Vorrel366).");
}

namespace {

bool PoorOdds(const TurnView& v) {
  // Pot odds below 2.0 in cash games or 2.5 otherwise, compared in hundredths (200 or 250).
  return v.c.potOddsHundredths < (v.cashGame ? InHundredths(Dec("2.0")) : InHundredths(Dec("2.5")));
}

bool SemiBluffsApply(const TurnView& v) {
  // Shared gate: not dead money, table 1, a good draw, a stack over the pot and a bet under 115%
  // of the pot.
  if (v.deadMoney || !v.table1 || !v.c.draws.Any() || !v.c.stackExceedsPot || v.betRatio >= 1.15) {
    return false;
  }
  const int32_t overcards = v.overcards;
  // A passive seat with value at most 100, poor odds and fewer than two overcards declines.
  if (!v.aggressive && v.ownHandValue <= 100 && PoorOdds(v) && overcards < 2) return false;
  // Also declines at value 214 or more, a pot under 18 big blinds, flop chips of 24 big blinds or
  // more, or a re-raised pot below value 113. At gene 50 or less it also declines when the human
  // is out of the hand or has at least half his stack already in.
  return !(v.ownHandValue >= 214 || !v.PotAtLeastBigBlinds(18) || v.flopChips >= 24 * v.bigBlind ||
           (v.ownHandValue < 113 && v.c.reraisedPotCaution) ||
           (v.gene <= 50 && (!v.c.humanInHand || 2 * HumanChipsInHand() >= HumanStack())));
}

}  // namespace

bool GoodDrawSemiBluffs(const TurnView& v) {
  if (!SemiBluffsApply(v)) return false;
  const int32_t overcards = v.overcards;
  // Against a live human who is covered in a tournament, with a pot of 24 big blinds or more, this
  // shoves. The exception is a passive seat with value at most 100 and no overcards whose roll
  // beats its gene: with gene 30, a roll of 70 skips the shove.
  if (v.c.humanInHand && v.c.coversHumanInTournament && v.PotAtLeastBigBlinds(24)) {
    const int32_t roll = PercentRoll();
    if (!(!v.aggressive && v.ownHandValue <= 100 && overcards == 0 && roll > v.gene)) {
      return AllIn(v, "Special semi-bluffing live human with a GOOD draw (23347).");
    }
  }
  // Weak hands with fewer than two overcards raise only on a leading human's checked-flop stab,
  // with a stab rate above 0.45 and a bet of at most 110%. Otherwise they call up to 75% of the
  // pot from a leading human or 50% from anyone, or else decide nothing.
  if (v.ownHandValue <= 100 && overcards < 2) {
    if (v.stab > 0.45 && v.c.humanHoldsLead && v.betRatio <= 1.1 && v.flopChecked) {
      return Raise(v, SizeWord::kSmallBluff,
                   "I'm semi-bluffing human over the top with a GOOD draw, since he makes so many "
                   "stabs at flop (55989), to perhaps win it here.");
    }
    if ((v.c.humanHoldsLead && v.betRatio <= 0.75) || v.betRatio <= 0.5) {
      return Call(v,
                  "I'm smooth calling human with a GOOD draw (65090), since the bet was 65% of "
                  "the pot or smaller.");
    }
    return false;
  }
  // Stronger holdings shove into a pot of 24 big blinds when the seat is aggressive or the roll is
  // within the gene; otherwise they raise small.
  const int32_t roll = PercentRoll();
  if (v.PotAtLeastBigBlinds(24) && (v.aggressive || roll <= v.gene)) {
    return AllIn(v,
                 "Special semi-bluffing live human all-in with a GOOD draw and some other piece "
                 "of the board (30556).");
  }
  return Raise(v, SizeWord::kSmallBluff,
               "I'm semi-bluffing human over the top with a GOOD draw and some other piece of the "
               "board (22220).");
}

bool DeadMoneyBigDrawCall(const TurnView& v) {
  if (!v.deadMoney || !v.table1 || !v.c.draws.Any() || v.betRatio >= 1.05) return false;
  // A dead-money seat calls with value above 100, pot odds of at least 1.75, or an overcard. It
  // does not call after a bet flop when the bet is above 75% of the pot.
  if (!(v.ownHandValue > 100 || v.PotOddsAtLeast(InHundredths(Dec("1.75"))) || v.overcards >= 1)) {
    return false;
  }
  if (!v.flopChecked && v.betRatio > 0.75) return false;
  return Call(v, "Special: DM player calling with a big draw at Table 1 with live human (32050).");
}

bool BluffingTheCallOnTheTurn(const TurnView& v) {
  // Runs only while the human leads, the plan is a bluffing-the-call plan and the human is not
  // all-in.
  if (!v.c.humanHoldsLead || !IsBluffingTheCallPlan(v.Seat().strAIPlan) || udtHand.booHumanAllIn) {
    return false;
  }
  const int32_t roll = PercentRoll();
  // A bet counts as small at 65% of the pot or less, and only when this seat's position code is
  // below the human's.
  const bool smallBet = v.betRatio <= 0.65 && ActsAfterHuman(v);
  // A single roll splits the small-bet case. At 5 or less the seat raises and drops the plan; from
  // above 5 up to 20 it calls and hands the plan on to the river.
  if (smallBet && roll <= 5) {
    WritePlan("");
    return Raise(v, SizeWord::kMidsizeBluff,
                 "Special play 'Bluffing the Call' on the Turn, but the human made a smallish bet "
                 "into me, so I've decided to raise him up (rare) and discontinue the play in "
                 "case it doesn't work (40651). Danger here.");
  }
  if (smallBet && roll <= 20) {
    WritePlan("BluffingTheCallRiver");
    return Call(v,
                "Special play 'Bluffing the Call' on the Turn. We're simulating a slow play by "
                "continuing our bluff by smooth calling the Turn again, and we're going to try to "
                "take it on the River, if the human checks (40093). Danger here.");
  }
  // Higher rolls, bigger bets and the other position order clear the plan and leave the decision
  // to later sections.
  WritePlan("");
  return false;
}

bool RockFold(const TurnView& v) {
  // A non-aggressive seat with gene 0 at table 1, with six or more players dealt in, folds any
  // value below top pair.
  if (v.aggressive || !v.table1 || v.gene != 0 || v.dealtIn < 6 ||
      v.ownHandValue >= v.TopPairValue()) {
    return false;
  }
  return Fold("Special: Rock player folding less than top pair to any bet into us (67800).");
}

}  // namespace velmora::turn_vs_bet
