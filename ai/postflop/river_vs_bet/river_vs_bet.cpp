// The river facing an unraised bet, in a hand dealt to three or more.
#include "ai/common/computer_player_frame.h"
#include "ai/common/made_hand_sections.h"
#include "ai/postflop/facing_bet_decisions.h"
#include "ai/postflop/river_vs_bet/river_sections.h"

namespace velmora {

namespace {

using namespace river;

// The .beyond section answers kPendingFold, which DecideRiverVsBet turns into PendingFoldPass.
Step PendingFold(const RiverView&) {
  return Step::kPendingFold;
}

constexpr MadeHandSections<RiverView, Step> kSections{
    .highCard = HighCard,
    .overpair = Overpair,
    .topPair = TopPair,
    .lowerPair = LowerPair,
    .twoPair = TwoPair,
    .trips = ThreeOfAKind,
    .straight = Straight,
    .flush = Flush,
    .fullHouse = FullHouse,
    .quads = FourOfAKind,
    .straightFlush = StraightFlush,
    .beyond = PendingFold,
};

}  // namespace

void DecideRiverVsBet() {
  const RiverView v = ReadRiver(ComputePostflopContext(PostflopProcedure::kRiverVsBet));
  // Each stage runs only while the one before left kGoOn; ShortHanded needs a seat that is not
  // dead money, at most four dealt in and ownHandValue under 200, category 0 or 1 by ReadRiver's
  // division. ExitRiverVsBet runs whatever was decided.
  Step step = SpecialPlays(v);
  if (step == Step::kGoOn && !v.deadMoney && v.dealtIn <= 4 && v.ownHandValue < 200)
    step = ShortHanded(v);
  if (step == Step::kGoOn)
    step = RunMadeHandSection(kSections, v.category, v.pairRank, v.boardRank[1], v);
  if (step == Step::kPendingFold) PendingFoldPass(v);
  ExitRiverVsBet(v);
}

}  // namespace velmora
