/*
 * Tests the draw fields that one round's evaluation writes for a seat: outs, open-ended and inside
 * straight draws, the draw's top rank, the hole cards in the draw, the flush draw with its suit
 * and rank, and overcards. Each case deals seat 2 alone, shows its board and runs StartRound,
 * which analyses the board from the flop on before evaluating. Worked case: 9h 8h on 7h 6c 2h
 * gives 23 outs, an open-ended draw topped at 9 using both hole cards, a flush draw in suit 3 at
 * rank 9, and two overcards.
 */
#include <gtest/gtest.h>

#include "tests/evaluation/table_fixture.h"

namespace velmora {
namespace {

using DrawsTest = TableFixture;

// Expected values for seat 2, with 0 or false meaning none; the SeatRecord fields they are checked
// against follow in the same order.
struct DrawCase {
  const char* name;
  const char* hole;
  const char* board;
  int32_t outs;
  bool openEnded;
  bool gutshot;
  int32_t topRank;
  int32_t drawHoleCards;
  bool flushDraw;
  int32_t flushSuit;
  int32_t flushDrawRank;
  int32_t overcards;
};

TEST_F(DrawsTest, OutsAndDrawsOfOneSeat) {
  const DrawCase cases[] = {
      {"open-ended, flush draw and two overcards", "9h 8h", "7h 6c 2h", 23, true, false, 9, 2, true,
       3, 9, 2},
      {"the river counts made-hand outs only", "Kc Qd", "Kh 7s 2d 3c 9h", 5, false, false, 0, 0,
       false, 0, 0, 0},
      {"a pocket pair before the flop", "7c 7d", "", 2, false, false, 0, 0, false, 0, 0, 0},
      {"A-K-Q-J is open at one end only", "Ac Kd", "Qh Js 3c", 10, false, true, 0, 2, false, 0, 0,
       2},
      {"a gutshot the board forms alone is nobody's", "Ac Kd", "Qh Js 9c 8d", 6, false, false, 0, 2,
       false, 0, 0, 2},
      {"a paired board gives no straight draw", "9c 8d", "7h 7s 6c", 0, false, false, 0, 0, false,
       0, 0, 2},
      {"three of a suit on the board gives no straight draw", "9c 8d", "7h 6h 2h", 6, false, false,
       0, 0, false, 0, 0, 2},
      {"6-5-3-2 is an inside draw", "6c 5d", "3h 2s Kc", 4, false, true, 0, 0, false, 0, 0, 0},
      {"5-4-3-2 without an ace is open-ended", "5c 4d", "3h 2s Kc", 8, true, false, 5, 2, false, 0,
       0, 0},
      {"a pocket pair above the board counts no overcards", "Qc Qd", "9h 5s 2c", 2, false, false, 0,
       0, false, 0, 0, 0},
      {"four suited cards all on the board", "Ac Kd", "9h 6h 3h 2h", 6, false, false, 0, 0, false,
       0, 0, 2},
      {"a low four-flush on three suited board cards adds nothing", "7h 2c", "Kh 9h 4h", 0, false,
       false, 0, 0, true, 3, 7, 0},
      {"a high four-flush on three suited board cards counts", "Jh 2c", "Kh 9h 4h", 9, false, false,
       0, 0, true, 3, 11, 0},
      {"the second hole card can carry the flush draw", "Ac 8h", "Kh 9h 4h", 3, false, false, 0, 0,
       true, 3, 8, 1},
      {"a hole card paired by the board is not a draw card", "9c 6d", "8h 7s 6h", 13, true, false,
       9, 1, false, 0, 0, 1},
      {"two pair with both hole cards", "Kc 9d", "Kh 9s 2c", 4, false, false, 0, 0, false, 0, 0, 0},
      {"a made flush is no flush draw", "Ah Kh", "Qh 7h 2h 3c", 0, false, false, 0, 0, false, 3, 14,
       2},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Seats and the player count are shared state, and Deal increments the count, so both are
    // reset before each case.
    udtSeats = {};
    udtHand.lngPlayersInHand = 0;
    Deal(2, c.hole);
    Board(c.board);
    StartRound();
    const SeatRecord& seat = udtSeats[2];
    EXPECT_EQ(seat.lngOuts, c.outs);
    EXPECT_EQ(seat.booGoodStraightDraw, c.openEnded);
    EXPECT_EQ(seat.booGutshotDraw, c.gutshot);
    EXPECT_EQ(seat.lngTopRank, c.topRank);
    EXPECT_EQ(seat.lngDrawHoleCards, c.drawHoleCards);
    EXPECT_EQ(seat.booGoodFlushDraw, c.flushDraw);
    EXPECT_EQ(seat.lngFlushSuit, c.flushSuit);
    EXPECT_EQ(seat.lngFlushDrawRank, c.flushDrawRank);
    EXPECT_EQ(seat.lngOvercards, c.overcards);
  }
}

}  // namespace
}  // namespace velmora
