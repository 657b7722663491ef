// The boxes shown while a mouse button is held: the starting-hand guide, the board
// observer's legend, the magnified pot and the shared help box.
#include <array>

#include "table/model/frmTable.h"
#include "table/model/help_box_definition.h"
#include "table/model/table_definition.h"

namespace velmora {

namespace {

constexpr int32_t kDarkGrey = RGB(64, 64, 64);
constexpr int32_t kBlue = RGB(0, 0, 255);
constexpr int32_t kPaleYellow = RGB(255, 255, 192);

struct LegendLine {
  int32_t top;
  int32_t colour;
  const char* text;
};

constexpr int32_t kPurple = RGB(255, 0, 255);
constexpr int32_t kLegendBlue = RGB(0, 255, 255);
constexpr int32_t kYellow = RGB(255, 255, 0);

// Each line is 14 pixels high and lines within one colour are 15 apart. Groups are 25 apart (20 to
// 45, 60 to 85), which sets the purple, blue and yellow groups off from each other.
constexpr std::array<LegendLine, 7> kLegend{{
    {5, kPurple, "Dotted purple: The board is paired at a rank of 9 or lower (lesser danger)."},
    {20, kPurple, "Solid purple: The board is paired at a rank of 10 or higher (greater danger)."},
    {45, kLegendBlue, "Dotted blue: Two flush cards on board. Beware the Flush Draw."},
    {60, kLegendBlue, "Solid blue: Three flush cards on board. Beware the MADE Flush."},
    {85, kYellow, "Dotted yellow: Two cards to a HIGH Straight on board. Straight DRAW danger."},
    {100, kYellow, "Broken yellow: Gutshot Straight on board. Opp needs only 1 card to Straight."},
    {115, kYellow, "Solid yellow: Three cards to a HIGH Straight on board. Major Straight danger."},
}};

// The help box's text height before anything was shown in it; the box and its blue panel
// follow from it as they do for every help text.
constexpr int32_t kInitialHelpTextHeight = 182;

}  // namespace

// Places four boxes at kOffscreenLeft, each hidden and disabled. Their tops (290, 380, 540, 620)
// and heights keep them stacked without overlap; for example, 290 + 81 = 371 lies above 380. Each
// child is put in with PlaceIn, so its rectangle is measured from its own box.
void TableForm::DefineStudyBoxes() {
  Place(picGuideTextLogicDescription, {kOffscreenLeft, 290, 246, 81});
  picGuideTextLogicDescription.BackColor = kDarkGrey;
  HideAndDisable(picGuideTextLogicDescription);
  PlaceIn(lblGuideTextLogicDescription, picGuideTextLogicDescription, {5, 5, 231, 66});
  lblGuideTextLogicDescription.BackStyle = vbTransparent;
  lblGuideTextLogicDescription.ForeColor = vbWhite;
  lblGuideTextLogicDescription.WordWrap = true;

  Place(picBoardObsHelpBox, {kOffscreenLeft, 380, 405, 155});
  picBoardObsHelpBox.BackColor = vbBlack;
  HideAndDisable(picBoardObsHelpBox);
  // The 391 × 141 grey interior sits 5 pixels in, so a black edge of the 405 × 155 box shows
  // around it.
  PlaceIn(picInteriorBoardObsHelpBox, picBoardObsHelpBox, {5, 5, 391, 141});
  picInteriorBoardObsHelpBox.BackColor = kDarkGrey;
  // kLegend counts from 0 and lblBoardObsLegend from 1, hence line - 1. Element 0 of the label
  // array is not touched here.
  for (int32_t line = 1; line <= 7; ++line) {
    const LegendLine& l = kLegend[static_cast<size_t>(line - 1)];
    Label& label = lblBoardObsLegend[line];
    // Every label is 375 wide from x = 8, which ends at 383, inside the 391-wide interior.
    PlaceIn(label, picInteriorBoardObsHelpBox, {8, l.top, 375, 14});
    label.Caption = l.text;
    label.ForeColor = l.colour;
    label.BackStyle = vbTransparent;
  }

  Place(txtMagnifiedPotData, {kOffscreenLeft, 540, 150, 66});
  txtMagnifiedPotData.BackColor = kBlue;
  HideAndDisable(txtMagnifiedPotData);
  PlaceIn(lblMagnifiedPotData, txtMagnifiedPotData, {10, 10, 128, 46});
  lblMagnifiedPotData.AutoSize = true;
  lblMagnifiedPotData.BackColor = kDarkGrey;
  lblMagnifiedPotData.ForeColor = kPaleYellow;
  lblMagnifiedPotData.Font.Size = 12;
  lblMagnifiedPotData.Font.Bold = true;

  // With a text height of 182, DefineHelpTextBox makes the box 217 high and its blue background
  // 201 high.
  DefineHelpTextBox(picHelpTextBox, lblHelpTextBackground, txtHelpText, kOffscreenLeft, 620,
                    kInitialHelpTextHeight);
}

}  // namespace velmora
