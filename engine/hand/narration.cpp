/*
 * Composes table 1's action-review narration from the shared hand and table state and appends each
 * line with AppendActionReviewText. The helpers read names, board cards and stacks from udtTables
 * element 1 and udtHand, and the public functions choose the wording. The strings themselves come
 * from review_lines, so this file only decides which line fits the state. Nothing here keeps state
 * of its own: each call reads the globals as they stand when it runs.
 */
#include "engine/hand/narration.h"

#include "core/event_state.h"
#include "core/table_state.h"
#include "engine/hand/action_review.h"
#include "engine/hand/hand_context.h"
#include "engine/hand/review_lines.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// Always table 1's record, whichever table is playing; at() throws on a seat outside the name
// array.
const std::string& NameOf(int32_t seat) {
  return udtTables.at(1).strPlayerNames.at(static_cast<size_t>(seat));
}

std::string BoardCode(int32_t slot) {
  const int32_t card = udtHand.lngBoardCards.at(static_cast<size_t>(slot));
  return udtCards.at(static_cast<size_t>(card)).strCardCode;
}

// Joins board slots 1 to cards with " - ", so 3 gives the flop's three codes and 5 the whole
// board; any count below 2 gives slot 1 alone.
std::string BoardSoFar(int32_t cards) {
  std::string text = BoardCode(1);
  for (int32_t slot = 2; slot <= cards; ++slot) text += " - " + BoardCode(slot);
  return text;
}

// A seat not dealt in this hand reads as an empty chair even when a name sits there.
std::string SeatLine(int32_t seat) {
  const TableRecord& table = udtTables.at(1);
  const auto s = static_cast<size_t>(seat);
  if (!udtSeats.at(s).booInHand) return EmptySeatLine(seat);
  return DealtSeatLine(seat, table.strPlayerNames[s], table.strPersonalities[s],
                       table.lngStacks[s]);
}

}  // namespace

void NarrateHandHeader() {
  AppendActionReviewText(HandNumberLine(udtEvent.lngHandsDealt + 1));
  AppendActionReviewText(
      AntesBlindsLine(udtEvent.lngAnte, udtEvent.lngSmallBlind, udtEvent.lngBigBlind));
  for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
    AppendActionReviewText(SeatLine(seat));
  }
  AppendActionReviewText(ButtonLine(NameOf(udtTables.at(1).lngButtonSeat)));
}

void NarrateRoundHeader() {
  switch (udtHand.lngBettingRound) {
    case 1:
      AppendActionReviewText(PreflopLine());
      break;
    case 2:
      AppendActionReviewText(vbCrLf + "The FLOP comes:  " + BoardSoFar(3) + vbCrLf);
      break;
    case 3:
      AppendActionReviewText(vbCrLf + "The TURN comes:  " + BoardSoFar(4) + vbCrLf);
      break;
    // Round 4, and any value outside 1 to 3, shows all five board cards.
    default:
      AppendActionReviewText(vbCrLf + "The RIVER comes:  " + BoardSoFar(5) + vbCrLf);
      break;
  }
}

void NarrateAllInSeat(int32_t seat) {
  AppendActionReviewText("(" + NameOf(seat) + " all-in)");
}

void NarrateAction(const std::string& word, int32_t seat, int32_t amount) {
  const auto s = static_cast<size_t>(seat);
  const std::string& name = NameOf(seat);
  // Read after the action, so a stack left at 0 marks the call, bet or raise as all-in.
  const bool allIn = udtTables.at(1).lngStacks.at(s) < 1;
  std::string line;
  if (word == "Fold") {
    line = FoldLine(name);
  } else if (word == "Check") {
    const bool bigBlindOption = udtHand.lngBettingRound == 1 && udtSeats[s].strBlindMarker == "BB";
    line = name + (bigBlindOption ? " checks in the Big Blind." : " checks.");
  } else if (word == "Call") {
    line = name + (allIn ? " calls all-in for " : " calls ") + AmountText(amount) + ".";
  } else if (word == "Bet") {
    // A plain bet names the seat's total for this round from lngRoundBets, not amount; amount is
    // printed only for an all-in bet.
    const auto roundBet = udtSeats[s].lngRoundBets.at(static_cast<size_t>(udtHand.lngBettingRound));
    line = allIn ? name + " pushes all-in, making it " + AmountText(amount) + " to go."
                 : name + " bets " + AmountText(roundBet) + ".";
  } else if (word == "Raise") {
    line = name + (allIn ? " raises all-in for " : " raises ") +
           AmountText(udtHand.lngLastRaiseSize) + ", making it " +
           AmountText(udtHand.lngCurrentBet) + " to go.";
  } else {
    return;
  }
  AppendActionReviewText(line);
}

void NarrateRefund(int32_t seat, int32_t refund) {
  AppendActionReviewText(NameOf(seat) + " is refunded " + AmountText(refund) + ".");
}

void NarratePotAfterRound() {
  AppendActionReviewText(vbCrLf + "The pot is:  " + AmountText(udtHand.lngPot) + vbCrLf);
}

void NarrateFinalPot() {
  AppendActionReviewText(vbCrLf + "The FINAL POT is:  " + AmountText(udtHand.lngPot) + vbCrLf +
                         vbCrLf + vbCrLf + "SHOWDOWN ..." + vbCrLf);
}

}  // namespace velmora
