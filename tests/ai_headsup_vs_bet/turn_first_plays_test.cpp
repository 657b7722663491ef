/*
 * Drives the turn decision against a user's bet, named by kTurn, through table-driven cases of
 * special plays: the short-stack push, check-and-call plans carried from the flop, the
 * bluffing-the-call plan, draws, the Dunvik defence, stab reads and semi-bluffs. Each test builds
 * one base HeadsUpSpot and makes variants by copying it and changing a few fields, then hands a
 * list of cases to RunHeadsUpCases. Each case gives a label, a spot, the values fed to the rolls
 * and the expected action, amount, notes, a number and, where shown, the plan left afterwards. In
 * every case here that number equals how many roll values are listed. The `more` lambdas set
 * shared globals such as udtHand and udtPreferences, so a copy that assigns `more` drops the base
 * settings and must restate any it still needs.
 */
#include <gtest/gtest.h>

#include "tests/ai_headsup_vs_bet/vs_bet_scenarios.h"

namespace velmora {
namespace {

using TurnSpecialPlaysTest = HeadsUpVsBetTest;

// Entry name given as the first argument to every RunHeadsUpCases call in this file.
const char* const kTurn = "DecideHeadsUpTurnVsBet";

// Builds the note a check-and-call plan leaves when it decides. For example,
// PlanNote("CheckAndCallAll", "CALL (HU:40572).") gives ": Special 'Check and call
// (CheckAndCallAll)', have decided to CALL (HU:40572)." wrapped by Note.
std::string PlanNote(const std::string& plan, const std::string& end) {
  return Note(": Special 'Check and call (" + plan + ")', have decided to " + end);
}

// Expected first note whenever both hole cards share the board's flush-draw suit. DrawsAndReads
// and SemiBluffs both use it, so editing the text changes cases in both tests.
const char* const kTwoCardFlushDraw =
    ": I found a 2-card hidden booDoIHaveAGOODFlushDraw (HU:12300).";

// The short-stack push and the plans carried from the flop.
TEST_F(TurnSpecialPlaysTest, ShortStackAndPlans) {
  // Qc 8d on a queen-high board is top pair of queens. Every spot in this test is copied from it,
  // so changing cards or board here moves all the cases.
  const HeadsUpSpot topPair{.cards = "Qc 8d", .board = "Qh 7s 2c 4d", .bet = 200};
  // Copies topPair and sets only bet and plan. The plan cases use bets that bracket their limits:
  // 1000 calls and 1010 folds under MaxPercentile100. At 1300, CheckAndCallAll calls and
  // CheckAndCallNoRaises folds. At 1600, even CheckAndCallScary is cancelled.
  const auto with = [&topPair](int32_t bet, const char* plan) {
    HeadsUpSpot s = topPair;
    s.bet = bet;
    s.plan = plan;
    return s;
  };
  // With the labels' 8 and 9 big blinds, one big blind is 100 chips. At a stack of 800 the case
  // expects an all-in raise of the whole 800.
  HeadsUpSpot shortStack = topPair;
  shortStack.stack = 800;
  // One big blind more, 900, turns the push into a roll-decided raise to 700, with a single roll
  // value of 0.0.
  HeadsUpSpot nineBigBlinds = topPair;
  nineBigBlinds.stack = 900;
  // 8c 7d on Qh 8s 2c 4d is a pair of eights below the board's queen. The CheckAndCall plan is
  // cancelled first, then the ordinary rules fold to 500, so two notes are expected in that order.
  HeadsUpSpot belowTopPair = with(500, "CheckAndCall");
  belowTopPair.cards = "8c 7d";
  belowTopPair.board = "Qh 8s 2c 4d";
  // 7c 7d with the 7h on board makes a set. The case expects the MaxPercentile050 plan still
  // attached after a raise to 2800, so a set neither follows the plan nor ends it.
  HeadsUpSpot set = with(800, "CheckAndCallMaxPercentile050");
  set.cards = "7c 7d";
  set.board = "7h Qs 2c 4d";
  // clang-format off
  RunHeadsUpCases(kTurn, {
      {"8 big blinds push a pair of queens", shortStack, {}, {"Raise", 800}},
      {"9 big blinds do not", nineBigBlinds, {0.0}, {"Raise", 700, {}, 1}},
      {"the percentile plan calls a pot-sized bet at its limit",
       with(1000, "CheckAndCallMaxPercentile100"), {},
       {"Call", 1000, {PlanNote("CheckAndCallMaxPercentile100", "CALL (HU:40572).")}, 0,
        "CheckAndCallMaxPercentile100"}},
      {"and folds above it", with(1010, "CheckAndCallMaxPercentile100"), {},
       {"Fold", 0, {PlanNote("CheckAndCallMaxPercentile100", "fold (HU:07713).")}, 0,
        "CheckAndCallMaxPercentile100"}},
      {"a plain plan calls an overbet of 1.3", with(1300, "CheckAndCallAll"), {},
       {"Call", 1300, {PlanNote("CheckAndCallAll", "CALL (HU:40572).")}, 0, "CheckAndCallAll"}},
      {"the no-raises plan folds it", with(1300, "CheckAndCallNoRaises"), {},
       {"Fold", 0, {PlanNote("CheckAndCallNoRaises", "fold (HU:14).")}, 0,
        "CheckAndCallNoRaises"}},
      {"an overbet of more than half the pot cancels every plan",
       with(1600, "CheckAndCallScary"), {0.0},
       {"Raise", 5000, {Note(": I was using Special play 'Check and call (all kinds)', but the "
                             "bettor overbet the pot by more than 50%, so I'm cancelling the "
                             "'Check and Call' mode so we don't keep calling big bets with weak "
                             "hands (HU:821). Is that okay under circumstances?")}, 1}},
      {"below top pair the plan is cancelled and the rules go on", belowTopPair, {},
       {"Fold", 0, {Note(": I was using Special play 'Check and call (all kinds)', but have "
                         "fallen below Top Pair in strength, so I'm cancelling the 'Check and "
                         "Call' mode so we don't keep calling big bets with weak hands (HU:4504). "
                         "Is that okay under circumstances?"),
                    Note(": Laying down an underpair queens or lower to human raise because he "
                         "stabs so infrequently. Too tight? (HU:90712).")}}},
      {"a set neither follows nor cancels the plan", set, {RndForRoll(50), 0.0},
       {"Raise", 2800, {}, 2, "CheckAndCallMaxPercentile050"}},
      {"the preplanned check-raise", with(500, "CheckraiseTurn"), {0.0},
       {"Raise", 1700, {Note(": Checkraising as a preplanned play (HU:3521).")}, 1}},
  });
  // clang-format on
}

// Note for the raise made when the plan meets a small bet. It is expected at roll 30, the top of
// the raise range, for both the plain plan and the IfBig plan.
const char* const kBluffRaise =
    ": Special play 'Bluffing the Call' on the Turn, but the human made a smallish bet into me, "
    "so I've decided to raise him up (rare) and discontinue the play in case it doesn't work "
    "(HU:43651). Danger here.";
// Note for the smooth call that carries the plan to BluffingTheCallRiver. Rolls 31 and 60 both
// expect it, and 61 does not.
const char* const kBluffCall =
    ": Special play 'Bluffing the Call' on the Turn. We're simulating a slow play by continuing "
    "our bluff by smooth calling the Turn again, and we're going to try to take it on the River, "
    "if the human checks (HU:90093). Danger here.";

// The bluff carried from the flop: a raise up to a roll of 30, then, from the button, a smooth
// call that carries it to the river up to 60; otherwise the plan ends.
TEST_F(TurnSpecialPlaysTest, BluffingTheCall) {
  // 9c 8d on Kh 7s 2c 4d has no pair, no ace and no draw of note. Once the plan ends, the fallback
  // is a plain fold.
  const HeadsUpSpot bluff{
      .cards = "9c 8d", .board = "Kh 7s 2c 4d", .bet = 500, .plan = "BluffingTheCallTurn"};
  // A bet of 660 is the label's 0.66 of the pot, so the pot here is 1000. At that size the plan
  // ends even with roll 10, which would otherwise raise.
  HeadsUpSpot bigBet = bluff;
  bigBet.bet = 660;
  // The same spot with the plan kept for a big turn bet. The case expects the same raise and note
  // at roll 30 as the plain plan.
  HeadsUpSpot ifBig = bluff;
  ifBig.plan = "BluffingTheCallIfBigTurn";
  // Swaps the position codes of seats 1 and 2, which the label reads as putting the user on the
  // button. Roll 45 would call in the default seating but folds here.
  HeadsUpSpot userOnButton = bluff;
  userOnButton.more = [] {
    udtSeats[2].lngPositionCode = 2;
    udtSeats[1].lngPositionCode = 1;
  };
  // clang-format off
  RunHeadsUpCases(kTurn, {
      {"roll 30 raises", bluff, {RndForRoll(30), 0.0}, {"Raise", 1500, {Note(kBluffRaise)}, 2}},
      {"the plan left for a big turn is read the same way", ifBig, {RndForRoll(30), 0.0},
       {"Raise", 1500, {Note(kBluffRaise)}, 2}},
      {"roll 31 calls on", bluff, {RndForRoll(31)},
       {"Call", 500, {Note(kBluffCall)}, 1, "BluffingTheCallRiver"}},
      {"up to 60", bluff, {RndForRoll(60)},
       {"Call", 500, {Note(kBluffCall)}, 1, "BluffingTheCallRiver"}},
      {"above 60 the plan ends and the seat folds ace-less air", bluff, {RndForRoll(61)},
       {"Fold", 0, {}, 1}},
      {"the smooth call only from the button", userOnButton, {RndForRoll(45)},
       {"Fold", 0, {}, 1}},
      {"a bet of 0.66 of the pot ends the plan", bigBet, {RndForRoll(10)}, {"Fold", 0, {}, 1}},
  });
  // clang-format on
}

// Draws played before the made-hand rules.
TEST_F(TurnSpecialPlaysTest, DrawsAndReads) {
  // 9h 8h on 7h 6c 2h Kd holds a two-card flush draw and the 9-8-7-6 straight draw, so both draw
  // notes come before the play note. Roll 50 raises to 1500 and 51 calls.
  const HeadsUpSpot bothDraws{.cards = "9h 8h", .board = "7h 6c 2h Kd", .bet = 500};
  // Covering the user (userStack 3000) in a pot of 3000, 30 big blinds, gives an all-in of 5000
  // with no roll value at all.
  HeadsUpSpot bothCovered = bothDraws;
  bothCovered.userStack = 3000;
  bothCovered.more = [] { udtHand.lngPot = 3000; };
  // Flush draw only, facing 500 into a pot set to 2500. With no roll value, the expected result is
  // the smooth call.
  const HeadsUpSpot flushDraw{
      .cards = "9h 8h", .board = "Kh 7c 2h 4d", .bet = 500, .more = [] { udtHand.lngPot = 2500; }};
  // Adds cover over the user, which opens a gene-based push: roll 50 pushes 5000 and roll 51 falls
  // back to the smooth call.
  HeadsUpSpot flushDrawCovered = flushDraw;
  flushDrawCovered.userStack = 3000;
  // Assigning an empty `more` drops the pot of 2500 for this copy, so the Dead Money call is
  // tested at the default pot.
  HeadsUpSpot deadMoneyDraw = flushDraw;
  deadMoneyDraw.personality = "Dead Money";
  deadMoneyDraw.more = {};
  // Ah with three hearts on board is a one-card draw to the ace-high flush. The first note records
  // that no better flush card is out. Skill level 3 and cover over the user lead to the 5000 push.
  const HeadsUpSpot vorrel{
      .cards = "Ah 3c", .board = "Qh 7h 2h 4d", .bet = 500, .userStack = 3000, .more = [] {
        udtHand.lngPot = 2500;
        udtPreferences.lngHumanPlayerSkillLevel = 3;
      }};
  // Four stabs in nine chances; the labels read this as a user who stabs often enough for the
  // ace-on-turn raise.
  HumanProfileRecord stabber;
  stabber.lngHumanStabs = 4;
  stabber.lngHumanStabChances = 9;
  // An ace falls on the turn after the flop was checked around, at skill level 2. Roll 50 raises
  // to 1500 and roll 51 leaves nothing behind, so the rules fold.
  const HeadsUpSpot aceOnTurn{.cards = "9c 8d",
                              .board = "Kc 7s 2d Ah",
                              .bet = 500,
                              .flopChecked = true,
                              .human = stabber,
                              .more = [] { udtPreferences.lngHumanPlayerSkillLevel = 2; }};
  // Gene 0 at the default table folds with the Rock note. The table-2 copy still folds but with no
  // note, so the Rock play applies only at table 1.
  HeadsUpSpot rock{.cards = "9c 8d", .board = "Kh 7s 2c 4d", .bet = 500, .gene = 0};
  HeadsUpSpot rockAtTable2 = rock;
  rockAtTable2.table = 2;
  // The top rank of 9 in this note matches the high end of 9-8-7-6 from the hole cards.
  const std::string straightDraw = Note(
      ": I found a booDoIHaveAGOODStraightDraw with two hidden holecards, and the top card "
      "rank is 9 (same ID top of all logic sections).");
  // clang-format off
  RunHeadsUpCases(kTurn, {
      {"both draws raise by the gene", bothDraws, {RndForRoll(50), 0.0},
       {"Raise", 1500, {Note(kTwoCardFlushDraw), straightDraw,
                        Note(": Special semi-bluff raising with BOTH a FLUSH AND STRAIGHT DRAW "
                             "(HU:512).")}, 2}},
      {"or call", bothDraws, {RndForRoll(51)},
       {"Call", 500, {Note(kTwoCardFlushDraw), straightDraw,
                      Note(": Smooth calling with BOTH a FLUSH AND STRAIGHT DRAW (HU:22).")}, 1}},
      {"high card in a pot of 30 big blinds: only the covered push", bothCovered, {},
       {"Raise", 5000, {Note(kTwoCardFlushDraw), straightDraw,
                        Note(": Special semi-bluffing human with BOTH a FLUSH AND STRAIGHT DRAW, "
                             "since we're in tourney and we have him covered ((HU:49).")}}},
      {"a GOOD draw smooth calls a bet of half the pot", flushDraw, {},
       {"Call", 500, {Note(kTwoCardFlushDraw),
                      Note(": I'm smooth calling human with a GOOD draw (HU:05090), since the bet "
                           "was 65% of the pot or smaller.")}}},
      {"covering the user it pushes by the gene", flushDrawCovered, {RndForRoll(50)},
       {"Raise", 5000, {Note(kTwoCardFlushDraw),
                        Note(": Special semi-bluffing live human with a GOOD draw (HU:3347).")},
        1}},
      {"and calls above it", flushDrawCovered, {RndForRoll(51)},
       {"Call", 500, {Note(kTwoCardFlushDraw),
                      Note(": I'm smooth calling human with a GOOD draw (HU:05090), since the bet "
                           "was 65% of the pot or smaller.")}, 1}},
      {"Dead Money calls its big draw", deadMoneyDraw, {},
       {"Call", 500, {Note(kTwoCardFlushDraw),
                      Note(": Special: DM player calling with a big draw at Table 1 with live "
                           "human (HU:56050).")}}},
      {"the ace flush bluff", vorrel, {},
       {"Raise", 5000, {Note(": I found booDoIHaveAGOODFlushDraw (one card hidden) with 0 better "
                             "flush cards out there (same ID top of all logic sections)."),
                        Note(": Special Vorrel Ace Flush Bluff. I have the Ace of the suit that "
                             "has 3-flush on board, and I have human covered in tourney event, "
                             "putting him to a decision (HU:9332).")}}},
      {"an ace on the turn after a checked flop", aceOnTurn, {RndForRoll(50), 0.0},
       {"Raise", 1500, {Note(": Under right conditions, I'm coming over the top of human bettor "
                             "after the flop was checked around and an ace hit the Turn "
                             "(HU:29460).")}, 2}},
      {"above the gene and with nothing the rules fold", aceOnTurn, {RndForRoll(51)},
       {"Fold", 0, {}, 1}},
      {"a rock folds nothing at table 1", rock, {},
       {"Fold", 0, {Note(": Special: Rock player folding with nothing after human made a bet "
                         "(HU:23800).")}}},
      {"and decides by the rules elsewhere", rockAtTable2, {}, {"Fold", 0}},
  });
  // clang-format on
}

// A user who plays most hands, stabs 5 times in 10 and calls 3 flop bets in 10 with no pair,
// after calling the flop once in this hand.
HumanProfileRecord Floater(int32_t flopCallsNoPair) {
  // The labels read flopCallsNoPair as calls per 10 flop bets. Floater(3) gives the call rate of
  // 30, the highest roll that still raises. Floater(2) gives a fifth, which is not read.
  HumanProfileRecord h;
  h.lngHumanHandsPlayed = 17;
  h.lngHumanStabs = 5;
  h.lngHumanStabChances = 10;
  h.lngHumanFlopRaisesNoPair = 1;
  h.lngHumanFlopCallsNoPair = flopCallsNoPair;
  h.lngHumanFlopBetsFaced = 9;
  return h;
}

// Note for the Dunvik push, expected only when the user is covered in the 20-big-blind pot.
const char* const kDunvikPush =
    ": I'm pushing all-in in a Dunvik Defense play. The human smooth called the flop, and I "
    "think he is trying to take it here. We have GOOD draw (or Gutshot) to fall back on "
    "(HU:2460).";
// Note for the Dunvik reraise decided by the roll against the user's flop call rate.
const char* const kDunvikRaise =
    ": Reraising in Dunvik DEFENSE (HU:43197) based on the frequency human has been smooth "
    "calling flops, then betting into me on Turn.";

// The Dunvik defence against a user who called the flop and bets the turn, and the stab-read
// bluff raise after a checked flop; two overcards, 6 outs, elsewhere fold.
TEST_F(TurnSpecialPlaysTest, DunvikDefenceAndStabRead) {
  // Ac Qd on a jack-high board is two overcards with no pair. One postflop call by the user this
  // hand and skill level 2 are what the Dunvik read needs.
  const HeadsUpSpot dunvik{
      .cards = "Ac Qd", .board = "Jh 7s 2c 4d", .bet = 500, .human = Floater(3), .more = [] {
        udtHand.lngHumanPostflopCalls = 1;
        udtPreferences.lngHumanPlayerSkillLevel = 2;
      }};
  // Assigning `more` replaces the base lambda, so the call count and skill level are restated
  // beside the pot of 2000 (20 big blinds).
  HeadsUpSpot covered = dunvik;
  covered.userStack = 3000;
  covered.more = [] {
    udtHand.lngHumanPostflopCalls = 1;
    udtPreferences.lngHumanPlayerSkillLevel = 2;
    udtHand.lngPot = 2000;
  };
  HeadsUpSpot rareCaller = dunvik;
  rareCaller.human = Floater(2);  // 2 in 10: not above a fifth
  // The same Dunvik settings with profiling switched off. The read then does not apply and the
  // fold stands.
  HeadsUpSpot profilerOff = dunvik;
  profilerOff.more = [] {
    udtHand.lngHumanPostflopCalls = 1;
    udtPreferences.lngHumanPlayerSkillLevel = 2;
    booDeactivateHumanProfiling = true;
  };
  HumanProfileRecord stabber;
  stabber.lngHumanStabs = 4;
  stabber.lngHumanStabChances = 9;
  // Four stabs in nine after a checked flop, with two overcards and a bet of 500. Roll 50 raises
  // and roll 51 folds, so the raise range here ends at 50.
  const HeadsUpSpot stabRead{
      .cards = "Ac Qd", .board = "Jh 7s 2c 4d", .bet = 500, .flopChecked = true, .human = stabber};
  // The gene is set to 10, yet the label expects a raise up to roll 90 for the Aggressive seat.
  // The raise range here therefore does not follow this gene.
  HeadsUpSpot aggressive = stabRead;
  aggressive.personality = "Aggressive";
  aggressive.gene = 10;
  // 6 big blinds at pot odds of 2.67 and a bet ratio of 0.6: not read.
  HeadsUpSpot bigBet = stabRead;
  bigBet.bet = 600;
  // Qc 3d on Jh 7s 2c 4d has one overcard and no draw, which the label calls not enough for the
  // read.
  HeadsUpSpot oneOvercard = stabRead;
  oneOvercard.cards = "Qc 3d";
  // Seven stabs in twenty falls below the four in ten of the base stabber, and the read no longer
  // applies.
  HeadsUpSpot stabRate035 = stabRead;
  stabRate035.human.lngHumanStabChances = 19;
  stabRate035.human.lngHumanStabs = 7;  // 7 / 20
  // clang-format off
  RunHeadsUpCases(kTurn, {
      {"Dunvik: covering the user in a pot of 20 big blinds, two overcards push", covered, {},
       {"Raise", 5000, {Note(kDunvikPush)}}},
      {"Dunvik: a roll within the flop call rate (30) raises", dunvik, {RndForRoll(30), 0.0},
       {"Raise", 1500, {Note(kDunvikRaise)}, 2}},
      {"Dunvik: above it the rules fold", dunvik, {RndForRoll(31)}, {"Fold", 0, {}, 1}},
      {"Dunvik: a call rate of a fifth is no read", rareCaller, {}, {"Fold", 0}},
      {"Dunvik: not with the profiler off", profilerOff, {}, {"Fold", 0}},
      {"stab read: a roll within the gene raises", stabRead, {RndForRoll(50), 0.0},
       {"Raise", 1500, {}, 2}},
      {"stab read: above the gene the rules fold", stabRead, {RndForRoll(51)},
       {"Fold", 0, {}, 1}},
      {"stab read: an Aggressive seat raises up to 90", aggressive, {RndForRoll(90), 0.0},
       {"Raise", 1500, {}, 2}},
      {"stab read: a large bet at short odds is not read", bigBet, {}, {"Fold", 0}},
      {"stab read: one overcard and no draw is not enough", oneOvercard, {}, {"Fold", 0}},
      {"stab read: a stab rate of 0.35 is no read", stabRate035, {}, {"Fold", 0}},
  });
  // clang-format on
}

// The semi-bluffs of a GOOD draw in a pot of 25 big blinds, and of both draws in one of 28.
TEST_F(TurnSpecialPlaysTest, SemiBluffs) {
  // The nine pairs the board, so only the eight counts as a hidden card of the straight draw.
  HeadsUpSpot pairAndBothDraws{.cards = "9h 8h", .board = "9c 7h 6c 2h", .bet = 500};
  // Pot of 2800, 28 big blinds. With a pair of nines plus both draws, the seat pushes 5000 with no
  // roll value.
  pairAndBothDraws.more = [] { udtHand.lngPot = 2800; };
  // Five stabs in ten chances, used with the bare flush draw after a checked flop.
  HumanProfileRecord stabber;
  stabber.lngHumanStabs = 5;
  stabber.lngHumanStabChances = 10;
  // A bare two-card flush draw against a frequent stabber raises to 1300 with the single roll
  // value 0.0.
  const HeadsUpSpot flushDraw{.cards = "9h 8h",
                              .board = "Kh 7c 2h 4d",
                              .bet = 500,
                              .flopChecked = true,
                              .human = stabber,
                              .more = [] { udtHand.lngPot = 2500; }};
  // Kh 8h on Kc 7h 2h 4d is top pair of kings plus a two-card flush draw. In a pot of 2500, roll
  // 50 raises to 1300.
  HeadsUpSpot pairAndDraw{.cards = "Kh 8h", .board = "Kc 7h 2h 4d", .bet = 500};
  pairAndDraw.more = [] { udtHand.lngPot = 2500; };
  // The only change is a pot of 2800, which turns the roll-50 raise into an all-in push of 5000.
  HeadsUpSpot pairAndDrawBigPot = pairAndDraw;
  pairAndDrawBigPot.more = [] { udtHand.lngPot = 2800; };
  // clang-format off
  RunHeadsUpCases(kTurn, {
      {"a pair and both draws push", pairAndBothDraws, {},
       {"Raise", 5000, {Note(kTwoCardFlushDraw),
                        Note(": I found a booDoIHaveAGOODStraightDraw, where the top card rank "
                             "is 9 (same ID top of all logic sections)."),
                        Note(": Special semi-bluffing human with BOTH a FLUSH AND STRAIGHT DRAW, "
                             "could be any game type, we think he has a big preflop hand due to "
                             "multiple raises (HU:563).")}}},
      {"a bare draw raises a user who stabs at checked flops", flushDraw, {0.0},
       {"Raise", 1300, {Note(kTwoCardFlushDraw),
                        Note(": I'm semi-bluffing human over the top with a GOOD draw, since he "
                             "makes so many stabs at flop (HU:75989), to perhaps win it here.")},
        1}},
      {"a pair and a draw raise in a pot of 25 big blinds", pairAndDraw, {RndForRoll(50), 0.0},
       {"Raise", 1300, {Note(kTwoCardFlushDraw),
                        Note(": I'm semi-bluffing human over the top with a GOOD draw and some "
                             "other piece of the board (HU:2220).")}, 2}},
      {"and push in one of 28 within the gene", pairAndDrawBigPot, {RndForRoll(50)},
       {"Raise", 5000, {Note(kTwoCardFlushDraw),
                        Note(": Special semi-bluffing live human all-in with a GOOD draw and some "
                             "other piece of the board (HU:0556).")}, 1}},
  });
  // clang-format on
}

}  // namespace
}  // namespace velmora
