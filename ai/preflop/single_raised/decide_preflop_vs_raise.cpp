// One raise the seat has not limped into: the special rules in their order, else the position
// grid; every path then passes the checks on a pending fold and the exit block.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/preflop_decisions.h"
#include "ai/preflop/single_raised/single_raised_rules.h"

namespace velmora {

namespace {

namespace sr = preflop::single_raised;

PreflopAction DecideBySpecialRulesOrGrid(const PreflopFrame& f) {
  for (const auto rule :
       {sr::OtherTableTightFold, sr::TightUserLayDown, sr::PressureValve, sr::OrskAssault,
        sr::TamberlinAssault, sr::RockCode, sr::LimperAssaultDefence, sr::BlindDefence,
        sr::QuindlePlay, sr::AggressiveReraises, sr::WeakOpenDefence, sr::UserPlaysTooManyHands,
        sr::DeadMoneyShortStack, sr::DeadMoneyStealCall, sr::ShortHanded,
        sr::DeadMoneyShortHanded}) {
    if (preflop::Decision d = rule(f)) return *d;
  }
  return sr::DecideByPositionGrid(f);
}

}  // namespace

void DecidePreflopVsRaise() {
  const PreflopFrame f = ReadPreflopFrame(PreflopProcedure::kVsRaise);
  FinishPreflopDecision(f, sr::CheckPendingFold(f, DecideBySpecialRulesOrGrid(f)));
}

}  // namespace velmora
