/*
 * Keeps two process-wide counters, for error tails and developer stops, each a function-local
 * static reached through an accessor. When an error ends a procedure, it writes the fallback
 * decision into `udtAIDecision`. Both paths log the current table, acting seat and betting round
 * to standard error unless NDEBUG is defined. Each count grows until its Reset function sets it
 * back to 0.
 */
#include "ai/common/decision_boundary.h"

#include <iostream>

#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

int64_t& ErrorTails() {
  static int64_t count = 0;
  return count;
}

int64_t& DeveloperStops() {
  static int64_t count = 0;
  return count;
}

#ifdef NDEBUG
// In a release build the log is an empty function with unnamed parameters, so callers need no
// preprocessor checks.
void LogInDebugBuild(std::string_view, std::string_view, std::string_view) {}
#else
void LogInDebugBuild(std::string_view kind, std::string_view procedure, std::string_view what) {
  std::cerr << kind << " in " << procedure << " (table " << udtEvent.lngCurrentTable << ", seat "
            << udtHand.lngActingSeat << ", round " << udtHand.lngBettingRound << "): " << what
            << '\n';
}
#endif

}  // namespace

void TakeErrorTail(std::string_view procedure, ErrorResult result, const std::exception& error) {
  switch (result) {
    case ErrorResult::kFold:
      udtAIDecision = NamedAmountRecord{"Fold", 0};
      break;
    case ErrorResult::kCheck:
      udtAIDecision = NamedAmountRecord{"Check", 0};
      break;
    case ErrorResult::kNoDecision:
      // A value-initialized record carries the empty word, which callers read as no decision.
      udtAIDecision = NamedAmountRecord{};
      break;
  }
  // The count rises only after the fallback is written, whichever of the three results was chosen.
  ++ErrorTails();
  LogInDebugBuild("Error tail", procedure, error.what());
}

int64_t ErrorTailCount() {
  return ErrorTails();
}

void ResetErrorTailCount() {
  ErrorTails() = 0;
}

void DeveloperStop(std::string_view procedure, std::string_view what) {
  ++DeveloperStops();
  LogInDebugBuild("Developer stop", procedure, what);
}

int64_t DeveloperStopCount() {
  return DeveloperStops();
}

void ResetDeveloperStopCount() {
  DeveloperStops() = 0;
}

}  // namespace velmora
