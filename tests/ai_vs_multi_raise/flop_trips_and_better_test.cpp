/*
 * Checks the flop decision against several raises for three of a kind and better: trips,
 * straights, flushes, full houses and quads. Each test passes ExpectFlopRows a list of rows. A row
 * names hole cards, a board and a MultiRaiseCase holding a label, a setup that edits the Scenario,
 * the rolls the label names in order, the expected action and note, and for raises the expected
 * amount. Amounts are chips at 100 per big blind, so a label's "pot of 24" is s.pot = 2400 and "a
 * raise of 12" is 1,200. Changes to the global hand record udtHand are wrapped in After rather
 * than written to the Scenario.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event_state.h"
#include "core/table_state.h"
#include "platform/runtime.h"
#include "tests/ai_vs_multi_raise/multi_raise_fixture.h"

namespace velmora {
namespace {

// Adds nothing to MultiRaiseTest; it only groups these tests under one name.
class FlopMultiRaiseBigHandsTest : public MultiRaiseTest {};

// The user raised last before the flop, in a re-raised pot, and leads now.
void UserReraisedPreflop(Scenario& s) {
  UserLeads(s);
  // Two preflop raises make the pot re-raised. The user's seat is then recorded as preflop raiser
  // in udtHand through After.
  s.preflopRaises = 2;
  After(s, [] { udtHand.lngPreflopRaiserPosition = udtSeats.at(1).lngPositionCode; });
}
// Seat 1 has put most of its chips in: 1,600 of 2,100.
void UserCommitted(Scenario& s) {
  s.seats[0].stack = 500;
  // The remaining 600 of the 1,600 is the seat's bet in this round, left as the fixture sets it.
  // With 500 behind, that totals 2,100.
  s.seats[0].earlierBets = 1000;
}

// A "Medium" raise over a call of 1,400 and a last raise of 800 with the lowest draw: 1,400 +
// 800 + 12 big blinds.
constexpr int32_t kMediumAtRollOne = 3400;

// Sevens make a set. With two diamonds or two high cards on board, one roll of 1 raises the medium
// 3,400. On a quiet board, roll 91 calls and 90 raises, so 90 is the highest roll that still
// raises there. Three diamonds, a 4,000 pot or the Aggressive personality raise 10,000.
TEST_F(FlopMultiRaiseBigHandsTest, ThreeOfAKind) {
  ExpectFlopRows({
      {"7c 7s",
       "Kd 7d 2h",
       {"Dead Money",
        [](Scenario& s) { Personality(s, "Dead Money"); },
        {},
        "Raise",
        "",
        nullptr,
        10000}},
      {"7c 7s",
       "Kd 7d 2h",
       {"the user's seat played by the computer",
        [](Scenario& s) { Personality(s, "Human Player (you)"); },
        {},
        "Fold",
        ""}},
      {"7c 7s", "Kd 7d 2d", {"three diamonds", [](Scenario&) {}, {}, "Raise", "", nullptr, 10000}},
      {"7c 7s",
       "Kd 7d 2h",
       {"two diamonds and company", [](Scenario&) {}, {1}, "Raise", "", nullptr, kMediumAtRollOne}},
      {"7c 7s",
       "Kd Qc 7h",
       {"two high cards and company",
        [](Scenario&) {},
        {1},
        "Raise",
        "",
        nullptr,
        kMediumAtRollOne}},
      {"7c 7s", "9d 7h 2c", {"a quiet board, roll 91", [](Scenario&) {}, {91}, "Call", ""}},
      {"7c 7s",
       "9d 7h 2c",
       {"a quiet board, roll 90",
        [](Scenario&) {},
        {90, 1},
        "Raise",
        "",
        nullptr,
        kMediumAtRollOne}},
      {"7c 7s",
       "9d 7h 2c",
       {"a pot of 40 and a roll at the gene",
        [](Scenario& s) { s.pot = 4000; },
        {50},
        "Raise",
        "",
        nullptr,
        10000}},
      {"7c 7s",
       "9d 7h 2c",
       {"Aggressive, pot of 25",
        [](Scenario& s) {
          // Aggressive with a 2,500 pot still raises on roll 95, above the 90 that caps the
          // default quiet-board row.
          Personality(s, "Aggressive");
          s.pot = 2500;
        },
        {95},
        "Raise",
        "",
        nullptr,
        10000}},
  });
}

// The user who re-raised before the flop leads now: all-in or call on rolls, by hand class.
// The first roll is the frame's, drawn for the user's preflop re-raise.
std::string StraightNote(int32_t top, int32_t max) {
  // Builds the expected note for a made straight. The comparison is exact, so the double space
  // before the maximum and the closing code must stay as written.
  return ": I have a MADE Straight at a rank of " + std::to_string(top) +
         " on a board where the maximum straight size is a rank of  " + std::to_string(max) +
         " (93013).";
}

// After the frame's first roll, a raise of 800 calls on 91, and so does Aggressive on 70. On an
// eight-high board, a raise of 1,200 raises on 50. A raise of 1,400 with the same roll only calls,
// so the raise size picks the branch before the roll does.
TEST_F(FlopMultiRaiseBigHandsTest, ReadOfTheUsersReraise) {
  // Eight-high straight on a board whose best straight is eight-high; it is used by the last two
  // rows.
  const std::string kEightHigh = StraightNote(8, 8);
  ExpectFlopRows({
      {"7c 7s",
       "9d 7h 2c",
       {"a raise of 8 at 2.43: no read roll", UserReraisedPreflop, {1, 91}, "Call", ""}},
      {"7c 7s",
       "9d 7h 2c",
       {"Aggressive, a raise of 8 and a pot of 24: roll 70",
        [](Scenario& s) {
          UserReraisedPreflop(s);
          Personality(s, "Aggressive");
        },
        {1, 70},
        "Raise",
        "",
        nullptr,
        10000}},
      {"7c 7s",
       "8d 7h 2c",
       {"a raise of 12 on a board up to eight: roll at the gene",
        [](Scenario& s) {
          UserReraisedPreflop(s);
          s.lastRaiseSize = 1200;
        },
        {1, 50},
        "Raise",
        "",
        nullptr,
        10000}},
      {"7c 7s",
       "9d 7h 2c",
       {"a raise of 14: a calling roll at 100 - gene",
        [](Scenario& s) {
          UserReraisedPreflop(s);
          s.lastRaiseSize = 1400;
        },
        {1, 50},
        "Call",
        ""}},
      {"7c 7s",
       "9d 7h 2c",
       {"the same, roll 51, then the last roll",
        [](Scenario& s) {
          UserReraisedPreflop(s);
          // Roll 51 takes the branch that draws a third roll; 91 there still ends in a call.
          s.lastRaiseSize = 1400;
        },
        {1, 51, 91},
        "Call",
        ""}},
      {"7c 7s",
       "9d 7h 2c",
       {"another seat made the last preflop raise",
        [](Scenario& s) {
          UserReraisedPreflop(s);
          s.lastRaiseSize = 1400;
          // This After is registered after UserReraisedPreflop's, so the user's position as raiser
          // is replaced by that of udtSeats.at(5). The roll list then holds only 91, with no frame
          // roll for a user re-raise.
          After(s, [] { udtHand.lngPreflopRaiserPosition = udtSeats.at(5).lngPositionCode; });
        },
        {91},
        "Call",
        ""}},
      // A straight: "pot of 24; roll of 35" draws the roll only once the pot holds.
      {"7c 5s",
       "8d 6c 4h",
       {"a straight, raise of 12, pot of 24",
        [](Scenario& s) {
          UserReraisedPreflop(s);
          s.lastRaiseSize = 1200;
          // A 2,400 pot with roll 35 raises 10,000. The next row's 2,300 pot skips that roll and
          // calls on 70.
          s.pot = 2400;
        },
        {1, 35},
        "Raise",
        kEightHigh.c_str(),
        nullptr,
        10000}},
      {"7c 5s",
       "8d 6c 4h",
       {"the same with a pot of 23: only the calling roll",
        [](Scenario& s) {
          UserReraisedPreflop(s);
          s.lastRaiseSize = 1200;
          s.pot = 2300;
        },
        {1, 70},
        "Call",
        kEightHigh.c_str()}},
  });
}

// Ten-high on 9-8-7 raises 8,000, which is TakeItHere's 4,600 plus a 3,400 pot. Facing 1,800, it
// raises 10,000. With the nut jack-high straight, Dead Money raises on 35 and calls on 71. With
// 8-6 on 9-7-5 and the user folded, roll 35 raises 10,000 while 36 followed by 1 raises only
// 4,600.
TEST_F(FlopMultiRaiseBigHandsTest, Straight) {
  const std::string ten = StraightNote(10, 11);
  const std::string jack = StraightNote(11, 11);
  const std::string nine = StraightNote(9, 9);
  struct Case {
    const char* cards;
    const char* board;
    // A reference, so the nine cases share three strings. ten, jack and nine live until the test
    // ends, which keeps each c_str() pointer taken in the loop valid.
    const std::string& note;
    MultiRaiseCase c;
  };
  // TakeItHere at the lowest draw over the call and raise is 4,600; plus the pot, 8,000.
  const std::vector<Case> cases{
      {"Tc 6s",
       "9d 8c 7h",
       ten,
       {"ten-high on 9-8-7: the protecting raise",
        [](Scenario&) {},
        {1},
        "Raise",
        "",
        nullptr,
        8000}},
      {"Tc 6s",
       "9d 8c 7h",
       ten,
       {"the same facing 18",
        [](Scenario& s) { s.lastRaiseSize = 1800; },
        {},
        "Raise",
        "",
        nullptr,
        10000}},
      {"Jc Ts",
       "9d 8c 7h",
       jack,
       {"the nuts with the user in and company",
        [](Scenario&) {},
        {},
        "Raise",
        "",
        nullptr,
        10000}},
      {"Jc Ts",
       "9d 8c 7h",
       jack,
       {"Dead Money, roll 71",
        [](Scenario& s) { Personality(s, "Dead Money"); },
        {71},
        "Call",
        ""}},
      {"Jc Ts",
       "9d 8c 7h",
       jack,
       {"Dead Money, roll 35",
        [](Scenario& s) { Personality(s, "Dead Money"); },
        {35},
        "Raise",
        "",
        nullptr,
        10000}},
      {"Jc Ts",
       "9d 8c 7h",
       jack,
       {"Aggressive without the user, roll 36",
        [](Scenario& s) {
          Personality(s, "Aggressive");
          UserFolded(s);
        },
        {36, 1},
        "Raise",
        ""}},
      {"Jc Ts",
       "9d 8c 7h",
       jack,
       {"above the top card without the user, roll 91",
        [](Scenario& s) { UserFolded(s); },
        {91},
        "Call",
        ""}},
      {"8c 6s",
       "9d 7c 5h",
       nine,
       {"the top card's straight without the user, roll 35",
        [](Scenario& s) { UserFolded(s); },
        {35},
        "Raise",
        "",
        nullptr,
        10000}},
      {"8c 6s",
       "9d 7c 5h",
       nine,
       {"the same, roll 36",
        [](Scenario& s) { UserFolded(s); },
        {36, 1},
        "Raise",
        "",
        nullptr,
        4600}},
  };
  for (const Case& c : cases) {
    // Copied because the vector is const and its note must be replaced before the row is checked.
    MultiRaiseCase withNote = c.c;
    withNote.note = c.note.c_str();  // the rules are silent; the straight's note stands
    ExpectCase("DecideFlopVsMultiRaise", withNote, c.cards, c.board);
  }
}

// The nut flush calls on roll 96 and raises on 95. With one better card, facing 1,200 or a called
// raise brings 10,000. Otherwise the amount follows the pot-to-call ratio: 3,400 over a call of
// 1,400 is the 2.43 in the label, and 2,800 over 1,400 is 2.0.
TEST_F(FlopMultiRaiseBigHandsTest, Flush) {
  // The notes count the hidden cards that beat the flush: none for ace-high, and one for
  // queen-high, where only the ace of hearts beats it.
  const char* const nut =
      ": I have a made Flush, which can only be beaten by 0 hidden cards out there (89151).";
  const char* const second =
      ": I have a made Flush, which can only be beaten by 1 hidden cards out there (89151).";
  ExpectFlopRows({
      {"Ah 5h",
       "Kh 9h 2h",
       {"Dead Money",
        [](Scenario& s) { Personality(s, "Dead Money"); },
        {},
        "Raise",
        nut,
        nullptr,
        10000}},
      {"Ah 5h", "Kh 9h 2h", {"the nuts, roll 96", [](Scenario&) {}, {96}, "Call", nut}},
      {"Ah 5h", "Kh 9h 2h", {"the nuts, roll 95", [](Scenario&) {}, {95, 1}, "Raise", nut}},
      {"Qh 5h",
       "Kh 9h 2h",
       {"one better card, facing 12 with the user in",
        [](Scenario& s) { s.lastRaiseSize = 1200; },
        {},
        "Raise",
        second,
        nullptr,
        10000}},
      {"Qh 5h",
       "Kh 9h 2h",
       {"one better card, the raise called",
        [](Scenario& s) { After(s, [] { udtHand.lngPostflopRaiseCallers = 1; }); },
        {},
        "Raise",
        second,
        nullptr,
        10000}},
      // The pot (3,400) and the call again.
      {"Qh 5h",
       "Kh 9h 2h",
       {"one better card at 2.43", [](Scenario&) {}, {}, "Raise", second, nullptr, 4800}},
      // TakeItHere at the lowest draw (4,600) and the call again.
      {"Qh 5h",
       "Kh 9h 2h",
       {"one better card at 2.0",
        [](Scenario& s) { s.pot = 2800; },
        {1},
        "Raise",
        second,
        nullptr,
        6000}},
  });
}

// Dead Money raises a full house while the user is in and calls once he has folded. Dead Money
// quads call with a 2,300 pot and raise with 2,400. Moving to table 2 turns the raise into a call.
// With 1,800 behind on seat 3, the raise shrinks to that stack.
TEST_F(FlopMultiRaiseBigHandsTest, FullHouseAndBetter) {
  ExpectFlopRows({
      {"7c 7s",
       "7d 2h 2c",
       {"Dead Money full house with the user in",
        [](Scenario& s) { Personality(s, "Dead Money"); },
        {},
        "Raise",
        "",
        nullptr,
        10000}},
      {"7c 7s",
       "7d 2h 2c",
       {"Dead Money full house without him",
        [](Scenario& s) {
          Personality(s, "Dead Money");
          UserFolded(s);
        },
        {},
        "Call",
        ""}},
      {"7c 7s",
       "7d 7h 2c",
       {"Dead Money quads, pot of 23",
        [](Scenario& s) {
          Personality(s, "Dead Money");
          s.pot = 2300;
        },
        {},
        "Call",
        ""}},
      {"7c 7s",
       "7d 7h 2c",
       {"Dead Money quads, pot of 24",
        [](Scenario& s) { Personality(s, "Dead Money"); },
        {},
        "Raise",
        "",
        nullptr,
        10000}},
      {"7c 7s",
       "7d 2h 2c",
       {"away from table 1", [](Scenario& s) { s.table = 2; }, {}, "Call", ""}},
      {"7c 7s", "7d 2h 2c", {"the user committed", UserCommitted, {}, "Raise", "", nullptr, 10000}},
      {"7c 7s",
       "7d 7h 2c",
       {"quads, the user all in",
        [](Scenario& s) {
          UserCommitted(s);
          // With nothing behind the user is all in, so quads raise without a roll.
          s.seats[0].stack = 0;
        },
        {},
        "Raise",
        "",
        nullptr,
        10000}},
      {"7c 7s",
       "7d 7h 2c",
       {"quads, the user committed with chips behind",
        [](Scenario& s) {
          UserCommitted(s);
          // 2,000 behind brings back a roll, and roll 51 calls.
          s.seats[0].stack = 2000;
        },
        {51},
        "Call",
        ""}},
      {"7c 7s",
       "7d 2h 2c",
       {"Aggressive, pot of 24",
        [](Scenario& s) { Personality(s, "Aggressive"); },
        {},
        "Raise",
        "",
        nullptr,
        10000}},
      {"7c 7s",
       "7d 2h 2c",
       {"18 big blinds behind",
        [](Scenario& s) { s.seats[2].stack = 1800; },
        {},
        "Raise",
        "",
        nullptr,
        1800}},
      {"7c 7s",
       "7d 2h 2c",
       {"the user leads with a raise of 19",
        [](Scenario& s) {
          UserLeads(s);
          s.lastRaiseSize = 1900;
        },
        {},
        "Raise",
        "",
        nullptr,
        10000}},
      {"7c 7s", "7d 2h 2c", {"the user leads, nothing in", UserLeads, {}, "Call", ""}},
      {"7c 7s",
       "7d 2h 2c",
       {"the user leads over seat 3's opening bet",
        [](Scenario& s) {
          UserLeads(s);
          // Seat 3 now holds an opening bet of 200 in place of seat 5's, so the user's lead is no
          // re-raise and the hand calls.
          s.seats[2].roundBet = 200;
          s.seats[2].openedBetting = true;
          s.seats[4].openedBetting = false;
        },
        {},
        "Call",
        ""}},
      {"7c 7s",
       "7d 2h 2c",
       {"the user leads over seat 3's raise",
        [](Scenario& s) {
          UserLeads(s);
          // Seat 3's 600 over the lead counts as a raise and brings the 10,000 raise.
          s.seats[2].roundBet = 600;
        },
        {},
        "Raise",
        "",
        nullptr,
        10000}},
      {"7c 7s",
       "7d 2h 2c",
       {"the user raised, roll 50", [](Scenario&) {}, {50}, "Raise", "", nullptr, 10000}},
      {"7c 7s", "7d 2h 2c", {"the user raised, roll 51", [](Scenario&) {}, {51}, "Call", ""}},
      {"7c 7s",
       "7d 2h 2c",
       {"the user has nothing in this round",
        [](Scenario& s) {
          // The 600 moves from the user to seat 5, so the user has not raised this round and the
          // hand calls without a roll.
          s.seats[0].roundBet = 0;
          s.seats[4].roundBet = 600;
        },
        {},
        "Call",
        ""}},
  });
}

}  // namespace
}  // namespace velmora
