// The limper facing one raise: the special plays in their order, then the short-handed rules
// and the block of the seat's hand class, then the checks on a pending fold and the exit block.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/limp_raised/limp_raised_rules.h"
#include "ai/preflop/preflop_decisions.h"

namespace velmora {

namespace {

namespace lr = preflop::limp_raised;
using preflop::Decision;

Decision DecideBySpecialPlays(const PreflopFrame& f) {
  for (const auto play :
       {lr::PotCommitted, lr::OtherTableTightFold, lr::TightUser, lr::PressureValve,
        lr::RaiserAssault, lr::LimpRaisedRockRule, lr::LimperAssaultDefence,
        lr::SecondRaiseOnLooseUser, lr::AggressiveReraiseFromPosition, lr::AggressiveReraises,
        lr::DeadMoneyCalls, lr::ButtonOrBlindRaise, lr::StealRaiseDefence, lr::LimpAmbush}) {
    if (Decision d = play(f)) return d;
  }
  return std::nullopt;
}

// The grid always decides: a seat whose block goes on, or whose class has no block, ends in
// the closing rule.
PreflopAction DecideByGrid(const PreflopFrame& f) {
  for (const auto block : {lr::LimpRaisedShortHanded, lr::PairBlock, lr::AceKingOrQueenBlock,
                           lr::LowerAceBlock, lr::KingAndConnectorBlock, lr::ClosingRule}) {
    if (Decision d = block(f)) return *d;
  }
  return FoldAction();
}

}  // namespace

void DecidePreflopVsRaiseAfterLimp() {
  const PreflopFrame f = ReadPreflopFrame(PreflopProcedure::kVsRaiseAfterLimp);
  const Decision special = DecideBySpecialPlays(f);
  const PreflopAction pending = special ? *special : DecideByGrid(f);
  FinishPreflopDecision(f, lr::RunPendingFoldChecks(f, pending));
}

}  // namespace velmora
