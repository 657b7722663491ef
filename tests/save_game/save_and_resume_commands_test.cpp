// "Save Game" and "Resume Saved Game" as the user meets them: what the boxes say, one save
// per profile replaced only after asking, a save kept by Quit Game and taken away by the end
// of its event, and a save that a kill during "Save Game" leaves as it was.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/saved_session_state.h"
#include "core/saved_session_store.h"
#include "engine/user_turn/turn_controls.h"
#include "platform/forms/user_actions.h"
#include "tests/save_game/save_fixture.h"
#include "tests/support/failing_sync_vfs.h"

namespace velmora {
namespace {

class SaveAndResumeCommandsTest : public SaveGameTest {
 protected:
  std::optional<SavedSessionSummary> Saved() {
    return ReadSavedSessionSummary(udtPreferences.strHumanPlayerName);
  }
  bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }
};

TEST_F(SaveAndResumeCommandsTest, ResumeNamesTheSavedGameAndAsks) {
  // One clock reading throughout, so that the minute named is the minute of the save.
  const auto fixDate = [] { SetDateSource([] { return DateValue{2026, 12, 13, 9, 30, 0}; }); };
  ASSERT_NO_FATAL_FAILURE(StartProgram(51));
  fixDate();
  MainSignUpForm& first = *frmMainSignUp;
  ASSERT_TRUE(Click(first.cmdResumeSavedGame));
  EXPECT_EQ(Boxes().back().prompt, "There is no saved game to resume.");
  EXPECT_EQ(Boxes().back().title, "Cardroom Manager");

  ASSERT_NO_FATAL_FAILURE(LaunchEvent(0));
  Play(3);
  const int32_t chips = udtTables[1].lngStacks[1];
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));
  EXPECT_TRUE(Contains(Boxes().back().prompt, "Your game has been saved."));

  ASSERT_NO_FATAL_FAILURE(RestartProgram(52));
  fixDate();
  MainSignUpForm& main = *frmMainSignUp;
  dialogs_->Answer(vbNo);
  ASSERT_TRUE(Click(main.cmdResumeSavedGame));
  const MsgBoxCall& question = Boxes().back();
  EXPECT_EQ(question.title, "Cardroom Manager");
  EXPECT_EQ(question.buttons & 7, vbYesNo);
  EXPECT_EQ(question.prompt,
            "Would you like to resume your saved game?\r\n\r\nTournament, saved "
            "12/13/2026 at 09:30, after hand 3, your chips: " +
                Format(chips, "###,###,###,##0"));
  // No: the main screen stays as it was.
  EXPECT_FALSE(main.WasUnloaded());
  EXPECT_FALSE(frmTable.Exists() && frmTable->Loaded());
  EXPECT_EQ(udtEvent.lngHandsDealt, 0);

  // Another profile is not offered this profile's save.
  const std::string owner = udtPreferences.strHumanPlayerName;
  udtPreferences.strHumanPlayerName = "Someone Else";
  ASSERT_TRUE(Click(main.cmdResumeSavedGame));
  EXPECT_EQ(Boxes().back().prompt, "There is no saved game to resume.");
  udtPreferences.strHumanPlayerName = owner;

  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  TableForm& table = *frmTable;
  EXPECT_EQ(udtEvent.lngHandsDealt, 3);
  EXPECT_EQ(table.lblTotalHands.Caption, "3");
  EXPECT_EQ(table.lblPlayerName[1].Caption, udtTables[1].strPlayerNames[1]);
  EXPECT_EQ(table.lblStackSize[1].Caption, Format(chips, "###,###,###,##0"));
  EXPECT_FALSE(table.lblFirstPlaceName.Caption.empty());
  EXPECT_TRUE(table.cmdDeal.Enabled);
  EXPECT_FALSE(table.cmdStartGame.Visible);
}

// The event's figures beside the table read as they did when the game was saved; a count the
// user has not yet earned this event keeps its dash.
TEST_F(SaveAndResumeCommandsTest, ResumedTableShowsTheFiguresTheSavedOneShowed) {
  const std::vector<Label TableForm::*> figures{
      &TableForm::lblUserHandsPlayed,    &TableForm::lblUserAggroPercentile,
      &TableForm::lblUserLimpPercentile, &TableForm::lblFoldedBestHand,
      &TableForm::lblTotalHands,         &TableForm::lblPlayersRemaining,
      &TableForm::lblCurrentStanding,    &TableForm::lblBlindLevelCountdown,
      &TableForm::lblFirstPlaceName,     &TableForm::lblFirstPlaceChipstack,
      &TableForm::lblSecondPlaceName,    &TableForm::lblThirdPlaceChipstack,
  };
  const auto captions = [&] {
    std::vector<std::string> shown;
    for (Label TableForm::*label : figures) shown.push_back(((*frmTable).*label).Caption);
    return shown;
  };
  ASSERT_NO_FATAL_FAILURE(StartProgram(63));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(0));
  Play(4);
  ASSERT_EQ(udtHumanProfile.lngHumanFoldedBestHand, 0);
  const std::vector<std::string> saved = captions();
  ASSERT_EQ(frmTable->lblFoldedBestHand.Caption, "---");
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));

  ASSERT_NO_FATAL_FAILURE(RestartProgram(64));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  EXPECT_EQ(captions(), saved);
}

// A cash game's buy-back puts the user back among the players remaining at once: the figures
// beside the table read then as the same game resumed shows them, and the resumed table's
// command bar reads as the saved one did.
TEST_F(SaveAndResumeCommandsTest, BuyBackShowsTheFiguresTheResumedGameShows) {
  const std::vector<Label TableForm::*> figures{
      &TableForm::lblPlayersRemaining, &TableForm::lblCurrentStanding,
      &TableForm::lblFirstPlaceName,   &TableForm::lblFirstPlaceChipstack,
      &TableForm::lblSecondPlaceName,  &TableForm::lblSecondPlaceChipstack,
      &TableForm::lblThirdPlaceName,   &TableForm::lblThirdPlaceChipstack,
  };
  const std::vector<CommandButton TableForm::*> commands{
      &TableForm::cmdZip,       &TableForm::cmdDeal,         &TableForm::cmdFoldOrCheck,
      &TableForm::cmdBetOrCall, &TableForm::cmdRaiseMinimum, &TableForm::cmdBetPot,
      &TableForm::cmdAllIn,     &TableForm::cmdReview,
  };
  const auto captions = [&] {
    std::vector<std::string> shown;
    for (Label TableForm::*label : figures) shown.push_back(((*frmTable).*label).Caption);
    for (CommandButton TableForm::*button : commands) {
      shown.push_back(((*frmTable).*button).Caption);
    }
    return shown;
  };
  setUpProfile = [](PreferencesRecord& p) { p.lngCashGameStartingChipStacks = 200; };
  ASSERT_NO_FATAL_FAILURE(StartProgram(29));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(3));
  while (udtEvent.lngBuyIn == udtEvent.lngStartingChips && udtEvent.lngHandsDealt < 150 &&
         !EventOver() && !HasFailure()) {
    ASSERT_TRUE(Click(frmTable->cmdDeal));
  }
  ASSERT_GT(udtEvent.lngBuyIn, udtEvent.lngStartingChips) << "no buy-back";
  ASSERT_FALSE(EventOver());
  EXPECT_EQ(frmTable->lblPlayersRemaining.Caption, Format(udtEvent.lngPlayersRemaining, "######"));
  const std::vector<std::string> saved = captions();
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));

  ASSERT_NO_FATAL_FAILURE(RestartProgram(30));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  EXPECT_EQ(captions(), saved);
}

// The turn buttons keep the captions the user's last turn left them with ("Bet pot" rather
// than the window's first "Bet &Pot"); the resumed table shows them the same.
TEST_F(SaveAndResumeCommandsTest, ResumedCommandBarReadsAsTheSavedOne) {
  const std::vector<CommandButton TableForm::*> buttons{
      &TableForm::cmdFoldOrCheck, &TableForm::cmdBetOrCall, &TableForm::cmdRaiseMinimum,
      &TableForm::cmdBetPot,      &TableForm::cmdAllIn,     &TableForm::cmdZip,
      &TableForm::cmdDeal};
  const auto captions = [&] {
    std::vector<std::string> shown;
    for (CommandButton TableForm::*button : buttons) shown.push_back(((*frmTable).*button).Caption);
    return shown;
  };
  ASSERT_NO_FATAL_FAILURE(StartProgram(67));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(1));
  Play(3);
  ReturnTurnControlsToIdle();  // as the end of the user's turn leaves the bar
  const std::vector<std::string> saved = captions();
  ASSERT_EQ(frmTable->cmdBetPot.Caption, "Bet pot");
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));

  ASSERT_NO_FATAL_FAILURE(RestartProgram(68));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  EXPECT_EQ(captions(), saved);
}

// Labels that may read otherwise at the resumed table.
const std::set<std::string> kMayDiffer{
    // The last hand's outcome goes with its board and cards, which the resumed table does not
    // draw again (see ShowTableBetweenHands); the next Deal clears them all.
    "lblTextHandOutcome",
    // Developer mode's own counts, not a player's; the fixture switches developer mode on
    // after the saved table opened, and before the resumed one opens.
    "lblTestingTotalPlayers",
    "lblTestingTotalChips",
};

// Every label a player sees at the table, by name and index, with its caption.
std::map<std::string, std::string> LabelsShown() {
  std::map<std::string, std::string> shown;
  for (const Control* control : frmTable->Controls()) {
    if (control->Kind() != ControlKind::Label || !control->IsEffectivelyVisible()) continue;
    if (kMayDiffer.count(control->Name)) continue;
    const auto& label = static_cast<const Label&>(*control);
    const std::string index = label.Index >= 0 ? "(" + std::to_string(label.Index) + ")" : "";
    shown[label.Name + index] = Text(label.Caption);
  }
  return shown;
}

// "name: saved -> resumed" for each label that reads otherwise, "-" for a hidden one.
std::string Differences(const std::map<std::string, std::string>& saved,
                        const std::map<std::string, std::string>& resumed) {
  std::map<std::string, std::pair<std::string, std::string>> all;
  for (const auto& [name, caption] : saved) all[name] = {caption, "-"};
  for (const auto& [name, caption] : resumed) {
    all.try_emplace(name, "-", "").first->second.second = caption;
  }
  std::string text;
  for (const auto& [name, captions] : all) {
    if (captions.first != captions.second) {
      text += name + ": " + captions.first + " -> " + captions.second + "\n";
    }
  }
  return text;
}

struct LabelCase {
  const char* name;
  int32_t option;  // the game type's option on the main screen
  void (*profile)(PreferencesRecord&);
  bool (*saveNow)();  // true once the table shows what the case is about
};

void PrintTo(const LabelCase& c, std::ostream* os) {
  *os << c.name;
}

class ResumedLabelsTest : public SaveAndResumeCommandsTest,
                          public ::testing::WithParamInterface<LabelCase> {};

// Between hands the resumed table shows every label as the saved one showed it: which labels
// are visible and what they read.
TEST_P(ResumedLabelsTest, ReadAsTheSavedTableShowedThem) {
  const LabelCase& c = GetParam();
  setUpProfile = c.profile;
  ASSERT_NO_FATAL_FAILURE(StartProgram(71));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(c.option));
  while (!c.saveNow() && udtEvent.lngHandsDealt < 60 && !EventOver() && !HasFailure()) {
    ASSERT_TRUE(Click(frmTable->cmdDeal));
  }
  ASSERT_TRUE(c.saveNow()) << "not reached in " << udtEvent.lngHandsDealt << " hands";
  ASSERT_FALSE(EventOver());
  const std::map<std::string, std::string> saved = LabelsShown();
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));

  ASSERT_NO_FATAL_FAILURE(RestartProgram(72));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  EXPECT_EQ(Differences(saved, LabelsShown()), "");
}

INSTANTIATE_TEST_SUITE_P(
    EachGameType, ResumedLabelsTest,
    ::testing::Values(
        LabelCase{"RakedCashGame", 3, [](PreferencesRecord& p) { p.lngCashGameRakeThePot = -1; },
                  [] { return frmTable->lblRake.Visible; }},
        LabelCase{"Tournament", 0, SmallTournament, [] { return udtEvent.lngHandsDealt >= 7; }},
        LabelCase{"SitAndGo", 1, nullptr, [] { return udtEvent.lngHandsDealt >= 4; }},
        LabelCase{"Survivor", 2, nullptr, [] { return udtEvent.lngHandsDealt >= 4; }}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

TEST_F(SaveAndResumeCommandsTest, QuitAfterResumingKeepsTheSaveAsItWasSaved) {
  ASSERT_NO_FATAL_FAILURE(StartProgram(53));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(1));
  Play(3);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));
  const auto saved = Saved();
  ASSERT_TRUE(saved.has_value());

  ASSERT_NO_FATAL_FAILURE(RestartProgram(54));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  Play(8);
  TableForm& table = *frmTable;
  ASSERT_TRUE(Click(table.cmdShowGameOptions));
  dialogs_->Answer(vbYes);
  ASSERT_TRUE(Click(table.cmdQuit));
  EXPECT_TRUE(table.WasUnloaded());
  const auto kept = Saved();
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->lngHandsDealt, 3);
  EXPECT_EQ(kept->strChecksum, saved->strChecksum);
  EXPECT_EQ(HistoryRows("History-SitAndGo"), 0);
}

TEST_F(SaveAndResumeCommandsTest, SavingAnotherEventAsksBeforeReplacing) {
  ASSERT_NO_FATAL_FAILURE(StartProgram(55));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(1));
  Play(2);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  // The same event saved again later replaces its own save without a question.
  Play(4);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));
  EXPECT_EQ(Saved()->lngHandsDealt, 4);

  ASSERT_NO_FATAL_FAILURE(RestartProgram(56));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(2));
  Play(1);
  TableForm& table = *frmTable;
  for (const VbMsgBoxResult answer : {vbNo, vbYes}) {
    const size_t boxes = Boxes().size();
    ASSERT_TRUE(Click(table.cmdShowGameOptions));
    dialogs_->Answer(answer);
    if (answer == vbYes) dialogs_->Answer(vbYes);  // and keep playing
    ASSERT_TRUE(Click(table.cmdSaveSession));
    const MsgBoxCall& question = Boxes().at(boxes);
    EXPECT_TRUE(
        Contains(question.prompt, "You already have a saved game:\r\n\r\nSit and Go, saved"))
        << question.prompt;
    EXPECT_TRUE(Contains(question.prompt, "Replace it with the game you are playing now?"));
    EXPECT_EQ(Saved()->strGameType, answer == vbYes ? "Survivor" : "Sit and Go");
  }
  EXPECT_TRUE(table.Visible());
}

TEST_F(SaveAndResumeCommandsTest, CashingOutEndsTheEventAndTakesItsSave) {
  ASSERT_NO_FATAL_FAILURE(StartProgram(57));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(3));
  Play(3);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));
  ASSERT_NO_FATAL_FAILURE(RestartProgram(58));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  Play(5);
  TableForm& table = *frmTable;
  ASSERT_TRUE(Click(table.cmdShowGameOptions));
  ASSERT_TRUE(Click(table.cmdCashout));
  EXPECT_TRUE(table.WasUnloaded());
  EXPECT_EQ(HistoryRows("History-CashGame"), 1);
  EXPECT_FALSE(Saved().has_value());
}

// A disk that errs as the commit of a save ends leaves the save in the file: it is told as
// saved and resumes. One whose sync fails before the commit point writes nothing: told as not
// saved, the save before it kept.
TEST_F(SaveAndResumeCommandsTest, SaveGameTellsWhatTheFileHoldsWhenTheDiskErrs) {
  ASSERT_NO_FATAL_FAILURE(StartProgram(57));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(kCashGame));
  Play(2);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  Play(3);
  testing::FailNextSync(testing::SyncFailure::kAfterCommitPoint);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  EXPECT_TRUE(testing::ArmedSyncFailed());
  EXPECT_EQ(Saved()->lngHandsDealt, 3);

  Play(4);
  testing::FailNextSync(testing::SyncFailure::kBeforeCommitPoint);
  TableForm& table = *frmTable;
  ASSERT_TRUE(Click(table.cmdShowGameOptions));
  ASSERT_TRUE(Click(table.cmdSaveSession));
  EXPECT_TRUE(testing::ArmedSyncFailed());
  EXPECT_EQ(Boxes().back().prompt,
            "The disk reported an error while Velmora was reading or writing its game "
            "database:\r\n" +
                GameDatabasePath().string() +
                "\r\nCheck that the drive is connected and working, then Save Game again.\r\n"
                "Your game was not saved.");
  EXPECT_EQ(Saved()->lngHandsDealt, 3);

  ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
  ASSERT_NO_FATAL_FAILURE(RestartProgram(58));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  EXPECT_EQ(udtEvent.lngHandsDealt, 3);
}

TEST_F(SaveAndResumeCommandsTest, AnotherEventEndingLeavesTheSaveAlone) {
  ASSERT_NO_FATAL_FAILURE(StartProgram(59));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(1));
  Play(2);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(3));
  Play(2);
  TableForm& table = *frmTable;
  ASSERT_TRUE(Click(table.cmdShowGameOptions));
  ASSERT_TRUE(Click(table.cmdCashout));
  EXPECT_EQ(HistoryRows("History-CashGame"), 1);
  ASSERT_TRUE(Saved().has_value());
  EXPECT_EQ(Saved()->strGameType, "Sit and Go");
}

// A deleted profile takes its saved game along; a new profile given the same name starts
// without one.
TEST_F(SaveAndResumeCommandsTest, DeletingAProfileDeletesItsSavedGame) {
  ASSERT_NO_FATAL_FAILURE(StartProgram(65));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(1));
  Play(3);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbNo));
  const std::string owner = udtPreferences.strHumanPlayerName;
  MainSignUpForm& main = *frmMainSignUp;
  dialogs_->AnswerInput("Second");
  ASSERT_TRUE(Click(main.cmdAddPlayerProfile));
  ASSERT_EQ(udtPreferences.strHumanPlayerName, "Second");
  LoadPlayerPreferences(owner);
  ASSERT_TRUE(Saved().has_value());

  dialogs_->Answer(vbYes);
  ASSERT_TRUE(Click(main.cmdDeletePlayerProfile));
  ASSERT_EQ(udtPreferences.strHumanPlayerName, "Second");
  SQLite::Database db(GameDatabasePath().string(), SQLite::OPEN_READONLY);
  for (const char* table : {"Saved Sessions", "Saved Session Items"}) {
    SQLite::Statement rows(
        db, std::string("SELECT COUNT(*) FROM \"") + table + "\" WHERE ProfileName = ?");
    rows.bind(1, owner);
    ASSERT_TRUE(rows.executeStep());
    EXPECT_EQ(rows.getColumn(0).getInt(), 0) << table;
  }

  dialogs_->AnswerInput(owner);
  ASSERT_TRUE(Click(main.cmdAddPlayerProfile));
  ASSERT_EQ(udtPreferences.strHumanPlayerName, owner);
  ASSERT_TRUE(Click(main.cmdResumeSavedGame));
  EXPECT_EQ(Boxes().back().prompt, "There is no saved game to resume.");
}

// The writer is stopped inside its transaction, after every row of the new save is written,
// and killed there: the file still holds the previous save, whole and resumable.
TEST_F(SaveAndResumeCommandsTest, KillDuringSaveLeavesThePreviousSaveWhole) {
  ASSERT_NO_FATAL_FAILURE(StartProgram(61));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(1));
  Play(3);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  const SavedItems atSave = CaptureSessionItems();
  const auto saved = Saved();
  Play(6);

  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    SetSavedSessionWriteHook([&] {
      const char byte = 1;
      if (write(ready[1], &byte, 1) != 1) _exit(2);
      for (;;) pause();
    });
    try {
      WriteSavedSession(udtPreferences.strHumanPlayerName);
    } catch (...) {
    }
    _exit(3);  // the hook never returns unless the save failed before it
  }
  close(ready[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the writer ended before its transaction";
  close(ready[0]);
  ASSERT_EQ(kill(writer, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(writer, &status, 0), writer);
  EXPECT_TRUE(WIFSIGNALED(status));

  const auto afterKill = Saved();
  ASSERT_TRUE(afterKill.has_value());
  EXPECT_EQ(afterKill->lngHandsDealt, 3);
  EXPECT_EQ(afterKill->strChecksum, saved->strChecksum);
  ASSERT_NO_FATAL_FAILURE(RestartProgram(62));
  ASSERT_NO_FATAL_FAILURE(ResumeFromMainScreen());
  // As saved, but for the window's place, which is the main screen's now, and the resume's
  // line the hand-history file is owed.
  const auto asSaved = [](SavedItems items) {
    std::erase_if(items, [](const auto& item) {
      return item.first.starts_with("Event.lngHandHistoryResumedAfter") ||
             item.first.starts_with("Event.strHandHistoryResumedOn");
    });
    return items;
  };
  const SavedItems resumed = asSaved(CaptureSessionItems());
  const SavedItems savedItems = asSaved(atSave);
  ASSERT_EQ(resumed.size(), savedItems.size());
  for (size_t i = 0; i < resumed.size(); ++i) {
    if (resumed[i].first == "Event.lngWindowTop" || resumed[i].first == "Event.lngWindowLeft") {
      continue;
    }
    EXPECT_EQ(resumed[i], savedItems[i]);
  }
  EXPECT_EQ(udtEvent.lngHandHistoryResumedAfter, std::vector<int32_t>{3});
  for (const MsgBoxCall& box : Boxes()) EXPECT_NE(box.title, "Corrupted Data") << box.prompt;
}

}  // namespace
}  // namespace velmora
