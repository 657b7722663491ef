// The one error boundary every decision procedure runs inside.
//
// A run-time error (a RuntimeError or any other std::exception) inside a decision ends it at
// once and leaves the procedure's own error result in `udtAIDecision`: "Fold" or "Check" with
// 0, or the empty word for the special checks and any procedure whose result is "no
// decision". Plans and notes written before the error stay. Every error is counted, so tests
// and the decision lab can show that normal play never takes this path, and a debug build
// logs it on the standard error stream.
#pragma once

#include <cstdint>
#include <exception>
#include <string_view>

namespace velmora {

enum class ErrorResult { kFold, kCheck, kNoDecision };

// Leaves the error result and counts the error; `procedure` names it in the debug log.
void TakeErrorTail(std::string_view procedure, ErrorResult result, const std::exception& error);

// Runs `body` as the decision of `procedure`:
//   void DecideFlopVsBet() {
//     RunDecision("DecideFlopVsBet", ErrorResult::kFold, [] { ... });
//   }
template <typename Body>
void RunDecision(std::string_view procedure, ErrorResult onError, Body&& body) {
  try {
    body();
  } catch (const std::exception& error) {
    TakeErrorTail(procedure, onError, error);
  }
}

// Error tails taken since the count was last reset.
int64_t ErrorTailCount();
void ResetErrorTailCount();

// A point a procedure should never reach (a hand class no grid row covers, a big hand about to
// be folded): counted and, in a debug build, logged; play goes on as the rule says.
void DeveloperStop(std::string_view procedure, std::string_view what);
int64_t DeveloperStopCount();
void ResetDeveloperStopCount();

}  // namespace velmora
