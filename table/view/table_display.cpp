/*
 * Draws the per-hand state of the table window held by frmTable, reading seat counts, chairs and
 * hole cards from udtEvent, udtTables and udtSeats. ClearTableForNewHand empties cards, outcome
 * text, board pictures and chip graphics. PlaceDealerButton moves the button image to a fixed spot
 * chosen by the button seat's chair. TurnInHandCardsFaceUp replaces each remaining seat's
 * face-down picture with its two small face-up hole cards. Clearing and turning up swallow
 * std::exception, so a failure partway leaves the rest of the window as it was; placing the button
 * lets exceptions reach the caller.
 */
#include "table/view/table_display.h"

#include <array>
#include <exception>

#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "table/model/frmTable.h"
#include "table/view/card_images.h"
#include "table/view/chip_stacks.h"
#include "table/view/table_picture_keys.h"

namespace velmora {

namespace {

// Pixel position of the dealer button image on the window; the table below is indexed by chair,
// not by seat.
struct ButtonPlace {
  int32_t left, top;
};

// Beside each chair 1 to 10.
constexpr std::array<ButtonPlace, 11> kButtonPlaces{{{0, 0},
                                                     {315, 325},
                                                     {165, 295},
                                                     {65, 210},
                                                     {155, 140},
                                                     {310, 115},
                                                     {445, 115},
                                                     {610, 140},
                                                     {710, 205},
                                                     {630, 290},
                                                     {480, 320}}};

// Each new hand returns all five board pictures to this top, so any card moved up at the showdown
// starts the next hand back in line.
constexpr int32_t kBoardCardRestingTop = 181;
constexpr int32_t kFoldedBestHandColor = RGB(255, 128, 0);

}  // namespace

void ClearTableForNewHand() {
  try {
    TableForm& form = *frmTable;
    for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
      EmptyAndHide(form.imgDealtCards[seat]);
      form.imgFoldedCards[seat].Visible = false;
      form.imgFoldedCards[seat].Enabled = false;
      for (Image* card : {&form.img1stFaceUpCard[seat], &form.img2ndFaceUpCard[seat]}) {
        EmptyAndHide(*card);
        card->ZOrder(vbSendToBack);
      }
    }
    // The two shown-card pictures are indexed 1 and 2 whatever the number of seats.
    for (int32_t card = 1; card <= 2; ++card) EmptyAndHide(form.imgHumanCardsShown[card]);
    form.lblTextHandOutcome.Caption.clear();
    form.lblTextHandOutcome.Visible = false;
    form.lblTextHandOutcome.Enabled = false;
    for (int32_t card = 1; card <= 5; ++card) {
      form.imgBoardCards[card].Picture.clear();
      form.imgBoardCards[card].Top = kBoardCardRestingTop;
    }
    // With the board observer off, its shapes and help box are left with whatever visibility they
    // already had.
    if (udtPreferences.booActivateBoardObserver) {
      form.shpObserverPairedBoard.Visible = false;
      form.shpObserverFlushDanger.Visible = false;
      form.shpObserverStraightDanger.Visible = false;
      form.imgBoardObsHelpBox.Enabled = false;
      form.imgBoardObsHelpBox.Visible = false;
    }
    ClearChipGraphics(kAllSeatChips);
    ClearChipGraphics(kPotChips);
    form.labelFoldedBestHand.ForeColor = kFoldedBestHandColor;
  } catch (const std::exception&) {
  }
}

void PlaceDealerButton() {
  TableForm& form = *frmTable;
  // at() throws for an out-of-range current table, which is how failures reach the caller.
  const TableRecord& table = udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable));
  const int32_t seat = table.lngButtonSeat;
  // The tooltip is set before the range check, so a seat the check rejects still names the player,
  // as long as strPlayerNames.at accepts the index.
  form.imgDealerButton.ToolTipText = table.strPlayerNames.at(static_cast<size_t>(seat));
  const int32_t seats = udtEvent.lngSeatsPerTable;
  // Any bad seat count or button seat leaves the button where it was; for example, with 6 seats a
  // button seat of 7 returns here.
  if (seats < 2 || seats > 10 || seat < 1 || seat > seats) return;
  // Seat maps to chair: if seat 3 sits at chair 5, the button goes to {310, 115}.
  const int32_t chair = udtEvent.lngSeatChairs[static_cast<size_t>(seat)];
  const ButtonPlace& place = kButtonPlaces.at(static_cast<size_t>(chair));
  form.imgDealerButton.Left = place.left;
  form.imgDealerButton.Top = place.top;
}

void TurnInHandCardsFaceUp() {
  try {
    TableForm& form = *frmTable;
    for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
      const SeatRecord& record = udtSeats.at(static_cast<size_t>(seat));
      // Seats out of the hand keep whatever pictures they show.
      if (!record.booInHand) continue;
      form.imgDealtCards[seat].Enabled = false;
      form.imgDealtCards[seat].Visible = false;
      // Seat 1 also has the imgHumanCardsShown pair, emptied here so its cards appear only once.
      if (seat == 1) {
        for (int32_t card = 1; card <= 2; ++card) EmptyAndHide(form.imgHumanCardsShown[card]);
      }
      // A filled first picture means this seat's pair is already up, so a repeated call does not
      // redraw it.
      if (form.img1stFaceUpCard[seat].Picture.empty()) {
        ShowFaceUpCard(form.img1stFaceUpCard[seat], LittleCardKey(record.lngHoleCards[1]));
        ShowFaceUpCard(form.img2ndFaceUpCard[seat], LittleCardKey(record.lngHoleCards[2]));
      }
    }
  } catch (const std::exception&) {
  }
}

}  // namespace velmora
