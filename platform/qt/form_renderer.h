// The generic renderer: one window per loaded form model, kept in step with the models
// after every handler it runs and on every DoEvents, with user input passed to handlers.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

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
  QWidget* WidgetFor(const Control& control) const;
  // Runs a timer control's tick as its armed QTimer would; false when it is not armed.
  bool FireTimer(const TimerControl& timer);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FormRenderer();
  bool RouteKey(QWidget* widget, QEvent* event);

  std::map<uint64_t, QPointer<FormWindow>> windows_;
  bool syncing_ = false;
  bool syncScheduled_ = false;
  bool hourglass_ = false;
};

}  // namespace velmora
