// The first answers to a raise: short stacks, the lay-downs against a tight user and
// by a rock, and every raise above 4.1 big blinds.
#include <array>

#include "ai/common/computer_player_frame.h"
#include "ai/headsup/preflop_frame/preflop_plays.h"
#include "ai/headsup/preflop_vs_raise/vs_raise_rules.h"
#include "core/game_state.h"

namespace velmora {

namespace {

using Terms = HeadsUpPreflopTerms;

constexpr std::array<StackBand, 3> kShortStackShoves{{
    {4, {1205, 7, 7}},
    {8, {1208, 8, 8}},
    {12, {1305, 10, 10}},
}};

// A hand worth keeping against a raise of more than 1.5 big blinds: a pair, or a ten or a nine
// below it, and a queen or a seven below it.
bool KeepsAgainstARaise(const HeadsUpHand& h) {
  const bool pair = h.key >= 10000;
  return (pair || h.first >= 10 || h.second >= 9) && (pair || h.first >= 12 || h.second >= 7);
}

bool LaysDown(DraftDecision& d, const Terms& t, const RaiseFaced& r) {
  const bool layDownRaise = r.Above(Dec("1.5")) && !KeepsAgainstARaise(t.hand);
  if (!t.DeadMoney() && r.humanRaised && layDownRaise && t.handsPlayedRatio < 0.4 &&
      udtEvent.lngSeatsPerTable == 2) {
    d.Set("Fold", 0);
    WriteNote(
        ": SPECIAL: Tight Human-I am laying down a volatile hand in the face of a raise from this "
        "tight human player (HU:6431).");
    return true;
  }
  if (t.gene == 0 && !t.Aggressive() && t.humanInHand && layDownRaise && t.handsPlayedRatio < 0.7) {
    d.Set("Fold", 0);
    WriteNote(
        ": SPECIAL: Rock AI-I am laying down a volatile hand in the face of a raise because I am "
        "a Rock (unless human plays more than 80% of hands) (HU:6856).");
    return true;
  }
  return false;
}

// Who calls a large raise of the user, by list; the raise must be below the limit.
struct CallLine {
  bool (*matches)(const HeadsUpHand& h);
  Decimal tightBelow;
  Decimal generalBelow;
};

constexpr std::array<CallLine, 5> kLargeRaiseCalls{{
    {[](const HeadsUpHand& h) { return h.Pair() && h.key < 11000; }, Dec("7.6"), Dec("8.1")},
    {[](const HeadsUpHand& h) { return h.key == 1411; }, Dec("6.1"), Dec("7.1")},
    {[](const HeadsUpHand& h) { return h.key == 1412; }, Dec("7.1"), Dec("8.1")},
    {[](const HeadsUpHand& h) { return h.key == 1413; }, Dec("10.1"), Dec("12.1")},
    {[](const HeadsUpHand& h) { return h.key >= 10800; }, Dec("12.1"), Dec("15.1")},
}};

bool CallsLargeRaise(const HeadsUpHand& h, const RaiseFaced& r, bool tight) {
  for (const CallLine& line : kLargeRaiseCalls) {
    if (line.matches(h) && r.Below(tight ? line.tightBelow : line.generalBelow)) return true;
  }
  return false;
}

bool OversizedRaiserMove(DraftDecision& d, const Terms& t, const RaiseFaced& r) {
  const double ratio = r.weakOversizedRatio;
  const int64_t bigBlind = udtEvent.lngBigBlind;
  const auto size = CompareTimes(udtHand.lngLastRaiseSize, Dec("7.1"), bigBlind);
  if (!(ratio > 0.4 && (size > 0 || (size < 0 && ratio > 0.5)))) return false;
  d.Set("All-in", t.stack);
  WriteNote(": Making a preflop move against a human raiser who makes oversized initial raises " +
            Format(ratio, "##0%") +
            " of the time, with hands lower than KQ, based on quality of my hand (HU:7642).");
  return true;
}

bool LargeRaiseOfTheHuman(DraftDecision& d, const Terms& t, const RaiseFaced& r) {
  const HeadsUpHand& h = t.hand;
  if (t.DeadMoney()) {
    if (h.key >= 1412) {
      d.Set("All-in", t.stack);
      WriteNote(
          ": Special: Large opening raise by human who doesn't play many hands called for a big "
          "response with my own big hand (HU:0126)");
    } else if (h.Pair() || (h.key >= 1211 && r.Below(Dec("8.1"))) ||
               (h.key == 1311 && r.Below(Dec("10.1"))) || (h.key == 1312 && r.Below(Dec("14.1"))) ||
               (h.key >= 1408 && r.Below(Dec("18.1")))) {
      d.Set("Call", t.toCall);
      WriteNote(
          ": Special: Large opening raise by human who doesn't play many hands met with a call "
          "with my own big hand (HU:5828)");
    } else {
      d.Set("Fold", 0);
      WriteNote(
          ": Special: Large opening raise by human who doesn't play many hands called for a "
          "laydown of some good hands (HU:0116)");
    }
    return true;
  }
  if (h.key >= 11000) {
    if (r.Above(Dec("10.1"))) {
      d.Set("All-in", t.stack);
    } else {
      d.Set("Raise", UnitRaise(t, r, 2, 2));
    }
    return true;
  }
  const bool tight = t.handsPlayedRatio < 0.5 && udtEvent.lngSeatsPerTable == 2;
  if (CallsLargeRaise(h, r, tight)) {
    d.Set("Call", t.toCall);
    WriteNote(tight ? ": Special: Large opening raise by human who doesn't play many hands met "
                      "with a call with my own big hand (HU:56009)"
                    : ": Special: Large opening raise by human met with a call with my own big "
                      "hand (HU:52119)");
    return true;
  }
  if (h.key < 10800) {
    d.Set("Fold", 0);
    WriteNote(tight ? ": Special: Large opening raise by human who doesn't play many hands called "
                      "for a laydown, possibly of some good hands (HU:9796)"
                    : ": Special: Large opening raise by human called for a laydown, possibly of "
                      "some good hands,and likely due to betsaize (HU:97099)");
    return true;
  }
  return OversizedRaiserMove(d, t, r);
}

void LargeRaiseOfTheOther(DraftDecision& d, const Terms& t, const RaiseFaced& r) {
  const HeadsUpHand& h = t.hand;
  if (!t.DeadMoney()) {
    if (h.key == 1211 || h.key == 1312 || h.key >= 1410) {
      // gene / 10 >= roll: a gene of 100 raises on rolls 1 to 10.
      if (t.gene >= 10 * PercentRoll()) {
        d.Set("Raise", UnitRaise(t, r, 1, 2));
        WriteNote(
            ": Special: Larger than normal opening raise by human, and occasionally we're going "
            "to push him here just to keep him guessing (HU:7890)");
      } else {
        d.Set("Call", t.toCall);
        WriteNote(
            ": Special: Large opening raise by human, but we've chosen to play it slowly to "
            "disguise our hand (HU:7909)");
      }
    } else {
      d.Set("Fold", 0);
      WriteNote(
          ": Special: Large opening raise by human, and there's no point in contesting it "
          "without a premium hand--let him fire away (HU:2346)");
    }
    return;
  }
  if (t.gene > 50 && h.key >= 1412) {
    d.Set("Raise", UnitRaise(t, r, 1, 1));
    WriteNote(": Special: Large opening raise by human, we're pushing with big hand (HU:2562)");
  } else if (h.key > 1308 || (h.first >= 10 && h.second >= 10)) {
    d.Set("Call", t.toCall);
    WriteNote(
        ": Special: Large opening raise by human, but we're passively calling with nice hand "
        "(HU:7198)");
  } else {
    d.Set("Fold", 0);
    WriteNote(
        ": Special: Large opening raise by human, even DM will shy away from this one without "
        "something to build on (HU:2136)");
  }
}

}  // namespace

bool ShortStacksLayDownsAndLargeRaises(DraftDecision& d, const Terms& t, const RaiseFaced& r) {
  if (ShortStackShoves(t, Dec("2.5"), kShortStackShoves)) {
    d.Set("All-in", t.stack);
    return true;
  }
  if (LaysDown(d, t, r)) return true;
  if (!r.Above(Dec("4.1"))) return false;
  if (r.humanRaised) return LargeRaiseOfTheHuman(d, t, r);
  LargeRaiseOfTheOther(d, t, r);
  return true;
}

}  // namespace velmora
