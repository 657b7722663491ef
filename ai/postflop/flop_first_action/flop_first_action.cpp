// The first action on the flop when nothing is to be called, in a hand dealt to three or more.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/common/made_hand_sections.h"
#include "ai/postflop/first_action_decisions.h"
#include "ai/postflop/flop_first_action/flop_sections.h"
#include "ai/postflop/frame/postflop_actions.h"

namespace velmora {

namespace {

// A code beyond the straight flush checks.
GridResult NoSection(const FirstActionView&) {
  return first_action_grid::Check();
}

// Section table handed to RunMadeHandSection with the category, pair rank and top board rank; the
// high-card and one-pair sections live in the high-card file.
constexpr MadeHandSections<FirstActionView, GridResult> kSections{
    .highCard = flop::HighCard,
    .overpair = flop::Overpair,
    .topPair = flop::TopPair,
    .lowerPair = flop::LowerPair,
    .twoPair = flop::TwoPair,
    .trips = flop::ThreeOfAKind,
    .straight = flop::Straight,
    .flush = flop::Flush,
    .fullHouse = flop::FullHouse,
    .quads = flop::FourOfAKind,
    .straightFlush = flop::StraightFlush,
    .beyond = NoSection,
};

GridResult MadeHandGrid(const FirstActionView& v) {
  return RunMadeHandSection(kSections, v.category, v.pairRank, v.boardRank[1], v);
}

}  // namespace

bool PotCommitment(const FirstActionView& v) {
  // Unlike the 0.8 test after a raise, a ratio of exactly 0.8 qualifies here; stacks above 10 big
  // blinds need a value of 114 or more, shorter stacks 110.
  if (!v.table1 || CommitmentRatio() < 0.8) return false;
  if (v.c.stackInBigBlinds > 10 && v.ownHandValue >= 114) {
    SetAllIn(v.stack);
    WriteColonNote(
        "Pot committed: I have at least 80% of my stack in the middle already and am holding at "
        "least a hidden pair of Aces (65310).");
    return true;
  }
  if (v.c.stackInBigBlinds <= 10 && v.ownHandValue >= 110) {
    SetAllIn(v.stack);
    WriteColonNote(
        "Pot committed: I have at least 80% of my stack in the middle already and less than "
        "10bb's left in remaining stack (65340).");
    return true;
  }
  return false;
}

bool ForcedFlopBet(const FirstActionView& v) {
  const std::string& plan = v.Seat().strAIPlan;
  if (!v.humanInHand || v.inHand > 3 ||
      (plan != "BetOutOnFlop" && plan != "BetOutIntoSuperAggroOnFlop")) {
    return false;
  }
  // The plan is cleared before betting, so the forced bet is not repeated from the same plan.
  WritePlan("");
  // Two-suited boards, two-high boards and top cards from 8 to 12 get a pot bet; other boards get
  // 50 to 85.
  if (v.maxSuitCount >= 2 || v.twoHigh || (v.boardRank[1] >= 8 && v.boardRank[1] <= 12)) {
    BetPot();
  } else {
    BetBetween(50, 85);
  }
  WriteColonNote("Making a forced bet on flop. Special play 'Bet out on flop' (3222).");
  return true;
}

void DecideFlopFirstAction() {
  const FirstActionView v =
      ReadFirstAction(ComputePostflopContext(PostflopProcedure::kFlopFirstAction));
  // The || chain stops at the first play that acts; the made-hand grid runs only when none did,
  // and ExitFirstAction runs on every path.
  const bool acted = PotCommitment(v) || ForcedFlopBet(v) || FlushAndStraightDraw(v) ||
                     CheckraiseSetUp(v) || StabWithGoodDraw(v) || AggressiveLeads(v) ||
                     StabAtTheFlop(v) || ShortHandedPlays(v);
  if (!acted && MadeHandGrid(v) == GridResult::kPotCommittedBluff) PotCommittedBluff(v);
  ExitFirstAction(v.stack);
}

}  // namespace velmora
