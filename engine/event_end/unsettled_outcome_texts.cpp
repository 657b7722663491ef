/*
 * Builds the text of the boxes for a Cash Out or a save whose write outcome is unknown, and of its
 * settling. MayBeIn and EitherWay read the shared unsettled state (optUnsettledEventEnd,
 * optUnsettledSave) and the current save (lngSavedEventHand, strSavedEventKey). The waiting box
 * and Quit Game's question are both built from those two pieces. The settled texts take every fact
 * as an argument and read no state.
 */
#include "engine/event_end/unsettled_outcome_texts.h"

#include "core/database_messages.h"
#include "core/saved_session_state.h"
#include "core/unsettled_outcomes.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// A count pattern that groups digits with commas and keeps at least one digit, so 1234 reads
// "1,234" and 0 reads "0".
constexpr char kCountPattern[] = "###,###,###,##0";

std::string Hand(int32_t hand) {
  return "hand " + Format(hand, kCountPattern);
}

// What may be in the file; only an end made at the table (Cash Out) or a save stays unsettled
// there.
std::string MayBeIn() {
  // An unsettled end is told in preference to a save. Otherwise optUnsettledSave is read without a
  // check, so one of the two must be set before any of these texts is built.
  if (optUnsettledEventEnd) {
    return "Your Cash Out may already have gone in: the write failed as it ended, and the game" +
           vbCrLf + "database cannot be read to see whether it went in.";
  }
  return "Your game may or may not be saved after " + Hand(optUnsettledSave->hand) +
         ": the write failed as it ended, and the" + vbCrLf +
         "game database cannot be read to see whether it went in.";
}

// What leaving the table costs, whichever way the write went.
std::string EitherWay() {
  // The save that survives either way is the one the state currently names, at lngSavedEventHand.
  const std::string kept = "your game saved after " + Hand(lngSavedEventHand) +
                           " is kept, and resuming it plays on from " + Hand(lngSavedEventHand) +
                           ".";
  if (optUnsettledEventEnd) {
    const bool save = !strSavedEventKey.empty();
    // With an empty table on the end, only the saved game's fate is told. Otherwise the recorded
    // session is told too, and the kept save is added only when strSavedEventKey is non-empty.
    if (optUnsettledEventEnd->table.empty()) {
      return "If the Cash Out went in, your saved game is gone; if not, " + kept;
    }
    return save ? "If the Cash Out went in, your session is recorded and your saved game is gone; "
                  "if not," +
                      vbCrLf + kept
                : std::string(
                      "If the Cash Out went in, your session is recorded; if not, it is "
                      "not recorded.");
  }
  // For an unsettled save, an empty previousKey means there was no earlier save, so not going in
  // loses the event. Otherwise the earlier save at lngSavedEventHand is what remains.
  const std::string resumed = "If that save went in, resuming it plays on from " +
                              Hand(optUnsettledSave->hand) + "; if not,";
  return optUnsettledSave->previousKey.empty()
             ? resumed + " leaving loses this" + vbCrLf + "whole event: it was never saved."
             : resumed + vbCrLf + kept;
}

}  // namespace

std::string EndWentInLead(bool row) {
  return row ? "Your Cash Out went in after all: the game database holds its result."
             : "Your Cash Out went in after all: your saved game is gone from the game database.";
}

std::string EndNotInText(bool row) {
  return row ? "Your Cash Out did not go in: the game database does not hold it." + vbCrLf +
                   "You have not cashed out: your session goes on, and its result is not "
                   "recorded yet."
             : "Your Cash Out did not go in: your saved game is still in the game database." +
                   vbCrLf + "You have not cashed out: your session goes on.";
}

std::string SaveInText(int32_t hand) {
  return "Your game was saved after all: the game database holds your game saved after " +
         Hand(hand) + ".";
}

std::string SaveNotInText(int32_t hand, bool hadSave, int32_t handBefore) {
  return "Your game was not saved after " + Hand(hand) +
         ": the game database does not hold that save." + vbCrLf +
         (hadSave ? "Your game saved after " + Hand(handBefore) +
                        " is kept, and resuming it plays on from " + Hand(handBefore) + "."
                  : std::string("A game saved before is kept as it was."));
}

std::string CommandWaitsText(DbFailure cause, std::string_view command, std::string_view quitGame) {
  const std::string undone = MayBeIn() + vbCrLf +
                             "Until it can be read, no hand is dealt and nothing is written; " +
                             std::string(quitGame) + " leaves now." + vbCrLf + EitherWay();
  // The failure text for the look's cause takes the rerun hint and the undone text. If it yields
  // nothing, the undone text is shown alone.
  const std::string told = UnknownOutcomeFailureText(cause, RunAgain(command), undone, undone);
  return told.empty() ? undone : told;
}

// Two pieces, a blank line, then the question, so the Yes/No choice is read after what either way
// costs.
std::string QuitQuestionWhileUnsettled() {
  return MayBeIn() + vbCrLf + EitherWay() + vbCrLf + vbCrLf + "Leave the table all the same?";
}

}  // namespace velmora
