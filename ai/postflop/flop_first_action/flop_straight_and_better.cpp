// The made-hand grid of the flop first action for a straight, a flush, a full house, four of
// a kind and a straight flush.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_first_action/flop_sections.h"
#include "ai/postflop/frame/first_action_shared_rules.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/bet_sizing.h"
#include "core/table_state.h"

namespace velmora {

namespace {

using namespace first_action_grid;

// "Dead Money": a roll of at most `chance` bets, otherwise the pot-committed bluff.
GridResult DeadMoneyBet(int32_t chance, int32_t p1, int32_t p2) {
  return Roll() <= chance ? Bet(p1, p2) : kBluff;
}

// Q1 for the Aggressive player at table 1: p % of the pot plus the pot, each rounded up to
// whole big blinds on its own; the sum is worked in 64 bits and capped at the stack.
void OverbetWithQuads(const FirstActionView& v) {
  const int32_t p = SingleRoundedDraw(80.0F, 20.0F);
  const int64_t amount =
      static_cast<int64_t>(GetPotPercentBet(p)) + static_cast<int64_t>(GetPotPercentBet(100));
  udtAIDecision.strName = "Bet";
  udtAIDecision.lngAmount = CapAtStack(amount, v.stack);
}

}  // namespace

namespace flop {

using namespace first_action_grid;

GridResult Straight(const FirstActionView& v) {
  const auto [topStraight, boardTop] = NoteMadeStraight(v, "93001");
  if (v.deadMoney) return DeadMoneyBet(15, 55, 75);
  if (v.maxSuitCount == 3 && !v.c.draws.flush) {
    BetPot();
    return kActed;
  }
  if (topStraight != boardTop && topStraight <= v.boardRank[1]) {
    if (topStraight >= 9) return Bet(60, 80);
    return GeneRoll(v) ? Bet(60, 80) : Check();
  }
  const bool bigPot = v.PotAtLeastBigBlinds(24);
  const int32_t roll = Roll();
  if (v.aggressive && v.humanInHand) {
    if (bigPot && roll <= 10) return AllIn(v);
    return roll > 90 ? Check() : Bet(45, 60);
  }
  if (bigPot && roll <= 5 && v.humanHoldsLead) return AllIn(v);
  if ((v.gene >= roll && v.humanInHand) || roll <= 50) return Bet(60, 80);
  return Check();
}

GridResult Flush(const FirstActionView& v) {
  const int32_t better = BetterFlushCards(v.Seat(), BoardCardsOfStreet());
  WriteColonNote("I have a made Flush, which can only be beaten by " + std::to_string(better) +
                 " hidden cards out there (89111).");
  if (v.deadMoney) return DeadMoneyBet(15, 55, 70);
  if (better >= 1) {
    if (Roll() <= 50) return Bet(50, 70);
    BetPot();
    return kActed;
  }
  if (v.aggressive && v.humanInHand) {
    const int32_t roll = Roll();
    if (v.PotAtLeastBigBlinds(24) && v.gene >= roll && v.c.coversHuman) return AllIn(v);
    if (roll <= 35) return Bet(100, 120);
    if (roll > 70) {
      CheckWithPlan("CheckraiseFlop");
      return kActed;
    }
    return Bet(50, 60);
  }
  return GeneRoll(v) ? Bet(50, 60) : Check();
}

GridResult FullHouse(const FirstActionView& v) {
  if (v.deadMoney) return DeadMoneyBet(25, 55, 100);
  if (v.preflopRaises >= 2 && v.anotherHoldsLead) {
    if (v.aggressive) return Bet(50, 100);
    return Roll() > 70 ? Check() : Bet(50, 60);
  }
  return Roll() > 25 * v.c.otherPlayers ? Check() : Bet(50, 80);
}

GridResult FourOfAKind(const FirstActionView& v) {
  if (v.deadMoney) return DeadMoneyBet(15, 35, 100);
  const double boardPairRank = Int(v.boardValue - 100);
  const bool aggressiveAtUserTable = v.aggressive && v.table1;
  if (v.holeCardsUsed == 2 && boardPairRank <= 8) {
    if (aggressiveAtUserTable) {
      OverbetWithQuads(v);
      return kActed;
    }
    if (Roll() <= 80) {
      BetPot();
      WritePlan("AllegedBackdown");
      return kActed;
    }
  }
  if (v.preflopRaises >= 2 && v.anotherHoldsLead) {
    if (aggressiveAtUserTable) return Bet(50, 100);
    return Roll() > 70 ? Check() : Bet(50, 60);
  }
  return Roll() > 20 * v.c.otherPlayers ? Check() : Bet(50, 60);
}

GridResult StraightFlush(const FirstActionView& v) {
  if (v.deadMoney) return DeadMoneyBet(15, 35, 100);
  if (v.preflopRaises >= 2 && v.anotherHoldsLead) {
    if (v.aggressive && v.table1) return Bet(40, 130);
    return Roll() > 90 ? Check() : Bet(60, 120);
  }
  return Roll() > 20 * v.c.otherPlayers ? Check() : Bet(60, 110);
}

}  // namespace flop

}  // namespace velmora
