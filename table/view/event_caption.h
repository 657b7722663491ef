// The table window's captions for the running event.
#pragma once

#include <string>

namespace velmora {

// The event's kind, seats (and entrants for a tournament) and the antes and blinds in force;
// "" for a game type that has no caption of its own.
std::string EventCaption();

// The countdown label: the hand at which the blinds next rise. Summed wider than a Long, as
// the hands dealt may be near a Long's top, where that hand is never reached.
std::string BlindLevelCountdownCaption();

}  // namespace velmora
