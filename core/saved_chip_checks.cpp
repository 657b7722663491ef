#include "core/saved_chip_checks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "core/house_rake.h"

namespace velmora {

namespace {

// The three the computer players are drawn as, and the user's own.
constexpr std::array<std::string_view, 4> kPersonalities{"Tough", "Aggressive", "Dead Money",
                                                         "Human Player (you)"};
int64_t ChipsOn(const TableRecord& table) {
  int64_t chips = 0;
  for (const int32_t stack : table.lngStacks) chips += stack;
  return chips;
}

std::string TableText(size_t t) {
  return " at table " + std::to_string(t);
}

std::string SeatProblem(const EventRecord& e, const std::vector<TableRecord>& tables) {
  int32_t holding = 0;
  for (size_t t = 1; t < tables.size(); ++t) {
    const TableRecord& table = tables[t];
    for (size_t s = 1; s < table.lngStacks.size(); ++s) {
      const std::string& name = table.strPlayerNames[s];
      if (table.lngStacks[s] < 0) return "has a negative stack" + TableText(t);
      if (table.lngStacks[s] > 0 && name.empty())
        return "has chips in an empty seat" + TableText(t);
      if (name.empty()) continue;
      if (std::find(kPersonalities.begin(), kPersonalities.end(), table.strPersonalities[s]) ==
          kPersonalities.end()) {
        return "has a player of an unknown personality" + TableText(t);
      }
      if (t <= static_cast<size_t>(e.lngNumTables) && table.lngStacks[s] > 0) ++holding;
    }
  }
  // Before the first hand a Survivor event counts nobody yet; after every hand the players
  // remaining are the players holding chips.
  const int32_t remaining = e.lngHandsDealt > 0           ? holding
                            : e.strGameType == "Survivor" ? 0
                                                          : e.lngTotalPlayers;
  if (e.lngPlayersRemaining != remaining) {
    return "counts " + std::to_string(e.lngPlayersRemaining) + " players remaining where " +
           std::to_string(remaining) + " hold chips";
  }
  return {};
}

// A prize event's chips only change hands once they are in play.
bool PrizeEventChipsHold(const EventRecord& e, const std::vector<TableRecord>& tables) {
  return ChipsOnTables(tables) == e.lngChipsPutInPlay;
}

// Cash games and Survivor play one table whose seats change at the start of each Deal, so
// between hands its chips are the chips at the last deal (before the first, the chips seated),
// less the rake of a cash game; a cash game's user may since have bought back in or topped
// up, to the starting stack at most.
bool OneTableChipsHold(const EventRecord& e, const TableRecord& table, const HandRecord& hand) {
  int64_t atDeal = e.lngChipsPutInPlay;
  if (e.lngHandsDealt > 0) {
    atDeal = 0;
    for (const int32_t stack : hand.lngStartingStacks) atDeal += stack;
  }
  const int64_t now = ChipsOn(table);
  if (e.strGameType == "Survivor") return now == atDeal;
  const int64_t user = table.lngStacks[1];
  const int64_t others = now - user;
  return others <= atDeal && now >= atDeal - kMostRakePerHand &&
         user <= std::max<int64_t>(atDeal - others, e.lngStartingChips);
}

}  // namespace

int64_t ChipsOnTables(const std::vector<TableRecord>& tables) {
  int64_t chips = 0;
  for (size_t t = 1; t < tables.size(); ++t) chips += ChipsOn(tables[t]);
  return chips;
}

std::string SeatAndChipProblem(const EventRecord& e, const std::vector<TableRecord>& tables,
                               const HandRecord& hand) {
  if (std::string seats = SeatProblem(e, tables); !seats.empty()) return seats;
  const bool prizeEvent = e.strGameType == "Tournament" || e.strGameType == "Sit and Go";
  const bool hold = prizeEvent ? PrizeEventChipsHold(e, tables)
                               : e.lngNumTables == 1 && OneTableChipsHold(e, tables[1], hand);
  return hold ? std::string() : "holds other chips than the event put into play";
}

}  // namespace velmora
