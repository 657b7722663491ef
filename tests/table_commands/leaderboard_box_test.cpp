/*
 * Tests the text of the leaderboard box and the mouse buttons on its frame. Each test sets seat
 * stacks, blinds and event counts straight into the fixture's records, then reads the text back
 * through Lines or Line. The text covers chips in play, average stack, the user's stack and share,
 * stack multiple of the big blind, the M factor and pot to stack. One test deals a real hand at a
 * second table, so the hand record belongs to another table while the M factor is read.
 */
#include "table/commands/leaderboard_box.h"

#include <gmock/gmock.h>

#include "core/developer_flags.h"
#include "core/preferences_state.h"
#include "engine/hand/deal_driver.h"
#include "tests/table_commands/commands_fixture.h"

namespace velmora {
namespace {

using ::testing::ElementsAreArray;
using ::testing::StartsWith;

class LeaderboardBox : public TableCommandsTest {
 protected:
  // Splits the box text on each CRLF. The text after the last separator is always pushed, so text
  // with no separator gives one line and a trailing separator gives an empty last element.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    const std::string text = LeaderboardDataText();
    size_t from = 0;
    for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2) {
      lines.push_back(text.substr(from, at - from));
    }
    lines.push_back(text.substr(from));
    return lines;
  }
  // The line number is 1-based. The at call throws for a number past the end, which fails the test
  // instead of reading out of range.
  std::string Line(size_t n) { return Lines().at(n - 1); }
};

TEST_F(LeaderboardBox, CashGameBetweenHandsCountsTheTable) {
  SeatEvent(6, "Cash Game");
  // Stacks are indexed by seat with element 0 unused. Seats 1 to 3 hold 3,000 in all, so the
  // average of the three is 1,000 and the user's 1,500 is 50.0% of the chips.
  udtTables[1].lngStacks = {0, 1500, 1000, 500, 0, 0, 0};
  // Emptying the names leaves only seats 1 to 3 occupied.
  udtTables[1].strPlayerNames[4] = udtTables[1].strPlayerNames[5] = udtTables[1].strPlayerNames[6] =
      "";
  udtHand.lngPlayersDealtIn = 3;
  EXPECT_THAT(Lines(), ElementsAreArray({" Chips in Play: $3,000", " Ave Chipstack: $1,000",
                                         " Your Chipstack: $1,500", " Overall Share: 50.0%",
                                         " ---------------------------------------",
                                         " Stack multiple of BB: 75.0x", " Stack 'M' factor: 50.0m",
                                         " Pot to Stack: ---"}));
}

// The "M" factor counts the antes of the user's own table. Between the hands of several tables
// the hand record holds the last table's hand (4 players here), yet the box counts the 9 that
// table 1 dealt in; while table 1 plays, and in a one-table event, the hand record is table
// 1's own.
TEST_F(LeaderboardBox, MFactorCountsThePlayersAtTheUsersTable) {
  SeatEvent(9);
  udtEvent.lngNumTables = 2;
  udtEvent.lngTotalPlayers = udtEvent.lngPlayersRemaining = 13;
  udtEvent.lngSmallBlind = 75;
  udtEvent.lngBigBlind = 150;
  udtEvent.lngAnte = 10;
  // The user cannot bust, so the window stays.
  udtTables[1].lngStacks[1] = 100'000;
  // Tables are indexed from 1, so growing the vector to 3 makes index 2 a second table.
  udtTables.resize(3);
  for (size_t seat = 1; seat <= 4; ++seat) {
    udtTables[2].strPlayerNames[seat] = "Other " + std::to_string(seat);
    udtTables[2].strPersonalities[seat] = "Aggressive";
    udtTables[2].lngStacks[seat] = 1500;
  }
  udtTables[2].lngButtonSeat = 1;
  udtPreferences.booShowDealAnimation = false;
  udtPreferences.booShowAllSidepotAction = false;
  // The AI plays the user's turns so the deal finishes without input. The flag is cleared straight
  // after so later reads see the normal setting.
  booUseAILogicForHumanPlay = true;
  frmTable_cmdDeal_Click();
  booUseAILogicForHumanPlay = false;
  ASSERT_TRUE(frmTable->cmdDeal.Enabled) << "the Deal ended normally";
  ASSERT_EQ(udtEvent.lngCurrentTable, 2);
  ASSERT_EQ(udtHand.lngPlayersDealtIn, 4);

  // Rounded to one decimal: 5,000 / 315 = 15.87, shown as 15.9m.
  udtTables[1].lngStacks[1] = 5000;
  EXPECT_EQ(Line(7), " Stack 'M' factor: 15.9m");  // 5,000 / (75 + 150 + 9 x 10)

  // An event resumed from a save has counted no hand of table 1 yet: its players with chips.
  udtEvent.lngHandsDealt += 1;
  // Seat 9 losing its chips leaves 8 players with chips: 5,000 / 305 = 16.39, shown as 16.4m.
  udtTables[1].lngStacks[9] = 0;
  EXPECT_EQ(Line(7), " Stack 'M' factor: 16.4m");  // 5,000 / (75 + 150 + 8 x 10)

  // With table 1 current, the hand record's own count of 6 is used: 5,000 / 285 = 17.54, shown as
  // 17.5m.
  udtEvent.lngCurrentTable = 1;
  udtHand.lngPlayersDealtIn = 6;
  EXPECT_EQ(Line(7), " Stack 'M' factor: 17.5m");  // 5,000 / (75 + 150 + 6 x 10)
}

TEST_F(LeaderboardBox, TournamentChipsInPlayAndAverage) {
  struct Case {
    bool rebuys, addOn;
    int32_t entrants, remaining;
    std::string chips, average;
  };
  // Twenty entrants give 30,000, or 1,500 each. Rebuys add 4 x 1,500 (3 AI plus 1 human) to make
  // 36,000, and add-ons add 5 x 1,500 more to make 43,500. The averages divide by those remaining:
  // 30,000 / 17 = 1,764.7, shown as 1,765.
  const std::vector<Case> cases = {
      {false, false, 20, 17, "30,000", "1,765"},
      {true, true, 20, 20, "43,500", "2,175"},
      {true, false, 20, 20, "36,000", "1,800"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chips);
    // Reset drops the form so SeatEvent seats each case on a fresh one.
    frmTable.Reset();
    SeatEvent(10);
    udtEvent.lngTotalPlayers = c.entrants;
    udtEvent.lngPlayersRemaining = c.remaining;
    udtEvent.booRebuysAllowed = c.rebuys;
    udtEvent.booAddOnAllowed = c.addOn;
    udtEvent.lngAIRebuys = 3;
    udtHumanProfile.lngHumanRebuys = 1;
    udtEvent.lngAIAddOns = 4;
    udtHumanProfile.lngHumanAddOns = 1;
    EXPECT_EQ(Line(1), " Chips in Play: " + c.chips);
    EXPECT_EQ(Line(2), " Ave Chipstack: " + c.average);
  }
}

TEST_F(LeaderboardBox, AverageHalvesGoToTheEvenNeighbour) {
  SeatEvent(6, "Survivor");
  // 5,001 / 2 = 2,500.5 goes to the even 2,500. On the next line, 5,003 / 2 = 2,501.5 goes to the
  // even 2,502.
  udtTables[1].lngStacks = {0, 2500, 2501, 0, 0, 0, 0};
  EXPECT_EQ(Line(2), " Ave Chipstack: $2,500");
  udtTables[1].lngStacks = {0, 2501, 2502, 0, 0, 0, 0};
  EXPECT_EQ(Line(2), " Ave Chipstack: $2,502");
}

TEST_F(LeaderboardBox, PotToStackDuringTheUsersHandAndWhileAllIn) {
  SeatEvent(6);
  udtEvent.booHandInProgress = true;
  udtHand.lngPot = 590;
  udtTables[1].lngStacks[1] = 4000;
  // 590 / 4,000 = 14.75%.
  EXPECT_EQ(Line(8), " Pot to Stack: 14.75%");
  udtTables[1].lngStacks[1] = 0;
  EXPECT_EQ(Line(8), " Pot to Stack: ---");
  // A zero stack prints as ".0x", without a leading zero.
  EXPECT_EQ(Line(6), " Stack multiple of BB: .0x");
  // Once another table is current, the hand is not the user's, so pot to stack shows "---" even
  // with a stack.
  udtEvent.lngCurrentTable = 2;
  udtTables[1].lngStacks[1] = 4000;
  EXPECT_EQ(Line(8), " Pot to Stack: ---");
}

TEST_F(LeaderboardBox, AHugeEventCountsPastTwoBillionChips) {
  SeatEvent(10);
  udtEvent.lngStartingChips = 1'000'000;
  udtEvent.lngTotalPlayers = 5000;
  udtEvent.lngPlayersRemaining = 5000;
  // 5,000 x 1,000,000 is larger than a 32-bit signed value can hold.
  EXPECT_EQ(Line(1), " Chips in Play: 5,000,000,000");
  // The seated stack is untouched by the new starting chips, so the share is 1,500 / 5,000,000,000
  // = 0.00003%.
  EXPECT_EQ(Line(4), " Overall Share: .00003%");
}

TEST_F(LeaderboardBox, LeftButtonShowsTheBoxRightButtonTheHelp) {
  TableForm& form = SeatEvent(6);
  // The right button hides the data box and shows the help at (30, 305). The left button below
  // shows the data at (5, 345). Releasing the left button hides and disables the data box again.
  form.fraLeaderboard.RaiseMouseDown(vbRightButton, 0, 1, 1);
  EXPECT_FALSE(form.txtLeaderboardData.Visible);
  EXPECT_TRUE(form.picHelpTextBox.Visible);
  EXPECT_EQ(form.picHelpTextBox.Left, 30);
  EXPECT_EQ(form.picHelpTextBox.Top, 305);
  EXPECT_THAT(form.txtHelpText.Text, StartsWith("In single table events, displays"));
  form.fraLeaderboard.RaiseMouseUp(vbRightButton, 0, 1, 1);

  form.fraLeaderboard.RaiseMouseDown(vbLeftButton, 0, 1, 1);
  EXPECT_FALSE(form.picHelpTextBox.Visible);
  const TextBox& box = form.txtLeaderboardData;
  EXPECT_TRUE(box.Visible && box.Enabled);
  EXPECT_EQ(box.Left, 5);
  EXPECT_EQ(box.Top, 345);
  EXPECT_THAT(box.Text, StartsWith(" Chips in Play: 9,000\r\n"));
  form.fraLeaderboard.RaiseMouseUp(vbLeftButton, 0, 1, 1);
  EXPECT_FALSE(box.Visible || box.Enabled);
}

}  // namespace
}  // namespace velmora
