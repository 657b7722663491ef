// The special checks that run before every preflop decision of a computer seat at table 1.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/first_checks/first_checks.h"
#include "ai/preflop/preflop_decisions.h"
#include "core/table_state.h"

namespace velmora {

namespace preflop {

SpecialContext ReadSpecialContext() {
  SpecialContext c;
  static_cast<SituationReading&>(c) = ReadSituation();
  c.toCall = ToCallCappedAtStack();
  c.stackHundredthsBB = Hundredths(c.stack, c.bigBlind);
  c.potOddsHundredths = PotOddsHundredths(c.pot, FullToCall(), c.stack);
  c.coversHumanInTournament = CoversTheHuman(CoverStack::kAfterCall, CoverGames::kTournamentLike);
  c.handKey = PreflopKey(c.handValue);
  c.position = c.Seat().lngPositionCode;
  return c;
}

}  // namespace preflop

namespace {

using preflop::SpecialAction;
using preflop::SpecialContext;

void Leave(std::string word, int64_t amount) {
  udtAIDecision.strName = std::move(word);
  udtAIDecision.lngAmount = ToLong(amount);
}

// A push or call of 85 % of the stack or more takes the whole stack; with everybody else
// all-in a push is only a call.
void FinishSpecialCheck(const SpecialContext& c, PreflopAction action) {
  if (action.word.empty() || action.amount == 0) {
    Leave("", 0);
    return;
  }
  int64_t amount = action.amount;
  if (FloorTimes(Dec("0.85"), c.stack) <= amount) amount = c.stack;
  if (c.allIn == c.inHand - 1 && amount >= c.toCall) {
    amount = c.toCall;
  }
  amount = CapAtStack(amount, c.stack);
  Leave(amount <= c.toCall ? "Call" : "Raise", amount);
}

}  // namespace

void RunPreflopSpecialChecks() {
  const SpecialContext c = preflop::ReadSpecialContext();
  if (c.toCall == 0) return;
  for (const auto section : {preflop::ShortStackPush, preflop::IdiotDefence,
                             preflop::OversizedRaiseMoves, preflop::CallHumansShortAllIn}) {
    if (SpecialAction action = section(c)) {
      FinishSpecialCheck(c, *action);
      return;
    }
  }
}

}  // namespace velmora
