// The plans a raised-pot procedure honours: keep calling after an earlier check (the
// CheckAndCall family) and the preplanned check-raise.
#include <array>
#include <cmath>
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/raised_frame/raised_pot_frame.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

using P = RaisedPotProcedure;

// Each fragment opens with ")'." because `PlanNote` puts ": Special 'Check and call (" and the
// plan name before it. For example, plan CheckAndCallScary with `DecidedToCall("0522")` reads ":
// Special 'Check and call (CheckAndCallScary)', have decided to CALL (0522).".
std::string LayDown(const char* tag) {
  return std::string(
             ")'. We've been raised and are laying it down as we were told not to call "
             "any raise (") +
         tag + ").";
}
std::string SenseDanger(const char* tag) {
  return std::string(")'. I sense danger, but am calling with a GOOD DRAW to back me up (") + tag +
         ").";
}
std::string MajorDanger(const char* tag) {
  return std::string(
             ")'. There is major danger here, but I am calling with a GOOD DRAW to back me up (") +
         tag + "), all the way if I have to.";
}
std::string GiveUp(const char* tag) {
  return std::string(
             ")', has decided to give up play to fall through and check dangers in normal code (") +
         tag + ").";
}
std::string DecidedToCall(const char* tag) {
  return std::string(")', have decided to CALL (") + tag + ").";
}
std::string UneasyCall(const char* tag) {
  return std::string(")', have decided to make a very UNEASY CALL (") + tag +
         "). Should I have folded?";
}

// One procedure's variant of the plan block. An empty draw-call text means the plan is
// given up even with a GOOD draw.
struct PlanVariant {
  const char* cancelTag;
  bool dropWithoutHuman;
  // A CheckAndCallNoRaises plan folds once the raise faced, in big blinds, is above this limit.
  int noRaisesLimitBB;
  std::string layDown;
  // When false, the max-percentile step is skipped entirely for that procedure.
  bool maxPercentileStep;
  std::string maxPercentileDrawCall;
  std::string maxPercentileGiveUp;
  std::string scaryDrawCall;
  std::string scaryGiveUp;
  std::string closingCall;
};

const std::array<PlanVariant, 7>& PlanVariants() {
  // The rows are indexed by the procedure's enum value, so their order must match
  // `RaisedPotProcedure`: row 0 is kRiverAfterBetRaised and row 6 is kRiverVsMultiRaise.
  static const std::array<PlanVariant, 7> variants{{
      {"44509", false, 6, LayDown("2201"), true, "", GiveUp("7422"), "", GiveUp("7422"),
       DecidedToCall("0522")},
      {"44510", true, 8, LayDown("9331"), true, SenseDanger("8372"), GiveUp("8373"),
       SenseDanger("8003"), GiveUp("8353"), DecidedToCall("8372")},
      {"56610", true, 8, LayDown("88931"), true, SenseDanger("99865"), GiveUp("11200"),
       SenseDanger("54191"), GiveUp("88903"), DecidedToCall("00911")},
      {"45532", true, 8, LayDown("11347"), true, "",
       ")', has decided to give up play due to exceeding bet tolerance to fall through and check "
       "dangers in normal code (99821).",
       "",
       ")', has decided to give up play, due to conditions becoming scary, to fall through and "
       "check dangers in normal code (07653).",
       DecidedToCall("09321")},
      {"34511", true, 6, LayDown("4330"), true, MajorDanger("8396"), GiveUp("7367"), "",
       GiveUp("3337"), UneasyCall("1039")},
      {"44512", true, 6, LayDown("4220"), true, MajorDanger("8292"), GiveUp("2667"), "",
       GiveUp("8237"), UneasyCall("2009")},
      {"44211", true, 6, LayDown("4220"), false, "", "", "", GiveUp("8327"), UneasyCall("1029")},
  }};
  return variants;
}

void PlanNote(const std::string& plan, const std::string& closing) {
  WriteNote(": Special 'Check and call (" + plan + closing);
}

// Calls on a GOOD draw when the variant allows it; otherwise gives the plan up.
bool CallOnDrawOrGiveUp(const RaisedPotFrame& frame, RaisedPotDecision& decision, std::string& plan,
                        const std::string& drawCall, const std::string& giveUp) {
  // An empty draw-call text never calls, so that variant gives the plan up even with a GOOD draw.
  if (!drawCall.empty() && frame.goodDraw) {
    Call(frame, decision);
    PlanNote(plan, drawCall);
    return true;
  }
  PlanNote(plan, giveUp);
  // Clearing the seat's plan makes the later steps skip and `RunCheckAndCallPlan` return false, so
  // the normal rules decide.
  plan.clear();
  return false;
}

SeatRecord& ActingSeat() {
  return udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat));
}

}  // namespace

bool RunCheckAndCallPlan(const RaisedPotFrame& frame, RaisedPotDecision& decision) {
  // This is a reference to the seat's stored plan, so every clear below persists for later
  // streets.
  std::string& plan = ActingSeat().strAIPlan;
  if (!IsCheckAndCallPlan(plan)) return false;
  const PlanVariant& v = PlanVariants().at(static_cast<size_t>(frame.procedure));
  const double own = ActingSeat().dblOwnHandValue;
  // The rank of the board card at sorted index 1 sets the top-pair line. Example: rank 12 with own
  // 111.7 floors to 111, which is below 112, so the plan is cancelled. Own 112.3 keeps it.
  const int32_t top = udtCards.at(static_cast<size_t>(udtHand.lngSortedBoardCards[1])).lngRank;
  if (std::floor(own) < 100 + top) {
    plan.clear();
    WriteNote(std::string(": I was using Special play 'Check and call (all kinds)', but have "
                          "fallen below Top Pair in strength, so I'm cancelling the 'Check and "
                          "Call' mode so we don't keep calling big bets with weak hands (") +
              v.cancelTag + "). Is that okay under circumstances?");
    return false;
  }
  // Hands of 300 and up leave the plan untouched and undecided, so the later rules act.
  if (own >= 300) return false;
  // Once cleared, no step below that compares the plan by name matches, and the block ends at the
  // empty-plan check.
  if (v.dropWithoutHuman && !frame.humanInHand) plan.clear();
  // Example: with a limit of 8, a raise of 9.5 big blinds lays the hand down.
  if (plan == "CheckAndCallNoRaises" && frame.raiseInBB > v.noRaisesLimitBB) {
    Fold(decision);
    PlanNote(plan, v.layDown);
    return true;
  }
  // When `CallOnDrawOrGiveUp` returns false it has already cleared the plan, so the scary step
  // cannot match afterwards.
  if (v.maxPercentileStep && IsMaxPercentilePlan(plan) &&
      CallOnDrawOrGiveUp(frame, decision, plan, v.maxPercentileDrawCall, v.maxPercentileGiveUp)) {
    return true;
  }
  if (plan == "CheckAndCallScary" &&
      CallOnDrawOrGiveUp(frame, decision, plan, v.scaryDrawCall, v.scaryGiveUp)) {
    return true;
  }
  if (plan.empty()) return false;
  // Any plan still standing here ends in a call with the variant's closing note.
  Call(frame, decision);
  PlanNote(plan, v.closingCall);
  return true;
}

bool RunPreplannedCheckraise(const RaisedPotFrame& frame, RaisedPotDecision& decision) {
  struct Checkraise {
    P procedure;
    const char* plan;
    const char* note;
  };
  // Both river procedures use the plan name CheckraiseRiver; the entry is picked by procedure and
  // plan together. The multi-raise procedures have no entry.
  static constexpr std::array<Checkraise, 4> kCheckraises{{
      {P::kRiverAfterBetRaised, "CheckraiseRiver", ": Checkraising as a preplanned play (23520)."},
      {P::kFlopVsRaise, "CheckraiseFlop", ": Checkraising as a preplanned play (27508)."},
      {P::kTurnVsRaise, "CheckraiseTurn", ": Checkraising as a preplanned play (23521)."},
      {P::kRiverVsRaise, "CheckraiseRiver", ": Checkraising as a preplanned play (23021)."},
  }};
  std::string& plan = ActingSeat().strAIPlan;
  for (const Checkraise& c : kCheckraises) {
    if (c.procedure != frame.procedure || plan != c.plan) continue;
    // The plan is cleared before raising, so a preplanned check-raise fires once only.
    plan.clear();
    RaiseBy(frame, decision, SizeWord::kMedium);
    WriteNote(c.note);
    return true;
  }
  return false;
}

}  // namespace velmora
