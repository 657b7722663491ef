// The user's habits over the running event, read by the computer players.
#pragma once

#include "core/human_profile_record.h"

namespace velmora {

inline HumanProfileRecord udtHumanProfile;

}  // namespace velmora
