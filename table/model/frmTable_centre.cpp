// The middle of the table: board, pot, dealer button, the deal's deck and flying card, the
// hand's texts, the board observer's frames and the Start button.
#include <array>

#include "table/model/frmTable.h"
#include "table/model/table_definition.h"
#include "table/model/table_picture_keys.h"

namespace velmora {

namespace {

constexpr std::array<int32_t, 5> kBoardCardLefts{278, 328, 378, 428, 478};

// The observer's three frames ring the board cards one inside the other.
void DefineObserverFrame(Shape& frame, const Rect& r, int32_t colour) {
  Place(frame, r);
  frame.ShapeKind = vbShapeRectangle;
  frame.FillStyle = vbFSTransparent;
  frame.BorderStyle = vbBSSolid;
  frame.BorderWidth = 2;
  frame.BorderColor = colour;
  frame.Visible = false;
}

}  // namespace

void TableForm::DefineCentre() {
  for (int32_t card = 1; card <= 5; ++card) {
    Place(imgBoardCards[card], {kBoardCardLefts[static_cast<size_t>(card - 1)], 180, 42, 57});
  }
  // Chip and flying-card elements loaded at run time copy element 0, so it stays enabled
  // (its copies carry tool tips) and is only hidden.
  Place(imgPotChipGraphics[0], {368, 244, 24, 18});
  imgPotChipGraphics[0].Visible = false;
  Place(imgStationaryDeckGraphic, {545, 0, 29, 25});
  imgStationaryDeckGraphic.Visible = false;
  Place(imgFlyingCardGraphic[0], {505, 0, 30, 21});
  imgFlyingCardGraphic[0].Visible = false;

  Place(imgDealerButton, {410, 248, 32, 25});
  imgDealerButton.Picture = kDealerButtonPicture;

  for (int32_t card = 1; card <= 2; ++card) {
    Place(imgHumanCardsShown[card], {348 + 30 * (card - 1), 330, 66, 89});
    HideAndDisable(imgHumanCardsShown[card]);
  }
  Place(imgRabbitCamCard, {283, 330, 42, 57});
  HideAndDisable(imgRabbitCamCard);

  Place(lblTextHandOutcome, {268, 376, 257, 41});
  lblTextHandOutcome.Alignment = vbCenter;
  lblTextHandOutcome.Caption = "*** Hand outcome text line ***";
  HideAndDisable(lblTextHandOutcome);
  // Below the bottom-right seat's stack and above the user's name, so that neither is hidden.
  Place(lblTotalPot, {449, 396, 121, 12});
  HideAndDisable(lblTotalPot);
  Place(lblPotOdds, {449, 408, 121, 12});
  HideAndDisable(lblPotOdds);
  Place(lblRake, {273, 440, 51, 12});
  HideAndDisable(lblRake);

  Place(cmdSidepotAcknowledge, {358, 270, 76, 25});
  cmdSidepotAcknowledge.Caption = "Sidepot";
  HideAndDisable(cmdSidepotAcknowledge);
  Place(cmdStartGame, {273, 355, 251, 36});
  cmdStartGame.Caption = "Start Tournament";
  HideAndDisable(cmdStartGame);

  DefineObserverFrame(shpObserverPairedBoard, {274, 176, 250, 65}, RGB(255, 0, 255));
  DefineObserverFrame(shpObserverFlushDanger, {270, 172, 258, 73}, RGB(0, 255, 255));
  DefineObserverFrame(shpObserverStraightDanger, {266, 168, 266, 81}, RGB(255, 255, 0));
  Place(imgBoardObsHelpBox, {535, 175, 12, 12});
  imgBoardObsHelpBox.Picture = kBoardObserverHelpPicture;
  HideAndDisable(imgBoardObsHelpBox);
}

}  // namespace velmora
