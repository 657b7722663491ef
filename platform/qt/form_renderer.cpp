#include "platform/qt/form_renderer.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "platform/qt/form_window.h"
#include "platform/qt/qt_conversions.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// The classic runtime's end for an error no handler caught: say so, then end the program.
void ReportUnhandled(const std::string& text) {
  MsgBox(text, vbCritical);
  CancelWaits();
  QCoreApplication::exit(1);
}

// Return that the form's routing left alone because a command button holds the focus: the
// button takes it, as such a button does in a dialog. Qt's buttons outside a QDialog answer
// only Space, so without this Return would reach nothing at all.
bool PressFocusedButton(Form& form) {
  Control* focused = form.ActiveControl();
  if (!focused || focused->Kind() != ControlKind::CommandButton ||
      !focused->IsEffectivelyVisible() || !focused->IsEffectivelyEnabled()) {
    return false;
  }
  focused->RaiseClick();
  return true;
}

}  // namespace

FormRenderer& FormRenderer::Instance() {
  // Deleted with the application object, which owns it.
  static FormRenderer* renderer = new FormRenderer;
  return *renderer;
}

FormRenderer::FormRenderer() : QObject(QCoreApplication::instance()) {
  QCoreApplication::instance()->installEventFilter(this);
  SetFormsObserver({[this] { ScheduleSync(); },
                    [this](Form& form) {
                      SyncAll();
                      if (FormWindow* window = WindowFor(form)) window->repaint();
                    }});
}

FormRenderer::~FormRenderer() {
  const RendererAtWork work;
  SetFormsObserver({});
  for (auto& [serial, window] : windows_) delete window.data();
  for (const QPointer<FormWindow>& window : retired_) delete window.data();
}

void FormRenderer::ScheduleSync() {
  if (syncScheduled_) return;
  syncScheduled_ = true;
  QTimer::singleShot(0, this, [this] { SyncAll(); });
}

void FormRenderer::SyncAll() {
  if (syncing_) return;
  const RendererAtWork work;
  syncing_ = true;
  syncScheduled_ = false;
  std::set<uint64_t> live;
  for (Form* form : AllForms()) {
    if (!form->Loaded()) continue;
    live.insert(form->Serial());
    QPointer<FormWindow>& window = windows_[form->Serial()];
    if (!window) window = new FormWindow(*form);
    window->Sync();
  }
  for (auto it = windows_.begin(); it != windows_.end();) {
    if (live.count(it->first)) {
      ++it;
      continue;
    }
    if (it->second) {
      it->second->hide();
      retired_.push_back(it->second);
    }
    it = windows_.erase(it);
  }
  DeleteRetiredWindows();
  const bool hourglass = Screen.MousePointer == vbHourglass;
  if (hourglass != hourglass_) {
    hourglass_ = hourglass;
    if (hourglass) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
      QApplication::restoreOverrideCursor();
    }
  }
  syncing_ = false;
}

// A window whose form was unloaded goes once no box it owns is open. A message box lives on
// the stack of the code that shows it, as the window's child: deleted with the window while it
// waits for an answer (a timer of the form's unloading it), it would be freed twice.
void FormRenderer::DeleteRetiredWindows() {
  std::vector<QPointer<FormWindow>> kept;
  for (const QPointer<FormWindow>& window : retired_) {
    if (!window) continue;
    const auto children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const bool boxOpen = std::any_of(children.begin(), children.end(), [](const QWidget* child) {
      return child->isWindow() && child->isVisible();
    });
    if (boxOpen) {
      kept.push_back(window);
    } else {
      window->deleteLater();  // a handler of the window may still be running
    }
  }
  retired_ = std::move(kept);
}

void FormRenderer::Deliver(const std::function<void()>& action) {
  try {
    action();
  } catch (const RuntimeError& error) {
    ReportUnhandled("Run-time error '" + std::to_string(error.Number()) + "':" + vbCrLf + vbCrLf +
                    error.what());
  } catch (const std::exception& error) {
    ReportUnhandled(std::string("Run-time error:") + vbCrLf + vbCrLf + error.what());
  }
  SyncAll();
}

FormWindow* FormRenderer::WindowFor(const Form& form) const {
  auto found = windows_.find(form.Serial());
  return found == windows_.end() ? nullptr : found->second.data();
}

FormWindow* FormRenderer::TopWindow(const QWidget* besides) const {
  FormWindow* top = nullptr;
  for (const auto& [serial, window] : windows_) {
    if (!window || window == besides || !window->isVisible()) continue;
    if (!top || window->ShownOrder() > top->ShownOrder()) top = window;
  }
  return top;
}

QWidget* FormRenderer::WidgetFor(const Control& control) const {
  FormWindow* window = WindowFor(control.Owner());
  ControlView* view = window ? window->ViewOf(control.Serial()) : nullptr;
  return view ? view->Widget() : nullptr;
}

bool FormRenderer::FireTimer(const TimerControl& timer) {
  FormWindow* window = WindowFor(timer.Owner());
  return window && window->FireTimer(timer.Serial());
}

FormRenderer::RoutedKey FormRenderer::RoutedKey::Of(const QKeyEvent& event, QWidget* widget) {
  return {&event, event.type(), event.key(), event.text(), event.timestamp(), widget};
}

bool FormRenderer::RoutedKey::TravelsOn(const QKeyEvent& other, const QWidget& parent) const {
  return &other == event && other.type() == type && other.key() == key && other.text() == text &&
         other.timestamp() == timestamp && widget && widget != &parent &&
         parent.isAncestorOf(widget);
}

bool FormRenderer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return false;
  const auto& key = *static_cast<const QKeyEvent*>(event);
  // A key event travels up from the focus widget to its parents; handle it once, even when
  // its handlers left nothing focused (a message box closed last), which would otherwise
  // have the window route it again.
  if (lastRoutedKey_.TravelsOn(key, *widget)) return false;
  QWidget* focus = QApplication::focusWidget();
  if (widget != focus && !(focus == nullptr && widget->isWindow())) return false;
  const RoutedKey routed = RoutedKey::Of(key, widget);  // the handlers may remove the widget
  const bool swallowed = RouteKey(widget, event);
  // Noted once the handlers are done: keys struck while they waited were routed meanwhile.
  lastRoutedKey_ = routed;
  return swallowed;
}

bool FormRenderer::RouteKey(QWidget* widget, QEvent* event) {
  auto* window = dynamic_cast<FormWindow*>(widget->window());
  Form* form = window ? window->Model() : nullptr;
  if (!form || !form->Enabled) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const int32_t code = VbKeyCode(key->key());
  const int32_t shift = VbShiftMask(key->modifiers());
  if (event->type() == QEvent::KeyRelease) {
    if (code != 0 && !key->isAutoRepeat()) Deliver([&] { form->RouteKeyUp(code, shift); });
    return false;
  }
  const QString text = key->text();
  const int32_t ascii =
      !text.isEmpty() && text[0].unicode() < 256 && !(key->modifiers() & Qt::AltModifier)
          ? text[0].unicode()
          : 0;
  bool swallowed = false;
  Deliver([&] {
    if (code != 0) form->RouteKeyDown(code, shift);
    if (ascii == 0) return;
    const int32_t left = form->RouteKeyPress(ascii);
    swallowed = left == 0 || (left == vbKeyReturn && PressFocusedButton(*form));
  });
  return swallowed;
}

}  // namespace velmora
