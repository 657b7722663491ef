/*
 * Drives HandleHumanOutcome, the step that decides what happens when seat 1 is busted or left
 * alone, through each event type, and checks the boxes, cheque, sounds, table grid and history
 * rows it leaves behind. Each test sets the shared udtEvent, udtHumanProfile and udtPreferences
 * globals, seats a table through the fixture, queues answers for the boxes it expects, then calls
 * HandleHumanOutcome once per situation. The fixture keeps shown boxes, cashed cheques and history
 * rows across calls within a test, so the looping tests compare against counts taken just before
 * each call.
 */
#include "engine/event_end/human_outcome.h"

#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/preferences_state.h"
#include "payouts/payouts.h"
#include "table/model/frmTable.h"
#include "tests/engine_events/events_fixture.h"

namespace velmora {
namespace {

class HumanOutcomeTest : public EventsTest {
 protected:
  // The event fields are set before BuildPayoutSchedule so the schedule it builds reflects this
  // type, field and buy-in; starting chips are fixed at 1,000 so a rebuy's stack is known.
  void SetUpPrizeEvent(const char* type, int32_t entrants, int32_t buyIn) {
    udtEvent.strGameType = type;
    udtEvent.lngTotalPlayers = entrants;
    udtEvent.lngBuyIn = buyIn;
    udtEvent.lngStartingChips = 1000;
    BuildPayoutSchedule();
  }
};

TEST_F(HumanOutcomeTest, AWonTournamentPaysFirstPrizeWithTheCheque) {
  SetUpPrizeEvent("Tournament", 10, 100);
  // Seat 1 holding chips while lngPlayersRemaining is 1 is the win case; the empty chairs leave no
  // opponent.
  SeatTable({10000, 0, 0});
  udtEvent.lngPlayersRemaining = 1;
  HandleHumanOutcome();
  EXPECT_TRUE(udtEvent.booLeaveTable);
  EXPECT_EQ(udtEvent.lngHumanFinishPlace, 1);
  // GetPrizeForPlace is read after the handler has set the finish place to 1, so both sides price
  // the same place.
  EXPECT_DOUBLE_EQ(udtEvent.dblHumanPrizeMoney, GetPrizeForPlace());
  EXPECT_GT(udtEvent.dblHumanPrizeMoney, 0);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].prompt, "You won the tournament, and a cash prize of " +
                                   Format(udtEvent.dblHumanPrizeMoney, "$###,###,###,##0.00") +
                                   "!");
  EXPECT_EQ(chequesShown_, 1);
  EXPECT_TRUE(Played("LETSPLAYGAMEBEEP"));
  EXPECT_EQ(HistoryRows("History-Tournament"), 1);
  EXPECT_EQ(LastHistoryField("History-Tournament", "Finish"), "1");
}

TEST_F(HumanOutcomeTest, AFreerollWinHasNoPrizeButACheque) {
  SetUpPrizeEvent("Sit and Go", 10, 0);
  SeatTable({10000, 0});
  udtEvent.lngPlayersRemaining = 1;
  HandleHumanOutcome();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].prompt,
            "You won the Sit and Go! Unfortunately, since it's a Freeroll there is no cash prize.");
  EXPECT_EQ(chequesShown_, 1);
  EXPECT_EQ(chequeAmount_, "Freeroll");
  EXPECT_EQ(chequeMemo_, "*** For placing 1st overall in 'Sit and Go' play.");
  // A freeroll still writes its history row, with the prize stored as 0.00.
  EXPECT_EQ(LastHistoryField("History-SitAndGo", "PrizeMoneyWon"), "0.00");
}

TEST_F(HumanOutcomeTest, ASitAndGoBustInOrOutOfTheMoney) {
  for (const int32_t place : {3, 4}) {
    SetUpPrizeEvent("Sit and Go", 10, 50);
    // With 10 entrants a Sit and Go pays three places, so #3 is the last paid finish and #4 the
    // first unpaid one.
    ASSERT_EQ(udtEvent.lngPlacesPaid, 3);
    SeatTable({0, 5000, 5000});
    udtEvent.lngPlayersRemaining = 2;
    udtEvent.lngHumanFinishPlace = place;
    udtEvent.dblHumanPrizeMoney = 0;
    udtEvent.booLeaveTable = false;
    // Boxes and cheques accumulate over the loop, so each pass compares against counts taken just
    // before its call.
    const size_t boxes = Shown().size();
    const int32_t cheques = chequesShown_;
    HandleHumanOutcome();
    EXPECT_TRUE(udtEvent.booLeaveTable);
    ASSERT_EQ(Shown().size(), boxes + 1);
    if (place == 3) {
      EXPECT_GT(udtEvent.dblHumanPrizeMoney, 0);
      EXPECT_EQ(Shown().back().prompt,
                "You've been busted from your Sit and Go! You finished at #3 overall (in the "
                "money). Congratulations, and well played!");
      EXPECT_EQ(chequesShown_, cheques + 1);
      EXPECT_EQ(chequeMemo_, "*** For finishing in the money at #3 overall.");
    } else {
      EXPECT_EQ(udtEvent.dblHumanPrizeMoney, 0);
      EXPECT_EQ(Shown().back().prompt,
                "You've been busted! You finished at #4 overall. Thanks for playing.");
      EXPECT_EQ(chequesShown_, cheques);
      EXPECT_EQ(LastHistoryField("History-SitAndGo", "PrizeMoneyWon"), "0.00");
    }
    EXPECT_EQ(LastHistoryField("History-SitAndGo", "Finish"), std::to_string(place));
  }
  // One history row per bust, one from each pass.
  EXPECT_EQ(HistoryRows("History-SitAndGo"), 2);
}

TEST_F(HumanOutcomeTest, ARebuyIsOfferedUpToHandSixtyAndNotAtSixtyOne) {
  // Hand 60 is the last at which the rebuy box appears; at 61 the bust message is shown instead.
  for (const int32_t hand : {60, 61}) {
    SetUpPrizeEvent("Tournament", 100, 10);
    udtEvent.booRebuysAllowed = true;
    udtEvent.lngHandsDealt = hand;
    udtEvent.booLeaveTable = false;
    udtHumanProfile.lngHumanRebuys = 2;
    SeatTable({0, 5000, 5000});
    udtEvent.lngPlayersRemaining = 60;
    udtEvent.lngHumanFinishPlace = 61;
    const size_t boxes = Shown().size();
    Answer(vbYes);
    HandleHumanOutcome();
    if (hand == 60) {
      ASSERT_EQ(Shown().size(), boxes + 1);
      EXPECT_EQ(Shown().back().title, "Cashier Rebuy");
      EXPECT_EQ(Shown().back().buttons, vbYesNoCancel);
      EXPECT_EQ(Shown().back().prompt,
                "Would you like to Rebuy back into the Tournament? For record keeping purposes "
                "any\r\nadditional cost will be added to your original entry fee. You have made "
                "(2) rebuy(s) to this point.");
      // Accepting restores the 1,000 starting chips, counts a third rebuy, clears the finish place
      // and puts the user back among the remaining players, with no history row written.
      EXPECT_EQ(Stack(1), 1000);
      EXPECT_EQ(udtHumanProfile.lngHumanRebuys, 3);
      EXPECT_EQ(udtEvent.lngHumanFinishPlace, 0);
      EXPECT_EQ(udtEvent.lngPlayersRemaining, 61);  // back in the field for a later bust
      EXPECT_FALSE(udtEvent.booLeaveTable);
      EXPECT_EQ(HistoryRows("History-Tournament"), 0);
    } else {
      EXPECT_EQ(Shown()[boxes].prompt,
                "You've been busted! You finished at #61 overall. Thanks for playing.");
      EXPECT_TRUE(udtEvent.booLeaveTable);
      // Without the offer, the row keeps the two earlier rebuys and the hand count at the bust.
      EXPECT_EQ(LastHistoryField("History-Tournament", "Rebuys"), "2");
      EXPECT_EQ(LastHistoryField("History-Tournament", "LengthInHands"), "61");
    }
  }
}

TEST_F(HumanOutcomeTest, ARebuyRefusedOrCancelledEndsTheTournament) {
  // No and Cancel both decline: the stack stays empty and each pass writes its own history row.
  for (const VbMsgBoxResult answer : {vbNo, vbCancel}) {
    SetUpPrizeEvent("Tournament", 100, 10);
    udtEvent.booRebuysAllowed = true;
    udtEvent.lngHandsDealt = 12;
    udtEvent.booLeaveTable = false;
    SeatTable({0, 5000});
    udtEvent.lngPlayersRemaining = 80;
    udtEvent.lngHumanFinishPlace = 81;
    Answer(answer);
    HandleHumanOutcome();
    EXPECT_TRUE(udtEvent.booLeaveTable);
    EXPECT_EQ(Stack(1), 0);
  }
  EXPECT_EQ(HistoryRows("History-Tournament"), 2);
}

TEST_F(HumanOutcomeTest, NeverGoBrokeCreditsTheTableAverage) {
  struct Case {
    const char* type;
    std::vector<int32_t> stacks;
    int32_t credit;
    const char* message;
    const char* gridAmount;
  };
  // The credit is not the raw average: the tournament row's other stacks average 1,003.5 yet
  // credit 1,000, and the Survivor row's two stacks sum past the 32-bit range yet credit
  // 2,000,000,000. A cash game instead credits its starting chips and adds them to the buy-in, 800
  // to 1,200.
  const Case cases[] = {
      {"Sit and Go",
       {0, 1001, 2000, 3000},
       2000,
       "You have been credited 2,000 chips to continue playing (table average).",
       "2,000"},
      {"Tournament",
       {0, 1003, 1004},
       1000,
       "You have been credited 1,000 chips to continue playing (table average).",
       "1,000"},
      {"Survivor",
       {0, 2000000000, 2000000000},
       2000000000,
       "You have been credited 2,000,000,000 chips to continue playing (table average).",
       "2,000,000,000"},
      {"Cash Game",
       {0, 50, 9000},
       400,
       "You have been credited $400 in chips to continue playing.",
       "$400"},
  };
  for (const Case& c : cases) {
    udtEvent.strGameType = c.type;
    udtEvent.lngStartingChips = 400;
    udtEvent.lngBuyIn = 800;
    udtEvent.booLeaveTable = false;
    udtPreferences.booNeverGoBroke = true;
    SeatTable(c.stacks);
    Name(1) = "P1";  // busted, still seated
    udtEvent.lngPlayersRemaining = 5;
    HandleHumanOutcome();
    SCOPED_TRACE(c.type);
    EXPECT_EQ(Stack(1), c.credit);
    EXPECT_FALSE(udtEvent.booLeaveTable);
    EXPECT_EQ(udtEvent.lngBuyIn, std::string(c.type) == "Cash Game" ? 1200 : 800);
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back().title, "Never-Go-Broke");
    EXPECT_EQ(Shown().back().prompt, c.message);
    // The credit also writes a result summary row: a dashed place, the name, the amount as in the
    // message, and "Credit".
    const Grid& grid = frmTable->flxResultSummaryDisplay;
    EXPECT_EQ(grid.TextMatrix(1, 0), "----");
    EXPECT_EQ(grid.TextMatrix(1, 1), "P1");
    EXPECT_EQ(grid.TextMatrix(1, 2), c.gridAmount);
    EXPECT_EQ(grid.TextMatrix(1, 3), "Credit");
  }
  // A credit never ends a cash game, so no cash-game history row is written.
  EXPECT_EQ(HistoryRows("History-CashGame"), 0);

  // With the computer on seat 1 the credit comes without a word, but with its row.
  const size_t boxes = Shown().size();
  // The last case left the type as Cash Game, so this silent credit is the 400 starting chips.
  booUseAILogicForHumanPlay = true;
  SeatTable({0, 600, 600});
  HandleHumanOutcome();
  EXPECT_EQ(Stack(1), 400);
  EXPECT_EQ(Shown().size(), boxes);
  EXPECT_EQ(frmTable->flxResultSummaryDisplay.TextMatrix(1, 3), "Credit");
}

TEST_F(HumanOutcomeTest, SurvivorAndCashGameBusts) {
  // Survivor ends at the first bust with no offer, reporting the hands dealt and the AI players
  // outlasted.
  udtEvent.strGameType = "Survivor";
  udtEvent.lngHandsDealt = 150;
  udtEvent.lngAIKillsAtTable = 12;
  SeatTable({0, 3000});
  HandleHumanOutcome();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].title, "Event Director");
  EXPECT_EQ(Shown()[0].prompt,
            "You've been busted! You survived for 150 hand(s), and outlasted\r\n12 AI player(s) "
            "before being knocked out of the event.");
  EXPECT_TRUE(udtEvent.booLeaveTable);
  EXPECT_EQ(LastHistoryField("History-Survivor", "TotalHandsSurvived"), "150");

  udtEvent.strGameType = "Cash Game";
  udtEvent.lngStartingChips = 500;
  udtEvent.lngBuyIn = 500;
  udtEvent.booLeaveTable = false;
  // A cash-game bust shows an OK box, then the cashier offer, and takes the queued answers in that
  // order; Yes rebuys the 500 starting chips and adds them to the buy-in.
  Answer(vbOK);
  Answer(vbYes);
  HandleHumanOutcome();
  EXPECT_EQ(Shown()[1].prompt, "Sorry, you've been busted!");
  EXPECT_EQ(Shown()[2].title, "Cashier, set me up!");
  EXPECT_EQ(Stack(1), 500);
  EXPECT_EQ(udtEvent.lngBuyIn, 1000);
  EXPECT_FALSE(udtEvent.booLeaveTable);

  // Refusing the next offer ends the game, and the history row records the summed buy-in and a
  // zero cashout.
  Stack(1) = 0;
  Answer(vbOK);
  Answer(vbNo);
  HandleHumanOutcome();
  EXPECT_TRUE(udtEvent.booLeaveTable);
  EXPECT_EQ(LastHistoryField("History-CashGame", "BuyIn"), "1000");
  EXPECT_EQ(LastHistoryField("History-CashGame", "Cashout"), "0");

  // History tracking off: the event ends without a row.
  Stack(1) = 0;
  udtPreferences.booDisableHistoryTracking = true;
  Answer(vbOK);
  Answer(vbNo);
  HandleHumanOutcome();
  EXPECT_EQ(HistoryRows("History-CashGame"), 1);
}

TEST_F(HumanOutcomeTest, AUserWithChipsAndCompanyPlaysOn) {
  for (const char* type : {"Tournament", "Sit and Go", "Survivor", "Cash Game"}) {
    udtEvent.strGameType = type;
    // Ten chips is enough: a stack above 0 with another player seated keeps the user at the table.
    SeatTable({10, 5000});
    udtEvent.lngPlayersRemaining = 2;
    HandleHumanOutcome();
    EXPECT_FALSE(udtEvent.booLeaveTable) << type;
  }
  // A Survivor or Cash Game user alone at the table has not "won" anything.
  udtEvent.lngPlayersRemaining = 1;
  // The type is still Cash Game from the loop's last pass.
  HandleHumanOutcome();
  EXPECT_FALSE(udtEvent.booLeaveTable);
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace velmora
