// The first action on the river when nothing is to be called, in a hand dealt to three or
// more: the plans of earlier streets, the board checks, the bluffs and the made-hand grid.
#include "ai/common/computer_player_frame.h"
#include "ai/common/made_hand_sections.h"
#include "ai/postflop/first_action_decisions.h"
#include "ai/postflop/frame/first_action_shared_rules.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/river_first_action/river_sections.h"

namespace velmora {

namespace {

using namespace river;

// Values past the straight flush also go to StraightFlush.
constexpr MadeHandSections<RiverView, bool> kSections{
    .highCard = HighCard,
    .overpair = Overpair,
    .topPair = TopPair,
    .lowerPair = LowerPair,
    .twoPair = TwoPair,
    .trips = SetOrTrips,
    .straight = Straight,
    .flush = Flush,
    .fullHouse = FullHouse,
    .quads = FourOfAKind,
    .straightFlush = StraightFlush,
    .beyond = StraightFlush,
};

// Hands the category, the pair rank and the second board rank to the section runner; the caller
// ignores its result.
bool MadeHandGrid(const RiverView& v) {
  return RunMadeHandSection(kSections, v.category, v.pairRank, v.boardRank[1], v);
}

// Returns the seat's plan string by reference.
const std::string& Plan(const RiverView& v) {
  return v.Seat().strAIPlan;
}

}  // namespace

bool FiveFlushBoard(const RiverView& v) {
  // Applies only with exactly five of one suit on the board and a value below 500.
  if (v.ownHandValue >= 500 || v.maxSuitCount != 5) return false;
  const char* checkNote =
      "Checking into the 5-Flush on board if Aggro Gene doesn't incite me to bluff at it "
      "(5F:650).";
  if (v.deadMoney || !v.humanInHand || v.humanAllIn || !v.turnChecked || v.inHand != 2 ||
      !v.c.stackExceedsPot || v.postflopRaises > 1) {
    return CheckWithNote(checkNote);
  }
  // When the flop was checked, the bluff always goes ahead; otherwise a roll above the gene
  // checks.
  if (Roll() > v.gene && !v.flopChecked) return CheckWithNote(checkNote);
  return BetWithNote(
      50, 85,
      "Bluffing the 5-Flush on board against a single opponent since the Turn was checked around "
      "(5F:511).");
}

bool CheckAndCallPlans(const RiverView& v) {
  return CheckAndCallPlan(v, "44502", "83341");
}

bool ForcedRiverBet(const RiverView& v) {
  if (!v.humanInHand) return false;
  const std::string& plan = Plan(v);
  const bool forced =
      plan == "BetOutOnRiver" || (plan == "BetOutOnRiverIfHumanChecks" && v.humanCheckedToMe);
  // Needs a forced plan and exactly two players still in. The plan is cleared before the bet, so
  // it fires once.
  if (!forced || v.inHand != 2) return false;
  WritePlan("");
  return BetWithNote(65, 100, "Making a forced bet on River. Special play 'BetOutOnRiver' (1129).");
}

bool BluffingTheCallPlans(const RiverView& v) {
  if (!IsBluffingTheCallPlan(Plan(v)) || !v.humanHoldsLead || !v.humanInHand || v.humanAllIn) {
    return false;
  }
  // Against a range up to 400, a gene of 40 passes only on rolls of 40 or less.
  if (v.humanActsAfter && RollOneTo(400) <= v.gene) {
    return BetWithNote(
        65, 100,
        "Special play 'Bluffing the Call'. This is a rare River bluff in the human's face after "
        "bluiffing the call on the Turn (64524).");
  }
  if (Plan(v) == "BluffingTheCallRiver" && v.humanCheckedToMe) {
    return BetWithNote(
        75, 100,
        "Special play 'Bluffing the Call'. This is a major bluff after human has checked on the "
        "end (45221).");
  }
  // Neither bluff fired, so the plan is cleared and the later rules decide.
  WritePlan("");
  return false;
}

// 2-3-4-5 on the board and no ace: anyone holding an ace has the straight.
bool LowStraightBoard(const RiverView& v) {
  // Applies when boardRank[2] is 5, the longest run is 4 and boardRank[1] is not 14.
  if (v.boardRank[2] != 5 || v.longestRun != 4 || v.boardRank[1] == 14) return false;
  // Values of 200 or more go on to the later rules when they reach 400 or nobody acts behind; a
  // value of 250 with players behind checks instead.
  if ((v.ownHandValue >= 400 || !v.PlayersActAfter()) && v.ownHandValue >= 200) {
    WritePlan("");
    return false;
  }
  Check();
  // The test is strictly above 200, so a value of exactly 200 checks with no plan.
  if (v.ownHandValue > 200) WritePlan("CheckAndCallNoRaises");
  WriteColonNote(
      "The board has 2-3-4-5, and I'm worried about opponent holding an ace. Slowing down with at "
      "least one player yet to act behind me (63289).");
  return true;
}

void DecideRiverFirstAction() {
  const RiverView v = ReadRiver(ComputePostflopContext(PostflopProcedure::kRiverFirstAction));
  // Short-circuits: the first rule that acts ends the chain.
  const bool acted = FiveFlushBoard(v) || CheckAndCallPlans(v) || ForcedRiverBet(v) ||
                     BluffingTheCallPlans(v) || LowStraightBoard(v) || BluffsAgainstLoneHuman(v) ||
                     ShortHandedPlay(v);
  if (!acted) MadeHandGrid(v);
  // Runs whether or not any rule acted.
  ExitFirstAction(v.stack);
}

}  // namespace velmora
