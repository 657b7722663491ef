// The chips an event has put into play: every stack seated, bought, rebought, added on,
// topped up or credited. The saved game's checks compare the tables with it.
#pragma once

#include <cstdint>

namespace velmora {

// Adds to `udtEvent`'s count; a negative amount takes back chips that left with a seat
// before they were played. Raises errOverflow rather than wrap.
void PutChipsInPlay(int64_t chips);

}  // namespace velmora
