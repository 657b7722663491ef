// The made-hand grid of the flop first action for two pair and three of a kind.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_first_action/flop_sections.h"
#include "ai/postflop/frame/postflop_actions.h"

namespace velmora {

namespace {

using namespace first_action_grid;

// "Bet a x n to a x n + b".
GridResult BetPerPlayer(const FirstActionView& v, int32_t a, int32_t b) {
  // Example: a = 20 with three other players gives Bet(60, 80).
  const int32_t from = a * v.c.otherPlayers;
  return Bet(from, from + b);
}

bool OnePairedBoard(const FirstActionView& v) {
  // True only for a board value strictly between 100 and 200.
  return v.boardValue > 100 && v.boardValue < 200;
}

// Two pair whose first hole card pairs the top board card.
GridResult TopTwoPair(const FirstActionView& v, int32_t firstHoleRank) {
  const int32_t n = v.c.otherPlayers;
  // With dead money: a three-suited board makes a 25% small bet or checks. More than two others
  // bet on GeneRoll. Otherwise the bet comes on a 25% roll, and a failed roll leaves the decision
  // to the pot-committed bluff.
  if (v.deadMoney) {
    if (v.maxSuitCount == 3) return Roll() <= 25 ? Bet(30, 50) : Check();
    if (n > 2) return GeneRoll(v) ? Bet(50, 70) : kBluff;
    return Roll() <= 25 ? Bet(50, 70) : kBluff;
  }
  // Takes the rank from the hand value above 200. It checks when this rank is no higher than the
  // top board card on a singly paired board, after more than one preflop raise, with the top card
  // at most 12.
  const int32_t bestMainRank = static_cast<int32_t>(Int(v.handValue)) - 200;
  if (bestMainRank <= v.boardRank[1] && OnePairedBoard(v) && v.preflopRaises > 1 &&
      v.boardRank[1] <= 12) {
    return Check();
  }
  // Checks outright on board values from 110 up to below 200. OtherTwoPair uses 109 instead.
  if (v.boardValue >= 110 && v.boardValue < 200) return Check();
  if (v.danger || v.threeHigh) return Bet(90, 110);
  // A first hole rank of 10 or less always bets 70 to 90; ranks 11 and 12 bet it only without a
  // good draw.
  if (firstHoleRank <= 10 || (firstHoleRank <= 12 && !v.c.draws.Any())) return Bet(70, 90);
  if (v.maxSuitCount == 2 && !v.c.draws.flush && n >= 2) return BetPerPlayer(v, 20, 20);
  if (v.twoHigh && !v.c.draws.straight && n >= 2) return BetPerPlayer(v, 20, 20);
  if (n > 2) return BetPerPlayer(v, 20, 25);
  const int32_t roll = Roll();
  // An aggressive seat always bets; others bet on a roll of 70 or less, and otherwise fall to the
  // bluff.
  return v.aggressive || roll <= 70 ? BetPerPlayer(v, 30, 20) : kBluff;
}

// Any other two pair.
GridResult OtherTwoPair(const FirstActionView& v) {
  const int32_t n = v.c.otherPlayers;
  if (v.deadMoney) {
    if (v.maxSuitCount == 3) return Roll() <= 25 ? Bet(35, 55) : Check();
    return GeneRoll(v) ? Bet(30, 50) : kBluff;
  }
  if (v.boardValue >= 109 && v.boardValue < 200) return Check();
  if (v.danger || v.threeHigh) return Bet(80, 100);
  if (v.maxSuitCount == 2 && !v.c.draws.flush && n >= 2) return BetPerPlayer(v, 20, 20);
  if (v.twoHigh && !v.c.draws.straight && n >= 2) return BetPerPlayer(v, 20, 20);
  // On a singly paired board it checks when the top card is an ace or there was more than one
  // preflop raise, and otherwise bets 90 to 110.
  if (OnePairedBoard(v))
    return v.boardRank[1] == 14 || v.preflopRaises > 1 ? Check() : Bet(90, 110);
  if (n > 2) return BetPerPlayer(v, 25, 25);
  const int32_t roll = Roll();
  // An aggressive seat always bets; others bet on a roll of 90 or less.
  return v.aggressive || roll <= 90 ? BetPerPlayer(v, 30, 40) : kBluff;
}

}  // namespace

namespace flop {

using namespace first_action_grid;

GridResult ThreeOfAKind(const FirstActionView& v) {
  const int32_t n = v.c.otherPlayers;
  if (v.deadMoney) {
    // With dead money the 70% big bet comes only on a dangerous or three-high board; a failed roll
    // there still gets the 15% roll below.
    if ((v.danger || v.threeHigh) && Roll() <= 70) return Bet(50, 150);
    return Roll() <= 15 ? Bet(50, 100) : kBluff;
  }
  // GeneRoll comes last, so it is drawn only when every other condition holds.
  if (v.aggressive && v.humanHoldsLead && v.PotAtLeastBigBlinds(24) && v.preflopRaises >= 1 &&
      v.c.coversHuman && GeneRoll(v)) {
    return AllIn(v);
  }
  if (v.danger || v.threeHigh) return Bet(100, 110);
  if (v.maxSuitCount == 2 && !v.c.draws.flush && n > 2) return Bet(65, 100);
  if (v.twoHigh && !v.c.draws.straight && n > 2) return Bet(65, 100);
  if (v.preflopRaises > 1 && !v.holdsLead) {
    if (v.aggressive) return Bet(70, 120);
    return v.cashGame ? BetPotShare() : Bet(65, 100);
  }
  if (v.aggressive && v.humanInHand) return Bet(70, 120);
  // The check threshold rises with opponents: one opponent bets on a roll of 40 or less, three on
  // 80 or less.
  return Roll() > 20 * n + 20 ? Check() : Bet(65, 90);
}

// Two pair: the top two pair when the first hole card pairs the board's top card.
GridResult TwoPair(const FirstActionView& v) {
  // Only the first hole card's rank is compared; a second hole card that pairs the top card goes
  // to OtherTwoPair.
  return v.hole1Rank == v.boardRank[1] ? TopTwoPair(v, v.hole1Rank) : OtherTwoPair(v);
}

}  // namespace flop

}  // namespace velmora
