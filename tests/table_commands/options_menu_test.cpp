/*
 * Tests the table's options menu and the commands reached from it. These are opening and closing
 * the menu, the Escape key, Cash Out with its remarks, history row and database failure, Quit, the
 * GM notes and the Office Magician. Each test seats an event through the fixture and raises clicks
 * or keys on the form. It then checks control state, the message boxes taken by TakeBoxes, rows in
 * the History-CashGame recordset, and fixture counters such as deals_ and mainScreens_. ScriptRnd
 * feeds the values that pick a remark. frmTable.Reset inside a loop gives each case a new form.
 */
#include "table/commands/options_menu.h"

#include <gmock/gmock.h>

#include "core/database_messages.h"
#include "engine/user_turn/decision_timer.h"
#include "platform/db/database.h"
#include "tests/table_commands/commands_fixture.h"

namespace velmora {
namespace {

using ::testing::HasSubstr;

class OptionsMenu : public TableCommandsTest {};

TEST_F(OptionsMenu, OpensGreyWithSaveGameEnabledAndClosesThePanel) {
  TableForm& form = SeatEvent(6);
  // The red colours, the disabled Save and the open panel are set first. This shows that opening
  // the menu repaints all seven buttons grey, enables Save and closes the preference panel.
  form.cmdQuit.BackColor = vbRed;
  form.cmdCancel.BackColor = vbRed;
  form.cmdSaveSession.Enabled = false;
  form.fraPreferencePanel.Visible = true;
  form.fraPreferencePanel.Enabled = true;
  form.cmdShowGameOptions.RaiseClick();
  const PictureBox& box = form.picGameOptionsBox;
  EXPECT_TRUE(box.Visible && box.Enabled);
  EXPECT_EQ((std::vector{box.Left, box.Top, box.Width, box.Height}),
            (std::vector{278, 115, 234, 234}));
  for (CommandButton* b :
       {&form.cmdQuit, &form.cmdChangePreferences, &form.cmdCashout, &form.cmdRebuy,
        &form.cmdArchiveHand, &form.cmdSaveSession, &form.cmdCancel}) {
    EXPECT_EQ(b->BackColor, RGB(192, 192, 192)) << b->Name;
  }
  EXPECT_TRUE(form.cmdSaveSession.Enabled);
  EXPECT_EQ(form.cmdSaveSession.Caption, "Save Game");
  EXPECT_FALSE(form.fraPreferencePanel.Visible || form.fraPreferencePanel.Enabled);

  form.cmdCancel.RaiseClick();
  EXPECT_FALSE(box.Visible || box.Enabled);
}

TEST_F(OptionsMenu, EscapeTogglesTheMenuOnlyBetweenHandsAndOtherKeysReachTheEngine) {
  TableForm& form = SeatEvent(6);
  // The first Escape opens the menu, and the second closes both the menu and the preference panel.
  EXPECT_EQ(PressKey(vbKeyEscape), vbKeyEscape);
  EXPECT_TRUE(form.picGameOptionsBox.Visible);
  form.fraPreferencePanel.Visible = true;
  PressKey(vbKeyEscape);
  EXPECT_FALSE(form.picGameOptionsBox.Visible || form.fraPreferencePanel.Visible);

  form.cmdShowGameOptions.Enabled = false;  // a deal is running
  // With the menu button disabled, Escape leaves the menu shut.
  PressKey(vbKeyEscape);
  EXPECT_FALSE(form.picGameOptionsBox.Visible);

  form.cmdDeal.Enabled = true;
  // With Deal enabled, the key reaches the deal command, which the fixture counts in deals_.
  PressKey('d');
  EXPECT_EQ(deals_, 1);
}

// Stack over buy-in picks the band of remarks, and roll picks one remark inside the band.
struct CashOutCase {
  int32_t stack, buyIn;
  double roll;  // the Rnd() value that picks the remark
  std::string remark;
};

TEST_F(OptionsMenu, CashOutRemarkBandsAndTheirEdges) {
  // Each band edge is checked from both sides, for example 3,000 of 1,500 in the top band and
  // 2,999 one band lower. A roll of 0.95 reaches the tenth remark, and 1,201 of 1,001 stays in the
  // lowest winning band.
  const std::vector<CashOutCase> cases = {
      {3000, 1500, 0.0, "Outstanding session!"},  // exactly 2 x
      {2999, 1500, 0.95, "Not bad!"},             // win, the tenth remark
      {1800, 1500, 0.0, "At least you're up!"},   // exactly 1.2 x
      {1201, 1001, 0.2, "Every little bit!"},     // 1201 < 1201.2: small win
      {1500, 1500, 0.4, "I guess it's better than losing!"},
      {1200, 1500, 0.99, "Thanks for playing!"},  // exactly 0.8 x
      {1199, 1500, 0.0, "Everyone loses now and then!"},
      {750, 1500, 0.0, "Whoa, tough session!"},  // exactly half
      {0, 1500, 0.9, "Next time will run better!"},
  };
  for (const CashOutCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.stack) + " of " + std::to_string(c.buyIn));
    frmTable.Reset();
    SeatEvent(6, "Cash Game");
    udtEvent.lngBuyIn = c.buyIn;
    udtTables[1].lngStacks[1] = c.stack;
    ScriptRnd({c.roll});
    frmTable->cmdCashout.RaiseClick();
    const auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Cardroom Manager");
    // Matching the closing bracket of the profit and the start of the next sentence pins the
    // remark to its place in the prompt.
    EXPECT_THAT(boxes[0].prompt, HasSubstr("). " + c.remark + " Your session"));
  }
}

TEST_F(OptionsMenu, CashOutRecordsTheGameTellsTheResultAndLeaves) {
  TableForm& form = SeatEvent(6, "Cash Game");
  // The form's position is checked below as copied into the event when the table is left.
  form.Top = 450;
  form.Left = 900;
  udtTables[1].lngStacks[1] = 1250;
  ScriptRnd({0.0});
  form.cmdCashout.RaiseClick();
  const auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  // The profit is 1,250 - 1,500 = -250, printed as -$250.
  EXPECT_EQ(boxes[0].prompt,
            "You bought in for a total of $1,500 and cashed out for $1,250 (session profit: "
            "-$250). No worries! Your session results have been recorded to your personal "
            "archive (unless disabled or max'ed out).");
  Database db = OpenDatabase(DbPath());
  Recordset rows = db.OpenRecordset("History-CashGame");
  ASSERT_EQ(rows.RecordCount(), 1);
  EXPECT_EQ(rows.Field("Cashout").AsLong(), 1250);
  EXPECT_EQ(rows.Field("BuyIn").AsLong(), 1500);
  db.Close();
  EXPECT_EQ(udtEvent.lngWindowTop, 450);
  EXPECT_EQ(udtEvent.lngWindowLeft, 900);
  EXPECT_TRUE(udtEvent.booLeaveTable);
  // One return to the main screen and no form left, so the cash out ended the session.
  EXPECT_EQ(mainScreens_, 1);
  EXPECT_FALSE(frmTable.Exists());
}

TEST_F(OptionsMenu, CashOutSaysNotRecordedWhenNoRowWasWritten) {
  SeatEvent(6, "Cash Game");
  // With tracking off, no row is written and the prompt says so, yet the table still closes.
  udtPreferences.booDisableHistoryTracking = true;
  frmTable->cmdCashout.RaiseClick();
  const auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_THAT(boxes.back().prompt,
              HasSubstr("Your session results have not been recorded to your personal archive."));
  EXPECT_FALSE(frmTable.Exists());
  Database db = OpenDatabase(DbPath());
  EXPECT_EQ(db.OpenRecordset("History-CashGame").RecordCount(), 0);
}

// A Cash Out the database refuses for a cause no user can set right ends nothing either: the
// session stays at the table, and Quit Game is what leaves.
TEST_F(OptionsMenu, ARefusedCashOutKeepsTheSessionAtTheTable) {
  SeatEvent(6, "Cash Game");
  // Removing the database file makes the write fail.
  std::filesystem::remove(DbPath());
  frmTable->cmdCashout.RaiseClick();
  const auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Corrupted Data");
  EXPECT_EQ(boxes[0].prompt, std::string(kDatabaseAccessErrorText) +
                                 "\r\nCash Out could not be recorded, so your session goes on. "
                                 "Quit Game\r\nleaves without a record of it.");
  // The form stays loaded, so the session goes on after the refusal.
  EXPECT_TRUE(frmTable.Exists() && frmTable->Loaded());
}

TEST_F(OptionsMenu, CashOutOfAHugeBuyInNeitherOverflowsNorStays) {
  SeatEvent(6, "Cash Game");
  // Both values fit in a 32-bit signed value, and their difference of 100,000,000 is what the
  // prompt shows.
  udtEvent.lngBuyIn = 2'000'000'000;
  udtTables[1].lngStacks[1] = 2'100'000'000;
  ScriptRnd({0.0});
  frmTable->cmdCashout.RaiseClick();
  const auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_THAT(boxes[0].prompt, HasSubstr("(session profit: $100,000,000). At least you're up!"));
  EXPECT_FALSE(frmTable.Exists());
}

TEST_F(OptionsMenu, QuitAsksAndLeavesOnlyOnYesWithoutAHistoryRow) {
  // vbYes comes last, so mainScreens_ ends at 1 only if the two refusals leave the table in place.
  for (VbMsgBoxResult answer : {vbNo, vbCancel, vbYes}) {
    SCOPED_TRACE(answer);
    frmTable.Reset();
    TableForm& form = SeatEvent(6, "Cash Game");
    form.lblTextHandOutcome.Visible = true;
    // The menu is opened first so the refusal cases can show that it closed.
    form.cmdShowGameOptions.RaiseClick();
    dialogs_->Answer(answer);
    form.cmdQuit.RaiseClick();
    const auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Confirm Quit");
    EXPECT_EQ(boxes[0].buttons, vbYesNoCancel);
    EXPECT_EQ(boxes[0].prompt,
              "Confirming, you wish to quit this session and lose any long term record of it "
              "(excepting saves)?");
    EXPECT_EQ(frmTable.Exists(), answer != vbYes);
    EXPECT_EQ(udtEvent.booLeaveTable, answer == vbYes);
    if (answer != vbYes) {
      EXPECT_FALSE(form.picGameOptionsBox.Visible);
      // The hand outcome label, made visible above, is hidden again.
      EXPECT_FALSE(form.lblTextHandOutcome.Visible);  // the table was cleared
    }
  }
  EXPECT_EQ(mainScreens_, 1);
  Database db = OpenDatabase(DbPath());
  // Not even the Yes answer writes a cash game row.
  EXPECT_EQ(db.OpenRecordset("History-CashGame").RecordCount(), 0);
}

TEST_F(OptionsMenu, GMButtonTogglesTheRunningNotes) {
  TableForm& form = SeatEvent(6);
  form.cmdShowGMNotes.RaiseClick();
  // One click shows and enables both the notes box and the bet percentile button, and a second
  // click hides both.
  EXPECT_TRUE(form.txtGMRunningNotes.Visible && form.cmdFirstBetPercentileOfPot.Visible);
  EXPECT_TRUE(form.txtGMRunningNotes.Enabled && form.cmdFirstBetPercentileOfPot.Enabled);
  form.cmdShowGMNotes.RaiseClick();
  EXPECT_FALSE(form.txtGMRunningNotes.Visible || form.cmdFirstBetPercentileOfPot.Visible);
}

TEST_F(OptionsMenu, OfficeMagicianHidesTheTableAndBringsItBackHoweverItCloses) {
  // The position checks depend on this 15,360 by 11,520 twip screen. The default is put back at
  // the end for later tests.
  Screen.Width = 15360;
  Screen.Height = 11520;
  for (bool byButton : {true, false}) {
    SCOPED_TRACE(byButton ? "button" : "close key");
    frmTable.Reset();
    TableForm& form = SeatEvent(6);
    form.cmdOfficeMagician.RaiseClick();
    EXPECT_FALSE(form.Visible());
    ASSERT_TRUE(TableBehindOfficeMagician());
    // Near the lower right corner, wholly on the screen.
    EXPECT_EQ(frmOfficeMagician->Top, 10506);
    // Left edge plus width in twips (ScaleWidth x 15) is 15,045, so the window ends 315 twips
    // inside the screen's right edge.
    EXPECT_EQ(frmOfficeMagician->Left + frmOfficeMagician->ScaleWidth * 15, 14730 + 315);
    if (byButton) {
      frmOfficeMagician->cmdAbraCadabra.RaiseClick();
    } else {
      // Closing from the control menu restores the table just as the button does.
      frmOfficeMagician->Unload(vbFormControlMenu);
    }
    EXPECT_TRUE(form.Visible());
    EXPECT_FALSE(TableBehindOfficeMagician());
    // Focus returns to the result summary grid.
    EXPECT_EQ(form.ActiveControl(), &form.flxResultSummaryDisplay);
  }
  Screen = ScreenInfo{};
}

TEST_F(OptionsMenu, DecisionTimerStandsStillWhileTheTableIsHidden) {
  SeatEvent(6);
  udtPreferences.booUseDecisionTimer = true;
  // A 10-second decision timer.
  udtPreferences.lngDecisionTimerValue = 10;
  DecisionClock decision;
  StartDecisionTimer(decision);
  const double start = clock_->Now();
  frmTable->cmdOfficeMagician.RaiseClick();
  // The hook runs during the wait. It restores the table only after more than 60 clock seconds
  // have passed hidden.
  onEvents = [&] {
    if (TableBehindOfficeMagician() && clock_->Now() > start + 60) {
      frmOfficeMagician->cmdAbraCadabra.RaiseClick();
    }
  };
  WaitForUserAction(decision);
  // The timer ran out on the user's turn, and Check is the decision recorded.
  EXPECT_EQ(udtAIDecision.strName, "Check");
  // A minute hidden, then the ten seconds of the timer.
  EXPECT_GT(clock_->Now(), start + 69);
  EXPECT_LT(clock_->Now(), start + 72);
}

}  // namespace
}  // namespace velmora
