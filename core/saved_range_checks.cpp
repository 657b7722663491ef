#include "core/saved_range_checks.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>

#include "core/blind_structures.h"
#include "core/hand_history_owed.h"
#include "core/saved_chip_checks.h"
#include "core/saved_fields.h"
#include "core/saved_record_fields.h"
#include "platform/db/db_value.h"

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
// The payout table's shares add up to the whole pool, those of 100 to 180 places paid to a
// little over it (1.005 at most).
constexpr double kMostPayoutShares = 1.01;

struct EventRange {
  const char* what;
  std::variant<int32_t E::*, int64_t E::*, double E::*> field;
  double lowest, highest;
};

// The event's own counts and amounts. The seats per table, the tables in play, the current
// table and level are checked before, as they index the arrays.
const auto kEventRanges = std::to_array<EventRange>({
    {"a buy-in", &E::lngBuyIn, 0, kMost},
    {"a starting stack", &E::lngStartingChips, 1, kMost},
    {"a number of tables", &E::lngNumTables, 1, kMostTables},
    {"a number of entrants", &E::lngTotalPlayers, 2, kMostEntrants},
    // Short of overflowing at the next Deal.
    {"a hand count", &E::lngHandsDealt, 0, kMost - 1},
    {"a dead-money share", &E::dblDeadMoneyPercentile, 0, 1},
    {"a count of players knocked out", &E::lngAIKillsAtTable, 0, kMost},
    {"a count of rebuys", &E::lngAIRebuys, 0, kMost},
    {"a count of add-ons", &E::lngAIAddOns, 0, kMost},
    {"a finishing place", &E::lngHumanFinishPlace, 0, kMostEntrants},
    {"a prize", &E::dblHumanPrizeMoney, 0, std::numeric_limits<double>::max()},
    // -1 where the length could not be told.
    {"a length of its hand-history file", &E::lngHandHistoryLengthAtSave, -1,
     static_cast<double>(std::numeric_limits<int64_t>::max())},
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
// raises the blinds; past the last level, and in a cash game, which has none, it runs on below 0,
// one a hand, so never further below it than the hands dealt, which leaves room for the next.
std::string LevelClockProblem(const E& e, bool cash) {
  if (e.lngHandsToNextBlindLevel < -int64_t{e.lngHandsDealt}) {
    return "has a countdown to the next blind level out of range";
  }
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
  double whole = 0;
  for (const double share : shares) {
    if (!Within(share, 0, 1)) return "has a payout share out of range";
    whole += share;
  }
  if (!(whole <= kMostPayoutShares)) return "pays out more than its prize pool";
  return {};
}

// The entrants are the seats of the tables drawn at the launch, every one filled; tables that
// break stay in the list. The players holding chips and the places they finish in are among
// them.
std::string EntrantProblem(const E& e, const std::vector<TableRecord>& tables) {
  const int64_t seated = int64_t{e.lngSeatsPerTable} * static_cast<int64_t>(tables.size() - 1);
  if (e.lngTotalPlayers != seated) {
    return "counts " + std::to_string(e.lngTotalPlayers) + " entrants where " +
           std::to_string(seated) + " were seated";
  }
  if (e.lngPlayersRemaining > e.lngTotalPlayers || e.lngHumanFinishPlace > e.lngTotalPlayers) {
    return "counts more players than its entrants";
  }
  // Computer players rebuy at the seating and at six Deals after it, each at most once, and
  // add on once.
  if (e.lngAIRebuys > 7 * int64_t{e.lngTotalPlayers} || e.lngAIAddOns > e.lngTotalPlayers) {
    return "counts more rebuys or add-ons than its entrants could have made";
  }
  // A Survivor hand knocks out at most every player but one.
  const int64_t mostKills = int64_t{e.lngSeatsPerTable - 1} * e.lngHandsDealt;
  if (e.lngAIKillsAtTable > std::min(mostKills, int64_t{kMost} - e.lngSeatsPerTable)) {
    return "counts more players knocked out than its hands could have";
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

// The most chips one stack can hold at the next deal: every chip on the tables, and the
// starting stacks a rebuy, an add-on and a Never-Go-Broke credit add.
int64_t MostChipsOfAStack(const E& e, const std::vector<TableRecord>& tables) {
  return std::min<int64_t>(kMost, ChipsOnTables(tables) + 3 * int64_t{e.lngStartingChips});
}

int64_t BigBlindsIn(int64_t chips, const E& e) {
  return chips / std::max(1, e.lngBigBlind) + 1;
}

// The user's turns in one hand have no fixed number, as every raise gives him another: he has
// one a round, and one more after each bet or raise. A round opens with one bet at most; a
// seat's all-in raise comes once a hand; every other raise lifts the bet by a big blind at
// least, and no seat bets more than its stack.
int64_t MostTurnsInAHand(const E& e, const std::vector<TableRecord>& tables) {
  constexpr int32_t kRounds = 4;
  return kRounds + kRounds + e.lngSeatsPerTable + BigBlindsIn(MostChipsOfAStack(e, tables), e);
}

using H = HumanProfileRecord;

// How far a count of the user's habits can have grown: `perHand` at most in each hand dealt
// and `before` before the first. They are counted at table 1, which deals one hand a Deal
// (engine/between_hands/human_habits.cpp), and start from 0 at each launch.
struct HabitBound {
  int32_t H::*count;
  const char* name;
  int32_t perHand;
  int32_t before;
};

// clang-format off
#define HABIT(field, perHand, before) HabitBound{&H::field, #field, perHand, before}

const auto kHabitBounds = std::to_array<HabitBound>({
    // Once a hand: the hand itself, the flop, the one turn before the flop that meets no
    // raise (a limp, a pass, or the first raise), the first and the second raise before the
    // flop, the unraised bet on the flop, a fold, an all-in before the flop.
    HABIT(lngHumanHandsPlayed, 1, 0),
    HABIT(lngHumanLastHandPlayed, 1, 0),  // the number of a hand
    HABIT(lngHumanLimpChances, 1, 0),
    HABIT(lngHumanLimps, 1, 0),
    HABIT(lngHumanFlopsSeen, 1, 0),
    HABIT(lngHumanFoldedBestHand, 1, 0),
    HABIT(lngHumanOpenRaisesSized, 1, 0),
    HABIT(lngHumanOpenRaises, 1, 0),
    HABIT(lngHumanWeakOpenRaises, 1, 0),
    HABIT(lngHumanOversizedOpenRaises, 1, 0),
    HABIT(lngHumanOversizedOpenRaisesBelowKQ, 1, 0),
    HABIT(lngHumanReraises, 1, 0),
    HABIT(lngHumanReraisesBelowKQ, 1, 0),
    HABIT(lngHumanLimperRaiseChances, 1, 0),
    HABIT(lngHumanLimperRaises, 1, 0),
    HABIT(lngHumanLimperRaisesBelowA8, 1, 0),
    HABIT(lngComputerStealRaises, 1, 0),
    HABIT(lngHumanResteals, 1, 0),
    HABIT(lngHumanRestealsBelowK8, 1, 0),
    HABIT(lngHumanStealChances, 1, 0),
    HABIT(lngHumanStealsBelowK8, 1, 0),
    HABIT(lngHumanFlopBetsFaced, 1, 0),
    HABIT(lngHumanFlopCallsNoPair, 1, 0),
    HABIT(lngHumanPreflopAllInsBelowKQ, 1, 0),
    HABIT(lngHumanPreflopAllIns, 1, 0),
    // Once a round after the flop: a check or a bet into no bet, the first raise, a bet faced.
    HABIT(lngHumanPassiveChecks, 3, 0),
    HABIT(lngHumanStabChances, 3, 0),
    HABIT(lngHumanStabs, 3, 0),
    HABIT(lngHumanBigBetsNoPair, 3, 0),
    HABIT(lngHumanBetsFacedBelowTopPair, 3, 0),
    HABIT(lngHumanRaisesBelowTopPair, 3, 0),
    // A starting rebuy, and at every pause between hands (the one before the first too) one
    // after a bust and two from the button.
    HABIT(lngHumanRebuys, 3, 4),
    HABIT(lngHumanAddOns, 0, 1),
    HABIT(lngHumanBluffBarrelStreet, 0, 3),  // a street, 1 to 3
});

// Counted at every turn of a kind, as often as the user's turns come: they leave room for the
// turns of the next hand.
const auto kTurnCounts = std::to_array<HabitBound>({
    HABIT(lngHumanPassiveCalls, 0, 0),
    HABIT(lngHumanAggressiveActions, 0, 0),
    HABIT(lngHumanAggressionChances, 0, 0),
    HABIT(lngHumanBigRaisesNoPair, 0, 0),
    HABIT(lngHumanFlopRaisesNoPair, 0, 0),
});

#undef HABIT
// clang-format on

// The user's habits and statistics are all counts, sizes and chips: none is below 0, each
// count is at most what the hands dealt could have counted, and leaves room for the next hand.
std::string HumanProblem(const H& human, const E& e, const std::vector<TableRecord>& tables) {
  SavedItems items;
  WriteRecord(items, "", human, HumanProfileRecordFields());
  for (const auto& [name, text] : items) {
    if (!name.starts_with("lng") && !name.starts_with("dbl")) continue;
    double value = 0;
    saved_values::Read(name, text, value);
    if (!(value >= 0)) return "has a negative count of the user's (" + name + ")";
  }
  const int64_t hands = e.lngHandsDealt;
  for (const HabitBound& b : kHabitBounds) {
    const int64_t most = std::min(b.before + b.perHand * hands, int64_t{kMost} - b.perHand);
    if (human.*b.count > most) {
      return "has a count of the user's beyond its hands (" + std::string(b.name) + ")";
    }
  }
  const int64_t turns = MostTurnsInAHand(e, tables);
  for (const HabitBound& b : kTurnCounts) {
    if (human.*b.count > kMost - turns) {
      return "has a count of the user's the next hand could overflow (" + std::string(b.name) + ")";
    }
  }
  // Every spot counted for the aggression figure is one of its three kinds.
  if (human.lngHumanAggressionChances != int64_t{human.lngHumanPassiveCalls} +
                                             human.lngHumanPassiveChecks +
                                             human.lngHumanAggressiveActions) {
    return "has a count of the user's that its parts do not add up to "
           "(lngHumanAggressionChances)";
  }
  // An open raise adds its size in big blinds.
  if (human.lngHumanOpenRaiseSizeSumBB > kMost - BigBlindsIn(MostChipsOfAStack(e, tables), e)) {
    return "has a count of the user's the next hand could overflow (lngHumanOpenRaiseSizeSumBB)";
  }
  return {};
}

// The hands the hand-history file lacks: runs of hands dealt, ascending and apart, each with
// the error (an errno, above 0) that kept it out; no more runs than play keeps.
std::string MissedHandsProblem(const E& e) {
  const size_t runs = e.lngHandHistoryMissedFrom.size();
  if (runs > kMostMissedHandRuns) {
    return "lists more runs of hands missing from its hand-history file than play keeps";
  }
  if (e.lngHandHistoryMissedTo.size() != runs || e.lngHandHistoryMissedErrors.size() != runs ||
      e.booHandHistoryMissedLimitReached.size() != runs) {
    return "lists hands missing from its hand-history file without their ends or causes";
  }
  int64_t after = 0;
  for (size_t run = 0; run < runs; ++run) {
    const int32_t from = e.lngHandHistoryMissedFrom[run];
    const int32_t to = e.lngHandHistoryMissedTo[run];
    if (from <= after || to < from || to > e.lngHandsDealt ||
        e.lngHandHistoryMissedErrors[run] <= 0) {
      return "lists hands missing from its hand-history file that it did not deal";
    }
    if (e.booHandHistoryMissedLimitReached[run] && e.lngHandHistoryMissedErrors[run] != EFBIG) {
      return "lists hands missing from its hand-history file at a file-size limit that did not "
             "keep them out";
    }
    after = to;
  }
  return {};
}

// "2026-12-13 08:51:07", a moment of the calendar, written as the program writes it.
bool IsMomentText(const std::string& text) {
  DateValue moment;
  return text.size() == 19 && ParseDateText(text, moment) && IsCalendarDate(moment) &&
         DateText(moment) == text;
}

// The "Resumed:" lines the file still lacks: one for each resume since the last that reached
// it, no more than play keeps, in the order of the saves resumed, each made after a hand dealt
// by then.
std::string ResumeLinesProblem(const E& e) {
  const size_t lines = e.lngHandHistoryResumedAfter.size();
  if (lines > kMostOwedResumeLines) {
    return "lists more resumes its hand-history file lacks than play keeps";
  }
  if (e.strHandHistoryResumedOn.size() != lines) {
    return "lists resumes its hand-history file lacks without when they were saved";
  }
  int32_t before = 0;
  for (size_t line = 0; line < lines; ++line) {
    const int32_t hand = e.lngHandHistoryResumedAfter[line];
    if (hand < before || hand > e.lngHandsDealt) {
      return "lists resumes its hand-history file lacks of saves it could not have made";
    }
    if (!IsMomentText(e.strHandHistoryResumedOn[line])) {
      return "lists a resume its hand-history file lacks with no moment it was saved";
    }
    before = hand;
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
        PayoutProblem(event, prizeEvent), EntrantProblem(event, tables), TableProblem(tables),
        HandProblem(hand), HumanProblem(human, event, tables), SetupProblem(event, preferences),
        MissedHandsProblem(event), ResumeLinesProblem(event)}) {
    if (!problem.empty()) throw SavedItemError("The saved game " + problem + ".");
  }
}

}  // namespace velmora
