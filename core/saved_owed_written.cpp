#include "core/saved_owed_written.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <vector>

#include "core/event_state.h"
#include "core/game_database.h"
#include "core/saved_session_store.h"
#include "platform/db/database.h"
#include "platform/db/keyed_rows.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

constexpr char kTable[] = "Saved Session Owed Written";
constexpr char kKey[] = "ProfileName";

const std::vector<std::string>& Columns() {
  static const std::vector<std::string> columns{"Checksum", "HeaderWritten", "ResumeLinesWritten",
                                                "MissedRunsWritten"};
  return columns;
}

// A count as the file holds it: data, so never below nothing.
size_t CountOf(const DbValue& value) {
  return static_cast<size_t>(std::max(value.AsLong(), 0));
}

// The record replaces the profile's, in one transaction, and only while the profile's save is
// the one it is of: a save deleted or replaced meanwhile gets none.
void WriteRecord(const OwedOfSave& s) {
  const fs::path path = GuardedGameDatabasePath();
  Database db = OpenDatabase(path);
  // A file whose save an earlier version wrote lacks the table until now.
  if (!db.HasTable(kTable)) {
    db.Close();
    AddMissingTables(path, DbSchema{SavedOwedWrittenTable()});
    db = OpenDatabase(path);
  }
  db.InOneTransaction([&] {
    if (!IsProfilesSave(db, s.profile, s.checksum)) return;
    db.DeleteRowsHolding(kTable, {{kKey, s.profile}});
    Recordset row = db.OpenRecordset(kTable);
    row.AddNew();
    row.SetField(kKey, s.profile);
    row.SetField("Checksum", s.checksum);
    row.SetField("HeaderWritten", s.written.header);
    row.SetField("ResumeLinesWritten", static_cast<int64_t>(s.written.resumeLines));
    row.SetField("MissedRunsWritten", static_cast<int64_t>(s.written.missedRuns));
    row.Update();
    row.Close();
  });
  db.Close();
}

// One try at the running event's record: made, or dropped where its save is gone, it is done
// with; refused (a full disk, a locked, read-only or damaged file), it waits for the next chance.
void TryRecord() {
  OwedOfSave& s = udtOwedOfSave;
  s.triedAfterHand = udtEvent.lngHandsDealt;
  try {
    WriteRecord(s);
    s.recordPending = false;
  } catch (const std::exception&) {
    s.recordPending = true;
  }
}

OwedPiecesWritten ReadRecord(const std::string& profile, const std::string& checksum) {
  try {
    const fs::path path = GuardedGameDatabasePath();
    Database db = OpenDatabase(path);
    const bool kept = db.HasTable(kTable);
    db.Close();
    if (!kept) return {};
    for (const DbRow& row : ReadKeyedRows(path, kTable, Columns(), kKey, profile)) {
      if (row.at(0).AsString() != checksum) continue;
      return {row.at(1).AsBool(), CountOf(row.at(2)), CountOf(row.at(3))};
    }
  } catch (const std::exception&) {
    // Unreadable: the look at the file stands alone.
  }
  return {};
}

}  // namespace

OwedPiecesWritten OwedPiecesWritten::Further(const OwedPiecesWritten& other) const {
  return {header || other.header, std::max(resumeLines, other.resumeLines),
          std::max(missedRuns, other.missedRuns)};
}

const DbTable& SavedOwedWrittenTable() {
  using T = DbType;
  static const DbTable table{kTable,
                             {{kKey, T::Text},
                              {"Checksum", T::Text},
                              {"HeaderWritten", T::Boolean},
                              {"ResumeLinesWritten", T::Long},
                              {"MissedRunsWritten", T::Long}}};
  return table;
}

OwedPiecesWritten ReadOwedWrittenOfSave(const std::string& profile, const std::string& checksum) {
  if (checksum.empty()) return {};
  MakePendingOwedRecord();
  const OwedOfSave& s = udtOwedOfSave;
  const bool pendingOfSave = s.recordPending && s.profile == profile && s.checksum == checksum;
  return ReadRecord(profile, checksum).Further(pendingOfSave ? s.written : OwedPiecesWritten{});
}

void OweForSave(const std::string& profile, const std::string& checksum,
                const OwedPiecesWritten& written, const EventRecord& event) {
  // A resume of the save whose record is still refused: `written` holds that record's counts.
  const OwedOfSave& was = udtOwedOfSave;
  const bool stillPending = was.recordPending && was.profile == profile && was.checksum == checksum;
  const int32_t triedAfterHand = stillPending ? was.triedAfterHand : 0;
  udtOwedOfSave = {.profile = profile,
                   .checksum = checksum,
                   .written = written,
                   .headerLeft = event.booHandHistoryHeaderOwed,
                   .resumeLinesLeft = event.lngHandHistoryResumedAfter.size(),
                   .missedRunsLeft = event.lngHandHistoryMissedFrom.size(),
                   .recordPending = stillPending,
                   .triedAfterHand = triedAfterHand};
}

void RecordOwedPiecesWritten(bool header, size_t resumeLines, size_t missedRuns) {
  OwedOfSave& s = udtOwedOfSave;
  if (s.checksum.empty()) return;
  const bool headerNow = header && s.headerLeft;
  const size_t linesNow = std::min(resumeLines, s.resumeLinesLeft);
  const size_t runsNow = std::min(missedRuns, s.missedRunsLeft);
  if (!headerNow && linesNow == 0 && runsNow == 0 && !s.recordPending) return;
  s.headerLeft = s.headerLeft && !headerNow;
  s.resumeLinesLeft -= linesNow;
  s.missedRunsLeft -= runsNow;
  s.written.header = s.written.header || headerNow;
  s.written.resumeLines += linesNow;
  s.written.missedRuns += runsNow;
  TryRecord();
}

void MakePendingOwedRecordAtDeal() {
  const OwedOfSave& s = udtOwedOfSave;
  if (s.recordPending && s.triedAfterHand != udtEvent.lngHandsDealt) TryRecord();
}

void MakePendingOwedRecord() {
  if (udtOwedOfSave.recordPending) TryRecord();
}

}  // namespace velmora
