// The editor's level grid: each box's corrections and messages when the focus leaves it, the
// end of a structure, the recommended boxes, Clear Grid and the help box.
#include "setup_fixture.h"

namespace velmora {
namespace {

// Loads the blind-structure editor before each test, so every test starts from the form's loaded
// state.
class BlindEditorGrid : public SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    frmCreateNewBlindStructure->Load();
  }
  static CreateNewBlindStructureForm& Form() { return *frmCreateNewBlindStructure; }
  // Types into a box and moves the focus on, as the user tabs out of it.
  static void Enter(TextBox& box, const std::string& text) {
    Form().MoveFocus(&box);
    box.Text = text;
    // Moving the focus to Clear Grid is what makes the box check its entry. The button is only
    // focused, never clicked.
    Form().MoveFocus(&Form().cmdEraseGrid);
  }
  // Collects the message prompts in order, and fails for any box not titled "Velmora Advisement".
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const MsgBoxCall& box : Boxes()) {
      EXPECT_EQ(box.title, "Velmora Advisement");
      texts.push_back(box.prompt);
    }
    return texts;
  }
};

constexpr char kAnteMax[] = "The maximum Ante value for tournament play is 1 Meg.";
constexpr char kSmallMin[] = "The minimum SB value allowed is 1.";
constexpr char kSmallMax[] = "The maximum SB value in tournament play is 5 Meg.";
constexpr char kBigMin[] = "The minimum value allowed is 2 (allowing a SB of 1 chip).";
constexpr char kBigOverSmall[] =
    "In Tournament play the value of the Big Blind should always be larger than the Small Blind "
    "(typically twice the size).";
constexpr char kBigMax[] = "The maximum BB value for tournament play is 10 Meg.";

TEST_F(BlindEditorGrid, EachBoxCorrectsItselfWithItsMessages) {
  enum Column { Ante, Small, Big };
  struct Case {
    Column column;
    const char* smallBlind;  // level 3's small blind before the entry
    const char* typed;
    const char* shown;
    const char* bigBlind;  // level 3's big blind after it
    std::vector<std::string> messages;
  };
  // Every case edits level 3. Ante entries that are zero, negative or non-numeric become "-", and
  // commas are dropped. A small blind sets the big blind to twice its value, so 1,500 gives 3000
  // and the 5 Meg cap gives 10 Meg. A big blind not above the small one is reset to twice the
  // small blind. One below 2 is first raised to 2 and then doubled from the small blind, so with a
  // small blind of 5 the typed 1 ends as 10.
  const Case kCases[] = {
      {Ante, "20", "0", "-", "40", {}},
      {Ante, "20", "-3", "-", "40", {}},
      {Ante, "20", "abc", "-", "40", {}},
      {Ante, "20", "1,250", "1250", "40", {}},
      {Ante, "20", "2,000,000", "1000000", "40", {kAnteMax}},
      {Small, "20", "1,500", "1500", "3000", {}},
      {Small, "20", "0.5", "1", "2", {kSmallMin}},
      {Small, "20", "00", "1", "2", {kSmallMin}},
      {Small, "20", "abc", "1", "2", {kSmallMin}},
      {Small, "20", "6000000", "5000000", "10000000", {kSmallMax}},
      {Big, "400", "400", "800", "800", {kBigOverSmall}},
      {Big, "400", "300", "800", "800", {kBigOverSmall}},
      {Big, "400", "1,000", "1000", "1000", {}},
      {Big, "-", "1", "2", "2", {kBigMin}},
      {Big, "5", "1", "10", "10", {kBigMin, kBigOverSmall}},
      {Big, "100", "20000000", "10000000", "10000000", {kBigMax}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.typed) + " in column " + std::to_string(c.column));
    // A fresh dialog record for each case, so Messages() holds only this case's boxes.
    dialogs_.emplace();
    CreateNewBlindStructureForm& form = Form();
    form.txtSmallBlindRoundIncrease[3].Text = c.smallBlind;
    // Starts the row consistent, with the big blind at twice the small one.
    form.txtBigBlindRoundIncrease[3].Text = Format(Val(c.smallBlind) * 2, "########0");
    ControlArray<TextBox>* columns[] = {&form.txtAnteIncreaseByRound,
                                        &form.txtSmallBlindRoundIncrease,
                                        &form.txtBigBlindRoundIncrease};
    Enter((*columns[c.column])[3], c.typed);
    EXPECT_EQ((*columns[c.column])[3].Text, c.shown);
    EXPECT_EQ(form.txtBigBlindRoundIncrease[3].Text, c.bigBlind);
    EXPECT_EQ(Messages(), c.messages);
  }
}

TEST_F(BlindEditorGrid, AZeroOrDashBlindEndsTheStructureAtItsLevel) {
  for (const char* ending : {"0", "-"}) {
    for (bool bigBlind : {false, true}) {
      SCOPED_TRACE(std::string(ending) + (bigBlind ? " big" : " small"));
      CreateNewBlindStructureForm& form = Form();
      // Reloading the default on each pass restores the grid that the previous pass cleared.
      SelectStructureEntry(form.cboStructuresList, "Velmora Default");
      TextBox& box =
          bigBlind ? form.txtBigBlindRoundIncrease[12] : form.txtSmallBlindRoundIncrease[12];
      Enter(box, ending);
      // Level 11 keeps its value, while level 12 and every later level in all three columns become
      // "-".
      EXPECT_EQ(form.txtSmallBlindRoundIncrease[11].Text, "400");
      for (int32_t n : {12, 30, 50}) {
        EXPECT_EQ(form.txtAnteIncreaseByRound[n].Text, "-");
        EXPECT_EQ(form.txtSmallBlindRoundIncrease[n].Text, "-");
        EXPECT_EQ(form.txtBigBlindRoundIncrease[n].Text, "-");
      }
      // Boxes() is never reset in this test, so no pass may raise a message.
      EXPECT_TRUE(Boxes().empty());
    }
  }
}

TEST_F(BlindEditorGrid, RecommendedBoxesAreClampedSilently) {
  CreateNewBlindStructureForm& form = Form();
  // Hands per level are held between 0 and 120. Commas are removed and an empty box reads as 0.
  const std::pair<const char*, const char*> kHands[] = {
      {"150", "120"}, {"-3", "0"}, {"1,2", "12"}, {"", "0"}};
  for (const auto& [typed, shown] : kHands) {
    Enter(form.txtRecommendedHandsPerLevel, typed);
    EXPECT_EQ(form.txtRecommendedHandsPerLevel.Text, shown) << typed;
  }
  // Starting chips are capped at 25000 the same way, again without a message.
  const std::pair<const char*, const char*> kChips[] = {
      {"30000", "25000"}, {"", "0"}, {"2,500", "2500"}};
  for (const auto& [typed, shown] : kChips) {
    Enter(form.txtRecommendedStartingChipstack, typed);
    EXPECT_EQ(form.txtRecommendedStartingChipstack.Text, shown) << typed;
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(BlindEditorGrid, ClearGridKeepsTheNameAndRecommendationsAndFocusesTheFirstSmallBlind) {
  CreateNewBlindStructureForm& form = Form();
  // The form is shown so that the focus can be set.
  form.Show(vbModeless);
  form.txtNewOrUpdatedStructureName.Text = "Mine";
  Click(form.cmdEraseGrid);
  EXPECT_EQ(form.txtSmallBlindRoundIncrease[1].Text, "-");
  EXPECT_EQ(form.txtBigBlindRoundIncrease[40].Text, "-");
  EXPECT_EQ(form.txtNewOrUpdatedStructureName.Text, "Mine");
  // 14 is the loaded structure's recommendation, left as it was.
  EXPECT_EQ(form.txtRecommendedHandsPerLevel.Text, "14");
  EXPECT_EQ(form.ActiveControl(), &form.txtSmallBlindRoundIncrease[1]);
  // The focused box has its single "-" selected, so typing replaces it.
  EXPECT_EQ(form.txtSmallBlindRoundIncrease[1].SelLength, 1);
}

TEST_F(BlindEditorGrid, EitherAnteHeaderShowsTheAnteHelpForTheRightButtonOnly) {
  CreateNewBlindStructureForm& form = Form();
  // Both ante header labels share the same help.
  for (int32_t block : {0, 1}) {
    MouseDown(form.lblAnte[block], vbLeftButton);
    EXPECT_FALSE(form.help.picHelpTextBox.Visible);
    MouseDown(form.lblAnte[block], vbRightButton);
    EXPECT_TRUE(form.help.picHelpTextBox.Visible);
    // The help box opens at the same position from either header and closes when the right button
    // is released.
    EXPECT_EQ(form.help.picHelpTextBox.Left, 340);
    EXPECT_EQ(form.help.picHelpTextBox.Top, 70);
    EXPECT_EQ(form.help.txtHelpText.Text.substr(0, 30), "Antes must be put in the pot a");
    MouseUp(form.lblAnte[block], vbRightButton);
    EXPECT_FALSE(form.help.picHelpTextBox.Visible);
  }
}

}  // namespace
}  // namespace velmora
