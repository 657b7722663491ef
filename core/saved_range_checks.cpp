#include "core/saved_range_checks.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>

#include "core/blind_structures.h"
#include "core/saved_fields.h"
#include "core/saved_record_fields.h"

namespace velmora {

namespace {

using E = EventRecord;

constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
// The tournament dialog's stepper reaches 500 tables of at most 10 seats.
constexpr int32_t kMostTables = 500;
constexpr int32_t kMostEntrants = 5000;
// The setup dialogs' stepper of hands per level.
constexpr int32_t kMostHandsPerLevel = 240;
constexpr int32_t kLastCard = 52;
constexpr int32_t kMostAggression = 100;

struct EventRange {
  const char* what;
  std::variant<int32_t E::*, double E::*> field;
  double lowest, highest;
};

// The event's own counts and amounts. The seats per table, the tables in play, the current
// table and level are checked before, as they index the arrays.
const auto kEventRanges = std::to_array<EventRange>({
    {"a buy-in", &E::lngBuyIn, 0, kMost},
    {"a starting stack", &E::lngStartingChips, 1, kMost},
    {"a number of tables", &E::lngNumTables, 1, kMostTables},
    {"a number of entrants", &E::lngTotalPlayers, 2, kMostEntrants},
    {"a dead-money share", &E::dblDeadMoneyPercentile, 0, 1},
    {"a count of players knocked out", &E::lngAIKillsAtTable, 0, kMost},
    {"a count of rebuys", &E::lngAIRebuys, 0, kMost},
    {"a count of add-ons", &E::lngAIAddOns, 0, kMost},
    {"a finishing place", &E::lngHumanFinishPlace, 0, kMostEntrants},
    {"a prize", &E::dblHumanPrizeMoney, 0, std::numeric_limits<double>::max()},
});

// Written so that a value that is not a number is out of range too.
bool Within(double value, double lowest, double highest) {
  return value >= lowest && value <= highest;
}

std::string EventRangeProblem(const E& e) {
  for (const EventRange& range : kEventRanges) {
    const double value = std::visit([&](auto member) -> double { return e.*member; }, range.field);
    if (!Within(value, range.lowest, range.highest)) {
      return "has " + std::string(range.what) + " out of range";
    }
  }
  return {};
}

// A cash game's stakes pass the structures' own check as a level 1; a tournament-style event
// plays a legal level of its structure at that level's amounts.
std::string BlindProblem(const E& e, bool cash) {
  if (cash) {
    BlindLevels stakes;
    stakes.antes[1] = e.lngAnte;
    stakes.smallBlinds[1] = e.lngSmallBlind;
    stakes.bigBlinds[1] = e.lngBigBlind;
    return FirstIllegalBlindLevel(stakes) == 0 ? "" : "has stakes that no game can post";
  }
  const BlindLevels levels{e.lngLevelAntes, e.lngLevelSmallBlinds, e.lngLevelBigBlinds};
  if (const int32_t illegal = FirstIllegalBlindLevel(levels); illegal != 0) {
    return "has illegal blinds at level " + std::to_string(illegal);
  }
  const auto level = static_cast<size_t>(e.lngBlindLevel);
  for (size_t n = 2; n <= level; ++n) {
    if (levels.smallBlinds[n] == 0) return "plays a blind level beyond the end of its structure";
  }
  if (e.lngAnte != levels.antes[level] || e.lngSmallBlind != levels.smallBlinds[level] ||
      e.lngBigBlind != levels.bigBlinds[level]) {
    return "has other blinds than its level's";
  }
  return {};
}

// The countdown to the next level runs from the hands per level down to 0, where the next Deal
// raises the blinds; past the last level, and in a cash game, which has none, it runs on below 0.
std::string LevelClockProblem(const E& e, bool cash) {
  if (cash) {
    return e.lngHandsPerBlindLevel == 0 && e.lngHandsToNextBlindLevel <= 0
               ? ""
               : "has a blind level clock, which a cash game does not";
  }
  if (!Within(e.lngHandsPerBlindLevel, 1, kMostHandsPerLevel)) {
    return "has a number of hands per blind level out of range";
  }
  const auto level = static_cast<size_t>(e.lngBlindLevel);
  const bool nextLevel =
      level < static_cast<size_t>(kBlindLevels) && e.lngLevelSmallBlinds[level + 1] > 0;
  if (e.lngHandsToNextBlindLevel > e.lngHandsPerBlindLevel ||
      (nextLevel && e.lngHandsToNextBlindLevel < 0)) {
    return "has a countdown to the next blind level out of range";
  }
  return {};
}

// Every place paid has its share in the list (element 0 is unused); only prize events pay.
std::string PayoutProblem(const E& e, bool prizeEvent) {
  const std::vector<double>& shares = e.dblPayoutFractions;
  if (!Within(e.lngPlacesPaid, prizeEvent ? 1 : 0, prizeEvent ? kMostEntrants : 0) ||
      static_cast<size_t>(e.lngPlacesPaid) >= shares.size()) {
    return "pays other places than its payout list holds";
  }
  for (const double share : shares) {
    if (!Within(share, 0, 1)) return "has a payout share out of range";
  }
  return {};
}

std::string TableProblem(const std::vector<TableRecord>& tables) {
  for (size_t t = 1; t < tables.size(); ++t) {
    for (size_t s = 1; s < tables[t].lngAggroGenes.size(); ++s) {
      if (!Within(tables[t].lngAggroGenes[s], 0, kMostAggression)) {
        return "has a player's aggression out of range at table " + std::to_string(t);
      }
    }
  }
  return {};
}

// What the review and the hand-history file read of the hand just played.
std::string HandProblem(const HandRecord& hand) {
  for (const auto* cards : {&hand.lngDealtFirstCards, &hand.lngDealtSecondCards}) {
    for (const int32_t card : *cards) {
      if (!Within(card, 0, kLastCard)) return "has a dealt card that is no card";
    }
  }
  for (const auto* cards :
       {&hand.lngBoardCards, &hand.lngSortedBoardCards, &hand.lngDrawnBoardCards}) {
    for (const int32_t card : *cards) {
      if (!Within(card, 0, kLastCard)) return "has a board card that is no card";
    }
  }
  for (const int32_t stack : hand.lngStartingStacks) {
    if (stack < 0) return "has a negative stack at the last deal";
  }
  return {};
}

// The user's habits and statistics are all counts, sizes and chips: none is below 0.
std::string HumanProblem(const HumanProfileRecord& human) {
  SavedItems items;
  WriteRecord(items, "", human, HumanProfileRecordFields());
  for (const auto& [name, text] : items) {
    if (!name.starts_with("lng") && !name.starts_with("dbl")) continue;
    double value = 0;
    saved_values::Read(name, text, value);
    if (!(value >= 0)) return "has a negative count of the user's (" + name + ")";
  }
  return {};
}

// The rules of the event that the main screen and the table's panel never let together.
std::string SetupProblem(const E& e, const PreferencesRecord& p) {
  const bool survivor = e.strGameType == "Survivor";
  const bool cash = e.strGameType == "Cash Game";
  if (p.lngCashGameRakeThePot != -1 && p.lngCashGameRakeThePot != 0) {
    return "has a rake setting out of range";
  }
  if (survivor && p.booNeverGoBroke) return "plays Survivor with Never-Go-Broke";
  if ((survivor || cash) && p.booNeverIncreaseAntesBlinds) {
    return "keeps the blinds of a " + e.strGameType + " from rising";
  }
  if (e.booTurboBlinds && (cash || p.booNeverIncreaseAntesBlinds)) {
    return "has turbo blinds where the blinds do not rise";
  }
  return {};
}

}  // namespace

void CheckSavedRanges(const EventRecord& event, const std::vector<TableRecord>& tables,
                      const HandRecord& hand, const HumanProfileRecord& human,
                      const PreferencesRecord& preferences) {
  const bool cash = event.strGameType == "Cash Game";
  const bool prizeEvent = event.strGameType == "Tournament" || event.strGameType == "Sit and Go";
  for (const std::string& problem :
       {EventRangeProblem(event), BlindProblem(event, cash), LevelClockProblem(event, cash),
        PayoutProblem(event, prizeEvent), TableProblem(tables), HandProblem(hand),
        HumanProblem(human), SetupProblem(event, preferences)}) {
    if (!problem.empty()) throw SavedItemError("The saved game " + problem + ".");
  }
}

}  // namespace velmora
