/*
 * Shared fixture for tests of the user's seat. SetUp resets the runtime, game state and form,
 * attaches the hand engine, counts deal requests instead of dealing, and starts the fake clock,
 * sound recorder and scripted dialogs before loading the form; TearDown releases them. Put writes
 * a Spot straight into the event, table 1 and seat 1, and PlayTurn runs AwaitHumanDecision with a
 * hook.
 */
#include "tests/engine_user/user_table.h"

#include "core/game_state.h"
#include "engine/hand/deal_driver.h"
#include "engine/hand/decision_dispatch.h"
#include "engine/user_turn/human_turn.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/view/table_window.h"

namespace velmora {

void UserTableTest::SetUp() {
  ResetRuntime();
  ResetGameState();
  frmTable.Reset();
  AttachHandEngineHandlers();
  SetDealHandler([this] { ++deals_; });
  SetComputerDecider({});
  // Tests that time the turn measure from this start, e.g. a 30-second timer ends just after
  // 36030.
  clock_.emplace(36000);
  sounds_.emplace();
  dialogs_.emplace();
  frmTable->Load();
  udtHumanProfile.dblHumanSmallestOpenRaiseBB = 5.0;
}

void UserTableTest::TearDown() {
  SetComputerDecider({});
  dialogs_.reset();
  sounds_.reset();
  clock_.reset();
  frmTable.Reset();
  ResetRuntime();
}

void UserTableTest::Put(const Spot& s) {
  udtEvent.strGameType = s.gameType;
  udtEvent.lngNumTables = 1;
  udtEvent.lngCurrentTable = 1;
  udtEvent.lngSeatsPerTable = 6;
  udtEvent.lngBigBlind = s.bigBlind;
  // Half the big blind, e.g. 100 gives 50.
  udtEvent.lngSmallBlind = s.bigBlind / 2;
  udtTables.assign(2, TableRecord{});
  // Entry 0 is unused; every opponent gets 5,000.
  udtTables[1].lngStacks = {0, s.stack, 5000, 5000, 5000, 5000, 5000};
  udtHand.lngActingSeat = 1;
  udtHand.lngBettingRound = s.round;
  udtHand.lngCurrentBet = s.currentBet;
  udtHand.lngLastRaiseSize = s.lastRaise;
  udtHand.lngPot = s.pot;
  udtHand.lngPlayersInHand = s.inHand;
  udtHand.lngPlayersAllIn = s.allIn;
  udtSeats[1].lngRoundBets = {};
  udtSeats[1].lngRoundBets[static_cast<size_t>(s.round)] = s.roundBet;
  udtSeats[1].strBlindMarker = s.marker;
  udtSeats[1].booInHand = true;
}

void UserTableTest::PlayTurn(const std::function<void()>& act) {
  bool acted = false;
  OnEveryYield([&] {
    // The flag makes `act` run only at the first yield; later yields of the same wait do nothing.
    if (acted) return;
    acted = true;
    act();
  });
  // Clearing the decision keeps a name from an earlier turn from passing as this one's.
  udtAIDecision = NamedAmountRecord{};
  AwaitHumanDecision();
  // The hook holds `acted` by reference, so it is removed before that local goes away.
  OnEveryYield(nullptr);
}

void UserTableTest::OnEveryYield(std::function<void()> hook) {
  SetWaitHooks(WaitHooks{std::move(hook), nullptr});
}

}  // namespace velmora
