// The advice texts of the starting hand guide as data, one entry per text number.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace velmora {

// A composed entry names the hand's facts as markers, filled in when the table is built:
//   {raiser}          the last raiser's name (table 1, seat udtHand.lngLastAggressorSeat)
//   {big blind}       the big blind's name (table 1, seat udtHand.lngBigBlindSeat)
//   {players behind}  the user's position code + 1
//   {high card}       the rank word of the user's higher hole card
//   {low card}        the rank word of the user's lower hole card
// Every other text is used as it stands.
struct HandGuideTextEntry {
  int32_t index;
  const char* text;
};

// The parts by theme, each in increasing text order.
std::span<const HandGuideTextEntry> HandGuideTextsMultipleRaises();
std::span<const HandGuideTextEntry> HandGuideTextsSingleRaise();
std::span<const HandGuideTextEntry> HandGuideTextsLimpedAndUnopened();
std::span<const HandGuideTextEntry> HandGuideTextsPairsConnectorsBlinds();
std::span<const HandGuideTextEntry> HandGuideTextsPowerMovesAndPairs();
std::span<const HandGuideTextEntry> HandGuideTextsButtonAndOversized();

// All parts, in increasing text order.
inline std::array<std::span<const HandGuideTextEntry>, 6> HandGuideTextParts() {
  return {HandGuideTextsMultipleRaises(),     HandGuideTextsSingleRaise(),
          HandGuideTextsLimpedAndUnopened(),  HandGuideTextsPairsConnectorsBlinds(),
          HandGuideTextsPowerMovesAndPairs(), HandGuideTextsButtonAndOversized()};
}

}  // namespace velmora
