// The user's controls at the table that post into the pending action: the action buttons,
// the slider box's Bet button, the Sidepot button and the keyboard.
#pragma once

#include <cstdint>

#include "table/model/frmTable.h"

namespace velmora {

// Attaches the user's betting controls, the slider box, Zip and the keys to a table window.
void AttachBettingControls(TableForm& form);

void frmTable_cmdFoldOrCheck_Click();
void frmTable_cmdBetOrCall_Click();
void frmTable_cmdRaiseMinimum_Click();
void frmTable_cmdBetPot_Click();
void frmTable_cmdAllIn_Click();
// Posts the amount the slider box shows.
void frmTable_cmdBetSliderBarAmount_Click();
void frmTable_cmdBetSliderBarAmount_MouseDown(int32_t button, int32_t shift, float x, float y);
void frmTable_cmdBetSliderBarAmount_MouseUp(int32_t button, int32_t shift, float x, float y);

// The "Sidepot" button: posts "Next Pot", which moves the side-pot display on to the next pot.
void frmTable_cmdSidepotAcknowledge_Click();
void frmTable_cmdSidepotAcknowledge_MouseDown(int32_t button, int32_t shift, float x, float y);
void frmTable_cmdSidepotAcknowledge_MouseUp(int32_t button, int32_t shift, float x, float y);

// The table window's typed characters: "z" zip, "d" deal, and during the user's turn the
// action letters and the digit keys that bet or raise in multiples.
void frmTable_Form_KeyPress(int32_t& keyAscii);

}  // namespace velmora
