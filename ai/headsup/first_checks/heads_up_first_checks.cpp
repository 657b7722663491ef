// The special checks that run before every postflop decision of a hand dealt to two: the
// GOOD draws found on the flop and the turn, a tournament short stack's pushes, and calls of
// the user's all-in in a tournament, graded by how much there is to call. An empty word
// leaves the decision to the street's procedure.
#include <array>
#include <cstdint>

#include "ai/common/computer_player_frame.h"
#include "ai/common/facing_frame/closing_block.h"
#include "ai/common/facing_frame/decision_terms.h"
#include "ai/common/good_draws.h"
#include "ai/headsup/postflop_decisions.h"
#include "core/event_state.h"

namespace velmora {

namespace {

constexpr int32_t kFlop = 2;
constexpr int32_t kRiver = 4;
constexpr int32_t kShortStackBigBlinds = 6;  // 6.5 whole big blinds

struct Reading {
  DecisionTerms t;
  bool goodDraw = false;
  int32_t round = 0;

  bool OwnAbove(double value) const { return ValueDigits(t.ownHandValue) > ValueDigits(value); }
  bool OwnAtLeast(double value) const { return ValueDigits(t.ownHandValue) >= ValueDigits(value); }
};

void AllIn(const Reading& r, DraftDecision& d, const char* note) {
  d.Set("All-in", r.t.stack);
  WriteNote(note);
}

// A tournament short stack pushes: on the flop with a decent draw, on any street with a pair
// of tens or better of its own while no four cards of a suit lie on the board.
bool PushShortStack(const Reading& r, DraftDecision& d) {
  if (!r.t.tournamentLike || r.t.stackBigBlinds > kShortStackBigBlinds) return false;
  if (r.round == kFlop &&
      ((r.OwnAbove(100) && r.t.gutshotDraw) || r.goodDraw || r.t.overcards == 2 ||
       (r.t.overcards > 0 && r.t.gutshotDraw) || r.t.outs >= 8)) {
    AllIn(r, d, ": Shortstacked, getting all-in only on flop with a decent draw (HU:F120).");
    return true;
  }
  if (r.t.maxSuitCount < 4 && r.OwnAtLeast(110)) {
    AllIn(r, d, ": Shortstacked, getting all-in with at least a decent pair (HU:F110).");
    return true;
  }
  return false;
}

// The draws that call the user's all-in on the flop or the turn, by band.
bool AnyDraw(const Reading& r) {
  return r.goodDraw || r.t.overcards > 0 || r.t.gutshotDraw || r.t.outs >= 7;
}
bool GoodDrawFor7(const Reading& r) {
  return (r.OwnAbove(100) && r.t.gutshotDraw) || r.goodDraw || r.t.overcards == 2 ||
         (r.t.overcards > 0 && r.t.gutshotDraw) || r.t.outs >= 7;
}
bool GoodDrawFor10(const Reading& r) {
  return (r.OwnAbove(100) && r.t.gutshotDraw) || r.goodDraw ||
         (r.t.overcards == 2 && r.t.gutshotDraw) || r.t.outs >= 8;
}

// A made hand that calls: own value above (or at least) a mark, with at least some pot odds.
struct HandCall {
  double value;
  bool above;                 // strictly above the mark, else at least the mark
  int64_t potOddsHundredths;  // 0: any pot odds
  const char* note;
};

struct AllInBand {
  int32_t bigBlinds;  // the band takes a to-call up to this many big blinds
  int32_t drawLevelLimit;
  bool (*draw)(const Reading&);
  const char* drawNote;
  std::array<HandCall, 3> hands;  // rows with a null note are unused
};

const std::array<AllInBand, 3> kAllInBands = {{
    {4,
     8,
     AnyDraw,
     ": Calling human all-in (4bb or less, from Special Checks SUB) with any draw (HU:F161).",
     {{{100, true, 0,
        ": Calling human all-in (4bb or less, from Special Checks SUB) with any pair "
        "(HU:F791)."},
       {13, false, 0,
        ": Calling human all-in (4bb or less, from Special Checks SUB) with any ace or king "
        "high card (HU:F61)."},
       {10, false, InHundredths(Dec("3")),
        ": Calling human all-in (4bb or less, from Special Checks SUB) with any ace or king "
        "high card (HU:F5461)."}}}},
    {7,
     6,
     GoodDrawFor7,
     ": Calling human all-in (7bb or less, from Special Checks SUB) with GOOD draw (HU:F5961).",
     {{{107, false, 0,
        ": Calling human all-in (7bb or less, from Special Checks SUB) with pair of 7's or "
        "better (HU:F2261)."}}}},
    {10,
     6,
     GoodDrawFor10,
     ": Calling human all-in (10bb or less, from Special Checks SUB) with GOOD draw (HU:F8721).",
     {{{108, false, 0,
        ": Calling human all-in (10bb or less, from Special Checks SUB) with pair of 8's or "
        "better (HU:F451)."}}}},
}};

void Call(const Reading& r, DraftDecision& d, const char* note) {
  d.Set("Call", r.t.toCall);
  WriteNote(note);
}

// At table 1 in a tournament the user's all-in is called by the band of the (capped) to-call;
// above ten big blinds nothing is called from here.
void CallHumanAllIn(const Reading& r, DraftDecision& d) {
  if (!r.t.table1 || r.t.toCall <= 0 || !udtHand.booHumanAllIn || !r.t.tournamentLike) {
    return;
  }
  const int64_t bigBlind = r.t.bigBlind;
  for (const AllInBand& band : kAllInBands) {
    if (r.t.toCall > band.bigBlinds * bigBlind) continue;
    if (r.round < kRiver && r.t.blindLevel <= band.drawLevelLimit && band.draw(r)) {
      return Call(r, d, band.drawNote);
    }
    for (const HandCall& hand : band.hands) {
      if (hand.note == nullptr) break;
      const bool made = hand.above ? r.OwnAbove(hand.value) : r.OwnAtLeast(hand.value);
      if (made && r.t.potOddsHundredths >= hand.potOddsHundredths) return Call(r, d, hand.note);
    }
    return;
  }
}

}  // namespace

void RunHeadsUpSpecialChecks() {
  Reading r;
  r.t = ReadPostflopTerms();
  r.round = udtHand.lngBettingRound;
  r.goodDraw = FindGoodDraws(DrawReach::kHeadsUp).Any();
  DraftDecision d;
  if (!PushShortStack(r, d)) CallHumanAllIn(r, d);
  CloseHeadsUpSpecialChecks(d);
}

}  // namespace velmora
