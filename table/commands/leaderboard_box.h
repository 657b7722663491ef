// The leaderboard's data box: while the left button is held on the leaderboard, the chips in
// play, the average stack and how the user's stack compares; the right button shows the
// leaderboard's help.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

void frmTable_fraLeaderboard_MouseDown(int32_t button, int32_t shift, float x, float y);
void frmTable_fraLeaderboard_MouseUp(int32_t button, int32_t shift, float x, float y);

// The box's eight lines, joined by CR LF, from the state at this moment.
std::string LeaderboardDataText();

}  // namespace velmora
