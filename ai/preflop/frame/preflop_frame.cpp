/*
 * Builds a PreflopFrame snapshot of the acting seat from the shared table, seat, hand, event and
 * user-profile state. It also supplies the raise-size builders that turn the frame into a pending
 * PreflopAction, and the exit block that writes that action into udtAIDecision. ReadPreflopFrame
 * must come first, because the builders and FinishPreflopDecision read the frame's to-call, raise
 * unit, big blind and stack. Lookups use .at, so a table, seat or card index out of range throws
 * std::out_of_range.
 */
#include "ai/preflop/frame/preflop_frame.h"

#include <algorithm>

#include "ai/common/computer_player_frame.h"
#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

constexpr int32_t kRareRollSides = 1000;
constexpr int32_t kRockDealtInAbove = 5;
constexpr int32_t kAnteRoundingAbove = 10;
constexpr int32_t kAnteRoundingStep = 5;
constexpr double kRarelyRaisesLimpersBelow = 0.25;
constexpr double kRockRaiseBBAbove = 1.4;
constexpr std::string_view kConfusionNote =
    ": Human confusion: Making RND rare increase to the size of my preflop raise with any hand "
    "to disrupt any noticeable patterns in AI bet sizes (98111).";

bool FacingRaise(PreflopProcedure procedure) {
  return procedure == PreflopProcedure::kVsRaise ||
         procedure == PreflopProcedure::kVsRaiseAfterLimp;
}

const TableRecord& Table() {
  return udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable));
}

int32_t StackOf(int32_t seat) {
  return Table().lngStacks.at(static_cast<size_t>(seat));
}

const SeatRecord& Seat(int32_t seat) {
  return udtSeats.at(static_cast<size_t>(seat));
}

int32_t RoundBetOf(int32_t seat) {
  return Seat(seat).lngRoundBets.at(static_cast<size_t>(udtHand.lngBettingRound));
}

int64_t OrbitsLeft(int32_t stack) {
  const int64_t orbit = static_cast<int64_t>(udtHand.lngPlayersDealtIn) * udtEvent.lngAnte +
                        udtEvent.lngSmallBlind + udtEvent.lngBigBlind;
  if (orbit < 1) throw RuntimeError(errDivisionByZero, "Division by zero.");
  // A quotient of two 32-bit numbers that is not a half lies at least 2^-31 from one, so the
  // double division rounds halves to even exactly.
  return static_cast<int64_t>(Round(static_cast<double>(stack) / static_cast<double>(orbit)));
}

int32_t LiveLimpers(const PreflopFrame& frame) {
  int32_t limpers = 0;
  for (int32_t s = 1; s <= udtEvent.lngSeatsPerTable; ++s) {
    // After limping, the acting seat's own big-blind-sized bet would count it as a limper, so it
    // is skipped.
    if (frame.procedure == PreflopProcedure::kVsRaiseAfterLimp && s == frame.seat) continue;
    // A limper is a seat still in the hand, with chips left, whose bet this round equals the big
    // blind and that is not the big blind itself.
    if (Seat(s).booInHand && StackOf(s) > 0 && RoundBetOf(s) == udtEvent.lngBigBlind &&
        Seat(s).strBlindMarker != "BB") {
      ++limpers;
    }
  }
  return limpers;
}

int64_t RaiseChips(const PreflopFrame& frame) {
  if (frame.fullToCall <= 0) return 0;
  // When the call exceeds the stack, the capped to-call is counted; otherwise the last raise size
  // is.
  return frame.fullToCall > frame.stack ? frame.toCall : udtHand.lngLastRaiseSize;
}

// A big blind already all-in is called rather than folded to: by the small blind, or, when the
// small blind cannot cover the big blind either, by a seat that no seat with a big blind left
// acts after.
bool CallsAllInBigBlind(const PreflopFrame& frame) {
  // Only a big blind with no chips left qualifies. Past the small blind, a small blind able to
  // complete the big blind blocks the call. Then position 1 calls, and any other seat calls only
  // if no seat with a position code from 1 up to below its own holds a big blind in chips.
  if (StackOf(udtHand.lngBigBlindSeat) != 0) return false;
  if (frame.blindMarker == "SB") return true;
  const int32_t smallBlind = udtHand.lngSmallBlindSeat;
  if (StackOf(smallBlind) >= udtEvent.lngBigBlind - RoundBetOf(smallBlind)) return false;
  if (frame.position == 1) return true;
  for (int32_t s = 1; s <= udtEvent.lngSeatsPerTable; ++s) {
    const int32_t code = Seat(s).lngPositionCode;
    if (code >= 1 && StackOf(s) >= udtEvent.lngBigBlind && code < frame.position) return false;
  }
  return true;
}

void Leave(std::string_view word, int64_t amount) {
  udtAIDecision.strName = std::string(word);
  udtAIDecision.lngAmount = ToLong(amount);
}

}  // namespace

PreflopFrame ReadPreflopFrame(PreflopProcedure procedure) {
  PreflopFrame f;
  f.procedure = procedure;
  f.seat = udtHand.lngActingSeat;
  f.stack = ActingStack();
  f.bigBlind = udtEvent.lngBigBlind;
  f.fullToCall = FullToCall();
  f.toCall = ToCallCappedAtStack();
  f.minRaiseAmount = f.fullToCall + udtHand.lngLastRaiseSize;
  f.stackBB = StackInBigBlinds(f.stack, f.bigBlind);
  // orbitsLeft is filled only for the unopened pot, and raiseUnit and liveLimpers only when facing
  // a raise; elsewhere they stay 0.
  if (procedure == PreflopProcedure::kOpen) f.orbitsLeft = OrbitsLeft(f.stack);
  if (FacingRaise(procedure)) {
    // Example: a current bet of 300 with a 100 big blind gives a unit of 300; a bet of 150 gives
    // 200.
    f.raiseUnit = std::max<int64_t>(udtHand.lngCurrentBet, 2 * f.bigBlind);
    f.liveLimpers = LiveLimpers(f);
  }
  f.potOddsHundredths = PotOddsHundredths(udtHand.lngPot, f.fullToCall, f.stack);
  f.raiseChips = RaiseChips(f);
  f.raiseBB = static_cast<double>(f.raiseChips) / static_cast<double>(f.bigBlind);
  f.personality = Table().strPersonalities.at(static_cast<size_t>(f.seat));
  f.tableOne = udtEvent.lngCurrentTable == 1;
  f.cashGame = udtEvent.strGameType == "Cash Game";
  f.humanInHand = HumanInHand();
  f.humanIsRaiser = HumanHoldsTheLead();
  f.coveredInTournament = CoversTheHuman(CoverStack::kAfterCall, CoverGames::kTournamentLike);
  f.coversHuman = CoversTheHuman(CoverStack::kAfterCall, CoverGames::kAnyGame);
  // False off table 1 whatever the profile holds.
  f.humanRarelyRaisesLimpers =
      f.tableOne &&
      HabitRatio(udtHumanProfile.lngHumanLimperRaises, udtHumanProfile.lngHumanLimperRaiseChances) <
          kRarelyRaisesLimpersBelow;
  const SeatRecord& seat = Seat(f.seat);
  f.handKey = PreflopKey(seat.dblHandValue);
  f.rank1 = udtCards.at(static_cast<size_t>(seat.lngHoleCards.at(1))).lngRank;
  f.rank2 = udtCards.at(static_cast<size_t>(seat.lngHoleCards.at(2))).lngRank;
  f.suited = seat.booSuited;
  f.handClass = seat.strStartingHandClass;
  f.position = seat.lngPositionCode;
  f.blindMarker = seat.strBlindMarker;
  f.gene = Table().lngAggroGenes.at(static_cast<size_t>(f.seat));
  f.level = udtEvent.lngBlindLevel;
  return f;
}

bool IsRockPlayer(const PreflopFrame& frame) {
  if (frame.gene != 0 || frame.personality == "Aggressive" || !frame.tableOne ||
      udtHand.lngPlayersDealtIn <= kRockDealtInAbove) {
    return false;
  }
  return !FacingRaise(frame.procedure) || frame.raiseBB > kRockRaiseBBAbove;
}

std::string_view RockNote(PreflopProcedure procedure) {
  switch (procedure) {
    case PreflopProcedure::kOpen:
      return ": 'Rock' code firing in preflop 'Should I Open'(23231).";
    case PreflopProcedure::kVsLimpers:
      return ": 'Rock' code firing in preflop 'Should I Play With Limpers'(23232).";
    case PreflopProcedure::kVsRaise:
      return ": 'Rock' code firing in preflop 'Should I Call a Single Raise'(23233).";
    case PreflopProcedure::kVsRaiseAfterLimp:
      return ": 'Rock' code firing in preflop 'Should I Call a Single Raise after Limping'(23234).";
  }
  // An enum value outside the four cases yields an empty note.
  return {};
}

double LimpRatio() {
  return HabitRatio(udtHumanProfile.lngHumanLimps, udtHumanProfile.lngHumanLimpChances);
}

double WeakOpenRatio() {
  return HabitRatio(udtHumanProfile.lngHumanWeakOpenRaises, udtHumanProfile.lngHumanOpenRaises);
}

double StealRatio() {
  return HabitRatio(udtHumanProfile.lngHumanStealsBelowK8, udtHumanProfile.lngHumanStealChances);
}

double LimperRaiseRatio() {
  return HabitRatio(udtHumanProfile.lngHumanLimperRaisesBelowA8,
                    udtHumanProfile.lngHumanLimperRaises);
}

bool OpenRaisesSized() {
  return udtHumanProfile.lngHumanOpenRaisesSized > 0;
}

int32_t SkillLevel() {
  return udtPreferences.lngHumanPlayerSkillLevel;
}

bool ProfilingOn() {
  return !booDeactivateHumanProfiling;
}

PreflopAction FoldAction() {
  return {"Fold", 0};
}

PreflopAction CheckAction() {
  return {"Check", 0};
}

PreflopAction CallAction(const PreflopFrame& frame) {
  return {"Call", frame.toCall};
}

PreflopAction AllInAction(const PreflopFrame& frame) {
  return {"All-in", frame.stack};
}

// Example: a = 2 and b = 3 draw between 3 and 5; with toCall 200, big blind 100 and a draw of 4,
// the raise comes to 600.
PreflopAction RaiseBigBlinds(const PreflopFrame& frame, float a, float b) {
  return {"Raise", frame.toCall + int64_t{SingleRoundedDraw(a, b)} * frame.bigBlind};
}

PreflopAction RaiseUnits(const PreflopFrame& frame, float a, float b) {
  return {"Raise", frame.toCall + int64_t{SingleRoundedDraw(a, b)} * frame.raiseUnit};
}

PreflopAction RaiseUnitsWithCallers(const PreflopFrame& frame, double a, double b) {
  const auto units = static_cast<int64_t>(Round(Rnd() * a + b));
  return {"Raise", frame.toCall + units * frame.raiseUnit};
}

PreflopAction RaiseFixedUnits(const PreflopFrame& frame, int64_t units) {
  return {"Raise", frame.toCall + units * frame.raiseUnit};
}

// Built on the uncapped to-call, so the amount can exceed the stack until the exit block caps it.
PreflopAction OverRaise(const PreflopFrame& frame, float k) {
  return {"Raise", frame.minRaiseAmount + int64_t{SingleRoundedDraw(k, 0.0F)} * frame.bigBlind};
}

void FinishPreflopDecision(const PreflopFrame& frame, PreflopAction action) {
  const bool firstIn = !FacingRaise(frame.procedure);
  const bool limped = frame.procedure == PreflopProcedure::kVsLimpers;
  const bool bigBlind = frame.blindMarker == "BB";
  const bool deadMoney = frame.personality == "Dead Money";
  // word and amount alias the members of action, so each later whole assignment to action is seen
  // through them.
  std::string& word = action.word;
  int64_t& amount = action.amount;

  // The check this makes is then returned by the first-in check exit below.
  if (limped && bigBlind && word == "Call" && frame.toCall == 0) action = CheckAction();
  if (firstIn && word == "Raise" && !deadMoney) {
    if (udtEvent.lngAnte > 0) {
      // Example: nine dealt in with ante 5 gives 22.5, rounded to 22; since that is above 10 it
      // goes to a multiple of 5, and 4.4 rounds to 4, giving 20.
      auto addOn = static_cast<int64_t>(Round(
          static_cast<double>(static_cast<int64_t>(udtHand.lngPlayersDealtIn) * udtEvent.lngAnte) /
          2.0));
      if (addOn > kAnteRoundingAbove) {
        addOn = static_cast<int64_t>(Round(static_cast<double>(addOn) / kAnteRoundingStep)) *
                kAnteRoundingStep;
      }
      amount += addOn;
    } else if (frame.tableOne && RollOneTo(kRareRollSides) == 1) {
      amount += frame.bigBlind;
      WriteNote(kConfusionNote);
    }
  }
  // This comes before the fold exit, so a first-in fold facing an all-in big blind becomes a call.
  if (firstIn && word == "Fold" && CallsAllInBigBlind(frame)) action = CallAction(frame);
  if (word == "Fold" || (firstIn && bigBlind && word == "Check")) {
    Leave(word, 0);
    return;
  }
  // A check not covered above, a bet, an empty word or a non-positive amount all end as a fold.
  if (word.empty() || word == "Check" || word == "Bet" || amount <= 0) {
    Leave("Fold", 0);
    return;
  }
  // The open raise tests the 85 % threshold with halves to even and the other procedures with the
  // floor, so the two can disagree right at the boundary.
  const ThresholdRounding rounding = frame.procedure == PreflopProcedure::kOpen
                                         ? ThresholdRounding::kHalfEven
                                         : ThresholdRounding::kFloor;
  if (ReachesAllInThreshold(amount, frame.stack, Dec("0.85"), rounding)) {
    action = AllInAction(frame);
  }
  // This is skipped for the unopened pot. With every other seat in the hand all-in, a raise
  // shrinks to the call, and the limped big blind checks with that amount.
  if (frame.procedure != PreflopProcedure::kOpen &&
      udtHand.lngPlayersAllIn == udtHand.lngPlayersInHand - 1 && amount >= frame.toCall) {
    amount = frame.toCall;
    if (limped && bigBlind) {
      Leave("Check", amount);
      return;
    }
    word = "Call";
  }
  // The cap comes last, so the raise-or-call choice compares the final amount with toCall.
  amount = CapAtStack(amount, frame.stack);
  if (amount > frame.toCall) {
    Leave("Raise", amount);
  } else {
    Leave(limped && bigBlind ? "Check" : "Call", amount);
  }
}

}  // namespace velmora
