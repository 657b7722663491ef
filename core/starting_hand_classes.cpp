#include "core/starting_hand_classes.h"

#include <array>
#include <cstdint>
#include <exception>

#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

// r1 is the rank of the first hole card and r2 of the second; the deal puts the higher
// rank first. A pair rule matches r1 = r2 within the r1 range; any other rule matches r1
// and r2 within their ranges. The first matching rule gives the class.
struct ClassRule {
  bool pair;
  int32_t r1Low, r1High;
  int32_t r2Low, r2High;
  const char* handClass;
};

constexpr std::array<ClassRule, 33> kClassRules = {{
    {true, 14, 14, 0, 0, "AA"},
    {true, 13, 13, 0, 0, "KK"},
    {true, 12, 12, 0, 0, "QQ"},
    {true, 11, 11, 0, 0, "JJ"},
    {true, 10, 10, 0, 0, "TT"},
    {true, 7, 9, 0, 0, "Medium pair"},
    {true, 2, 6, 0, 0, "Small pair"},
    {false, 14, 14, 13, 13, "AK"},
    {false, 14, 14, 12, 12, "AQ"},
    {false, 14, 14, 11, 11, "AJ"},
    {false, 14, 14, 10, 10, "AT"},
    {false, 14, 14, 9, 9, "A9"},
    {false, 14, 14, 8, 8, "A8"},
    {false, 14, 14, 2, 7, "Ace small"},
    {false, 13, 13, 12, 12, "KQ"},
    {false, 13, 13, 11, 11, "KJ"},
    // Connectors include one-gap hands and the two-gap K-9.
    {false, 13, 13, 10, 10, "Big connectors"},
    {false, 13, 13, 9, 9, "Big connectors"},
    {false, 12, 12, 11, 11, "Big connectors"},
    {false, 12, 12, 10, 10, "Big connectors"},
    {false, 11, 11, 10, 10, "Big connectors"},
    {false, 11, 11, 9, 9, "Medium connectors"},
    {false, 10, 10, 9, 9, "Medium connectors"},
    {false, 10, 10, 8, 8, "Medium connectors"},
    {false, 9, 9, 8, 8, "Medium connectors"},
    {false, 9, 9, 7, 7, "Medium connectors"},
    {false, 8, 8, 7, 7, "Medium connectors"},
    {false, 8, 8, 6, 6, "Medium connectors"},
    {false, 7, 7, 6, 6, "Small connectors"},
    {false, 7, 7, 5, 5, "Small connectors"},
    {false, 6, 6, 5, 5, "Small connectors"},
    {false, 6, 6, 4, 4, "Small connectors"},
    {false, 5, 5, 4, 4, "Small connectors"},
}};

const char* ClassOfRanks(int32_t r1, int32_t r2) {
  for (const ClassRule& rule : kClassRules) {
    const bool r1InRange = r1 >= rule.r1Low && r1 <= rule.r1High;
    const bool matches =
        rule.pair ? r1 == r2 && r1InRange : r1InRange && r2 >= rule.r2Low && r2 <= rule.r2High;
    if (matches) {
      return rule.handClass;
    }
  }
  return "Garbage";
}

}  // namespace

void ClassifyHoleCards() {
  // A bad seat count or card number ends the pass quietly; seats not yet reached keep
  // their reset class.
  try {
    for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
      SeatRecord& record = udtSeats.at(seat);
      if (!record.booInHand) {
        continue;
      }
      const int32_t r1 = udtCards.at(record.lngHoleCards[1]).lngRank;
      const int32_t r2 = udtCards.at(record.lngHoleCards[2]).lngRank;
      record.strStartingHandClass = ClassOfRanks(r1, r2);
    }
  } catch (const std::exception&) {
  }
}

}  // namespace velmora
