// The default grids of the answer to a raise, which decide whatever the earlier rules left,
// and the pass over a pending fold.
#include <array>

#include "ai/common/computer_player_frame.h"
#include "ai/headsup/preflop_frame/facing_raise_plays.h"
#include "ai/headsup/preflop_vs_raise/vs_raise_rules.h"

namespace velmora {

namespace {

using Terms = HeadsUpPreflopTerms;

// A line of the default grid: its roll, drawn for the line, decides between a call and a raise
// of Round(Rnd x a + b) units.
struct DefaultLine {
  // Tests the hand; only the first line of kDefaultGrid whose test passes is used.
  bool (*matches)(const HeadsUpHand& h);
  // Given the line's roll, true answers Call and false answers Raise, so a line of this grid never
  // folds.
  bool (*calls)(int32_t roll, const Terms& t);
  // a and b go to UnitRaise, which adds Round(Rnd x a + b) units of r.unit to the call; every line
  // uses a 1 and b 2 except the third, whose a of 2 widens the draw.
  float a;
  float b;
};

// Lines are tried in order, so each test only sees hands the earlier tests missed: keys of 10800
// and up always take the first line, even where the fourth would also match.
constexpr std::array<DefaultLine, 6> kDefaultGrid{{
    {[](const HeadsUpHand& h) { return h.key >= 10800; },
     [](int32_t roll, const Terms& t) { return !t.Aggressive() && roll > 90; }, 1, 2},
    {[](const HeadsUpHand& h) { return h.Pair() && h.key <= 10700; },
     [](int32_t roll, const Terms& t) { return !t.Aggressive() && roll > 3 * t.hole1Rank; }, 1, 2},
    {[](const HeadsUpHand& h) { return h.key >= 1410 || h.key == 1312; },
     [](int32_t roll, const Terms& t) { return !t.Aggressive() && roll > t.gene + 25; }, 2, 2},
    {[](const HeadsUpHand& h) { return h.key >= 1311; },
     [](int32_t roll, const Terms& t) {
       // A seat that is not aggressive calls on any roll above gene, an aggressive one only above
       // gene + 25; with gene 40 that is 41 against 66, and lower rolls raise.
       return roll > t.gene && (!t.Aggressive() || roll > t.gene + 25);
     },
     1, 2},
    {[](const HeadsUpHand& h) { return h.hole1Rank >= 8 && h.hole2Rank >= 8; },
     [](int32_t roll, const Terms& t) {
       // Multiplying the roll keeps the test in integers: with gene 30 a roll of 11 calls (33 >
       // 30) and a roll of 10 raises.
       return roll * 3 > t.gene && (!t.Aggressive() || roll > t.gene + 25);  // roll > gene / 3
     },
     1, 2},
    {[](const HeadsUpHand& h) {
       return (h.Gap() <= 3 && h.hole1Rank >= 7) || (h.Gap() <= 3 && h.suited) ||
              (h.suited && h.hole2Rank >= 7);
     },
     [](int32_t roll, const Terms&) { return roll > 5; }, 1, 2},
}};

}  // namespace

void DefaultGrid(DraftDecision& d, const Terms& t, const RaiseFaced& r) {
  for (const DefaultLine& line : kDefaultGrid) {
    if (!line.matches(t)) continue;
    // The roll is drawn only for the matched line, so a hand draws at most once here.
    if (line.calls(PercentRoll(), t)) {
      d.Set("Call", t.toCall);
    } else {
      d.Set("Raise", UnitRaise(t, r, line.a, line.b));
    }
    return;
  }
  // Reached only when no line matched; this fallback can only fold or call, never raise.
  const HeadsUpHand& h = t;
  const bool plays =
      (h.hole1Rank >= 6 && h.hole2Rank >= 6) || (h.RankSum() >= 12 && h.suited) || h.Gap() <= 4;
  // Any one of a raise above 1.4 big blinds, a stack of at most 12 big blinds or an unplayable
  // hand folds; a playable hand facing 1.5 big blinds folds.
  if (r.Above(Dec("1.4")) || t.stackBigBlinds <= 12 || !plays) {
    d.Set("Fold", 0);
  } else {
    d.Set("Call", t.toCall);
  }
}

void LargeRaiseRemainder(DraftDecision& d, const Terms& t, const RaiseFaced& r) {
  // Only a raise above 14 big blinds with key 10900 or more, or key 1413, shoves; the same hand
  // facing 10 big blinds folds, as does every other hand.
  if (r.Above(Dec("14")) && (t.key >= 10900 || t.key == 1413)) {
    d.Set("All-in", t.stack);
  } else {
    d.Set("Fold", 0);
  }
}

void DeadMoneyGrid(DraftDecision& d, const Terms& t, const RaiseFaced& r) {
  const HeadsUpHand& h = t;
  if (h.Pair() || h.key == 1413) {
    const int32_t roll = PercentRoll();
    // 24LL keeps the product in 64 bits. The shove needs both a pot above 24 big blinds and a roll
    // of at most 35; failing that, a roll above 90 calls and the rest raise with a 2 and b 1.
    if (t.pot > 24LL * t.bigBlind && roll <= 35) {
      d.Set("All-in", t.stack);
    } else if (roll > 90) {
      d.Set("Call", t.toCall);
    } else {
      d.Set("Raise", UnitRaise(t, r, 2, 1));
    }
  } else if (h.key == 1412) {
    // Key 1412 always raises here, with no roll.
    d.Set("Raise", UnitRaise(t, r, 2, 1));
  } else if (h.key >= 1210 || (h.hole1Rank >= 10 && h.hole2Rank >= 9) ||
             (h.suited && h.Gap() <= 3) || (h.suited && h.hole2Rank >= 7)) {
    d.Set("Call", t.toCall);
  } else {
    d.Set("Fold", 0);
  }
}

void PassOverPendingFold(DraftDecision& d, const Terms& t, const RaiseFaced& r) {
  // The pending-fold passes run after every rule group has set the draft, so they see whatever
  // Fold the earlier rules left; the large-blinds pass always runs before the minimal-raise pass.
  ShovesOverLargeBlinds(d, t,
                        {false, 12, 14,
                         ": Special: The blinds are too large so I can't lay down big hand to any "
                         "conditions. Impending fold to an All-in (HU:8763)."});
  CallsMinimalRaise(
      d, t, r,
      {Dec("1.5"),
       false,
       {{{1302, 7, 7}, {1302, 12, 5}}},
       ": Special: The raise is minimal, so we can call with nearly any hand from BB (HU:2081)."});
}

}  // namespace velmora
