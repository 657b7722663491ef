#include <gtest/gtest.h>

#include "tests/ai_headsup_vs_bet/vs_bet_scenarios.h"

namespace velmora {
namespace {

using TurnMadeHandsTest = HeadsUpVsBetTest;

const char* const kTurn = "DecideHeadsUpTurnVsBet";

HumanProfileRecord Stabs(int32_t stabs, int32_t chances) {
  HumanProfileRecord h;
  h.lngHumanStabs = stabs;
  h.lngHumanStabChances = chances;
  return h;
}

HeadsUpSpot Spot(const char* cards, const char* board, int32_t bet) {
  return HeadsUpSpot{.cards = cards, .board = board, .bet = bet};
}

// High card and one pair.
TEST_F(TurnMadeHandsTest, HighCardAndOnePair) {
  // A stab rate of exactly 0.25 passes the first screen but folds at the user's table; the
  // impending-fold pass then raises at pot odds of 20.
  // A gutshot (4 outs) after a checked flop.
  HeadsUpSpot quarterStabs = Spot("9c 8d", "Jh 7s 2c 4d", 500);
  quarterStabs.flopChecked = true;
  quarterStabs.human = Stabs(1, 3);
  quarterStabs.more = [] { udtHand.lngPot = 10000; };
  HeadsUpSpot moreStabs = quarterStabs;
  moreStabs.human = Stabs(26, 99);
  // A pair of fours below board rank 2 against a fifth of the pot: pot odds 6.
  HeadsUpSpot smallPair = Spot("4c 3d", "Kh Js 7c 4d", 200);
  smallPair.human = Stabs(1, 3);
  // A second pair of eights after a checked flop.
  HeadsUpSpot secondPair = Spot("8c 3d", "Kh 8s 2c 4d", 500);
  secondPair.flopChecked = true;
  secondPair.human = Stabs(1, 3);
  const char* const tough =
      ": Impending fold made into a random 'Raise' by a Tough player due to minimal bet to call "
      "in one on one play. It doesn't matter what hand I have here, high card even (HU:76211).";
  // clang-format off
  RunHeadsUpCases(kTurn, {
      {"stab rate 0.25: folded, then called and raised at high pot odds", quarterStabs, {0.0},
       {"Raise", 1500, {Note(": Impending fold made into a 'call' due to my outs allowing me to "
                             "meet the high pot odds (even if I have nothing) ... (HU:32610)."),
                        Note(tough)}, 1}},
      {"stab rate 0.26 passes and calls above half the gene", moreStabs, {RndForRoll(26)},
       {"Call", 500, {}, 1}},
      {"the small pair raises a big bluff", smallPair, {0.0}, {"Raise", 800, {}, 1}},
      {"staying power with a second pair: raise within the gene", secondPair,
       {RndForRoll(50), 0.0},
       {"Raise", 1500, {Note(": Staying power with a large second pair. I'm raising human "
                             "according to my aggro gene, but playing based on having a big pair "
                             "vs. human (HU:70316).")}, 2}},
      {"and call above it", secondPair, {RndForRoll(51)},
       {"Call", 500, {Note(": Staying power with a large second pair. I'm callibg human "
                           "according to my aggro gene, but playing based on having a big pair "
                           "vs. human (HU:21196).")}, 1}},
      {"high card at table 2 folds a bet after a bet flop",
       {.cards = "9c 8d", .board = "Kh 7s 2c 4d", .bet = 500, .table = 2}, {}, {"Fold", 0}},
  });
  // clang-format on
}

// A user who raises and stabs often: 7 of 10 aggressive, 4 stabs in 10, 2 flop raises with no
// pair and 3 raises below top pair in 10.
HumanProfileRecord Bully() {
  HumanProfileRecord h;
  h.lngHumanAggressiveActions = 7;
  h.lngHumanAggressionChances = 10;
  h.lngHumanStabs = 4;
  h.lngHumanStabChances = 10;
  h.lngHumanFlopRaisesNoPair = 2;
  h.lngHumanFlopBetsFaced = 10;
  h.lngHumanRaisesBelowTopPair = 3;
  h.lngHumanBetsFacedBelowTopPair = 10;
  return h;
}

// High card bluffs over the top of the user.
TEST_F(TurnMadeHandsTest, HighCardBluffs) {
  // Four hearts on the board: the bluff needs a roll within the stab rate (4 / 11 x 100).
  HeadsUpSpot fourSuited = Spot("9c 8d", "Kh 7h 2h 4h", 500);
  fourSuited.flopChecked = true;
  fourSuited.human = Bully();
  fourSuited.more = [] { udtPreferences.lngHumanPlayerSkillLevel = 2; };
  // Two overcards (6 outs) for an Aggressive seat against a user stabbing 3 times in 10.
  HeadsUpSpot aggressive = Spot("Ac Qd", "Jh 7s 2c 4d", 500);
  aggressive.personality = "Aggressive";
  aggressive.flopChecked = true;
  aggressive.human = Stabs(3, 9);
  // clang-format off
  RunHeadsUpCases(kTurn, {
      {"the four-suited bluff at roll 36", fourSuited, {RndForRoll(36), 0.0},
       {"Raise", 1500, {Note(": Making a dangerous bluff over the top of the human player with 4 "
                             "suited cards on board (HU:03542).")}, 2}},
      {"not at 37: the four-flush board folds", fourSuited, {RndForRoll(37)},
       {"Fold", 0, {}, 1}},
      {"an Aggressive seat punches with overcards", aggressive, {RndForRoll(50), 0.0},
       {"Raise", 1500, {Note(": I'm an Aggro player sensing weakness in bet by human, so we're "
                             "puncing with nothing (HU:37236).")}, 2}},
  });
  // clang-format on
}

// The impending-fold pass at table 1: each test that applies overwrites the one before.
TEST_F(TurnMadeHandsTest, ImpendingFoldPass) {
  // A gutshot (4 outs) facing 2 big blinds at pot odds of 9.
  HeadsUpSpot gutshot = Spot("9c 8d", "Jh 7s 2c 3d", 200);
  gutshot.more = [] { udtHand.lngPot = 1800; };
  HeadsUpSpot away = gutshot;
  away.table = 2;
  // clang-format off
  RunHeadsUpCases(kTurn, {
      {"the call of a small bet is overwritten by the raise at pot odds of 8", gutshot,
       {RndForRoll(41), 0.0},
       {"Raise", 600, {Note(": Impending fold made into a 'call' due to minimal bet by human in "
                            "one on one play. It doesn't matter what hand I have here, high card "
                            "even. We have to call him down to keep him from bullying with "
                            "continuous small bets (HU:88821)."),
                       Note(": Impending fold made into a random 'Raise' by a Tough player due "
                            "to minimal bet to call in one on one play. It doesn't matter what "
                            "hand I have here, high card even (HU:76211).")}, 2}},
      {"away from table 1 the fold stands", away, {}, {"Fold", 0}},
  });
  // clang-format on
}

// Two pair and better.
TEST_F(TurnMadeHandsTest, TwoPairAndBetter) {
  const auto overbet = [](const char* cards, const char* board, int32_t bet) {
    HeadsUpSpot s = Spot(cards, board, bet);
    s.stack = 10000;
    return s;
  };
  HeadsUpSpot fullHouse = Spot("7c 7d", "7h Kh Ks 2d", 500);
  HeadsUpSpot userSeatFullHouse = fullHouse;
  userSeatFullHouse.personality = "Human Player (you)";
  // Quads facing 7 big blinds with 10 behind: committed.
  HeadsUpSpot committedQuads = Spot("9c 9d", "9h 9s Kc 2d", 700);
  committedQuads.stack = 1000;
  committedQuads.more = [] { udtHand.lngPot = 3000; };
  HeadsUpSpot deepQuads = committedQuads;
  deepQuads.stack = 5000;
  deepQuads.bet = 500;
  // clang-format off
  RunHeadsUpCases(kTurn, {
      // Two pair with top pair: tolerance 35 + 4 + 2 x 3 = 45 big blinds.
      {"top two pair pushes an overbet beyond its tolerance",
       overbet("Kc 7d", "Kh 7s 2c 4d", 4600), {}, {"Raise", 10000}},
      {"and calls one at it", overbet("Kc 7d", "Kh 7s 2c 4d", 4500), {}, {"Call", 4500}},
      // Other two pair: tolerance 28 + 4 = 32 big blinds; any of a small pot, four of a suit
      // or four in a run lays it down.
      {"other two pair pushes on a dry board", overbet("8c 7d", "Kh 8s 7c 2d", 3300), {},
       {"Raise", 10000}},
      {"and folds with four in a run", overbet("8c 7d", "9h 8s 7c 6d", 3300), {}, {"Fold", 0}},
      {"or four of a suit", overbet("8c 7d", "Kh 8h 7h 2h", 3300), {}, {"Fold", 0}},
      {"a set on a four-flush board pushes at once", Spot("7c 7d", "7h Kh 2h 4h", 500), {},
       {"Raise", 5000}},
      {"the ace flush has no better card: raised by the roll",
       Spot("Ah 3c", "Kh 9h 5h 2h", 800), {RndForRoll(50), 0.0}, {"Raise", 2800, {}, 2}},
      // Board quads with the ace: the kicker read from the value is 14, not the evaluator's 0.
      {"board quads with the ace kicker raise", Spot("Ac 3d", "9h 9s 9c 9d", 500), {0.0},
       {"Raise", 1500, {}, 1}},
      {"a full house raises for a Tough seat", fullHouse, {RndForRoll(50), 0.0},
       {"Raise", 1100, {}, 2}},
      {"and folds for the user's personality", userSeatFullHouse, {}, {"Fold", 0}},
      {"quads facing 0.7 of the stack in a big pot push", committedQuads, {},
       {"Raise", 1000}},
      {"with a deep stack they raise by the roll", deepQuads, {RndForRoll(50), 0.0},
       {"Raise", 1100, {}, 2}},
  });
  // clang-format on
}

}  // namespace
}  // namespace velmora
