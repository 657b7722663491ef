/*
 * Tests ClassifyHoleCards, which writes strStartingHandClass for seats in the hand up to
 * lngSeatsPerTable, judged from the ranks of their two hole cards. Cards are built with Card(),
 * which follows the deck's numbering. The tests cover the class of every pair and of many two-rank
 * hands, the seats a pass skips, and how a pass ends on a card number past 52 or a seat count past
 * ten.
 */
#include "core/starting_hand_classes.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game_state.h"

namespace velmora {
namespace {

// The deck's numbering run backwards: Card(14, 4) = 4*12+4 = 52, the Ace of Spades, and Card(2, 1)
// = 1.
int32_t Card(int32_t rank, int32_t suit) {
  return 4 * (rank - 2) + suit;
}

class StartingHandClassesTest : public ::testing::Test {
 protected:
  // Ten seats put seats 1, 2, 3, 4 and 10 inside the table for the tests that do not narrow it.
  void SetUp() override {
    ResetGameState();
    udtEvent.lngSeatsPerTable = 10;
  }

  // Hole cards go in indexes 1 and 2; Deal leaves index 0 alone.
  static void Deal(int32_t seat, int32_t first, int32_t second) {
    udtSeats[seat].booInHand = true;
    udtSeats[seat].lngHoleCards[1] = first;
    udtSeats[seat].lngHoleCards[2] = second;
  }
};

TEST_F(StartingHandClassesTest, ClassByRanks) {
  const struct {
    int32_t r1, r2;
    const char* handClass;
  } cases[] = {
      {14, 14, "AA"},
      {13, 13, "KK"},
      {12, 12, "QQ"},
      {11, 11, "JJ"},
      {10, 10, "TT"},
      {9, 9, "Medium pair"},
      {7, 7, "Medium pair"},
      {6, 6, "Small pair"},
      {2, 2, "Small pair"},
      {14, 13, "AK"},
      {14, 12, "AQ"},
      {14, 11, "AJ"},
      {14, 10, "AT"},
      {14, 9, "A9"},
      {14, 8, "A8"},
      {14, 7, "Ace small"},
      {14, 2, "Ace small"},
      {13, 12, "KQ"},
      {13, 11, "KJ"},
      {13, 10, "Big connectors"},
      {13, 9, "Big connectors"},
      {13, 8, "Garbage"},
      {12, 11, "Big connectors"},
      {12, 10, "Big connectors"},
      {12, 9, "Garbage"},
      {11, 10, "Big connectors"},
      {11, 9, "Medium connectors"},
      {11, 8, "Garbage"},
      {10, 9, "Medium connectors"},
      {10, 8, "Medium connectors"},
      {10, 7, "Garbage"},
      {9, 8, "Medium connectors"},
      {9, 7, "Medium connectors"},
      {9, 6, "Garbage"},
      {8, 7, "Medium connectors"},
      {8, 6, "Medium connectors"},
      {8, 5, "Garbage"},
      {7, 6, "Small connectors"},
      {7, 5, "Small connectors"},
      {7, 4, "Garbage"},
      {6, 5, "Small connectors"},
      {6, 4, "Small connectors"},
      {6, 3, "Garbage"},
      {5, 4, "Small connectors"},
      {5, 3, "Garbage"},
      {4, 3, "Garbage"},
      {3, 2, "Garbage"},
  };
  // For a non-pair such as {13, 10}, seat 1 holds the King of Spades and Ten of Diamonds, and seat
  // 2 the King and Ten of Hearts; both must read "Big connectors".
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.r1) + "-" + std::to_string(c.r2));
    // Suits play no part: once offsuit, once suited.
    Deal(1, Card(c.r1, 4), Card(c.r2, c.r1 == c.r2 ? 1 : 2));
    // For a pair seat 2 gets suits 3 and 2, keeping the cards distinct; otherwise it gets suit 3
    // twice, the suited case.
    Deal(2, Card(c.r1, 3), Card(c.r2, c.r1 == c.r2 ? 2 : 3));
    ClassifyHoleCards();
    EXPECT_EQ(udtSeats[1].strStartingHandClass, c.handClass);
    EXPECT_EQ(udtSeats[2].strStartingHandClass, c.handClass);
  }
}

// Seat 2 has cards but is not in the hand, and seat 4 is dealt but lies past the three seats; both
// keep the empty class from the reset.
TEST_F(StartingHandClassesTest, SeatsNotDealtInAndBeyondTheTableKeepTheirClass) {
  udtEvent.lngSeatsPerTable = 3;
  Deal(1, Card(14, 1), Card(14, 2));
  udtSeats[2].lngHoleCards = {0, Card(13, 1), Card(13, 2)};
  Deal(4, Card(12, 1), Card(12, 2));
  ClassifyHoleCards();
  EXPECT_EQ(udtSeats[1].strStartingHandClass, "AA");
  EXPECT_EQ(udtSeats[2].strStartingHandClass, "");
  EXPECT_EQ(udtSeats[4].strStartingHandClass, "");
}

// Card 53 is past the deck, so the pass stops at seat 2 without throwing: seat 1 before it is
// already "AK", and seat 3, though dealt, stays empty.
TEST_F(StartingHandClassesTest, ABadCardNumberEndsThePassQuietly) {
  Deal(1, Card(14, 1), Card(13, 1));
  Deal(2, 53, Card(13, 2));
  Deal(3, Card(12, 1), Card(12, 2));
  EXPECT_NO_THROW(ClassifyHoleCards());
  EXPECT_EQ(udtSeats[1].strStartingHandClass, "AK");
  EXPECT_EQ(udtSeats[2].strStartingHandClass, "");
  EXPECT_EQ(udtSeats[3].strStartingHandClass, "");
}

// Eleven seats is past the ten the seat array is tested with; seat 10 is still classified before
// the pass stops, and nothing throws.
TEST_F(StartingHandClassesTest, ASeatCountBeyondTenEndsThePassQuietly) {
  udtEvent.lngSeatsPerTable = 11;
  Deal(10, Card(11, 1), Card(11, 2));
  EXPECT_NO_THROW(ClassifyHoleCards());
  EXPECT_EQ(udtSeats[10].strStartingHandClass, "JJ");
}

}  // namespace
}  // namespace velmora
