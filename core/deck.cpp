/*
 * Fills udtCards with a blank entry 0 and the 52 cards, each with its rank and suit numbers, its
 * words and a two-character code taken from the tables here. ClearDealtCards resets only the dealt
 * flags, so names and codes are written only by BuildDeck.
 */
#include "core/deck.h"

#include <array>
#include <exception>
#include <string>

#include "core/card_words.h"
#include "core/table_state.h"

namespace velmora {

namespace {

// `word` gives the rank and card names; `character` is the first character of the card code.
struct RankText {
  const char* word;
  char character;
};

// Indexed by rank 2 (deuce) to 14 (ace).
constexpr std::array<RankText, 15> kRankTexts = {{
    {"", ' '},
    {"", ' '},
    {"Two", '2'},
    {"Three", '3'},
    {"Four", '4'},
    {"Five", '5'},
    {"Six", '6'},
    {"Seven", '7'},
    {"Eight", '8'},
    {"Nine", '9'},
    {"Ten", 'T'},
    {"Jack", 'J'},
    {"Queen", 'Q'},
    {"King", 'K'},
    {"Ace", 'A'},
}};

// Indexed by suit 1 to 4 like kRankTexts by rank; entry 0 is unused. Each letter is the second
// character of a card code.
constexpr std::array<char, 5> kSuitLetters = {' ', 'c', 'd', 'h', 's'};

}  // namespace

void BuildDeck() {
  // A failure leaves the rest of the deck unset and is not reported.
  try {
    CardRecord& blank = udtCards[0];
    blank.strCardName = "Blank card";
    blank.strRankName = "Blank";
    blank.strSuit = "Blank";
    blank.lngSuit = 0;
    blank.strCardCode = "Blank";
    blank.lngRank = 0;
    blank.booDealt = false;
    for (int32_t rank = 2; rank <= 14; ++rank) {
      for (int32_t suit = 1; suit <= 4; ++suit) {
        // Rank 2, suit 1 gives card 1, and rank 14, suit 4 gives 4 x 12 + 4 = 52, so the loops
        // fill 1 to 52 with no gap or overlap.
        CardRecord& card = udtCards[4 * (rank - 2) + suit];
        const RankText& text = kRankTexts[rank];
        card.strRankName = text.word;
        card.strSuit = kSuitWords[suit];
        card.strCardName = card.strRankName + " of " + card.strSuit + "s";
        card.lngSuit = suit;
        // For example rank 14, suit 4 gives the code "As".
        card.strCardCode = std::string{text.character, kSuitLetters[suit]};
        card.lngRank = rank;
        card.booDealt = false;
      }
    }
  } catch (const std::exception&) {
  }
}

void ClearDealtCards() {
  for (int32_t card = 1; card <= 52; ++card) {
    udtCards[card].booDealt = false;
  }
}

}  // namespace velmora
