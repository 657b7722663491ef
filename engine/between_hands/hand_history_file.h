// "Record every hand I play": each hand the user was dealt is appended to a plain-text file of
// the event, in the "Hand Histories" folder beside the game database, as soon as the hand
// ends, so a crash costs at most the hand in play.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/event_state.h"
#include "engine/between_hands/hand_history_text.h"
#include "platform/runtime.h"

namespace velmora {

struct SavedSessionSummary;

inline constexpr char kHandHistoriesFolderName[] = "Hand Histories";

// The folder beside the game database that holds one file per event.
std::filesystem::path HandHistoriesFolder();

// The running event's file.
std::filesystem::path EventHandHistoryFile();

// The event's file, named by its start and game type: "2026-12-13 08.51.07 Tournament.txt".
std::filesystem::path HandHistoryFilePath(const DateValue& start, const std::string& gameType);

// At event launch, once the game type is known: names the event's file from the clock and
// lets a failure to write it be reported again.
void StartHandHistoryFile();

// Just before the game is saved: how long its file is now goes with the save.
void KeepHandHistoryLengthWithSave();

// After a saved game is restored: the event goes on at the end of its file, which keeps
// every byte it holds, the hands played after the save and abandoned too. The next text that
// reaches the file comes after a line that says which save was resumed there and when it was
// made, so that the hands after the save recorded above it read as played before the resume;
// the lines of earlier resumes the save still owed the file go before it, but for those written
// since the save, in this file or (by the game database's record of `saved`) in any other. A
// failure to write the file is told again, as at a launch.
void ResumeHandHistoryFile(const SavedSessionSummary& saved);

// After a hand the user was dealt, when the profile records hands: appends the hand under its
// header line (the file's header first, when the file is new). The file only ever grows.
// Where the event's name holds what it does not write to (a link, a file with a second name,
// a folder, a named pipe, a file that cannot be written), the event goes on in a continuation
// file made for it. A folder or file that cannot be written is reported once each time the
// table opens (a launch, a resume); play goes on either way, and each hand is tried again.
void RecordHandInHistoryFile(const std::string& handText);

// The hands played after `hand` since the table opened (a launch, a resume) whose text did not
// reach the event's file, in runs, ascending: the file lacks them, though a line there may name
// them.
std::vector<HandRun> HandsLackedAfter(int32_t hand);

// When the user's event has ended (won, busted, cashed out) and its record is decided: the
// closing line that says how, in a file that holds the event's hands, and for a result let go,
// whether it is in the history.
void RecordEventEndInHistoryFile(ResultInHistory result = ResultInHistory::kRecorded);

}  // namespace velmora
