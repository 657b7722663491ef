/*
 * Builds the action-review strings with Format and AmountText and returns them for callers to
 * append. No function here writes anywhere, and none reads the hand except through the cash-game
 * and rake checks behind the uncontested ending.
 */
#include "engine/hand/review_lines.h"

#include "engine/hand/hand_context.h"
#include "engine/hand/rake.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// The checks run in order: a tournament says nothing of rake, then rake turned off, then a taken
// rake. A zero rake with the rake on means the pot did not qualify.
std::string UncontestedEnding(int32_t rake) {
  if (!IsCashGame()) return " without a showdown.";
  if (!RakeIsOn()) return " without a showdown (rake is turned off).";
  if (rake > 0) return " without a showdown (" + Format(rake, "$###,###,###,##0") + " rake).";
  return " without a showdown (no rake, non-qualified pot).";
}

}  // namespace

std::string ReviewLine(const std::string& text) {
  return text + vbCrLf;
}

std::string HandNumberLine(int32_t hand) {
  // The mask has no separators, so hand 1234 prints as 1234.
  return "Hand " + Format(static_cast<double>(hand), "###########0") + ":" + vbCrLf;
}

std::string AntesBlindsLine(int32_t ante, int32_t smallBlind, int32_t bigBlind) {
  return "Antes/Blinds:  " + AmountText(ante) + "/" + AmountText(smallBlind) + "/" +
         AmountText(bigBlind) + vbCrLf;
}

std::string DealtSeatLine(int32_t seat, const std::string& name, const std::string& personality,
                          int32_t stack) {
  const std::string line = Format(seat, "##.") + name + "(" + FirstLetter(personality) +
                           ") began w/" + AmountText(stack);
  // Only tournaments add " chips."; the cash-game line stops at the amount.
  return IsCashGame() ? line : line + " chips.";
}

std::string EmptySeatLine(int32_t seat) {
  return Format(seat, "##.") + "(Empty chair)";
}

std::string ButtonLine(const std::string& name) {
  return vbCrLf + name + " has the Button.";
}

std::string AntesLine(int32_t ante) {
  return "Antes of " + AmountText(ante) + " posted by all players.";
}

std::string BlindLine(const std::string& name, const std::string& which, int32_t blind) {
  return name + " posts " + which + " of " + AmountText(blind) + ".";
}

std::string AllInBlindLine(const std::string& name, const std::string& which, int32_t posted) {
  return name + " is all-in on the " + which + " (" + AmountText(posted) + ").";
}

std::string PreflopLine() {
  return vbCrLf + "PREFLOP betting begins:" + vbCrLf;
}

std::string FoldLine(const std::string& name) {
  return name + " folds.";
}

std::string UncontestedWinLine(const std::string& name, int64_t pot, int32_t rake) {
  // The rake only appears in the ending; the pot is printed as passed.
  return vbCrLf + name + " wins a pot of " + AmountText(pot) + UncontestedEnding(rake);
}

std::string StartingHandLine(int32_t seat, const std::string& name, const std::string& firstCard,
                             const std::string& secondCard) {
  const std::string line = "Seat " + Format(seat, "#0") + ":  ";
  // An empty name alone marks an empty chair, and the card codes are then ignored.
  if (name.empty()) return line + "(Empty chair)" + vbCrLf;
  return line + firstCard + " - " + secondCard + "\t(" + name + ")" + vbCrLf;
}

std::string StartingHandsBlock(const std::string& seatLines) {
  return "Starting hands:" + vbCrLf + vbCrLf + seatLines + vbCrLf + vbCrLf;
}

}  // namespace velmora
