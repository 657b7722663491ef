/*
 * Tests LayoutSeatsForTableSize, which reads the table size from udtEvent and records each seat's
 * chair in udtEvent.lngSeatChairs. It then moves the seat's controls onto the positions the
 * chair's controls have in a fresh TableForm, keeping their sizes. Seats beyond the table size are
 * hidden, disabled and left where they were. Sizes outside 2 to 10 map every seat to its own
 * chair.
 */
#include "table/view/seat_layout.h"

#include <gtest/gtest.h>

#include <vector>

#include "table_fixture.h"

namespace velmora {
namespace {

struct LayoutCase {
  int32_t seats;
  std::vector<int32_t> chairs;  // seats 1, 2, ...; every other element 0
};

// clang-format off
const std::vector<LayoutCase> kLayouts = {
    {2, {1, 6}},
    {3, {1, 5, 7}},
    {4, {1, 4, 6, 8}},
    {5, {1, 3, 5, 7, 9}},
    {6, {1, 3, 4, 6, 8, 9}},
    {7, {1, 3, 4, 5, 7, 8, 9}},
    {8, {1, 3, 4, 5, 6, 7, 8, 9}},
    {9, {1, 2, 3, 4, 5, 7, 8, 9, 10}},
    {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
};
// clang-format on

// The seat-indexed controls of one seat, in a fixed order; the chip anchor last.
std::vector<Control*> SeatGroup(TableForm& form, int32_t seat) {
  // Both forms are read in the same order, so index i names the same kind of control in the moved,
  // own and chair groups.
  std::vector<Control*> group{&form.lblPlayerName[seat],    &form.lblStackSize[seat],
                              &form.imgDealtCards[seat],    &form.imgFoldedCards[seat],
                              &form.img1stFaceUpCard[seat], &form.img2ndFaceUpCard[seat],
                              &form.imgCheckmark[seat]};
  // Seat 1 has no personality label here; in every layout listed only seat 1 sits at chair 1, so a
  // seat's group and its chair's group have equal lengths.
  if (seat > 1) group.push_back(&form.lblPlayerPersonality[seat]);
  group.push_back(&form.SeatChipGraphics(seat)[0]);
  return group;
}

class SeatLayout : public TableFixture {};

TEST_F(SeatLayout, EveryTableSizeSeatsEachSeatAtItsChair) {
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(c.seats);
    frmTable.Reset();
    udtEvent.lngSeatsPerTable = c.seats;
    TableForm& form = *frmTable;
    // A fresh form that was never laid out gives each chair's original positions and each seat's
    // own size and visibility.
    TableForm definition;
    LayoutSeatsForTableSize();

    for (int32_t seat = 1; seat <= 10; ++seat) {
      const auto s = static_cast<size_t>(seat);
      // With 4 seats, seat 2 expects chair 4 and seats 5 to 10 expect 0.
      const int32_t chair = seat <= c.seats ? c.chairs[s - 1] : 0;
      EXPECT_EQ(udtEvent.lngSeatChairs[s], chair) << "seat " << seat;
      const std::vector<Control*> moved = SeatGroup(form, seat);
      const std::vector<Control*> own = SeatGroup(definition, seat);
      if (chair != 0) {
        const std::vector<Control*> at = SeatGroup(definition, chair);
        for (size_t i = 0; i < moved.size(); ++i) {
          EXPECT_EQ(moved[i]->Left, at[i]->Left) << moved[i]->Name << " of seat " << seat;
          EXPECT_EQ(moved[i]->Top, at[i]->Top) << moved[i]->Name << " of seat " << seat;
          EXPECT_EQ(moved[i]->Width, own[i]->Width) << moved[i]->Name << " keeps its size";
          EXPECT_EQ(moved[i]->Visible, own[i]->Visible) << moved[i]->Name;
        }
      } else {
        for (size_t i = 0; i < moved.size(); ++i) {
          EXPECT_FALSE(moved[i]->Visible) << moved[i]->Name << " of missing seat " << seat;
          EXPECT_FALSE(moved[i]->Enabled) << moved[i]->Name << " of missing seat " << seat;
          EXPECT_EQ(moved[i]->Left, own[i]->Left) << moved[i]->Name;
        }
      }
    }
  }
}

TEST_F(SeatLayout, NineSeatsCopyTheChairsPositionsNotOnesMovedInTheSamePass) {
  udtEvent.lngSeatsPerTable = 9;
  // Seat 6 takes chair 7's place while seat 7 moves on to chair 8, so these values hold only if
  // positions are read as they were before the pass.
  LayoutSeatsForTableSize();
  EXPECT_EQ(frmTable->lblPlayerName[6].Left, 553);
  EXPECT_EQ(frmTable->lblPlayerName[6].Top, 52);
  EXPECT_EQ(frmTable->SeatChipGraphics(2)[0].Left, 262);
}

TEST_F(SeatLayout, TwoSeatsMoveSeatTwoToTheTopCentreKeepingItsSize) {
  udtEvent.lngSeatsPerTable = 2;
  LayoutSeatsForTableSize();
  TableForm& form = *frmTable;
  // With two seats, seat 2 sits at chair 6, whose chip anchor the chip tests also expect.
  EXPECT_EQ(form.lblPlayerName[2].Left, 366);
  EXPECT_EQ(form.lblPlayerName[2].Top, 40);
  EXPECT_EQ(form.imgSeat2ChipGraphics[0].Left, 388);
  EXPECT_EQ(form.imgSeat2ChipGraphics[0].Top, 130);
  EXPECT_EQ(form.imgFoldedCards[2].Left, 379);
  EXPECT_EQ(form.imgFoldedCards[2].Top, 153);
  EXPECT_EQ(form.imgFoldedCards[2].Width, 61);
  EXPECT_EQ(form.imgFoldedCards[2].Height, 27);
}

TEST_F(SeatLayout, SizesOutsideTwoToTenGiveTheIdentityAndMoveNothing) {
  for (int32_t seats : {0, 1, 11}) {
    SCOPED_TRACE(seats);
    frmTable.Reset();
    udtEvent.lngSeatsPerTable = seats;
    LayoutSeatsForTableSize();
    for (int32_t seat = 1; seat <= 10; ++seat) {
      EXPECT_EQ(udtEvent.lngSeatChairs[static_cast<size_t>(seat)], seat);
    }
    // Seat 10 keeps its Left and its definition's Enabled, even when the size is 0 or 1.
    EXPECT_EQ(frmTable->lblPlayerName[10].Left, 551);
    EXPECT_EQ(frmTable->imgFoldedCards[10].Enabled, TableForm().imgFoldedCards[10].Enabled);
  }
}

}  // namespace
}  // namespace velmora
