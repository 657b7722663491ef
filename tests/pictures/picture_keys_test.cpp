/*
 * Checks the picture key scheme. ParsePictureKey turns a key string into a spec carrying its kind,
 * pixel size and parts (deck style, chair, chip count and value, room name, the two keys of an
 * overlay), or no value when the key fits no list. CardroomKey strips the blanks from a room name,
 * and OverlayKey builds the key for one picture drawn over another. AllPictureKeys lists every key
 * with its size. The tests pin sizes per kind, the rejection of near misses, the match between
 * chip pictures and the chip denomination table, and the count of keys for each kind.
 */
#include "platform/qt/pictures/picture_keys.h"

#include <gtest/gtest.h>

#include <set>

#include "core/chip_and_word_tables.h"
#include "core/lookup_tables.h"

namespace velmora {
namespace {

// One expected parse: the key, the kind it must map to and the width and height in pixels.
struct KeyCase {
  const char* key;
  PictureKind kind;
  int width;
  int height;
};

// Sizes as the table window expects them, one or two per list and the ends of each range.
TEST(PictureKeys, ParsesEveryKeySpaceWithItsSize) {
  // The size depends on more than the kind: folded cards at chair 1 are 53x27 but at chair 4 are
  // 49x26, and dealt cards vary by both deck style and chair.
  const KeyCase cases[] = {
      {"Big-As", PictureKind::BigCard, 66, 89},
      {"Big-2c", PictureKind::BigCard, 66, 89},
      {"Little-Td", PictureKind::LittleCard, 42, 59},
      {"Card Shader", PictureKind::CardShader, 42, 59},
      {"Purple Haze-Folded-1", PictureKind::FoldedCards, 53, 27},
      {"Purple Haze-Folded-4", PictureKind::FoldedCards, 49, 26},
      {"Rainbow Blitz-Folded-10", PictureKind::FoldedCards, 56, 26},
      {"Purple Haze-1 Dealt-Seat 1", PictureKind::DealtOneCard, 26, 24},
      {"Tiger Eye-1 Dealt-Seat 6", PictureKind::DealtOneCard, 25, 19},
      {"Golden Sands-1 Dealt-Seat 8", PictureKind::DealtOneCard, 47, 17},
      {"Purple Haze-2 Dealt-Seat 1", PictureKind::DealtTwoCards, 30, 24},
      {"Misty Blue-2 Dealt-Seat 4", PictureKind::DealtTwoCards, 54, 21},
      {"Rose Red-2 Dealt-Seat 6", PictureKind::DealtTwoCards, 29, 20},
      {"Island Bounty-2 Dealt-Seat 10", PictureKind::DealtTwoCards, 52, 27},
      {"Purple Haze-Flying Card", PictureKind::FlyingCard, 29, 22},
      {"Purple Haze-Deck", PictureKind::DeckGraphic, 27, 25},
      {"1-Chip-1", PictureKind::Chips, 24, 18},
      {"3-Chip-25", PictureKind::Chips, 24, 24},
      {"10-Chip-100000000", PictureKind::Chips, 24, 45},
      {"Sapphire Blue", PictureKind::TableTop, 800, 600},
      {"Jungle Green", PictureKind::TableTop, 800, 600},
      {"18thHole", PictureKind::Cardroom, 800, 600},
      {"NAPLESCOURTYARD", PictureKind::Cardroom, 800, 600},
      {"Gentlemen'sClub", PictureKind::Cardroom, 800, 600},
      {"Earth", PictureKind::GameIcon, 32, 32},
      {"Sign-up", PictureKind::GameIcon, 32, 32},
      {"SHG Cyan Frame", PictureKind::GuideFrame, 246, 81},
      {"Dealer Button", PictureKind::DealerButton, 32, 25},
      {"Checkmark", PictureKind::Checkmark, 24, 24},
      {"Board Observer Help", PictureKind::TableIcon, 12, 12},
      {"Rabbit Cam", PictureKind::TableIcon, 22, 17},
      {"Card Shader over Little-7h", PictureKind::Overlay, 42, 59},
      {"Red Velvet over TheDollhouse", PictureKind::Overlay, 800, 600},
  };
  // SCOPED_TRACE names the failing key, and ASSERT_TRUE skips the field checks for a key that did
  // not parse, so the optional is never read while empty.
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.key);
    auto spec = ParsePictureKey(c.key);
    ASSERT_TRUE(spec.has_value());
    EXPECT_EQ(spec->kind, c.kind);
    EXPECT_EQ(spec->width, c.width);
    EXPECT_EQ(spec->height, c.height);
  }
}

// Cardroom keys parse whatever their letter case ("seattlehomegame" here, "NAPLESCOURTYARD" above)
// and give back the display name with its blanks.
TEST(PictureKeys, ReadsTheKeysParts) {
  auto dealt = ParsePictureKey("Purple Haze-2 Dealt-Seat 7");
  ASSERT_TRUE(dealt);
  EXPECT_EQ(dealt->deckStyle, "Purple Haze");
  EXPECT_EQ(dealt->chair, 7);
  auto chips = ParsePictureKey("6-Chip-25");
  ASSERT_TRUE(chips);
  EXPECT_EQ(chips->chipCount, 6);
  EXPECT_EQ(chips->chipValue, 25);
  auto room = ParsePictureKey("seattlehomegame");
  ASSERT_TRUE(room);
  EXPECT_EQ(room->name, "Seattle Home Game");
  auto shaded = ParsePictureKey(OverlayKey("Card Shader", "Little-Qs"));
  ASSERT_TRUE(shaded);
  EXPECT_EQ(shaded->overKey, "Card Shader");
  EXPECT_EQ(shaded->underKey, "Little-Qs");
}

// These keys mark the edges: ranks and suits are case-sensitive, chairs run 1 to 10 with no
// leading zero, only 1 or 2 dealt cards exist, chip counts run 1 to 10, chip values must be listed
// and unpadded, room keys have no blanks, and an overlay must pair a listed upper key with a
// listed lower key in that order.
TEST(PictureKeys, RejectsKeysNoListHolds) {
  for (const char* key : {"",
                          "Big-",
                          "Big-1s",
                          "Big-Ax",
                          "Big-as",
                          "Little-AsX",
                          "Card shader",
                          "Purple Haze-Folded-0",
                          "Purple Haze-Folded-11",
                          "Purple Haze-Folded-01",
                          "Purple Haze-3 Dealt-Seat 1",
                          "Purple Haze-1 Dealt-Seat ",
                          "Purple Hazy-Folded-1",
                          "Purple Haze",
                          "0-Chip-1",
                          "11-Chip-1",
                          "1-Chip-2",
                          "1-Chip-0025",
                          "1-Chip-",
                          "-Chip-5",
                          "01-Chip-5",
                          "Jungle green",
                          "18th Hole",
                          "Backroom2",
                          "Card Shader over Big-As",
                          "Backroom over Sapphire Blue",
                          "Little-As over Card Shader",
                          "Sapphire Blue over",
                          "Dealer"}) {
    EXPECT_FALSE(ParsePictureKey(key).has_value()) << key;
  }
}

// Only blanks are removed; letter case and other characters such as digits stay.
TEST(PictureKeys, CardroomKeysDropTheBlanks) {
  EXPECT_EQ(CardroomKey("18th Hole"), "18thHole");
  EXPECT_EQ(CardroomKey("Seattle Home Game"), "SeattleHomeGame");
  EXPECT_EQ(CardroomKey("Backroom"), "Backroom");
}

TEST(PictureKeys, ChipPicturesCoverEveryDenomination) {
  // InitLookupTables must run first to fill udtChipDenominations; row 0 of that table is skipped,
  // so picture value i lines up with denomination row i + 1, and order as well as membership is
  // checked.
  InitLookupTables();
  std::set<int32_t> pictured(kChipPictureValues.begin(), kChipPictureValues.end());
  for (std::size_t row = 1; row < udtChipDenominations.size(); ++row) {
    int32_t value = udtChipDenominations[row].lngAmount;
    EXPECT_TRUE(pictured.count(value)) << value;
    EXPECT_EQ(kChipPictureValues[row - 1], value);
  }
}

TEST(PictureKeys, AllKeysAreDistinctParsableAndComplete) {
  auto all = AllPictureKeys();
  std::set<std::string> seen;
  std::map<PictureKind, int> perKind;
  for (const auto& entry : all) {
    // set::insert reports false in second when the key is already there, which flags a duplicate.
    EXPECT_TRUE(seen.insert(entry.key).second) << "twice: " << entry.key;
    auto spec = ParsePictureKey(entry.key);
    ASSERT_TRUE(spec) << entry.key;
    EXPECT_GT(entry.width, 0);
    EXPECT_GT(entry.height, 0);
    ++perKind[spec->kind];
  }
  // The counts follow from the lists: 70 is 7 deck styles times 10 chairs, 180 is 10 chip counts
  // for each of 18 values, and the 100 overlays are 52 shaded little cards plus 4 table tops over
  // 12 cardrooms. TableIcon is not counted here.
  const std::pair<PictureKind, int> expected[] = {
      {PictureKind::BigCard, 52},      {PictureKind::LittleCard, 52},
      {PictureKind::CardShader, 1},    {PictureKind::FoldedCards, 70},
      {PictureKind::DealtOneCard, 70}, {PictureKind::DealtTwoCards, 70},
      {PictureKind::FlyingCard, 7},    {PictureKind::DeckGraphic, 7},
      {PictureKind::Chips, 180},       {PictureKind::TableTop, 4},
      {PictureKind::Cardroom, 12},     {PictureKind::GameIcon, 12},
      {PictureKind::GuideFrame, 4},    {PictureKind::DealerButton, 1},
      {PictureKind::Checkmark, 1},     {PictureKind::Overlay, 52 + 48},
  };
  for (auto [kind, count] : expected) {
    // perKind[kind] reads 0 for a kind that never appeared, so a missing kind fails on its count.
    EXPECT_EQ(perKind[kind], count) << static_cast<int>(kind);
  }
}

}  // namespace
}  // namespace velmora
