/*
 * Maps the seats of a smaller table onto chairs of the ten-chair window and moves each seat's
 * controls there. SeatChairsForTableSize reads the chair row for the size. LayoutSeatsForTableSize
 * stores it in udtEvent.lngSeatChairs, copies each seat's control and chip-anchor positions from
 * its chair's seat, then hides seats above the table size. Positions are copied from the window's
 * current places, so the copy is correct only on a window still in its loaded layout.
 */
#include "table/view/seat_layout.h"

#include <exception>
#include <vector>

#include "core/event_state.h"
#include "table/model/frmTable.h"

namespace velmora {

namespace {

// Chairs of seats 1, 2, 3, ... by table size 2 to 9; every row is symmetric about chair 1.
const std::array<std::vector<int32_t>, 10> kSeatChairRows{{
    {},
    {},
    {1, 6},
    {1, 5, 7},
    {1, 4, 6, 8},
    {1, 3, 5, 7, 9},
    {1, 3, 4, 6, 8, 9},
    {1, 3, 4, 5, 7, 8, 9},
    {1, 3, 4, 5, 6, 7, 8, 9},
    {1, 2, 3, 4, 5, 7, 8, 9, 10},
}};

// The eight seat arrays of the window, each addressed by seat number.
std::vector<Control*> SeatControls(TableForm& form, int32_t seat) {
  // The to and from lists pair up by index, so both must list the seat arrays in the same order.
  std::vector<Control*> controls{&form.lblPlayerName[seat],    &form.lblStackSize[seat],
                                 &form.imgDealtCards[seat],    &form.imgFoldedCards[seat],
                                 &form.img1stFaceUpCard[seat], &form.img2ndFaceUpCard[seat],
                                 &form.imgCheckmark[seat]};
  if (form.lblPlayerPersonality.Exists(seat)) controls.push_back(&form.lblPlayerPersonality[seat]);
  return controls;
}

}  // namespace

std::array<int32_t, 11> SeatChairsForTableSize(int32_t seats) {
  std::array<int32_t, 11> chairs{};
  // Ten seats and any size without a row keep chairs 1 to 10 unchanged.
  if (seats < 2 || seats > 9) {
    for (int32_t seat = 1; seat <= 10; ++seat) chairs[static_cast<size_t>(seat)] = seat;
    return chairs;
  }
  const auto& row = kSeatChairRows[static_cast<size_t>(seats)];
  // Seats past the row's length keep chair 0.
  for (size_t i = 0; i < row.size(); ++i) chairs[i + 1] = row[i];
  return chairs;
}

void LayoutSeatsForTableSize() {
  try {
    const int32_t seats = udtEvent.lngSeatsPerTable;
    udtEvent.lngSeatChairs = SeatChairsForTableSize(seats);
    // Sizes without a row leave the window as loaded.
    if (seats < 2 || seats > 9) return;
    TableForm& form = *frmTable;
    // Ascending seats copy from chairs at or above their own number, which have not moved yet.
    for (int32_t seat = 2; seat <= seats; ++seat) {
      // Example at 6 seats (chairs 1, 3, 4, 6, 8, 9): seat 2 takes chair 3's place and seat 6
      // takes chair 9's. Each source chair is at least the seat number, so it has not been moved
      // yet.
      const int32_t chair = udtEvent.lngSeatChairs[static_cast<size_t>(seat)];
      const std::vector<Control*> to = SeatControls(form, seat);
      const std::vector<Control*> from = SeatControls(form, chair);
      for (size_t i = 0; i < to.size(); ++i) {
        to[i]->Top = from[i]->Top;
        to[i]->Left = from[i]->Left;
      }
      Image& anchor = form.SeatChipGraphics(seat)[0];
      const Image& chairAnchor = form.SeatChipGraphics(chair)[0];
      anchor.Top = chairAnchor.Top;
      anchor.Left = chairAnchor.Left;
    }
    // Seats the table lacks lose both their controls and their chip anchor from view.
    for (int32_t seat = seats + 1; seat <= 10; ++seat) {
      std::vector<Control*> hidden = SeatControls(form, seat);
      hidden.push_back(&form.SeatChipGraphics(seat)[0]);
      for (Control* control : hidden) {
        control->Visible = false;
        control->Enabled = false;
      }
    }
  } catch (const std::exception&) {
  }
}

}  // namespace velmora
