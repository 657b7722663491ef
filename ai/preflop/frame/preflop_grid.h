// The vocabulary the preflop procedures' grids are written in: a grid is a table of rows, one
// per hand, each with a cell for "Tough", "Aggressive" and "Dead Money" seats. A cell that does
// not decide passes on to the next row.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "ai/preflop/frame/preflop_frame.h"

namespace velmora::preflop {

using Decision = std::optional<PreflopAction>;
using Cell = Decision (*)(const PreflopFrame&);
using RowTest = bool (*)(const PreflopFrame&);

// A cell that repeats the row's "Tough" cell. Never called.
Decision AsTough(const PreflopFrame& f);

struct GridRow {
  RowTest applies;
  Cell tough;  // nullptr: the row does not decide for the personality
  Cell aggressive;
  Cell deadMoney;
};

using P = const PreflopFrame&;

// The first row whose test holds and whose cell for the seat's personality decides. A
// personality outside the three ("Human Player (you)") is decided by no cell.
Decision RunGrid(std::span<const GridRow> rows, const PreflopFrame& f);

// A preflop code as its key, Round(code x 100): HV(14.1) is 1410, HV(110) is 11000.
consteval int64_t HV(double code) {
  return static_cast<int64_t>(code * 100 + 0.5);
}

inline bool IsClass(const PreflopFrame& f, std::string_view handClass) {
  return f.handClass == handClass;
}
inline bool IsPair(const PreflopFrame& f) {
  return f.handKey > HV(100);
}
inline int32_t Gap(const PreflopFrame& f) {
  return f.rank1 - f.rank2;
}
inline bool BothAtLeast(const PreflopFrame& f, int32_t high, int32_t low) {
  return f.rank1 >= high && f.rank2 >= low;
}
inline bool Is(const PreflopFrame& f, std::string_view personality) {
  return f.personality == personality;
}

Decision Raise(const PreflopFrame& f, float a, float b);
Decision Call(const PreflopFrame& f);
Decision Fold();
Decision AllIn(const PreflopFrame& f);
Decision AllInWithNote(const PreflopFrame& f, std::string_view note);
// Writes the note of a decision already sized.
Decision WithNote(Decision d, std::string_view note);
// Writes a plan for the flop into the acting seat.
void WritePlan(const PreflopFrame& f, std::string_view plan);
Decision WithPlan(const PreflopFrame& f, Decision d, std::string_view plan);

// Facing a raise: the calls of the raise so far, whether it came from early position, and the
// raise sizes in raise units on top of the to-call.
int32_t Callers();
bool RaiseFromEarly();
Decision Raise1(const PreflopFrame& f);
Decision Raise2(const PreflopFrame& f);
Decision Raise2Wide(const PreflopFrame& f);
Decision Raise3(const PreflopFrame& f);
Decision Raise2Fixed(const PreflopFrame& f);
Decision Raise3Fixed(const PreflopFrame& f);
Decision RaiseCallers(const PreflopFrame& f);
Decision RaiseCallers1(const PreflopFrame& f);
Decision RaiseCallersWide(const PreflopFrame& f);
Decision RaiseCallersScaled(const PreflopFrame& f);
Decision RaiseScaled(const PreflopFrame& f);
Decision OverRaiseBy(const PreflopFrame& f, float k);
// A fresh percentage roll.
int32_t Roll();
// Whole percent of dead money in the event (DM%).
int32_t DM();
// More than 25 hands dealt in the event.
bool ManyHandsDealt();

}  // namespace velmora::preflop
