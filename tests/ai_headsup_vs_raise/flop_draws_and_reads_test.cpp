/*
 * Checks DecideHeadsUpFlopVsRaise, the computer's flop answer to a raise, for combined and GOOD
 * draws, short stacks, rocks, Dead Money and users with a stabbing or light-raising record. Each
 * case gives ExpectVsRaise a set-up function, the scripted draws, the expected action and note,
 * and in some cases a plan and an amount. The small helpers here are set-ups that combine, as when
 * one case calls StabRaiser, UserCommitted and Pot in turn. Rolls in the draw lists often sit on
 * either side of a threshold, so a pair of cases pins where a rule switches.
 */
#include <gtest/gtest.h>

#include "core/developer_flags.h"
#include "tests/ai_headsup_vs_raise/vs_raise_fixture.h"

namespace velmora {
namespace {

using FlopDrawsAndReadsTest = HeadsUpVsRaiseTest;

// Runs one case through the flop procedure with the given hole cards and board.
void ExpectFlop(const SeatThreeCase& c, const char* cards, const char* board) {
  ExpectVsRaise(c, cards, board, "DecideHeadsUpFlopVsRaise");
}

// A raise of 600 to call into the given pot; pot odds are pot over call, so 2,400 gives 4.
auto Pot(int32_t pot) {
  return [pot](Scenario& s) { Facing(s, 600, pot); };
}

// The user has 20,000 behind: no seat covers him.
auto Uncovered(int32_t pot) {
  return [pot](Scenario& s) {
    s.seats[0].stack = 20000;
    Facing(s, 600, pot);
  };
}

// The user has put in more than half of what he has behind (2,600 of 5,000).
void UserCommitted(Scenario& s) {
  // The 1,700 in earlier bets lifts the user's stake past half his stack. Cases use this to keep
  // the GOOD-draw play against him out.
  s.seats[0].earlierBets = 1700;
}

// A user who raises flop stabs with nothing 4 of 20 times and stabs 8 of 20.
void StabRaiser(Scenario& s) {
  // Chances of 19 are read as 20, as with Stabs in the header, so these give 20 % and 40 %.
  s.human.lngHumanFlopRaisesNoPair = 4;
  s.human.lngHumanFlopBetsFaced = 19;
  s.human.lngHumanStabs = 8;
  s.human.lngHumanStabChances = 19;
}

TEST_F(FlopDrawsAndReadsTest, ShortStackPushWithAPair) {
  // 650 is 6.5 big blinds and pushes all of it, while 700 falls through to other rules. The push
  // line lies between the two.
  ExpectFlop({"6 big blinds behind",
              [](Scenario& s) { s.seats[1].stack = 650; },
              {},
              "Raise",
              "",
              nullptr,
              650},
             "7s 5s", "Kc 7d 2h");
  // 7 big blinds: on to the second pair's rules, which fold to a user who never raises light.
  ExpectFlop({"7 big blinds", [](Scenario& s) { s.seats[1].stack = 700; }, {}, "Fold", ""}, "7s 5s",
             "Kc 7d 2h");
}

TEST_F(FlopDrawsAndReadsTest, FlushAndStraightDrawTogether) {
  // A pot of 2,400 is the edge: there the draw goes all-in for 10,000. At 2,399 the Q-J overcards
  // raise with a sized draw, and 8-7 with no overcard calls 600 into 1,600.
  ExpectFlop({"a pot of 24 big blinds",
              Pot(2400),
              {},
              "Raise",
              ": Special semi-bluffing all-in with BOTH a FLUSH AND STRAIGHT DRAW, since we have a "
              "large pot-we're going for it (HU:B2877).",
              nullptr,
              10000},
             "Qh Jh", "Th 9h 2c");
  ExpectFlop({"two overcards raise",
              Pot(2399),
              {kSize},
              "Raise",
              ": Special semi-bluffing raise with BOTH a FLUSH AND STRAIGHT DRAW, and piece of the "
              "board, since we have a large pot-we're going for it (HU:B09817)."},
             "Qh Jh", "Th 9h 2c");
  ExpectFlop({"no overcard calls",
              Pot(1600),
              {},
              "Call",
              ": Smooth calling with BOTH a FLUSH AND STRAIGHT DRAW after human/AI raised my "
              "initial bet (HU:B22368).",
              nullptr,
              600},
             "8h 7h", "Th 9h 2c");
}

// The nut flush draw with one overcard, against the user's raise at table 1.
TEST_F(FlopDrawsAndReadsTest, GoodDrawAgainstTheUser) {
  // A-5 of hearts on K-7 with two hearts holds the nut flush draw, and the ace is an overcard.
  const char* cards = "Ah 5h";
  const char* board = "Kh 7h 2c";
  // Roll 50 is within the gene and 51 above it, as the later cases show; past 51 the other plays
  // are tried in turn.
  ExpectFlop({"covering him, a roll within the gene pushes",
              Pot(2000),
              {50},
              "Raise",
              ": Special semi-bluffing human only with a GOOD draw (HU:B4432)."},
             cards, board);
  ExpectFlop(
      {"a roll above the gene and his light raises in a big pot",
       [](Scenario& s) {
         Pot(2400)(s);
         LightRaiser(s, 5);  // 5 of 21: a roll of 23 is within, 24 is not
       },
       {51, 23},
       "Raise",
       ": Special semi-bluffing live human all-in with a GOOD draw since he often raises the "
       "initial bet with less than top pair (HU:B1627)."},
      cards, board);
  // 12 falls within a quarter of the gene (12.5 of 50) and 13 in the next case does not, so these
  // two cases bound the over-the-top raise.
  ExpectFlop({"a roll within a quarter of the gene",
              Pot(2000),
              {51, 1, 12, kSize},
              "Raise",
              ": Coming over the top of human with a good draw based on his tricky raising "
              "frequency (HU:B44569)."},
             cards, board);
  // 1,800 over 600 is pot odds of 3, enough for the call.
  ExpectFlop({"else a call at pot odds of 3",
              Pot(1800),
              {51, 1, 13},
              "Call",
              ": Smooth calling human raise with a good draw (HU:B6829)."},
             cards, board);
  // Both cases face 800 into 1,900; only the personality differs, so Aggressive raises where Tough
  // folds.
  ExpectFlop({"Aggressive plays it on short pot odds",
              [](Scenario& s) {
                Personality(s, "Aggressive");
                Facing(s, 800, 1900);  // pot odds 2.38, below the 2.5 of a tournament
              },
              {50},
              "Raise",
              ": Special semi-bluffing human only with a GOOD draw (HU:B4432)."},
             cards, board);
  ExpectFlop({"Tough does not, and folds high card to a user who never raises light",
              [](Scenario& s) { Facing(s, 800, 1900); },
              {},
              "Fold",
              ""},
             cards, board);
  // A-K of hearts on Q-7 holds the flush draw and two overcards. Against an uncovered user, roll
  // 50 pushes and 51 raises with a sized draw.
  ExpectFlop({"two overcards push a big pot on a roll within the gene",
              Uncovered(2400),
              {50},
              "Raise",
              ": Special semi-bluffing live human all-in with a GOOD draw and some other piece of "
              "the board (or two overcards) ... (HU:B22907)."},
             "Ah Kh", "Qh 7h 2c");
  ExpectFlop({"and raise otherwise",
              Uncovered(2400),
              {51, kSize},
              "Raise",
              ": Coming over the top of human with a good draw and a piece of the board (or "
              "overcards)(HU:B09889)."},
             "Ah Kh", "Qh 7h 2c");
}

TEST_F(FlopDrawsAndReadsTest, DeadMoneyWithADraw) {
  // Gene 71 raises and 70 calls, so at this pot the Dead Money semi-bluff needs a gene above 70.
  const auto deadMoney = [](int32_t gene, int32_t pot) {
    return [gene, pot](Scenario& s) {
      Personality(s, "Dead Money", gene);
      Facing(s, 600, pot);
    };
  };
  ExpectFlop({"gene 71 in a pot of 24 big blinds",
              deadMoney(71, 2400),
              {},
              "Raise",
              ": Special: Rare DM player semi-bluff with a big draw (HU:B45699)."},
             "Ah 5h", "Kh 7h 2c");
  ExpectFlop({"gene 70 calls",
              deadMoney(70, 2400),
              {},
              "Call",
              ": Special: DM player calling with a big draw when the human raised him (HU:B3245)."},
             "Ah 5h", "Kh 7h 2c");
}

TEST_F(FlopDrawsAndReadsTest, RockLaysDownLowPairs) {
  // Gene 0 under Tough makes the rock here. The Aggressive case with the same gene shows that the
  // rule also depends on the personality.
  const auto rock = [](Scenario& s) { Personality(s, "Tough", 0); };
  const char* note =
      ": Special: Rock player folding any low pair, third pair, etc. to any raise (HU:B2399).";
  // On K-9-2 the deuce is bottom pair; both this case and the nines fold with the rock note.
  ExpectFlop({"bottom pair", rock, {}, "Fold", note}, "2s 3c", "Kc 9d 2h");
  ExpectFlop({"nines, the second board card", rock, {}, "Fold", note}, "9s 8c", "Kc 9d 2h");
  // Tens there are kept; the second pair's own rules fold them to a user who never raises light.
  ExpectFlop({"tens, the second board card", rock, {}, "Fold", ""}, "Ts 8c", "Kc Td 2h");
  ExpectFlop({"an Aggressive rock keeps bottom pair to its own rules",
              [](Scenario& s) { Personality(s, "Aggressive", 0); },
              {},
              "Fold",
              ""},
             "2s 3c", "Kc 9d 2h");
}

TEST_F(FlopDrawsAndReadsTest, AgainstAUserWhoRaisesStabs) {
  // J-4 of hearts on A-K with two hearts is a GOOD flush draw with no overcard, pushing into 2,400
  // against the stabber.
  ExpectFlop({"a GOOD draw pushes when covering him in a big pot",
              [](Scenario& s) {
                StabRaiser(s);
                UserCommitted(s);  // keeps the GOOD-draw play against him out
                Pot(2400)(s);
              },
              {},
              "Raise",
              ": Special semi-bluffing all-in with a GOOD DRAW against human stabber who also "
              "often raises my stabs with BS, and it's a tourney and we have him covered "
              "(HU:B2330)."},
             "Jh 4h", "Ah Kh 2c");
  // Without UserCommitted, the A-K overcards on 9-7-2 push on the same record.
  ExpectFlop({"two overcards push likewise",
              [](Scenario& s) {
                StabRaiser(s);
                Pot(2400)(s);
              },
              {},
              "Raise",
              ": Special semi-bluffing all-in with a 2 OVERCARDS or 1 OVERCARD and a GUTSHOT "
              "against human stabber who also often raises my stabs with BS, and it's a tourney "
              "and we have him covered (45590)."},
             "Ah Kd", "9c 7h 2s");
  // He raises 4 of 20 stabs with nothing: 20 %, so a roll up to 21 bluffs.
  ExpectFlop({"a roll of 21 bluffs",
              StabRaiser,
              {21, kSize},
              "Raise",
              ": Pure bluff reraise against prevalent human stabber based on his stabbing "
              "frequency (HU:B21529)."},
             "Ah Kd", "9c 7h 2s");
  // With 10 light raises in 21 added, roll 22 misses the bluff. The next roll then decides: 47
  // bluffs the call with a plan, and 48 falls to high card's fold.
  const auto lightStabRaiser = [](Scenario& s) {
    StabRaiser(s);
    LightRaiser(s, 10);  // 10 of 21
  };
  ExpectFlop({"a roll of 22 does not; his light raises call the bluff",
              lightStabRaiser,
              {22, 47},
              "Call",
              ": BLUFFING THE CALL (HU:B43209).",
              "BluffingTheCallTurn"},
             "Ah Kd", "9c 7h 2s");
  ExpectFlop({"and high card's rules follow", lightStabRaiser, {22, 48}, "Fold", "", ""}, "Ah Kd",
             "9c 7h 2s");
  // The flag is set in After, once the state is built. It drops the counter-plays that the user's
  // record drives, so the hand folds.
  ExpectFlop({"Profiler off skips the counter-plays",
              [lightStabRaiser](Scenario& s) {
                lightStabRaiser(s);
                After(s, [] { booDeactivateHumanProfiling = true; });
              },
              {},
              "Fold",
              ""},
             "Ah Kd", "9c 7h 2s");
}

}  // namespace
}  // namespace velmora
