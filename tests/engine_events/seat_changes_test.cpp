/*
 * Exercises the between-hands seat logic: cash-game departures, arrivals and top-ups, Survivor
 * refills and tournament table breaking, the last two reached through ManageSeatsBetweenHands.
 * Random choices come from a script of rolls queued with ScriptRnd and RndForRoll, so each case
 * fixes the roll the code draws, and ScriptedRndLeft shows whether a roll was drawn at all.
 * Results are read back from the fixture's seats, the nickname roster's in-use flags, the table
 * form's labels and the boxes shown; notices appear only when the matching preference is on.
 */
#include "engine/between_hands/seat_changes.h"

#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/lookup_state.h"
#include "core/preferences_state.h"
#include "table/model/frmTable.h"
#include "tests/engine_events/events_fixture.h"

namespace velmora {
namespace {

class SeatChangesTest : public EventsTest {
 protected:
  // The starting stack set here is the measure the departure and top-up bands are taken against.
  void SetUpCashGame(const std::vector<int32_t>& stacks, int32_t start) {
    udtEvent.strGameType = "Cash Game";
    udtEvent.lngStartingChips = start;
    SeatTable(stacks);
  }
  // Searches the roster from index 1; a return of 0 means the name was not found.
  int32_t RosterIndexOf(const std::string& name) const {
    for (size_t i = 1; i < udtNicknames.size(); ++i) {
      if (udtNicknames[i].strNickname == name) return static_cast<int32_t>(i);
    }
    return 0;
  }
};

TEST_F(SeatChangesTest, CashGamePlayersLeaveAfterLosingOrWinningEnough) {
  struct Case {
    const char* personality;
    int32_t stack;
    int32_t roll;
    bool leaves;
  };
  // 1,500 starting chips: a third is 500, a quarter 375, three times 4,500, eight 12,000.
  const Case cases[] = {
      {"Dead Money", 500, 1, false},    {"Dead Money", 499, 25, true},
      {"Dead Money", 499, 26, false},   {"Tough", 375, 1, false},
      {"Tough", 374, 25, true},         {"Aggressive", 1, 25, true},
      {"Tough", 12000, 1, false},       {"Tough", 12001, 25, true},
      {"Dead Money", 4500, 1, false},   {"Dead Money", 4501, 25, true},
      {"Aggressive", 12001, 26, false},
  };
  // By the cases: a losing player leaves below a third for Dead Money and below a quarter for
  // Tough, and a winning one above three times for Dead Money and eight times for Tough; once the
  // stack qualifies, a roll of 25 leaves and 26 stays.
  for (const Case& c : cases) {
    SetUpCashGame({1500, c.stack}, 1500);
    Personality(2) = c.personality;
    // Seat 2 takes roster entry 7's name, marked in use, so a departure can be seen handing it
    // back.
    Name(2) = udtNicknames[7].strNickname;
    udtNicknames[7].booInUse = true;
    // The script is cleared each pass, so a roll left undrawn by a stack that does not qualify
    // cannot leak into the next case.
    ClearRndScript();
    ScriptRnd({RndForRoll(c.roll)});
    CashGameDepartures();
    SCOPED_TRACE(std::string(c.personality) + " " + std::to_string(c.stack));
    // Roll 1 marks a stack that must not qualify: the roll is never drawn.
    EXPECT_EQ(ScriptedRndLeft(), c.roll == 1 ? 1u : 0u);
    EXPECT_EQ(Stack(2) == 0, c.leaves);
    EXPECT_EQ(Name(2).empty(), c.leaves);
    // A player who leaves gives the name back to the roster.
    EXPECT_EQ(udtNicknames[7].booInUse, !c.leaves);
  }
}

TEST_F(SeatChangesTest, DepartureNoticesNameThePlayerAndOnlyWhenWanted) {
  SetUpCashGame({1500, 100, 20000}, 1500);
  udtPreferences.booAdviseWhenSeatsFilled = true;
  // P2's 100 and P3's 20,000 both qualify; the rolls are drawn in order, a departure roll and then
  // a message roll for P2, then the same for P3.
  ScriptRnd({RndForRoll(25), RndForRoll(14), RndForRoll(10), RndForRoll(61)});
  CashGameDepartures();
  ASSERT_EQ(Shown().size(), 2u);
  EXPECT_EQ(Shown()[0].prompt, "P2 has cashed out to go eat.");
  EXPECT_EQ(Shown()[0].title, "Cardroom Manager");
  EXPECT_EQ(Shown()[1].prompt, "P3 has left the table.");
  // The departed seat's name label is hidden as well.
  EXPECT_FALSE(frmTable->lblPlayerName[2].Visible);

  // The earlier script was fully drawn, so the roll of 1 is the only one queued; with the computer
  // on seat 1 no notice appears, but P2 still leaves.
  SetUpCashGame({1500, 100}, 1500);
  booUseAILogicForHumanPlay = true;  // the computer plays seat 1: no cash-game notices
  ScriptRnd({RndForRoll(1)});
  CashGameDepartures();
  EXPECT_EQ(Shown().size(), 2u);
  EXPECT_EQ(Stack(2), 0);
}

TEST_F(SeatChangesTest, DepartureMessagesByRoll) {
  struct Case {
    bool won;
    int32_t roll;
    const char* text;
  };
  const Case cases[] = {
      {false, 1, "has disgustedly left the table."},
      {false, 8, "can't take anymore abuse. We have an available seat."},
      {false, 11, "has left the table, but promised to be back later."},
      {false, 28, "has had enough, and left to go watch a friend play."},
      {false, 29, "has cashed out."},
      {false, 60, "has cashed out."},
      {false, 61, "has left the table."},
      {true, 8, "called for security to get out of here safely."},
      {true, 26, "has taken your chips to go play in a Limit game."},
      {true, 60, "has cashed out while ahead."},
      {true, 100, "has left the table."},
  };
  // Neighbouring rows bracket each band: losing rolls 29 and 60 share one text and 61 starts the
  // next, while a win reads from its own texts.
  for (const Case& c : cases) EXPECT_STREQ(DepartureMessage(c.won, c.roll), c.text) << c.roll;
}

TEST_F(SeatChangesTest, TheWinBandOfALargeBuyInDoesNotOverflow) {
  // Eight times 300,000,000 passes the 32-bit range: the largest stack is still below it.
  SetUpCashGame({1000, 2147483647}, 300000000);
  ScriptRnd({RndForRoll(1)});
  CashGameDepartures();
  EXPECT_EQ(Stack(2), 2147483647);
  EXPECT_EQ(ScriptedRndLeft(), 1u);
}

TEST_F(SeatChangesTest, NewcomersFillEmptyChairs) {
  // Nobody at the table but the user: the first empty chair is filled whatever the roll.
  SetUpCashGame({1000, 0, 0}, 1000);
  udtPreferences.booAdviseWhenSeatsFilled = true;
  udtPreferences.booAlwaysDisplayAIPersonality = true;
  // A roll of 100 still fills seat 2, because the user sits alone.
  ScriptRnd({RndForRoll(100)});
  CashGameArrivals();
  EXPECT_EQ(Stack(2), 1000);
  EXPECT_FALSE(Name(2).empty());
  EXPECT_NE(Name(2), "P1");
  // The newcomer's name comes from the roster and is marked in use there.
  EXPECT_TRUE(udtNicknames[static_cast<size_t>(RosterIndexOf(Name(2)))].booInUse);
  // Cash-game labels show the stack in dollars, and the personality is visible because the
  // preference asks for it.
  EXPECT_EQ(frmTable->lblStackSize[2].Caption, "$1,000");
  EXPECT_EQ(frmTable->lblPlayerName[2].Caption, Name(2));
  EXPECT_TRUE(frmTable->lblPlayerPersonality[2].Visible);
  ASSERT_FALSE(Shown().empty());
  EXPECT_EQ(Shown()[0].prompt, "Please welcome " + Name(2) + " to the table,\r\nfilling Seat #2.");
  EXPECT_EQ(Shown()[0].title, "New Player");

  // With someone seated, an empty chair fills at a roll of 15 and stays empty at 16.
  for (const int32_t roll : {15, 16}) {
    // With seat 2 occupied, roll 15 fills seat 3 and roll 16 leaves it empty.
    SetUpCashGame({1000, 900, 0}, 1000);
    ClearRndScript();
    ScriptRnd({RndForRoll(roll)});
    CashGameArrivals();
    EXPECT_EQ(Stack(3), roll == 15 ? 1000 : 0) << roll;
  }
}

TEST_F(SeatChangesTest, ShortStacksBuyBackUpToTheStart) {
  struct Case {
    const char* personality;
    int32_t stack;
    int32_t roll;
    bool buys;
  };
  // 1,200 starting chips: a sixth is 200, a half 600, two thirds 800.
  const Case cases[] = {
      {"Dead Money", 199, 100, true}, {"Dead Money", 200, 100, false}, {"Dead Money", 799, 5, true},
      {"Tough", 599, 100, true},      {"Tough", 600, 6, false},        {"Tough", 600, 5, true},
      {"Aggressive", 799, 5, true},   {"Aggressive", 800, 5, false},
  };
  // By the cases at 1,200 starting chips: below a sixth for Dead Money or a half for Tough buys
  // whatever the roll; below two thirds buys on a roll of 5 but not 6, and Aggressive at 800 does
  // not buy.
  for (const Case& c : cases) {
    SetUpCashGame({1200, c.stack}, 1200);
    udtEvent.lngBuyIn = 1200;
    udtPreferences.booAdviseOnNPCChipPurchases = true;
    Personality(2) = c.personality;
    const size_t boxes = Shown().size();
    ClearRndScript();
    ScriptRnd({RndForRoll(c.roll)});
    CashGameTopUps();
    SCOPED_TRACE(std::string(c.personality) + " " + std::to_string(c.stack));
    EXPECT_EQ(Stack(2), c.buys ? 1200 : c.stack);
    EXPECT_EQ(udtEvent.lngBuyIn, 1200);  // the user's buy-in is not the computer's
    if (c.buys) {
      ASSERT_EQ(Shown().size(), boxes + 1);
      // The top-up brings the stack to the starting 1,200, and the notice names the difference.
      EXPECT_EQ(Shown().back().prompt, "P2 has bought in for an additional $" +
                                           Format(1200 - c.stack, "###,###,###,##0") +
                                           " in chips.");
      EXPECT_EQ(Shown().back().title, "Cashier");
    }
  }
}

TEST_F(SeatChangesTest, SurvivorRefillsEveryEmptyChairWithTheAverage) {
  udtEvent.strGameType = "Survivor";
  // Three players on ten chairs leave seven empty, and every one is filled with the same stack.
  SeatTable({1500, 2000, 3001, 0, 0, 0, 0, 0, 0, 0});
  udtPreferences.booAdviseWhenSeatsFilled = true;
  booUseAILogicForHumanPlay = true;  // Survivor's notice does not look at it
  ManageSeatsBetweenHands();
  for (int32_t seat = 4; seat <= 10; ++seat) {
    EXPECT_EQ(Stack(seat), 2165) << seat;
    EXPECT_EQ(frmTable->lblStackSize[seat].Caption, "2,165");
  }
  EXPECT_EQ(Stack(1), 1500);
  // One welcome per filled chair, seven in all, shown even though the computer plays seat 1.
  ASSERT_EQ(Shown().size(), 7u);
  EXPECT_EQ(Shown()[0].prompt,
            "Please welcome " + Name(4) + " to the table. He\r\nwill be filling Seat #4.");

  // A full table is left alone.
  const std::string fourth = Name(4);
  // With no chair empty, the second call changes nothing.
  ManageSeatsBetweenHands();
  EXPECT_EQ(Name(4), fourth);
}

TEST_F(SeatChangesTest, SurvivorRefillPastTheChipCeilingIsCapped) {
  udtEvent.strGameType = "Survivor";
  // Three stacks near the top of the 32-bit range: the sum alone passes it.
  SeatTable({2000000000, 2000000000, 50000000, 0, 0, 0, 0, 0, 0, 0});
  frmTable->lblFirstPlaceName.Caption = "P1";
  frmTable->lblFirstPlaceName.ToolTipText = "Tough";
  // Instead of refilling past the ceiling, an Event Director box appears: each 2,000,000,000 stack
  // is cut to 100,000,000, the 50,000,000 stack stays, and the empty chairs get 100,000,000.
  ManageSeatsBetweenHands();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].title, "Event Director");
  EXPECT_EQ(Shown()[0].prompt.substr(0, 81),
            "Replacing fallen player(s) will exceed the maximum number of chips the House is\r\n");
  EXPECT_EQ(Stack(1), 100000000);
  EXPECT_EQ(Stack(2), 100000000);
  EXPECT_EQ(Stack(3), 50000000);
  for (int32_t seat = 4; seat <= 10; ++seat) EXPECT_EQ(Stack(seat), 100000000);
  // The first-place label is cleared along with the stack changes.
  EXPECT_EQ(frmTable->lblFirstPlaceName.Caption, "");
  EXPECT_EQ(frmTable->lblFirstPlaceName.ToolTipText, "");
}

TEST_F(SeatChangesTest, SurplusTournamentTablesBreakIntoTheFirstTables) {
  udtEvent.strGameType = "Tournament";
  // 24 players on four tables of ten chairs fit in three, so table 4 is broken.
  SeatTable({1000, 1000, 1000, 1000, 1000, 0, 0, 0, 0, 0}, 1);
  SeatTable({1000, 1000, 1000, 1000, 1000, 1000, 0, 0, 0, 0}, 2);
  SeatTable({1000, 1000, 1000, 1000, 1000, 1000, 0, 0, 0, 0}, 3);
  SeatTable({0, 1000, 1000, 1000, 1000, 1000, 1000, 0, 0, 1000}, 4);
  udtEvent.lngPlayersRemaining = 24;
  ManageSeatsBetweenHands();
  EXPECT_EQ(udtEvent.lngNumTables, 3);
  // Table 4's players, lowest seat first, fill table 1's chairs, then table 2's.
  EXPECT_EQ(Name(6, 1), "T4-2");
  EXPECT_EQ(Name(10, 1), "T4-6");
  EXPECT_EQ(Name(7, 2), "T4-7");
  EXPECT_EQ(Name(8, 2), "T4-10");
  // A moved player keeps his stack.
  EXPECT_EQ(Stack(8, 2), 1000);
  EXPECT_EQ(Name(9, 2), "");
  // Table 3 takes nobody: table 4's seven players fill table 1's five empty chairs and two of
  // table 2's four.
  EXPECT_EQ(Name(7, 3), "");
  for (int32_t seat = 1; seat <= 10; ++seat) EXPECT_EQ(Stack(seat, 4), 0);
  // The form shows table 1, so its label for the newly filled seat 6 shows the carried stack.
  EXPECT_EQ(frmTable->lblStackSize[6].Caption, "1,000");
  EXPECT_TRUE(Shown().empty());  // no notices wanted, and not yet the final table
}

TEST_F(SeatChangesTest, TheFinalTableIsAnnouncedAndEveryoneMovesToTableOne) {
  udtEvent.strGameType = "Tournament";
  // Four players on two tables make the final table: table 2's players take table 1's empty chairs
  // in order, T2-2 to seat 2 and the 3,000 stack to seat 4.
  SeatTable({1000, 0, 1000, 0, 0, 0}, 1);
  SeatTable({0, 1000, 0, 0, 0, 3000}, 2);
  udtEvent.lngPlayersRemaining = 4;
  ManageSeatsBetweenHands();
  EXPECT_EQ(udtEvent.lngNumTables, 1);
  ASSERT_EQ(Shown().size(), 3u);
  EXPECT_EQ(Shown()[0].prompt, "Congratulations, you made the final table!");
  EXPECT_EQ(Shown()[0].title, "Tournament Director");
  EXPECT_EQ(Shown()[1].prompt,
            "Please welcome T2-2 to the table.\r\nHe/she will be filling Seat #2.");
  EXPECT_EQ(Stack(4), 3000);

  // One table in play: nothing happens.
  ManageSeatsBetweenHands();
  // With one table left, a second call shows nothing new.
  EXPECT_EQ(Shown().size(), 3u);
}

TEST_F(SeatChangesTest, ARebalanceWithNoTableToBreakOnlyClearsTheFlag) {
  udtEvent.strGameType = "Tournament";
  // Five players on four-seat tables: table 1's three empty chairs cannot hold table 2's four
  // players, so no table breaks and only the rebalance flag is cleared.
  SeatTable({1000, 0, 0, 0}, 1);
  SeatTable({1000, 1000, 1000, 1000}, 2);
  udtEvent.lngPlayersRemaining = 5;
  udtEvent.booRebalanceTables = true;
  ManageSeatsBetweenHands();
  EXPECT_FALSE(udtEvent.booRebalanceTables);
  EXPECT_EQ(udtEvent.lngNumTables, 2);
  EXPECT_EQ(Stack(2, 1), 0);
}

TEST_F(SeatChangesTest, ASitAndGoChangesNothing) {
  udtEvent.strGameType = "Sit and Go";
  SeatTable({1000, 0, 1000});
  // No seat changes and no roll is drawn.
  ManageSeatsBetweenHands();
  EXPECT_EQ(Stack(2), 0);
  EXPECT_EQ(ScriptedRndLeft(), 0u);
}

}  // namespace
}  // namespace velmora
