/*
 * Checks BuildPayoutSchedule, which reads udtEvent.lngTotalPlayers and fills
 * udtEvent.lngPlacesPaid and udtEvent.dblPayoutFractions. That vector is indexed by place, with an
 * unused 0.0 at index 0. The fixture resets the global game state around each test, and BuildFor
 * sets the entrant count and rebuilds. Tables of brackets and of single shares pin the places
 * paid, the exact share sums and chosen individual values. Other tests cover tiny and negative
 * fields, fields past the largest bracket, non-rising shares and the replacement of an earlier
 * schedule.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/game_state.h"
#include "payouts/payouts.h"

namespace velmora {
namespace {

class PayoutScheduleTest : public ::testing::Test {
 protected:
  // The schedule lives in global state, so resetting on both sides keeps one test's schedule out
  // of the next and out of other suites.
  void SetUp() override { ResetGameState(); }
  void TearDown() override { ResetGameState(); }

  // Only the entrant count is set; every other udtEvent field keeps whatever the test or the last
  // reset left.
  static void BuildFor(int32_t entrants) {
    udtEvent.lngTotalPlayers = entrants;
    BuildPayoutSchedule();
  }
};

// A share in hundred-thousandths, the finest unit the table uses; -1 when the share is not
// exactly a decimal of five places.
int64_t InHundredThousandths(double share) {
  // Rounds to the nearest unit, then converts back and compares exactly. For example 0.035 gives
  // 3500 and round-trips, while 0.000001 gives 0 units, does not round-trip and returns -1. A
  // share of 0.0 returns 0, which the caller's EXPECT_GT rejects.
  const int64_t units = std::llround(share * 100000.0);
  return static_cast<double>(units) / 100000.0 == share ? units : -1;
}

// Both entrant bounds are inclusive. The sum is pinned as the schedule builds it, not as a whole:
// 1000 to 1249 entrants add up to 1.005 and 2000 to 2250 to 0.9972.
struct BracketCase {
  int32_t lowestEntrants;
  int32_t highestEntrants;
  int32_t placesPaid;
  int64_t sumInHundredThousandths;
};

// Every bracket at both of its bounds, with the places paid and the sum of the shares.
const BracketCase kBrackets[] = {
    {1, 5, 1, 100000},         {6, 9, 2, 100000},         {10, 19, 3, 100000},
    {20, 29, 4, 100000},       {30, 49, 5, 100000},       {50, 99, 8, 100000},
    {100, 149, 12, 100000},    {150, 199, 18, 100000},    {200, 299, 25, 100000},
    {300, 399, 35, 100000},    {400, 499, 45, 100000},    {500, 749, 60, 100000},
    {750, 999, 80, 100000},    {1000, 1249, 100, 100500}, {1250, 1499, 120, 100030},
    {1500, 1749, 150, 100030}, {1750, 1999, 180, 100130}, {2000, 2250, 225, 99720},
    {2251, 2500, 250, 99720},  {2501, 3000, 300, 99800},  {3001, 3500, 350, 99800},
    {3501, 4000, 400, 99800},  {4001, 4500, 450, 99800},  {4501, 5000, 500, 99800},
};

TEST_F(PayoutScheduleTest, EveryBracketPaysItsPlacesWithSharesAddingUpToItsSum) {
  for (const BracketCase& bracket : kBrackets) {
    for (int32_t entrants : {bracket.lowestEntrants, bracket.highestEntrants}) {
      SCOPED_TRACE(entrants);
      BuildFor(entrants);
      ASSERT_EQ(udtEvent.lngPlacesPaid, bracket.placesPaid);
      // Size is places paid plus one because index 0 holds no place.
      ASSERT_EQ(udtEvent.dblPayoutFractions.size(), static_cast<size_t>(bracket.placesPaid) + 1);
      EXPECT_EQ(udtEvent.dblPayoutFractions[0], 0.0);
      int64_t exactSum = 0;
      double sum = 0.0;
      for (int32_t place = 1; place <= bracket.placesPaid; ++place) {
        const double share = udtEvent.dblPayoutFractions[place];
        const int64_t units = InHundredThousandths(share);
        EXPECT_GT(units, 0) << "place " << place << " share " << share;
        exactSum += units;
        sum += share;
      }
      // The sum is compared in integer units so it is exact; the double sum below must also agree
      // to within 1e-12.
      EXPECT_EQ(exactSum, bracket.sumInHundredThousandths);
      EXPECT_NEAR(sum, static_cast<double>(bracket.sumInHundredThousandths) / 100000.0, 1e-12);
    }
  }
}

// Zero and negative counts take the smallest bracket: one place holding the whole pool.
TEST_F(PayoutScheduleTest, CountsUpToFiveIncludingNoneAndNegativePayOnePlace) {
  for (int32_t entrants : {0, -3, 1, 5}) {
    BuildFor(entrants);
    EXPECT_EQ(udtEvent.lngPlacesPaid, 1) << entrants;
    EXPECT_EQ(udtEvent.dblPayoutFractions, (std::vector<double>{0.0, 1.0})) << entrants;
  }
}

// Every place from firstPlace to lastPlace inclusive must hold share exactly.
struct ShareCase {
  int32_t entrants;
  int32_t firstPlace;
  int32_t lastPlace;
  double share;
};

// The shares a slip of transcription would most likely break: odd runs, rises, single
// places that differ from their neighbours and the bracket columns that stand apart.
const ShareCase kShares[] = {
    {6, 1, 1, 0.75},           {6, 2, 2, 0.25},          {10, 1, 1, 0.5},
    {10, 2, 2, 0.3},           {10, 3, 3, 0.2},          {100, 1, 1, 0.28},
    {100, 8, 8, 0.035},        {100, 11, 12, 0.02},      {150, 14, 14, 0.016},
    {150, 15, 15, 0.015},      {150, 16, 18, 0.013},     {300, 26, 26, 0.009},
    {300, 29, 30, 0.0075},     {300, 31, 35, 0.007},     {500, 25, 29, 0.005},
    {500, 30, 30, 0.006},      {500, 31, 40, 0.005},     {1000, 8, 10, 0.02},
    {1000, 81, 100, 0.0015},   {1250, 81, 101, 0.0015},  {1250, 102, 120, 0.0012},
    {1500, 81, 101, 0.0015},   {1500, 102, 120, 0.0012}, {1750, 10, 10, 0.0125},
    {1750, 81, 101, 0.0015},   {1750, 102, 120, 0.0012}, {1750, 151, 170, 0.00085},
    {1750, 171, 180, 0.00075}, {2000, 16, 19, 0.0068},   {2000, 20, 20, 0.006},
    {2500, 19, 19, 0.0068},    {2500, 20, 20, 0.006},    {2501, 19, 19, 0.006},
    {2501, 20, 20, 0.005},     {5000, 19, 19, 0.006},    {5000, 20, 20, 0.005},
    {2000, 101, 125, 0.002},   {2000, 126, 150, 0.0016}, {3000, 3, 3, 0.06},
    {3001, 3, 3, 0.0625},      {3501, 3, 3, 0.06},       {3001, 251, 300, 0.00065},
    {3001, 301, 350, 0.00055}, {4000, 251, 300, 0.0006}, {4000, 301, 350, 0.0005},
    {4001, 76, 100, 0.0024},   {4501, 76, 100, 0.0021},  {4501, 500, 500, 0.00035},
};

TEST_F(PayoutScheduleTest, PlacesReceiveTheirListedShares) {
  for (const ShareCase& c : kShares) {
    BuildFor(c.entrants);
    for (int32_t place = c.firstPlace; place <= c.lastPlace; ++place) {
      // EXPECT_EQ on doubles, so the built value must be the very double the literal names, not
      // merely close to it.
      EXPECT_EQ(udtEvent.dblPayoutFractions[place], c.share)
          << c.entrants << " entrants, place " << place;
    }
  }
}

// Shares may stay level across places but must never go up with a lower finish.
TEST_F(PayoutScheduleTest, LargeFieldSharesNeverRiseFromOnePlaceToTheNext) {
  for (int32_t entrants : {2000, 2251, 2501, 3001, 3501, 4001, 4501}) {
    BuildFor(entrants);
    for (int32_t place = 2; place <= udtEvent.lngPlacesPaid; ++place) {
      EXPECT_LE(udtEvent.dblPayoutFractions[place], udtEvent.dblPayoutFractions[place - 1])
          << entrants << " entrants, place " << place;
    }
  }
}

// Building for 100 between runs proves that the large build overwrites the whole vector instead of
// leaving parts of the earlier schedule.
TEST_F(PayoutScheduleTest, FieldsBeyondTheLargestBracketPayAsTheLargestBracket) {
  BuildFor(5000);
  const std::vector<double> largest = udtEvent.dblPayoutFractions;
  for (int32_t entrants : {5001, 100000}) {
    BuildFor(100);  // an earlier event's schedule must not survive
    BuildFor(entrants);
    EXPECT_EQ(udtEvent.lngPlacesPaid, 500) << entrants;
    EXPECT_EQ(udtEvent.dblPayoutFractions, largest) << entrants;
  }
}

// The 13-element vector from 100 entrants must shrink to 3, not keep its tail.
TEST_F(PayoutScheduleTest, ASmallerScheduleReplacesALargerOneWhole) {
  BuildFor(100);
  BuildFor(6);
  EXPECT_EQ(udtEvent.lngPlacesPaid, 2);
  EXPECT_EQ(udtEvent.dblPayoutFractions, (std::vector<double>{0.0, 0.75, 0.25}));
}

}  // namespace
}  // namespace velmora
