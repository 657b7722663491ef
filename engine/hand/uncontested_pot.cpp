/*
 * Settles a hand in which only one seat stays in. AwardUncontestedPot finds that seat, may take
 * the rake from lngPot in place, and adds the rest to the stack at the current table. At table 1
 * it also pauses, gathers and redraws the chips, plays the payout sound, narrates the win in the
 * action review, refreshes the seat labels and rake label, and inserts a result-grid row. Zipping
 * skips the pauses, the gathering and the sound, but the final chip drawing and the texts still
 * happen.
 */
#include "engine/hand/uncontested_pot.h"

#include <exception>
#include <string>

#include "core/event_state.h"
#include "core/pauses.h"
#include "core/preferences_state.h"
#include "core/sound_effects.h"
#include "core/table_state.h"
#include "engine/hand/action_review.h"
#include "engine/hand/hand_context.h"
#include "engine/hand/rake.h"
#include "engine/hand/review_lines.h"
#include "engine/hand/seat_labels.h"
#include "engine/hand/table_pictures.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/view/chip_stacks.h"
#include "table/view/dealt_cards.h"
#include "table/view/table_display.h"
#include "table/view/table_picture_keys.h"

namespace velmora {

namespace {

void ShowUncontestedWinnerCards(int32_t winner) {
  // Seat 1's cards are never turned up here, and other seats' cards are turned up only when the
  // show-all-winning-hands preference is on.
  if (winner == 1 || !udtPreferences.booShowAllWinningHands) return;
  TableForm& form = *frmTable;
  form.imgDealtCards[winner].Enabled = false;
  form.imgDealtCards[winner].Visible = false;
  // The cards are only drawn when the first face-up image is still empty, so cards already shown
  // are not drawn again.
  if (form.img1stFaceUpCard[winner].Picture.empty()) ShowSeatCardsFaceUp(winner);
}

void AddResultRow(int32_t winner, int32_t pot) {
  Grid& grid = frmTable->flxResultSummaryDisplay;
  // The new row goes in at index 1, so the latest hand comes first. Its hand number is
  // lngHandsDealt + 1.
  grid.AddItem(Format(udtEvent.lngHandsDealt + 1.0, "#########") + "\t" +
                   udtTables.at(1).strPlayerNames.at(static_cast<size_t>(winner)) + "\t\t------",
               1);
  // The amount column leaves out the uncalled bet. For example, a pot of 500 with 200 uncalled
  // shows 300.
  grid.TextMatrix(1, 2) = Format(static_cast<double>(pot) - udtHand.lngUncalledBet,
                                 IsCashGame() ? "$###,###,###,###" : "###,###,###,###");
}

}  // namespace

void AwardUncontestedPot(int32_t& lngPot) {
  try {
    int32_t winner = 0;
    // The loop stops at the first seat still in the hand. If no seat is still in, winner stays 0
    // and nothing is paid.
    for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable && winner == 0; ++seat) {
      if (udtSeats.at(static_cast<size_t>(seat)).booInHand) winner = seat;
    }
    if (winner == 0) return;

    int32_t rake = 0;
    // The subtraction is done in 64 bits so it cannot overflow. For example, a pot of 50 with 40
    // uncalled leaves 10, which is not over 10, so no rake is taken.
    if (RakeIsOn() && static_cast<int64_t>(lngPot) - udtHand.lngUncalledBet > 10 &&
        udtHand.lngBettingRound > 1) {
      rake = RakeOfPot(lngPot);
      lngPot -= rake;
    }

    const bool tableOne = AtTableOne();
    if (tableOne) {
      ShowUncontestedWinnerCards(winner);
      const bool zipping = udtHand.booZipActive;
      if (!zipping) {
        PauseSeconds(1.0);
        GatherChipsIntoPot(lngPot);
        PauseSeconds(1.0);
      }
      ClearChipGraphics(99);
      DrawSeatChipStack(winner, lngPot);
      if (!zipping) PlaySoundEffect("CHIPSPAIDOUT");
      BringCornerSeatCardsForward(winner);
      AppendActionReviewText(UncontestedWinLine(
          CurrentTable().strPlayerNames.at(static_cast<size_t>(winner)), lngPot, rake));
    }

    // The stack is credited at every table, not only at table 1. Only the display work after this
    // line is limited to table 1.
    int32_t& stack = CurrentTable().lngStacks.at(static_cast<size_t>(winner));
    stack = AddL(stack, lngPot);
    if (!tableOne) return;

    RefreshSeatLabels();
    if (RakeIsOn()) ShowRakeLabel(rake);
    AddResultRow(winner, lngPot);
  } catch (const std::exception&) {
  }
}

}  // namespace velmora
