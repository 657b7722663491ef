// The two plays the flop and the turn make alike against a user who raises their stabs with
// nothing; each street writes its own note.
#pragma once

#include "ai/headsup/facing_raise_frame/raise_play.h"

namespace velmora {

// Covering him in a tournament with a pot of 24 big blinds, while he has put in less than half
// of what he has behind: two overcards, or one and a gutshot, push.
bool OvercardsPushAgainstStabber(RaisePlay& play, const char* note);
// A roll up to his flop-raise ratio in per cent + 1 bluffs a "Midsize bluff" raise.
bool PureBluffAgainstStabber(RaisePlay& play, const char* note);

}  // namespace velmora
