// A form model shown through the Qt renderer, for tests of what the user sees and does.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/forms/forms.h"
#include "platform/qt/form_renderer.h"
#include "platform/qt/picture_provider.h"
#include "platform/qt/qt_seams.h"
#include "platform/runtime.h"
#include "tests/support/qt_widgets_app.h"

namespace velmora {

template <class FormType>
class ShownFormTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureWidgetsApplication(); }
  void SetUp() override {
    ResetRuntime();
    InstallQtSeams();
    form.Show();
    DoEvents();
  }
  void TearDown() override {
    form.Unload();
    DoEvents();
    ClearPictureProviders();
    ResetRuntime();
  }
  QWidget* WidgetOf(const Control& control) { return FormRenderer::Instance().WidgetFor(control); }
  // A press (and release) a few pixels inside the widget's left edge, on a check box's box.
  static void Press(QWidget* widget, Qt::MouseButton button, bool release = true) {
    const QPointF at(6, widget->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    if (!release) return;
    QMouseEvent up(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(widget, &up);
  }

  FormType form;
};

}  // namespace velmora
