// The made-hand grid of the heads-up first action on the flop: by hand category, personality,
// board texture, position and betting lead; a short stack with most of its chips in pushes.
#include "ai/common/computer_player_frame.h"
#include "ai/common/made_hand_sections.h"
#include "ai/headsup/flop_first_action/flop_sections.h"
#include "ai/postflop/frame/first_action_grid.h"
#include "ai/postflop/frame/postflop_actions.h"

namespace velmora {

namespace {

using first_action_grid::Bet;
using first_action_grid::Check;
using first_action_grid::kActed;
using first_action_grid::kBluff;

// One cell of the position-and-lead block: a roll at most `rollAtMost`, or, when that is 0,
// gene / geneDivisor at least the roll; then a bet of p1..p2 % of the pot.
struct LeadCell {
  // When nonzero, a roll up to this passes and geneDivisor is ignored.
  int32_t rollAtMost;
  // Used only when rollAtMost is 0: gene 60 with 1.5 passes rolls up to 40.
  double geneDivisor;
  int32_t p1;
  int32_t p2;
};

// The order must match the rows of kLeadBlock, which it indexes.
enum LeadRow { kPairBelowTop, kTwoPairTopHole, kTwoPairOther, kTrips, kFullHouseOrBetter };

// Columns: first to act with the lead, first to act without, last to act with, last without.
constexpr LeadCell kLeadBlock[][4] = {
    {{70, 0, 65, 100}, {0, 3, 50, 75}, {35, 0, 65, 100}, {0, 1.6, 65, 100}},
    {{0, 1, 50, 75}, {0, 2, 50, 65}, {0, 1.5, 50, 75}, {0, 1, 50, 85}},
    {{90, 0, 60, 75}, {0, 1, 60, 75}, {90, 0, 65, 100}, {65, 0, 65, 90}},
    {{0, 1, 50, 65}, {0, 2, 50, 65}, {0, 2, 50, 75}, {0, 1, 50, 85}},
    {{0, 1, 50, 65}, {0, 1.5, 50, 65}, {0, 1.5, 50, 75}, {0, 1, 50, 85}},
};

bool PositionAndLead(const HeadsUpPostflopTerms& t, LeadRow row) {
  // Example: on the button without the lead gives column 3; first to act with the lead gives 0.
  const int column = (t.button ? 2 : 0) + (t.HoldsLead() ? 0 : 1);
  const LeadCell& cell = kLeadBlock[row][column];
  const int32_t r = PercentRoll();
  // Example: cell {0, 3, 50, 75} with gene 90 passes on rolls up to 30, then bets 50 to 75.
  const bool passes = cell.rollAtMost > 0 ? r <= cell.rollAtMost : t.gene / cell.geneDivisor >= r;
  if (passes) BetBetween(cell.p1, cell.p2);
  return passes;
}

// Pushes the whole stack and reports the grid as acted.
GridResult AllInNow(const HeadsUpPostflopTerms& t) {
  SetAllIn(t.stack);
  return kActed;
}

bool RollAtMost(int32_t n) {
  return PercentRoll() <= n;
}

bool TwoCardDanger(const HeadsUpPostflopTerms& t) {
  // A board pattern counts as danger only when the seat's own draw does not match it.
  return (t.maxSuitCount == 2 && !t.draws.flush) || (t.twoHigh && !t.draws.straight);
}

// A check that, first to act, may set up a check-raise when the other player bets.
GridResult CheckMaybeRaiseLater(bool plan) {
  SetCheck();
  // The check happens either way; the plan is written only when asked for.
  if (plan) WritePlan("CheckraiseFlop");
  return kActed;
}

GridResult PairAboveOrOnTop(const HeadsUpPostflopTerms& t, bool overpair) {
  // Not on the button means first to act, the only position that writes a check-raise plan here.
  const bool first = !t.button;
  if (t.ToughOrAggressive()) {
    // Against a user who raised more than once preflop, a pair rank below 7 checks.
    if (t.humanMultiRaisedPreflop && t.pairRank < 7) return Check();
    if (ThreeCardDanger(t)) return Bet(90, 110);
    if (TwoCardDanger(t)) return Bet(65, 100);
    if (t.button && PercentRoll() <= t.gene) return Bet(65, 100);
    // Pair ranks below 12 for an overpair and below 11 for top pair bet most of the time; higher
    // ranks bet at the gene's rate.
    if (t.pairRank < (overpair ? 12 : 11)) {
      if (overpair) {
        if (RollAtMost(95)) return Bet(80, 105);
        return CheckMaybeRaiseLater(first && t.preflopRaises < 3);
      }
      if (RollAtMost(90)) return Bet(75, 90);
      SetCheck();
      // A second roll, taken after the check, sets the plan half the time, and only with fewer
      // than three preflop raises.
      const int32_t r2 = PercentRoll();
      if (first && t.preflopRaises < 3 && r2 <= 50) WritePlan("CheckraiseFlop");
      return kActed;
    }
    if (PercentRoll() <= t.gene) return Bet(65, 100);
    SetCheck();
    const int32_t r2 = PercentRoll();
    if (first && r2 <= 35) WritePlan("CheckraiseFlop");
    return kActed;
  }
  // A seat that is neither Tough/Aggressive nor Dead Money returns acted without setting any
  // action here.
  if (!t.DeadMoney()) return kActed;
  if (!overpair) {
    if (t.maxSuitCount == 3 && !t.draws.flush && t.gene < 50) return Check();
    if (t.button && PercentRoll() <= t.gene) return Bet(35, 60);
  }
  if (t.pairRank < (overpair ? 10 : 12)) {
    if (RollAtMost(80)) return overpair ? Bet(50, 100) : Bet(50, 85);
    return Check();
  }
  // Dead Money with a high pair checks on rolls up to 100 - gene, so gene 30 checks on rolls up to
  // 70, with the plan when first to act.
  if (PercentRoll() <= 100 - t.gene) return CheckMaybeRaiseLater(first);
  return Bet(45, 100);
}

GridResult PairBelowTop(const HeadsUpPostflopTerms& t) {
  const bool pairedBoard = t.boardValue > 100;
  if (t.ToughOrAggressive()) {
    if (t.humanMultiRaisedPreflop && t.pairRank < 7) return Check();
    if (t.Aggressive()) return Bet(70, 100);
    if (pairedBoard || ThreeCardDanger(t)) return Bet(75, 100);
    if (t.boardRank[1] == 14 && !t.button) return Bet(70, 90);
    if (TwoCardDanger(t)) return Bet(65, 100);
    if (t.gutshotDraw || t.draws.Any()) return Bet(55, 110);
    // The position-and-lead cell comes only after every texture and draw bet; a miss returns
    // kBluff, which may push a committed short stack.
    if (PositionAndLead(t, kPairBelowTop)) return kActed;
    return kBluff;
  }
  if (!t.DeadMoney()) return kActed;
  if (pairedBoard || ThreeCardDanger(t) || t.boardRank[1] == 14) return Check();
  if (t.draws.Any() && PercentRoll() <= t.gene) return Bet(35, 70);
  if (t.button) return RollAtMost(50) ? Bet(35, 70) : kBluff;
  return PercentRoll() <= t.gene ? Bet(35, 60) : kBluff;
}

// Two pair or better for a Tough or Aggressive seat: the texture bets, then the position and
// lead, then the push or check; a Dead Money seat bets light at its own rate.
GridResult TwoPairOrTrips(const HeadsUpPostflopTerms& t) {
  // Category 2 is two pair; trips is the only other category routed here.
  const bool twoPair = t.category == 2;
  if (t.ToughOrAggressive()) {
    if (twoPair) {
      if (ThreeCardDanger(t)) return Bet(65, 90);
      if (TwoCardDanger(t)) return Bet(65, 100);
    } else {
      if (ThreeCardDanger(t)) return Bet(70, 100);
      // Trips bet the two-card dangers only on a roll up to 70; a miss goes on to the lead block.
      if (t.maxSuitCount == 2 && !t.draws.flush && RollAtMost(70)) {
        return Bet(50, 75);
      }
      if (t.twoHigh && !t.draws.straight && RollAtMost(70)) {
        return Bet(50, 75);
      }
    }
    // Two pair with a hole card matching boardRank[1] uses the top-hole row.
    const LeadRow row = !twoPair                        ? kTrips
                        : t.hole1Rank == t.boardRank[1] ? kTwoPairTopHole
                                                        : kTwoPairOther;
    if (PositionAndLead(t, row)) return kActed;
    return kBluff;
  }
  if (!t.DeadMoney()) return kActed;
  // Dead Money bets at half its gene: gene 60 bets on rolls up to 30.
  if (t.gene / 2.0 >= PercentRoll()) return twoPair ? Bet(50, 75) : Bet(40, 65);
  return kBluff;
}

GridResult Straight(const HeadsUpPostflopTerms& t) {
  if (t.ToughOrAggressive()) {
    if (t.maxSuitCount == 3 && !t.draws.flush) {
      SetPotPercentBet(100);
      return kActed;
    }
    const int32_t topRank = t.straightTop;
    // A straight topping at the board's own straight top or above boardRank[1] bets 70 % of the
    // time when Tough; an Aggressive seat pushes on rolls up to 10 with a pot of 24 big blinds.
    if (topRank == BoardStraightTop(BoardCardsOfStreet()) || topRank > t.boardRank[1]) {
      if (t.Aggressive()) {
        const int32_t r = PercentRoll();
        if (t.PotAtLeastBigBlinds(24) && r <= 10) return AllInNow(t);
        return r <= 90 ? Bet(45, 60) : Check();
      }
      return RollAtMost(70) ? Bet(50, 70) : Check();
    }
    // Lower straights bet on rolls up to gene + 35.
    return PercentRoll() <= t.gene + 35 ? Bet(60, 80) : Check();
  }
  if (!t.DeadMoney()) return kActed;
  return RollAtMost(15) ? Bet(50, 75) : kBluff;
}

GridResult Flush(const HeadsUpPostflopTerms& t) {
  if (t.ToughOrAggressive()) {
    const int32_t better = BetterFlushCards(t.Seat(), BoardCardsOfStreet());
    // With more than one better flush card, a gene roll bets the full pot, and a miss still bets
    // 50 to 75.
    if (better > 1) {
      if (PercentRoll() <= t.gene) {
        SetPotPercentBet(100);
        return kActed;
      }
      return Bet(50, 75);
    }
    if (t.Aggressive()) {
      // One roll serves all three tests: with gene 40 and no push, rolls of 1 to 35 bet big, 36 to
      // 70 bet small, and higher rolls check.
      const int32_t r = PercentRoll();
      if (r <= t.gene && CoversTheHuman(CoverStack::kWholeStack, CoverGames::kAnyGame) &&
          t.PotAtLeastBigBlinds(24)) {
        return AllInNow(t);
      }
      if (r <= 35) return Bet(100, 120);
      if (r <= 70) return Bet(50, 65);
      return Check();
    }
    // For a Tough seat, zero better cards bets at the gene's rate, and exactly one always bets 60
    // to 80.
    if (better == 0) return PercentRoll() <= t.gene ? Bet(50, 70) : Check();
    return Bet(60, 80);
  }
  if (!t.DeadMoney()) return kActed;
  return RollAtMost(15) ? Bet(50, 65) : kBluff;
}

GridResult FullHouseOrBetter(const HeadsUpPostflopTerms& t) {
  if (t.ToughOrAggressive()) return PositionAndLead(t, kFullHouseOrBetter) ? kActed : kBluff;
  if (!t.DeadMoney()) return kActed;
  return RollAtMost(15) ? Bet(40, 65) : kBluff;
}

GridResult CheckSection(const HeadsUpPostflopTerms&) {
  return Check();
}

// High card and anything beyond the straight flush only check.
constexpr MadeHandSections<HeadsUpPostflopTerms, GridResult> kSections{
    .highCard = CheckSection,
    .overpair = [](const HeadsUpPostflopTerms& t) { return PairAboveOrOnTop(t, true); },
    .topPair = [](const HeadsUpPostflopTerms& t) { return PairAboveOrOnTop(t, false); },
    .lowerPair = PairBelowTop,
    .twoPair = TwoPairOrTrips,
    .trips = TwoPairOrTrips,
    .straight = Straight,
    .flush = Flush,
    .fullHouse = FullHouseOrBetter,
    .quads = FullHouseOrBetter,
    .straightFlush = FullHouseOrBetter,
    .beyond = CheckSection,
};

// A short stack with two thirds of its chips of this hand in the pot bluffs the rest at the
// user; otherwise it checks.
void PotCommittedPush(const HeadsUpPostflopTerms& t) {
  const int64_t bigBlind = t.bigBlind;
  // Example: stack 400, big blind 100 and hand total 800 qualify if the user is in and did not
  // multi-raise preflop.
  const bool committed = t.stack <= 5 * bigBlind && t.humanInHand &&
                         t.handTotal >= 2 * static_cast<int64_t>(t.stack) &&
                         !t.humanMultiRaisedPreflop;
  // Any miss checks, so a kBluff result always ends as a check or a push.
  if (!committed) return SetCheck();
  SetAllIn(t.stack);
  WriteNote(" felt 'pot committed' so Bluffed at pot in Postflop_AI-1 (HU:3245)");
}

}  // namespace

void FlopMadeHandGrid(const HeadsUpPostflopTerms& t) {
  // Only kBluff needs more; every other result is left as the section set it.
  const GridResult r = RunMadeHandSection(kSections, t.category, t.pairRank, t.boardRank[1], t);
  if (r == kBluff) PotCommittedPush(t);
}

}  // namespace velmora
