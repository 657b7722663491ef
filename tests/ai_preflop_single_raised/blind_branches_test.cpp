/*
 * Runs the single-raise preflop decision for the two blinds and checks each branch. Each case
 * builds a Scenario through Raised, often by way of the BigBlind and SmallBlind helpers, then
 * changes its pot, stacks, table or the user's stealing counts. It hands the scenario to Check
 * with the rolls the decision gets, the expected action and chip amount, and any notes that must
 * be logged. The big blind is 100, so a raise to 300 is 2 big blinds over it. A call of that raise
 * adds 200 from the big blind and 250 from the small blind, and pot odds are the pot over that
 * to-call.
 */
#include <gtest/gtest.h>

#include "tests/ai_preflop_single_raised/single_raised_spot.h"

namespace velmora {
namespace {

using BlindBranchesTest = SingleRaisedTest;

// Seat 3 is the big blind, seat 2 the small blind; seat 6 (code 5) raised to 300 unless said.
Scenario BigBlind(const char* cards, int32_t raiser = 6, int32_t raiseTo = 300,
                  const char* personality = "Tough") {
  // Button, pot and the other fields come from Raised's defaults, so each case states only the
  // hand, raiser, raise size and personality it tests.
  return Raised({.acting = 3,
                 .cards = cards,
                 .raiser = raiser,
                 .raiseTo = raiseTo,
                 .personality = personality});
}

TEST_F(BlindBranchesTest, BigBlindBlocks) {
  // The reraise totals 900, three times the raise to 300, and the 100 already posted leaves 800 to
  // add.
  Check(
      {"queens never trap a raise of 2 big blinds", BigBlind("Qh Qd"), {R(99), 0.0}, "Raise", 800});
  // A raise to 600 is 5 big blinds over the blind, and the call adds 500.
  Check({"queens trap 5 big blinds on a roll above the gene",
         BigBlind("Qh Qd", 6, 600),
         {R(51)},
         "Call",
         500});
  // When seat 2, the small blind, raises to 450, the reraise still adds 800, the same as against a
  // raise to 300.
  Check({"a medium pair reraises the small blind's 3.5 big blinds",
         BigBlind("8h 8d", 2, 450),
         {0.0},
         "Raise",
         800});
  // Against seat 6 the same 450 is only called, for a to-call of 350.
  Check({"a medium pair calls 3.5 big blinds from another seat",
         BigBlind("8h 8d", 6, 450),
         {},
         "Call",
         350});
  // A raise to 1300 leaves 1200 to call, and 2520 / 1200 gives the 2.10 below.
  Scenario aceKing = BigBlind("Ah Kd", 6, 1300);
  aceKing.pot = 2520;  // pot odds 2.10
  Check({"A-K goes on against 12 big blinds and folds", aceKing, {}, "Fold", 0});
  // Seat 5 is the early raiser here. The to-call stays 200, so 1400 / 200 is 7.
  Scenario aceTen = BigBlind("Ah Th", 5);
  aceTen.pot = 1400;  // pot odds 7.00
  Check({"A-T folds to an early raise even suited at 7 to 1", aceTen, {}, "Fold", 0});
  // 950 is 8.5 big blinds over the blind, and the call adds 850.
  Check({"A-Q of a Dead Money seat calls 8.5 big blinds",
         BigBlind("Ah Qd", 6, 950, "Dead Money"),
         {},
         "Call",
         850});
  // With gene 0 and a raise to 250, the reraise adds 900 for a total of 1000. That is four times
  // the raise, against three times for the queens above.
  Check({"K-Q of an aggressive seat: the Wexley reraise",
         Raised({.acting = 3,
                 .cards = "Kh Qd",
                 .raiser = 6,
                 .raiseTo = 250,
                 .personality = "Aggressive",
                 .gene = 0}),
         {R(99), 0.0},
         "Raise",
         900,
         {"Seat 3: Aggro player making a Wexley reraise with KQ (54795)."}});
}

TEST_F(BlindBranchesTest, BigBlindClosingRules) {
  // A Dead Money big blind with 7-2 and 3000 chips. Only the pot changes, so the 7-to-1 boundary
  // can be probed with the to-call fixed at 200.
  auto anyTwo = [](int32_t pot) {
    Scenario s = BigBlind("7h 2d", 6, 300, "Dead Money");
    s.seats[2].stack = 3000;
    s.pot = pot;
    return s;
  };
  // 1400 / 200 = 7.00 exactly meets the threshold.
  Check({"pot odds of 7.00 call any two cards",
         anyTwo(1400),
         {},
         "Call",
         200,
         {"Seat 3: Irresistable pot odds (7-1 or better) begged for a call with any two cards "
          "(76899)."}});
  // 1398 / 200 = 6.99 falls just short, so the same hand folds.
  Check({"6.99 fold", anyTwo(1398), {}, "Fold", 0});
  // Seat 6, the default raiser, has no chips left after raising to 250, an all-in within three big
  // blinds. The lambda takes the list of folded seats.
  auto shortAllIn = [](std::vector<int32_t> folded) {
    Scenario s = Raised({.acting = 3, .cards = "7h 2d", .raiseTo = 250, .folded = folded});
    s.seats[5].stack = 0;
    return s;
  };
  // With every seat but 3 and 6 folded, the big blind is heads-up and calls 150.
  Check({"heads-up against a short all-in",
         shortAllIn({1, 2, 4, 5, 7, 8, 9}),
         {},
         "Call",
         150,
         {"Seat 3: BB stack killer. A single player is all-in for 3xbb or less, so we're calling "
          "with anything to take him out (67829)."}});
  // Leaving seat 1 in the hand makes three players. The to-call of 150 is more than one big blind,
  // so 7-2 folds.
  Check({"three in the hand need a to-call of one big blind",
         shortAllIn({2, 4, 5, 7, 8, 9}),
         {},
         "Fold",
         0});
  // The user (code 2 with the button on seat 2) raised 2 big blinds; seat 4 is the big blind.
  auto cheesy = [](const char* personality, int32_t gene) {
    Scenario s = Raised({.acting = 4,
                         .cards = "Ah 7d",
                         .raiser = 1,
                         .personality = personality,
                         .gene = gene,
                         .button = 2});
    // One steal below K-8 in three chances puts the boundary between rolls 25 and 26: R(26) calls
    // and R(25) reraises.
    s.human.lngHumanStealsBelowK8 = 1;
    s.human.lngHumanStealChances = 3;
    return s;
  };
  const std::string call =
      "Seat 4: Making the call with a decent hand because human is trying a 'cheesy' steal from "
      "Button/CO (37809).";
  const std::string raise =
      "Seat 4: Reraising due to frequency of human stealing (or I'm Aggro) from Button/CO (and "
      "we have a decent hand) (96589).";
  // R(26) lies above that boundary, so A-7 only calls 200.
  Check({"A-7 calls above the steal ratio", cheesy("Tough", 50), {R(26)}, "Call", 200, {call}});
  // The reraise totals 900, three times the raise, less the 100 already posted.
  Check({"A-7 reraises within it", cheesy("Tough", 50), {R(25), 0.0}, "Raise", 800, {raise}});
  // Gene 81 is past the 80 named in the test, so even a roll of 99 reraises.
  Scenario aggressive = cheesy("Aggressive", 81);
  aggressive.seats[3].stack = 2000;  // 20 big blinds: short of the aggressive reraises
  Check({"an aggressive gene above 80 always reraises",
         aggressive,
         {R(99), 0.0},
         "Raise",
         800,
         {raise}});
  // A raise to 250 is 1.5 big blinds over the blind, and the Dead Money big blind calls 150 with
  // K-4 suited.
  Check({"a Dead Money suited king calls a minimal raise",
         BigBlind("Kh 4h", 6, 250, "Dead Money"),
         {},
         "Call",
         150,
         {"Seat 3: Playing any suited ace/king due to minimal raise or high pot odds (56999)."}});
  // Button on seat 4: the user (code 4) raised 1.5 big blinds; seat 6 is the big blind.
  Check({"K-T calls a loose user's minimal raise",
         Raised({.acting = 6, .cards = "Kh Td", .raiser = 1, .raiseTo = 250, .button = 4}),
         {},
         "Call",
         150,
         {"Seat 6: Human has made a minimal raise and plays lots of hands, so tough player calling "
          "here from the BB with any decent holding (78909)."}});
  // A pot of 1000 over a to-call of 200 gives 5 to 1. Only the table changes between the next two
  // checks.
  Scenario awayTwoBig = BigBlind("Qh Td");
  awayTwoBig.table = 2;
  awayTwoBig.pot = 1000;
  // Away from table 1 the same two big cards fold.
  Check({"away from the user's table two big cards fold", awayTwoBig, {}, "Fold", 0});
  // Back at the user's table the unchanged scenario calls.
  awayTwoBig.table = 1;
  Check({"at the user's table they call at 5 to 1",
         awayTwoBig,
         {},
         "Call",
         200,
         {"Seat 3: Advanced blinds, minimal raise, or very high pot odds, making the call with two "
          "big cards (not an ace or king-dom.), no early limpers (92211)."}});
}

// Mirrors BigBlind for seat 2, the small blind, whose to-call is the raise less its posted 50.
Scenario SmallBlind(const char* cards, int32_t raiseTo = 300, const char* personality = "Tough",
                    int32_t raiser = 6) {
  return Raised({.acting = 2,
                 .cards = cards,
                 .raiser = raiser,
                 .raiseTo = raiseTo,
                 .personality = personality});
}

TEST_F(BlindBranchesTest, SmallBlindBranch) {
  // R(99) calls 250, and one point lower, R(98) reraises.
  Check({"kings call on 99 without callers", SmallBlind("Kh Kd"), {R(99)}, "Call", 250});
  Check({"kings reraise on 98", SmallBlind("Kh Kd"), {R(98), 0.0}, "Raise", 850});
  // 610 is 5.1 big blinds over the blind. The reraise to 3 x 610 = 1830 adds 1780 to the posted
  // 50.
  Check({"queens reraise 5.1 big blinds", SmallBlind("Qh Qd", 610), {0.0}, "Raise", 1780});
  // At 620 the same queens only call, adding 570.
  Check({"queens call 5.2 big blinds", SmallBlind("Qh Qd", 620), {}, "Call", 570});
  // Against seat 9's raise the call adds 250.
  Check({"K-Q calls the cut-off's 2 big blinds",
         SmallBlind("Kh Qd", 300, "Tough", 9),
         {},
         "Call",
         250});
  // 1300 / 250 = 5.2, which puts the suited ace's odds above 5.
  Scenario suitedAce = SmallBlind("Ah 5h", 300, "Aggressive");
  suitedAce.pot = 1300;  // pot odds 5.2
  Check({"an aggressive suited ace-five calls at pot odds above 5",
         suitedAce,
         {R(99)},
         "Call",
         250,
         {"Seat 2: Playing any suited ace/king due to minimal raise or high pot odds (50199)."}});
  // The same hand and pot with the default Tough personality folds, so the call depends on
  // Aggressive.
  Scenario toughAce = SmallBlind("Ah 5h");
  toughAce.pot = 1300;
  Check({"a tough one folds", toughAce, {}, "Fold", 0});
  // Uses the big blind's stealing counts, so the boundary again falls between rolls 25 and 26.
  auto smallCheesy = [] {
    Scenario s = Raised({.acting = 2, .cards = "Ah 8d", .raiser = 1, .raiseTo = 250});
    s.human.lngHumanStealsBelowK8 = 1;
    s.human.lngHumanStealChances = 3;
    return s;
  };
  Check({"A-8 calls the user's button steal above the ratio",
         smallCheesy(),
         {R(26)},
         "Call",
         200,
         {"Seat 2: Making the call with a decent hand because human is trying a 'cheesy' steal "
          "from Button/CO (65809)."}});
  // The reraise totals 750, three times 250, less the 50 posted.
  Check({"and reraises within it",
         smallCheesy(),
         {R(25), 0.0},
         "Raise",
         700,
         {"Seat 2: Reraising due to frequency of human stealing (or I'm Aggro) from Button/CO (and "
          "we have a decent hand) (91249)."}});
  Scenario twoBig = SmallBlind("Kh Jd");
  twoBig.pot = 1125;  // pot odds 4.5
  Check({"K-J calls at pot odds of 4.5",
         twoBig,
         {},
         "Call",
         250,
         {"Seat 2: Advanced blinds (or very high pot odds), making the call with two big cards "
          "(not an ace-dom.), no early limpers or raiser, and the pot odds to draw to my hand "
          "(40121)."}});
  Scenario anyTwo = SmallBlind("7h 2d");
  anyTwo.pot = 1750;  // pot odds 7
  Check({"any two cards at 7 to 1",
         anyTwo,
         {},
         "Call",
         250,
         {"Seat 2: Irresistable pot odds (7-1 or better) begged for a call with any two cards "
          "(90099)."}});
  // Only seats 2 and 6 stay in, and seat 6 is all-in at raiseTo. The small blind's to-call is
  // raiseTo less 50.
  auto headsUp = [](int32_t raiseTo) {
    Scenario s = Raised(
        {.acting = 2, .cards = "7h 2d", .raiseTo = raiseTo, .folded = {1, 3, 4, 5, 7, 8, 9}});
    s.seats[5].stack = 0;
    return s;
  };
  // 200 − 50 = 150 is 1.5 big blinds and is called.
  Check({"heads-up against an all-in: a to-call of 1.5 big blinds", headsUp(200), {}, "Call", 150});
  // 210 − 50 = 160 is past that limit and folds.
  Check({"1.6 big blinds fold", headsUp(210), {}, "Fold", 0});
  // Button on seat 8: the user (seat 1) is the big blind, seat 9 the small blind.
  Scenario userInBigBlind = Raised({.acting = 9, .cards = "7h 2d", .raiser = 4, .button = 8});
  userInBigBlind.pot = 2000;  // pot odds 8
  // 2000 / 250 = 8 clears 7 to 1. With the user still to act in the big blind, the any-two call
  // does not fire.
  Check({"no irresistible odds with the user still to act", userInBigBlind, {}, "Fold", 0});
}

// "Human Player (you)" plays the cells of every seat that is not "Dead Money", but is neither
// "Tough" nor "Aggressive": the big blind's A-Q block goes on and the hand folds.
TEST_F(BlindBranchesTest, TheUsersSeatPlayedByTheComputer) {
  // With button 8, seat 1 is the big blind, facing seat 4's raise.
  auto userSeat = [](const char* personality) {
    return Raised(
        {.acting = 1, .cards = "Ah Qh", .raiser = 4, .personality = personality, .button = 8});
  };
  // R(60) lies above the gene, so the Tough seat calls 200 instead of reraising.
  Check({"a tough seat calls on a roll above its gene", userSeat("Tough"), {R(60)}, "Call", 200});
  Check({"the user's own personality folds", userSeat("Human Player (you)"), {}, "Fold", 0});
}

}  // namespace
}  // namespace velmora
