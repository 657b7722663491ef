// The keys of the table window's pictures, built from cards, deck styles, chairs, chip
// counts, table colours and cardrooms.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

std::string BigCardKey(int32_t card);     // "Big-As"
std::string LittleCardKey(int32_t card);  // "Little-As"
std::string ShadedCardKey(int32_t card);  // the shade laid over the little card
std::string FoldedCardsKey(const std::string& deckStyle, int32_t chair);
// One (`cards` 1) or two (2) face-down cards at a chair.
std::string DealtCardsKey(const std::string& deckStyle, int32_t cards, int32_t chair);
std::string FlyingCardKey(const std::string& deckStyle);
std::string DeckGraphicKey(const std::string& deckStyle);
std::string ChipsKey(int32_t count, int32_t value);               // "3-Chip-25"
std::string CardroomPictureKey(const std::string& cardroomName);  // the name without blanks
// The window's background: the table top laid over the cardroom.
std::string TableBackgroundKey(const std::string& tableColor, const std::string& cardroomName);

// Every key this layer can put on the window, for every deck style, chair, chip, table
// colour and cardroom the main screen offers. Needs the deck built (BuildDeck).
std::vector<std::string> TableViewPictureKeys();

}  // namespace velmora
