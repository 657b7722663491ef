/*
 * Drives the heads-up flop decision for a seat with nothing to call through RunHeadsUpCases, one
 * section of the decision per test: the special plays, the stab section, the Dead Money bets, the
 * made-hand grid, and a seat carrying the user's personality. Each case pairs a spot with the
 * draws to feed and the expected action, amount and notes. It also gives the number of draws the
 * decision should use, so Draws({50}, {kLowestShare}) pairs with 2, and any plan left behind, such
 * as CheckraiseFlop. The helpers below write the shared udtSeats and udtHand globals and run
 * through a spot's .more field after the fixture has built the table.
 */
#include <gtest/gtest.h>

#include "tests/ai_headsup_postflop/first_action_scenarios.h"

namespace velmora {
namespace {

using FlopFirstActionTest = HeadsUpVsBetTest;

// Every case in this file is run against this decision name. The shared spot's defaults leave the
// seat 5,000 chips, as the 5,000 pushes show. They leave a pot of 1,000, as the straight that bets
// the pot for 1,000 shows. A big blind is 100, since a stack of 800 is called 8 big blinds. So a
// stack of 1,000 is not above the pot and skips the stab section, and Dead Money's 1,800 is its 18
// big blinds.
const char* const kFlop = "DecideHeadsUpFlopFirstAction";

// Zeroes the outs of seat 2, the computer's seat, so the high-card, stab and Dead Money cases
// reach their sections without a draw. None of the stab bets that use it carries a draw note.
void NoOuts() {
  udtSeats.at(2).lngOuts = 0;
}
// Writes the same value as ComputerHoldsTheLead in the shared header. With seat 2 as last
// aggressor, the first stab candidate passes on 70 and fails on 71. The second candidate then
// passes on 50 and fails on 51.
void WeLeadTheBetting() {
  udtHand.lngLastAggressorSeat = 2;
}
// Same effect as PotOfChips: chips are captured by value and written when the spot's set-up runs.
// Pot(2800) is the 28 big blinds of the both-draws push. Pot(2400) is the 24 big blinds of the
// Aggressive pushes. Pot(1800) is the 18 big blinds the GOOD draw stabs.
std::function<void()> Pot(int32_t chips) {
  return [chips] { udtHand.lngPot = chips; };
}

// Expected first whenever both hole cards share the suit of two board cards, as 9h 8h on 7h 6h 2c
// or Ah 5h on Kh 8h 2c. It comes before the play's own note.
const char* const kTwoCardFlushDraw =
    ": I found a 2-card hidden booDoIHaveAGOODFlushDraw (HU:12300).";
// The note for a draw with one hole card of the suit and no higher card of that suit unseen, as
// the ace of hearts on a flop of three hearts.
const char* const kAceFlushDraw =
    ": I found booDoIHaveAGOODFlushDraw (one card hidden) with 0 better flush cards out there "
    "(same ID top of all logic sections).";

// The special plays before the stab section, in their order.
TEST_F(FlopFirstActionTest, SpecialPlays) {
  // The user's 1,000 against the seat's 5,000 is a fifth. A pair of queens then pushes on a draw
  // of 50, and two pair pushes with no draw at all. A user stack of 1,500 is exactly 0.3 and does
  // not count. A cash game never counts. Both of those fall through to the grid's bet of 500.
  const std::string pressure =
      ": Putting major pressure on the human player by pushing All-in when he's on a shortstack "
      "and I have an appropriate hand (HU:2009).";
  // 9h 8h with 7 and 6 on the board is open-ended, with 9 as its top card, the rank in the text.
  const std::string straightDraw =
      ": I found a booDoIHaveAGOODStraightDraw where top card rank is 9 (same ID top of all "
      "logic sections).";
  // clang-format off
  RunHeadsUpCases(kFlop, {
      {"a pair with 8 big blinds pushes without a note",
       {.cards = "Kc 9d", .board = "Ks 7h 2c", .stack = 800}, {}, {"Bet", 800}},
      {"half a big blind behind is committed: the pair pushes",
       {.cards = "Kc 9d", .board = "Ks 7h 2c", .stack = 50}, {}, {"Bet", 50}},
      {"9 big blinds: no push, the grid bets the top pair",
       {.cards = "Kc 9d", .board = "Ks 7h 2c", .stack = 900},
       Draws({50}, {kLowestShare}), {"Bet", 700, {}, 2}},
      {"the user holds a fifth of the seat's chips: a pair of queens pushes on a roll of 50",
       {.cards = "Qc 9d", .board = "Qs 7h 2c", .userStack = 1000},
       Rolls({50}), {"Bet", 5000, {Note(pressure)}, 1}},
      {"two pair pushes without a roll",
       {.cards = "Qc 7d", .board = "Qs 7h 2c", .userStack = 1000},
       {}, {"Bet", 5000, {Note(pressure)}}},
      {"a share of exactly 0.3 is no pressure: the two pair goes to the grid",
       {.cards = "Qc 7d", .board = "Qs 7h 2c", .userStack = 1500},
       Draws({50}, {kLowestShare}), {"Bet", 500, {}, 2}},
      {"in a cash game the user is never covered",
       {.cards = "Qc 7d", .board = "Qs 7h 2c", .userStack = 1000, .gameType = "Cash Game"},
       Draws({50}, {kLowestShare}), {"Bet", 500, {}, 2}},
      {"flush and straight draw in a pot of 28 big blinds against a covered user: all-in",
       {.cards = "9h 8h", .board = "7h 6h 2c", .more = Pot(2800)},
       {}, {"Bet", 5000, {Note(kTwoCardFlushDraw), Note(straightDraw),
            Note(": Special semi-bluffing human with BOTH a FLUSH AND STRAIGHT DRAW, since we're "
                 "in tourney and we have him covered (HU:94432).")}}},
      {"the same in a cash game bets when the roll is at most the gene",
       {.cards = "9h 8h", .board = "7h 6h 2c", .gameType = "Cash Game", .more = Pot(2800)},
       Draws({50}, {kLowestShare}), {"Bet", 1400, {Note(kTwoCardFlushDraw), Note(straightDraw),
            Note(": Making Semi-bluff bet with BOTH a FLUSH AND STRAIGHT DRAW (HU:09081).")}, 2}},
      {"first to act with a GOOD draw against a stabbing user: check to raise",
       {.cards = "Ah 5h", .board = "Kh 8h 2c", .human = {.lngHumanStabChances = 9,
        .lngHumanStabs = 5}, .more = ComputerInBigBlind},
       {}, {"Check", 0, {Note(kTwoCardFlushDraw),
            Note(": I have a GOOD draw, and human will often take a stab at the pot, so we're "
                 "setting up a checkraise with our draw (HU:76121).")}, 0, "CheckraiseFlop"}},
      {"a user with half his stack in the pot is committed: no check-raise, the stab rolls fail",
       {.cards = "Ah 5h", .board = "Kh 8h 2c", .userStack = 1000,
        .human = {.lngHumanStabChances = 9, .lngHumanStabs = 5}, .more = ComputerInBigBlind},
       Rolls({51, 51}), {"Check", 0, {Note(kTwoCardFlushDraw)}, 2}},
      {"a GOOD draw stabs a pot of 18 big blinds",
       {.cards = "Ah 5h", .board = "Kh 8h 2c", .more = Pot(1800)},
       {kLowestShare}, {"Bet", 1100, {Note(kTwoCardFlushDraw),
            Note(": I have a GOOD draw, so I'm making a STAB to try to win it here (HU:09238).")},
            1}},
      {"an Aggressive seat that made the second raise preflop bets out",
       {.cards = "Kc 9d", .board = "Qs 7h 2c", .personality = "Aggressive", .preflopRaises = 2,
        .more = AndThen(WeLeadTheBetting, [] { udtHand.lngPreflopRaiserPosition = 1; })},
       {kLowestShare}, {"Bet", 800, {Note(": Aggro player, and I made the second raise preflop, so "
                                          "betting out here (HU:09459).")}, 1}},
      {"an Aggressive seat with the lead after one raise bets on a roll of 70",
       {.cards = "Kc 9d", .board = "Qs 7h 2c", .personality = "Aggressive",
        .more = WeLeadTheBetting},
       Draws({70}, {kLowestShare}), {"Bet", 700, {Note(": Aggro player, and I have the betting "
            "lead, so betting out on Flop often with any holding (HU:43209).")}, 2}},
  });
  // clang-format on
}

// The stab section: check guards first, then every candidate rolls, then the size by board.
TEST_F(FlopFirstActionTest, StabSection) {
  // clang-format off
  RunHeadsUpCases(kFlop, {
      {"an unraised small pot is checked to keep the stabs credible",
       {.cards = "Kc 9d", .board = "Qs 7h 2c", .preflopRaises = 0, .more = NoOuts},
       Rolls({35}), {"Check", 0, {Note(": Checking to a small pot where there was no preflop raise "
            "(not worth bother), to preserve my stabbing credibility (HU:09091).")}, 1}},
      {"small cards after the other player's raise check silently",
       {.cards = "6c 4d", .board = "Ks 9h 2c", .more = NoOuts},
       Rolls({90}), {"Check", 0, {}, 1}},
      {"the lead passes its roll and the later candidates still roll",
       {.cards = "Kc 9d", .board = "Qs 7h 2c", .more = AndThen(WeLeadTheBetting, NoOuts)},
       Draws({70, 60}, {kLowestShare}),
       {"Bet", 700, {Note(": STABBING at FLOP (HU:09861).")}, 3}},
      {"a failed first candidate, a passing second",
       {.cards = "Kc 9d", .board = "Qs 7h 2c", .more = AndThen(WeLeadTheBetting, NoOuts)},
       Draws({71, 50}, {kLowestShare}),
       {"Bet", 700, {Note(": STABBING at FLOP (HU:09861).")}, 3}},
      {"no candidate passes: high card checks in the grid",
       {.cards = "Kc 9d", .board = "Qs 7h 2c", .more = AndThen(WeLeadTheBetting, NoOuts)},
       Rolls({71, 51}), {"Check", 0, {}, 2}},
      {"two of a suit on the board: the pot-sized stab",
       {.cards = "Kc 9d", .board = "Qs 8s 2c", .more = AndThen(WeLeadTheBetting, NoOuts)},
       Draws({70, 60}, {kLowestShare}),
       {"Bet", 700, {Note(": STABBING at FLOP (HU:63298) with a potsize bet due to presence of "
                          "draw dangers.")}, 3}},
      {"an ace-high dry board: the plain stab",
       {.cards = "Kc 9d", .board = "As 7h 2c", .more = AndThen(WeLeadTheBetting, NoOuts)},
       Draws({70, 60}, {kLowestShare}),
       {"Bet", 500, {Note(": STABBING at FLOP (HU:8121).")}, 3}},
      {"a stack not above the pot skips the section",
       {.cards = "Kc 9d", .board = "Qs 7h 2c", .stack = 1000, .more = WeLeadTheBetting},
       {}, {"Check", 0}},
  });
  // clang-format on
}

// The Dead Money seat's light bets, and its short stack straight to the grid.
TEST_F(FlopFirstActionTest, DeadMoneySection) {
  // clang-format off
  RunHeadsUpCases(kFlop, {
      {"on the button one roll at most half the gene after one raise",
       {.cards = "Kc 9d", .board = "Qs 7h 2c", .personality = "Dead Money", .more = NoOuts},
       Draws({25}, {kLowestShare}), {"Bet", 300, {}, 2}},
      {"the same roll serves the unraised test: at most the gene plus 25",
       {.cards = "Kc 9d", .board = "Qs 7h 2c", .personality = "Dead Money",
        .preflopRaises = 0, .more = NoOuts},
       Draws({75}, {kLowestShare}), {"Bet", 400, {}, 2}},
      {"first to act on an ace-high board, a roll above the gene checks",
       {.cards = "Kc 9d", .board = "As 7h 2c", .personality = "Dead Money",
        .more = AndThen(ComputerInBigBlind, NoOuts)},
       Rolls({51}), {"Check", 0, {}, 1}},
      {"18 big blinds go straight to the grid",
       {.cards = "Kc 9d", .board = "Qs 7h 2c", .stack = 1800, .personality = "Dead Money"},
       {}, {"Check", 0}},
  });
  // clang-format on
}

// The made-hand grid by category, position and lead.
TEST_F(FlopFirstActionTest, MadeHandGrid) {
  // clang-format off
  RunHeadsUpCases(kFlop, {
      {"jacks over the board, first to act, a roll above 95: check to raise",
       {.cards = "Jc Jd", .board = "9s 5h 2c", .more = ComputerInBigBlind},
       Rolls({96}), {"Check", 0, {}, 1, "CheckraiseFlop"}},
      {"queens over the board, first to act: above the gene, then a second roll of 35",
       {.cards = "Qc Qd", .board = "9s 5h 2c", .more = ComputerInBigBlind},
       Rolls({51, 35}), {"Check", 0, {}, 2, "CheckraiseFlop"}},
      {"the same with a second roll of 36: no plan",
       {.cards = "Qc Qd", .board = "9s 5h 2c", .more = ComputerInBigBlind},
       Rolls({51, 36}), {"Check", 0, {}, 2}},
      {"an overpair on the button never plans a check-raise",
       {.cards = "Qc Qd", .board = "9s 5h 2c"},
       Rolls({51, 96, 1}), {"Check", 0, {}, 3}},
      {"top kings first to act: above the gene and a second roll of 35",
       {.cards = "Kc 9d", .board = "Ks 7h 2c", .more = ComputerInBigBlind},
       Rolls({51, 35}), {"Check", 0, {}, 2, "CheckraiseFlop"}},
      {"an Aggressive seat bets a pair below the top card",
       {.cards = "6c 5d", .board = "Ks 6h 2c", .stack = 1000, .personality = "Aggressive"},
       {kLowestShare}, {"Bet", 700, {}, 1}},
      {"a Tough pair below the top card with no chips to stab, first to act without the lead: gene / 3 >= 16",
       {.cards = "6c 5d", .board = "Ks 6h 2c", .stack = 1000, .more = ComputerInBigBlind},
       Draws({16}, {kLowestShare}), {"Bet", 500, {}, 2}},
      {"the same with 17: the push needs a short stack, so it checks",
       {.cards = "6c 5d", .board = "Ks 6h 2c", .stack = 1000, .more = ComputerInBigBlind},
       Rolls({17}), {"Check", 0, {}, 1}},
      {"trips first to act with the lead: a roll at most the gene",
       {.cards = "7c 7d", .board = "Ks 7h 2c",
        .more = AndThen(ComputerInBigBlind, WeLeadTheBetting)},
       Draws({50}, {kLowestShare}), {"Bet", 500, {}, 2}},
      {"the nut straight on A-K-Q reads the board's straight top as 14",
       {.cards = "Jc Td", .board = "As Kh Qc"},
       Draws({70}, {kLowestShare}), {"Bet", 500, {}, 2}},
      {"an Aggressive nut straight pushes a pot of 24 big blinds on a roll of 10",
       {.cards = "Jc Td", .board = "As Kh Qc", .personality = "Aggressive", .more = Pot(2400)},
       Rolls({10}), {"Bet", 5000, {}, 1}},
      {"a low straight under the board's best bets on gene + 35",
       {.cards = "5c 4d", .board = "8s 7h 6c"},
       Draws({85}, {kLowestShare}), {"Bet", 600, {}, 2}},
      {"a straight on three suited cards bets the pot",
       {.cards = "5c 4d", .board = "8h 7h 6h"},
       {}, {"Bet", 1000}},
      {"an Aggressive nut flush pushes a pot of 24 big blinds, a cash game included",
       {.cards = "Ah 3h", .board = "Kh 8h 2h", .personality = "Aggressive",
        .gameType = "Cash Game", .more = Pot(2400)},
       Rolls({50}), {"Bet", 5000, {}, 1}},
      {"own value exactly 100 is no short-stack push: the grid's committed push bluffs",
       {.cards = "6c 5d", .board = "Ks 7h 2c", .stack = 250,
        .more = [] { udtSeats.at(2).dblOwnHandValue = 100; }},
       Rolls({32}), {"Bet", 250, {"Seat 2 felt 'pot committed' so Bluffed at pot in "
                                  "Postflop_AI-1 (HU:3245)"}, 1}},
      {"a Dead Money top pair on three suited cards without the flush draw checks below gene 50",
       {.cards = "Kc 9d", .board = "Ks 7s 2s", .personality = "Dead Money", .gene = 49},
       {}, {"Check", 0}},
      {"with gene 50 it bets on the button on a roll at most the gene",
       {.cards = "Kc 9d", .board = "Ks 7s 2s", .personality = "Dead Money"},
       Draws({50}, {kLowestShare}), {"Bet", 400, {}, 2}},
      {"a Dead Money full house bets on 15 or less",
       {.cards = "Kc 7d", .board = "Ks Kh 7c", .personality = "Dead Money"},
       Draws({15}, {kLowestShare}), {"Bet", 400, {}, 2}},
  });
  // clang-format on
}

// "Human Player (you)" at a seat the computer plays is neither Tough, Aggressive nor Dead Money:
// the grid leaves its top pair to the exit's check, where a Tough seat bets.
TEST_F(FlopFirstActionTest, UserPersonalityTakesNoBranchOfTheGrid) {
  // clang-format off
  RunHeadsUpCases(kFlop, {
      {"the user's personality checks",
       {.cards = "Kc 9d", .board = "Ks 7h 2c", .personality = "Human Player (you)", .table = 2},
       {}, {"Check", 0}},
      {"a Tough seat bets",
       {.cards = "Kc 9d", .board = "Ks 7h 2c", .table = 2},
       Draws({50}, {kLowestShare}), {"Bet", 700, {}, 2}},
  });
  // clang-format on
}

}  // namespace
}  // namespace velmora
