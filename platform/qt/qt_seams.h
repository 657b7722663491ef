// Installs the Qt side of the runtime's seams: DoEvents and WaitUntil run the Qt event loop
// and keep every form's window in step; MsgBox, InputBox and Beep use Qt dialogs; pictures
// have their pixmaps' sizes and texts are measured in their fonts. Call once the
// QApplication exists, before form code assigns pictures or captions it reads sizes back from.
#pragma once

namespace velmora {

void InstallQtSeams();

}  // namespace velmora
