// The saved game of each profile in the game database: one summary row in "Saved Sessions"
// (layout version, when it was saved, what it is, how many items and their checksum) and the
// items in "Saved Session Items", written and replaced in one transaction. The tables come with
// a new file and are added to an older one when a game is first saved; a file without them
// simply holds no saved game. Beside them, what of each save's owed hand-history pieces has been
// written since (saved_owed_written.h) goes with the save: replaced with it, deleted with it. An
// earlier version kept a table of hand-history file marks beside them ("Saved Session Files"); it
// is no longer read or written, and left as it is.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/saved_session_state.h"
#include "platform/db/database.h"
#include "platform/db/db_schema.h"
#include "platform/db/keyed_rows.h"
#include "platform/runtime.h"

namespace velmora {

// The saved game's own tables.
const DbSchema& SavedSessionSchema();

struct SavedSessionSummary {
  std::string strProfileName;
  int32_t lngLayoutVersion = 0;
  DateValue datSavedOn;
  std::string strGameType;
  int32_t lngHandsDealt = 0;
  int32_t lngUserChips = 0;
  std::string strEventKey;
  int32_t lngItemCount = 0;
  std::string strChecksum;
};

// "Tournament, saved 12/13/2026 at 09:30, after hand 57, your chips: 12,345"
std::string SavedGameDescription(const SavedSessionSummary& summary);

// The checksum a summary row carries: over its own values and every item, in order.
std::string SavedSessionChecksum(const SavedSessionSummary& summary, const SavedItems& items);

// Why a saved game cannot be resumed; the text is the reason in the user's words.
class SavedSessionRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The profile's saved game, or none (also when the file has no save tables yet). Raises
// SavedSessionRefused when the summary row cannot be read; errDatabase when the file cannot.
std::optional<SavedSessionSummary> ReadSavedSessionSummary(const std::string& profile);

// Writes the running event as the profile's saved game, replacing the one there. The event
// then belongs to it (strSavedEventKey). The game is first put through the checks Resume
// runs, and what was written is read back and checked again. Raises SavedSessionRefused when
// the game or what was read back fails them, errDatabase when it cannot be written; the
// previous save is then as it was. A commit reported failed is looked at: a save that went in
// anyway is a save made; where the file cannot be read to tell, CommitOutcomeUnknown is raised,
// the save unsettled (optUnsettledSave) and the event keeping the key it was written under.
void WriteSavedSession(const std::string& profile);

// Looks at what the file holds of a Save Game whose outcome was not known (optUnsettledSave) and
// settles it: a save that went in is the event's from then on, with what it owes the hand-history
// file; one that did not leaves the event's save as it was. Returns whether it went in (false
// where nothing was unsettled); raises CommitOutcomeUnknown, still unsettled, where the file
// cannot be read.
bool SettleSave();

// A saved game read and put through every check, ready to be played on.
struct CheckedSavedSession {
  SavedSessionSummary summary;
  CheckedSession session;
};

// Reads the saved game that `summary` names and checks it, changing nothing. Raises
// SavedSessionRefused for a save of another layout, one partly written or damaged, one whose
// summary names another game than its items hold or a date no calendar holds, or one whose
// items fail their checks.
CheckedSavedSession ReadAndCheckSavedSession(const SavedSessionSummary& summary);

// Puts a checked saved game in place of the shared state.
void RestoreSavedSession(CheckedSavedSession checked);
// Both of the above.
void RestoreSavedSession(const SavedSessionSummary& summary);

void DeleteSavedSession(const std::string& profile);

// The tables a profile's saved game lives in, for deleting it together with the profile.
std::vector<KeyedTable> SavedSessionTables();

// At the end of an event, inside the caller's transaction on `db`: the profile's saved game goes
// when it is this event's, so that the event's result and the removal of its save are written
// together.
void DeleteSaveOfEndedEvent(Database& db);
// Whether the profile's saved game in `db` is still this event's, as DeleteSaveOfEndedEvent
// would remove it; tells whether an end whose commit failed went in.
bool SaveOfEndedEventStands(Database& db);

// Inside the caller's transaction on `db`: whether the profile's saved game is the one whose
// summary carries `checksum`.
bool IsProfilesSave(Database& db, const std::string& profile, const std::string& checksum);

// Runs inside the saving transaction after the last row is written, for tests that stop a
// writer there; empty to run none.
void SetSavedSessionWriteHook(std::function<void()> hook);

}  // namespace velmora
