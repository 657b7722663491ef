// Installs the Qt side of the runtime's seams: DoEvents and WaitUntil run the Qt event loop
// and keep every form's window in step; MsgBox, InputBox and Beep use Qt dialogs. Call once
// the QApplication exists.
#pragma once

namespace velmora {

void InstallQtSeams();

}  // namespace velmora
