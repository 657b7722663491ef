// A program run from its start-up on a game database of its own, with the computer playing
// seat 1, that can be saved from the table's menu, restarted with every piece of state
// reset, and resumed from the main screen. A snapshot after each Deal holds what a player
// would see change: the hands, the chips and names at every table, and the running notes.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/saved_fields.h"
#include "tests/lobby/lobby_fixture.h"

namespace velmora {

struct SavedSessionSummary;

// How a test ends the event at the table.
enum class Ending { kCashOut, kBust, kWin };

class SaveGameTest : public LobbyTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Start-up to the main screen, then the developer mode "AI Seat 1"; the running notes are
  // switched on once an event is seated.
  void StartProgram(uint64_t seed);
  // Everything back to its state before the program started, the database file kept.
  void RestartProgram(uint64_t seed);
  // The game type's option and Play, then Start. The developer mode is switched on after the
  // seating, so that seat 1 starts as the user's; with `developersSeatOne` before it, so that
  // the seat starts with the developer's bankroll.
  void LaunchEvent(int32_t option, bool developersSeatOne = false);
  // Deals until `hands` have been dealt or the event is over; one snapshot per Deal.
  std::vector<std::string> Play(int32_t hands);
  // "Save Game" from the menu, answering the question to play on or leave.
  void SaveFromMenu(VbMsgBoxResult keepPlaying);
  // "Resume Saved Game" on the main screen, answered Yes.
  void ResumeFromMainScreen();
  // "Quit Game" from the menu, answered Yes: the table goes, the save stays.
  void QuitFromMenu();
  // Ends the event: Cash Out from the menu, the user's stack gone with the players left, or
  // the user the last of the field.
  void EndTheEvent(Ending ending);
  bool EventOver() const;
  int32_t HistoryRows(const std::string& table) const;
  // Writes the running state over the profile's save as a faulty writer would: unchecked,
  // with the summary changed by `change`, and the item count and checksum made to match.
  void WriteUncheckedSave(void (*change)(SavedSessionSummary&) = nullptr);
  // Rewrites the profile's save as the version before the event counted its chips in play
  // wrote it (layout 2): without the items layout 3 added, with the user's Never-Go-Broke
  // chips (none), and the item count and checksum of that layout; `change` may then alter
  // the items.
  void RewriteAsLayoutTwo(void (*change)(SavedItems&) = nullptr);
  // Rewrites the profile's save with its items changed by `change`, the item count and
  // checksum made to match, as a version that saved other items would have written it; with
  // `layout`, labelled as that layout.
  void RewriteSaveItems(const std::function<void(SavedItems&)>& change, int32_t layout = 0);

  // Profile settings for the launch, applied after start-up.
  std::function<void(PreferencesRecord&)> setUpProfile;
};

// A save of an event that records every hand in its file, at one clock reading for every
// hand, so that a hand replayed reads as it did the first time.
class RecordingSaveTest : public SaveGameTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  static void FixDate();
  // RestartProgram, the clock fixed again.
  void Restart(uint64_t seed);
  // A Cash Game begun afresh, with no hand-history file yet: saved after hand 2 (replacing the
  // save an earlier case left, where `replacing`), a third hand played, then Quit Game.
  void SaveAfterTwoAndQuitAfterThree(uint64_t seed, bool replacing);
};

// The main screen's game type options.
inline constexpr int32_t kTournament = 0;
inline constexpr int32_t kSitAndGo = 1;
inline constexpr int32_t kSurvivor = 2;
inline constexpr int32_t kCashGame = 3;

// Whether a saved item is one that layouts after `layout` added, which a save of that layout
// does not hold.
bool AddedAfterLayout(const std::string& item, int32_t layout);

// The rows of a history table as a test reports them: "rows 1: BuyIn 1000, Cashout 990" for the
// cash game's, "rows 1: Finish 10, PrizeMoneyWon 0.00" for the others; the last row's values.
std::string HistoryRowsSeen(const std::string& table);

// What a file holds, byte for byte; empty when there is none.
std::string ReadWholeFile(const std::filesystem::path& file);

std::string Snapshot();

// Every entry of the "Hand Histories" folder: a file's text, or where a link leads.
std::map<std::string, std::string> HandHistoryFolderEntries();

// How often each hand's header line ("Velmora Hand #4") stands in the texts.
std::map<std::string, int32_t> HandHeaderCounts(const std::vector<std::string>& texts);

// A short-stacked field of three six-seat tables with quick levels, so tables break early.
void SmallTournament(PreferencesRecord& p);

}  // namespace velmora
