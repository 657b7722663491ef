// The post-pass facing a flop bet: a folding seat's last chances. A pending Fold (no rule
// acted) may become a call or a small-bet raise; any Fold may still be a barrel call against
// a user who fires with nothing, or a call or raise of a microbet into a large pot.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_vs_bet/flop_bet_sections.h"
#include "ai/postflop/frame/microbet_checks.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora::flop_vs_bet {

namespace {

// Reads the shared udtAIDecision, so it sees whatever earlier steps have set, including the Fold
// or the conversion from ImpendingFoldConversions; BarrelCall relies on this to act only while the
// seat still folds.
bool Folding() {
  return udtAIDecision.strName == "Fold";
}

// Raises to four times the amount to call, so a toCall of 50 becomes a raise of 200; always
// answers true so a caller can return it as "acted".
bool RaiseFourTimesTheCall(const FlopBetView& v, const char* note) {
  SetRaiseOf(4 * v.c.toCall);
  WriteColonNote(note);
  return true;
}

bool HeadsUp(const FlopBetView& v) {
  return v.inHand == 2;
}

// Sets Fold first, so every `return false` leaves a Fold in place and only a later branch can turn
// it into a call or a raise. Nothing converts off table1, at 20 big blinds or fewer, from blind
// level 4 up, or after more than one postflop raise.
bool ImpendingFoldConversions(const FlopBetView& v) {
  SetFold();
  if (!v.table1 || v.c.stackInBigBlinds <= 20 || v.blindLevel >= 4 || v.postflopRaises > 1) {
    return false;
  }
  const int64_t odds = v.c.potOddsHundredths;
  // The raise chance grows with the outs, at ten points per out: with 4 outs, a roll of 40 or less
  // raises. Past the roll, only a pair or better (hand value above 100) calls; otherwise control
  // falls through to the checks below.
  if (v.c.humanHoldsLead && HeadsUp(v) && v.outs > 2 && odds >= H("7") &&
      v.CallVs(Dec("2.1")) < 0) {
    if (Roll() <= 10 * v.outs) {
      return RaiseFourTimesTheCall(
          v,
          "Impending fold made into a random 'Raise' by a Tough player due to minimal bet to call "
          "in one on one play. It doesn't matter what hand I have here, high card even (21345).");
    }
    if (v.ownHandValue > 100) {
      return Call(v,
                  "Impending fold made into a 'call' due to my piece of the board and human "
                  "screwing around with small bets (I have an underpair) ... (8881).");
    }
  }
  // Checked before the pot-odds branches, so meeting the price with outs calls even where those
  // branches would raise.
  if (v.OutsPriceMet(47) && HeadsUp(v)) {
    return Call(v,
                "Impending fold made into a 'call' due to my outs allowing me to meet the high "
                "pot odds (even if I have nothing) ... (77610).");
  }
  if (odds >= H("8") && HeadsUp(v)) {
    if (!v.deadMoney) {
      return RaiseFourTimesTheCall(
          v,
          "Impending fold made into a random 'Raise' by a Tough player due to minimal bet to call "
          "in one on one play. It doesn't matter what hand I have here, high card even (22211).");
    }
    return Call(v,
                "Impending fold made into a random 'Call' by DM player due to minimal bet to call "
                "in one on one play. It doesn't matter what hand I have here, high card even "
                "(76221).");
  }
  // Takes the case where at most one seat still in the hand is not all in, so the call cannot be
  // raised behind.
  if (odds >= H("8") && v.inHand - v.allIn <= 1) {
    return Call(v,
                "Impending fold made into a random 'Call' due to minimal bet to call in one on one "
                "play. It doesn't matter what hand I have here, high card even. (22459)");
  }
  return false;
}

// Runs on any Fold, pending or chosen by an earlier rule, and leaves a call or raise untouched.
void BarrelCall(const FlopBetView& v) {
  // The hand must beat 100 plus the second board rank and reach 110: with boardRank[1] at 9, 109
  // fails and 110 passes.
  const bool overTheTopPair = v.ownHandValue > 100 + v.boardRank[1] && v.ownHandValue >= 110;
  const bool readsTheUser = v.aggressive || (v.stab > 0.32 && v.skill > 1);
  // A large call in a cash game, or at blind level 5 or lower, blocks the barrel call.
  const bool bigCallGuarded = v.CallVs(Dec("18")) > 0 && (v.cashGame || v.blindLevel <= 5);
  if (Folding() && v.c.humanHoldsLead && !v.deadMoney && overTheTopPair && HeadsUp(v) &&
      (!v.c.reraisedPotCaution || v.ownHandValue >= 113) && v.boardValue < 110 &&
      v.maxSuitCount < 3 && v.longestRun < 4 && v.postflopRaises == 0 && readsTheUser &&
      udtHumanProfile.lngHumanBluffBarrelStreet >= 2 && !bigCallGuarded) {
    Call(v,
         "Special Human BARREL CALL: Impending fold made into a 'Call' with an overpair or better, "
         "against human stab only (not raises), when human has shown he is capable of firing "
         "mulitple barrels with no hand (BC:9000).");
  }
}

}  // namespace

// The conversions run first so BarrelCall sees their result. The microbet checks run after both,
// whether or not a Fold is still pending.
void PostPass(const FlopBetView& v, bool pendingFold) {
  if (pendingFold) ImpendingFoldConversions(v);
  BarrelCall(v);
  RunMicrobetChecks(v.c.stackInBigBlinds, v.c.potOddsHundredths, v.c.toCall, v.c.humanHoldsLead);
}

}  // namespace velmora::flop_vs_bet
