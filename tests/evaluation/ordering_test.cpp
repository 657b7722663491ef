// The hand values must order hands exactly as poker does. A deliberately plain ranking of
// five cards, taken as the best over every five-card subset, is the yardstick.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/board_analysis.h"
#include "core/evaluator.h"
#include "tests/evaluation/table_fixture.h"

namespace velmora {
namespace {

// A card as the yardstick sees it: rank 2 to 14 with the ace at 14, and suit 1 to 4.
struct PlainCard {
  int32_t rank;
  int32_t suit;
};

// Category first, then the ranks that break ties, in order of importance.
using PlainRank = std::array<int32_t, 6>;

// Ranks five cards by category, numbered as in the hand values' hundreds, then by tie-breaking
// ranks. A straight returns only its category and top rank, since nothing else can break the tie.
PlainRank RankFiveCards(const std::array<PlainCard, 5>& cards) {
  std::array<int32_t, 15> counts{};
  for (const PlainCard& card : cards) ++counts[card.rank];
  // Ranks by how often they occur, then by rank: for K K 5 5 9 that is K, 5, 9.
  std::array<int32_t, 5> ranks{};
  size_t distinct = 0;
  for (int32_t count = 4; count >= 1; --count) {
    for (int32_t rank = 14; rank >= 2; --rank) {
      if (counts[rank] == count) ranks[distinct++] = rank;
    }
  }
  bool flush = true;
  for (const PlainCard& card : cards) flush = flush && card.suit == cards[0].suit;
  int32_t straightTop = 0;
  // Five distinct ranks spanning four make a straight. For the wheel A 5 4 3 2 the ranks read 14,
  // 5, 4, 3, 2; the span of 12 fails the first test and the second sets the top to 5.
  if (distinct == 5) {
    if (ranks[0] - ranks[4] == 4) straightTop = ranks[0];
    if (ranks[0] == 14 && ranks[1] == 5) straightTop = 5;
  }
  const int32_t top = counts[ranks[0]];
  const int32_t next = distinct > 1 ? counts[ranks[1]] : 0;
  int32_t category = 0;
  if (straightTop != 0) return {flush ? 8 : 4, straightTop};
  if (top == 4)
    category = 7;
  else if (top == 3 && next == 2)
    category = 6;
  else if (flush)
    category = 5;
  else if (top == 3)
    category = 3;
  else if (top == 2 && next == 2)
    category = 2;
  else if (top == 2)
    category = 1;
  return {category, ranks[0], ranks[1], ranks[2], ranks[3], ranks[4]};
}

// Tries every five-card subset, 21 of them for seven cards, and keeps the greatest rank under the
// array's lexicographic order. The start of -1 lies below any real category.
PlainRank BestOfCards(const std::vector<PlainCard>& cards) {
  PlainRank best{-1};
  const size_t n = cards.size();
  for (size_t a = 0; a < n; ++a)
    for (size_t b = a + 1; b < n; ++b)
      for (size_t c = b + 1; c < n; ++c)
        for (size_t d = c + 1; d < n; ++d)
          for (size_t e = d + 1; e < n; ++e) {
            best =
                std::max(best, RankFiveCards({cards[a], cards[b], cards[c], cards[d], cards[e]}));
          }
  return best;
}

// Four consecutive card numbers share a rank: card 1 is rank 2 in suit 1, and card 52 is rank 14
// in suit 4.
PlainCard Plain(int32_t card) {
  return {(card - 1) / 4 + 2, (card - 1) % 4 + 1};
}

// Draws until it hits a card not yet dealt in this deal; dealt is indexed by card number, with
// slot 0 unused.
int32_t DrawCard(std::array<bool, 53>& dealt) {
  int32_t card = 0;
  do {
    card = static_cast<int32_t>(Int(Rnd() * 52)) + 1;
  } while (dealt[card]);
  dealt[card] = true;
  return card;
}

template <typename T>
int32_t Order(const T& a, const T& b) {
  // A three-way comparison using only <, so it serves both the rank arrays and the double hand
  // values.
  return a < b ? -1 : (b < a ? 1 : 0);
}

using OrderingTest = TableFixture;

TEST_F(OrderingTest, HandValuesOrderHandsAsThePlainRankingDoes) {
  constexpr int32_t kDeals = 200000;
  // A fixed seed makes every run replay the same deals, and the loop stops after ten disagreements
  // to keep failure output short.
  Randomize(20260612);
  std::array<int32_t, 9> riverCategories{};
  int32_t disagreements = 0;
  int32_t ties = 0;
  for (int32_t deal = 0; deal < kDeals && disagreements < 10; ++deal) {
    std::array<bool, 53> dealt{};
    udtSeats = {};
    udtHand = {};
    udtHand.lngPlayersInHand = 2;
    for (int32_t seat : {3, 8}) {
      const int32_t a = DrawCard(dealt);
      const int32_t b = DrawCard(dealt);
      // Hole cards are stored higher rank first, as the deal stores them.
      udtSeats[seat].lngHoleCards[1] = Plain(a).rank >= Plain(b).rank ? a : b;
      udtSeats[seat].lngHoleCards[2] = Plain(a).rank >= Plain(b).rank ? b : a;
      udtSeats[seat].booInHand = true;
    }
    std::array<int32_t, 5> board{};
    for (int32_t& card : board) card = DrawCard(dealt);

    // Flop, turn and river of the same deal: five, six and seven cards per seat.
    for (int32_t shown = 3; shown <= 5; ++shown) {
      // The board grows card by card on the same deal, and the round is the card count minus one,
      // as the fixture's Board sets it.
      for (int32_t i = 0; i < shown; ++i) udtHand.lngBoardCards[i + 1] = board[i];
      udtHand.lngBettingRound = shown - 1;
      // Analysis comes before evaluation, in the same order as StartRound.
      AnalyzeBoard();
      EvaluateSeatHands();
      std::array<PlainRank, 2> reference{};
      for (int32_t k = 0; k < 2; ++k) {
        const SeatRecord& seat = udtSeats[k == 0 ? 3 : 8];
        std::vector<PlainCard> cards = {Plain(seat.lngHoleCards[1]), Plain(seat.lngHoleCards[2])};
        for (int32_t i = 0; i < shown; ++i) cards.push_back(Plain(board[i]));
        reference[k] = BestOfCards(cards);
        EXPECT_EQ(static_cast<int32_t>(seat.dblHandValue / 100), reference[k][0]);
      }
      const int32_t expected = Order(reference[0], reference[1]);
      const int32_t actual = Order(udtSeats[3].dblHandValue, udtSeats[8].dblHandValue);
      if (expected == 0) ++ties;
      // Only seat 3's river hand is tallied, enough to show every category is reached.
      if (shown == 5) ++riverCategories[reference[0][0]];
      if (actual != expected) {
        ++disagreements;
        ADD_FAILURE() << "deal " << deal << " with " << shown << " board cards: values "
                      << udtSeats[3].dblHandValue << " and " << udtSeats[8].dblHandValue
                      << " order " << actual << ", the plain ranking " << expected;
      }
    }
  }
  EXPECT_EQ(disagreements, 0);
  // The deals reach every category and many exact ties, so both are really compared.
  for (int32_t category = 0; category <= 8; ++category) {
    EXPECT_GT(riverCategories[category], 0) << "category " << category;
  }
  EXPECT_GT(ties, 1000);
}

}  // namespace
}  // namespace velmora
