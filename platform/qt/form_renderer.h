// The generic renderer: one window per loaded form model, kept in step with the models
// after every handler it runs and on every DoEvents, with user input passed to handlers.
#pragma once

#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "platform/forms/forms.h"

namespace velmora {

class FormWindow;

class FormRenderer : public QObject {
 public:
  // Created on first use; needs the QApplication. Observes the form registry from then on.
  static FormRenderer& Instance();
  ~FormRenderer() override;

  // Creates, updates, shows, hides and removes windows to match every form model.
  void SyncAll();
  // A SyncAll soon, from the event loop (several requests make one).
  void ScheduleSync();
  // Runs a handler for the user's input. A run-time error that escapes it is reported as
  // the classic runtime does (a message, then the program ends); every window is synced.
  void Deliver(const std::function<void()>& action);

  FormWindow* WindowFor(const Form& form) const;
  // The form window shown last that is still on the screen, leaving out `besides`.
  FormWindow* TopWindow(const QWidget* besides = nullptr) const;
  QWidget* WidgetFor(const Control& control) const;
  // Runs a timer control's tick as its armed QTimer would; false when it is not armed.
  bool FireTimer(const TimerControl& timer);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The key event routed last and the widget that routed it. Qt hands a key that a widget
  // ignored on to the widget's parents as the same event object.
  struct RoutedKey {
    const QKeyEvent* event = nullptr;
    QEvent::Type type = QEvent::None;
    int key = 0;
    QString text;
    quint64 timestamp = 0;
    QPointer<QWidget> widget;

    static RoutedKey Of(const QKeyEvent& event, QWidget* widget);
    // Whether `event` reaching `parent` is this key travelling on from the widget that
    // routed it.
    bool TravelsOn(const QKeyEvent& event, const QWidget& parent) const;
  };

  FormRenderer();
  bool RouteKey(QWidget* widget, QEvent* event);

  void DeleteRetiredWindows();

  std::map<uint64_t, QPointer<FormWindow>> windows_;
  // Windows of unloaded forms, hidden, that a box still open belongs to.
  std::vector<QPointer<FormWindow>> retired_;
  bool syncing_ = false;
  bool syncScheduled_ = false;
  bool hourglass_ = false;
  RoutedKey lastRoutedKey_;
};

}  // namespace velmora
