// What the window manager is told about dialogs: a message box, an input box and a form
// shown modally are dialogs of the window that opened them, and every titled window is wide
// enough for its whole title.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <string>

#include "platform/forms/forms.h"
#include "platform/qt/form_renderer.h"
#include "platform/qt/form_window.h"
#include "platform/qt/qt_seams.h"
#include "platform/runtime.h"
#include "table/model/frmBlindStructureView.h"
#include "tests/ui/qt_seams_test.h"

namespace velmora {
namespace {

struct Opener : Form {
  Opener() : Form("frmOpener") {
    Caption = "Velmora";
    ScaleWidth = 794;
    ScaleHeight = 568;
  }
};

struct SmallForm : Form {
  SmallForm() : Form("frmSmall") {
    Caption = "Small";
    ScaleWidth = 320;
    ScaleHeight = 200;
    cmdOK.Move(230, 160, 75, 27);
    cmdOK.Caption = "OK";
  }
  CommandButton cmdOK{*this, "cmdOK"};
};

// The least width that shows a title under a window manager that draws an icon and three
// buttons beside it: the title in a bold face the size of the common ones (12 pixels),
// and 90 pixels for the icon and buttons.
int WidthShowingTheWholeTitle(const std::string& title) {
  QFont font(QStringLiteral("Sans Serif"));
  font.setPixelSize(12);
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(QString::fromStdString(title)) + 90;
}

FormWindow& WindowOf(const Form& form) {
  return *FormRenderer::Instance().WindowFor(form);
}

QWindow* HandleOf(QWidget& widget) {
  return widget.window()->windowHandle();
}

class DialogWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureWidgetsApplication(); }
  void SetUp() override {
    ResetRuntime();
    InstallQtSeams();
    opener.Show();
    DoEvents();
  }
  void TearDown() override {
    small.Unload();
    opener.Unload();
    DoEvents();
    ResetRuntime();
  }

  // Runs `look` on the small form's window while it is shown modally, then closes it.
  void LookAtTheSmallFormShownModally(const std::function<void(FormWindow&)>& look) {
    QTimer::singleShot(0, [this, look] {
      look(WindowOf(small));
      small.Hide();
    });
    small.Show(vbModal);
  }

  static void ExpectOnlyTheCloseBox(Qt::WindowFlags flags) {
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  }

  Opener opener;
  SmallForm small;
};

TEST_F(DialogWindowTest, AFormShownModallyIsADialogOfTheWindowThatOpenedIt) {
  for (const int32_t border : {vbFormFixedSingle, vbFormFixedDialog}) {
    SCOPED_TRACE(border);
    small.BorderStyle = border;
    LookAtTheSmallFormShownModally([this](FormWindow& window) {
      ExpectOnlyTheCloseBox(window.windowFlags());
      ASSERT_NE(window.windowHandle(), nullptr);
      EXPECT_EQ(window.windowHandle()->transientParent(), HandleOf(WindowOf(opener)));
    });
    small.Unload();
  }
}

TEST_F(DialogWindowTest, AFormShownModelessStaysAWindowOfItsOwn) {
  small.Show();
  DoEvents();
  FormWindow& window = WindowOf(small);
  EXPECT_EQ(window.windowType(), Qt::Window);
  EXPECT_EQ(window.windowHandle()->transientParent(), nullptr);
}

// Just after a box or window closes, the window system may name no active window for a
// moment; the next box still belongs to the window on the screen.
TEST_F(DialogWindowTest, BoxesAreDialogsOfTheFormWindowEvenWithNoActiveWindow) {
  const auto expectADialogOfTheOpener = [this](QDialog& box) {
    ExpectOnlyTheCloseBox(box.windowFlags());
    EXPECT_EQ(box.windowHandle()->transientParent(), HandleOf(WindowOf(opener)));
  };
  QApplication::setActiveWindow(nullptr);
  LookAtTheNextBox(expectADialogOfTheOpener);
  MsgBox("Structure deleted.", vbOKOnly, "Deletion Confirmed");
  QApplication::setActiveWindow(nullptr);
  LookAtTheNextBox(expectADialogOfTheOpener);
  InputBox("Name of the new profile:", "Player Profile", "Player");
}

// The window a box belongs to may be unloaded while the box waits for an answer (the splash
// screen's timer unloads it under a box telling why the database could not be made): the box
// stays until it is answered, and the window goes after it.
TEST_F(DialogWindowTest, ABoxOutlivesTheWindowUnloadedUnderIt) {
  const struct {
    const char* what;
    std::function<void()> show;
  } kBoxes[] = {
      {"a message box", [] { MsgBox("Nothing in the file was changed.", vbRetryCancel); }},
      {"an input box", [] { InputBox("Name of the new profile:", "Player Profile", "Player"); }},
  };
  for (const auto& shown : kBoxes) {
    SCOPED_TRACE(shown.what);
    opener.Show();
    DoEvents();
    QPointer<FormWindow> window = &WindowOf(opener);
    QPointer<QDialog> box;
    bool answered = false;
    QTimer::singleShot(0, [&] {
      box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->parent(), window.data()) << "the box belongs to the window";
      opener.Unload();
      FormRenderer::Instance().SyncAll();
      QTimer::singleShot(0, [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(box.isNull()) << "the box waits for its answer";
        EXPECT_TRUE(box->isVisible());
        answered = true;
        box->reject();
      });
    });
    shown.show();
    EXPECT_TRUE(answered);
    DoEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "the unloaded form's window is gone once the box closed";
    EXPECT_EQ(FormRenderer::Instance().WindowFor(opener), nullptr);
  }
}

TEST_F(DialogWindowTest, BoxesAreAsWideAsTheirWholeTitles) {
  const struct {
    std::string title, prompt;
  } kBoxes[] = {{"Deletion Confirmed", "Structure deleted."},
                {"Cardroom Manager", "There is no saved game to resume."},
                {"AI Maximum Limitations", "Too slow."}};
  for (const auto& shown : kBoxes) {
    SCOPED_TRACE(shown.title);
    const int needed = WidthShowingTheWholeTitle(shown.title);
    LookAtTheNextBox([needed](QDialog& box) { EXPECT_GE(box.width(), needed); });
    MsgBox(shown.prompt, vbOKOnly, shown.title);
    LookAtTheNextBox([needed](QDialog& box) { EXPECT_GE(box.width(), needed); });
    InputBox("Name:", shown.title, "");
  }
}

TEST_F(DialogWindowTest, ADialogIsAsWideAsItsWholeTitleWithItsClientAreaCentred) {
  BlindStructureViewForm view;
  view.Caption = "Current 'Sit and Go' Blind Structure";
  view.Show();
  DoEvents();
  const FormWindow& window = WindowOf(view);
  EXPECT_GE(window.width(), WidthShowingTheWholeTitle(view.Caption));
  EXPECT_EQ(window.height(), view.ScaleHeight);
  // The controls keep their places in the client area, which stands in the middle.
  const int origin = (window.width() - view.ScaleWidth) / 2;
  EXPECT_EQ(
      FormRenderer::Instance().WidgetFor(view.cmdExit)->geometry(),
      QRect(origin + view.cmdExit.Left, view.cmdExit.Top, view.cmdExit.Width, view.cmdExit.Height));
  view.Unload();
  DoEvents();

  // A title that fits leaves the window exactly the model's size, and so does any title of
  // a main window: the table keeps its size whatever its caption says.
  small.Show();
  DoEvents();
  EXPECT_EQ(WindowOf(small).size(), QSize(small.ScaleWidth, small.ScaleHeight));
  small.Caption = "$1,000 Buy-in - Tournament - No-limit Hold'em - Antes/Blinds 100/500/1000";
  DoEvents();
  EXPECT_EQ(WindowOf(small).size(), QSize(small.ScaleWidth, small.ScaleHeight));
}

}  // namespace
}  // namespace velmora
