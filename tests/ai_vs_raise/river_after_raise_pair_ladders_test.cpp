// The river after the seat's own bet was raised: the overpair, top pair and lower pair ladders
// row by row, with the thresholds that move a hand from one row to the next. Five dealt in, so
// the short-handed plays stay out of the way; the raise is seat 4's unless the user makes it.
// Each spot is set up once and played at the raises on both sides of its threshold.
#include <cstdint>
#include <string>

#include "tests/ai_vs_raise/vs_raise_cases.h"

namespace velmora::vs_raise_test {
namespace {

// Every case runs this procedure on a scenario from OwnBetRaised, where the seat bet and seat 4
// raised 10 big blinds (1000 chips) unless a change moves the raise.
constexpr const char* kProcedure = "DecideRiverAfterBetRaised";
// Queen-high rainbow river with no pair, no three of a suit and no four to a straight. It is the
// base board for most ladders.
constexpr const char* kDryBoard = "Qh 9c 6d 3s 2h";
// Three hearts: the board for the three-flush rows.
constexpr const char* kThreeFlush = "Qh 9h 6d 3h 2c";
// K-Q-J-T: an open four the pairs call a dangerous board.
constexpr const char* kOpenFour = "Kh Qc Jd Ts 3h";

using Change = std::function<void(Scenario&)>;
using RiverAfterRaiseLadderTest = VsRaiseTest;

// The seat's cards on another board.
void Holding(Scenario& s, const char* board, const char* cards) {
  s.board = board;
  Me(s).cards = cards;
}

// dblFirstBetPotRatio sits in the global udtHand, so it is set through Then like the other
// hand-state fields.
void FirstBetShare(Scenario& s, double share) {
  Then(s, [share] { udtHand.dblFirstBetPotRatio = share; });
}

// Kings under a queen (tolerance 20), seat 4's raise of 10 with the user still in.
TEST_F(RiverAfterRaiseLadderTest, Overpair) {
  // After two postflop raises the overpair's limit is 18.5 big blinds. 19 folds with the
  // dangerous-conditions line, and 18 is called for 1800.
  const auto twoRaises = [](int32_t raise) -> Change {
    return [raise](Scenario& s) {
      s.postflopRaises = 2;
      RaiseOf(s, raise);
      TurnChecked(s);
    };
  };
  // Heads-up, the size of the own first bet decides: more than 0.65 of the pot.
  const auto twoRaisesHeadsUp = [twoRaises](double firstBet) -> Change {
    // On its own the raise of 19 would fold on the two-raise row. With the user folded, the first
    // bet's share of the pot decides instead: 0.66 folds and 0.65 calls the 1900.
    return [twoRaises, firstBet](Scenario& s) {
      twoRaises(19)(s);
      UserFolded(s);
      FirstBetShare(s, firstBet);
    };
  };
  const auto bigFlopBet = [](int32_t raise) -> Change {
    return [raise](Scenario& s) {
      // A flop bet of 2000 and no turn bet set up the big-bet row. 21 folds with OA:8812, and 20
      // is called.
      OwnBets(s, 2000, 0);
      RaiseOf(s, raise);
      TurnChecked(s);
    };
  };
  // Pocket kings on J-J-6-6 are rated a pair of kings; a raise above 8.5 would meet the
  // dangerous-board row first.
  const auto twoPairBoard = [](bool headsUp) -> Change {
    // With the user folded, the raise of 8 is called for 800. With him still in, three are in the
    // hand, and the overpair folds to the paired board.
    return [headsUp](Scenario& s) {
      s.board = "Jh Jc 6d 6s 2h";
      RaiseOf(s, 8);
      TurnChecked(s);
      if (headsUp) UserFolded(s);
    };
  };
  const auto nines = [](int32_t raise) -> Change {
    return [raise](Scenario& s) {
      // Nines over an eight-high board are still an overpair. A raise above 18 folds them, worried
      // about a bigger pair; 18 is called.
      Holding(s, "8h 7c 4d 3s 2h", "9s 9d");
      RaiseOf(s, raise);
      TurnChecked(s);
    };
  };
  const auto smoothCaller = [](const char* board, int32_t raise) -> Change {
    // The user raised and called twice, which marks him as a smooth caller. On the three-flush 17
    // folds and 16 is called, while the dry board lets even 17 through.
    return [board, raise](Scenario& s) {
      s.board = board;
      RaiseOf(s, raise);
      UserRaises(s);
      UserCalls(s, 2);
      TurnChecked(s);
    };
  };
  const auto userSecondRaise = [](bool raisesLight) -> Change {
    // The user's raise of 21 is just above the kings' tolerance of 20. After two postflop raises
    // it is folded to when he never raises light, and called when he does.
    return [raisesLight](Scenario& s) {
      s.postflopRaises = 2;
      RaiseOf(s, 21);
      UserRaises(s);
      if (raisesLight) LightRaisingUser(s);
      TurnChecked(s);
    };
  };
  // Kings on T-T-6-3-2 are rated a pair of kings.
  const auto tensOnBoard = [](int32_t raise, int32_t skill) -> Change {
    // Pot 7000 with the user raising. At 33 a skill of 3 is called and a skill of 0 is laid down,
    // while 32 is called even against skill 0, so skill only matters above 32.
    return [raise, skill](Scenario& s) {
      s.board = "Th Tc 6d 3s 2h";
      RaiseOf(s, raise);
      s.pot = 7000;
      UserRaises(s);
      Skill(s, skill);
    };
  };
  const auto acesOnAFlushDraw = [](int32_t raise) -> Change {
    // Aces on a jack-high three-flush, pot 6000, with no street checked. 25 folds with Z0034 and
    // 24 is called.
    return [raise](Scenario& s) {
      Holding(s, "Jh 9h 6d 3h 2c", "As Ad");
      RaiseOf(s, raise);
      s.pot = 6000;
    };
  };
  // One caller of the raise after a checked turn. Kings still call the base 1000.
  const auto seat4Caller = [](Scenario& s) {
    Callers(s, 1);
    TurnChecked(s);
  };
  // Jacks under a ten lose 3 and 2 per caller: a tolerance of 15.
  const auto jacksWithACaller = [](Scenario& s) {
    // Even the base raise of 10 with one caller folds the jacks with Z0221.
    Holding(s, "Th 9c 6d 3s 2h", "Js Jd");
    Callers(s, 1);
  };
  // Four hearts on the river fold kings even after a checked turn; no log line is expected.
  const auto fourFlush = [](Scenario& s) {
    s.board = "Qh 9h 6h 3h 2c";
    TurnChecked(s);
  };
  // Shared by the two-raise fold and the heads-up first-bet fold.
  const std::string dangerous = "Seat 3: Laying down big hand to dangerous conditions (AI:9878).";
  // Kings on the dry board at the base raise of 10. With no street checked they fold; once the
  // turn was checked they call. Each later row changes one condition from those two.
  RunCases(
      [] { return OwnBetRaised("Ks Kd", kDryBoard); }, kProcedure,
      {
          {"passes the ladder after a checked turn", TurnChecked, {}, "Call", 1000},
          {"no street checked and a small gap",
           nullptr,
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand to dangerous conditions (AI:9878)."}},
          {"a raise above the tolerance at a short price",
           [](Scenario& s) { RaiseOf(s, 30); },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (F7782)."}},
          {"a big gap on a quiet board is spared",
           [](Scenario& s) {
             // Aces under a ten face the same 30 big blinds and call the 3000 where kings under a
             // queen folded.
             RaiseOf(s, 30);
             s.board = "Th 9c 6d 3s 2h";
             Me(s).cards = "As Ad";
           },
           {},
           "Call",
           3000},
          {"dangerous preflop raises under queens",
           [](Scenario& s) {
             // Jacks over a ten with three preflop raises and a raise of 20 take the PR:4444
             // lay-down.
             RaiseOf(s, 20);
             s.board = "Th 9c 6d 3s 2h";
             Me(s).cards = "Js Jd";
             s.preflopRaises = 3;
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down an overpair with a dangerous board and dangerous preflop raises "
            "(PR:4444)."}},
          {"three postflop raises",
           [](Scenario& s) {
             // Aces with a wide gap still fold at 25 once there are three postflop raises.
             RaiseOf(s, 25);
             s.board = "Th 9c 6d 3s 2h";
             Me(s).cards = "As Ad";
             s.postflopRaises = 3;
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down an Overpair due to too much action (3 or more postflop raises) "
            "... somethign is not right (70045)."}},
          {"an open board: the stabbing user's raise is called",
           [](Scenario& s) {
             // 9-8-7-6 is four to a straight. The overpair calls the user's raise only when the
             // user has a stabbing record.
             s.board = "9h 8c 7d 6s 2h";
             UserRaises(s);
             StabbingUser(s);
             TurnChecked(s);
           },
           {},
           "Call",
           1000,
           {"Seat 3: Making a human call into very dangerous board with an overpair due to human "
            "traits (HT111)."}},
          {"an open board: a user who does not stab",
           [](Scenario& s) {
             // Same open board and the user's raise, but no stabbing record: fold with Z0320.
             s.board = "9h 8c 7d 6s 2h";
             UserRaises(s);
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0320)."}},
          {"an open board with three in the hand",
           [](Scenario& s) {
             // No user raise here, so the user is only one of three in the hand, and the fold logs
             // Z3320 instead.
             s.board = "9h 8c 7d 6s 2h";
             TurnChecked(s);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z3320)."}},
          {"over-action: more than 50 big blinds in and a raise above 28",
           [](Scenario& s) {
             // Earlier bets of 4600 and a raise of 29 into a pot of 8000 trip over-action
             // protection, even for aces over a ten.
             RaiseOf(s, 29);
             s.pot = 8000;
             s.board = "Th 9c 6d 3s 2h";
             Me(s).cards = "As Ad";
             Me(s).earlierBets = 4600;
           },
           {},
           "Fold",
           0,
           {"Seat 3: Over-Action Protection, now facing another bet (OA:1334)."}},
          {"Dead Money queens or better above the tolerance go all-in",
           [](Scenario& s) {
             // Dead Money kings facing 30 big blinds push all-in heads-up instead of folding at
             // the short price.
             Me(s).personality = "Dead Money";
             RaiseOf(s, 30);
             s.pot = 3900;  // below 40 big blinds: no early push
             UserFolded(s);
           },
           {},
           "Raise",
           10000},
          {"two postflop raises above 18.5 with a small gap",
           twoRaises(19),
           {},
           "Fold",
           0,
           {dangerous}},
          {"18 after two raises is called", twoRaises(18), {}, "Call", 1800},
          {"heads-up after a first bet of 0.66 of the pot",
           twoRaisesHeadsUp(0.66),
           {},
           "Fold",
           0,
           {dangerous}},
          {"0.65 is called", twoRaisesHeadsUp(0.65), {}, "Call", 1900},
          {"big bets on the flop and a raise above 20",
           bigFlopBet(21),
           {},
           "Fold",
           0,
           {"Seat 3: Big Bet Action Protection, my bet is now being raised after big action on "
            "flop (OA:8812)."}},
          {"a raise of 20 after them is called", bigFlopBet(20), {}, "Call", 2000},
          {"a four-flush board", fourFlush, {}, "Fold", 0},
          {"jacks with a caller of the raise",
           jacksWithACaller,
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0221)."}},
          {"kings with a caller go on", seat4Caller, {}, "Call", 1000},
          {"a two-pair board of jacks with three in the hand",
           twoPairBoard(false),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down an Overpair to the two-pair on board.(37745)."}},
          {"heads-up it is called", twoPairBoard(true), {}, "Call", 800},
          {"nines to a raise above 18",
           nines(19),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down a small overpair to a large bet, worried about a higher "
            "overpair (94443)."}},
          {"18 is called", nines(18), {}, "Call", 1800},
          {"a smooth-calling user's raise above 16.5 on a three-flush",
           smoothCaller(kThreeFlush, 17),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand to smooth calling human (Z0033)."}},
          {"16 from him is called", smoothCaller(kThreeFlush, 16), {}, "Call", 1600},
          {"a dry board spares his 17", smoothCaller(kDryBoard, 17), {}, "Call", 1700},
          {"the user's second raise above the tolerance when he never raises light",
           userSecondRaise(false),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down low Overpair due to the human's large raise, and because he "
            "rarely raises without a hand (21245)."}},
          {"a user who raises light is called", userSecondRaise(true), {}, "Call", 2100},
          {"a pair of tens on the board: an advanced user's raise above 32 is called",
           tensOnBoard(33, 3),
           {},
           "Call",
           3300,
           {"Seat 3:  Calling human with an overpair, worried about a high set on board "
            "(88878)."}},
          {"a less skilled user's is laid down",
           tensOnBoard(33, 0),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down an overpair, worried about a high set on board (88878)."}},
          {"32 is called", tensOnBoard(32, 0), {}, "Call", 3200},
          {"aces on a three-flush above 24 with no street checked",
           acesOnAFlushDraw(25),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0034)."}},
          {"24 is called", acesOnAFlushDraw(24), {}, "Call", 2400},
      });
}

// A "Dead Money" overpair; the pot stays under 40 big blinds so the early push is out.
TEST_F(RiverAfterRaiseLadderTest, DeadMoneyOverpair) {
  const auto make = [] {
    // Dead Money kings over a jack-high board. The pot is 3900, under 40 big blinds, so no case
    // reaches the early push.
    Scenario s = OwnBetRaised("Ks Kd", "Jh 9c 6d 3s 2h");
    Me(s).personality = "Dead Money";
    s.pot = 3900;
    return s;
  };
  const auto atAnotherTable = [](const char* cards) -> Change {
    // Away from the user's table, a raise of 31 is far above either pair's tolerance. Queens fold
    // while kings push for 10000.
    return [cards](Scenario& s) {
      s.table = 2;
      Me(s).cards = cards;
      RaiseOf(s, 31);
    };
  };
  // On 9-8-7-6, Dead Money kings fold with the user out, and with him in they call the base 1000.
  const auto openBoard = [](Scenario& s) { s.board = "9h 8c 7d 6s 2h"; };
  RunCases(make, kProcedure,
           {
               // Where the rules and the prose of the edge cases differ, the rules govern:
               // queens above their tolerance (12 + 18 < 31) at a short price fold away from
               // the user's table, whatever the edge cases say of queens.
               {"queens far above the tolerance at another table",
                atAnotherTable("Qs Qd"),
                {},
                "Fold",
                0},
               {"kings there go all-in", atAnotherTable("Ks Kd"), {}, "Raise", 10000},
               {"an open board with the user out",
                [openBoard](Scenario& s) {
                  openBoard(s);
                  UserFolded(s);
                },
                {},
                "Fold",
                0},
               {"an open board with the user in, a raise within the tolerance",
                openBoard,
                {},
                "Call",
                1000},
           });
}

// Queens with an ace kicker on a dry board (tolerance 14 + 2 + 4 = 20) after a checked turn.
TEST_F(RiverAfterRaiseLadderTest, TopPair) {
  const auto tightUser = [](int32_t handsDealt) -> Change {
    // The user raises against Qs 4d. After 26 hands dealt he is folded to, and after 25 he is
    // called, so the count must exceed 25.
    return [handsDealt](Scenario& s) {
      Me(s).cards = "Qs 4d";
      UserRaises(s);
      s.event.handsDealt = handsDealt;
    };
  };
  // Aces with a king kicker: tolerance 21, a raise of 22 at pot odds of 1.82.
  const auto acesAboveTolerance = [](bool userIn) -> Change {
    // Pot odds here are pot over raise: 4000 / 2200 is about 1.82. With the user in, the aces call
    // the 2200; with him folded, overbet protection lays them down.
    return [userIn](Scenario& s) {
      Holding(s, "Ah 9c 6d 3s 2h", "As Kd");
      RaiseOf(s, 22);
      s.pot = 4000;
      if (!userIn) UserFolded(s);
    };
  };
  const auto dangerousPreflop = [](int32_t raise) -> Change {
    // Top pair of jacks with an ace kicker after three preflop raises. 17 folds with PR:4444 and
    // 16 is called.
    return [raise](Scenario& s) {
      Holding(s, "Jh 9c 6d 3s 2h", "Js Ad");
      s.preflopRaises = 3;
      RaiseOf(s, raise);
    };
  };
  const auto twoRaises = [](int32_t raise) -> Change {
    // Two postflop raises on top of the checked turn. 25 folds with topPairDanger and 24 is
    // called.
    return [raise](Scenario& s) {
      s.postflopRaises = 2;
      RaiseOf(s, raise);
    };
  };
  const auto bigFlopBet = [](int32_t raise) -> Change {
    return [raise](Scenario& s) {
      // A flop bet of 2000 lowers the top-pair limit to 14. 15 folds with OA:8812, and 14 is
      // called.
      OwnBets(s, 2000, 0);
      RaiseOf(s, raise);
    };
  };
  const auto chipsIn = [](int32_t earlier) -> Change {
    // A raise of 24 folds with earlier bets of 2000 and is called with 1900; the chips-in limit
    // sits between the two.
    return [earlier](Scenario& s) {
      Me(s).earlierBets = earlier;
      RaiseOf(s, 24);
    };
  };
  // Kings on K-Q-J-T with a four: the board's ten is the kicker, tolerance 17.
  const auto openFour = [](int32_t chips, bool stabbingUser) -> Change {
    return [chips, stabbingUser](Scenario& s) {
      Holding(s, kOpenFour, "Ks 4d");
      // Given in chips so the open-board rows can use half big blinds such as 6.5.
      RaiseChips(s, chips);
      if (stabbingUser) {
        UserRaises(s);
        StabbingUser(s);
      }
    };
  };
  const auto withACaller = [](int32_t raise) -> Change {
    // One caller of the raise drops the limit: 14 folds with Z0071 and 13 is called.
    return [raise](Scenario& s) {
      Callers(s, 1);
      RaiseOf(s, raise);
    };
  };
  const auto tens = [](int32_t raise) -> Change {
    // Tens with an ace kicker on a ten-high board. Above 18 they fold with the small-top-pair
    // line, and 18 is called.
    return [raise](Scenario& s) {
      Holding(s, "Th 9c 6d 3s 2h", "Ts Ad");
      RaiseOf(s, raise);
    };
  };
  const auto smoothCaller = [](const char* cards, int32_t raise) -> Change {
    // The user raised and called twice. Against a jack kicker, 16 folds with Z0733 and 15 is
    // called; an ace kicker calls 16 on the quiet board.
    return [cards, raise](Scenario& s) {
      Me(s).cards = cards;
      RaiseOf(s, raise);
      UserRaises(s);
      UserCalls(s, 2);
    };
  };
  // K-Q on K-8-8-6-6 is rated a pair of kings with a queen kicker (tolerance 19); the board's
  // two pair is 208.06.
  const auto lowTwoPairBoard = [](int32_t raise, int32_t gene) -> Change {
    // The limit is 20 plus a tenth of the gene. A gene of 50 gives 20 + 5 = 25, so 26 folds with
    // Z0095 and 25 is called.
    return [raise, gene](Scenario& s) {
      Holding(s, "Kh 8c 8d 6s 6h", "Ks Qd");
      Me(s).gene = gene;
      RaiseOf(s, raise);
      s.pot = 6000;
    };
  };
  // Kings with an ace kicker on a three-flush: tolerance 21.
  const auto kingsOnAFlushDraw = [](int32_t raise) -> Change {
    // Heads-up with pot 6000. A raise of 10 is called, 26 meets the river three-flush lay-down
    // (A:6634), and 27 the tolerance-plus-gene fold (Z0034).
    return [raise](Scenario& s) {
      Holding(s, "Kh 9h 6d 3h 2c", "Ks Ad");
      UserFolded(s);
      RaiseOf(s, raise);
      s.pot = 6000;
    };
  };
  const auto tenKicker = [](int32_t raise) -> Change {
    // The user raises against Qs Td. Above 20 he is folded to with the rarely-raises-light line,
    // and 20 is called.
    return [raise](Scenario& s) {
      Me(s).cards = "Qs Td";
      RaiseOf(s, raise);
      UserRaises(s);
    };
  };
  // Shared by the two-raise fold and the no-checked-street fold.
  const std::string topPairDanger =
      "Seat 3: Laying down top pair to dangerous conditions (All:0098).";
  const std::string bigBet =
      "Seat 3: Big Bet Action Protection, my bet is now being raised after big action on flop "
      "(OA:8812).";
  RunCases(
      [] {
        // Queens with an ace kicker after a checked turn call the base 10; each row below changes
        // one condition from here.
        Scenario s = OwnBetRaised("Qs Ad", kDryBoard);
        TurnChecked(s);
        return s;
      },
      kProcedure,
      {
          {"passes the ladder", nullptr, {}, "Call", 1000},
          {"more than two postflop raises",
           [](Scenario& s) { s.postflopRaises = 3; },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z3222)."}},
          {"a raise above the tolerance at a short price",
           [](Scenario& s) {
             // At pot 4000 the price is 4000 / 2100, about 1.90, and the raise of 21 is one above
             // the tolerance.
             RaiseOf(s, 21);  // tolerance 14 + 2 + 4 = 20
             s.pot = 4000;
           },
           {},
           "Fold",
           0,
           {"Seat 3: Overbet protection: I'm folding Top Pair (F7897)."}},
          {"a raise at the tolerance is called",
           [](Scenario& s) {
             // 20 sits at the tolerance; the price is 3900 / 2000 = 1.95.
             RaiseOf(s, 20);
             s.pot = 3900;
           },
           {},
           "Call",
           2000},
          // A kicker below ten lifts the tolerance to 14 + 2 + 6 = 22, but the bad-kicker
          // lay-down takes a raise above 16 after a checked turn.
          {"a bad kicker above 16 big blinds",
           [](Scenario& s) {
             Me(s).cards = "Qs 4d";
             RaiseOf(s, 17);
             s.pot = 3900;
           },
           {},
           "Fold",
           0,
           {"Seat 3: Tossing Top Pair to River raise because I have a bad kicker (12159)."}},
          {"Dead Money on a quiet board calls",
           [](Scenario& s) {
             // The Dead Money seat calls the base raise on the dry board.
             Me(s).personality = "Dead Money";
             s.pot = 3900;
           },
           {},
           "Call",
           1000},
          {"a tight user's raise against a bad kicker after 26 hands",
           tightUser(26),
           {},
           "Fold",
           0},
          {"after 25 hands it is called", tightUser(25), {}, "Call", 1000},
          {"aces above the tolerance on a quiet board with the user in",
           acesAboveTolerance(true),
           {},
           "Call",
           2200},
          {"with the user out they fold",
           acesAboveTolerance(false),
           {},
           "Fold",
           0,
           {"Seat 3: Overbet protection: I'm folding Top Pair (F7897)."}},
          {"dangerous preflop raises under queens, three in the hand",
           dangerousPreflop(17),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down an overpair with a dangerous board and dangerous preflop raises "
            "(PR:4444)."}},
          {"16 is called", dangerousPreflop(16), {}, "Call", 1600},
          {"two postflop raises above 24", twoRaises(25), {}, "Fold", 0, {topPairDanger}},
          {"24 is called", twoRaises(24), {}, "Call", 2400},
          {"big bets on the flop and a raise above 14", bigFlopBet(15), {}, "Fold", 0, {bigBet}},
          {"14 after them is called", bigFlopBet(14), {}, "Call", 1400},
          {"more than 24 big blinds in and a raise of 24", chipsIn(2000), {}, "Fold", 0},
          {"exactly 24 in goes on", chipsIn(1900), {}, "Call", 2400},
          {"a four-flush board", [](Scenario& s) { s.board = "Qh 9h 6h 3h 2c"; }, {}, "Fold", 0},
          {"an open board: a stabbing user's raise of 14 is called",
           openFour(1400, true),
           {},
           "Call",
           1400,
           {"Seat 3: Making a human call into very dangerous board with top pair due to human "
            "traits (HT311)."}},
          {"15 is laid down",
           openFour(1500, true),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0320)."}},
          {"three in the hand",
           openFour(1400, false),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z3320)."}},
          {"a raise of 6.5 passes the open board", openFour(650, false), {}, "Call", 650},
          {"a caller of the raise and a raise of 14",
           withACaller(14),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0071)."}},
          {"13 with a caller is called", withACaller(13), {}, "Call", 1300},
          {"tens to a raise above 18",
           tens(19),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down a small top pair to a large bet, worried about a higher overpair "
            "(94443)."}},
          {"18 is called", tens(18), {}, "Call", 1800},
          {"a smooth-calling user's raise above 15.5 against a jack kicker",
           smoothCaller("Qs Jd", 16),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand to smooth calling human (Z0733)."}},
          {"an ace kicker on the quiet board is spared",
           smoothCaller("Qs Ad", 16),
           {},
           "Call",
           1600},
          {"15 against the jack kicker is called", smoothCaller("Qs Jd", 15), {}, "Call", 1500},
          {"a low two-pair board and a raise above 20 plus the gene's tenth",
           lowTwoPairBoard(26, 50),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0095)."}},
          {"25 is called", lowTwoPairBoard(25, 50), {}, "Call", 2500},
          // Round(4.5) is 4, a half going to the even neighbour: the limit is 24.
          {"a gene of 45 folds 25",
           lowTwoPairBoard(25, 45),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0095)."}},
          // On a pair of tens a raise above 6.5 meets the dangerous board first, so only the
          // fold of the high-set worry can be reached, after a second raise.
          {"a pair of tens on the board after two raises",
           [](Scenario& s) {
             // Kings with a queen kicker on K-T-T. A raise of 6 stays under the 6.5
             // dangerous-board mark, and the second postflop raise brings in the high-set fold.
             Holding(s, "Kh Tc Td 6s 2h", "Ks Qd");
             s.postflopRaises = 2;
             RaiseOf(s, 6);
           },
           {},
           "Fold",
           0,
           {"Seat 3: Laying down an overpair, worried about a high set on board (88878)."}},
          {"a three-flush, heads-up, a small raise", kingsOnAFlushDraw(10), {}, "Call", 1000},
          {"a raise above the tolerance plus the gene's tenth",
           kingsOnAFlushDraw(27),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0034)."}},
          {"26 meets the river's three-flush lay-down",
           kingsOnAFlushDraw(26),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down top pair to dangerous conditions (A:6634)."}},
          {"the user's raise above 20 when he never raises light, a ten kicker",
           tenKicker(21),
           {},
           "Fold",
           0,
           {"Seat 3: Laying down Top Pair since raise was made by human, and he rarely raises "
            "without big hand (99819)."}},
          {"20 from him is called", tenKicker(20), {}, "Call", 2000},
          {"a bad kicker at 16 after a checked turn is called",
           [](Scenario& s) {
             // 16 is the bad-kicker limit itself, so it is called.
             Me(s).cards = "Qs 4d";
             RaiseOf(s, 16);
           },
           {},
           "Call",
           1600},
      });
  // No street checked: a raise above 18.5 with three in the hand.
  RunCases([] { return OwnBetRaised("Qs Ad", kDryBoard); }, kProcedure,
           {
               {"no street checked and a raise above 18.5",
                [](Scenario& s) { RaiseOf(s, 19); },
                {},
                "Fold",
                0,
                {topPairDanger}},
               {"18.5 is called", [](Scenario& s) { RaiseChips(s, 1850); }, {}, "Call", 1850},
           });
}

TEST_F(RiverAfterRaiseLadderTest, DeadMoneyTopPair) {
  const auto make = [] {
    // Dead Money top pair at pot 3900. Three postflop raises fold queens with Z3222, but aces with
    // a queen kicker call.
    Scenario s = OwnBetRaised("Qs Ad", kDryBoard);
    Me(s).personality = "Dead Money";
    s.pot = 3900;
    return s;
  };
  const auto openFour = [](int32_t chips) -> Change {
    return [chips](Scenario& s) {
      // Dead Money kings on K-Q-J-T fold 1300 chips and call 1250, so their open-board limit is
      // 12.5 big blinds.
      Holding(s, kOpenFour, "Ks 4d");
      RaiseChips(s, chips);
    };
  };
  RunCases(make, kProcedure,
           {
               {"three postflop raises",
                [](Scenario& s) { s.postflopRaises = 3; },
                {},
                "Fold",
                0,
                {"Seat 3: Laying down big hand (Z3222)."}},
               {"aces with a queen kicker call them",
                [](Scenario& s) {
                  Holding(s, "Ah 9c 6d 3s 2h", "As Qd");
                  s.postflopRaises = 3;
                },
                {},
                "Call",
                1000},
               {"an open board and a raise above 12.5", openFour(1300), {}, "Fold", 0},
               {"12.5 is called", openFour(1250), {}, "Call", 1250},
           });
}

// Tens under a queen (tolerance 8) against the user's raise after a checked turn; the user
// raises light, so the first roll (1) keeps the hand.
TEST_F(RiverAfterRaiseLadderTest, LowerPair) {
  const auto make = [] {
    // Tens under a queen against a light-raising user after a checked turn; most rows feed a first
    // roll of 1.
    Scenario s = OwnBetRaised("Ts Td", kDryBoard);
    UserRaises(s);
    LightRaisingUser(s);
    TurnChecked(s);
    return s;
  };
  // The user's raise in chips, into a pot of the given size.
  const auto userRaise = [](int32_t chips, int32_t pot) -> Change {
    // The raise becomes the user's, and the pot is set with it, so the pot odds read as pot over
    // chips.
    return [chips, pot](Scenario& s) {
      RaiseChips(s, chips);
      UserRaises(s);
      s.pot = pot;
    };
  };
  // Queens under a king above twice their tolerance of 10, at pot odds of 8.1.
  const auto queensUnderAKing = [userRaise](int32_t entered) -> Change {
    return [userRaise, entered](Scenario& s) {
      // 17000 / 2100 is about 8.1. With two players who entered the pot, the queens call the 2100;
      // with three, they fold.
      Holding(s, "Kh 9c 6d 3s 2h", "Qs Qd");
      userRaise(2100, 17000)(s);
      s.playersEntered = entered;
    };
  };
  // K-5-4-3-2: a wheel run, so the board is not calm.
  const auto wheelRun = [userRaise](int32_t chips, bool stabbingUser) -> Change {
    return [userRaise, chips, stabbingUser](Scenario& s) {
      // Pot 5000. The stabbing user's 500 is called, a non-stabber's 500 is folded with Z0320, and
      // 900 folds even from a stabber with Z3320.
      s.board = "Kh 5c 4d 3s 2h";
      userRaise(chips, 5000)(s);
      if (stabbingUser) StabbingUser(s);
    };
  };
  RunCases(
      make, kProcedure,
      {
          {"three in the hand fold", [](Scenario& s) { User(s).folded = false; }, {1}, "Fold", 0},
          {"pot odds of 8", [](Scenario& s) { s.pot = 8000; }, {1}, "Call", 1000},
          {"pot odds of 6 with the pair above the second board card",
           [](Scenario& s) { s.pot = 6000; },
           {1},
           "Call",
           1000},
          {"below that it folds", nullptr, {1}, "Fold", 0},
          {"the bluff catch on a dry river after a checked turn",
           [](Scenario& s) {
             // Stabs on 3 of 10 chances and 3 raises below top pair, with a pot of 3000. A second
             // roll of 50 shoves all-in, and 51 folds.
             s.human.lngHumanStabs = 3;
             s.human.lngHumanStabChances = 10;
             s.human.lngHumanRaisesBelowTopPair = 3;
             s.pot = 3000;
           },
           {1, 50},
           "Raise",
           10000},
          {"its roll missed",
           [](Scenario& s) {
             s.human.lngHumanStabs = 3;
             s.human.lngHumanStabChances = 10;
             s.human.lngHumanRaisesBelowTopPair = 3;
             s.pot = 3000;
           },
           {1, 51},
           "Fold",
           0},
          {"Dead Money lower pair of jacks calls the user",
           [](Scenario& s) {
             // Dead Money jacks call without any roll.
             Me(s).personality = "Dead Money";
             Me(s).cards = "Js Jd";
           },
           {},
           "Call",
           1000},
          {"a raise above twice the tolerance, whatever the price",
           userRaise(1700, 15000),
           {1},
           "Fold",
           0},
          {"queens under a king on a quiet board are spared",
           queensUnderAKing(2),
           {1},
           "Call",
           2100},
          {"not with three who entered the pot", queensUnderAKing(3), {1}, "Fold", 0},
          {"big bets on the turn",
           [](Scenario& s) { OwnBets(s, 0, 1500); },
           {1},
           "Fold",
           0,
           {"Seat 3: Big Bet Action Protection, my bet is now being raised after big action on "
            "flop (OA:8812)."}},
          {"a wheel-run board: the stabbing user's raise of 5",
           wheelRun(500, true),
           {1},
           "Call",
           500,
           {"Seat 3: Making a human call into very dangerous board with top pair due to human "
            "traits (HT311)."}},
          {"a user who does not stab",
           wheelRun(500, false),
           {1},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z0320)."}},
          {"a raise above 8.5",
           wheelRun(900, true),
           {1},
           "Fold",
           0,
           {"Seat 3: Laying down big hand (Z3320)."}},
          {"a raise of 4.5 passes the board",
           [](Scenario& s) {
             s.board = "Kh 5c 4d 3s 2h";
             RaiseChips(s, 450);
             UserRaises(s);
             s.pot = 3600;
           },
           {1},
           "Call",
           450},
          {"a cash game at pot odds of 8",
           [](Scenario& s) {
             // At the same pot odds of 8, a cash game folds the tens.
             s.pot = 8000;
             s.event.gameType = "Cash Game";
           },
           {1},
           "Fold",
           0},
          {"a smooth-calling user at pot odds of 8",
           [](Scenario& s) {
             // Two user calls mark him as a smooth caller, and the pot odds of 8 no longer keep
             // the tens in.
             s.pot = 8000;
             UserCalls(s, 2);
           },
           {1},
           "Fold",
           0},
      });
}

}  // namespace
}  // namespace velmora::vs_raise_test
