// The Deal command: one complete hand at every table of the event.
#pragma once

#include <cstdint>

namespace velmora {

class TableForm;

// The Deal button's handler (also the "d" key and the auto-deal timer). Disables the Deal
// button for its whole run, so it is never re-entered, plays one hand at every table in turn
// (only table 1 drawn, narrated and paced) and re-enables the commands at its end. A run-time
// error ends it with the "Corrupted Data" box and leaves the Deal button disabled.
void frmTable_cmdDeal_Click();

// One table's hand, from the reset to the pot award: set-up, blinds, cards, the betting
// rounds and the showdown or uncontested pot. Only table 1 is drawn, narrated and paced.
void PlayTableHand(int32_t table);

// The commands open between hands: Deal, Review, the archive and the options menu.
void UnlockCommands(TableForm& form);

// Makes frmTable_cmdDeal_Click the table window's Deal command and attaches the engine's
// controls to every table window built. Call once at start-up.
void AttachHandEngineHandlers();

}  // namespace velmora
