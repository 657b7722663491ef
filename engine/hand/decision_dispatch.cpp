/*
 * Chooses and runs the computer player's decision for the seat to act. DecideForComputerSeat hands
 * control to a test's replacement decider if one is set. Otherwise it runs the special checks for
 * the round and table, and only when they leave udtAIDecision unnamed does it pick a situation
 * procedure. Preflop, PreflopDecider picks it from the counts of entered players and raises; after
 * the flop, a nine-row table picks it by situation and street. Debug builds count broken engine
 * promises in a shared counter, and an observer, if set, receives a report of each decision.
 */
#include "engine/hand/decision_dispatch.h"

#include <array>
#include <iostream>

#include "ai/common/decision_boundary.h"
#include "ai/common/seat_reading.h"
#include "ai/headsup/facing_raises_decisions.h"
#include "ai/headsup/postflop_decisions.h"
#include "ai/headsup/preflop_decisions.h"
#include "ai/postflop/after_one_raise_decisions.h"
#include "ai/postflop/facing_bet_decisions.h"
#include "ai/postflop/facing_raises_decisions.h"
#include "ai/postflop/first_action_decisions.h"
#include "ai/preflop/preflop_decisions.h"
#include "ai/preflop/reraised_pot_decisions.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

// One row of situations, by street: flop, turn, river.
using StreetDeciders = std::array<Decider, 3>;

// The values index the rows of PostflopDeciders in this order, so adding or moving one means
// moving its row too.
enum PostflopSituation {
  kMultiRaiseMultiWay,
  kMultiRaiseHeadsUp,
  kOneRaiseHeadsUp,
  kBetRaisedMultiWay,
  kOneRaiseMultiWay,
  kFacingBetMultiWay,
  kFacingBetHeadsUp,
  kFirstActionMultiWay,
  kFirstActionHeadsUp,
};

// The column is round minus 2: round 2, the flop, reads column 0 and round 4, the river, column 2.
// The table is built once, on first use.
const std::array<StreetDeciders, 9>& PostflopDeciders() {
  static const std::array<StreetDeciders, 9> table{{
      {DeciderOf(DecideFlopVsMultiRaise), DeciderOf(DecideTurnVsMultiRaise),
       DeciderOf(DecideRiverVsMultiRaise)},
      {DeciderOf(DecideHeadsUpFlopVsMultiRaise), DeciderOf(DecideHeadsUpTurnVsMultiRaise),
       DeciderOf(DecideHeadsUpRiverVsMultiRaise)},
      {DeciderOf(DecideHeadsUpFlopVsRaise), DeciderOf(DecideHeadsUpTurnVsRaise),
       DeciderOf(DecideHeadsUpRiverVsRaise)},
      {DeciderOf(DecideFlopAfterBetRaised), DeciderOf(DecideTurnAfterBetRaised),
       DeciderOf(DecideRiverAfterBetRaised)},
      {DeciderOf(DecideFlopVsRaise), DeciderOf(DecideTurnVsRaise), DeciderOf(DecideRiverVsRaise)},
      {DeciderOf(DecideFlopVsBet), DeciderOf(DecideTurnVsBet), DeciderOf(DecideRiverVsBet)},
      {DeciderOf(DecideHeadsUpFlopVsBet), DeciderOf(DecideHeadsUpTurnVsBet),
       DeciderOf(DecideHeadsUpRiverVsBet)},
      {DeciderOf(DecideFlopFirstAction), DeciderOf(DecideTurnFirstAction),
       DeciderOf(DecideRiverFirstAction)},
      {DeciderOf(DecideHeadsUpFlopFirstAction), DeciderOf(DecideHeadsUpTurnFirstAction),
       DeciderOf(DecideHeadsUpRiverFirstAction)},
  }};
  return table;
}

// The preflop procedures, multi-way and heads-up.
struct PreflopPair {
  Decider multiWay;
  Decider headsUp;
};
// doubleRaise has no heads-up variant and is returned whether or not the hand is heads-up.
struct PreflopDeciderTable {
  PreflopPair open{DeciderOf(DecidePreflopOpen), DeciderOf(DecideHeadsUpPreflopOpen)};
  PreflopPair limped{DeciderOf(DecidePreflopVsLimpers), DeciderOf(DecideHeadsUpPreflopVsLimp)};
  PreflopPair raiseAfterLimp{DeciderOf(DecidePreflopVsRaiseAfterLimp),
                             DeciderOf(DecideHeadsUpPreflopVsRaiseAfterLimp)};
  PreflopPair raise{DeciderOf(DecidePreflopVsRaise), DeciderOf(DecideHeadsUpPreflopVsRaise)};
  PreflopPair reraise{DeciderOf(DecidePreflopVsReraise), DeciderOf(DecideHeadsUpPreflopVsReraise)};
  Decider doubleRaise = DeciderOf(DecidePreflopVsDoubleRaise);
  PreflopPair multiRaise{DeciderOf(DecidePreflopVsMultiRaise),
                         DeciderOf(DecideHeadsUpPreflopVsMultiRaise)};
};

const PreflopDeciderTable& PreflopDeciders() {
  static const PreflopDeciderTable table;
  return table;
}

// Preflop, two or fewer dealt in counts as heads-up; later rounds need exactly two. It counts
// players dealt in, not those left, so a three-way hand down to two after a fold still gets the
// multi-way procedures.
bool HeadsUp() {
  return udtHand.lngBettingRound == 1 ? udtHand.lngPlayersDealtIn <= 2
                                      : udtHand.lngPlayersDealtIn == 2;
}

const SeatRecord& ActingSeat() {
  // at() throws for an acting seat outside the seat list.
  return udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat));
}

int32_t ActingRoundBet() {
  return ActingSeat().lngRoundBets.at(static_cast<size_t>(udtHand.lngBettingRound));
}

Decider PreflopDecider() {
  const PreflopDeciderTable& table = PreflopDeciders();
  const bool headsUp = HeadsUp();
  auto pick = [headsUp](const PreflopPair& pair) { return headsUp ? pair.headsUp : pair.multiWay; };
  const int32_t raises = udtHand.lngRaisesThisRound;
  const SeatRecord& seat = ActingSeat();
  // No player entered yet means an open; entries without a raise mean limpers.
  if (udtHand.lngPlayersEntered == 0) return pick(table.open);
  if (raises == 0) return pick(table.limped);
  if (raises == 1) {
    // With a big blind of 100, a non-blind seat with 100 in has limped and gets raiseAfterLimp. A
    // seat with nothing in, or the big blind itself, gets raise.
    const bool limped = seat.strBlindMarker != "BB" && ActingRoundBet() == udtEvent.lngBigBlind;
    return pick(limped ? table.raiseAfterLimp : table.raise);
  }
  if (raises == 2) {
    // The current bet less the last raise is the level before the reraise: 900 after a raise of
    // 600 gives 300. A seat that neither matched 300 nor raised faces two raises at once and gets
    // doubleRaise.
    const int64_t reraisedBet =
        static_cast<int64_t>(udtHand.lngCurrentBet) - udtHand.lngLastRaiseSize;
    if (ActingRoundBet() != reraisedBet && !seat.booRaisedThisRound) return table.doubleRaise;
    return pick(table.reraise);
  }
  return pick(table.multiRaise);
}

PostflopSituation PostflopSituationOfActingSeat() {
  const bool headsUp = HeadsUp();
  const int32_t raises = udtHand.lngRaisesThisRound;
  // Two or more raises use the multi-raise rows. With one raise multi-way, a seat that opened the
  // betting has had its bet raised, while any other seat faces a single raise.
  if (raises >= 2) return headsUp ? kMultiRaiseHeadsUp : kMultiRaiseMultiWay;
  if (raises == 1) {
    if (headsUp) return kOneRaiseHeadsUp;
    return ActingSeat().booOpenedBetting ? kBetRaisedMultiWay : kOneRaiseMultiWay;
  }
  // Without raises, a current bet above the seat's own round bet means there is a bet to face.
  if (udtHand.lngCurrentBet > ActingRoundBet()) {
    return headsUp ? kFacingBetHeadsUp : kFacingBetMultiWay;
  }
  return headsUp ? kFirstActionHeadsUp : kFirstActionMultiWay;
}

// Shared by every call; an empty function means none is set.
std::function<void()>& ReplacementDecider() {
  static std::function<void()> decider;
  return decider;
}

std::function<void(const DecisionReport&)>& DecisionObserver() {
  static std::function<void(const DecisionReport&)> observer;
  return observer;
}

int64_t& InvariantBreaches() {
  static int64_t count = 0;
  return count;
}

#ifdef NDEBUG
// Release builds check nothing and report zero breaches.
int32_t CheckSeatAsked() {
  return 0;
}
int32_t CheckToCallOf(const Decider&, int64_t) {
  return 0;
}
#else
// The engine's promises to the procedures it asks; a broken one is counted and logged, and
// the procedure still decides, so nothing here changes play.
int32_t Expect(bool holds, const char* promise) {
  // Returning 1 for a breach lets callers sum several checks into one count.
  if (holds) return 0;
  ++InvariantBreaches();
  std::cerr << "Engine promise broken (table " << udtEvent.lngCurrentTable << ", seat "
            << udtHand.lngActingSeat << ", round " << udtHand.lngBettingRound << "): " << promise
            << '\n';
  return 1;
}

int32_t CheckSeatAsked() {
  return Expect(ActingStack() >= 1, "the seat asked has chips") +
         Expect(udtEvent.lngCurrentTable != 1 || udtHand.lngStartingStacks[1] > 0,
                "seat 1 is dealt in at table 1");
}

int32_t CheckToCallOf(const Decider& procedure, int64_t toCall) {
  switch (procedure.toCall) {
    case ToCallAtEntry::kSomething:
      return Expect(toCall > 0, "a facing procedure has chips to call");
    case ToCallAtEntry::kNothing:
      // With two dealt in, an opponent can still act when the all-ins number fewer than players in
      // hand minus one. Two in hand with one all-in gives 1 < 1, which counts as a breach.
      return Expect(toCall == 0, "a first action has nothing to call") +
             Expect(udtHand.lngPlayersDealtIn != 2 ||
                        udtHand.lngPlayersAllIn < udtHand.lngPlayersInHand - 1,
                    "a heads-up first action has an opponent who can still act");
    case ToCallAtEntry::kAny:
      // Procedures that accept any amount to call are not checked.
      break;
  }
  return 0;
}
#endif

}  // namespace

Decider SpecialChecksForActingSeat() {
  if (udtHand.lngBettingRound == 1) {
    // Preflop special checks run only at table 1. Elsewhere an empty Decider, whose decide is
    // null, skips them.
    return udtEvent.lngCurrentTable == 1 ? DeciderOf(RunPreflopSpecialChecks) : Decider{};
  }
  return HeadsUp() ? DeciderOf(RunHeadsUpSpecialChecks) : DeciderOf(RunPostflopSpecialChecks);
}

Decider SituationDeciderForActingSeat() {
  if (udtHand.lngBettingRound == 1) return PreflopDecider();
  // Rounds 2 to 4 map to streets 0 to 2; round 1 has returned already.
  const auto street = static_cast<size_t>(udtHand.lngBettingRound - 2);
  return PostflopDeciders()[PostflopSituationOfActingSeat()].at(street);
}

void DecideForComputerSeat() {
  // A replacement decides alone, with no checks, no promises and no report.
  if (ReplacementDecider()) {
    ReplacementDecider()();
    return;
  }
  DecisionReport report;
  report.fullToCall = FullToCall();
  report.stack = ActingStack();
  // The promises are checked whether or not an observer listens, so the counter grows in every
  // debug run.
  report.invariantsBroken = CheckSeatAsked();
  // The error-tail count is read before each procedure and compared after it; a change means that
  // procedure ended in a run-time error.
  int64_t errorTailsBefore = ErrorTailCount();
  report.specialChecks = SpecialChecksForActingSeat();
  if (report.specialChecks.decide != nullptr) {
    RunSpecialChecks(report.specialChecks);
    report.procedure = report.specialChecks;
    report.specialErrorTail = ErrorTailCount() != errorTailsBefore;
  }
  // Special checks that named an action decide the turn. The situation procedure runs only while
  // the name is empty, and then it replaces the reported procedure.
  if (udtAIDecision.strName.empty()) {
    errorTailsBefore = ErrorTailCount();
    const Decider situation = SituationDeciderForActingSeat();
    report.invariantsBroken += CheckToCallOf(situation, report.fullToCall);
    report.madeLegal = RunSituationProcedure(situation, report.fullToCall);
    report.procedure = situation;
  }
  if (!DecisionObserver()) return;
  // This refers to whichever procedure ran last, since the starting count was taken again before
  // the situation procedure.
  report.errorTail = ErrorTailCount() != errorTailsBefore;
  report.action = udtAIDecision;
  DecisionObserver()(report);
}

void SetComputerDecider(std::function<void()> decider) {
  ReplacementDecider() = std::move(decider);
}

void SetDecisionObserver(std::function<void(const DecisionReport&)> observer) {
  DecisionObserver() = std::move(observer);
}

int64_t EngineInvariantBreaches() {
  return InvariantBreaches();
}

void ResetEngineInvariantBreaches() {
  InvariantBreaches() = 0;
}

}  // namespace velmora
