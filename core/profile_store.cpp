#include "core/profile_store.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "core/database_messages.h"
#include "core/default_preferences.h"
#include "core/game_database.h"
#include "core/preference_columns.h"
#include "core/preference_ranges.h"
#include "core/preferences_state.h"
#include "core/profile_names.h"
#include "core/saved_session_store.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

constexpr char kPreferencesTable[] = "Player Preferences";
constexpr char kNameColumn[] = "GeneralHumanPlayerName";
constexpr char kGMDataTable[] = "GM Data";
constexpr char kLastActiveColumn[] = "LastActivePlayerName";

// A name cell that holds no text (Null, from a hand edit or another program) names nothing:
// its row is passed over, as any other unreadable value is, rather than failing the rows after.
std::optional<std::string> NameIn(const DbValue& cell) {
  try {
    return cell.AsString();
  } catch (const RuntimeError&) {
    return std::nullopt;
  }
}

// Leaves the recordset on the first row of that exact name, or at the end of the table.
void FindProfileRow(Recordset& preferences, const std::string& name) {
  while (!preferences.Eof() && NameIn(preferences.Field(kNameColumn)) != name) {
    preferences.MoveNext();
  }
}

// The row of that name read whole into a record of its own, or nothing when there is no such
// row; a value the screens could not have stored reads as its default, and so does one that
// is not a value of its column's type at all (Null, text in a number column, a number beyond
// a Long): the rest of the profile stays, and the next save writes the row whole again. A
// failure of the file raises before the caller's record is touched.
std::optional<PreferencesRecord> ReadProfile(const std::string& name) {
  Database db = OpenGameDatabase();
  Recordset preferences = db.OpenRecordset(kPreferencesTable);
  FindProfileRow(preferences, name);
  if (preferences.Eof()) return std::nullopt;
  const PreferencesRecord defaults = DefaultPreferences();
  PreferencesRecord record = defaults;
  for (const PreferenceColumn& column : PreferenceColumns()) {
    const DbValue value = preferences.Field(column.name);
    try {
      SetPreferenceValue(record, column, value);
    } catch (const RuntimeError&) {
      // The field keeps its default.
    }
  }
  KeepPreferencesInRange(record, defaults);
  preferences.Close();
  db.Close();
  return record;
}

// The record now holds that profile whole: read from its row, or its defaults about to be
// saved as a new one.
void HoldProfile(PreferencesRecord record, const std::string& name) {
  udtPreferences = std::move(record);
  udtUnreadProfiles.booActiveUnread = false;
  udtUnreadProfiles.strNames.erase(name);
}

}  // namespace

bool ProfileSaveWithheld(const std::string& strName) {
  return udtUnreadProfiles.booActiveUnread || udtUnreadProfiles.strNames.contains(strName);
}

void LoadLastActiveProfile() {
  // Until a profile is read whole, the record holds nothing of the user's to save.
  udtUnreadProfiles.booActiveUnread = true;
  try {
    EnsureGameDatabase();
    std::optional<std::string> lastActive;
    {
      Database db = OpenGameDatabase();
      Recordset gmData = db.OpenRecordset(kGMDataTable);
      if (gmData.Eof()) {
        gmData.AddNew();
        gmData.SetField(kLastActiveColumn, "Hero");
        gmData.Update();
      } else {
        lastActive = NameIn(gmData.Field(kLastActiveColumn));
      }
      gmData.Close();
      db.Close();
    }
    if (lastActive) {
      udtPreferences.strHumanPlayerName = *lastActive;
      LoadPlayerPreferences(udtPreferences.strHumanPlayerName);
      return;
    }
    // With no name there (the table emptied, or its name Null), a "Hero" profile kept from
    // before is loaded, not overwritten.
    if (std::optional<PreferencesRecord> hero = ReadProfile("Hero")) {
      HoldProfile(std::move(*hero), "Hero");
      return;
    }
    SetDefaultPreferences();
    HoldProfile(udtPreferences, "Hero");
    SavePlayerPreferences("Hero");
  } catch (const std::exception&) {
    ShowCorruptedData(kDatabaseAccessErrorText);
  }
}

void LoadProfileNames() {
  // Built aside, so the list holds the names read so far when the table fails part-way.
  std::vector<std::string> names{""};
  try {
    Database db = OpenGameDatabase();
    Recordset preferences = db.OpenRecordset(kPreferencesTable);
    for (; !preferences.Eof(); preferences.MoveNext()) {
      if (std::optional<std::string> name = NameIn(preferences.Field(kNameColumn))) {
        names.push_back(std::move(*name));
      }
    }
    preferences.Close();
    db.Close();
    strProfileNames = std::move(names);
  } catch (const std::exception&) {
    strProfileNames = std::move(names);
    ShowCorruptedData(kDatabaseAccessErrorText);
  }
}

void LoadPlayerPreferences(const std::string& strName) {
  // The argument is usually udtPreferences.strHumanPlayerName itself, which loading
  // overwrites.
  const std::string requested = strName;
  try {
    std::optional<PreferencesRecord> profile = ReadProfile(requested);
    if (profile) {
      HoldProfile(std::move(*profile), requested);
      return;
    }
    MsgBox(std::string(kMissingProfileText), vbOKOnly, "Missing Database File");
    SetDefaultPreferences();
    udtPreferences.strHumanPlayerName = requested;
    HoldProfile(udtPreferences, requested);
    SavePlayerPreferences(requested);
  } catch (const std::exception&) {
    // The row is still there with values the record lacks; it keeps them until it reads.
    udtUnreadProfiles.strNames.insert(requested);
    ShowCorruptedData(kDatabaseAccessErrorText);
  }
}

void SavePlayerPreferences(const std::string& strName) {
  SavePlayerPreferences(strName, udtPreferences);
}

bool SavePlayerPreferences(const std::string& strName, const PreferencesRecord& record,
                           std::string_view instead, std::string_view undone) {
  if (ProfileSaveWithheld(strName)) {
    MsgBox(ProfileNotSavedText(strName), vbOKOnly, "Cardroom Manager");
    return false;
  }
  try {
    const std::string name = strName;
    Database db = OpenGameDatabase();
    Recordset preferences = db.OpenRecordset(kPreferencesTable);
    FindProfileRow(preferences, name);
    if (preferences.Eof()) {
      preferences.AddNew();
    } else {
      preferences.Edit();
    }
    for (const PreferenceColumn& column : PreferenceColumns()) {
      preferences.SetField(column.name, std::string_view(column.name) == kNameColumn
                                            ? DbValue(name)
                                            : PreferenceValue(record, column));
    }
    preferences.Update();
    preferences.Close();
    db.Close();
    return true;
  } catch (const std::exception&) {
    ShowCorruptedData(kSavePreferencesErrorText, instead, undone);
    return false;
  }
}

void DeletePlayerProfile(const std::string& strName) {
  std::vector<KeyedTable> tables{{kPreferencesTable, kNameColumn}};
  for (KeyedTable& saved : SavedSessionTables()) tables.push_back(std::move(saved));
  DeleteKeyedRows(GuardedGameDatabasePath(), tables, strName);
}

void SaveLastActivePlayerName() {
  // A profile that did not load is not made the one the next start loads.
  if (ProfileSaveWithheld(udtPreferences.strHumanPlayerName)) return;
  try {
    Database db = OpenGameDatabase();
    Recordset gmData = db.OpenRecordset(kGMDataTable);
    if (gmData.Eof()) {
      gmData.AddNew();
    } else {
      gmData.Edit();
    }
    gmData.SetField(kLastActiveColumn, udtPreferences.strHumanPlayerName);
    gmData.Update();
    gmData.Close();
    db.Close();
  } catch (const std::exception&) {
    // The name is only a convenience for the next start; nothing to tell the user.
  }
}

}  // namespace velmora
