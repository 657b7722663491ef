// The flop facing a bet and a raise with two pair or better: the ladders row
// by row, and the readings that bear on them. Raise sizes are scripted: the roll after a
// decision's own rolls is the size drawn.
#include <cstdint>

#include "tests/ai_vs_raise/vs_raise_cases.h"

namespace velmora::vs_raise_test {
namespace {

// Every RunCases call below names this procedure, so all of the ladders run against the same
// decision entry point.
constexpr const char* kProcedure = "DecideFlopVsRaise";

using FlopVsRaiseStrongTest = VsRaiseTest;

// Like Outs, this count goes in through Then and is written into udtHand, not onto the Scenario.
// The TwoLowerPair cases show that this count, not Callers, decides whether a spot is safe.
void PreflopRaiseCallers(Scenario& s, int32_t callers) {
  Then(s, [callers] { udtHand.lngPreflopRaiseCallers = callers; });
}

// The evaluator's outs, set after it ran.
void Outs(Scenario& s, int32_t outs) {
  // Index 3 is the deciding seat, the one whose messages the expected lines quote as "Seat 3".
  Then(s, [outs] { udtSeats.at(3).lngOuts = outs; });
}

// The user made this round's opening bet instead of seat 5, who folded.
void UserOpens(Scenario& s) {
  // The user takes the 200 opening bet. Seat 5 sits at index 4, so that entry loses its bet and
  // its opener flag and is folded, which moves the opener flag instead of leaving two openers.
  User(s).roundBet = 200;
  User(s).openedBetting = true;
  s.seats[4].roundBet = 0;
  s.seats[4].openedBetting = false;
  s.seats[4].folded = true;
}

// A Tough seat's two pair is compared with an Aggressive seat's, which would raise or push
// where the row under test calls.
void Aggressive(Scenario& s) {
  // Only the personality string changes; the cards and the raise of each case stay as the row
  // under test set them.
  Me(s).personality = "Aggressive";
}

// Queens and eights with the queen on top: tolerance 35 + 4 = 39.
TEST_F(FlopVsRaiseStrongTest, TwoPairWithTopPair) {
  // The hole cards Qs 8d come from BetAndRaise, which makes queens and eights with the queen on
  // top.
  constexpr const char* kFlop = "Qh 8c 3d";
  // A raise of 40 is one above the tolerance of 39. Setting the pot to 7000 makes the price short,
  // so preflopRaises 0 (limped) or 1 (raised) decides between fold and call when the outs are 11.
  const auto outs = [](int32_t n, int32_t preflopRaises) {
    return Spot(kFlop, nullptr, 40, [n, preflopRaises](Scenario& s) {
      Outs(s, n);
      s.pot = 7000;
      s.preflopRaises = preflopRaises;
    });
  };
  // J-4 on J-8-8 is rated a pair of jacks; the two pair is set directly.
  const auto pairedBelowTheTop = [](int32_t raise) {
    // Both hand values are forced to the same figure. The two preflop raises bring in the 14.5
    // cutoff, which the cases cross at 15 (fold) and 14 (call, 1400 chips).
    return Spot("Jh 8c 8d", "Js 4d", raise, [](Scenario& s) {
      Aggressive(s);
      HandValues(s, 211.0804, 211.0804);
      s.preflopRaises = 2;
    });
  };
  // A-4 on A-T-T: aces and tens, tolerance 43.
  const auto tensOnBoard = [](int32_t raise) {
    // Aggressive is passed directly as the extra setup, because it already has the Scenario&
    // signature that Spot expects.
    return Spot("Ah Tc Td", "As 4d", raise, Aggressive);
  };
  // A raise of 5 costs 500 to call. A stack of 1100 is under 12 big blinds of 100 and goes all-in
  // for exactly 1100. A stack of 1200 is not under it and just calls the 500.
  const auto stack = [](int32_t chips) {
    return Spot(kFlop, nullptr, 5, [chips](Scenario& s) { Me(s).stack = chips; });
  };
  RunCases(
      [] { return BetAndRaise("Qs 8d", kFlop); }, kProcedure,
      {
          // Two pair on the flop holds three ranks, so no draw is real: the outs are set.
          {"twelve outs above the tolerance override it",
           outs(12, 0),
           {},
           "Raise",
           10000,
           {"Seat 3: Tolerance OVERRIDE ... I Have two pair (with top pair), AND I have a GOOD "
            "Flush/Straight DRAW (55412), so I couldn't fold it to tolerance."}},
          {"eleven do not: above it at a short price after a limped preflop",
           outs(11, 0),
           {},
           "Fold",
           0},
          {"after a preflop raise the spot is safe and a Tough seat calls",
           outs(11, 1),
           {},
           "Call",
           4000},
          {"a paired board below the top card after preflop raises: above 14.5",
           pairedBelowTheTop(15),
           {},
           "Fold",
           0},
          {"14.5 or less is called where an Aggressive seat would raise",
           pairedBelowTheTop(14),
           {},
           "Call",
           1400},
          {"a pair of tens on the board and a raise above 24", tensOnBoard(25), {}, "Fold", 0},
          {"24 is called where an Aggressive seat would push", tensOnBoard(24), {}, "Call", 2400},
          {"an uncovered three-flush with three opponents",
           Spot("Qh 8h 3h", nullptr, 10),
           {},
           "Fold",
           0},
          {"with two opponents it is called",
           Spot("Qh 8h 3h", nullptr, 10, UserFolded),
           {},
           "Call",
           1000},
          {"a stack below 12 big blinds pushes", stack(1100), {}, "Raise", 1100},
          {"12 big blinds call", stack(1200), {}, "Call", 500},
          {"an Aggressive seat pushes at half the tolerance",
           Spot(kFlop, nullptr, 20, Aggressive),
           {},
           "Raise",
           10000},
          {"below it a medium raise",
           Spot(kFlop, nullptr, 19, Aggressive),
           {1},
           "Raise",
           6600},  // 1900 + 1900 + 150% of 1900 in whole big blinds
      });
  // This builder replaces the default scenario for the Dead Money rows. A pot of 3000 is 30 big
  // blinds, the boundary the first row crosses by setting 3100.
  const auto deadMoney = [] {
    Scenario s = BetAndRaise("Qs 8d", kFlop);
    Me(s).personality = "Dead Money";
    s.pot = 3000;
    return s;
  };
  // A raise of 79 is above twice the tolerance of 39 (78). The extra setup alone decides whether
  // that is a fold or a safe call.
  const auto farAbove = [](std::function<void(Scenario&)> more) {
    return Spot(kFlop, nullptr, 79, std::move(more));
  };
  // Each case's roll list is read in order: first the decision rolls, then the size roll. So {51}
  // draws only a decision, while {50, 1} adds a size roll that gives a 3700 raise.
  RunCases(deadMoney, kProcedure,
           {
               {"Dead Money pushes into a pot above 30 big blinds",
                [](Scenario& s) { s.pot = 3100; },
                {},
                "Raise",
                10000},
               {"at 30 the roll above half the gene calls", nullptr, {51}, "Call", 1200},
               {"at 50 a medium raise", nullptr, {50, 1}, "Raise", 3700},
               {"above twice the tolerance after a limped preflop",
                farAbove([](Scenario& s) { s.preflopRaises = 0; }),
                {},
                "Fold",
                0},
               // Here too the safe spot counts the callers of the preflop raise.
               {"above it with a caller of the preflop raise",
                farAbove([](Scenario& s) { PreflopRaiseCallers(s, 1); }),
                {},
                "Fold",
                0},
               {"a caller of the flop raise leaves it safe",
                farAbove([](Scenario& s) { Callers(s, 1); }),
                {51},
                "Call",
                7900},
           });
}

// Eights and threes under a queen: tolerance 28.
TEST_F(FlopVsRaiseStrongTest, TwoLowerPair) {
  // The hole cards 8s 3s make eights and threes under the queen, so the tolerance here is 28
  // rather than 39.
  constexpr const char* kFlop = "Qh 8c 3d";
  // A short price above the tolerance: pot odds of 1.38.
  const auto shortPrice = [](std::function<void(Scenario&)> more) {
    // The raise of 29 is one over the tolerance. more runs after the pot is set, so it could still
    // change the pot; a null more is skipped.
    return Spot(kFlop, nullptr, 29, [more](Scenario& s) {
      s.pot = 4000;
      if (more) more(s);
    });
  };
  // Pocket aces on K-8-8 or K-T-T are two pair, below the king.
  const auto acesUnderAKing = [](const char* board, int32_t raise, int32_t preflopRaises) {
    // The board and the number of preflop raises choose the cutoff. K-8-8 after two raises folds
    // above 14.5, and K-T-T after one raise folds above 18.5.
    return Spot(board, "As Ad", raise, [preflopRaises](Scenario& s) {
      Aggressive(s);
      s.preflopRaises = preflopRaises;
    });
  };
  // UserFolded leaves two opponents. The tolerance of 28 divided by 1.2 is about 23.3, so a raise
  // of 23 is called and 24 is folded.
  const auto headsUp = [](const char* board, const char* cards, int32_t raise) {
    return Spot(board, cards, raise, UserFolded);
  };
  // Q-T under an ace on A-Q-T: three high cards.
  constexpr const char* kHigh = "Ah Qc Td";
  // Across these rows the raise moves in steps of one big blind around each cutoff, so every
  // boundary is pinned from both sides.
  RunCases(
      [] { return BetAndRaise("8s 3s", kFlop); }, kProcedure,
      {
          {"twelve outs above the tolerance override it",
           Spot(kFlop, nullptr, 29, [](Scenario& s) { Outs(s, 12); }),
           {},
           "Raise",
           10000,
           {"Seat 3: Tolerance OVERRIDE ... I Have two pair (two lower pair), AND I have a GOOD "
            "Flush/Straight DRAW (84922), so I couldn't fold it to tolerance."}},
          // The safe spot counts the callers of the preflop raise, not of the flop raise.
          {"above the tolerance at a short price, no callers: safe",
           shortPrice(nullptr),
           {},
           "Call",
           2900},
          {"a caller of the preflop raise makes it unsafe",
           shortPrice([](Scenario& s) { PreflopRaiseCallers(s, 1); }),
           {},
           "Fold",
           0},
          {"a caller of the flop raise does not",
           shortPrice([](Scenario& s) { Callers(s, 1); }),
           {},
           "Call",
           2900},
          {"a paired board after preflop raises, above 14.5",
           acesUnderAKing("Kh 8c 8d", 15, 2),
           {},
           "Fold",
           0},
          {"14 is called where an Aggressive seat would raise",
           acesUnderAKing("Kh 8c 8d", 14, 2),
           {},
           "Call",
           1400},
          {"a pair of tens on the board above 18.5",
           acesUnderAKing("Kh Tc Td", 19, 1),
           {},
           "Fold",
           0},
          {"18 there is called", acesUnderAKing("Kh Tc Td", 18, 1), {}, "Call", 1800},
          {"an uncovered three-flush with three opponents",
           Spot("Qh 8h 3h", nullptr, 10),
           {},
           "Fold",
           0},
          {"two opponents and a raise above the tolerance over 1.2",
           headsUp("Qh 8h 3h", nullptr, 24),
           {},
           "Fold",
           0},
          {"23 is called", headsUp("Qh 8h 3h", nullptr, 23), {}, "Call", 2300},
          {"three high cards with three opponents", Spot(kHigh, "Qs Ts", 10), {}, "Fold", 0},
          {"two opponents and a raise at the tolerance",
           headsUp(kHigh, "Qs Ts", 28),
           {},
           "Fold",
           0},
          {"27 is called", headsUp(kHigh, "Qs Ts", 27), {}, "Call", 2700},
          {"an Aggressive seat raises at half the tolerance",
           Spot(kFlop, nullptr, 14, Aggressive),
           {1},
           "Raise",
           4900},  // 1400 + 1400 + 150% of 1400
          {"at 13.9 it calls",
           [](Scenario& s) {
             // This case builds its own setup instead of using Spot, because Spot's raise is given
             // in whole big blinds.
             Aggressive(s);
             // Setting the raise in chips puts 1390 just under half of 28 big blinds (1400), the
             // point where the row above raised.
             RaiseChips(s, 1390);
           },
           {},
           "Call",
           1390},
      });
  // The pot of 3100 and a raise of 13 make the default for the Dead Money rows. The rolls alone
  // then choose between push and call, except in the row that lowers the raise to 8.
  const auto deadMoney = [] {
    Scenario s = BetAndRaise("8s 3s", kFlop);
    Me(s).personality = "Dead Money";
    s.pot = 3100;
    RaiseOf(s, 13);
    return s;
  };
  // A roll of 50 pushes and 51 calls the 1300. At a raise of 8 the same 51 instead leads to a size
  // roll, and 1 gives 2800.
  RunCases(deadMoney, kProcedure,
           {
               {"Dead Money pushes within the gene", nullptr, {50}, "Raise", 10000},
               {"above it a raise above 8 is called", nullptr, {51}, "Call", 1300},
               {"8 is raised",
                [](Scenario& s) { RaiseOf(s, 8); },
                {51, 1},
                "Raise",
                2800},  // 800 + 800 + 150% of 800
           });
}

// The user raised this flop after re-raising preflop (the third raise).
std::function<void(Scenario&)> Reraiser(int32_t raise) {
  // The result is returned as a setup function, so a case can pass it in as its tweak or combine
  // it with other steps. Setting preflopRaises to 3 together with UserRaisedPreflop marks the user
  // as the preflop re-raiser.
  return [raise](Scenario& s) {
    RaiseOf(s, raise);
    UserRaises(s);
    s.preflopRaises = 3;
    UserRaisedPreflop(s);
  };
}

// A set of eights under a queen, then the boards that change the play.
TEST_F(FlopVsRaiseStrongTest, ThreeOfAKind) {
  // The set of eights comes from 8s 8d on Q-8-3. The first three rows swap the board so that the
  // board's shape, not the hand, picks how the raise is sized.
  RunCases([] { return BetAndRaise("8s 8d", "Qh 8c 3d"); }, kProcedure,
           {
               {"three high cards take it here",
                Spot("Ah Qc Td", "Ts Tc", 10),
                {1},
                "Raise",
                5000},  // 1000 + 1000 + 300% of 1000
               {"two of one suit without the flush draw: a medium raise",
                Spot("Qh 8h 3d", nullptr, 10),
                {1},
                "Raise",
                3500},
               {"two high cards without the straight draw: a medium raise",
                Spot("Qh Jc 3d", "3s 3c", 10),
                {1},
                "Raise",
                3500},
               {"the re-raiser's 14 within the gene: all-in", Reraiser(14), {50}, "Raise", 10000},
               {"above it a random raise", Reraiser(14), {51, 1}, "Raise", 3000},
               {"his 13 above the gene is called", Reraiser(13), {51}, "Call", 1300},
               {"within it a random raise", Reraiser(13), {50, 1}, "Raise", 2800},
               {"the user opened and called: half the gene's complement calls",
                UserOpens,
                {50},
                "Call",
                1200},
               {"above it the last roll above the gene calls", UserOpens, {51, 51}, "Call", 1200},
               {"and within the gene raises", UserOpens, {51, 50, 1}, "Raise", 3700},
               {"an Aggressive seat pushes into 24 big blinds",
                [](Scenario& s) { Me(s).personality = "Aggressive"; },
                {1},
                "Raise",
                10000},
           });
}

// A straight of 5 to 8 on 8-7-6, below the nine-high and ten-high the board allows.
TEST_F(FlopVsRaiseStrongTest, Straight) {
  // This message is expected on every row of the first straight ladder. It shows the evaluator's
  // reading of an 8-high straight where 10-high is possible.
  const std::vector<std::string> eightHigh{
      "Seat 3: I have a MADE Straight at a rank of 8 on a board where the maximum straight size "
      "is a rank of  10 (93010)."};
  // The hole cards 5s 4d on 8-7-6 make the 5-to-8 straight. The rolls decide between all-in, a
  // raise by TakeItHere and a call.
  RunCases([] { return BetAndRaise("5s 4d", "8h 7c 6d"); }, kProcedure,
           {
               {"the re-raiser's 14 within the gene: all-in",
                Reraiser(14),
                {50},
                "Raise",
                10000,
                eightHigh},
               {"a Tough seat not above the board's top card pushes within the gene",
                nullptr,
                {50},
                "Raise",
                10000,
                eightHigh},
               {"above it takes it here", nullptr, {51, 1}, "Raise", 5200, eightHigh},
               {"the user opened and called: 70 calls", UserOpens, {70}, "Call", 1200, eightHigh},
           });
  // The same board with 9s 5d makes a 9-high straight, one rank better but still below the 10-high
  // the board allows.
  const std::vector<std::string> nineHigh{
      "Seat 3: I have a MADE Straight at a rank of 9 on a board where the maximum straight size "
      "is a rank of  10 (93010)."};
  // A roll of 50 leads to a medium raise of 3700, while 51 calls 1200. For Aggressive the cut
  // moves to 35 for a push and above 70 for a call.
  RunCases([] { return BetAndRaise("9s 5d", "8h 7c 6d"); }, kProcedure,
           {
               {"above the top card: a medium raise within the gene",
                nullptr,
                {50, 1},
                "Raise",
                3700,
                nineHigh},
               {"a call above it", nullptr, {51}, "Call", 1200, nineHigh},
               {"an Aggressive seat pushes on 35",
                [](Scenario& s) { Me(s).personality = "Aggressive"; },
                {35},
                "Raise",
                10000,
                nineHigh},
               {"calls above 70",
                [](Scenario& s) { Me(s).personality = "Aggressive"; },
                {71},
                "Call",
                1200,
                nineHigh},
           });
}

// A king-high flush with the ace unseen: raised by the pot or by "TakeItHere", plus the call.
TEST_F(FlopVsRaiseStrongTest, Flush) {
  // The message expected while the king-high flush can still be beaten by one hidden card, the ace
  // of hearts.
  const std::vector<std::string> oneBetter{
      "Seat 3: I have a made Flush, which can only be beaten by 1 hidden cards out there "
      "(89121)."};
  // The message expected once the user holds Ah, which leaves no hidden card that beats the flush.
  const std::vector<std::string> nut{
      "Seat 3: I have a made Flush, which can only be beaten by 0 hidden cards out there "
      "(89121)."};
  // The raise of 5 costs 500 to call. A pot of 5000 gives odds above 2 and a raise of 5000 + 500,
  // while a pot of 900 gives 1.8 and a TakeItHere raise.
  const auto raiseInto = [](int32_t pot) {
    return Spot("Qh 8h 3h", nullptr, 5, [pot](Scenario& s) { s.pot = pot; });
  };
  // The hole cards Kh 4h on Qh 8h 3h make the king-high flush, and the default raise of 12 costs
  // the 1200 call seen on the call rows.
  RunCases([] { return BetAndRaise("Kh 4h", "Qh 8h 3h"); }, kProcedure,
           {
               {"a caller of the raise with the user in: all-in",
                [](Scenario& s) { Callers(s, 1); },
                {},
                "Raise",
                10000,
                oneBetter},
               // The pot of 5,000 and the call of 500.
               {"at pot odds above 2 the pot plus the call",
                raiseInto(5000),
                {},
                "Raise",
                5500,
                oneBetter},
               // 500 + 500 + 300% of 500, and the call of 500.
               {"at 1.8 take it here plus the call", raiseInto(900), {1}, "Raise", 3000, oneBetter},
               {"the nut flush within the gene raises at random",
                [](Scenario& s) { Me(s).cards = "Ah 4h"; },
                {50, 1},
                "Raise",
                2400,
                nut},
               {"Dead Money pushes within the gene",
                [](Scenario& s) { Me(s).personality = "Dead Money"; },
                {50},
                "Raise",
                10000,
                oneBetter},
               {"calls above 90",
                [](Scenario& s) { Me(s).personality = "Dead Money"; },
                {91},
                "Call",
                1200,
                oneBetter},
               {"raises at random at 90",
                [](Scenario& s) { Me(s).personality = "Dead Money"; },
                {90, 1},
                "Raise",
                2400,
                oneBetter},
           });
}

// Eights full of threes under the user's raise; he re-raised preflop (the third raise), so
// the ladder reads his preflop raise.
TEST_F(FlopVsRaiseStrongTest, FullHouse) {
  // Unlike Reraiser, this neither sets preflopRaises nor marks the user as the preflop raiser.
  // Rows built on it therefore skip the roll that Reraiser's rows draw first.
  const auto userRaise = [](int32_t raise) -> std::function<void(Scenario&)> {
    return [raise](Scenario& s) {
      RaiseOf(s, raise);
      UserRaises(s);
    };
  };
  // The hole cards 8s 8d on 8-3-3 make eights full of threes.
  const auto make = [] { return BetAndRaise("8s 8d", "8h 3c 3d"); };
  // The Reraiser rows draw a first roll (35 pushes, 36 goes on). At a raise of 14 a second roll
  // follows: 80 calls, while 81 raises with a size roll of 1.
  RunCases(
      make, kProcedure,
      {
          {"a raise of 12 on a low board: pushed on a roll of 35",
           Reraiser(12),
           {35},
           "Raise",
           10000},
          {"above it a small raise at a price is raised",
           Reraiser(12),
           {36, 1},
           "Raise",
           4200},  // 1200 + 1200 + 150% of 1200
          {"another seat's preflop raise draws no roll",
           [userRaise](Scenario& s) {
             // The user makes the flop raise, but no UserRaisedPreflop follows, so the third
             // preflop raise belongs to another seat.
             userRaise(12)(s);
             // Even with three preflop raises, the only roll drawn is the size roll of 1, which
             // gives the same 4200 as the row above.
             s.preflopRaises = 3;
           },
           {1},
           "Raise",
           4200},
          {"a raise of 14 is called on a roll of 80", Reraiser(14), {36, 80}, "Call", 1400},
          {"81 is raised", Reraiser(14), {36, 81, 1}, "Raise", 4900},
          {"the user out of the hand", UserFolded, {}, "Call", 1200},
          {"the user opened and called: a roll of 70 calls", UserOpens, {70}, "Call", 1200},
          {"71, his chips in this round: above 50 calls", UserOpens, {71, 51}, "Call", 1200},
          {"50 raises a small bluff", UserOpens, {71, 50, 1}, "Raise", 2900},
          {"the user has more in than behind",
           [](Scenario& s) { User(s).stack = 900; },
           {},
           "Raise",
           10000},
          {"an Aggressive seat pushes",
           [](Scenario& s) { Me(s).personality = "Aggressive"; },
           {},
           "Raise",
           10000},
          {"18 big blinds behind push", [](Scenario& s) { Me(s).stack = 1800; }, {}, "Raise", 1800},
          {"19 call another seat's raise",
           [](Scenario& s) { Me(s).stack = 1900; },
           {},
           "Call",
           1200},
          {"the user's raise of 24 is pushed", userRaise(24), {}, "Raise", 10000},
          // 2300 + 2300 + 150% of 2300 in whole big blinds.
          {"23 is raised", userRaise(23), {1}, "Raise", 8000},
      });
  // A straight flush calls the re-raiser's 14 only on a roll of 70 or less.
  RunCases([] { return BetAndRaise("9h 8h", "7h 6h 5h"); }, kProcedure,
           {
               {"a straight flush at 70", Reraiser(14), {36, 70}, "Call", 1400},
               {"at 71", Reraiser(14), {36, 71, 1}, "Raise", 4900},
           });
  // This builder keeps the default raise of 12 and pot, and changes only the personality, so the
  // rolls alone move these rows.
  const auto deadMoney = [] {
    Scenario s = BetAndRaise("8s 8d", "8h 3c 3d");
    Me(s).personality = "Dead Money";
    return s;
  };
  // A roll of 50 pushes, 66 calls and 65 raises 3700. With the user folded there is a call and no
  // roll at all.
  RunCases(deadMoney, kProcedure,
           {
               {"Dead Money calls with the user out", UserFolded, {}, "Call", 1200},
               {"pushes within the gene", nullptr, {50}, "Raise", 10000},
               {"calls above 65", nullptr, {66}, "Call", 1200},
               {"raises at 65", nullptr, {65, 1}, "Raise", 3700},
           });
}

// A raise sized as the raise word plus the whole pot is counted in 64 bits: with a pot near
// the largest chip count it still leaves as a raise of the stack.
TEST_F(FlopVsRaiseStrongTest, ARaisePlusAPotNearTheLimitIsCappedAtTheStack) {
  // K-9 on Q-J-T makes the king-high straight. A pot of 2,147,483,000 plus the raise amount passes
  // the 32-bit signed maximum of 2,147,483,647, yet the expected action is a raise of the whole
  // 10000 stack.
  RunCases([] { return BetAndRaise("Ks 9d", "Qh Jc Td"); }, kProcedure,
           {
               {"K-9 on Q-J-T, a pot of 2,147,483,000",
                [](Scenario& s) { s.pot = 2147483000; },
                {1},
                "Raise",
                10000,
                {"Seat 3: I have a MADE Straight at a rank of 13 on a board where the maximum "
                 "straight size is a rank of  14 (93010)."}},
           });
}

}  // namespace
}  // namespace velmora::vs_raise_test
