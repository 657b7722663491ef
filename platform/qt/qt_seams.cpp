#include "platform/qt/qt_seams.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/forms/forms.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/form_renderer.h"
#include "platform/qt/picture_provider.h"
#include "platform/qt/qt_conversions.h"
#include "platform/runtime.h"
#include "platform/runtime_state.h"

namespace velmora {

namespace {

constexpr double kSecondsPerDay = 86400;

// Seconds until `deadline` (a Timer() value), allowing for midnight in between.
double SecondsLeft(double deadline) {
  double left = deadline - Timer();
  if (left < -kSecondsPerDay / 2) left += kSecondsPerDay;
  return left;
}

void QtDoEvents() {
  FormRenderer::Instance().SyncAll();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  FormRenderer::Instance().SyncAll();
}

// On a test clock time passes only when the window system has nothing left to do: the wait
// then moves the clock to its deadline, as the headless wait does.
void PassTestTimeTo(double deadline) {
  if (deadline < 0 || !AdvanceClockTo(deadline)) {
    throw RuntimeError(errInvalidProcedureCall,
                       "A wait that nothing can end: the window system is idle and the test "
                       "clock has no deadline to move to.");
  }
}

// Blocks in the event loop (never spinning) until the condition holds, the deadline passes
// or waits are cancelled; each event that arrives may be the one that ends the wait.
bool QtWaitUntil(const std::function<bool()>& done, double deadline) {
  FormRenderer::Instance().SyncAll();
  QEventLoop loop;
  QTimer wake;
  wake.setSingleShot(true);
  const bool testClock = !ClockIsSystem();
  while (!done() && !WaitsCancelled()) {
    if (deadline >= 0 && SecondsLeft(deadline) <= 0) break;
    if (testClock) {
      const bool handled = loop.processEvents(QEventLoop::AllEvents);
      FormRenderer::Instance().SyncAll();
      if (!handled) PassTestTimeTo(deadline);
      continue;
    }
    if (deadline >= 0) {
      const double left = SecondsLeft(deadline);
      wake.start(static_cast<int>(std::ceil(std::min(left, kSecondsPerDay) * 1000)));
    }
    loop.processEvents(QEventLoop::WaitForMoreEvents);
    FormRenderer::Instance().SyncAll();
  }
  return done();
}

struct ButtonSet {
  int32_t style;
  std::vector<std::pair<QMessageBox::StandardButton, VbMsgBoxResult>> buttons;
};

const ButtonSet kButtonSets[] = {
    {vbOKOnly, {{QMessageBox::Ok, vbOK}}},
    {vbOKCancel, {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}},
    {vbAbortRetryIgnore,
     {{QMessageBox::Abort, vbAbort},
      {QMessageBox::Retry, vbRetry},
      {QMessageBox::Ignore, vbIgnore}}},
    {vbYesNoCancel,
     {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}}},
    {vbYesNo, {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}},
    {vbRetryCancel, {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}},
};

QMessageBox::Icon IconFor(int32_t style) {
  switch (style & 0x70) {
    case vbCritical:
      return QMessageBox::Critical;
    case vbQuestion:
      return QMessageBox::Question;
    case vbExclamation:
      return QMessageBox::Warning;
    case vbInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

QString DialogTitle(const std::string& title) {
  return title.empty() ? QApplication::applicationName() : DisplayText(title);
}

// A strut as wide as the box's whole title: a box sizes itself to its layout, never to the
// title the window manager draws above it.
QSpacerItem* TitleStrut(const QString& title) {
  return new QSpacerItem(TitleBarWidth(title), 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
}

// The widest a message box may be before Qt breaks its words anywhere: the whole of a screen
// up to 1024 pixels wide, else 480 pixels less than the screen, and never over 1000.
int MessageBoxWidthLimit(int screenWidth) {
  return screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
}

// The texts come with their own line breaks, and Qt would wrap them again at half the screen
// (500 pixels at most), ending lines mid-sentence. The text instead takes the width of its
// longest line, up to two thirds of the screen as the desktop's own boxes do; only a longer
// line wraps.
void KeepTheTextsOwnLines(QMessageBox& box) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (label == nullptr || box.layout() == nullptr) return;
  // What stands beside the text in the box (margins, icon, indent), read off the layout with
  // a text far wider than any box.
  constexpr int kProbe = 100000;
  label->setMinimumWidth(kProbe);
  const int beside = box.layout()->totalMinimumSize().width() - kProbe;
  const int screenWidth = box.screen()->availableGeometry().width();
  const int room = std::min(screenWidth * 2 / 3, MessageBoxWidthLimit(screenWidth) - beside);
  const QFontMetricsF metrics(label->font());
  double longest = 0;
  for (const QString& line : label->text().split(u'\n')) {
    longest = std::max(longest, metrics.horizontalAdvance(line));
  }
  label->setMinimumWidth(std::min(static_cast<int>(std::ceil(longest)), room));
}

VbMsgBoxResult QtMsgBox(const MsgBoxCall& call) {
  FormRenderer::Instance().SyncAll();
  const ButtonSet* set = &kButtonSets[0];
  for (const ButtonSet& candidate : kButtonSets) {
    if (candidate.style == (call.buttons & 0x7)) set = &candidate;
  }
  const QString title = DialogTitle(call.title);
  QMessageBox box(IconFor(call.buttons), title, DisplayText(call.prompt), QMessageBox::NoButton,
                  DialogOwner(), kDialogWindowFlags);
  for (const auto& [button, result] : set->buttons) box.addButton(button);
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(TitleStrut(title), grid->rowCount(), 0, 1, grid->columnCount());
  }
  const size_t defaultIndex = call.buttons & vbDefaultButton3   ? 2
                              : call.buttons & vbDefaultButton2 ? 1
                                                                : 0;
  const QMessageBox::StandardButton defaultButton =
      set->buttons[std::min(defaultIndex, set->buttons.size() - 1)].first;
  box.setDefaultButton(defaultButton);
  // Qt clicks the escape button for Escape and for the close box alike.
  if (call.buttons & vbNoDismiss) box.setEscapeButton(box.button(defaultButton));
  KeepTheTextsOwnLines(box);
  box.exec();
  // A window unloaded while the box was open goes now.
  FormRenderer::Instance().ScheduleSync();
  const auto pressed = box.standardButton(box.clickedButton());
  for (const auto& [button, result] : set->buttons) {
    if (button == pressed) return result;
  }
  // Closed without a button: the Cancel answer where there is one, else the first button's.
  for (const auto& [button, result] : set->buttons) {
    if (result == vbCancel) return result;
  }
  return set->buttons.front().second;
}

// An input box as large as its controls and no larger. Its line of text would let it widen,
// and a window manager gives a resizable window a resize handle, which some (openbox) draw
// as a strip with grips below the buttons. The box builds its layout only as it is shown, so
// it fixes the layout's size then, before the window manager sees the window; each later
// layout pass keeps it fixed.
class FixedInputDialog : public QInputDialog {
 public:
  using QInputDialog::QInputDialog;

 protected:
  void showEvent(QShowEvent* event) override {
    if (QLayout* controls = layout()) {
      controls->setSizeConstraint(QLayout::SetFixedSize);
      controls->activate();  // now: a layout request would be handled after the window maps
    }
    QInputDialog::showEvent(event);
  }
};

std::string QtInputBox(const InputBoxCall& call) {
  FormRenderer::Instance().SyncAll();
  const QString title = DialogTitle(call.title);
  FixedInputDialog box(DialogOwner(), kDialogWindowFlags);
  box.setWindowTitle(title);
  box.setLabelText(DisplayText(call.prompt));
  box.setTextValue(QString::fromStdString(call.defaultText));
  // The box lays itself out only as it opens; its prompt, above the rest, holds the width.
  if (auto* prompt = box.findChild<QLabel*>()) prompt->setMinimumWidth(TitleBarWidth(title));
  const bool accepted = box.exec() == QDialog::Accepted;
  FormRenderer::Instance().ScheduleSync();
  return accepted ? box.textValue().toStdString() : std::string();
}

std::optional<PixelSize> QtPictureSize(const std::string& key) {
  const QPixmap picture = PictureForKey(key);
  if (picture.isNull()) return std::nullopt;
  const QSize size = picture.deviceIndependentSize().toSize();
  return PixelSize(size.width(), size.height());
}

// Whole pixels that hold the text as QLabel and the grid draw it; blanks count in the width.
PixelSize QtMeasureText(const std::string& text, const FontSpec& font, int32_t wrapWidth) {
  const QFontMetricsF metrics(ToQFont(font));
  const QString shown = QString::fromStdString(text);
  const QRectF room(0, 0, wrapWidth > 0 ? wrapWidth : 1e6, 1e6);
  const QRectF box = metrics.boundingRect(room, wrapWidth > 0 ? Qt::TextWordWrap : 0, shown);
  double width = box.width();
  if (wrapWidth <= 0) {
    for (const QString& line : shown.split(u'\n')) {
      width = std::max(width, metrics.horizontalAdvance(line));
    }
  }
  return {static_cast<int32_t>(std::ceil(width)), static_cast<int32_t>(std::ceil(box.height()))};
}

void ReadScreen() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    Screen.Width = screen->geometry().width() * Screen.TwipsPerPixelX;
    Screen.Height = screen->geometry().height() * Screen.TwipsPerPixelY;
  }
}

}  // namespace

// Room for the style's cached drawings, in kilobytes.
constexpr int kStyleDrawingCacheKb = 1024;

void InstallQtSeams() {
  // Message boxes and input boxes speak in the forms' default face.
  QApplication::setFont(ToQFont(FontSpec{}));
  ReadScreen();
  // The style files its drawings of buttons and frames under the palette's key, and every
  // colour or Enabled change at the table gives a widget a new palette, so the drawings of
  // old palettes are never asked for again. Qt's default room of 10 MB for them is filled
  // over a few hundred hands and held for good; a small room keeps what is on screen.
  QPixmapCache::setCacheLimit(kStyleDrawingCacheKb);
  FormRenderer::Instance();
  SetWaitHooks({QtDoEvents, QtWaitUntil});
  SetDialogHooks({QtMsgBox, QtInputBox, [] { QApplication::beep(); }});
  SetPictureSizeSource(QtPictureSize);
  SetTextMeasure(QtMeasureText);
}

}  // namespace velmora
