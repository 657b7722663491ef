/*
 * Defines the help box that each window shares. It is a 302-wide dark box, with a blue background
 * label inset 5 pixels and the locked text inset 15. The box's height is the text height plus 35
 * and the background's is the text height plus 19; ShowHelpTextBox applies the same offsets when
 * it resizes the box later.
 */
#include "table/model/help_box_definition.h"

#include "table/model/table_definition.h"

namespace velmora {

namespace {

constexpr int32_t kDarkGrey = RGB(64, 64, 64);
constexpr int32_t kBlue = RGB(0, 0, 255);
constexpr int32_t kPaleYellow = RGB(255, 255, 192);

}  // namespace

void DefineHelpTextBox(PictureBox& box, Label& background, TextBox& text, int32_t left, int32_t top,
                       int32_t textHeight) {
  Place(box, {left, top, 302, textHeight + 35});
  box.BackColor = kDarkGrey;
  HideAndDisable(box);
  PlaceIn(background, box, {5, 5, 286, textHeight + 19});
  background.BackColor = kBlue;
  PlaceIn(text, box, {15, 15, 265, textHeight});
  text.BackColor = kBlue;
  text.ForeColor = kPaleYellow;
  text.Font.Size = 8.25;
  text.Font.Bold = true;
  text.MultiLine = true;
  text.Locked = true;
  text.ScrollBars = vbSBNone;
  text.BorderStyle = vbBSNone;
}

}  // namespace velmora
