#include "engine/hand/showdown.h"

#include "core/game_state.h"
#include "engine/hand/deal_driver.h"
#include "engine/hand/showdown_texts.h"
#include "platform/forms/user_actions.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "tests/engine/engine_fixture.h"

namespace velmora {
namespace {

class ShowdownTest : public EngineTest {
 protected:
  // Seats that began with `starts` chips and put `in` into the pot; `values` are the hand
  // values of the seats still in (a value below 0 means the seat folded).
  void Showdown(const std::vector<int32_t>& starts, const std::vector<int32_t>& in,
                const std::vector<double>& values, int32_t table = 1) {
    SeatTable(starts, 1, table);
    udtHand = HandRecord{};
    udtHand.lngBettingRound = 4;
    int32_t pot = 0;
    for (size_t i = 0; i < starts.size(); ++i) {
      const size_t s = i + 1;
      udtSeats[s] = SeatRecord{};
      udtHand.lngStartingStacks[s] = starts[i];
      Stack(static_cast<int32_t>(s), table) = starts[i] - in[i];
      pot += in[i];
      udtSeats[s].booInHand = values[i] >= 0;
      udtSeats[s].dblHandValue = values[i];
      udtSeats[s].lngHoleCards = {0, static_cast<int32_t>(2 * s - 1), static_cast<int32_t>(2 * s)};
      if (udtSeats[s].booInHand) ++udtHand.lngPlayersInHand;
    }
    udtHand.lngPot = pot;
    ResolveShowdownAndPots(udtHand.lngPot);
  }
  int32_t Total(size_t seats, int32_t table = 1) {
    int32_t sum = 0;
    for (size_t s = 1; s <= seats; ++s) sum += Stack(static_cast<int32_t>(s), table);
    return sum;
  }
};

TEST_F(ShowdownTest, SidePotsAreSettledFromTheOutermostInwards) {
  // A all-in for 100, B all-in for 300, C and D put in 500 each and D folded.
  Showdown({100, 300, 1000, 1000}, {100, 300, 500, 500}, {300.0, 200.0, 100.0, -1});
  EXPECT_EQ(udtSeats[1].lngMaxWin, 400);
  EXPECT_EQ(udtSeats[2].lngMaxWin, 1000);
  EXPECT_EQ(udtSeats[3].lngMaxWin, 1400);
  EXPECT_EQ(Stack(1), 400);
  EXPECT_EQ(Stack(2), 600);
  EXPECT_EQ(Stack(3), 900);
  EXPECT_EQ(Stack(4), 500);
  EXPECT_EQ(udtHand.lngPot, 1400);
  EXPECT_EQ(
      udtHand.strActionReviewText,
      "P1 shows 2c - 2d (Max elig: 400)\r\n"
      "P2 shows 2h - 2s (Max elig: 1,000)\r\n"
      "P3 shows 3c - 3d\r\n"
      "\r\nUncontested sidepot: \r\n\r\n  ***P3 takes sidepot of 400 without opposition.\r\n"
      "\r\nSidepot involving: \r\n\r\n  -P2\r\n  -P3\r\n  ***P2 takes pot of 600 with Two-Pair."
      "\r\n"
      "\r\nMain pot involving: \r\n\r\n  -P1\r\n  -P2\r\n  ***P1 wins 400 with a Set."
      "\r\n");
  EXPECT_EQ(frmTable->lblTextHandOutcome.Caption, "P1 wins the main pot of 400 with a Set.");
  const Grid& grid = frmTable->flxResultSummaryDisplay;
  EXPECT_EQ(grid.TextMatrix(1, 0), "1");
  EXPECT_EQ(grid.TextMatrix(1, 1), "P1");
  EXPECT_EQ(grid.TextMatrix(1, 2), "1,400");
}

TEST_F(ShowdownTest, ALoserOfTheOuterPotIsOutOfTheInnerPots) {
  Showdown({100, 300, 1000}, {100, 300, 300}, {400.0, 100.0, 200.0}, 2);
  // Side pot 400 (B, C): C wins and B is out; main pot 300 (A, C): A wins.
  EXPECT_EQ(Stack(1, 2), 300);
  EXPECT_EQ(Stack(2, 2), 0);
  EXPECT_EQ(Stack(3, 2), 700 + 400);
  EXPECT_FALSE(udtSeats[2].booInHand);
  EXPECT_FALSE(udtSeats[3].booInHand);
  EXPECT_TRUE(udtSeats[1].booInHand);
  EXPECT_TRUE(udtHand.strActionReviewText.empty());
  EXPECT_EQ(udtTables[2].strPlayerNames[2], "");  // busted and emptied
}

struct SplitCase {
  std::vector<int32_t> in;
  double lucky;  // the Rnd that picks the winner who takes or gives back the odd chips
  int32_t first, second;
};

TEST_F(ShowdownTest, SplitPotsGiveTheOddChipsToOneWinnerAtRandom) {
  const std::vector<SplitCase> cases = {
      {{2, 2, 1}, 0.6, 2, 3},  // 5 chips: 2 each, the second winner gets 1 more
      {{2, 2, 1}, 0.1, 3, 2},
      {{3, 3, 1}, 0.1, 3, 4},  // 7 chips: 4 each, the first winner gives 1 back
      {{3, 3, 1}, 0.9, 4, 3},
  };
  for (const auto& c : cases) {
    ScriptRnd({c.lucky});
    Showdown({100, 100, 100}, c.in, {250.5, 250.5, -1}, 2);
    EXPECT_EQ(Stack(1, 2) - (100 - c.in[0]), c.first);
    EXPECT_EQ(Stack(2, 2) - (100 - c.in[1]), c.second);
    EXPECT_EQ(Total(3, 2), 300);
  }
}

// Where the rounded share would leave the drawn winner less than nothing, the share is
// rounded down and the drawn winner takes the rest; elsewhere the rounded share stands.
TEST(SplitPotShareTest, TheDrawnWinnerIsNeverOwedLessThanNothing) {
  struct Case {
    int32_t amount, winners, share, drawn;
  };
  const Case cases[] = {
      {9, 6, 1, 4},    // Round(1.5) = 2 would leave -1
      {15, 10, 1, 6},  // Round(1.5) = 2 would leave -3
      {7, 2, 4, 3},    // a share rounded up is paid back, as the rule has it
      {5, 4, 1, 2},    // the odd chip goes to the drawn winner
      {6, 4, 2, 0},    // exactly nothing left: the rule stands
      {10, 3, 3, 4},
  };
  for (const Case& c : cases) {
    const int32_t share = ShareOfPot(c.amount, c.winners);
    EXPECT_EQ(share, c.share) << c.amount << " / " << c.winners;
    EXPECT_EQ(c.amount - (c.winners - 1) * share, c.drawn) << c.amount << " / " << c.winners;
  }
}

// Six all-in winners of one chip each and three folded chips: no chip is made, and the drawn
// winner, who had nothing behind, is not emptied as busted.
TEST_F(ShowdownTest, NineChipsAmongSixTiedWinnersOnOneChipStacks) {
  for (const double lucky : {0.01, 0.5, 0.99}) {
    ScriptRnd({lucky});
    Showdown({1, 1, 1, 1, 1, 1, 5, 5, 5}, {1, 1, 1, 1, 1, 1, 1, 1, 1},
             {250.5, 250.5, 250.5, 250.5, 250.5, 250.5, -1, -1, -1}, 2);
    const int32_t drawn = static_cast<int32_t>(lucky * 6) + 1;
    for (int32_t seat = 1; seat <= 6; ++seat) {
      EXPECT_EQ(Stack(seat, 2), seat == drawn ? 4 : 1) << "seat " << seat;
      EXPECT_NE(udtTables[2].strPlayerNames[static_cast<size_t>(seat)], "");
    }
    EXPECT_EQ(Total(9, 2), 9 + 3 * 4);
  }
}

TEST_F(ShowdownTest, APotNoRemainingSeatCanClaimGoesToTheBestHandStillIn) {
  // Seat 3 put in 300 and folded; the players still in could win only 300 of the 500.
  Showdown({1000, 1000, 1000}, {100, 100, 300}, {150.0, 120.0, -1}, 2);
  EXPECT_EQ(Stack(1, 2), 900 + 500);
  EXPECT_EQ(Total(3, 2), 3000);
}

struct RakeCase {
  std::vector<int32_t> in;
  std::vector<double> values;
  std::string rakeLine;
  std::vector<int32_t> won;
};

TEST_F(ShowdownTest, CashGameRakeQualifiesAndCaps) {
  const std::vector<RakeCase> cases = {
      {{5, 5}, {200, 100}, "There was no rake for this hand (non-qualified pot).", {10, 0}},
      {{15, 15}, {200, 100}, "The rake for this hand was $2.", {28, 0}},
      {{25, 25}, {200, 100}, "The rake for this hand was $2.", {48, 0}},
      // 51 in: the rake of 3 comes off the main pot of 50, the odd chip is seat 2's own.
      {{25, 26}, {200, 100}, "The rake for this hand was $3.", {47, 1}},
      {{200, 200}, {200, 100}, "The rake for this hand was $3.", {397, 0}},
      // A main pot of 6 split two ways is raked (3 each is above the rake of 2).
      {{2, 19, 19}, {300, 300, 100}, "The rake for this hand was $2.", {2, 36, 0}},
      // A main pot of 4 split two ways is not (2 each is not above the rake of 2).
      {{2, 28}, {300, 300}, "There was no rake for this hand (non-qualified pot).", {2, 28}},
  };
  for (const auto& c : cases) {
    udtEvent.strGameType = "Cash Game";
    udtPreferences.lngCashGameRakeThePot = -1;
    ScriptRnd({0.1});
    std::vector<int32_t> starts(c.in.size(), 500);
    Showdown(starts, c.in, c.values);
    for (size_t i = 0; i < c.won.size(); ++i) {
      EXPECT_EQ(Stack(static_cast<int32_t>(i + 1)) - (500 - c.in[i]), c.won[i]) << c.rakeLine;
    }
    EXPECT_NE(udtHand.strActionReviewText.find("\r\n" + c.rakeLine + "\r\n"), std::string::npos);
    EXPECT_EQ(frmTable->flxResultSummaryDisplay.TextMatrix(1, 2),
              Format(c.in[0] + c.in[1] + (c.in.size() > 2 ? c.in[2] : 0), "$###,###,###,###"));
  }
  udtPreferences.lngCashGameRakeThePot = 0;
  Showdown({500, 500}, {100, 100}, {200, 100});
  EXPECT_EQ(Stack(1), 600);
  EXPECT_NE(udtHand.strActionReviewText.find("There was no rake for this hand (turned off)."),
            std::string::npos);
}

TEST_F(ShowdownTest, MainPotSplitTexts) {
  Showdown({1000, 1000, 1000}, {700, 700, 700}, {113.0908, 113.0908, 102.14});
  EXPECT_EQ(frmTable->lblTextHandOutcome.Caption,
            "The pot was split evenly at 1,050 each by P1, P2, each with a Pair of Kings.");
  EXPECT_NE(udtHand.strActionReviewText.find(
                "\r\n\r\nMain pot SPLIT: \r\n\r\n  ***P1 receives 1,050 with a Pair of Kings."
                "\r\n  ***P2 receives 1,050 with a Pair of Kings.\r\n"),
            std::string::npos);
  EXPECT_EQ(frmTable->flxResultSummaryDisplay.TextMatrix(1, 1), "Split pot");
  EXPECT_EQ(frmTable->flxResultSummaryDisplay.TextMatrix(1, 3), "Pair (KK)");
}

TEST_F(ShowdownTest, SidePotStepWaitsForNextPotAndEndsWhenTheWindowCloses) {
  udtPreferences.booShowAllSidepotAction = true;
  int32_t presses = 0;
  AttachHandEngineHandlers();
  frmTable.Reset();
  SetWaitHooks({[&] {
                  if (!frmTable->cmdSidepotAcknowledge.Visible) return;
                  ++presses;
                  Click(frmTable->cmdSidepotAcknowledge);
                },
                nullptr});
  Showdown({100, 1000, 1000}, {100, 300, 300}, {300.0, 200.0, 100.0});
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(Stack(1), 300);
  EXPECT_EQ(Stack(2), 700 + 400);
  EXPECT_FALSE(frmTable->cmdSidepotAcknowledge.Visible);
  EXPECT_TRUE(frmTable->cmdZip.Enabled);

  SetWaitHooks({[] { CancelWaits(); }, nullptr});
  Showdown({100, 1000, 1000}, {100, 300, 300}, {300.0, 200.0, 100.0});
  EXPECT_EQ(Stack(1), 300);
  EXPECT_EQ(Stack(2), 1100);
}

TEST(ShowdownTextTest, GridHandTexts) {
  ResetGameState();
  const std::vector<std::pair<double, std::string>> cases = {
      {14.13090705, "High Card"},
      {108.141312, "Pair (88)"},
      {213.0509, "Two-Pair (KK/55)"},
      {214.1302, "Two-Pair (AA/KK)"},
      {210.0914, "Two-Pair (TT/99)"},
      {307.1412, "Set (777)"},
      {410, "Straight"},
      {514.1109, "Heart Flush"},
      {612.04, "Full House"},
      {709.14, "Quads"},
      {814, "Straight Flush"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(ResultGridHandText(value, 3), text);
  for (int32_t top = 3; top <= 14; ++top) {
    for (int32_t second = 2; second < top; ++second) {
      const double value = Val(Format(200 + top + second / 100.0 + 14 / 10000.0, "###.####"));
      const std::string text = ResultGridHandText(value, 1);
      EXPECT_EQ(text.substr(text.size() - 3, 2), ResultGridHandText(100 + second, 1).substr(6, 2));
    }
  }
  EXPECT_EQ(WinningHandDescription(108.14), "a Pair of Eights.");
  EXPECT_EQ(WinningHandDescription(514.1), "a Flush.");
  EXPECT_EQ(WinningHandDescription(213.05), "Two-Pair.");
  EXPECT_EQ(WinningHandDescription(14.13), "High Card.");
}

}  // namespace
}  // namespace velmora
