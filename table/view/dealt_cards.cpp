/*
 * Decides how a seat's hole cards look once dealt and sets the pictures. The user's seat uses the
 * big images. Other seats get either both small face-up images, when booDealAllCardsFaceup is set,
 * or a single back image whose key depends on the seat's chair rather than its number.
 */
#include "table/view/dealt_cards.h"

#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "table/model/frmTable.h"
#include "table/view/card_images.h"
#include "table/view/table_picture_keys.h"

namespace velmora {

void ShowSeatCardsFaceDown(int32_t seat, int32_t cards) {
  // lngSeatChairs is the mapping that LayoutSeatsForTableSize writes. Its .at rejects a seat
  // outside the array.
  const int32_t chair = udtEvent.lngSeatChairs.at(static_cast<size_t>(seat));
  ShowFaceDownCards(frmTable->imgDealtCards[seat],
                    DealtCardsKey(udtEvent.strDeckStyle, cards, chair));
}

void ShowSeatCardsFaceUp(int32_t seat) {
  const SeatRecord& record = udtSeats.at(static_cast<size_t>(seat));
  TableForm& form = *frmTable;
  ShowFaceUpCard(form.img1stFaceUpCard[seat], LittleCardKey(record.lngHoleCards[1]));
  ShowFaceUpCard(form.img2ndFaceUpCard[seat], LittleCardKey(record.lngHoleCards[2]));
}

void ShowSeatDealtCards(int32_t seat, int32_t cardsDealt) {
  // When the user's cards are hidden, seat 1 skips both earlier branches and gets the face-down
  // backs like any other seat.
  if (seat == 1 && !udtPreferences.booHideHumanCards) {
    // The user's big cards keep their drawing order: the second lies over the first.
    const SeatRecord& record = udtSeats.at(1);
    // Only images 1 to cardsDealt are set, so after the first pass just the first big card shows.
    for (int32_t card = 1; card <= cardsDealt; ++card) {
      Image& image = frmTable->imgHumanCardsShown[card];
      image.Picture = BigCardKey(record.lngHoleCards.at(static_cast<size_t>(card)));
      image.Enabled = true;
      image.Visible = true;
    }
  } else if (seat != 1 && booDealAllCardsFaceup) {
    ShowSeatCardsFaceUp(seat);
  } else {
    ShowSeatCardsFaceDown(seat, cardsDealt);
  }
}

}  // namespace velmora
