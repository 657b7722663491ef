/*
 * Checks seat 3's river answer to a street raised twice, one row at a time through ExpectRiverRows
 * on the shared spot. Rows are grouped by hand strength: board-made hands and no pair, one pair,
 * two pair and sets, straights and flushes, then full houses and better. Each row varies the spot
 * with fixture helpers or local combinations of them, and pins the action and usually the last
 * note. Scripted rolls list exactly the draws the decision must make, and an amount of 10000 is
 * seat 3's whole stack, an all-in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/card_records.h"
#include "platform/runtime.h"
#include "tests/ai_vs_multi_raise/multi_raise_fixture.h"

namespace velmora {
namespace {

class RiverMultiRaiseTest : public MultiRaiseTest {};

// Shared king-high river used wherever a row needs no special texture.
constexpr const char* kBoard = "Kc 7d 2h 3s 9h";

void FullHouseWithBothHoleCards(Scenario& s, double own) {
  // Both changes are queued through After, in this order, so they land after the set-up has filled
  // seat 3's record.
  SetOwnValue(s, own);
  SetSeat3(s, [](SeatRecord& seat) { seat.lngHoleCardsUsed = 2; });
}

void AloneWithLeadingUser(Scenario& s) {
  // UserLeads must run first: it moves the 1,400 top bet to seat 1 before seats 5 and 6 fold,
  // leaving seat 3 facing the user alone.
  UserLeads(s);
  HeadsUpWithUser(s);
}
// Alone with the user who leads, seat 3 with chips in this round, after a checked turn.
void AloneAfterCheckedTurn(Scenario& s) {
  AloneWithLeadingUser(s);
  PutInThisRound(s);
  TurnCheckedAround(s);
}

TEST_F(RiverMultiRaiseTest, SpecialPlaysAndNoPair) {
  ExpectRiverRows({
      {"Qs Qd",
       "Ah Kh 9h 5h 2h",
       {"five hearts on the board",
        [](Scenario&) {},
        {},
        "Fold",
        ": Have to lay down any hidden strength hand less than the 5-Flush on board, or best I "
        "can hope for is a split (5F:025)."}},
      {"Qs Qd",
       kBoard,
       {"a rock with a lower pair",
        [](Scenario& s) { s.seats[2].gene = 0; },
        {},
        "Fold",
        ": Special: Rock player folding less than top pair to any bet into us (60098)."}},
      {"Kd Qs",
       kBoard,
       {"a rock with top pair and 41 big blinds in",
        [](Scenario& s) {
          // seats[2] is seat 3 only while all six seats are listed; gene 0 gives the rock that the
          // expected note names.
          s.seats[2].gene = 0;
          // 4,100 in (41 big blinds) still takes the rock fold, while 4,000 in the next row does
          // not, so the boundary lies between them.
          s.seats[2].earlierBets = 4100;
        },
        {},
        "Fold",
        ": Special: Rock player folding less than top pair to any bet into us (60098)."}},
      {"Kd Qs",
       kBoard,
       {"the same with 40 in goes on (and folds its 24 in to a crowd)",
        [](Scenario& s) {
          s.seats[2].gene = 0;
          // One big blind less than the row above: the rock rule is passed over, and the fold
          // carries no rule's note.
          s.seats[2].earlierBets = 4000;
        },
        {},
        "Fold",
        ""}},
      {"Kc 7s",
       "Kd 7d 2h 3s 9c",
       {"four dealt in, two pair at 2.43", FourDealtIn, {}, "Raise", "", nullptr, 10000}},
      {"Kc 7s",
       "Kd 7d 2h 3s 9c",
       {"the same at 1.4 plays the two-pair ladder",
        [](Scenario& s) {
          FourDealtIn(s);
          // A pot of 1,960 against the 1,400 to call gives odds of 1.4 instead of 3,400 / 1,400 =
          // 2.43, which turns the all-in raise into a fold.
          s.pot = 1960;
        },
        {},
        "Fold",
        ": Laying down good hand to dangerous conditions (AI:4622)."}},
      {"Ac Qd", kBoard, {"no pair", [](Scenario&) {}, {}, "Fold", ""}},
      {"Ac Qd",
       "Kc Kd 7h 3s 2c",
       {"a pair only the board shows is no pair of the seat's",
        [](Scenario& s) { Personality(s, "Dead Money"); },
        {},
        "Fold",
        ""}},
      {"Kd Qs",
       kBoard,
       {"a top-pair plan from earlier on this street makes an uneasy call",
        [](Scenario& s) { s.seats[2].plan = "CheckAndCallMaxPercentile105"; },
        {},
        "Call",
        ": Special 'Check and call (CheckAndCallMaxPercentile105)', have decided to make a very "
        "UNEASY CALL (1029). Should I have folded?"}},
  });
}

TEST_F(RiverMultiRaiseTest, OnePair) {
  // Jacks with a nine: tolerance 14 + 1 + 1 = 16; gene 45 adds Round(4.5) = 4.
  const auto deadMoneyJacks = [](int32_t raise) {
    return [raise](Scenario& s) {
      Personality(s, "Dead Money");
      s.seats[2].gene = 45;
      // Only seat 3 and the user are left; the raise is what the rows vary, with 1,600 expected to
      // call and 2,000 to fold.
      HeadsUpWithUser(s);
      s.lastRaiseSize = raise;
    };
  };
  const auto lowerPairAlone = [](const char* personality, int32_t raise) {
    // In the rows below, Tough calls a raise of 800 and folds to 900, while Dead Money calls 1,000
    // and folds to 1,100.
    return [personality, raise](Scenario& s) {
      Personality(s, personality);
      HeadsUpWithUser(s);
      s.lastRaiseSize = raise;
    };
  };
  ExpectRiverRows({
      {"As Ad",
       kBoard,
       {"aces in a crowd",
        [](Scenario&) {},
        {},
        "Fold",
        ": Laying down good hand to dangerous conditions (AI:3265)."}},
      {"As Ad",
       kBoard,
       {"the user's seat played by the computer plays as Tough",
        [](Scenario& s) { Personality(s, "Human Player (you)"); },
        {},
        "Fold",
        ": Laying down good hand to dangerous conditions (AI:3265)."}},
      {"As Ad",
       "Kh 7h 2h 3h 9c",
       {"aces on four hearts",
        [](Scenario&) {},
        {},
        "Fold",
        ": Laying down good hand to dangerous conditions (AI:87555)."}},
      {"As Ad",
       kBoard,
       {"aces alone, nothing checked, facing 11",
        [](Scenario& s) {
          // A raise of 1,100 here turns into a fold what the next row, at the default 800, calls.
          AloneWithLeadingUser(s);
          PutInThisRound(s);
          s.lastRaiseSize = 1100;
        },
        {},
        "Fold",
        ": Laying down good hand to dangerous conditions (AI:4622)."}},
      {"As Ad",
       kBoard,
       {"aces alone facing 8",
        [](Scenario& s) {
          AloneWithLeadingUser(s);
          PutInThisRound(s);
        },
        {},
        "Call",
        ""}},
      {"As Ad",
       kBoard,
       {"Dead Money aces", [](Scenario& s) { Personality(s, "Dead Money"); }, {}, "Call", ""}},
      {"Kd Qs",
       kBoard,
       {"top pair in a crowd",
        [](Scenario&) {},
        {},
        "Fold",
        ": Laying down good hand to dangerous conditions (AI:6542)."}},
      {"Kd Qs",
       "Kc Jd Th 3s 2h",
       {"top pair on three high cards after a bet turn", [](Scenario&) {}, {}, "Fold", ""}},
      {"Kd Qs",
       kBoard,
       {"top pair alone after a bet turn",
        [](Scenario& s) {
          AloneWithLeadingUser(s);
          PutInThisRound(s);
        },
        {},
        "Fold",
        ": Laying down good hand to dangerous conditions (AI:68865)."}},
      {"Kd Qs",
       kBoard,
       {"top pair alone after a checked turn", AloneAfterCheckedTurn, {}, "Call", ""}},
      {"Jd 9s",
       "Jc 7d 2h 3s 5c",
       {"Dead Money jacks facing 20 (16 + 4)", deadMoneyJacks(2000), {}, "Fold", ""}},
      {"Jd 9s",
       "Jc 7d 2h 3s 5c",
       {"Dead Money jacks facing 16", deadMoneyJacks(1600), {}, "Call", ""}},
      {"Qs Qd",
       kBoard,
       {"a lower pair against a user who never raises light, below the tolerance",
        [](Scenario& s) {
          // The row scripts a single roll of 1, so the decision must draw exactly once with the
          // raise of 500.
          UserLeads(s);
          s.lastRaiseSize = 500;
        },
        {1},
        "Fold",
        ""}},
      {"Qs Qd",
       kBoard,
       {"a lower pair alone facing 8", lowerPairAlone("Tough", 800), {}, "Call", ""}},
      {"Qs Qd", kBoard, {"the same facing 9", lowerPairAlone("Tough", 900), {}, "Fold", ""}},
      {"Qs Qd",
       kBoard,
       {"Dead Money, a lower pair facing 10", lowerPairAlone("Dead Money", 1000), {}, "Call", ""}},
      {"Qs Qd",
       kBoard,
       {"Dead Money, a lower pair facing 11", lowerPairAlone("Dead Money", 1100), {}, "Fold", ""}},
  });
}

TEST_F(RiverMultiRaiseTest, TwoPairAndSets) {
  ExpectRiverRows({
      {"Kc 7s",
       "Kd 7d 2h 3s 9c",
       {"top two pair in a crowd after bet streets",
        [](Scenario&) {},
        {},
        "Fold",
        ": Laying down good hand to dangerous conditions (AI:4622)."}},
      {"Kc 7s",
       "Kd 7d 2h 3s 9c",
       {"after a checked flop, facing 15 in a crowd",
        [](Scenario& s) {
          // A raise of 1,500 after the checked flop folds; the next row, at the default 800,
          // calls.
          FlopCheckedAround(s);
          s.lastRaiseSize = 1500;
        },
        {},
        "Fold",
        ": Laying down good hand to dangerous conditions (AI:8799)."}},
      {"Kc 7s",
       "Kd 7d 2h 3s 9c",
       {"after a checked flop, facing 8", FlopCheckedAround, {}, "Call", ""}},
      {"Kc 7s",
       "Kd 7d 2h 3s 9c",
       {"Dead Money with two others outside the raise",
        [](Scenario& s) { Personality(s, "Dead Money"); },
        {},
        "Fold",
        ""}},
      {"Kc 7s",
       "Kd 7d 2h 3s 9c",
       {"Dead Money alone with the user",
        [](Scenario& s) {
          Personality(s, "Dead Money");
          HeadsUpWithUser(s);
        },
        {},
        "Call",
        ""}},
      {"Qc 7s",
       "Kd Qd 7h 3s 2c",
       {"other two pair after a checked flop", FlopCheckedAround, {}, "Call", ""}},
      {"Qc 7s",
       "Kd Qd 7h 3s 2c",
       {"Dead Money, alone, facing 19, roll at the gene",
        [](Scenario& s) {
          // A single roll of 50 equals seat 3's gene of 50 and leads to the all-in raise.
          Personality(s, "Dead Money");
          HeadsUpWithUser(s);
          s.lastRaiseSize = 1900;
        },
        {50},
        "Raise",
        "",
        nullptr,
        10000}},
      {"7c 7s",
       "Kd 7d 2h 3s 9c",
       {"a set on a quiet board: Medium", [](Scenario&) {}, {50, 1}, "Raise", "", nullptr, 3400}},
      {"7c 7s",
       "Kd 7d 2h 3s 9c",
       {"the same with a pot of 40, roll at the gene",
        [](Scenario& s) { s.pot = 4000; },
        {50},
        "Raise",
        "",
        nullptr,
        10000}},
      {"7c 7s",
       "Kd 7d 2h 3s 9c",
       {"Aggressive with a pot of 28, whatever the roll",
        [](Scenario& s) {
          // Compared with the rows above: the default pot of 3,400 raises 3,400 after two rolls,
          // and a pot of 4,000 (odds 2.86) goes all-in on one roll; here 2,800 / 1,400 = 2.0 still
          // goes all-in, even on a roll of 100.
          Personality(s, "Aggressive");
          s.pot = 2800;
        },
        {100},
        "Raise",
        "",
        nullptr,
        10000}},
      {"7c 7s",
       "Kd 7d 2d 3d 9c",
       {"a set on four diamonds in a crowd",
        [](Scenario&) {},
        {},
        "Fold",
        ": Laying down huge hand to dangerous conditions (AI:1413)."}},
      {"7c 7s",
       "Kd 7d 2h 3s 9c",
       {"Dead Money set",
        [](Scenario& s) { Personality(s, "Dead Money"); },
        {},
        "Raise",
        "",
        nullptr,
        10000}},
  });
}

// The expected text keeps the double space before the maximum rank, and exact matching fails
// without it.
std::string StraightNote(int32_t made, int32_t max) {
  return ": I have a MADE Straight at a rank of " + std::to_string(made) +
         " on a board where the maximum straight size is a rank of  " + std::to_string(max) +
         " (93015).";
}

TEST_F(RiverMultiRaiseTest, StraightsAndFlushes) {
  // kingHigh and wheel are locals of the test, so the c_str pointers the rows hold stay valid
  // until ExpectRiverRows returns.
  const std::string kingHigh = StraightNote(13, 13);
  const std::string wheel = StraightNote(5, 4);
  // The two flush notes differ only in the count of hidden cards that beat the flush.
  const char* const nut =
      ": I have a made Flush, which can only be beaten by 0 hidden cards out there (89181).";
  const char* const oneBetter =
      ": I have a made Flush, which can only be beaten by 1 hidden cards out there (89181).";
  ExpectRiverRows({
      {"Qc Ks",
       "9d Td Jh 2c 3s",
       {"the nut straight", [](Scenario&) {}, {1}, "Raise", kingHigh.c_str()}},
      {"Qc Ks",
       "9d Td Jh 2c 3s",
       {"Aggressive against the leading user",
        [](Scenario& s) {
          // Against the user's lead, Aggressive goes all-in with no roll, while the default row
          // above raises after one scripted roll.
          Personality(s, "Aggressive");
          UserLeads(s);
        },
        {},
        "Raise",
        kingHigh.c_str(),
        nullptr,
        10000}},
      {"4c 5s",
       "Ad 2h 3c 9s Jd",
       {"a five-high straight", [](Scenario&) {}, {}, "Call", wheel.c_str()}},
      {"Qc Ks",
       "9d Td Jh 2c 3s",
       {"Dead Money nut straight",
        [](Scenario& s) { Personality(s, "Dead Money"); },
        {},
        "Raise",
        kingHigh.c_str(),
        nullptr,
        10000}},
      {"Ah 5h", "Kh 9h 2h 3c 7d", {"the nut flush", [](Scenario&) {}, {1}, "Raise", nut}},
      {"Qh 5h", "Kh 9h 2h 3c 7d", {"one better card", [](Scenario&) {}, {}, "Call", oneBetter}},
  });
}

TEST_F(RiverMultiRaiseTest, FullHouseAndBetter) {
  ExpectRiverRows({
      {"7c 7s", "7d 2h 2c 3s 9d", {"sevens full", [](Scenario&) {}, {1}, "Raise"}},
      {"7c 7s",
       "7d 2h 2c 3s 9d",
       {"after checked flop and turn: Minimum",
        [](Scenario& s) {
          // With flop and turn both checked around, the raise is 2,200 instead of the whole stack.
          FlopCheckedAround(s);
          TurnCheckedAround(s);
        },
        {},
        "Raise",
        "",
        nullptr,
        2200}},
      // 7-7-7-Q-3: nines full (607.09) lose to the queen on the board (.12); kings (.13) not.
      {"9c 9s",
       "7d 7h 7c Qs 3d",
       {"nines full under the board's queen",
        [](Scenario& s) { FullHouseWithBothHoleCards(s, 607.09); },
        {},
        "Fold",
        ""}},
      {"Kc Ks",
       "7d 7h 7c Qs 3d",
       {"kings full over it",
        [](Scenario& s) { FullHouseWithBothHoleCards(s, 607.13); },
        {1},
        "Raise"}},
      {"7c 7s",
       "7d 2h 2c 3s 9d",
       {"Dead Money",
        [](Scenario& s) { Personality(s, "Dead Money"); },
        {},
        "Raise",
        "",
        nullptr,
        10000}},
      {"7c 7s", "7d 7h 2c 3s 9d", {"four sevens", [](Scenario&) {}, {1}, "Raise"}},
      {"Ac 2d",
       "Kc Kd Kh Ks 9d",
       {"four kings on the board, the ace kicks",
        [](Scenario& s) { SetSeat3(s, [](SeatRecord& seat) { seat.lngHoleCardsUsed = 0; }); },
        {1},
        "Raise"}},
      {"Qc 2d",
       "Kc Kd Kh Ks 9d",
       {"four kings on the board, a queen kicks",
        [](Scenario& s) {
          // Own value and hand value are both 713.12 and no hole card counts, so the queen adds
          // nothing beyond the board and the row folds; the ace row above only zeroes the hole
          // cards and raises.
          SetOwnValue(s, 713.12);
          SetSeat3(s, [](SeatRecord& seat) {
            seat.lngHoleCardsUsed = 0;
            seat.dblHandValue = 713.12;
          });
        },
        {},
        "Fold",
        ""}},
      {"9h 8h", "7h 6h 5h Kc 2d", {"a straight flush", [](Scenario&) {}, {1}, "Raise"}},
  });
}

}  // namespace
}  // namespace velmora
