// What the window manager is told about a dialog: a message box, an input box or a form
// shown modally. It is a dialog of the window that opened it (kept over it, minimised with
// it), asks for its caption and close box only, and is wide enough to show its whole title.
#pragma once

#include <QString>
#include <Qt>

class QWidget;

namespace velmora {

inline constexpr Qt::WindowFlags kDialogWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The width a window needs for its whole title: the title in a window manager's bold face,
// with room beside it for the frame's icon and buttons.
int TitleBarWidth(const QString& title);

// The window a dialog opening now belongs to: the form window shown last that is still on
// the screen, else the active window; nullptr when there is none.
QWidget* DialogOwner();

// Makes `window` a dialog of `owner` before it is shown: the window manager learns whose
// dialog it is.
void SetDialogOwner(QWidget& window, QWidget* owner);

}  // namespace velmora
