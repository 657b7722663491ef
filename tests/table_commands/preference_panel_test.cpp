/*
 * Tests the in-game preference panel opened from the options menu. It covers how the panel loads
 * from the profile and event, the data lines of each game type, the boxes a game type refuses,
 * pairs of boxes that clear each other, boxes that change the table at once, clamping of the two
 * delay entries, and saving the profile. OpenPanel seats an event of the given type, then clicks
 * the menu and Change Preferences. The tests read udtPreferences and udtEvent right after each
 * SetValue to see what the box's change did.
 */
#include "table/commands/preference_panel.h"

#include <gmock/gmock.h>

#include "core/profile_store.h"
#include "tests/table_commands/commands_fixture.h"

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PreferencePanel : public TableCommandsTest {
 protected:
  TableForm& OpenPanel(const std::string& gameType) {
    TableForm& form = SeatEvent(6, gameType);
    form.cmdShowGameOptions.RaiseClick();
    form.cmdChangePreferences.RaiseClick();
    return form;
  }
  // Each call joins title and prompt of the boxes taken since the previous call. This lets one
  // matcher check both, and keeps one case's boxes out of the next.
  std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (const MsgBoxCall& box : TakeBoxes()) titles.push_back(box.title + ": " + box.prompt);
    return titles;
  }
  static bool Checked(const CheckBox& box) { return box.Value() == vbChecked; }
};

TEST_F(PreferencePanel, OpensOverTheTableFromTheProfileWithTheMenuClosed) {
  udtPreferences.booShowPotOdds = true;
  udtPreferences.booUseDecisionTimer = false;
  udtPreferences.lngDecisionTimerValue = 45;
  udtPreferences.dblComputerAIDelay = 0.7;
  udtEvent.dblDeadMoneyPercentile = 0.25;
  TableForm& form = OpenPanel("Tournament");
  EXPECT_TRUE(form.fraPreferencePanel.Visible && form.fraPreferencePanel.Enabled);
  EXPECT_EQ(form.fraPreferencePanel.Left, 197);
  EXPECT_EQ(form.fraPreferencePanel.Top, 3);
  EXPECT_FALSE(form.picGameOptionsBox.Visible);
  EXPECT_TRUE(Checked(form.chkDisplayPotOdds));
  // The 0.7 delay shows without a leading zero.
  EXPECT_EQ(form.txtAIDelay.Text, ".7");
  EXPECT_EQ(form.txtUserSetDecisionTimer.Text, "45");
  // The timer entry is disabled because the timer preference is off.
  EXPECT_FALSE(form.txtUserSetDecisionTimer.Enabled);
  // A fraction of 0.25 is shown as 25%.
  EXPECT_EQ(std::string(form.lblDMPercentile.Caption), "25%");
  // Outside a cash game the rake box is clear and disabled and only the dead-money line shows.
  EXPECT_FALSE(Checked(form.chkRakeThePot) || form.chkRakeThePot.Enabled);
  EXPECT_FALSE(form.label2ndDataSlot.Visible || form.lbl3rdDataSlot.Visible);
}

TEST_F(PreferencePanel, DataLinesByGameType) {
  // A stored -1 loads as checked, and unchecking it below stores 0.
  udtPreferences.lngCashGameRakeThePot = -1;
  udtEvent.lngAIKillsAtTable = 7;
  TableForm& cash = OpenPanel("Cash Game");
  EXPECT_FALSE(Checked(cash.chkTurboBlinds) || cash.chkTurboBlinds.Enabled);
  EXPECT_TRUE(Checked(cash.chkRakeThePot) && cash.chkRakeThePot.Enabled);
  EXPECT_EQ(std::string(cash.label2ndDataSlot.Caption), "House Rake Activated:");
  EXPECT_EQ(std::string(cash.lbl2ndDataSlot.Caption), "Yes");
  EXPECT_EQ(std::string(cash.label3rdDataSlot.Caption), "Buy-in:");
  EXPECT_EQ(std::string(cash.lbl3rdDataSlot.Caption), "$1,500");
  // Unchecking also updates the second data line to "No" straight away.
  cash.chkRakeThePot.SetValue(vbUnchecked);
  EXPECT_EQ(udtPreferences.lngCashGameRakeThePot, 0);
  EXPECT_EQ(std::string(cash.lbl2ndDataSlot.Caption), "No");

  frmTable.Reset();
  TableForm& survivor = OpenPanel("Survivor");
  // A Survivor event shows the kill count from udtEvent in the second slot and hides the third.
  EXPECT_EQ(std::string(survivor.label2ndDataSlot.Caption), "Number of Player Kills:");
  EXPECT_EQ(std::string(survivor.lbl2ndDataSlot.Caption), "7");
  EXPECT_FALSE(survivor.label3rdDataSlot.Visible);
}

TEST_F(PreferencePanel, RefusalsOfTheGameTypesLeaveTheBoxClear) {
  struct Refusal {
    std::string gameType;
    // The member pointer picks which check box of the form each case ticks.
    CheckBox TableForm::*box;
    std::string text;
  };
  const std::vector<Refusal> cases = {
      {"Survivor", &TableForm::chkNeverGoBroke, "last as long"},
      {"Survivor", &TableForm::chkNeverIncreaseAntesBlinds, "constantly rising blinds"},
      {"Cash Game", &TableForm::chkNeverIncreaseAntesBlinds, "already has static blinds."},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.gameType + " " + c.text);
    frmTable.Reset();
    TableForm& form = OpenPanel(c.gameType);
    CheckBox& box = form.*c.box;
    // Each refused tick raises one advisement and is undone, so the box ends clear.
    box.SetValue(vbChecked);
    const auto titles = Titles();
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_THAT(titles[0], HasSubstr("Player Advisement: "));
    EXPECT_THAT(titles[0], HasSubstr(c.text));
    EXPECT_FALSE(Checked(box));
    // Neither preference ends set in any case.
    EXPECT_FALSE(udtPreferences.booNeverGoBroke || udtPreferences.booNeverIncreaseAntesBlinds);
  }
}

TEST_F(PreferencePanel, OpeningASurvivorWithNeverGoBrokeRefusesItAtOnce) {
  udtPreferences.booNeverGoBroke = true;
  // The refusal comes as the panel opens, with no box clicked.
  OpenPanel("Survivor");
  const auto titles = Titles();
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_THAT(titles[0], HasSubstr("Never-Go-Broke"));
  EXPECT_FALSE(udtPreferences.booNeverGoBroke);
}

TEST_F(PreferencePanel, TurboAndNeverIncreaseExcludeEachOther) {
  udtEvent.booTurboBlinds = true;
  udtPreferences.booTurboBlindsPref = true;
  // 12 plus the 30 hands dealt below is the 42 the countdown shows once turbo is back on.
  udtEvent.lngHandsToNextBlindLevel = 12;
  TableForm& form = OpenPanel("Tournament");
  // Set after opening, so only the later turbo tick recomputes the countdown.
  udtEvent.lngHandsDealt = 30;
  ASSERT_TRUE(Checked(form.chkTurboBlinds));
  form.chkNeverIncreaseAntesBlinds.SetValue(vbChecked);
  EXPECT_FALSE(Checked(form.chkTurboBlinds));
  EXPECT_FALSE(udtEvent.booTurboBlinds || udtPreferences.booTurboBlindsPref);
  EXPECT_FALSE(form.lblTurboBlindsInUse.Visible);
  // The countdown shows "n/a" once the blinds no longer rise.
  EXPECT_EQ(std::string(form.lblBlindLevelCountdown.Caption), "n/a");

  form.chkTurboBlinds.SetValue(vbChecked);
  EXPECT_FALSE(Checked(form.chkNeverIncreaseAntesBlinds));
  EXPECT_FALSE(udtPreferences.booNeverIncreaseAntesBlinds);
  EXPECT_TRUE(udtEvent.booTurboBlinds && udtPreferences.booTurboBlindsPref);
  EXPECT_TRUE(form.lblTurboBlindsInUse.Visible);
  EXPECT_EQ(std::string(form.lblBlindLevelCountdown.Caption), "42");
}

TEST_F(PreferencePanel, NeverIncreaseInTheProfileClearsTurboAsThePanelOpens) {
  udtPreferences.booNeverIncreaseAntesBlinds = true;
  udtEvent.booTurboBlinds = true;
  udtPreferences.booTurboBlindsPref = true;
  TableForm& form = OpenPanel("Sit and Go");
  EXPECT_TRUE(Checked(form.chkNeverIncreaseAntesBlinds));
  EXPECT_FALSE(Checked(form.chkTurboBlinds));
  EXPECT_FALSE(udtEvent.booTurboBlinds || udtPreferences.booTurboBlindsPref);
}

TEST_F(PreferencePanel, PersonalityBoxesExcludeEachOtherAndNameTheStyles) {
  udtPreferences.booAllowAIPersonalityPeeking = true;
  udtPreferences.booAlwaysDisplayAIPersonality = true;
  TableForm& form = SeatEvent(5);
  TableRecord& table = udtTables[1];
  // Indexed by seat. Seat 2 is Aggressive with gene 100, and seat 3 is Tough with gene 0. Seat 4
  // is Dead Money, and seat 5 is Aggressive with gene 40 but left empty below.
  table.strPersonalities = {"", "", "Aggressive", "Tough", "Dead Money", "Aggressive"};
  table.lngAggroGenes = {0, 0, 100, 0, 0, 40};
  table.strPlayerNames[5].clear();  // an empty chair keeps its labels
  form.lblPlayerName[5].ToolTipText = "untouched";
  // The panel is opened here without the options menu.
  form.cmdChangePreferences.RaiseClick();
  // Peeking is loaded first and clears always-display.
  EXPECT_TRUE(Checked(form.chkAllowAIPersonalityPeeking));
  EXPECT_FALSE(Checked(form.chkAlwaysDisplayAIPersonalities));
  EXPECT_FALSE(udtPreferences.booAlwaysDisplayAIPersonality);
  EXPECT_EQ(form.lblPlayerName[2].ToolTipText, "Super-Aggressive");
  EXPECT_EQ(form.lblPlayerName[3].ToolTipText, "Tough Rock");
  EXPECT_EQ(form.lblPlayerName[4].ToolTipText, "Rock");
  EXPECT_EQ(form.lblPlayerName[5].ToolTipText, "untouched");

  // With GM mode on, the personality label's tooltip also gives the gene.
  booGMMode = true;
  form.chkAlwaysDisplayAIPersonalities.SetValue(vbChecked);
  EXPECT_FALSE(Checked(form.chkAllowAIPersonalityPeeking));
  EXPECT_FALSE(udtPreferences.booAllowAIPersonalityPeeking);
  EXPECT_EQ(std::string(form.lblPlayerPersonality[2].Caption), "Super-Aggressive");
  EXPECT_TRUE(form.lblPlayerPersonality[2].Visible);
  EXPECT_EQ(form.lblPlayerPersonality[2].ToolTipText, "Aggro Gene: 100");
  // While the personality shows on its own label, the name tooltip is cleared.
  EXPECT_TRUE(form.lblPlayerName[2].ToolTipText.empty());

  form.chkAlwaysDisplayAIPersonalities.SetValue(vbUnchecked);
  EXPECT_FALSE(form.lblPlayerPersonality[2].Visible);
  // Unchecking hides the personality label and blanks its caption.
  EXPECT_TRUE(std::string(form.lblPlayerPersonality[2].Caption).empty());
}

TEST_F(PreferencePanel, BoxesWithEffectsOnTheTable) {
  TableForm& form = OpenPanel("Tournament");
  form.chkEnableOfficeMagician.SetValue(vbChecked);
  EXPECT_TRUE(udtPreferences.booEnableOfficeMagician);
  EXPECT_TRUE(form.cmdOfficeMagician.Visible && form.cmdOfficeMagician.Enabled);
  form.chkEnableOfficeMagician.SetValue(vbUnchecked);
  EXPECT_FALSE(form.cmdOfficeMagician.Visible || form.cmdOfficeMagician.Enabled);

  form.chkUseDecisionTimerOnHand.SetValue(vbChecked);
  EXPECT_TRUE(udtPreferences.booUseDecisionTimer && form.txtUserSetDecisionTimer.Enabled);

  form.chkHideHumanCards.SetValue(vbChecked);
  EXPECT_TRUE(udtPreferences.booHideHumanCards);
  form.chkHideHumanCards.SetValue(vbUnchecked);
  EXPECT_FALSE(udtPreferences.booHideHumanCards);
}

TEST_F(PreferencePanel, DelayEntriesAreClampedWithTheirMessages) {
  struct Entry {
    // The member pointer picks which of the two entries each case types into.
    TextBox TableForm::*box;
    std::string typed, shown;
    std::string message;  // "" when none
  };
  // The AI delay is held between .1 and 5.0, and the timer between 10 and 180. The ".06" case
  // becomes ".1" but is within range, so no message appears. The timer entry turns "2.5" into 25.
  // Empty or non-numeric text reads as below the minimum.
  const std::vector<Entry> cases = {
      {&TableForm::txtAIDelay, ".04", ".1", "Player Advisement: The minimum AI Delay"},
      {&TableForm::txtAIDelay, ".06", ".1", ""},
      {&TableForm::txtAIDelay, "9", "5.0", "AI Maximum Limitations: The maximum AI Delay"},
      {&TableForm::txtAIDelay, "2.5", "2.5", ""},
      {&TableForm::txtAIDelay, "-1,2", "5.0", "AI Maximum Limitations"},
      {&TableForm::txtUserSetDecisionTimer, "9", "10", "Player Advisement: The minimum"},
      {&TableForm::txtUserSetDecisionTimer, "999", "180", "Player Advisement: The maximum"},
      {&TableForm::txtUserSetDecisionTimer, "2.5", "25", ""},
      {&TableForm::txtUserSetDecisionTimer, "", "10", "Player Advisement: The minimum"},
      {&TableForm::txtUserSetDecisionTimer, "abc", "10", "Player Advisement: The minimum"},
  };
  // The timer is switched on before opening, so its entry is enabled, as the first test shows the
  // reverse.
  udtPreferences.booUseDecisionTimer = true;
  TableForm& form = OpenPanel("Tournament");
  for (const Entry& c : cases) {
    SCOPED_TRACE(c.typed);
    TextBox& box = form.*c.box;
    box.Text = c.typed;
    bool cancel = false;
    box.RaiseValidate(cancel);
    EXPECT_EQ(box.Text, c.shown);
    const auto titles = Titles();
    if (c.message.empty()) {
      EXPECT_TRUE(titles.empty());
    } else {
      ASSERT_EQ(titles.size(), 1u);
      EXPECT_THAT(titles[0], HasSubstr(c.message));
    }
    // The AI delay is stored as a double. The timer is stored as a whole number and also sets the
    // timer bar's maximum.
    if (&box == &form.txtAIDelay) {
      EXPECT_DOUBLE_EQ(udtPreferences.dblComputerAIDelay, Val(c.shown));
    } else {
      EXPECT_EQ(udtPreferences.lngDecisionTimerValue, CLng(Val(c.shown)));
      EXPECT_EQ(form.prbDecisionTimer.Max, Val(c.shown));
    }
  }
}

TEST_F(PreferencePanel, AcceptSavesTheProfileWhichTheNextStartReadsBack) {
  udtPreferences.booActivateRabbitCam = false;
  // A profile named Hero is saved first so there is one for Accept to write and for the load below
  // to read.
  SavePlayerPreferences("Hero");
  TableForm& form = OpenPanel("Tournament");
  form.chkActivateRabbitCam.SetValue(vbChecked);
  form.txtUserSetDecisionTimer.Text = "45";
  bool cancel = false;
  form.txtUserSetDecisionTimer.RaiseValidate(cancel);
  form.cmdUpdatePreferenceChanges.RaiseClick();
  EXPECT_FALSE(form.fraPreferencePanel.Visible || form.picGameOptionsBox.Visible);

  // Clearing the state in memory means the values checked below can only come from the saved
  // profile.
  ResetGameState();
  LoadPlayerPreferences("Hero");
  EXPECT_TRUE(udtPreferences.booActivateRabbitCam);
  EXPECT_EQ(udtPreferences.lngDecisionTimerValue, 45);
}

}  // namespace
}  // namespace velmora
