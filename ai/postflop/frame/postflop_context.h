// The decision context every postflop procedure of a hand dealt to three or more computes
// before its first rule, on top of the shared situation reading: what the procedure's own
// rules count or roll (to-call, pot odds, players acting before and after, the GOOD draws with
// their notes, the user's cover flags, the reraised-pot roll). It lives for one call; a
// procedure reads only the values it keeps.
#pragma once

#include <cstdint>

#include "ai/common/good_draws.h"

namespace velmora {

// The procedure that computes the context: it decides which values carry side effects (the
// GOOD draw notes, the reraised-pot roll) and how "other players" and "covers" are counted.
enum class PostflopProcedure {
  kSpecialChecks,
  kFlopFirstAction,
  kTurnFirstAction,
  kRiverFirstAction,
  kFlopVsBet,
  kTurnVsBet,
  kRiverVsBet,
};

struct PostflopContext {
  int64_t fullToCall = 0;         // facing a bet: before the cap at the stack
  int64_t toCall = 0;             // lowered to the stack
  int64_t potOddsHundredths = 0;  // facing a bet; 0 with nothing to call
  double toCallInBigBlinds = 0.0;
  int32_t stackInBigBlinds = 0;  // whole big blinds, rounded down
  bool stackExceedsPot = false;
  int32_t playersActingBefore = 0;  // first action: higher position codes act earlier
  int32_t playersActingAfter = 0;
  int32_t otherPlayers = 0;
  int32_t playersYetToEnter = 0;  // facing a bet
  GoodDraws draws;
  // The same as the reading's flags of these names; the facing-bet views read them here.
  bool humanInHand = false;
  bool humanHoldsLead = false;
  bool coversHuman = false;
  bool coversHumanInTournament = false;
  bool humanMadeLastPreflopRaise = false;
  bool hyperAggressiveHuman = false;
  bool reraisedPotCaution = false;
  int32_t roll = 0;  // the reraised-pot roll, 0 when none was drawn
};

// The GOOD draws of the acting seat on the flop or turn of a board below a pair of tens, with
// their notes, written on every call in which they hold (the special checks report them, and
// the situation procedure again).
GoodDraws AssessGoodDraws();

// The context of `procedure` for the acting seat, in the frame's order: the GOOD draw notes
// before the human flags, the reraised-pot roll last, before any rule's roll.
PostflopContext ComputePostflopContext(PostflopProcedure procedure);

}  // namespace velmora
