// The control kinds. Each sets the defaults its kind starts with; every property that form
// code reads or writes is a plain member, except where setting it raises an event as the
// classic runtime does (a check box's or option button's Value, a list's ListIndex).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace velmora {

class Label : public Control {
 public:
  Label(Form& form, std::string name);
  Label(const Label& other);
  // With AutoSize, assigning the caption sizes the label to the text: width and height, or
  // with WordWrap only the height, the width staying.
  TextProperty Caption;
  bool AutoSize = false;
  bool WordWrap = false;
  bool UseMnemonic = true;

 private:
  void TextAssigned(const TextProperty& text) override;
};

class CommandButton : public Control {
 public:
  CommandButton(Form& form, std::string name);
  std::string Caption;
  bool Default = false;  // Enter presses it
  bool Cancel = false;   // Escape presses it
  int32_t Style = 0;     // 1: graphical, shows Picture
};

class CheckBox : public Control {
 public:
  CheckBox(Form& form, std::string name);
  int32_t Value() const { return value_; }
  // vbUnchecked, vbChecked or vbGrayed; a change raises Click, as a user's click would.
  void SetValue(int32_t value);
  std::string Caption;

 private:
  int32_t value_ = vbUnchecked;
};

class OptionButton : public Control {
 public:
  OptionButton(Form& form, std::string name);
  bool Value() const { return value_; }
  // Selecting clears the other option buttons of the same container and raises Click.
  void SetValue(bool value);
  std::string Caption;

 private:
  bool value_ = false;
};

class TextBox : public Control {
 public:
  TextBox(Form& form, std::string name);
  std::string Text;  // setting it from code raises no event
  bool MultiLine = false;
  int32_t ScrollBars = vbSBNone;
  bool Locked = false;
  int32_t MaxLength = 0;  // 0: no limit
  std::string PasswordChar;
  int32_t SelStart = 0;  // caret position; the renderer scrolls it into view
  int32_t SelLength = 0;
};

// The item list that combo boxes and list boxes share.
class ListControl : public Control {
 public:
  ListControl(Form& form, std::string name, ControlKind kind);
  // Appends, or inserts before `index` (0-based) when given.
  void AddItem(const std::string& item, int32_t index = -1);
  void RemoveItem(int32_t index);
  void Clear();
  int32_t ListCount() const { return static_cast<int32_t>(List.size()); }
  int32_t ListIndex() const { return listIndex_; }
  // -1 selects nothing. A change raises Click.
  void SetListIndex(int32_t index);
  std::vector<std::string> List;
  std::vector<int32_t> ItemData;  // one value per item, kept beside List
  bool Sorted = false;

 protected:
  virtual void ListIndexChanged() {}

 private:
  int32_t listIndex_ = -1;
};

class ComboBox : public ListControl {
 public:
  ComboBox(Form& form, std::string name);
  std::string Text;  // the text part; selecting an item copies the item here
  int32_t Style = vbComboDropdown;

 private:
  void ListIndexChanged() override;
};

class ListBox : public ListControl {
 public:
  ListBox(Form& form, std::string name);
  std::string Text() const;  // the selected item, "" when none
  int32_t TopIndex = 0;
};

class Frame : public Control {
 public:
  Frame(Form& form, std::string name);
  std::string Caption;
};

// Without Stretch, assigning a picture sizes the image to it (see PictureSizeFor).
class Image : public Control {
 public:
  Image(Form& form, std::string name);

 private:
  void TextAssigned(const TextProperty& text) override;
};

class PictureBox : public Control {
 public:
  PictureBox(Form& form, std::string name);
  bool AutoRedraw = false;
};

class Shape : public Control {
 public:
  Shape(Form& form, std::string name);
  int32_t ShapeKind = vbShapeRectangle;
  int32_t FillColor = vbBlack;
  int32_t FillStyle = vbFSTransparent;
  int32_t BorderColor = vbWindowText;
  int32_t BorderWidth = 1;
  // BorderStyle (inherited): one of VbShapeBorderStyle.
};

// Named apart from the clock function Timer().
class TimerControl : public Control {
 public:
  TimerControl(Form& form, std::string name);
  int32_t Interval = 0;  // milliseconds; 0 never ticks
};

class ProgressBar : public Control {
 public:
  ProgressBar(Form& form, std::string name);
  double Min = 0;
  double Max = 100;
  double Value = 0;
};

class Slider : public Control {
 public:
  Slider(Form& form, std::string name);
  int32_t Min = 0;
  int32_t Max = 10;
  int32_t Value = 0;
  int32_t SmallChange = 1;
  int32_t LargeChange = 5;
  int32_t TickFrequency = 1;
  bool Vertical = false;
};

class UpDown : public Control {
 public:
  UpDown(Form& form, std::string name);
  int32_t Min = 0;
  int32_t Max = 10;
  int32_t Value = 0;
  int32_t Increment = 1;
  bool Wrap = false;
  bool Horizontal = false;
  Control* BuddyControl = nullptr;  // shown next to it; the renderer does not write to it
};

}  // namespace velmora
