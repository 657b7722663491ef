/*
 * Builds the event record from the profile before the tables are seated. ParametersFor picks the
 * buy-in, stacks, seats, tables, dead-money share, blind structure and rebuy flags for the current
 * game type. SetUpEventRecord copies these into udtEvent along with the per-event resets, the
 * first-level blinds, the turbo setting and the prize places. SessionHeader writes the text put in
 * front of archived hands. The level-1 blinds are read from the event's level arrays, so
 * LoadEventBlinds has to fill those arrays before SetUpEventRecord runs.
 */
#include "core/event_state.h"
#include "core/preferences_state.h"
#include "engine/between_hands/blind_levels.h"
#include "lobby/event_launch/event_launch.h"
#include "payouts/payouts.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// What the event takes from the profile for its game type.
struct GameTypeParameters {
  int32_t buyIn = 0;
  int32_t startingChips = 0;
  int32_t seatsPerTable = 0;
  // Only Tournament reads a table count from the profile; every other type plays one table.
  int32_t tables = 1;
  double deadMoney = 0.0;
  std::string structureName;
  int32_t structureID = 0;
  int32_t handsPerLevel = 0;
  bool rebuys = false;
  bool addOn = false;
};

GameTypeParameters ParametersFor(const PreferencesRecord& p) {
  GameTypeParameters g;
  if (p.strCurrentGameType == "Tournament") {
    g = {p.lngTournamentEntryFee,
         p.lngTournamentStartingChipStacks,
         p.lngTournamentMaxPlayersPerTable,
         p.lngTournamentNumberOfTables,
         p.dblTournamentDeadMoneyPercentile,
         p.strTournamentBlindStructureName,
         p.lngTournamentBlindStructureID,
         p.lngTournamentHandsPerBlindLevel,
         p.booTournamentRebuysAllowed,
         p.booTournamentAddonAllowed};
  } else if (p.strCurrentGameType == "Sit and Go") {
    g = {p.lngSitAndGoEntryFee,
         p.lngSitAndGoStartingChipStacks,
         p.lngSitAndGoMaxPlayersPerTable,
         1,
         p.dblSitAndGoDeadMoneyPercentile,
         p.strSitAndGoBlindStructureName,
         p.lngSitAndGoBlindStructureID,
         p.lngSitAndGoHandsPerBlindLevel,
         false,
         false};
  } else if (p.strCurrentGameType == "Survivor") {
    // Survivor charges no entry fee.
    g = {0,
         p.lngSurvivorStartingChipStacks,
         p.lngSurvivorMaxPlayersPerTable,
         1,
         p.dblSurvivorDeadMoneyPercentile,
         p.strSurvivorBlindStructureName,
         p.lngSurvivorBlindStructureID,
         p.lngSurvivorHandsPerBlindLevel,
         false,
         false};
  } else {
    // Any game type other than the three named above lands here, with a buy-in equal to its
    // starting stack, no blind structure and no hands per level.
    g = {p.lngCashGameStartingChipStacks,
         p.lngCashGameStartingChipStacks,
         p.lngCashGameMaxPlayersPerTable,
         1,
         p.dblCashGameDeadMoneyPercentile,
         "",
         0,
         0,
         false,
         false};
  }
  return g;
}

}  // namespace

std::string SessionHeader() {
  const DateValue now = Now();
  return "Software: 'Velmora'" + vbCrLf + "Event Type: " + udtPreferences.strCurrentGameType +
         vbCrLf + "Human Player: " + udtPreferences.strHumanPlayerName + vbCrLf +
         "Session Date: " + Format(now, "Short Date") + vbCrLf +
         "Session Time: " + Format(now, "Short Time") + vbCrLf;
}

void SetUpEventRecord(int32_t windowTop, int32_t windowLeft) {
  const PreferencesRecord& p = udtPreferences;
  EventRecord& e = udtEvent;
  const bool cash = p.strCurrentGameType == "Cash Game";

  e.strGameType = p.strCurrentGameType;
  e.strCardroomName = p.strCardroomNamePref;
  e.strTableColor = p.strTableColorPref;
  e.strDeckStyle = p.strDeckStylePref;
  e.lngCurrentTable = 1;
  e.lngHumanFinishPlace = 0;
  e.dblHumanPrizeMoney = 0;
  e.booRebalanceTables = false;
  e.lngWindowTop = windowTop;
  e.lngWindowLeft = windowLeft;
  e.lngAIKillsAtTable = 0;
  e.booHandInProgress = false;
  e.booLeaveTable = false;
  e.lngAIRebuys = 0;
  e.lngAIAddOns = 0;
  e.lngSeatChairs.fill(0);

  const GameTypeParameters g = ParametersFor(p);
  e.lngBuyIn = g.buyIn;
  e.lngStartingChips = g.startingChips;
  e.lngSeatsPerTable = g.seatsPerTable;
  e.lngNumTables = g.tables;
  e.dblDeadMoneyPercentile = g.deadMoney;
  e.strBlindStructureName = g.structureName;
  e.lngBlindStructureID = g.structureID;
  e.lngBlindLevel = 1;
  // Cash games take fixed stakes from the profile; the other types start from level 1 of the
  // arrays that LoadEventBlinds filled.
  e.lngAnte = cash ? p.lngCashGameAnteSize : e.lngLevelAntes[1];
  e.lngSmallBlind = cash ? p.lngCashGameSmallBlindSize : e.lngLevelSmallBlinds[1];
  e.lngBigBlind = cash ? p.lngCashGameBigBlindSize : e.lngLevelBigBlinds[1];
  e.lngHandsPerBlindLevel = g.handsPerLevel;
  e.booRebuysAllowed = g.rebuys;
  e.booAddOnAllowed = g.addOn;
  // The total is seats times tables: 10 seats on 50 tables gives 500 players.
  e.lngTotalPlayers = MulL(g.seatsPerTable, g.tables);
  // Survivor starts with 0 players remaining, so its seating always names players from the roster,
  // whatever the field size.
  e.lngPlayersRemaining = p.strCurrentGameType == "Survivor" ? 0 : e.lngTotalPlayers;
  e.lngHandsDealt = 0;

  const int32_t hands = g.handsPerLevel;
  // Turbo needs a non-cash game, the preference turned on and more than one hand per level; with 1
  // hand per level it stays off.
  e.booTurboBlinds = !cash && p.booTurboBlindsPref && hands > 1;
  e.lngHandsToNextBlindLevel = cash ? 0 : HandsPerLevelInForce(hands, e.booTurboBlinds);

  // Only Tournament and Sit and Go get a payout schedule; the other types keep a single zero
  // fraction and no paid places.
  if (p.strCurrentGameType == "Tournament" || p.strCurrentGameType == "Sit and Go") {
    BuildPayoutSchedule();
  } else {
    e.lngPlacesPaid = 0;
    e.dblPayoutFractions.assign(1, 0.0);
  }
}

}  // namespace velmora
