/*
 * Checks the global card table udtCards that ResetGameState builds: index 0 holds a blank card,
 * and indexes 1 to 52 run rank by rank, four suits per rank in club, diamond, heart, spade order.
 * The tests check named cards, the numbering rule over the whole deck, and that ClearDealtCards
 * unmarks only cards 1 to 52. Each test starts from a reset so marks from another test never show.
 */
#include "core/deck.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/game_state.h"

namespace velmora {
namespace {

class DeckTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameState(); }
};

TEST_F(DeckTest, NamedCardsCarryTheirWordsAndCodes) {
  struct Case {
    int32_t card;
    const char* name;
    const char* rankName;
    const char* suit;
    int32_t suitNumber;
    const char* code;
    int32_t rank;
  };
  // Worked case: card 34 gives rank (34-1)/4+2 = 10 and suit (34-1)%4+1 = 2, so Ten of Diamonds,
  // code "Td".
  const Case cases[] = {
      {0, "Blank card", "Blank", "Blank", 0, "Blank", 0},
      {1, "Two of Clubs", "Two", "Club", 1, "2c", 2},
      {2, "Two of Diamonds", "Two", "Diamond", 2, "2d", 2},
      {7, "Three of Hearts", "Three", "Heart", 3, "3h", 3},
      {34, "Ten of Diamonds", "Ten", "Diamond", 2, "Td", 10},
      {40, "Jack of Spades", "Jack", "Spade", 4, "Js", 11},
      {41, "Queen of Clubs", "Queen", "Club", 1, "Qc", 12},
      {47, "King of Hearts", "King", "Heart", 3, "Kh", 13},
      {52, "Ace of Spades", "Ace", "Spade", 4, "As", 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    const CardRecord& card = udtCards[c.card];
    EXPECT_EQ(card.strCardName, c.name);
    EXPECT_EQ(card.strRankName, c.rankName);
    EXPECT_EQ(card.strSuit, c.suit);
    EXPECT_EQ(card.lngSuit, c.suitNumber);
    EXPECT_EQ(card.strCardCode, c.code);
    EXPECT_EQ(card.lngRank, c.rank);
    // After a reset no entry is marked dealt, the blank at index 0 included.
    EXPECT_FALSE(card.booDealt);
  }
}

TEST_F(DeckTest, EveryCardFollowsTheNumberingRule) {
  const char* rankWords[] = {"Two",  "Three", "Four", "Five",  "Six",  "Seven", "Eight",
                             "Nine", "Ten",   "Jack", "Queen", "King", "Ace"};
  const std::string rankChars = "23456789TJQKA";
  const char* suitWords[] = {"Club", "Diamond", "Heart", "Spade"};
  const std::string suitLetters = "cdhs";
  std::set<std::string> codes;
  for (int32_t n = 1; n <= 52; ++n) {
    SCOPED_TRACE(n);
    const CardRecord& card = udtCards[n];
    // For n = 52: rank 51/4+2 = 14 and suit 51%4+1 = 4, the Ace of Spades; n = 1 gives rank 2,
    // suit 1.
    const int32_t rank = (n - 1) / 4 + 2;
    const int32_t suit = (n - 1) % 4 + 1;
    EXPECT_EQ(card.lngRank, rank);
    EXPECT_EQ(card.lngSuit, suit);
    EXPECT_EQ(card.strRankName, rankWords[rank - 2]);
    EXPECT_EQ(card.strSuit, suitWords[suit - 1]);
    // The card name takes the suit word with an added "s", so "Club" becomes "of Clubs".
    EXPECT_EQ(card.strCardName,
              std::string(rankWords[rank - 2]) + " of " + suitWords[suit - 1] + "s");
    EXPECT_EQ(card.strCardCode, (std::string{rankChars[rank - 2], suitLetters[suit - 1]}));
    codes.insert(card.strCardCode);
  }
  // Fifty-two distinct codes show that no two cards share one.
  EXPECT_EQ(codes.size(), 52u);
}

TEST_F(DeckTest, ClearDealtCardsUnmarksTheDeckButLeavesTheBlankCard) {
  // The blank at index 0 is marked too, so the check below can show ClearDealtCards leaves it
  // alone.
  for (CardRecord& card : udtCards) {
    card.booDealt = true;
  }
  ClearDealtCards();
  for (int32_t n = 1; n <= 52; ++n) {
    EXPECT_FALSE(udtCards[n].booDealt) << n;
  }
  // Only indexes 1 to 52 are cleared; index 0 keeps the mark set above, and its name stays.
  EXPECT_TRUE(udtCards[0].booDealt);
  EXPECT_EQ(udtCards[0].strCardName, "Blank card");
  EXPECT_EQ(udtCards[52].strCardCode, "As");
}

}  // namespace
}  // namespace velmora
