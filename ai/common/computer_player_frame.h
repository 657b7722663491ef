// What every computer-player decision procedure shares. Include this one header.
//
// Developer's guide
// -----------------
// Where things go. Each situation's procedures live in a folder of their own under
// ai/preflop/, ai/postflop/ or ai/headsup/, named after the situation (ai/postflop/facing_bet/);
// every .cpp below ai/ is built into the computer-player library without a CMake change.
// Shared definitions live here and nowhere else: when two situations read a quantity the
// same way, call the helper; when they define it differently, keep it in the situation's
// folder under its own name.
//
// How a procedure runs. The dispatch (engine/hand/decision_dispatch.cpp) runs every procedure
// inside its error boundary (decision_boundary.h): do not catch run-time errors yourself.
// Let a failed lookup or an overflow (AddL, MulL, ToLong, .at()) throw; the boundary leaves
// the procedure's error result ("Fold", "Check" or no decision, as listed in
// ai/decision_procedures.cpp), counts it and logs it in a debug build. A point that should
// never be reached is a DeveloperStop(), never a halt. After a situation procedure the
// dispatch makes the word legal for the chips to call (legal_action_word.h); the special
// checks are left alone, since their empty word means "no decision".
//
// Notes. WriteNote(": text (tag).") writes "Seat 4: text (tag)." for the acting seat; the
// text is copied byte for byte, tags, double blanks and all. Texts kept without their
// leading ": " go through WriteColonNote. Always write the note when the rule fires; the
// running-notes box decides whether to show it.
//
// Numbers. Chip amounts are worked in int64_t and capped at the stack at the end
// (chip_amounts.h). Every comparison with a decimal goes through decimal_compare.h:
// CompareTimes(raise, Dec("5.1"), bb) < 0, FloorTimes(Dec("0.85"), stack), pot odds and
// two-decimal stacks in hundredths against InHundredths(Dec("2.5")), hand values through
// ValueDigits and HandValueDecimals (the kicker of quads through QuadsKicker), preflop codes
// through PreflopKey, DM% through DeadMoneyPercent(), a ratio kept as a double through
// RatioHundredths. Stacks in big blinds are whole (StackInBigBlinds); a quotient by them
// goes through PerStackBigBlinds, which treats a stack below one big blind as committed.
//
// Readings. situation_reading.h is the one read of the seat, hand, board, table, betting and
// user that every procedure shares (see ai/README.md); build a package's terms on it rather
// than copying records under new names. board_reading.h and seat_reading.h hold the
// quantities several situations define alike: BoardStraightTop, BetterFlushCards, the to-call
// (whole or capped at the stack), pot odds of a short stack, CoversTheHuman with its two choices,
// the user's flags (false away from table 1), CommitmentRatio, StackBeyondPot ("deep"), StabRate
// and the habit ratios.
//
// Plans. Write plan strings exactly as given; read their families through plans.h
// (IsCheckAndCallPlan, IsBluffingTheCallPlan, IsMaxPercentilePlan and the limit of the last).
//
// Random draws. PercentRoll() is the roll 1 to 100, RollOneTo(n) the other rolls,
// SingleRoundedDraw(a, b) the single-precision multipliers. Draw in the order the rule is
// written, only once the conditions before the roll hold, and draw an unused roll anyway.
//
// Tests. tests/support/scenario_fixture.h sets up a table in a few lines (seats with stacks,
// personalities, genes, cards and bets; the board, pot, raises, event and the user's habits),
// scripts the rolls, runs one procedure by name as the dispatch runs it and returns the
// action, the amount, the plan, every note and the number of draws. A package's tests are
// tables of such scenarios; the whole-hand test in tests/ai_common shows the engine keeps its
// promises to the procedures (a seat asked has chips, a facing procedure has chips to call, a
// first action none, seat 1 dealt in at table 1), which debug builds check at the dispatch.
//
// The decision lab (tools/decision_lab) plays silent hands with the computer on every seat and
// shows how often each procedure is asked, what it answers, its error tails and the words the
// legal-word step had to mend; a finished procedure shows zero in both columns.
#pragma once

#include "ai/common/board_reading.h"
#include "ai/common/chip_amounts.h"
#include "ai/common/decimal_compare.h"
#include "ai/common/decision_boundary.h"
#include "ai/common/decision_notes.h"
#include "ai/common/legal_action_word.h"
#include "ai/common/plans.h"
#include "ai/common/random_draws.h"
#include "ai/common/seat_reading.h"
#include "ai/common/situation_reading.h"
#include "platform/runtime.h"
