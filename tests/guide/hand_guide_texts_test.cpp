/*
 * Tests that BuildHandGuideTexts fills the shared table strHandGuideTexts and that the entry data
 * from HandGuideTextParts has the expected shape. The fixture sets one fixed set of facts: a
 * raiser's name, a big blind's name, a position code and two hole cards. Composed entries get
 * these facts in place of their {marker} slots, so each expected sentence can be written out in
 * full. The table must be built before Text reads it, and every case leaves the error count at an
 * exact value. The data tests read the raw entries directly, and the build tests read the finished
 * table.
 */
#include "guide/hand_guide_texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "guide/guide_errors.h"
#include "guide/hand_guide_text_entries.h"
#include "tests/guide/advice_text_ranges.h"
#include "tests/guide/exact_texts.h"
#include "tests/support/card_codes.h"

namespace velmora {
namespace {

using testing::kExactTexts;
using testing::kTextRanges;
using testing::kUnshownTexts;

// The hand as the user sees it at table 1: the raiser in seat 4, the big blind in seat 7, the
// user in the cutoff (position code 2) holding an ace and a seven.
class HandGuideTextsTest : public ::testing::Test {
 protected:
  // Every test starts from an empty table and a zero error count, so sizes, counts and error
  // tallies belong to that test alone.
  void SetUp() override {
    ResetGameState();
    ResetGuideErrorCount();
    strHandGuideTexts.clear();
    // Two records are made so that table index 1, which the names are read from, exists.
    udtTables.assign(2, TableRecord{});
    udtTables[1].strPlayerNames[4] = "Rita Raiser";
    udtTables[1].strPlayerNames[7] = "Bob Blind";
    udtHand.lngLastAggressorSeat = 4;
    udtHand.lngBigBlindSeat = 7;
    // With position code 2 the players-behind fact reads as 3, the code plus one, as the last test
    // checks with code 9.
    udtSeats[1].lngPositionCode = 2;
    udtSeats[1].lngHoleCards[1] = CardNo("As");
    udtSeats[1].lngHoleCards[2] = CardNo("7d");
  }

  // at() throws on an index past the end, so reading a table that was never built fails the test
  // instead of reading outside the vector.
  static const std::string& Text(int32_t n) { return strHandGuideTexts.at(static_cast<size_t>(n)); }
};

// Both ends are included, so Range(1160, 1164) gives five numbers; if from is greater than to, the
// result is empty.
std::vector<int32_t> Range(int32_t from, int32_t to) {
  std::vector<int32_t> out;
  for (int32_t n = from; n <= to; ++n) out.push_back(n);
  return out;
}

// The composed entries by the facts they carry, in their order within the text.
struct Shape {
  // Marker names in the order they appear in the text, shared by every entry in entries.
  std::vector<std::string> markers;
  std::vector<int32_t> entries;
};

// raiserInside holds the entries whose raiser marker is not at the start; the second shape lists
// the entries that open with it, as the name-first test shows. No entry number may appear in two
// shapes (checked when the expected markers are built).
std::vector<Shape> ComposedShapes() {
  std::vector<int32_t> raiserInside = {84, 101, 102, 103, 107};
  for (int32_t n : Range(115, 119)) raiserInside.push_back(n);
  for (int32_t n :
       {125, 126, 127, 131, 142, 143, 144, 145, 150, 200, 205, 206,  212,  216,  221,  222,
        225, 239, 241, 242, 246, 248, 249, 280, 282, 290, 293, 295,  372,  401,  402,  403,
        404, 406, 407, 408, 409, 431, 436, 437, 451, 452, 453, 454,  456,  465,  466,  471,
        472, 476, 477, 480, 481, 482, 486, 487, 490, 491, 492, 500,  505,  507,  520,  521,
        522, 523, 526, 528, 531, 532, 585, 605, 700, 705, 730, 1535, 1545, 1946, 2040, 2041}) {
    raiserInside.push_back(n);
  }
  // Marker order matters: 215 and 217 name the raiser before the count of players behind, and 1310
  // names them the other way round.
  return {
      {{"raiser"}, raiserInside},
      {{"raiser"}, {132, 201, 202, 203, 207, 210, 211, 281, 432, 450, 455, 497, 498}},
      {{"raiser", "players behind"}, {215, 217}},
      {{"players behind", "raiser"}, {1310}},
      {{"players behind"}, {1315, 1316, 1320, 1321, 1325, 1326, 1328, 1329, 1330, 1331, 1332}},
      {{"big blind"}, {270, 272}},
      {{"high card", "low card"}, {1797, 1800}},
  };
}

// Returns what is inside each {...} pair, from left to right; a text with no braces gives an empty
// list.
std::vector<std::string> MarkersOf(const std::string& text) {
  static const std::regex marker("\\{([^}]*)\\}");
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), marker);
       it != std::sregex_iterator(); ++it) {
    out.push_back((*it)[1]);
  }
  return out;
}

// After one build there are 2501 slots and 1137 of them hold text; slot 0 is empty unless
// booGMMode is on.
TEST_F(HandGuideTextsTest, TheTableHasItsShapeAfterABuild) {
  BuildHandGuideTexts();
  ASSERT_EQ(strHandGuideTexts.size(), 2501u);
  int32_t bearing = 0;
  for (const std::string& text : strHandGuideTexts) bearing += text.empty() ? 0 : 1;
  EXPECT_EQ(bearing, 1137);
  EXPECT_EQ(Text(0), "");
  EXPECT_EQ(Text(1), "Garbage.");
  EXPECT_EQ(Text(2500), "Playable (2500)");
  for (int32_t n : Range(1160, 1164)) EXPECT_EQ(Text(n), "") << n;
  for (int32_t n : Range(2218, 2499)) EXPECT_EQ(Text(n), "") << n;
  EXPECT_FALSE(Text(2217).empty());

  // GM mode fills only slot 0 with "Error ...", so the count rises by exactly one, to 1138, with
  // no error counted.
  booGMMode = true;
  BuildHandGuideTexts();
  EXPECT_EQ(Text(0), "Error ...");
  bearing = 0;
  for (const std::string& text : strHandGuideTexts) bearing += text.empty() ? 0 : 1;
  EXPECT_EQ(bearing, 1138);
  EXPECT_EQ(GuideErrorCount(), 0);
}

// Each entry's marker names are joined with "|" into one string and compared with the string from
// its shape. Indices must rise strictly, so no number repeats. The 1016 fixed and 121 composed
// entries add up to the 1137 texts of a build.
TEST_F(HandGuideTextsTest, TheDataHoldsOneEntryPerNumberInOrderWithItsComposedShape) {
  std::vector<std::string> expected(2501);
  for (const Shape& shape : ComposedShapes()) {
    for (int32_t n : shape.entries) {
      // Stops an entry number from being listed in two shapes, which would join their markers
      // together.
      EXPECT_TRUE(expected[static_cast<size_t>(n)].empty()) << n;
      for (const std::string& m : shape.markers) expected[static_cast<size_t>(n)] += m + "|";
    }
  }
  int32_t previous = 0;
  int32_t fixed = 0;
  int32_t composed = 0;
  for (const auto part : HandGuideTextParts()) {
    for (const HandGuideTextEntry& entry : part) {
      EXPECT_GT(entry.index, previous);
      previous = entry.index;
      std::string markers;
      for (const std::string& m : MarkersOf(entry.text)) markers += m + "|";
      EXPECT_EQ(markers, expected[static_cast<size_t>(entry.index)]) << entry.index;
      (markers.empty() ? fixed : composed) += 1;
      const std::string text = entry.text;
      // Every entry ends in plain words, never with a marker.
      EXPECT_NE(text.back(), '}') << entry.index;
    }
  }
  EXPECT_EQ(fixed, 1016);
  EXPECT_EQ(composed, 121);
}

// Checks both directions: an entry opens with '{' if and only if it is in the name-first list.
TEST_F(HandGuideTextsTest, EntriesThatStartWithTheRaisersNameAreExactlyTheNameFirstShape) {
  const std::set<int32_t> nameFirst = {132, 201, 202, 203, 207, 210, 211,
                                       281, 432, 450, 455, 497, 498};
  for (const auto part : HandGuideTextParts()) {
    for (const HandGuideTextEntry& entry : part) {
      EXPECT_EQ(entry.text[0] == '{', nameFirst.count(entry.index) == 1) << entry.index;
    }
  }
}

TEST_F(HandGuideTextsTest, TheQuotedTextsStandWordForWord) {
  BuildHandGuideTexts();
  for (const auto& exact : kExactTexts) EXPECT_EQ(Text(exact.index), exact.text) << exact.index;
}

// With the fixture facts, the raiser reads "Rita Raiser", the big blind "Bob Blind", the players
// behind "3", and As/7d give "Ace" and "Seven".
TEST_F(HandGuideTextsTest, ComposedPatternsCarryTheHandsNamesCountAndRankWords) {
  BuildHandGuideTexts();
  EXPECT_EQ(Text(84),
            "The chances Rita Raiser is holding a big hand are high. If it's a pair, you're facing "
            "a coin toss (at best). Facing two raisers your hand is also likely already "
            "DOMINATED. There's too much risk here, you MUST let it go.");
  EXPECT_EQ(Text(102),
            "The second raise, by Rita Raiser, is representing real strength. Multiple raises "
            "(preflop) before it is your turn to act should always raise a red flag. Easy fold.");
  EXPECT_EQ(Text(210),
            "Rita Raiser is making the desperate move of a shortstack, and you have a hand that "
            "could hurt him. With no other players yet to act behind you, and no concern for "
            "postflop position, a call is in order.");
  EXPECT_EQ(Text(215),
            "The all-in by Rita Raiser is a desperate move and you have a hand that can hurt him. "
            "The problem is, the 3 players yet to act behind you (who are getting odds). Unless "
            "the table is very tight, lay this one down.");
  EXPECT_EQ(Text(270),
            "The late position raise may be a steal attempt, but your hand is vulnerable, you'll "
            "be out of position after the flop, and Bob Blind is yet to act behind you. All "
            "things bad ... toss it.");
  EXPECT_EQ(Text(1310),
            "You're holding a nice pair, but you're vulnerable with 3 players yet to act behind "
            "you. Raise big to get heads-up with Rita Raiser. If reraised, consider going "
            "all-in, as the reraiser may suspect you're trying to isolate.");
  EXPECT_EQ(Text(1325),
            "With 3 players yet to act behind you, this hand is too weak to safely open from "
            "here for fear of being raised off the hand.");
  EXPECT_EQ(Text(1797),
            "Try not to get in the habit of playing any two suited cards. It is a BIG mistake "
            "over the long run. What happens when your Ace makes top pair and your kicker is a "
            "Seven? Very risky.");
  // Every composed entry carries the facts and no marker is left behind.
  for (const Shape& shape : ComposedShapes()) {
    // Every marker must be filled in: no '{' is left, and each marker's fact appears somewhere in
    // the text.
    for (int32_t n : shape.entries) {
      EXPECT_EQ(Text(n).find('{'), std::string::npos) << n;
      for (const std::string& m : shape.markers) {
        // " 3 " is written with spaces so that a 3 inside another number does not match; the last
        // branch covers "low card".
        const std::string fact = m == "raiser"           ? "Rita Raiser"
                                 : m == "big blind"      ? "Bob Blind"
                                 : m == "players behind" ? " 3 "
                                 : m == "high card"      ? "Ace"
                                                         : "Seven";
        EXPECT_NE(Text(n).find(fact), std::string::npos) << n << " " << m;
      }
    }
  }
}

// Every range from base to base+width-1 must hold width different non-empty texts and start at a
// multiple of 5. Across slots 1 to 2500, a slot holds text exactly when it lies in a range or is
// listed in kUnshownTexts.
TEST_F(HandGuideTextsTest, EveryRangeHoldsItsCountOfDistinctTextsAndNothingElseHoldsText) {
  BuildHandGuideTexts();
  std::vector<bool> inRange(2501, false);
  for (const auto& range : kTextRanges) {
    std::set<std::string> distinct;
    for (int32_t n = range.base; n < range.base + range.width; ++n) {
      EXPECT_FALSE(Text(n).empty()) << n;
      distinct.insert(Text(n));
      inRange[static_cast<size_t>(n)] = true;
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(range.width)) << range.base;
    EXPECT_EQ(range.base % 5, 0) << range.base;
  }
  for (int32_t n : kUnshownTexts) inRange[static_cast<size_t>(n)] = true;
  for (int32_t n = 1; n <= 2500; ++n) {
    EXPECT_EQ(!Text(n).empty(), inRange[static_cast<size_t>(n)]) << n;
  }
}

// Seat 0 gives an empty raiser name without counting an error. 132 opens with the name, so its
// text starts with the space that follows the name.
TEST_F(HandGuideTextsTest, NoRaiserRecordedJoinsThePiecesAroundAnEmptyName) {
  udtHand.lngLastAggressorSeat = 0;
  BuildHandGuideTexts();
  EXPECT_EQ(Text(132).substr(0, 1), " ");
  EXPECT_NE(Text(102).find("The second raise, by , is"), std::string::npos);
  EXPECT_EQ(GuideErrorCount(), 0);
}

// A fact that cannot be read stops the build at the first entry that needs it.
TEST_F(HandGuideTextsTest, AnUnreadableFactEndsTheBuildQuietlyKeepingEarlierEntries) {
  // spoil breaks one fact; firstLost is the first entry expected to need that fact.
  struct Case {
    const char* what;
    void (*spoil)();
    int32_t firstLost;
  };
  const Case cases[] = {
      {"raiser seat 11", [] { udtHand.lngLastAggressorSeat = 11; }, 84},
      {"big blind seat -1", [] { udtHand.lngBigBlindSeat = -1; }, 270},
      {"hole card 53", [] { udtSeats[1].lngHoleCards[2] = 53; }, 1797},
  };
  for (const Case& c : cases) {
    // The fixture runs SetUp once per test, so each case calls it again to undo the last case's
    // spoiled fact.
    SetUp();
    // Every slot is filled in advance so the test can see that the failed build empties later
    // slots rather than leaving old text in them.
    strHandGuideTexts.assign(2501, "left from an earlier build");
    c.spoil();
    BuildHandGuideTexts();
    EXPECT_EQ(GuideErrorCount(), 1) << c.what;
    // The entry five below the first lost one still holds text, so entries built before the
    // failure are kept.
    EXPECT_FALSE(Text(c.firstLost - 5).empty()) << c.what;
    for (int32_t n = c.firstLost; n <= 2500; ++n) EXPECT_EQ(Text(n), "") << c.what << " " << n;
    // For the hole-card case, 1160 lies below 1797, yet its old text is gone: slots that have no
    // entry are emptied as well.
    EXPECT_EQ(Text(1160), "") << c.what;
  }
}

// Position code 9 gives 10 players behind (9 + 1). Two tens make the high-card and low-card words
// both "Ten".
TEST_F(HandGuideTextsTest, PlayersBehindAreThePositionCodePlusOneAndAPairReadsOneRankTwice) {
  udtSeats[1].lngPositionCode = 9;
  // Slot 0 of the hole cards is not used; the two cards sit at 1 and 2.
  udtSeats[1].lngHoleCards = {0, CardNo("Th"), CardNo("Tc")};
  BuildHandGuideTexts();
  EXPECT_EQ(Text(1325).substr(0, 20), "With 10 players yet ");
  EXPECT_NE(Text(1800).find("your Ten pairs, your Ten won't"), std::string::npos);
}

}  // namespace
}  // namespace velmora
