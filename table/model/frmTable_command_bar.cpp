// The command bar along the bottom of the table and the small buttons and betting slider
// box just above it.
#include <array>

#include "table/model/frmTable.h"
#include "table/model/table_definition.h"
#include "table/model/table_picture_keys.h"

namespace velmora {

namespace {

// One row of the bar: a pointer to the button member, so a single loop can place and caption every
// button from the table below.
struct BarButton {
  CommandButton TableForm::*button;
  int32_t left, width;
  const char* caption;
};

constexpr int32_t kBarTop = 455;
constexpr int32_t kBarHeight = 29;
constexpr int32_t kLightGrey = RGB(192, 192, 192);

// Each left is one pixel short of the previous button's right edge (0+26=26, next at 25; 25+56=81,
// next at 80), so neighbours share an edge and the bar runs from 0 to 801 without gaps. Command1,
// Command2 and cmd8 get empty captions.
constexpr std::array<BarButton, 12> kBar{{
    {&TableForm::cmdShowGameOptions, 0, 26, "*"},
    {&TableForm::cmdZip, 25, 56, "&Zip"},
    {&TableForm::cmdDeal, 80, 56, "&Deal"},
    {&TableForm::Command1, 135, 26, ""},
    {&TableForm::cmdFoldOrCheck, 160, 86, "Fold/Check"},
    {&TableForm::Command2, 245, 26, ""},
    {&TableForm::cmdBetOrCall, 270, 126, "Call/Bet"},
    {&TableForm::cmdRaiseMinimum, 395, 126, "Raise Minimum"},
    {&TableForm::cmdBetPot, 520, 96, "Bet &Pot"},
    {&TableForm::cmd8, 615, 26, ""},
    {&TableForm::cmdAllIn, 640, 66, "&All-in"},
    {&TableForm::cmdReview, 705, 96, "Review"},
}};

// A button that shows its back colour rather than the system's face.
void Colour(CommandButton& button, int32_t backColour) {
  button.Style = 1;
  button.BackColor = backColour;
}

}  // namespace

void TableForm::DefineCommandBar() {
  // Every bar button starts disabled.
  for (const BarButton& b : kBar) {
    CommandButton& button = this->*b.button;
    Place(button, {b.left, kBarTop, b.width, kBarHeight});
    button.Caption = b.caption;
    button.Enabled = false;
  }
  // Only these two bar buttons are recoloured; the rest keep the system's face.
  Colour(cmdShowGameOptions, kLightGrey);
  Colour(cmdReview, kLightGrey);
  cmdReview.Font.Name = "Small Fonts";
  cmdReview.Font.Size = 6.75;
  cmdReview.ToolTipText =
      "Review action brings up textbox of all actison until now.  Review hand shows all AI "
      "hands preflop.";

  // These two sit just above the bar (430+21=451, under the bar top of 455) and overlap by one
  // pixel, like the bar buttons.
  Place(cmdOfficeMagician, {218, 430, 26, 21});
  cmdOfficeMagician.Style = 1;
  cmdOfficeMagician.Picture = kOfficeMagicianPicture;
  HideAndDisable(cmdOfficeMagician);
  Place(cmdRabbitCam, {243, 430, 26, 21});
  cmdRabbitCam.Style = 1;
  cmdRabbitCam.Picture = kRabbitCamPicture;
  cmdRabbitCam.ToolTipText = "Rabbit Cam";
  HideAndDisable(cmdRabbitCam);
}

// The slider box spans 440 to 790 across and 425 to 456 down, so it covers the hint label and
// reaches one pixel into the bar. Its children are placed in the box's own coordinates.
void TableForm::DefineSliderBox() {
  Place(lblDisplaySlideBettingBar, {570, 435, 206, 16});
  lblDisplaySlideBettingBar.Caption = "(Place cursor over this area for Betting Bar)";
  lblDisplaySlideBettingBar.Enabled = false;

  Place(picSliderBet, {440, 425, 350, 31});
  HideAndDisable(picSliderBet);
  PlaceIn(sldSliderBet, picSliderBet, {2, 2, 150, 27});
  PlaceIn(txtSliderBetAmount, picSliderBet, {154, 5, 80, 21});
  // Locked, so the amount can be read but not typed.
  txtSliderBetAmount.Locked = true;
  txtSliderBetAmount.Alignment = vbRightJustify;
  PlaceIn(updSliderUpDownBBTicks, picSliderBet, {236, 3, 15, 25});
  PlaceIn(updSliderUpDownSmallTicks, picSliderBet, {253, 3, 15, 25});
  PlaceIn(updSliderUpDownSingleTicks, picSliderBet, {270, 3, 15, 25});
  PlaceIn(cmdBetSliderBarAmount, picSliderBet, {290, 3, 56, 25});
  cmdBetSliderBarAmount.Caption = "Bet";
}

}  // namespace velmora
