// The first action on the turn when nothing is to be called, in a hand dealt to three or more.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/first_action_decisions.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/turn_first_action/turn_sections.h"

namespace velmora {

namespace {

using namespace turn;

GridResult MadeHandGrid(const TurnView& v) {
  switch (v.category) {
    case 0:
      return HighCard(v);
    case 1: {
      const int32_t pairRank = static_cast<int32_t>(Int(v.ownHandValue - 100));
      return pairRank >= v.boardRank[1] ? OnePairAtLeastTop(v, pairRank) : PairBelowTop(v);
    }
    case 2:
      return TwoPair(v);
    case 3:
      return ThreeOfAKind(v);
    case 4:
      return Straight(v);
    case 5:
      return Flush(v);
    case 6:
      return FullHouse(v);
    case 7:
      return FourOfAKind(v);
    case 8:
      return StraightFlush(v);
    default:
      return first_action_grid::Check();
  }
}

}  // namespace

void DecideTurnFirstAction() {
  TurnView v = ReadTurn();
  const bool acted =
      PlanFollowUps(v) || SpecialPlays(v) || PlaysAgainstTheHuman(v) || ShortHandedPlays(v);
  if (!acted && MadeHandGrid(v) == GridResult::kPotCommittedBluff) PotCommittedBluff(v);
  ExitFirstAction(v.stack);
}

}  // namespace velmora
