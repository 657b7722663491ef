// The roster of computer players' names: the 300 names stored at start-up and the draw that
// gives a seat a name nobody at the tables is using.
#pragma once

#include <array>
#include <string>

namespace velmora {

inline constexpr int32_t kRosterSize = 300;

// The names in roster order, element i - 1 holding name i.
const std::array<const char*, kRosterSize>& RosterNames();

// Creates udtNicknames afresh (every field empty, every flag clear) and stores names 1 to 300.
void StoreNicknameRoster();

// Draws a roster index (Int(Rnd x 300) + 1) until the name there is free, differs from the
// user's name and, for a "Dead Money" seat, is reserved for no personality; marks it in use
// and returns it. When no roster name can pass, a random roster name is given the smallest
// number from 2 up that no seat of any table and not the user holds ("Wild Bill 2"), so the
// draw always ends; such a name is not a roster entry and marks nothing.
std::string DrawRosterNickname(bool deadMoneySeat);

}  // namespace velmora
