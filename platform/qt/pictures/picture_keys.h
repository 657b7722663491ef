// The picture key spaces of the table window: what each key names and how big it is.
// Plain C++, so the grammar can be read and tested without drawing anything.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

enum class PictureKind {
  BigCard,        // "Big-As"
  LittleCard,     // "Little-As"
  CardShader,     // "Card Shader"
  FoldedCards,    // "Purple Haze-Folded-3"
  DealtOneCard,   // "Purple Haze-1 Dealt-Seat 3"
  DealtTwoCards,  // "Purple Haze-2 Dealt-Seat 3"
  FlyingCard,     // "Purple Haze-Flying Card"
  DeckGraphic,    // "Purple Haze-Deck"
  Chips,          // "3-Chip-25"
  TableTop,       // "Sapphire Blue"
  Cardroom,       // "Backroom", "18thHole" (the cardroom name without blanks, any case)
  GameIcon,       // "Earth"
  GuideFrame,     // "SHG Green Frame"
  DealerButton,   // "Dealer Button"
  Checkmark,      // "Checkmark"
  TableIcon,      // "Board Observer Help", "Office Magician", "Rabbit Cam"
  Overlay,        // "Card Shader over Little-As", "Sapphire Blue over Backroom"
};

struct PictureSpec {
  PictureKind kind = PictureKind::BigCard;
  int width = 0;
  int height = 0;
  std::string card;       // card code "2c" .. "As"
  std::string deckStyle;  // one of kDeckStyles
  int chair = 0;          // 1 to 10
  int chipCount = 0;      // 1 to 10
  int32_t chipValue = 0;  // one of kChipPictureValues
  std::string name;       // table colour, cardroom name as listed, icon or frame name
  std::string overKey;    // overlay: the picture drawn on top, its mask colour left clear
  std::string underKey;   // overlay: the picture underneath, which gives the size
};

struct PictureKeyEntry {
  std::string key;
  int width = 0;
  int height = 0;
};

inline constexpr std::array<const char*, 7> kDeckStyles = {
    "Purple Haze",   "Golden Sands", "Rose Red",     "Misty Blue",
    "Island Bounty", "Tiger Eye",    "Rainbow Blitz"};

inline constexpr std::array<const char*, 4> kTableColors = {"Jungle Green", "Sapphire Blue",
                                                            "Red Velvet", "Charcoal Gray"};

inline constexpr std::array<const char*, 12> kCardroomNames = {
    "Backroom",        "18th Hole",         "Seattle Home Game", "Gentlemen's Club",
    "Tahoe Home Game", "London Pub",        "Marine World",      "Naples Courtyard",
    "Jungle Veranda",  "Vegas Hotel Suite", "Vegas Lounge",      "The Dollhouse"};

// Largest first, like the chip table the stacks are split by.
inline constexpr std::array<int32_t, 18> kChipPictureValues = {
    100000000, 50000000, 10000000, 5000000, 1000000, 500000, 100000, 50000, 25000,
    10000,     5000,     1000,     500,     100,     25,     10,     5,     1};

inline constexpr std::array<const char*, 12> kGameIconNames = {
    "Earth",   "Handshake", "Bullseye",     "Stopwatch", "Heart", "Club",
    "Diamond", "Spade",     "History File", "Globe",     "Book",  "Sign-up"};

inline constexpr std::array<const char*, 4> kGuideFrameNames = {
    "SHG Red Frame", "SHG Green Frame", "SHG Cyan Frame", "SHG Yellow Frame"};

inline constexpr int kMaxChipsPerPicture = 10;
inline constexpr int kChairs = 10;
inline constexpr int kRoomWidth = 800;
inline constexpr int kRoomHeight = 600;

// The key under which a cardroom's background is filed: its name without blanks.
std::string CardroomKey(const std::string& cardroomName);

// "<over> over <under>": the over picture drawn on the under one, its mask colour left clear.
std::string OverlayKey(const std::string& overKey, const std::string& underKey);

// What a key names, or nothing for a key outside every key space.
std::optional<PictureSpec> ParsePictureKey(const std::string& key);

// Every key the table window can ask for, with the size of its picture.
std::vector<PictureKeyEntry> AllPictureKeys();

}  // namespace velmora
