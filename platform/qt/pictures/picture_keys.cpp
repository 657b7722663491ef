/*
 * Turns the table window's picture key strings into PictureSpecs that give a kind, a pixel size
 * and parameters, and lists every key it accepts. ParsePictureKey first tries the plain parsers in
 * a fixed order (card, card back, chips, named picture, cardroom) and takes the first match. Only
 * a key that none of them accepts is tried as an overlay, "<over> over <under>", whose two halves
 * are parsed the same way. AllPictureKeys builds each key from the same constants and infixes,
 * then runs it back through ParsePictureKey to get its size.
 */
#include "platform/qt/pictures/picture_keys.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <tuple>

namespace velmora {

namespace {

struct PictureSize {
  int width;
  int height;
};

// Card backs lie on the table in perspective, so every chair has its own sizes.
constexpr std::array<PictureSize, kChairs> kFoldedSizes = {{{53, 27},
                                                            {56, 26},
                                                            {48, 22},
                                                            {49, 26},
                                                            {47, 22},
                                                            {47, 22},
                                                            {47, 22},
                                                            {49, 26},
                                                            {48, 22},
                                                            {56, 26}}};
// Indexed by chair − 1. As with the folded sizes, chairs 2 and 10, 3 and 9, 4 and 8, and 5 and 7
// share a size.
constexpr std::array<PictureSize, kChairs> kDealtOneSizes = {{{26, 24},
                                                              {47, 23},
                                                              {47, 23},
                                                              {47, 17},
                                                              {41, 21},
                                                              {25, 19},
                                                              {41, 21},
                                                              {47, 17},
                                                              {47, 23},
                                                              {47, 23}}};
constexpr std::array<PictureSize, kChairs> kDealtTwoSizes = {{{30, 24},
                                                              {52, 27},
                                                              {52, 27},
                                                              {54, 21},
                                                              {46, 23},
                                                              {29, 20},
                                                              {46, 23},
                                                              {54, 21},
                                                              {52, 27},
                                                              {52, 27}}};

// Fixed sizes for the other kinds; every key within one of these spaces gets the same size.
constexpr PictureSize kBigCardSize{66, 89};
constexpr PictureSize kLittleCardSize{42, 59};
constexpr PictureSize kFlyingCardSize{29, 22};
constexpr PictureSize kDeckSize{27, 25};
constexpr PictureSize kGameIconSize{32, 32};
constexpr PictureSize kGuideFrameSize{246, 81};
constexpr PictureSize kDealerButtonSize{32, 25};
constexpr PictureSize kCheckmarkSize{24, 24};
constexpr PictureSize kHelpBadgeSize{12, 12};
constexpr PictureSize kButtonIconSize{22, 17};  // inside a 26 x 21 picture button
// Chip pictures are 24 wide, the width the chip painter draws; their height depends on the count.
constexpr int kChipWidth = 24;

// Ranks and suits in the order a card code writes them; AllPictureKeys also iterates them to build
// all 52 cards.
constexpr std::string_view kRanks = "23456789TJQKA";
constexpr std::string_view kSuits = "cdhs";
constexpr std::string_view kOverSeparator = " over ";
constexpr std::string_view kFoldedInfix = "-Folded-";
constexpr std::string_view kDealtOneInfix = "-1 Dealt-Seat ";
constexpr std::string_view kDealtTwoInfix = "-2 Dealt-Seat ";
constexpr std::string_view kFlyingSuffix = "-Flying Card";
constexpr std::string_view kDeckSuffix = "-Deck";
constexpr std::string_view kChipInfix = "-Chip-";

// If the prefix is longer than the text, substr returns the whole shorter text, which then
// compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Case-sensitive: "As" and "Tc" pass, "as" and "10c" do not.
bool IsCardCode(std::string_view code) {
  return code.size() == 2 && kRanks.find(code[0]) != std::string_view::npos &&
         kSuits.find(code[1]) != std::string_view::npos;
}

// Plain decimal digits without sign or leading zero, within [low, high].
std::optional<int64_t> PlainNumber(std::string_view text, int64_t low, int64_t high) {
  // Rejects empty text, more than 12 digits and any leading zero, so "0" and "03" fail; the
  // 12-digit limit keeps value × 10 well inside int64_t.
  if (text.empty() || text.size() > 12 || text[0] == '0') {
    return std::nullopt;
  }
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
    value = value * 10 + (c - '0');
  }
  // With [1, 10], "10" gives 10 and "11" fails.
  if (value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

// Only kind and size are set here; each parser fills in the fields its kind needs.
PictureSpec Sized(PictureKind kind, PictureSize size) {
  PictureSpec spec;
  spec.kind = kind;
  spec.width = size.width;
  spec.height = size.height;
  return spec;
}

std::optional<PictureSpec> ParseCard(std::string_view key) {
  // "Little-Kd" matches the second prefix, which leaves "Kd" as the card code and gives a 42 × 59
  // LittleCard.
  for (auto [prefix, kind, size] :
       {std::tuple{std::string_view{"Big-"}, PictureKind::BigCard, kBigCardSize},
        std::tuple{std::string_view{"Little-"}, PictureKind::LittleCard, kLittleCardSize}}) {
    if (StartsWith(key, prefix) && IsCardCode(key.substr(prefix.size()))) {
      PictureSpec spec = Sized(kind, size);
      spec.card = std::string{key.substr(prefix.size())};
      return spec;
    }
  }
  return std::nullopt;
}

// Deck style & "-Folded-" & chair, deck style & "-1 Dealt-Seat " & chair, and so on.
std::optional<PictureSpec> ParseCardBack(std::string_view key) {
  // Each deck style is tried as a prefix of the key; the rest must then be an exact suffix, or an
  // infix followed by a chair number.
  for (const char* style : kDeckStyles) {
    if (!StartsWith(key, style)) {
      continue;
    }
    std::string_view rest = key.substr(std::string_view{style}.size());
    if (rest == kFlyingSuffix || rest == kDeckSuffix) {
      PictureSpec spec = rest == kFlyingSuffix ? Sized(PictureKind::FlyingCard, kFlyingCardSize)
                                               : Sized(PictureKind::DeckGraphic, kDeckSize);
      spec.deckStyle = style;
      return spec;
    }
    for (auto [infix, kind, sizes] :
         {std::tuple{kFoldedInfix, PictureKind::FoldedCards, &kFoldedSizes},
          std::tuple{kDealtOneInfix, PictureKind::DealtOneCard, &kDealtOneSizes},
          std::tuple{kDealtTwoInfix, PictureKind::DealtTwoCards, &kDealtTwoSizes}}) {
      if (!StartsWith(rest, infix)) {
        continue;
      }
      // "Purple Haze-Folded-3" leaves "3" after the infix, so chair 3 is sized kFoldedSizes[2], 48
      // × 22. A known infix followed by a bad chair ends the search with no match.
      auto chair = PlainNumber(rest.substr(infix.size()), 1, kChairs);
      if (!chair) {
        return std::nullopt;
      }
      PictureSpec spec = Sized(kind, (*sizes)[static_cast<std::size_t>(*chair - 1)]);
      spec.deckStyle = style;
      spec.chair = static_cast<int>(*chair);
      return spec;
    }
  }
  return std::nullopt;
}

// n & "-Chip-" & v: n chips of value v, each further chip 3 pixels higher.
std::optional<PictureSpec> ParseChips(std::string_view key) {
  // Everything before the first "-Chip-" is the count and everything after it is the value.
  auto at = key.find(kChipInfix);
  if (at == std::string_view::npos) {
    return std::nullopt;
  }
  auto count = PlainNumber(key.substr(0, at), 1, kMaxChipsPerPicture);
  // The value must lie in [1, kChipPictureValues[0]] and also be one of the listed values, so
  // "3-Chip-25" passes and "3-Chip-30" does not.
  auto value = PlainNumber(key.substr(at + kChipInfix.size()), 1, kChipPictureValues[0]);
  if (!count || !value ||
      std::find(kChipPictureValues.begin(), kChipPictureValues.end(), *value) ==
          kChipPictureValues.end()) {
    return std::nullopt;
  }
  // The height is 15 for the face plus 3 per chip, so "3-Chip-25" is 24 × 24 and ten chips are 24
  // × 45.
  PictureSpec spec = Sized(PictureKind::Chips, {kChipWidth, 15 + 3 * static_cast<int>(*count)});
  spec.chipCount = static_cast<int>(*count);
  spec.chipValue = static_cast<int32_t>(*value);
  return spec;
}

std::string Lowered(std::string_view text) {
  std::string lowered{text};
  // The cast to unsigned char keeps std::tolower defined for bytes above 127.
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

// Background names match without regard to case, as resource names do.
std::optional<PictureSpec> ParseCardroom(std::string_view key) {
  for (const char* name : kCardroomNames) {
    // The listed name is compared with its blanks removed, so "18thhole" finds "18th Hole";
    // spec.name keeps the listed form, blanks included.
    if (Lowered(CardroomKey(name)) == Lowered(key)) {
      PictureSpec spec = Sized(PictureKind::Cardroom, {kRoomWidth, kRoomHeight});
      spec.name = name;
      return spec;
    }
  }
  return std::nullopt;
}

std::optional<PictureSpec> ParseNamed(std::string_view key) {
  // Each tuple pairs a set of exact, case-sensitive names with the kind and size they produce.
  // Table tops take the full 800 × 600 room size; the help badge is 12 × 12 and the other two
  // table icons are 22 × 17.
  for (auto [names, kind, size] :
       {std::tuple{std::vector<const char*>(kTableColors.begin(), kTableColors.end()),
                   PictureKind::TableTop, PictureSize{kRoomWidth, kRoomHeight}},
        std::tuple{std::vector<const char*>(kGameIconNames.begin(), kGameIconNames.end()),
                   PictureKind::GameIcon, kGameIconSize},
        std::tuple{std::vector<const char*>(kGuideFrameNames.begin(), kGuideFrameNames.end()),
                   PictureKind::GuideFrame, kGuideFrameSize},
        std::tuple{std::vector<const char*>{"Card Shader"}, PictureKind::CardShader,
                   kLittleCardSize},
        std::tuple{std::vector<const char*>{"Dealer Button"}, PictureKind::DealerButton,
                   kDealerButtonSize},
        std::tuple{std::vector<const char*>{"Checkmark"}, PictureKind::Checkmark, kCheckmarkSize},
        std::tuple{std::vector<const char*>{"Board Observer Help"}, PictureKind::TableIcon,
                   kHelpBadgeSize},
        std::tuple{std::vector<const char*>{"Office Magician", "Rabbit Cam"},
                   PictureKind::TableIcon, kButtonIconSize}}) {
    if (std::any_of(names.begin(), names.end(), [&](const char* n) { return key == n; })) {
      PictureSpec spec = Sized(kind, size);
      // The key itself becomes the name that painters such as PaintGameIcon look up.
      spec.name = std::string{key};
      return spec;
    }
  }
  return std::nullopt;
}

std::optional<PictureSpec> ParsePlainKey(std::string_view key) {
  // The first parser that accepts the key decides its kind; ParseCardroom runs last.
  for (auto parse : {ParseCard, ParseCardBack, ParseChips, ParseNamed, ParseCardroom}) {
    if (auto spec = parse(key)) {
      return spec;
    }
  }
  return std::nullopt;
}

// Only the overlays the table composes: the shade on a little card, a table top on a room.
std::optional<PictureSpec> ParseOverlay(std::string_view key) {
  // The key is split at the first " over ", and both halves must parse as plain keys.
  auto at = key.find(kOverSeparator);
  if (at == std::string_view::npos) {
    return std::nullopt;
  }
  auto over = ParsePlainKey(key.substr(0, at));
  auto under = ParsePlainKey(key.substr(at + kOverSeparator.size()));
  if (!over || !under) {
    return std::nullopt;
  }
  // Only these two pairings are accepted: "Card Shader over Big-As" parses on both sides but is
  // still refused.
  bool shadedCard = over->kind == PictureKind::CardShader && under->kind == PictureKind::LittleCard;
  bool tableInRoom = over->kind == PictureKind::TableTop && under->kind == PictureKind::Cardroom;
  if (!shadedCard && !tableInRoom) {
    return std::nullopt;
  }
  // The under picture sets the size, so "Card Shader over Little-As" is 42 × 59 and "Sapphire Blue
  // over Backroom" is 800 × 600. Both halves are stored as text so each can be painted from its
  // own key.
  PictureSpec spec = Sized(PictureKind::Overlay, {under->width, under->height});
  spec.overKey = std::string{key.substr(0, at)};
  spec.underKey = std::string{key.substr(at + kOverSeparator.size())};
  return spec;
}

}  // namespace

std::string CardroomKey(const std::string& cardroomName) {
  std::string key;
  // Only spaces are dropped, so "Gentlemen's Club" becomes "Gentlemen'sClub", keeping its case and
  // apostrophe.
  std::copy_if(cardroomName.begin(), cardroomName.end(), std::back_inserter(key),
               [](char c) { return c != ' '; });
  return key;
}

std::string OverlayKey(const std::string& overKey, const std::string& underKey) {
  // Joins the halves with " over ", the separator ParseOverlay splits at.
  return overKey + std::string{kOverSeparator} + underKey;
}

std::optional<PictureSpec> ParsePictureKey(const std::string& key) {
  // Plain keys are tried before overlays.
  if (auto spec = ParsePlainKey(key)) {
    return spec;
  }
  return ParseOverlay(key);
}

std::vector<PictureKeyEntry> AllPictureKeys() {
  // Keys come in a fixed order: cards with their shaded overlays, card backs by style and chair,
  // chips by value and count, rooms with their table-top overlays, then the named pictures.
  std::vector<std::string> keys;
  for (char suit : kSuits) {
    for (char rank : kRanks) {
      // The rank comes first and then the suit, as in "Td", which is the form IsCardCode accepts.
      std::string code{rank, suit};
      keys.push_back("Big-" + code);
      keys.push_back("Little-" + code);
      keys.push_back(OverlayKey("Card Shader", "Little-" + code));
    }
  }
  keys.emplace_back("Card Shader");
  for (const char* style : kDeckStyles) {
    for (int chair = 1; chair <= kChairs; ++chair) {
      std::string number = std::to_string(chair);
      keys.push_back(style + std::string{kFoldedInfix} + number);
      keys.push_back(style + std::string{kDealtOneInfix} + number);
      keys.push_back(style + std::string{kDealtTwoInfix} + number);
    }
    keys.push_back(style + std::string{kFlyingSuffix});
    keys.push_back(style + std::string{kDeckSuffix});
  }
  for (int32_t value : kChipPictureValues) {
    for (int count = 1; count <= kMaxChipsPerPicture; ++count) {
      keys.push_back(std::to_string(count) + std::string{kChipInfix} + std::to_string(value));
    }
  }
  for (const char* room : kCardroomNames) {
    keys.push_back(CardroomKey(room));
    for (const char* color : kTableColors) {
      keys.push_back(OverlayKey(color, CardroomKey(room)));
    }
  }
  keys.insert(keys.end(), kTableColors.begin(), kTableColors.end());
  keys.insert(keys.end(), kGameIconNames.begin(), kGameIconNames.end());
  keys.insert(keys.end(), kGuideFrameNames.begin(), kGuideFrameNames.end());
  keys.emplace_back("Dealer Button");
  keys.emplace_back("Checkmark");
  keys.emplace_back("Board Observer Help");
  keys.emplace_back("Office Magician");
  keys.emplace_back("Rabbit Cam");

  // Each key is parsed back to get its size; a key that failed to parse would be listed as 0 × 0.
  // The list holds 646 keys in all.
  std::vector<PictureKeyEntry> entries;
  for (const std::string& key : keys) {
    auto spec = ParsePictureKey(key);
    entries.push_back({key, spec ? spec->width : 0, spec ? spec->height : 0});
  }
  return entries;
}

}  // namespace velmora
