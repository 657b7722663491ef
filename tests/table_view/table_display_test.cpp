/*
 * These tests cover the routines that redraw the table between and during hands: clearing for a
 * new hand, placing the dealer button and turning in-hand cards face up. Each test seats an event
 * and loads the window through TableFixture. It then sets the controls as a finished or running
 * hand would leave them, calls one routine and checks every control that routine should change or
 * leave alone. The seats' hole cards and in-hand flags are written straight into udtSeats rather
 * than dealt.
 */
#include "table/view/table_display.h"

#include <gtest/gtest.h>

#include "table/view/chip_stacks.h"
#include "table_fixture.h"

namespace velmora {
namespace {

class TableDisplay : public TableFixture {
 protected:
  // Writes a hand into the seat's record without dealing it. Slot 0 of lngHoleCards stays 0 and
  // the two cards go in slots 1 and 2. The seat number is cast to size_t, so it must be
  // non-negative and within udtSeats.
  void DealSeat(int32_t seat, const std::string& first, const std::string& second) {
    SeatRecord& record = udtSeats[static_cast<size_t>(seat)];
    record.lngHoleCards = {0, CardNo(first), CardNo(second)};
    record.booInHand = true;
  }
};

// Every kind of hand display is switched on, so the clearing is checked against a full table and
// not against controls that were already blank.
TEST_F(TableDisplay, ClearingLeavesNoCardChipOrOutcomeText) {
  SeatEvent(10);
  udtPreferences.booActivateBoardObserver = true;
  TableForm& form = LoadTable();
  for (int32_t seat = 1; seat <= 10; ++seat) {
    for (Image* image :
         {&form.imgDealtCards[seat], &form.img1stFaceUpCard[seat], &form.img2ndFaceUpCard[seat]}) {
      image->Picture = "Little-As";
      image->Visible = image->Enabled = true;
    }
    form.imgFoldedCards[seat].Visible = form.imgFoldedCards[seat].Enabled = true;
    form.imgCheckmark[seat].Visible = true;
    // Drawing a stack fills that seat's chip images, giving the clearing chip graphics to hide in
    // every seat.
    DrawSeatChipStack(seat, 12345);
  }
  GatherChipsIntoPot(1261261);
  DrawSeatChipStack(3, 2615);
  for (int32_t card = 1; card <= 2; ++card) {
    form.imgHumanCardsShown[card].Picture = "Big-As";
    form.imgHumanCardsShown[card].Visible = form.imgHumanCardsShown[card].Enabled = true;
  }
  for (int32_t card = 1; card <= 5; ++card) {
    form.imgBoardCards[card].Picture = "Little-Ks";
    form.imgBoardCards[card].Top = 166;
  }
  form.lblTextHandOutcome.Caption = "Hero wins";
  form.lblTextHandOutcome.Visible = form.lblTextHandOutcome.Enabled = true;
  form.shpObserverFlushDanger.Visible = true;
  form.imgBoardObsHelpBox.Visible = form.imgBoardObsHelpBox.Enabled = true;
  form.labelFoldedBestHand.ForeColor = vbRed;
  // The button is moved away from any seat's spot so that a reset of its position would show up.
  form.imgDealerButton.Move(480, 320);

  ClearTableForNewHand();

  // This walks the images by name: any image whose name holds "Card" or "ChipGraphics" is checked.
  // New card or chip controls are therefore covered without being listed here.
  for (Control* control : form.Controls()) {
    if (control->Kind() != ControlKind::Image) continue;
    const bool card = control->Name.find("Card") != std::string::npos;
    const bool chips = control->Name.find("ChipGraphics") != std::string::npos;
    // An empty board card shows nothing; it stays visible for the next hand's cards.
    if ((card && control->Name != "imgBoardCards") || chips) {
      EXPECT_FALSE(control->Visible) << control->Name << "(" << control->Index << ")";
    }
    // Folded-card images keep the picture they were given at load, so only their visibility is
    // cleared.
    if ((card && control->Name != "imgFoldedCards") || chips) {
      EXPECT_EQ(control->Picture, "") << control->Name << "(" << control->Index << ")";
    }
  }
  // Top was raised to 166 above, so each board card has to be put back at 181.
  for (int32_t card = 1; card <= 5; ++card) EXPECT_EQ(form.imgBoardCards[card].Top, 181);
  EXPECT_EQ(form.imgFoldedCards[4].Picture, "Purple Haze-Folded-4") << "set at load, kept";
  EXPECT_EQ(form.lblTextHandOutcome.Caption, "");
  EXPECT_FALSE(form.lblTextHandOutcome.Visible);
  EXPECT_FALSE(form.shpObserverFlushDanger.Visible);
  EXPECT_FALSE(form.imgBoardObsHelpBox.Visible);
  // The folded-best-hand label goes back to orange whatever colour the hand gave it.
  EXPECT_EQ(form.labelFoldedBestHand.ForeColor, RGB(255, 128, 0));
  EXPECT_TRUE(form.imgCheckmark[2].Visible) << "check marks are not the clearing's";
  EXPECT_EQ(form.imgDealerButton.Left, 480) << "nor is the button";
  EXPECT_TRUE(form.lblPlayerName[2].Visible);
}

TEST_F(TableDisplay, TheButtonStandsBesideTheButtonSeatsChair) {
  struct ButtonCase {
    int32_t seats, buttonSeat, left, top;
  };
  // Each case is a seat count, the button seat and the expected spot. The last two cases, button
  // seat 7 and seat 0 at a six-seat table, both expect 410,248.
  const std::vector<ButtonCase> cases = {
      {9, 6, 610, 140}, {2, 2, 445, 115}, {10, 1, 315, 325}, {10, 10, 480, 320},
      {6, 2, 65, 210},  {6, 7, 410, 248}, {6, 0, 410, 248},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seats << " seats, button " << c.buttonSeat);
    // Each case needs a fresh window, so the window is reset before the event is seated again.
    frmTable.Reset();
    SeatEvent(c.seats);
    TableForm& form = LoadTable();
    udtTables[1].lngButtonSeat = c.buttonSeat;
    PlaceDealerButton();
    EXPECT_EQ(form.imgDealerButton.Left, c.left);
    EXPECT_EQ(form.imgDealerButton.Top, c.top);
    // The tooltip is the name stored at the button seat's index, including index 0 in the seat-0
    // case.
    EXPECT_EQ(form.imgDealerButton.ToolTipText,
              udtTables[1].strPlayerNames[static_cast<size_t>(c.buttonSeat)]);
  }
}

TEST_F(TableDisplay, TurningFaceUpShowsTheSmallCardsOfSeatsInTheHand) {
  SeatEvent(4);
  TableForm& form = LoadTable();
  DealSeat(1, "As", "Kd");
  DealSeat(2, "Qh", "Qs");
  DealSeat(3, "7c", "2d");
  DealSeat(4, "9h", "8h");
  // Seat 3 keeps its cards in the record but is out of the hand, so the routine must skip it.
  udtSeats[3].booInHand = false;  // folded
  for (int32_t card = 1; card <= 2; ++card) {
    form.imgHumanCardsShown[card].Picture = "Big-As";
    form.imgHumanCardsShown[card].Visible = form.imgHumanCardsShown[card].Enabled = true;
  }
  // Seats 2 to 4 show the face-down dealt image, which turning face up must hide for seats still
  // in the hand.
  for (int32_t seat = 2; seat <= 4; ++seat) {
    form.imgDealtCards[seat].Picture = "Purple Haze-2 Dealt-Seat 3";
    form.imgDealtCards[seat].Visible = form.imgDealtCards[seat].Enabled = true;
  }
  // Under the all-cards-face-up option seat 4's cards already show and stay as they are.
  form.img1stFaceUpCard[4].Picture = "Little-Ah";

  TurnInHandCardsFaceUp();

  EXPECT_FALSE(form.imgHumanCardsShown[1].Visible);
  EXPECT_EQ(form.imgHumanCardsShown[2].Picture, "");
  EXPECT_EQ(form.img1stFaceUpCard[1].Picture, "Little-As");
  EXPECT_EQ(form.img2ndFaceUpCard[1].Picture, "Little-Kd");
  EXPECT_TRUE(form.img2ndFaceUpCard[1].Visible && form.img2ndFaceUpCard[1].Enabled);
  EXPECT_FALSE(form.imgDealtCards[2].Visible);
  EXPECT_EQ(form.img1stFaceUpCard[2].Picture, "Little-Qh");
  EXPECT_TRUE(form.imgDealtCards[3].Visible) << "a folded seat is left alone";
  EXPECT_EQ(form.img1stFaceUpCard[3].Picture, "");
  EXPECT_EQ(form.img1stFaceUpCard[4].Picture, "Little-Ah");
  // Seat 4's second card stays empty: a seat that already shows a face-up card is not redrawn.
  EXPECT_EQ(form.img2ndFaceUpCard[4].Picture, "");
}

}  // namespace
}  // namespace velmora
