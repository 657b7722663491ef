// Heads-up preflop tables for the tests: the user at seat 1 of a two-seat table, the computer
// on the button (seat 2) posting the small blind, blinds 50/100.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ai/common/decision_boundary.h"
#include "core/game_state.h"
#include "platform/runtime.h"
#include "tests/support/scenario_fixture.h"

namespace velmora {

// The user's habits that no read of the heads-up preflop rules reacts to: two hands in three
// played and a limp in a little over a fifth of the pots entered.
inline HumanProfileRecord QuietHuman() {
  HumanProfileRecord h;
  h.lngHumanHandsPlayed = 14;  // 14 / (20 + 1)
  h.lngHumanLimps = 2;         // 2 / (8 + 1)
  h.lngHumanLimpChances = 8;
  return h;
}

// A user who has shoved seven times in ten with less than king-queen.
inline HumanProfileRecord WeakAllIns() {
  HumanProfileRecord h = QuietHuman();
  h.lngHumanPreflopAllIns = 9;
  h.lngHumanPreflopAllInsBelowKQ = 7;
  return h;
}

// The user at seat 1 is all-in.
inline void UserAllIn(Scenario& s) {
  s.seats[0].stack = 0;
  s.lastWord = [] { udtHand.booHumanAllIn = true; };
}

// The user's habits as ratios of 20 hands dealt (handsDealt 19) and 10 limp chances (9).
inline HumanProfileRecord HumanReads(int32_t handsPlayedOf20, int32_t limpsOf10) {
  HumanProfileRecord h;
  h.lngHumanHandsPlayed = handsPlayedOf20;
  h.lngHumanLimps = limpsOf10;
  h.lngHumanLimpChances = 9;
  return h;
}

inline Scenario ButtonOpens(const std::string& cards, const std::string& personality = "Tough",
                            int32_t gene = 50) {
  Scenario s;
  s.tableSize = 2;
  s.seats = {{.seat = 1, .stack = 9900, .roundBet = 100},
             {.seat = 2,
              .stack = 9950,
              .personality = personality,
              .gene = gene,
              .cards = cards,
              .roundBet = 50}};
  s.button = 2;
  s.acting = 2;
  s.human = QuietHuman();
  return s;
}

// The user on the button (seat 1) limped; the computer's big blind at seat 2 has its option.
inline Scenario BigBlindAfterLimp(const std::string& cards,
                                  const std::string& personality = "Tough", int32_t gene = 50) {
  Scenario s;
  s.tableSize = 2;
  s.table = 2;
  s.seats = {{.seat = 1, .stack = 9900, .roundBet = 100, .enteredPot = true},
             {.seat = 2,
              .stack = 9900,
              .personality = personality,
              .gene = gene,
              .cards = cards,
              .roundBet = 100}};
  s.button = 1;
  s.acting = 2;
  s.playersEntered = 1;
  s.human = QuietHuman();
  return s;
}

// The user on the button (seat 1) raised to `raiseTo`; the computer's big blind at seat 2
// answers. A raise unit is then the larger of `raiseTo` and two big blinds.
inline Scenario BigBlindFacesRaise(const std::string& cards, int32_t raiseTo = 300,
                                   const std::string& personality = "Tough", int32_t gene = 50) {
  Scenario s = BigBlindAfterLimp(cards, personality, gene);
  s.table = 1;
  s.seats[0].stack = 10000 - raiseTo;
  s.seats[0].roundBet = raiseTo;
  s.seats[0].raisedThisRound = true;
  s.raises = 1;
  s.preflopRaises = 1;
  s.lastRaiseSize = raiseTo - 100;
  s.lastAggressor = 1;
  return s;
}

// The computer on the button (seat 2) limped and the user's big blind (seat 1) raised to
// `raiseTo`; the button answers. A raise unit is then the larger of `raiseTo` and two big
// blinds.
inline Scenario ButtonLimpRaised(const std::string& cards, int32_t raiseTo = 300,
                                 const std::string& personality = "Tough", int32_t gene = 50) {
  Scenario s = ButtonOpens(cards, personality, gene);
  s.seats[0].stack = 10000 - raiseTo;
  s.seats[0].roundBet = raiseTo;
  s.seats[0].raisedThisRound = true;
  s.seats[1].stack = 9900;
  s.seats[1].roundBet = 100;
  s.seats[1].enteredPot = true;
  s.playersEntered = 2;
  s.raises = 1;
  s.preflopRaises = 1;
  s.lastRaiseSize = raiseTo - 100;
  s.lastAggressor = 1;
  return s;
}

// The computer on the button (seat 2) raised to 300 and the user's big blind (seat 1)
// reraised to `reraiseTo`; the button answers. A raise unit is then the larger of `reraiseTo`
// and three big blinds.
inline Scenario ButtonRaiseReraised(const std::string& cards, int32_t reraiseTo = 600,
                                    const std::string& personality = "Tough", int32_t gene = 50) {
  Scenario s = ButtonLimpRaised(cards, reraiseTo, personality, gene);
  s.seats[1].roundBet = 300;
  s.seats[1].raisedThisRound = true;
  s.raises = 2;
  s.preflopRaises = 2;
  s.lastRaiseSize = reraiseTo - 300;
  return s;
}

// The computer on the button (seat 2) limped, the user raised, the button reraised to 900 and
// the user raised again to `raiseTo`; the button answers the third raise. A raise unit is then
// the larger of `raiseTo` and four big blinds.
inline Scenario ButtonFacesThirdRaise(const std::string& cards, int32_t raiseTo = 1500,
                                      const std::string& personality = "Tough", int32_t gene = 50) {
  Scenario s = ButtonRaiseReraised(cards, raiseTo, personality, gene);
  s.seats[1].roundBet = 900;
  s.raises = 3;
  s.preflopRaises = 3;
  s.lastRaiseSize = raiseTo - 900;
  return s;
}

// Draws for a percentage roll followed by the Rnd() of a raise size.
inline std::vector<double> RollThenSize(int32_t roll, double size) {
  return {RndForRoll(roll), size};
}

struct ExpectedDecision {
  std::string action;
  int32_t amount = 0;
  std::vector<std::string> notes{};
  size_t draws = 0;
};

inline void ExpectDecision(const ScenarioOutcome& o, const ExpectedDecision& e) {
  EXPECT_EQ(o.action, e.action);
  EXPECT_EQ(o.amount, e.amount);
  EXPECT_EQ(o.notes, e.notes);
  EXPECT_EQ(o.draws, e.draws);
  EXPECT_EQ(o.unscriptedDraws, 0u);
  EXPECT_EQ(o.errorTails, 0);
  EXPECT_FALSE(o.madeLegal);
}

// One answer to raises: the user raised to `raiseTo` against the computer at seat 2, which
// holds `stack` behind. Habits are read after 20 hands (handsDealt 19).
struct RaiseCase {
  const char* name;
  const char* cards;
  int32_t raiseTo;
  const char* personality = "Tough";
  int32_t gene = 50;
  int32_t table = 1;
  int32_t stack = 9900;
  HumanProfileRecord human = QuietHuman();
  std::vector<double> draws{};
  ExpectedDecision expected{};
  std::function<void(Scenario&)> more{};
};

using RaiseScenario = Scenario (*)(const std::string& cards, int32_t raiseTo,
                                   const std::string& personality, int32_t gene);

inline void RunRaiseCases(const char* procedure, RaiseScenario build,
                          const std::vector<RaiseCase>& cases) {
  for (const RaiseCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario s = build(c.cards, c.raiseTo, c.personality, c.gene);
    s.table = c.table;
    s.seats[1].stack = c.stack;
    s.human = c.human;
    s.event.handsDealt = 19;
    s.draws = c.draws;
    if (c.more) c.more(s);
    ExpectDecision(RunScenario(s, procedure), c.expected);
  }
}

// "Seat 2" and a note's text.
inline std::string Note(const std::string& text) {
  return "Seat 2" + text;
}

class HeadsUpPreflopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRuntime();
    ResetDeveloperStopCount();
  }
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

}  // namespace velmora
