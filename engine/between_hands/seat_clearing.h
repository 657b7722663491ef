// Emptying a chair and giving its player's name back to the roster.
#pragma once

#include <cstdint>
#include <string>

#include "core/card_records.h"

namespace velmora {

// Name and personality empty, stack, aggro gene and the unused seat value 0.
void ClearSeat(TableRecord& table, int32_t seat);

// Marks the roster entry of `name` free again; a name not in the roster changes nothing.
void ReleaseNickname(const std::string& name);

}  // namespace velmora
