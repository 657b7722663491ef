/*
 * Tests the betting helpers GetPotPercentBet and GetAIRaiseSize against the table fixture. Each
 * case writes the pot, big blind and last raise into the hand and event records, scripts at most
 * one random draw, and checks the amount along with the fact that exactly the scripted draws were
 * used. The size words are tried at the lowest and highest draws, then raises lifted to three big
 * blinds or to the minimum, and the note written in GM mode when a lift happens.
 */
#include "core/bet_sizing.h"

#include <gtest/gtest.h>

#include "tests/evaluation/table_fixture.h"

namespace velmora {
namespace {

using BetSizingTest = TableFixture;

TEST_F(BetSizingTest, PotPercentBetsRoundUpToWholeBigBlinds) {
  struct Case {
    int32_t pot;
    int32_t percent;
    int32_t bigBlind;
    int32_t bet;
  };
  // Amounts round up to whole big blinds: 50% of 1,050 is 525, which becomes 600; 33% of 150 is
  // 49.5, which becomes 100; an empty pot still gives one big blind; and 75% of 999 is 749.25,
  // which becomes 800 at a big blind of 200.
  const Case cases[] = {
      {1000, 50, 100, 500},   {1050, 50, 100, 600}, {150, 33, 100, 100},
      {0, 50, 100, 100},      {700, 7, 49, 98},  // 7 % in doubles is a hair above 49 chips
      {2000, 100, 100, 2000}, {999, 75, 200, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.percent << "% of " << c.pot);
    udtHand.lngPot = c.pot;
    udtEvent.lngBigBlind = c.bigBlind;
    EXPECT_EQ(GetPotPercentBet(c.percent), c.bet);
  }
}

struct RaiseCase {
  SizeWord size;
  int32_t toCall;
  int32_t lastRaise;
  int32_t pot;
  double rnd;  // < 0: no random number drawn
  double amount;
};

void ExpectRaise(const RaiseCase& c, const char* personality) {
  SCOPED_TRACE("size " + std::to_string(static_cast<int>(c.size)) + " with rnd " +
               std::to_string(c.rnd));
  udtHand.lngLastRaiseSize = c.lastRaise;
  udtHand.lngPot = c.pot;
  udtTables[1].strPersonalities[4] = personality;
  // Clearing first keeps draws left over from an earlier case out of this one.
  ClearRndScript();
  if (c.rnd >= 0) ScriptRnd({c.rnd});
  EXPECT_EQ(GetAIRaiseSize(c.toCall, c.size), c.amount);
  // No draws left shows the call drew one number when one was scripted and none otherwise.
  EXPECT_EQ(ScriptedRndLeft(), 0u);
}

// Big blind 100, seat 4 acting; amounts well above three big blinds, so only the size counts.
TEST_F(BetSizingTest, EachSizeWordGivesItsRange) {
  udtHand.lngActingSeat = 4;
  // kPotSize on a pot of 1,200 and kOverbetPot on a pot of 1,400 both come out at 1,500, the call
  // of 500 plus the last raise of 1,000.
  const RaiseCase cases[] = {
      {SizeWord::kMinimum, 500, 1000, 3000, -1, 1500},
      {SizeWord::kStandard, 500, 1000, 3000, -1, 2500},
      {SizeWord::kSmall, 500, 1000, 3000, 0, 1700},
      {SizeWord::kSmall, 500, 1000, 3000, 0.999, 1900},
      {SizeWord::kMedium, 500, 1000, 3000, 0, 3000},
      {SizeWord::kMedium, 500, 1000, 3000, 0.999, 3400},
      {SizeWord::kLarge, 500, 1000, 3000, 0, 3700},
      {SizeWord::kLarge, 500, 1000, 3000, 0.999, 4700},
      {SizeWord::kTease, 500, 1000, 3000, 0, 1500},
      {SizeWord::kTease, 500, 1000, 3000, 0.999, 1800},
      {SizeWord::kTakeItHere, 500, 1000, 3000, 0, 4500},
      {SizeWord::kTakeItHere, 500, 1000, 3000, 0.999, 5400},
      {SizeWord::kSmallBluff, 500, 1000, 3000, 0, 2200},
      {SizeWord::kLittleBluff, 500, 1000, 3000, 0.999, 2900},
      {SizeWord::kMidsizeBluff, 500, 1000, 3000, 0, 2500},
      {SizeWord::kMediumBluff, 500, 1000, 3000, 0.999, 3400},
      {SizeWord::kBigBluff, 500, 1000, 3000, 0, 3500},
      {SizeWord::kLargeBluff, 500, 1000, 3000, 0.999, 4400},
      {SizeWord::kRandomSize, 500, 1000, 3000, 0, 1700},
      {SizeWord::kRandomRaise, 500, 1000, 3000, 0.999, 3900},
      {SizeWord::kPotSize, 500, 1000, 3000, -1, 3000},
      {SizeWord::kPotSize, 500, 1000, 1200, -1, 1500},
      {SizeWord::kOverbetPot, 500, 1000, 3000, 0, 3600},
      {SizeWord::kOverbetPot, 500, 1000, 3010, 0.1, 3010 + 23 * 3010 / 100.0},
      {SizeWord::kOverbetPot, 500, 1000, 1400, -1, 1500},
      {SizeWord::kKillDraws, 0, 300, 1050, -1, 800},
      {SizeWord::kKillDraws, 0, 300, 1000, -1, 700},
      {SizeWord::kKillDraws, 500, 1000, 1000, -1, 1500},
      {SizeWord::kAnyOtherWord, 500, 1000, 3000, 0, 2000},
      {SizeWord::kAnyOtherWord, 500, 1000, 3000, 0.999, 2400},
  };
  for (const RaiseCase& c : cases) ExpectRaise(c, "Tough");
}

// The edge cases with a big blind of 100 (150 for the kill-draws example).
TEST_F(BetSizingTest, RaisesAreLiftedToThreeBigBlindsAndTheMinimum) {
  udtHand.lngActingSeat = 4;
  // The minimum of 0 + 100 is lifted to three big blinds for Tough, while Dead Money keeps 100 in
  // the next line.
  ExpectRaise({SizeWord::kMinimum, 0, 100, 300, -1, 300}, "Tough");
  ExpectRaise({SizeWord::kMinimum, 0, 100, 300, -1, 100}, "Dead Money");
  ExpectRaise({SizeWord::kSmall, 400, 200, 1000, 0.999, 600}, "Dead Money");
  // Half a pot of 50 is below the 100 minimum, so the minimum is used.
  ExpectRaise({SizeWord::kPotSize, 0, 100, 50, -1, 100}, "Dead Money");
  udtEvent.lngBigBlind = 150;
  ExpectRaise({SizeWord::kKillDraws, 0, 150, 1000, -1, 750}, "Dead Money");
  // A call of 700 plus the last raise of 150 gives 850.
  ExpectRaise({SizeWord::kKillDraws, 700, 150, 1000, -1, 850}, "Dead Money");
}

TEST_F(BetSizingTest, TheThreeBigBlindLiftIsNoted) {
  // GM mode makes a lift leave a line in the running notes.
  booGMMode = true;
  udtHand.lngActingSeat = 4;
  frmTable->txtGMRunningNotes.Text.clear();
  ExpectRaise({SizeWord::kOverbetPot, 0, 20, 100, 0.1, 300}, "Aggressive");
  EXPECT_EQ(frmTable->txtGMRunningNotes.Text,
            "\r\nSeat 4: ADMIN: The raising function had to increase this tough player's raise "
            "from 123 to a minimum of 3bb so it didn't look Zezu Zoz (34022).\r\n");
  frmTable->txtGMRunningNotes.Text.clear();
  ExpectRaise({SizeWord::kMinimum, 0, 100, 300, -1, 300}, "Tough");
  // A 400 minimum is already above 300, so nothing is lifted and only the previous line's note is
  // expected.
  ExpectRaise({SizeWord::kMinimum, 0, 400, 300, -1, 400}, "Tough");
  EXPECT_EQ(frmTable->txtGMRunningNotes.Text,
            "\r\nSeat 4: ADMIN: The raising function had to increase this tough player's raise "
            "from 100 to a minimum of 3bb so it didn't look Zezu Zoz (34022).\r\n");
}

}  // namespace
}  // namespace velmora
