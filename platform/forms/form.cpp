/*
 * Holds process-wide lists of every form and of the activation order, and drives each form's
 * lifecycle and key routing. Load, Show, Hide and Unload change the loaded, visible and modal
 * flags, run the form's handlers in a fixed order and call the observer's changed hook so a
 * renderer can follow. When the form leaving was active, Hide and Unload hand activation back to
 * the most recent form still visible. A modal Show blocks in WaitUntil until the form is hidden or
 * unloaded.
 */
#include "platform/forms/form.h"

#include <algorithm>

#include "platform/forms/controls.h"
#include "platform/forms/serial.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// Kept for the whole run (never destroyed), since forms that are globals unregister
// themselves during the program's exit.
std::vector<Form*>& Registry() {
  static auto* forms = new std::vector<Form*>;
  return *forms;
}

// Forms in the order they were last activated; the active one is last.
std::vector<Form*>& Activations() {
  static auto* forms = new std::vector<Form*>;
  return *forms;
}

FormsObserver& Observer() {
  // Leaked like the lists above, so a form destroyed during exit can still call NotifyChanged.
  static auto* observer = new FormsObserver;
  return *observer;
}

void NotifyChanged() {
  if (Observer().changed) Observer().changed();
}

void Forget(std::vector<Form*>& list, Form* form) {
  list.erase(std::remove(list.begin(), list.end(), form), list.end());
}

// After the active form went away, the last one activated before it that is still shown
// becomes active again (a modal dialog's owner when the dialog closes).
void ReactivateAfter(Form* gone) {
  // Whether it was active must be read before Forget takes it out of the order.
  const bool wasActive = ActiveForm() == gone;
  Forget(Activations(), gone);
  if (!wasActive) return;
  auto& order = Activations();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    // Hidden forms passed over stay in the order; the chosen one moves to the end so ActiveForm
    // returns it, and only its Form_Activate runs.
    if ((*it)->Visible()) {
      Form* next = *it;
      Forget(order, next);
      order.push_back(next);
      if (next->Form_Activate) next->Form_Activate();
      return;
    }
  }
}

}  // namespace

uint64_t NextObjectSerial() {
  static uint64_t serial = 0;
  return ++serial;
}

Form::Form(std::string name) : Name(std::move(name)), serial_(NextObjectSerial()) {
  Registry().push_back(this);
}

Form::~Form() {
  Forget(Registry(), this);
  Forget(Activations(), this);
  NotifyChanged();
}

void Form::Register(Control* control) {
  controls_.push_back(control);
}

void Form::Unregister(Control* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  if (activeControl_ == control) activeControl_ = nullptr;
}

void Form::Load() {
  if (loaded_) return;
  loaded_ = true;
  wasUnloaded_ = false;
  NotifyChanged();
  if (Form_Load) Form_Load();
}

void Form::Show(int32_t modal) {
  // Showing modally a form already shown modeless throws; a form that is already modal passes this
  // check.
  if (modal == vbModal && visible_ && !modal_) {
    throw RuntimeError(errFormAlreadyShown, "Form already displayed; can't show modally");
  }
  Load();
  if (!loaded_) return;  // Form_Load unloaded it again
  visible_ = true;
  const bool first = !shownOnce_;
  shownOnce_ = true;
  if (modal == vbModal) modal_ = true;
  NotifyChanged();
  // Form_Resize runs only on the first Show since the form was loaded, because Unload clears
  // shownOnce_.
  if (first && Form_Resize) Form_Resize();
  ActivateForm(*this);
  if (modal != vbModal) return;
  // The call returns only once a handler hides or unloads this form; modal_ is cleared and the
  // observer told afterwards.
  WaitUntil([this] { return !visible_ || !loaded_; });
  modal_ = false;
  NotifyChanged();
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  NotifyChanged();
  ReactivateAfter(this);
}

bool Form::Unload(int32_t mode) {
  if (!loaded_) return true;
  bool cancel = false;
  // Form_QueryUnload sees the unload mode first; either handler setting cancel leaves the form as
  // it was.
  if (Form_QueryUnload) Form_QueryUnload(cancel, mode);
  if (cancel) return false;
  if (Form_Unload) Form_Unload(cancel);
  if (cancel) return false;
  visible_ = false;
  loaded_ = false;
  wasUnloaded_ = true;
  shownOnce_ = false;
  NotifyChanged();
  ReactivateAfter(this);
  return true;
}

void Form::Refresh() {
  if (Observer().refresh) Observer().refresh(*this);
}

bool Form::MoveFocus(Control* to) {
  if (to == activeControl_) return true;
  Control* from = activeControl_;
  // Validate runs on the old control only when focus leaves to no control or to one with
  // CausesValidation; a cancel there keeps the focus.
  if (from && (!to || to->CausesValidation)) {
    bool cancel = false;
    from->RaiseValidate(cancel);
    if (cancel) return false;
  }
  // The new control is recorded before LostFocus and GotFocus, so both handlers see it as
  // ActiveControl.
  activeControl_ = to;
  if (from) from->RaiseLostFocus();
  if (to) to->RaiseGotFocus();
  return true;
}

void Form::RouteKeyDown(int32_t keyCode, int32_t shift) {
  if (KeyPreview && Form_KeyDown) {
    Form_KeyDown(keyCode, shift);
    if (keyCode == 0) return;
  }
  // Without KeyPreview the form's handler gets the key only when no control has the focus; with
  // KeyPreview it has already seen it and is not called twice.
  if (activeControl_) {
    activeControl_->RaiseKeyDown(keyCode, shift);
  } else if (!KeyPreview && Form_KeyDown) {
    Form_KeyDown(keyCode, shift);
  }
}

void Form::RouteKeyUp(int32_t keyCode, int32_t shift) {
  if (KeyPreview && Form_KeyUp) {
    Form_KeyUp(keyCode, shift);
    if (keyCode == 0) return;
  }
  if (activeControl_) {
    activeControl_->RaiseKeyUp(keyCode, shift);
  } else if (!KeyPreview && Form_KeyUp) {
    Form_KeyUp(keyCode, shift);
  }
}

int32_t Form::RouteKeyPress(int32_t keyAscii) {
  if (KeyPreview && Form_KeyPress) {
    Form_KeyPress(keyAscii);
    if (keyAscii == 0) return 0;
  }
  // Return and Escape are checked after the preview and before the focused control; a button
  // pressed this way consumes the key.
  if (PressDefaultOrCancel(keyAscii)) return 0;
  if (activeControl_) {
    activeControl_->RaiseKeyPress(keyAscii);
  } else if (!KeyPreview && Form_KeyPress) {
    Form_KeyPress(keyAscii);
  }
  return keyAscii;
}

// Return presses the form's Default button and Escape its Cancel button, as a dialog's keys
// do; a command button that holds the focus takes Return itself.
bool Form::PressDefaultOrCancel(int32_t keyAscii) {
  if (keyAscii != vbKeyReturn && keyAscii != vbKeyEscape) return false;
  if (keyAscii == vbKeyReturn && activeControl_ &&
      activeControl_->Kind() == ControlKind::CommandButton) {
    return false;
  }
  // The first matching button in registration order is pressed; hidden or disabled ones are
  // skipped.
  for (Control* control : controls_) {
    if (control->Kind() != ControlKind::CommandButton) continue;
    auto* button = static_cast<CommandButton*>(control);
    const bool wanted = keyAscii == vbKeyReturn ? button->Default : button->Cancel;
    if (!wanted || !button->IsEffectivelyVisible() || !button->IsEffectivelyEnabled()) continue;
    button->RaiseClick();
    return true;
  }
  return false;
}

const std::vector<Form*>& AllForms() {
  return Registry();
}

Form* ActiveForm() {
  return Activations().empty() ? nullptr : Activations().back();
}

void ActivateForm(Form& form) {
  Form* previous = ActiveForm();
  if (previous == &form) return;
  Forget(Activations(), &form);
  Activations().push_back(&form);
  if (previous && previous->Form_Deactivate) previous->Form_Deactivate();
  if (form.Form_Activate) form.Form_Activate();
}

void SetFormsObserver(FormsObserver observer) {
  Observer() = std::move(observer);
}

}  // namespace velmora
