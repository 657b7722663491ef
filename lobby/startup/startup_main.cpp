#include "lobby/startup/startup_main.h"

#include <exception>
#include <string>

#include "core/database_messages.h"
#include "core/deck.h"
#include "core/developer_flags.h"
#include "core/lookup_tables.h"
#include "core/nickname_roster.h"
#include "core/profile_store.h"
#include "engine/event_end/settle_before_command.h"
#include "engine/hand/deal_driver.h"
#include "engine/hand/seat_labels.h"
#include "lobby/main_screen/frmMainSignUp.h"
#include "lobby/main_screen/lobby_services.h"
#include "lobby/startup/claim_game_database.h"
#include "lobby/startup/frmScreenResolutionAdvisement.h"
#include "lobby/startup/frmSplashscreen.h"
#include "lobby/startup/reported_failure.h"
#include "platform/file_size_limit.h"
#include "platform/forms/form.h"
#include "platform/runtime.h"
#include "table/commands/table_commands.h"
#include "table/view/table_window.h"

namespace velmora {

namespace {

// The largest screen the windows are laid out for: 800 x 600 pixels at 15 twips a pixel.
constexpr int32_t kLargestScreenWidth = 12000;
constexpr int32_t kLargestScreenHeight = 9000;

const std::string kStartupFailed =
    "There was an error in initial loading of the program (likely DB access), possibly" + vbCrLf +
    "resulting in corrupted data. Please close down and restart the Velmora program." + vbCrLf +
    "If the problem re-occurs, first try rebooting your computer, then restarting Velmora." +
    vbCrLf + "If the problem persists the data files are likely corrupt. You will need to re-" +
    vbCrLf + "install the Velmora Software to put the program back in it's initial state." +
    vbCrLf + "Velmora will make an effort to recover player profiles and histories, but recovery" +
    vbCrLf + "is not likely. If you have tampered with the application files, please do not" +
    vbCrLf + "do so again.";

}  // namespace

void ConnectProgramWindows() {
  AttachTableWindowHandlers();
  AttachHandEngineHandlers();
  AttachTableCommands();
  SetTableWindowHooks({RefreshSeatLabels, [] { frmMainSignUp->Show(vbModeless); }, EndProgram,
                       SettledBeforeCommand, SettleBeforeQuit});
}

void Main() {
  // A box about the file-size limit tells a hard limit set before Velmora started from one
  // lowered while it runs.
  KeepFileSizeLimitAtStart();
  ConnectProgramWindows();
  Randomize();
  try {
    if (Screen.Width > kLargestScreenWidth || Screen.Height > kLargestScreenHeight) {
      frmScreenResolutionAdvisement->Show(vbModal);
    }
    booGMMode = false;
    booUseAILogicForHumanPlay = false;
    booDealAllCardsFaceup = false;
    booDeactivateHumanProfiling = false;
    GameDatabaseClaim claim;
    if (!claim.Begin()) {
      EndProgram();
      return;
    }
    if (!booGMMode) frmSplashscreen->Show(vbModeless);
    StoreNicknameRoster();
    BuildDeck();
    InitLookupTables();
    // The profile's own failure box is the only word about it; the name list would fail on
    // the same file and say it again.
    if (!ReportsDatabaseFailure(LoadLastActiveProfile)) LoadProfileNames();
    if (!claim.Finish()) {
      EndProgram();
      return;
    }
    frmMainSignUp->Load();
    if (booGMMode) frmMainSignUp->Show(vbModeless);
  } catch (const std::exception&) {
    ShowCorruptedData(kStartupFailed);
  }
}

}  // namespace velmora
