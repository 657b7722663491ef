/*
 * Runs seat 3's river decision against a bet through RunCases tables and one direct RunScenario
 * call. It checks the early special plays, the all-in tournament fold, check-and-call plans, the
 * rock and ace-flush rules, and the conversions of a fold into a call or raise at the exit. Each
 * case gives a name, a change applied to the Scenario (or nullptr), a list of rolls, the expected
 * action and chip amount, and sometimes the exact notes. Calls without bet and pot arguments use
 * 500 into 2000, and case names count 100 chips as one big blind. The note constants are shared by
 * several cases, so editing one text changes every case that lists it.
 */
#include <string>

#include "tests/ai_river_vs_bet/river_cases.h"

namespace velmora::river_test {
namespace {

// Top pair of kings with a queen kicker, second pair of nines, and their board.
constexpr const char* kTopPair = "Kh Qd";
constexpr const char* kSecondPair = "9h 8d";
// Only the nine on this board pairs 9h 8d, which makes it second pair below the king. The board
// has no more than two cards of any suit and no run.
constexpr const char* kDryBoard = "Ks 9c 5d 3h 2s";

// Expected alone when a CheckAndCall plan meets second pair; after the cancel the hand folds
// without logging another note.
constexpr const char* kCancelBelowTopPair =
    "Seat 3: I was using Special play 'Check and call (all kinds)', but have fallen below Top "
    "Pair in strength, so I'm cancelling the 'Check and Call' mode so we don't keep calling big "
    "bets with weak hands (44505).";
// Expected ahead of kOverbetTopPair. The plan is cancelled first and only then does top pair fold,
// so the order in the notes list matters.
constexpr const char* kCancelOnOverbet =
    "Seat 3: I was using Special play 'Check and call (all kinds)', but the bettor overbet the "
    "pot by more than 50%, so I'm cancelling the 'Check and Call' mode so we don't keep calling "
    "big bets with weak hands (41221).";
// The barrel-call cases expect this note before their own. The fold is therefore logged even when
// the exit step turns the final action into a call.
constexpr const char* kOverbetTopPair = "Seat 3: Overbet protection: I'm folding Top Pair (A7988).";
// Logged when a default-personality seat with top pair folds to a computer's bet while seat 5 is
// all-in.
constexpr const char* kAllInFold =
    "Seat 3: Tough player folding to an AI bet when the human is all-in. If with less than a set "
    "with tough bettor, if less than two-pair with DM bettor (07003).";

// Stores the plan name on Me(s), the seat whose notes begin with Seat 3. The check-and-call and
// check-raise cases differ only in this string.
void Plan(Scenario& s, const char* plan) {
  Me(s).plan = plan;
}

// Seat 5 stays in, all-in.
void SeatFiveAllIn(Scenario& s) {
  // Index 4 of s.seats is seat 5. Keeping it unfolded with a stack of 0 leaves it in the hand with
  // no chips behind.
  s.seats[4].folded = false;
  s.seats[4].stack = 0;
}

// No heart in Qs Js can beat the A K 9 5 2 heart flush on board, so the best this hand can do is
// split the pot.
TEST_F(RiverVsBetTest, FiveFlushBoardAndEarlyAllIns) {
  RunCases(
      "Qs Js", "Ah Kh 9h 5h 2h",
      {{"a five-flush board folds to a bet above a quarter of the pot",
        nullptr,
        {},
        "Fold",
        0,
        {"Seat 3: Have to lay down any hidden strength hand less than the 5-Flush on board, or "
         "best I can hope for is a split (5F:021)."}}});
  // A bet of exactly a quarter of the pot passes; the high card folds at the tolerance gate.
  RunCases("Qs Js", "Ah Kh 9h 5h 2h", {{"a quarter of the pot", nullptr, {}, "Fold", 0}}, 500,
           2500);
  // A pot of 4100 is 41 big blinds, just above the 40 in the first case's name, and Dead Money
  // raises the 10000 the push cases expect. The second case keeps that pot but adds two postflop
  // raises, so the push is skipped and an ordinary raise of 1500 follows.
  RunCases(kTopPair, kDryBoard,
           {{"Dead Money jumps the gun into a pot above 40 big blinds",
             [](Scenario& s) { Me(s).personality = "Dead Money"; },
             {},
             "Raise",
             10000,
             {"Seat 3: Special: DM player jumping the gun on his big hand (EA:1123)."}},
            {"after two postflop raises Dead Money does not",
             [](Scenario& s) {
               Me(s).personality = "Dead Money";
               s.postflopRaises = 2;
             },
             {},
             "Raise",
             1500,
             {},
             1}},
           500, 4100);
  // Qh Qd with Qs on board makes trips. The user's stack is cut to 5000 so that the seat covers
  // it, which the Aggressive push needs. The pot of 5100 is 51 big blinds.
  RunCases("Qh Qd", "Qs 9c 5d 3h 2s",
           {{"an Aggressive seat pushes trips when it covers the user in a tournament",
             [](Scenario& s) {
               Me(s).personality = "Aggressive";
               Me(s).gene = 60;
               User(s).stack = 5000;
             },
             {},
             "Raise",
             10000,
             {"Seat 3: Special: Aggro player pushing his big hand in tourney play only (and if "
              "human is covered) in order to look suspicious (EA:1191)."}}},
           500, 5100);
}

// While someone is all-in, the notes say "Tough" for every personality; a seat that does not
// fold goes on with its plans.
TEST_F(RiverVsBetTest, SomeoneAllInInATournament) {
  // Every case starts from SeatFiveAllIn. Only the last case sets Cash Game, so the others run
  // under the default tournament game type that the all-in rule needs.
  RunCases(kTopPair, kDryBoard,
           {{"top pair folds to a computer's bet", SeatFiveAllIn, {}, "Fold", 0, {kAllInFold}},
            {"Dead Money stays and its plan calls",
             [](Scenario& s) {
               SeatFiveAllIn(s);
               Me(s).personality = "Dead Money";
               // With a plan set, Dead Money is not stopped by the all-in fold, and the plan
               // itself logs its CALL note (0072).
               Plan(s, "CheckAndCall");
             },
             {},
             "Call",
             500,
             {"Seat 3: Special 'Check and call (CheckAndCall)', have decided to CALL (0072)."}},
            {"against a skilled user's bet top pair folds",
             [](Scenario& s) {
               SeatFiveAllIn(s);
               UserBets(s);
               // Against the user's bet, the skill level decides the outcome. Skill 2 folds at the
               // tolerance gate (88813), while skill 1 in the next case lets the plan call.
               Skill(s, 2);
             },
             {},
             "Fold",
             0,
             {"Seat 3: Tough player folding to tolerance (88813)."}},
            {"against a novice's bet it plays on",
             [](Scenario& s) {
               SeatFiveAllIn(s);
               UserBets(s);
               Skill(s, 1);
               Plan(s, "CheckAndCall");
             },
             {},
             "Call",
             500,
             {"Seat 3: Special 'Check and call (CheckAndCall)', have decided to CALL (0072)."}},
            {"a cash game skips the rule",
             [](Scenario& s) {
               SeatFiveAllIn(s);
               // Only the game type and the plan change here, with the default personality kept.
               // Cash Game alone lets the plan call where the tournament case folded.
               s.event.gameType = "Cash Game";
               Plan(s, "CheckAndCall");
             },
             {},
             "Call",
             500,
             {"Seat 3: Special 'Check and call (CheckAndCall)', have decided to CALL (0072)."}}});
}

TEST_F(RiverVsBetTest, CheckAndCallPlans) {
  // Second pair falls below the plan's top-pair floor. The plan is dropped with
  // kCancelBelowTopPair, and the hand's own section then folds it.
  RunCases(kSecondPair, kDryBoard,
           {{"below top pair the plan is cancelled and the pair folds later",
             [](Scenario& s) { Plan(s, "CheckAndCall"); },
             {},
             "Fold",
             0,
             {kCancelBelowTopPair}}});
  // A bet of 2400 into 3900 trips both overbet checks. CheckAndCallAll is cancelled first, and top
  // pair then folds with the overbet note.
  RunCases(kTopPair, kDryBoard,
           {{"an overbet cancels the plan; top pair folds to it",
             [](Scenario& s) { Plan(s, "CheckAndCallAll"); },
             {},
             "Fold",
             0,
             {kCancelOnOverbet, kOverbetTopPair}}},
           2400, 3900);
  // Builds one change that sets a plan name and a bet-to-pot ratio together. The rows below then
  // differ only in those two values.
  const auto plan = [](const char* p, double ratio) {
    return [p, ratio](Scenario& s) {
      Plan(s, p);
      Ratio(s, ratio);
    };
  };
  // Each plan is tried at its ceiling and just past it. MaxPercentile080 calls 0.80 and folds
  // 0.81, and NoRaises calls exactly 1.0. Turning an at-or-below comparison into a strict one
  // would flip one of these rows.
  RunCases(kTopPair, kDryBoard,
           {{"a max-percentile plan calls 0.80 of the pot",
             plan("CheckAndCallMaxPercentile080", 0.80),
             {},
             "Call",
             500,
             {"Seat 3: Special 'Check and call (CheckAndCallMaxPercentile080)', have decided to "
              "CALL (0072)."}},
            {"and folds 0.81",
             plan("CheckAndCallMaxPercentile080", 0.81),
             {},
             "Fold",
             0,
             {"Seat 3: Special 'Check and call (CheckAndCallMaxPercentile080)', have decided to "
              "fold (0013)."}},
            {"a scary plan folds above the pot",
             plan("CheckAndCallScary", 1.01),
             {},
             "Fold",
             0,
             {"Seat 3: Special 'Check and call (CheckAndCallScary)', have decided to fold "
              "(0014)."}},
            {"the whole pot is no more than it",
             plan("CheckAndCallNoRaises", 1.0),
             {},
             "Call",
             500,
             {"Seat 3: Special 'Check and call (CheckAndCallNoRaises)', have decided to CALL "
              "(0072)."}},
            {"the all plan calls up to half again the pot",
             plan("CheckAndCallAll", 1.5),
             {},
             "Call",
             500,
             {"Seat 3: Special 'Check and call (CheckAndCallAll)', have decided to CALL (0072)."}},
            {"a preplanned check-raise",
             [](Scenario& s) { Plan(s, "CheckraiseRiver"); },
             {},
             "Raise",
             1800,
             {"Seat 3: Checkraising as a preplanned play (23821)."},
             1}});
  // Three of a kind keeps the plan and lets its own section decide.
  Scenario s = River("Kh Kd", kDryBoard);
  Plan(s, "CheckAndCall");
  // RunScenario returns the plan the seat holds after deciding, together with its action and
  // notes.
  const ScenarioOutcome o = RunScenario(s, "DecideRiverVsBet");
  // Three of a kind keeps CheckAndCall, unlike second pair, which logged kCancelBelowTopPair and
  // lost it.
  EXPECT_EQ(o.plan, "CheckAndCall");
  EXPECT_EQ(o.action, "Raise");
  // The raise comes from the trips section and logs nothing, not even the plan's 0072 CALL note.
  EXPECT_TRUE(o.notes.empty());
}

TEST_F(RiverVsBetTest, RockFoldAndAceFlushBluff) {
  const auto rock = [](const char* personality, bool userBets) {
    return [personality, userBets](Scenario& s) {
      // Appends a sixth seat that has already folded after putting in 100. Gene 0 on the deciding
      // seat holds for every rock case.
      s.seats.push_back({.seat = 6, .stack = 10000, .earlierBets = 100, .folded = true});
      Me(s).gene = 0;
      Me(s).personality = personality;
      // A check-raise plan comes first; it shows the seats the rock rule lets through.
      if (userBets || std::string(personality) == "Aggressive") Plan(s, "CheckraiseRiver");
      if (userBets) UserBets(s);
    };
  };
  // Second pair facing a computer's bet folds by the rock rule. Facing the user's bet, or with an
  // Aggressive personality, the rule passes, and the CheckraiseRiver plan raises 1800 with its
  // 23821 note.
  RunCases(kSecondPair, kDryBoard,
           {{"a rock folds second pair to a computer's bet",
             rock("Tough", false),
             {},
             "Fold",
             0,
             {"Seat 3: Special: Rock player folding less than top pair to any bet into us "
              "(67895)."}},
            {"not to the user's",
             rock("Tough", true),
             {},
             "Raise",
             1800,
             {"Seat 3: Checkraising as a preplanned play (23821)."},
             1},
            {"an Aggressive rock never",
             rock("Aggressive", false),
             {},
             "Raise",
             1800,
             {"Seat 3: Checkraising as a preplanned play (23821)."},
             1}});
  // The user bets, its skill level is set, and its stack drops to 5000 so that the seat covers it,
  // as the Vorrel note requires.
  const auto vorrel = [](int32_t skill) {
    return [skill](Scenario& s) {
      UserBets(s);
      Skill(s, skill);
      User(s).stack = 5000;
    };
  };
  const char* vorrelNote =
      "Seat 3: Special Vorrel Ace Flush Bluff. I have the Ace of the suit that has 3-flush on "
      "board, and I have human covered in tourney event, putting him to a decision (Vorrel678).";
  // Ah is the ace of the suit with three cards on the K 9 5 board. A pot of 2100 is 21 big blinds
  // and raises to 2300, while 2000 in the next call is 20 and folds without the bluff.
  RunCases("Ah 7d", "Kh 9h 5h 3c 2s",
           {{"the ace of the three-flush raises an expert user",
             vorrel(3),
             {},
             "Raise",
             2300,
             {vorrelNote},
             1}},
           500, 2100);
  RunCases("Ah 7d", "Kh 9h 5h 3c 2s", {{"not below 21 big blinds", vorrel(3), {}, "Fold", 0}}, 500,
           2000);
}

// A fold by the rules meets the barrel call and the microbet checks before the exit.
TEST_F(RiverVsBetTest, FoldsTurnedIntoCallsAtTheExit) {
  // The computer bettor is folded, so the user's bet is the only one faced. Stabs 4 of 9 form the
  // history the barrel call reads. A bluff-barrel street of 3 calls and 2 does not, while level 5
  // calls with street 0.
  const auto barrel = [](int32_t street, int32_t level) {
    return [street, level](Scenario& s) {
      UserBets(s);
      Bettor(s).folded = true;
      s.human.lngHumanStabs = 4;
      s.human.lngHumanStabChances = 9;
      s.human.lngHumanBluffBarrelStreet = street;
      s.event.level = level;
      Skill(s, 2);
    };
  };
  const char* barrelNote =
      "Seat 3: Special Human BARREL CALL: Impending fold made into a 'Call' with an overpair or "
      "better, against human stab only (not raises), when human has shown he is capable of firing "
      "mulitple barrels with no hand (BC:9002).";
  // A bet of 2400 into 3900 first makes top pair fold with kOverbetTopPair. The exit step then
  // turns that fold into a call of the full 2400 and adds barrelNote.
  RunCases(kTopPair, kDryBoard,
           {{"a user who barrels to the river is called",
             barrel(3, 1),
             {},
             "Call",
             2400,
             {kOverbetTopPair, barrelNote}},
            {"one who stopped at the turn is not", barrel(2, 1), {}, "Fold", 0, {kOverbetTopPair}},
            {"late in a tournament no history is needed",
             barrel(0, 5),
             {},
             "Call",
             2400,
             {kOverbetTopPair, barrelNote}}},
           2400, 3900);
  // Either the user bets heads-up or the user folds and the computer bettor stays. The seat's
  // stack is set so the 12-big-blind floor can be tested.
  const auto microbet = [](bool userBets, int32_t stack) {
    return [userBets, stack](Scenario& s) {
      if (userBets) {
        UserBets(s);
        Bettor(s).folded = true;
      } else {
        User(s).folded = true;
      }
      Me(s).stack = stack;
    };
  };
  // A bet of 100 into 4500 is the microbet. Jh 7d makes no pair on this board, so the sections
  // fold it before the exit check. The user's microbet is raised to 400 instead, and a stack of
  // exactly 1200 keeps the fold.
  RunCases("Jh 7d", kDryBoard,
           {{"a microbet into a big pot is called",
             microbet(false, 10000),
             {},
             "Call",
             100,
             {"Seat 3: Special Microbet Check: Impending fold made into a 'Call' (MB:9987)."}},
            {"the user's microbet is raised",
             microbet(true, 10000),
             {},
             "Raise",
             400,
             {"Seat 3: Impending fold made into a 'Raise' by a Tough player with no hand due to "
              "Microbet into large pot in one on one play (MB:3245)."}},
            {"not with a stack of exactly 12 big blinds", microbet(false, 1200), {}, "Fold", 0}},
           100, 4500);
}

TEST_F(RiverVsBetTest, ExitMakesLargeCallsAllIn) {
  // The CheckAndCall plan produces the call that the exit step then measures against the stack.
  const auto stack = [](int32_t chips) {
    return [chips](Scenario& s) {
      Me(s).stack = chips;
      Plan(s, "CheckAndCall");
    };
  };
  const char* callNote =
      "Seat 3: Special 'Check and call (CheckAndCall)', have decided to CALL (0072).";
  // A call of 85 % of the stack or more goes all-in, a raise while another player can act.
  RunCases(kTopPair, kDryBoard, {{"900 of 1,000", stack(1000), {}, "Raise", 1000, {callNote}}}, 900,
           3000);
  // A call of 849 is 84.9% of the 1000 stack, under 85%, so it stays a call. The 900 above is 90%
  // and becomes a raise of the whole 1000.
  RunCases(kTopPair, kDryBoard,
           {{"849 of 1,000 stays a call", stack(1000), {}, "Call", 849, {callNote}}}, 849, 3000);
}

}  // namespace
}  // namespace velmora::river_test
