// The end of the river facing a bet: the pending-fold pass, the fold turned into a call against
// a barrelling user or a microbet, and the word and amount the engine applies.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/river_vs_bet/river_sections.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora::river {

namespace {

// The pending action counts as a fold only while the decision's name is exactly "Fold". A call or
// raise set by an earlier override is therefore left alone by the later ones.
bool Folding() {
  return udtAIDecision.strName == "Fold";
}

bool EveryOtherAllIn(const RiverView& v) {
  // True when every seat in the hand but this one is all-in, for example four in hand with three
  // all-in.
  return v.allIn == v.inHand - 1;
}

// A user who fires bet after bet with nothing is called down with an overpair or better.
void BarrelCall(const RiverView& v) {
  // Any failing condition keeps the fold. The call needs heads-up play, no Dead Money, a hand
  // value above boardRank[1] plus 100 and at least 110, a board without four of a suit or a
  // four-card run, and a stabbing or aggressive seat.
  if (!Folding() || !v.c.humanHoldsLead ||
      !(v.ownHandValue > v.boardRank[1] + 100 && v.ownHandValue >= 110) || v.deadMoney ||
      v.inHand != 2 || (v.c.reraisedPotCaution && v.ownHandValue < 113) || v.boardValue >= 110 ||
      v.maxSuitCount >= 4 || v.longestRun >= 4 || v.gutshotRank >= 10 || v.postflopRaises > 1 ||
      !((StabRate() > 0.3 && v.skill > 1) || v.aggressive)) {
    return;
  }
  const bool lateInTournament = !v.cashGame && v.blindLevel > 4;
  // Outside a late tournament level the user must have barrelled on at least 3 minus the checked
  // streets. With flop and turn both checked, one barrel street is enough.
  const int32_t streetsChecked = (v.flopChecked ? 1 : 0) + (v.turnChecked ? 1 : 0);
  if (!lateInTournament && udtHumanProfile.lngHumanBluffBarrelStreet < 3 - streetsChecked) return;
  if (v.CallVs(40) > 0) return;
  SetCall(v.c.toCall);
  WriteNote(
      ": Special Human BARREL CALL: Impending fold made into a 'Call' with an overpair or better, "
      "against human stab only (not raises), when human has shown he is capable of firing "
      "mulitple barrels with no hand (BC:9002).");
}

bool MicrobetCall(const RiverView& v) {
  const int64_t odds = v.c.potOddsHundredths;
  const bool pair = v.ownHandValue > 100;
  // Each clause pairs a hand with a minimum pot odds in hundredths. The last clause calls with
  // anything once the odds pass 40.
  return (v.ownHandValue >= 114 && odds > InHundredths(Dec("12"))) ||
         (pair && v.c.humanHoldsLead && odds > InHundredths(Dec("10"))) ||
         (pair && odds > InHundredths(Dec("15"))) ||
         (EveryOtherAllIn(v) && pair && odds > InHundredths(Dec("14"))) ||
         (EveryOtherAllIn(v) && v.ownHandValue < 100 && odds > InHundredths(Dec("20"))) ||
         (odds > InHundredths(Dec("25")) && v.allIn > 0) || odds > InHundredths(Dec("40"));
}

// A tiny bet into a large pot is not folded to.
void Microbets(const RiverView& v) {
  // Only a pending fold with more than 12 big blinds, odds above 8, and either a pair or heads-up
  // play is reconsidered.
  if (!Folding() || v.c.stackInBigBlinds <= 12 || v.c.potOddsHundredths <= InHundredths(Dec("8")) ||
      !(v.ownHandValue > 100 || v.inHand == 2)) {
    return;
  }
  // With no pair against a leading user, the fold becomes a raise of four times the call.
  if (v.ownHandValue < 100 && v.c.humanHoldsLead) {
    SetRaiseOf(4 * v.c.toCall);
    WriteNote(
        ": Impending fold made into a 'Raise' by a Tough player with no hand due to Microbet into "
        "large pot in one on one play (MB:3245).");
    return;
  }
  if (MicrobetCall(v)) {
    SetCall(v.c.toCall);
    WriteNote(": Special Microbet Check: Impending fold made into a 'Call' (MB:9987).");
  }
}

}  // namespace

// Starts from a fold and only then looks for a call or raise. It stops early off table1, at 20 big
// blinds or fewer, from blind level 4, or after more than one postflop raise.
void PendingFoldPass(const RiverView& v) {
  SetFold();
  if (!v.table1 || v.c.stackInBigBlinds <= 20 || v.blindLevel >= 4 || v.postflopRaises > 1) {
    return;
  }
  const int64_t odds = v.c.potOddsHundredths;
  if (v.c.humanHoldsLead && v.inHand == 2 && v.CallVs(3) <= 0 && odds >= InHundredths(Dec("7"))) {
    const int32_t roll = PercentRoll();
    // The raise needs a roll above the gene, so a higher gene makes it rarer.
    if (roll > v.gene) {
      SetRaiseOf(4 * v.c.toCall);
      WriteNote(
          ": Impending fold made into a random 'Raise' by a Tough player due to minimal bet to "
          "call in one on one play. It doesn't matter what hand I have here, high card even "
          "(21995).");
      return;
    }
    if (v.ownHandValue > 100) {
      SetCall(v.c.toCall);
      WriteNote(
          ": Impending fold made into a 'call' due to my piece of the board and human screwing "
          "around with small bets (I have an underpair) ... (8881).");
      return;
    }
  }
  // With two in hand, a higher first hole card needs smaller odds: an ace needs 6, a king 8, a
  // queen 10, and any pair 8.
  if (v.inHand == 2 && ((odds >= InHundredths(Dec("8")) && v.ownHandValue > 100) ||
                        (odds >= InHundredths(Dec("10")) && v.hole1Rank >= 12) ||
                        (odds >= InHundredths(Dec("8")) && v.hole1Rank >= 13) ||
                        (odds >= InHundredths(Dec("6")) && v.hole1Rank == 14))) {
    SetCall(v.c.toCall);
  }
}

// The order matters. If BarrelCall turns the fold into a call, Microbets no longer sees a fold and
// does nothing; both run before the engine applies the word and amount.
void ExitRiverVsBet(const RiverView& v) {
  BarrelCall(v);
  Microbets(v);
  ExitFacingBet(v.stack, v.c.toCall);
}

}  // namespace velmora::river
