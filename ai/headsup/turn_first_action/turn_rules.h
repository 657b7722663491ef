// What the later rules of the heads-up first action on the turn work out of the terms, and
// the rows they are written in: a test, a roll it may draw, the action when the roll passes
// and the action when it fails.
#pragma once

#include <cstdint>
#include <span>

#include "ai/headsup/postflop_frame/postflop_terms.h"

namespace velmora {

// The terms plus what the later rules work out of them once.
struct TurnView {
  HeadsUpPostflopTerms t;
  bool boardTwoPair = false;
  bool fourToFlushOrStraight = false;
  bool threeCardDanger = false;
  bool drawOrGutshot = false;
  bool lead = false;  // the seat made the last bet or raise of the hand

  bool PotAtLeastBigBlinds(int64_t k) const { return t.PotAtLeastBigBlinds(k); }
};

TurnView ReadTurnView(const HeadsUpPostflopTerms& t);

using TurnTest = bool (*)(const TurnView&);
// The highest percentage roll that passes.
using TurnLimit = double (*)(const TurnView&);

enum class TurnMove { kNext, kCheck, kTrap, kBet, kAllIn, kPotCommitted, kGrid };

struct TurnAct {
  TurnMove move = TurnMove::kNext;
  int32_t p1 = 0;  // a bet of p1 to p2 % of the pot
  int32_t p2 = 0;
};

inline constexpr TurnAct kGoOn{};
inline constexpr TurnAct kCheck{TurnMove::kCheck};
// A check that means to raise the user's bet on this street.
inline constexpr TurnAct kTrap{TurnMove::kTrap};
inline constexpr TurnAct kAllIn{TurnMove::kAllIn};
inline constexpr TurnAct kPotCommitted{TurnMove::kPotCommitted};
// Leave the decision to the made-hand grid.
inline constexpr TurnAct kToGrid{TurnMove::kGrid};
constexpr TurnAct Bet(int32_t p1, int32_t p2) {
  return {TurnMove::kBet, p1, p2};
}

struct TurnRule {
  TurnTest when = nullptr;   // nullptr: always
  TurnLimit roll = nullptr;  // a roll drawn once `when` holds; nullptr: no roll, it passes
  TurnAct pass{};            // kGoOn: the next row
  TurnAct fail{};
  const char* note = nullptr;  // written with the pass action
};

template <int32_t N>
double AtMost(const TurnView&) {
  return N;
}
// Away from the user's table the roll always passes.
template <int32_t N>
double AtMostAtTheUsersTable(const TurnView& v) {
  return v.t.table1 ? N : 100;
}
template <int32_t Add = 0>
double GenePlus(const TurnView& v) {
  return v.t.gene + Add;
}
template <double Divisor>
double GeneOver(const TurnView& v) {
  return v.t.gene / Divisor;
}

// Tests several rows share.
inline bool OnButton(const TurnView& v) {
  return v.t.button;
}
inline bool FlopChecked(const TurnView& v) {
  return v.t.flopChecked;
}
inline bool AnyGoodDraw(const TurnView& v) {
  return v.t.draws.Any();
}
inline bool DrawOrGutshotHeld(const TurnView& v) {
  return v.drawOrGutshot;
}
inline bool FourToFlushOrStraight(const TurnView& v) {
  return v.fourToFlushOrStraight;
}
inline bool FourFlushBoard(const TurnView& v) {
  return v.t.maxSuitCount == 4;
}

enum class TurnOutcome { kNone, kDecided, kGrid };

// The first row that acts decides; kNone when every row went on.
TurnOutcome RunTurnRules(std::span<const TurnRule> rules, const TurnView& v);
// Every row is tried, each drawing its own roll; true when any passed.
bool AnyStabMark(std::span<const TurnRule> marks, const TurnView& v);

}  // namespace velmora
