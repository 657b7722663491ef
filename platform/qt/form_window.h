// The window of one form model: a fixed client area painted with the form's colour and
// picture, and one view per control, kept in step with the model by Sync().
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/forms/forms.h"

namespace velmora {

class FormWindow;

// Marks the renderer's own work on the widgets: syncing them with the models, hiding and
// tearing down windows. Widgets signal during it (an editable combo's line edit that loses
// the focus finishes its edit), but none of that is the user's doing: no handler hears it.
class RendererAtWork {
 public:
  RendererAtWork();
  ~RendererAtWork();
  RendererAtWork(const RendererAtWork&) = delete;
  RendererAtWork& operator=(const RendererAtWork&) = delete;
  static bool Active();
};

// A control as its widget's signal handlers reach it: safe after the view, the window or
// the model control is gone (the action then does nothing).
class ControlHandle {
 public:
  ControlHandle(FormWindow* window, uint64_t serial) : window_(window), serial_(serial) {}
  // Runs a handler of the control, then brings every window up to date.
  void Deliver(const std::function<void(Control&)>& action) const;

 private:
  QPointer<FormWindow> window_;
  uint64_t serial_;
};

// One control's widget and the property values last applied to it, so a sync touches
// only what changed.
class ControlView {
 public:
  ControlView(FormWindow& window, Control& control, QWidget* widget);
  virtual ~ControlView();
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  QWidget* Widget() const { return widget_; }
  uint64_t Serial() const { return serial_; }
  // `origin` is where the model's point (0, 0) stands in `parent`.
  void Sync(Control& control, QWidget* parent, QPoint origin = {});
  ControlHandle Handle() const;

 protected:
  virtual void Apply(Control& control) = 0;
  void WatchInput(QWidget* widget);
  FormWindow& window_;

 private:
  QPointer<QWidget> widget_;
  uint64_t serial_;
  ControlKind kind_;
  std::optional<QWidget*> parent_;
  std::optional<QRect> geometry_;
  std::optional<bool> visible_, enabled_;
  std::optional<std::string> toolTip_;
  std::optional<FontSpec> font_;
  std::optional<int32_t> cursor_;
};

std::unique_ptr<ControlView> MakeControlView(FormWindow& window, Control& control);

class FormWindow : public QWidget {
 public:
  FormWindow(Form& form);
  ~FormWindow() override;
  // nullptr once the model is gone.
  Form* Model() const;
  uint64_t FormSerial() const { return formSerial_; }
  // Counts up each time a window is shown: the window shown last has the highest.
  uint64_t ShownOrder() const { return shownOrder_; }
  void Sync();
  Control* FindControl(uint64_t serial) const;
  ControlView* ViewOf(uint64_t serial) const;
  // The control a widget (or one of its inner widgets) shows, or nullptr.
  Control* ControlOf(const QWidget* widget) const;
  // Runs a timer control's tick as its armed QTimer would; false when it is not armed.
  bool FireTimer(uint64_t serial);
  void FocusArrived(uint64_t serial);
  void Deliver(const std::function<void()>& action);
  // Whether input from the window's widgets can be the user's: the window is shown, its
  // form too, and the renderer is not at work on the widgets.
  bool TakesUserInput() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void RebuildViews(Form& form);
  void SyncTitle(Form& form);
  void SyncWindow(Form& form);
  void PlaceAtStartUp(Form& form, QSize windowSize);
  void SyncTimers(Form& form);
  void SyncZOrder(Form& form);
  void SyncFocus(Form& form);

  Form* form_;
  uint64_t formSerial_;
  std::map<uint64_t, std::unique_ptr<ControlView>> views_;
  std::map<uint64_t, std::unique_ptr<QTimer>> timers_;
  std::map<uint64_t, std::pair<bool, int32_t>> timerState_;
  std::map<QWidget*, std::vector<uint64_t>> zOrder_;
  std::optional<QString> caption_;
  std::optional<QSize> size_;
  std::optional<std::pair<int32_t, int32_t>> position_;
  std::optional<bool> enabled_, modal_, shown_;
  std::optional<int32_t> backColor_, cursor_;
  std::optional<std::string> picture_, icon_;
  std::optional<uint64_t> activeControl_;
  bool placing_ = false;  // set while the window is moved from the model
  uint64_t shownOrder_ = 0;
  // Where the model's client area stands in a window widened to show its whole title.
  int titleWidth_ = 0;
  QPoint origin_;
};

}  // namespace velmora
