// The frame every multi-way procedure runs in once the betting round holds a raise: the seat's
// own bet raised on the river, a bet and one raise faced on any street, and two or more raises.
// A procedure computes the preamble, runs the frame's blocks around its own rules and ends in
// the impending-fold post-pass and the exit block (RunRaisedPotDecision does it in order).
#pragma once

#include <cstdint>
#include <string>

#include "ai/common/facing_frame/closing_block.h"
#include "ai/common/facing_frame/decision_terms.h"
#include "core/bet_sizing.h"

namespace velmora {

// The seven procedures the frame serves; their blocks differ in the details tabled in the
// .cpp files.
enum class RaisedPotProcedure {
  kRiverAfterBetRaised,  // the seat's opening bet was raised once on the river
  kFlopVsRaise,          // a bet and one raise in front of a seat that did not open
  kTurnVsRaise,
  kRiverVsRaise,
  kFlopVsMultiRaise,  // two or more raises this street
  kTurnVsMultiRaise,
  kRiverVsMultiRaise,
};

// The quantities and flags every rule of these procedures reads, computed before the first.
struct RaisedPotFrame {
  RaisedPotProcedure procedure{};
  int32_t stack = 0;
  int64_t toCall = 0;  // capped at the stack once pot odds were taken from the whole call
  int32_t stackInBB = 0;
  bool stackOverPotAndCall = false;  // the river after the own bet and the one-raise procedures
  int64_t potOddsHundredths = 0;     // two decimals, halves away from zero
  double raiseInBB = 0.0;
  std::string personality;
  int32_t opponentsInHand = 0;
  int32_t playersOutsideRaise = 0;  // river facing two or more raises
  int32_t playersToActAgain = 0;    // flop facing one raise, and two or more raises
  bool goodFlushDraw = false;       // flop and turn facing raises
  bool goodStraightDraw = false;
  bool goodDraw = false;
  int32_t betterFlushCards = 0;
  bool humanInHand = false;
  bool humanIsLastAggressor = false;
  bool outstackHuman = false;  // in any game
  bool coverHuman = false;     // tournament-like events only
  bool humanRaisedPreflop = false;
  bool humanHyperAggressive = false;  // flop and turn facing one raise
  bool dangerousPreflopRaises = false;
};

// The decision a rule leaves before the post-pass and the exit block. "All-in" is internal.
using RaisedPotDecision = DraftDecision;

// The preamble: pot odds, the raise in big blinds, the GOOD draws (with their notes), the
// user's flags and the dangerous preflop raises (which may draw a roll).
RaisedPotFrame ComputeRaisedPotFrame(RaisedPotProcedure procedure);

// The decisions as the rules write them (Fold is the decision terms' own).
void Call(const RaisedPotFrame& frame, RaisedPotDecision& decision);
void AllIn(const RaisedPotFrame& frame, RaisedPotDecision& decision);
void RaiseBy(const RaisedPotFrame& frame, RaisedPotDecision& decision, SizeWord size);

// The two early all-ins with a big hand (EA:1123, then EA:1191).
bool RunEarlyActions(const RaisedPotFrame& frame, RaisedPotDecision& decision);
// The check-and-call plan block; it may empty the seat's plan without deciding.
bool RunCheckAndCallPlan(const RaisedPotFrame& frame, RaisedPotDecision& decision);
// The preplanned check-raise of the procedures facing one raise and the river after the own
// bet; the others leave such a plan alone.
bool RunPreplannedCheckraise(const RaisedPotFrame& frame, RaisedPotDecision& decision);

// A pending fold into a large pot may become a call or a raise (the microbet checks).
void RunImpendingFoldPostPass(const RaisedPotFrame& frame, RaisedPotDecision& decision);
// Makes the decision one the engine applies ("Fold" 0, or "Call"/"Raise" of at most the
// stack) and writes it into `udtAIDecision`.
void ExitRaisedPotDecision(const RaisedPotFrame& frame, RaisedPotDecision& decision);

// The procedure's own rules at their three places in the frame; each returns true once it
// decided. A null rule list is skipped.
using RaisedPotRules = bool (*)(const RaisedPotFrame&, RaisedPotDecision&);
struct RaisedPotOwnRules {
  RaisedPotRules beforeEarlyActions = nullptr;  // the five-flush lay-downs of the river
  RaisedPotRules beforePlan = nullptr;          // the 2-3-4-5 board rules of the turn
  RaisedPotRules main = nullptr;
};

// Runs a whole decision: preamble, own rules and frame blocks in order, post-pass, exit.
void RunRaisedPotDecision(RaisedPotProcedure procedure, const RaisedPotOwnRules& rules);

}  // namespace velmora
