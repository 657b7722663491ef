/*
 * Checks GetPrizeForPlace. It takes the schedule BuildPayoutSchedule left in udtEvent, the buy-in,
 * the rebuy and add-on counts of the AI players (udtEvent) and of the human (udtHumanProfile), and
 * the human's finish place, and returns the pool times that place's share. Each case starts from a
 * reset, builds the schedule from the entrant count and then sets the money fields. Other tests
 * cover fields past the largest bracket, events with no paid place, and a schedule too short for
 * its places, which must raise an error.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core/game_state.h"
#include "payouts/payouts.h"
#include "platform/runtime.h"

namespace velmora {
namespace {

class PrizeForPlaceTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameState(); }
  void TearDown() override { ResetGameState(); }
};

struct PrizeCase {
  const char* name;
  int32_t entrants;
  int32_t buyIn;
  bool rebuysAllowed;
  int32_t aiRebuys;
  int32_t humanRebuys;
  bool addOnAllowed;
  int32_t aiAddOns;
  int32_t humanAddOns;
  int32_t place;
  // The expected prize, compared exactly.
  double prize;
};

// 100 at 10 is a pool of 1,000 over 12 places; 50 at 20 with 32 rebuys and 26 add-ons is a
// pool of 2,160 over 8 places; 151 at 3 a pool of 453 over 18 places.
const PrizeCase kPrizes[] = {
    {"winner of a plain field", 100, 10, false, 0, 0, false, 0, 0, 1, 280},
    {"middle place", 100, 10, false, 0, 0, false, 0, 0, 8, 35},
    {"last paid place", 100, 10, false, 0, 0, false, 0, 0, 12, 20},
    {"first place out of the money", 100, 10, false, 0, 0, false, 0, 0, 13, 0},
    {"no place", 100, 10, false, 0, 0, false, 0, 0, 0, 0},
    {"negative place", 100, 10, false, 0, 0, false, 0, 0, -1, 0},
    {"rebuys and add-ons raise the pool", 50, 20, true, 30, 2, true, 25, 1, 1, 756},
    {"rounded to the cent, not a hair above", 50, 20, true, 30, 2, true, 25, 1, 5, 151.2},
    {"last paid place with rebuys", 50, 20, true, 30, 2, true, 25, 1, 8, 86.4},
    {"rebuys not allowed count nothing", 50, 20, false, 30, 2, true, 25, 1, 1, 532},
    {"add-ons not allowed count nothing", 50, 20, true, 30, 2, false, 25, 1, 1, 574},
    {"half cent rounds up", 151, 3, false, 0, 0, false, 0, 0, 14, 7.25},
    {"freeroll", 100, 0, false, 0, 0, false, 0, 0, 1, 0},
    {"pool beyond 32 bits", 5000, 1000000, false, 0, 0, false, 0, 0, 1, 600000000},
    {"last place of the largest field", 5000, 1000000, false, 0, 0, false, 0, 0, 500, 1750000},
    {"rebuys beyond 32 bits", 5000, 1000000, true, 3000, 0, false, 0, 0, 1, 960000000},
};

TEST_F(PrizeForPlaceTest, PrizeIsThePoolTimesThePlacesShareInCents) {
  for (const PrizeCase& c : kPrizes) {
    SCOPED_TRACE(c.name);
    // Reset per case so a case that leaves rebuys or add-on counts unset does not inherit the
    // previous case's.
    ResetGameState();
    udtEvent.lngTotalPlayers = c.entrants;
    BuildPayoutSchedule();
    udtEvent.lngBuyIn = c.buyIn;
    udtEvent.booRebuysAllowed = c.rebuysAllowed;
    udtEvent.lngAIRebuys = c.aiRebuys;
    udtHumanProfile.lngHumanRebuys = c.humanRebuys;
    udtEvent.booAddOnAllowed = c.addOnAllowed;
    udtEvent.lngAIAddOns = c.aiAddOns;
    udtHumanProfile.lngHumanAddOns = c.humanAddOns;
    udtEvent.lngHumanFinishPlace = c.place;
    EXPECT_EQ(GetPrizeForPlace(), c.prize);
  }
}

// The 6,000-entrant build must replace the 10-entrant schedule entirely; the pool is 6,000 x 10 =
// 60,000.
TEST_F(PrizeForPlaceTest, AFieldBeyondTheLargestBracketWinsItsPrizeNotAnEarlierEventsShare) {
  udtEvent.lngTotalPlayers = 10;
  BuildPayoutSchedule();
  udtEvent.lngTotalPlayers = 6000;
  BuildPayoutSchedule();
  udtEvent.lngBuyIn = 10;
  udtEvent.lngHumanFinishPlace = 1;
  EXPECT_EQ(GetPrizeForPlace(), 7200);  // 60,000 x 0.12
  udtEvent.lngHumanFinishPlace = 400;
  EXPECT_EQ(GetPrizeForPlace(), 27);  // 60,000 x 0.00045
}

// With no paid place and only the index-0 entry, place 1 lies past the paid range and wins 0.
TEST_F(PrizeForPlaceTest, EventsWithoutPaidPlacesWinNothing) {
  udtEvent.lngPlacesPaid = 0;
  udtEvent.dblPayoutFractions = {0.0};
  udtEvent.lngTotalPlayers = 10;
  udtEvent.lngBuyIn = 100;
  udtEvent.lngHumanFinishPlace = 1;
  EXPECT_EQ(GetPrizeForPlace(), 0.0);
}

// Eight places are paid but the vector holds no entry or only index 0, so reading place 1 must
// throw RuntimeError with errSubscriptOutOfRange. ADD_FAILURE records a return without an error.
TEST_F(PrizeForPlaceTest, APaidPlaceWithoutAShareIsAnErrorNotAZeroPrize) {
  udtEvent.lngTotalPlayers = 60;
  udtEvent.lngBuyIn = 10;
  udtEvent.lngPlacesPaid = 8;
  udtEvent.lngHumanFinishPlace = 1;
  for (size_t elements : {size_t{0}, size_t{1}}) {
    udtEvent.dblPayoutFractions.assign(elements, 0.0);
    try {
      GetPrizeForPlace();
      ADD_FAILURE() << "no error with " << elements << " elements";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.Number(), errSubscriptOutOfRange);
    }
  }
}

}  // namespace
}  // namespace velmora
