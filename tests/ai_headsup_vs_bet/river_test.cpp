/*
 * Tests the river decision against a bet outside the strong-hand lists: short-stack pushes,
 * check-and-call plans, rock and Dead Money folds, high-card bluffs, noted lay-downs and pot-odds
 * plays. Spots come from Spot or Overbet and are tweaked through their fields and the `more`
 * callable, which writes the global hand, seat and preference records. Expected results list the
 * note texts, some built by PlanNote or shared through kPotOddsPlay. Where a plan is set, they
 * also give the plan name after the random-value count. A change of wording in a note therefore
 * changes these expectations.
 */
#include <gtest/gtest.h>

#include "tests/ai_headsup_vs_bet/vs_bet_scenarios.h"

namespace velmora {
namespace {

using RiverVsBetTest = HeadsUpVsBetTest;

const char* const kRiver = "DecideHeadsUpRiverVsBet";

// Sets no stack, unlike the strong-hands Spot. Spots that need a particular stack assign it
// afterwards.
HeadsUpSpot Spot(const char* cards, const char* board, int32_t bet) {
  return HeadsUpSpot{.cards = cards, .board = board, .bet = bet};
}

// A spot whose bet ratio is set apart from the chips, as an overbet into a pot of any size.
HeadsUpSpot Overbet(const char* cards, const char* board, int32_t bet, double ratio) {
  HeadsUpSpot s = Spot(cards, board, bet);
  // A known stack makes a push show up as Raise 10000, as in the top-two-pair overbet case.
  s.stack = 10000;
  // Captures the ratio by value because the callable is run after this function returns. A later
  // assignment to `more` discards it, which is why queensAtOddsOf3 sets the ratio again.
  s.more = [ratio] { udtHand.dblFirstBetPotRatio = ratio; };
  return s;
}

// For the plan CheckAndCallMaxPercentile080 and the end "fold (HU:A0013).", this yields ": Special
// 'Check and call (CheckAndCallMaxPercentile080)', have decided to fold (HU:A0013)." passed to
// Note.
std::string PlanNote(const std::string& plan, const std::string& end) {
  return Note(": Special 'Check and call (" + plan + ")', have decided to " + end);
}

// Listed as the last note in both cases where a pending fold turns into a play: king high against
// a small bet and the ace against the all-in user.
const char* const kPotOddsPlay =
    ": Impending fold made into a play due solely to pot odds on River (HU:A3278).";

// The short-stack push, the plans, the rock fold and the ace on the river.
TEST_F(RiverVsBetTest, EarlyPlays) {
  // A queen pair with only 800 behind facing 200 pushes the whole 800.
  HeadsUpSpot shortStack = Spot("Qc 8d", "Qh 7s 2c 4d 9h", 200);
  shortStack.stack = 800;
  // The copy adds two postflop raises, which turns the push into a call of 200.
  HeadsUpSpot shortAfterRaises = shortStack;
  shortAfterRaises.postflopRaises = 2;
  // Queens and eights under the percentile plan: a bet of 800 is called and 810 folded, so the
  // plan's limit sits between the two.
  const auto twoPair = [](int32_t bet) {
    HeadsUpSpot s = Spot("Qc 8d", "Qh 8s 2c 4d 9h", bet);
    s.plan = "CheckAndCallMaxPercentile080";
    return s;
  };
  // Keeps the plan and the 800 bet but swaps in trip eights, so the raise shows three of a kind
  // overriding the plan.
  HeadsUpSpot set = twoPair(800);
  set.cards = "8c 8d";
  set.board = "8h Qs 2c 4d 9h";
  // Eights with a queen on the board fall below top pair, so the all-kinds plan is cancelled with
  // a note and the 500 is still called.
  HeadsUpSpot fallen = Spot("8c 7d", "Qh 8s 2c 4d 3h", 500);
  fallen.plan = "CheckAndCall";
  // Gene 0 makes the rock fold at table 1 carry its note. At table 2 the same fold comes from the
  // high-card rules with no note.
  HeadsUpSpot rock = Spot("Ac 9d", "Kh 7s 2c 4d 3h", 1000);
  rock.gene = 0;
  HeadsUpSpot rockAtTable2 = rock;
  rockAtTable2.table = 2;
  // Four stabs in nine chances go into the user profile of the ace-on-the-river spot.
  HumanProfileRecord stabber;
  stabber.lngHumanStabs = 4;
  stabber.lngHumanStabChances = 9;
  HeadsUpSpot ace = Spot("9c 8d", "Kc 7s 2d 4h Ah", 500);
  ace.turnChecked = true;
  ace.human = stabber;
  // Skill level 2 is set globally through `more`. With roll 50 the seat raises to 1500 with the
  // aggro-gene note, and the case lists two values.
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
  // A bet of 1060 against the 1,000 pot is the ratio of 1.06 at which Dead Money folds ace high.
  HeadsUpSpot deadMoney = Spot("Ac 9d", "Kh 7s 2c 4d 3h", 1060);
  deadMoney.personality = "Dead Money";
  // Queens over a dry board facing an overbet beyond their tolerance of 28 big blinds at pot
  // odds of 1.34: kept at table 1, laid down elsewhere.
  HeadsUpSpot queens = Overbet("Qc Qd", "Jh 7s 2c 4d 3h", 2900, 1.2);
  HeadsUpSpot queensAtTable2 = queens;
  // Only the table changes, yet the kept call becomes a noted lay-down.
  queensAtTable2.table = 2;
  // King high facing 3 big blinds at pot odds of 8.
  HeadsUpSpot kingHigh = Spot("Kc 4d", "Qh 8s 2c 7d 3h", 300);
  // 2400 / 300 gives the pot odds of 8.
  kingHigh.more = [] { udtHand.lngPot = 2400; };
  // Prefix shared by two bluff-raise notes that differ only in their codes, A995 and A1995. With
  // rolls of 50 both are expected and four values are listed; rolls of 51 give the call note
  // instead.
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
  // The hand value and the count of hole cards used are forced through udtSeats[2], so each case
  // chooses where the full house falls against the board.
  HeadsUpSpot s = Spot("Kc 4d", "9h 9s 9c Kd 2h", 500);
  // Captures `own` by value because the callable is run later.
  s.more = [own] {
    udtSeats[2].dblOwnHandValue = own;
    udtSeats[2].lngHoleCardsUsed = 2;
  };
  return s;
}

// Two pair and better.
TEST_F(RiverVsBetTest, TwoPairAndBetter) {
  // A set facing 2500 against a user with nothing behind is called for 2500 instead of pushed.
  HeadsUpSpot tripsAgainstAllIn = Overbet("8c 8d", "8h Qs 2c 4d 9h", 2500, 1.2);
  tripsAgainstAllIn.userStack = 0;
  // Jack-ten on 9-8-7 makes the nut straight. The plain spot raises to 1100, and the Aggressive
  // copy below pushes 5000.
  HeadsUpSpot nuts = Spot("Jc Td", "9h 8s 7c 2d 3h", 500);
  HeadsUpSpot aggressiveNuts = nuts;
  aggressiveNuts.personality = "Aggressive";
  // The user's 3,000 and a pot of 2,500 set up the covering push named in the label.
  aggressiveNuts.userStack = 3000;
  aggressiveNuts.more = [] { udtHand.lngPot = 2500; };
  // 700 against 1000 behind is 0.7 of the stack, and the quads push the full 1000.
  HeadsUpSpot committedQuads = Spot("9c 9d", "9h 9s Kc 2d 4h", 700);
  committedQuads.stack = 1000;
  HeadsUpSpot halfBigBlind = Spot("9c 9d", "9h 9s Kc 2d 4h", 500);
  // With only 50 behind after two raises, the call is capped at the 50 left.
  halfBigBlind.stack = 50;
  halfBigBlind.postflopRaises = 2;
  HeadsUpSpot deepQuads = halfBigBlind;
  // The same quads with 5000 behind raise to 1100 instead of calling.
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

// The plays of high card over the user's bet, for a seat that is not "Dead Money".
TEST_F(RiverVsBetTest, HighCardPlays) {
  // The fourth heart lands on the river, facing a Bully profile at skill level 2 with the user's
  // 3,000 set. Roll 50 bluffs to 1500.
  HeadsUpSpot fourthHeart = Spot("9c 8d", "Kh Qh 5h 4d 2h", 500);
  fourthHeart.userStack = 3000;
  fourthHeart.human = Bully();
  fourthHeart.more = [] { udtPreferences.lngHumanPlayerSkillLevel = 2; };
  // Jack-ten has nothing on a board of two low pairs. After the checked turn, roll 50 raises to
  // represent the board.
  HeadsUpSpot twoLowPair = Spot("Jc Td", "5h 5s 3c 3d Kh", 500);
  twoLowPair.turnChecked = true;
  twoLowPair.more = [] { udtPreferences.lngHumanPlayerSkillLevel = 2; };
  // The ace of the suit with three of it on the board, pot 2800 and the user's 3,000 give the push
  // to 5000 with no random value listed.
  HeadsUpSpot aceFlush = Spot("Ah 8c", "Kh 9h 5c 4d 2h", 500);
  aceFlush.turnChecked = true;
  aceFlush.userStack = 3000;
  aceFlush.more = [] { udtHand.lngPot = 2800; };
  // Jack high after a checked turn against a user with one stab in three chances. Roll 25 raises
  // to 1500 with the blank-river note.
  HeadsUpSpot checkedTurn = Spot("Jc 8d", "Kh 9s 6c 4d 2h", 500);
  checkedTurn.turnChecked = true;
  checkedTurn.human = Stabs(1, 3);
  HeadsUpSpot userOnButton = checkedTurn;
  // Swapping the position codes of seats 2 and 1 makes the user act first, which changes the note
  // from the blank-river one to the checked-into one.
  userOnButton.more = [] {
    udtSeats[2].lngPositionCode = 2;
    udtSeats[1].lngPositionCode = 1;
  };
  // King high after both the flop and the turn were checked raises to 1300 even on roll 99.
  HeadsUpSpot bothChecked = Spot("Kc 9d", "Qh Js 7c 4d 8h", 500);
  bothChecked.turnChecked = true;
  bothChecked.flopChecked = true;
  bothChecked.human = Stabs(1, 3);
  HeadsUpSpot multiRaised = bothChecked;
  // Three preflop raises turn the same spot into a fold with no random value listed.
  multiRaised.preflopRaises = 3;
  HeadsUpSpot aceAgainstAllIn = Spot("Ac 3d", "Kh 9s 6c 4d 2h", 500);
  aceAgainstAllIn.userStack = 0;
  // 3250 / 500 gives the pot odds of 6.5 at which the ace calls the all-in user.
  aceAgainstAllIn.more = [] { udtHand.lngPot = 3250; };
  // A flush on the board alone is the seat's high card: ace high calls after a checked turn.
  HeadsUpSpot boardFlush = Spot("Ac 3d", "Kh 9h 5h 2h Jh", 500);
  boardFlush.personality = "Dead Money";
  boardFlush.turnChecked = true;
  // clang-format off
  RunHeadsUpCases(kRiver, {
      {"the fourth heart on the river, bluffed within the gene", fourthHeart,
       {RndForRoll(50), 0.0},
       {"Raise", 1500, {Note(": Making a dangerous bluff over the top of the human player on the "
                             "River with 4 suited cards on board (the 4th just came) due to "
                             "favorable conditions (HU:A3182).")}, 2}},
      {"two low pair on the board", twoLowPair, {RndForRoll(50), 0.0},
       {"Raise", 1500, {Note(": With nothing, making a dangerous bluff over the top of the human "
                             "lead to represent the two low pair on board (HU:A012).")}, 2}},
      {"the ace of the three-suited board's suit", aceFlush, {},
       {"Raise", 5000, {Note(": Special Ace Flush Bluff. I have the Ace of the suit that has "
                             "3-flush on board, and I have human covered in tourney event, "
                             "putting him to a decision (HU:A592).")}}},
      {"a user acting first after the checked turn: raised within half the gene", userOnButton,
       {RndForRoll(25), 0.0},
       {"Raise", 1500, {Note(": The turn was checked, then I checked into human, who bet into "
                             "me to call for my bluff raise based on aggro gene (HU:9876).")}, 2}},
      {"a blank on the river: raised within half the gene", checkedTurn, {RndForRoll(25), 0.0},
       {"Raise", 1500, {Note(": The turn was checked, the river is a blank, human bet into me, "
                             "calling for my bluff raise based on aggro gene (HU:97565).")}, 2}},
      {"both streets checked: king high raises", bothChecked, {RndForRoll(99), 0.0},
       {"Raise", 1300, {}, 2}},
      {"not after three raises preflop from another seat", multiRaised, {}, {"Fold", 0}},
      {"an ace calls the all-in user at pot odds of 6.5", aceAgainstAllIn, {},
       {"Call", 500, {Note(": Impending fold made into a random 'Call' due to minimal bet to "
                           "call in one on one play. It doesn't matter what hand I have here, "
                           "high card even. (HU:52459)"), Note(kPotOddsPlay)}}},
      {"a flush on the board alone is high card", boardFlush, {}, {"Call", 500}},
  });
  // clang-format on
}

// The noted lay-downs of top pair, two pair and three of a kind.
TEST_F(RiverVsBetTest, LayDowns) {
  // Moves a copy to table 2 with 10,000 behind, the setting of the "away from table 1" lay-downs.
  const auto away = [](HeadsUpSpot s) {
    s.table = 2;
    s.stack = 10000;
    return s;
  };
  // Nines and sixes below a king on four hearts lay down at 600 after two postflop raises.
  HeadsUpSpot otherTwoPairAfterRaises = Spot("9c 6d", "Kh 9h 6h 4h 2c", 600);
  otherTwoPairAfterRaises.postflopRaises = 2;
  // Queens over a dry board facing an overbet beyond their tolerance of 28 big blinds at pot
  // odds of 3: kept even at table 2.
  HeadsUpSpot queensAtOddsOf3 = Overbet("Qc Qd", "Jh 7s 2c 4d 3h", 2900, 1.2);
  queensAtOddsOf3.table = 2;
  // Replacing `more` drops the ratio Overbet stored, so it is set again here. 8700 / 2900 gives
  // the pot odds of 3.
  queensAtOddsOf3.more = [] {
    udtHand.dblFirstBetPotRatio = 1.2;
    udtHand.lngPot = 8700;
  };
  // Prefix shared by the lay-down notes, which differ only in their codes.
  const std::string bigHand = ": Laying down big hand (";
  // clang-format off
  RunHeadsUpCases(kRiver, {
      {"the overpair's lay-down waits for pot odds below 3", queensAtOddsOf3, {},
       {"Call", 2900}},
      {"top pair beyond its tolerance away from table 1",
       away(Spot("Kc 5d", "Kh 9s 6c 4d 2h", 2400)), {},
       {"Fold", 0, {Note(bigHand + "HU:A5782).")}}},
      {"top pair on four of a suit", Spot("Kc 5d", "Kh 9h 6h 4h 2c", 600), {},
       {"Fold", 0, {Note(bigHand + "Z0030).")}}},
      {"top pair with a small kicker against 0.9 of the pot",
       Overbet("Kc 5d", "Kh 9s 6c 4d 2h", 1700, 0.9), {},
       {"Fold", 0, {Note(bigHand + "HU:A0047).")}}},
      {"two pair below the top beyond its tolerance away from table 1",
       away(Spot("9c 6d", "Kh 9s 6c 4d 2h", 3300)), {},
       {"Fold", 0, {Note(bigHand + "HU:A1992).")}}},
      {"two pair below the top on four of a suit after two raises", otherTwoPairAfterRaises, {},
       {"Fold", 0, {Note(bigHand + "HU:A92352).")}}},
      {"a set beyond 24 big blinds on four of a suit", Overbet("7c 7d", "7h Kh 2h 4h 9c", 2500,
                                                             2.5), {},
       {"Fold", 0, {Note(": Laying down huge hand (HU:A30121).")}}},
  });
  // clang-format on
}

}  // namespace
}  // namespace velmora
