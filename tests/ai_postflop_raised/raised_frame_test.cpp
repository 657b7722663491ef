#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/raised_frame/raised_pot_frame.h"
#include "core/game_state.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "tests/support/scenario_fixture.h"

namespace velmora {
namespace {

using P = RaisedPotProcedure;

struct FrameOutcome {
  std::string action;
  int32_t amount = 0;
  std::string plan;
  std::vector<std::string> notes;
  size_t draws = 0;
};

// The procedure's own rules stand in as one rule that folds, or one that calls.
bool OwnRulesFold(const RaisedPotFrame&, RaisedPotDecision& d) {
  Fold(d);
  return true;
}
bool OwnRulesCall(const RaisedPotFrame& f, RaisedPotDecision& d) {
  Call(f, d);
  return true;
}

FrameOutcome RunFrame(const Scenario& s, P procedure, RaisedPotRules own = OwnRulesFold) {
  SetUpScenario(s);
  std::vector<double> draws = s.draws;
  draws.insert(draws.end(), 20, 0.5);
  ScriptRnd(draws);
  udtAIDecision = NamedAmountRecord{};
  FrameOutcome o;
  {
    NoteCapture capture;
    RunRaisedPotDecision(procedure, {.main = own});
    o.notes = capture.Notes();
  }
  o.draws = draws.size() - ScriptedRndLeft();
  ClearRndScript();
  o.action = udtAIDecision.strName;
  o.amount = udtAIDecision.lngAmount;
  o.plan = udtSeats.at(static_cast<size_t>(s.acting)).strAIPlan;
  return o;
}

void SetOwnValue(Scenario& s, double own) {
  s.lastWord = [own, previous = s.lastWord] {
    if (previous) previous();
    udtSeats.at(3).dblOwnHandValue = own;
  };
}

// The flop at table 1: seat 6 bet 200, seat 5 raised to 800 (a raise of 600), seat 3 has 800
// to call with 5000 behind; the user at seat 1 is still in with 3000.
Scenario BetAndRaise() {
  Scenario s;
  s.seats = {
      {.seat = 1, .stack = 3000, .cards = "4c 3d", .earlierBets = 100},
      {.seat = 3, .stack = 5000, .cards = "Qs 5d", .earlierBets = 100},
      {.seat = 5, .stack = 5000, .roundBet = 800, .earlierBets = 100, .raisedThisRound = true},
      {.seat = 6, .stack = 4000, .roundBet = 200, .earlierBets = 100, .openedBetting = true}};
  s.acting = 3;
  s.board = "Kh 7h 2c";
  s.raises = 1;
  s.postflopRaises = 1;
  s.lastRaiseSize = 600;
  s.lastAggressor = 5;
  return s;
}

class RaisedFrameTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

// Facing a bet and raise beyond the stack: pot odds keep the whole call as divisor, the call
// is cut to the stack, and the raise counted is the smaller of stack and raise (the whole cut
// call on the river after the own bet).
TEST_F(RaisedFrameTest, AShortStackFacingARaise) {
  Scenario s = BetAndRaise();
  s.seats[1].stack = 100;
  s.pot = 1000;
  s.lastRaiseSize = 300;
  SetUpScenario(s);
  const RaisedPotFrame f = ComputeRaisedPotFrame(P::kFlopVsRaise);
  EXPECT_EQ(f.potOddsHundredths, 38);  // (1000 - 700) / 800 = 0.375, half away from zero
  EXPECT_EQ(f.toCall, 100);
  EXPECT_DOUBLE_EQ(f.raiseInBB, 1.0);
  EXPECT_FALSE(f.stackOverPotAndCall);
  EXPECT_EQ(f.playersToActAgain, 1);  // seat 6 has 200 in, below 800
  EXPECT_DOUBLE_EQ(ComputeRaisedPotFrame(P::kRiverAfterBetRaised).raiseInBB, 1.0);
  udtTables.at(1).lngStacks.at(3) = 5000;
  const RaisedPotFrame deep = ComputeRaisedPotFrame(P::kRiverAfterBetRaised);
  EXPECT_DOUBLE_EQ(deep.raiseInBB, 8.0);  // the whole call of 800
  EXPECT_DOUBLE_EQ(ComputeRaisedPotFrame(P::kTurnVsRaise).raiseInBB, 3.0);
  EXPECT_TRUE(deep.stackOverPotAndCall);
  EXPECT_FALSE(ComputeRaisedPotFrame(P::kFlopVsMultiRaise).stackOverPotAndCall);
}

// Pot odds are kept in hundredths and a half rounds away from zero: 1000 / 800 is 1.25 and
// 1005 / 200 = 5.025 reads 5.03.
TEST_F(RaisedFrameTest, PotOddsHalfRoundsAwayFromZero) {
  Scenario s = BetAndRaise();
  s.pot = 1000;
  SetUpScenario(s);
  EXPECT_EQ(ComputeRaisedPotFrame(P::kFlopVsRaise).potOddsHundredths, 125);
  s.seats[1].roundBet = 600;
  s.pot = 1005;
  SetUpScenario(s);
  EXPECT_EQ(ComputeRaisedPotFrame(P::kFlopVsRaise).potOddsHundredths, 503);
}

// A big blind of 0 breaks an engine rule: the preamble fails, so the boundary leaves "Fold".
TEST_F(RaisedFrameTest, ABigBlindOfZeroIsARunTimeError) {
  Scenario s = BetAndRaise();
  s.lastWord = [] { udtEvent.lngBigBlind = 0; };
  SetUpScenario(s);
  EXPECT_THROW(ComputeRaisedPotFrame(P::kFlopVsRaise), RuntimeError);
}

TEST_F(RaisedFrameTest, GoodDraws) {
  struct Case {
    const char* board;
    const char* cards;
    std::vector<std::string> notes;
  };
  const std::vector<Case> cases{
      {"Kh 7h 2c", "Ah 5h", {"Seat 3: I found a 2-card hidden booDoIHaveAGOODFlushDraw."}},
      {"Kh 7h 2h",
       "Qh 5c",
       {"Seat 3: I found booDoIHaveAGOODFlushDraw (one card hidden) with 1 better flush cards "
        "out there (same ID top of all logic sections)."}},
      {"Kh 7h 2h", "Jh 5c", {}},  // two better cards hidden: not GOOD
      {"9c 8d 2h",
       "Jh Tc",
       {"Seat 3: I found a booDoIHaveAGOODStraightDraw where top card rank is 11 (same ID top "
        "of all logic sections)."}},
      {"Tc Td 2h", "Ah 5h", {}},  // a pair of tens on the board: no GOOD draw looked for
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board + std::string(" / ") + c.cards);
    Scenario s = BetAndRaise();
    s.board = c.board;
    s.seats[1].cards = c.cards;
    SetUpScenario(s);
    NoteCapture capture;
    const RaisedPotFrame f = ComputeRaisedPotFrame(P::kFlopVsRaise);
    EXPECT_EQ(capture.Notes(), c.notes);
    EXPECT_EQ(f.goodDraw, !c.notes.empty());
    EXPECT_FALSE(ComputeRaisedPotFrame(P::kRiverVsRaise).goodDraw);
  }
}

// Raises by others preflop are dangerous below a pair of kings; a user who re-raises light
// often enough (ratio x 100 at least the roll) talks the seat out of it.
TEST_F(RaisedFrameTest, DangerousPreflopRaises) {
  struct Case {
    int32_t raises;
    bool byHuman;
    double own;
    std::vector<int32_t> rolls;
    bool dangerous;
  };
  const std::vector<Case> cases{
      {3, false, 112.9, {}, true}, {3, false, 113, {}, false},  {1, false, 101, {}, false},
      {2, false, 101, {}, true},   {2, true, 101, {50}, false}, {2, true, 101, {51}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raises * 1000 + c.own);
    Scenario s = BetAndRaise();
    s.preflopRaises = c.raises;
    s.human.lngHumanReraises = 1;
    s.human.lngHumanReraisesBelowKQ = 1;
    SetOwnValue(s, c.own);
    SetUpScenario(s);
    udtHand.lngPreflopRaiserPosition = udtSeats.at(c.byHuman ? 1 : 5).lngPositionCode;
    std::vector<double> rolls;
    for (int32_t r : c.rolls) rolls.push_back(Rolls({r})[0]);
    ScriptRnd(rolls);
    EXPECT_EQ(ComputeRaisedPotFrame(P::kFlopVsRaise).dangerousPreflopRaises, c.dangerous);
    EXPECT_EQ(ScriptedRndLeft(), 0u);
    ClearRndScript();
  }
}

TEST_F(RaisedFrameTest, EarlyActions) {
  struct Case {
    const char* personality;
    int32_t gene;
    int32_t pot;
    double own;
    const char* gameType;
    const char* action;
    std::string note;
  };
  const std::string dm = "Seat 3: Special: DM player jumping the gun on his big hand (EA:1123).";
  const std::string aggro =
      "Seat 3: Special: Aggro player pushing his big hand in tourney play only (and if human is "
      "covered) in order to look suspicious (EA:1191).";
  const std::vector<Case> cases{
      {"Dead Money", 50, 4100, 113.5, "Tournament", "Raise", dm},
      {"Dead Money", 50, 4000, 113.5, "Tournament", "Fold", ""},  // pot not above 40 BB
      {"Dead Money", 50, 4100, 113, "Tournament", "Fold", ""},    // not above top pair
      {"Human Player (you)", 50, 4100, 113.5, "Tournament", "Fold", ""},
      {"Aggressive", 51, 5100, 200.5, "Tournament", "Raise", aggro},
      {"Aggressive", 50, 5100, 200.5, "Tournament", "Fold", ""},
      {"Aggressive", 51, 5100, 200.5, "Cash Game", "Fold", ""},  // the user is not covered
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.personality) + " " + std::to_string(c.pot));
    Scenario s = BetAndRaise();
    s.seats[1].personality = c.personality;
    s.seats[1].gene = c.gene;
    s.pot = c.pot;
    s.event.gameType = c.gameType;
    SetOwnValue(s, c.own);
    const FrameOutcome o = RunFrame(s, P::kFlopVsRaise);
    EXPECT_EQ(o.action, c.action);
    EXPECT_EQ(o.amount, c.note.empty() ? 0 : 5000);
    EXPECT_EQ(o.notes, c.note.empty() ? std::vector<std::string>{} : std::vector{c.note});
  }
}

// A note is built whenever its rule fires; the developer mode alone decides whether the
// running-notes box shows it.
TEST_F(RaisedFrameTest, NotesReachTheBoxOnlyInDeveloperMode) {
  const std::string note = "Seat 3: Special: DM player jumping the gun on his big hand (EA:1123).";
  for (const bool developer : {false, true}) {
    SCOPED_TRACE(developer);
    frmTable.Reset();
    const std::string box = frmTable->txtGMRunningNotes.Text;
    Scenario s = BetAndRaise();
    s.seats[1].personality = "Dead Money";
    s.pot = 4100;
    SetOwnValue(s, 113.5);
    s.lastWord = [developer, previous = s.lastWord] {
      previous();
      booGMMode = developer;
    };
    const FrameOutcome o = RunFrame(s, P::kFlopVsRaise);
    EXPECT_EQ(o.notes, std::vector{note});
    EXPECT_EQ(frmTable->txtGMRunningNotes.Text, developer ? box + vbCrLf + note + vbCrLf : box);
  }
  booGMMode = false;
  frmTable.Reset();
}

TEST_F(RaisedFrameTest, CheckAndCallPlans) {
  const std::string prefix = "Seat 3: Special 'Check and call (";
  struct Case {
    P procedure;
    const char* plan;
    double own;
    int32_t lastRaise;
    bool humanFolded;
    bool goodDraw;
    const char* action;  // the stand-in own rules fold
    const char* planAfter;
    std::string note;
  };
  const std::vector<Case> cases{
      {P::kFlopVsRaise, "CheckAndCallNoRaises", 113.5, 800, false, false, "Call",
       "CheckAndCallNoRaises", prefix + "CheckAndCallNoRaises)', have decided to CALL (8372)."},
      {P::kFlopVsRaise, "CheckAndCallNoRaises", 113.5, 850, false, false, "Fold",
       "CheckAndCallNoRaises",
       prefix + "CheckAndCallNoRaises)'. We've been raised and are laying it down as we were "
                "told not to call any raise (9331)."},
      {P::kFlopVsMultiRaise, "CheckAndCallNoRaises", 113.5, 650, false, false, "Fold",
       "CheckAndCallNoRaises",
       prefix + "CheckAndCallNoRaises)'. We've been raised and are laying it down as we were "
                "told not to call any raise (4330)."},
      {P::kRiverAfterBetRaised, "CheckAndCallNoRaises", 113.5, 650, false, false, "Fold",
       "CheckAndCallNoRaises",
       prefix + "CheckAndCallNoRaises)'. We've been raised and are laying it down as we were "
                "told not to call any raise (2201)."},
      {P::kFlopVsRaise, "CheckAndCallAll", 112.9, 600, false, false, "Fold", "",
       "Seat 3: I was using Special play 'Check and call (all kinds)', but have fallen below "
       "Top Pair in strength, so I'm cancelling the 'Check and Call' mode so we don't keep "
       "calling big bets with weak hands (44510). Is that okay under circumstances?"},
      {P::kFlopVsRaise, "CheckAndCallAll", 113.5, 600, true, false, "Fold", "", ""},
      {P::kRiverAfterBetRaised, "CheckAndCallAll", 113.5, 600, true, false, "Call",
       "CheckAndCallAll", prefix + "CheckAndCallAll)', have decided to CALL (0522)."},
      {P::kFlopVsRaise, "CheckAndCallMaxPercentile080", 113.5, 600, false, true, "Call",
       "CheckAndCallMaxPercentile080",
       prefix + "CheckAndCallMaxPercentile080)'. I sense danger, but am calling with a GOOD "
                "DRAW to back me up (8372)."},
      {P::kFlopVsRaise, "CheckAndCallMaxPercentile080", 113.5, 600, false, false, "Fold", "",
       prefix + "CheckAndCallMaxPercentile080)', has decided to give up play to fall through "
                "and check dangers in normal code (8373)."},
      {P::kFlopVsMultiRaise, "CheckAndCallMaxPercentile105", 113.5, 600, false, true, "Call",
       "CheckAndCallMaxPercentile105",
       prefix + "CheckAndCallMaxPercentile105)'. There is major danger here, but I am calling "
                "with a GOOD DRAW to back me up (8396), all the way if I have to."},
      {P::kRiverVsRaise, "CheckAndCallMaxPercentile080", 113.5, 600, false, false, "Fold", "",
       prefix + "CheckAndCallMaxPercentile080)', has decided to give up play due to exceeding "
                "bet tolerance to fall through and check dangers in normal code (99821)."},
      {P::kRiverVsRaise, "CheckAndCallScary", 113.5, 600, false, false, "Fold", "",
       prefix + "CheckAndCallScary)', has decided to give up play, due to conditions becoming "
                "scary, to fall through and check dangers in normal code (07653)."},
      {P::kTurnVsRaise, "CheckAndCallScary", 113.5, 600, false, true, "Call", "CheckAndCallScary",
       prefix + "CheckAndCallScary)'. I sense danger, but am calling with a GOOD DRAW to back "
                "me up (54191)."},
      {P::kRiverVsMultiRaise, "CheckAndCallMaxPercentile105", 113.5, 600, false, false, "Call",
       "CheckAndCallMaxPercentile105",
       prefix + "CheckAndCallMaxPercentile105)', have decided to make a very UNEASY CALL "
                "(1029). Should I have folded?"},
      {P::kFlopVsRaise, "CheckAndCallAll", 300, 600, false, false, "Fold", "CheckAndCallAll", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.plan) + " " + std::to_string(static_cast<int>(c.procedure)));
    Scenario s = BetAndRaise();
    s.seats[1].plan = c.plan;
    s.seats[1].cards = c.goodDraw ? "Ah 5h" : "Qs 5d";
    s.seats[0].folded = c.humanFolded;
    s.lastRaiseSize = c.lastRaise;
    SetOwnValue(s, c.own);
    const FrameOutcome o = RunFrame(s, c.procedure);
    EXPECT_EQ(o.action, c.action);
    EXPECT_EQ(o.amount, std::string(c.action) == "Call" ? 800 : 0);
    EXPECT_EQ(o.plan, c.planAfter);
    if (c.note.empty()) {
      EXPECT_TRUE(o.notes.empty());
    } else {
      ASSERT_FALSE(o.notes.empty());
      EXPECT_EQ(o.notes.back(), c.note);
    }
  }
}

// The turn's check-raise plan raises "Medium" and is used up; two or more raises leave it.
TEST_F(RaisedFrameTest, PreplannedCheckraise) {
  Scenario s = BetAndRaise();
  s.board = "Kh 7h 2c 9s";
  s.seats[1].plan = "CheckraiseTurn";
  s.draws = {0.5};  // Medium: Int(0.5 x 50 + 150) = 175% of 600, cut to 1000
  FrameOutcome o = RunFrame(s, P::kTurnVsRaise);
  EXPECT_EQ(o.action, "Raise");
  EXPECT_EQ(o.amount, 800 + 600 + 1000);
  EXPECT_EQ(o.plan, "");
  EXPECT_EQ(o.notes,
            std::vector<std::string>{"Seat 3: Checkraising as a preplanned play (23521)."});
  EXPECT_EQ(o.draws, 1u);
  o = RunFrame(s, P::kTurnVsMultiRaise);
  EXPECT_EQ(o.action, "Fold");
  EXPECT_EQ(o.plan, "CheckraiseTurn");
  EXPECT_EQ(o.draws, 0u);
  // The river after the own bet keeps its check-raise test, though a seat that opened the
  // betting has not checked.
  s.board = "Kh 7h 2c 9s 6d";
  s.seats[1].plan = "CheckraiseRiver";
  o = RunFrame(s, P::kRiverAfterBetRaised);
  EXPECT_EQ(o.action, "Raise");
  EXPECT_EQ(o.notes,
            std::vector<std::string>{"Seat 3: Checkraising as a preplanned play (23520)."});
}

// The impending-fold post-pass: 800 to call, the pot set for the odds.
TEST_F(RaisedFrameTest, ImpendingFoldPostPass) {
  const std::string call =
      "Seat 3: Special Microbet Check: Impending fold made into a 'Call' (MB:9987).";
  const std::string raise =
      "Seat 3: Impending fold made into a 'Raise' by a Tough player with no hand due to "
      "Microbet into large pot in one on one play (MB:3245).";
  struct Case {
    int32_t stack;
    int32_t pot;
    double own;
    bool humanLeads;
    int32_t inHand;
    const char* action;
    int32_t amount;
    std::string note;
  };
  const std::vector<Case> cases{
      {1200, 10000, 114, false, 4, "Fold", 0, ""},      // 12 big blinds: never overturned
      {1300, 6800, 101, false, 4, "Fold", 0, ""},       // pair, odds 8.5
      {1300, 10000, 114, false, 4, "Call", 800, call},  // 12.5
      {1300, 9600, 114, false, 4, "Fold", 0, ""},       // exactly 12
      {1300, 16000, 101, false, 4, "Call", 800, call},  // a pair, odds 20
      {1300, 8000, 50, true, 2, "Raise", 1300, raise},  // 4 x 800 capped, all-in
      {1300, 8000, 50, false, 3, "Fold", 0, ""},        // no pair, three left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stack) + " " + std::to_string(c.pot));
    Scenario s = BetAndRaise();
    s.seats[1].stack = c.stack;
    s.pot = c.pot;
    s.lastAggressor = c.humanLeads ? 1 : 5;
    if (c.inHand == 2) {
      s.seats[3].folded = true;
      s.seats[2].folded = true;
      s.seats[0].roundBet = 800;
    }
    if (c.inHand == 3) s.seats[3].folded = true;
    SetOwnValue(s, c.own);
    const FrameOutcome o = RunFrame(s, P::kFlopVsRaise);
    EXPECT_EQ(o.action, c.action);
    EXPECT_EQ(o.amount, c.amount);
    EXPECT_EQ(o.notes, c.note.empty() ? std::vector<std::string>{} : std::vector{c.note});
  }
}

// The exit block: a call of at least 85% of the stack goes all-in as a raise of the stack,
// unless everybody else still in is all-in or the stack does not exceed the call.
TEST_F(RaisedFrameTest, ExitBlock) {
  struct Case {
    int32_t stack;
    bool othersAllIn;
    const char* action;
    int32_t amount;
  };
  const std::vector<Case> cases{
      {943, false, "Call", 800},   // Int(0.85 x 943) = 801
      {942, false, "Raise", 942},  // Int(0.85 x 942) = 800
      {900, false, "Raise", 900}, {900, true, "Call", 800}, {700, false, "Call", 700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stack);
    Scenario s = BetAndRaise();
    s.seats[1].stack = c.stack;
    SetOwnValue(s, 113.5);
    if (c.othersAllIn) {
      s.lastWord = [prev = s.lastWord] {
        prev();
        udtHand.lngPlayersAllIn = udtHand.lngPlayersInHand - 1;
      };
    }
    const FrameOutcome o = RunFrame(s, P::kFlopVsRaise, OwnRulesCall);
    EXPECT_EQ(o.action, c.action);
    EXPECT_EQ(o.amount, c.amount);
  }
}

// A decision the engine cannot apply (no word, "Check", "Bet", or no chips) leaves as "Fold".
TEST_F(RaisedFrameTest, AnInvalidDecisionLeavesAsFold) {
  using Rule = bool (*)(const RaisedPotFrame&, RaisedPotDecision&);
  const std::vector<Rule> rules{
      [](const RaisedPotFrame&, RaisedPotDecision&) { return true; },
      [](const RaisedPotFrame&, RaisedPotDecision& d) {
        d = {"Check", 0};
        return true;
      },
      [](const RaisedPotFrame&, RaisedPotDecision& d) {
        d = {"Bet", 500};
        return true;
      },
      [](const RaisedPotFrame&, RaisedPotDecision& d) {
        d = {"Call", 0};
        return true;
      },
  };
  for (const Rule rule : rules) {
    Scenario s = BetAndRaise();
    SetOwnValue(s, 113.5);
    const FrameOutcome o = RunFrame(s, P::kFlopVsRaise, rule);
    EXPECT_EQ(o.action, "Fold");
    EXPECT_EQ(o.amount, 0);
  }
}

}  // namespace
}  // namespace velmora
