#include "core/saved_session_store.h"

#include <chrono>
#include <exception>
#include <optional>
#include <set>
#include <utility>

#include "core/event_state.h"
#include "core/game_database.h"
#include "core/preferences_state.h"
#include "core/saved_owed_written.h"
#include "core/saved_session_state.h"
#include "core/table_state.h"
#include "core/unsettled_outcomes.h"
#include "platform/db/db_failure.h"
#include "platform/db/db_value.h"
#include "platform/db/keyed_rows.h"
#include "platform/fnv_hash.h"

namespace velmora {

namespace {

constexpr char kSummaryTable[] = "Saved Sessions";
constexpr char kItemsTable[] = "Saved Session Items";
constexpr char kKey[] = "ProfileName";

const std::vector<std::string>& SummaryColumns() {
  static const std::vector<std::string> columns{"LayoutVersion", "SavedOn",   "GameType",
                                                "HandsDealt",    "UserChips", "EventKey",
                                                "ItemCount",     "Checksum"};
  return columns;
}

const std::vector<std::string>& ItemColumns() {
  static const std::vector<std::string> columns{"Item", "Value"};
  return columns;
}

std::vector<std::string> ColumnsBesideKey(const DbTable& table) {
  std::vector<std::string> columns;
  for (const DbColumn& column : table.columns) {
    if (column.name != kKey) columns.push_back(column.name);
  }
  return columns;
}

std::function<void()>& WriteHook() {
  static std::function<void()> hook;
  return hook;
}

}  // namespace

// FNV-1a over every value of the summary row and every name and value of the items, each
// ended by a zero byte: a summary changed on its own no longer matches.
std::string SavedSessionChecksum(const SavedSessionSummary& s, const SavedItems& items) {
  uint64_t hash = kFnv1aStart;
  auto add = [&](const std::string& text) {
    hash = Fnv1a(text, hash);
    hash = Fnv1a(std::string_view("", 1), hash);
  };
  const DateValue& on = s.datSavedOn;
  for (const int32_t number : {s.lngLayoutVersion, on.year, on.month, on.day, on.hour, on.minute,
                               on.second, s.lngHandsDealt, s.lngUserChips, s.lngItemCount}) {
    add(std::to_string(number));
  }
  add(s.strGameType);
  add(s.strEventKey);
  for (const auto& [name, value] : items) {
    add(name);
    add(value);
  }
  return Fnv1aText(hash);
}

namespace {

std::string NewEventKey() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  return DateText(Now()) + " " + std::to_string(ticks);
}

SavedSessionSummary SummaryFrom(const std::string& profile, const DbRow& row) {
  SavedSessionSummary s;
  s.strProfileName = profile;
  s.lngLayoutVersion = row.at(0).AsLong();
  s.datSavedOn = row.at(1).AsDate();
  s.strGameType = row.at(2).AsString();
  s.lngHandsDealt = row.at(3).AsLong();
  s.lngUserChips = row.at(4).AsLong();
  s.strEventKey = row.at(5).AsString();
  s.lngItemCount = row.at(6).AsLong();
  s.strChecksum = row.at(7).AsString();
  return s;
}

void CheckLayout(const SavedSessionSummary& summary) {
  if (summary.lngLayoutVersion > kSavedSessionLayout) {
    throw SavedSessionRefused("it was saved by a newer version of Velmora.");
  }
  if (summary.lngLayoutVersion < kOldestReadSavedSessionLayout) {
    throw SavedSessionRefused("it was saved in a layout this version of Velmora does not know.");
  }
}

// Every check a saved game must pass to be played on, on its summary and its items as they
// are written or as they are read back.
CheckedSession CheckSavedGame(const SavedSessionSummary& summary, const SavedItems& items) {
  CheckLayout(summary);
  if (items.size() != static_cast<size_t>(summary.lngItemCount)) {
    throw SavedSessionRefused("it was only partly written.");
  }
  if (SavedSessionChecksum(summary, items) != summary.strChecksum) {
    throw SavedSessionRefused("it is damaged.");
  }
  // Not held against the clock: the checksum covers it, and a date ahead of the clock that reads
  // it is a clock that was put right (or moved across time zones) since the save.
  if (!IsCalendarDate(summary.datSavedOn)) {
    throw SavedSessionRefused("its date is not a real date.");
  }
  std::optional<CheckedSession> session;
  try {
    session.emplace(CheckSessionItems(items, summary.strProfileName, summary.lngLayoutVersion));
  } catch (const SavedItemError& e) {
    throw SavedSessionRefused(std::string("it fails its checks. ") + e.what());
  }
  // The summary is what the user is asked about, so it must name the game the items hold.
  if (summary.strGameType != session->GameType()) {
    throw SavedSessionRefused("it is described as another game type than the one it holds.");
  }
  if (summary.lngHandsDealt != session->HandsDealt()) {
    throw SavedSessionRefused("it is described as after another hand than the one it holds.");
  }
  if (summary.lngUserChips != session->UserChips()) {
    throw SavedSessionRefused("it is described with other chips of yours than it holds.");
  }
  return std::move(*session);
}

SavedItems ReadSavedItems(const SavedSessionSummary& summary) {
  SavedItems items;
  try {
    for (const DbRow& row : ReadKeyedRows(GuardedGameDatabasePath(), kItemsTable, ItemColumns(),
                                          kKey, summary.strProfileName)) {
      items.emplace_back(row.at(0).AsString(), row.at(1).AsString());
    }
  } catch (const RuntimeError& e) {
    // A file the user can set right (a full disk, the file-size limit) is told as such; the
    // save itself may be sound.
    if (CurrentDbFailure() != DbFailure::Other) throw;
    throw SavedSessionRefused(std::string("it cannot be read (") + e.what() + ").");
  }
  return items;
}

// The profile's rows as they stand in the tables `groups` write, to be put back unchanged.
std::vector<KeyedRows> RowsNowIn(const std::string& profile, const std::vector<KeyedRows>& groups) {
  std::vector<KeyedRows> now;
  for (const KeyedRows& group : groups) {
    now.push_back(
        {group.table, group.columns,
         ReadKeyedRows(GuardedGameDatabasePath(), group.table, group.columns, kKey, profile)});
  }
  return now;
}

// What was written must read back as it was written and pass the same checks again.
void CheckWrittenSave(const SavedSessionSummary& written, const SavedItems& items) {
  try {
    const std::optional<SavedSessionSummary> read = ReadSavedSessionSummary(written.strProfileName);
    if (!read) throw SavedSessionRefused("it is not there.");
    const SavedItems readItems = ReadSavedItems(*read);
    if (read->strChecksum != written.strChecksum || readItems != items) {
      throw SavedSessionRefused("it is not what was written.");
    }
    CheckSavedGame(*read, readItems);
  } catch (const SavedSessionRefused& refused) {
    throw SavedSessionRefused(std::string("read back from the game database, ") + refused.what());
  }
}

bool HasSaveTables() {
  Database db = OpenGameDatabase();
  const bool has = db.HasTable(kSummaryTable) && db.HasTable(kItemsTable);
  db.Close();
  return has;
}

// Whether the profile's summary row is the one of `checksum`, which covers the save's time, event
// and every item. Raises where the file cannot be read.
bool SummaryIs(const std::string& profile, const std::string& checksum) {
  const std::vector<DbRow> rows =
      ReadKeyedRows(GuardedGameDatabasePath(), kSummaryTable, SummaryColumns(), kKey, profile);
  return rows.size() == 1 && SummaryFrom(profile, rows.front()).strChecksum == checksum;
}

}  // namespace

const DbSchema& SavedSessionSchema() {
  using T = DbType;
  static const DbSchema schema{
      {kSummaryTable,
       {{kKey, T::Text},
        {"LayoutVersion", T::Long},
        {"SavedOn", T::Date},
        {"GameType", T::Text},
        {"HandsDealt", T::Long},
        {"UserChips", T::Long},
        {"EventKey", T::Text},
        {"ItemCount", T::Long},
        {"Checksum", T::Text}}},
      {kItemsTable, {{kKey, T::Text}, {"Item", T::Text}, {"Value", T::Memo}}},
      SavedOwedWrittenTable(),
  };
  return schema;
}

std::string SavedGameDescription(const SavedSessionSummary& s) {
  const bool cash = s.strGameType == "Cash Game";
  return s.strGameType + ", saved " + Format(s.datSavedOn, "Short Date") + " at " +
         Format(s.datSavedOn, "Short Time") + ", after hand " +
         Format(s.lngHandsDealt, "###,###,##0") +
         ", your chips: " + Format(s.lngUserChips, cash ? "$###,###,###,##0" : "###,###,###,##0");
}

std::optional<SavedSessionSummary> ReadSavedSessionSummary(const std::string& profile) {
  if (!HasSaveTables()) return std::nullopt;
  std::vector<DbRow> rows;
  try {
    rows = ReadKeyedRows(GuardedGameDatabasePath(), kSummaryTable, SummaryColumns(), kKey, profile);
    if (rows.empty()) return std::nullopt;
    if (rows.size() > 1) throw SavedSessionRefused("it is stored twice.");
    return SummaryFrom(profile, rows.front());
  } catch (const RuntimeError& e) {
    // A file the user can set right (a full disk, the file-size limit) is told as such; the
    // save itself may be sound.
    if (CurrentDbFailure() != DbFailure::Other) throw;
    throw SavedSessionRefused(std::string("it cannot be read (") + e.what() + ").");
  }
}

void WriteSavedSession(const std::string& profile) {
  const std::string previousKey = strSavedEventKey;
  if (strSavedEventKey.empty()) strSavedEventKey = NewEventKey();
  try {
    const SavedItems items = CaptureSessionItems();
    SavedSessionSummary s;
    s.strProfileName = profile;
    s.lngLayoutVersion = kSavedSessionLayout;
    s.datSavedOn = Now();
    s.strGameType = udtEvent.strGameType;
    s.lngHandsDealt = udtEvent.lngHandsDealt;
    s.lngUserChips = udtTables.at(1).lngStacks[1];
    s.strEventKey = strSavedEventKey;
    s.lngItemCount = static_cast<int32_t>(items.size());
    s.strChecksum = SavedSessionChecksum(s, items);
    // A game that Resume would refuse is not written at all.
    CheckSavedGame(s, items);
    KeyedRows summary{kSummaryTable, SummaryColumns(), {}};
    summary.rows.push_back({s.lngLayoutVersion, s.datSavedOn, s.strGameType, s.lngHandsDealt,
                            s.lngUserChips, s.strEventKey, s.lngItemCount, s.strChecksum});
    KeyedRows values{kItemsTable, ItemColumns(), {}};
    values.rows.reserve(items.size());
    for (const auto& [name, value] : items) values.rows.push_back({name, value});
    std::vector<KeyedRows> written;
    written.push_back(std::move(summary));
    written.push_back(std::move(values));
    // The new save owes what the event owes now, none of it written yet.
    written.push_back(
        {SavedOwedWrittenTable().name, ColumnsBesideKey(SavedOwedWrittenTable()), {}});
    OpenGameDatabase().Close();  // the whole file is checked before anything is written
    AddMissingTables(GuardedGameDatabasePath(), SavedSessionSchema());
    const std::vector<KeyedRows> previous = RowsNowIn(profile, written);
    try {
      ReplaceKeyedRows(GuardedGameDatabasePath(), kKey, profile, written, WriteHook());
    } catch (const CommitOutcomeUnknown& unknown) {
      bool wentIn = false;
      try {
        wentIn = SummaryIs(profile, s.strChecksum);
      } catch (...) {
        // The event keeps the key the save was written under until a look settles it.
        optUnsettledSave =
            UnsettledSave{s.strChecksum, s.lngHandsDealt, previousKey, unknown.Cause()};
        RaiseLookFailed(unknown.Cause());
      }
      // Not in the file: a refusal like any other, the previous save as it was.
      if (!wentIn) throw DatabaseError(unknown.Cause(), unknown.what());
    }
    try {
      CheckWrittenSave(s, items);
    } catch (...) {
      ReplaceKeyedRows(GuardedGameDatabasePath(), kKey, profile, previous);
      throw;
    }
    lngSavedEventHand = s.lngHandsDealt;
    OweForSave(profile, s.strChecksum, {}, udtEvent);
  } catch (...) {
    if (!optUnsettledSave) strSavedEventKey = previousKey;
    throw;
  }
}

bool SettleSave() {
  if (!optUnsettledSave) return false;
  const UnsettledSave save = *optUnsettledSave;
  const std::string& profile = udtPreferences.strHumanPlayerName;
  bool wentIn = false;
  try {
    wentIn = SummaryIs(profile, save.checksum);
  } catch (...) {
    RaiseLookFailed(save.cause);
  }
  optUnsettledSave.reset();
  if (wentIn) {
    lngSavedEventHand = save.hand;
    OweForSave(profile, save.checksum, {}, udtEvent);
  } else {
    strSavedEventKey = save.previousKey;
  }
  return wentIn;
}

CheckedSavedSession ReadAndCheckSavedSession(const SavedSessionSummary& summary) {
  CheckLayout(summary);
  return {summary, CheckSavedGame(summary, ReadSavedItems(summary))};
}

void RestoreSavedSession(CheckedSavedSession checked) {
  ApplyCheckedSession(std::move(checked.session));
  lngSavedEventHand = checked.summary.lngHandsDealt;
}

void RestoreSavedSession(const SavedSessionSummary& summary) {
  RestoreSavedSession(ReadAndCheckSavedSession(summary));
}

void DeleteSavedSession(const std::string& profile) {
  DeleteKeyedRows(GuardedGameDatabasePath(), SavedSessionTables(), profile);
}

std::vector<KeyedTable> SavedSessionTables() {
  return {{kSummaryTable, kKey}, {kItemsTable, kKey}, {SavedOwedWrittenTable().name, kKey}};
}

void DeleteSaveOfEndedEvent(Database& db) {
  if (!SaveOfEndedEventStands(db)) return;
  const std::string profile = udtPreferences.strHumanPlayerName;
  db.DeleteRowsHolding(kItemsTable, {{kKey, profile}});
  db.DeleteRowsHolding(kSummaryTable, {{kKey, profile}});
  if (db.HasTable(SavedOwedWrittenTable().name)) {
    db.DeleteRowsHolding(SavedOwedWrittenTable().name, {{kKey, profile}});
  }
}

bool IsProfilesSave(Database& db, const std::string& profile, const std::string& checksum) {
  return db.HasTable(kSummaryTable) &&
         db.HasRowHolding(kSummaryTable, {{kKey, profile}, {"Checksum", checksum}});
}

bool SaveOfEndedEventStands(Database& db) {
  if (strSavedEventKey.empty()) return false;
  if (!db.HasTable(kSummaryTable) || !db.HasTable(kItemsTable)) return false;
  return db.HasRowHolding(
      kSummaryTable, {{kKey, udtPreferences.strHumanPlayerName}, {"EventKey", strSavedEventKey}});
}

void SetSavedSessionWriteHook(std::function<void()> hook) {
  WriteHook() = std::move(hook);
}

}  // namespace velmora
