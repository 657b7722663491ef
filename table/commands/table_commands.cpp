#include "table/commands/table_commands.h"

#include <utility>

#include "table/commands/office_magician.h"
#include "table/commands/options_menu.h"
#include "table/commands/table_help.h"
#include "table/model/frmTable.h"

namespace velmora {

namespace {

void AttachToTable(TableForm& form) {
  // Escape is the menu's; every other key goes on to the handler attached before.
  form.Form_KeyPress = [engineKeys = std::move(form.Form_KeyPress)](int32_t& keyAscii) {
    if (HandleOptionsMenuKey(keyAscii)) return;
    if (engineKeys) engineKeys(keyAscii);
  };
  form.cmdShowGameOptions.Click = frmTable_cmdShowGameOptions_Click;
  form.cmdCancel.Click = frmTable_cmdCancel_Click;
  form.cmdCashout.Click = frmTable_cmdCashout_Click;
  form.cmdQuit.Click = frmTable_cmdQuit_Click;
  form.cmdSaveSession.Click = frmTable_cmdSaveSession_Click;
  form.cmdShowGMNotes.Click = frmTable_cmdShowGMNotes_Click;
  form.cmdOfficeMagician.Click = frmTable_cmdOfficeMagician_Click;
  AttachTableHelp(form);
}

}  // namespace

void AttachTableCommands() {
  static bool attached = false;
  if (attached) return;
  attached = true;
  AttachOfficeMagician();
  frmTable.AddBuildHook(AttachToTable);
}

}  // namespace velmora
