/*
 * Runs the heads-up flop decision against the user's bet when the computer's seat holds only high
 * card. Each test builds one base HeadsUpSpot, copies it, changes a single field per copy, and
 * hands the spots to RunHeadsUpCases. Each case pairs a spot with the rolls fed to the decision
 * and the expected action, chips and notes. The spot's `more` chain sets pot, ratio, outs or flags
 * before the decision runs. Bets are read against a pot of 1,000 at blinds 50/100, so a bet of 500
 * is 0.5 of the pot.
 */
#include <gtest/gtest.h>

#include "tests/ai_headsup_postflop/flop_vs_bet_scenarios.h"

namespace velmora {
namespace {

using FlopVsBetHighCardTest = HeadsUpVsBetTest;

// The stab counters drive the high-card rules whether the profiler is on or off; off, the
// stabber reads before them stay silent.
void ProfilerOff() {
  // It runs as a step of a spot's `more` chain, so the flag is already set when the decision reads
  // it.
  booDeactivateHumanProfiling = true;
}

// The expected note for the 10-out push. Dead Money's push expects the same text with a different
// tag.
const char* const kGamble =
    ": Human player has overbet the pot (maybe screwing around), but I have a good draw, and "
    "have him covered in tourney event. Going to gamble (HU:90762).";

// An overbet beyond the tolerance of 8 big blinds. The pot and the bet ratio are set apart from
// the bet: the examples cannot hold both at once.
TEST_F(FlopVsBetHighCardTest, OverbetBeyondTolerance) {
  // A bet of 1000 is 10 big blinds, beyond the 8 of tolerance. The chain runs Pot(2400), which is
  // 24 big blinds, then pins the ratio at 1.2, then sets 10 outs.
  const HeadsUpSpot overbet{.cards = "Ac 5d",
                            .board = "Kh 8s 2c",
                            .bet = 1000,
                            .userStack = 3000,
                            .more = AndThen(AndThen(Pot(2400), Ratio(1.2)), Outs(10))};
  // The copy keeps the pinned pot and ratio. Lowering the bet to 900 (9 big blinds) therefore
  // changes only the big-blind count that the push tests.
  HeadsUpSpot nineBigBlinds = overbet;
  nineBigBlinds.bet = 900;
  // Only the game type differs. The push's note names a tourney event, so the cash game falls
  // through to a fold.
  HeadsUpSpot cash = overbet;
  cash.gameType = "Cash Game";
  HeadsUpSpot nineOuts = overbet;
  // Assigning `more` replaces the whole chain, so the pot and ratio must be restated beside the 9
  // outs.
  nineOuts.more = AndThen(AndThen(Pot(2400), Ratio(1.2)), Outs(9));
  HeadsUpSpot deadMoney = overbet;
  deadMoney.personality = "Dead Money";
  // Dead Money pushes the same overbet with 9 outs even on a pot of 2000 (20 big blinds), where
  // the other seats need 10 outs.
  deadMoney.more = AndThen(AndThen(Pot(2000), Ratio(1.2)), Outs(9));
  HeadsUpSpot deadMoneyEight = deadMoney;
  deadMoneyEight.more = AndThen(AndThen(Pot(2000), Ratio(1.2)), Outs(8));
  // clang-format off
  RunHeadsUpCases(kFlopVsBet, {
      {"10 outs, covering the user, a pot of 24 big blinds: push", overbet, {},
       {"Raise", 5000, {Note(kGamble)}}},
      {"in a cash game it folds", cash, {}, {"Fold", 0}},
      {"9 big blinds to call fold: the push needs 10", nineBigBlinds, {}, {"Fold", 0}},
      {"9 outs fold", nineOuts, {}, {"Fold", 0}},
      {"Dead Money pushes 9 outs without the pot's size", deadMoney, {},
       {"Raise", 5000, {Note(": Human player has overbet the pot (maybe screwing around), but I "
                             "have a good draw, and have him covered in tourney event. Going to "
                             "gamble (HU:90112).")}}},
      {"and folds 8", deadMoneyEight, {}, {"Fold", 0}},
  });
  // clang-format on
}

// The answers to the user's stab, in their order, for seats other than Dead Money.
TEST_F(FlopVsBetHighCardTest, AnswersToAStab) {
  // Stabber(5, 9) is a stab rate of about 0.56. ProfilerOff runs before NoOuts, and each variant
  // built by `with` adds its own step after both.
  const HeadsUpSpot stab{.cards = "6c 3d",
                         .board = "Kh 8s 2c",
                         .bet = 500,
                         .human = Stabber(5, 9),
                         .more = AndThen(ProfilerOff, NoOuts)};
  // It copies the base spot and chains the given setter after the base chain. An added Outs(5)
  // therefore overrides the zero outs that NoOuts set.
  const auto with = [&stab](std::function<void()> more) {
    HeadsUpSpot s = stab;
    s.more = AndThen(stab.more, std::move(more));
    return s;
  };
  HeadsUpSpot otherTable = stab;
  otherTable.table = 2;
  // 2 stabs in 9 is about 0.22, at or below the 0.25 at which a stab is folded to.
  HeadsUpSpot rareStabber = stab;
  rareStabber.human = Stabber(2, 9);
  HeadsUpSpot aggressive = with(Outs(5));
  aggressive.personality = "Aggressive";
  // 400 against the pot of 1000 is 0.4, below half the pot.
  aggressive.bet = 400;
  // It sets the preflop raiser position and the user's skill level as globals when the spot's
  // setup runs.
  const auto seatRaisedPreflop = [] {
    udtHand.lngPreflopRaiserPosition = 1;
    udtPreferences.lngHumanPlayerSkillLevel = 2;
  };
  HeadsUpSpot smallBet = stab;
  // 250 into 1000 gives pot odds of (1000 + 250) / 250 = 5.
  smallBet.bet = 250;
  HeadsUpSpot pairedBoard = stab;
  pairedBoard.board = "Kh Ks 2c";
  HeadsUpSpot aceKing = stab;
  aceKing.cards = "Ac Kd";
  aceKing.board = "Qh 8s 2c";
  // 510 against 1000 is the 0.51 of the pot that the case names.
  aceKing.bet = 510;
  const char* const deepCall =
      ": Calling due to at least 5-1 pot odds to keep human from running over us with small bets "
      "(HU:29802).";
  // clang-format off
  RunHeadsUpCases(kFlopVsBet, {
      {"away from table 1 the fold stands", otherTable, {}, {"Fold", 0}},
      {"a stab rate of 0.25 or less folds", rareStabber, {}, {"Fold", 0}},
      {"Aggressive with 5 outs raises a bet below half the pot on a roll of 70", aggressive,
       {RndForRoll(70), 0.0}, {"Raise", 1200, {}, 2}},
      {"a small pot with a high card on top raises within the stab rate", with(Pot(1200)),
       {RndForRoll(50), 0.0}, {"Raise", 1500, {}, 2}},
      {"the seat's preflop raise bluffs the call below the stab rate less 20",
       with(seatRaisedPreflop), Rolls({29}),
       {"Call", 500, {Note(": Bluffing the call against human player (HU:89762).")}, 1,
        "BluffingTheCallTurn"}},
      {"a roll of 30 does not: the odds fold", with(seatRaisedPreflop), Rolls({30}),
       {"Fold", 0, {}, 1}},
      {"pot odds of 5 and a deep stack: a roll above the gene calls", smallBet, Rolls({80, 51}),
       {"Call", 250, {Note(deepCall)}, 2}},
      {"within the gene raises", smallBet, {RndForRoll(80), RndForRoll(50), 0.0},
       {"Raise", 600, {Note(": Human made miniscule bet into pot giving us at least 5-1 pot odds. "
                            "We're raising (over calling) often as it is usually a show of "
                            "weakness and to keep him from running over us with small bets "
                            "(HU:20002).")}, 3}},
      {"above 80 it goes on and folds", smallBet, Rolls({81}), {"Fold", 0, {}, 1}},
      {"a paired board raises within the stab rate", pairedBoard, {RndForRoll(50), 0.0},
       {"Raise", 1500, {}, 2}},
      {"ace-king against 0.51 of the pot raises within the stab rate", aceKing,
       {RndForRoll(50), 0.0}, {"Raise", 1520, {}, 2}},
      {"outs meeting the odds: a roll above the gene calls", with(Outs(15)), Rolls({51}),
       {"Call", 500, {}, 1}},
      {"within it raises", with(Outs(15)), {RndForRoll(50), 0.0}, {"Raise", 1500, {}, 2}},
  });
  // clang-format on
}

// Dead Money's calls with high card, in their order, then the odds.
TEST_F(FlopVsBetHighCardTest, DeadMoneyCalls) {
  const HeadsUpSpot nothing{.cards = "6c 3d",
                            .board = "Kh 8s 2c",
                            .bet = 500,
                            .personality = "Dead Money",
                            .more = NoOuts};
  // Each copy keeps Dead Money and NoOuts and swaps only the cards, the board and the bet.
  const auto with = [&nothing](const char* cards, const char* board, int32_t bet) {
    HeadsUpSpot s = nothing;
    s.cards = cards;
    s.board = board;
    s.bet = bet;
    return s;
  };
  HeadsUpSpot eightOuts = nothing;
  eightOuts.more = Outs(8);
  HeadsUpSpot sevenOutsElsewhere = nothing;
  sevenOutsElsewhere.table = 2;
  // 200 into 1000 gives pot odds of (1000 + 200) / 200 = 6, which the 7 outs call even at table 2.
  sevenOutsElsewhere.bet = 200;
  sevenOutsElsewhere.more = Outs(7);
  HeadsUpSpot otherTable = with("Ac 4d", "Kh 8s 2c", 500);
  otherTable.table = 2;
  // clang-format off
  RunHeadsUpCases(kFlopVsBet, {
      {"an open-ended draw too low to be GOOD calls", with("6c 2d", "9h 8s 7c", 500), {},
       {"Call", 500}},
      {"8 outs call", eightOuts, {}, {"Call", 500}},
      {"two overcards call", with("Ac Qd", "Jh 8s 2c", 500), {}, {"Call", 500}},
      {"one overcard calls the user's 0.6 of the pot", with("Ac 4d", "Kh 8s 2c", 600), {},
       {"Call", 600}},
      {"at 0.61 it goes on and folds by the odds", with("Ac 4d", "Kh 8s 2c", 610), {},
       {"Fold", 0}},
      {"not at another table", otherTable, {}, {"Fold", 0}},
      {"3 big blinds to call with a deep stack call", with("6c 3d", "Kh 8s 2c", 300), {},
       {"Call", 300}},
      {"away from table 1, 7 outs call pot odds of 6", sevenOutsElsewhere, {}, {"Call", 200}},
      {"nothing folds", nothing, {}, {"Fold", 0}},
  });
  // clang-format on
}

}  // namespace
}  // namespace velmora
