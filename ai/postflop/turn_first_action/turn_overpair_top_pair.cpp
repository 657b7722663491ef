// The turn first action's made-hand grid for one pair at least as high as the top board card:
// the overpair and the top pair.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/turn_first_action/turn_sections.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora::turn {

namespace {

using namespace first_action_grid;

// Checks while writing the "CheckraiseTurn" plan and returns kActed, since the action is already
// set here rather than left as a Check() result.
GridResult CheckraiseTurn() {
  CheckWithPlan("CheckraiseTurn");
  return kActed;
}

GridResult SlowDownAfterOverAction() {
  return GridCheckWithNote("Over-Action on this hand. Slowing down (OA:1943).");
}

// Board values from 110 up to but not including 200 count as paired here; 200 itself does not.
bool PairedBoard(const TurnView& v) {
  return v.boardValue >= 110 && v.boardValue < 200;
}

// The texture bets.
GridResult TextureBets(const TurnView& v) {
  // The tests run in order. A draw-shaped or two-high board bets larger after a checked flop, and
  // heads up bets 70-85 or 40-80. Only a bet, multiway flop with two or more raises checks.
  if (v.DrawShaped() || v.twoHigh) return v.flopChecked ? Bet(75, 105) : Bet(65, 85);
  if (v.c.otherPlayers == 1) return v.flopChecked ? Bet(70, 85) : Bet(40, 80);
  if (v.flopChecked) return Bet(70, 85);
  if (v.postflopRaises > 1) return Check();
  return BetPerPlayer(v, 0, 20, 20);
}

GridResult DeadMoneyOverpair(const TurnView& v, int32_t pairRank) {
  // A four-flush, a four-card run or a gutshot rank above 10 checks before any bet size is chosen.
  if (v.maxSuitCount == 4 || v.longestRun == 4 || v.gutshotRank > 10) return Check();
  if (v.postflopRaises <= 1) return Bet(50, 85);
  if (v.flopChecked) return Bet(40, 80);
  // Only pairRank 12 reaches the gene roll, since below 12 and 13 or above have fixed bets; e.g.
  // pairRank 11 after two raises on a bet flop bets 45-70.
  if (pairRank < 12) return Bet(45, 70);
  if (pairRank >= 13) return Bet(40, 75);
  return GeneRoll(v) ? Bet(40, 65) : kBluff;
}

GridResult OverpairOnScaryBoard(const TurnView& v, int32_t pairRank) {
  // After a checked flop with two or fewer others it bets 65-90, unless a passive seat's gene is
  // below the roll with pairRank above 12. For example, gene 30, roll 50 and pairRank 13 hold back
  // and check below.
  if (v.flopChecked && v.c.otherPlayers <= 2) {
    const int32_t roll = Roll();
    if (!(v.gene < roll && pairRank > 12 && !v.aggressive)) return Bet(65, 90);
  }
  // Only a bet flop heads up goes on; every other case, including a checked flop that held back
  // above, checks.
  if (!(!v.flopChecked && v.c.otherPlayers == 1)) return Check();
  const int32_t roll = Roll();
  if (!v.aggressive && v.gene < roll) return Check();
  return Bet(70, 100);
}

GridResult OverpairAfterRaises(const TurnView& v, int32_t pairRank) {
  // With the lead after two or more raises it bets only with a gene above 65 heads up.
  if (v.holdsLead) return v.gene > 65 && v.c.otherPlayers == 1 ? Bet(50, 65) : Check();
  // Otherwise a passing gene roll bets with pairRank below 14, and anything left sets up the
  // check-raise.
  if (GeneRoll(v) && pairRank < 14) return Bet(35, 60);
  return CheckraiseTurn();
}

GridResult DeadMoneyTopPair(const TurnView& v) {
  if (v.FourFlushOrLongRun()) return Check();
  if (v.holdsLead || v.flopChecked) return Bet(45, 80);
  if (v.c.draws.Any() || v.overcards == 2) {
    // The roll is drawn before the all-in test, so it is used up even when the seat shoves.
    const int32_t roll = Roll();
    if (v.PotAtLeastBigBlinds(24) && v.humanInHand && v.c.coversHumanInTournament) {
      return AllIn(v);
    }
    if (v.gene >= roll) return Bet(45, 80);
  }
  // A kicker of 10 or more bets 35-50; a lower one bets 45-80 unless a roll above 90 sends it to
  // kBluff.
  if (v.kicker >= 10) return Bet(35, 50);
  return Roll() > 90 ? kBluff : Bet(45, 80);
}

// The turn card made the pair.
GridResult TurnMadeThePair(const TurnView& v, int32_t pairRank) {
  // The bet shrinks as the pair rises: pairRank 10 bets 70-95, pairRank 14 bets 50-75.
  if (v.flopChecked) return Bet(120 - 5 * pairRank, 145 - 5 * pairRank);
  if (v.postflopRaises > 1 || (v.postflopRaises == 1 && v.inHand > 3)) return Check();
  // Against a user holding the lead, or a hyper-aggressive user acting later, a gene above 65 bets
  // and the rest set up the check-raise.
  if (v.humanHoldsLead || (v.humanInHand && v.c.hyperAggressiveHuman && v.humanActsAfter)) {
    return v.gene > 65 ? Bet(65, 90) : CheckraiseTurn();
  }
  return Bet(40, 75);
}

bool DryForTopPair(const TurnView& v) {
  // Dry means a board valued 109 or less or 300 or more, not exactly three of a suit, no
  // three-card run topped above 6, and a gutshot rank of 0 or less.
  return (v.boardValue <= 109 || v.boardValue >= 300) && v.maxSuitCount != 3 &&
         !(v.longestRun == 3 && v.boardRank[3] > 6) && v.gutshotRank <= 0;
}

GridResult TopPairWithTheLead(const TurnView& v) {
  if (v.postflopRaises == 0) return Bet(60, 95);
  if (v.postflopRaises >= 2) return Check();
  if (v.c.otherPlayers > 2) return v.gene >= 2 * Roll() ? Bet(40, 60) : Check();
  // After one raise with two or fewer others, it bets only when the turn card is of the board's
  // most common suit or ranked 8 or below.
  return v.streetCardSuit == v.maxSuit || v.streetCardRank <= 8 ? Bet(50, 70) : Check();
}

GridResult TopPairBehindAnotherLead(const TurnView& v, int32_t pairRank) {
  // Compares the last aggressor's position code with this seat's; a higher code for the aggressor
  // bets 60-100 at once.
  const int32_t leaderCode =
      udtSeats.at(static_cast<size_t>(udtHand.lngLastAggressorSeat)).lngPositionCode;
  if (leaderCode > v.Seat().lngPositionCode) return Bet(60, 100);
  if (v.postflopRaises == 0) {
    const int32_t roll = Roll();
    // Only a passive seat heads up, with pairRank above 12 and a roll above 80, swaps the flat
    // 50-70 bet for TextureBets.
    if (!v.aggressive && roll > 80 && pairRank > 12 && v.inHand <= 2) {
      return TextureBets(v);
    }
    return Bet(50, 70);
  }
  if (v.postflopRaises >= 2) return Check();
  if (v.c.otherPlayers > 2) return TextureBets(v);
  if (v.streetCardSuit == v.maxSuit) return Bet(50, 80);
  return v.streetCardRank <= 8 ? Bet(50, 70) : Check();
}

// The pair was made before the turn.
GridResult EarlierTopPair(const TurnView& v, int32_t pairRank) {
  const int32_t kicker = v.kicker;
  // On a board that is not dry, an unraised pairRank above 10 with a kicker of 10 or more still
  // bets. Otherwise a bet flop checks, while a checked flop goes on to the general tests below.
  if (!DryForTopPair(v)) {
    if (v.postflopRaises == 0 && pairRank > 10 && kicker >= 10) return Bet(65, 100);
    if (!v.flopChecked) return Check();
  }
  if (v.c.draws.Any()) return Bet(50, 75);
  if (v.NoneActAfter()) return v.flopChecked ? Bet(70, 105) : Bet(40, 75);
  if (pairRank <= 8) return v.flopChecked ? Bet(50, 70) : Check();
  if (!v.flopChecked && pairRank >= 10 && kicker < 10) {
    return v.postflopRaises == 0 && pairRank < 12 ? Bet(75, 90) : Check();
  }
  if (pairRank < 12 && !v.FlopChipsAtLeast(14) && v.postflopRaises <= 1) {
    return v.flopChecked ? Bet(70, 105) : Bet(55, 70);
  }
  if (v.flopChecked) return Bet(70, 105);
  // The remaining bet-flop cases split by who holds the lead; with no lead holder it checks.
  if (v.holdsLead) return TopPairWithTheLead(v);
  if (v.anotherHoldsLead) return TopPairBehindAnotherLead(v, pairRank);
  return Check();
}

}  // namespace

using namespace first_action_grid;

GridResult Overpair(const TurnView& v) {
  // Dead money is handled apart, before any caution or over-action test.
  if (v.deadMoney) return DeadMoneyOverpair(v, v.pairRank);
  if (v.c.reraisedPotCaution && v.pairRank <= 12) {
    return v.flopChecked && !v.c.draws.Any() && v.boardRank[1] < 13 ? Bet(70, 100) : Check();
  }
  // Over-action slows down at 20 flop chips for pairRank 12 or below, but only at 24 for higher
  // pairs.
  if ((v.FlopChipsAtLeast(20) && v.pairRank <= 12) ||
      (v.FlopChipsAtLeast(24) && v.pairRank >= 13)) {
    return SlowDownAfterOverAction();
  }
  // The low-overpair limit is 8 in a cash game and 7 otherwise, so pairRank 8 takes this path only
  // in a cash game.
  if (v.cashGame ? v.pairRank <= 8 : v.pairRank <= 7) {
    const int32_t roll = Roll();
    const bool bets =
        (v.gene >= roll && v.postflopRaises == 0) || v.NoneActAfter() || v.flopChecked;
    return bets ? Bet(60, 85) : Check();
  }
  // VeryScary is given 210 here and 209 in TopPair.
  if (v.VeryScary(210)) return OverpairOnScaryBoard(v, v.pairRank);
  if (PairedBoard(v)) return v.flopChecked && v.c.otherPlayers == 1 ? Bet(65, 90) : Check();
  if (v.postflopRaises >= 2) return OverpairAfterRaises(v, v.pairRank);
  if (v.c.draws.Any() && v.boardValue < 100) return Bet(65, 90);
  if (v.NoneActAfter()) return Bet(50, 75);
  if (v.flopChecked) return BetPerPlayer(v, 50, 70, 10);
  if (v.postflopRaises == 0 && v.gene > 15 && v.pairRank >= 10) return Bet(65, 105);
  if (v.DrawShaped() || v.twoHigh) return Bet(70, 100);
  // pairRank 14 bets 40-60 per player, and lower pairs bet 60-80.
  if (v.pairRank == 14) return BetPerPlayer(v, 40, 60, 10);
  return BetPerPlayer(v, 60, 80, 10);
}

GridResult TopPair(const TurnView& v) {
  if (v.deadMoney) return DeadMoneyTopPair(v);
  if (v.c.reraisedPotCaution && v.pairRank <= 12 && !v.c.draws.Any()) {
    return v.flopChecked && v.boardRank[1] < 13 ? Bet(70, 100) : Check();
  }
  // Top pair slows down from 18 flop chips, earlier than the overpair's 20 or 24.
  if (v.FlopChipsAtLeast(18)) return SlowDownAfterOverAction();
  if (v.VeryScary(209)) {
    return v.humanInHand && v.c.otherPlayers == 1 && v.postflopRaises == 0 ? Bet(65, 100) : Check();
  }
  if (PairedBoard(v)) return v.flopChecked && v.c.otherPlayers == 1 ? Bet(50, 75) : Check();
  // Routes by whether the turn card's rank equals the pair's rank.
  if (v.streetCardRank == v.pairRank) return TurnMadeThePair(v, v.pairRank);
  return EarlierTopPair(v, v.pairRank);
}

}  // namespace velmora::turn
