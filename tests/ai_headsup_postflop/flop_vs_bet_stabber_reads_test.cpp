/*
 * Runs the flop decision against the user's bet through the reads of a frequent stabber. The first
 * read applies above a 60 % stab rate, the second above 40 %, and the re-raise by frequency above
 * 30 %. Each test fixes a Stabber profile on a base spot, and each copy changes the cards, board,
 * stack or personality to steer the decision into one branch. Cases list the rolls fed in and the
 * expected action, chips, notes and turn flag.
 */
#include <gtest/gtest.h>

#include "tests/ai_headsup_postflop/flop_vs_bet_scenarios.h"

namespace velmora {
namespace {

using FlopVsBetStabberReadsTest = HeadsUpVsBetTest;

// The expected note when the first read re-raises with any draw, a piece of the flop or an
// overcard.
const char* const kReraiseWithSomething =
    ": Reraising prevalent human stabber (HU:44590) with any draw, piece of the flop, or at least "
    "one overcard.";
// The expected note for the first read's called bluff, paired with either turn flag.
const char* const kBluffingTheCall =
    ": BLUFFING THE CALL (HU:45822), using one of two options to play Turn (human check, or scare "
    "card).";

// The first read: a user who stabs more than 60 % of his chances.
TEST_F(FlopVsBetStabberReadsTest, FirstRead) {
  // 7 stabs in 9 is about 0.78, above the 0.6 of the first read.
  const HumanProfileRecord stabber = Stabber(7, 9);
  // A bet of 0.9 prices the bare draw out of the GOOD-draw plays.
  const HeadsUpSpot draw{.cards = "Th 9h",
                         .board = "Kh 8h 2c",
                         .bet = 900,
                         .userStack = 3000,
                         .human = stabber,
                         .more = Pot(2000)};
  // Six-three on K-8-2 with no outs holds no draw, no piece and no overcard.
  const HeadsUpSpot nothing{
      .cards = "6c 3d", .board = "Kh 8s 2c", .bet = 500, .human = stabber, .more = NoOuts};
  // Stack 3100 is 31 big blinds, where half the gene (a roll of 25) re-raises. The default stack's
  // 50 big blinds stretch this to the whole gene.
  HeadsUpSpot shallow = nothing;
  shallow.stack = 3100;
  HeadsUpSpot pairedBoard = nothing;
  pairedBoard.board = "Kh Ks 2c";
  HeadsUpSpot overcard = nothing;
  // The ace above the king is an overcard, which counts as something for the re-raise.
  overcard.cards = "Ac 4d";
  HeadsUpSpot gutshot = nothing;
  // Six-five on K-8-4 needs a seven, a gutshot with no overcard.
  gutshot.cards = "6c 5d";
  gutshot.board = "Kh 8s 4c";
  HeadsUpSpot profilerOff = overcard;
  // The flag is set after NoOuts, so the overcard skips every read and folds by its odds.
  profilerOff.more = AndThen(NoOuts, [] { booDeactivateHumanProfiling = true; });
  HeadsUpSpot seventeenBigBlinds = overcard;
  // 1700 is 17 big blinds, too short for either read.
  seventeenBigBlinds.stack = 1700;
  const std::string flush = Note(kTwoCardFlushDraw);
  // clang-format off
  RunHeadsUpCases(kFlopVsBet, {
      {"covered with a GOOD draw: a roll of 90 pushes", draw, {RndForRoll(90)},
       {"Raise", 5000, {flush, Note(": Special semi-bluffing all-in against prevalent human "
                                    "stabber with GOOD DRAW, since we're in tourney and we have "
                                    "him covered (HU:5889).")}, 1}},
      {"a roll of 91 with a bare draw passes to the raise with something", draw,
       {RndForRoll(91), 0.0}, {"Raise", 2700, {flush, Note(kReraiseWithSomething)}, 2}},
      {"an overcard is something", overcard, {0.0},
       {"Raise", 1500, {Note(kReraiseWithSomething)}, 1}},
      {"so is a gutshot without an overcard", gutshot, {0.0},
       {"Raise", 1500, {Note(kReraiseWithSomething)}, 1}},
      {"17 big blinds skip both reads: the overcard folds by its odds", seventeenBigBlinds, {},
       {"Fold", 0}},
      {"the profiler off skips every read", profilerOff, {}, {"Fold", 0}},
      {"nothing on a paired board: a roll within the stab rate raises", pairedBoard,
       {RndForRoll(70), 0.0},
       {"Raise", 1500, {Note(": Senses human may be representing small set, and doesn't buy it "
                             "with exactly 1 preflop raise (HU:28328).")}, 2}},
      {"unpaired, a roll of 35 bluffs the call, the big-turn kind on a roll above 70", nothing,
       Rolls({1, 35, 71}),
       {"Call", 500, {Note(kBluffingTheCall)}, 3, "BluffingTheCallIfBigTurn"}},
      {"the plain kind up to 70", nothing, Rolls({1, 35, 70}),
       {"Call", 500, {Note(kBluffingTheCall)}, 3, "BluffingTheCallTurn"}},
      {"36 goes on: half the gene re-raises", shallow, {RndForRoll(1), RndForRoll(36),
                                                        RndForRoll(25), 0.0},
       {"Raise", 1500, {Note(": Reraising prevalent human stabber (HU:77653).")}, 4}},
      {"50 big blinds stretch it to the whole gene", nothing, {RndForRoll(1), RndForRoll(36),
                                                               RndForRoll(50), 0.0},
       {"Raise", 1500, {Note(": Reraising prevalent human stabber (HU:77653).")}, 4}},
      {"then the stab rate less 15 re-raises", nothing, {RndForRoll(1), RndForRoll(36),
                                                         RndForRoll(51), RndForRoll(55), 0.0},
       {"Raise", 1500, {Note(": Reraising prevalent human stabber (HU:55607).")}, 5}},
  });
  // clang-format on
}

// The second read (stab rate above 40 %) and the re-raise by frequency (above 30 %).
TEST_F(FlopVsBetStabberReadsTest, SecondReadAndFrequencyReraise) {
  // Gene 100 and stack 10000 (100 big blinds). 5 stabs in 9 is about 0.56, above 0.4 and below
  // 0.6, so only the second read applies.
  const HeadsUpSpot nothing{.cards = "6c 3d",
                            .board = "Kh 8s 2c",
                            .bet = 500,
                            .stack = 10000,
                            .gene = 100,
                            .human = Stabber(5, 9),
                            .more = NoOuts};
  // Ace-four on a board paired with sevens holds an ace as its something, which lets the set read
  // raise. On the nines board the set read cannot.
  const HeadsUpSpot sevens{
      .cards = "Ac 4d", .board = "7h 7s 2c", .bet = 500, .human = Stabber(5, 9), .more = NoOuts};
  HeadsUpSpot nines = sevens;
  nines.board = "9h 9s 2c";
  // 7 stabs in 19 is about 0.37, above 0.3 for the frequency re-raise and below 0.4 for the second
  // read.
  const HeadsUpSpot overcards{
      .cards = "Ac Qd", .board = "Jh 8s 2c", .bet = 500, .human = Stabber(7, 19)};
  HeadsUpSpot aggressive = overcards;
  aggressive.personality = "Aggressive";
  HeadsUpSpot gutshot = overcards;
  // In this branch the gutshot six-five gives no reason to re-raise, unlike in the first read.
  gutshot.cards = "6c 5d";
  gutshot.board = "Kh 8s 4c";
  // clang-format off
  RunHeadsUpCases(kFlopVsBet, {
      {"gene 100 and 100 big blinds: a roll of 66 re-raises", nothing, {RndForRoll(66), 0.0},
       {"Raise", 1500, {Note(": Reraising prevalent human stabber according to my aggro gene and "
                             "stack size (HU:76009).")}, 2}},
      {"67 does not, and nothing goes on to fold high card by its odds", nothing,
       {RndForRoll(67)}, {"Fold", 0, {}, 1}},
      {"something on a board paired with sevens: the set read raises", sevens,
       {RndForRoll(17), RndForRoll(50), 0.0},
       {"Raise", 1500, {Note(": Senses human may be representing set, and doesn't buy it "
                             "(HU:28328).")}, 3}},
      {"paired with nines it cannot, and the call is bluffed whatever the roll", nines,
       Rolls({17, 1, 99, 1}),
       {"Call", 500, {Note(": BLUFFING THE CALL (HU:33411) against basic stabber, using one of "
                           "two options to play Turn (human check, or scare card.")}, 4,
        "BluffingTheCallTurn"}},
      {"two overcards re-raise by frequency without a note", overcards, {RndForRoll(50), 0.0},
       {"Raise", 1500, {}, 2}},
      {"a roll above the gene leaves them to the draw rule's call", overcards, Rolls({51, 50}),
       {"Call", 500, {}, 2}},
      {"Aggressive re-raises up to 90", aggressive, {RndForRoll(90), 0.0}, {"Raise", 1500, {}, 2}},
      {"a gutshot without an overcard is no reason: the draw rule calls", gutshot, Rolls({50}),
       {"Call", 500, {}, 1}},
  });
  // clang-format on
}

}  // namespace
}  // namespace velmora
