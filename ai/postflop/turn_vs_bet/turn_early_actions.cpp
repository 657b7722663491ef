// The turn facing a bet before the draws: the early all-ins, the folds at the user's table
// while a player is all-in, and the plans the flop or the turn's first action left.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/turn_vs_bet/turn_sections.h"

namespace velmora::turn_vs_bet {

bool EarlyActions(const TurnView& v) {
  // A dead-money seat with more than top-pair value shoves into a pot over 40 big blinds with at
  // most one postflop raise. A pot of 41 big blinds passes; 40 does not.
  const bool bigHand = v.ownHandValue > v.TopPairValue();
  if (v.deadMoney && v.postflopRaises <= 1 && bigHand && v.pot > 40 * v.bigBlind) {
    return AllIn(v, "Special: DM player jumping the gun on his big hand (EA:1123).");
  }
  // An aggressive seat with gene above 50 shoves a big hand or a good draw into a pot over 50 big
  // blinds. This happens only when the human is in the hand and covered in a tournament.
  if (v.aggressive && v.gene > 50 && v.postflopRaises <= 1 && v.pot > 50 * v.bigBlind &&
      v.c.humanInHand && v.c.coversHumanInTournament && (bigHand || v.c.draws.Any())) {
    return AllIn(v,
                 "Special: Aggro player pushing his big hand in tourney play only (and if human "
                 "is covered) in order to look suspicious (EA:1191).");
  }
  return false;
}

bool FoldsWhileAPlayerIsAllIn(const TurnView& v) {
  // Applies only in tournament play at table 1 while someone is all-in.
  if (v.cashGame || !v.table1 || v.allIn <= 0) return false;
  if (v.c.humanHoldsLead) {
    // Against a human bet, any skill keeps value 300 or more. Skill 2 keeps 200 and up, and skill
    // 1 or less keeps 14 and up; everything else folds.
    const bool keeps = v.ownHandValue >= 14 && (v.ownHandValue >= 300 || v.skill <= 2) &&
                       (v.ownHandValue >= 200 || v.skill <= 1);
    if (keeps) return false;
    return Fold(
        "Tough player folding to a human bet when another AI player is all-in, my folding "
        "tolerance according to the game's overall DM percentile (02223).");
  }
  // Against an AI bet, a dead-money seat decides nothing here. Other seats fold below 114 against
  // a dead-money bettor and below 300 otherwise.
  if (v.deadMoney) return false;
  const bool folds = v.bettorDeadMoney ? v.ownHandValue < 114 : v.ownHandValue < 300;
  if (!folds) return false;
  return Fold(
      "Tough player folding to an AI bet when the human is all-in. If with less than a set with "
      "tough bettor, if less than two-pair with DM bettor (09773).");
}

namespace {

// The check-and-call family: cancelled below top pair or against an overbet, otherwise
// honoured below three of a kind. True when it decided.
bool CheckAndCallPlan(const TurnView& v, const std::string& plan) {
  if (!IsCheckAndCallPlan(plan)) return false;
  // Both cancellations below still return false, so later sections decide the bet.
  if (Int(v.ownHandValue) < v.TopPairValue()) {
    WritePlan("");
    Note(
        "I was using Special play 'Check and call (all kinds)', but have fallen below Top Pair "
        "in strength, so I'm cancelling the 'Check and Call' mode so we don't keep calling big "
        "bets with weak hands (44504). Is that okay under circumstances?");
    return false;
  }
  if (v.betRatio > 1.5) {
    WritePlan("");
    Note(
        "I was using Special play 'Check and call (all kinds)', but the bettor overbet the pot "
        "by more than 50%, so I'm cancelling the 'Check and Call' mode so we don't keep calling "
        "big bets with weak hands (41821). Is that okay under circumstances?");
    return false;
  }
  // Values of 300 or more keep the plan but decide elsewhere.
  if (v.ownHandValue >= 300) return false;
  // A max-percentile plan folds when its limit is below the bet ratio in hundredths; a limit of 80
  // against a ratio of 0.9 (90) folds.
  if (IsMaxPercentilePlan(plan) && MaxPercentilePlanLimit(plan) < RatioHundredths(v.betRatio)) {
    Fold();
    Note("Special 'Check and call (" + plan + ")', have decided to fold (0713).");
    return true;
  }
  // The no-raises and scary variants fold to any bet above the pot, and every other case calls.
  if ((plan == "CheckAndCallNoRaises" || plan == "CheckAndCallScary") && v.betRatio > 1.0) {
    Fold();
    Note("Special 'Check and call (" + plan + ")', have decided to fold (0714).");
    return true;
  }
  Call(v);
  Note("Special 'Check and call (" + plan + ")', have decided to CALL (0572).");
  return true;
}

}  // namespace

bool FlopPlans(const TurnView& v) {
  const std::string plan = v.Seat().strAIPlan;
  // A check-and-call decision ends the section. Otherwise only a CheckraiseTurn plan is consumed,
  // cleared and turned into a medium raise.
  if (CheckAndCallPlan(v, plan)) return true;
  if (plan != "CheckraiseTurn") return false;
  WritePlan("");
  return Raise(v, SizeWord::kMedium, "Checkraising as a preplanned play (23521).");
}

}  // namespace velmora::turn_vs_bet
