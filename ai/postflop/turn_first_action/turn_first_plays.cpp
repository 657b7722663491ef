// The turn first action's special plays: the trap check, semi-bluffs with GOOD draws, the
// check-raise set-up and the second barrel of the Dunvik defence.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/turn_first_action/turn_sections.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"

namespace velmora::turn {

namespace {

// True only while the user's chips in are under half his stack: 30 in with 100 behind gives 60 <
// 100, but 50 in gives 100, which is not below 100.
bool HumanCanStillBeHurt(const TurnView& v) {
  return 2 * v.humanChipsIn < v.humanStack;
}

// Check two pair or better to a calling, aggressive user who will try to steal.
bool TrapCheck(const TurnView& v) {
  // Every condition must hold: a live pot with the user in, exactly two players left, the user
  // acting after this seat, and this seat holding the lead from a bet flop with no raise since.
  // The user's play, stab, aggression and flop-call ratios must also each be above their floors.
  const bool callingAggressiveUser =
      !v.deadMoney && v.humanInHand && v.skill > 1 && !v.flopChecked && v.inHand == 2 &&
      v.humanActsAfter && v.holdsLead && udtHand.lngHumanPostflopCalls > 0 &&
      v.postflopRaises == 0 && PlayRatio() > 0.15 && StabRate() > 0.25 && AggressionRatio() > 0.6 &&
      FlopCallRatio() > 0.1;
  if (!callingAggressiveUser) return false;
  // The trap needs a hand value above 200 on a board valued below 200, with at most two of a suit
  // and no run longer than two; any other hand leaves the decision to the later plays.
  if (v.ownHandValue > 200 && v.maxSuitCount < 3 && v.longestRun <= 2 && v.boardValue < 200) {
    return CheckWithNote(
        "I bet the flop and was smooth called by aggressive human. I have two pair or better and "
        "am going to check here to provoke him to try a steal (TR:6788).");
  }
  return false;
}

bool FlushAndStraightDraw(const TurnView& v) {
  if (!v.table1 || !v.c.draws.flush || !v.c.draws.straight || v.ownHandValue >= 300 ||
      v.c.reraisedPotCaution) {
    return false;
  }
  // The all-in is tested first, so a pot of 24 big blinds or more, with the user covered in a
  // tournament, shoves rather than bets.
  if (v.c.coversHumanInTournament && v.PotAtLeastBigBlinds(24)) {
    SetAllIn(v.stack);
    WriteColonNote(
        "Special semi-bluffing human with BOTH a FLUSH AND STRAIGHT DRAW, since we're in tourney "
        "and we have him covered (25580).");
    return true;
  }
  if (v.holdsLead || v.flopChecked) {
    return BetWithNote(50, 100,
                       "Making Semi-bluff bet with BOTH a FLUSH AND STRAIGHT DRAW after Flop was "
                       "checked around (15671).");
  }
  // With neither the lead nor a checked flop, it bets only when the user checked to this seat;
  // otherwise the draw goes on to CheckraiseSetUp.
  if (v.humanInHand && v.humanCheckedToMe) {
    return BetWithNote(50, 100,
                       "Making Semi-bluff bet with BOTH a FLUSH AND STRAIGHT DRAW after human "
                       "checked to us-trying to win it here (19987).");
  }
  return false;
}

bool CheckraiseSetUp(const TurnView& v) {
  // The set-up needs a draw plus at least one overcard, a hand value below 100 and a checked flop.
  // The user must stab more than 35 percent of the time and still be able to be hurt, and the top
  // board card must not be 14.
  if (v.deadMoney || !v.humanInHand || !v.humanActsAfter || !v.c.draws.Any() || v.overcards <= 0 ||
      v.ownHandValue >= 100 || !v.flopChecked || v.c.reraisedPotCaution || v.boardRank[1] == 14 ||
      StabRate() <= 0.35 || !HumanCanStillBeHurt(v)) {
    return false;
  }
  // Even when every condition holds, the set-up runs only when the gene roll passes.
  if (!GeneRoll(v)) return false;
  // Writes the same plan name that CheckraiseTurn() writes in the overpair and top-pair grid.
  CheckWithPlan("CheckraiseTurn");
  WriteColonNote(
      "I have a GOOD draw, the flop was checked around, and human will often take a stab at the "
      "pot, so we're setting up an occasional Turn checkraise with our draw based on aggro gene "
      "(24131).");
  return true;
}

bool SemiBluffWithGoodDraw(const TurnView& v) {
  if (v.deadMoney || !v.table1 || !v.c.draws.Any() || !v.c.stackExceedsPot) return false;
  // With no user in the hand the bluff needs a gene above 50; with the user in, he must still be
  // able to be hurt.
  const bool against = (v.gene > 50 && !v.humanInHand) || (v.humanInHand && HumanCanStillBeHurt(v));
  if (v.FlopChipsAtLeast(20) || v.ownHandValue >= 214 || !v.PotAtLeastBigBlinds(18) ||
      v.boardRank[1] == 14 || (v.ownHandValue < 113 && v.c.reraisedPotCaution) || !against) {
    return false;
  }
  if (v.humanInHand && v.c.coversHumanInTournament && v.PotAtLeastBigBlinds(24) && GeneRoll(v)) {
    SetAllIn(v.stack);
    WriteColonNote("Special semi-bluffing human all-in with only with a GOOD draw (6558).");
    return true;
  }
  const int32_t roll = Roll();
  // With gene 40, a roll of 60 holds back a hand valued 100 or less that lacks two overcards,
  // while a roll of 30 bets; a user who acts before this seat never causes a hold-back.
  const bool holdBack = v.gene < roll && (!v.humanInHand || v.humanActsAfter) &&
                        v.ownHandValue <= 100 && v.overcards != 2;
  if (holdBack) return false;
  return BetWithNote(75, 110, "Making Semi-bluff bet with a GOOD draw (33283).");
}

bool DunvikSecondBarrel(const TurnView& v) {
  const HumanProfileRecord& h = udtHumanProfile;
  const bool stabbingUser =
      !v.deadMoney && v.table1 && v.holdsLead && v.skill > 1 && !v.humanHoldsLead &&
      !v.flopChecked && udtHand.lngHumanPostflopCalls == 1 && v.postflopRaises == 0 &&
      PlayRatio() > 0.5 && StabRate() > 0.4 && h.lngHumanFlopRaisesNoPair >= 1 &&
      StealRatio() > 0.2 && FlopCallRatio() > 0.1 && v.inHand <= 3;
  const bool calmBoard = v.ownHandValue < 300 && v.boardValue < 208 && v.maxSuitCount <= 2 &&
                         !v.threeHigh && !v.twoSuitedPairs;
  if (!stabbingUser || !calmBoard) return false;
  // With a roll of 70 the user must have called at least 40 percent of flop bets without a pair.
  // Any draw, two overcards, or a gutshot with an overcard or a hand value above 100 fires
  // whatever the roll.
  const int32_t roll = Roll();
  // flop-call ratio x 100 + 30 >= roll, in whole counts
  const bool fires =
      HabitPercentReaches(h.lngHumanFlopCallsNoPair, h.lngHumanFlopBetsFaced, roll - 30) ||
      v.c.draws.Any() || v.overcards == 2 ||
      (v.gutshotDraw && (v.overcards >= 1 || v.ownHandValue > 100));
  if (!fires) return false;
  return BetWithNote(65, 100,
                     "Firing out a second barrel to our Flop stab as part of Dunvik DEFENSE "
                     "against human (00934). We sense human was about to do it to us.");
}

}  // namespace

// Tries the plays in this order and stops at the first that acts, so later plays neither run nor
// draw their rolls; false leaves the turn to the plays DecideTurnFirstAction tries next.
bool SpecialPlays(const TurnView& v) {
  return TrapCheck(v) || FlushAndStraightDraw(v) || CheckraiseSetUp(v) ||
         SemiBluffWithGoodDraw(v) || DunvikSecondBarrel(v);
}

}  // namespace velmora::turn
