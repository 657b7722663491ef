/*
 * Checks the turn decision of a seat facing several raises when it holds two pair or better. Each
 * row passed to ExpectTurnRows gives the seat's hole cards, the four board cards and a case. The
 * case holds a label, a setup function that edits the Scenario, scripted rolls, the expected
 * action and the expected note, and some rows add two trailing fields. Rows are grouped by hand
 * class. Neighbouring rows often differ in a single value, so each pair pins a threshold: kings
 * and sevens on three diamonds fold to 42 big blinds to call but call 41, and rolls of 50 and 51
 * split raise from call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/card_records.h"
#include "core/event_state.h"
#include "platform/runtime.h"
#include "tests/ai_vs_multi_raise/multi_raise_fixture.h"

namespace velmora {
namespace {

// The empty subclass only gives these tests their own suite name; every helper and member comes
// from MultiRaiseTest unchanged.
class TurnMultiRaiseBigHandsTest : public MultiRaiseTest {};

// Expected note for rows where chips already went in on the flop. A shared constant keeps the two
// tests that use it comparing against the same text.
constexpr const char* kBigActionOnFlop =
    ": Big Bet Action Protection, my bet is now being raised after big action on flop (OA:8812).";
// Used by the trips row that put 50 big blinds in on the flop and then faces 51 on three diamonds.
constexpr const char* kBigAction = ": Big Bet Action Protection (OA:8766).";

// Bundles the two helpers that the Dead Money draw rows and the lone full house row all need, so
// those rows set up the same heads-up spot against a leading user.
void AloneWithLeadingUser(Scenario& s) {
  UserLeads(s);
  HeadsUpWithUser(s);
}

// Raise sizes are in hundredths of a big blind, as the labels show: Raise(1400) is the row "facing
// 14". The size is captured by value, so the returned setup stays valid after this call returns.
std::function<void(Scenario&)> Raise(int32_t raise) {
  return [raise](Scenario& s) { s.lastRaiseSize = raise; };
}

// Kings and sevens with the king on top: the tolerance is 35 + 2 x 3 = 41 big blinds.
TEST_F(TurnMultiRaiseBigHandsTest, TwoPairWithTheTopCard) {
  ExpectTurnRows({
      {"Kc 7s",
       "Kd 7d 2h 3s",
       {"override: twelve outs facing 42",
        [](Scenario& s) {
          // Twelve outs supply the GOOD draw named in the override note.
          Outs(s, 12);
          // 4200 is one big blind above the tolerance of 41 worked out above the test. The raise
          // alone would be folded, so the draw is what turns this row into a raise.
          s.lastRaiseSize = 4200;
        },
        {},
        "Raise",
        ": Tolerance OVERRIDE ... I Have two pair (with top pair), AND I have a GOOD "
        "Flush/Straight DRAW (17971), so I couldn't fold it to tolerance."}},
      {"Kc 7s", "Kd 7d 2d 3d", {"four diamonds", [](Scenario&) {}, {}, "Fold", ""}},
      {"Kc 7s",
       "Kd 7d 2h 3s",
       {"three quarters in against the user's lead",
        [](Scenario& s) {
          // Pot commitment combined with the user's lead is what selects the pot-committed note
          // with code E8350.
          MostChipsIn(s);
          UserLeads(s);
        },
        {},
        "Raise",
        ": I'm pot-committed on this hand, so going for it against human lead with a draw to "
        "back me up (E8350)."}},
      {"Kc 7s",
       "Kd 7d 2h 3s",
       {"an overbet of 42 at 1.93 after a called raise",
        [](Scenario& s) {
          // The first argument is the pot and the second the raise, as the ThreeOfAKind helper
          // fourDiamonds shows.
          Facing(s, 2700, 4200);
          // lngPostflopRaiseCallers lives on the udtHand record, not on the Scenario, so it is set
          // through After. One caller of the raise is what the label calls a called raise.
          After(s, [] { udtHand.lngPostflopRaiseCallers = 1; });
        },
        {},
        "Fold",
        ""}},
      {"Kc 7s",
       "Kd 7d 2h 3s",
       {"20 in on the flop facing 29 in a crowd",
        [](Scenario& s) {
          // 20 big blinds put in on the flop, then a raise of 29 among several players, selects
          // the big-action-on-flop note.
          FlopChips(s, 2000);
          s.lastRaiseSize = 2900;
        },
        {},
        "Fold",
        kBigActionOnFlop}},
      {"Kc 7s",
       "Kd 7d 2h 3s",
       {"41 big blinds in, facing 41",
        [](Scenario& s) {
          // 41 big blinds already in equals the tolerance. Facing another 41 then triggers
          // Over-Action Protection rather than a plain fold.
          s.seats[2].earlierBets = 4100;
          s.lastRaiseSize = 4100;
        },
        {},
        "Fold",
        ": Over-Action Protection, now facing another bet (OA:75545)."}},
      {"Kc 7s",
       "Kd 7d 2h 3s",
       {"three raises",
        [](Scenario& s) { s.postflopRaises = 3; },
        {},
        "Fold",
        ": Laying down big hand (Z0164)."}},
      {"Kc 7s", "Kd 7d 2h 3s", {"facing 14 in a crowd", Raise(1400), {}, "Fold", ""}},
      {"Kc 7s",
       "Kd Jd Jh 3s",
       {"over a board pair of jacks in a crowd",
        [](Scenario& s) { SetOwnValue(s, 213.07); },
        {},
        "Fold",
        ": Laying down bug hand, worried about a high set on board (89821)."}},
      {"Kc 7s",
       "Kd 7d 2d 3s",
       {"three diamonds and 42 big blinds to call",
        [](Scenario& s) { ToCall(s, 4200); },
        {},
        "Fold",
        ""}},
      {"Kc 7s",
       "Kd 7d 2d 3s",
       {"the same with 41 to call", [](Scenario& s) { ToCall(s, 4100); }, {}, "Call", ""}},
      {"Jc 7s",
       "Jd 7d 2h 3s",
       {"jacks up, the user in, a pot of 24", [](Scenario&) {}, {}, "Raise", "", nullptr, 10000}},
      {"Kh 7h",
       "Kd 7d 2h 3h",
       {"Dead Money with a GOOD draw against the user alone, roll 50",
        [](Scenario& s) {
          // Dead Money alone with a leading user, holding a GOOD heart draw and facing 11 big
          // blinds. A roll of 50 raises.
          Personality(s, "Dead Money");
          AloneWithLeadingUser(s);
          s.lastRaiseSize = 1100;
        },
        {50},
        "Raise",
        "",
        nullptr,
        10000}},
      {"Kh 7h",
       "Kd 7d 2h 3h",
       {"the same, roll 51",
        [](Scenario& s) {
          // Same setup as the row above. Only the roll changes, to 51, and the row calls, so the
          // cut between raise and call falls between 50 and 51.
          Personality(s, "Dead Money");
          AloneWithLeadingUser(s);
          s.lastRaiseSize = 1100;
        },
        {51},
        "Call",
        ""}},
  });
}

// Queens and sevens under a king: the tolerance is 28 big blinds.
TEST_F(TurnMultiRaiseBigHandsTest, OtherTwoPair) {
  // Returns a setup for a Dead Money seat facing the given raise, so the roll-50 and roll-51 rows
  // share everything except the roll.
  const auto deadMoney = [](int32_t raise) {
    return [raise](Scenario& s) {
      Personality(s, "Dead Money");
      s.lastRaiseSize = raise;
    };
  };
  // Queens and sevens under a king on Kd Qd 7h 3s. Most rows change one setup value against the
  // default spot, which calls 8 big blinds.
  ExpectTurnRows({
      {"Qc Js",
       "Kd Qd Jh 3s",
       {"three high cards after a bet flop", [](Scenario&) {}, {}, "Fold", ""}},
      {"Qc 7s",
       "Kd Qd 7h 3s",
       {"committed against the user's lead",
        [](Scenario& s) {
          MostChipsIn(s);
          UserLeads(s);
        },
        {},
        "Raise",
        ": I'm pot-committed on this hand, so going for it against human lead with a draw to "
        "back me up (E0345)."}},
      {"Qc 7s",
       "Kd Qd 7h 3s",
       {"18 in on the flop, facing 21",
        [](Scenario& s) {
          // 18 big blinds in on the flop and a raise of 21 is enough for the flop big-action note
          // here. This is lower than the 20 and 29 needed by the top two pair in the previous
          // test.
          FlopChips(s, 1800);
          s.lastRaiseSize = 2100;
        },
        {},
        "Fold",
        kBigActionOnFlop}},
      {"Qc 7s",
       "Kd Qd 7h 3s",
       {"36 big blinds in, facing 29",
        [](Scenario& s) {
          // 36 big blinds already in is above the tolerance of 28, so facing a further 29 brings
          // Over-Action Protection.
          s.seats[2].earlierBets = 3600;
          s.lastRaiseSize = 2900;
        },
        {},
        "Fold",
        ": Over-Action Protection, now facing another bet (OA:5643)."}},
      {"Qc 7s", "Kd Qd 7h 3s", {"facing 11 with nothing in", Raise(1100), {}, "Fold", ""}},
      {"Qc 7s", "Kd Qd 7h 3s", {"facing 8 under a king", [](Scenario&) {}, {}, "Call", ""}},
      {"9c 7s",
       "Td 9d 7h 3s",
       {"under a ten with the user in", [](Scenario&) {}, {}, "Raise", "", nullptr, 10000}},
      {"Qc 7s",
       "Kd Qd 7h 3s",
       {"Dead Money facing 19, roll at the gene",
        deadMoney(1900),
        {50},
        "Raise",
        "",
        nullptr,
        10000}},
      {"Qc 7s",
       "Kd Qd 7h 3s",
       {"Dead Money facing 19, roll above it", deadMoney(1900), {51}, "Call", ""}},
  });
}

TEST_F(TurnMultiRaiseBigHandsTest, ThreeOfAKind) {
  // Forwards pot and raise to Facing. The rows read as pot against raise: 3400 against 800 folds
  // and 5600 against 800 calls, the label prices 2.43 and 4.0.
  const auto fourDiamonds = [](int32_t pot, int32_t raise) {
    return [pot, raise](Scenario& s) { Facing(s, pot, raise); };
  };
  // A raise of 20 big blinds against the stack in chips: 20 / 30 is above 0.65, 20 / 31 not.
  // The raise counted is cut to the stack, so the test can hold only with a big blind of 1.
  const auto shortStack = [](int32_t stack) {
    // Works through the ratio in the comment above: 20 / 30 = 0.667 is above 0.65 and calls with
    // no roll, while 20 / 31 = 0.645 is below it and needs a roll.
    return [stack](Scenario& s) {
      s.event.smallBlind = 1;
      s.event.bigBlind = 1;
      s.seats[2].stack = stack;
      s.lastRaiseSize = 20;
    };
  };
  // Sevens make trips on Kd 7d 2h 3s. Board changes then bring in the diamond and high-card cases.
  ExpectTurnRows({
      {"7c 7s",
       "Kd 7d 2h 3s",
       {"committed with a gutshot",
        [](Scenario& s) {
          // Gutshot supplies the draw that the pot-committed note requires. The code here is
          // E8330, not the two-pair codes.
          MostChipsIn(s);
          UserLeads(s);
          Gutshot(s);
        },
        {},
        "Raise",
        ": I'm pot-committed on this hand, so going for it against human lead with a draw to "
        "back me up (E8330)."}},
      {"7c 7s",
       "Kd 7d 2d 3s",
       {"50 in on the flop facing 51 on three diamonds",
        [](Scenario& s) {
          // 50 big blinds in on the flop facing 51 on three diamonds gives the plain big-action
          // note, without the flop wording.
          FlopChips(s, 5000);
          s.lastRaiseSize = 5100;
        },
        {},
        "Fold",
        kBigAction}},
      {"7c 7s",
       "Kd 7d 2d 3d",
       {"four diamonds, an overbet in a crowd", fourDiamonds(2700, 6100), {}, "Fold", ""}},
      {"7c 7s",
       "Kd 7d 2d 3d",
       {"the same alone with the user",
        [](Scenario& s) {
          // The only change from the row above is heads-up play with the user. It turns the fold
          // against a crowd into a call at the same pot of 2700 and raise of 6100.
          HeadsUpWithUser(s);
          Facing(s, 2700, 6100);
        },
        {},
        "Call",
        ""}},
      {"7c 7s", "Kd 7d 2d 3d", {"four diamonds at 2.43", fourDiamonds(3400, 800), {}, "Fold", ""}},
      {"7c 7s", "Kd 7d 2d 3d", {"four diamonds at 4.0", fourDiamonds(5600, 800), {}, "Call", ""}},
      {"7c 7s",
       "Kd Qc Jh 7h",
       {"three high cards after three raises at 2.43",
        [](Scenario& s) { s.postflopRaises = 3; },
        {},
        "Fold",
        ""}},
      {"7c 7s",
       "Kd Qc Jh 7h",
       {"the same at 3.5",
        [](Scenario& s) {
          // Raising the pot to 4900 moves the price from the label's 2.43 to 3.5. After three
          // raises on K-Q-J, that is what turns the fold into a call.
          s.postflopRaises = 3;
          s.pot = 4900;
        },
        {},
        "Call",
        ""}},
      {"7c 7s", "Kd 7d 2h 3s", {"30 chips behind", shortStack(30), {}, "Call", "", nullptr, 30}},
      {"7c 7s",
       "Kd 7d 2h 3s",
       {"31 chips behind: TakeItHere, capped", shortStack(31), {1}, "Call", "", nullptr, 31}},
      {"7c 7s",
       "Kd 7d 2h 3s",
       {"facing 19 from the user, roll at the gene",
        [](Scenario& s) {
          // The user leads with 19 big blinds. A roll of 50, at the gene, raises.
          UserLeads(s);
          s.lastRaiseSize = 1900;
        },
        {50},
        "Raise",
        "",
        nullptr,
        10000}},
      {"7c 7s",
       "Kd 7d 2h 3s",
       {"the same, roll above it",
        [](Scenario& s) {
          // Identical setup with a first roll of 51. The decision draws a second roll of 1 and
          // still raises, but this row checks only the action.
          UserLeads(s);
          s.lastRaiseSize = 1900;
        },
        {51, 1},
        "Raise"}},
      {"7c 7s",
       "Kd 7d 2h 3s",
       {"a quiet board: Medium", [](Scenario&) {}, {1, 1}, "Raise", "", nullptr, 3400}},
      {"7c 7s",
       "Kd 7d 2h 3s",
       {"a quiet board, pot of 50, roll at the gene",
        [](Scenario& s) { s.pot = 5000; },
        {50},
        "Raise",
        "",
        nullptr,
        10000}},
      {"7c 7s",
       "Kd 7d 2h 3s",
       {"Dead Money",
        [](Scenario& s) { Personality(s, "Dead Money"); },
        {},
        "Raise",
        "",
        nullptr,
        10000}},
      {"7c 7s",
       "Kd 7d 2d 3d",
       {"Dead Money on four diamonds against the user's lead at 2.43",
        [](Scenario& s) {
          // Unlike the other Dead Money rows, which raise, four diamonds against the user's lead
          // brings this seat down to a call.
          Personality(s, "Dead Money");
          UserLeads(s);
        },
        {},
        "Call",
        ""}},
  });
}

// Builds the expected straight note from the made rank and the board's highest possible straight
// rank. It must match the decision's text character for character, including the spacing. For
// example, StraightNote(9, 9) is the nut straight 9-8 on 7-6-5-K.
std::string StraightNote(int32_t made, int32_t max) {
  return ": I have a MADE Straight at a rank of " + std::to_string(made) +
         " on a board where the maximum straight size is a rank of  " + std::to_string(max) +
         " (93014).";
}

TEST_F(TurnMultiRaiseBigHandsTest, Straight) {
  // nine covers the nut 9-8 rows and seven covers 4-3, the low straight, on the same board.
  const std::string nine = StraightNote(9, 9);
  const std::string seven = StraightNote(7, 9);
  // A local row type lets each row carry a std::string note, which MultiRaiseCase cannot hold
  // directly in its literal here.
  struct Case {
    const char* cards;
    const char* board;
    // This is a reference to nine or seven, which outlive the cases vector and the loop below.
    const std::string& note;
    MultiRaiseCase c;
  };
  const std::vector<Case> cases{
      {"9c 8s", "7d 6c 5h Ks", nine, {"the nuts, roll 25", [](Scenario&) {}, {25}, "Raise", ""}},
      {"9c 8s", "7d 6c 5h Ks", nine, {"the nuts, roll 96", [](Scenario&) {}, {96}, "Call", ""}},
      {"9c 8s",
       "7d 6c 5h Ks",
       nine,
       {"the nuts, roll 50: TakeItHere", [](Scenario&) {}, {50, 1}, "Raise"}},
      {"4c 3s", "7d 6c 5h Ks", seven, {"below the nuts calls", [](Scenario&) {}, {}, "Call", ""}},
      {"4c 3s",
       "7d 6c 5h Ks",
       seven,
       {"below the nuts facing 81 at 1.93",
        [](Scenario& s) { Facing(s, 2700, 8100); },
        {},
        "Fold",
        ""}},
      {"9c 8s",
       "7d 6c 5h Ks",
       nine,
       {"Dead Money, roll 80",
        [](Scenario& s) { Personality(s, "Dead Money"); },
        {80},
        "Raise",
        ""}},
  };
  // Each row is copied, and the copy's note is pointed at the string's c_str(). That pointer stays
  // valid because nine and seven are never modified before the test ends.
  for (const Case& c : cases) {
    MultiRaiseCase withNote = c.c;
    withNote.note = c.note.c_str();
    // Calls ExpectCase with the procedure name directly, the same check that ExpectTurnRows
    // performs for its rows.
    ExpectCase("DecideTurnVsMultiRaise", withNote, c.cards, c.board);
  }
  // The four-diamond board folds even the nut straight, yet still expects the nine note.
  // nine.c_str() stays valid through this call.
  ExpectTurnRows({
      {"9c 8s", "7d 6d 5d Kd", {"four diamonds", [](Scenario&) {}, {}, "Fold", nine.c_str()}},
  });
}

TEST_F(TurnMultiRaiseBigHandsTest, Flush) {
  // The three flush notes differ only in the count of better hidden cards: 0, 1 or 2.
  const char* const nut =
      ": I have a made Flush, which can only be beaten by 0 hidden cards out there (89161).";
  const char* const oneBetter =
      ": I have a made Flush, which can only be beaten by 1 hidden cards out there (89161).";
  const char* const twoBetter =
      ": I have a made Flush, which can only be beaten by 2 hidden cards out there (89161).";
  // A heads-up spot with the user at a given raise, for the jack-high flush ladder on four hearts.
  const auto alone = [](int32_t raise) {
    return [raise](Scenario& s) {
      HeadsUpWithUser(s);
      s.lastRaiseSize = raise;
    };
  };
  // The nut flush calls at a roll of 99 but raises at 98, which then draws a second roll. The
  // Aggressive and Dead Money rows raise regardless.
  ExpectTurnRows({
      {"Ah 5h", "Kh 9h 2h 3c", {"the nuts, roll 99", [](Scenario&) {}, {99}, "Call", nut}},
      {"Ah 5h", "Kh 9h 2h 3c", {"the nuts, roll 98", [](Scenario&) {}, {98, 1}, "Raise", nut}},
      {"Ah 5h",
       "Kh 9h 2h 3c",
       {"the nuts, Aggressive",
        [](Scenario& s) { Personality(s, "Aggressive"); },
        {1},
        "Raise",
        nut,
        nullptr,
        10000}},
      {"Qh 5h", "Kh 9h 2h 3c", {"one better card", [](Scenario&) {}, {}, "Call", oneBetter}},
      // The jack under the ace on four hearts: Round(11 x 1.5) = 16.
      {"Jh 4c", "Ah 8h 5h 2h", {"four hearts facing 17", alone(1700), {}, "Fold", twoBetter}},
      {"Jh 4c", "Ah 8h 5h 2h", {"facing 12", alone(1200), {}, "Fold", twoBetter}},
      {"Jh 4c", "Ah 8h 5h 2h", {"facing 10", alone(1000), {}, "Call", twoBetter}},
      {"Ah 5h",
       "Kh 9h 2h 3c",
       {"Dead Money",
        [](Scenario& s) { Personality(s, "Dead Money"); },
        {},
        "Raise",
        nut,
        nullptr,
        10000}},
  });
}

TEST_F(TurnMultiRaiseBigHandsTest, FullHouseAndBetter) {
  // Sevens full raise at a roll of 95 and call at 96, the cut for full houses.
  ExpectTurnRows({
      {"7c 7s", "7d 2h 2c 3s", {"sevens full, roll 95", [](Scenario&) {}, {95, 1}, "Raise"}},
      {"7c 7s", "7d 2h 2c 3s", {"sevens full, roll 96", [](Scenario&) {}, {96}, "Call", ""}},
      // Kings full of fives under a queen on the board: the board's side card beats the seat's.
      {"5c 5s",
       "Kc Kd Kh Qs",
       {"fives on K-K-K-Q in a crowd",
        [](Scenario& s) { SetOwnValue(s, 613.05); },
        {},
        "Fold",
        ""}},
      {"5c 5s",
       "Kc Kd Kh Qs",
       {"the same alone against the user's raise",
        [](Scenario& s) {
          // Same hand value as the crowd row above, but heads-up against the leading user it calls
          // instead of folding.
          AloneWithLeadingUser(s);
          SetOwnValue(s, 613.05);
        },
        {},
        "Call",
        ""}},
      {"5c 5s",
       "Kc Kd Kh 5h",
       {"fives on K-K-K-5: the side cards are equal, no fold",
        [](Scenario& s) { SetOwnValue(s, 613.05); },
        {96},
        "Call",
        ""}},
      {"7c 7s",
       "7d 2h 2c 3s",
       {"Dead Money, roll 80",
        [](Scenario& s) { Personality(s, "Dead Money"); },
        {80},
        "Raise",
        "",
        nullptr,
        10000}},
      {"7c 7s",
       "7d 2h 2c 3s",
       {"the user's seat played by the computer folds",
        [](Scenario& s) { Personality(s, "Human Player (you)"); },
        {},
        "Fold",
        ""}},
      {"7c 7s", "7d 7h 2c 3s", {"four sevens", [](Scenario&) {}, {1}, "Raise"}},
      {"Ac 2d",
       "Kc Kd Kh Ks",
       {"four kings on the board, the ace kicks",
        [](Scenario& s) { SetSeat3(s, [](SeatRecord& seat) { seat.lngHoleCardsUsed = 0; }); },
        {1},
        "Raise"}},
      {"Qc 2d",
       "Kc Kd Kh Ks",
       {"four kings on the board, a queen kicks",
        [](Scenario& s) {
          // The seat's value and seat 3's value are set equal and seat 3 uses no hole cards. With
          // a board of four kings and a queen kicker, that makes the hand fold rather than raise
          // as the ace kicker does.
          SetOwnValue(s, 713.12);
          SetSeat3(s, [](SeatRecord& seat) {
            seat.lngHoleCardsUsed = 0;
            seat.dblHandValue = 713.12;
          });
        },
        {},
        "Fold",
        ""}},
      {"9h 8h", "7h 6h 5h Kc", {"a straight flush", [](Scenario&) {}, {1}, "Raise"}},
      {"9h 8h",
       "7h 6h 5h Kc",
       {"a straight flush, Dead Money, roll 80",
        [](Scenario& s) { Personality(s, "Dead Money"); },
        {80},
        "Raise",
        "",
        nullptr,
        10000}},
  });
}

}  // namespace
}  // namespace velmora
