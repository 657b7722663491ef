/*
 * Sets pictures and captions directly on the table window held by frmTable and keeps no state of
 * its own. Each helper touches either one seat's two face-up card images or the rake label, and
 * none needs another to run first.
 */
#include "engine/hand/table_pictures.h"

#include "core/event_state.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/view/card_images.h"

namespace velmora {

void MuckFaceUpCards(int32_t seat) {
  TableForm& form = *frmTable;
  for (Image* image : {&form.img1stFaceUpCard[seat], &form.img2ndFaceUpCard[seat]}) {
    EmptyAndHide(*image);
    image->ZOrder(vbSendToBack);
  }
}

void BringCornerSeatCardsForward(int32_t seat) {
  const int32_t chair = udtEvent.lngSeatChairs.at(static_cast<size_t>(seat));
  // Corner placement depends on the chair the seat is drawn at, not the seat number, so the seat
  // is mapped through lngSeatChairs first. Chairs 1, 2, 3, 9 and 10 count as corners, and hidden
  // cards are left where they are.
  const bool corner = (chair >= 1 && chair <= 3) || chair == 9 || chair == 10;
  TableForm& form = *frmTable;
  if (!corner || !form.img1stFaceUpCard[seat].Visible) return;
  form.img1stFaceUpCard[seat].ZOrder(vbBringToFront);
  form.img2ndFaceUpCard[seat].ZOrder(vbBringToFront);
}

void ShowRakeLabel(int32_t rake) {
  Label& label = frmTable->lblRake;
  label.Enabled = true;
  label.Visible = true;
  label.Caption = "Rake: " + Format(rake, "$###,###,###,##0");
}

}  // namespace velmora
