// Profiles at the ends of what the screens store read back exactly: holding a changed row to
// the screens' ranges takes nothing from a profile the program itself wrote.
#include <gtest/gtest.h>

#include "core/preference_columns.h"
#include "core/profile_store.h"
#include "tests/core_db/db_fixture.h"

namespace velmora::testing {
namespace {

// Every number at the top of its slider, stepper or box, the cash stakes at their caps.
PreferencesRecord Highest() {
  PreferencesRecord p;
  p.strHumanPlayerName = "High";
  p.strCurrentGameType = "Cash Game";
  p.lngHumanPlayerSkillLevel = 3;
  p.dblComputerAIDelay = 5.0;
  p.lngDecisionTimerValue = 180;
  p.lngTournamentEntryFee = 25000;
  p.lngTournamentStartingChipStacks = 50000;
  p.dblTournamentDeadMoneyPercentile = 1;
  p.lngTournamentHandsPerBlindLevel = 240;
  p.lngTournamentNumberOfTables = 500;
  p.lngTournamentMaxPlayersPerTable = 10;
  p.booTournamentRebuysAllowed = true;
  p.booTournamentAddonAllowed = true;
  p.lngSitAndGoEntryFee = 25000;
  p.lngSitAndGoStartingChipStacks = 50000;
  p.lngSitAndGoMaxPlayersPerTable = 10;
  p.dblSitAndGoDeadMoneyPercentile = 1;
  p.lngSitAndGoHandsPerBlindLevel = 240;
  p.lngSurvivorStartingChipStacks = 10000;
  p.lngSurvivorMaxPlayersPerTable = 10;
  p.dblSurvivorDeadMoneyPercentile = 1;
  p.lngSurvivorHandsPerBlindLevel = 60;
  // The dialog sets the buy-in to a refused big blind, and the small blind to half of it.
  p.lngCashGameStartingChipStacks = 10000000;
  p.lngCashGameMaxPlayersPerTable = 10;
  p.dblCashGameDeadMoneyPercentile = 1;
  p.lngCashGameAnteSize = 1000000;
  p.lngCashGameSmallBlindSize = 5000000;
  p.lngCashGameBigBlindSize = 10000000;
  p.lngCashGameRakeThePot = 0;
  p.booNeverGoBroke = true;
  p.booTurboBlindsPref = false;
  return p;
}

PreferencesRecord Lowest() {
  PreferencesRecord p;
  p.strHumanPlayerName = "Low";
  p.strCurrentGameType = "Survivor";
  p.lngHumanPlayerSkillLevel = 0;
  p.dblComputerAIDelay = 0.1;
  p.lngDecisionTimerValue = 10;
  p.lngTournamentEntryFee = 0;
  p.lngTournamentStartingChipStacks = 100;
  p.dblTournamentDeadMoneyPercentile = 0;
  p.lngTournamentHandsPerBlindLevel = 1;
  p.lngTournamentNumberOfTables = 2;
  p.lngTournamentMaxPlayersPerTable = 2;
  p.lngSitAndGoEntryFee = 0;
  p.lngSitAndGoStartingChipStacks = 100;
  p.lngSitAndGoMaxPlayersPerTable = 2;
  p.dblSitAndGoDeadMoneyPercentile = 0;
  p.lngSitAndGoHandsPerBlindLevel = 1;
  p.lngSurvivorStartingChipStacks = 500;
  p.lngSurvivorMaxPlayersPerTable = 2;
  p.dblSurvivorDeadMoneyPercentile = 0;
  p.lngSurvivorHandsPerBlindLevel = 1;
  p.lngCashGameStartingChipStacks = 2;
  p.lngCashGameMaxPlayersPerTable = 2;
  p.dblCashGameDeadMoneyPercentile = 0;
  p.lngCashGameAnteSize = 0;
  p.lngCashGameSmallBlindSize = 1;
  p.lngCashGameBigBlindSize = 2;
  p.lngCashGameRakeThePot = -1;
  p.booTurboBlindsPref = true;
  return p;
}

class PreferenceRanges : public GameDatabaseTest {};

TEST_F(PreferenceRanges, ProfilesAtTheEndsOfTheScreensReadBackExactly) {
  EnsureGameDatabase();
  for (const PreferencesRecord& written : {Highest(), Lowest()}) {
    SCOPED_TRACE(written.strHumanPlayerName);
    ASSERT_TRUE(SavePlayerPreferences(written.strHumanPlayerName, written));
    udtPreferences = {};
    LoadPlayerPreferences(written.strHumanPlayerName);
    EXPECT_TRUE(TakeBoxes().empty());
    for (const PreferenceColumn& column : PreferenceColumns()) {
      EXPECT_EQ(Stored(PreferenceValue(udtPreferences, column)),
                Stored(PreferenceValue(written, column)))
          << column.name;
    }
  }
}

}  // namespace
}  // namespace velmora::testing
