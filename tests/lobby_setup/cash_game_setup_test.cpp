// The Cash Game dialog: the checks of the stakes against each other, the buy-in of a
// million, the rake box and the steppers' floors.
#include "setup_fixture.h"

namespace velmora {
namespace {

// Open writes the four cash-game stakes into the shared profile and only then loads the dialog, so
// the dialog starts from exactly those values. Titles returns the message box titles shown so far,
// in the order they appeared.
class CashGameSetup : public SetupTest {
 protected:
  // The ante defaults to 0, so most cases set only the buy-in and the two blinds.
  CashGameSetupForm& Open(int32_t buyIn, int32_t smallBlind, int32_t bigBlind, int32_t ante = 0) {
    PreferencesRecord& p = udtPreferences;
    p.lngCashGameStartingChipStacks = buyIn;
    p.lngCashGameSmallBlindSize = smallBlind;
    p.lngCashGameBigBlindSize = bigBlind;
    p.lngCashGameAnteSize = ante;
    frmCashGameSetup->Load();
    return *frmCashGameSetup;
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const MsgBoxCall& box : Boxes()) titles.push_back(box.title);
    return titles;
  }
};

TEST_F(CashGameSetup, TheStakesAreCheckedAgainstEachOtherBeforeAnythingIsStored) {
  struct Case {
    const char* what;
    int32_t buyIn, smallBlind, bigBlind, ante;
    std::vector<VbMsgBoxResult> answers;
    std::vector<std::string> titles;
    bool stored;
  };
  // Each case gives the answers queued for the message boxes, the titles expected in order, and
  // whether Accept stored the stakes. For example, 490 / 10 is 49 big blinds, below 50, so advice
  // appears, and Cancel keeps the form open. 2010 / 10 is 201 big blinds, above 200, so advice
  // appears and OK stores.
  const Case kCases[] = {
      {"5/10 for 1,000", 1000, 5, 10, 0, {}, {}, true},
      {"stack below a big blind", 5, 5, 10, 0, {}, {"Stack Size"}, false},
      {"blinds equal", 1000, 10, 10, 0, {}, {"Blind Size"}, false},
      {"ante = small blind, cancel", 1000, 5, 10, 5, {vbCancel}, {"Blind Structure"}, false},
      {"ante = small blind, OK", 1000, 5, 10, 5, {vbOK}, {"Blind Structure"}, true},
      {"50 big blinds", 500, 5, 10, 0, {}, {}, true},
      {"200 big blinds", 2000, 5, 10, 0, {}, {}, true},
      {"49 big blinds, cancel", 490, 5, 10, 0, {vbCancel}, {"Blind Structure"}, false},
      {"201 big blinds, OK", 2010, 5, 10, 0, {vbOK}, {"Blind Structure"}, true},
      {"ante and stakes, OK twice",
       5000,
       5,
       10,
       5,
       {vbOK, vbOK},
       {"Blind Structure", "Blind Structure"},
       true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // The form is reset and a fresh dialog queue is used, so no answers or boxes leak from the
    // previous case.
    frmCashGameSetup.Reset();
    dialogs_.emplace();
    for (VbMsgBoxResult answer : c.answers) dialogs_->Answer(answer);
    // The rake starts at 0 and the click turns it on. A stored -1 therefore marks that Accept
    // wrote the profile.
    udtPreferences.lngCashGameRakeThePot = 0;
    CashGameSetupForm& form = Open(c.buyIn, c.smallBlind, c.bigBlind, c.ante);
    Click(form.chkRakeThePot);
    Click(form.cmdAcceptChanges);
    EXPECT_EQ(Titles(), c.titles);
    // The form stays loaded only when a check refused or the user cancelled the advice.
    EXPECT_EQ(form.Loaded(), !c.stored);
    EXPECT_EQ(udtPreferences.lngCashGameRakeThePot, c.stored ? -1 : 0);
  }
}

TEST_F(CashGameSetup, ARefusalCorrectsItsLabelAndTheNextAcceptGoesOn) {
  CashGameSetupForm& form = Open(5, 5, 10);
  Click(form.cmdAcceptChanges);
  // The refusal raises the stack label to the big blind: 5 becomes $10.
  EXPECT_EQ(Text(form.lblStartingChipStacks.Caption), "$10");
  Click(form.cmdAcceptChanges);
  // 10 dollars are below 50 big blinds: the advice follows, OK stores.
  EXPECT_EQ(LastBoxTitle(), "Blind Structure");
  EXPECT_EQ(udtPreferences.lngCashGameStartingChipStacks, 10);

  frmCashGameSetup.Reset();
  // With equal blinds of 10, the refusal sets the small-blind label to $5, half the big blind.
  CashGameSetupForm& again = Open(1000, 10, 10);
  Click(again.cmdAcceptChanges);
  EXPECT_EQ(LastBoxTitle(), "Blind Size");
  EXPECT_EQ(Text(again.lblSmallBlindSize.Caption), "$5");
}

TEST_F(CashGameSetup, AMillionShowsInWordsAndIsStoredBackUnlessTheSliderMoves) {
  udtPreferences.lngCashGameRakeThePot = -1;
  CashGameSetupForm& form = Open(1000000, 2500, 5000);
  EXPECT_EQ(Text(form.lblStartingChipStacks.Caption), "$1 Million");
  // Both the buy-in and big-blind sliders sit at their top position of 100.
  EXPECT_EQ(form.sldStartingChipStacks.Value, 100);
  EXPECT_EQ(Text(form.lblBigBlindSize.Caption), "$5,000");
  EXPECT_EQ(form.sldBigBlindSize.Value, 100);
  EXPECT_EQ(form.chkRakeThePot.Value(), vbChecked);
  // Stepping up at the 1,000,000 cap keeps the words. Going down and back up returns to them.
  StepUpDown(form.updStartingChipStacks, true);
  EXPECT_EQ(Text(form.lblStartingChipStacks.Caption), "$1 Million");
  StepUpDown(form.updStartingChipStacks, false);
  StepUpDown(form.updStartingChipStacks, true);
  EXPECT_EQ(Text(form.lblStartingChipStacks.Caption), "$1 Million");
  Click(form.cmdAcceptChanges);
  EXPECT_EQ(udtPreferences.lngCashGameStartingChipStacks, 1000000);
  EXPECT_EQ(udtPreferences.lngCashGameRakeThePot, -1);
}

// The dialog starts from ante 1, small blind 2 and big blind 3, and each stepper goes down three
// times. They stop at floors of 0, 1 and 2.
TEST_F(CashGameSetup, TheStakeSteppersStopAtTheirFloors) {
  CashGameSetupForm& form = Open(1000, 2, 3, 1);
  for (int32_t i = 0; i < 3; ++i) {
    StepUpDown(form.updAnteSize, false);
    StepUpDown(form.updSmallBlindSize, false);
    StepUpDown(form.updBigBlindSize, false);
  }
  EXPECT_EQ(Text(form.lblAnteSize.Caption), "$0");
  EXPECT_EQ(Text(form.lblSmallBlindSize.Caption), "$1");
  EXPECT_EQ(Text(form.lblBigBlindSize.Caption), "$2");
}

}  // namespace
}  // namespace velmora
