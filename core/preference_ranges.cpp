#include "core/preference_ranges.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "core/preference_columns.h"

namespace velmora {

namespace {

using P = PreferencesRecord;

struct PreferenceRange {
  std::variant<int32_t P::*, double P::*> field;
  double lowest, highest;
};

// Each number with the lowest and highest value its slider, stepper or box can store. The
// cash stakes reach past their steppers' caps through the dialog's corrections (a buy-in set
// to the big blind, a small blind to half of it).
const auto kRanges = std::to_array<PreferenceRange>({
    {&P::lngHumanPlayerSkillLevel, 0, 3},
    {&P::dblComputerAIDelay, 0.1, 5.0},
    {&P::lngDecisionTimerValue, 10, 180},
    {&P::lngTournamentEntryFee, 0, 25000},
    {&P::lngTournamentStartingChipStacks, 100, 50000},
    {&P::dblTournamentDeadMoneyPercentile, 0, 1},
    {&P::lngTournamentHandsPerBlindLevel, 1, 240},
    {&P::lngTournamentNumberOfTables, 2, 500},
    {&P::lngTournamentMaxPlayersPerTable, 2, 10},
    {&P::lngSitAndGoEntryFee, 0, 25000},
    {&P::lngSitAndGoStartingChipStacks, 100, 50000},
    {&P::lngSitAndGoMaxPlayersPerTable, 2, 10},
    {&P::dblSitAndGoDeadMoneyPercentile, 0, 1},
    {&P::lngSitAndGoHandsPerBlindLevel, 1, 240},
    {&P::lngSurvivorStartingChipStacks, 500, 10000},
    {&P::lngSurvivorMaxPlayersPerTable, 2, 10},
    {&P::dblSurvivorDeadMoneyPercentile, 0, 1},
    {&P::lngSurvivorHandsPerBlindLevel, 1, 60},
    {&P::lngCashGameStartingChipStacks, 1, 10000000},
    {&P::lngCashGameMaxPlayersPerTable, 2, 10},
    {&P::dblCashGameDeadMoneyPercentile, 0, 1},
    {&P::lngCashGameAnteSize, 0, 1000000},
    {&P::lngCashGameSmallBlindSize, 1, 5000000},
    {&P::lngCashGameBigBlindSize, 2, 10000000},
    {&P::lngCashGameRakeThePot, -1, 0},
});

bool IsGameType(const P& p, std::string_view type) {
  return p.strCurrentGameType == type;
}

// Values the screens refuse together: each rule's fields read as their defaults.
struct PreferenceRule {
  bool (*refused)(const P&);
  std::vector<PreferenceField> fields;
};

const std::vector<PreferenceRule> kRules{
    {[](const P& p) {
       for (std::string_view type : {"Tournament", "Sit and Go", "Survivor", "Cash Game"}) {
         if (IsGameType(p, type)) return false;
       }
       return true;
     },
     {&P::strCurrentGameType}},
    {[](const P& p) { return IsGameType(p, "Survivor") && p.booNeverGoBroke; },
     {&P::booNeverGoBroke}},
    {[](const P& p) {
       return (IsGameType(p, "Survivor") || IsGameType(p, "Cash Game")) &&
              p.booNeverIncreaseAntesBlinds;
     },
     {&P::booNeverIncreaseAntesBlinds}},
    {[](const P& p) { return IsGameType(p, "Cash Game") && p.booTurboBlindsPref; },
     {&P::booTurboBlindsPref}},
    {[](const P& p) { return p.booTurboBlindsPref && p.booNeverIncreaseAntesBlinds; },
     {&P::booTurboBlindsPref, &P::booNeverIncreaseAntesBlinds}},
    // The tournament dialog's freeroll rule, and an add-on only with rebuys.
    {[](const P& p) { return p.lngTournamentEntryFee == 0 && p.booTournamentRebuysAllowed; },
     {&P::booTournamentRebuysAllowed, &P::booTournamentAddonAllowed}},
    {[](const P& p) { return p.booTournamentAddonAllowed && !p.booTournamentRebuysAllowed; },
     {&P::booTournamentAddonAllowed}},
    // The cash dialog's refusals: a big blind above the buy-in, a small blind not below the
    // big one. The stakes go together, so the defaults replace them all.
    {[](const P& p) {
       return p.lngCashGameBigBlindSize > p.lngCashGameStartingChipStacks ||
              p.lngCashGameSmallBlindSize >= p.lngCashGameBigBlindSize;
     },
     {&P::lngCashGameStartingChipStacks, &P::lngCashGameAnteSize, &P::lngCashGameSmallBlindSize,
      &P::lngCashGameBigBlindSize}},
};

}  // namespace

void KeepPreferencesInRange(PreferencesRecord& record, const PreferencesRecord& defaults) {
  for (const PreferenceRange& range : kRanges) {
    std::visit(
        [&](auto member) {
          const double value = record.*member;
          // Written so that a value that is not a number is out of range too.
          if (!(value >= range.lowest && value <= range.highest)) record.*member = defaults.*member;
        },
        range.field);
  }
  for (const PreferenceRule& rule : kRules) {
    if (!rule.refused(record)) continue;
    for (const PreferenceField& field : rule.fields) {
      std::visit([&](auto member) { record.*member = defaults.*member; }, field);
    }
  }
}

}  // namespace velmora
