/*
 * Builds and updates the Qt widgets that show each form control. MakeControlView picks a
 * ControlView subclass by the control's kind. Its constructor creates the widget, connects the
 * widget's signals to the model through the handle's Deliver, and watches the widget's input.
 * Apply runs at every sync and copies the model's properties onto the widget. Each view keeps the
 * last applied values in optionals and, through Changed, calls a Qt setter only when a value
 * differs. Signals are blocked while Apply writes, so the model's own values do not come back as
 * user edits.
 */
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/qt/changed.h"
#include "platform/qt/form_window.h"
#include "platform/qt/grid_view.h"
#include "platform/qt/picture_provider.h"
#include "platform/qt/qt_conversions.h"

namespace velmora {

namespace {

// Relative luminance of a colour, the measure of how light it looks.
double Luminance(const QColor& color) {
  // This is the sRGB transfer curve: each channel in 0..1 is linearised before weighting, so a
  // channel of 0.5 becomes about 0.214.
  const auto channel = [](double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  // These are the weights of the three linear channels: white gives 1 and black gives 0.
  return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
         0.0722 * channel(color.blueF());
}

// The greyed caption of a disabled control: a neutral grey whose contrast with the back
// colour is the square root of the enabled caption's, so it reads as disabled, and still
// reads, on any back colour.
QColor GreyedColor(const QColor& fore, const QColor& back) {
  // Contrast is (L1 + 0.05) / (L2 + 0.05). Taking the geometric mean of the two offset luminances
  // gives a grey whose contrast with the back colour is the square root of the caption's. For
  // black on white: sqrt(0.05 * 1.05) - 0.05 ≈ 0.179, which has contrast 4.58 against white, the
  // square root of 21.
  const double luminance = std::sqrt((Luminance(fore) + 0.05) * (Luminance(back) + 0.05)) - 0.05;
  // Keeps rounding error inside the curve's 0..1 domain.
  const double c = std::clamp(luminance, 0.0, 1.0);
  // Inverts the transfer curve to get the grey's channel level: luminance 0.179 gives about 0.46.
  const double level = c <= 0.03928 / 12.92 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
  return QColor::fromRgbF(static_cast<float>(level), static_cast<float>(level),
                          static_cast<float>(level));
}

// Colours through the palette: cheap for hundreds of widgets, unlike style sheets. The same
// colours serve every state, so a control inside a disabled container keeps its look; only
// a control disabled itself greys its caption.
void ApplyColors(QWidget* widget, int32_t fore, int32_t back, bool opaque, bool enabled) {
  QPalette palette = widget->palette();
  const QColor backColor = ToQColor(back);
  const QColor foreColor = enabled ? ToQColor(fore) : GreyedColor(ToQColor(fore), backColor);
  // The fore colour goes to all three text roles and the back colour to the three background
  // roles, so one pair serves labels, buttons and edit fields.
  for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
    palette.setColor(role, foreColor);
  }
  for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) {
    palette.setColor(role, backColor);
  }
  widget->setPalette(palette);
  // Only opaque controls fill their background; a transparent one leaves its parent showing
  // through.
  widget->setAutoFillBackground(opaque);
}

// Only the horizontal part varies. Any value other than right or centre aligns left, and TextView
// masks out the AlignTop.
Qt::Alignment TextAlignment(int32_t alignment) {
  switch (alignment) {
    case vbRightJustify:
      return Qt::AlignRight | Qt::AlignTop;
    case vbCenter:
      return Qt::AlignHCenter | Qt::AlignTop;
    default:
      return Qt::AlignLeft | Qt::AlignTop;
  }
}

// ---- Labels and buttons --------------------------------------------------------------------

class LabelView : public ControlView {
 public:
  LabelView(FormWindow& window, Label& label) : ControlView(window, label, new QLabel(&window)) {
    auto* widget = static_cast<QLabel*>(Widget());
    widget->setTextFormat(Qt::PlainText);
    WatchInput(widget);
  }

 private:
  void Apply(Control& control) override {
    auto& label = static_cast<Label&>(control);
    auto* widget = static_cast<QLabel*>(Widget());
    // The caption is compared as a plain string, and the widget's text is set again only when that
    // string differs.
    if (Changed(caption_, label.Caption.str()))
      widget->setText(LabelText(label.Caption, label.UseMnemonic));
    // A label with room for one line keeps its text on that line, cut at its width, rather
    // than breaking a long name onto a line nobody can see.
    const bool roomForLines = label.Height >= 2 * QFontMetrics(widget->font()).lineSpacing();
    if (Changed(wraps_, roomForLines)) widget->setWordWrap(roomForLines);
    if (Changed(alignment_, label.Alignment)) widget->setAlignment(TextAlignment(label.Alignment));
    if (Changed(border_, label.BorderStyle)) {
      widget->setFrameStyle(label.BorderStyle == vbFixedSingle ? QFrame::Box | QFrame::Plain
                                                               : QFrame::NoFrame);
    }
    // Colours, back style and enabled state are compared as one tuple, since ApplyColors needs all
    // of them together.
    if (Changed(colors_,
                std::tuple(label.ForeColor, label.BackColor, label.BackStyle, label.Enabled))) {
      ApplyColors(widget, label.ForeColor, label.BackColor, label.BackStyle == vbOpaque,
                  label.Enabled);
    }
  }
  std::optional<std::string> caption_;
  std::optional<bool> wraps_;
  std::optional<int32_t> alignment_, border_;
  std::optional<std::tuple<int32_t, int32_t, int32_t, bool>> colors_;
};

// A caption too long for one line breaks between words and stays centred, as classic buttons
// show it; the access key keeps its underline. A picture button draws as Qt lays it out.
class CaptionButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override {
    // A button with an icon takes Qt's own painting.
    if (!icon().isNull()) {
      QPushButton::paintEvent(event);
      return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The bevel is drawn with empty text, so that drawItemText can then draw the caption wrapped.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    QRect room = rect().adjusted(kInset, kInset, -kInset, -kInset);
    // A pressed button shifts its caption one pixel right and down.
    if (isDown()) room.translate(1, 1);
    painter.drawItemText(room, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                         isEnabled(), text(), QPalette::ButtonText);
  }

 private:
  static constexpr int kInset = 3;  // the bevel's width
};

class ButtonView : public ControlView {
 public:
  ButtonView(FormWindow& window, CommandButton& button)
      : ControlView(window, button, new CaptionButton(&window)) {
    auto* widget = static_cast<QPushButton*>(Widget());
    // Turns off Qt's auto-default, so a focused button does not become the dialog's default push
    // button.
    widget->setAutoDefault(false);
    // The widget is the connection's context, so the connection ends with the widget.
    QObject::connect(widget, &QPushButton::clicked, widget,
                     [h = Handle()] { h.Deliver([](Control& c) { c.RaiseClick(); }); });
    WatchInput(widget);
  }

 private:
  void Apply(Control& control) override {
    auto& button = static_cast<CommandButton&>(control);
    auto* widget = static_cast<QPushButton*>(Widget());
    if (Changed(caption_, button.Caption)) widget->setText(DisplayText(button.Caption));
    // Only Style 1 shows a picture; any other style compares as an empty key, so leaving Style 1
    // counts as a change.
    if (Changed(picture_, button.Style == 1 ? button.Picture : std::string())) {
      const QPixmap pixmap = PictureForKey(*picture_);
      widget->setIcon(QIcon(pixmap));
      widget->setIconSize(pixmap.size());
    }
    // When both colours are system colours, the palette is not written and the widget keeps its
    // native look.
    if (Changed(colors_, std::tuple(button.ForeColor, button.BackColor, button.Enabled)) &&
        !(IsSystemColor(button.ForeColor) && IsSystemColor(button.BackColor))) {
      ApplyColors(widget, button.ForeColor, button.BackColor, false, button.Enabled);
    }
  }
  std::optional<std::string> caption_, picture_;
  std::optional<std::tuple<int32_t, int32_t, bool>> colors_;
};

// A check box or option button whose caption is longer than its width breaks it between
// words when it has the height for more lines, as classic ones do, beside its indicator
// centred on the left; with room for one line it keeps that line.
template <class Base, QStyle::ControlElement kControl, QStyle::SubElement kContents>
class WrappingChoice : public Base {
 public:
  using Base::Base;

 protected:
  void paintEvent(QPaintEvent* event) override {
    // Without room for two lines, or when the caption fits, Qt paints the control as usual.
    if (!Wraps()) {
      Base::paintEvent(event);
      return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    this->initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(kControl, option);  // the indicator alone
    painter.drawItemText(ContentsRect(),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                         this->palette(), this->isEnabled(), caption, QPalette::WindowText);
  }
  // The whole control takes the click, second line included.
  bool hitButton(const QPoint& pos) const override {
    return Wraps() ? this->rect().contains(pos) : Base::hitButton(pos);
  }

 private:
  QRect ContentsRect() const {
    QStyleOptionButton option;
    this->initStyleOption(&option);
    return this->style()->subElementRect(kContents, &option, this);
  }
  bool Wraps() const {
    const QFontMetrics metrics(this->font());
    // Wrapping needs both conditions: the height for two lines and a caption wider than the
    // contents rectangle.
    return this->height() >= 2 * metrics.lineSpacing() &&
           metrics.horizontalAdvance(this->text()) > ContentsRect().width();
  }
};

using WrappingCheckBox =
    WrappingChoice<QCheckBox, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents>;
using WrappingOption =
    WrappingChoice<QRadioButton, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents>;

class CheckView : public ControlView {
 public:
  CheckView(FormWindow& window, CheckBox& box)
      : ControlView(window, box, new WrappingCheckBox(&window)) {
    auto* widget = static_cast<QCheckBox*>(Widget());
    // The model toggles its own value rather than taking Qt's new state, so a grayed box becomes
    // checked, the same as with Click.
    QObject::connect(widget, &QCheckBox::clicked, widget, [h = Handle()] {
      h.Deliver([](Control& c) {
        auto& box = static_cast<CheckBox&>(c);
        box.SetValue(box.Value() == vbChecked ? vbUnchecked : vbChecked);
      });
    });
    WatchInput(widget);
  }

 private:
  void Apply(Control& control) override {
    auto& box = static_cast<CheckBox&>(control);
    auto* widget = static_cast<QCheckBox*>(Widget());
    if (Changed(caption_, box.Caption)) widget->setText(DisplayText(box.Caption));
    // Blocks the widget's signals while the state is written, so the model's value is not
    // delivered back as a click.
    const QSignalBlocker block(widget);
    // Setting the same state repaints the box; a sync runs at every event.
    if (Changed(value_, box.Value()) || widget->checkState() != CheckStateOf(box.Value())) {
      // Tristate is on only while the value is vbGrayed, so a click never cycles into the partial
      // state.
      widget->setTristate(box.Value() == vbGrayed);
      widget->setCheckState(CheckStateOf(box.Value()));
    }
    if (Changed(colors_, std::tuple(box.ForeColor, box.BackColor, box.Enabled))) {
      ApplyColors(widget, box.ForeColor, box.BackColor, true, box.Enabled);
    }
  }
  static Qt::CheckState CheckStateOf(int32_t value) {
    return value == vbChecked  ? Qt::Checked
           : value == vbGrayed ? Qt::PartiallyChecked
                               : Qt::Unchecked;
  }
  std::optional<std::string> caption_;
  std::optional<int32_t> value_;
  std::optional<std::tuple<int32_t, int32_t, bool>> colors_;
};

class OptionView : public ControlView {
 public:
  OptionView(FormWindow& window, OptionButton& option)
      : ControlView(window, option, new WrappingOption(&window)) {
    auto* widget = static_cast<QRadioButton*>(Widget());
    widget->setAutoExclusive(false);  // the model keeps each container's group exclusive
    QObject::connect(widget, &QRadioButton::clicked, widget, [h = Handle()] {
      // A click only ever sets the value true, even on an option that is already selected.
      h.Deliver([](Control& c) { static_cast<OptionButton&>(c).SetValue(true); });
    });
    WatchInput(widget);
  }

 private:
  void Apply(Control& control) override {
    auto& option = static_cast<OptionButton&>(control);
    auto* widget = static_cast<QRadioButton*>(Widget());
    if (Changed(caption_, option.Caption)) widget->setText(DisplayText(option.Caption));
    const QSignalBlocker block(widget);
    // The checked state is written at every sync, under the blocker, with no change test.
    widget->setChecked(option.Value());
    if (Changed(colors_, std::tuple(option.ForeColor, option.BackColor, option.Enabled))) {
      ApplyColors(widget, option.ForeColor, option.BackColor, true, option.Enabled);
    }
  }
  std::optional<std::string> caption_;
  std::optional<std::tuple<int32_t, int32_t, bool>> colors_;
};

// ---- Text and lists ------------------------------------------------------------------------

class TextView : public ControlView {
 public:
  // The widget kind is fixed here from MultiLine; multiLine_ keeps that first value for every
  // later Apply.
  TextView(FormWindow& window, TextBox& box)
      : ControlView(window, box,
                    box.MultiLine ? static_cast<QWidget*>(new QPlainTextEdit(&window))
                                  : static_cast<QWidget*>(new QLineEdit(&window))),
        multiLine_(box.MultiLine) {
    if (multiLine_) {
      auto* widget = static_cast<QPlainTextEdit*>(Widget());
      // textChanged also fires on setPlainText, which Apply runs under a QSignalBlocker.
      QObject::connect(widget, &QPlainTextEdit::textChanged, widget,
                       [h = Handle(), multiLine = multiLine_, widget] {
                         Edited(h, multiLine, widget->toPlainText(),
                                widget->textCursor().position());
                       });
      WatchInput(widget);
      WatchInput(widget->viewport());
    } else {
      auto* widget = static_cast<QLineEdit*>(Widget());
      // textEdited fires only on user edits, not on setText, so Apply's writes do not come back.
      QObject::connect(widget, &QLineEdit::textEdited, widget,
                       [h = Handle(), multiLine = multiLine_, widget](const QString& text) {
                         Edited(h, multiLine, text, widget->cursorPosition());
                       });
      WatchInput(widget);
    }
  }

 private:
  static void Edited(const ControlHandle& h, bool multiLine, const QString& text, int cursor) {
    std::string value = text.toStdString();
    // Qt separates lines with \n and the model uses \r\n, so "a\nb" arrives in the model as
    // "a\r\nb".
    if (multiLine) value = QString(text).replace(u'\n', QLatin1String("\r\n")).toStdString();
    // Text and SelStart are set before Change is raised, so a Change handler sees both.
    h.Deliver([value, cursor](Control& c) {
      auto& box = static_cast<TextBox&>(c);
      box.Text = value;
      box.SelStart = cursor;
      box.RaiseChange();
    });
  }
  void Apply(Control& control) override {
    auto& box = static_cast<TextBox&>(control);
    const QString text = DisplayText(box.Text);
    // Each setting is applied only when it changes: Qt's setters reset the caret and the
    // selection or repaint even when the value is the same, and a sync runs at every event.
    if (multiLine_) {
      auto* widget = static_cast<QPlainTextEdit*>(Widget());
      const QSignalBlocker block(widget);
      // Compared with the widget's current text rather than a cache, so text the user just typed
      // is not set again, which would move the caret.
      if (widget->toPlainText() != text) widget->setPlainText(text);
      if (Changed(locked_, box.Locked)) widget->setReadOnly(box.Locked);
      if (Changed(scrollBars_, box.ScrollBars)) {
        widget->setVerticalScrollBarPolicy(box.ScrollBars & vbVertical ? Qt::ScrollBarAsNeeded
                                                                       : Qt::ScrollBarAlwaysOff);
      }
      if (Changed(selStart_, box.SelStart)) {
        QTextCursor cursor = widget->textCursor();
        // SelStart is clamped to 0..length, so 50 on a 10-character text puts the caret at 10.
        cursor.setPosition(std::clamp<int>(box.SelStart, 0, static_cast<int>(text.size())));
        widget->setTextCursor(cursor);
        widget->ensureCursorVisible();
      }
    } else {
      auto* widget = static_cast<QLineEdit*>(Widget());
      const QSignalBlocker block(widget);
      if (widget->text() != text) widget->setText(text);
      if (Changed(locked_, box.Locked)) widget->setReadOnly(box.Locked);
      if (Changed(maxLength_, box.MaxLength)) {
        // A MaxLength of 0 or below means no limit here and becomes 32767 characters.
        widget->setMaxLength(box.MaxLength > 0 ? box.MaxLength : 32767);
      }
      // Only whether PasswordChar is empty matters; any character shows as Qt's own echo
      // character.
      if (Changed(password_, !box.PasswordChar.empty())) {
        widget->setEchoMode(*password_ ? QLineEdit::Password : QLineEdit::Normal);
      }
      if (Changed(alignment_, box.Alignment)) {
        // A single-line edit takes only the horizontal part of the alignment.
        widget->setAlignment(TextAlignment(box.Alignment) & Qt::AlignHorizontal_Mask);
      }
      if (Changed(selStart_, box.SelStart)) widget->setCursorPosition(box.SelStart);
    }
    if (Changed(colors_, std::tuple(box.ForeColor, box.BackColor, box.Enabled))) {
      ApplyColors(Widget(), box.ForeColor, box.BackColor, true, box.Enabled);
    }
  }
  bool multiLine_;
  std::optional<bool> locked_, password_;
  std::optional<int32_t> selStart_, maxLength_, alignment_, scrollBars_;
  std::optional<std::tuple<int32_t, int32_t, bool>> colors_;
};

QStringList Items(const std::vector<std::string>& list) {
  QStringList items;
  for (const auto& item : list) items << QString::fromStdString(item);
  return items;
}

class ComboView : public ControlView {
 public:
  ComboView(FormWindow& window, ComboBox& combo)
      : ControlView(window, combo, new QComboBox(&window)) {
    auto* widget = static_cast<QComboBox*>(Widget());
    // Only the dropdown-list style is read-only, and editability is fixed at construction.
    widget->setEditable(combo.Style != vbComboDropdownList);
    // activated fires only for user choices, so setCurrentIndex in Apply does not call
    // SetListIndex.
    QObject::connect(widget, &QComboBox::activated, widget, [h = Handle()](int index) {
      h.Deliver([index](Control& c) { static_cast<ComboBox&>(c).SetListIndex(index); });
    });
    // Only an editable combo has a line edit to connect and watch.
    if (widget->lineEdit()) {
      QObject::connect(widget->lineEdit(), &QLineEdit::textEdited, widget,
                       [h = Handle()](const QString& text) {
                         h.Deliver([text = text.toStdString()](Control& c) {
                           static_cast<ComboBox&>(c).Text = text;
                           c.RaiseChange();
                         });
                       });
      WatchInput(widget->lineEdit());
    }
    WatchInput(widget);
  }

 private:
  void Apply(Control& control) override {
    auto& combo = static_cast<ComboBox&>(control);
    auto* widget = static_cast<QComboBox*>(Widget());
    const QSignalBlocker block(widget);
    // Any change to the item vector rebuilds the whole list. The index is set afterwards because
    // clear resets it.
    if (Changed(items_, combo.List)) {
      widget->clear();
      widget->addItems(Items(combo.List));
    }
    // Selecting, even the same item again, rewrites the text part; with a typed text that is
    // no item, every sync would then change it twice and ask for a repaint.
    if (widget->currentIndex() != combo.ListIndex()) widget->setCurrentIndex(combo.ListIndex());
    if (widget->isEditable() && widget->currentText() != QString::fromStdString(combo.Text)) {
      widget->setEditText(QString::fromStdString(combo.Text));
    }
  }
  std::optional<std::vector<std::string>> items_;
};

class ListView : public ControlView {
 public:
  ListView(FormWindow& window, ListBox& list)
      : ControlView(window, list, new QListWidget(&window)) {
    auto* widget = static_cast<QListWidget*>(Widget());
    // currentRowChanged fires for keyboard moves as well as clicks, and also with -1 on clear,
    // which Apply's blocker suppresses.
    QObject::connect(widget, &QListWidget::currentRowChanged, widget, [h = Handle()](int row) {
      h.Deliver([row](Control& c) { static_cast<ListBox&>(c).SetListIndex(row); });
    });
    WatchInput(widget);
    WatchInput(widget->viewport());
  }

 private:
  void Apply(Control& control) override {
    auto& list = static_cast<ListBox&>(control);
    auto* widget = static_cast<QListWidget*>(Widget());
    const QSignalBlocker block(widget);
    if (Changed(items_, list.List)) {
      widget->clear();
      widget->addItems(Items(list.List));
    }
    // Set at every sync under the blocker; an index of -1 leaves no current row.
    widget->setCurrentRow(list.ListIndex());
    if (Changed(colors_, std::tuple(list.ForeColor, list.BackColor, list.Enabled))) {
      ApplyColors(widget, list.ForeColor, list.BackColor, true, list.Enabled);
    }
  }
  std::optional<std::vector<std::string>> items_;
  std::optional<std::tuple<int32_t, int32_t, bool>> colors_;
};

// ---- Frames and painted controls -----------------------------------------------------------

class FrameView : public ControlView {
 public:
  FrameView(FormWindow& window, Frame& frame) : ControlView(window, frame, new QGroupBox(&window)) {
    WatchInput(Widget());
  }

 private:
  void Apply(Control& control) override {
    auto& frame = static_cast<Frame&>(control);
    auto* widget = static_cast<QGroupBox*>(Widget());
    if (Changed(caption_, frame.Caption)) widget->setTitle(DisplayText(frame.Caption));
    // BorderStyle none shows the group box flat.
    if (Changed(border_, frame.BorderStyle)) widget->setFlat(frame.BorderStyle == vbBSNone);
    if (Changed(colors_, std::tuple(frame.ForeColor, frame.BackColor, frame.Enabled))) {
      ApplyColors(widget, frame.ForeColor, frame.BackColor, true, frame.Enabled);
    }
  }
  std::optional<std::string> caption_;
  std::optional<int32_t> border_;
  std::optional<std::tuple<int32_t, int32_t, bool>> colors_;
};

// Images, picture boxes and shapes draw themselves from a copy of their properties.
class Canvas : public QWidget {
 public:
  using QWidget::QWidget;
  struct Look {
    ControlKind kind = ControlKind::Image;
    std::string picture;
    bool stretch = false;
    bool opaque = false;
    int32_t backColor = 0;
    int32_t borderStyle = 0;
    int32_t shape = 0, fillColor = 0, fillStyle = 0, borderColor = 0, borderWidth = 1;
    // Defaulted equality lets CanvasView skip the repaint when no field changed.
    bool operator==(const Look&) const = default;
  };
  Look look;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (look.kind == ControlKind::Shape) {
      PaintShape(painter);
      return;
    }
    // Painting goes background, then picture, then border, so the border lies over the picture.
    if (look.opaque) painter.fillRect(rect(), ToQColor(look.backColor));
    const QPixmap pixmap = PictureForKey(look.picture);
    if (!pixmap.isNull()) {
      if (look.stretch) {
        painter.drawPixmap(rect(), pixmap);
      } else {
        // An unstretched picture is drawn at its own size from the top-left corner and clipped by
        // the widget.
        painter.drawPixmap(0, 0, pixmap);
      }
    }
    if (look.borderStyle == vbFixedSingle) {
      // A picture box draws its border in the palette's Dark colour, an image in plain black.
      painter.setPen(look.kind == ControlKind::PictureBox ? palette().color(QPalette::Dark)
                                                          : QColor(Qt::black));
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }

 private:
  void PaintShape(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    // A transparent border gives a pen of 0; any other style draws at least 1 px.
    const int pen = look.borderStyle == vbBSTransparent ? 0 : std::max(1, look.borderWidth);
    // The path is inset by half the pen so the stroke stays inside the widget: a 4 px pen insets 2
    // px on each side.
    QRectF box = QRectF(rect()).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0);
    const bool square = look.shape == vbShapeSquare || look.shape == vbShapeCircle ||
                        look.shape == vbShapeRoundedSquare;
    if (square) {
      // Square kinds take the shorter side and centre it: a 100x60 box gives a 60x60 square
      // starting 20 px in.
      const double side = std::min(box.width(), box.height());
      box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    }
    QPainterPath path;
    if (look.shape == vbShapeOval || look.shape == vbShapeCircle) {
      path.addEllipse(box);
    } else if (look.shape == vbShapeRoundedRectangle || look.shape == vbShapeRoundedSquare) {
      // The corner radius is a sixth of the shorter side, so 60 px gives 10.
      const double radius = std::min(box.width(), box.height()) / 6;
      path.addRoundedRect(box, radius, radius);
    } else {
      path.addRect(box);
    }
    // The back colour goes first, then a solid fill over it, then the outline.
    if (look.opaque) painter.fillPath(path, ToQColor(look.backColor));
    if (look.fillStyle == vbFSSolid) painter.fillPath(path, ToQColor(look.fillColor));
    if (pen > 0) painter.strokePath(path, QPen(ToQColor(look.borderColor), pen, LineStyle()));
  }
  // Broken lines only one pixel wide: the classic window system draws wider ones solid.
  Qt::PenStyle LineStyle() const {
    // Indexed by BorderStyle 0..6, with vbBSInsideSolid drawn solid; values outside that range are
    // clamped into it.
    static constexpr Qt::PenStyle kStyles[] = {Qt::NoPen,    Qt::SolidLine,   Qt::DashLine,
                                               Qt::DotLine,  Qt::DashDotLine, Qt::DashDotDotLine,
                                               Qt::SolidLine};
    const bool broken = look.borderStyle >= vbBSDash && look.borderStyle <= vbBSDashDotDot;
    return broken && look.borderWidth > 1 ? Qt::SolidLine
                                          : kStyles[std::clamp(look.borderStyle, 0, 6)];
  }
};

class CanvasView : public ControlView {
 public:
  CanvasView(FormWindow& window, Control& control)
      : ControlView(window, control, new Canvas(&window)) {
    if (control.Kind() == ControlKind::Shape) {
      Widget()->setAttribute(Qt::WA_TransparentForMouseEvents);  // shapes take no input
    } else {
      WatchInput(Widget());
    }
  }

 private:
  void Apply(Control& control) override {
    Canvas::Look look;
    look.kind = control.Kind();
    // Copies everything paintEvent needs into Look, so painting reads no model state.
    look.picture = control.Picture;
    look.stretch = control.Stretch;
    look.opaque = control.BackStyle == vbOpaque;
    look.backColor = control.BackColor;
    look.borderStyle = control.BorderStyle;
    if (control.Kind() == ControlKind::Shape) {
      const auto& shape = static_cast<const Shape&>(control);
      look.shape = shape.ShapeKind;
      look.fillColor = shape.FillColor;
      look.fillStyle = shape.FillStyle;
      look.borderColor = shape.BorderColor;
      look.borderWidth = shape.BorderWidth;
    }
    auto* canvas = static_cast<Canvas*>(Widget());
    // update() is called only when the copied look differs from the one already held.
    if (canvas->look == look) return;
    canvas->look = look;
    canvas->update();
  }
};

// ---- Bars, sliders and steppers ------------------------------------------------------------

class ProgressView : public ControlView {
 public:
  ProgressView(FormWindow& window, ProgressBar& bar)
      : ControlView(window, bar, new QProgressBar(&window)) {
    static_cast<QProgressBar*>(Widget())->setTextVisible(false);
    WatchInput(Widget());
  }

 private:
  void Apply(Control& control) override {
    auto& bar = static_cast<ProgressBar&>(control);
    auto* widget = static_cast<QProgressBar*>(Widget());
    const std::tuple<int, int, int> now(static_cast<int>(bar.Min), static_cast<int>(bar.Max),
                                        static_cast<int>(bar.Value));
    // Range and value are written together when any of the three changed.
    if (!Changed(state_, now)) return;
    widget->setRange(std::get<0>(now), std::get<1>(now));
    widget->setValue(std::get<2>(now));
  }
  std::optional<std::tuple<int, int, int>> state_;
};

class SliderView : public ControlView {
 public:
  SliderView(FormWindow& window, Slider& slider)
      : ControlView(window, slider, new QSlider(&window)) {
    auto* widget = static_cast<QSlider*>(Widget());
    // Without tracking, a drag sends sliderMoved (Scroll) for each move and valueChanged (Change)
    // once on release.
    widget->setTracking(false);
    widget->setTickPosition(QSlider::TicksBelow);
    QObject::connect(widget, &QSlider::sliderMoved, widget, [h = Handle()](int value) {
      h.Deliver([value](Control& c) {
        static_cast<Slider&>(c).Value = value;
        c.RaiseScroll();
      });
    });
    QObject::connect(widget, &QSlider::valueChanged, widget, [h = Handle()](int value) {
      h.Deliver([value](Control& c) {
        static_cast<Slider&>(c).Value = value;
        c.RaiseChange();
      });
    });
    WatchInput(widget);
  }

 private:
  void Apply(Control& control) override {
    auto& slider = static_cast<Slider&>(control);
    auto* widget = static_cast<QSlider*>(Widget());
    const QSignalBlocker block(widget);
    const std::tuple<bool, int32_t, int32_t, int32_t, int32_t, int32_t> scale(
        slider.Vertical, slider.Min, slider.Max, slider.SmallChange, slider.LargeChange,
        slider.TickFrequency);
    // The tick interval repaints the slider even when it is the same.
    if (Changed(scale_, scale)) {
      widget->setOrientation(slider.Vertical ? Qt::Vertical : Qt::Horizontal);
      widget->setRange(slider.Min, slider.Max);
      widget->setSingleStep(slider.SmallChange);
      widget->setPageStep(slider.LargeChange);
      widget->setTickInterval(slider.TickFrequency);
    }
    if (!widget->isSliderDown()) widget->setValue(slider.Value);
  }
  std::optional<std::tuple<bool, int32_t, int32_t, int32_t, int32_t, int32_t>> scale_;
};

class UpDownView : public ControlView {
 public:
  UpDownView(FormWindow& window, UpDown& upDown)
      : ControlView(window, upDown, new QWidget(&window)) {
    up_ = new QToolButton(Widget());
    down_ = new QToolButton(Widget());
    for (auto [button, up] : {std::pair(up_, true), std::pair(down_, false)}) {
      // Auto-repeat sends clicked repeatedly while an arrow is held.
      button->setAutoRepeat(true);
      // Each arrow calls StepUpDown with its direction, so clamping, wrapping and events match the
      // headless action.
      QObject::connect(button, &QToolButton::clicked, button, [h = Handle(), up = up] {
        h.Deliver([up](Control& c) { StepUpDown(static_cast<UpDown&>(c), up); });
      });
    }
  }

 private:
  void Apply(Control& control) override {
    auto& upDown = static_cast<UpDown&>(control);
    // Only a change of orientation rebuilds the layout; the buttons and their connections stay.
    if (!Changed(horizontal_, upDown.Horizontal)) return;
    // Deleting a layout leaves its widgets alive as children of Widget(), so the buttons can join
    // the new layout.
    delete Widget()->layout();
    QBoxLayout* layout = upDown.Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(Widget()))
                                           : static_cast<QBoxLayout*>(new QVBoxLayout(Widget()));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_->setArrowType(upDown.Horizontal ? Qt::RightArrow : Qt::UpArrow);
    down_->setArrowType(upDown.Horizontal ? Qt::LeftArrow : Qt::DownArrow);
    // Horizontal puts the left (down) arrow first, vertical puts the up arrow first.
    for (auto* button : {upDown.Horizontal ? down_ : up_, upDown.Horizontal ? up_ : down_}) {
      button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
      layout->addWidget(button);
    }
  }
  QToolButton* up_;
  QToolButton* down_;
  std::optional<bool> horizontal_;
};

}  // namespace

std::unique_ptr<ControlView> MakeControlView(FormWindow& window, Control& control) {
  switch (control.Kind()) {
    case ControlKind::Label:
      return std::make_unique<LabelView>(window, static_cast<Label&>(control));
    case ControlKind::CommandButton:
      return std::make_unique<ButtonView>(window, static_cast<CommandButton&>(control));
    case ControlKind::CheckBox:
      return std::make_unique<CheckView>(window, static_cast<CheckBox&>(control));
    case ControlKind::OptionButton:
      return std::make_unique<OptionView>(window, static_cast<OptionButton&>(control));
    case ControlKind::TextBox:
      return std::make_unique<TextView>(window, static_cast<TextBox&>(control));
    case ControlKind::ComboBox:
      return std::make_unique<ComboView>(window, static_cast<ComboBox&>(control));
    case ControlKind::ListBox:
      return std::make_unique<ListView>(window, static_cast<ListBox&>(control));
    case ControlKind::Frame:
      return std::make_unique<FrameView>(window, static_cast<Frame&>(control));
    case ControlKind::Image:
    case ControlKind::PictureBox:
    case ControlKind::Shape:
      return std::make_unique<CanvasView>(window, control);
    case ControlKind::Grid:
      // Grids get their own view, built by MakeGridView.
      return MakeGridView(window, static_cast<Grid&>(control));
    case ControlKind::ProgressBar:
      return std::make_unique<ProgressView>(window, static_cast<ProgressBar&>(control));
    case ControlKind::Slider:
      return std::make_unique<SliderView>(window, static_cast<Slider&>(control));
    case ControlKind::UpDown:
      return std::make_unique<UpDownView>(window, static_cast<UpDown&>(control));
    case ControlKind::Timer:
      return nullptr;  // driven by a QTimer of the window, no widget
  }
  // Reached only for a kind that the switch does not list; no view is made.
  return nullptr;
}

}  // namespace velmora
