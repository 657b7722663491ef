/*
 * Checks that FormRenderer turns a Form model into Qt widgets and keeps them in step with it. It
 * covers geometry and parents, captions, mouse and key input, grids, modal showing, timers,
 * closing, pictures, fonts, wrapped captions and shape outlines. The ShownFormTest fixture
 * supplies one DemoForm as `form`. Most tests change the model, run DoEvents, and only then read
 * the widget, because widget checks are made after the event loop has run. Some model-side
 * results, such as autosized widths, are checked before DoEvents, because the model updates them
 * on assignment.
 */
#include "platform/qt/form_renderer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTimer>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/qt/form_window.h"
#include "platform/qt/picture_provider.h"
#include "platform/qt/qt_conversions.h"
#include "platform/qt/qt_seams.h"
#include "platform/runtime.h"
#include "tests/ui/shown_form.h"

namespace velmora {
namespace {

// One control of most kinds, placed in a 400 by 300 scale so that model units and window pixels
// coincide. cmdInside's Container is fraBox, so its Move coordinates are relative to the frame,
// not the form.
struct DemoForm : Form {
  DemoForm() : Form("frmDemo") {
    Caption = "Demo";
    ScaleWidth = 400;
    ScaleHeight = 300;
    KeyPreview = true;
    fraBox.Move(200, 10, 180, 120);
    fraBox.Caption = "Box";
    cmdInside.Move(10, 30, 80, 25);
    cmdInside.Caption = "&Inside";
    cmdInside.Container = &fraBox;
    cmdGo.Move(20, 150, 80, 25);
    cmdGo.Caption = "&Go";
    lblName.Move(20, 20, 120, 30);
    // The test below expects the label text "Name\nsecond": a label drops the access-key ampersand
    // and turns CrLf into a newline, while a button keeps "&Go".
    lblName.Caption = "&Name" + vbCrLf + "second";
    chkSound.Move(20, 60, 120, 20);
    chkSound.Caption = "Sound";
    txtAmount.Move(20, 90, 100, 20);
    flxResults.Move(20, 190, 360, 100);
    flxResults.SetFixedCols(0);
    flxResults.SetRows(1);
    // The header texts keep their trailing spaces, so "Winner     " comes back padded from
    // headerData. SetRows(1) leaves only the header row before any AddItem.
    flxResults.SetFormatString("^Hand    |<Winner     |<Pot size  ");
    imgCard.Move(200, 140, 10, 10);
    lblPot.Move(200, 160, 10, 10);
    // AutoSize makes a caption change resize the label to its text, which the font test checks.
    lblPot.AutoSize = true;
    shpLine.Move(300, 140, 61, 21);
    // The red border lets TopEdge tell border pixels from background by red above 200 and green
    // below 80.
    shpLine.BorderColor = RGB(255, 0, 0);
  }
  Frame fraBox{*this, "fraBox"};
  CommandButton cmdInside{*this, "cmdInside"};
  CommandButton cmdGo{*this, "cmdGo"};
  Label lblName{*this, "lblName"};
  CheckBox chkSound{*this, "chkSound"};
  TextBox txtAmount{*this, "txtAmount"};
  Grid flxResults{*this, "flxResults"};
  // No Interval is set here, so FireTimer reports no tick until a test sets one.
  TimerControl timerTick{*this, "timerTick"};
  Image imgCard{*this, "imgCard"};
  Label lblPot{*this, "lblPot"};
  Shape shpLine{*this, "shpLine"};
};

using FormRendererTest = ShownFormTest<DemoForm>;

TEST_F(FormRendererTest, WidgetsStandWhereTheModelPutsThemInsideTheirContainers) {
  FormWindow* window = FormRenderer::Instance().WindowFor(form);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  // The window's size equals ScaleWidth by ScaleHeight, 400 by 300.
  EXPECT_EQ(window->size(), QSize(400, 300));
  EXPECT_EQ(window->windowTitle(), "Demo");
  struct Case {
    const Control* control;
    const QWidget* parent;
  };
  // Each control's widget geometry must equal its model rectangle. cmdInside's expected parent is
  // the frame's widget, so its (10, 30) is measured inside the frame.
  const Case cases[] = {{&form.cmdGo, window},
                        {&form.fraBox, window},
                        {&form.cmdInside, WidgetOf(form.fraBox)},
                        {&form.lblName, window},
                        {&form.flxResults, window}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->Name);
    QWidget* widget = WidgetOf(*c.control);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(),
              QRect(c.control->Left, c.control->Top, c.control->Width, c.control->Height));
    EXPECT_EQ(widget->parentWidget(), c.parent);
  }
  // Changes made after showing reach the widgets only once DoEvents has run. Visible = false must
  // hide the widget rather than destroy it, since WidgetOf still returns it.
  form.cmdGo.Move(30, 160, 90, 30);
  form.cmdInside.Visible = false;
  DoEvents();
  EXPECT_EQ(WidgetOf(form.cmdGo)->geometry(), QRect(30, 160, 90, 30));
  EXPECT_TRUE(WidgetOf(form.cmdInside)->isHidden());
}

TEST_F(FormRendererTest, CaptionsKeepAccessKeysAndBreakLinesAtCrLf) {
  EXPECT_EQ(static_cast<QPushButton*>(WidgetOf(form.cmdGo))->text(), "&Go");
  EXPECT_EQ(static_cast<QLabel*>(WidgetOf(form.lblName))->text(), "Name\nsecond");
  form.cmdGo.Caption = "&Deal";
  DoEvents();
  EXPECT_EQ(static_cast<QPushButton*>(WidgetOf(form.cmdGo))->text(), "&Deal");
}

// A left press yields down, up, then click, with the button reported as 1. The right-button press
// with `false` is expected to produce only "down 2". The check box's Click already sees Value 1,
// so the value is updated before the handler runs.
TEST_F(FormRendererTest, MouseInputReachesTheHandlersWithItsButton) {
  std::vector<std::string> events;
  form.cmdGo.Click = [&] { events.push_back("click"); };
  form.cmdGo.MouseDown = [&](int32_t button, int32_t, float, float) {
    events.push_back("down " + std::to_string(button));
  };
  form.cmdGo.MouseUp = [&](int32_t button, int32_t, float, float) {
    events.push_back("up " + std::to_string(button));
  };
  form.chkSound.Click = [&] { events.push_back("sound " + std::to_string(form.chkSound.Value())); };
  Press(WidgetOf(form.cmdGo), Qt::LeftButton);
  Press(WidgetOf(form.cmdGo), Qt::RightButton, false);
  Press(WidgetOf(form.chkSound), Qt::LeftButton);
  EXPECT_EQ(events, (std::vector<std::string>{"down 1", "up 1", "click", "down 2", "sound 1"}));
  EXPECT_EQ(static_cast<QCheckBox*>(WidgetOf(form.chkSound))->checkState(), Qt::Checked);

  events.clear();
  // A disabled button gets no handler calls at all, not even MouseDown.
  form.cmdGo.Enabled = false;
  DoEvents();
  Press(WidgetOf(form.cmdGo), Qt::LeftButton);
  EXPECT_TRUE(events.empty());
}

TEST_F(FormRendererTest, GridShowsTheHeaderAndAddedRows) {
  // Index 1 inserts before Ann, so grid row 1 is Bob and row 2 is Ann. The model leaves out the
  // header row, so model row 0 holds Bob and model row 1 holds Ann's "100".
  form.flxResults.AddItem("1\tAnn\t100");
  form.flxResults.AddItem("2\tBob\t250", 1);
  DoEvents();
  auto* table = static_cast<QTableView*>(WidgetOf(form.flxResults));
  const QAbstractItemModel& cells = *table->model();
  ASSERT_EQ(cells.rowCount(), 2);
  EXPECT_EQ(cells.headerData(1, Qt::Horizontal).toString(), "Winner     ");
  EXPECT_EQ(cells.index(0, 1).data().toString(), "Bob");
  EXPECT_EQ(cells.index(1, 2).data().toString(), "100");
  // Column widths on the view come from the grid's ColWidth, not from Qt's own sizing.
  EXPECT_EQ(table->columnWidth(0), form.flxResults.ColWidth(0));
}

TEST_F(FormRendererTest, ModalFormWaitsUntilHiddenByAQueuedAnswer) {
  DemoForm dialog;
  bool modalWhileShown = false;
  dialog.cmdGo.Click = [&] {
    QWidget* window = FormRenderer::Instance().WindowFor(dialog);
    modalWhileShown = window && window->isVisible() && window->isModal();
    dialog.Hide();
  };
  // The zero-delay timer runs inside the event loop that Show(vbModal) enters. The click therefore
  // happens while the dialog is modal, and its Hide lets Show return.
  QTimer::singleShot(0, [&] { Press(WidgetOf(dialog.cmdGo), Qt::LeftButton); });
  dialog.Show(vbModal);
  EXPECT_TRUE(modalWhileShown);
  // The model's Visible is already false when Show returns. The window is checked as hidden only
  // after a further DoEvents.
  EXPECT_FALSE(dialog.Visible());
  DoEvents();
  EXPECT_FALSE(FormRenderer::Instance().WindowFor(dialog)->isVisible());
  dialog.Unload();
}

// FireTimer returns whether a tick was delivered. With no interval, or with the timer disabled, it
// returns false and the handler is not called. The 60000 interval keeps the timer from firing on
// its own during the test.
TEST_F(FormRendererTest, TimersTickWhileEnabledWithAnInterval) {
  int ticks = 0;
  form.timerTick.Timer = [&] { ++ticks; };
  auto& renderer = FormRenderer::Instance();
  EXPECT_FALSE(renderer.FireTimer(form.timerTick));
  form.timerTick.Interval = 60000;
  DoEvents();
  EXPECT_TRUE(renderer.FireTimer(form.timerTick));
  EXPECT_EQ(ticks, 1);
  form.timerTick.Enabled = false;
  DoEvents();
  EXPECT_FALSE(renderer.FireTimer(form.timerTick));
  EXPECT_EQ(ticks, 1);
}

// With KeyPreview set, F3 reaches the form's KeyDown before the text box's, and both handlers see
// it as key code 114.
TEST_F(FormRendererTest, KeyPreviewGivesTheFormF3BeforeTheControl) {
  std::vector<std::string> seen;
  form.Form_KeyDown = [&](int32_t& key, int32_t) { seen.push_back("form " + std::to_string(key)); };
  form.txtAmount.KeyDown = [&](int32_t& key, int32_t) {
    seen.push_back("box " + std::to_string(key));
  };
  QWidget* box = WidgetOf(form.txtAmount);
  FormRenderer::Instance().WindowFor(form)->activateWindow();
  form.txtAmount.SetFocus();
  DoEvents();
  ASSERT_EQ(QApplication::focusWidget(), box);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
  QApplication::sendEvent(box, &press);
  EXPECT_EQ(seen, (std::vector<std::string>{"form 114", "box 114"}));
}

// Closing the window calls QueryUnload with vbFormControlMenu. Setting cancel keeps the form
// loaded and its window visible. The second, uncancelled close unloads the form, and WindowFor
// then returns nullptr.
TEST_F(FormRendererTest, ClosingTheWindowAsksQueryUnloadWhichMayCancel) {
  std::vector<int32_t> modes;
  bool cancel = true;
  form.Form_QueryUnload = [&](bool& c, int32_t mode) {
    modes.push_back(mode);
    c = cancel;
  };
  FormRenderer::Instance().WindowFor(form)->close();
  DoEvents();
  EXPECT_TRUE(form.Loaded());
  EXPECT_TRUE(FormRenderer::Instance().WindowFor(form)->isVisible());
  cancel = false;
  FormRenderer::Instance().WindowFor(form)->close();
  DoEvents();
  EXPECT_FALSE(form.Loaded());
  EXPECT_EQ(FormRenderer::Instance().WindowFor(form), nullptr);
  EXPECT_EQ(modes, (std::vector<int32_t>{vbFormControlMenu, vbFormControlMenu}));
}

TEST_F(FormRendererTest, TheWindowIconAndImageSizesComeFromThePictures) {
  // The provider answers by key. Unknown keys give a null pixmap, which is left unfilled.
  AddPictureProvider([](const std::string& key) {
    QPixmap pixmap;
    if (key == "Icon") pixmap = QPixmap(16, 16);
    if (key == "Card") pixmap = QPixmap(30, 40);
    if (!pixmap.isNull()) pixmap.fill(Qt::red);
    return pixmap;
  });
  FormWindow* window = FormRenderer::Instance().WindowFor(form);
  form.Icon = "Icon";
  // Setting Picture resizes the Image model to the pixmap's 30 by 40 at once, before any DoEvents.
  // Its Left and Top of 200 and 140 stay as they were.
  form.imgCard.Picture = "Card";
  EXPECT_EQ(form.imgCard.Width, 30);
  EXPECT_EQ(form.imgCard.Height, 40);
  DoEvents();
  EXPECT_EQ(window->windowIcon().availableSizes(), QList<QSize>{QSize(16, 16)});
  EXPECT_EQ(WidgetOf(form.imgCard)->geometry(), QRect(200, 140, 30, 40));
  form.Icon.clear();
  DoEvents();
  // Clearing the Icon key must clear the window icon rather than keep the old one.
  EXPECT_TRUE(window->windowIcon().isNull());
}

TEST_F(FormRendererTest, AutosizedLabelsAndGridHeadersAreMeasuredInTheirFonts) {
  // Widths are rounded up to whole pixels, matching how the model sizes autosized labels and
  // columns.
  auto advance = [](const FontSpec& font, const QString& text) {
    return static_cast<int32_t>(std::ceil(QFontMetricsF(ToQFont(font)).horizontalAdvance(text)));
  };
  form.lblPot.Font.Size = 12;
  form.lblPot.Font.Bold = true;
  form.lblPot.Caption = "Pot: $1,500";
  EXPECT_EQ(form.lblPot.Width, advance(form.lblPot.Font, "Pot: $1,500"));
  EXPECT_GE(form.lblPot.Height, QFontMetricsF(ToQFont(form.lblPot.Font)).height());
  DoEvents();
  EXPECT_EQ(WidgetOf(form.lblPot)->size(), QSize(form.lblPot.Width, form.lblPot.Height));

  Grid& grid = form.flxResults;
  grid.SetFormatString("^Winning hand      |<Pot");
  // A column's width is its header text's advance plus 6, with trailing spaces counted. The GT
  // check fails if the padding were trimmed before measuring.
  EXPECT_EQ(grid.ColWidth(0), advance(grid.Font, "Winning hand      ") + 6);
  EXPECT_GT(grid.ColWidth(0), advance(grid.Font, "Winning hand") + 6);
  DoEvents();
  auto* table = static_cast<QTableView*>(WidgetOf(grid));
  EXPECT_EQ(table->model()->headerData(0, Qt::Horizontal).toString(), "Winning hand      ");
  EXPECT_EQ(table->columnWidth(0), grid.ColWidth(0));
}

TEST_F(FormRendererTest, ClassicFacesMapToInstalledFacesSizedAt96PixelsPerInch) {
  struct Case {
    const char* classic;
    double points;
    const char* family;
    int pixels;
  };
  // Pixel sizes are points times 96/72, rounded to the nearest pixel: 8 gives 10.67, so 11, and 14
  // gives 18.67, so 19. Face lookup ignores case ("courier new"), and unlisted faces such as Comic
  // Sans MS fall back to Liberation Sans.
  const Case cases[] = {
      {"MS Sans Serif", 8, "Liberation Sans", 11}, {"MS Sans Serif", 8.25, "Liberation Sans", 11},
      {"Tahoma", 9.75, "Liberation Sans", 13},     {"Arial", 12, "Liberation Sans", 16},
      {"Small Fonts", 6.75, "Liberation Sans", 9}, {"Times New Roman", 14, "Liberation Serif", 19},
      {"Courier New", 10, "Liberation Mono", 13},  {"Comic Sans MS", 18, "Liberation Sans", 24},
      {"courier new", 8, "Liberation Mono", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.classic);
    FontSpec spec;
    spec.Name = c.classic;
    spec.Size = c.points;
    spec.Bold = true;
    const QFont font = ToQFont(spec);
    EXPECT_EQ(QFontInfo(font).family(), c.family);
    EXPECT_EQ(font.pixelSize(), c.pixels);
    EXPECT_TRUE(font.bold());
  }
  // A FontSpec with no name set must measure narrower than the same spec named Arial.
  FontSpec dialog, arial;
  arial.Name = "Arial";
  const QString text = "Starting chipstacks:";
  EXPECT_LT(QFontMetricsF(ToQFont(dialog)).horizontalAdvance(text),
            QFontMetricsF(ToQFont(arial)).horizontalAdvance(text));
}

// Rows of the widget's inside (past a bevel of `inset` pixels) that hold dark text pixels, as
// bands: one entry per run of such rows. `spill` tells whether ink touches the inside's edges.
std::vector<int> InkBands(QWidget* widget, int inset, bool* spill) {
  // Dark pixels inside the bevel are found in a grab of the widget, and each run of such rows is
  // counted as one band.
  const QImage image = widget->grab().toImage();
  std::vector<int> bands;
  bool previous = false;
  *spill = false;
  for (int y = inset; y < image.height() - inset; ++y) {
    bool ink = false;
    for (int x = inset; x < image.width() - inset; ++x) {
      // A pixel with lightness under 100 counts as ink.
      if (image.pixelColor(x, y).lightness() >= 100) continue;
      ink = true;
      // The first or last column of the inside, x == inset or width - inset - 1, marks the text as
      // running into the bevel.
      if (x == inset || x == image.width() - inset - 1) *spill = true;
    }
    // A band starts at an ink row that follows a row with no ink. So "Exit" gives one band, and
    // "&Exit" gives two: the text line and its underline below it.
    if (ink && !previous) bands.push_back(y);
    previous = ink;
  }
  return bands;
}

TEST_F(FormRendererTest, ButtonCaptionsTooLongForOneLineBreakBetweenWords) {
  struct Case {
    const char* caption;
    size_t bands;  // lines of text, and the access key's underline below its line
  };
  const Case cases[] = {
      {"Resume Saved Game", 2}, {"Create New Structure", 2}, {"Exit", 1}, {"&Exit", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    // At 76 by 36 the longer captions must wrap to two lines between words, with no ink reaching
    // the edges of the 3-pixel-inset area.
    form.cmdGo.Move(20, 150, 76, 36);
    form.cmdGo.Caption = c.caption;
    DoEvents();
    bool spill = false;
    EXPECT_EQ(InkBands(WidgetOf(form.cmdGo), 3, &spill).size(), c.bands);
    EXPECT_FALSE(spill);
  }
  // The last caption, "&Exit", must also set Alt+E as the button's shortcut.
  EXPECT_EQ(static_cast<QPushButton*>(WidgetOf(form.cmdGo))->shortcut(),
            QKeySequence(Qt::ALT | Qt::Key_E));
}

TEST_F(FormRendererTest, CheckBoxAndOptionCaptionsFitTheWidthsTheyWereDesignedFor) {
  struct Case {
    const char* caption;
    int32_t width;
  };
  const Case cases[] = {{"Always display AI personalities", 170},
                        {"Advise when empty seats filled", 175},
                        {"Turbo blinds (50% faster)", 140},
                        {"Activate Office Magician", 140}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    form.chkSound.Move(20, 60, c.width, 16);
    form.chkSound.Caption = c.caption;
    DoEvents();
    auto* box = static_cast<QCheckBox*>(WidgetOf(form.chkSound));
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    // The text's rounded-up advance must fit the style's contents rectangle, the area right of the
    // indicator, at the width each caption was laid out for.
    const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    EXPECT_LE(std::ceil(QFontMetricsF(box->font()).horizontalAdvance(box->text())), room.width());
  }
}

// The top edge of the outline, one character per pixel: '#' where the border colour shows.
QString TopEdge(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  QString edge;
  // Row 0 is scanned, skipping 2 pixels at each end.
  for (int x = 2; x < image.width() - 2; ++x) {
    const QColor pixel = image.pixelColor(x, 0);
    edge += pixel.red() > 200 && pixel.green() < 80 ? u'#' : u'.';
  }
  return edge;
}

TEST_F(FormRendererTest, ShapeOutlinesDrawEveryBorderStyle) {
  enum Line { None, Solid, Broken };
  struct Case {
    int32_t style;
    int32_t width;
    Line line;
  };
  // Transparent draws nothing, and both solid styles draw an unbroken edge. The four dash styles
  // at width 1 draw broken lines. A dash at width 2 must come out solid.
  const Case cases[] = {
      {vbBSTransparent, 1, None},  {vbBSSolid, 1, Solid}, {vbBSInsideSolid, 1, Solid},
      {vbBSDash, 1, Broken},       {vbBSDot, 1, Broken},  {vbBSDashDot, 1, Broken},
      {vbBSDashDotDot, 1, Broken}, {vbBSDash, 2, Solid},
  };
  std::set<QString> brokenPatterns;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    form.shpLine.BorderStyle = c.style;
    form.shpLine.BorderWidth = c.width;
    DoEvents();
    const QString edge = TopEdge(WidgetOf(form.shpLine));
    EXPECT_EQ(edge.count(u'#') == 0, c.line == None) << edge.toStdString();
    EXPECT_EQ(edge.count(u'.') == 0, c.line == Solid) << edge.toStdString();
    if (c.line == Broken) brokenPatterns.insert(edge);
  }
  // The four broken styles must each leave a different pattern on the edge.
  EXPECT_EQ(brokenPatterns.size(), 4u);
}

}  // namespace
}  // namespace velmora
