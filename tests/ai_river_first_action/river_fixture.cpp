/*
 * Builds the river first-action table and runs lists of cases through DecideRiverFirstAction. Each
 * case gets a fresh River scenario and edits it and a Story. A wrapping last word then copies the
 * Story into the acting seat, udtHand and udtPreferences before the case's own last word runs. The
 * small helpers find, fold or move seats by seat number so case lambdas stay short.
 */
#include "tests/ai_river_first_action/river_fixture.h"

#include <gtest/gtest.h>

#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "platform/runtime.h"

namespace velmora {

Scenario River(const std::string& cards, const std::string& board, int32_t dealtIn) {
  Scenario s;
  // Only seats 1, 3 and 4 are live, each with 100 in from earlier streets; there is no seat 2.
  s.seats = {{.seat = 1, .stack = 5000, .earlierBets = 100},
             {.seat = 3, .stack = 5000, .cards = cards, .earlierBets = 100},
             {.seat = 4, .stack = 5000, .earlierBets = 100}};
  // dealtIn 5 adds a folded seat 5, which cases can unfold to keep three in the hand after folding
  // the user.
  if (dealtIn == 5)
    s.seats.push_back({.seat = 5, .stack = 5000, .earlierBets = 100, .folded = true});
  s.seats.push_back({.seat = 6, .stack = 5000, .earlierBets = 100, .folded = true});
  s.button = 1;
  s.acting = 3;
  s.board = board;
  s.pot = 1000;
  return s;
}

void RunRiverCases(const std::string& cards, const std::string& board,
                   const std::vector<RiverCase>& cases, int32_t dealtIn) {
  for (const RiverCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario s = River(cards, board, dealtIn);
    Story story;
    c.change(s, story);
    s.draws = c.draws;
    const std::function<void()> caseWord = s.lastWord;
    // Read after the case's change, so a case that moves the acting seat gets the Story's chips on
    // the new seat.
    const int32_t acting = s.acting;
    s.lastWord = [story, caseWord, acting] {
      SeatRecord& me = udtSeats.at(static_cast<size_t>(acting));
      // Indexes 2 and 3 take the flop and turn chips. The pot stays at River's 1,000, so bet sizes
      // still read against it.
      me.lngRoundBets.at(2) = story.flopChips;
      me.lngRoundBets.at(3) = story.turnChips;
      me.lngHandTotalBet += story.flopChips + story.turnChips;
      udtHand.booFlopCheckedAround = story.flopChecked;
      udtHand.booTurnCheckedAround = story.turnChecked;
      udtHand.lngHumanPostflopCalls = story.humanCalls;
      udtHand.booHumanAllIn = story.humanAllIn;
      udtPreferences.lngHumanPlayerSkillLevel = story.skill;
      if (story.preflopRaiserSeat != 0) {
        udtHand.lngPreflopRaiserPosition =
            udtSeats.at(static_cast<size_t>(story.preflopRaiserSeat)).lngPositionCode;
      }
      // The case's own last word runs after the Story, so it can override any value written above.
      if (caseWord) caseWord();
    };
    const ScenarioOutcome o = RunScenario(s, "DecideRiverFirstAction");
    EXPECT_EQ(o.action, c.action);
    EXPECT_EQ(o.amount, c.amount);
    EXPECT_EQ(o.notes, c.notes);
    EXPECT_EQ(o.plan, c.plan);
    EXPECT_EQ(o.draws, c.draws.size());
    EXPECT_EQ(o.errorTails, 0);
    EXPECT_FALSE(o.madeLegal);
  }
  // The Story writes the skill level into the global preferences, so they return to a default
  // record after the run.
  udtPreferences = PreferencesRecord{};
}

double R(int32_t roll) {
  return RndForRoll(roll);
}

double Roll400(int32_t r) {
  // The midpoint of the r-th of 400 equal slices: r = 1 gives 0.00125 and r = 400 gives 0.99875.
  return (r - 0.5) / 400.0;
}

ScenarioSeat& SeatOf(Scenario& s, int32_t seat) {
  for (ScenarioSeat& p : s.seats) {
    if (p.seat == seat) return p;
  }
  // A missing seat is recorded as a non-fatal failure. The first seat is returned so the caller
  // still has a reference, which needs a non-empty seat list.
  ADD_FAILURE() << "no seat " << seat;
  return s.seats.front();
}

ScenarioSeat& Me(Scenario& s) {
  return SeatOf(s, s.acting);
}

void Fold(Scenario& s, int32_t seat) {
  SeatOf(s, seat).folded = true;
}

void HeadsUp(Scenario& s) {
  Fold(s, 4);
}

void UserCheckedFirst(Scenario& s) {
  s.button = 3;
}

void BothChecked(Story& story) {
  story.flopChecked = story.turnChecked = true;
}

}  // namespace velmora
