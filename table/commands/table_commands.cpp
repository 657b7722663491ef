/*
 * Wires the table window's commands when each table form is built. AttachTableCommands runs once;
 * it attaches the Office Magician and the small windows, then registers AttachToTable as a build
 * hook. AttachToTable wraps the existing key handler so the options menu sees keys first. It then
 * sets the command buttons' handlers and ends with the preference panel and the right-button help,
 * which may replace mouse handlers set before them.
 */
#include "table/commands/table_commands.h"

#include <utility>

#include "table/commands/chip_commands.h"
#include "table/commands/hand_archive.h"
#include "table/commands/hole_card_actions.h"
#include "table/commands/leaderboard_box.h"
#include "table/commands/office_magician.h"
#include "table/commands/options_menu.h"
#include "table/commands/preference_panel.h"
#include "table/commands/review_command.h"
#include "table/commands/small_windows.h"
#include "table/commands/table_help.h"
#include "table/model/frmTable.h"

namespace velmora {

namespace {

// Runs for each table form as it is built, after any key handler already attached to it.
void AttachToTable(TableForm& form) {
  // Escape is the menu's; every other key goes on to the handler attached before.
  form.Form_KeyPress = [engineKeys = std::move(form.Form_KeyPress)](int32_t& keyAscii) {
    // A key the options menu handles is consumed and never reaches the earlier handler.
    if (HandleOptionsMenuKey(keyAscii)) return;
    // The earlier handler may be empty, hence the test.
    if (engineKeys) engineKeys(keyAscii);
  };
  form.cmdShowGameOptions.Click = frmTable_cmdShowGameOptions_Click;
  form.cmdCancel.Click = frmTable_cmdCancel_Click;
  form.cmdCashout.Click = frmTable_cmdCashout_Click;
  form.cmdQuit.Click = frmTable_cmdQuit_Click;
  form.cmdSaveSession.Click = frmTable_cmdSaveSession_Click;
  form.cmdShowGMNotes.Click = frmTable_cmdShowGMNotes_Click;
  form.cmdOfficeMagician.Click = frmTable_cmdOfficeMagician_Click;
  form.cmdRebuy.Click = frmTable_cmdRebuy_Click;
  form.cmdArchiveHand.Click = frmTable_cmdArchiveHand_Click;
  form.cmdReview.Click = frmTable_cmdReview_Click;
  form.imgDealtCards.MouseDown = frmTable_imgDealtCards_MouseDown;
  form.imgDealtCards.MouseUp = frmTable_imgDealtCards_MouseUp;
  form.imgHumanCardsShown.MouseDown = frmTable_imgHumanCardsShown_MouseDown;
  form.imgHumanCardsShown.MouseUp = frmTable_imgHumanCardsShown_MouseUp;
  form.cmdRabbitCam.MouseDown = frmTable_cmdRabbitCam_MouseDown;
  form.cmdRabbitCam.MouseUp = frmTable_cmdRabbitCam_MouseUp;
  form.lblStructureView.DblClick = frmTable_lblStructureView_DblClick;
  form.lblDisplayPrizePool.DblClick = frmTable_lblDisplayPrizePool_DblClick;
  form.lblHandRankings.DblClick = frmTable_lblHandRankings_DblClick;
  form.fraLeaderboard.MouseDown = frmTable_fraLeaderboard_MouseDown;
  form.fraLeaderboard.MouseUp = frmTable_fraLeaderboard_MouseUp;
  // The help is attached last, so on any control it shares with the lines above, the help's mouse
  // handlers are the ones kept.
  AttachPreferencePanel(form);
  AttachTableHelp(form);
}

}  // namespace

// The small windows and the Office Magician are attached once, not per table. The table hook then
// applies to every table form built afterwards.
void AttachTableCommands() {
  static bool attached = false;
  if (attached) return;
  attached = true;
  AttachOfficeMagician();
  AttachSmallWindows();
  frmTable.AddBuildHook(AttachToTable);
}

}  // namespace velmora
