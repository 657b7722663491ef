// The Deal command: one complete hand at every table of the event.
#pragma once

#include <cstdint>

#include "platform/runtime.h"

namespace velmora {

class TableForm;

// Table 1's hand of the latest Deal, set when table 1 is reset and dealt. The steps after the
// tables read it: by then the hand record holds the last table's hand. It serves the Deal that
// set it and is not saved.
struct TableOneHandRecord {
  int32_t lngHandNumber = 0;  // the event's hand count once the Deal has counted this hand
  bool booDealt = false;      // two or more players had chips, so cards were dealt
  int32_t lngHumanStartingStack = 0;
  int32_t lngPlayersDealtIn = 0;
  DateValue dtmDealt;
};

// Table 1's hand of the Deal the event has just counted; nullptr before the event's first
// Deal (or its first after a saved game is resumed) has counted one.
const TableOneHandRecord* CountedTableOneHand();

// Forgets table 1's hand when an event is launched or resumed: it belongs to the event played
// before, and would pass for this one's at the same hand number.
void ForgetTableOneHand();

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
