// The river facing an unraised bet, in a hand dealt to three or more.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/facing_bet_decisions.h"
#include "ai/postflop/river_vs_bet/river_sections.h"

namespace velmora {

namespace {

using namespace river;

Step OnePair(const RiverView& v) {
  if (v.pairRank == v.boardRank[1]) return TopPair(v);
  return v.pairRank > v.boardRank[1] ? Overpair(v) : LowerPair(v);
}

Step HandSection(const RiverView& v) {
  switch (v.category) {
    case 0:
      return HighCard(v);
    case 1:
      return OnePair(v);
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
      return Step::kPendingFold;
  }
}

}  // namespace

void DecideRiverVsBet() {
  const RiverView v = ReadRiver(ComputePostflopContext(PostflopProcedure::kRiverVsBet));
  Step step = SpecialPlays(v);
  if (step == Step::kGoOn && !v.deadMoney && v.dealtIn <= 4 && v.ownHandValue < 200)
    step = ShortHanded(v);
  if (step == Step::kGoOn) step = HandSection(v);
  if (step == Step::kPendingFold) PendingFoldPass(v);
  ExitRiverVsBet(v);
}

}  // namespace velmora
