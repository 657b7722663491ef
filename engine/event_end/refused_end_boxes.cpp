#include "engine/event_end/refused_end_boxes.h"

#include <string>
#include <vector>

#include "core/database_messages.h"
#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/saved_session_state.h"
#include "core/table_state.h"
#include "engine/between_hands/hand_history_file.h"
#include "engine/between_hands/hand_history_text.h"
#include "engine/event_end/unsettled_outcome_texts.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

constexpr char kManager[] = "Cardroom Manager";
constexpr char kCorruptedData[] = "Corrupted Data";
constexpr char kCountPattern[] = "###,###,###,##0";
constexpr char kThisRun[] = " in this run of Velmora";

bool HasSave() {
  return !strSavedEventKey.empty();
}

std::string SavedAfter() {
  return "hand " + Format(lngSavedEventHand, kCountPattern);
}

// The result as the user was shown it: "Your result of this Sit and Go, 10th of 10".
std::string Result(int32_t finish, double prize) {
  const EventRecord& e = udtEvent;
  std::string result = "Your result of this " + e.strGameType + ", ";
  if (e.strGameType == "Survivor") {
    return result + Format(e.lngHandsDealt, kCountPattern) + " hand(s) survived and " +
           Format(e.lngAIKillsAtTable, kCountPattern) + " AI player(s) outlasted";
  }
  if (e.strGameType == "Cash Game") {
    const int32_t stack = udtTables.size() > 1 ? udtTables[1].lngStacks[1] : 0;
    const std::string boughtIn = "bought in for " + Format(e.lngBuyIn, "$###,###,###,##0");
    if (stack <= 0) return result + "busted out having " + boughtIn;
    return result + Format(stack, "$###,###,###,##0") + " cashed out having " + boughtIn;
  }
  result += Ordinal(finish) + " of " + Format(e.lngTotalPlayers, kCountPattern);
  if (prize > 0) result += " (prize " + Format(prize, "$###,###,###,##0.00") + ")";
  return result;
}

// What was not done: the result not recorded, or where the profile keeps no history, the save
// of the ended game not removed; `state` completes the sentence.
std::string Undone(int32_t finish, double prize, bool row, const std::string& state) {
  if (row) return Result(finish, prize) + ", " + state + ".";
  return "This " + udtEvent.strGameType + " has ended, but your game saved after " + SavedAfter() +
         " " + state + ".";
}

std::string UnknownUndone(int32_t finish, double prize, bool row) {
  return Undone(finish, prize, row,
                std::string(row ? "may or may not be recorded: " : "may or may not be removed: ") +
                    kCannotTell);
}

// "hand 4", "hands 3 and 4", "hands 3, 5 and 7 to 9".
std::string Count(int32_t hand) {
  return Format(hand, kCountPattern);
}
std::string HandsNamed(const std::vector<HandRun>& runs) {
  const bool one = runs.size() == 1 && runs[0].to == runs[0].from;
  return (one ? "hand " : "hands ") + HandRunsNamed(runs, Count);
}

// Whether the hand-history file keeps the hands played since the save, which are not part of
// it: the hands whose text did not reach the file are named, or where none did, it lacks them all.
std::string HandsSinceSaveInFile() {
  if (!udtPreferences.booRecordSessionHands) return ".";
  const std::vector<HandRun> lacked = HandsLackedAfter(lngSavedEventHand);
  if (lacked.empty()) return "; your hand-history file keeps them.";
  if (lacked.size() == 1 && lacked[0].from == lngSavedEventHand + 1 &&
      lacked[0].to >= udtEvent.lngHandsDealt) {
    return ", nor in your hand-history file.";
  }
  const bool one = lacked.size() == 1 && lacked[0].to == lacked[0].from;
  return "; your hand-history file keeps them," + vbCrLf + "but " + HandsNamed(lacked) +
         (one ? " is" : " are") + " not in it.";
}

// What `button` costs, said before it is chosen; `unknown`: the end may have gone in.
std::string LeavingCost(std::string_view button, bool row, bool unknown) {
  const std::string leaves = std::string(button) + " leaves the table";
  if (!HasSave()) {
    return leaves + (unknown ? ", and this result may not be in your history."
                             : ", and this result will not be in your history.");
  }
  const std::string kept = "your game saved after " + SavedAfter() +
                           " is kept, and resuming it plays on" + vbCrLf + "from " + SavedAfter();
  if (unknown) {
    return leaves + ". If " + (row ? "the result" : "the removal") +
           " went in, your saved game is gone; if not, " + kept + ".";
  }
  if (!row) return leaves + ": " + kept + ".";
  // Where the hands played since the save stand once the table is left without the end.
  return leaves + ": " + kept + ". This result is not put in your history, and the hands played" +
         " since " + SavedAfter() + vbCrLf + "are not part of the saved game" +
         HandsSinceSaveInFile();
}

// What Quit Game costs where Cash Out cannot be recorded.
std::string QuitCost(std::string_view quitGame) {
  return std::string(quitGame) + vbCrLf + "leaves without a record of it" +
         (HasSave() ? "; your game saved after " + SavedAfter() + " is kept, and resuming it" +
                          vbCrLf + "plays on from " + SavedAfter() + "."
                    : ".");
}

}  // namespace

bool AskToRetryRefusedEnd(int32_t finish, double prize, const RefusedEnd& end) {
  const bool row = end.row;
  const DbFailure cause = CurrentDbFailure();
  auto undone = [&](const std::string& state) {
    return end.unknown ? UnknownUndone(finish, prize, row) : Undone(finish, prize, row, state);
  };
  const std::string lasting = undone(row ? std::string("cannot be recorded") + kThisRun
                                         : std::string("cannot be removed") + kThisRun) +
                              vbCrLf + LeavingCost("OK", row, end.unknown);
  std::string told = (end.unknown ? UnknownOutcomeFailureText : KeptWorkFailureText)(
      cause, "press Retry.",
      undone(row ? "is not recorded yet" : "was not removed") + vbCrLf +
          LeavingCost("Cancel", row, end.unknown),
      lasting);
  if (told.empty()) {
    // A cause the user cannot act on: no retry is offered that nothing can make succeed.
    MsgBox(std::string(kDatabaseAccessErrorText) + vbCrLf +
               undone(row ? "was not recorded" : "was not removed") + vbCrLf +
               LeavingCost("OK", row, end.unknown),
           vbOKOnly, kCorruptedData);
    return false;
  }
  // The same box again would not show that the try was made: Retry, Escape or the close box.
  if (end.tries > 1) {
    told = "Velmora tried once more to " +
           std::string(row ? "record this result" : "remove your saved game") + " (its " +
           Ordinal(end.tries) + " try), but the game database still cannot be used." + vbCrLf +
           vbCrLf + told;
  }
  if (FailureLastsThisRun()) {
    MsgBox(told, vbOKOnly, kManager);
    return false;
  }
  // Escape and the close box retry: a result is let go only by the button that says so.
  return MsgBox(told, vbRetryCancel | vbNoDismiss, kManager) == vbRetry;
}

void TellCashOutRefused(std::string_view cashOut, std::string_view quitGame,
                        const RefusedEnd& end) {
  if (end.unknown) {
    // It may have gone in: the table waits for a look, as every command then does.
    MsgBox(CommandWaitsText(CurrentDbFailure(), cashOut, quitGame), vbOKOnly, kManager);
    return;
  }
  const std::string undone =
      end.row ? "You have not cashed out: your session goes on, and its result is not recorded yet."
              : "You have not cashed out: your session goes on.";
  const std::string told =
      KeptWorkFailureText(CurrentDbFailure(), RunAgain(cashOut), undone,
                          std::string(cashOut) + " cannot be recorded" + kThisRun +
                              ", so your session goes on. " + QuitCost(quitGame));
  if (told.empty()) {
    MsgBox(std::string(kDatabaseAccessErrorText) + vbCrLf + std::string(cashOut) +
               " could not be recorded, so your session goes on. " + QuitCost(quitGame),
           vbOKOnly, kCorruptedData);
    return;
  }
  MsgBox(told, vbOKOnly, kManager);
}

}  // namespace velmora
