/*
 * Tests DecideFlopAfterBetRaised for seat 3 in the raised spot, covering early pushes, the
 * check-and-call plan, a combined flush and straight draw, a good draw against the user's raise,
 * the ace-flush bluff, the rock's fold and short-handed play. Each case gives a setup function,
 * the rolls to script, the expected word and note, and sometimes the plan seat 3 must hold
 * afterwards and the amount. ExpectFlop checks that every scripted roll was drawn, so an empty
 * roll list also proves the decision drew none.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/ai_after_bet_raised/after_raise_fixture.h"

namespace velmora {
namespace {

using FlopAfterRaiseTest = AfterRaiseTest;

void Plan(Scenario& s, const char* plan) {
  // The plan is set on the scenario's seat 3 before the decision runs.
  SeatOf(s, 3).plan = plan;
}

// The early pushes: an Aggressive seat pushes a draw as well as a made hand; Dead Money needs a
// hand better than a pair of the top card and calls its draw instead.
TEST_F(FlopAfterRaiseTest, EarlyPushes) {
  // There are 600 to call into 5100, pot odds of 8.5. The Aggressive seat with gene 60 pushes its
  // whole 10000 stack with the ace-high flush draw.
  ExpectFlop({"Aggressive with a good draw and no pair",
              [](Scenario& s) {
                Personality(s, "Aggressive", 60);
                Facing(s, 600, 5100);
              },
              {},
              "Raise",
              ": Special: Aggro player pushing his big hand in tourney play only (and if human is "
              "covered) in order to look suspicious (EA:1191).",
              nullptr,
              10000},
             "Ah Qh", "Jh 7h 2c");
  // The cards, board and pot are the same as in the previous case; only the Dead Money personality
  // changes the raise into a call.
  ExpectFlop({"Dead Money with the same draw",
              [](Scenario& s) {
                Personality(s, "Dead Money");
                Facing(s, 600, 5100);
              },
              {},
              "Call",
              ": Special: DM player calling with a big draw when either the human raised him, or "
              "he has a piece of the board and acceptable DM pot odds (33245)."},
             "Ah Qh", "Jh 7h 2c");
  // A pot of 4100 is 41 big blinds. Seat 3 holds a set of kings and pushes its whole 10000.
  ExpectFlop({"Dead Money with a set into more than 40 big blinds",
              [](Scenario& s) {
                Personality(s, "Dead Money");
                Facing(s, 600, 4100);
              },
              {},
              "Raise",
              ": Special: DM player jumping the gun on his big hand (EA:1123).",
              nullptr,
              10000},
             "Ks Kd", "Kc 7d 2h");
}

TEST_F(FlopAfterRaiseTest, CheckAndCallPlan) {
  // By default there are 600 to call, exactly 6 big blinds, and the call keeps the plan. The
  // second case raises this to 601 and the pot to 1801, so the pot odds stay near 3 while the
  // raise crosses 6 big blinds.
  const std::vector<RaisedCase> cases = {
      {"a raise of exactly 6 big blinds is called",
       [](Scenario& s) { Plan(s, "CheckAndCallNoRaises"); },
       {},
       "Call",
       ": Special 'Check and call (CheckAndCallNoRaises)', have decided to CALL (17572).",
       "CheckAndCallNoRaises",
       600},
      {"6.01 big blinds is laid down",
       [](Scenario& s) {
         Plan(s, "CheckAndCallNoRaises");
         Facing(s, 601, 1801);
       },
       {},
       "Fold",
       ": Special 'Check and call (CheckAndCallNoRaises)'. We've been raised and are laying it "
       "down as we were told not to call any raise (74321).",
       "CheckAndCallNoRaises"},
  };
  for (const RaisedCase& c : cases) ExpectFlop(c, "Ks Qd", "Kc 7d 2h");
  // Seven-six on K-7-2 is only a pair of sevens, below top pair. The plan is expected to end
  // empty, and the rules that follow fold.
  ExpectFlop({"fallen below top pair, the plan is cancelled and the rules go on",
              [](Scenario& s) { Plan(s, "CheckAndCallNoRaises"); },
              {},
              "Fold",
              ": I was using Special play 'Check and call (all kinds)', but have fallen below Top "
              "Pair in strength, so I'm cancelling the 'Check and Call' mode so we don't keep "
              "calling big bets with weak hands (44507). Is that okay under circumstances?",
              ""},
             "7c 6c", "Kc 7d 2h");
  // With a set of kings, one roll of 80 is drawn and the plan stays in place.
  ExpectFlop({"a set neither uses nor clears the plan",
              [](Scenario& s) { Plan(s, "CheckAndCallNoRaises"); },
              {80},
              "Call",
              "",
              "CheckAndCallNoRaises"},
             "Ks Kd", "Kc 7d 2h");
}

// The pots of 2790 and 2800 are 27.9 and 28 big blinds, which puts the line between calling and
// pushing the combined flush and straight draw at exactly 28.
TEST_F(FlopAfterRaiseTest, BothDrawsCallBelow28BigBlindsAndPushFrom28) {
  ExpectFlop({"27.9 big blinds",
              [](Scenario& s) { Facing(s, 600, 2790); },
              {},
              "Call",
              ": Smooth calling with BOTH a FLUSH AND STRAIGHT DRAW after human/AI raised my "
              "initial bet (22368)."},
             "Jh Th", "9h 8h 2c");
  ExpectFlop({"28 big blinds",
              [](Scenario& s) { Facing(s, 600, 2800); },
              {},
              "Raise",
              ": Special semi-bluffing all-in with BOTH a FLUSH AND STRAIGHT DRAW, since we have "
              "a large pot-we're going for it (42877).",
              nullptr,
              10000},
             "Jh Th", "9h 8h 2c");
}

// Pot odds of 2.4 with no pair: the game's mark is 2 in a cash game and 2.5 in a tournament,
// and only a seat that is not Aggressive is held back by it.
TEST_F(FlopAfterRaiseTest, GoodDrawAgainstTheUserByTheGamesMark) {
  // There are 600 to call into 1440, pot odds of 2.4. That sits between the cash-game mark of 2
  // and the tournament mark of 2.5, so only the Tough seat in a tournament goes on to fold. Each
  // case scripts a roll of 99.
  const char* const call =
      ": I'm smooth calling human raise with a GOOD draw and either a piece of the board, or "
      "two overcards (83393).";
  const auto spot = [](const char* game, const char* personality) {
    return [game, personality](Scenario& s) {
      // UserRaises comes first, so the raise seat 3 faces is the user's.
      UserRaises(s);
      Facing(s, 600, 1440);
      s.event.gameType = game;
      Personality(s, personality);
    };
  };
  const std::vector<RaisedCase> cases = {
      {"Tough, cash game", spot("Cash Game", "Tough"), {99}, "Call", call, "BluffingTheCallTurn"},
      {"Tough, tournament: on to the high-card rules",
       spot("Tournament", "Tough"),
       {99},
       "Fold",
       "",
       ""},
      {"Aggressive, tournament",
       spot("Tournament", "Aggressive"),
       {99},
       "Call",
       call,
       "BluffingTheCallTurn"},
  };
  for (const RaisedCase& c : cases) ExpectFlop(c, "Ah Qh", "Jh 7h 2c");
}

TEST_F(FlopAfterRaiseTest, AceFlushBluffAndRockFold) {
  ExpectFlop({"the ace of the board's suit against a skilled user",
              [](Scenario& s) {
                UserRaises(s);
                SetSkill(s, 3);
                Facing(s, 600, 9500);  // no deep stack: the good-draw plays stay out
              },
              {},
              "Raise",
              ": Special Vorrel Ace Flush Bluff. I have the Ace of the suit that has 3-flush on "
              "board, and I have human covered in tourney event, putting him to a decision "
              "(Vorrel241).",
              nullptr,
              10000},
             "Ah 3c", "Kh 7h 2h");
  // A Tough seat with gene 0 folds seven-six on K-7-2 with the rock's note when all six seats were
  // dealt in.
  ExpectFlop({"a rock with six dealt in",
              [](Scenario& s) { Personality(s, "Tough", 0); },
              {},
              "Fold",
              ": Special: Rock player folding less than top pair to any bet into us (62399)."},
             "7c 6c", "Kc 7d 2h");
  ExpectFlop({"a rock with five dealt in folds without the rock's note",
              [](Scenario& s) {
                Personality(s, "Tough", 0);
                // Removing the last seat, seat 6, leaves five dealt in. The fold still comes, but
                // without the rock's note.
                s.seats.pop_back();
              },
              {},
              "Fold",
              ""},
             "7c 6c", "Kc 7d 2h");
}

// Four dealt in: top pair of queens calls nine times in ten and raises on a roll of 10 or
// less; top pair of jacks always raises; a light-raising user meets the gene's re-raise.
TEST_F(FlopAfterRaiseTest, ShortHandedPlays) {
  const auto shortHanded = [](Scenario& s) { ShortHanded(s); };
  // A roll of 11 just misses the raise. A roll of 10 raises and draws one more value, 50.
  ExpectFlop({"queens, roll 11", shortHanded, {11}, "Call", ""}, "Qs 9d", "Qc 7d 2h");
  ExpectFlop({"queens, roll 10", shortHanded, {10, 50}, "Raise", ""}, "Qs 9d", "Qc 7d 2h");
  ExpectFlop({"jacks, roll 99", shortHanded, {99, 50}, "Raise", ""}, "Js 9d", "Jc 7d 2h");
  // The user raises light, 5 times in 20 bets faced. The first roll is 64, equal to seat 3's gene
  // of 64, and the re-raise follows with one more roll.
  ExpectFlop({"a gutshot re-raises the user by the gene",
              [](Scenario& s) {
                ShortHanded(s);
                UserRaises(s);
                LightRaiser(s, 5);
                Personality(s, "Tough", 64);
              },
              {64, 50},
              "Raise",
              ": Shorthanded strat ... Reraising on any type of hand based purely on my personal "
              "Aggro gene (which is 64). This will normally be a bluff (33220)."},
             "9s 8d", "Jc 7d 2h");
}

}  // namespace
}  // namespace velmora
