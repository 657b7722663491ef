// The event launch behind "Play": the per-event resets, the session header, the blinds, the
// event record from the profile, the prize places, the seating of every table and the user's
// starting rebuy; then the table window takes over from the main screen.
#pragma once

#include <string>

namespace velmora {

// The five-line header put in front of every archived hand of the session.
std::string SessionHeader();

// Loads the game type's blind structure into the event's level arrays (the built-in one,
// stored as "Velmora Default", when the profile's structure is missing), or checks the cash
// game's blinds. Returns false, having told the user, when a level the event would reach cannot be
// played.
bool LoadEventBlinds();

// Fills the event record from the profile for its game type (identity, resets, game-type
// parameters, turbo blinds and prize places); `windowTop` and `windowLeft` are the main
// screen's position.
void SetUpEventRecord(int32_t windowTop, int32_t windowLeft);

// Builds every table of the event with a computer player in every seat, then gives seat 1 of
// table 1 to the user.
void SeatEventTables();
void SeatUserAtTableOne();

// The name a seat gets when the event is too big for the roster: "Duzizor 12-3".
std::string OverflowSeatName(int32_t table, int32_t seat);

}  // namespace velmora
