// What the decision lab counts while it plays, and the tables it prints.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>

#include "engine/hand/decision_dispatch.h"

namespace velmora {

enum LabAction { kLabFold, kLabCheck, kLabCall, kLabBet, kLabRaise, kLabAllIn, kLabActions };

struct ProcedureTally {
  int64_t dispatched = 0;
  std::array<int64_t, kLabActions> actions{};
  int64_t errorTails = 0;
  int64_t madeLegal = 0;
  int64_t invariantsBroken = 0;
};

struct GameTypeTally {
  int64_t hands = 0;
  int64_t events = 0;
  int64_t chipsNotConserved = 0;
  std::string firstBreak;
};

struct PersonalityTally {
  int64_t seatHands = 0;
  int64_t chips = 0;     // won less lost
  double bigBlinds = 0;  // the same in big blinds of the hand
};

struct LabTally {
  std::map<std::string, ProcedureTally> procedures;  // by procedure name
  std::map<std::string, GameTypeTally> gameTypes;
  std::map<std::string, PersonalityTally> personalities;
  void Count(const DecisionReport& report);
};

void PrintLabReport(std::ostream& out, const LabTally& tally);

}  // namespace velmora
