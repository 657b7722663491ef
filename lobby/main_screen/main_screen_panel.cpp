/*
 * Builds the text of the "Current Game Structure" panel from a preferences record.
 * GameStructurePanelFor picks a builder by the exact game type string. Sit and Go and Survivor
 * share OneTable for their one-table fields, then set the entry fee, chip stacks and static blinds
 * themselves. DeadMoneyText pairs the share, shown as a percentage, with a difficulty word from
 * the game type's scale.
 */
#include "lobby/main_screen/main_screen_panel.h"

#include <array>
#include <span>

#include "platform/runtime.h"

namespace velmora {

namespace {

// One row of a difficulty scale: the word applies when the share passes the test.
struct DifficultyRow {
  // The upper bound that the share is compared against.
  double limit;
  // When set, the row's test is share < limit instead of share <= limit.
  bool strictlyBelow;
  const char* word;
};

constexpr std::array<DifficultyRow, 10> kTournamentScale{{
    {0.1, false, "  (Sadistic)"},
    {0.2, false, "  (Brutal)"},
    {0.3, false, "  (Hard)"},
    {0.4, false, "  (Tough)"},
    {0.5, false, "  (Difficult)"},
    {0.6, false, "  (Solid)"},
    {0.7, false, "  (Amateur)"},
    {0.8, false, "  (Novice)"},
    {0.9, true, "  (Easy)"},
    {0.98, false, "  (Fish)"},
}};
constexpr char kTournamentLast[] = "  (Beginner)";

constexpr std::array<DifficultyRow, 10> kSurvivorScale{{
    {0.1, false, "  (Walking Dead)"},
    {0.2, false, "  (Toxic)"},
    {0.3, false, "  (Hazardous)"},
    {0.4, false, "  (Brutal)"},
    {0.5, false, "  (Vicious)"},
    {0.6, false, "  (Nasty)"},
    {0.7, false, "  (Cruel)"},
    {0.8, false, "  (Challenging)"},
    {0.9, true, "  (Merciful)"},
    {0.95, false, "  (Sissy)"},
}};
constexpr char kSurvivorLast[] = "  (Weenie)";

// Every row here is inclusive: 0.9 reads "Novice" and 0.91 falls to "Fish".
constexpr std::array<DifficultyRow, 5> kCashGameScale{{
    {0.15, false, "  (Pro)"},
    {0.35, false, "  (Expert)"},
    {0.55, false, "  (Skilled)"},
    {0.75, false, "  (Amateur)"},
    {0.9, false, "  (Novice)"},
}};
constexpr char kCashGameLast[] = "  (Fish)";

// Returns `last` when no row passes, such as a share above every limit. A NaN share also fails
// every comparison and gets `last`.
const char* DifficultyWord(double share, std::span<const DifficultyRow> scale, const char* last) {
  for (const DifficultyRow& row : scale) {
    if (row.strictlyBelow ? share < row.limit : share <= row.limit) return row.word;
  }
  return last;
}

std::string YesNo(bool value) {
  return value ? "Yes" : "No";
}

std::string EntryFee(int32_t fee) {
  // A zero fee reads "Freeroll" instead of "$0".
  return fee == 0 ? "Freeroll" : Format(fee, "$###,###,###,##0");
}

GameStructurePanel Tournament(const PreferencesRecord& p) {
  GameStructurePanel panel;
  panel.entryFee = EntryFee(p.lngTournamentEntryFee);
  panel.startingChipStacks = Format(p.lngTournamentStartingChipStacks, "###,###,##0");
  panel.numberOfTables = Format(p.lngTournamentNumberOfTables, "###0");
  panel.maxPlayersPerTable = Format(p.lngTournamentMaxPlayersPerTable, "##0");
  // The product is taken in double, so two large int32 counts cannot overflow. For example, 9
  // seats on 10 tables reads "90".
  panel.totalPlayers =
      Format(static_cast<double>(p.lngTournamentMaxPlayersPerTable) * p.lngTournamentNumberOfTables,
             "###0");
  panel.deadMoney = DeadMoneyText(p.dblTournamentDeadMoneyPercentile, "Tournament");
  panel.blindStructureName = p.strTournamentBlindStructureName;
  panel.blindStructureID = Format(p.lngTournamentBlindStructureID, "###0");
  panel.handsPerBlindLevel = Format(p.lngTournamentHandsPerBlindLevel, "###0");
  panel.staticBlinds = YesNo(p.booNeverIncreaseAntesBlinds);
  panel.potIsRaked = "n/a";
  panel.rebuysAllowed = YesNo(p.booTournamentRebuysAllowed);
  // The last rebuy hand is the fixed text "60" whenever rebuys are allowed.
  panel.lastHandToRebuy = p.booTournamentRebuysAllowed ? "60" : "n/a";
  // An add-on shows "Yes" whether or not rebuys are allowed. Without an add-on, it shows "No" only
  // when rebuys are allowed, and "n/a" otherwise.
  panel.addOnAllowed = p.booTournamentAddonAllowed    ? "Yes"
                       : p.booTournamentRebuysAllowed ? "No"
                                                      : "n/a";
  return panel;
}

// The parts a one-table event with a blind structure shows.
GameStructurePanel OneTable(int32_t seats, double share, const std::string& gameType,
                            const std::string& structureName, int32_t structureID,
                            int32_t handsPerLevel) {
  GameStructurePanel panel;
  panel.numberOfTables = "Main only";
  panel.maxPlayersPerTable = Format(seats, "##0");
  // There is one table, so the total players equals the seats.
  panel.totalPlayers = Format(seats, "###");
  panel.deadMoney = DeadMoneyText(share, gameType);
  panel.blindStructureName = structureName;
  panel.blindStructureID = Format(structureID, "###0");
  panel.handsPerBlindLevel = Format(handsPerLevel, "###0");
  panel.potIsRaked = "n/a";
  panel.rebuysAllowed = "No";
  panel.lastHandToRebuy = "n/a";
  panel.addOnAllowed = "n/a";
  return panel;
}

GameStructurePanel SitAndGo(const PreferencesRecord& p) {
  GameStructurePanel panel =
      OneTable(p.lngSitAndGoMaxPlayersPerTable, p.dblSitAndGoDeadMoneyPercentile, "Sit and Go",
               p.strSitAndGoBlindStructureName, p.lngSitAndGoBlindStructureID,
               p.lngSitAndGoHandsPerBlindLevel);
  panel.entryFee = EntryFee(p.lngSitAndGoEntryFee);
  panel.startingChipStacks = Format(p.lngSitAndGoStartingChipStacks, "###,###,###,##0");
  panel.staticBlinds = YesNo(p.booNeverIncreaseAntesBlinds);
  return panel;
}

GameStructurePanel Survivor(const PreferencesRecord& p) {
  GameStructurePanel panel =
      OneTable(p.lngSurvivorMaxPlayersPerTable, p.dblSurvivorDeadMoneyPercentile, "Survivor",
               p.strSurvivorBlindStructureName, p.lngSurvivorBlindStructureID,
               p.lngSurvivorHandsPerBlindLevel);
  panel.entryFee = "n/a";
  panel.startingChipStacks = Format(p.lngSurvivorStartingChipStacks, "###,###,###,##0");
  // Survivor reads "Never" whatever booNeverIncreaseAntesBlinds holds.
  panel.staticBlinds = "Never";
  return panel;
}

GameStructurePanel CashGame(const PreferencesRecord& p) {
  GameStructurePanel panel;
  panel.entryFee = "n/a";
  panel.startingChipStacks = Format(p.lngCashGameStartingChipStacks, "$###,###,###,##0");
  panel.numberOfTables = "Main only";
  panel.maxPlayersPerTable = Format(p.lngCashGameMaxPlayersPerTable, "##0");
  panel.totalPlayers = Format(p.lngCashGameMaxPlayersPerTable, "###");
  panel.deadMoney = DeadMoneyText(p.dblCashGameDeadMoneyPercentile, "Cash Game");
  panel.blindStructureName = "n/a";
  panel.blindStructureID = "n/a";
  panel.handsPerBlindLevel = "n/a";
  // This reads ante/small/big, for example "0/5/10". The mask's final 0 makes a zero ante print as
  // "0".
  panel.staticBlinds = Format(p.lngCashGameAnteSize, "########0") + "/" +
                       Format(p.lngCashGameSmallBlindSize, "########0") + "/" +
                       Format(p.lngCashGameBigBlindSize, "########0");
  // Only exactly -1 reads "Yes"; any other value, including 1, reads "No".
  panel.potIsRaked = p.lngCashGameRakeThePot == -1 ? "Yes" : "No";
  panel.rebuysAllowed = "n/a";
  panel.lastHandToRebuy = "n/a";
  panel.addOnAllowed = "n/a";
  return panel;
}

}  // namespace

std::string DeadMoneyText(double share, const std::string& gameType) {
  // Any type other than Survivor and Cash Game, "Sit and Go" included, uses the tournament scale.
  const char* word = gameType == "Survivor" ? DifficultyWord(share, kSurvivorScale, kSurvivorLast)
                     : gameType == "Cash Game"
                         ? DifficultyWord(share, kCashGameScale, kCashGameLast)
                         : DifficultyWord(share, kTournamentScale, kTournamentLast);
  return Format(share, "##0%") + word;
}

std::optional<GameStructurePanel> GameStructurePanelFor(const PreferencesRecord& preferences) {
  const std::string& type = preferences.strCurrentGameType;
  if (type == "Tournament") return Tournament(preferences);
  if (type == "Sit and Go") return SitAndGo(preferences);
  if (type == "Survivor") return Survivor(preferences);
  if (type == "Cash Game") return CashGame(preferences);
  // An empty or unknown game type gives no panel.
  return std::nullopt;
}

}  // namespace velmora
