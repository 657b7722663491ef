/*
 * Checks DecideHeadsUpRiverVsBet for a seat holding a pair below top pair when it faces the user's
 * river bet, in three groups: bluff raises, calls and folds, and the "Dead Money" personality.
 * Each spot starts from Spot, then is adjusted by ActiveUser, by With, or by a `more` hook that
 * writes udtHand, udtPreferences or udtSeats before the decision runs. The third element of each
 * case lists the values fed in as rolls (RndForRoll results and 0.0). The expected part gives the
 * action, the amount, the notes and, in some cases, a trailing count. Cases that share a spot vary
 * one input, such as the roll, the bet or the pot, to pin the edge where the decision flips.
 */
#include <gtest/gtest.h>

#include "tests/ai_headsup_vs_bet/vs_bet_scenarios.h"

namespace velmora {
namespace {

using RiverPairBelowTopTest = HeadsUpVsBetTest;

// Procedure under test for every case in this file.
const char* const kRiver = "DecideHeadsUpRiverVsBet";

// The river board most cases use: king high, unpaired, two hearts, no run.
const char* const kDry = "Kh Js 7c 4d 2h";

// Sets only the cards, the board and the user's bet. Every other field keeps its HeadsUpSpot
// default, which each test then overrides as needed.
HeadsUpSpot Spot(const char* cards, const char* board, int32_t bet) {
  // Designated initializers must follow the member declaration order of HeadsUpSpot.
  return HeadsUpSpot{.cards = cards, .board = board, .bet = bet};
}

// A user who stabs 4 times in 9, at skill `skill`, after the turn was checked.
HeadsUpSpot ActiveUser(HeadsUpSpot s, int32_t skill = 2) {
  // Marks the turn as checked; several bluff cases reset this to false and set flopChecked
  // instead.
  s.turnChecked = true;
  // Stabs(4, 9) gives the user's stab history.
  s.human = Stabs(4, 9);
  // Captures `skill` by value so the hook stays valid after ActiveUser returns. It assigns `more`,
  // so any hook set earlier is lost, and a hook set later replaces this one.
  s.more = [skill] { udtPreferences.lngHumanPlayerSkillLevel = skill; };
  // Returns the modified copy; the argument is taken by value, so the caller's spot is untouched.
  return s;
}

// The bluffs of a pair below top pair over the user's bet, each with its note.
TEST_F(RiverPairBelowTopTest, Bluffs) {
  // Nine pairs on a board with four hearts. The same spot is run three times: roll 50 raises, roll
  // 51 folds, and a bet of 450 raises even at roll 99.
  const HeadsUpSpot fourthHeart = ActiveUser(Spot("9c 3d", "Kh Qh 9h 4d 2h", 600));
  // The ace of the suit with three hearts on the board; the bet is 500.
  HeadsUpSpot aceFlush = Spot("Ah 4c", "Kh Jh 7c 4d 2h", 500);
  // A user stack of 3000 with a pot of 2800 leads this case to a raise of 5000 with no rolls
  // supplied.
  aceFlush.userStack = 3000;
  aceFlush.more = [] { udtHand.lngPot = 2800; };
  // ActiveUser sets turnChecked, so the next two lines move the check to the flop instead.
  HeadsUpSpot aceOnBoard = ActiveUser(Spot("4c 3d", "Kh 9s 7c 4d Ah", 500));
  aceOnBoard.turnChecked = false;
  aceOnBoard.flopChecked = true;
  // Same move to a flop check as aceOnBoard. Roll 16 raises, while roll 17 only calls the 500.
  HeadsUpSpot threeHearts = ActiveUser(Spot("4c 3d", "Kh Jh 7c 4d 2h", 500));
  threeHearts.turnChecked = false;
  threeHearts.flopChecked = true;
  // The pair of fours on the dry board, with gene 0 and a Bully user. The first roll is 1 in both
  // cases; a second roll of 27 raises, and 28 folds.
  HeadsUpSpot frequency = Spot("4c 3d", kDry, 500);
  frequency.turnChecked = true;
  frequency.gene = 0;
  frequency.human = Bully();
  // Eights as the fourth pair; the bet of 620 is raised to 1840 on rolls 26 and 50.
  HeadsUpSpot fourthPairFromBehind = Spot("8c 3d", "Kh Qs 9c 8d 2h", 620);
  fourthPairFromBehind.turnChecked = true;
  // Replaces the position codes of seats 1 and 2; the case name calls this acting after the user.
  fourthPairFromBehind.more = [] {
    udtSeats[2].lngPositionCode = 2;
    udtSeats[1].lngPositionCode = 1;
  };
  // clang-format off
  RunHeadsUpCases(kRiver, {
      {"the fourth heart on the river, within the gene", fourthHeart, {RndForRoll(50), 0.0},
       {"Raise", 1800, {Note(": Making a dangerous bluff over the top of human when the 4th "
                             "suited card hit the River, and he represented it (HU:A230).")}, 2}},
      {"above the gene the four-flush board folds short odds", fourthHeart, {RndForRoll(51)},
       {"Fold", 0, {}, 1}},
      {"a bet below half the pot is bluffed whatever the roll",
       With(fourthHeart, [](HeadsUpSpot& s) { s.bet = 450; }), {RndForRoll(99), 0.0},
       {"Raise", 1300, {Note(": Making a dangerous bluff over the top of human when the 4th "
                             "suited card hit the River, and he represented it (HU:A230).")}, 2}},
      {"four to a straight with a gap on the board, against a bet of 0.3",
       ActiveUser(Spot("2c 3d", "Kh Qs Jc 9d 2h", 300)), {RndForRoll(99), 0.0},
       {"Raise", 900, {Note(": Making a dangerous bluff over the top of human with a 4 card "
                            "gutshot on board, after he represented it (HU:A090).")}, 2}},
      {"the slowplay on a board paired with eights",
       ActiveUser(Spot("4c 3d", "Kh 8s 8c 4d 2h", 500)), {RndForRoll(50), 0.0},
       {"Raise", 1500, {Note(": Making a dangerous bluff over the top of human representing a "
                             "slowplay on the paired board (HU:A790).")}, 2}},
      {"four in a run against an active user of skill 3",
       With(ActiveUser(Spot("3c 2d", "Qh Js Tc 9d 3h", 620), 3),
            [](HeadsUpSpot& s) { s.human = Stabs(5, 10); }), {RndForRoll(50), 0.0},
       {"Raise", 1840, {Note(": Making a dangerous bluff over the top of active human when the "
                             "4th suited card hit the River, and he represented it (HU:A100).")},
        2}},
      {"the ace of the three-suited board's suit", aceFlush, {},
       {"Raise", 5000, {Note(": Special Ace Flush Bluff. I have the Ace of the suit that has "
                             "3-flush on board, and I have human covered in tourney event, "
                             "putting him to a decision (HU:A982).")}}},
      {"the ace that just hit the river", aceOnBoard, {RndForRoll(50), 0.0},
       {"Raise", 1500, {Note(": Making a dangerous bluff over the top of human representing the "
                             "ace that just hit the board, after he represented it (HU:A580).")},
        2}},
      {"three hearts, within a third of the gene", threeHearts, {RndForRoll(16), 0.0},
       {"Raise", 1500, {Note(": Making a dangerous bluff over the top of human representing a 3 "
                             "card flush or straight on the board, after he bet (HU:A2360).")},
        2}},
      {"above it, 5 big blinds are within a tenth of the gene", threeHearts, {RndForRoll(17)},
       {"Call", 500, {}, 1}},
      {"the frequency bluff: a roll below 3 / 11 of raises", frequency,
       {RndForRoll(1), RndForRoll(27), 0.0},
       {"Raise", 1500, {Note(": Fighting back against human using my 'Frequency Bluff' check, "
                             "based entirely on how often the human comes over the top of our "
                             "stabs with less than top pair (HU:A00093).")}, 3}},
      {"not at 28", frequency, {RndForRoll(1), RndForRoll(28)}, {"Fold", 0, {}, 2}},
      {"a fourth pair of eights acting after the user, within the gene", fourthPairFromBehind,
       {RndForRoll(26), RndForRoll(50), 0.0}, {"Raise", 1840, {}, 3}},
  });
  // clang-format on
}

// The calls and folds of a pair below top pair, for a seat that is not "Dead Money".
TEST_F(RiverPairBelowTopTest, CallsAndFolds) {
  // The 4c pairs the board's 4 below K, J and 7. With no street checked and no rolls, a pair this
  // low is first run against 500.
  const HeadsUpSpot fours = Spot("4c 3d", kDry, 500);
  // Queens under a board with two pairs. A first bet pot ratio of 0.3 is set, and 1600 calls while
  // 1700 folds.
  const auto overbet = [](int32_t bet) {
    HeadsUpSpot s = Spot("Qc Qd", "Kh Ks 7c 7d 2h", bet);
    // The lambda captures nothing, so the same ratio applies to every bet passed to overbet.
    s.more = [] { udtHand.dblFirstBetPotRatio = 0.3; };
    return s;
  };
  // Nines below a Q-J-T run with a flop check. The pair of threes in the first case on the same
  // run folds.
  HeadsUpSpot fourInARun = Spot("9c 2d", "Qh Js Tc 9d 3h", 500);
  fourInARun.flopChecked = true;
  // Nines as the third pair; 500 is called only once turnChecked is set through With.
  HeadsUpSpot thirdPair = Spot("9c 8d", "Kh Js 9s 4d 2h", 500);
  // Eights below K, Q and 9 with a flop check; 600 is called with no rolls.
  HeadsUpSpot fourthPair = Spot("8c 3d", "Kh Qs 9c 8d 2h", 600);
  fourthPair.flopChecked = true;
  // Tens below A, K and Q after a checked turn call 630 with roll 26.
  HeadsUpSpot tensOnHighBoard = Spot("Tc 3d", "Ah Ks Qc Td 2h", 630);
  tensOnHighBoard.turnChecked = true;
  // Nines at the bottom of an unpaired board without a four-card run; gene 50.
  const auto fifthNines = [](int32_t bet) {
    // Nines at the bottom of A-K-Q-T after a checked turn. 600 calls and 610 folds at the same
    // roll of 26.
    HeadsUpSpot s = Spot("9c 8d", "Ah Kd Qc Th 9s", bet);
    s.turnChecked = true;
    return s;
  };
  // With copies `fours` and applies a flop check, gene 60 and a bet of 600; this spot calls.
  HeadsUpSpot sixBigBlinds = With(fours, [](HeadsUpSpot& s) {
    s.flopChecked = true;
    s.gene = 60;
    s.bet = 600;
  });
  // A copy of sixBigBlinds whose hook sets two user postflop calls, which turns the call into a
  // fold.
  HeadsUpSpot userCalledTwice = sixBigBlinds;
  userCalledTwice.more = [] { udtHand.lngHumanPostflopCalls = 2; };
  // Gene 70 and a bet of 660 folds in a cash game. The last case switches it back to a tournament,
  // where it calls.
  HeadsUpSpot cashGame = With(sixBigBlinds, [](HeadsUpSpot& s) {
    s.gameType = "Cash Game";
    s.gene = 70;
    s.bet = 660;
  });
  // clang-format off
  RunHeadsUpCases(kRiver, {
      {"four in a run: a pair below nines folds", Spot("3c 2d", "Qh Js Tc 9d 3h", 500), {},
       {"Fold", 0}},
      {"nines at pot odds of 3 play on and call as a fourth pair", fourInARun, {},
       {"Call", 500}},
      {"a two-pair board: 16 big blinds are within the tolerance", overbet(1600), {},
       {"Call", 1600}},
      {"17 are not", overbet(1700), {}, {"Fold", 0}},
      {"a second pair calls", Spot("Jc 9d", kDry, 500), {}, {"Call", 500}},
      {"after two raises below queens it folds",
       With(Spot("Jc 9d", kDry, 500), [](HeadsUpSpot& s) { s.postflopRaises = 2; }), {},
       {"Fold", 0}},
      {"a third pair of nines calls after a checked turn",
       With(thirdPair, [](HeadsUpSpot& s) { s.turnChecked = true; }), {}, {"Call", 500}},
      {"and folds when nothing was checked", thirdPair, {}, {"Fold", 0}},
      {"an Aggressive seat raises after a checked turn",
       With(fours, [](HeadsUpSpot& s) { s.turnChecked = true; s.personality = "Aggressive"; }),
       {0.0}, {"Raise", 1500, {}, 1}},
      {"both streets checked: a user who never stabs gets a fold",
       With(fours, [](HeadsUpSpot& s) { s.turnChecked = true; s.flopChecked = true; }), {},
       {"Fold", 0}},
      {"one who stabs a quarter of the time gets a call",
       With(fours, [](HeadsUpSpot& s) {
         // Both streets checked, plus a user who stabs 1 time in 3, turns the fold into a call.
         s.turnChecked = true;
         s.flopChecked = true;
         s.human = Stabs(1, 3);
       }), {}, {"Call", 500}},
      {"a Tough seat raises within half the gene after a checked turn",
       With(fours, [](HeadsUpSpot& s) { s.turnChecked = true; }), {RndForRoll(25), 0.0},
       {"Raise", 1500, {}, 2}},
      {"above it 5 big blinds are within a tenth of the gene",
       With(fours, [](HeadsUpSpot& s) { s.turnChecked = true; }), {RndForRoll(26)},
       {"Call", 500, {}, 1}},
      {"6 are not", With(fours, [](HeadsUpSpot& s) { s.turnChecked = true; s.bet = 600; }),
       {RndForRoll(26)}, {"Fold", 0, {}, 1}},
      {"a fourth pair of eights calls 0.6 of the pot", fourthPair, {}, {"Call", 600}},
      {"tens call 0.63 after a checked turn", tensOnHighBoard, {RndForRoll(26)},
       {"Call", 630, {}, 1}},
      {"a fifth pair of nines above a pair of eights calls after a checked turn",
       With(Spot("9c 8s", "Ah Kd Qc Jd 9h", 500), [](HeadsUpSpot& s) { s.turnChecked = true; }),
       {RndForRoll(26)}, {"Call", 500, {}, 1}},
      {"a fifth pair of nines calls 0.6 of the pot after a checked turn", fifthNines(600),
       {RndForRoll(26)}, {"Call", 600, {}, 1}},
      {"0.61 is folded", fifthNines(610), {RndForRoll(26)}, {"Fold", 0, {}, 1}},
      {"gene 60 calls 6 big blinds", sixBigBlinds, {}, {"Call", 600}},
      {"not when the user called twice after the flop", userCalledTwice, {}, {"Fold", 0}},
      {"gene 70 calls 6.6 big blinds in a tournament",
       With(cashGame, [](HeadsUpSpot& s) { s.gameType = "Tournament"; }), {}, {"Call", 660}},
      {"not in a cash game after a bet turn", cashGame, {}, {"Fold", 0}},
  });
  // clang-format on
}

// A "Dead Money" seat with a pair below top pair.
TEST_F(RiverPairBelowTopTest, DeadMoney) {
  // Every Dead Money spot gets a stack of 10000, well above the largest bet used here (1900).
  const auto dm = [](const char* cards, const char* board, int32_t bet) {
    HeadsUpSpot s = Spot(cards, board, bet);
    s.personality = "Dead Money";
    s.stack = 10000;
    return s;
  };
  // Replaces `more`, so it cannot be combined with withPot; each case uses at most one of the two.
  const auto withRatio = [](HeadsUpSpot s, double ratio) {
    // `ratio` is captured by value, so each case keeps its own first bet pot ratio (1.0, 0.79,
    // 0.64 or 0.34).
    s.more = [ratio] { udtHand.dblFirstBetPotRatio = ratio; };
    return s;
  };
  // The pots are chosen against the bet, taking pot over bet. For example, 6700 / 1900 ≈ 3.53 just
  // clears the 3.5 named in its case, and 4400 / 860 ≈ 5.12 clears 5.
  const auto withPot = [](HeadsUpSpot s, int32_t pot) {
    s.more = [pot] { udtHand.lngPot = pot; };
    return s;
  };
  // clang-format off
  RunHeadsUpCases(kRiver, {
      {"beyond the tolerance below queens", dm("4c 3d", kDry, 1300), {}, {"Fold", 0}},
      {"a second pair of kings calls 18.5 big blinds", dm("Kc 9d", "Ah Ks 7c 4d 2h", 1850), {},
       {"Call", 1850}},
      {"19 at short odds are folded", dm("Kc 9d", "Ah Ks 7c 4d 2h", 1900), {}, {"Fold", 0}},
      {"a third board card of ten or more folds a small pair",
       dm("4c 3d", "Ah Ks Qc 4d 2h", 500), {}, {"Fold", 0}},
      {"below a low third card it calls 10.5 big blinds", dm("4c 3d", "Kh 9s 8c 4d 2h", 1050),
       {}, {"Call", 1050}},
      {"not 10.6 at short odds", dm("4c 3d", "Kh 9s 8c 4d 2h", 1060), {}, {"Fold", 0}},
      {"a second pair of kings calls 19 at a bet ratio of 1", withRatio(dm("Kc 9d",
       "Ah Ks 7c 4d 2h", 1900), 1.0), {}, {"Call", 1900}},
      {"and at pot odds above 3.5", withPot(dm("Kc 9d", "Ah Ks 7c 4d 2h", 1900), 6700), {},
       {"Call", 1900}},
      {"a third pair of eights calls 12 big blinds", dm("8d 3c", "Kh 9s 8c 4d 2h", 1200), {},
       {"Call", 1200}},
      {"and folds 13 beyond the tolerance", dm("8d 3c", "Kh 9s 8c 4d 2h", 1300), {},
       {"Fold", 0}},
      {"queens under ace-king call 14.5 big blinds", dm("Qc Qd", "Ah Ks 8c 4d 2h", 1450), {},
       {"Call", 1450}},
      {"and fold 15 at short odds", dm("Qc Qd", "Ah Ks 8c 4d 2h", 1500), {}, {"Fold", 0}},
      {"but call them at a bet ratio below 0.8",
       withRatio(dm("Qc Qd", "Ah Ks 8c 4d 2h", 1500), 0.79), {}, {"Call", 1500}},
      {"and at pot odds above 4", withPot(dm("Qc Qd", "Ah Ks 8c 4d 2h", 1500), 6100), {},
       {"Call", 1500}},
      {"below the third card 10.6 at a bet ratio below 0.65 are called",
       withRatio(dm("4c 3d", "Kh 9s 8c 4d 2h", 1060), 0.64), {}, {"Call", 1060}},
      {"and at pot odds above 4.5", withPot(dm("4c 3d", "Kh 9s 8c 4d 2h", 1060), 4800), {},
       {"Call", 1060}},
      {"a board paired with queens: 8.5 big blinds are called",
       dm("4c 3d", "Kh Qs Qc 4d 2h", 850), {}, {"Call", 850}},
      {"8.6 are not", dm("4c 3d", "Kh Qs Qc 4d 2h", 860), {}, {"Fold", 0}},
      {"8.6 at a bet ratio below 0.35 are called",
       withRatio(dm("4c 3d", "Kh Qs Qc 4d 2h", 860), 0.34), {}, {"Call", 860}},
      {"and at pot odds above 5", withPot(dm("4c 3d", "Kh Qs Qc 4d 2h", 860), 4400), {},
       {"Call", 860}},
  });
  // clang-format on
}

}  // namespace
}  // namespace velmora
