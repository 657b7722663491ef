// The setup dialogs and the blind-structure editor on a game database of their own, opened
// from the main screen of the stock "Hero" profile.
#pragma once

#include <string>
#include <vector>

#include "core/blind_structures.h"
#include "core/profile_store.h"
#include "lobby/event_setup/frmCashGameSetup.h"
#include "lobby/event_setup/frmSitAndGoSetup.h"
#include "lobby/event_setup/frmSurvivorSetup.h"
#include "lobby/event_setup/frmTournamentSetup.h"
#include "lobby/event_setup/structure_list.h"
#include "lobby/structure_editor/frmCreateNewBlindStructure.h"
#include "table/model/frmBlindStructureView.h"
#include "tests/lobby/lobby_fixture.h"

namespace velmora {

class SetupTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    ResetSetupForms();
    OpenMainScreen();
  }
  void TearDown() override {
    ResetSetupForms();
    LobbyTest::TearDown();
  }
  static void ResetSetupForms() {
    frmSitAndGoSetup.Reset();
    frmTournamentSetup.Reset();
    frmSurvivorSetup.Reset();
    frmCashGameSetup.Reset();
    frmCreateNewBlindStructure.Reset();
    frmBlindStructureView.Reset();
  }

  // A structure of `levels` levels: small blind 25 x n, big blind twice it, no ante.
  static void StoreStructure(const std::string& name, int32_t levels, int32_t chips = 0,
                             int32_t hands = 0) {
    for (int32_t n = 1; n <= kBlindLevels; ++n) {
      const auto i = static_cast<size_t>(n);
      udtEvent.lngLevelAntes[i] = 0;
      udtEvent.lngLevelSmallBlinds[i] = n <= levels ? 25 * n : 0;
      udtEvent.lngLevelBigBlinds[i] = n <= levels ? 50 * n : 0;
    }
    ASSERT_TRUE(SaveBlindStructure(name, chips, hands));
  }

  static std::vector<std::string> Listed(const ComboBox& list) { return list.List; }

  // The profile as the database holds it, the one in memory left as it is.
  static PreferencesRecord StoredProfile() {
    const PreferencesRecord inMemory = udtPreferences;
    LoadPlayerPreferences(inMemory.strHumanPlayerName);
    const PreferencesRecord stored = udtPreferences;
    udtPreferences = inMemory;
    return stored;
  }

  // Runs `act` once, on the first yield while `form` is shown (a modal wait).
  void ActWhenShown(const Form& form, std::function<void()> act) {
    onEvents = [&form, act = std::move(act), done = false]() mutable {
      if (done || !form.Visible()) return;
      done = true;
      act();
    };
  }
};

}  // namespace velmora
