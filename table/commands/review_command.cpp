/*
 * Handles the Review button, whose caption selects the action. "Review Action" opens the hand's
 * narration window modally. "Review Hands" hides each seat's folded and dealt card backs, turns
 * the dealt hole cards face up and sets the caption back to "Review Action".
 */
#include "table/commands/review_command.h"

#include <exception>

#include "core/event_state.h"
#include "table/commands/command_steps.h"
#include "table/model/frmActionReview.h"
#include "table/model/frmTable.h"
#include "table/model/table_definition.h"
#include "table/view/card_images.h"
#include "table/view/table_picture_keys.h"

namespace velmora {

namespace {

// A seat's dealt card face up, unless its picture already shows one (from a showdown).
void TurnUp(Image& image, int32_t card) {
  // Only cards above 0 are shown, and an image already holding a picture keeps it, so showdown
  // faces are not redrawn.
  if (card > 0 && image.Picture.empty()) ShowFaceUpCard(image, LittleCardKey(card));
}

// Walks seats 1 through lngSeatsPerTable. Seat 1 also empties the two images of the human's shown
// cards. The dealt-card vectors are read with .at, so a seat past their size throws, and the click
// handler swallows that.
void ReviewHands(TableForm& form) {
  for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
    const auto s = static_cast<size_t>(seat);
    HideAndDisable(form.imgFoldedCards[seat]);
    HideAndDisable(form.imgDealtCards[seat]);
    if (seat == 1) {
      for (int32_t card = 1; card <= 2; ++card) EmptyAndHide(form.imgHumanCardsShown[card]);
    }
    TurnUp(form.img1stFaceUpCard[seat], udtHand.lngDealtFirstCards.at(s));
    TurnUp(form.img2ndFaceUpCard[seat], udtHand.lngDealtSecondCards.at(s));
  }
  // Setting the caption back means the next click opens the narration instead of repeating this.
  form.cmdReview.Caption = "Review Action";
}

}  // namespace

// Focus goes to the summary grid, and the menu and panel close before either branch. Any other
// caption does nothing.
void frmTable_cmdReview_Click() {
  try {
    TableForm& form = *frmTable;
    form.flxResultSummaryDisplay.SetFocus();
    CloseOptionsMenu(form);
    ClosePreferencePanel(form);
    if (form.cmdReview.Caption == "Review Action") {
      frmActionReview->Show(vbModal);
    } else if (form.cmdReview.Caption == "Review Hands") {
      ReviewHands(form);
    }
  } catch (const std::exception&) {
  }
}

}  // namespace velmora
