#include "ai/headsup/preflop_frame/preflop_exit.h"

#include "ai/common/computer_player_frame.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

void Leave(const std::string& word, int64_t amount) {
  udtAIDecision.strName = word;
  udtAIDecision.lngAmount = static_cast<int32_t>(amount);
}

// Antes make every raise a little bigger; without them, a rare extra big blind at the user's
// table keeps the raise sizes from showing a pattern.
void AddToRaise(DraftDecision& draft, const HeadsUpPreflopTerms& terms, HeadsUpPreflopExit exit) {
  if (draft.word != "Raise" || terms.DeadMoney()) return;
  const int32_t ante = udtEvent.lngAnte;
  if (ante > 0) {
    draft.amount += ante <= 10 ? ante : static_cast<int64_t>(Round(ante / 5.0)) * 5;
    if (exit == HeadsUpPreflopExit::kOpen) {
      WriteNote(": Special: Our raise was increased due to Antes being in effect (HU:1122).");
    }
    return;
  }
  if (!terms.table1 || PercentRoll() != 1) return;
  draft.amount += terms.bigBlind;
  WriteNote(
      ": Human confusion: Making RND rare increase to the size of my preflop raise with any hand "
      "to disrupt any noticeable patterns in AI bet sizes (HU:8111).");
}

bool OpponentCannotAct() {
  const auto bigBlindSeat = static_cast<size_t>(udtHand.lngBigBlindSeat);
  return udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable)).lngStacks.at(bigBlindSeat) ==
             0 ||
         udtHand.lngPlayersAllIn > 0;
}

bool LeavesEarly(const DraftDecision& draft, HeadsUpPreflopExit exit) {
  if (draft.word == "Fold") return true;
  if (draft.word != "Check") return false;
  if (exit == HeadsUpPreflopExit::kVsLimp) return true;
  return exit == HeadsUpPreflopExit::kOpen &&
         udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat)).strBlindMarker == "BB";
}

}  // namespace

void CloseHeadsUpPreflop(DraftDecision draft, const HeadsUpPreflopTerms& terms,
                         HeadsUpPreflopExit exit, PendingFoldPass openFoldPass) {
  const bool bigBlind = terms.Seat().strBlindMarker == "BB";
  if (exit == HeadsUpPreflopExit::kVsLimp && bigBlind && draft.word == "Call" &&
      terms.toCall == 0) {
    draft.Set("Check", 0);
  }
  if (exit != HeadsUpPreflopExit::kFacing) AddToRaise(draft, terms, exit);
  if (exit == HeadsUpPreflopExit::kOpen) {
    if (draft.word == "Fold" && openFoldPass != nullptr) openFoldPass(draft, terms);
    // The opponent cannot act, so a fold would throw the hand away for nothing. With nothing
    // to call that is a free check, not a call of 0 that the validity step would fold.
    if (draft.word == "Fold" && OpponentCannotAct()) {
      if (terms.toCall == 0) return Leave("Check", 0);
      draft.Set("Call", terms.toCall);
    }
  }
  if (LeavesEarly(draft, exit)) return Leave(draft.word, 0);
  if (draft.word.empty() || draft.word == "Check" || draft.word == "Bet" || draft.amount <= 0) {
    return Leave("Fold", 0);
  }
  const auto rounding =
      exit == HeadsUpPreflopExit::kOpen ? ThresholdRounding::kHalfEven : ThresholdRounding::kFloor;
  int64_t amount = draft.amount;
  if (ReachesAllInThreshold(amount, terms.stack, Dec("0.85"), rounding)) amount = terms.stack;
  if (exit == HeadsUpPreflopExit::kFacing && terms.allIn == 1 && amount >= terms.toCall) {
    amount = terms.toCall;
  }
  amount = CapAtStack(amount, terms.stack);
  // Never a "Check" with chips: after the limp nothing is to be called, so every amount left
  // is a raise, and one at or below a to-call is a call there too.
  Leave(amount > terms.toCall ? "Raise" : "Call", amount);
}

}  // namespace velmora
