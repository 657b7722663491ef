// A table set up straight in the shared state: seats with hole cards, a board, the round.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "tests/support/card_codes.h"

namespace velmora {

// "Kh 9c 4d" -> card numbers.
inline std::vector<int32_t> CardNos(const std::string& codes) {
  std::vector<int32_t> cards;
  std::istringstream words(codes);
  for (std::string code; words >> code;) cards.push_back(CardNo(code));
  return cards;
}

class TableFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    ResetRuntime();
    udtEvent.lngSeatsPerTable = 10;
    udtEvent.lngCurrentTable = 1;
    udtEvent.lngBigBlind = 100;
    udtTables.assign(3, TableRecord{});
    for (TableRecord& table : udtTables) table.strPersonalities.fill("Tough");
    udtHand.lngBettingRound = 1;
  }
  void TearDown() override { frmTable.Reset(); }

 public:
  // Deals the two hole cards (higher rank first, as the deal stores them) to an in-hand seat.
  static void Deal(int32_t seat, const std::string& holeCards) {
    const std::vector<int32_t> cards = CardNos(holeCards);
    udtSeats[seat].lngHoleCards[1] = cards.at(0);
    udtSeats[seat].lngHoleCards[2] = cards.at(1);
    udtSeats[seat].booInHand = true;
    ++udtHand.lngPlayersInHand;
  }

  // Shows the board cards and sets the betting round that goes with their number.
  static void Board(const std::string& boardCards) {
    const std::vector<int32_t> cards = CardNos(boardCards);
    udtHand.lngBoardCards = {};
    for (size_t i = 0; i < cards.size(); ++i) udtHand.lngBoardCards[i + 1] = cards[i];
    udtHand.lngBettingRound = cards.empty() ? 1 : static_cast<int32_t>(cards.size()) - 1;
  }

  // The board analysis from the flop on, then the evaluation, as each betting round starts.
  static void StartRound();
};

}  // namespace velmora
