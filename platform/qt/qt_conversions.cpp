/*
 * Translates the forms' classic values into Qt's, and Qt input back into classic codes. Colours go
 * through a table of system colours read from the application palette, or are unpacked from their
 * low three bytes. Fonts go through a table of classic face names, and keys, modifiers and buttons
 * through switches, ranges and a lookup table. Each lookup scans its small table in order, and
 * unmatched input falls to a default: the palette's window colour, the plain sans face, the arrow
 * cursor or 0.
 */
#include "platform/qt/qt_conversions.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "platform/forms/caption_text.h"

namespace velmora {

namespace {

struct SystemColor {
  int32_t color;
  QPalette::ColorRole role;
};

// Only these eight system colours have roles; ToQColor gives any other system colour the palette's
// window colour.
constexpr SystemColor kSystemColors[] = {
    {vbButtonFace, QPalette::Button},          {vbButtonText, QPalette::ButtonText},
    {vbWindowBackground, QPalette::Base},      {vbWindowText, QPalette::Text},
    {vbHighlight, QPalette::Highlight},        {vbHighlightText, QPalette::HighlightedText},
    {vbInfoBackground, QPalette::ToolTipBase}, {vbInfoText, QPalette::ToolTipText},
};

struct KeyPair {
  int qt;
  int32_t vb;
};

// Both Return and the keypad's Enter give vbKeyReturn.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, vbKeyBack}, {Qt::Key_Tab, vbKeyTab},
    {Qt::Key_Return, vbKeyReturn},  {Qt::Key_Enter, vbKeyReturn},
    {Qt::Key_Shift, vbKeyShift},    {Qt::Key_Control, vbKeyControl},
    {Qt::Key_Alt, vbKeyMenu},       {Qt::Key_Pause, vbKeyPause},
    {Qt::Key_Escape, vbKeyEscape},  {Qt::Key_Space, vbKeySpace},
    {Qt::Key_PageUp, vbKeyPageUp},  {Qt::Key_PageDown, vbKeyPageDown},
    {Qt::Key_End, vbKeyEnd},        {Qt::Key_Home, vbKeyHome},
    {Qt::Key_Left, vbKeyLeft},      {Qt::Key_Up, vbKeyUp},
    {Qt::Key_Right, vbKeyRight},    {Qt::Key_Down, vbKeyDown},
    {Qt::Key_Insert, vbKeyInsert},  {Qt::Key_Delete, vbKeyDelete},
};

// The classic faces are not on this system: each maps to an installed face with the same
// character widths, so captions fit the room they were given. The classic dialog faces are
// narrower than Arial by about a twentieth; the Arial-wide face is drawn that much narrower.
struct Face {
  const char* classic;
  const char* screen;
  QFont::StyleHint kind;
  int stretch;  // percent of the screen face's width
};

constexpr int kDialogStretch = 95;

// The face FaceFor returns for unmatched names: Liberation Sans at its natural width.
constexpr Face kSans{"", "Liberation Sans", QFont::SansSerif, QFont::Unstretched};

// Names are matched against the classic name without regard to case; the dialog faces are drawn at
// kDialogStretch, 95% of the width.
constexpr Face kFaces[] = {
    {"MS Sans Serif", "Liberation Sans", QFont::SansSerif, kDialogStretch},
    {"Microsoft Sans Serif", "Liberation Sans", QFont::SansSerif, kDialogStretch},
    {"MS Shell Dlg", "Liberation Sans", QFont::SansSerif, kDialogStretch},
    {"Tahoma", "Liberation Sans", QFont::SansSerif, kDialogStretch},
    {"Small Fonts", "Liberation Sans", QFont::SansSerif, kDialogStretch},
    {"Arial", "Liberation Sans", QFont::SansSerif, QFont::Unstretched},
    {"Verdana", "Liberation Sans", QFont::SansSerif, QFont::Unstretched},
    {"Times New Roman", "Liberation Serif", QFont::Serif, QFont::Unstretched},
    {"MS Serif", "Liberation Serif", QFont::Serif, QFont::Unstretched},
    {"Courier New", "Liberation Mono", QFont::Monospace, QFont::Unstretched},
    {"Courier", "Liberation Mono", QFont::Monospace, QFont::Unstretched},
};

// Unknown names get the plain sans face.
const Face& FaceFor(const std::string& classicName) {
  const QString name = QString::fromStdString(classicName);
  for (const Face& face : kFaces) {
    if (name.compare(QLatin1String(face.classic), Qt::CaseInsensitive) == 0) return face;
  }
  return kSans;
}

}  // namespace

// A non-system colour keeps red in its lowest byte, green in the next and blue in the third, so
// 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF. The top byte is ignored.
QColor ToQColor(int32_t color) {
  if (IsSystemColor(color)) {
    const QPalette palette = QApplication::palette();
    for (const SystemColor& system : kSystemColors) {
      if (system.color == color) return palette.color(system.role);
    }
    return palette.color(QPalette::Window);
  }
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QFont ToQFont(const FontSpec& spec) {
  const Face& face = FaceFor(spec.Name);
  QFont font(QLatin1String(face.screen));
  font.setStyleHint(face.kind);
  font.setStretch(face.stretch);
  // Points at 96 pixels per inch, as the forms were laid out, whatever the screen reports.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(spec.Size * 96 / 72))));
  font.setBold(spec.Bold);
  font.setItalic(spec.Italic);
  font.setUnderline(spec.Underline);
  font.setStrikeOut(spec.Strikethrough);
  return font;
}

Qt::CursorShape ToCursorShape(int32_t mousePointer) {
  switch (mousePointer) {
    case vbCrosshair:
      return Qt::CrossCursor;
    case vbIbeam:
      return Qt::IBeamCursor;
    case vbHourglass:
      return Qt::WaitCursor;
    case vbArrowHourglass:
      return Qt::BusyCursor;
    case vbArrowQuestion:
      return Qt::WhatsThisCursor;
    case vbNoDrop:
      return Qt::ForbiddenCursor;
    case vbSizeAll:
      return Qt::SizeAllCursor;
    // vbCustom maps to the pointing hand; every pointer not listed gets the arrow.
    case vbCustom:
      return Qt::PointingHandCursor;
    default:
      return Qt::ArrowCursor;
  }
}

int32_t VbKeyCode(int qtKey) {
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
    return qtKey;  // both use the upper-case letters' and the digits' codes
  }
  // F1 to F12 map in order from vbKeyF1, so F5 gives vbKeyF1 + 4. Later function keys fall through
  // to the table and, not found there, give 0.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return vbKeyF1 + (qtKey - Qt::Key_F1);
  for (const KeyPair& pair : kKeys) {
    if (pair.qt == qtKey) return pair.vb;
  }
  return 0;
}

// Each modifier adds its own bit, so Shift with Ctrl gives vbShiftMask | vbCtrlMask; other
// modifiers such as Meta are dropped.
int32_t VbShiftMask(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? vbShiftMask : 0) |
         (modifiers & Qt::ControlModifier ? vbCtrlMask : 0) |
         (modifiers & Qt::AltModifier ? vbAltMask : 0);
}

// Maps a single button to its classic code; buttons other than left, right and middle give 0.
int32_t VbButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return vbLeftButton;
    case Qt::RightButton:
      return vbRightButton;
    case Qt::MiddleButton:
      return vbMiddleButton;
    default:
      return 0;
  }
}

// Returns the held buttons as a mask, so left and right together give vbLeftButton |
// vbRightButton.
int32_t VbButtons(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? vbLeftButton : 0) |
         (buttons & Qt::RightButton ? vbRightButton : 0) |
         (buttons & Qt::MiddleButton ? vbMiddleButton : 0);
}

QString DisplayText(const std::string& text) {
  return QString::fromStdString(ShownLines(text));
}

QString LabelText(const std::string& caption, bool useMnemonic) {
  return QString::fromStdString(ShownCaption(caption, useMnemonic));
}

}  // namespace velmora
