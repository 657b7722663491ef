/*
 * The shared part of every control. Construction registers the control with its form and stacks it
 * on top of the form's Z order, and destruction unregisters it. The Raise methods route each event
 * to the control's own handler, else to its array's indexed handler. The form supplies the Z
 * counters, focus moves and its own Enabled state, and the destructor calls into it, so a
 * control's form must outlive it.
 */
#include "platform/forms/control.h"

#include <utility>

#include "platform/forms/form.h"
#include "platform/forms/serial.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// The control's own handler, else the array's with the element's Index.
template <class Own, class ArrayHandler, class... Args>
void Dispatch(const Own& own, ControlArrayBase* array, ArrayHandler IndexedEvents::*arrayHandler,
              int32_t index, Args&&... args) {
  // Only one handler runs: a handler on the element hides the array's. With neither set, the event
  // is dropped. Reference arguments are forwarded as references, so either handler can change them
  // for the caller.
  if (own) {
    own(std::forward<Args>(args)...);
  } else if (array && array->*arrayHandler) {
    (array->*arrayHandler)(index, std::forward<Args>(args)...);
  }
}

}  // namespace

Control::Control(Form& form, std::string name, ControlKind kind)
    : Name(std::move(name)), kind_(kind), form_(&form), serial_(NextObjectSerial()) {
  zPosition_ = form_->NextZOnTop();
  form_->Register(this);
  Picture.Attach(*this);
}

Control::Control(const Control& other)
    : ControlEvents(other),
      CommonProperties(other),
      Name(other.Name),
      kind_(other.kind_),
      form_(other.form_),
      array_(other.array_),
      serial_(NextObjectSerial()) {
  // The copy takes the model's handlers, properties and array, but gets its own serial, its own
  // top Z position, its own registration and a Picture attached to itself.
  zPosition_ = form_->NextZOnTop();
  form_->Register(this);
  Picture.Attach(*this);
}

Control::~Control() {
  // Removes this control from its form's registration; the form must still exist here.
  form_->Unregister(this);
}

bool Control::IsGraphical() const {
  return kind_ == ControlKind::Label || kind_ == ControlKind::Image || kind_ == ControlKind::Shape;
}

void Control::Move(int32_t left, int32_t top) {
  Left = left;
  Top = top;
}

void Control::Move(int32_t left, int32_t top, int32_t width, int32_t height) {
  Move(left, top);
  Width = width;
  Height = height;
}

void Control::ZOrder(int32_t position) {
  // Any value other than vbSendToBack brings the control to the front. Each call takes a fresh
  // counter from the form, so the latest call places the control past every earlier one on that
  // side.
  zPosition_ = position == vbSendToBack ? form_->NextZAtBottom() : form_->NextZOnTop();
}

void Control::SetFocus() {
  // Only this control's own Visible and Enabled are checked, not its containers' or the form's.
  if (!Visible || !Enabled) {
    throw RuntimeError(errInvalidProcedureCall, "Invalid procedure call or argument");
  }
  form_->MoveFocus(this);
}

bool Control::IsEffectivelyEnabled() const {
  // Walks the Container chain up to nullptr, which is the form; any disabled link disables the
  // control.
  for (const Control* c = this; c; c = c->Container) {
    if (!c->Enabled) return false;
  }
  return form_->Enabled;
}

bool Control::IsEffectivelyVisible() const {
  for (const Control* c = this; c; c = c->Container) {
    if (!c->Visible) return false;
  }
  // Unlike IsEffectivelyEnabled, the form's own state isn't consulted.
  return true;
}

void Control::RaiseClick() {
  Dispatch(Click, array_, &IndexedEvents::Click, Index);
}
void Control::RaiseDblClick() {
  Dispatch(DblClick, array_, &IndexedEvents::DblClick, Index);
}
void Control::RaiseChange() {
  Dispatch(Change, array_, &IndexedEvents::Change, Index);
}
void Control::RaiseGotFocus() {
  Dispatch(GotFocus, array_, &IndexedEvents::GotFocus, Index);
}
void Control::RaiseLostFocus() {
  Dispatch(LostFocus, array_, &IndexedEvents::LostFocus, Index);
}
void Control::RaiseMouseDown(int32_t button, int32_t shift, float x, float y) {
  Dispatch(MouseDown, array_, &IndexedEvents::MouseDown, Index, button, shift, x, y);
}
void Control::RaiseMouseUp(int32_t button, int32_t shift, float x, float y) {
  Dispatch(MouseUp, array_, &IndexedEvents::MouseUp, Index, button, shift, x, y);
}
void Control::RaiseMouseMove(int32_t button, int32_t shift, float x, float y) {
  Dispatch(MouseMove, array_, &IndexedEvents::MouseMove, Index, button, shift, x, y);
}
// keyCode is passed by reference, so the caller sees any change a handler made to it.
void Control::RaiseKeyDown(int32_t& keyCode, int32_t shift) {
  Dispatch(KeyDown, array_, &IndexedEvents::KeyDown, Index, keyCode, shift);
}
void Control::RaiseKeyUp(int32_t& keyCode, int32_t shift) {
  Dispatch(KeyUp, array_, &IndexedEvents::KeyUp, Index, keyCode, shift);
}
void Control::RaiseKeyPress(int32_t& keyAscii) {
  Dispatch(KeyPress, array_, &IndexedEvents::KeyPress, Index, keyAscii);
}
// The caller reads cancel after the handler has had its chance to set it.
void Control::RaiseValidate(bool& cancel) {
  Dispatch(Validate, array_, &IndexedEvents::Validate, Index, cancel);
}
void Control::RaiseTimer() {
  Dispatch(Timer, array_, &IndexedEvents::Timer, Index);
}
void Control::RaiseScroll() {
  Dispatch(Scroll, array_, &IndexedEvents::Scroll, Index);
}
void Control::RaiseUpClick() {
  Dispatch(UpClick, array_, &IndexedEvents::UpClick, Index);
}
void Control::RaiseDownClick() {
  Dispatch(DownClick, array_, &IndexedEvents::DownClick, Index);
}

}  // namespace velmora
