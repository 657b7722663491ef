/*
 * Runs the Deal command. It locks the commands and does the between-hands steps (clearing, seat
 * changes, a possible blind rise), then PlayTableHand plays one hand at each table from 1 upward,
 * and the event-wide steps follow: stats, the owed record, the user's outcome, a possible exit,
 * notices, rebuys and add-ons, and the unlock. Every table reuses the single udtHand and udtSeats
 * records. Only the file-scope tableOneHand keeps table 1's facts once later tables have
 * overwritten them.
 */
#include "engine/hand/deal_driver.h"

#include <exception>

#include "core/deck.h"
#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/pauses.h"
#include "core/preferences_state.h"
#include "core/saved_owed_written.h"
#include "core/sound_effects.h"
#include "core/starting_hand_classes.h"
#include "core/table_state.h"
#include "engine/between_hands/ai_rebuys.h"
#include "engine/between_hands/blind_levels.h"
#include "engine/between_hands/end_of_hand_stats.h"
#include "engine/between_hands/seat_changes.h"
#include "engine/event_end/human_outcome.h"
#include "engine/event_end/settle_before_command.h"
#include "engine/hand/betting_round.h"
#include "engine/hand/hand_context.h"
#include "engine/hand/hand_setup.h"
#include "engine/hand/narration.h"
#include "engine/hand/showdown.h"
#include "engine/hand/uncontested_pot.h"
#include "engine/user_turn/betting_controls.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/view/dealt_cards.h"
#include "table/view/table_display.h"
#include "table/view/table_window.h"

namespace velmora {

namespace {

// Written only while table 1 is played, and read back through CountedTableOneHand.
TableOneHandRecord tableOneHand;

// Review reads plain "Review" while the Deal runs; UnlockCommands restores the caption that
// follows the preference.
void LockCommands(TableForm& form) {
  form.cmdDeal.Enabled = false;
  form.cmdShowGameOptions.Enabled = false;
  form.cmdReview.Caption = "Review";
  form.cmdReview.Enabled = false;
  form.cmdArchiveHand.Enabled = false;
  form.flxResultSummaryDisplay.SetFocus();
}

// A cash game never changes level. Otherwise a next level exists only below level 50 and when the
// next entry's small blind is positive. For example, at level 7 with a zero small blind stored for
// level 8, the blinds stay put.
bool BlindsMayRise() {
  const int32_t level = udtEvent.lngBlindLevel;
  return udtEvent.strGameType != "Cash Game" && level < 50 &&
         udtEvent.lngLevelSmallBlinds.at(static_cast<size_t>(level + 1)) > 0;
}

// The header shows hands dealt plus one because the event's count has not yet been raised for this
// hand. The review text is cleared before NarrateHandHeader so that the header starts it.
void StartHandAtTableOne() {
  TableForm& form = *frmTable;
  form.txtGMRunningNotes.Text =
      "New hand:  " + Format(udtEvent.lngHandsDealt + 1.0, "#########0") + vbCrLf;
  udtHand.strActionReviewText.clear();
  NarrateHandHeader();
  udtHand.booZipActive = false;
  form.cmdZip.Enabled = true;
  form.picGameOptionsBox.Enabled = false;
  form.picGameOptionsBox.Visible = false;
  form.fraPreferencePanel.Enabled = false;
  form.fraPreferencePanel.Visible = false;
  form.lblRake.Visible = false;
  form.lblRake.Enabled = false;
}

void ShowDealtCardsAtOnce() {
  for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
    if (udtSeats.at(static_cast<size_t>(seat)).booInHand) ShowSeatDealtCards(seat, 2);
  }
}

// These copies stay readable after the other tables reset the hand record, because the reset
// restores these fields at every table but table 1.
void KeepDealCopies() {
  const TableRecord& table = CurrentTable();
  for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
    const auto s = static_cast<size_t>(seat);
    udtHand.strStartingPlayerNames[s] = table.strPlayerNames.at(s);
    udtHand.lngDealtFirstCards[s] = udtSeats[s].lngHoleCards[1];
    udtHand.lngDealtSecondCards[s] = udtSeats[s].lngHoleCards[2];
  }
}

}  // namespace

// A hand dealt when 11 hands were counted is numbered 12, and it is returned only once
// lngHandsDealt is 12. A forgotten record has number 0 and never counts.
const TableOneHandRecord* CountedTableOneHand() {
  const bool counted =
      tableOneHand.lngHandNumber > 0 && tableOneHand.lngHandNumber == udtEvent.lngHandsDealt;
  return counted ? &tableOneHand : nullptr;
}

void ForgetTableOneHand() {
  tableOneHand = TableOneHandRecord{};
}

void UnlockCommands(TableForm& form) {
  form.cmdDeal.Enabled = true;
  form.cmdZip.Enabled = false;
  form.cmdReview.Caption =
      udtPreferences.booAllowReviewOfStartingHands ? "Review Hands" : "Review Action";
  form.cmdReview.Enabled = true;
  form.cmdArchiveHand.Enabled = true;
  form.cmdShowGameOptions.Enabled = true;
}

// The table number is stored first because the reset, the blinds and every CurrentTable call read
// it.
void PlayTableHand(int32_t table) {
  udtEvent.lngCurrentTable = table;
  HandFlags flags;
  ResetHandAndMoveButton();
  const bool tableOne = AtTableOne();
  if (tableOne) {
    tableOneHand = TableOneHandRecord{};
    // One past the hands already counted, matching the count the Deal later reaches.
    tableOneHand.lngHandNumber = AddL(udtEvent.lngHandsDealt, 1);
    tableOneHand.lngPlayersDealtIn = udtHand.lngPlayersDealtIn;
  }
  // One player left plays no hand; a table nobody sits at with chips (never played in a
  // running event) is passed over the same way rather than searched for blinds forever.
  if (udtHand.lngPlayersDealtIn < 2) return;

  const TableRecord& seats = CurrentTable();
  for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
    const auto s = static_cast<size_t>(seat);
    // Seats not dealt in start at zero, so ChipsPutInThisHand gives them zero as well.
    udtHand.lngStartingStacks[s] = udtSeats[s].booInHand ? seats.lngStacks.at(s) : 0;
  }
  // The narration header must precede the antes and blinds, whose review lines append to it.
  if (tableOne) StartHandAtTableOne();
  ZeveAntesAndBlinds();
  ClearDealtCards();
  DealHoleCards();
  if (tableOne) {
    tableOneHand.booDealt = true;
    tableOneHand.lngHumanStartingStack = udtHand.lngStartingStacks[1];
    tableOneHand.dtmDealt = Now();
    if (udtPreferences.booShowDealAnimation) {
      AnimateHoleCardDeal();
    } else {
      ShowDealtCardsAtOnce();
    }
    // Set only at table 1 but cleared after every table, so it is false again when the Deal
    // finishes.
    udtEvent.booHandInProgress = true;
    KeepDealCopies();
    PauseSeconds(udtPreferences.dblComputerAIDelay);
  }
  ClassifyHoleCards();

  // The loop stops as soon as a round leaves one player. A run-out still passes through the
  // remaining rounds, which give no turns.
  for (int32_t round = 1; round <= 4 && !flags.uncontested; ++round) {
    PlayBettingRound(round, flags);
  }
  if (tableOne && !flags.uncontested) NarrateFinalPot();
  if (tableOne) frmTable->cmdZip.Enabled = false;
  if (udtHand.lngPlayersInHand == 1) {
    AwardUncontestedPot(udtHand.lngPot);
  } else {
    ResolveShowdownAndPots(udtHand.lngPot);
  }
  udtEvent.booHandInProgress = false;
}

namespace {

// The window position is saved into the event while the form still exists, before it is unloaded.
void LeaveTable(TableForm& form) {
  udtEvent.lngWindowTop = form.Top;
  udtEvent.lngWindowLeft = form.Left;
  ShowMainScreenFromTable();
  form.Unload();
}

// Only prize events qualify. The notice appears once per profile when places paid reach the
// players remaining, for example 9 paid with 9 left, and never while the AI plays the user's seat.
bool NoticeInTheMoney() {
  const bool prizeEvent =
      udtEvent.strGameType == "Sit and Go" || udtEvent.strGameType == "Tournament";
  return prizeEvent && udtEvent.lngPlacesPaid >= udtEvent.lngPlayersRemaining &&
         !udtHumanProfile.booInTheMoneyNoticeShown && !booUseAILogicForHumanPlay;
}

// Counts every seat with chips at every table, summing in 64 bits.
void ShowDeveloperCounts(TableForm& form) {
  int64_t players = 0;
  int64_t chips = 0;
  for (int32_t table = 1; table <= udtEvent.lngNumTables; ++table) {
    const TableRecord& record = udtTables.at(static_cast<size_t>(table));
    for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
      const int32_t stack = record.lngStacks.at(static_cast<size_t>(seat));
      if (stack <= 0) continue;
      ++players;
      chips += stack;
    }
  }
  form.lblTestingTotalPlayers.Caption = Format(static_cast<double>(players), "######0");
  form.lblTestingTotalChips.Caption = Format(static_cast<double>(chips), "###,###,###,##0");
}

void DealEveryTable() {
  LockCommands(*frmTable);
  ClearTableForNewHand();
  ManageSeatsBetweenHands();
  if (BlindsMayRise()) UpdateBlindLevel();

  const int32_t tables = udtEvent.lngNumTables;
  for (int32_t table = 1; table <= tables; ++table) PlayTableHand(table);

  UpdateEndOfHandStats();
  MakePendingOwedRecordAtDeal();
  HandleHumanOutcome();
  // Leaving ends the Deal here, before the notices and before commands are unlocked on a form
  // being unloaded.
  if (udtEvent.booLeaveTable) {
    LeaveTable(*frmTable);
    return;
  }
  if (NoticeInTheMoney()) {
    PauseSeconds(1.0);
    PlaySoundEffect("LETSPLAYGAMEBEEP");
    MsgBox("The Cashier is advising that you have made the money. Good luck!", vbOKOnly,
           "Tournament Director");
    udtHumanProfile.booInTheMoneyNoticeShown = true;
  }
  const int32_t hands = udtEvent.lngHandsDealt;
  // AI rebuys run when the hand count is a multiple of ten no greater than 60. Add-ons are offered
  // only at exactly 60, and only if rebuys are also allowed.
  if (udtEvent.booRebuysAllowed && hands <= 60 && hands % 10 == 0) ProcessAIRebuys();
  if (hands == 60 && udtEvent.booRebuysAllowed && udtEvent.booAddOnAllowed) {
    OfferTournamentAddOns();
  }
  TableForm& form = *frmTable;
  UnlockCommands(form);
  if (booGMMode) ShowDeveloperCounts(form);
}

}  // namespace

void frmTable_cmdDeal_Click() {
  try {
    // Anything but the go-ahead cancels the Deal before anything is locked.
    if (SettleBeforeCommand(frmTable->cmdDeal.Caption) != Settled::kGoAhead) return;
    DealEveryTable();
  } catch (const std::exception&) {
    MsgBox("There has been an error in dealing for the event, almost certainly resulting in " +
               vbCrLf +
               "corrupted data. It is recommended you back out of the current event and restart" +
               vbCrLf +
               "it in order to resync all game variables. If this problem persists, shutdown the" +
               vbCrLf +
               "Velmora program, reboot your computer, then restart Velmora to reset all "
               "variables.",
           vbOKOnly, "Corrupted Data");
  }
}

// The handler is set on each call, but the static flag adds the build hook only once, so repeated
// calls never attach the betting controls twice.
void AttachHandEngineHandlers() {
  SetDealHandler(frmTable_cmdDeal_Click);
  static bool attached = false;
  if (attached) return;
  attached = true;
  frmTable.AddBuildHook(AttachBettingControls);
}

}  // namespace velmora
