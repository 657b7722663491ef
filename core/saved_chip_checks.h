// The checks a saved event's seats and chips must pass before it is played on: the players
// it counts are the players holding chips, every player has a personality the computer
// players know, and the chips on the tables are the chips the event put into play.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/card_records.h"
#include "core/event_records.h"

namespace velmora {

// The chips on every table of the event.
int64_t ChipsOnTables(const std::vector<TableRecord>& tables);

// What is wrong with the seats and chips between hands, as the end of a sentence beginning
// "The saved game ..."; empty when nothing is.
std::string SeatAndChipProblem(const EventRecord& event, const std::vector<TableRecord>& tables,
                               const HandRecord& hand);

}  // namespace velmora
