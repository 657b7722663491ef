// The plays tried on the river before the seat's made-hand section.
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/river_vs_bet/river_rules.h"
#include "ai/headsup/vs_bet_frame/check_and_call_plan.h"

namespace velmora {

namespace {

// Tags handed to the shared check-and-call plan for this street.
const CheckAndCallTags kRiverPlanTags{"HU:A505", "HU:A1221", "HU:A0013", "HU:A0014", "HU:A0072"};

// Goes all in when OwnAbove(104) holds, the stack is at most 8 big blinds and there was at most
// one raise after the flop.
bool ShortStackPush(const RiverTerms& t, DraftDecision& d) {
  if (!t.OwnAbove(104) || t.stackBigBlinds > 8 || t.postflopRaises > 1) return false;
  AllIn(t, d);
  return true;
}

bool RockFold(const RiverTerms& t, DraftDecision& d) {
  if (t.aggressive || !t.table1 || !t.Rock() || !t.OwnBelow(100)) return false;
  Fold(d);
  WriteNote(": Special: Rock player folding any non pair hand to a bet into him (HU:A895).");
  return true;
}

// Every listed test must pass, among them an ace on the river card that is not boardRank[2], a
// checked turn, the user leading, no postflop raise and a bet ratio of at most 0.65. A gene roll
// is needed last.
bool AceOnTheRiver(const RiverTerms& t, DraftDecision& d) {
  if (t.deadMoney || !t.humanHoldsLead || t.skill <= 1 || t.preflopRaises > 1 ||
      t.postflopRaises != 0 || !t.profilingOn || StabRate() <= 0.3 || t.streetCardRank != 14 ||
      t.boardRank[2] == 14 || !t.turnChecked || !t.OwnBelow(100) || t.betRatio > 0.65) {
    return false;
  }
  if (!RollWithinGene(PercentRoll(), t)) return false;
  Raise(t, SizeWord::kMidsizeBluff, d);
  WriteNote(
      ": Under right conditions (and aggro gene), I'm coming over the top of human bettor after "
      "the turn was checked around and an ace hit the River (HU:29210).");
  return true;
}

}  // namespace

// Tried in order, and the first play that returns true stops the chain. A short-stack push
// therefore wins over the plan, the plan over the Rock fold, and the Rock fold over the ace bluff.
bool DecideRiverByEarlyPlays(const RiverTerms& t, DraftDecision& d) {
  return ShortStackPush(t, d) || FollowCheckAndCallPlan(t, kRiverPlanTags, d) || RockFold(t, d) ||
         AceOnTheRiver(t, d);
}

}  // namespace velmora
