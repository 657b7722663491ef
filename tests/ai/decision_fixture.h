// A small betting situation for the computer players' tests: one table whose seats have the
// given stacks and round bets, with the seat to act, the round and the bet to face.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/event_state.h"
#include "core/table_state.h"
#include "platform/runtime.h"

namespace velmora {

struct SeatSetup {
  int32_t stack = 0;
  int32_t roundBet = 0;
};

struct Situation {
  std::vector<SeatSetup> seats;  // seats 1 to N, all in the hand
  int32_t actingSeat = 1;
  int32_t round = 2;
  int32_t bigBlind = 100;
  int32_t currentBet = 0;
  int32_t lastRaiseSize = 0;
};

// Puts the situation into the shared records a decision reads; a seat without chips counts
// as all-in.
inline void SetUpSituation(const Situation& s) {
  udtSeats = {};
  udtEvent = {};
  udtHand = {};
  udtAIDecision = {};
  udtEvent.lngCurrentTable = 1;
  udtEvent.lngBigBlind = s.bigBlind;
  udtEvent.lngSmallBlind = s.bigBlind / 2;
  udtEvent.lngSeatsPerTable = static_cast<int32_t>(s.seats.size());
  udtTables.assign(2, TableRecord{});
  udtHand.lngBettingRound = s.round;
  udtHand.lngActingSeat = s.actingSeat;
  udtHand.lngCurrentBet = s.currentBet;
  udtHand.lngLastRaiseSize = s.lastRaiseSize;
  udtHand.lngPlayersDealtIn = udtHand.lngPlayersInHand = udtEvent.lngSeatsPerTable;
  udtHand.lngPot = 3 * s.bigBlind;
  for (size_t i = 0; i < s.seats.size(); ++i) {
    const size_t seat = i + 1;
    udtTables[1].lngStacks[seat] = s.seats[i].stack;
    udtTables[1].strPlayerNames[seat] = "Player " + std::to_string(seat);
    udtSeats[seat].booInHand = true;
    udtSeats[seat].lngRoundBets[s.round] = s.seats[i].roundBet;
    udtHand.lngPot += s.seats[i].roundBet;
    if (s.seats[i].stack < 1) ++udtHand.lngPlayersAllIn;
  }
}

// What the engine needs of a decision: one of its five words and an amount it can move.
inline std::string IllegalityOf(const NamedAmountRecord& d) {
  const int32_t seat = udtHand.lngActingSeat;
  const int32_t stack = udtTables[1].lngStacks[seat];
  const int32_t toCall =
      std::max(0, udtHand.lngCurrentBet - udtSeats[seat].lngRoundBets[udtHand.lngBettingRound]);
  const int32_t minimumRaise = std::max(udtHand.lngLastRaiseSize, udtEvent.lngBigBlind);
  const int32_t amount = d.lngAmount;
  if (amount < 0 || amount > stack) return "amount outside 0..stack";
  if (d.strName == "Fold" || d.strName == "Check") {
    if (amount != 0) return "fold or check with chips";
    if (d.strName == "Check" && toCall > 0) return "check facing a bet";
    return "";
  }
  if (d.strName == "Call") {
    if (toCall == 0) return "call with nothing to call";
    return amount == std::min(toCall, stack) ? "" : "call not the amount to call";
  }
  if (d.strName == "Bet") {
    if (udtHand.lngCurrentBet > 0) return "bet while a bet stands";
    return amount >= std::min(udtEvent.lngBigBlind, stack) && amount > 0 ? "" : "bet too small";
  }
  if (d.strName == "Raise") {
    if (udtHand.lngCurrentBet == 0) return "raise with no bet standing";
    if (amount <= toCall) return "raise no more than the call";
    return amount >= toCall + minimumRaise || amount == stack ? "" : "raise below the minimum";
  }
  return "unknown word '" + d.strName + "'";
}

}  // namespace velmora
