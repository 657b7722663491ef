// The table window's caption for the running event.
#pragma once

#include <string>

namespace velmora {

// The event's kind, seats (and entrants for a tournament) and the antes and blinds in force;
// "" for a game type that has no caption of its own.
std::string EventCaption();

}  // namespace velmora
