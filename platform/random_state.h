// The state of the one random source as text, so that a saved game goes on with the very
// numbers it would have drawn. A scripted queue of test values is not part of the state.
#pragma once

#include <string>

namespace velmora {

std::string RandomSourceState();
// Raises errInvalidProcedureCall, leaving the source as it was, when `state` is not one that
// RandomSourceState wrote.
void SetRandomSourceState(const std::string& state);

}  // namespace velmora
