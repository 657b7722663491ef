/*
 * Tests the right-button help at the table. Pressing the right button on a control shows one
 * shared help box, placed and sized for that control. Releasing it hides the box, empties the text
 * and sets the font size back to 8.25. Separate tests cover the seat labels, the decision timer's
 * text, the rake label, the magnified pot box and the board observer legend. HelpBox reads the
 * box's place, sizes and text as one snapshot.
 */
#include <gmock/gmock.h>

#include "table/commands/table_help.h"
#include "tests/table_commands/commands_fixture.h"

namespace velmora {
namespace {

using ::testing::EndsWith;
using ::testing::StartsWith;

class HelpBoxes : public TableCommandsTest {
 protected:
  struct Shown {
    int32_t left, top, boxHeight, textHeight;
    std::string text;
  };
  Shown HelpBox() {
    const TableForm& f = *frmTable;
    return {f.picHelpTextBox.Left, f.picHelpTextBox.Top, f.picHelpTextBox.Height,
            f.txtHelpText.Height, f.txtHelpText.Text};
  }
};

TEST_F(HelpBoxes, RightButtonShowsEachControlsTextAtItsPlace) {
  struct Case {
    // Function pointers reach each control on the form that SeatEvent returns, because the
    // controls exist only once that form is shown.
    Control& (*control)(TableForm&);
    int32_t height, left, top;
    std::string begins;
  };
  const std::vector<Case> cases = {
      {[](TableForm& f) -> Control& { return f.cmdShowGameOptions; }, 71, 25, 355,
       "Gives you access to an options menu"},
      {[](TableForm& f) -> Control& { return f.cmdQuit; }, 30, 250, 55, "Allows you to quit"},
      {[](TableForm& f) -> Control& { return f.cmdChangePreferences; }, 30, 250, 85,
       "Allows you to alter most personal preferences during the course of an event."},
      {[](TableForm& f) -> Control& { return f.cmdArchiveHand; }, 160, 250, 45,
       "While only hardcore players"},
      {[](TableForm& f) -> Control& { return f.cmdReview; }, 70, 460, 340,
       "This button allows review"},
      {[](TableForm& f) -> Control& { return f.imgDealerButton; }, 130, 250, 130,
       "The Dealer Button."},
      {[](TableForm& f) -> Control& { return f.labelFoldedBestHand; }, 262, 130, 230,
       "Displays the frequency with which you have laid down the best hand (postflop) due to a "
       "show of strength by another player."},
      {[](TableForm& f) -> Control& { return f.labelDMPercentile; }, 40, 248, 145,
       "Once set, the DM Percentile for a given event or session cannot be changed."},
      {[](TableForm& f) -> Control& { return f.updSliderUpDownBBTicks; }, 82, 465, 295,
       "This pair of arrows adjusts your proposed bet up or down by exactly one BB per click."},
  };
  TableForm& form = SeatEvent(6);
  for (const Case& c : cases) {
    Control& control = c.control(form);
    SCOPED_TRACE(control.Name);
    // The left button comes first, since only the right button is meant to open help.
    control.RaiseMouseDown(vbLeftButton, 0, 1, 1);
    EXPECT_FALSE(form.picHelpTextBox.Visible);
    control.RaiseMouseDown(vbRightButton, 0, 1, 1);
    ASSERT_TRUE(form.picHelpTextBox.Visible && form.picHelpTextBox.Enabled);
    const Shown shown = HelpBox();
    EXPECT_EQ(shown.left, c.left);
    EXPECT_EQ(shown.top, c.top);
    // The box and its background are sized from the text height; for the Quit button, text 30
    // gives a background of 49 and a box of 65.
    EXPECT_EQ(shown.boxHeight, c.height + 35);
    EXPECT_EQ(form.lblHelpTextBackground.Height, c.height + 19);
    EXPECT_EQ(shown.textHeight, c.height);
    EXPECT_THAT(shown.text, StartsWith(c.begins));
    // Releasing the left button must not hide a box that the right button opened.
    control.RaiseMouseUp(vbLeftButton, 0, 1, 1);
    EXPECT_TRUE(form.picHelpTextBox.Visible);
    // The font size is changed while the box is shown, to check that the right-button release
    // restores 8.25.
    form.txtHelpText.Font.Size = 12;
    control.RaiseMouseUp(vbRightButton, 0, 1, 1);
    EXPECT_FALSE(form.picHelpTextBox.Visible || form.picHelpTextBox.Enabled);
    EXPECT_TRUE(form.txtHelpText.Text.empty());
    EXPECT_EQ(form.txtHelpText.Font.Size, 8.25);
  }
}

TEST_F(HelpBoxes, EverySeatLabelShowsTheSameBox) {
  TableForm& form = SeatEvent(10);
  for (int32_t seat = 1; seat <= 10; ++seat) {
    form.lblPlayerName[seat].RaiseMouseDown(vbRightButton, 0, 1, 1);
    EXPECT_EQ(HelpBox().left, 248);
    EXPECT_EQ(HelpBox().top, 145);
    EXPECT_EQ(HelpBox().text, "Displays the name of the player currently occupying each seat.");
  }
  // A second press without a release replaces text, place and size.
  form.lblPlayerPersonality[4].RaiseMouseDown(vbRightButton, 0, 1, 1);
  // The personality label's values (top 115, text height 197) replace the name label's, with no
  // release in between.
  EXPECT_EQ(HelpBox().top, 115);
  EXPECT_EQ(HelpBox().textHeight, 197);
  EXPECT_THAT(HelpBox().text, EndsWith("on the Main Sign-up screen."));
}

TEST_F(HelpBoxes, TheDecisionTimerNamesItsCurrentLength) {
  TableForm& form = SeatEvent(6);
  for (int32_t seconds : {45, 120}) {
    // Two lengths show that the text follows the current preference each time it is shown.
    udtPreferences.lngDecisionTimerValue = seconds;
    form.prbDecisionTimer.RaiseMouseDown(vbRightButton, 0, 1, 1);
    EXPECT_THAT(HelpBox().text, EndsWith(" " + std::to_string(seconds) + " seconds."));
    EXPECT_EQ(HelpBox().left, 100);
  }
}

TEST_F(HelpBoxes, RakeBoxSizesTheSharedBoxItself) {
  TableForm& form = SeatEvent(6, "Cash Game");
  form.lblRake.RaiseMouseDown(vbRightButton, 0, 1, 1);
  EXPECT_EQ(HelpBox().left, 330);
  EXPECT_EQ(HelpBox().top, 435);
  // Box 111 and text 93 differ by 18 rather than the 35 of the table above, so this box is sized
  // by its own code.
  EXPECT_EQ(HelpBox().boxHeight, 111);
  EXPECT_EQ(HelpBox().textHeight, 93);
  EXPECT_THAT(HelpBox().text, StartsWith("This label displays the amount of 'rake'"));
  form.lblRake.RaiseMouseUp(vbRightButton, 0, 1, 1);
  EXPECT_FALSE(form.picHelpTextBox.Visible);
}

TEST_F(HelpBoxes, MagnifiedPotShowsPotSizeFirstWhicheverLabelWasPressed) {
  TableForm& form = SeatEvent(6);
  form.lblTotalPot.Caption = "Pot size: 1,250";
  form.lblPotOdds.Caption = "Pot odds: 4.2 to 1 (a longer line)";
  // The press is on the odds label and the release on the total pot label: the same magnified box
  // opens and closes, with the pot size line first.
  form.lblPotOdds.RaiseMouseDown(vbRightButton, 0, 1, 1);
  const PictureBox& box = form.txtMagnifiedPotData;
  EXPECT_TRUE(box.Visible && box.Enabled);
  EXPECT_EQ(std::string(form.lblMagnifiedPotData.Caption),
            "Pot size: 1,250\r\nPot odds: 4.2 to 1 (a longer line)");
  // The box is 22 wider than its label, whatever width the caption gives the label.
  EXPECT_EQ(box.Width, form.lblMagnifiedPotData.Width + 22);
  EXPECT_EQ(box.Left, 475);
  EXPECT_EQ(box.Top, 290);
  EXPECT_FALSE(form.picHelpTextBox.Visible);
  form.lblTotalPot.RaiseMouseUp(vbRightButton, 0, 1, 1);
  EXPECT_FALSE(box.Visible || box.Enabled);
  EXPECT_TRUE(std::string(form.lblMagnifiedPotData.Caption).empty());
}

TEST_F(HelpBoxes, BoardObserverIconShowsItsLegend) {
  TableForm& form = SeatEvent(6);
  form.imgBoardObsHelpBox.RaiseMouseDown(vbRightButton, 0, 1, 1);
  const PictureBox& legend = form.picBoardObsHelpBox;
  EXPECT_TRUE(legend.Visible && legend.Enabled);
  EXPECT_EQ((std::vector{legend.Left, legend.Top, legend.Width, legend.Height}),
            (std::vector{200, 10, 405, 155}));
  EXPECT_EQ(std::string(form.lblBoardObsLegend[6].Caption),
            "Broken yellow: Gutshot Straight on board. Opp needs only 1 card to Straight.");
  form.imgBoardObsHelpBox.RaiseMouseUp(vbRightButton, 0, 1, 1);
  EXPECT_FALSE(legend.Visible || legend.Enabled);
}

}  // namespace
}  // namespace velmora
