#include <gtest/gtest.h>

#include "tests/ai_headsup_vs_bet/vs_bet_scenarios.h"

namespace velmora {
namespace {

using RiverVsBetTest = HeadsUpVsBetTest;

const char* const kRiver = "DecideHeadsUpRiverVsBet";

HeadsUpSpot Spot(const char* cards, const char* board, int32_t bet) {
  return HeadsUpSpot{.cards = cards, .board = board, .bet = bet};
}

// A spot whose bet ratio is set apart from the chips, as an overbet into a pot of any size.
HeadsUpSpot Overbet(const char* cards, const char* board, int32_t bet, double ratio) {
  HeadsUpSpot s = Spot(cards, board, bet);
  s.stack = 10000;
  s.more = [ratio] { udtHand.dblFirstBetPotRatio = ratio; };
  return s;
}

std::string PlanNote(const std::string& plan, const std::string& end) {
  return Note(": Special 'Check and call (" + plan + ")', have decided to " + end);
}

const char* const kPotOddsPlay =
    ": Impending fold made into a play due solely to pot odds on River (HU:A3278).";

// The short-stack push, the plans, the rock fold and the ace on the river.
TEST_F(RiverVsBetTest, EarlyPlays) {
  HeadsUpSpot shortStack = Spot("Qc 8d", "Qh 7s 2c 4d 9h", 200);
  shortStack.stack = 800;
  HeadsUpSpot shortAfterRaises = shortStack;
  shortAfterRaises.postflopRaises = 2;
  const auto twoPair = [](int32_t bet) {
    HeadsUpSpot s = Spot("Qc 8d", "Qh 8s 2c 4d 9h", bet);
    s.plan = "CheckAndCallMaxPercentile080";
    return s;
  };
  HeadsUpSpot set = twoPair(800);
  set.cards = "8c 8d";
  set.board = "8h Qs 2c 4d 9h";
  HeadsUpSpot fallen = Spot("8c 7d", "Qh 8s 2c 4d 3h", 500);
  fallen.plan = "CheckAndCall";
  HeadsUpSpot rock = Spot("Ac 9d", "Kh 7s 2c 4d 3h", 1000);
  rock.gene = 0;
  HeadsUpSpot rockAtTable2 = rock;
  rockAtTable2.table = 2;
  HumanProfileRecord stabber;
  stabber.lngHumanStabs = 4;
  stabber.lngHumanStabChances = 9;
  HeadsUpSpot ace = Spot("9c 8d", "Kc 7s 2d 4h Ah", 500);
  ace.turnChecked = true;
  ace.human = stabber;
  ace.more = [] { udtPreferences.lngHumanPlayerSkillLevel = 2; };
  // clang-format off
  RunHeadsUpCases(kRiver, {
      {"8 big blinds push a pair", shortStack, {}, {"Raise", 800}},
      {"not after two raises", shortAfterRaises, {}, {"Call", 200}},
      {"the percentile plan folds above its limit", twoPair(810), {},
       {"Fold", 0, {PlanNote("CheckAndCallMaxPercentile080", "fold (HU:A0013).")}, 0,
        "CheckAndCallMaxPercentile080"}},
      {"and calls at it", twoPair(800), {},
       {"Call", 800, {PlanNote("CheckAndCallMaxPercentile080", "CALL (HU:A0072).")}, 0,
        "CheckAndCallMaxPercentile080"}},
      {"three of a kind ignores the plan", set, {0.0},
       {"Raise", 1700, {}, 1, "CheckAndCallMaxPercentile080"}},
      {"below top pair the plan is cancelled", fallen, {},
       {"Call", 500, {Note(": I was using Special play 'Check and call (all kinds)', but have "
                           "fallen below Top Pair in strength, so I'm cancelling the 'Check and "
                           "Call' mode so we don't keep calling big bets with weak hands "
                           "(HU:A505). Is that okay under circumstances?")}}},
      {"a rock folds ace high at table 1", rock, {},
       {"Fold", 0, {Note(": Special: Rock player folding any non pair hand to a bet into him "
                         "(HU:A895).")}}},
      {"and plays the high-card rules at table 2", rockAtTable2, {}, {"Fold", 0}},
      {"an ace on the river after a checked turn", ace, {RndForRoll(50), 0.0},
       {"Raise", 1500, {Note(": Under right conditions (and aggro gene), I'm coming over the top "
                             "of human bettor after the turn was checked around and an ace hit "
                             "the River (HU:29210).")}, 2}},
  });
  // clang-format on
}

// High card and one pair, with the impending-fold pass.
TEST_F(RiverVsBetTest, HighCardAndOnePair) {
  HeadsUpSpot deadMoney = Spot("Ac 9d", "Kh 7s 2c 4d 3h", 1060);
  deadMoney.personality = "Dead Money";
  // Queens over a dry board facing an overbet beyond their tolerance of 28 big blinds at pot
  // odds of 1.34: kept at table 1, laid down elsewhere.
  HeadsUpSpot queens = Overbet("Qc Qd", "Jh 7s 2c 4d 3h", 2900, 1.2);
  HeadsUpSpot queensAtTable2 = queens;
  queensAtTable2.table = 2;
  // King high facing 3 big blinds at pot odds of 8.
  HeadsUpSpot kingHigh = Spot("Kc 4d", "Qh 8s 2c 7d 3h", 300);
  kingHigh.more = [] { udtHand.lngPot = 2400; };
  const char* const bluffRaise =
      ": Impending fold made into a random 'Raise' by a Tough player due to minimal bet to call "
      "in one on one play. It doesn't matter what hand I have here, high card even (HU:";
  // clang-format off
  RunHeadsUpCases(kRiver, {
      {"Dead Money folds high card to a bet ratio of 1.06", deadMoney, {}, {"Fold", 0}},
      {"the overpair is kept on a dry board at table 1", queens, {}, {"Call", 2900}},
      {"and laid down at table 2", queensAtTable2, {},
       {"Fold", 0, {Note(": Laying down big hand (HU:A782).")}}},
      {"a small bet is raised twice over, then noted", kingHigh,
       {RndForRoll(50), 0.0, RndForRoll(50), 0.0},
       {"Raise", 1200, {Note(std::string(bluffRaise) + "A995)."),
                        Note(std::string(bluffRaise) + "A1995)."), Note(kPotOddsPlay)}, 4}},
      {"or called", kingHigh, {RndForRoll(51), RndForRoll(51)},
       {"Call", 300, {Note(": Impending fold made into a 'call' due to minimal bet by human in "
                           "one on one play. It doesn't matter what hand I have here, high card "
                           "even. We have to call him down to keep him from bullying with "
                           "continuous small bets (HU:A9991)."), Note(kPotOddsPlay)}, 2}},
  });
  // clang-format on
}

// A full house of the seat's own cards (value `own`) with trips of nines on the board, kickers
// king and deuce (309.1302).
HeadsUpSpot FullHouseOnTrips(double own) {
  HeadsUpSpot s = Spot("Kc 4d", "9h 9s 9c Kd 2h", 500);
  s.more = [own] {
    udtSeats[2].dblOwnHandValue = own;
    udtSeats[2].lngHoleCardsUsed = 2;
  };
  return s;
}

// Two pair and better.
TEST_F(RiverVsBetTest, TwoPairAndBetter) {
  HeadsUpSpot tripsAgainstAllIn = Overbet("8c 8d", "8h Qs 2c 4d 9h", 2500, 1.2);
  tripsAgainstAllIn.userStack = 0;
  HeadsUpSpot nuts = Spot("Jc Td", "9h 8s 7c 2d 3h", 500);
  HeadsUpSpot aggressiveNuts = nuts;
  aggressiveNuts.personality = "Aggressive";
  aggressiveNuts.userStack = 3000;
  aggressiveNuts.more = [] { udtHand.lngPot = 2500; };
  HeadsUpSpot committedQuads = Spot("9c 9d", "9h 9s Kc 2d 4h", 700);
  committedQuads.stack = 1000;
  HeadsUpSpot halfBigBlind = Spot("9c 9d", "9h 9s Kc 2d 4h", 500);
  halfBigBlind.stack = 50;
  halfBigBlind.postflopRaises = 2;
  HeadsUpSpot deepQuads = halfBigBlind;
  deepQuads.stack = 5000;
  // clang-format off
  RunHeadsUpCases(kRiver, {
      // Two pair with top pair: tolerance 35 + 4 + 2 x 2 = 43 big blinds.
      {"top two pair pushes an overbet beyond its tolerance",
       Overbet("Qc 8d", "Qh 8s 2c 4d 9h", 4400, 1.2), {}, {"Raise", 10000}},
      {"and lays it down on four of a suit",
       Overbet("Qc 8d", "Qh 8h 2h 4h 9d", 4400, 1.2), {},
       {"Fold", 0, {Note(": Laying down big hand (HU:A521).")}}},
      {"a set pushes 25 big blinds; the user's all-in makes it a call", tripsAgainstAllIn, {},
       {"Call", 2500}},
      {"the nut straight raises", nuts, {0.0}, {"Raise", 1100, {}, 1}},
      {"an Aggressive seat covering the user pushes it", aggressiveNuts, {}, {"Raise", 5000}},
      {"a flush with seven better cards out folds", Spot("7h 3c", "6h 4h 2h Kc Jd", 500), {},
       {"Fold", 0}},
      {"with five it calls", Spot("7h 3c", "Kh 9h 4h 2h Jd", 500), {}, {"Call", 500}},
      // Trips on the board: the board's side cards against the full house's, compared as
      // exact decimals.
      {"a full house below the board's kickers calls", FullHouseOnTrips(609.04), {},
       {"Call", 500}},
      {"level with them it raises", FullHouseOnTrips(609.1302), {0.0}, {"Raise", 1100, {}, 1}},
      {"above them it raises", FullHouseOnTrips(609.14), {0.0}, {"Raise", 1100, {}, 1}},
      {"quads facing 0.7 of the stack push", committedQuads, {}, {"Raise", 1000}},
      {"quads with half a big blind behind are committed", halfBigBlind, {}, {"Call", 50}},
      {"with a deep stack they raise", deepQuads, {0.0}, {"Raise", 1100, {}, 1}},
  });
  // clang-format on
}

}  // namespace
}  // namespace velmora
