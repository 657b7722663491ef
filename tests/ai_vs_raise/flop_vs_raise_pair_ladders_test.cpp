// The flop facing a bet and a raise without a pair or with one pair: the ladders row by row.
// Five dealt in, so the short-handed plays stay out of the way; seat 5 bet, seat 4 raised
// unless the user does, and seat 3 has the raise to call. Each spot is played at the raises on
// both sides of its threshold. Raise sizes are scripted too: the roll after a decision's own
// rolls is the size drawn.
#include <cstdint>

#include "tests/ai_vs_raise/vs_raise_cases.h"

namespace velmora::vs_raise_test {
namespace {

// Name of the decision that every RunCases call in this file checks.
constexpr const char* kProcedure = "DecideFlopVsRaise";
// The default flop. Rows that pass a board to Spot replace it for that row only.
constexpr const char* kQueenHigh = "Qh 8c 3d";
constexpr const char* kHeartsFlop = "Qh 8h 3h";
// Expected notes for the flush-draw search when one or both hidden hearts are held. They are
// shared by every row on a hearts flop.
constexpr const char* kOneHiddenHeart =
    "Seat 3: I found booDoIHaveAGOODFlushDraw (one card hidden) with 1 better flush cards out "
    "there (same ID top of all logic sections).";
constexpr const char* kTwoHiddenHearts =
    "Seat 3: I found a 2-card hidden booDoIHaveAGOODFlushDraw.";

using FlopVsRaiseLadderTest = VsRaiseTest;

// Sets the pot directly, in the same hundredths of a big blind as raises: Pot(s, 4000) is 40 big
// blinds.
void Pot(Scenario& s, int32_t pot) {
  s.pot = pot;
}

void Outs(Scenario& s, int32_t outs) {
  // The write goes through Then, so it reaches udtSeats.at(3) after the evaluator has run. Setting
  // lngOuts earlier would not give NoPair its chosen outs on a hand that draws to nothing.
  Then(s, [outs] { udtSeats.at(3).lngOuts = outs; });
}

// The user made the raise and raises light; he has 8,000 behind, so the seat covers him.
void CoveredLightRaiser(Scenario& s) {
  // UserRaises runs first so that the user is the raiser whose stack and light-raising habit the
  // next two lines set. A stack of 8000 is below the seat's, which is what covered means.
  UserRaises(s);
  User(s).stack = 8000;
  LightRaisingUser(s);
}

// Kings under a queen: tolerance 20.
TEST_F(FlopVsRaiseLadderTest, Overpair) {
  // A pot of 40 big blinds against a raise just above the tolerance makes the price short enough
  // to lay kings down.
  const auto shortPrice = [](Scenario& s) { Pot(s, 4000); };
  const auto threeEntered = [](Scenario& s) { s.playersEntered = 3; };
  // Three preflop raises count as dangerous in the jacks rows, cutting the tolerance further as
  // the comment on those rows works out.
  const auto dangerousPreflop = [](Scenario& s) { s.preflopRaises = 3; };
  // Each row gives a label, a setup or a Spot, scripted rolls, the expected action, the expected
  // amount and optional expected notes. Spot takes a board, hole cards (nullptr keeps the
  // factory's), the raise in big blinds and an extra setup. A call's amount is the raise in
  // hundredths: Spot(..., 26) calls 2600.
  RunCases(
      [] { return BetAndRaise("Ks Kd", kQueenHigh); }, kProcedure,
      {
          // The king of hearts draws to the flush with one better card hidden: tolerance 26.
          {"a GOOD draw above the tolerance overrides it",
           Spot(kHeartsFlop, "Kh Kd", 27),
           {},
           "Raise",
           10000,
           {kOneHiddenHeart,
            "Seat 3: Tolerance OVERRIDE ... I Have big pocket Overpair, AND I have a GOOD "
            "Flush/Straight DRAW (34311), so I couldn't fold it to tolerance."}},
          {"within it the flushed board is called",
           Spot(kHeartsFlop, "Kh Kd", 26),
           {},
           "Call",
           2600,
           {kOneHiddenHeart}},
          {"above the tolerance at a short price",
           Spot(kQueenHigh, nullptr, 21, shortPrice),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (D7782)."}},
          {"20 at that price goes on and calls",
           Spot(kQueenHigh, nullptr, 20, shortPrice),
           {},
           "Call",
           2000},
          {"aces three above the top card are safe",
           Spot("Jh 8c 3d", "As Ad", 21, shortPrice),
           {},
           "Call",
           2100},
          // Jacks under a ten: 20 less 3 and 2 for the second player in, 15.
          {"dangerous preflop raises and a raise above 18",
           Spot("Th 8c 3d", "Js Jd", 19, dangerousPreflop),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down an overpair with a dangerous board and dangerous preflop raises "
            "(PR:4444)."}},
          {"18 with them is called",
           Spot("Th 8c 3d", "Js Jd", 18, dangerousPreflop),
           {},
           "Call",
           1800},
          // Three entered: the tolerance falls to 13 and the row's limit is 11 + 5.
          {"three in the pot and a raise above the pair plus the gene's tenth",
           Spot("Th 8c 3d", "Js Jd", 17, threeEntered),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0101)."}},
          {"16 is called", Spot("Th 8c 3d", "Js Jd", 16, threeEntered), {}, "Call", 1600},
          // Round(4.5) is 4, a half going to the even neighbour.
          {"a gene of 45 folds 16",
           Spot("Th 8c 3d", "Js Jd", 16,
                [threeEntered](Scenario& s) {
                  threeEntered(s);
                  // A gene of 45 gives a tenth of 4.5, which rounds to 4. The limit falls from 11
                  // + 5 = 16 to 15, so the same raise of 16 that was called above is now folded.
                  Me(s).gene = 45;
                }),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0101)."}},
          // Queens on T-T-3 are rated a pair of queens.
          {"a pair of tens on the board, four in the hand, above 18",
           Spot("Th Tc 3d", "Qs Qd", 19),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z5433)."}},
          {"18 there is called", Spot("Th Tc 3d", "Qs Qd", 18), {}, "Call", 1800},
          {"tens to a raise above 18",
           Spot("9h 7c 2d", "Ts Td", 19),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down a small overpair to a raise, worried about a higher overpair "
            "(98769)."}},
          {"jacks at 19 pass that row and call", Spot("Th 7c 2d", "Js Jd", 19), {}, "Call", 1900},
          {"the user's raise into a GOOD draw, the roll within the gene",
           Spot(kHeartsFlop, "Kh Kd", 10, CoveredLightRaiser),
           {50},
           "Raise",
           10000,
           {kOneHiddenHeart,
            "Seat 3: Big reraise into human raiser with an overpair and a GOOD draw, but would "
            "like to win it here (12322)."}},
          {"above the gene a Tough seat calls",
           Spot(kHeartsFlop, "Kh Kd", 10, CoveredLightRaiser),
           {51},
           "Call",
           1000,
           {kOneHiddenHeart}},
          {"an Aggressive seat pushes",
           Spot(kHeartsFlop, "Kh Kd", 10,
                [](Scenario& s) {
                  CoveredLightRaiser(s);
                  // The personality is set after CoveredLightRaiser. A roll of 51, which makes the
                  // Tough seat call, makes the Aggressive seat push with its own note.
                  Me(s).personality = "Aggressive";
                }),
           {51},
           "Raise",
           10000,
           {kOneHiddenHeart,
            "Seat 3: Aggro player making reraise into human raiser with an overpair and a GOOD "
            "draw (21352)."}},
          // Tens on a three-flush without a heart: tolerance 14.
          {"tens on an uncovered three-flush above 16",
           Spot("9h 7h 2h", "Ts Td", 17),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down a small overpair to a raise, worried about flushed board "
            "(88233)."}},
          {"16 draws its roll and calls", Spot("9h 7h 2h", "Ts Td", 16), {1}, "Call", 1600},
          {"a hyper-aggressive user's 16 is raised within the gene",
           Spot("9h 7h 2h", "Ts Td", 16,
                [](Scenario& s) {
                  // UserRaises first, then the two user traits, then Skill(s, 2). Rolls of 50 and
                  // 1 reach the raise, and 4400 is the small-bluff size worked out in the trailing
                  // comment.
                  UserRaises(s);
                  HyperAggressiveUser(s);
                  LightRaisingUser(s);
                  Skill(s, 2);
                }),
           {50, 1},
           "Raise",
           4400},  // Small bluff: 1600 + 1600 + 75% of 1600 in whole big blinds
          {"queens below the pair plus an eighth of the gene: a small bluff",
           Spot("Jh 8c 3d", "Qs Qd", 17),
           {1, 1},
           "Raise",
           4600},
          {"at 18 they call", Spot("Jh 8c 3d", "Qs Qd", 18), {}, "Call", 1800},
          {"the user never raises light: kings call him",
           [](Scenario& s) { UserRaises(s); },
           {},
           "Call",
           1200},
          {"he does: a third of the gene reaches the roll",
           [](Scenario& s) {
             // Kings against a light-raising user. Rolls of 16 and 17 bracket a third of the gene,
             // so 16 raises, drawing a further roll, and 17 calls.
             UserRaises(s);
             LightRaisingUser(s);
           },
           {16, 1},
           "Raise",
           2900},
          {"and above it they call",
           [](Scenario& s) {
             UserRaises(s);
             LightRaisingUser(s);
           },
           {17},
           "Call",
           1200},
      });
}

TEST_F(FlopVsRaiseLadderTest, DeadMoneyOverpair) {
  // The Dead Money personality is set on the factory scenario, so every row below inherits it.
  const auto make = [] {
    Scenario s = BetAndRaise("Ks Kd", kQueenHigh);
    Me(s).personality = "Dead Money";
    return s;
  };
  // The kings rows split on the gene roll at 50 and 51, then on a second roll at 70 and 71. The
  // last two rows show that far above the tolerance, tens fold while jacks push.
  RunCases(make, kProcedure,
           {
               {"kings push within the gene", nullptr, {50}, "Raise", 10000},
               {"above it and above 70 they call", nullptr, {51, 71}, "Call", 1200},
               {"at 70 a random raise", nullptr, {51, 70, 1}, "Raise", 2400},
               // Tens under a nine: tolerance 14, and 10 + 14 is below 25.
               {"tens far above the tolerance fold", Spot("9h 7c 2d", "Ts Td", 25), {1}, "Fold", 0},
               {"jacks far above it push", Spot("Th 7c 2d", "Js Jd", 27), {1}, "Raise", 10000},
           });
}

// No pair: the tolerance is 8 plus half the outs, a half going to the even neighbour. The
// outs are set after the evaluator ran, on an ace-five that draws to nothing.
TEST_F(FlopVsRaiseLadderTest, NoPair) {
  // King-high flop for NoPair. The ace-five in the factory has neither pair nor draw, so only the
  // scripted outs matter.
  constexpr const char* kKingHigh = "Kh 8c 3d";
  // Pairs outs with a pot so that each row fixes its price. 5640 / 1200 = 4.7 calls and 5627 /
  // 1200 ≈ 4.69 folds. 6110 / 1300 = 4.7 keeps both raise-13 rows at that price, so only the
  // outs-based tolerance separates them.
  const auto outsAndPot = [](int32_t outs, int32_t pot) {
    return [outs, pot](Scenario& s) {
      Outs(s, outs);
      Pot(s, pot);
    };
  };
  // Dead Money is the personality whose pot-odds rule these NoPair rows pin down.
  const auto make = [] {
    Scenario s = BetAndRaise("As 5d", kKingHigh);
    Me(s).personality = "Dead Money";
    return s;
  };
  RunCases(
      make, kProcedure,
      {
          {"Dead Money with 9 outs at pot odds of 4.7 (47 / 10)",
           Spot(kKingHigh, nullptr, 12, outsAndPot(9, 5640)),
           {},
           "Call",
           1200},
          {"at 4.69 it folds", Spot(kKingHigh, nullptr, 12, outsAndPot(9, 5627)), {}, "Fold", 0},
          {"9 outs: Round(4.5) = 4, so a raise of 13 is above the tolerance",
           Spot(kKingHigh, nullptr, 13, outsAndPot(9, 6110)),
           {},
           "Fold",
           0},
          {"11 outs: Round(5.5) = 6, and 13 is called",
           Spot(kKingHigh, nullptr, 13, outsAndPot(11, 6110)),
           {},
           "Call",
           1300},
      });
  // A Tough seat heads-up against the user's raise pushes a decent draw only with most of its
  // chips in or five big blinds behind.
  const auto userHeadsUp = [] {
    // Builds the heads-up spot: the user raises, seats[4] is folded out, and nine outs are queued
    // through Outs.
    Scenario s = BetAndRaise("As 5d", kKingHigh);
    UserRaises(s);
    s.seats[4].folded = true;
    Outs(s, 9);
    return s;
  };
  // The stacks 500 and 600 bracket five big blinds behind. At 500 the seat calls for its whole
  // stack with the pot-committed note, and at 600 it folds.
  RunCases(userHeadsUp, kProcedure,
           {
               {"five big blinds behind",
                [](Scenario& s) { Me(s).stack = 500; },
                {},
                "Call",
                500,
                {"Seat 3: The vast majority of my chips were already in the middle, so we're "
                 "pushing all-in on any decent draw (PC786)."}},
               {"six fold", [](Scenario& s) { Me(s).stack = 600; }, {}, "Fold", 0},
           });
}

// Queens with an ace kicker: tolerance 14 + 2 + 4 = 20.
TEST_F(FlopVsRaiseLadderTest, TopPair) {
  // The user's raise against a four kicker at a given hand count. At 25 hands the row expects the
  // Z0053 note; at 26 it folds and the row lists no notes.
  const auto tightUser = [](int32_t handsDealt) {
    return Spot(kQueenHigh, "Qs 4d", 10, [handsDealt](Scenario& s) {
      UserRaises(s);
      s.event.handsDealt = handsDealt;
    });
  };
  // 21 big blinds is just above the tolerance of 20 with a pot of 40. No preflop raise brings the
  // overbet fold, and one preflop raise makes it a call.
  const auto shortPrice = [](int32_t preflopRaises) {
    return Spot(kQueenHigh, nullptr, 21, [preflopRaises](Scenario& s) {
      Pot(s, 4000);
      s.preflopRaises = preflopRaises;
    });
  };
  // The user raises 13, above the tolerance of 12.5 for a ten kicker. Only the game type changes:
  // the cash game folds with Z0052 and the tournament calls.
  const auto tenKicker = [](const char* gameType) {
    return Spot(kQueenHigh, "Qs Td", 13, [gameType](Scenario& s) {
      UserRaises(s);
      s.event.gameType = gameType;
    });
  };
  // One caller of the raise lowers the limit to 10.5, so 11 folds with Z0054 and 10 calls.
  const auto seat4Caller = [](Scenario& s) { Callers(s, 1); };
  const auto userRaisesLight = [](Scenario& s) { LightRaisingUser(s); };
  // Both notes are used in several rows, so each is kept once here.
  const std::string overbet = "Seat 3: Overbet protection: I'm folding Top Pair (D7897).";
  const std::string z0053 = "Seat 3: Laying down big hand (Z0053).";
  RunCases(
      [] { return BetAndRaise("Qs Ad", kQueenHigh); }, kProcedure,
      {
          {"both hearts hidden above the tolerance of 24: the override",
           Spot("Qc 8h 3h", "Qh Ah", 25),
           {},
           "Raise",
           10000,
           {kTwoHiddenHearts,
            "Seat 3: Tolerance OVERRIDE ... I Have big top pair (at least 10 high), a kicker of "
            "A/K, AND I have a GOOD Flush/Straight DRAW (C4556), so I couldn't fold it to "
            "tolerance."}},
          {"24 is called", Spot("Qc 8h 3h", "Qh Ah", 24), {}, "Call", 2400, {kTwoHiddenHearts}},
          {"a tight user's raise against a bad kicker after 26 hands",
           tightUser(26),
           {},
           "Fold",
           0},
          {"after 25 hands the four kicker is laid down", tightUser(25), {}, "Fold", 0, {z0053}},
          {"a nine kicker and a raise above 14.5",
           Spot(kQueenHigh, "Qs 9d", 15),
           {},
           "Fold",
           0,
           {z0053}},
          {"14 is called", Spot(kQueenHigh, "Qs 9d", 14), {}, "Call", 1400},
          {"above the tolerance at a short price after a limped preflop",
           shortPrice(0),
           {},
           "Fold",
           0,
           {overbet}},
          {"after a preflop raise the spot is safe", shortPrice(1), {}, "Call", 2100},
          {"tens to a raise above 12.5",
           Spot("Th 8c 3d", "Ts Ad", 13),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down a small top pair to a raise, worried about a higher overpair "
            "(98769)."}},
          {"12 is called", Spot("Th 8c 3d", "Ts Ad", 12), {}, "Call", 1200},
          {"the user's raise into a GOOD draw: an Aggressive seat pushes",
           Spot("Qc 8h 3h", "Qh Ah", 10,
                [](Scenario& s) {
                  Me(s).personality = "Aggressive";
                  UserRaises(s);
                  LightRaisingUser(s);
                }),
           {51},
           "Raise",
           10000,
           {kTwoHiddenHearts,
            "Seat 3: Aggro player making reraise into human raiser with an overpair and a GOOD "
            "draw (21352)."}},
          {"a jack kicker above 24", Spot(kQueenHigh, "Qs Jd", 25), {}, "Fold", 0, {overbet}},
          {"an ace kicker on a dry board is safe there",
           Spot(kQueenHigh, nullptr, 25),
           {},
           "Call",
           2500},
          {"a cash game: the user's raise above 12.5 against a ten kicker",
           tenKicker("Cash Game"),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0052)."}},
          {"the same in a tournament is called", tenKicker("Tournament"), {}, "Call", 1300},
          {"a caller of the raise and a raise above 10.5",
           Spot(kQueenHigh, nullptr, 11, seat4Caller),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0054)."}},
          {"10 with a caller is called",
           Spot(kQueenHigh, nullptr, 10, seat4Caller),
           {},
           "Call",
           1000},
          // K-Q on K-T-T is rated a pair of kings with a queen kicker.
          {"a pair of tens on the board and a raise above the pair",
           Spot("Kh Tc Td", "Ks Qd", 14),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z5433)."}},
          {"13 there is called", Spot("Kh Tc Td", "Ks Qd", 13), {}, "Call", 1300},
          {"an uncovered three-flush",
           Spot(kHeartsFlop, nullptr, 10),
           {50},
           "Fold",
           0,
           {"Seat 3: Making a tough laydown here with top pair due to volatile conditions "
            "(32552)."}},
          // Q-J-T without the open-ended draw: a quarter of the gene against the roll.
          {"a high run of three, the user raising light: a midsize bluff",
           Spot("Qh Jc Td", nullptr, 10, userRaisesLight),
           {12, 1},
           "Raise",
           3000},
          {"the roll above a quarter of the gene calls",
           Spot("Qh Jc Td", nullptr, 10, userRaisesLight),
           {13},
           "Call",
           1000},
          {"aces with a king kicker: a fifth of the gene teases",
           Spot("Ah 8c 3d", "As Kd", 10),
           {10, 1},
           "Raise",
           2000},
          {"above it they call", Spot("Ah 8c 3d", "As Kd", 10), {11}, "Call", 1000},
      });
}

TEST_F(FlopVsRaiseLadderTest, DeadMoneyTopPair) {
  const auto make = [] {
    Scenario s = BetAndRaise("Qs Ad", kQueenHigh);
    Me(s).personality = "Dead Money";
    return s;
  };
  // A raise of 33 at a pot of 40 big blinds. With no preflop raise the row folds with no expected
  // note; after one preflop raise it calls 3300.
  const auto farAbove = [](int32_t preflopRaises) {
    return Spot(kQueenHigh, nullptr, 33, [preflopRaises](Scenario& s) {
      Pot(s, 4000);
      s.preflopRaises = preflopRaises;
    });
  };
  // Kings over the flop: a pot of 40 big blinds or less keeps the early push out.
  const auto kings = Spot("Kh 8c 3d", "Ks Ad", 10, [](Scenario& s) { Pot(s, 3900); });
  RunCases(
      make, kProcedure,
      {
          {"far above the tolerance at a short price after a limped preflop",
           farAbove(0),
           {},
           "Fold",
           0},
          {"after a preflop raise the spot is safe", farAbove(1), {}, "Call", 3300},
          {"an uncovered three-flush is called", Spot(kHeartsFlop, nullptr, 10), {}, "Call", 1000},
          {"kings with an ace kicker raise small within the gene",
           kings,
           {50, 100},
           "Raise",
           2400},  // Small: 1000 + 1000 + 49% of 1000 in whole big blinds
          {"and call above it", kings, {51}, "Call", 1000},
      });
}

// Jacks under a queen (tolerance 9) against the user's raise of 2 into a pot of 1,500; the
// user raises light, so a roll of 83 or less keeps the hand (5 x 100 >= roll x 6).
TEST_F(FlopVsRaiseLadderTest, BelowTopPair) {
  // Jacks facing the user's light raise of 2 into a pot of 1500. The price is 1500 / 200 = 7.5
  // here, and 1500 / 300 = 5 in the last row's raise of 3.
  const auto make = [] {
    Scenario s = BetAndRaise("Js Jd", kQueenHigh);
    RaiseOf(s, 2);
    UserRaises(s);
    LightRaisingUser(s);
    s.pot = 1500;
    return s;
  };
  // The user's raise of `raise` into a pot of 5,000.
  const auto userRaise = [](const char* board, const char* cards, int32_t raise,
                            std::function<void(Scenario&)> more = nullptr) {
    return Spot(board, cards, raise, [more](Scenario& s) {
      UserRaises(s);
      Pot(s, 5000);
      if (more) more(s);
    });
  };
  // J-9 of hearts on Q-9-3 with two hearts: a pair of nines and both hearts hidden.
  const auto nineWithHearts = [userRaise](int32_t userStack) {
    return userRaise("Qh 9c 3h", "Jh 9h", 10, [userStack](Scenario& s) {
      User(s).stack = userStack;
      s.human.lngHumanFlopRaisesNoPair = 1;
    });
  };
  // Bottom eights with the jack to fill Q-T-9-8: a gutshot.
  const auto gutshot = userRaise("Qh Tc 8c", "9s 8d", 10, [](Scenario& s) {
    HyperAggressiveUser(s);
    s.human.lngHumanFlopRaisesNoPair = 1;
  });
  // Queens under a king on K-8-8 are rated a pair of queens: tolerance 10.
  const auto queensUnderAKing = [userRaise](int32_t raise) {
    return userRaise("Kh 8c 8d", "Qs Qd", raise);
  };
  // Swaps in tens and sets how many flop raises without a pair the user has made: 0 folds and 1
  // calls.
  const auto tens = [](int32_t flopRaisesWithoutAPair) {
    return [flopRaisesWithoutAPair](Scenario& s) {
      Me(s).cards = "Ts Td";
      s.human.lngHumanFlopRaisesNoPair = flopRaisesWithoutAPair;
    };
  };
  RunCases(
      make, kProcedure,
      {
          {"the roll above his light raises", nullptr, {84}, "Fold", 0},
          {"at 83 a raise of 2 is called", nullptr, {83}, "Call", 200},
          {"the user's seat personality plays it as Tough",
           [](Scenario& s) { Me(s).personality = "Human Player (you)"; },
           {83},
           "Call",
           200},
          {"tens when he never raised a flop without a pair", tens(0), {1}, "Fold", 0},
          {"tens when he did", tens(1), {1}, "Call", 200},
          {"four in the hand", [](Scenario& s) { Raiser(s).folded = false; }, {1}, "Fold", 0},
          {"a GOOD draw covering the user: the semi-bluff",
           nineWithHearts(8000),
           {1},
           "Raise",
           10000,
           {kTwoHiddenHearts,
            "Seat 3: Semi-bluff reraise into human on a GOOD draw with a piece of the board "
            "(95107)."}},
          {"not covering him: the smooth call at pot odds of 4",
           nineWithHearts(9100),
           {1},
           "Call",
           1000,
           {kTwoHiddenHearts,
            "Seat 3: Smooth calling human on a GOOD draw with a piece of the board (61114)."}},
          {"a gutshot against a hyper-aggressive user: both rolls reached",
           gutshot,
           {1, 50, 50, 1},
           "Raise",
           2700,  // Small bluff: 1000 + 1000 + 75% of 1000
           {"Seat 3: Semi-bluff reraise into human raiser based on his trick frequency, and we "
            "have both a piece of the board and a gutshot draw (67100)."}},
          {"the second roll above the gene: bottom pair folds", gutshot, {1, 50, 51}, "Fold", 0},
          {"above the tolerance on a paired board", queensUnderAKing(11), {1}, "Fold", 0},
          {"within it, his many light raises: the gene's roll calls",
           queensUnderAKing(10),
           {1, 50},
           "Call",
           1000},
          {"the roll above the gene folds", queensUnderAKing(10), {1, 51}, "Fold", 0},
          {"in a cash game",
           userRaise("Kh 8c 8d", "Qs Qd", 10, [](Scenario& s) { s.event.gameType = "Cash Game"; }),
           {1},
           "Fold",
           0},
          {"a raise of 3 at pot odds of 5",
           Spot(kQueenHigh, nullptr, 3, [](Scenario& s) { UserRaises(s); }),
           {1},
           "Fold",
           0},
      });
}

TEST_F(FlopVsRaiseLadderTest, DeadMoneyBelowTopPair) {
  // Dead Money jacks on the queen-high flop. Raises of 10 and 11 bracket its limit, and that limit
  // applies only to raises from seats other than the user.
  const auto make = [] {
    Scenario s = BetAndRaise("Js Jd", kQueenHigh);
    Me(s).personality = "Dead Money";
    return s;
  };
  RunCases(make, kProcedure,
           {
               {"jacks call a raise of 10", nullptr, {}, "Call", 1200},
               {"11 from another seat is folded", Spot(kQueenHigh, nullptr, 11), {}, "Fold", 0},
               {"11 from the user is called",
                Spot(kQueenHigh, nullptr, 11, [](Scenario& s) { UserRaises(s); }),
                {},
                "Call",
                1100},
               {"tens fold", [](Scenario& s) { Me(s).cards = "Ts Td"; }, {}, "Fold", 0},
           });
}

}  // namespace
}  // namespace velmora::vs_raise_test
