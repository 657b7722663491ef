/*
 * Prepares each table's hand. ResetHandAndMoveButton clears the hand and seat records, marks the
 * seats dealt in, advances the button and numbers positions. ZeveAntesAndBlinds then moves antes
 * and blinds into the pot and sets the bet to call. DealHoleCards gives every seat dealt in two
 * cards, and DealBoardCards reveals the board as the rounds end. All work on the shared udtHand,
 * udtSeats and current table, so the reset runs first for each table. Cards are drawn at random
 * from those not yet flagged as dealt.
 */
#include "engine/hand/hand_setup.h"

#include <exception>

#include "core/event_state.h"
#include "core/pauses.h"
#include "core/sound_effects.h"
#include "core/table_state.h"
#include "engine/hand/action_review.h"
#include "engine/hand/hand_context.h"
#include "engine/hand/review_lines.h"
#include "engine/hand/seat_labels.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/view/chip_stacks.h"
#include "table/view/table_display.h"
#include "table/view/table_picture_keys.h"

namespace velmora {

namespace {

// The table-1 fields survive the other tables' resets, so the narration, the deal copies
// and the user's flags stay readable after the whole Deal.
void KeepTableOneFields(const HandRecord& before) {
  udtHand.lngDrawnBoardCards = before.lngDrawnBoardCards;
  udtHand.lngHumanStartingHandClass = before.lngHumanStartingHandClass;
  udtHand.booHumanPlayedHand = before.booHumanPlayedHand;
  udtHand.lngGuideTextNo = before.lngGuideTextNo;
  udtHand.lngHumanPostflopCalls = before.lngHumanPostflopCalls;
  udtHand.booHumanLimped = before.booHumanLimped;
  udtHand.booHumanAllIn = before.booHumanAllIn;
  udtHand.lngDealtFirstCards = before.lngDealtFirstCards;
  udtHand.lngDealtSecondCards = before.lngDealtSecondCards;
  udtHand.lngStartingStacks = before.lngStartingStacks;
  udtHand.strStartingPlayerNames = before.strStartingPlayerNames;
  udtHand.strActionReviewText = before.strActionReviewText;
}

// Walks forward past empty chairs; it needs at least one seat dealt in to stop.
int32_t NextSeatDealtIn(int32_t seat) {
  do {
    seat = NextSeat(seat);
  } while (!udtSeats.at(static_cast<size_t>(seat)).booInHand);
  return seat;
}

int32_t PreviousSeatDealtIn(int32_t seat) {
  do {
    seat = PreviousSeat(seat);
  } while (!udtSeats.at(static_cast<size_t>(seat)).booInHand);
  return seat;
}

// Each seat dealt in is numbered once; the walk ends back at the button.
void NumberPositions() {
  // Codes count backward from the button. With six seats dealt in and the button on 3, seats 3, 2,
  // 1, 6, 5 and 4 get codes 1 to 6, and the walk ends back on the button.
  udtHand.lngActingSeat = CurrentTable().lngButtonSeat;
  for (int32_t code = 1; code <= udtHand.lngPlayersDealtIn; ++code) {
    udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat)).lngPositionCode = code;
    udtHand.lngActingSeat = PreviousSeatDealtIn(udtHand.lngActingSeat);
  }
}

// Moves up to `amount` chips (the whole stack when it does not exceed it) from the seat into
// the pot; returns whether the seat went all-in.
bool TakeChips(int32_t seat, int32_t amount, bool intoRoundBet) {
  TableRecord& table = CurrentTable();
  SeatRecord& record = udtSeats.at(static_cast<size_t>(seat));
  int32_t& stack = table.lngStacks.at(static_cast<size_t>(seat));
  // A stack equal to the amount, or an empty one, also counts as all-in. A stack of 30 facing an
  // ante of 50 moves 30 and returns true.
  const bool allIn = stack <= amount;
  const int32_t moved = allIn ? stack : amount;
  stack = SubL(stack, moved);
  // Antes pass false, so they reach the hand total and the pot but not the preflop round bet.
  if (intoRoundBet) record.lngRoundBets[1] = AddL(record.lngRoundBets[1], moved);
  record.lngHandTotalBet = AddL(record.lngHandTotalBet, moved);
  udtHand.lngPot = AddL(udtHand.lngPot, moved);
  return allIn;
}

void TakeAntes() {
  const bool tableOne = AtTableOne();
  if (tableOne) {
    AppendActionReviewText(AntesLine(udtEvent.lngAnte));
  }
  for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
    if (!udtSeats.at(static_cast<size_t>(seat)).booInHand) continue;
    const int32_t before = udtHand.lngPot;
    const bool allIn = TakeChips(seat, udtEvent.lngAnte, false);
    // The pot at the round start grows only by the chips moved, so it includes the antes before
    // any betting.
    udtHand.lngPotAtRoundStart = AddL(udtHand.lngPotAtRoundStart, udtHand.lngPot - before);
    if (!allIn) continue;
    udtHand.lngPlayersAllIn = AddL(udtHand.lngPlayersAllIn, 1);
    if (tableOne) {
      const auto& name = CurrentTable().strPlayerNames.at(static_cast<size_t>(seat));
      AppendActionReviewText("\t-" + name + " is all-in (" +
                             AmountText(udtSeats[static_cast<size_t>(seat)].lngHandTotalBet) +
                             ").");
      if (seat == 1) udtHand.booHumanAllIn = true;
    }
  }
  if (tableOne) GatherChipsIntoPot(udtHand.lngPot);
}

void PostBlind(int32_t seat, int32_t blind, const std::string& which, const std::string& marker) {
  // A seat already emptied, for example by its ante, also returns all-in from TakeChips; the
  // earlier check keeps it from being counted twice.
  const bool hadChips = CurrentTable().lngStacks.at(static_cast<size_t>(seat)) > 0;
  const bool allIn = TakeChips(seat, blind, true);
  SeatRecord& record = udtSeats[static_cast<size_t>(seat)];
  if (allIn && hadChips) udtHand.lngPlayersAllIn = AddL(udtHand.lngPlayersAllIn, 1);
  if (AtTableOne()) {
    const auto& name = CurrentTable().strPlayerNames.at(static_cast<size_t>(seat));
    if (allIn) {
      // The line names the amount actually posted, which can be below the blind.
      AppendActionReviewText(AllInBlindLine(name, which, record.lngRoundBets[1]));
      if (seat == 1) udtHand.booHumanAllIn = true;
    } else {
      AppendActionReviewText(BlindLine(name, which, blind));
    }
  }
  // The marker is set even for a short blind; the preflop dispatch uses "BB" to tell the big
  // blind's post from a limp.
  record.strBlindMarker = marker;
  if (AtTableOne()) DrawSeatChipStack(seat, record.lngRoundBets[1]);
}

void ShowBoardCard(int32_t slot, double pauseAfterSound) {
  // The card was drawn earlier. Showing it copies it into lngBoardCards at every table. The
  // picture appears only at table 1, and the sound and pause are also skipped under zip.
  const int32_t card = udtHand.lngDrawnBoardCards.at(static_cast<size_t>(slot));
  udtHand.lngBoardCards.at(static_cast<size_t>(slot)) = card;
  if (!AtTableOne()) return;
  Image& picture = frmTable->imgBoardCards[slot];
  picture.BorderStyle = vbBSNone;
  picture.Picture = LittleCardKey(card);
  picture.ZOrder(vbSendToBack);
  if (udtHand.booZipActive) return;
  PlaySoundEffect("BOARDCARDSBEINGDEALT");
  PauseSeconds(pauseAfterSound);
}

int32_t DrawUndealtCard() {
  int32_t card;
  do {
    // Rnd() is below 1, so the draw gives 1 to 52. An already flagged card is drawn again, and the
    // chosen card is flagged so that no later draw repeats it.
    card = static_cast<int32_t>(Int(Rnd() * 52 + 1));
  } while (udtCards.at(static_cast<size_t>(card)).booDealt);
  udtCards[static_cast<size_t>(card)].booDealt = true;
  return card;
}

}  // namespace

void ResetHandAndMoveButton() {
  try {
    // The old record is copied first so that tables after the first can put table 1's fields back.
    const HandRecord before = udtHand;
    udtHand = HandRecord{};
    if (!AtTableOne()) KeepTableOneFields(before);
    udtHand.lngBettingRound = 1;
    for (auto& seat : udtSeats) seat = SeatRecord{};

    const TableRecord& table = CurrentTable();
    for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
      // A seat is dealt in only with a positive stack.
      const bool dealtIn = table.lngStacks.at(static_cast<size_t>(seat)) > 0;
      udtSeats.at(static_cast<size_t>(seat)).booInHand = dealtIn;
      if (dealtIn) ++udtHand.lngPlayersDealtIn;
    }
    udtHand.lngPreflopSeatsToPass = udtHand.lngPlayersDealtIn;
    udtHand.lngPlayersInHand = udtHand.lngPlayersDealtIn;
    // A table with nobody holding chips is never played; it keeps its button.
    if (udtHand.lngPlayersDealtIn == 0) return;

    // The first hand keeps the launch's button, unless its chair is empty: a button on a
    // chair nobody plays from would leave the blinds and positions without a start.
    int32_t& button = CurrentTable().lngButtonSeat;
    // Later hands move the button to the next seat dealt in: a button on 4 with seat 5 busted goes
    // to 6.
    if (udtEvent.lngHandsDealt > 0 || !udtSeats.at(static_cast<size_t>(button)).booInHand) {
      button = NextSeatDealtIn(button);
    }
    if (AtTableOne()) PlaceDealerButton();
    NumberPositions();
  } catch (const std::exception&) {
  }
}

void ZeveAntesAndBlinds() {
  try {
    if (udtEvent.lngAnte > 0) TakeAntes();

    const int32_t button = CurrentTable().lngButtonSeat;
    // Heads-up, the button posts the small blind; otherwise the seat after it does. The big blind
    // is the next seat dealt in after the small blind.
    udtHand.lngSmallBlindSeat = udtHand.lngPlayersDealtIn == 2 ? button : NextSeatDealtIn(button);
    udtHand.lngBigBlindSeat = NextSeatDealtIn(udtHand.lngSmallBlindSeat);
    udtHand.lngActingSeat = udtHand.lngBigBlindSeat;

    PostBlind(udtHand.lngSmallBlindSeat, udtEvent.lngSmallBlind, "Small Blind", "SB");
    PostBlind(udtHand.lngBigBlindSeat, udtEvent.lngBigBlind, "Big Blind", "BB");
    if (AtTableOne()) RefreshSeatLabels();

    // The bet to call and the last raise size both start at the big blind, even when the big blind
    // posted less all-in.
    udtHand.lngCurrentBet = udtEvent.lngBigBlind;
    udtHand.lngLastRaiseSize = udtEvent.lngBigBlind;
  } catch (const std::exception&) {
  }
}

void DealHoleCards() {
  for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
    SeatRecord& record = udtSeats.at(static_cast<size_t>(seat));
    if (!record.booInHand) continue;
    for (int32_t n = 0; n < 2; ++n) {
      const int32_t card = DrawUndealtCard();
      // On the second draw, a card ranked above the one in slot 1 takes that slot and pushes the
      // held card to slot 2; otherwise the new card goes to slot 2.
      const int32_t heldRank = udtCards.at(static_cast<size_t>(record.lngHoleCards[1])).lngRank;
      if (heldRank < udtCards[static_cast<size_t>(card)].lngRank) {
        record.lngHoleCards[2] = record.lngHoleCards[1];
        record.lngHoleCards[1] = card;
      } else {
        record.lngHoleCards[2] = card;
      }
    }
    const auto& first = udtCards.at(static_cast<size_t>(record.lngHoleCards[1]));
    const auto& second = udtCards.at(static_cast<size_t>(record.lngHoleCards[2]));
    // booSuited otherwise stays false from the reset.
    if (first.strSuit == second.strSuit) record.booSuited = true;
  }
}

void DealBoardCards() {
  try {
    switch (udtHand.lngBettingRound) {
      case 1:
        // All five board cards are drawn when the first round ends, before any is shown; later
        // rounds only reveal slots 4 and 5.
        for (int32_t slot = 1; slot <= 5; ++slot) {
          udtHand.lngDrawnBoardCards[static_cast<size_t>(slot)] = DrawUndealtCard();
        }
        for (int32_t slot = 1; slot <= 3; ++slot) ShowBoardCard(slot, 0.3);
        // The extra second after the flop is skipped under zip and at other tables.
        if (AtTableOne() && !udtHand.booZipActive) PauseSeconds(1.0);
        break;
      case 2:
        ShowBoardCard(4, 1.0);
        break;
      case 3:
        ShowBoardCard(5, 1.0);
        break;
      default:
        break;
    }
  } catch (const std::exception&) {
  }
}

}  // namespace velmora
