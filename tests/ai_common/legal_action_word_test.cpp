#include "ai/common/legal_action_word.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(LegalActionWordTest, EveryCaseOfTheStep) {
  struct Case {
    const char* word;
    int32_t amount;
    int64_t toCall;
    const char* legalWord;
    int32_t legalAmount;
  };
  const Case cases[] = {
      // Nothing to call.
      {"Fold", 0, 0, "Check", 0},
      {"", 0, 0, "Check", 0},
      {"Call", 0, 0, "Check", 0},
      {"Check", 0, 0, "Check", 0},
      {"Bet", 200, 0, "Bet", 200},
      {"Raise", 300, 0, "Raise", 300},
      // Chips to call.
      {"Check", 0, 100, "Fold", 0},
      {"Raise", 100, 100, "Call", 100},  // at the to-call
      {"Bet", 60, 100, "Call", 60},      // below it: a short stack's call
      {"Raise", 300, 100, "Raise", 300},
      {"Call", 100, 100, "Call", 100},
      {"Fold", 0, 100, "Fold", 0},
      {"", 0, 100, "", 0},  // the engine plays the empty word as a fold
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " " + std::to_string(c.amount) + " facing " +
                 std::to_string(c.toCall));
    NamedAmountRecord action{c.word, c.amount};
    const bool changed = MakeActionWordLegal(action, c.toCall);
    EXPECT_EQ(action.strName, c.legalWord);
    EXPECT_EQ(action.lngAmount, c.legalAmount);
    EXPECT_EQ(changed, action.strName != c.word || action.lngAmount != c.amount);
  }
}

}  // namespace
}  // namespace velmora
