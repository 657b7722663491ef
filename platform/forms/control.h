// The common part of every control: its identity on the form, the properties all kinds
// share, and the event handlers the renderer or a test raises.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/forms/text_property.h"
#include "platform/forms/vb_constants.h"

namespace velmora {

class Form;
class Control;
class ControlArrayBase;

enum class ControlKind {
  Label,
  CommandButton,
  CheckBox,
  OptionButton,
  TextBox,
  ComboBox,
  ListBox,
  Frame,
  Image,
  PictureBox,
  Shape,
  Timer,
  Grid,
  ProgressBar,
  Slider,
  UpDown,
};

struct FontSpec {
  std::string Name = "MS Sans Serif";
  double Size = 8;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strikethrough = false;
  bool operator==(const FontSpec&) const = default;
};

// Handlers of one control. An element of a control array without a handler of its own
// passes the event to the array's handler with its Index (see ControlArrayBase).
struct ControlEvents {
  std::function<void()> Click, DblClick, Change, GotFocus, LostFocus;
  std::function<void(int32_t button, int32_t shift, float x, float y)> MouseDown, MouseUp,
      MouseMove;
  std::function<void(int32_t&keyCode, int32_t shift)> KeyDown, KeyUp;
  std::function<void(int32_t& keyAscii)> KeyPress;
  std::function<void(bool& cancel)> Validate;
  std::function<void()> Timer, Scroll, UpClick, DownClick;
};

// The same events as the whole array sees them: the element's Index comes first.
struct IndexedEvents {
  std::function<void(int32_t index)> Click, DblClick, Change, GotFocus, LostFocus;
  std::function<void(int32_t index, int32_t button, int32_t shift, float x, float y)> MouseDown,
      MouseUp, MouseMove;
  std::function<void(int32_t index, int32_t&keyCode, int32_t shift)> KeyDown, KeyUp;
  std::function<void(int32_t index, int32_t& keyAscii)> KeyPress;
  std::function<void(int32_t index, bool& cancel)> Validate;
  std::function<void(int32_t index)> Timer, Scroll, UpClick, DownClick;
};

// The properties every kind shares; a run-time array element copies them from its model.
struct CommonProperties {
  int32_t Index = -1;  // -1 outside a control array
  bool Enabled = true;
  bool Visible = true;
  // Pixels of the client area, relative to the Container when there is one.
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  std::string ToolTipText;
  int32_t ForeColor = vbButtonText;
  int32_t BackColor = vbButtonFace;
  int32_t BackStyle = vbOpaque;
  FontSpec Font;
  int32_t Alignment = vbLeftJustify;
  int32_t BorderStyle = vbBSNone;
  TextProperty Picture;  // a key of the picture key spaces; "" draws nothing
  bool Stretch = false;
  std::string Tag;
  int32_t MousePointer = vbDefault;
  int32_t TabIndex = 0;
  bool TabStop = true;
  bool CausesValidation = true;
  Control* Container = nullptr;  // a Frame or PictureBox; nullptr is the form itself
};

class Control : public ControlEvents, public CommonProperties {
 public:
  // Registers the control with `form`, on top of the controls registered before it.
  Control(Form& form, std::string name, ControlKind kind);
  // A copy (a control array's run-time element) registers itself with the same form.
  Control(const Control& other);
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  ControlKind Kind() const { return kind_; }
  Form& Owner() const { return *form_; }
  ControlArrayBase* Array() const { return array_; }
  // Unique for the program's run, so a renderer never confuses a control with a later one
  // that happens to reuse its address.
  uint64_t Serial() const { return serial_; }
  // Labels, images and shapes are drawn beneath every other control whatever their ZOrder.
  bool IsGraphical() const;

  void Move(int32_t left, int32_t top);
  void Move(int32_t left, int32_t top, int32_t width, int32_t height);
  // vbBringToFront (0) or vbSendToBack (1) within the control's layer.
  void ZOrder(int32_t position = vbBringToFront);
  int64_t ZPosition() const { return zPosition_; }
  // Raises errInvalidProcedureCall when the control is hidden or disabled.
  void SetFocus();
  // Enabled and Visible here, in every container up to the form, and the form enabled.
  bool IsEffectivelyEnabled() const;
  bool IsEffectivelyVisible() const;

  // Raising an event calls the control's handler, else its array's handler with the Index.
  void RaiseClick();
  void RaiseDblClick();
  void RaiseChange();
  void RaiseGotFocus();
  void RaiseLostFocus();
  void RaiseMouseDown(int32_t button, int32_t shift, float x, float y);
  void RaiseMouseUp(int32_t button, int32_t shift, float x, float y);
  void RaiseMouseMove(int32_t button, int32_t shift, float x, float y);
  void RaiseKeyDown(int32_t& keyCode, int32_t shift);
  void RaiseKeyUp(int32_t& keyCode, int32_t shift);
  void RaiseKeyPress(int32_t& keyAscii);
  void RaiseValidate(bool& cancel);
  void RaiseTimer();
  void RaiseScroll();
  void RaiseUpClick();
  void RaiseDownClick();

  const std::string Name;

 protected:
  // Called after code assigns one of the control's text properties.
  virtual void TextAssigned(const TextProperty&) {}

 private:
  friend class ControlArrayBase;
  friend class TextProperty;
  ControlKind kind_;
  Form* form_;
  ControlArrayBase* array_ = nullptr;
  uint64_t serial_;
  int64_t zPosition_;
};

// Non-template part of a control array: its name, its form and the indexed handlers.
class ControlArrayBase : public IndexedEvents {
 public:
  ControlArrayBase(Form& form, std::string name) : form_(&form), name_(std::move(name)) {}
  ControlArrayBase(const ControlArrayBase&) = delete;
  ControlArrayBase& operator=(const ControlArrayBase&) = delete;
  const std::string& Name() const { return name_; }
  Form& Owner() const { return *form_; }

 protected:
  void Adopt(Control& element, int32_t index) {
    element.array_ = this;
    element.Index = index;
  }

 private:
  Form* form_;
  std::string name_;
};

}  // namespace velmora
