#include "platform/qt/dialog_window.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QWidget>
#include <QWindow>

#include "platform/qt/form_renderer.h"
#include "platform/qt/form_window.h"

namespace velmora {

namespace {

// A little larger than the common window managers' title faces (8 to 9 points, bold), so an
// estimate errs on the wide side.
constexpr int kTitlePixels = 12;
// The frame's icon on the left and minimise, maximise and close on the right, with their
// gaps: a window manager that draws all of them whatever the hints still shows the title.
constexpr int kTitleBarFurniture = 110;

}  // namespace

int TitleBarWidth(const QString& title) {
  if (title.isEmpty()) return 0;
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kTitlePixels);
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(title) + kTitleBarFurniture;
}

QWidget* DialogOwner() {
  if (QWidget* top = FormRenderer::Instance().TopWindow()) return top;
  return QApplication::activeWindow();
}

void SetDialogOwner(QWidget& window, QWidget* owner) {
  window.winId();  // the native window the owner is set on
  window.windowHandle()->setTransientParent(owner ? owner->window()->windowHandle() : nullptr);
}

}  // namespace velmora
