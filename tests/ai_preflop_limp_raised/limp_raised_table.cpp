/*
 * Builds the nine-seat preflop table where seat 5 limped and seat 1 raised over it, plus helpers
 * that edit that scenario for each case. LimpRaised fills the seats and then calls
 * UserRaisedOverLimps, which sets the betting counters and a lastWord closure. Also chains further
 * closures onto lastWord, so Callers, Skill and the like each add their writes to the global
 * records, in the order they were called. The two Run functions pass a one-argument table builder
 * to RunPreflopCases.
 */
#include "tests/ai_preflop_limp_raised/limp_raised_table.h"

#include <algorithm>
#include <utility>

#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

constexpr int32_t kActing = 5;

}  // namespace

Scenario LimpRaised(const std::string& cards, int32_t button) {
  Scenario s;
  s.tableSize = 9;
  s.button = button;
  // Seats wrap past 9: button 1 gives blinds on seats 2 and 3, and button 9 gives 9 % 9 + 1 = 1
  // and then 2.
  const int32_t smallBlind = button % 9 + 1;
  const int32_t bigBlind = smallBlind % 9 + 1;
  for (int32_t seat = 1; seat <= 9; ++seat) {
    ScenarioSeat p{.seat = seat, .stack = 5000};
    p.folded = true;
    if (seat == smallBlind || seat == bigBlind) {
      p.roundBet = seat == smallBlind ? 50 : 100;
      p.folded = false;
    }
    // These checks come after the blinds, so the acting seat's 100 and the user's 400 win when
    // that seat is also a blind. For example, button 3 makes seat 5 the big blind.
    if (seat == kActing) {
      p.roundBet = 100;
      p.cards = cards;
      p.folded = false;
    }
    if (seat == 1) {
      p.roundBet = 400;
      p.folded = false;
    }
    s.seats.push_back(p);
  }
  UserRaisedOverLimps(s, 1, 1);
  return s;
}

void UserRaisedOverLimps(Scenario& s, int32_t limpers, int32_t earlyLimpers) {
  s.acting = kActing;
  s.raises = 1;
  s.preflopRaises = 1;
  s.lastRaiseSize = 300;
  s.lastAggressor = 1;
  s.playersEntered = limpers;
  // The values are captured by value. The raiser's position is looked up in udtSeats through the
  // hand record's aggressor seat when the closure runs, not when this function is called.
  s.lastWord = [limpers, earlyLimpers] {
    udtHand.lngPreflopLimpers = limpers;
    udtHand.lngEarlyLimpers = earlyLimpers;
    udtHand.lngPreflopRaiserPosition =
        udtSeats.at(static_cast<size_t>(udtHand.lngLastAggressorSeat)).lngPositionCode;
  };
}

Scenario UserInCutOff(const std::string& cards) {
  return LimpRaised(cards, 2);
}

void Also(Scenario& s, std::function<void()> more) {
  // The earlier closure is copied into the new one, so every earlier addition still runs, and runs
  // first. An empty earlier closure is skipped.
  s.lastWord = [before = s.lastWord, more = std::move(more)] {
    if (before) before();
    more();
  };
}

void RaisedBy(Scenario& s, int32_t seat, int32_t to) {
  ScenarioSeat& raiser = Seat(s, seat);
  raiser.folded = false;
  raiser.roundBet = to;
  // When another seat raises, the user keeps no more than 100, the big blind.
  if (seat != 1) Seat(s, 1).roundBet = std::min(Seat(s, 1).roundBet, 100);
  s.lastAggressor = seat;
  // The raise is measured from the big blind: a raise to 1400 is a raise of 1300.
  s.lastRaiseSize = to - 100;
}

void UserRaisesTo(Scenario& s, int32_t to) {
  RaisedBy(s, 1, to);
}

void Callers(Scenario& s, int32_t callers) {
  Also(s, [callers] { udtHand.lngPreflopRaiseCallers = callers; });
}

void RaiseFromEarly(Scenario& s) {
  Also(s, [] { udtHand.booRaiseFromEarly = true; });
}

void Skill(Scenario& s, int32_t skill) {
  Also(s, [skill] { udtPreferences.lngHumanPlayerSkillLevel = skill; });
}

void Limpers(Scenario& s, int32_t limpers, int32_t earlyLimpers) {
  Also(s, [limpers, earlyLimpers] {
    udtHand.lngPreflopLimpers = limpers;
    udtHand.lngEarlyLimpers = earlyLimpers;
  });
}

void Plays(Scenario& s, const char* personality, int32_t gene) {
  ScenarioSeat& acting = Seat(s, kActing);
  acting.personality = personality;
  acting.gene = gene;
}

void StillIn(Scenario& s, std::vector<int32_t> seats) {
  for (ScenarioSeat& p : s.seats) {
    if (p.seat == kActing || p.seat == 1) continue;
    p.folded = std::find(seats.begin(), seats.end(), p.seat) == seats.end();
    // Listed seats keep a blind bet or get a 100 limp. Every other seat folds, blinds included.
    if (!p.folded && p.roundBet == 0) p.roundBet = 100;
  }
}

void RunLimpRaisedCases(const std::vector<PreflopCase>& cases) {
  // LimpRaised also takes a button, so the lambda pins it at its default of 1.
  RunPreflopCases(
      kLimpRaised, [](const std::string& cards) { return LimpRaised(cards); }, cases);
}

void RunCutOffRaiseCases(const std::vector<PreflopCase>& cases) {
  RunPreflopCases(kLimpRaised, UserInCutOff, cases);
}

}  // namespace velmora
