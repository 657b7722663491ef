// The big blind's option after the button limped in a heads-up hand: check, raise or move
// all-in; it never folds and never calls.
#include <array>

#include "ai/common/computer_player_frame.h"
#include "ai/headsup/preflop_decisions.h"
#include "ai/headsup/preflop_frame/preflop_exit.h"
#include "ai/headsup/preflop_frame/preflop_plays.h"
#include "core/event_state.h"

namespace velmora {

namespace {

using Terms = HeadsUpPreflopTerms;

// The early shoves. "First rank at least 13.08" in the redzone: of the whole ranks only the ace
// passes.
constexpr EarlyShoves kEarlyShoves{
    Dec("2.5"),
    {{{Dec("4"), {1007, 7, 7}}, {Dec("8"), {1205, 8, 8}}, {Dec("12"), {1305, 10, 8}}}},
    {{{0.1, {1007, 7, 7}}, {0.2, {1105, 8, 8}}, {0.3, {1207, 10, 9}}}},
    4,
    {{{14, 2}, {10, 10}}},
    ": Tessaly Redzone Defense with any acceptable hand (HU:6520).",
};

void Check(DraftDecision& d) {
  d.Set("Check", 0);
}

// "Not Aggressive and a roll above the limit: check; otherwise raise": an Aggressive seat
// raises without drawing.
void CheckUnlessAggressive(DraftDecision& d, const Terms& t, int32_t limit, float a, float b) {
  if (!t.Aggressive() && PercentRoll() > limit) return Check(d);
  d.Set("Raise", DrawnRaise(t, a, b));
}

// A roll above the limit checks, any other roll raises.
void CheckAboveRoll(DraftDecision& d, const Terms& t, int32_t limit, float a, float b) {
  // Unlike the helper above, this draws the roll and can check even for an Aggressive seat.
  if (PercentRoll() > limit) return Check(d);
  d.Set("Raise", DrawnRaise(t, a, b));
}

// Every Dead Money hand gets a check or a raise, because the last row takes any hand and always
// sets one of the two.
constexpr std::array<HandGridRow, 3> kDeadMoneyGrid{{
    {[](const HeadsUpHand& h) {
       return h.Pair() || (h.hole1Rank == 14 && h.hole2Rank >= 8) ||
              (h.hole1Rank == 13 && h.hole2Rank >= 11);
     },
     [](DraftDecision& d, const Terms& t) { CheckAboveRoll(d, t, 90, 2, 2); }},
    {[](const HeadsUpHand& h) { return h.hole1Rank >= 10 && h.hole2Rank >= 10; },
     [](DraftDecision& d, const Terms& t) { CheckAboveRoll(d, t, t.gene, 1, 2); }},
    {[](const HeadsUpHand&) { return true; },
     [](DraftDecision& d, const Terms& t) {
       // Without the user this always checks. With the user, only a roll of 2 or less makes the
       // fixed raise.
       if (!t.humanInHand || PercentRoll() > 2) return Check(d);
       d.Set("Raise", FixedRaise(t, 2));
       WriteNote(": DM Wildcard raise with any two cards (just to mix things up) (HU:2284).");
     }},
}};

// Limits worked for a non-Aggressive seat with gene 50: the top row checks only above 75, while
// pairs (gene - 35) check above 15. The last row takes any hand, so this grid always sets a
// decision.
constexpr std::array<HandGridRow, 10> kBigBlindGrid{{
    {[](const HeadsUpHand& h) { return h.key >= 10900; },
     [](DraftDecision& d, const Terms& t) { CheckUnlessAggressive(d, t, t.gene + 25, 1, 3); }},
    {[](const HeadsUpHand& h) { return h.Pair(); },
     [](DraftDecision& d, const Terms& t) { CheckUnlessAggressive(d, t, t.gene - 35, 1, 2); }},
    {[](const HeadsUpHand& h) { return h.hole1Rank == 14 && h.hole2Rank >= 8; },
     [](DraftDecision& d, const Terms& t) { CheckAboveRoll(d, t, 90, 1, 3); }},
    {[](const HeadsUpHand& h) { return h.hole1Rank == 14; },
     [](DraftDecision& d, const Terms& t) { CheckUnlessAggressive(d, t, t.gene, 1, 2); }},
    {[](const HeadsUpHand& h) { return h.hole1Rank == 13 && h.hole2Rank >= 10; },
     [](DraftDecision& d, const Terms& t) { CheckAboveRoll(d, t, 90, 1, 3); }},
    {[](const HeadsUpHand& h) { return h.hole1Rank == 13; },
     [](DraftDecision& d, const Terms& t) { CheckUnlessAggressive(d, t, t.gene, 1, 2); }},
    {[](const HeadsUpHand& h) { return h.key == 1009 || h.key == 1110 || h.key == 1211; },
     [](DraftDecision& d, const Terms& t) { CheckUnlessAggressive(d, t, 95, 1, 2); }},
    {[](const HeadsUpHand& h) { return h.hole1Rank >= 10 && h.hole2Rank >= 10; },
     [](DraftDecision& d, const Terms& t) { CheckUnlessAggressive(d, t, t.gene, 1, 2); }},
    {[](const HeadsUpHand& h) { return h.Gap() <= 1; },
     [](DraftDecision& d, const Terms& t) { CheckUnlessAggressive(d, t, t.gene - 35, 1, 2); }},
    {[](const HeadsUpHand&) { return true; },
     [](DraftDecision& d, const Terms& t) {
       // With the user, an Aggressive seat raises on rolls up to 35 and any other seat on rolls up
       // to 10. Every other roll, and every hand without the user, checks.
       if (!t.humanInHand || PercentRoll() > (t.Aggressive() ? 35 : 10)) return Check(d);
       d.Set("Raise", DrawnRaise(t, 2, 2));
       WriteNote(": Wildcard raise with any two cards (just to mix things up) (HU:2283).");
     }},
}};

// The shoves, the Dead Money play and the early checks, for every seat and personality.
bool EarlyRules(DraftDecision& d, const Terms& t) {
  const HeadsUpHand& h = t;
  // The shoves come before the user test, so they run even without the user.
  if (RunEarlyShoves(d, t, kEarlyShoves)) return true;
  if (!t.humanInHand) return false;
  // Against a loose limper the Aggressive test is tried first, so a seat that is both Aggressive
  // and Tough needs only the looser {1208, 8, 7} bar.
  if (t.handsPlayedRatio > 0.6 && t.limpRatio > 0.25) {
    if (t.Aggressive() && Clears(h, {1208, 8, 7})) {
      d.Set("Raise", DrawnRaise(t, 1, 3));
      WriteNote(": Special: Human trying to see a cheap flop and I have a quality hand (HU:1738).");
      return true;
    }
    if (t.Tough() && Clears(h, {1208, 9, 8})) {
      d.Set("Raise", DrawnRaise(t, 1, 3));
      WriteNote(": Special: Human trying to see a cheap flop and I have a quality hand (HU:1739).");
      return true;
    }
  }
  // This is skipped for Dead Money. For any other seat it holds at every personality, for hands
  // clearing {1208, 9, 8}.
  if (!t.DeadMoney() && t.handsPlayedRatio > 0.65 && t.limpRatio > 0.35 &&
      Clears(h, {1208, 9, 8})) {
    d.Set("Raise", DrawnRaise(t, 1, 3));
    WriteNote(": Special: Frequent human limper and I have a decent heads-up hand (HU:10403).");
    return true;
  }
  // Against a user who limps under 0.2, every hand is answered here: keys of 11000 and up and key
  // 1413 raise, and the rest check. This runs before the Dead Money test in VsLimpRules, so such a
  // seat never reaches its grid.
  if (t.limpRatio < 0.2) {
    if (h.key >= 11000 || h.key == 1413) {
      d.Set("Raise", DrawnRaise(t, 1, 3));
      WriteNote(
          ": Special: Frequent human raiser has limped in from button, but we have big hand. "
          "Trying to incite (HU:1782).");
    } else {
      Check(d);
      WriteNote(
          ": Special: Frequent human raiser has limped in from button, so we're checking with "
          "anything except monster to try to hit flop (HU:1783).");
    }
    return true;
  }
  return false;
}

// The two tight-user reads below share this, so both write the same note.
void AttackWithBigHand(DraftDecision& d, const Terms& t) {
  d.Set("Raise", DrawnRaise(t, 2, 2));
  WriteNote(
      ": Human plays WAY too few hands (<50%), we're attacking with a big hand on the assumption "
      "he's got something he wants to play (HU:37455).");
}

// Reads of the user, for a big blind that is not Dead Money.
bool ReadsOfTheHuman(DraftDecision& d, const Terms& t) {
  if (!t.humanInHand) return false;
  const HeadsUpHand& h = t;
  const bool twoSeats = udtEvent.lngSeatsPerTable == 2;
  // The hand test matches the open's loose-user read, but with 1209 in place of 1210 and with
  // thresholds of 0.7 and 0.4.
  if (t.handsPlayedRatio > 0.7 && t.limpRatio > 0.4 &&
      (h.key == 1009 || h.key >= 1209 || (h.hole1Rank >= 10 && h.hole2Rank >= 10))) {
    d.Set("Raise", DrawnRaise(t, 1, 3));
    WriteNote(
        ": Human plays too many hands (>75%), we're making him pay extra when we have quality "
        "starting hands, for being too loose (HU:8433).");
    return true;
  }
  // Below 0.5 only keys of 11000 and up, 1412 and 1413 attack here. Other hands go on to the next
  // block, whose test under-0.5 ratios also pass.
  if (t.handsPlayedRatio < 0.5 && twoSeats && (h.key >= 11000 || h.key == 1412 || h.key == 1413)) {
    AttackWithBigHand(d, t);
    return true;
  }
  if (t.handsPlayedRatio < 0.6 && twoSeats) {
    // This adds keys 10900 to 10999 to the attacking hands, while moderate hands clearing {1210,
    // 8, 8} check.
    if (h.key >= 10900 || h.key == 1412 || h.key == 1413) {
      AttackWithBigHand(d, t);
      return true;
    }
    if (Clears(h, {1210, 8, 8})) {
      Check(d);
      WriteNote(
          ": Opponent doesn't play too many hands so we're going slow here with moderate hands "
          "(after he limped) to see flop (HU:84211).");
      return true;
    }
  }
  // The limp-ratio test binds to the small pairs only, as the sentence is built.
  const bool smallPair = h.Pair() && h.key <= 10800 && t.limpRatio < 0.35;
  // The roll is drawn only for a qualifying hand. A roll above the gene checks, so a low gene
  // checks these hands more often.
  if ((h.Connected() || smallPair) && PercentRoll() > t.gene) {
    Check(d);
    WriteNote(
        ": Small Ball (Vorrel) ... Human is allowing us to limp with hands that could turn into "
        "monsters (ie. small pairs, midlevel 3 gapped connectors), so we're going to take a flop "
        "and try to bust him (HU:9070).");
    return true;
  }
  // Any hand raises here. This is reached when the read above failed on its hand or its roll.
  if (t.limpRatio > 0.65 && twoSeats && t.handsPlayedRatio < 0.7) {
    d.Set("Raise", DrawnRaise(t, 1, 3));
    WriteNote(
        ": Severe human limper (65%), we're turning up attack frequency to lesser hands "
        "(HU:8775).");
    return true;
  }
  if (t.limpRatio > 0.5 && Clears(h, {1208, 6, 6})) {
    d.Set("Raise", DrawnRaise(t, 1, 2));
    WriteNote(
        ": Moderate human limper (50%), we're turning up attack frequency to lesser hands "
        "(HU:2556).");
    return true;
  }
  return false;
}

DraftDecision VsLimpRules(const Terms& t) {
  DraftDecision d;
  if (EarlyRules(d, t)) return d;
  const std::string& marker = t.Seat().strBlindMarker;
  // EarlyRules has already run for every marker. From here, a seat that is not the big blind
  // checks, as does any case with allIn above zero and nothing to call.
  if (marker != "BB" || (t.allIn > 0 && t.toCall == 0)) {
    Check(d);
  } else if (t.DeadMoney()) {
    RunHandGrid(kDeadMoneyGrid, d, t);
  } else if (!ReadsOfTheHuman(d, t)) {
    // The reads run first. When they decline, the grid's catch-all row still sets a decision.
    RunHandGrid(kBigBlindGrid, d, t);
  }
  return d;
}

}  // namespace

void DecideHeadsUpPreflopVsLimp() {
  const Terms terms = ReadHeadsUpPreflopTerms(CoverStack::kAfterCall);
  // Only the big blind with nothing to call has this option; the engine never asks another.
  if (terms.Seat().strBlindMarker != "BB" || terms.toCall != 0) {
    DeveloperStop("DecideHeadsUpPreflopVsLimp",
                  "asked of a seat that is not the big blind's option");
  }
  // Unlike the open exit, no callback is passed here.
  CloseHeadsUpPreflop(VsLimpRules(terms), terms, HeadsUpPreflopExit::kVsLimp);
}

}  // namespace velmora
