// How a raised-pot decision is written, checked against the pot once more and handed to the
// engine.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/raised_frame/raised_pot_frame.h"
#include "core/bet_sizing.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

using P = RaisedPotProcedure;

// Reads the acting seat's own hand value; `at` throws if the acting seat number lies outside
// `udtSeats`.
double OwnValue() {
  return udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat)).dblOwnHandValue;
}

// A fold that gives up too good a price is a call (MB:9987).
bool MicrobetCall(const RaisedPotFrame& frame, double own) {
  const int64_t odds = frame.potOddsHundredths;
  const int32_t inHand = udtHand.lngPlayersInHand;
  const int32_t allIn = udtHand.lngPlayersAllIn;
  // Pot odds are in hundredths, so 15.00 is compared as 1500. Example: own 105 with odds 1600
  // passes the `own > 100` and 15.00 clause and calls. Own 95 with odds 1800 fails every clause.
  // Own exactly 100 matches neither `own < 100` nor `own > 100`, so only the 40.00 clause and the
  // all-in 25.00 clause apply to it.
  return odds > InHundredths(Dec("40")) || (odds > InHundredths(Dec("25")) && allIn > 0) ||
         (own < 100 && odds > InHundredths(Dec("20"))) ||
         (own > 100 && odds > InHundredths(Dec("15"))) ||
         (own > 100 && frame.humanIsLastAggressor && odds > InHundredths(Dec("10"))) ||
         (own > 100 && allIn == inHand - 1 && odds > InHundredths(Dec("12"))) ||
         (own >= 114 && odds > InHundredths(Dec("12")));
}

// The multi-raise procedures are left out, so they never reach the preplanned check-raise block.
bool HasCheckraiseTest(P p) {
  return p == P::kRiverAfterBetRaised || p == P::kFlopVsRaise || p == P::kTurnVsRaise ||
         p == P::kRiverVsRaise;
}

bool RunRules(RaisedPotRules rules, const RaisedPotFrame& frame, RaisedPotDecision& decision) {
  // A null rule pointer yields false, so the `||` chain goes on to the next block.
  return rules != nullptr && rules(frame, decision);
}

}  // namespace

void Call(const RaisedPotFrame& frame, RaisedPotDecision& decision) {
  // `toCall` was already capped at the stack by the preamble, so a short stack calls with what it
  // has.
  decision = {"Call", frame.toCall};
}

void AllIn(const RaisedPotFrame& frame, RaisedPotDecision& decision) {
  decision = {"All-in", frame.stack};
}

void RaiseBy(const RaisedPotFrame& frame, RaisedPotDecision& decision, SizeWord size) {
  // `toCall` is narrowed to 32 bits for the sizing call, and the returned size is truncated toward
  // zero.
  const double amount = GetAIRaiseSize(static_cast<int32_t>(frame.toCall), size);
  decision = {"Raise", static_cast<int64_t>(amount)};
}

void RunImpendingFoldPostPass(const RaisedPotFrame& frame, RaisedPotDecision& decision) {
  const double own = OwnValue();
  // The post-pass acts only on a fold with more than 12 big blinds, pot odds above 8.00, and
  // either an own value above 100 or exactly two players in the hand.
  if (decision.word != "Fold" || frame.stackInBB <= 12 ||
      frame.potOddsHundredths <= InHundredths(Dec("8")) ||
      !(own > 100 || udtHand.lngPlayersInHand == 2)) {
    return;
  }
  // After the gate, an own value below 100 can only get here heads-up. It raises to four times the
  // call, so a call of 50 becomes a raise of 200.
  if (own < 100 && frame.humanIsLastAggressor) {
    decision = {"Raise", 4 * frame.toCall};
    WriteNote(
        ": Impending fold made into a 'Raise' by a Tough player with no hand due to Microbet "
        "into large pot in one on one play (MB:3245).");
    return;
  }
  if (MicrobetCall(frame, own)) {
    Call(frame, decision);
    WriteNote(": Special Microbet Check: Impending fold made into a 'Call' (MB:9987).");
  }
}

void ExitRaisedPotDecision(const RaisedPotFrame& frame, RaisedPotDecision& decision) {
  if (decision.word != "Fold") {
    // Any word the engine cannot take facing a raise (empty, Check, Bet), or a non-positive
    // amount, ends as a fold.
    if (decision.word.empty() || decision.word == "Check" || decision.word == "Bet" ||
        decision.amount <= 0) {
      Fold(decision);
    } else {
      if (ReachesAllInThreshold(decision.amount, frame.stack)) {
        decision = {"All-in", frame.stack};
      }
      // When every other player in the hand is all-in, any call or raise shrinks to a plain call.
      if (udtHand.lngPlayersAllIn == udtHand.lngPlayersInHand - 1 &&
          decision.amount >= frame.toCall) {
        decision = {"Call", frame.toCall};
      }
      if (decision.amount > frame.stack) decision.amount = frame.stack;
      // The word then follows the amount alone. Example: toCall 300 with stack 250 gives 250, a
      // Call. An internal "All-in" above the call becomes "Raise".
      decision.word = decision.amount <= frame.toCall ? "Call" : "Raise";
    }
  }
  if (decision.word == "Fold") decision.amount = 0;
  udtAIDecision.strName = decision.word;
  // The amount is capped at the stack once more as it is handed to the engine.
  udtAIDecision.lngAmount = CapAtStack(decision.amount, frame.stack);
}

void RunRaisedPotDecision(RaisedPotProcedure procedure, const RaisedPotOwnRules& rules) {
  // The frame is computed once, and every block and rule reads this same copy.
  const RaisedPotFrame frame = ComputeRaisedPotFrame(procedure);
  RaisedPotDecision decision;
  // The first block or rule that decides ends the rule part.
  static_cast<void>(
      RunRules(rules.beforeEarlyActions, frame, decision) || RunEarlyActions(frame, decision) ||
      RunRules(rules.beforePlan, frame, decision) || RunCheckAndCallPlan(frame, decision) ||
      (HasCheckraiseTest(procedure) && RunPreplannedCheckraise(frame, decision)) ||
      RunRules(rules.main, frame, decision));
  // The post-pass and exit run whether or not a rule decided; if none did, an empty word still
  // ends as a fold at the exit.
  RunImpendingFoldPostPass(frame, decision);
  ExitRaisedPotDecision(frame, decision);
}

}  // namespace velmora
