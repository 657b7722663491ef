// The start-up sequence: run once when the program starts, before any window of the game.
#pragma once

namespace velmora {

// Seeds the random source, advises an 800 x 600 screen when the screen is larger, ends at
// once when another copy is running, shows the splash screen, stores the nickname roster,
// builds the deck and tables, loads the active profile and the profile names and loads the
// main screen, which the splash screen shows when its countdown ends.
void Main();

// Connects the windows of the table and the hand engine with the main screen and the end of
// the program. Main does it first; attaching again adds nothing.
void ConnectProgramWindows();

}  // namespace velmora
