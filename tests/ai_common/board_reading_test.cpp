#include "ai/common/board_reading.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "tests/support/card_codes.h"

namespace velmora {
namespace {

std::vector<int32_t> Cards(const std::string& codes) {
  std::vector<int32_t> cards;
  std::istringstream words(codes);
  for (std::string code; words >> code;) cards.push_back(CardNo(code));
  return cards;
}

class BoardReadingTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameState(); }
};

TEST_F(BoardReadingTest, BoardStraightTopCountsThreeDistinctRanksWithTheAceHigh) {
  struct Case {
    const char* board;
    int32_t top;
  };
  const Case cases[] = {
      {"Ac Kd Qh Jc Ts", 14},  // ten to ace
      {"Kc Qd Jh Tc", 14},     // reaching three is enough: an ace in the hole makes the top
      {"Ac Kd Qh 7c 2s", 14}, {"9c 8d 4h 3c 2s", 6},
      {"Ac Ad Kh 5c 5s", 4},  // the second ace counts once, the ace is never low
      {"Ac 2d 3h", 4},        {"Ac 2d 3h 4c", 6},  // 2-3-4 in 2..6, the ace aside
      {"9c 8d 7h", 11},       {"7c 7d 8h", 4},     // a paired flop holds no straight
      {"Qc 9d 5h", 4},        {"Jc 9d 7h", 11},
      {"6c 4d 2h", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board);
    EXPECT_EQ(BoardStraightTop(Cards(c.board)), c.top);
  }
}

TEST_F(BoardReadingTest, BetterFlushCardsAreTheHiddenHigherCardsOfTheSuit) {
  struct Case {
    int32_t flushRank;
    const char* board;
    int32_t better;
  };
  const Case cases[] = {
      {13, "Ah 9h 4h", 0},    // king with the ace on the board
      {13, "Qh 9h 4h", 1},    // king with the ace hidden
      {14, "Kh Qh 4h", 0},    // the ace
      {7, "Ah Qh 8h 2c", 4},  // 14 - 7 - 3
      {11, "Ah Kh 3h", 1},    // a jack under the ace and king
      {10, "Ah Kh 3h", 2},    // a ten: two better
      {10, "Ad Kd Qh", 3},    // cards of other suits do not count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board);
    SeatRecord seat;
    seat.lngFlushDrawRank = c.flushRank;
    seat.lngFlushSuit = 3;  // hearts
    EXPECT_EQ(BetterFlushCards(seat, Cards(c.board)), c.better);
  }
}

TEST_F(BoardReadingTest, TheStreetShowsItsBoardCards) {
  udtHand.lngSortedBoardCards = {0, 52, 48, 44, 40, 36};
  const size_t shown[] = {0, 0, 3, 4, 5};
  for (int32_t round = 1; round <= 4; ++round) {
    udtHand.lngBettingRound = round;
    ASSERT_EQ(BoardCardsOfStreet().size(), shown[round]);
  }
  udtHand.lngBettingRound = 3;
  EXPECT_EQ(BoardCardsOfStreet().front(), 52);
  EXPECT_EQ(BoardCardsOfStreet().back(), 40);
}

}  // namespace
}  // namespace velmora
