/*
 * Lays out the setup dialogs in fixed pixel positions: value rows with a caption, slider, boxed
 * value and optional stepper in set columns, the large players frame, the notes, the Cancel and
 * Accept pair, and the window itself. FitDialogToContents then resizes the window to reach its
 * farthest top-level control or help box, plus a margin.
 */
#include "lobby/event_setup/setup_layout.h"

#include <algorithm>

namespace velmora {

namespace {

constexpr int32_t kLightBlue = RGB(192, 192, 255);
constexpr int32_t kDialogMargin = 10;

}  // namespace

void DefineValueRow(const ValueRowControls& row, Control& container, int32_t top,
                    const char* caption, int32_t min, int32_t max) {
  row.caption.Caption = caption;
  // The caption sits 4 below the row top and the value 2 below it, so both line up with the
  // 26-high slider.
  PlaceIn(row.caption, container, {8, top + 4, 112, 16});
  PlaceIn(row.slider, container, {120, top, 96, 26});
  row.slider.Min = min;
  row.slider.Max = max;
  // A tenth of the range, at least 1: 0 to 100 gives 10, and 2 to 10 gives 1 because 8 / 10 is 0.
  row.slider.LargeChange = std::max(1, (max - min) / 10);
  row.slider.TickFrequency = std::max(1, (max - min) / 10);
  PlaceIn(row.value, container, {220, top + 2, 60, 20});
  row.value.BackColor = vbWhite;
  row.value.BorderStyle = vbFixedSingle;
  row.value.Alignment = vbCenter;
  // The stepper starts right after the 60-wide value that begins at 220.
  if (row.stepper) PlaceIn(*row.stepper, container, {281, top + 2, 15, 20});
}

void DefinePlayersFrame(Frame& frame, const char* caption, Slider& slider, Label& digits,
                        Control& container, const Rect& where) {
  frame.Caption = caption;
  PlaceIn(frame, container, where);
  // The slider spans the frame less 8 pixels on each side, and the digits are centred, so in an
  // 88-wide frame they start at 44 - 25 = 19.
  PlaceIn(slider, frame, {8, 25, where.width - 16, 30});
  slider.Min = 2;
  slider.Max = 10;
  slider.LargeChange = 1;
  PlaceIn(digits, frame, {where.width / 2 - 25, 65, 50, 34});
  digits.Font.Size = 18;
  digits.Font.Bold = true;
  digits.Alignment = vbCenter;
  digits.BackColor = kLightBlue;
  digits.BorderStyle = vbFixedSingle;
}

void DefineNote(Label& note, const char* text, const Rect& where) {
  note.Caption = text;
  note.WordWrap = true;
  Place(note, where);
}

void DefineDialogButtons(CommandButton& cancel, CommandButton& accept, int32_t left, int32_t top) {
  cancel.Caption = "Cancel";
  cancel.Cancel = true;
  // Accept goes 30 below Cancel, which leaves a 4-pixel gap between the two 26-high buttons.
  Place(cancel, {left, top, 101, 26});
  accept.Caption = "Accept";
  Place(accept, {left, top + 30, 101, 26});
}

void DefineDialogWindow(Form& form, const char* caption) {
  form.Caption = caption;
  form.BorderStyle = vbFormFixedSingle;
  // This is the starting size; FitDialogToContents can replace it later.
  form.ScaleWidth = 794;
  form.ScaleHeight = 568;
}

void FitDialogToContents(Form& form, const HelpBoxControls& help,
                         std::span<const HelpEntry> entries) {
  int32_t right = 0, bottom = 0;
  for (const Control* control : form.Controls()) {
    // Only visible top-level controls count, because a contained control lies inside its
    // container's extent.
    if (control->Container || !control->Visible) continue;
    right = std::max(right, control->Left + control->Width);
    bottom = std::max(bottom, control->Top + control->Height);
  }
  // The box is as wide as defined and as high as its text plus the frame around it.
  const int32_t frame = help.picHelpTextBox.Height - help.txtHelpText.Height;
  // Each entry needs the window to reach its left plus the box width across; for example, an entry
  // at left 310 with a 400-wide box needs 710, before the margin.
  for (const HelpEntry& entry : entries) {
    right = std::max(right, entry.left + help.picHelpTextBox.Width);
    bottom = std::max(bottom, entry.top + entry.height + frame);
  }
  // The margin of 10 keeps the farthest control or help box off the window's edge.
  form.ScaleWidth = right + kDialogMargin;
  form.ScaleHeight = bottom + kDialogMargin;
}

}  // namespace velmora
