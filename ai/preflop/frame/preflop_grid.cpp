#include "ai/preflop/frame/preflop_grid.h"

#include "ai/common/computer_player_frame.h"
#include "core/game_state.h"

namespace velmora::preflop {

namespace {

constexpr int32_t kManyHandsAbove = 25;

Cell OwnCell(const GridRow& row, const PreflopFrame& f) {
  if (Is(f, "Tough")) return row.tough;
  if (Is(f, "Aggressive")) return row.aggressive;
  if (Is(f, "Dead Money")) return row.deadMoney;
  return nullptr;
}

Cell CellOf(const GridRow& row, const PreflopFrame& f) {
  const Cell cell = OwnCell(row, f);
  return cell == AsTough ? row.tough : cell;
}

}  // namespace

Decision AsTough(const PreflopFrame&) {
  return std::nullopt;
}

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
