#include "core/evaluator.h"

#include <gtest/gtest.h>

#include "tests/evaluation/table_fixture.h"

namespace velmora {
namespace {

using EvaluatorTest = TableFixture;

struct RatedHand {
  const char* hole;
  const char* board;
  double value;
  double own;
  int32_t used;
  int32_t kicker;
};

void ExpectRated(const RatedHand& c) {
  SCOPED_TRACE(std::string(c.hole) + " | " + c.board);
  udtSeats = {};
  udtHand.lngPlayersInHand = 0;
  TableFixture::Deal(2, c.hole);
  TableFixture::Deal(3, "2c 2d");  // a second player, as at a real table
  TableFixture::Board(c.board);
  TableFixture::StartRound();
  const SeatRecord& seat = udtSeats[2];
  EXPECT_EQ(seat.dblHandValue, c.value);
  EXPECT_EQ(seat.dblOwnHandValue, c.own);
  EXPECT_EQ(seat.lngHoleCardsUsed, c.used);
  EXPECT_EQ(seat.lngKickerRank, c.kicker);
  EXPECT_EQ(static_cast<int32_t>(seat.dblHandValue / 100), static_cast<int32_t>(c.value / 100));
}

TEST_F(EvaluatorTest, EveryCategoryHasItsValueOnTheScale) {
  const RatedHand cases[] = {
      {"8c 8d", "Ah Ks Qd 3c 2h", 108.141312, 108.141312, 2, 0},
      {"Kc 5d", "Kh 5s 9d 3c 2h", 213.0509, 213.0509, 2, 9},
      {"7c 7d", "7h As Qd 3c 2h", 307.1412, 307.1412, 2, 0},
      {"Tc 9d", "8h 7s 6d Kc 2h", 410, 410, 2, 0},
      {"Ac 2d", "3h 4s 5d Kc 9h", 405, 405, 2, 0},
      {"Ah Jh", "9h 6h 3h Kd 2c", 514.11090603, 514.11090603, 2, 0},
      {"Qc Qd", "Qh 4s 4d 8c 2h", 612.04, 612.04, 2, 0},
      {"9c 9d", "9h 9s Ad 3c 2h", 709.14, 709.14, 2, 0},
      {"Ah Kh", "Qh Jh Th 2c 3d", 814, 814, 2, 0},
      {"Ah 2h", "3h 4h 5h Kc Kd", 805, 805, 2, 0},
      {"Ac Kd", "9h 7s 5d 3c 2h", 14.13090705, 14.13, 0, 0},
  };
  for (const RatedHand& c : cases) ExpectRated(c);
}

TEST_F(EvaluatorTest, OwnCardsAreCreditedByCategoryRules) {
  const RatedHand cases[] = {
      // The worked own values.
      {"Ac Kd", "Kh 7s 2d", 113.140702, 113.14, 1, 14},
      {"Ac Qd", "8h 8s 4d", 108.141204, 14.12, 0, 0},
      {"Ac 3d", "Kh 9s 7d 6c 2h", 14.13090706, 14, 0, 0},
      {"9c 4d", "Kh Ks 9d 2c 3h", 213.0904, 109, 1, 4},
      // Before the flop the two-card code.
      {"Ac Kd", "", 14.13, 14.13, 0, 0},
      {"7c 2d", "", 7.02, 7.02, 0, 0},
      {"Ac Ad", "", 114, 114, 2, 0},
      // One pair with one hole card: the fourth board card is the kicker when it beats the
      // other hole card.
      {"Kc 3d", "Kh Qs 9d 4c", 113.120904, 113.03, 1, 4},
      {"Kc Td", "Kh Qs 9d 4c", 113.121009, 113.10, 1, 10},
      // The pair on the board: own value is first card + the better of the second card and
      // the fourth board card.
      {"Ac 3d", "8h 8s Kd Qc 5h", 108.141312, 14.08, 0, 0},
      {"Ac Jd", "8h 8s Kd Qc 5h", 108.141312, 14.11, 0, 0},
      // Two pair.
      {"Kc Qd", "Kh Qs 7d 4c 2h", 213.1207, 213.1207, 2, 7},
      {"Ac 7d", "Ah Qs Qd 4c 2h", 214.1207, 214.1207, 1, 7},
      {"Ac 3d", "Ah Qs Qd 4c 2h", 214.1204, 214.1204, 1, 4},
      {"Kc 3d", "Kh Qs Qd 4c 2h", 213.1204, 113, 1, 4},
      {"Jc 5d", "Kh Qs Qd 5c 2h", 212.0513, 105, 1, 13},
      {"Ac Ad", "Kh Ks Qd 4c 2h", 214.1312, 214.1312, 2, 12},
      {"9c 9d", "Kh Ks Qd 4c 2h", 213.0912, 109, 2, 12},
      {"3c 3d", "Kh Ks Qd Qc 2h", 213.1203, 103, 2, 3},
      {"Ac 3d", "Kh Ks Qd Qc 2h", 213.1214, 14, 0, 14},
      // Seven cards with three pairs: the two highest make the value, the third can kick.
      {"Kc Qd", "Kh Qs 7d 7c 2h", 213.1207, 213.1207, 2, 7},
      // Two three-of-a-kinds make a full house with the lower one as the pair part.
      {"9c 5d", "9h 9s 5c 5h 2h", 609.05, 609.05, 1, 0},
      // A full house counts only hole cards of the trips part.
      {"Qc 4d", "Qh Qs 4c 8d 2h", 612.04, 612.04, 1, 0},
      {"Kc 4d", "Qh Qs Qd 4c 2h", 612.04, 0, 0, 0},
      // Quads on the board: an ace as first hole card keeps the value, other cards get 0.
      {"Ac 3d", "9h 9s 9d 9c 2h", 709.14, 709.14, 0, 0},
      {"Kc 3d", "9h 9s 9d 9c 2h", 709.13, 0, 0, 0},
      {"9c 3d", "9h 9s 9d Kc 2h", 709.13, 709.13, 1, 0},
      // Trips: only hole cards of the trips rank count.
      {"7c 3d", "7h 7s Kd Qc 2h", 307.1312, 307.1312, 1, 0},
      {"Ac 3d", "7h 7s 7d Qc 2h", 307.1412, 0, 0, 0},
      // A flush where the hole card is the sixth best of the suit still counts.
      {"Kd 2h", "Ah Jh 9h 6h 3h", 514.11090603, 514.11090603, 1, 0},
      {"Kd 3c", "Ah Jh 9h 6h 3h", 514.11090603, 0, 0, 0},
      // Straights: only hole cards inside the straight whose rank the board lacks; a pocket
      // pair counts once; a straight on the board is credited to every seat.
      {"6c 6d", "5h 4s 3d 2c 6h", 406, 406, 0, 0},
      {"6c 6d", "5h 4s 3d 2c Kh", 406, 406, 1, 0},
      {"Ac Kd", "9h 8s 7d 6c 5h", 409, 409, 0, 0},
      {"Tc 2d", "9h 8s 7d 6c Ah", 410, 410, 1, 0},
      // High card: a hole card outside the best five adds nothing.
      {"Ac 2d", "Kh 9s 7d 6c 4h", 14.13090706, 14, 0, 0},
      {"3c 2d", "Kh Js 9d 7c 5h", 13.11090705, 0, 0, 0},
      {"Jc 9d", "Kh Qs 5d 4c 2h", 13.12110905, 11.09, 0, 0},
  };
  for (const RatedHand& c : cases) ExpectRated(c);
}

TEST_F(EvaluatorTest, MadeStraightsAndFlushesNameTheirTopAndSuit) {
  struct Case {
    const char* hole;
    const char* board;
    int32_t topRank;
    int32_t flushSuit;
    int32_t flushDrawRank;
  };
  const Case cases[] = {
      {"Ac 2d", "3h 4s 5d Kc 9h", 5, 0, 0},  {"Ah 2h", "3h 4h 5h Kc Kd", 5, 3, 0},
      {"Ah Kh", "Qh Jh Th 2c 3d", 14, 3, 0}, {"Ah Jh", "9h 6h 3h Kd 2c", 0, 3, 14},
      {"Kd 2h", "Ah Jh 9h 6h 3h", 0, 3, 2},  {"7c 6d", "5h 4s 3d 2c Kh", 7, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hole) + " | " + c.board);
    udtSeats = {};
    Deal(2, c.hole);
    Board(c.board);
    StartRound();
    EXPECT_EQ(udtSeats[2].lngTopRank, c.topRank);
    EXPECT_EQ(udtSeats[2].lngFlushSuit, c.flushSuit);
    EXPECT_EQ(udtSeats[2].lngFlushDrawRank, c.flushDrawRank);
  }
}

TEST_F(EvaluatorTest, ABoardStraightIsEverySeatsOwnValue) {
  Deal(2, "Kc Qd");
  Deal(5, "3c 2d");
  Board("9h 8s 7d 6c 5h");
  StartRound();
  for (int32_t seat : {2, 5}) {
    EXPECT_EQ(udtSeats[seat].dblHandValue, 409);
    EXPECT_EQ(udtSeats[seat].dblOwnHandValue, 409);
  }
}

TEST_F(EvaluatorTest, SeatsOutOfTheHandAreCleared) {
  Deal(2, "Ac Kd");
  Deal(4, "Qc Qd");
  Board("Qh 7s 2d");
  StartRound();
  ASSERT_GT(udtSeats[4].dblHandValue, 300);
  udtSeats[4].booInHand = false;  // folds
  udtSeats[6].lngOuts = 7;        // stale values in an empty chair
  udtSeats[6].lngTopRank = 9;
  udtSeats[4].lngFlushDrawRank = 12;
  StartRound();
  for (int32_t seat : {4, 6}) {
    const SeatRecord& s = udtSeats[seat];
    EXPECT_EQ(s.dblHandValue, 0);
    EXPECT_EQ(s.dblOwnHandValue, 0);
    EXPECT_EQ(s.lngKickerRank, 0);
    EXPECT_EQ(s.lngHoleCardsUsed, 0);
    EXPECT_EQ(s.lngDrawHoleCards, 0);
    EXPECT_EQ(s.lngOvercards, 0);
    EXPECT_EQ(s.lngOuts, 0);
    EXPECT_FALSE(s.booGoodStraightDraw);
    EXPECT_FALSE(s.booGutshotDraw);
    EXPECT_EQ(s.lngTopRank, 0);
    EXPECT_FALSE(s.booGoodFlushDraw);
    EXPECT_EQ(s.lngFlushSuit, 0);
  }
  // The flush-draw rank is kept until it is written again.
  EXPECT_EQ(udtSeats[4].lngFlushDrawRank, 12);
  EXPECT_EQ(udtSeats[2].dblHandValue, 14.13120702);
}

// The board full house 6 6 6 4 4 with A-K in the hand: the credit given to a computer player
// who bluffs with the board against the user.
TEST_F(EvaluatorTest, ALowBoardFullHouseMayBeCreditedToAComputerPlayer) {
  struct Case {
    const char* name;
    const char* board;
    int32_t seat;
    const char* personality;
    int32_t table;
    bool userInHand;
    int32_t playersInHand;
    int32_t roll;  // 0 = no roll expected
    double own;
  };
  const Case cases[] = {
      {"heads-up", "6h 6s 6d 4c 4h", 3, "Tough", 1, true, 2, 0, 606.04},
      {"three players, roll 35", "6h 6s 6d 4c 4h", 3, "Aggressive", 1, true, 3, 35, 606.04},
      {"three players, roll 36", "6h 6s 6d 4c 4h", 3, "Tough", 1, true, 3, 36, 0},
      {"the user's own seat", "6h 6s 6d 4c 4h", 1, "Tough", 1, true, 2, 0, 0},
      {"dead money", "6h 6s 6d 4c 4h", 3, "Dead Money", 1, true, 2, 0, 0},
      {"another table", "6h 6s 6d 4c 4h", 3, "Tough", 2, true, 2, 0, 0},
      {"the user folded", "6h 6s 6d 4c 4h", 3, "Tough", 1, false, 2, 0, 0},
      {"trips part above eight", "9h 9s 9d 4c 4h", 3, "Tough", 1, true, 2, 0, 0},
      {"pair part 08 is inside the bound", "7h 7s 7d 8c 8h", 3, "Tough", 1, true, 2, 0, 607.08},
      {"pair part 09 is beyond it", "7h 7s 7d 9c 9h", 3, "Tough", 1, true, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    udtSeats = {};
    udtHand.lngPlayersInHand = 0;
    udtEvent.lngCurrentTable = c.table;
    udtTables[c.table].strPersonalities[c.seat] = c.personality;
    Deal(c.seat, "Ac Kd");
    Deal(c.seat == 1 ? 2 : 1, "Qc Jd");
    udtSeats[1].booInHand = c.userInHand;
    udtHand.lngPlayersInHand = c.playersInHand;
    Board(c.board);
    ClearRndScript();
    if (c.roll != 0) ScriptRnd({RndForRoll(c.roll)});
    StartRound();
    EXPECT_EQ(udtSeats[c.seat].dblOwnHandValue, c.own);
    EXPECT_EQ(ScriptedRndLeft(), 0u);
    EXPECT_EQ(udtSeats[c.seat].lngHoleCardsUsed, 0);
    udtTables[c.table].strPersonalities[c.seat] = "Tough";
  }
}

TEST_F(EvaluatorTest, AFailureLeavesLaterSeatsCleared) {
  Deal(2, "Ac Kd");
  Deal(5, "Qc Qd");
  Board("Qh 7s 2d");
  StartRound();
  udtSeats[2].lngHoleCards[2] = 60;  // no such card
  StartRound();
  EXPECT_EQ(udtSeats[2].dblHandValue, 0);
  EXPECT_EQ(udtSeats[5].dblHandValue, 0);
  udtSeats[2].lngHoleCards[2] = CardNo("Kd");
  udtSeats[5].lngHoleCards[2] = 60;
  StartRound();
  EXPECT_EQ(udtSeats[2].dblHandValue, 14.13120702);
  EXPECT_EQ(udtSeats[5].dblHandValue, 0);
}

}  // namespace
}  // namespace velmora
