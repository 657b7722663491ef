/*
 * Drives the program through its own forms, so that saving and resuming can be tested as a user
 * meets them. StartProgram runs Main and applies the test's setUpProfile; RestartProgram tears
 * down forms, runtime and game state and then calls StartProgram again. LaunchEvent, Play,
 * SaveFromMenu, QuitFromMenu and ResumeFromMainScreen click controls on frmMainSignUp and
 * frmTable, and each message box's answer is queued in dialogs_ before the click that raises it.
 * The Rewrite helpers change the saved rows through SQLite directly and recompute the checksum, so
 * a test can build a save the program never wrote.
 */
#include "tests/save_game/save_fixture.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <fstream>
#include <iterator>

#include "core/saved_session_state.h"
#include "core/saved_session_store.h"
#include "engine/between_hands/hand_history_file.h"
#include "engine/event_end/frmInTheMoneyCheck.h"
#include "engine/event_end/human_outcome.h"
#include "lobby/startup/startup_main.h"
#include "platform/db/database.h"
#include "platform/db/db_value.h"
#include "platform/forms/user_actions.h"

namespace velmora {

void SaveGameTest::SetUp() {
  LobbyTest::SetUp();
  // Serves the waits the program makes between hands: it accepts the in-the-money check, ticks
  // every seat timer and acknowledges a side pot, so dealing goes on without a user.
  onEvents = [] {
    if (frmInTheMoneyCheck.Exists() && frmInTheMoneyCheck->Visible()) {
      Click(frmInTheMoneyCheck->cmdAcceptCheck);
    }
    // The seat timers and the side-pot button belong to the table, so nothing more is done while
    // it is not loaded.
    if (!frmTable.Exists() || !frmTable->Loaded()) return;
    for (TimerControl* timer : frmTable->timerSeat.Elements()) Tick(*timer);
    Click(frmTable->cmdSidepotAcknowledge);
  };
}

void RecordingSaveTest::SetUp() {
  SaveGameTest::SetUp();
  FixDate();
  // This replaces any setUpProfile set earlier; a derived test that assigns its own loses
  // recording and the animation setting.
  setUpProfile = [](PreferencesRecord& p) {
    p.booRecordSessionHands = true;
    p.booShowDealAnimation = false;
  };
}

void RecordingSaveTest::TearDown() {
  SetDateSource(nullptr);
  SaveGameTest::TearDown();
}

void RecordingSaveTest::FixDate() {
  SetDateSource([] { return DateValue{2026, 12, 13, 8, 51, 7}; });
}

void RecordingSaveTest::Restart(uint64_t seed) {
  // RestartProgram goes on into StartProgram, so the fixed date is set again only once the
  // restarted program is on its main screen.
  RestartProgram(seed);
  FixDate();
}

void RecordingSaveTest::SaveAfterTwoAndQuitAfterThree(uint64_t seed, bool replacing) {
  // Emptied first, so that the folder holds only the files this run writes.
  std::filesystem::remove_all(HandHistoriesFolder());
  ASSERT_NO_FATAL_FAILURE(Restart(seed));
  ASSERT_NO_FATAL_FAILURE(LaunchEvent(kCashGame));
  Play(2);
  // The replace question comes before the keep-playing question, so its answer is queued first;
  // SaveFromMenu then checks that both answers were used.
  if (replacing) dialogs_->Answer(vbYes);
  ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  Play(3);
  ASSERT_NO_FATAL_FAILURE(QuitFromMenu());
}

std::map<std::string, std::string> HandHistoryFolderEntries() {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(HandHistoriesFolder())) {
    // A symlink is not followed: it is recorded by its target, so a link and a copy of the same
    // text read differently.
    entries[entry.path().filename().string()] =
        entry.is_symlink() ? "link to " + fs::read_symlink(entry.path()).string()
                           : ReadWholeFile(entry.path());
  }
  return entries;
}

std::map<std::string, int32_t> HandHeaderCounts(const std::vector<std::string>& texts) {
  std::map<std::string, int32_t> headers;
  for (const std::string& text : texts) {
    // Each header is counted by its text up to the next colon, e.g. "Velmora Hand #12" for
    // "Velmora Hand #12: ...". A hand written twice counts 2; a header with no colon after it
    // takes the rest of the text.
    for (size_t at = text.find("Velmora Hand #"); at != std::string::npos;
         at = text.find("Velmora Hand #", at + 1)) {
      ++headers[text.substr(at, text.find(':', at) - at)];
    }
  }
  return headers;
}

std::string ReadWholeFile(const std::filesystem::path& file) {
  // Binary, so line endings are kept as written; a file that cannot be opened reads as an empty
  // string.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void SaveGameTest::StartProgram(uint64_t seed) {
  Main();
  // Ticks the splash timer until Tick returns false, and only then expects the main screen.
  while (Tick(frmSplashscreen->timerSplashscreenSelfErase)) {
  }
  ASSERT_TRUE(frmMainSignUp->Visible());
  // Lets each Deal click play the user's turns as well.
  booUseAILogicForHumanPlay = true;
  // Applied once the main screen shows and before the seed, so every run with the same seed and
  // profile deals the same cards.
  if (setUpProfile) setUpProfile(udtPreferences);
  Randomize(seed);
}

void SaveGameTest::TearDown() {
  frmInTheMoneyCheck.Reset();
  LobbyTest::TearDown();
}

// The old run's forms, windows, dialog script and state are dropped before a new clock and dialog
// script are made, so answers queued for the previous run cannot reach the new one.
void SaveGameTest::RestartProgram(uint64_t seed) {
  frmInTheMoneyCheck.Reset();
  ResetForms();
  SetLobbyWindows({});
  ReleaseInstanceLock();
  dialogs_.reset();
  ResetRuntime();
  ResetGameState();
  ResetProgramEnd();
  clock_.emplace(36000);
  dialogs_.emplace();
  // Each time the program yields, it runs onEvents, so the handler SetUp installed keeps serving
  // the restarted program.
  SetWaitHooks({.doEvents =
                    [this] {
                      if (onEvents) onEvents();
                    },
                .waitUntil = nullptr});
  StartProgram(seed);
}

void SaveGameTest::LaunchEvent(int32_t option, bool developersSeatOne) {
  MainSignUpForm& main = *frmMainSignUp;
  ASSERT_TRUE(Click(main.optGameType[option]));
  // Applied again after the game type is chosen and before Play Event, so the event starts from
  // the test's values.
  if (setUpProfile) setUpProfile(udtPreferences);
  booGMMode = developersSeatOne;
  ASSERT_TRUE(Click(main.cmdPlayEvent));
  ASSERT_TRUE(frmTable.Exists() && frmTable->Visible());
  // Switched on after the seating, which would otherwise give the computer's seat 1 its
  // developer's bankroll and make every event endless.
  booGMMode = true;
  ASSERT_TRUE(Click(frmTable->cmdStartGame));
}

bool SaveGameTest::EventOver() const {
  return !frmTable.Exists() || !frmTable->Loaded() || udtEvent.booLeaveTable;
}

std::vector<std::string> SaveGameTest::Play(int32_t hands) {
  std::vector<std::string> snapshots;
  // hands is a total for the event, not a count to add: Play(8) on a game resumed after hand 3
  // deals 5 more. Every Deal must advance the count by exactly one, and a failure stops the loop
  // so it cannot run on.
  while (!EventOver() && udtEvent.lngHandsDealt < hands && !HasFailure()) {
    const int32_t before = udtEvent.lngHandsDealt;
    EXPECT_TRUE(Click(frmTable->cmdDeal));
    EXPECT_EQ(udtEvent.lngHandsDealt, before + 1);
    snapshots.push_back(Snapshot());
  }
  return snapshots;
}

void SaveGameTest::SaveFromMenu(VbMsgBoxResult keepPlaying) {
  TableForm& table = *frmTable;
  ASSERT_TRUE(Click(table.cmdShowGameOptions));
  // keepPlaying answers the question after saving: vbNo closes the table, which the check below
  // expects.
  dialogs_->Answer(keepPlaying);
  ASSERT_TRUE(Click(table.cmdSaveSession));
  // Every queued answer, including one a caller queued for a replace question, must have been used
  // by this save.
  ASSERT_EQ(dialogs_->AnswersLeft(), 0u);
  EXPECT_EQ(table.WasUnloaded(), keepPlaying == vbNo);
  EXPECT_EQ(LastBoxTitle(), "Cardroom Manager");
  EXPECT_NE(Boxes().back().prompt.find("has been saved"), std::string::npos)
      << Boxes().back().prompt;
}

void SaveGameTest::QuitFromMenu() {
  TableForm& table = *frmTable;
  ASSERT_TRUE(Click(table.cmdShowGameOptions));
  dialogs_->Answer(vbYes);
  ASSERT_TRUE(Click(table.cmdQuit));
  ASSERT_TRUE(table.WasUnloaded());
}

void SaveGameTest::EndTheEvent(Ending ending) {
  switch (ending) {
    case Ending::kCashOut:
      ASSERT_TRUE(Click(frmTable->cmdShowGameOptions));
      ASSERT_TRUE(Click(frmTable->cmdCashout));
      break;
    // A bust sets the user's stack to zero and the finish place to the players still in, then lets
    // the program handle the outcome as after a hand; a win leaves one player remaining.
    case Ending::kBust:
      udtTables.at(1).lngStacks[1] = 0;
      udtEvent.lngHumanFinishPlace = udtEvent.lngPlayersRemaining;
      HandleHumanOutcome();
      break;
    case Ending::kWin:
      udtEvent.lngPlayersRemaining = 1;
      HandleHumanOutcome();
      break;
  }
}

void SaveGameTest::ResumeFromMainScreen() {
  MainSignUpForm& main = *frmMainSignUp;
  // Set before the resumed table opens, as LaunchEvent leaves it after seating.
  booGMMode = true;
  dialogs_->Answer(vbYes);
  ASSERT_TRUE(Click(main.cmdResumeSavedGame));
  // When the main screen stays, the last box's prompt is shown with the failure.
  ASSERT_TRUE(main.WasUnloaded()) << Boxes().back().prompt;
  ASSERT_TRUE(frmTable.Exists() && frmTable->Visible());
}

std::string HistoryRowsSeen(const std::string& table) {
  SQLite::Database db(GameDatabasePath().string(), SQLite::OPEN_READONLY);
  const bool cash = table == "History-CashGame";
  // The columns are chosen by table name: cash games show buy-in and cash-out, every other table
  // finish and prize.
  SQLite::Statement rows(db, std::string("SELECT ") +
                                 (cash ? "BuyIn, Cashout" : "Finish, PrizeMoneyWon") + " FROM \"" +
                                 table + "\"");
  std::string found;
  int32_t count = 0;
  while (rows.executeStep()) {
    ++count;
    found = std::string(cash ? "BuyIn " : "Finish ") + rows.getColumn(0).getString() +
            (cash ? ", Cashout " : ", PrizeMoneyWon ") + rows.getColumn(1).getString();
  }
  // Only the last row's values are kept, e.g. "rows 2: BuyIn 200, Cashout 350"; an empty table
  // gives "rows 0".
  return "rows " + std::to_string(count) + (count > 0 ? ": " + found : "");
}

int32_t SaveGameTest::HistoryRows(const std::string& table) const {
  // Counts through the program's own database layer, where HistoryRowsSeen reads the file with
  // SQLite.
  Database db = OpenGameDatabase();
  return db.OpenRecordset(table).RecordCount();
}

namespace {

// The profile's saved items, in the order they were written.
SavedItems SavedItemRows(const std::string& profile) {
  SQLite::Database db(GameDatabasePath().string(), SQLite::OPEN_READONLY);
  SQLite::Statement rows(
      db, "SELECT Item, Value FROM \"Saved Session Items\" WHERE ProfileName = ? ORDER BY rowid");
  rows.bind(1, profile);
  SavedItems items;
  while (rows.executeStep()) {
    items.emplace_back(rows.getColumn(0).getString(), rows.getColumn(1).getString());
  }
  return items;
}

// Replaces the profile's save with `s` and `items`, checksummed as they stand.
void WriteSaveRows(SavedSessionSummary s, const SavedItems& items) {
  // The checksum is taken over the summary and items as given, so a save altered on purpose still
  // matches its own checksum.
  s.strChecksum = SavedSessionChecksum(s, items);
  SQLite::Database db(GameDatabasePath().string(), SQLite::OPEN_READWRITE);
  // Items are deleted and inserted and the summary updated in one transaction; a throw before
  // commit leaves the old rows. The summary is only updated, so a profile without a "Saved
  // Sessions" row gets items and no summary.
  SQLite::Transaction transaction(db);
  SQLite::Statement remove(db, "DELETE FROM \"Saved Session Items\" WHERE ProfileName = ?");
  remove.bind(1, s.strProfileName);
  remove.exec();
  SQLite::Statement insert(db, "INSERT INTO \"Saved Session Items\" VALUES (?, ?, ?)");
  for (const auto& [name, value] : items) {
    insert.bind(1, s.strProfileName);
    insert.bind(2, name);
    insert.bind(3, value);
    insert.exec();
    insert.reset();
  }
  SQLite::Statement summary(db,
                            "UPDATE \"Saved Sessions\" SET LayoutVersion = ?, SavedOn = ?, "
                            "GameType = ?, HandsDealt = ?, UserChips = ?, ItemCount = ?, "
                            "Checksum = ? WHERE ProfileName = ?");
  summary.bind(1, s.lngLayoutVersion);
  summary.bind(2, DateText(s.datSavedOn));
  summary.bind(3, s.strGameType);
  summary.bind(4, s.lngHandsDealt);
  summary.bind(5, s.lngUserChips);
  summary.bind(6, s.lngItemCount);
  summary.bind(7, s.strChecksum);
  summary.bind(8, s.strProfileName);
  summary.exec();
  transaction.commit();
}

}  // namespace

void SaveGameTest::WriteUncheckedSave(void (*change)(SavedSessionSummary&)) {
  const SavedItems items = CaptureSessionItems();
  // Needs an existing save for the profile: value() throws when there is none.
  SavedSessionSummary s = ReadSavedSessionSummary(udtPreferences.strHumanPlayerName).value();
  s.datSavedOn = Now();
  s.strGameType = udtEvent.strGameType;
  s.lngHandsDealt = udtEvent.lngHandsDealt;
  s.lngUserChips = udtTables.at(1).lngStacks[1];
  s.lngItemCount = static_cast<int32_t>(items.size());
  // The change comes after the summary is filled from the current state and before the checksum.
  if (change) change(s);
  WriteSaveRows(s, items);
}

// True when the item belongs to a layout later than the one given, matched by its exact name or by
// the name followed by "(" or ".". For example, "Event.lngHandHistoryMissedFrom(2)" is added after
// layout 3, since 4 > 3, but not after layout 4.
bool AddedAfterLayout(const std::string& item, int32_t layout) {
  static const struct {
    const char* prefix;
    int32_t layout;
  } kAdded[] = {
      {"Event.lngChipsPutInPlay", 3},           {"Event.lngHandHistoryMissedFrom", 4},
      {"Event.lngHandHistoryMissedTo", 4},      {"Event.lngHandHistoryMissedErrors", 4},
      {"Event.booHandHistoryHeaderOwed", 4},    {"Event.booHandHistoryMissedLimitReached", 5},
      {"Event.lngHandHistoryResumedAfter", 5},  {"Event.strHandHistoryResumedOn", 5},
      {"Event.strHandHistoryContinuesFrom", 5}, {"Event.lngHandHistoryLengthAtSave", 6},
  };
  for (const auto& added : kAdded) {
    if (added.layout > layout &&
        (item == added.prefix || item.starts_with(std::string(added.prefix) + "(") ||
         item.starts_with(std::string(added.prefix) + "."))) {
      return true;
    }
  }
  return false;
}

void SaveGameTest::RewriteAsLayoutTwo(void (*change)(SavedItems&)) {
  const std::string profile = udtPreferences.strHumanPlayerName;
  SavedSessionSummary s = ReadSavedSessionSummary(profile).value();
  // Only a save at the current layout is rewritten.
  ASSERT_EQ(s.lngLayoutVersion, kSavedSessionLayout);
  s.lngLayoutVersion = 2;
  SavedItems items;
  for (auto& item : SavedItemRows(profile)) {
    const std::string& name = item.first;
    // Drops "Window.RakeCaption" and each item later layouts added, and keeps the rest in their
    // written order.
    if (name == "Window.RakeCaption" || AddedAfterLayout(name, 2)) continue;
    items.push_back(item);
    // Layout 2 wrote it as the last of the user's habits.
    if (name == "Human.lngHumanBluffBarrelStreet") {
      items.emplace_back("Human.lngHumanCreditedChips", "0");
    }
  }
  // The change sees the items as layout 2 holds them, and the count is taken after it.
  if (change) change(items);
  s.lngItemCount = static_cast<int32_t>(items.size());
  WriteSaveRows(s, items);
}

void SaveGameTest::RewriteSaveItems(const std::function<void(SavedItems&)>& change,
                                    int32_t layout) {
  SavedSessionSummary s = ReadSavedSessionSummary(udtPreferences.strHumanPlayerName).value();
  // A layout of 0 keeps the save's own layout.
  if (layout != 0) s.lngLayoutVersion = layout;
  SavedItems items = SavedItemRows(s.strProfileName);
  change(items);
  s.lngItemCount = static_cast<int32_t>(items.size());
  WriteSaveRows(s, items);
}

std::string Snapshot() {
  std::string text = "Hand " + std::to_string(udtEvent.lngHandsDealt) + " level " +
                     std::to_string(udtEvent.lngBlindLevel) + " tables " +
                     std::to_string(udtEvent.lngNumTables) + " left " +
                     std::to_string(udtEvent.lngPlayersRemaining) + " buy-in " +
                     std::to_string(udtEvent.lngBuyIn) + "\n";
  // Tables and seats are read from index 1 on; each seat gives name, personality, aggression and
  // stack, so two runs that part anywhere give different text.
  for (size_t t = 1; t < udtTables.size(); ++t) {
    const TableRecord& table = udtTables[t];
    text += "Table " + std::to_string(t) + " button " + std::to_string(table.lngButtonSeat) + ":";
    for (size_t s = 1; s < table.lngStacks.size(); ++s) {
      text += " " + table.strPlayerNames[s] + "/" + table.strPersonalities[s] + "/" +
              std::to_string(table.lngAggroGenes[s]) + "/" + std::to_string(table.lngStacks[s]);
    }
    text += "\n";
  }
  text += udtHand.strActionReviewText;
  if (frmTable.Exists()) text += frmTable->txtGMRunningNotes.Text;
  return text;
}

void SmallTournament(PreferencesRecord& p) {
  // Three tables of six seats, 600 chips each, and the blinds go up every 5 hands.
  p.lngTournamentNumberOfTables = 3;
  p.lngTournamentMaxPlayersPerTable = 6;
  p.lngTournamentStartingChipStacks = 600;
  p.lngTournamentHandsPerBlindLevel = 5;
}

}  // namespace velmora
