// What the four preflop procedures of a hand dealt to three or more share: the quantities read
// once before their rules, the rock-player test, the raise sizes their rules are written in
// and the exit block that turns a rule's result into a legal action.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

enum class PreflopProcedure { kOpen, kVsLimpers, kVsRaise, kVsRaiseAfterLimp };

// The preamble of a preflop procedure and the terms its rules read, for the acting seat.
struct PreflopFrame {
  PreflopProcedure procedure = PreflopProcedure::kOpen;
  int32_t seat = 0;
  int32_t stack = 0;
  int64_t fullToCall = 0;      // before the cap at the stack
  int64_t toCall = 0;          // `lngToCall`: capped at the stack
  int64_t minRaiseAmount = 0;  // the to-call before the cap plus the last raise
  int32_t stackBB = 0;         // Int(stack / BB)
  int64_t orbitsLeft = 0;      // Round(stack / (dealt in x ante + SB + BB)), halves to even
  int64_t raiseUnit = 0;       // the larger of the current bet and two big blinds
  int32_t liveLimpers = 0;
  int64_t potOddsHundredths = 0;  // two decimals, divided by the uncapped to-call
  int64_t raiseChips = 0;         // the chips `dblRaiseBB` counts: the last raise, or a short call
  double raiseBB = 0.0;
  std::string personality;
  bool humanInHand = false;  // H
  bool humanIsRaiser = false;
  bool coveredInTournament = false;
  bool coversHuman = false;
  bool humanRarelyRaisesLimpers = false;  // RRL
  // Terms of the rules.
  int64_t bigBlind = 0;
  int64_t handKey = 0;  // the two-card code as PreflopKey: 14.13 -> 1413, 114 -> 11400
  int32_t rank1 = 0;
  int32_t rank2 = 0;
  bool suited = false;
  std::string handClass;
  int32_t position = 0;
  std::string blindMarker;
  int32_t gene = 0;
  int32_t level = 0;
  bool tableOne = false;
  bool cashGame = false;
};

// Reads the preamble in its order: to-call, the raise-based quantities, the stack in big
// blinds, the orbits left (the unopened pot only), the raise unit and live limpers, pot odds,
// the personality and the user's flags. A big blind below 1 is a run-time error.
PreflopFrame ReadPreflopFrame(PreflopProcedure procedure);

// Gene 0, not "Aggressive", table 1, more than five dealt in; facing a raise also a raise of
// more than 1.4 big blinds.
bool IsRockPlayer(const PreflopFrame& frame);
// The rock rule's note of the procedure.
std::string_view RockNote(PreflopProcedure procedure);

// The user's habits as ratios, count / (chances + 1).
// HP and RS are the shared PlayRatio() and RestealRatio() (ai/common/seat_reading.h).
double LimpRatio();         // HL
double WeakOpenRatio();     // weak opens / (open raises + 1)
double StealRatio();        // steals below K-8 / (steal chances + 1)
double LimperRaiseRatio();  // raises over limpers below A-8 / (raises over limpers + 1)
// Whether at least one of the user's open raises was sized.
bool OpenRaisesSized();
int32_t SkillLevel();  // 0 Newbie to 3 Advanced
bool ProfilingOn();

// A rule's pending result, before the exit block.
struct PreflopAction {
  std::string word;
  int64_t amount = 0;
};

PreflopAction FoldAction();
PreflopAction CheckAction();
PreflopAction CallAction(const PreflopFrame& frame);
PreflopAction AllInAction(const PreflopFrame& frame);
// raise[a, b]: the to-call plus Round(Rnd x a + b) big blinds, one fresh draw in single
// precision.
PreflopAction RaiseBigBlinds(const PreflopFrame& frame, float a, float b);
// The to-call plus Round(Rnd x a + b) raise units (Raise-1 is (1, 1), Raise-2-wide (2, 2)).
PreflopAction RaiseUnits(const PreflopFrame& frame, float a, float b);
// The same with a multiplier that counts callers, worked in double precision:
// Round(Rnd x a + b) with b holding the callers.
PreflopAction RaiseUnitsWithCallers(const PreflopFrame& frame, double a, double b);
// A fixed number of raise units on top of the to-call, with no draw (Raise-2-fixed).
PreflopAction RaiseFixedUnits(const PreflopFrame& frame, int64_t units);
// Over-raise k: the minimum reraise plus Round(Rnd x k) big blinds.
PreflopAction OverRaise(const PreflopFrame& frame, float k);

// The exit block: leaves "Fold", "Check", "Call" or "Raise" with its amount in
// `udtAIDecision`, never above the stack.
void FinishPreflopDecision(const PreflopFrame& frame, PreflopAction action);

}  // namespace velmora
