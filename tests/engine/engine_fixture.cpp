/*
 * Implements the EngineTest fixture. SetUp and TearDown reset the shared runtime, game state and
 * table form, and give each test a fresh clock, sound recorder and dialog recorder with no
 * computer decider. SeatTable lays out one table in the shared event and table records, StartHand
 * starts a hand from that layout, and ScriptActions queues the decisions the computer gives, one
 * per call.
 */
#include "tests/engine/engine_fixture.h"

#include <algorithm>

#include "core/deck.h"
#include "core/game_state.h"
#include "engine/hand/decision_dispatch.h"
#include "engine/hand/hand_context.h"
#include "engine/hand/hand_setup.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "tests/support/seat_names.h"

namespace velmora {

void EngineTest::SetUp() {
  ResetRuntime();
  ResetGameState();
  frmTable.Reset();
  clock_.emplace(36000);
  sounds_.emplace();
  dialogs_.emplace();
  // No decider from an earlier test survives into this one.
  SetComputerDecider({});
}

void EngineTest::TearDown() {
  SetComputerDecider({});
  dialogs_.reset();
  sounds_.reset();
  clock_.reset();
  frmTable.Reset();
  ResetRuntime();
}

void EngineTest::SeatTable(const std::vector<int32_t>& stacks, int32_t button, int32_t table) {
  // A game type a test set first, such as Sit and Go, is kept; otherwise the table plays as a
  // tournament.
  udtEvent.strGameType = udtEvent.strGameType.empty() ? "Tournament" : udtEvent.strGameType;
  udtEvent.strDeckStyle = "Purple Haze";
  udtEvent.lngSeatsPerTable = static_cast<int32_t>(stacks.size());
  // lngNumTables only grows, so seating table 1 after table 3 keeps three tables.
  udtEvent.lngNumTables = std::max(udtEvent.lngNumTables, table);
  udtEvent.lngCurrentTable = table;
  udtEvent.lngBlindLevel = 1;
  udtEvent.lngSmallBlind = 50;
  udtEvent.lngBigBlind = 100;
  for (int32_t s = 1; s <= 10; ++s) udtEvent.lngSeatChairs[static_cast<size_t>(s)] = s;
  if (udtTables.size() <= static_cast<size_t>(table))
    udtTables.resize(static_cast<size_t>(table) + 1);
  TableRecord& record = udtTables[static_cast<size_t>(table)];
  record = TableRecord{};
  for (size_t i = 0; i < stacks.size(); ++i) {
    const size_t s = i + 1;
    record.lngStacks[s] = stacks[i];
    // A seat with 0 chips gets no name or personality, so it is treated as empty.
    if (stacks[i] > 0) {
      record.strPlayerNames[s] = SeatName("P", s);
      record.strPersonalities[s] = "Tough";
    }
  }
  record.lngButtonSeat = button;
}

void EngineTest::StartHand() {
  ResetHandAndMoveButton();
  for (int32_t s = 1; s <= udtEvent.lngSeatsPerTable; ++s) {
    const auto i = static_cast<size_t>(s);
    // Only seats in the hand record a starting stack; the rest get 0.
    udtHand.lngStartingStacks[i] = udtSeats[i].booInHand ? CurrentTable().lngStacks[i] : 0;
  }
  ZeveAntesAndBlinds();
}

void EngineTest::GiveCards(int32_t seat, const std::string& first, const std::string& second) {
  udtSeats[static_cast<size_t>(seat)].lngHoleCards = {0, CardNo(first), CardNo(second)};
  udtCards[static_cast<size_t>(CardNo(first))].booDealt = true;
  udtCards[static_cast<size_t>(CardNo(second))].booDealt = true;
}

void EngineTest::ScriptActions(std::vector<NamedAmountRecord> actions) {
  // The script is copied into actions_, which the decider reads from the front.
  actions_.assign(actions.begin(), actions.end());
  SetComputerDecider([this] {
    // Once the script runs out, the decider leaves udtAIDecision as it was.
    if (actions_.empty()) return;
    udtAIDecision = actions_.front();
    actions_.pop_front();
  });
}

}  // namespace velmora
