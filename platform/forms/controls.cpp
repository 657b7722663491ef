/*
 * Gives each control kind its starting defaults (window colours and a sunken border for text boxes
 * and lists, no tab stop for labels, frames, images, shapes, timers and progress bars) and
 * implements the properties whose assignment does more than store a value. Label and Image resize
 * themselves when a text property reports an assignment through TextAssigned. The CheckBox,
 * OptionButton and ListControl setters check, store and then raise Click. ListControl keeps List,
 * ItemData and the selected index in step through inserts and removals, and its ListIndexChanged
 * hook lets ComboBox copy the chosen item into Text.
 */
#include "platform/forms/controls.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "platform/forms/caption_text.h"
#include "platform/forms/form.h"
#include "platform/forms/layout_seams.h"
#include "platform/forms/text_case.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// Text boxes, lists and grids: window colours and a sunken border.
void UseWindowLook(Control& control) {
  control.BackColor = vbWindowBackground;
  control.ForeColor = vbWindowText;
  control.BorderStyle = vbFixedSingle;
}

void NotATabStop(Control& control) {
  control.TabStop = false;
}

[[noreturn]] void InvalidValue() {
  throw RuntimeError(errInvalidPropertyValue, "Invalid property value");
}

}  // namespace

Label::Label(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Label) {
  NotATabStop(*this);
  Caption.Attach(*this);
}

Label::Label(const Label& other)
    : Control(other),
      Caption(other.Caption),
      AutoSize(other.AutoSize),
      WordWrap(other.WordWrap),
      UseMnemonic(other.UseMnemonic) {
  // Attach is repeated for the copy so that its Caption reports assignments to this label;
  // ControlArray::Load builds run-time elements with this constructor.
  Caption.Attach(*this);
}

void Label::TextAssigned(const TextProperty& text) {
  if (&text != &Caption || !AutoSize) return;
  // With WordWrap the text is measured against the current Width; otherwise 0 is passed as the
  // wrap width.
  const auto [width, height] =
      MeasureText(ShownCaption(Caption, UseMnemonic), Font, WordWrap ? Width : 0);
  if (!WordWrap) Width = width;
  Height = height;
}

CommandButton::CommandButton(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::CommandButton) {}

CheckBox::CheckBox(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::CheckBox) {}

void CheckBox::SetValue(int32_t value) {
  // An out-of-range value throws before anything is stored, and an unchanged value returns without
  // a Click.
  if (value < vbUnchecked || value > vbGrayed) InvalidValue();
  if (value == value_) return;
  value_ = value;
  RaiseClick();
}

OptionButton::OptionButton(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::OptionButton) {}

void OptionButton::SetValue(bool value) {
  if (value == value_) return;
  value_ = value;
  // Clearing a button stores false and stops there: no Click and no effect on the other buttons.
  if (!value) return;
  for (Control* other : Owner().Controls()) {
    if (other != this && other->Kind() == ControlKind::OptionButton &&
        other->Container == Container) {
      // The field is written directly rather than through SetValue, so the buttons being cleared
      // raise no Click of their own.
      static_cast<OptionButton*>(other)->value_ = false;
    }
  }
  RaiseClick();
}

TextBox::TextBox(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::TextBox) {
  UseWindowLook(*this);
}

ListControl::ListControl(Form& form, std::string name, ControlKind kind)
    : Control(form, std::move(name), kind) {
  UseWindowLook(*this);
}

void ListControl::AddItem(const std::string& item, int32_t index) {
  // An index past the end throws; one equal to ListCount appends, and any negative index falls to
  // the default position below.
  if (index > ListCount())
    throw RuntimeError(errInvalidProcedureCall, "Invalid procedure call or argument");
  if (index < 0) {
    index = ListCount();
    if (Sorted) {
      const std::string key = LowerCase(item);
      // With Sorted and no index given, the item goes after every entry that compares equal or
      // lower, ignoring case: adding "banana" to {"apple", "Cherry"} lands at 1. An explicit index
      // bypasses Sorted.
      index = static_cast<int32_t>(std::upper_bound(List.begin(), List.end(), key,
                                                    [](const std::string& k, const std::string& e) {
                                                      return k < LowerCase(e);
                                                    }) -
                                   List.begin());
    }
  }
  // List and ItemData are public and may have drifted apart; padding ItemData to List's length
  // first keeps both insertions at the same position.
  ItemData.resize(List.size());
  List.insert(List.begin() + index, item);
  ItemData.insert(ItemData.begin() + index, 0);
  if (listIndex_ >= index) ++listIndex_;
}

void ListControl::RemoveItem(int32_t index) {
  if (index < 0 || index >= ListCount()) {
    throw RuntimeError(errInvalidProcedureCall, "Invalid procedure call or argument");
  }
  ItemData.resize(List.size());
  List.erase(List.begin() + index);
  ItemData.erase(ItemData.begin() + index);
  // Removing the selected item leaves nothing selected without calling ListIndexChanged or raising
  // Click.
  if (listIndex_ == index) {
    listIndex_ = -1;
  } else if (listIndex_ > index) {
    --listIndex_;
  }
}

void ListControl::Clear() {
  List.clear();
  ItemData.clear();
  listIndex_ = -1;
  ListIndexChanged();
}

void ListControl::SetListIndex(int32_t index) {
  if (index < -1 || index >= ListCount()) InvalidValue();
  if (index == listIndex_) return;
  listIndex_ = index;
  // ListIndexChanged runs before Click, so a combo box's Text already shows the new item when the
  // Click handler reads it.
  ListIndexChanged();
  RaiseClick();
}

ComboBox::ComboBox(Form& form, std::string name)
    : ListControl(form, std::move(name), ControlKind::ComboBox) {}

void ComboBox::ListIndexChanged() {
  Text = ListIndex() >= 0 ? List[static_cast<size_t>(ListIndex())] : std::string();
}

ListBox::ListBox(Form& form, std::string name)
    : ListControl(form, std::move(name), ControlKind::ListBox) {}

std::string ListBox::Text() const {
  return ListIndex() >= 0 ? List[static_cast<size_t>(ListIndex())] : std::string();
}

Frame::Frame(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Frame) {
  BorderStyle = vbFixedSingle;
  NotATabStop(*this);
}

Image::Image(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Image) {
  BackStyle = vbTransparent;
  NotATabStop(*this);
}

void Image::TextAssigned(const TextProperty& text) {
  if (&text != &Picture || Stretch) return;
  // When PictureSizeFor gives no size the image keeps its Width and Height; otherwise the pair is
  // assigned to both.
  if (const auto size = PictureSizeFor(Picture)) std::tie(Width, Height) = *size;
}

PictureBox::PictureBox(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::PictureBox) {
  BorderStyle = vbFixedSingle;
}

Shape::Shape(Form& form, std::string name) : Control(form, std::move(name), ControlKind::Shape) {
  BackStyle = vbTransparent;
  BackColor = vbWindowBackground;
  BorderStyle = vbBSSolid;
  NotATabStop(*this);
}

TimerControl::TimerControl(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::Timer) {
  NotATabStop(*this);
}

ProgressBar::ProgressBar(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::ProgressBar) {
  NotATabStop(*this);
}

Slider::Slider(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::Slider) {}

UpDown::UpDown(Form& form, std::string name)
    : Control(form, std::move(name), ControlKind::UpDown) {}

}  // namespace velmora
