// The unopened pot: the special plays in their order, the big blind's option, the grid of the
// seat's position and the common default when no grid row decides.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/preflop_decisions.h"
#include "ai/preflop/unopened/open_grid.h"
#include "core/table_state.h"

namespace velmora {

namespace {

using preflop::Decision;

// A seat whose chips in already double what it has behind is committed to the pot.
Decision CommonDefault(const PreflopFrame& f) {
  if (udtSeats.at(static_cast<size_t>(f.seat)).lngHandTotalBet >= 2 * int64_t{f.stack}) {
    WriteNote(" felt 'pot committed' in Preflop_AI-1 (New: 1)");
    return AllInAction(f);
  }
  if (f.toCall > 0) return FoldAction();
  return std::nullopt;
}

// Nullopt when the seat's position matches no grid: it then folds without the exit block.
std::optional<Decision> DecideByPosition(const PreflopFrame& f) {
  if (f.blindMarker == "BB") {
    if (f.toCall == 0) return Decision{CheckAction()};
    return Decision{std::nullopt};
  }
  if (f.blindMarker == "SB") return preflop::DecideSmallBlind(f);
  if (f.position == 1) return preflop::DecideButton(f);
  if (f.position == 2) return preflop::DecideCutOff(f);
  if (f.position >= 3 && f.position <= 5) return preflop::DecideMiddlePosition(f);
  if (f.position >= 6 && f.position <= 8) return preflop::DecideEarlyPosition(f);
  return std::nullopt;
}

Decision DecideBeforeTheGrid(const PreflopFrame& f) {
  for (const auto rule : {preflop::RockRule, preflop::LatePositionSteal, preflop::AggressiveSqueeze,
                          preflop::DeadMoneyShortStack, preflop::ThreeHanded}) {
    if (Decision d = rule(f)) return d;
  }
  return std::nullopt;
}

}  // namespace

void DecidePreflopOpen() {
  const PreflopFrame f = ReadPreflopFrame(PreflopProcedure::kOpen);
  Decision d = DecideBeforeTheGrid(f);
  if (!d) {
    const std::optional<Decision> byPosition = DecideByPosition(f);
    if (!byPosition) {
      udtAIDecision = {"Fold", 0};
      return;
    }
    d = *byPosition;
  }
  if (!d && f.blindMarker != "SB") d = CommonDefault(f);
  FinishPreflopDecision(f, d.value_or(PreflopAction{}));
}

}  // namespace velmora
