// The table the limp-then-raised tests start from, and the changes their cases make to it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/preflop_cases.h"
#include "tests/support/scenario_fixture.h"

namespace velmora {

inline constexpr const char* kLimpRaised = "DecidePreflopVsRaiseAfterLimp";

// Nine dealt in at table 1, blinds 50 and 100, stacks of 5,000 (50 big blinds). The user, on
// the button (seat 1, code 1), raised to 400 (a raise of 3 big blinds) over seat 5's limp
// (code 6, so an early limper); seats 4 and 6 to 9 folded and the blinds are still to act.
// Seat 5 decides: to-call 300, pot 650 (pot odds 2.17), raise unit 400, 4 players in the hand.
// Position codes: seat 2 9 (small blind), 3 8 (big blind), 4 7, 5 6, 6 5, 7 4, 8 3, 9 2.
Scenario LimpRaised(const std::string& cards, int32_t button = 1);
// The same with the button on seat 2: the user raised from the cut-off (code 2), seats 3 and
// 4 are the blinds, seat 5 limped from code 7.
Scenario UserInCutOff(const std::string& cards);

// Seat 5 faces the user's raise to 400 (a raise of 300) over `limpers` limps, `earlyLimpers` of
// them from codes 6 to 8; the raiser's position is read from the seats.
void UserRaisedOverLimps(Scenario& s, int32_t limpers, int32_t earlyLimpers);
// Runs `more` after the set-up, after what the scenario already changes there.
void Also(Scenario& s, std::function<void()> more);

// The raiser `seat` raised to `to` chips; the user's seat stays in as a limper or folds.
void RaisedBy(Scenario& s, int32_t seat, int32_t to);
// The raise to `to` chips is the user's.
void UserRaisesTo(Scenario& s, int32_t to);
void Callers(Scenario& s, int32_t callers);
void RaiseFromEarly(Scenario& s);
void Skill(Scenario& s, int32_t skill);
void Limpers(Scenario& s, int32_t limpers, int32_t earlyLimpers);
// The acting seat's personality and gene.
void Plays(Scenario& s, const char* personality, int32_t gene);
// The seats still in the hand besides seat 5 and the user, each with a limp at least: the rest
// fold.
void StillIn(Scenario& s, std::vector<int32_t> seats);

void RunLimpRaisedCases(const std::vector<PreflopCase>& cases);
void RunCutOffRaiseCases(const std::vector<PreflopCase>& cases);

}  // namespace velmora
