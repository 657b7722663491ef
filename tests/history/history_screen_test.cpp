/*
 * Tests how the history screen opens and looks. Opened from the main screen, it is modal, sits at
 * the main screen's position and names the active player. A first view that cannot open the
 * database stops the opening with one box. Holding the right button on a control shows a sized
 * help box that vanishes on release. The fixture hands SetLobbyWindows an empty list before the
 * base teardown.
 */
#include "history_fixture.h"
#include "lobby/main_screen/lobby_services.h"

namespace velmora::testing {
namespace {

using Strings = std::vector<std::string>;

class HistoryScreen : public HistoryTest {
 protected:
  void TearDown() override {
    SetLobbyWindows({});
    HistoryTest::TearDown();
  }
};

TEST_F(HistoryScreen, ViewHistoryOpensItModallyOverTheMainScreen) {
  udtPreferences.strHumanPlayerName = "Ann";
  udtPreferences.strCurrentGameType = "Survivor";
  // A single Survivor row for Ann makes the first figure "Number of Challenges: 1".
  Add(SurvivorRow{.player = "Ann", .survived = 55});
  InstallHistoryScreen();
  MainSignUpForm& main = *frmMainSignUp;
  // Odd coordinates, to check that the history form takes the main screen's Left and Top.
  main.Left = 1200;
  main.Top = 900;
  std::string seen;
  // Runs at each yield while the modal form waits. Exit closes it, letting RaiseClick return.
  onEvents = [&] {
    if (!frmHistory.Exists() || !frmHistory->Visible()) return;
    HistoryForm& history = *frmHistory;
    seen = history.Caption + " | " + history.lblActivePlayerNameHeader.Caption.str() + " | " +
           history.cboGameType.Text + " | " + std::to_string(history.Left) + "," +
           std::to_string(history.Top) + " | " + Figures(history)[0];
    EXPECT_TRUE(history.flxSurvivor.Visible);
    EXPECT_TRUE(history.IsModal());
    Click(history.cmdExit);
  };
  main.cmdViewHistory.RaiseClick();
  EXPECT_EQ(seen,
            "Archived history for 'Ann' | Ann | Survivor | 1200,900 | Number of Challenges: 1");
  EXPECT_FALSE(frmHistory.Exists());
}

TEST_F(HistoryScreen, AFailingFirstViewEndsTheOpeningQuietlyForTheMainScreen) {
  Add(SurvivorRow{});
  udtPreferences.strCurrentGameType = "Survivor";
  // The held handle makes the form's open fail as in use rather than as damaged.
  Database held = OpenGameDatabase();  // another holder of the file
  InstallHistoryScreen();
  bool shown = false;
  // Accumulates over every yield, so a brief showing still counts.
  onEvents = [&] { shown = shown || (frmHistory.Exists() && frmHistory->Visible()); };
  frmMainSignUp->cmdViewHistory.RaiseClick();
  EXPECT_FALSE(shown);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].title, "Cardroom Manager");  // the file is in use, not damaged
}

TEST_F(HistoryScreen, HelpBoxesWhileTheRightButtonIsHeld) {
  HistoryForm& form = OpenHistory();
  auto press = [&](Control& control, int32_t button) { control.RaiseMouseDown(button, 0, 0, 0); };
  struct Help {
    Control* control;
    int32_t left, top, textHeight;
    const char* starts;
  };
  // Each entry gives the box's left and top, the text height and the help text's opening words.
  // The box is text + 35 high and the background text + 19, e.g. 117 gives 152 and 136.
  const std::vector<Help> helps{
      {&form.cmdDeleteEntry, 290, 280, 117, "Deletes all HIGHLIGHTED records"},
      {&form.cmdDeleteAll, 380, 330, 42, "Deletes ALL visible records in the display grid"},
      {&form.cmdExit, 455, 350, 32, "Exits the history screen"},
      {&form.cmdHandArchive, 345, 10, 83, "Contains a text summary"},
      {&form.fraGameType, 50, 65, 97, "Displays the game 'type'"},
      {&form.imgToggleInlineBrickMortar, 380, 330, 110, "Toggles between displaying"},
      {&form.lblActivePlayerNameHeader, 260, 65, 32, "The name of the user"},
  };
  for (const Help& help : helps) {
    SCOPED_TRACE(help.control->Name);
    press(*help.control, vbRightButton);
    EXPECT_TRUE(form.picHelpTextBox.Visible);
    EXPECT_TRUE(form.picHelpTextBox.Enabled);
    EXPECT_EQ(form.picHelpTextBox.Left, help.left);
    EXPECT_EQ(form.picHelpTextBox.Top, help.top);
    EXPECT_EQ(form.picHelpTextBox.Height, help.textHeight + 35);
    EXPECT_EQ(form.lblHelpTextBackground.Height, help.textHeight + 19);
    EXPECT_EQ(form.txtHelpText.Height, help.textHeight);
    // rfind at position 0 is a prefix check.
    EXPECT_EQ(form.txtHelpText.Text.rfind(help.starts, 0), 0u) << form.txtHelpText.Text;
    // Releasing the button hides and disables the box and clears its text.
    help.control->RaiseMouseUp(vbRightButton, 0, 0, 0);
    EXPECT_FALSE(form.picHelpTextBox.Visible);
    EXPECT_FALSE(form.picHelpTextBox.Enabled);
    EXPECT_EQ(form.txtHelpText.Text, "");
  }
  // Other buttons show nothing; a left click runs the command.
  press(form.cmdDeleteAll, vbLeftButton);
  EXPECT_FALSE(form.picHelpTextBox.Visible);
  Click(form.cmdExit);
  EXPECT_TRUE(form.WasUnloaded());
}

TEST_F(HistoryScreen, TheWindowAsDesigned) {
  HistoryForm& form = OpenHistory();
  EXPECT_EQ(form.ScaleWidth, 794);
  EXPECT_EQ(form.ScaleHeight, 568);
  EXPECT_EQ(form.cboGameType.List, (Strings{"Tournament", "Sit and Go", "Survivor", "Cash Game"}));
  EXPECT_EQ(form.Label1.Caption,
            "*** H.P. stands for the number of 'Hands Played', displayed as a percentile of the "
            "overall hands dealt.");
  struct GridDesign {
    const Grid* grid;
    int32_t cols, width;
    std::string lastHeader;
  };
  // Columns, width and header text per grid, as designed.
  for (const GridDesign& g :
       std::vector<GridDesign>{{&form.flxTournament, 13, 766, "Prize Money            "},
                               {&form.flxSitAndGo, 10, 631, "Prize Money              "},
                               {&form.flxSurvivor, 8, 556, "   Total AI Kills              "},
                               {&form.flxCashGame, 11, 766, "Profit                       "}}) {
    SCOPED_TRACE(g.grid->Name);
    EXPECT_EQ(g.grid->Cols(), g.cols);
    EXPECT_EQ(g.grid->Width, g.width);
    EXPECT_EQ(g.grid->Left, 15);
    EXPECT_EQ(g.grid->FixedRows(), 1);
    EXPECT_EQ(g.grid->FixedCols(), 0);
    // The last titled column is the second from the end; the final column's header is empty.
    EXPECT_EQ(g.grid->TextMatrix(0, g.cols - 2), g.lastHeader);
    EXPECT_EQ(g.grid->TextMatrix(0, g.cols - 1), "");
  }
  EXPECT_EQ(form.flxTournament.Top, 63);
  EXPECT_EQ(form.flxTournament.Height, 375);
}

}  // namespace
}  // namespace velmora::testing
