// The lines of table 1's action-review text, from what each names: the hand's narration and the
// starting hands put in front of it once the hand ends. The narration writes them as the hand
// goes, and the hand-history file's judgement of the shortest hand the table can deal composes
// them too, so both read the same words. Each is given without the CR LF that the review text
// puts after it (ReviewLine).
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The text as the review text takes it: with CR LF after.
std::string ReviewLine(const std::string& text);

// "Hand 17:" and a CR LF, so that a blank line follows it.
std::string HandNumberLine(int32_t hand);
// "Antes/Blinds:  10/50/100".
std::string AntesBlindsLine(int32_t ante, int32_t smallBlind, int32_t bigBlind);
// " 3.Mia(T) began w/1,500 chips." for a seat dealt in with `stack`, its player's personality
// as a letter; a cash game gives the dollars alone.
std::string DealtSeatLine(int32_t seat, const std::string& name, const std::string& personality,
                          int32_t stack);
// " 3.(Empty chair)".
std::string EmptySeatLine(int32_t seat);
// "Mia has the Button." after a blank line.
std::string ButtonLine(const std::string& name);
std::string AntesLine(int32_t ante);
// "Mia posts Small Blind of 50.", and where the blind took the seat's last chips, "Mia is all-in
// on the Small Blind (35).".
std::string BlindLine(const std::string& name, const std::string& which, int32_t blind);
std::string AllInBlindLine(const std::string& name, const std::string& which, int32_t posted);
// "PREFLOP betting begins:" between blank lines.
std::string PreflopLine();
std::string FoldLine(const std::string& name);
// "Mia wins a pot of 150 without a showdown." after a blank line; a cash game says what rake
// the pot gave.
std::string UncontestedWinLine(const std::string& name, int64_t pot, int32_t rake);

// "Seat 3:  Ac - Kd\t(Mia)", or "Seat 3:  (Empty chair)" where the seat has no name, with its
// CR LF.
std::string StartingHandLine(int32_t seat, const std::string& name, const std::string& firstCard,
                             const std::string& secondCard);
// The starting hands' lines under their heading, and the blank lines that part them from the
// narration.
std::string StartingHandsBlock(const std::string& seatLines);

}  // namespace velmora
