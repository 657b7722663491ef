#include "core/saved_session_state.h"

#include <array>
#include <vector>

#include "core/game_state.h"
#include "core/saved_record_fields.h"
#include "platform/random_state.h"

namespace velmora {

namespace {

constexpr size_t kMostTables = 1000;
constexpr size_t kMostRecordedHands = 1000000;

struct SessionState {
  EventRecord event;
  std::vector<TableRecord> tables;
  HandRecord hand;
  std::array<SeatRecord, 11> seats{};
  HumanProfileRecord human;
  PreferencesRecord preferences;
  std::array<NicknameRecord, 301> nicknames{};
  std::array<CardRecord, 53> cards{};
  std::string sessionHeader;
  std::vector<std::string> recordedHands;
  int32_t recordedHandCount = 0;
  std::string randomState;
  std::string eventKey;
};

SessionState SharedState() {
  return {udtEvent,
          udtTables,
          udtHand,
          udtSeats,
          udtHumanProfile,
          udtPreferences,
          udtNicknames,
          udtCards,
          strSessionHeader,
          strRecordedHands,
          lngRecordedHandCount,
          RandomSourceState(),
          strSavedEventKey};
}

std::string Indexed(const char* name, size_t index) {
  return saved_values::Element(name, index) + ".";
}

template <class Record, size_t N>
void WriteEach(SavedItems& items, const char* name, const std::array<Record, N>& records,
               const std::vector<SavedField<Record>>& fields) {
  for (size_t i = 0; i < N; ++i) WriteRecord(items, Indexed(name, i), records[i], fields);
}

template <class Record, size_t N>
void ReadEach(SavedItemMap& items, const char* name, std::array<Record, N>& records,
              const std::vector<SavedField<Record>>& fields) {
  for (size_t i = 0; i < N; ++i) ReadRecord(items, Indexed(name, i), records[i], fields);
}

void Require(bool holds, const std::string& what) {
  if (!holds) throw SavedItemError("The saved game " + what + ".");
}

// What the engine relies on between hands; a state that breaks it is not played on.
void CheckState(const SessionState& s, const std::string& profile) {
  Require(s.preferences.strHumanPlayerName == profile, "belongs to another profile");
  const EventRecord& e = s.event;
  const std::string& type = e.strGameType;
  Require(type == "Tournament" || type == "Sit and Go" || type == "Survivor" || type == "Cash Game",
          "names no game type this program plays (\"" + type + "\")");
  Require(e.lngSeatsPerTable >= 2 && e.lngSeatsPerTable <= 10, "has a table size out of range");
  Require(e.lngNumTables >= 1 && static_cast<size_t>(e.lngNumTables) < s.tables.size(),
          "has fewer tables than its event counts");
  Require(e.lngBlindLevel >= 1 && e.lngBlindLevel <= 50, "has a blind level out of range");
  Require(e.lngCurrentTable >= 0 && e.lngCurrentTable <= e.lngNumTables,
          "has a current table out of range");
  Require(e.lngHandsDealt >= 0, "has a negative hand count");
  for (size_t t = 1; t <= static_cast<size_t>(e.lngNumTables); ++t) {
    const TableRecord& table = s.tables[t];
    Require(table.lngButtonSeat >= 1 && table.lngButtonSeat <= e.lngSeatsPerTable,
            "has a dealer button off table " + std::to_string(t));
    for (size_t seat = 1; seat <= static_cast<size_t>(e.lngSeatsPerTable); ++seat) {
      Require(table.lngStacks[seat] >= 0, "has a negative stack at table " + std::to_string(t));
      Require(table.strPlayerNames[seat].empty() == table.strPersonalities[seat].empty(),
              "has a seat with a name but no personality at table " + std::to_string(t));
    }
  }
  Require(!s.tables[1].strPlayerNames[1].empty(), "has nobody in the user's seat");
  Require(
      s.recordedHandCount >= 0 && static_cast<size_t>(s.recordedHandCount) < s.recordedHands.size(),
      "counts more recorded hands than it holds");
}

}  // namespace

SavedItems CaptureSessionItems() {
  const SessionState s = SharedState();
  SavedItems items;
  WriteRecord(items, "Event.", s.event, EventRecordFields());
  saved_values::Write(items, "Tables.Count", static_cast<int32_t>(s.tables.size()));
  for (size_t t = 0; t < s.tables.size(); ++t) {
    WriteRecord(items, Indexed("Table", t), s.tables[t], TableRecordFields());
  }
  WriteRecord(items, "Hand.", s.hand, HandRecordFields());
  WriteEach(items, "Seat", s.seats, SeatRecordFields());
  WriteRecord(items, "Human.", s.human, HumanProfileRecordFields());
  WriteRecord(items, "Preferences.", s.preferences, PreferencesRecordFields());
  WriteEach(items, "Nickname", s.nicknames, NicknameRecordFields());
  WriteEach(items, "Card", s.cards, CardRecordFields());
  saved_values::Write(items, "Session.Header", s.sessionHeader);
  saved_values::Write(items, "Session.RecordedHands", s.recordedHands);
  saved_values::Write(items, "Session.RecordedHandCount", s.recordedHandCount);
  saved_values::Write(items, "Session.EventKey", s.eventKey);
  saved_values::Write(items, "Random.State", s.randomState);
  return items;
}

void RestoreSessionItems(const SavedItems& saved, const std::string& profile) {
  SavedItemMap items;
  for (const auto& [name, value] : saved) {
    if (!items.emplace(name, value).second)
      throw SavedItemError("The item " + name + " is saved twice.");
  }
  // The fixed parts (card and roster names, the developer's own settings) stay as built.
  SessionState s = SharedState();
  s.event = {};
  s.hand = {};
  s.seats = {};
  s.human = {};
  s.preferences = {};
  ReadRecord(items, "Event.", s.event, EventRecordFields());
  s.tables.assign(saved_values::TakeCount(items, "Tables.Count", kMostTables), TableRecord{});
  for (size_t t = 0; t < s.tables.size(); ++t) {
    ReadRecord(items, Indexed("Table", t), s.tables[t], TableRecordFields());
  }
  ReadRecord(items, "Hand.", s.hand, HandRecordFields());
  ReadEach(items, "Seat", s.seats, SeatRecordFields());
  ReadRecord(items, "Human.", s.human, HumanProfileRecordFields());
  ReadRecord(items, "Preferences.", s.preferences, PreferencesRecordFields());
  ReadEach(items, "Nickname", s.nicknames, NicknameRecordFields());
  ReadEach(items, "Card", s.cards, CardRecordFields());
  s.recordedHands.clear();
  s.eventKey.clear();
  s.randomState.clear();
  saved_values::Read(items, "Session.Header", s.sessionHeader);
  saved_values::Read(items, "Session.RecordedHands", s.recordedHands);
  saved_values::Read(items, "Session.RecordedHandCount", s.recordedHandCount);
  saved_values::Read(items, "Session.EventKey", s.eventKey);
  saved_values::Read(items, "Random.State", s.randomState);
  if (!items.empty()) {
    throw SavedItemError("The item " + items.begin()->first + " is not one this program saves.");
  }
  CheckState(s, profile);
  try {
    // Set first: it is the one step that can still fail, and it changes nothing when it does.
    SetRandomSourceState(s.randomState);
  } catch (const RuntimeError&) {
    throw SavedItemError("The saved state of the random source is not readable.");
  }
  udtEvent = std::move(s.event);
  udtTables = std::move(s.tables);
  udtHand = std::move(s.hand);
  udtSeats = std::move(s.seats);
  udtHumanProfile = s.human;
  udtPreferences = std::move(s.preferences);
  udtNicknames = std::move(s.nicknames);
  udtCards = std::move(s.cards);
  strSessionHeader = std::move(s.sessionHeader);
  strRecordedHands = std::move(s.recordedHands);
  lngRecordedHandCount = s.recordedHandCount;
  strSavedEventKey = std::move(s.eventKey);
}

}  // namespace velmora
