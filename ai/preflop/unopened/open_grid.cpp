#include "ai/preflop/unopened/open_grid.h"

#include "ai/common/computer_player_frame.h"
#include "core/game_state.h"

namespace velmora::open_pot {

namespace {

constexpr int32_t kManyHandsAbove = 25;
constexpr int64_t kRedzoneOrbits = 4;
constexpr int64_t kRedzoneWideOrbits = 5;
constexpr int32_t kRedzoneWideGeneAbove = 75;
constexpr int64_t kMove1OrbitsAtMost = 2;

Cell CellOf(const GridRow& row, const PreflopFrame& f) {
  if (Is(f, "Tough")) return row.tough;
  if (Is(f, "Aggressive")) return row.aggressive == AsTough ? row.tough : row.aggressive;
  if (Is(f, "Dead Money")) return row.deadMoney;
  return nullptr;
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

// Gate: (not "Dead Money", the user in the hand, not a cash game) and (orbits <= 4, or
// orbits <= 5 with gene above 75).
Decision RedzoneMoves(const PreflopFrame& f, const RedzoneRow& row) {
  const bool gate = !Is(f, "Dead Money") && f.humanInHand && !f.cashGame &&
                    (f.orbitsLeft <= kRedzoneOrbits ||
                     (f.orbitsLeft <= kRedzoneWideOrbits && f.gene > kRedzoneWideGeneAbove));
  if (!gate) return std::nullopt;
  if (f.orbitsLeft <= kMove1OrbitsAtMost && row.test1(f)) return AllInWithNote(f, row.note1);
  if (f.orbitsLeft <= row.move2OrbitsAtMost && row.test2(f)) return AllInWithNote(f, row.note2);
  return std::nullopt;
}

bool BrannockRaises(const PreflopFrame& f) {
  const bool staysOut = PlayRatio() >= 0.14 && (f.level < 8 || f.stackBB < 24) &&
                        udtHumanProfile.lngHumanWeakOpenRaises != 0 && f.gene <= 65;
  return !staysOut;
}

}  // namespace velmora::open_pot
