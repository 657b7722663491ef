/*
 * Decides after each Deal whether the user's event has ended, reading the user's stack at seat 1
 * of table 1 in udtTables. A last player with chips in a Tournament or Sit and Go is settled as a
 * win. A stack of zero gets a Never-Go-Broke credit, a rebuy, a buy-back or a bust, chosen by
 * preferences and game type. Credits, rebuys and buy-backs go through ReturnUserToTheField, which
 * keeps the chips in play, finish place and players remaining consistent. Wins and busts go
 * through EndEvent, which records the end before the hand-history file and booLeaveTable are set.
 */
#include "engine/event_end/human_outcome.h"

#include <exception>
#include <string>

#include "core/chips_in_play.h"
#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "engine/between_hands/end_of_hand_stats.h"
#include "engine/between_hands/hand_history_file.h"
#include "engine/event_end/frmInTheMoneyCheck.h"
#include "engine/event_end/history_records.h"
#include "engine/hand/hand_context.h"
#include "engine/hand/seat_labels.h"
#include "payouts/payouts.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/view/card_images.h"
#include "table/view/chip_stacks.h"
#include "table/view/table_display.h"

namespace velmora {

namespace {

// Dollar form used only in the messages shown to the user.
constexpr char kPrizePattern[] = "$###,###,###,##0.00";
// A Tournament offers rebuys only while lngHandsDealt is at most this.
constexpr int32_t kRebuyPeriodHands = 60;
// Never-Go-Broke credits are rounded down to a multiple of this.
constexpr int32_t kCreditUnit = 5;

int32_t& UserStack() {
  return udtTables.at(1).lngStacks.at(1);
}

// Chips given back to a busted user put the user back in the field the statistics counted
// without them, so a later bust is placed among the right number of players. Back in the
// field the user has no finishing place: the one the bust gave is void, and in a cash game
// it may not even be a place (newcomers of that Deal were not in the count it started from).
void ReturnUserToTheField(int32_t stack) {
  // The difference is taken before the stack is overwritten: a stack of 0 credited 1500 puts 1500
  // chips in play, whereas after the assignment it would be 0.
  PutChipsInPlay(int64_t{stack} - UserStack());
  UserStack() = stack;
  udtEvent.lngHumanFinishPlace = 0;
  udtEvent.lngPlayersRemaining = AddL(udtEvent.lngPlayersRemaining, 1);
  ShowEventStandings();
}

bool IsPrizeEvent(const std::string& type) {
  return type == "Tournament" || type == "Sit and Go";
}

void PayPrize() {
  // A Freeroll (buy-in 0) pays nothing and never asks GetPrizeForPlace.
  udtEvent.dblHumanPrizeMoney = udtEvent.lngBuyIn > 0 ? GetPrizeForPlace() : 0;
}

// The table stays until the end is recorded or the user lets it go; only then does the
// hand-history file say how the event ended.
void EndEvent(int32_t finish, double prize) {
  const EventEndRecord record = RecordEventEnd(finish, prize);
  // Only the two let-go results are marked apart; kRecorded and kNoRow are both written as
  // recorded.
  RecordEventEndInHistoryFile(record == EventEndRecord::kLetGo ? ResultInHistory::kLetGo
                              : record == EventEndRecord::kLetGoUnsettled
                                  ? ResultInHistory::kLetGoUnsettled
                                  : ResultInHistory::kRecorded);
  // Set last, so the table stays while RecordEventEnd's retry boxes are up.
  udtEvent.booLeaveTable = true;
}

void ShowCheque() {
  frmInTheMoneyCheck->Show(vbModal);
}

void ClearUserFaceUpCards() {
  TableForm& form = *frmTable;
  // Index 1 holds the user's two face-up card images.
  for (Image* image : {&form.img1stFaceUpCard[1], &form.img2ndFaceUpCard[1]}) {
    EmptyAndHide(*image);
    image->ZOrder(vbSendToBack);
  }
}

void AnnounceWin() {
  const EventRecord& e = udtEvent;
  // Only prize events reach here, so any type other than Tournament is named Sit and Go.
  const std::string event = e.strGameType == "Tournament" ? "tournament" : "Sit and Go";
  if (e.lngBuyIn > 0) {
    MsgBox("You won the " + event + ", and a cash prize of " +
               Format(e.dblHumanPrizeMoney, kPrizePattern) + "!",
           vbOKOnly, "Tournament Director");
  } else {
    MsgBox(
        "You won the " + event + "! Unfortunately, since it's a Freeroll there is no cash prize.",
        vbOKOnly, "Tournament Director");
  }
}

void SettleWin() {
  // Place and prize are set before the cheque, which fills itself from udtEvent.
  udtEvent.lngHumanFinishPlace = 1;
  PayPrize();
  AnnounceWin();
  ShowCheque();
  EndEvent(1, udtEvent.dblHumanPrizeMoney);
}

// The table's average stack in whole chips, less its remainder of 5; 64 bits, since a table
// of large stacks can hold more than a Long.
int32_t TableAverageCredit() {
  const TableRecord& table = udtTables.at(1);
  int64_t total = 0;
  int64_t seated = 0;
  // Empty seats (stack 0 or less) count in neither the total nor the divisor.
  for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
    const int32_t stack = table.lngStacks.at(static_cast<size_t>(seat));
    if (stack <= 0) continue;
    total += stack;
    ++seated;
  }
  // No seat with chips would divide by zero, so this raises a run-time error instead.
  if (seated == 0) throw RuntimeError(errDivisionByZero, "Division by zero");
  // For example, stacks 1000 and 2003 give 3003 / 2 = 1501, then 1501 / 5 * 5 = 1500.
  return ToLong(total / seated / kCreditUnit * kCreditUnit);
}

void CreditNeverGoBroke() {
  const bool cash = IsCashGame();
  // A cash game credits the starting chips and adds them to the buy-in; other types credit the
  // table average.
  const int32_t credit = cash ? 0 : TableAverageCredit();
  ReturnUserToTheField(cash ? udtEvent.lngStartingChips : credit);
  if (cash) {
    udtEvent.lngBuyIn = AddL(udtEvent.lngBuyIn, udtEvent.lngStartingChips);
  }
  const int32_t stack = UserStack();
  ClearUserFaceUpCards();
  RefreshSeatLabels();
  DrawSeatChipStack(1, stack);
  // No box when AI logic plays for the user.
  if (!booUseAILogicForHumanPlay) {
    MsgBox(cash ? "You have been credited " + Format(stack, "$###,###,###,##0") +
                      " in chips to continue playing."
                : "You have been credited " + Format(stack, "###,###,###,##0") +
                      " chips to continue playing (table average).",
           vbOKOnly, "Never-Go-Broke");
  }
  ClearChipGraphics(1);
  Grid& grid = frmTable->flxResultSummaryDisplay;
  // The credit row is inserted at row 1, with the credited stack put in its column 2.
  grid.AddItem("----\t" + udtTables.at(1).strPlayerNames.at(1) + "\t\tCredit", 1);
  grid.TextMatrix(1, 2) = Format(stack, cash ? "$###,###,###,###" : "###,###,###,###");
}

bool AcceptRebuy() {
  const VbMsgBoxResult answer = MsgBox(
      "Would you like to Rebuy back into the Tournament? For record keeping purposes any" + vbCrLf +
          "additional cost will be added to your original entry fee. You have made (" +
          Format(udtHumanProfile.lngHumanRebuys, "####0") + ") rebuy(s) to this point.",
      vbYesNoCancel, "Cashier Rebuy");
  // No and Cancel both decline, so the bust is settled.
  if (answer != vbYes) return false;
  ReturnUserToTheField(udtEvent.lngStartingChips);
  udtHumanProfile.lngHumanRebuys = AddL(udtHumanProfile.lngHumanRebuys, 1);
  ClearUserFaceUpCards();
  RefreshSeatLabels();
  return true;
}

void SettlePrizeEventBust() {
  const EventRecord& e = udtEvent;
  const std::string place = Format(e.lngHumanFinishPlace, "#######");
  // In the money when the place is within lngPlacesPaid; only then is the prize set and the cheque
  // shown.
  if (e.lngHumanFinishPlace <= e.lngPlacesPaid) {
    PayPrize();
    MsgBox(e.strGameType == "Tournament"
               ? "You've been busted from the Tournament! You finished at #" + place +
                     " overall (in the money). Congratulations on an event well played!"
               : "You've been busted from your Sit and Go! You finished at #" + place +
                     " overall (in the money). Congratulations, and well played!",
           vbOKOnly, "Tournament Director");
    ShowCheque();
  } else {
    MsgBox("You've been busted! You finished at #" + place + " overall. Thanks for playing.",
           vbOKOnly, "Tournament Director");
  }
  EndEvent(e.lngHumanFinishPlace, e.dblHumanPrizeMoney);
}

void SettleSurvivorBust() {
  MsgBox("You've been busted! You survived for " +
             Format(udtEvent.lngHandsDealt, "###,###,###,##0") + " hand(s), and outlasted" +
             vbCrLf + Format(udtEvent.lngAIKillsAtTable, "###,###,###,##0") +
             " AI player(s) before being knocked out of the event.",
         vbOKOnly, "Event Director");
  // Survivor rows ignore finish and prize, so zeros are passed.
  EndEvent(0, 0);
}

void SettleCashGameBust() {
  MsgBox("Sorry, you've been busted!", vbOKOnly, "Dealer");
  const VbMsgBoxResult answer =
      MsgBox("Would you like to buy back into this game? For record keeping any" + vbCrLf +
                 "additional chips will be added to your original buy-in.",
             vbYesNo, "Cashier, set me up!");
  if (answer != vbYes) {
    // A declined buy-back ends the session; the cash-game row records the stack (zero) as its
    // cashout.
    EndEvent(0, 0);
    return;
  }
  ReturnUserToTheField(udtEvent.lngStartingChips);
  // Buy-backs raise the buy-in so the recorded session shows everything paid in.
  udtEvent.lngBuyIn = AddL(udtEvent.lngBuyIn, udtEvent.lngStartingChips);
  ClearTableForNewHand();
  RefreshSeatLabels();
}

void SettleBust() {
  const std::string& type = udtEvent.strGameType;
  if (type == "Tournament") {
    const bool rebuyOffered =
        udtEvent.booRebuysAllowed && udtEvent.lngHandsDealt <= kRebuyPeriodHands;
    if (rebuyOffered && AcceptRebuy()) return;
    SettlePrizeEventBust();
  } else if (type == "Sit and Go") {
    SettlePrizeEventBust();
  } else if (type == "Survivor") {
    SettleSurvivorBust();
  } else if (type == "Cash Game") {
    SettleCashGameBust();
  }
}

}  // namespace

void HandleHumanOutcome() {
  try {
    const int32_t stack = UserStack();
    // A win needs chips and one player left; in Survivor or Cash Game this returns with nothing
    // done.
    if (stack > 0 && udtEvent.lngPlayersRemaining == 1) {
      if (IsPrizeEvent(udtEvent.strGameType)) SettleWin();
      return;
    }
    // Only a stack of exactly zero goes on to a credit or a bust.
    if (stack != 0) return;
    if (udtPreferences.booNeverGoBroke) {
      CreditNeverGoBroke();
      return;
    }
    // Never-Go-Broke is checked first, so with it on the user is never busted.
    SettleBust();
  } catch (const std::exception&) {
    // The outcome stays as far as it was settled.
  }
}

}  // namespace velmora
