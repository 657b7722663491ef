#include "history/history_texts.h"

#include <gtest/gtest.h>

#include <clocale>

#include "platform/runtime.h"

namespace velmora {
namespace {

TEST(HistoryTexts, HandsAndTheirHoursAtSixtyAnHour) {
  const std::vector<std::pair<int32_t, std::string>> cases{
      {45, "Hands:45 / .75 hrs."},        {30, "Hands:30 / .5 hrs."},
      {0, "Hands:0 / .0 hrs."},           {120, "Hands:120 / 2.0 hrs."},
      {1234, "Hands:1,234 / 20.57 hrs."}, {200, "Hands:200 / 3.33 hrs."},
  };
  for (const auto& [hands, text] : cases) EXPECT_EQ(HandsAndHours(hands), text);
}

TEST(HistoryTexts, ShareOfHandsPlayed) {
  struct Case {
    int32_t played, dealt;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{0, 100, "Zero"},
                                         {-1, 100, "Zero"},
                                         {0, 0, "Zero"},
                                         {45, 45, "100%"},
                                         {25, 100, "25.0%"},
                                         {12, 40, "30.0%"},
                                         {1, 3, "33.3%"}}) {
    EXPECT_EQ(HandsPlayedShare(c.played, c.dealt), c.text) << c.played << " of " << c.dealt;
  }
  // Hands played out of none dealt is data no writer produces.
  EXPECT_THROW(HandsPlayedShare(3, 0), RuntimeError);
}

TEST(HistoryTexts, PlainNumbersTablesAndDeadMoney) {
  EXPECT_EQ(PlainNumber(1500), " 1500");
  EXPECT_EQ(PlainNumber(0), " 0");
  EXPECT_EQ(PlainNumber(-5), "-5");
  EXPECT_EQ(TableSeats(10), "10 seat");
  EXPECT_EQ(TableSeats(9), "9 seat");
  EXPECT_EQ(DeadMoneyShare(0.35), "35%");
  EXPECT_EQ(DeadMoneyShare(0), "0%");
}

TEST(HistoryTexts, PrizeTextIsReadInTheFormItIsWrittenWhateverTheLocale) {
  // A machine whose own separators are the other way round reads the stored text the same.
  const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
  const std::vector<std::pair<std::string, double>> cases{
      {"1,250.00", 1250},
      {"0.00", 0},
      {"12.50", 12.5},
      {"1,000.75", 1000.75},
      {"1,234,567.50", 1234567.5},
      {Format(98765.43, "###,###,###,##0.00"), 98765.43}};
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(PrizeMoneyValue(text), value) << text;
  for (const char* bad : {"", "abc", "12,50 $", "1.2.3", "inf", "1e5", " 12.50"}) {
    EXPECT_THROW(PrizeMoneyValue(bad), RuntimeError) << bad;
  }
  if (german) std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace velmora
