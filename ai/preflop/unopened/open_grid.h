// The vocabulary of the unopened pot's rules: a grid is a table of rows, one per hand class,
// each with a cell for "Tough", "Aggressive" and "Dead Money" seats. A cell that does not
// decide passes on to the next row.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "ai/preflop/frame/preflop_frame.h"

namespace velmora::open_pot {

using Decision = std::optional<PreflopAction>;
using Cell = Decision (*)(const PreflopFrame&);
using RowTest = bool (*)(const PreflopFrame&);

// A cell for "Aggressive" that repeats the row's "Tough" cell. Never called.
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
// A fresh percentage roll.
int32_t Roll();
// Whole percent of dead money in the event (DM%).
int32_t DM();
// More than 25 hands dealt in the event.
bool ManyHandsDealt();

// The redzone moves of a short stack that opens a grid: all-in when few orbits are left.
struct RedzoneRow {
  RowTest test1;
  std::string_view note1;
  RowTest test2;
  std::string_view note2;
  int64_t move2OrbitsAtMost;
};
Decision RedzoneMoves(const PreflopFrame& f, const RedzoneRow& row);

// Brannock's raise into a tight user: raises unless the user plays enough hands, the blinds are
// low or the stack short, he has made weak open raises and the seat's gene is 65 or less.
bool BrannockRaises(const PreflopFrame& f);
inline constexpr std::string_view kBrannockNote =
    ": Brannock's Lil' Poison EARLY raise into tight human, or high blinds, or high aggro gene, "
    "or I'm an agro tough player (LP:4121).";

// The grids of each position, tried after the special plays.
Decision DecideEarlyPosition(const PreflopFrame& f);
Decision DecideMiddlePosition(const PreflopFrame& f);
Decision DecideCutOff(const PreflopFrame& f);
Decision DecideButton(const PreflopFrame& f);
Decision DecideSmallBlind(const PreflopFrame& f);

// The special plays before the grids, in their order; each decides or passes on.
Decision RockRule(const PreflopFrame& f);
Decision LatePositionSteal(const PreflopFrame& f);
Decision AggressiveSqueeze(const PreflopFrame& f);
Decision DeadMoneyShortStack(const PreflopFrame& f);
Decision ThreeHanded(const PreflopFrame& f);

}  // namespace velmora::open_pot
