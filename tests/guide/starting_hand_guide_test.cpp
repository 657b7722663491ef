// The guide entry: the values it passes on, the class lookup, the advice shown, and the
// error and no-advice looks.
#include "guide/starting_hand_guide.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game_state.h"
#include "guide/guide_display.h"
#include "guide/guide_errors.h"
#include "guide/hand_guide_texts.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "tests/support/card_codes.h"

namespace velmora {
namespace {

// A cash game at table 1 with ten players dealt in and the blinds 50/100 posted by seats 9
// and 10; the user in seat 1, in middle position, faces his first decision holding A-K.
class StartingHandGuideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    ResetGuideErrorCount();
    ClearRndScript();
    strHandGuideTexts.clear();
    udtTables.assign(2, TableRecord{});
    udtEvent.lngCurrentTable = 1;
    udtEvent.lngSeatsPerTable = 10;
    udtEvent.lngBigBlind = 100;
    udtEvent.lngBlindLevel = 1;
    udtEvent.strGameType = "Cash Game";
    udtPreferences.booEnableStartingHandGuide = true;
    udtHand.lngBettingRound = 1;
    udtHand.lngActingSeat = 1;
    udtHand.lngPlayersDealtIn = 10;
    udtHand.lngPot = 150;
    udtHand.lngCurrentBet = 100;
    udtHand.lngLastRaiseSize = 100;
    udtHand.lngBigBlindSeat = 10;
    for (int32_t seat = 1; seat <= 10; ++seat) {
      udtSeats[seat].booInHand = true;
      udtSeats[seat].lngPositionCode = (seat + 4) % 10 + 1;
      udtTables[1].lngStacks[seat] = 3000;
      udtTables[1].strPlayerNames[seat] = "Player " + std::to_string(seat);
    }
    Post(9, "SB", 50);
    Post(10, "BB", 100);
    GiveUser("As", "Kd");
    frmTable->lblGuideTextLogicDescription.Caption = "earlier";
    frmTable->picGuideTextLogicDescription.Picture = "";
  }

  static void Post(int32_t seat, const char* marker, int32_t chips) {
    udtSeats[seat].strBlindMarker = marker;
    udtSeats[seat].lngRoundBets[1] = chips;
    udtSeats[seat].lngHandTotalBet = chips;
    udtTables[1].lngStacks[seat] -= chips;
  }

  static void Limp(int32_t seat) {
    udtSeats[seat].lngRoundBets[1] = 100;
    udtTables[1].lngStacks[seat] -= 100;
    udtHand.lngPot += 100;
  }

  // What the table window does on the first press of a hand.
  static void AskForAdvice() {
    BuildHandGuideTexts();
    ShowStartingHandGuide();
  }

  // The user's cards, the higher rank first, and their two-card code.
  static void GiveUser(const std::string& first, const std::string& second) {
    const int32_t a = CardNo(first);
    const int32_t b = CardNo(second);
    const int32_t high = udtCards[a].lngRank;
    const int32_t low = udtCards[b].lngRank;
    udtSeats[1].lngHoleCards = {0, a, b};
    udtSeats[1].booSuited = udtCards[a].lngSuit == udtCards[b].lngSuit;
    udtSeats[1].dblHandValue = high == low ? 100.0 + high : high + low / 100.0;
  }

  static std::string Caption() { return frmTable->lblGuideTextLogicDescription.Caption; }
  static std::string Frame() { return frmTable->picGuideTextLogicDescription.Picture; }
};

TEST_F(StartingHandGuideTest, TheGuideShowsOneTextOfItsLeafWithTheVerdictsFrame) {
  ScriptRnd({0.99});
  AskForAdvice();
  // A-K first in from early position (code 6): "Greenlight" 1235-1239, the last text drawn.
  EXPECT_EQ(udtHand.lngGuideTextNo, 1239);
  EXPECT_EQ(Caption(), strHandGuideTexts[1239]);
  EXPECT_EQ(Frame(), "SHG Green Frame");
  EXPECT_EQ(udtHand.lngHumanStartingHandClass, 1);
  EXPECT_EQ(ScriptedRndLeft(), 0u);
  EXPECT_EQ(GuideErrorCount(), 0);
}

TEST_F(StartingHandGuideTest, TheEntryPassesTheAmountToCallThePotOddsAndThePlayersIn) {
  struct Case {
    const char* what;
    int32_t pot;
    int32_t currentBet;
    int32_t userRoundBet;
    int32_t stack;
    int32_t amount;
    int64_t odds;
  };
  const Case cases[] = {
      {"the big blind with nothing to call", 150, 100, 100, 3000, 0, 0},
      {"a bet beyond the stack", 1000, 400, 0, 100, 100, 175},
      {"pot 350, 100 to call", 350, 100, 0, 3000, 100, 350},
      {"pot 100, 30 to call", 100, 30, 0, 3000, 30, 333},
  };
  for (const Case& c : cases) {
    udtHand.lngPot = c.pot;
    udtHand.lngCurrentBet = c.currentBet;
    udtSeats[1].lngRoundBets[1] = c.userRoundBet;
    udtTables[1].lngStacks[1] = c.stack;
    const GuideEntryValues v = ComputeGuideEntryValues();
    EXPECT_EQ(v.lngAmountToCall, c.amount) << c.what;
    EXPECT_EQ(v.potOddsHundredths, c.odds) << c.what;
  }

  SetUp();
  Limp(3);
  Limp(5);
  udtSeats[6].lngRoundBets[1] = 50;  // all-in for half a big blind
  udtTables[1].lngStacks[6] = 0;
  GuideEntryValues v = ComputeGuideEntryValues();
  EXPECT_EQ(v.lngEntrants, 3);
  EXPECT_EQ(v.lngLimpers, 2);

  // The user's own seat is counted like any other when it holds one big blind in the round.
  udtSeats[1].lngRoundBets[1] = 100;
  v = ComputeGuideEntryValues();
  EXPECT_EQ(v.lngEntrants, 4);
  EXPECT_EQ(v.lngLimpers, 3);
}

TEST_F(StartingHandGuideTest, TheHandsRowIsFoundByItsCodeWithTheSmallAcesAndKingsFallingBack) {
  const std::pair<std::pair<const char*, const char*>, int32_t> cases[] = {
      {{"As", "2d"}, 7},  {{"Ac", "7c"}, 7},  {{"Ks", "2d"}, 12}, {{"Kh", "8d"}, 12},
      {{"Qs", "7d"}, 0},  {{"Jh", "6h"}, 0},  {{"9s", "2d"}, 0},  {{"As", "Kd"}, 1},
      {{"Th", "9h"}, 21}, {{"2s", "2d"}, 53}, {{"As", "Ah"}, 41}, {{"Ah", "8h"}, 6},
  };
  for (const auto& [cards, row] : cases) {
    SetUp();
    GiveUser(cards.first, cards.second);
    AskForAdvice();
    EXPECT_EQ(udtHand.lngHumanStartingHandClass, row) << cards.first << cards.second;
  }
  EXPECT_EQ(GuideErrorCount(), 0);
}

TEST_F(StartingHandGuideTest, AnErrorShowsTheCyanFrameWithNoTextInsteadOfEarlierAdvice) {
  frmTable->picGuideTextLogicDescription.Picture = "SHG Red Frame";
  udtHand.lngGuideTextNo = 0;
  udtHand.lngActingSeat = 11;  // no such seat
  BuildHandGuideTexts();
  ShowStartingHandGuide();
  EXPECT_EQ(GuideErrorCount(), 1);
  EXPECT_EQ(udtHand.lngGuideTextNo, 0);
  EXPECT_EQ(Caption(), "");
  EXPECT_EQ(Frame(), "SHG Cyan Frame");

  // An advisor's own error takes the same path (the build of the texts stops at the same
  // card, quietly).
  SetUp();
  udtSeats[1].lngHoleCards[2] = 60;
  AskForAdvice();
  EXPECT_EQ(GuideErrorCount(), 2);
  EXPECT_EQ(Caption(), "");
  EXPECT_EQ(Frame(), "SHG Cyan Frame");
}

TEST_F(StartingHandGuideTest, NoAdviceShowsTextZeroInTheCyanFrame) {
  // A raise from the cut-off that nobody called, with the user in middle position: a seat
  // order play cannot produce, for which the rules give no advice.
  udtHand.lngPreflopRaises = 1;
  udtHand.lngLastAggressorSeat = 7;
  udtHand.lngPreflopRaiserPosition = 2;
  udtHand.lngLastRaiseSize = 200;
  udtHand.lngCurrentBet = 300;
  udtSeats[7].lngRoundBets[1] = 300;
  udtHand.lngPot = 450;
  GiveUser("As", "Jd");
  frmTable->picGuideTextLogicDescription.Picture = "SHG Red Frame";
  ScriptRnd({0.5});
  AskForAdvice();
  EXPECT_EQ(udtHand.lngGuideTextNo, 0);
  EXPECT_EQ(Caption(), "");
  EXPECT_EQ(Frame(), "SHG Cyan Frame");
  EXPECT_EQ(GuideErrorCount(), 0);
  EXPECT_EQ(ScriptedRndLeft(), 1u);  // no advice draws nothing

  booGMMode = true;
  AskForAdvice();  // the number is still 0, so the next press advises again
  EXPECT_EQ(Caption(), "Error ...");
}

// Play never asks a big blind who still owes chips in an unopened pot (he is all-in), yet the
// rule stands: the green frame with text 0, its draw still made.
TEST_F(StartingHandGuideTest, TheBigBlindWithSomethingToCallUnopenedGetsGreenWithTextZero) {
  Post(1, "BB", 50);
  udtSeats[1].lngPositionCode = 9;
  ScriptRnd({0.5});
  AskForAdvice();
  EXPECT_EQ(udtHand.lngGuideTextNo, 0);
  EXPECT_EQ(Caption(), "");
  EXPECT_EQ(Frame(), "SHG Green Frame");
  EXPECT_EQ(ScriptedRndLeft(), 0u);
}

TEST_F(StartingHandGuideTest, TheGuideWritesNoGameStateButItsTwoNumbers) {
  const HandRecord hand = udtHand;
  const auto stacks = udtTables[1].lngStacks;
  const auto decision = udtAIDecision;
  AskForAdvice();
  EXPECT_NE(udtHand.lngGuideTextNo, 0);
  EXPECT_EQ(udtHand.lngPot, hand.lngPot);
  EXPECT_EQ(udtHand.lngCurrentBet, hand.lngCurrentBet);
  EXPECT_EQ(udtHand.lngActingSeat, hand.lngActingSeat);
  EXPECT_EQ(udtTables[1].lngStacks, stacks);
  EXPECT_EQ(udtAIDecision.strName, decision.strName);
  EXPECT_EQ(udtAIDecision.lngAmount, decision.lngAmount);
  for (int32_t seat = 1; seat <= 10; ++seat) EXPECT_FALSE(udtSeats[seat].booEnteredPot);
}

}  // namespace
}  // namespace velmora
