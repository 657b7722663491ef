/*
 * Builds the prize pool window from two tables of caption and value label pairs, all placed by one
 * helper. The five totals are stacked from the top, the breakdown grid comes next, and the rebuy
 * and add-on rows follow below it. The client height is taken from the window height with rebuy
 * rows. Exit is placed from the bottom of that height.
 */
#include "table/model/frmDisplayPrizePool.h"

#include <array>

namespace velmora {

namespace {

constexpr int32_t kDarkGrey = RGB(64, 64, 64);
constexpr int32_t kLightYellow = RGB(255, 255, 192);

// A caption and value pair named by member pointers into the form, so one constant table serves
// any instance; colour applies only to the value label.
struct Row {
  Label DisplayPrizePoolForm::*caption;
  Label DisplayPrizePoolForm::*value;
  const char* captionText;
  int32_t colour;
};

constexpr std::array<Row, 5> kTotals{{
    {&DisplayPrizePoolForm::labelTotalPrizePool, &DisplayPrizePoolForm::lblTotalPrizePool,
     "Total Prize Pool:", RGB(0, 255, 0)},
    {&DisplayPrizePoolForm::labelEntryFee, &DisplayPrizePoolForm::lblEntryFee,
     "Player entry fee:", RGB(0, 255, 0)},
    {&DisplayPrizePoolForm::labelNumPlayers, &DisplayPrizePoolForm::lblNumPlayers,
     "Total player entries:", RGB(0, 192, 192)},
    {&DisplayPrizePoolForm::labelNumPlayersRemaining, &DisplayPrizePoolForm::lblNumPlayersRemaining,
     "Players remaining:", RGB(0, 255, 255)},
    {&DisplayPrizePoolForm::labelNumPlacesPaid, &DisplayPrizePoolForm::lblNumPlacesPaid,
     "Places paid out:", RGB(255, 255, 0)},
}};

constexpr std::array<Row, 2> kRebuyRows{{
    {&DisplayPrizePoolForm::labelNumRebuys, &DisplayPrizePoolForm::lblNumRebuys,
     "Total Rebuys:", RGB(255, 255, 0)},
    {&DisplayPrizePoolForm::labelNumAddons, &DisplayPrizePoolForm::lblNumAddons,
     "Total Add-ons:", RGB(255, 255, 0)},
}};

// Every pair gets the same style: the caption at x 12 and the value at x 156, both 18 tall on dark
// grey.
void PlaceRow(DisplayPrizePoolForm& form, const Row& row, int32_t top) {
  Label& caption = form.*row.caption;
  caption.Move(12, top, 140, 18);
  caption.Caption = std::string(row.captionText);
  caption.ForeColor = kLightYellow;
  caption.BackColor = kDarkGrey;
  caption.Font.Bold = true;
  Label& value = form.*row.value;
  value.Move(156, top, 132, 18);
  value.ForeColor = row.colour;
  value.BackColor = kDarkGrey;
  value.Font.Bold = true;
}

}  // namespace

DisplayPrizePoolForm::DisplayPrizePoolForm() : Form("frmDisplayPrizePool") {
  Caption = "Event Prize Pool";
  BorderStyle = vbFormFixedDialog;
  ScaleWidth = 300;
  // PrizePoolClientHeight(7320) = (7320 - 435) / 15 = 459.
  ScaleHeight = PrizePoolClientHeight(kPrizePoolHeightWithRebuys);
  BackColor = RGB(32, 32, 48);
  KeyPreview = true;  // Escape closes it
  int32_t top = 10;
  for (const Row& row : kTotals) {
    PlaceRow(*this, row, top);
    // A step of 22 puts the totals at 10, 32, 54, 76 and 98; the last ends at 116, above the
    // grid's top of 124.
    top += 22;
  }
  flxPrizeBreakdown.Move(12, 124, 276, 250);
  flxPrizeBreakdown.SetCols(2);
  flxPrizeBreakdown.SetFixedCols(0);
  flxPrizeBreakdown.BackColor = kDarkGrey;
  flxPrizeBreakdown.ForeColor = kLightYellow;
  flxPrizeBreakdown.BackColorFixed = kDarkGrey;
  flxPrizeBreakdown.ForeColorFixed = kLightYellow;
  flxPrizeBreakdown.BackColorBkg = kDarkGrey;
  flxPrizeBreakdown.HighLight = flexHighlightNever;
  flxPrizeBreakdown.FocusRect = false;
  // The grid ends at 124 + 250 = 374, so the two rebuy rows sit at 382 and 404.
  top = 382;
  for (const Row& row : kRebuyRows) {
    PlaceRow(*this, row, top);
    top += 22;
  }
  // Placed from the bottom edge: with a client height of 459 the button's top is 424, just below
  // the last rebuy row, which ends at 422.
  cmdExit.Move(213, ScaleHeight - 35, 75, 27);
  cmdExit.Caption = "Exit";
}

}  // namespace velmora
