// The texts of the boxes the database procedures show when the game database fails them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/db/db_failure.h"

namespace velmora {

// Reading profiles, and any access to the file that has no box of its own.
inline constexpr std::string_view kDatabaseAccessErrorText =
    "There was an error when the program attempted to access a database file, possibly\r\n"
    "resulting in corrupted data. Please close down and restart the Velmora program.\r\n"
    "If the problem re-occurs, first try rebooting your computer, then restarting Velmora.\r\n"
    "If the problem persists the data files are likely corrupt. You will need to re-\r\n"
    "install the Velmora Software to put the program back in it's initial state.\r\n"
    "Velmora will make an effort to recover player profiles and histories, but recovery\r\n"
    "is not likely. If you have tampered with the application files, please do not\r\n"
    "do so again.";

inline constexpr std::string_view kSavePreferencesErrorText =
    "There was an error when the program attempted to save your personal preferences.\r\n"
    "Try closing, then restarting Velmora. If the problem persists the data files\r\n"
    "are likely corrupt. You will need to re-install the Velmora Software to put\r\n"
    "the program back to it's initial state.";

inline constexpr std::string_view kSaveBlindStructureErrorText =
    "There was an error when the program attempted to save your new blind structure.\r\n"
    "Try closing, then restarting Velmora. If the problem persists the data files\r\n"
    "are likely corrupt. You will need to re-install the Velmora Software to put\r\n"
    "the program back to it's initial state.";

inline constexpr std::string_view kMissingProfileText =
    "The personal preferences for the active player have been deleted from the DB (by a,\r\n"
    "user) so it will be necessary to load a new set of default preferences. These default\r\n"
    "preferences may then be altered in any way you wish to re-establish your personal\r\n"
    "settings.";

// Why a save of the preferences was left out: the profile, named or not, was never read.
std::string ProfileNotSavedText(const std::string& name);
// The same at the table, where the profile cannot be chosen again: `saveGame` (the command's
// caption) keeps the game until the profile is chosen on the main screen.
std::string ProfileNotSavedAtTableText(const std::string& name, std::string_view saveGame);

// Why Play starts nothing after a start-up that could not read the active profile.
inline constexpr std::string_view kNoProfileToPlayText =
    "No event can start: your player profile could not be read from the game database when\r\n"
    "Velmora started, so there are no settings to play it with. Close Velmora and start it\r\n"
    "again once the database can be read; your profile is still stored there.";

// The advice to run a command again where the user is, named by its button's caption:
// "Save Game again.". A run of blanks in the caption reads as one; an access key's mark ("&Deal")
// is left out.
std::string RunAgain(std::string_view caption);

// What the user reads when the file itself is sound but cannot be used (a full disk, a file
// another program holds, one this user may not write, a failing disk): what happened, the
// file, what to do, and what `text` says was not done. Empty for any other failure. A restart
// is advised only where nothing else helps: `instead`, what the user can do where he is once
// the file can be used (RunAgain's advice, or a sentence's end of its own), takes its place.
std::string DatabaseFailureText(DbFailure cause, std::string_view text,
                                std::string_view instead = "");

// Called while a database failure is being handled: the "Corrupted Data" box with one OK
// button and `text`; or, when the failure has a cause the user can act on, the "Cardroom
// Manager" box of DatabaseFailureText instead, since "corrupt" and "re-install" would mislead.
// `instead` as for DatabaseFailureText; `undone`, what the procedure left undone, where the
// box of `text` would say less.
void ShowCorruptedData(std::string_view text, std::string_view instead = "",
                       std::string_view undone = "");

// Called while a failure is being handled, by a procedure with a failure box of its own: that
// box (`title`, `text`, one OK button); or, for a database failure with a cause the user can
// act on, the "Cardroom Manager" box of DatabaseFailureText ending with `undone`, what the
// procedure left undone (empty when it only read); `instead` as for DatabaseFailureText.
void ShowFailure(std::string_view title, std::string_view text, std::string_view undone,
                 std::string_view instead = "");

// A failure that left a command's work where the user is, to be run again (an event's end
// the database refused): what happened, the file, the remedy followed by `then` whatever the
// cause ("Cash Out again.", "press Retry."), and `undone`. Under a hard file-size limit, what
// cannot be set right in this run followed by `lasting` instead. Empty for a cause the user
// cannot act on.
std::string KeptWorkFailureText(DbFailure cause, std::string_view then, std::string_view undone,
                                std::string_view lasting);

// The same for a write whose outcome is not known (its commit reported failed, the file not
// readable to tell whether it went in): nothing in it says that the file was not changed.
std::string UnknownOutcomeFailureText(DbFailure cause, std::string_view then,
                                      std::string_view undone, std::string_view lasting);

// Inside a catch block: whether the failure being handled cannot be set right while this run of
// Velmora lasts (a hard file-size limit), so that a box offers no retry that cannot succeed.
bool FailureLastsThisRun();

// How many boxes ShowCorruptedData has shown in this run, so a caller can tell whether a
// procedure reported a failure of its own.
int32_t DatabaseFailuresShown();

}  // namespace velmora
