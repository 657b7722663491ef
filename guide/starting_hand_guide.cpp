/*
 * Gathers the figures the starting-hand advisors need from the shared hand, seat, table and event
 * records, then hands them to the suited or offsuit advisor. ComputeGuideEntryValues compares the
 * acting seat's bet this round with the current bet to get the amount to call and the pot odds,
 * then counts limpers and short all-ins among the seats at table 1. ShowStartingHandGuide calls
 * it, stores the user's hand row in udtHand and chooses the advisor by seat 1's suitedness. Any
 * std::exception is counted and shown as the guide's error display.
 */
#include "guide/starting_hand_guide.h"

#include <cstdint>
#include <exception>

#include "ai/common/decimal_compare.h"
#include "core/event_state.h"
#include "core/starting_hand_table.h"
#include "core/table_state.h"
#include "guide/advisors.h"
#include "guide/guide_display.h"
#include "guide/guide_errors.h"

namespace velmora {

GuideEntryValues ComputeGuideEntryValues() {
  GuideEntryValues values;
  const SeatRecord& acting = udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat));
  const size_t round = static_cast<size_t>(udtHand.lngBettingRound);
  // The amount to call is the round's current bet less what the acting seat has already put in
  // this round; zero or less leaves the pot odds at 0.
  int64_t toCall = static_cast<int64_t>(udtHand.lngCurrentBet) - acting.lngRoundBets.at(round);
  const int64_t stack = udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable))
                            .lngStacks.at(static_cast<size_t>(udtHand.lngActingSeat));
  // A bet beyond the user's stack leaves the part he cannot match out of the pot, yet the
  // division stays by the whole amount to call.
  if (toCall > stack) {
    // Example: pot 300, 200 to call and a stack of 150 give Hundredths(250, 200), then 150 is kept
    // as the amount to call.
    values.potOddsHundredths = Hundredths(udtHand.lngPot - (toCall - stack), toCall);
    toCall = stack;
  } else if (toCall > 0) {
    values.potOddsHundredths = Hundredths(udtHand.lngPot, toCall);
  }
  values.lngAmountToCall = static_cast<int32_t>(toCall);

  const TableRecord& tableOne = udtTables.at(1);
  for (int32_t k = 1; k <= udtEvent.lngSeatsPerTable; ++k) {
    const SeatRecord& seat = udtSeats.at(static_cast<size_t>(k));
    // The big blind's seat is skipped. An all-in for at most one big blind counts only as an
    // entrant, and a seat that put in exactly one big blind and still has chips counts as both.
    if (!seat.booInHand || seat.strBlindMarker == "BB") continue;
    const int32_t bets = seat.lngRoundBets.at(round);
    const int32_t chips = tableOne.lngStacks.at(static_cast<size_t>(k));
    if (bets <= udtEvent.lngBigBlind && chips == 0) {
      ++values.lngEntrants;
    } else if (bets == udtEvent.lngBigBlind && chips > 0) {
      ++values.lngEntrants;
      ++values.lngLimpers;
    }
  }
  return values;
}

void ShowStartingHandGuide() {
  try {
    const GuideEntryValues v = ComputeGuideEntryValues();
    // Clearing the row first means a failed lookup leaves 0 here rather than the row from an
    // earlier hand.
    udtHand.lngHumanStartingHandClass = 0;
    udtHand.lngHumanStartingHandClass = FindStartingHandRow(udtSeats[1].dblHandValue);
    if (udtSeats[1].booSuited) {
      AdviseSuitedStartingHand(v.lngEntrants, v.lngLimpers, v.lngAmountToCall, v.potOddsHundredths);
    } else {
      AdviseOffsuitStartingHand(v.lngEntrants, v.lngLimpers, v.lngAmountToCall,
                                v.potOddsHundredths);
    }
  } catch (const std::exception& error) {
    CountGuideError("ShowStartingHandGuide", error);
    ShowGuideError();
  }
}

}  // namespace velmora
