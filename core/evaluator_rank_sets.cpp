#include "core/evaluator_rank_sets.h"

namespace velmora {

namespace {

constexpr bool Holds(uint32_t ranks, int32_t rank) {
  return (ranks & RankBit(rank)) != 0;
}

// Walks the held ranks from the top: a rank one below the previous one extends the current
// run, any other starts a new run; a run replaces the longest only when strictly longer.
constexpr RunFacts WalkLongestRun(uint32_t ranks) {
  RunFacts longest;
  int32_t length = 0;
  int32_t top = 0;
  int32_t previous = 0;
  for (int32_t rank = kAce; rank >= 2; --rank) {
    if (!Holds(ranks, rank)) continue;
    if (previous != 0 && rank == previous - 1) {
      ++length;
    } else {
      length = 1;
      top = rank;
    }
    previous = rank;
    if (length > longest.length) {
      longest.length = static_cast<uint8_t>(length);
      longest.top = static_cast<uint8_t>(top);
    }
  }
  if (longest.length == 4 && longest.top == 5 && Holds(ranks, kAce)) longest.length = 5;
  return longest;
}

constexpr int32_t ScanStraightFlush(uint32_t ranks) {
  int32_t count = 0;
  for (int32_t rank = kAce; rank >= 1; --rank) {
    const bool marked = rank == 1 ? Holds(ranks, kAce) : Holds(ranks, rank);
    count = marked ? count + 1 : 0;
    if (count == 5) return rank + 4;
  }
  return 0;
}

// Each window counts the held ranks below its top; a missing rank adds a gap and starts the
// count again. Four in a row from the top, or a second gap, ends the window early.
constexpr int32_t ScanInsideDraw(uint32_t ranks) {
  for (int32_t top = kAce; top >= 5; --top) {
    if (!Holds(ranks, top)) continue;
    int32_t gaps = 0;
    int32_t found = 1;
    for (int32_t rank = top - 1; rank >= top - 4; --rank) {
      const bool held = rank == 1 ? Holds(ranks, kAce) : Holds(ranks, rank);
      if (held) {
        ++found;
      } else {
        ++gaps;
        found = 0;
      }
      if (found == 4 || gaps > 1) break;
    }
    if (found <= 3 && gaps == 1) return top;
  }
  return 0;
}

template <typename Entry, typename Fact>
constexpr std::array<Entry, 8192> BuildTable(Fact fact) {
  std::array<Entry, 8192> table{};
  for (uint32_t index = 0; index < table.size(); ++index) {
    table[index] = static_cast<Entry>(fact(index << 2));
  }
  return table;
}

}  // namespace

namespace rank_set_tables {
constexpr std::array<RunFacts, 8192> kLongestRun = BuildTable<RunFacts>(WalkLongestRun);
constexpr std::array<uint8_t, 8192> kStraightFlushTop = BuildTable<uint8_t>(ScanStraightFlush);
constexpr std::array<uint8_t, 8192> kInsideDrawTop = BuildTable<uint8_t>(ScanInsideDraw);
}  // namespace rank_set_tables

}  // namespace velmora
