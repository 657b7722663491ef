// The river facing a bet before any hand section: the five-flush board, the early all-ins, the
// lay-downs while someone is all-in, the plans left by earlier streets, the rock's fold and the
// ace-flush bluff.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/river_vs_bet/river_sections.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora::river {

namespace {

// The line is 100 plus boardRank[1]. With boardRank[1] at 13 it sits at 113.
bool BelowTopPair(const RiverView& v) {
  return v.ownHandValue < v.boardRank[1] + 100;
}

Step FiveFlushBoard(const RiverView& v) {
  // A hand value of 500 or more, a board without five of one suit, or a bet of a quarter pot or
  // less passes on.
  if (v.ownHandValue >= 500 || v.maxSuitCount != 5 || v.betRatio <= 0.25) return Step::kGoOn;
  return FoldWith(
      ": Have to lay down any hidden strength hand less than the 5-Flush on board, or best I can "
      "hope for is a split (5F:021).");
}

// A Dead Money seat jumps the gun with a big hand; any other seat may push to look suspicious.
Step EarlyAllIns(const RiverView& v) {
  // A Dead Money seat never reaches the aggressive push below. It either goes all-in here or
  // passes on.
  if (v.deadMoney && v.postflopRaises <= 1) {
    if (v.ownHandValue > v.boardRank[1] + 100 && v.pot > 40 * v.bigBlind) {
      WriteNote(": Special: DM player jumping the gun on his big hand (EA:1123).");
      return AllIn(v);
    }
    return Step::kGoOn;
  }
  if (v.aggressive && v.gene > 50 && v.postflopRaises <= 1 && v.pot > 50 * v.bigBlind &&
      v.c.humanInHand && v.c.coversHumanInTournament && v.ownHandValue >= 213 &&
      v.boardRank[1] <= 12) {
    WriteNote(
        ": Special: Aggro player pushing his big hand in tourney play only (and if human is "
        "covered) in order to look suspicious (EA:1191).");
    return AllIn(v);
  }
  return Step::kGoOn;
}

// While a player is all-in in a tournament, a bet is respected; the notes name one
// personality but the rule holds for every seat.
Step SomeoneAllIn(const RiverView& v) {
  // Only table1 tournament hands with at least one seat all-in are considered.
  if (v.cashGame || !v.table1 || v.allIn <= 0) return Step::kGoOn;
  if (v.c.humanHoldsLead) {
    // Against the user's bet, skill sets the bar to stay. Skill 1 or less stays with 14 or more,
    // skill 2 needs 200, and higher skill needs 300.
    const bool stays = (v.ownHandValue >= 300 || v.skill <= 2) &&
                       (v.ownHandValue >= 200 || v.skill <= 1) && v.ownHandValue >= 14;
    if (stays) return Step::kGoOn;
    return FoldWith(": Tough player folding to tolerance (88813).");
  }
  // The bettor's personality is looked up on the current table by the last aggressor's seat.
  const std::string& bettor =
      udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable))
          .strPersonalities.at(static_cast<size_t>(udtHand.lngLastAggressorSeat));
  const bool bettorDeadMoney = bettor == "Dead Money";
  // Against a Dead Money bettor a hand of 114 stays, and against any other bettor 300 stays. A
  // Dead Money seat itself always stays.
  const bool stays = (bettorDeadMoney || v.deadMoney || v.ownHandValue >= 300) &&
                     (!bettorDeadMoney || v.deadMoney || v.ownHandValue >= 114);
  if (stays) return Step::kGoOn;
  return FoldWith(
      ": Tough player folding to an AI bet when the human is all-in. If with less than a set "
      "with tough bettor, if less than two-pair with DM bettor (07003).");
}

Step CheckAndCallPlan(const RiverView& v) {
  const std::string plan = v.Seat().strAIPlan;
  if (!IsCheckAndCallPlan(plan)) return Step::kGoOn;
  // Falling below top pair, or facing more than 1.5 times the pot, clears the plan and passes the
  // decision on instead of calling.
  if (Int(v.ownHandValue) < v.boardRank[1] + 100) {
    WritePlan("");
    WriteNote(
        ": I was using Special play 'Check and call (all kinds)', but have fallen below Top Pair "
        "in strength, so I'm cancelling the 'Check and Call' mode so we don't keep calling big "
        "bets with weak hands (44505).");
    return Step::kGoOn;
  }
  if (v.betRatio > 1.5) {
    WritePlan("");
    WriteNote(
        ": I was using Special play 'Check and call (all kinds)', but the bettor overbet the pot "
        "by more than 50%, so I'm cancelling the 'Check and Call' mode so we don't keep calling "
        "big bets with weak hands (41221).");
    return Step::kGoOn;
  }
  // A hand of 300 or better keeps the plan but defers to the hand sections.
  if (v.ownHandValue >= 300) return Step::kGoOn;
  // Percentile plans fold once the bet ratio in hundredths passes the plan's own limit.
  if (IsMaxPercentilePlan(plan) && RatioHundredths(v.betRatio) > MaxPercentilePlanLimit(plan)) {
    SetFold();
    WriteNote(": Special 'Check and call (" + plan + ")', have decided to fold (0013).");
    return Step::kDecided;
  }
  if ((plan == "CheckAndCallNoRaises" || plan == "CheckAndCallScary") && v.betRatio > 1) {
    SetFold();
    WriteNote(": Special 'Check and call (" + plan + ")', have decided to fold (0014).");
    return Step::kDecided;
  }
  SetCall(v.c.toCall);
  WriteNote(": Special 'Check and call (" + plan + ")', have decided to CALL (0072).");
  return Step::kDecided;
}

Step PreplannedCheckraise(const RiverView& v) {
  if (v.Seat().strAIPlan != "CheckraiseRiver") return Step::kGoOn;
  // The plan is cleared before raising, so the checkraise fires only once.
  WritePlan("");
  return RaiseWith(v, SizeWord::kMedium, ": Checkraising as a preplanned play (23821).");
}

Step RockFold(const RiverView& v) {
  // Only a zero-gene, non-aggressive table1 seat with more than five dealt in folds under top
  // pair, and never while the user holds the lead.
  if (v.gene != 0 || v.aggressive || !v.table1 || v.dealtIn <= 5 || !BelowTopPair(v) ||
      v.c.humanHoldsLead) {
    return Step::kGoOn;
  }
  return FoldWith(": Special: Rock player folding less than top pair to any bet into us (67895).");
}

bool AceOfBoardSuit(const RiverView& v, int32_t holeIndex) {
  const int32_t card = v.Seat().lngHoleCards.at(holeIndex);
  return CardRank(card) == 14 && CardSuit(card) == v.maxSuit;
}

Step AceFlushBluff(const RiverView& v) {
  // Needs a three-suited board, no postflop raises, a user with under half his stack in, and the
  // ace of the board's main suit as hole card 1 or 2.
  if (v.deadMoney || !v.c.humanHoldsLead || v.skill <= 2 || v.betRatio >= 0.85 ||
      !v.PotAtLeast(21) || v.maxSuitCount != 3 || v.postflopRaises != 0 ||
      !v.c.coversHumanInTournament || v.ownHandValue >= 200 || v.c.reraisedPotCaution ||
      v.humanChipsIn * 2 >= v.humanStack || !(AceOfBoardSuit(v, 1) || AceOfBoardSuit(v, 2))) {
    return Step::kGoOn;
  }
  return RaiseWith(v, SizeWord::kLarge,
                   ": Special Vorrel Ace Flush Bluff. I have the Ace of the suit that has 3-flush "
                   "on board, and I have human covered in tourney event, putting him to a "
                   "decision (Vorrel678).");
}

}  // namespace

Step SpecialPlays(const RiverView& v) {
  // The plays run in this order, and the first result other than kGoOn ends the pass. The
  // five-flush fold therefore takes precedence over every later play.
  for (Step (*play)(const RiverView&) :
       {FiveFlushBoard, EarlyAllIns, SomeoneAllIn, CheckAndCallPlan, PreplannedCheckraise, RockFold,
        AceFlushBluff}) {
    const Step step = play(v);
    if (step != Step::kGoOn) return step;
  }
  return Step::kGoOn;
}

}  // namespace velmora::river
