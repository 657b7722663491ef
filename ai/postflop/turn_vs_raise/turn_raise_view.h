// What the turn facing a bet and a raise reads beside the raised-pot view, and its ladders as
// data: each rung is a condition and the decision it leaves, tried in order until one holds.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/raised_frame/raised_pot_view.h"
#include "core/bet_sizing.h"

namespace velmora::turn_raise {

using D = RaisedPotDecision;

struct TurnView : RaisedPotView {
  explicit TurnView(const RaisedPotView& base);

  bool userOpened = false;   // the user made this round's opening bet
  int32_t maxStraight = 0;   // the highest straight the board allows
  int32_t betterFlush = 0;   // a made flush: hidden cards of the suit that beat it
  mutable int32_t roll = 0;  // the last roll drawn

  // Draws a fresh roll and keeps it for the rungs that read it after.
  int32_t Roll() const;

  bool ToughOrAggressive() const { return f.personality == "Tough" || aggressive; }
  bool Good() const { return f.goodDraw; }
  bool UserLast() const { return f.humanIsLastAggressor; }
  // A three-flush or more without the GOOD flush draw; a high run of three or more without
  // the GOOD straight draw.
  bool ScarySuits() const { return maxSuitCount >= 3 && !f.goodFlushDraw; }
  bool ScaryRun() const { return longestRun >= 3 && boardRank[3] >= 7 && !f.goodStraightDraw; }
  // An open four high enough to matter.
  bool HighRunOfFour() const { return longestRun == 4 && boardRank[3] >= 7; }
  bool HighRunOfThree() const { return longestRun >= 3 && boardRank[3] >= 7; }
  // The raise faced, in big blinds, against the stack in chips.
  bool OverStackShare() const { return raise / f.stack > 0.65; }
  bool OddsBelow(Decimal k) const { return PotOdds() < k.units * (100 / k.scale); }
  bool MarginBelow(Decimal k) const { return AdjustedPotOdds() < k.units * (100 / k.scale); }
  // The tolerance read as whole big blinds.
  int64_t Tol() const { return static_cast<int64_t>(tolerance); }
  // 46 / (outs + 1) at most the pot odds, exactly.
  bool OutsPayTheOdds() const { return 4600 <= PotOdds() * (static_cast<int64_t>(outs) + 1); }
};

enum class Act { kFold, kCall, kAllIn, kRaise };

struct Move {
  Act act;
  std::optional<SizeWord> size = std::nullopt;  // the raise's size
};

inline constexpr Move kFold{Act::kFold};
inline constexpr Move kCall{Act::kCall};
inline constexpr Move kAllIn{Act::kAllIn};
constexpr Move Raise(SizeWord size) {
  return {Act::kRaise, size};
}

// A rung of a ladder. Its condition draws its own rolls, only once the conditions before them
// hold, and keeps them in the view for the rungs that follow.
struct Rung {
  bool (*holds)(const TurnView&);
  Move move;
  const char* note = nullptr;  // written when the rung decides
};

inline bool Always(const TurnView&) {
  return true;
}

// Tries the rungs in order at the given call tolerance; the first that holds decides.
bool Climb(std::span<const Rung> rungs, const TurnView& v, double tolerance, D& d);
// Dead Money climbs its own ladder, every other seat the main one.
void ClimbFor(const TurnView& v, std::span<const Rung> main, std::span<const Rung> deadMoney,
              double tolerance, D& d);

// The short-handed plays of three or four dealt in, below two pair; false when they pass the
// hand on to its ladder.
bool ShortHanded(const TurnView& v, D& d);

// The call-tolerance ladders by made hand; each ends in a decision.
void NoPair(const TurnView& v, D& d);
void Overpair(const TurnView& v, D& d);
void TopPair(const TurnView& v, D& d);
void BelowTopPair(const TurnView& v, D& d);
void TwoPair(const TurnView& v, D& d);
void ThreeOfAKind(const TurnView& v, D& d);
void Straight(const TurnView& v, D& d);
void Flush(const TurnView& v, D& d);
void FullHouse(const TurnView& v, D& d);
void FourOfAKind(const TurnView& v, D& d);
void StraightFlush(const TurnView& v, D& d);

// The user's habits as the rungs read them.
double FlopNoPairRaiseRate();
int32_t RaisesBelowTopPair();

inline constexpr const char* kDangerousConditions =
    ": Laying down big hand to dangerous conditions (AI:9877).";

}  // namespace velmora::turn_raise
