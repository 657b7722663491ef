/*
 * Runs a preflop grid and supplies the small helpers its cells are written with. RunGrid tries the
 * rows in order and returns the first decision made by the cell for the seat's personality. The
 * action helpers forward to the shared action builders and raise sizers. Other helpers write notes
 * and plans into seat state, or read hand and event globals and fresh rolls at the moment they are
 * called.
 */
#include "ai/preflop/frame/preflop_grid.h"

#include <string>

#include "ai/common/computer_player_frame.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora::preflop {

namespace {

// ManyHandsDealt compares with a strict greater-than, so it first holds on the 26th hand dealt.
constexpr int32_t kManyHandsAbove = 25;

// Any personality other than the three named here yields nullptr, so RunGrid skips every row for
// that seat.
Cell OwnCell(const GridRow& row, const PreflopFrame& f) {
  if (Is(f, "Tough")) return row.tough;
  if (Is(f, "Aggressive")) return row.aggressive;
  if (Is(f, "Dead Money")) return row.deadMoney;
  return nullptr;
}

Cell CellOf(const GridRow& row, const PreflopFrame& f) {
  const Cell cell = OwnCell(row, f);
  // AsTough is only compared by address and is swapped for the row's tough cell, so it is never
  // called; a null tough cell then makes the row skip.
  return cell == AsTough ? row.tough : cell;
}

}  // namespace

Decision AsTough(const PreflopFrame&) {
  return std::nullopt;
}

// The row test runs before the cell is looked up. A cell returning nullopt falls through to the
// next row, and an empty span returns nullopt.
Decision RunGrid(std::span<const GridRow> rows, const PreflopFrame& f) {
  for (const GridRow& row : rows) {
    if (!row.applies(f)) continue;
    const Cell cell = CellOf(row, f);
    if (cell == nullptr) continue;
    if (Decision d = cell(f)) return d;
  }
  return std::nullopt;
}

Decision Raise(const PreflopFrame& f, float a, float b) {
  return RaiseBigBlinds(f, a, b);
}

Decision Call(const PreflopFrame& f) {
  return CallAction(f);
}

Decision Fold() {
  return FoldAction();
}

Decision AllIn(const PreflopFrame& f) {
  return AllInAction(f);
}

Decision AllInWithNote(const PreflopFrame& f, std::string_view note) {
  WriteNote(note);
  return AllInAction(f);
}

Decision WithNote(Decision d, std::string_view note) {
  WriteNote(note);
  return d;
}

void WritePlan(const PreflopFrame& f, std::string_view plan) {
  udtSeats.at(static_cast<size_t>(f.seat)).strAIPlan = std::string(plan);
}

Decision WithPlan(const PreflopFrame& f, Decision d, std::string_view plan) {
  WritePlan(f, plan);
  return d;
}

int32_t Callers() {
  return udtHand.lngPreflopRaiseCallers;
}

bool RaiseFromEarly() {
  return udtHand.booRaiseFromEarly;
}

Decision Raise1(const PreflopFrame& f) {
  return RaiseUnits(f, 1, 1);
}

Decision Raise2(const PreflopFrame& f) {
  return RaiseUnits(f, 1, 2);
}

Decision Raise2Wide(const PreflopFrame& f) {
  return RaiseUnits(f, 2, 2);
}

Decision Raise3(const PreflopFrame& f) {
  return RaiseUnits(f, 1, 3);
}

Decision Raise2Fixed(const PreflopFrame& f) {
  return RaiseFixedUnits(f, 2);
}

Decision Raise3Fixed(const PreflopFrame& f) {
  return RaiseFixedUnits(f, 3);
}

Decision RaiseCallers(const PreflopFrame& f) {
  return RaiseUnitsWithCallers(f, 1, Callers() + 2.0);
}

Decision RaiseCallers1(const PreflopFrame& f) {
  return RaiseUnitsWithCallers(f, 1, Callers() + 1.0);
}

Decision RaiseCallersWide(const PreflopFrame& f) {
  return RaiseUnitsWithCallers(f, 2, Callers() + 2.0);
}

// The caller count is the first argument here, so with no callers it passes 0; RaiseScaled passes
// Callers() + 1 instead.
Decision RaiseCallersScaled(const PreflopFrame& f) {
  return RaiseUnitsWithCallers(f, Callers(), 2);
}

Decision RaiseScaled(const PreflopFrame& f) {
  return RaiseUnitsWithCallers(f, Callers() + 1.0, 2);
}

Decision OverRaiseBy(const PreflopFrame& f, float k) {
  return OverRaise(f, k);
}

int32_t Roll() {
  return PercentRoll();
}

int32_t DM() {
  return DeadMoneyPercent();
}

bool ManyHandsDealt() {
  return udtEvent.lngHandsDealt > kManyHandsAbove;
}

}  // namespace velmora::preflop
