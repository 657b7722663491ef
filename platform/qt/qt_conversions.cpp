#include "platform/qt/qt_conversions.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>

#include "platform/forms/caption_text.h"

namespace velmora {

namespace {

struct SystemColor {
  int32_t color;
  QPalette::ColorRole role;
};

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

}  // namespace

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
  // The classic default face is not on this system; the general sans face stands in.
  QFont font = spec.Name == "MS Sans Serif" ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
                                            : QFont(QString::fromStdString(spec.Name));
  if (spec.Size > 0) font.setPointSizeF(spec.Size);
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
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return vbKeyF1 + (qtKey - Qt::Key_F1);
  for (const KeyPair& pair : kKeys) {
    if (pair.qt == qtKey) return pair.vb;
  }
  return 0;
}

int32_t VbShiftMask(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? vbShiftMask : 0) |
         (modifiers & Qt::ControlModifier ? vbCtrlMask : 0) |
         (modifiers & Qt::AltModifier ? vbAltMask : 0);
}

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
