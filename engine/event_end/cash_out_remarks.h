// The Cardroom Manager's remark on a cash game's result, by how the final stack compares
// with the total bought in.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// One remark of the band that `stack` falls in against `buyIn`, chosen by Rnd().
std::string CashOutRemark(int32_t stack, int32_t buyIn);

}  // namespace velmora
