// The limped pot: the special plays in their order, the short-handed rules, the grid of the
// seat's blind or position and the common default when no grid row decides.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/limped/limped_rules.h"
#include "ai/preflop/preflop_decisions.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace preflop {

int32_t Entered() {
  return udtHand.lngPlayersEntered;
}

int32_t EarlyLimpers() {
  return udtHand.lngEarlyLimpers;
}

Decision RaiseOverLimpers(const PreflopFrame& f, float a, int32_t b) {
  return Raise(f, a, static_cast<float>(Entered() + b));
}

Decision Check() {
  return CheckAction();
}

int32_t UserPosition() {
  return udtSeats.at(1).lngPositionCode;
}

bool LaterThanUser(const PreflopFrame& f) {
  return f.humanInHand && f.position < UserPosition();
}

}  // namespace preflop

namespace {

using preflop::Decision;

// The big blind checks or folds; any other seat already committed goes all-in.
Decision CommonDefault(const PreflopFrame& f) {
  if (f.blindMarker == "BB") return f.toCall == 0 ? CheckAction() : FoldAction();
  if (udtSeats.at(static_cast<size_t>(f.seat)).lngHandTotalBet >= 2 * int64_t{f.stack}) {
    return AllInAction(f);
  }
  return f.toCall == 0 ? CheckAction() : FoldAction();
}

// Nullopt when the seat's position matches no grid: it then folds without the exit block.
std::optional<Decision> DecideByGrid(const PreflopFrame& f) {
  if (f.blindMarker == "BB") return preflop::DecideLimpedBigBlind(f);
  if (f.blindMarker == "SB") return preflop::DecideLimpedSmallBlind(f);
  if (f.position >= 6 && f.position <= 8) return preflop::DecideLimpedEarly(f);
  if (f.position >= 3 && f.position <= 5) return preflop::DecideLimpedMiddle(f);
  if (f.position == 2) return preflop::DecideLimpedCutOff(f);
  if (f.position == 1) return preflop::DecideLimpedButton(f);
  return std::nullopt;
}

Decision DecideBeforeTheGrid(const PreflopFrame& f) {
  for (const auto rule : {preflop::LimpedRockRule, preflop::LimperAssault,
                          preflop::AggressiveLimpedMoves, preflop::LooseUserDefence,
                          preflop::LimpedDeadMoneyShortStack, preflop::LimpedShortHanded}) {
    if (Decision d = rule(f)) return d;
  }
  return std::nullopt;
}

}  // namespace

void DecidePreflopVsLimpers() {
  const PreflopFrame f = ReadPreflopFrame(PreflopProcedure::kVsLimpers);
  Decision d = DecideBeforeTheGrid(f);
  if (!d) {
    const std::optional<Decision> byGrid = DecideByGrid(f);
    if (!byGrid) {
      udtAIDecision = {"Fold", 0};
      return;
    }
    d = *byGrid ? *byGrid : CommonDefault(f);
  }
  FinishPreflopDecision(f, *d);
}

}  // namespace velmora
