#include "ai/postflop/frame/microbet_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/common/computer_player_frame.h"
#include "core/game_state.h"
#include "platform/runtime.h"
#include "tests/support/scenario_fixture.h"

namespace velmora {
namespace {

class MicrobetChecksTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

struct MicrobetCase {
  const char* word;  // the decision before the checks
  int32_t stackInBB;
  int64_t potOdds;  // hundredths
  double own;
  int32_t inHand;
  int32_t allIn;
  bool humanLead;
  const char* wantWord;
  int32_t wantAmount;
  const char* wantTag;  // in the note; "" for none
};

TEST_F(MicrobetChecksTest, AFoldFacingASmallBetIntoALargePot) {
  const std::vector<MicrobetCase> cases = {
      // Without a pair against the user's bet: four times the call.
      {"Fold", 30, 901, 0, 2, 0, true, "Raise", 400, "MB:3245"},
      // Pot odds of exactly 8 and a stack of 12 big blinds stop the checks.
      {"Fold", 30, 800, 0, 2, 0, true, "Fold", 0, ""},
      {"Fold", 12, 901, 0, 2, 0, true, "Fold", 0, ""},
      // No pair with two opponents: untouched.
      {"Fold", 30, 4500, 0, 3, 0, false, "Fold", 0, ""},
      // A pair calls above 15, above 10 against the user, above 12 with aces.
      {"Fold", 30, 1501, 105, 3, 0, false, "Call", 100, "MB:9987"},
      {"Fold", 30, 1500, 105, 3, 0, false, "Fold", 0, ""},
      {"Fold", 30, 1001, 105, 3, 0, true, "Call", 100, "MB:9987"},
      {"Fold", 30, 1201, 114, 3, 0, false, "Call", 100, "MB:9987"},
      // Heads-up with nothing: above 40, or above 25 with a player all-in.
      {"Fold", 30, 4001, 0, 2, 0, false, "Call", 100, "MB:9987"},
      {"Fold", 30, 4000, 0, 2, 0, false, "Fold", 0, ""},
      {"Fold", 30, 2600, 0, 2, 1, false, "Call", 100, "MB:9987"},
      // Every other player all-in: a pair above 12, nothing above 20.
      {"Fold", 30, 1201, 105, 3, 2, false, "Call", 100, "MB:9987"},
      {"Fold", 30, 2001, 0, 2, 1, false, "Call", 100, "MB:9987"},
      // Anything but a Fold passes.
      {"Call", 30, 4500, 0, 2, 0, true, "Call", 100, ""},
  };
  Scenario s;
  s.seats = {{.seat = 1, .stack = 3000}, {.seat = 3, .stack = 5000}, {.seat = 5, .stack = 4000}};
  s.acting = 3;
  s.board = "Kh 7h 2c 9d";
  for (const MicrobetCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.potOdds) + " own " + std::to_string(c.own));
    SetUpScenario(s);
    udtSeats.at(3).dblOwnHandValue = c.own;
    udtHand.lngPlayersInHand = c.inHand;
    udtHand.lngPlayersAllIn = c.allIn;
    udtAIDecision = {c.word, std::string(c.word) == "Call" ? 100 : 0};
    NoteCapture capture;
    RunMicrobetChecks(c.stackInBB, c.potOdds, 100, c.humanLead);
    EXPECT_EQ(udtAIDecision.strName, c.wantWord);
    EXPECT_EQ(udtAIDecision.lngAmount, c.wantAmount);
    if (std::string(c.wantTag).empty()) {
      EXPECT_TRUE(capture.Notes().empty());
    } else {
      ASSERT_EQ(capture.Notes().size(), 1u);
      EXPECT_NE(capture.Notes()[0].find(c.wantTag), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace velmora
