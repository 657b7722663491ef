// "Record every hand I play": each hand the user was dealt is appended to a plain-text file of
// the event, in the "Hand Histories" folder beside the game database, as soon as the hand
// ends, so a crash costs at most the hand in play.
#pragma once

#include <filesystem>
#include <string>

#include "platform/runtime.h"

namespace velmora {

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

// After a saved game is restored: the event's file goes back to the length it had at the
// save, so the hands played after the save and abandoned are not in it twice once the same
// hands are played again. Only what the event itself wrote after the save is cut: a regular
// file of one name that is, as a whole, what the event last left in it (its mark in the game
// database). Any other file (one holding a note of the user's, changed, shorter, gone, a link,
// one with a second name) is left exactly as it is, and the event goes on in a continuation
// file of its own, which a later resume of the same save cuts back in the same way; a file of
// the user's under a continuation's name is passed over for the next number.
void ResumeHandHistoryFile();

// After a hand the user was dealt, when the profile records hands: appends the hand under its
// header line (the file's header first, when the file is new). A folder or file that cannot
// be written is reported once per event; play goes on either way.
void RecordHandInHistoryFile(const std::string& handText);

// When the user's event ends (won, busted, cashed out): the closing line that says how, in a
// file that holds the event's hands.
void RecordEventEndInHistoryFile();

}  // namespace velmora
