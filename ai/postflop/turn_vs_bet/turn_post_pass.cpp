// The turn facing a bet's last look at a Fold: the pending Fold's conversions when the price is
// tiny or the pot odds high, the barrel call against a user who fires with nothing, and the
// microbet checks.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/microbet_checks.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/turn_vs_bet/turn_sections.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora::turn_vs_bet {

namespace {

// Gives a Fold its last chance before the exit block. PostPass first runs the pending-Fold
// conversions when the grid left one; these set Fold and then may replace it with a call or a
// raise of four times the call in cheap or well-priced heads-up spots. The barrel call then reads
// the current decision name, so it sees a Fold from the conversions or from any earlier section,
// and may turn it into a call against a stabbing user. The microbet checks run last on every pass.
bool RaiseFourTimesTheCall(const TurnView& v, const char* note) {
  SetRaiseOf(4 * v.c.toCall);
  Note(note);
  return true;
}

bool ImpendingFoldConversions(const TurnView& v) {
  // Fold is set before the gate so the decision stays Fold when no conversion fires, which
  // BarrelCall then reads.
  SetFold();
  // Only table1 hands with more than 20 big blinds, a blind level below 4 and at most one raise
  // can convert.
  if (!v.table1 || v.c.stackInBigBlinds <= 20 || v.blindLevel >= 4 || v.postflopRaises > 1) {
    return false;
  }
  const int32_t outs = v.outs;
  const bool headsUp = v.inHand == 2;
  if (v.c.humanHoldsLead && headsUp && outs > 5 && v.PotOddsAtLeast(InHundredths(Dec("7"))) &&
      !v.ToCallAbove(2.1)) {
    // Example: 7 outs convert on a roll of 70 or less, a 70% chance of the four-times raise.
    if (PercentRoll() <= 10 * outs) {
      return RaiseFourTimesTheCall(
          v,
          "Impending fold made into a random 'Raise' by a Tough player due to minimal bet to call "
          "in one on one play. It doesn't matter what hand I have here, high card even (28845).");
    }
    // If the roll fails, a hand value above 100 calls; otherwise the later tests still run.
    if (v.ownHandValue > 100) {
      return Call(v,
                  "Impending fold made into a 'call' due to my piece of the board and human "
                  "screwing around with small bets (I have an underpair) ... (8881).");
    }
  }
  if (v.PotOddsMeetOuts(46) && headsUp) {
    return Call(v,
                "Impending fold made into a 'call' due to my outs allowing me to meet the high pot "
                "odds (even if I have nothing) ... (77610).");
  }
  // At pot odds of 8 or more heads-up, a seat raises four times the call, while a Dead Money seat
  // only calls.
  if (v.PotOddsAtLeast(InHundredths(Dec("8"))) && headsUp) {
    if (!v.deadMoney) {
      return RaiseFourTimesTheCall(
          v,
          "Impending fold made into a random 'Raise' by a Tough player due to minimal bet to call "
          "in one on one play. It doesn't matter what hand I have here, high card even (22211).");
    }
    return Call(
        v,
        "Impending fold made into a random 'Call' by DM player due to minimal bet to call in "
        "one on one play. It doesn't matter what hand I have here, high card even (76221).");
  }
  return Fold();
}

// The user's record of betting big with nothing fits the price of the call.
bool BarrelRecordFits(const TurnView& v) {
  const int32_t street = udtHumanProfile.lngHumanBluffBarrelStreet;
  // The call allowed grows with how far the user has barreled: up to 18 after a checked flop at
  // street 1, up to 28 after a bet flop at street 2, up to 32 at street 3 on any flop.
  return (!v.ToCallAbove(18) && v.flopChecked && street >= 1) ||
         (!v.ToCallAbove(28) && !v.flopChecked && street >= 2) ||
         (!v.ToCallAbove(32) && street >= 3);
}

void BarrelCall(const TurnView& v) {
  // Only a standing Fold, outside Dead Money, with the user leading is reconsidered.
  if (v.deadMoney || udtAIDecision.strName != "Fold" || !v.c.humanHoldsLead) return;
  // Example: a top board card of 12 needs a hand value above 112; with a top card of 9, the 111
  // floor is what applies.
  const bool overpairOrBetter = v.ownHandValue > 100 + v.boardRank[1] && v.ownHandValue >= 111;
  const bool readsTheUser = (v.stab > 0.32 && v.skill > 1) || v.aggressive;
  const bool lateTournament = !v.cashGame && v.blindLevel > 5;
  if (overpairOrBetter && v.inHand == 2 && (v.ownHandValue >= 113 || !v.c.reraisedPotCaution) &&
      v.boardValue < 110 && v.maxSuitCount < 4 && v.longestRun < 4 && v.gutshotRank == 0 &&
      v.postflopRaises == 0 && readsTheUser && (lateTournament || BarrelRecordFits(v))) {
    Call(v,
         "Special Human BARREL CALL: Impending fold made into a 'Call' with an overpair or better, "
         "against human stab only (not raises), when human has shown he is capable of firing "
         "mulitple barrels with no hand (BC:9001).");
  }
}

}  // namespace

void PostPass(const TurnView& v, bool pendingFold) {
  if (pendingFold) ImpendingFoldConversions(v);
  BarrelCall(v);
  // Runs after the conversions and the barrel call, whatever they decided.
  RunMicrobetChecks(v.c.stackInBigBlinds, v.c.potOddsHundredths, v.c.toCall, v.c.humanHoldsLead);
}

}  // namespace velmora::turn_vs_bet
