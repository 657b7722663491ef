/*
 * Checks, hand class by hand class, which section of seat 3's river-versus-bet decision is reached
 * and the action and amount it returns, sometimes with its notes. Small helpers turn table facts
 * into Scenario changes. All runs several changes in order as one callback, WithRatio wraps Ratio,
 * and FourDealtIn, Dm and UserBetsHeadsUp each alter one fact. Boundaries are tested as pairs of
 * cases, or pairs of RunCases calls, that differ in one ratio, roll, bet or pot. Calls without bet
 * and pot arguments use 500 into 2000, and case names count 100 chips as a big blind.
 */
#include "tests/ai_river_vs_bet/river_cases.h"

namespace velmora::river_test {
namespace {

// A dry board: king high, no two cards of a suit but the spades, no run.
constexpr const char* kDry = "Ks Tc 7d 4h 2s";

// Five dealt in is one too many for the short-handed section: seat 5 goes.
void FourDealtIn(Scenario& s) {
  // Erasing shifts every later seat down one index. Any change that writes s.seats by index must
  // run before this one or allow for the shift.
  s.seats.erase(s.seats.begin() + 4);
}

void Dm(Scenario& s) {
  // Dead Money often sizes differently from the default seat, for example raising aces by a random
  // 1600 where the default raises 1800.
  Me(s).personality = "Dead Money";
}

// The user bets and the computer bettor is out: the user and the seat are left.
void UserBetsHeadsUp(Scenario& s) {
  UserBets(s);
  Bettor(s).folded = true;
}

// The changes vector is captured by value, so the returned callback owns its copy. The changes run
// in list order, so a later change overrides an earlier one on the same field.
std::function<void(Scenario&)> All(std::vector<std::function<void(Scenario&)>> changes) {
  return [changes](Scenario& s) {
    for (const auto& change : changes) change(s);
  };
}

// Wraps Ratio as a one-argument change so it can sit inside an All list.
std::function<void(Scenario&)> WithRatio(double ratio) {
  return [ratio](Scenario& s) { Ratio(s, ratio); };
}

TEST_F(RiverVsBetTest, ShortHandedPlay) {
  // Top pair calls a 1.3-pot bet but raises at exactly 1.25, so the short-handed overbet test is
  // strictly above 1.25.
  RunCases("Kh Qd", kDry,
           {{"top pair calls an overbet", All({FourDealtIn, WithRatio(1.3)}), {}, "Call", 500},
            {"a bet of exactly 1.25 pots is no overbet: top pair raises",
             All({FourDealtIn, WithRatio(1.25)}),
             {},
             "Raise",
             1800,
             {},
             1},
            {"after two postflop raises it calls",
             All({FourDealtIn, [](Scenario& s) { s.postflopRaises = 2; }}),
             {},
             "Call",
             500}});
  // The fourth case adds nothing but FourDealtIn and is named for a turn bet below half the pot.
  // The default setup's turn bet must therefore stay that small, or this call changes.
  RunCases("Th 8d", kDry,
           {{"second pair folds to an overbet", All({FourDealtIn, WithRatio(1.3)}), {}, "Fold", 0},
            {"below kings after three raises",
             All({FourDealtIn, [](Scenario& s) { s.postflopRaises = 3; }}),
             {},
             "Fold",
             0},
            {"a pair of tens calls with the turn checked",
             All({FourDealtIn, TurnChecked}),
             {},
             "Call",
             500},
            {"and with the turn bet below half the pot", FourDealtIn, {}, "Call", 500},
            {"the user's bet below 0.8 pots",
             All({FourDealtIn, UserBets, WithRatio(0.75)}),
             {},
             "Call",
             500}});
  // 4d 3c pairs only the board's four. It calls only when both the flop and the turn were checked,
  // and TurnChecked alone still leaves the default flop bet.
  RunCases("4d 3c", kDry,
           {{"a small pair calls after both streets checked",
             All({FourDealtIn, TurnChecked, FlopChecked}),
             {},
             "Call",
             500},
            {"and folds after a bet flop", All({FourDealtIn, TurnChecked}), {}, "Fold", 0}});
  // Kd Qd holds no heart on four hearts. Roll 10 folds against the computer but bluffs the user,
  // being below the default gene of 50. Roll 50 equals the gene and folds, so this comparison is
  // strict.
  RunCases("Kd Qd", "Kh Th 7h 4h 2s",
           {{"a four-flush board folds top pair when the roll fails", FourDealtIn, {10}, "Fold", 0},
            {"the user's bet is bluffed on a roll below the gene",
             All({FourDealtIn, UserBets}),
             {10},
             "Raise",
             1500,
             {"Seat 3: Making an aggressive bluff here over the top of the human player in "
              "representing the four flush on board (33219)."},
             1},
            {"not on a roll of the gene", All({FourDealtIn, UserBets}), {50}, "Fold", 0}});
  // Gene 60 is set here, so roll 30 bluffs the user and roll 70 passes on to the high-card
  // section.
  const auto bluffer = [](double ratio) {
    return All({FourDealtIn, UserBets, WithRatio(ratio), [](Scenario& s) { Me(s).gene = 60; }});
  };
  RunCases("Ah 5d", "Ks Tc 7d 4h 3s",
           {{"nothing bluffs the user on a roll below the gene",
             bluffer(0.6),
             {30},
             "Raise",
             1500,
             {"Seat 3: Making an aggressive bluff into human with nothing, based on aggro gene or "
              "weak bet at pot (33219)."},
             1},
            {"otherwise the high-card section folds it", bluffer(0.6), {70}, "Fold", 0}});
}

TEST_F(RiverVsBetTest, HighCard) {
  // Writes 1800 straight into udtSeats[3].lngRoundBets[2] through Then rather than through
  // Scenario fields.
  const auto bigFlopBet = [](Scenario& s) { Then(s, [] { udtSeats[3].lngRoundBets[2] = 1800; }); };
  // A call of 700 is above 6.5 big blinds and trips Big Bet Action protection. The 650 in the next
  // call is exactly 6.5, which passes, and the tolerance gate folds without a note.
  RunCases("Ah 5d", "Ks Tc 7d 4h 3s",
           {{"a call above 6.5 big blinds after a big flop bet",
             bigFlopBet,
             {},
             "Fold",
             0,
             {"Seat 3: Big Bet Action protection: Now facing another bet (OA:3334)."}}},
           700, 2200);
  RunCases("Ah 5d", "Ks Tc 7d 4h 3s",
           {{"6.5 big blinds is no more; the tolerance gate folds", bigFlopBet, {}, "Fold", 0}},
           650, 2150);
  // The user stabs often, bets into the seat heads-up with the turn checked around.
  const auto stabbed = [](double ratio) {
    // Stabs 4 of 9 mark the user as a frequent stabber for the high-card bluff branches.
    return All({UserBetsHeadsUp, TurnChecked, WithRatio(ratio), [](Scenario& s) {
                  s.human.lngHumanStabs = 4;
                  s.human.lngHumanStabChances = 9;
                }});
  };
  // Rolls are consumed in order. Roll 40 takes the big 2200 bluff, while 60 then 40 skips it and
  // takes the 1700 midsize bluff on the 3 river. With 60 then 60 neither bluff fires, and the ace
  // folds.
  RunCases("Ah 5d", "Ks Tc 7d 4h 3s",
           {{"a big bluff from behind on a low river", stabbed(0.33), {40}, "Raise", 2200, {}, 1},
            {"else a midsize bluff on a river of six or less",
             stabbed(0.33),
             {60, 40},
             "Raise",
             1700,
             {},
             1},
            {"no bluff and an ace against a big bet goes to the pass and folds",
             stabbed(0.33),
             {60, 60},
             "Fold",
             0},
            {"a cash game always folds",
             All({stabbed(0.33), [](Scenario& s) { s.event.gameType = "Cash Game"; }}),
             {},
             "Fold",
             0}});
  // The ratio bound here is inclusive: 1.15 still lets the ace call a 300 bet into 2000, while
  // 1.16 folds.
  RunCases("Ah 5d", "Ks Tc 7d 4h 3s",
           {{"a bet of exactly 1.15 pots passes; the ace calls a small bet",
             stabbed(1.15),
             {},
             "Call",
             300},
            {"1.16 pots folds", stabbed(1.16), {}, "Fold", 0}},
           300, 2000);
  // The 2h river is the fourth heart. Roll 65 equals gene 65 and the bluff still fires, unlike the
  // four-flush bluff in ShortHandedPlay, where a roll equal to the gene folds.
  RunCases("Ac Qd", "Kh 9h 5h 4c 2h",
           {{"the fourth suited card bluff against a hyper-aggressive user",
             [](Scenario& s) {
               UserBetsHeadsUp(s);
               TurnChecked(s);
               Skill(s, 2);
               User(s).stack = 5000;
               Me(s).gene = 65;
               HyperAggressiveUser(s);
             },
             {65},
             "Raise",
             1700,
             {"Seat 3: Making a dangerous bluff over the top of the human player on the River with "
              "4 suited cards on board (the 4th just came) due to favorable conditions (63182)."},
             1}});
  // Dead Money folds high card to a computer's bet whatever else holds.
  RunCases("Ah 5d", "Ks Tc 7d 4h 3s",
           {{"Dead Money folds to a computer bettor", All({Dm, TurnChecked}), {}, "Fold", 0},
            {"it calls the user's small bet with an ace at good odds",
             All({Dm, UserBetsHeadsUp, TurnChecked}),
             {},
             "Call",
             300}},
           300, 2000);
}

TEST_F(RiverVsBetTest, TopPair) {
  // HeadsUp alone raises 1100, while adding TurnChecked raises 1500, so the turn action picks the
  // size. The default has a player yet to act and only calls.
  RunCases(
      "Kh Qd", kDry,
      {{"a player yet to act: call", nullptr, {}, "Call", 500},
       {"heads-up after a bet turn: a small raise", HeadsUp, {}, "Raise", 1100, {}, 1},
       {"with the turn checked: a standard raise", All({HeadsUp, TurnChecked}), {}, "Raise", 1500},
       {"Dead Money raises a small bluff", Dm, {}, "Raise", 1500, {}, 1}});
  // A nine kicker sits below the queen needed to raise, so even heads-up it just calls.
  RunCases("Kh 9d", kDry,
           {{"a kicker below a queen just calls", HeadsUp, {}, "Call", 500},
            {"Dead Money with a low kicker calls after a raise",
             All({Dm, [](Scenario& s) { s.postflopRaises = 1; }}),
             {},
             "Call",
             500}});
  // Kings with an ace kicker stand 21 big blinds of an overbet.
  RunCases("Kh Ad", kDry,
           {{"22 big blinds fold",
             All({HeadsUp, WithRatio(1.6)}),
             {},
             "Fold",
             0,
             {"Seat 3: Overbet protection: I'm folding Top Pair (A7988)."}}},
           2200, 3600);
  // A bet of 2100 into 3500 keeps the 1.6 ratio of the fold case but is 21 big blinds, the most Kh
  // Ad stands, and it raises to 4900.
  RunCases("Kh Ad", kDry,
           {{"21 big blinds raise", All({HeadsUp, WithRatio(1.6)}), {}, "Raise", 4900, {}, 1}},
           2100, 3500);
  // Unlike the high-card ceiling, a ratio of exactly 1.15 here brings a call of the full 2400. At
  // 1.16 top pair folds with the overbet note.
  RunCases("Kh Qd", kDry,
           {{"an overbet of exactly 1.15 pots is called", WithRatio(1.15), {}, "Call", 2400},
            {"1.16 pots folds",
             WithRatio(1.16),
             {},
             "Fold",
             0,
             {"Seat 3: Overbet protection: I'm folding Top Pair (A7988)."}}},
           2400, 4500);
  // The seat already has 2500 in, above 24 big blinds, and faces 2000 more, so it folds.
  RunCases("Kh Qd", kDry,
           {{"more than 24 big blinds in and a call of 20 fold",
             [](Scenario& s) { Me(s).earlierBets = 2500; },
             {},
             "Fold",
             0}},
           2000, 5000);
  // Queens with a jack kicker lay down after two postflop raises. The bettor is the default
  // computer, which the AI:8990 note names.
  RunCases("Qh Jd", "Qs Tc 7d 4h 2s",
           {{"queens after two postflop raises fold to a computer",
             [](Scenario& s) { s.postflopRaises = 2; },
             {},
             "Fold",
             0,
             {"Seat 3: Laying down top pair to dangerous conditions (AI:8990)."}}},
           700, 2500);
  // Tens are top pair on a board of nothing higher, and 1900 into 4000 counts as a large bet after
  // the default bet turn.
  RunCases(
      "Th 8d", "Tc 7d 4h 3s 2s",
      {{"a small top pair folds to a large bet after a bet turn",
        nullptr,
        {},
        "Fold",
        0,
        {"Seat 3: Laying down a small top pair to a large bet, worried about a higher overpair "
         "(94443)."}}},
      1900, 4000);
}

TEST_F(RiverVsBetTest, Overpair) {
  // The user bets heads-up after a checked turn and has stabbed 4 of 9 times, which swaps the
  // aces' medium raise for a random size.
  const auto stabber = [](Scenario& s) {
    UserBetsHeadsUp(s);
    TurnChecked(s);
    s.human.lngHumanStabs = 4;
    s.human.lngHumanStabChances = 9;
  };
  RunCases("Ah Ad", kDry,
           {{"aces raise medium into an unraised river", nullptr, {}, "Raise", 1800, {}, 1},
            {"a stabbing user gets a random size", stabber, {}, "Raise", 1600, {}, 1},
            {"after a postflop raise a small bluff",
             [](Scenario& s) { s.postflopRaises = 1; },
             {},
             "Raise",
             1500,
             {},
             1},
            {"Dead Money raises a random size", Dm, {}, "Raise", 1600, {}, 1}});
  // A call of at least the pair's rank plus a tenth of the gene is only called.
  RunCases("Ah Ad", kDry, {{"19 big blinds", nullptr, {}, "Call", 1900}}, 1900, 4000);
  // Aces rank 14 and the default gene 50 adds a tenth, 5, so the line is 19 big blinds. A call of
  // 1900 is only called, while 1800 raises to 6700.
  RunCases("Ah Ad", kDry, {{"18 big blinds", nullptr, {}, "Raise", 6700, {}, 1}}, 1800, 4000);
  // Nines top the 8 7 5 3 2 board, and 1900 into 4000 is large enough for the small-overpair
  // lay-down.
  RunCases("9h 9d", "8s 7c 5d 3h 2s",
           {{"a small overpair folds to a large bet",
             nullptr,
             {},
             "Fold",
             0,
             {"Seat 3: Laying down a small overpair to a large bet, worried about a higher "
              "overpair (94443)."}}},
           1900, 4000);
}

TEST_F(RiverVsBetTest, LowerPair) {
  // By default two others are still in and second pair folds, while HeadsUp calls. A ratio of 0.36
  // is over a third of the pot and folds even heads-up.
  RunCases("Th 8d", kDry,
           {{"second pair folds with two others in", nullptr, {}, "Fold", 0},
            {"heads-up against a computer it calls", HeadsUp, {}, "Call", 500},
            {"both streets bet and over a third of the pot",
             All({HeadsUp, WithRatio(0.36)}),
             {},
             "Fold",
             0}});
  const auto hanging = [](Scenario& s) {
    UserBetsHeadsUp(s);
    TurnChecked(s);
  };
  // The first roll, 40, opens the hang-tough branch. The second roll decides: 60, above the gene,
  // calls with HT949, and 50, equal to it, raises with HT948.
  RunCases("Th 8d", kDry,
           {{"a high underpair hangs tough on a second roll above the gene",
             hanging,
             {40, 60},
             "Call",
             500,
             {"Seat 3: Hanging tough on river with high underpair (HT949)."}},
            {"and raises on one at most the gene",
             hanging,
             {40, 50},
             "Raise",
             1500,
             {"Seat 3: Hanging tough on river with high underpair (HT948)."},
             1}});
  // Under an ace after a raised preflop and a bet flop, a roll above the gene sets nothing: no
  // second roll, and the pair folds to the ace on board later.
  RunCases("Th 8d", "As Tc 7d 4h 2s", {{"a roll above the gene", hanging, {60, 60}, "Fold", 0}});
  // A pair below the fourth board card, the turn bet by the user, heads-up.
  RunCases("2c 2d", "Kh 9h 7d 5c 4h",
           {{"a river of the board's suit is bluffed on a roll of the gene",
             UserBetsHeadsUp,
             {50},
             "Raise",
             1700,
             {},
             1},
            {"else it folds 5 big blinds at odds of 4", UserBetsHeadsUp, {60}, "Fold", 0}});
  // The deuces fold a 500 bet into 2000, at pot odds of 4. At 300 into 2000 the odds are about
  // 6.7, and the same roll of 60 calls.
  RunCases("2c 2d", "Kh 9h 7d 5c 4h",
           {{"and calls 3 big blinds", UserBetsHeadsUp, {60}, "Call", 300}}, 300, 2000);
  // 7h 6d pairs the seven, below the board's second card, the ten. At a cash game with a bet turn
  // it folds even a 200 bet.
  RunCases("7h 6d", kDry,
           {{"at a cash game a pair below the second card folds a bet turn",
             All({HeadsUp, [](Scenario& s) { s.event.gameType = "Cash Game"; }}),
             {},
             "Fold",
             0}},
           200, 2000);
  RunCases("Th 8d", kDry,
           {{"Dead Money calls a computer below 5.1 big blinds", Dm, {}, "Call", 500}});
  // A bet of 510 is 5.1 big blinds, so Dead Money folds where the default 500 was called.
  RunCases("Th 8d", kDry, {{"not at 5.1", Dm, {}, "Fold", 0}}, 510, 2000);
}

TEST_F(RiverVsBetTest, TwoPairAndThreeOfAKind) {
  // King-ten is top two pair. It only calls while the user can still act, and raises 1800 once
  // HeadsUp removes the user or the user is the bettor.
  RunCases("Kh Td", kDry,
           {{"top two pair calls with the user still in", nullptr, {}, "Call", 500},
            {"raises medium once the user is out", HeadsUp, {}, "Raise", 1800, {}, 1},
            {"raises the user's small bet", UserBetsHeadsUp, {}, "Raise", 1800, {}, 1},
            {"Dead Money raises medium", Dm, {}, "Raise", 1800, {}, 1}});
  // After a postflop raise, the user's 1500 bet into 3500 is called for its full amount instead of
  // raised.
  RunCases("Kh Td", kDry,
           {{"the user's large bet after a raise is called",
             All({UserBetsHeadsUp, [](Scenario& s) { s.postflopRaises = 1; }}),
             {},
             "Call",
             1500}},
           1500, 3500);
  // With four spades on board, a 700 call, above 6.5 big blinds, folds even top two pair.
  RunCases("Kh Td", "Ks Ts 7s 4s 2d",
           {{"a four-flush board folds a call above 6.5 big blinds", nullptr, {}, "Fold", 0}}, 700,
           2400);
  RunCases("Th 7c", kDry,
           {{"other two pair calls three-handed", nullptr, {}, "Call", 500},
            {"raises heads-up", HeadsUp, {}, "Raise", 1800, {}, 1},
            {"Dead Money with gene 70 raises",
             All({Dm, [](Scenario& s) { Me(s).gene = 70; }}),
             {},
             "Raise",
             1800,
             {},
             1}});
  // With the default gene, Dead Money calls 1300, where gene 70 in the case above raised.
  RunCases("Th 7c", kDry, {{"Dead Money below gene 66 calls 13 big blinds", Dm, {}, "Call", 1300}},
           1300, 3000);
  // A set of kings raises 1500 by default. Gene 40 makes it only call when the user acts after it.
  RunCases("Kh Kd", kDry,
           {{"a set raises a small bluff", nullptr, {}, "Raise", 1500, {}, 1},
            {"a passive set calls when the user acts after it",
             [](Scenario& s) { Me(s).gene = 40; },
             {},
             "Call",
             500},
            {"Dead Money raises medium", Dm, {}, "Raise", 1800, {}, 1}});
}

TEST_F(RiverVsBetTest, StraightsAndFlushes) {
  const char* nutStraight =
      "Seat 3: I have a MADE Straight at a rank of 13 on a board where the maximum straight size "
      "is a rank of  13 (93006).";
  // Q-J on K T 9 makes the king-high straight, the highest this board allows, hence 13 and 13. The
  // double space before the second 13 is part of the expected text.
  RunCases(
      "Qh Jd", "Ks Tc 9d 4h 2s",
      {{"the nut straight calls while the user is in", nullptr, {}, "Call", 500, {nutStraight}},
       {"raises once the user is out", HeadsUp, {}, "Raise", 1600, {nutStraight}, 1},
       {"Dead Money raises", Dm, {}, "Raise", 1600, {nutStraight}, 1},
       {"an Aggressive seat covering the user shoves at a cash game",
        [](Scenario& s) {
          UserBets(s);
          User(s).stack = 5000;
          Me(s).personality = "Aggressive";
          s.event.gameType = "Cash Game";
        },
        {},
        "Raise",
        10000,
        {nutStraight}}},
      500, 2400);
  // 4-5 with A 2 3 makes the wheel, rank 5, above the board's maximum of 4 that the note reports.
  RunCases("4h 5d", "As 2c 3d 9h Ks",
           {{"a wheel above the board's maximum raises",
             nullptr,
             {},
             "Raise",
             1600,
             {"Seat 3: I have a MADE Straight at a rank of 5 on a board where the maximum "
              "straight size is a rank of  4 (93006)."},
             1}});
  // Ah 6h with three hearts on board makes the ace-high flush, which no hidden cards can beat.
  RunCases("Ah 6h", "Kh 9h 5h 3c 2s",
           {{"the nut flush raises",
             nullptr,
             {},
             "Raise",
             1600,
             {"Seat 3: I have a made Flush, which can only be beaten by 0 hidden cards out there "
              "(89116)."},
             1},
            {"Dead Money raises medium",
             Dm,
             {},
             "Raise",
             1800,
             {"Seat 3: I have a made Flush, which can only be beaten by 0 hidden cards out there "
              "(89116)."},
             1}});
  const char* nutFlush4 =
      "Seat 3: I have a made Flush, which can only be beaten by 0 hidden cards out there (89116).";
  const auto userBets = [](Scenario& s) {
    UserBets(s);
    User(s).stack = 5000;
  };
  // On four hearts, roll 35 shoves the full 10000 at the user and 36 raises a random 1600, so 35
  // is the highest roll that shoves.
  RunCases("Ah 6h", "Kh 9h 5h 3h 2s",
           {{"the nut flush shoves at the user on a roll of 35",
             userBets,
             {35},
             "Raise",
             10000,
             {nutFlush4}},
            {"raises a random size above it", userBets, {36}, "Raise", 1600, {nutFlush4}, 1}},
           500, 2400);
  const char* tenFlush =
      "Seat 3: I have a made Flush, which can only be beaten by 2 hidden cards out there (89116).";
  // Two hidden hearts, the ace and the queen, beat the ten-high flush on this board.
  RunCases(
      "Th 6h", "Kh Jh 5h 3h 2s",
      {{"a ten flush on four hearts calls 5 big blinds", nullptr, {}, "Call", 500, {tenFlush}}});
  RunCases("Th 6h", "Kh Jh 5h 3h 2s", {{"and folds 13", nullptr, {}, "Fold", 0, {tenFlush}}}, 1300,
           3000);
  // The same 1300 call folds under a king-high four-heart board but is called when the ace is on
  // board, though both notes count 2 hidden cards.
  RunCases("Th 6h", "Ah Jh 5h 3h 2s",
           {{"under an ace on board it calls 13", nullptr, {}, "Call", 1300, {tenFlush}}}, 1300,
           3000);
}

TEST_F(RiverVsBetTest, FullHousesAndQuads) {
  // K-5 on K 5 5 is fives full of kings.
  RunCases("Kh 5c", "Ks 5s 5d 3h 2s",
           {{"a full house raises a random size", nullptr, {}, "Raise", 1600, {}, 1},
            {"a small bluff with the turn checked", TurnChecked, {}, "Raise", 1500, {}, 1},
            {"Dead Money draws its roll and raises", Dm, {50}, "Raise", 1600, {}, 1}});
  // A calling user, set through UserCalls level 2, is shoved at in a 2400 pot when the roll is 50.
  RunCases("Kh 5c", "Ks 5s 5d 3h 2s",
           {{"a calling user in a big pot is shoved at on a roll of 50",
             [](Scenario& s) { UserCalls(s, 2); },
             {50},
             "Raise",
             10000}},
           500, 2400);
  // Kh Kd with Ks on a trip-nines board makes kings full of nines, yet this case expects only a
  // call.
  RunCases("Kh Kd", "9s 9c 9d Ks 2h",
           {{"a full house under trips on board with a higher side card calls",
             nullptr,
             {},
             "Call",
             500}});
  // 9h 9d with 9s 9c on board makes four nines.
  RunCases("9h 9d", "9s 9c 5d 3h 2s",
           {{"four of a kind raises a random size", nullptr, {}, "Raise", 1600, {}, 1}});
}

}  // namespace
}  // namespace velmora::river_test
