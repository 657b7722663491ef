// The Survivor dialog: its own ranges, a stored stack off the slider's grid, the fallback on
// the Survivor fields only, and Accept.
#include "setup_fixture.h"

namespace velmora {
namespace {

// Fixture for the Survivor setup dialog, built on SetupTest.
class SurvivorSetup : public SetupTest {
 protected:
  // Load fills the controls from udtPreferences, so a test must set any preference it needs before
  // calling Open.
  SurvivorSetupForm& Open() {
    frmSurvivorSetup->Load();
    return *frmSurvivorSetup;
  }
};

// The stored stack of 1750 falls between slider stops and the stored 90 hands lie past the
// slider's maximum of 60. The sliders show 3 and 60, the label keeps 90, and Accept writes back
// the stored numbers because neither slider was moved.
TEST_F(SurvivorSetup, AStackOffTheSlidersGridIsKeptUnlessTheSliderIsTouched) {
  udtPreferences.lngSurvivorStartingChipStacks = 1750;
  udtPreferences.lngSurvivorHandsPerBlindLevel = 90;
  SurvivorSetupForm& form = Open();
  EXPECT_EQ(form.sldStartingChipStacks.Max, 20);
  EXPECT_EQ(form.sldHandsPerBlindLevel.Max, 60);
  EXPECT_EQ(form.sldStartingChipStacks.Value, 3);
  EXPECT_EQ(form.sldHandsPerBlindLevel.Value, 60);
  EXPECT_EQ(Text(form.lblHandsPerBlindLevel.Caption), "90");
  Click(form.cmdAcceptChanges);
  EXPECT_EQ(udtPreferences.lngSurvivorStartingChipStacks, 1750);
  EXPECT_EQ(udtPreferences.lngSurvivorHandsPerBlindLevel, 90);
}

// Slider stops turn into stored values: stop 20 of the chip slider is 10000 chips, and dead money
// stop 35 is stored as the fraction 0.35.
TEST_F(SurvivorSetup, AcceptStoresTheSlidersValues) {
  SurvivorSetupForm& form = Open();
  SlideTo(form.sldStartingChipStacks, 20);
  SlideTo(form.sldHandsPerBlindLevel, 1);
  SlideTo(form.sldDeadMoneyPercentile, 35);
  SlideTo(form.sldNumPlayers, 2);
  Click(form.cmdAcceptChanges);
  const PreferencesRecord& p = udtPreferences;
  EXPECT_EQ(p.lngSurvivorStartingChipStacks, 10000);
  EXPECT_EQ(p.lngSurvivorHandsPerBlindLevel, 1);
  EXPECT_DOUBLE_EQ(p.dblSurvivorDeadMoneyPercentile, 0.35);
  EXPECT_EQ(p.lngSurvivorMaxPlayersPerTable, 2);
}

// Neither stored structure name exists. Load replaces only the Survivor name and ID with the
// default structure (ID 1), both in memory and in the stored profile, and leaves the tournament
// name untouched.
TEST_F(SurvivorSetup, AMissingStructureFallsBackOnTheSurvivorFieldsOnly) {
  udtPreferences.strSurvivorBlindStructureName = "Gone";
  udtPreferences.strTournamentBlindStructureName = "Also gone";
  SurvivorSetupForm& form = Open();
  EXPECT_EQ(form.panel.cboStructuresList.Text, "Velmora Default");
  EXPECT_EQ(StoredProfile().strSurvivorBlindStructureName, "Velmora Default");
  EXPECT_EQ(udtPreferences.lngSurvivorBlindStructureID, 1);
  EXPECT_EQ(udtPreferences.strTournamentBlindStructureName, "Also gone");
}

}  // namespace
}  // namespace velmora
