/*
 * Builds the table window model. The constructor fills the seat-to-chip-array lookup and then runs
 * each control group's Define step, starting with the window's own size, colour and key settings.
 */
#include "table/model/frmTable.h"

#include "platform/runtime.h"

namespace velmora {

// Slot 0 of the lookup is nullptr, so seat s is slot s; the Define steps run only after the lookup
// is filled.
TableForm::TableForm()
    : Form("frmTable"),
      seatChipGraphics_{nullptr,
                        &imgSeat1ChipGraphics,
                        &imgSeat2ChipGraphics,
                        &imgSeat3ChipGraphics,
                        &imgSeat4ChipGraphics,
                        &imgSeat5ChipGraphics,
                        &imgSeat6ChipGraphics,
                        &imgSeat7ChipGraphics,
                        &imgSeat8ChipGraphics,
                        &imgSeat9ChipGraphics,
                        &imgSeat10ChipGraphics} {
  DefineWindow();
  DefineSeats();
  DefineCentre();
  DefineCommandBar();
  DefineSliderBox();
  DefineInformationPanel();
  DefineDeveloperControls();
  DefineOptionsMenu();
  DefinePreferencePanel();
  DefineStudyBoxes();
  DefineTimers();
}

ControlArray<Image>& TableForm::SeatChipGraphics(int32_t seat) {
  // Seat 0 or 11 raises here instead of dereferencing the null slot 0 or reading past the 11-slot
  // array.
  if (seat < 1 || seat > 10) throw RuntimeError(errSubscriptOutOfRange, "Subscript out of range");
  return *seatChipGraphics_[static_cast<size_t>(seat)];
}

void TableForm::DefineWindow() {
  // The caption is replaced when the window loads.
  Caption = "Tournament Structure";
  BorderStyle = vbFormFixedSingle;
  // Key events reach the form before the focused control.
  KeyPreview = true;
  BackColor = RGB(224, 224, 224);
  ScaleWidth = 794;
  ScaleHeight = 568;
}

}  // namespace velmora
