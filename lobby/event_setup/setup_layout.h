// The pieces the setup dialogs are laid out from: a value row (caption, slider, value label
// and, where it has one, a stepper), the players frame, the notes and the two buttons.
#pragma once

#include <cstdint>
#include <span>

#include "lobby/event_setup/setup_help.h"
#include "platform/forms/forms.h"
#include "table/model/table_definition.h"

namespace velmora {

// A row inside `container` at `top`: the caption at the left, then the slider with its
// range, the boxed white value label and the stepper beside it.
struct ValueRowControls {
  Label& caption;
  Slider& slider;
  Label& value;
  UpDown* stepper;
};
void DefineValueRow(const ValueRowControls& row, Control& container, int32_t top,
                    const char* caption, int32_t min, int32_t max);

// The players frame inside `container`: a slider 2 to 10 with its tick marks over the large
// digits. The value rows leave it the room from 300 pixels of their container on.
void DefinePlayersFrame(Frame& frame, const char* caption, Slider& slider, Label& digits,
                        Control& container, const Rect& where);

// A wrapped note of the dialog.
void DefineNote(Label& note, const char* text, const Rect& where);

// "Cancel" above "Accept", each 101 x 26.
void DefineDialogButtons(CommandButton& cancel, CommandButton& accept, int32_t left, int32_t top);

// A dialog window: fixed border, the main screen's client size.
void DefineDialogWindow(Form& form, const char* caption);

// Shrinks a dialog's client area to what it shows: its controls, and its help box wherever
// each of `entries` puts it, with a margin to the right and below.
void FitDialogToContents(Form& form, const HelpBoxControls& help,
                         std::span<const HelpEntry> entries);

}  // namespace velmora
