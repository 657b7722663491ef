/*
 * Wires the table window's events and keeps the state they share in one function-local
 * WindowState. That state holds the installed Deal handler, the hooks to higher layers, a count of
 * running Deal commands and a flag for the draw for the button. AttachTableWindowHandlers
 * registers a build hook that points the form's events at the handlers here; the Deal button and
 * the auto-deal timer both go through RunDealCommand. Start draws one card per seat to place the
 * button, then enables Deal. Closing from the control menu is refused while a deal or the draw
 * runs; otherwise it confirms through the settleBeforeQuit hook and hands the window position back
 * to the main screen.
 */
#include "table/view/table_window.h"

#include <exception>

#include "core/chips_in_play.h"
#include "core/deck.h"
#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/pauses.h"
#include "core/resumed_preferences.h"
#include "core/sound_effects.h"
#include "core/table_state.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/view/card_images.h"
#include "table/view/help_text_box.h"
#include "table/view/table_display.h"
#include "table/view/table_picture_keys.h"

namespace velmora {

namespace {

// dealsRunning is a count rather than a flag, so a Deal started inside another keeps DealIsRunning
// true until the outermost one returns.
struct WindowState {
  std::function<void()> deal;
  TableWindowHooks hooks;
  int32_t dealsRunning = 0;
  bool drawingForButton = false;
  bool attached = false;
};

// Function-local static, built on first use.
WindowState& State() {
  static WindowState state;
  return state;
}

// Counts a running command for as long as it runs, whichever way it ends.
class Running {
 public:
  // The destructor decrements even when the deal handler throws, so the count never stays raised.
  explicit Running(int32_t& count) : count_(count) { ++count_; }
  ~Running() { --count_; }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;

 private:
  int32_t& count_;
};

constexpr int32_t kKeyBuyChips = vbKeyF3;
constexpr int32_t kKeyArchiveHand = vbKeyF4;

// A card's value in the draw for the button: its rank, spades above hearts above diamonds
// above clubs.
double ButtonDrawValue(const CardRecord& card) {
  // The suit adds only a tenth, so it decides only between equal ranks: a rank 12 heart scores
  // 12.3 and beats a rank 12 diamond (12.2), but loses to any rank 13 (13.1 or more). An
  // unrecognised suit adds 0.
  double suit = 0;
  if (card.strSuit == "Club") suit = 0.1;
  if (card.strSuit == "Diamond") suit = 0.2;
  if (card.strSuit == "Heart") suit = 0.3;
  if (card.strSuit == "Spade") suit = 0.4;
  return card.lngRank + suit;
}

int32_t DrawUndealtCard() {
  int32_t card = 0;
  do {
    // Rnd() lies in [0, 1), so this gives 1 to 52; a card already flagged dealt is drawn again.
    card = static_cast<int32_t>(Int(Rnd() * 52 + 1));
  } while (udtCards.at(static_cast<size_t>(card)).booDealt);
  // Flagging the card keeps later seats in the same draw from receiving it.
  udtCards[static_cast<size_t>(card)].booDealt = true;
  return card;
}

void DrawForTheButton(TableForm& form) {
  // Runs before drawing because DrawUndealtCard skips every card flagged dealt.
  ClearDealtCards();
  double best = 0;
  int32_t winner = 0;
  int32_t winningCard = 0;
  for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
    const int32_t card = DrawUndealtCard();
    ShowFaceUpCard(form.img1stFaceUpCard[seat], LittleCardKey(card));
    PlaySoundEffect("BOARDCARDSBEINGDEALT");
    PauseSeconds(0.2);
    const double value = ButtonDrawValue(udtCards[static_cast<size_t>(card)]);
    // A later seat must score strictly higher, so on equal values the earlier seat keeps the lead.
    if (value > best) {
      best = value;
      winner = seat;
      winningCard = card;
    }
  }
  PauseSeconds(1.0);
  // The button drawn here is always stored for table 1.
  udtTables.at(1).lngButtonSeat = winner;
  PlaceDealerButton();
  PauseSeconds(1.0);
  MsgBox(form.lblPlayerName[winner].Caption + " wins the button with the " +
             udtCards.at(static_cast<size_t>(winningCard)).strCardName + ".",
         vbOKOnly, "Dealer");
}

// What closing the window does when the user asks for it between hands.
void ConfirmQuit(TableForm& form, bool& cancel) {
  // The options box and preference panel are hidden and the table cleared before anything is
  // asked.
  form.picGameOptionsBox.Enabled = false;
  form.picGameOptionsBox.Visible = false;
  form.fraPreferencePanel.Enabled = false;
  form.fraPreferencePanel.Visible = false;
  ClearTableForNewHand();
  // With no hook set, the default QuitSettling asks the standard question and has no leaving step.
  const QuitSettling settling =
      State().hooks.settleBeforeQuit ? State().hooks.settleBeforeQuit() : QuitSettling{};
  if (!settling.leaveUnasked) {
    const VbMsgBoxResult answer =
        MsgBox(settling.question.empty()
                   ? std::string("Confirming, you wish to quit this session and lose any long "
                                 "term record of it (excepting saves)?")
                   : settling.question,
               vbYesNoCancel, "Confirm Quit");
    // Both No and Cancel keep the window open.
    if (answer != vbYes) {
      cancel = true;
      return;
    }
    // The leaving step runs only after Yes; with leaveUnasked set it is skipped.
    if (settling.leaving) settling.leaving();
  }
  // The same position and leave flag that HandPositionToMainScreen sets.
  udtEvent.lngWindowTop = form.Top;
  udtEvent.lngWindowLeft = form.Left;
  udtEvent.booLeaveTable = true;
  ShowMainScreenFromTable();
}

}  // namespace

void SetDealHandler(std::function<void()> deal) {
  State().deal = std::move(deal);
}

void RunDealCommand() {
  // With no handler installed, Deal does nothing and the running count is not raised.
  if (!State().deal) return;
  const Running running(State().dealsRunning);
  // A copy, so a handler that replaces the handler does not destroy itself while it runs.
  const auto deal = State().deal;
  deal();
}

bool DealIsRunning() {
  return State().dealsRunning > 0;
}

void SetTableWindowHooks(TableWindowHooks hooks) {
  State().hooks = std::move(hooks);
}

void ShowMainScreenFromTable() {
  // The profile gets its setup back even when no showMainScreen hook is set.
  GiveProfileItsSetupBack();
  if (State().hooks.showMainScreen) State().hooks.showMainScreen();
}

void HandPositionToMainScreen(TableForm& form) {
  udtEvent.lngWindowTop = form.Top;
  udtEvent.lngWindowLeft = form.Left;
  udtEvent.booLeaveTable = true;
}

void ShowMainScreenAndUnloadTable() {
  try {
    ShowMainScreenFromTable();
  } catch (const std::exception&) {
    // The table goes all the same, so no later event finds this window still loaded.
  }
  // Unload runs whether or not showing the main screen threw a std::exception; any other exception
  // type still passes out before it.
  frmTable->Unload();
}

void AttachTableWindowHandlers() {
  if (State().attached) return;
  State().attached = true;
  // The hook runs on every build of the window, so a rebuilt form gets its handlers again.
  frmTable.AddBuildHook([](TableForm& form) {
    form.Form_Load = frmTable_Form_Load;
    form.Form_KeyDown = frmTable_Form_KeyDown;
    form.Form_QueryUnload = frmTable_Form_QueryUnload;
    form.cmdStartGame.Click = frmTable_cmdStartGame_Click;
    form.cmdStartGame.MouseDown = frmTable_cmdStartGame_MouseDown;
    form.cmdStartGame.MouseUp = frmTable_cmdStartGame_MouseUp;
    form.cmdDeal.Click = RunDealCommand;
    form.timerSeat.Timer = frmTable_timerSeat_Timer;
    form.timerHeroAndroidSittingIn.Timer = frmTable_timerHeroAndroidSittingIn_Timer;
    form.timerNatureCalls.Timer = frmTable_timerNatureCalls_Timer;
  });
}

void frmTable_cmdStartGame_Click() {
  TableForm& form = *frmTable;
  // The flag makes QueryUnload refuse a close during the draw; it is put back to its earlier value
  // after both the normal and the caught path.
  const bool wasDrawing = State().drawingForButton;
  State().drawingForButton = true;
  try {
    form.flxResultSummaryDisplay.SetFocus();
    form.cmdStartGame.Visible = false;
    form.cmdStartGame.Enabled = false;
    // The whole window stays disabled through the pauses of the draw, so no click lands mid-draw.
    form.Enabled = false;
    DrawForTheButton(form);
    form.Enabled = true;
    ClearTableForNewHand();
    form.cmdDeal.Enabled = true;
    form.flxResultSummaryDisplay.SetFocus();
    // With AI play for the human, this timer's ticks run Deal whenever Deal is enabled.
    if (booUseAILogicForHumanPlay) form.timerHeroAndroidSittingIn.Enabled = true;
  } catch (const std::exception&) {
    // The event can still begin: the window takes clicks again and Start can be pressed anew.
    form.Enabled = true;
    form.cmdStartGame.Enabled = true;
    form.cmdStartGame.Visible = true;
  }
  State().drawingForButton = wasDrawing;
}

void frmTable_cmdStartGame_MouseDown(int32_t button, int32_t, float, float) {
  if (button != vbRightButton) return;
  ShowTableHelpText(47, 250, 255,
                    "This is the start button for your chosen event. Clicking here will "
                    "usually begin with a one-card deal to see who wins the button.");
}

void frmTable_cmdStartGame_MouseUp(int32_t button, int32_t, float, float) {
  if (button == vbRightButton) HideTableHelpText();
}

void frmTable_Form_KeyDown(int32_t& keyCode, int32_t) {
  TableForm& form = *frmTable;
  try {
    // Function keys do nothing while the options command is disabled.
    if (!form.cmdShowGameOptions.Enabled) return;
    if (keyCode == kKeyBuyChips && udtEvent.strGameType == "Cash Game") {
      // Chips are added only between hands, so refunds and side pots stay exact.
      if (DealIsRunning() || udtEvent.booHandInProgress) return;
      if (State().hooks.settledBefore && !State().hooks.settledBefore("Get More Chips")) return;
      int32_t& stack = udtTables.at(1).lngStacks[1];
      // Only tops up to the starting chips: with 1000 starting chips and a stack of 350, the
      // credit is 650, the buy-in grows by 650 and the stack becomes 1000; a stack at or above
      // 1000 gets nothing.
      if (stack >= udtEvent.lngStartingChips) return;
      const int32_t credit = SubL(udtEvent.lngStartingChips, stack);
      udtEvent.lngBuyIn = AddL(udtEvent.lngBuyIn, credit);
      stack = udtEvent.lngStartingChips;
      PutChipsInPlay(credit);
      if (State().hooks.refreshSeatLabels) State().hooks.refreshSeatLabels();
      PlaySoundEffect("LETSPLAYGAMEBEEP");
    } else if (keyCode == kKeyArchiveHand && udtEvent.lngHandsDealt > 0) {
      // F4 acts as a click on Archive Hand once at least one hand has been dealt.
      form.cmdArchiveHand.RaiseClick();
    }
  } catch (const std::exception&) {
    // After a failure Deal is enabled again, so the user can carry on.
    form.cmdDeal.Enabled = true;
  }
}

void frmTable_Form_QueryUnload(bool& cancel, int32_t unloadMode) {
  TableForm& form = *frmTable;
  // Only closing from the control menu is confirmed; Windows shutting down or the Task Manager end
  // the program through the hook, and any other unload mode passes through untouched.
  if (unloadMode == vbFormControlMenu) {
    // The hand's procedures still run on this window; it may only go between hands.
    if (DealIsRunning() || State().drawingForButton) {
      MsgBox("Please let the dealer finish this hand before you leave the table.", vbOKOnly,
             "Dealer");
      cancel = true;
      return;
    }
    ConfirmQuit(form, cancel);
  } else if (unloadMode == vbAppWindows || unloadMode == vbAppTaskManager) {
    CancelWaits();
    if (State().hooks.endProgram) State().hooks.endProgram();
  }
}

void frmTable_timerHeroAndroidSittingIn_Timer() {
  // Ticks while Deal is disabled do nothing, so only one hand is started at a time.
  if (frmTable->cmdDeal.Enabled) RunDealCommand();
}

void frmTable_timerNatureCalls_Timer() {
  PlaySoundEffect("AMBIENCEBIRDS");
  // Int(Rnd() * 15000 + 15000) gives an interval from 15000 to 29999 before the next birdsong.
  frmTable->timerNatureCalls.Interval = static_cast<int32_t>(Int(Rnd() * 15000 + 15000));
}

}  // namespace velmora
