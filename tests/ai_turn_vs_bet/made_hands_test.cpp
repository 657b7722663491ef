#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/runtime.h"
#include "tests/ai_turn_vs_bet/turn_fixture.h"

namespace velmora {
namespace {

class TurnMadeHandsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

// Two pair: A-K on K-9-9-4 is played as two lower pair (the ace does not pair the top card), so
// its overbet override (42 big blinds above a tolerance of 16, against 41 for top two pair)
// calls the user instead of pushing; top two pair raises "Kill draws"
// after a checked flop; a big investment meets another big bet.
TEST_F(TurnMadeHandsTest, TwoPair) {
  const auto override = [](Scenario& s) {
    UserBets(s);
    Facing(s, 4200, 9000);
    SetBetRatio(s, 1.3);
    SetOwnValue(s, 213.09);
    SetSeat3(s, [](SeatRecord& r) { r.lngOuts = 12; });
  };
  ExpectTurn({"A-K on K-9-9-4",
              override,
              {},
              "Call",
              "Tolerance OVERRIDE ... I Have two pair (two lower pair), AND I have a GOOD "
              "Flush/Straight DRAW (66445), so I couldn't fold it to tolerance."},
             "As Kc", "Kd 9h 9c 4s");
  ExpectTurn({"K-Q on K-9-9-4",
              override,
              {},
              "Raise",
              "Tolerance OVERRIDE ... I Have two pair (with top pair), AND I have a GOOD "
              "Flush/Straight DRAW (64825), so I couldn't fold it to tolerance.",
              nullptr,
              10000},
             "Ks Qc", "Kd 9h 9c 4s");
  ExpectTurn(
      {"top two pair after a checked flop", SetFlopCheckedAround, {}, "Raise", "", nullptr, 1100},
      "Ks 8c", "Kd 8h 4c 2s");
  ExpectTurn({"top two pair, 56 big blinds in, 26 to call",
              [](Scenario& s) {
                s.seats[2].earlierBets = 5600;
                Facing(s, 2600, 9000);
              },
              {},
              "Fold",
              "Over-Action Protection, now facing another bet (OA:75545)."},
             "Ks 8c", "Kd 8h 4c 2s");
  ExpectTurn({"Dead Money top two pair, roll 80",
              [](Scenario& s) { s.seats[2].personality = "Dead Money"; },
              {80},
              "Raise",
              ""},
             "Ks 8c", "Kd 8h 4c 2s");
  ExpectTurn({"Dead Money top two pair, roll 81",
              [](Scenario& s) { s.seats[2].personality = "Dead Money"; },
              {81},
              "Call",
              ""},
             "Ks 8c", "Kd 8h 4c 2s");
}

// Sets raise "Medium" on a calm board and call a small bet on four suited cards; a Dead Money
// set pushes a big pot on its gene.
TEST_F(TurnMadeHandsTest, ThreeOfAKind) {
  ExpectTurn({"a calm board", [](Scenario&) {}, {}, "Raise", "", nullptr, 1100}, "7s 7c",
             "Jc 7d 4h 2s");
  ExpectTurn({"four hearts", [](Scenario&) {}, {}, "Call", ""}, "7s 7c", "Jh 7h 4h 2h");
  ExpectTurn(
      {"four hearts, 13 big blinds", [](Scenario& s) { Facing(s, 1300, 4000); }, {}, "Fold", ""},
      "7s 7c", "Jh 7h 4h 2h");
  ExpectTurn({"Dead Money, pot of 24 big blinds",
              [](Scenario& s) {
                s.seats[2].personality = "Dead Money";
                s.pot = 2400;
              },
              {50},
              "Raise",
              "",
              nullptr,
              10000},
             "7s 7c", "Jc 7d 4h 2s");
}

// On J-T-9-2 the board's straight top is 13: Q-8 does not hold the nut straight and raises
// "Medium" on the open run; K-Q does and raises a random size on three high cards. The note is
// written first, with its two blanks.
TEST_F(TurnMadeHandsTest, Straight) {
  const std::string board = "Jc Td 9h 2s";
  Scenario q8 = TurnSpot("Qs 8c", board);
  const ScenarioOutcome notNut = RunTurn(q8);
  ASSERT_FALSE(notNut.notes.empty());
  EXPECT_EQ(notNut.notes.front(),
            Seat3("I have a MADE Straight at a rank of 12 on a board where the maximum straight "
                  "size is a rank of  13 (93005)."));
  EXPECT_EQ(notNut.action, "Raise");
  EXPECT_EQ(notNut.amount, 1100);
  Scenario kq = TurnSpot("Ks Qc", board);
  const ScenarioOutcome nut = RunTurn(kq);
  EXPECT_EQ(nut.notes.front(),
            Seat3("I have a MADE Straight at a rank of 13 on a board where the maximum straight "
                  "size is a rank of  13 (93005)."));
  EXPECT_EQ(nut.action, "Raise");
  EXPECT_EQ(nut.amount, 1000);
}

// Flushes: the note reports the better flush cards still hidden (none with the ace); on four
// suited cards a nine-high flush calls with three better cards out and folds above
// Round(1.2 x 9) = 11 big blinds.
TEST_F(TurnMadeHandsTest, Flush) {
  const ScenarioOutcome ace = RunTurn(TurnSpot("Ah 4c", "Kh 9h 5h 2h"));
  EXPECT_EQ(ace.notes.front(),
            Seat3("I have a made Flush, which can only be beaten by 0 hidden cards out there "
                  "(89115)."));
  EXPECT_EQ(ace.action, "Raise");
  ExpectTurn({"nine-high, 11 big blinds",
              [](Scenario& s) { Facing(s, 1100, 4000); },
              {},
              "Call",
              "I have a made Flush, which can only be beaten by 3 hidden cards out there "
              "(89115)."},
             "9h 4c", "Kh Qh 5h 2h");
  ExpectTurn({"nine-high, 12 big blinds",
              [](Scenario& s) { Facing(s, 1200, 4000); },
              {},
              "Fold",
              "I have a made Flush, which can only be beaten by 3 hidden cards out there "
              "(89115)."},
             "9h 4c", "Kh Qh 5h 2h");
}

// Full houses: a hole card pairing only the board's lower pair folds to more than 14 big blinds
// under aces; a lower full house against trips on the board with a high side card (.13 above
// .04, compared digit for digit) folds above 18.
TEST_F(TurnMadeHandsTest, FullHouse) {
  ExpectTurn({"nines full under aces, 15 big blinds",
              [](Scenario& s) { Facing(s, 1500, 5000); },
              {},
              "Fold",
              ""},
             "9c 5d", "Ac Ad 9h 9s");
  ExpectTurn({"fours full, 19 big blinds",
              [](Scenario& s) {
                Facing(s, 1900, 5000);
                SetOwnValue(s, 609.04);
              },
              {},
              "Fold",
              ""},
             "4c 4d", "9c 9d 9h Ks");
  ExpectTurn({"fours full, 18 big blinds",
              [](Scenario& s) {
                Facing(s, 1800, 5000);
                SetOwnValue(s, 609.04);
              },
              {},
              "Call",
              ""},
             "4c 4d", "9c 9d 9h Ks");
}

// A seat whose personality is "Human Player (you)" (the computer on the user's seat) ends the
// full-house branch with the pending Fold, which stands at blind level 4; a Tough seat raises.
TEST_F(TurnMadeHandsTest, UsersSeatPlayedByTheComputerFoldsABigHand) {
  const auto at = [](const char* personality) {
    return [personality](Scenario& s) {
      s.seats[2].personality = personality;
      s.event.level = 4;
    };
  };
  ExpectTurn({"Human Player (you)", at("Human Player (you)"), {}, "Fold", ""}, "Ks Kc",
             "Kd 8h 8c 2s");
  ExpectTurn({"Tough", at("Tough"), {}, "Raise", ""}, "Ks Kc", "Kd 8h 8c 2s");
}

// A stack of half a big blind: its call share is not divided by a stack of 0 whole big blinds
// but counts as committed, so the full house goes all-in, which is a call of its 50 chips.
TEST_F(TurnMadeHandsTest, StackBelowOneBigBlindIsCommitted) {
  ExpectTurn(
      {"half a big blind", [](Scenario& s) { s.seats[2].stack = 50; }, {}, "Call", "", nullptr, 50},
      "Ks Kc", "Kd 8h 8c 2s");
}

// Board quads: the kicker is read from the hand value, since the evaluator leaves none, so an
// ace to the quads pushes a big pot against the user instead of folding; a queen kicker raises
// on a roll of 50 and folds on 51.
TEST_F(TurnMadeHandsTest, FourOfAKindOnTheBoard) {
  ExpectTurn({"the ace", [](Scenario& s) { s.pot = 2400; }, {}, "Raise", "", nullptr, 10000},
             "As 4c", "9c 9d 9h 9s");
  const auto queen = [](Scenario& s) { SetOwnValue(s, 709.12); };
  ExpectTurn({"a queen, roll 50", queen, {50}, "Raise", ""}, "Qs 4c", "9c 9d 9h 9s");
  ExpectTurn({"a queen, roll 51", queen, {51}, "Fold", ""}, "Qs 4c", "9c 9d 9h 9s");
}

}  // namespace
}  // namespace velmora
