// A window model: its own properties and events, the controls registered with it, loading,
// showing (modeless or modal), hiding and unloading, and the routing of keys (KeyPreview).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/vb_constants.h"

namespace velmora {

class Form {
 public:
  explicit Form(std::string name);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form();

  // Loading runs Form_Load once; showing loads first when needed. A modal Show waits
  // (through the runtime's WaitUntil) until the form is hidden or unloaded.
  void Load();
  void Show(int32_t modal = vbModeless);
  void Hide();
  // Runs Form_QueryUnload and Form_Unload; either may cancel. Returns whether it unloaded.
  // `mode` is vbFormControlMenu when the user closes the window.
  bool Unload(int32_t mode = vbFormCode);
  bool Loaded() const { return loaded_; }
  bool Visible() const { return visible_; }
  bool IsModal() const { return modal_; }
  // Set once an Unload has gone through; a FormInstance then builds a fresh form.
  bool WasUnloaded() const { return wasUnloaded_; }
  // Asks the renderer to bring the window up to date now.
  void Refresh();

  // Every control of the form in registration order (which is also the initial z order).
  const std::vector<Control*>& Controls() const { return controls_; }
  Control* ActiveControl() const { return activeControl_; }
  // Moves the focus: Validate on the control losing it (which may keep it), LostFocus there,
  // GotFocus on the new one. Returns whether the focus moved.
  bool MoveFocus(Control* to);

  // Key routing as the window system does it: with KeyPreview the form's handler sees the
  // key first and may swallow it by setting it to 0; then the control with the focus.
  void RouteKeyDown(int32_t keyCode, int32_t shift);
  void RouteKeyUp(int32_t keyCode, int32_t shift);
  // Returns the character left after the handlers (0 when one swallowed it).
  int32_t RouteKeyPress(int32_t keyAscii);

  uint64_t Serial() const { return serial_; }
  int64_t NextZOnTop() { return ++zTop_; }
  int64_t NextZAtBottom() { return --zBottom_; }

  const std::string Name;
  std::string Caption;
  int32_t Left = 0;  // twips of the screen
  int32_t Top = 0;
  int32_t ScaleWidth = 320;  // client area, pixels
  int32_t ScaleHeight = 240;
  int32_t BorderStyle = vbFormFixedSingle;
  int32_t StartUpPosition = vbStartUpManual;
  bool KeyPreview = false;
  bool ControlBox = true;
  bool Enabled = true;
  std::string Picture;  // a picture key drawn from the client area's top left
  std::string Icon;     // a picture key shown as the window's icon; "" the default icon
  int32_t BackColor = vbButtonFace;
  int32_t ForeColor = vbButtonText;
  FontSpec Font;
  int32_t MousePointer = vbDefault;
  std::string Tag;

  std::function<void()> Form_Load, Form_Activate, Form_Deactivate, Form_Resize, Form_Click,
      Form_DblClick;
  std::function<void(int32_t button, int32_t shift, float x, float y)> Form_MouseDown, Form_MouseUp,
      Form_MouseMove;
  std::function<void(int32_t&keyCode, int32_t shift)> Form_KeyDown, Form_KeyUp;
  std::function<void(int32_t& keyAscii)> Form_KeyPress;
  std::function<void(bool& cancel, int32_t unloadMode)> Form_QueryUnload;
  std::function<void(bool& cancel)> Form_Unload;

 private:
  bool PressDefaultOrCancel(int32_t keyAscii);
  friend class Control;
  void Register(Control* control);
  void Unregister(Control* control);

  std::vector<Control*> controls_;
  Control* activeControl_ = nullptr;
  bool loaded_ = false;
  bool visible_ = false;
  bool modal_ = false;
  bool shownOnce_ = false;
  bool wasUnloaded_ = false;
  uint64_t serial_;
  int64_t zTop_ = 0;
  int64_t zBottom_ = 0;
};

// Every form object that exists, in order of creation.
const std::vector<Form*>& AllForms();
// The form the user works in: the last one shown or activated that is still visible.
Form* ActiveForm();
// Makes `form` the active form, raising Form_Deactivate on the previous one and
// Form_Activate on this one when that changes anything.
void ActivateForm(Form& form);

// The renderer's seam: called whenever a form is loaded, shown, hidden, unloaded or asks
// for a refresh, so the windows follow the models promptly.
struct FormsObserver {
  std::function<void()> changed;
  std::function<void(Form&)> refresh;
};
void SetFormsObserver(FormsObserver observer);

// The screen, in twips; the renderer fills it in from the real screen.
struct ScreenInfo {
  int32_t Width = 1024 * 15;
  int32_t Height = 768 * 15;
  int32_t TwipsPerPixelX = 15;
  int32_t TwipsPerPixelY = 15;
  int32_t MousePointer = vbDefault;  // vbHourglass over every window while set
};
inline ScreenInfo Screen;

}  // namespace velmora
