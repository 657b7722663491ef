/*
 * Builds the string keys under which the table window's pictures are stored. Each key joins card
 * codes from udtCards, deck style names, chair numbers, chip counts and values, table colours or
 * cardroom names with fixed fragments. The single-key builders are called as pictures are set.
 * TableViewPictureKeys walks every combination the fixed lists allow, so the whole set can be
 * listed in advance. Card keys read udtCards, so entries 1 to 52 must be filled before any card
 * key is asked for.
 */
#include "table/view/table_picture_keys.h"

#include <algorithm>
#include <array>

#include "core/table_state.h"

namespace velmora {

namespace {

// The names the main screen offers; every one has its pictures.
constexpr std::array<const char*, 7> kDeckStyles{"Purple Haze",  "Golden Sands",  "Rose Red",
                                                 "Misty Blue",   "Island Bounty", "Tiger Eye",
                                                 "Rainbow Blitz"};
constexpr std::array<const char*, 4> kTableColors{"Jungle Green", "Sapphire Blue", "Red Velvet",
                                                  "Charcoal Gray"};
constexpr std::array<const char*, 12> kCardrooms{
    "Backroom",        "18th Hole",         "Seattle Home Game", "Gentlemen's Club",
    "Tahoe Home Game", "London Pub",        "Marine World",      "Naples Courtyard",
    "Jungle Veranda",  "Vegas Hotel Suite", "Vegas Lounge",      "The Dollhouse"};
// Chip denominations, largest first; each gets a key for stacks of 1 to kMostChipsPictured chips.
constexpr std::array<int32_t, 18> kChipValues{
    100000000, 50000000, 10000000, 5000000, 1000000, 500000, 100000, 50000, 25000,
    10000,     5000,     1000,     500,     100,     25,     10,     5,     1};
constexpr int32_t kMostChipsPictured = 10;
constexpr int32_t kChairs = 10;

// A card number from the game's data is checked before it picks a card.
const std::string& CardCode(int32_t card) {
  // at() throws std::out_of_range for a card number outside udtCards instead of reading past the
  // array.
  return udtCards.at(static_cast<size_t>(card)).strCardCode;
}

}  // namespace

std::string BigCardKey(int32_t card) {
  return "Big-" + CardCode(card);
}

std::string LittleCardKey(int32_t card) {
  return "Little-" + CardCode(card);
}

std::string ShadedCardKey(int32_t card) {
  // The shade key wraps the little-card key: a card whose code is "As" gives "Card Shader over
  // Little-As".
  return "Card Shader over " + LittleCardKey(card);
}

std::string FoldedCardsKey(const std::string& deckStyle, int32_t chair) {
  return deckStyle + "-Folded-" + std::to_string(chair);
}

std::string DealtCardsKey(const std::string& deckStyle, int32_t cards, int32_t chair) {
  // For example, style "Purple Haze", 2 cards and chair 4 give "Purple Haze-2 Dealt-Seat 4".
  return deckStyle + "-" + std::to_string(cards) + " Dealt-Seat " + std::to_string(chair);
}

std::string FlyingCardKey(const std::string& deckStyle) {
  return deckStyle + "-Flying Card";
}

std::string DeckGraphicKey(const std::string& deckStyle) {
  return deckStyle + "-Deck";
}

std::string ChipsKey(int32_t count, int32_t value) {
  return std::to_string(count) + "-Chip-" + std::to_string(value);
}

std::string CardroomPictureKey(const std::string& cardroomName) {
  std::string key = cardroomName;
  // Erase-remove drops every blank, so "Seattle Home Game" becomes "SeattleHomeGame"; other
  // characters, such as the apostrophe in "Gentlemen's Club", stay.
  key.erase(std::remove(key.begin(), key.end(), ' '), key.end());
  return key;
}

std::string TableBackgroundKey(const std::string& tableColor, const std::string& cardroomName) {
  return tableColor + " over " + CardroomPictureKey(cardroomName);
}

// The list holds 52×3 card keys, 7×(10×3+2) deck keys, 18×10 chip keys, 4×12 backgrounds and 4
// icons, which makes 612 in total.
std::vector<std::string> TableViewPictureKeys() {
  std::vector<std::string> keys;
  for (int32_t card = 1; card <= 52; ++card) {
    keys.push_back(BigCardKey(card));
    keys.push_back(LittleCardKey(card));
    keys.push_back(ShadedCardKey(card));
  }
  for (const char* style : kDeckStyles) {
    for (int32_t chair = 1; chair <= kChairs; ++chair) {
      keys.push_back(FoldedCardsKey(style, chair));
      keys.push_back(DealtCardsKey(style, 1, chair));
      keys.push_back(DealtCardsKey(style, 2, chair));
    }
    keys.push_back(FlyingCardKey(style));
    keys.push_back(DeckGraphicKey(style));
  }
  for (int32_t value : kChipValues) {
    for (int32_t count = 1; count <= kMostChipsPictured; ++count) {
      keys.push_back(ChipsKey(count, value));
    }
  }
  for (const char* color : kTableColors) {
    for (const char* room : kCardrooms) keys.push_back(TableBackgroundKey(color, room));
  }
  // The four window icons chosen by game type are stored under their bare names.
  for (const char* icon : {"Earth", "Globe", "Bullseye", "Spade"}) keys.emplace_back(icon);
  return keys;
}

}  // namespace velmora
