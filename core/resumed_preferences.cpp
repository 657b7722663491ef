#include "core/resumed_preferences.h"

#include "core/preferences_state.h"

namespace velmora {

namespace {

using P = PreferencesRecord;

void CopyField(PreferencesRecord& into, const PreferencesRecord& from,
               const PreferenceField& field) {
  std::visit([&](auto member) { into.*member = from.*member; }, field);
}

}  // namespace

// The per-type values are what Play built the event from; a running event reads the rake and
// the blind and bust rules on every hand, and the history row takes the rake. Never-Go-Broke
// puts chips into play as a rebuy does. Turbo is kept with never-increase: the event holds a
// copy of it, and the panel sets both together and clears one with the other.
const std::vector<EventSetupPreference>& EventSetupPreferences() {
  static const std::vector<EventSetupPreference> fields{
      {&P::booNeverGoBroke, true},
      {&P::booNeverIncreaseAntesBlinds, true},
      {&P::booTurboBlindsPref, true},
      {&P::lngCashGameRakeThePot, true},
      {&P::lngTournamentEntryFee, false},
      {&P::lngTournamentStartingChipStacks, false},
      {&P::dblTournamentDeadMoneyPercentile, false},
      {&P::lngTournamentBlindStructureID, false},
      {&P::strTournamentBlindStructureName, false},
      {&P::lngTournamentHandsPerBlindLevel, false},
      {&P::lngTournamentNumberOfTables, false},
      {&P::lngTournamentMaxPlayersPerTable, false},
      {&P::booTournamentRebuysAllowed, false},
      {&P::booTournamentAddonAllowed, false},
      {&P::lngSitAndGoEntryFee, false},
      {&P::lngSitAndGoStartingChipStacks, false},
      {&P::lngSitAndGoMaxPlayersPerTable, false},
      {&P::dblSitAndGoDeadMoneyPercentile, false},
      {&P::lngSitAndGoBlindStructureID, false},
      {&P::strSitAndGoBlindStructureName, false},
      {&P::lngSitAndGoHandsPerBlindLevel, false},
      {&P::lngSurvivorStartingChipStacks, false},
      {&P::lngSurvivorMaxPlayersPerTable, false},
      {&P::dblSurvivorDeadMoneyPercentile, false},
      {&P::lngSurvivorBlindStructureID, false},
      {&P::strSurvivorBlindStructureName, false},
      {&P::lngSurvivorHandsPerBlindLevel, false},
      {&P::lngCashGameStartingChipStacks, false},
      {&P::lngCashGameMaxPlayersPerTable, false},
      {&P::dblCashGameDeadMoneyPercentile, false},
      {&P::lngCashGameAnteSize, false},
      {&P::lngCashGameBigBlindSize, false},
      {&P::lngCashGameSmallBlindSize, false},
  };
  return fields;
}

void PlayResumedEventWith(const PreferencesRecord& profile) {
  PreferencesRecord inEffect = profile;
  for (const EventSetupPreference& setup : EventSetupPreferences()) {
    CopyField(inEffect, udtPreferences, setup.field);
  }
  optProfileBesideResumedEvent = profile;
  udtPreferences = std::move(inEffect);
}

PreferencesRecord PreferencesToAccept() {
  PreferencesRecord accepted = udtPreferences;
  if (!optProfileBesideResumedEvent) return accepted;
  for (const EventSetupPreference& setup : EventSetupPreferences()) {
    if (!setup.onTablePanel) CopyField(accepted, *optProfileBesideResumedEvent, setup.field);
  }
  return accepted;
}

void AcceptedForProfile(const PreferencesRecord& accepted) {
  if (optProfileBesideResumedEvent) optProfileBesideResumedEvent = accepted;
}

void GiveProfileItsSetupBack() {
  if (!optProfileBesideResumedEvent) return;
  for (const EventSetupPreference& setup : EventSetupPreferences()) {
    CopyField(udtPreferences, *optProfileBesideResumedEvent, setup.field);
  }
  optProfileBesideResumedEvent.reset();
}

}  // namespace velmora
