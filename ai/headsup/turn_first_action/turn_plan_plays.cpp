/*
 * Special plays tried ahead of the heads-up turn rules. Each play tests its conditions, and only
 * when they all hold does it set the action (a bet, check or all-in), usually write a note, and
 * return true. TurnPlanPlays joins the plays with ||, so the first play that acts ends the chain
 * and the later ones are never tried. The plays read the shared hand and user-profile state and
 * the user's ratios; BluffTheCall and PellardCheckraise also read or write the seat's plan.
 */
#include "ai/headsup/turn_first_action/turn_plan_plays.h"

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"

namespace velmora {

namespace {

bool ShortStackPush(const HeadsUpPostflopTerms& t) {
  // Pushes only with a hand value above 100, after a checked flop, at 8 big blinds or fewer. At 9
  // big blinds it returns false and leaves the choice to the later plays.
  if (t.ownHandValue <= 100 || !t.flopChecked || t.stackInBigBlinds > 8) return false;
  SetAllIn(t.stack);
  return true;
}

bool BluffTheCall(const HeadsUpPostflopTerms& t) {
  const std::string& plan = t.Seat().strAIPlan;
  if (!t.humanHoldsLead || !IsBluffingTheCallPlan(plan) || t.postflopRaises != 0) {
    return false;
  }
  // Acting before the user, the bluff fires only if the user's stab rate is at least 0.4 and a
  // fresh roll comes in at or under the gene.
  if (StabRate() >= 0.4 && ActsBeforeHuman(t) && PercentRoll() <= t.gene) {
    BetBetween(65, 90);
    WriteNote(
        ": Special play 'Bluffing the Call'. This is a rare bluff into human since we're first to "
        "act, after we bluffed the call on the flop (HU:92214).");
    return true;
  }
  // Otherwise only the turn plan bets, and only on the button.
  if (plan == "BluffingTheCallTurn" && t.button) {
    BetBetween(65, 100);
    WriteNote(
        ": Special play 'Bluffing the Call'. This is our bluff after human had checked "
        "(HU:05664).");
    return true;
  }
  // When neither bluff fires, the plan is cleared before returning false.
  WritePlan("");
  return false;
}

// A loose, stabbing, aggressive user who floats flops.
bool AggressiveFloater() {
  return PlayRatio() > 0.6 && StabRate() > 0.4 && AggressionRatio() > 0.6 && FlopCallRatio() > 0.2;
}

// Aces or better after the seat's flop bet was called, on a quiet board: the seat checks to
// tempt the user into a steal.
bool SlowPlays(const HeadsUpPostflopTerms& t) {
  // The slow play needs a bet flop whose lead the seat holds, a hand value of at least 114 and a
  // board value below 200.
  if (t.DeadMoney() || !t.humanInHand || t.skill <= 1 || t.flopChecked || !t.HoldsLead() ||
      t.ownHandValue < 114 || t.boardValue >= 200) {
    return false;
  }
  const int32_t raises = t.postflopRaises;
  // Acting first it also needs at least one user postflop call, no raise, and fewer than four of a
  // suit or in a run. Acting after allows one raise but needs fewer than three.
  if (ActsBeforeHuman(t)) {
    if (udtHand.lngHumanPostflopCalls <= 0 || raises != 0 || !AggressiveFloater() ||
        t.maxSuitCount >= 4 || t.longestRun >= 4) {
      return false;
    }
    SetCheck();
    WriteNote(
        ": I bet the flop and was smooth called by aggressive human. I have aces or better and am "
        "going to check here to provoke him to try a steal behind me (HU:6788).");
    return true;
  }
  if (!ActsAfterHuman(t) || raises > 1 || !AggressiveFloater() || t.maxSuitCount >= 3 ||
      t.longestRun >= 3) {
    return false;
  }
  SetCheck();
  WriteNote(
      ": I bet the flop and was smooth called, or raised and was smooth called, by aggressive "
      "human. I have aces or better and am going to check here to provoke him to try a steal on "
      "the river (HU:9000).");
  return true;
}

bool FlushAndStraightDraw(const HeadsUpPostflopTerms& t) {
  if (!t.humanInHand || !t.draws.flush || !t.draws.straight || t.ownHandValue >= 300 ||
      t.humanMultiRaisedPreflop) {
    return false;
  }
  // When the seat covers the user and the pot is at least 28 big blinds, it goes all in. Otherwise
  // it bets when it holds the lead or the flop was checked, and else only when it acts after the
  // user.
  if (t.coversHuman && t.PotAtLeastBigBlinds(28)) {
    SetAllIn(t.stack);
    WriteNote(
        ": Special semi-bluffing human with BOTH a FLUSH AND STRAIGHT DRAW, since we're in tourney "
        "and we have him covered (HU:09332).");
    return true;
  }
  if (t.HoldsLead() || t.flopChecked) {
    BetBetween(65, 100);
    WriteNote(
        ": Making Semi-bluff bet with BOTH a FLUSH AND STRAIGHT DRAW after Flop was checked around "
        "(HU:15671).");
    return true;
  }
  if (!ActsAfterHuman(t)) return false;
  BetBetween(50, 100);
  WriteNote(
      ": Making Semi-bluff bet with BOTH a FLUSH AND STRAIGHT DRAW after human checked to "
      "us-trying "
      "to win it here (HU:99987).");
  return true;
}

bool PellardCheckraise(const HeadsUpPostflopTerms& t) {
  if (t.DeadMoney() || !t.humanInHand || !ActsBeforeHuman(t) || !t.draws.Any() || t.overcards < 1 ||
      t.ownHandValue >= 100 || !t.flopChecked || t.humanMultiRaisedPreflop ||
      t.boardRank[1] == 14 || StabRate() <= 0.35 || !HumanNotPotCommitted() ||
      PercentRoll() > t.gene) {
    return false;
  }
  CheckWithPlan("CheckraiseTurn");
  WriteNote(
      ": Pellard play-I have a GOOD draw, the flop was checked around, and human will often take "
      "a stab at the pot, so we're setting up an occasional Turn checkraise with our draw based on "
      "aggro gene (HU:45131).");
  return true;
}

bool SemiBluffs(const HeadsUpPostflopTerms& t) {
  // After a preflop multi-raise by the user, the hand value must reach 110 for the semi-bluff to
  // go ahead.
  if (t.DeadMoney() || !t.humanInHand || !t.draws.Any() || !t.stackAbovePot ||
      t.ownHandValue >= 214 || !t.PotAtLeastBigBlinds(14) ||
      !(t.ownHandValue >= 110 || !t.humanMultiRaisedPreflop) || !HumanNotPotCommitted()) {
    return false;
  }
  if (t.coversHuman && t.PotAtLeastBigBlinds(24) && PercentRoll() <= t.gene) {
    SetAllIn(t.stack);
    WriteNote(": Special semi-bluffing human all-in with only with a GOOD draw (HU:34558).");
    return true;
  }
  const int32_t r = PercentRoll();
  // A roll above the gene gives up only when the seat is not acting after the user, has 100 or
  // less and no overcard. For example, gene 40, roll 80 and two overcards still bets.
  if (r > t.gene && !ActsAfterHuman(t) && t.ownHandValue <= 100 && t.overcards < 1) return false;
  BetBetween(65, 100);
  WriteNote(": Making Semi-bluff bet with a GOOD draw (HU:03283).");
  return true;
}

bool DunvikSecondBarrel(const HeadsUpPostflopTerms& t) {
  const HumanProfileRecord& h = udtHumanProfile;
  if (t.DeadMoney() || !t.table1 || !t.profilingOn || t.skill <= 1 || !t.HoldsLead() ||
      t.flopChecked || udtHand.lngHumanPostflopCalls != 1 || t.postflopRaises != 0 ||
      PlayRatio() <= 0.8 || StabRate() <= 0.4 || h.lngHumanFlopRaisesNoPair <= 0 ||
      FlopCallRatio() <= 0.2 || t.ownHandValue >= 300) {
    return false;
  }
  const int32_t r = PercentRoll();
  const bool gutshot = t.gutshotDraw;
  // The barrel fires on the user's no-pair flop-call habit, tested against the roll less 15, or on
  // any draw, a gutshot with an overcard or a hand above 100, or two overcards.
  const bool fire =
      HabitPercentReaches(h.lngHumanFlopCallsNoPair, h.lngHumanFlopBetsFaced, r - 15) ||
      t.draws.Any() || (gutshot && t.overcards > 0) || (gutshot && t.ownHandValue > 100) ||
      t.overcards == 2;
  if (!fire) return false;
  BetBetween(65, 100);
  WriteNote(
      ": Firing out a second barrel to our Flop stab as part of Dunvik DEFENSE against human "
      "(HU:90934). We sense human was about to do it to us.");
  return true;
}

}  // namespace

bool TurnPlanPlays(const HeadsUpPostflopTerms& t) {
  const CheckAndCallNotes notes{
      ": I was using Special play 'Check and call (all kinds)', but have fallen below Top Pair in "
      "strength, so I'm cancelling the 'Check and Call' mode so we don't keep calling big bets "
      "with weak hands (HU:4501). Is that okay under circumstances?",
      ": Special play 'Check and call (any kind)', could be to human or another AI player "
      "(HU:551)."};
  // The order decides priority: a short-stack push or a check-and-call step comes ahead of every
  // bluff or slow play.
  return ShortStackPush(t) || CheckAndCallStep(t, notes) || BluffTheCall(t) || SlowPlays(t) ||
         FlushAndStraightDraw(t) || PellardCheckraise(t) || SemiBluffs(t) || DunvikSecondBarrel(t);
}

}  // namespace velmora
