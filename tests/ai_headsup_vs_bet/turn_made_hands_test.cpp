/*
 * Runs the same turn decision against a bet for made hands: high card and one pair, bluffs over
 * the user, the table-1 impending-fold pass, and two pair and better. Spot fills only cards, board
 * and bet. Each test then changes stack, table, personality, the user profile from Stabs or Bully,
 * or the pot set in `more`, before running cases through RunHeadsUpCases. Where a case expects two
 * notes, both rules fired in that order, and the action and amount are those of the later one.
 */
#include <gtest/gtest.h>

#include "tests/ai_headsup_vs_bet/vs_bet_scenarios.h"

namespace velmora {
namespace {

using TurnMadeHandsTest = HeadsUpVsBetTest;

// Entry name given to every RunHeadsUpCases call in this file.
const char* const kTurn = "DecideHeadsUpTurnVsBet";

// Fields other than cards, board and bet keep HeadsUpSpot's defaults, so table, stack and pot come
// from there unless a test sets them.
HeadsUpSpot Spot(const char* cards, const char* board, int32_t bet) {
  return HeadsUpSpot{.cards = cards, .board = board, .bet = bet};
}

// High card and one pair.
TEST_F(TurnMadeHandsTest, HighCardAndOnePair) {
  // A stab rate of exactly 0.25 passes the first screen but folds at the user's table; the
  // impending-fold pass then raises at pot odds of 20.
  // A gutshot (4 outs) after a checked flop.
  HeadsUpSpot quarterStabs = Spot("9c 8d", "Jh 7s 2c 4d", 500);
  // Bet 500 into a pot set to 10000 gives the pot odds of 20 at which the fold turns into a call
  // and then a raise to 1500.
  quarterStabs.flopChecked = true;
  quarterStabs.human = Stabs(1, 3);
  quarterStabs.more = [] { udtHand.lngPot = 10000; };
  // Only the profile changes. Stabs(26, 99) is the label's rate of 0.26, which passes the screen,
  // and roll 26 then calls 500.
  HeadsUpSpot moreStabs = quarterStabs;
  moreStabs.human = Stabs(26, 99);
  // A pair of fours below board rank 2 against a fifth of the pot: pot odds 6.
  HeadsUpSpot smallPair = Spot("4c 3d", "Kh Js 7c 4d", 200);
  // The bet of 200 is the fifth of the pot from the comment above, and the single roll 0.0 gives a
  // raise to 800.
  smallPair.human = Stabs(1, 3);
  // A second pair of eights after a checked flop.
  HeadsUpSpot secondPair = Spot("8c 3d", "Kh 8s 2c 4d", 500);
  secondPair.flopChecked = true;
  secondPair.human = Stabs(1, 3);
  // Note of the Tough raise pass, reused unchanged as the second note of the quarterStabs case.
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

// High card bluffs over the top of the user.
TEST_F(TurnMadeHandsTest, HighCardBluffs) {
  // Four hearts on the board: the bluff needs a roll within the stab rate (4 / 11 x 100).
  HeadsUpSpot fourSuited = Spot("9c 8d", "Kh 7h 2h 4h", 500);
  // By the comment above, 4 / 11 x 100 is about 36.4, so roll 36 bluffs and roll 37 folds.
  fourSuited.flopChecked = true;
  fourSuited.human = Bully();
  fourSuited.more = [] { udtPreferences.lngHumanPlayerSkillLevel = 2; };
  // Two overcards (6 outs) for an Aggressive seat against a user stabbing 3 times in 10.
  HeadsUpSpot aggressive = Spot("Ac Qd", "Jh 7s 2c 4d", 500);
  // The Aggressive personality with two overcards against three stabs in nine raises at roll 50.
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
  // A pot of 1800 facing 200; the first case expects the small-bet call note followed by the Tough
  // raise to 600.
  gutshot.more = [] { udtHand.lngPot = 1800; };
  // The same gutshot away from table 1 skips the pass, and the fold stands with no note.
  HeadsUpSpot away = gutshot;
  away.table = 2;
  HeadsUpSpot lowerOdds = gutshot;
  // A pot of 1500 facing 200 gives 1500 / 200 = 7.5. Only the raise note (HU:56845) is expected,
  // and the raise goes to 800.
  lowerOdds.more = [] { udtHand.lngPot = 1500; };
  // Dead Money gets the random call in place of the Tough raise, so the result is a call of 200
  // after the small-bet note.
  HeadsUpSpot deadMoney = gutshot;
  deadMoney.personality = "Dead Money";
  // An ace-high hand facing an all-in user (userStack 0). A pot of 3750 against 500 is 7.5, and
  // the call needs no roll.
  HeadsUpSpot aceAgainstAllIn = Spot("Ac 3d", "Kh 7s 2c 9d", 500);
  aceAgainstAllIn.userStack = 0;
  aceAgainstAllIn.more = [] { udtHand.lngPot = 3750; };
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
      {"at pot odds of 7.5 the raise stands", lowerOdds, {RndForRoll(40), 0.0},
       {"Raise", 800, {Note(": Impending fold made into a random 'Raise' by a Tough player due "
                            "to minimal bet to call in one on one play. It doesn't matter what "
                            "hand I have here, high card even (HU:56845).")}, 2}},
      {"Dead Money calls at pot odds of 8 over the call of the small bet", deadMoney,
       {RndForRoll(41)},
       {"Call", 200, {Note(": Impending fold made into a 'call' due to minimal bet by human in "
                           "one on one play. It doesn't matter what hand I have here, high card "
                           "even. We have to call him down to keep him from bullying with "
                           "continuous small bets (HU:88821)."),
                      Note(": Impending fold made into a random 'Call' by DM player due to "
                           "minimal bet to call in one on one play. It doesn't matter what hand "
                           "I have here, high card even (HU:00221).")}, 1}},
      {"an ace calls the all-in user at pot odds of 7.5", aceAgainstAllIn, {},
       {"Call", 500, {Note(": Impending fold made into a random 'Call' due to minimal bet to "
                           "call in one on one play. It doesn't matter what hand I have here, "
                           "high card even. (HU:52459)")}}},
      {"away from table 1 the fold stands", away, {}, {"Fold", 0}},
  });
  // clang-format on
}

// Two pair and better.
TEST_F(TurnMadeHandsTest, TwoPairAndBetter) {
  // A stack of 10000 lets bets of up to 46 big blinds fit behind, and a raise of 10000 is all-in.
  // The 45-big-blind tolerance is 4500 chips: 4600 pushes and 4500 calls.
  const auto overbet = [](const char* cards, const char* board, int32_t bet) {
    HeadsUpSpot s = Spot(cards, board, bet);
    s.stack = 10000;
    return s;
  };
  // The pot set apart from the bet, as a pot of 23 big blinds facing 33.
  HeadsUpSpot smallPot = overbet("8c 7d", "Kh 8s 7c 2d", 3300);
  // 2300 is 23 big blinds, one under the 24 that the other two pair needs to keep playing on a dry
  // board.
  smallPot.more = [] { udtHand.lngPot = 2300; };
  // 7c 7d on 7h Kh Ks 2d is sevens full of kings. For the default personality, roll 50 raises to
  // 1100.
  HeadsUpSpot fullHouse = Spot("7c 7d", "7h Kh Ks 2d", 500);
  // Only the personality changes, to the user's own seat. The same full house then folds.
  HeadsUpSpot userSeatFullHouse = fullHouse;
  userSeatFullHouse.personality = "Human Player (you)";
  // Quads facing 7 big blinds with 10 behind: committed.
  HeadsUpSpot committedQuads = Spot("9c 9d", "9h 9s Kc 2d", 700);
  // A bet of 700 against a stack of 1000 is 0.7 of the stack, and in a pot of 3000 the quads are
  // committed and push.
  committedQuads.stack = 1000;
  committedQuads.more = [] { udtHand.lngPot = 3000; };
  // A deep stack of 5000 and a bet of 500 take away the commitment, so the raise to 1100 depends
  // on the roll.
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
      {"or a pot under 24 big blinds on a dry board", smallPot, {}, {"Fold", 0}},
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

// Shared prefix of the bluff note. Each case appends its own code, so the three bluffs below
// differ only in that suffix.
const char* const kFourSuited =
    ": Making a dangerous bluff over the top of the human player with 4 suited cards on board ";

// The noted plays of high card and one pair: draws with odds, bluffs over the user, lay-downs
// and staying power.
TEST_F(TurnMadeHandsTest, NotedPlaysOfHighCardAndOnePair) {
  // The labels' ratios fit a default pot of 1000: 300 / 1000 is 0.3 and (1000 + 300) / 300 is
  // 4.33. The draw raises to 900.
  HeadsUpSpot drawWithOdds = Spot("9h 8h", "Kh 7c 2h 4d", 300);
  drawWithOdds.human = Stabs(1, 3);
  // A checked flop, four stabs in nine and skill level 2. Roll 40 gives the bluff over the paired
  // board.
  const auto bluffer = [](const char* cards, const char* board) {
    HeadsUpSpot s = Spot(cards, board, 500);
    s.flopChecked = true;
    s.human = Stabs(4, 9);
    s.more = [] { udtPreferences.lngHumanPlayerSkillLevel = 2; };
    return s;
  };
  // 8c 5d pairs the board's 8 below the king on a four-heart board. Bully makes roll 36 the
  // deciding roll, as in HighCardBluffs.
  HeadsUpSpot fourSuitedPair = bluffer("8c 5d", "Kh 8h 2h 4h");
  fourSuitedPair.human = Bully();
  // Tens facing 2500 at table 2 with a deep stack go past the overpair tolerance and lay down with
  // the dangers note.
  HeadsUpSpot tensAway = Spot("Tc Td", "9h 7s 2c 4d", 2500);
  tensAway.table = 2;
  tensAway.stack = 10000;
  // Three postflop raises make kings fold to a bet of 500. The note limits this lay-down to
  // overpairs below aces.
  HeadsUpSpot kingsAfterRaises = Spot("Kc Kd", "9h 7s 2c 4d", 500);
  kingsAfterRaises.postflopRaises = 3;
  // Top pair of jacks facing 2200 at table 2 goes past its tolerance and folds.
  HeadsUpSpot jacksAway = Spot("Jc 5d", "Jh 7s 2c 4d", 2200);
  jacksAway.table = 2;
  jacksAway.stack = 10000;
  // Eights under the king after a bet flop. Roll 25 raises and roll 26 calls, so the raise range
  // ends at 25.
  HeadsUpSpot secondPair = Spot("8c 5d", "Kh 8s 2c 4d", 500);
  secondPair.human = Stabs(1, 3);
  // 9h 3d on Ah Qs 9c 2d is third pair. A bet of 450 into the default pot, after one postflop
  // raise, is called at roll 1.
  HeadsUpSpot thirdPair = Spot("9h 3d", "Ah Qs 9c 2d", 450);
  thirdPair.human = Stabs(1, 3);
  thirdPair.postflopRaises = 1;
  // clang-format off
  RunHeadsUpCases(kTurn, {
      {"high card: a flush draw at pot odds of 4.33 raises a bet of 0.3", drawWithOdds, {0.0},
       {"Raise", 900, {Note(": I found a 2-card hidden booDoIHaveAGOODFlushDraw (HU:12300)."),
                       Note(": Aggressively playing my draw with proper pot odds (HU:48602).")},
        1}},
      {"high card: a bluff on two pair on the board", bluffer("9c 8d", "Kh Ks 7c 7d"),
       {RndForRoll(40), 0.0}, {"Raise", 1500, {Note(std::string(kFourSuited) + "(HU:93602).")}, 2}},
      {"below top pair: the bluff on four of a suit", fourSuitedPair, {RndForRoll(36), 0.0},
       {"Raise", 1500, {Note(std::string(kFourSuited) + "(HU:49982).")}, 2}},
      {"below top pair: the bluff on two pair on the board", bluffer("9c 9d", "Kh Ks 7c 7d"),
       {RndForRoll(40), 0.0}, {"Raise", 1500, {Note(std::string(kFourSuited) + "(HU:97602).")}, 2}},
      {"overpair: laid down beyond its tolerance away from table 1", tensAway, {},
       {"Fold", 0, {Note(": Laying down big hand to oversized bet with dangers on board "
                         "(HU:07782).")}}},
      {"overpair: kings after three raises", kingsAfterRaises, {},
       {"Fold", 0, {Note(": Laying down overpair less than AA to too many postflop raises and "
                         "now opp is betting into me (HU:902).")}}},
      {"overpair: four of a suit against a user who never stabs",
       Spot("Tc Td", "9h 7h 2h 4h", 500), {},
       {"Fold", 0, {Note(": Laying down big hand (HU:026).")}}},
      {"top pair: laid down beyond its tolerance away from table 1", jacksAway, {},
       {"Fold", 0, {Note(": Laying down big hand to oversized bet with dangers on board "
                         "(HU:3782).")}}},
      {"second pair after a bet flop: raised within the gene less 25", secondPair,
       {RndForRoll(25), 0.0},
       {"Raise", 1500, {Note(": Staying power with a large second pair, even though flop was "
                             "bet (but not raised). I'm raising human according to my aggro "
                             "gene to see where we're at, but playing based on having a big "
                             "pair vs. human (HU:7556).")}, 2}},
      {"or called", secondPair, {RndForRoll(26)},
       {"Call", 500, {Note(": Staying power with a large second pair, even though flop was bet "
                           "(but not raised), playing based on having a big pair vs. human "
                           "(HU:39196).")}, 1}},
      {"staying power with nines: a bet of 0.45 after a raise is called", thirdPair,
       {RndForRoll(1)},
       {"Call", 450, {Note(": Staying power with any pair. I'm calling based on the size of my "
                           "pair vs. the percentile size of the bet to pot size (HU:09776).")},
        1}},
  });
  // clang-format on
}

}  // namespace
}  // namespace velmora
