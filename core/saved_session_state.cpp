#include "core/saved_session_state.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "core/event_state.h"
#include "core/hand_history_name.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"
#include "core/preferences_state.h"
#include "core/recorded_hands.h"
#include "core/saved_chip_checks.h"
#include "core/saved_range_checks.h"
#include "core/saved_record_fields.h"
#include "core/table_state.h"
#include "core/unsettled_outcomes.h"
#include "platform/random_state.h"
#include "table/model/frmTable.h"

namespace velmora {

namespace {

constexpr size_t kMostTables = 1000;

}  // namespace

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
  std::vector<std::string> resultRows;  // the table window's results, tab-separated cells
  std::vector<std::string>
      turnCaptions;         // the command bar's turn buttons, as the last turn left them
  std::string rakeCaption;  // "Rake: $n" while the last hand's rake shows, else empty
};

namespace {

// The buttons the user's turns caption, in the order their captions are saved.
constexpr std::array<CommandButton TableForm::*, 5> kTurnButtons{
    &TableForm::cmdFoldOrCheck, &TableForm::cmdBetOrCall, &TableForm::cmdRaiseMinimum,
    &TableForm::cmdBetPot, &TableForm::cmdAllIn};

std::vector<std::string> TurnCaptionsShown() {
  std::vector<std::string> captions;
  if (!frmTable.Exists() || !frmTable->Loaded()) return captions;
  for (CommandButton TableForm::*button : kTurnButtons) {
    captions.push_back(((*frmTable).*button).Caption);
  }
  return captions;
}

// A save without them leaves the window's own.
void ShowTurnCaptions(const std::vector<std::string>& captions) {
  if (captions.size() != kTurnButtons.size()) return;
  for (size_t i = 0; i < captions.size(); ++i) ((*frmTable).*kTurnButtons[i]).Caption = captions[i];
}

std::vector<std::string> ResultRowsShown() {
  std::vector<std::string> rows;
  if (!frmTable.Exists() || !frmTable->Loaded()) return rows;
  const Grid& grid = frmTable->flxResultSummaryDisplay;
  for (int32_t row = 1; row < grid.Rows(); ++row) {
    std::string cells;
    for (int32_t col = 0; col < grid.Cols(); ++col) {
      cells += (col > 0 ? "\t" : "") + grid.TextMatrix(row, col);
    }
    rows.push_back(std::move(cells));
  }
  return rows;
}

// Into the table window that the resumed game opens in.
void ShowResultRows(const std::vector<std::string>& rows) {
  if (rows.empty()) return;
  Grid& grid = frmTable->flxResultSummaryDisplay;
  grid.SetRows(static_cast<int32_t>(rows.size()) + 1);
  for (size_t r = 0; r < rows.size(); ++r) {
    std::string_view rest = rows[r];
    for (int32_t col = 0; col < grid.Cols(); ++col) {
      const size_t tab = rest.find('\t');
      grid.TextMatrix(static_cast<int32_t>(r) + 1, col) = std::string(rest.substr(0, tab));
      rest = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
    }
  }
}

std::string RakeCaptionShown() {
  if (!frmTable.Exists() || !frmTable->Loaded() || !frmTable->lblRake.Visible) return {};
  return frmTable->lblRake.Caption;
}

void ShowRakeCaption(const std::string& caption) {
  if (caption.empty()) return;
  Label& label = frmTable->lblRake;
  label.Enabled = true;
  label.Visible = true;
  label.Caption = caption;
}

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
          strSavedEventKey,
          ResultRowsShown(),
          TurnCaptionsShown(),
          RakeCaptionShown()};
}

std::string Indexed(const std::string& name, size_t index) {
  return saved_values::Element(name, index) + ".";
}

// Writes each part of a state as items.
struct PartWriter {
  SavedItems& items;

  template <class R>
  void Record(const std::string& prefix, const R& record,
              const std::vector<SavedField<R>>& fields) {
    WriteRecord(items, prefix, record, fields);
  }
  // Arrays of records keep their bounds; a list of records carries its length.
  template <class List, class R>
  void Records(const std::string& name, const List& records,
               const std::vector<SavedField<R>>& fields) {
    if constexpr (saved_values::IsVector<List>::value) {
      saved_values::Write(items, name + ".Count", static_cast<int32_t>(records.size()));
    }
    for (size_t i = 0; i < records.size(); ++i) {
      WriteRecord(items, Indexed(name, i), records[i], fields);
    }
  }
  template <class T>
  void Value(const std::string& name, const T& value) {
    saved_values::Write(items, name, value);
  }
};

// Reads each part of a state back from items, taking out what it uses.
struct PartReader {
  SavedItemMap& items;

  template <class R>
  void Record(const std::string& prefix, R& record, const std::vector<SavedField<R>>& fields) {
    ReadRecord(items, prefix, record, fields);
  }
  template <class List, class R>
  void Records(const std::string& name, List& records, const std::vector<SavedField<R>>& fields) {
    if constexpr (saved_values::IsVector<List>::value) {
      records.assign(saved_values::TakeCount(items, name + ".Count", kMostTables), {});
    }
    for (size_t i = 0; i < records.size(); ++i) {
      ReadRecord(items, Indexed(name, i), records[i], fields);
    }
  }
  template <class T>
  void Value(const std::string& name, T& value) {
    saved_values::Read(items, name, value);
  }
};

// Every part of a saved game, once: a part added here is both written and read.
template <class State, class Parts>
void EachPart(State& s, Parts&& parts) {
  parts.Record("Event.", s.event, EventRecordFields());
  parts.Records("Table", s.tables, TableRecordFields());
  parts.Record("Hand.", s.hand, HandRecordFields());
  parts.Records("Seat", s.seats, SeatRecordFields());
  parts.Record("Human.", s.human, HumanProfileRecordFields());
  parts.Record("Preferences.", s.preferences, PreferencesRecordFields());
  parts.Records("Nickname", s.nicknames, NicknameRecordFields());
  parts.Records("Card", s.cards, CardRecordFields());
  parts.Value("Session.Header", s.sessionHeader);
  parts.Value("Session.RecordedHands", s.recordedHands);
  parts.Value("Session.RecordedHandCount", s.recordedHandCount);
  parts.Value("Session.EventKey", s.eventKey);
  parts.Value("Random.State", s.randomState);
  parts.Value("Window.ResultRows", s.resultRows);
  parts.Value("Window.TurnCaptions", s.turnCaptions);
  parts.Value("Window.RakeCaption", s.rakeCaption);
}

// The items each layout added, which a save of an earlier layout cannot hold.
struct AddedItem {
  const char* name;
  int32_t layout;
};
constexpr AddedItem kAddedItems[] = {
    {"Event.lngChipsPutInPlay", 3},
    {"Event.strHandHistoryHash", 3},
    {"Event.lngHandHistoryMissedFrom.Count", 4},
    {"Event.lngHandHistoryMissedTo.Count", 4},
    {"Event.lngHandHistoryMissedErrors.Count", 4},
    {"Event.booHandHistoryHeaderOwed", 4},
    {"Event.booHandHistoryMissedLimitReached.Count", 5},
    {"Event.lngHandHistoryResumedAfter.Count", 5},
    {"Event.strHandHistoryResumedOn.Count", 5},
    {"Event.strHandHistoryContinuesFrom", 5},
    {"Event.lngHandHistoryLengthAtSave", 6},
};

void RequireItemsOfItsLayout(const SavedItemMap& items, int32_t layout) {
  for (const AddedItem& added : kAddedItems) {
    if (added.layout > layout && items.count(added.name)) {
      throw SavedItemError(std::string("The item ") + added.name + " is not one its layout holds.");
    }
  }
}

// A layout-2 save holds the user's Never-Go-Broke chips, which layout 3 dropped.
void TakeLayoutTwoItems(SavedItemMap& items) {
  int32_t creditedChips = 0;
  saved_values::Read(items, "Human.lngHumanCreditedChips", creditedChips);
}

// Items earlier versions saved that this one no longer keeps: the hand-history file's length
// and hash after the event's last write, to which a resume once cut the file back. Their
// values are not read; the file is never cut.
void TakeRetiredItems(SavedItemMap& items) {
  for (const char* retired : {"Event.dblHandHistoryBytes", "Event.strHandHistoryHash"}) {
    items.erase(retired);
  }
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
  Require(IsHandHistoryFileName(e.strHandHistoryFile, type),
          "names a hand-history file not its own");
  // A continuation goes on from another file of the event.
  Require(e.strHandHistoryContinuesFrom.empty() ||
              (!e.strHandHistoryFile.empty() &&
               IsHandHistoryFileName(e.strHandHistoryContinuesFrom, type) &&
               e.strHandHistoryContinuesFrom != e.strHandHistoryFile),
          "names a hand-history file its own goes on from that is not the event's");
  for (size_t t = 1; t <= static_cast<size_t>(e.lngNumTables); ++t) {
    const TableRecord& table = s.tables[t];
    Require(table.lngButtonSeat >= 1 && table.lngButtonSeat <= e.lngSeatsPerTable,
            "has a dealer button off table " + std::to_string(t));
    for (size_t seat = 1; seat <= static_cast<size_t>(e.lngSeatsPerTable); ++seat) {
      Require(table.strPlayerNames[seat].empty() == table.strPersonalities[seat].empty(),
              "has a seat with a name but no personality at table " + std::to_string(t));
    }
  }
  Require(!s.tables[1].strPlayerNames[1].empty(), "has nobody in the user's seat");
  const std::string seats = SeatAndChipProblem(e, s.tables, s.hand);
  Require(seats.empty(), seats);
  CheckSavedRanges(s.event, s.tables, s.hand, s.human, s.preferences);
  Require(
      s.recordedHandCount >= 0 && static_cast<size_t>(s.recordedHandCount) < s.recordedHands.size(),
      "counts more recorded hands than it holds");
}

}  // namespace

SavedItems CaptureSessionItems() {
  const SessionState s = SharedState();
  SavedItems items;
  EachPart(s, PartWriter{items});
  return items;
}

CheckedSession::CheckedSession(std::unique_ptr<SessionState> state) : state_(std::move(state)) {}
CheckedSession::CheckedSession(CheckedSession&&) noexcept = default;
CheckedSession& CheckedSession::operator=(CheckedSession&&) noexcept = default;
CheckedSession::~CheckedSession() = default;

const std::string& CheckedSession::GameType() const {
  return state_->event.strGameType;
}

int32_t CheckedSession::HandsDealt() const {
  return state_->event.lngHandsDealt;
}

int32_t CheckedSession::UserChips() const {
  return state_->tables.at(1).lngStacks[1];
}

CheckedSession CheckSessionItems(const SavedItems& saved, const std::string& profile,
                                 int32_t layout) {
  SavedItemMap items;
  for (const auto& [name, value] : saved) {
    if (!items.emplace(name, value).second) {
      throw SavedItemError("The item " + name + " is saved twice.");
    }
  }
  // What a save does not hold starts as a new event has it; the fixed parts (the names of
  // the cards and the roster) stay as start-up built them.
  auto s = std::make_unique<SessionState>(SharedState());
  s->event = {};
  s->hand = {};
  s->seats = {};
  s->human = {};
  s->preferences = {};
  s->recordedHands.clear();
  s->eventKey.clear();
  s->randomState.clear();
  s->resultRows.clear();
  s->turnCaptions.clear();
  s->rakeCaption.clear();
  RequireItemsOfItsLayout(items, layout);
  if (layout == 2) TakeLayoutTwoItems(items);
  TakeRetiredItems(items);
  EachPart(*s, PartReader{items});
  if (layout == 2) s->event.lngChipsPutInPlay = ChipsOnTables(s->tables);
  // Before layout 5 every missed run was told as one that would have passed the limit.
  if (layout < 5) {
    s->event.booHandHistoryMissedLimitReached.assign(s->event.lngHandHistoryMissedFrom.size(),
                                                     false);
  }
  if (!items.empty()) {
    throw SavedItemError("The item " + items.begin()->first + " is not one this program saves.");
  }
  CheckState(*s, profile);
  // Tried on the source and put back, so that applying the state cannot fail.
  const std::string current = RandomSourceState();
  try {
    SetRandomSourceState(s->randomState);
  } catch (const RuntimeError&) {
    throw SavedItemError("The saved state of the random source is not readable.");
  }
  SetRandomSourceState(current);
  return CheckedSession(std::move(s));
}

void ApplyCheckedSession(CheckedSession session) {
  SessionState& s = *session.state_;
  SetRandomSourceState(s.randomState);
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
  ForgetUnsettledOutcomes();
  ShowResultRows(s.resultRows);
  ShowTurnCaptions(s.turnCaptions);
  ShowRakeCaption(s.rakeCaption);
}

void RestoreSessionItems(const SavedItems& saved, const std::string& profile) {
  ApplyCheckedSession(CheckSessionItems(saved, profile));
}

}  // namespace velmora
