// The Cardroom Manager's words for a computer player leaving a cash game.
#include <array>
#include <cstdint>

#include "engine/between_hands/seat_changes.h"

namespace velmora {

namespace {

// A run of rolls and the departure text shown for it.
struct Message {
  int32_t lastRoll;  // the message holds for rolls up to this one
  const char* text;
};

// Rolls that share a message in the loss table (2 and 8, 5 and 9 ...) are listed apart.
constexpr std::array<Message, 30> kLossMessages{{
    {1, "has disgustedly left the table."},
    {2, "can't take anymore abuse. We have an available seat."},
    {3, "has had enough. Checking for 'wait' list."},
    {4, "has stomped away from the table."},
    {5, "has quietly vacated the table."},
    {6, "has lost enough, and left us an empty seat."},
    {7, "has left the table, but promised to be back later."},
    {8, "can't take anymore abuse. We have an available seat."},
    {9, "has quietly vacated the table."},
    {10, "has lost enough, and left us an empty seat."},
    {11, "has left the table, but promised to be back later."},
    {12, "has cashed out. We have an available seat."},
    {13, "is leaving to play in a tournament. We have a seat available."},
    {14, "has cashed out to go eat."},
    {15, "is leaving to play at another table."},
    {16, "is leaving to play at a lower limit table."},
    {17, "has gone to another table to try playing Survivor."},
    {18, "has left to go to the bank."},
    {19, "has gone to get more money from the automated teller."},
    {20, "has cashed out to go play in a 'Sit and Go'."},
    {21, "has left to go play a World Series Satellite event."},
    {22, "has decided to end a losing session. We have an empty seat."},
    {23, "has left the table to go play online."},
    {24, "has left the table to try a 'Sit and Go'."},
    {25, "has left to meet the spouse, but has promised to return later."},
    {26, "has left to go play in a Limit game."},
    {27, "has given up and left the table."},
    {28, "has had enough, and left to go watch a friend play."},
    {60, "has cashed out."},
    {100, "has left the table."},
}};

// The same layout as the loss table, with texts for a player leaving after winning; rolls 29 to 60
// share one text, and 61 to 100 another.
constexpr std::array<Message, 30> kWinMessages{{
    {1, "has checked out from the table."},
    {2, "is leaving the table."},
    {3, "is weary of pounding on this table. Seat available."},
    {4, "has left the table to get some rest."},
    {5, "has quietly vacated the table for some rest."},
    {6, "has left us with an empty seat."},
    {7, "has left the table, but promised to be back later."},
    {8, "called for security to get out of here safely."},
    {9, "has quietly slipped away from the table."},
    {10, "can't handle this much success. Seat available."},
    {11, "is leaving to invest your chips in another game."},
    {12, "has cashed out. We have an available seat."},
    {13, "is leaving to play in a tournament. We have a seat available."},
    {14, "has cashed out to go eat."},
    {15, "is leaving to play at a 'tougher' table."},
    {16, "is leaving to play at a higher limit table."},
    {17, "has joined a friend at another table."},
    {18, "has left to make a deposit at the bank."},
    {19, "has decided to go play at a more challenging table."},
    {20, "has cashed out to go play in a 'Sit and Go'."},
    {21, "has left to go play a WPT satellite event."},
    {22, "has decided to cash out while ahead."},
    {23, "has left to go play online."},
    {24, "has left the table to try a 'Sit and Go'."},
    {25, "has left to meet the spouse, but promised to return later."},
    {26, "has taken your chips to go play in a Limit game."},
    {27, "has decided to quit while ahead. Seat available."},
    {28, "has quit the table to go watch a friend play."},
    {60, "has cashed out while ahead."},
    {100, "has left the table."},
}};

}  // namespace

// Returns the text of the first entry whose lastRoll is at or above the roll, so entries must stay
// in ascending lastRoll. For example, a roll of 45 passes every entry up to 28 and stops at 60:
// "has cashed out." after a loss, or "has cashed out while ahead." after a win.
const char* DepartureMessage(bool afterWinning, int32_t roll) {
  // afterWinning picks the table; both tables have 30 entries ending at 100.
  for (const Message& message : afterWinning ? kWinMessages : kLossMessages) {
    // A roll of 0 or below matches the first entry.
    if (roll <= message.lastRoll) return message.text;
  }
  // Reached only for a roll above 100, which gets an empty text.
  return "";
}

}  // namespace velmora
