// The history screen's window: opening it over the main screen, closing it, the hand archive
// button and the right-click help boxes.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

class HistoryForm;

// Shows the history screen modally; returns when it has been unloaded.
void ShowHistoryScreen();
// Makes the main screen's "View History" button open the history screen.
void InstallHistoryScreen();

void frmHistory_Form_Load();
void frmHistory_cmdExit_Click();
// Shows the hand archive browser modally over the history screen.
void frmHistory_cmdHandArchive_Click();

// Shows the help box at (left, top) with a text area `textHeight` high; hides it again.
void ShowHistoryHelpText(int32_t textHeight, int32_t left, int32_t top, const std::string& text);
void HideHistoryHelpText();

// Attaches every handler of the window to a freshly built form.
void AttachHistoryHandlers(HistoryForm& form);

}  // namespace velmora
