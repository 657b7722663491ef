// Translations between the form models' classic values and Qt's: colours (system colours
// included), fonts, key codes, shift and button masks, and caption texts.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <Qt>
#include <cstdint>
#include <string>

#include "platform/forms/control.h"

namespace velmora {

QColor ToQColor(int32_t color);
// An installed face with the classic one's character widths (a plain sans for unknown names),
// sized in pixels (points at 96 per inch) so every platform lays text out alike.
QFont ToQFont(const FontSpec& font);
Qt::CursorShape ToCursorShape(int32_t mousePointer);
// The classic key code of a Qt key, 0 for keys that have none.
int32_t VbKeyCode(int qtKey);
int32_t VbShiftMask(Qt::KeyboardModifiers modifiers);
int32_t VbButton(Qt::MouseButton button);
int32_t VbButtons(Qt::MouseButtons buttons);
// CR LF and lone LF both end a line.
QString DisplayText(const std::string& text);
// A label's caption: "&&" shows one ampersand, a single "&" only marks the access key.
QString LabelText(const std::string& caption, bool useMnemonic);

}  // namespace velmora
