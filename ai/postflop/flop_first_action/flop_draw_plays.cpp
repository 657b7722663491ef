// Draw and lead plays of the flop first action: both draws together, the check-raise set-up
// against a stabbing user, the stab with a GOOD draw and the Aggressive player's leads.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_first_action/flop_sections.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/event_state.h"

namespace velmora {

bool FlushAndStraightDraw(const FirstActionView& v) {
  // Needs both draws at once, table 1, a value below 300 and no reraised-pot caution.
  if (!v.table1 || !v.c.draws.flush || !v.c.draws.straight || v.ownHandValue >= 300 ||
      v.c.reraisedPotCaution) {
    return false;
  }
  // With the user in, covered in a tournament and the pot at 28 big blinds or more, the seat
  // shoves; otherwise it semi-bluffs only when GeneRoll passes.
  if (v.humanInHand && v.c.coversHumanInTournament && v.PotAtLeastBigBlinds(28)) {
    SetAllIn(v.stack);
    WriteColonNote(
        "Special semi-bluffing human with BOTH a FLUSH AND STRAIGHT DRAW, since we're in tourney "
        "and we have him covered (25580).");
    return true;
  }
  if (!GeneRoll(v)) return false;
  BetBetween(50, 110);
  WriteColonNote("Making Semi-bluff bet with BOTH a FLUSH AND STRAIGHT DRAW (00237).");
  return true;
}

bool CheckraiseSetUp(const FirstActionView& v) {
  if (v.deadMoney || !v.humanInHand || !v.humanActsAfter || v.ownHandValue >= 100) return false;
  // Requires a good draw, or two overcards with a gutshot, and no made pair or better.
  if (!(v.c.draws.Any() || (v.overcards == 2 && v.gutshotDraw))) return false;
  if (v.c.reraisedPotCaution || v.boardRank[1] == 14 || StabRate() <= 0.25) return false;
  // The user must have put in less than half his stack; e.g. 400 in against a stack of 800
  // declines.
  if (2 * v.humanChipsIn >= v.humanStack) return false;
  CheckWithPlan("CheckraiseFlop");
  WriteColonNote(
      "I have a GOOD draw, and human will often take a stab at the pot, so we're setting up a "
      "checkraise with our draw (22391).");
  return true;
}

bool StabWithGoodDraw(const FirstActionView& v) {
  if (v.deadMoney || !v.table1 || !v.c.draws.Any() || v.ownHandValue >= 214) return false;
  if (!v.PotAtLeastBigBlinds(14) || v.boardRank[1] == 14) return false;
  if (!(v.ownHandValue >= 113 || !v.c.reraisedPotCaution)) return false;
  // The stab goes ahead when the user is in and can still pay, or when he is out and gene is above
  // 50.
  const bool userCanPay = v.humanInHand && 2 * v.humanChipsIn < v.humanStack;
  if (!(userCanPay || (!v.humanInHand && v.gene > 50))) return false;
  BetBetween(65, 110);
  WriteColonNote("I have a GOOD draw, so I'm making a STAB to try to win it here (60091).");
  return true;
}

bool AggressiveLeads(const FirstActionView& v) {
  if (!v.aggressive || !v.humanInHand || !v.holdsLead || v.inHand > 3) return false;
  // Having made the second preflop raise from this seat's position always leads; otherwise at most
  // one preflop raise leads on rolls of 80 or less.
  if (v.preflopRaises == 2 && udtHand.lngPreflopRaiserPosition == v.Seat().lngPositionCode) {
    BetBetween(75, 100);
    WriteColonNote(
        "Aggro player, and I made the second raise preflop, so betting out here (00926).");
    return true;
  }
  if (v.preflopRaises <= 1 && Roll() <= 80) {
    BetBetween(90, 110);
    WriteColonNote(
        "Aggro player, and I have the betting lead, so betting out on Flop 80% of time with any "
        "holding (67996).");
    return true;
  }
  return false;
}

}  // namespace velmora
