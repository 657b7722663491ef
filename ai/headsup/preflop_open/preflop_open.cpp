// The button's first action in a heads-up hand: raise, limp, fold or move all-in.
#include <array>

#include "ai/common/computer_player_frame.h"
#include "ai/headsup/preflop_decisions.h"
#include "ai/headsup/preflop_frame/preflop_exit.h"
#include "ai/headsup/preflop_frame/preflop_plays.h"
#include "core/event_state.h"

namespace velmora {

namespace {

using Terms = HeadsUpPreflopTerms;

// The early shoves. The redzone takes a king or better, or ten-eight and better.
constexpr EarlyShoves kEarlyShoves{
    Dec("3"),
    {{{Dec("4"), {1007, 7, 7}}, {Dec("8"), {1205, 8, 8}}, {Dec("12"), {1305, 10, 9}}}},
    {{{0.1, {1107, 7, 7}}, {0.2, {1208, 8, 8}}, {0.3, {1305, 10, 9}}}},
    5,
    {{{13, 2}, {10, 8}}},
    ": Tessaly Redzone Defense with any acceptable hand (HU:62518).",
};

// True only for an Aggressive seat with the user in the hand. A roll of 90 or less passes at once,
// and only a higher roll falls back to the {1210, 10, 9} bar, so Clears is asked only about rolls
// above 90.
bool AggressiveInPosition(const Terms& t) {
  if (!t.Aggressive() || !t.humanInHand) return false;
  return PercentRoll() <= 90 || Clears(t, {1210, 10, 9});
}

// Every limp or call in this file puts in exactly t.toCall.
void Call(DraftDecision& d, const Terms& t) {
  d.Set("Call", t.toCall);
}

// The Dead Money small blind: it never folds a suited hand or two cards of five or more.
constexpr std::array<HandGridRow, 7> kDeadMoneyGrid{{
    {[](const HeadsUpHand& h) { return h.Pair() || h.key >= 1312; },
     [](DraftDecision& d, const Terms& t) {
       // Pairs and keys of 1312 or more: a roll of 90 or less raises with the (2, 2) draw, and a
       // higher roll limps.
       PercentRoll() <= 90 ? d.Set("Raise", DrawnRaise(t, 2, 2)) : Call(d, t);
     }},
    {[](const HeadsUpHand& h) { return h.key >= 1211; },
     [](DraftDecision& d, const Terms& t) {
       // The gene is the raise limit here, so a seat with gene 70 raises on rolls up to 70 and
       // limps on the rest.
       PercentRoll() <= t.gene ? d.Set("Raise", DrawnRaise(t, 1, 2)) : Call(d, t);
     }},
    {[](const HeadsUpHand& h) { return h.hole1Rank >= 10 && h.hole2Rank >= 10; },
     [](DraftDecision& d, const Terms& t) {
       PercentRoll() <= t.gene ? d.Set("Raise", DrawnRaise(t, 2, 1)) : Call(d, t);
     }},
    {[](const HeadsUpHand& h) { return h.suited; }, Call},
    {[](const HeadsUpHand& h) { return h.hole1Rank >= 5 && h.hole2Rank >= 5; }, Call},
    {[](const HeadsUpHand& h) { return h.RankSum() >= 12; }, Call},
    {[](const HeadsUpHand&) { return true; },
     [](DraftDecision& d, const Terms& t) {
       // In this catch-all row the gene is the limit for calling, not for raising, so a low gene
       // folds more of the hands the rows above did not take.
       PercentRoll() <= t.gene ? Call(d, t) : d.Set("Fold", 0);
     }},
}};

// The button grid; its last line lets the rules after it run when the roll fails.
constexpr std::array<HandGridRow, 9> kButtonGrid{{
    {[](const HeadsUpHand& h) { return h.key >= 10800; },
     [](DraftDecision& d, const Terms& t) {
       // The roll is drawn even for an Aggressive seat, whose test below goes straight to the
       // raise without reading it.
       const int32_t roll = PercentRoll();
       // A non-Aggressive seat limps when the roll beats 90 - 2 * hole1Rank, so a higher first
       // card limps more often: rank 14 gives 62 and rank 8 gives 74.
       !t.Aggressive() && roll > 90 - 2 * t.hole1Rank ? Call(d, t)
                                                      : d.Set("Raise", DrawnRaise(t, 1, 3));
     }},
    {[](const HeadsUpHand& h) { return h.Pair(); },
     [](DraftDecision& d, const Terms& t) { d.Set("Raise", DrawnRaise(t, 2, 2)); }},
    {[](const HeadsUpHand& h) { return h.hole1Rank == 14; },
     [](DraftDecision& d, const Terms& t) {
       // The limp limit grows with the kicker: ace-two calls above 82, and ace-king calls only
       // above 93.
       PercentRoll() > t.hole2Rank + 80 ? Call(d, t) : d.Set("Raise", DrawnRaise(t, 2, 2));
     }},
    {[](const HeadsUpHand& h) { return h.hole1Rank == 13; },
     [](DraftDecision& d, const Terms& t) {
       // A second card of ten or more always raises. Below that, the raise limit is 2 * hole2Rank
       // + 65, which gives 75 for king-five and 83 for king-nine.
       PercentRoll() <= 2 * t.hole2Rank + 65 || t.hole2Rank >= 10
           ? d.Set("Raise", DrawnRaise(t, 1, 2))
           : Call(d, t);
     }},
    {[](const HeadsUpHand& h) { return h.hole1Rank >= 10 && h.hole2Rank >= 8; },
     [](DraftDecision& d, const Terms& t) {
       t.Aggressive() || PercentRoll() <= 95 ? d.Set("Raise", DrawnRaise(t, 1, 2)) : Call(d, t);
     }},
    {[](const HeadsUpHand& h) { return h.RankSum() >= 18; },
     [](DraftDecision& d, const Terms& t) { d.Set("Raise", DrawnRaise(t, 1, 2)); }},
    {[](const HeadsUpHand& h) { return h.Gap() <= 4 && h.suited; },
     [](DraftDecision& d, const Terms& t) { d.Set("Raise", FixedRaise(t, 2)); }},
    {[](const HeadsUpHand& h) { return h.Gap() <= 3; },
     [](DraftDecision& d, const Terms& t) { d.Set("Raise", FixedRaise(t, 2)); }},
    {[](const HeadsUpHand& h) { return h.suited; },
     [](DraftDecision& d, const Terms& t) {
       // With no else branch, a failed roll leaves d unset with its word empty, and
       // SmallBlindRules tests exactly that before it calls AfterTheGrid.
       if (PercentRoll() <= t.gene) d.Set("Raise", FixedRaise(t, 2));
     }},
}};

// A big hand against a tight user: a roll above the limit limps with the note, any other raises.
void TrapOrRaise(DraftDecision& d, const Terms& t, int32_t limit, const char* note) {
  // A lower limit traps more often: with 15, every roll above 15 limps, and with 25, only rolls
  // above 25 do. The under-50% read therefore traps more than the under-60% one.
  if (PercentRoll() > limit) {
    Call(d, t);
    WriteNote(note);
  } else {
    d.Set("Raise", DrawnRaise(t, 2, 2));
  }
}

// Reads of how loosely and how passively the user plays.
bool ReadsOfTheHuman(DraftDecision& d, const Terms& t) {
  if (!t.humanInHand) return false;
  const HeadsUpHand& h = t;
  const bool twoSeats = udtEvent.lngSeatsPerTable == 2;
  // These are the hands the tight-user reads trap with instead of raising: keys of 10800 and up,
  // plus keys 1412 and 1413.
  const bool trapHand = h.key >= 10800 || h.key == 1412 || h.key == 1413;
  if (t.handsPlayedRatio > 0.8 && t.limpRatio > 0.4 &&
      (h.key == 1009 || h.key >= 1210 || (h.hole1Rank >= 10 && h.hole2Rank >= 10))) {
    d.Set("Raise", DrawnRaise(t, 1, 3));
    WriteNote(
        ": Human plays too many hands (>80%), we're making him pay extra wehn we have quality "
        "starting hands, for being too loose (HU:8211).");
    return true;
  }
  // Below 0.5 at two seats, every hand decides here by raise or trap, so neither the later reads
  // nor the grid runs.
  if (t.handsPlayedRatio < 0.5 && twoSeats) {
    if (!trapHand) {
      d.Set("Raise", DrawnRaise(t, 1, 3));
      WriteNote(
          ": Human plays WAY too few hands (<50%), we're attacking with any moderate hand "
          "(HU:8458).");
    } else {
      TrapOrRaise(d, t, 15,
                  ": Human plays WAY too few hands (<50%), we're calling to trap with big hands "
                  "(HU:84157).");
    }
    return true;
  }
  // At two seats this is reached only from 0.5 up to below 0.6. A hand that is not a trap hand and
  // does not clear {1208, 6, 6} falls through to the limp reads.
  if (t.handsPlayedRatio < 0.6 && twoSeats) {
    if (trapHand) {
      TrapOrRaise(d, t, 25,
                  ": Human plays WAY too few hands (<60%), we're calling to trap with big hands "
                  "(HU:84527).");
      return true;
    }
    if (Clears(h, {1208, 6, 6})) {
      d.Set("Raise", DrawnRaise(t, 2, 2));
      WriteNote(
          ": Human plays too few hands (<60%), we're turning up attack frequency with lesser "
          "hands (HU:8007).");
      return true;
    }
  }
  // The roll is drawn only for connected hands or pairs of key 10700 or less. A roll above the
  // gene limps, so a high gene limps these less often.
  if (t.limpRatio > 0.5 && (h.Connected() || (h.Pair() && h.key <= 10700)) &&
      PercentRoll() > t.gene) {
    Call(d, t);
    WriteNote(
        ": Small Ball (Vorrel) ... Human is passive, allowing us to limp with undeveloped hands "
        "that could turn into monsters (ie. midlevel 3 gapped connectors) (HU:0908).");
    return true;
  }
  // Any hand raises here. This is reached when the limp read above failed on its hand or its roll.
  if (t.limpRatio > 0.65 && twoSeats && t.handsPlayedRatio < 0.7) {
    d.Set("Raise", DrawnRaise(t, 2, 2));
    WriteNote(
        ": Severe human limper (65%), we're turning up attack frequency to lesser hands "
        "(HU:8255).");
    return true;
  }
  if (t.limpRatio > 0.5 && Clears(h, {1208, 6, 6})) {
    d.Set("Raise", DrawnRaise(t, 1, 2));
    WriteNote(
        ": Moderate human limper (50%), we're turning up attack frequency to lesser hands "
        "(HU:8256).");
    return true;
  }
  return false;
}

// The late reads, after the button grid let the hand through.
void AfterTheGrid(DraftDecision& d, const Terms& t) {
  // AfterTheGrid runs only when the grid left d empty. A user who limps above 0.5, against a stack
  // of 40 big blinds or more, gets the fixed raise.
  if (t.limpRatio > 0.5 && t.humanInHand && t.stackBigBlinds >= 40) {
    d.Set("Raise", FixedRaise(t, 2));
    WriteNote(": Raising from button with big stack, and an avid human limper (HU:10786).");
    return;
  }
  // An Aggressive seat raises without a roll. Any other seat raises when four times the roll is at
  // most the gene, so gene 40 raises on rolls up to 10.
  if (t.humanInHand && (t.Aggressive() || PercentRoll() * 4 <= t.gene)) {
    d.Set("Raise", DrawnRaise(t, 2, 2));
    WriteNote(": Wildcard raise from button purely according to Aggro gene (HU:10906).");
    // A separate roll of 20 or less adds one or two big blinds on top of the amount d.Set just
    // recorded.
    if (PercentRoll() <= 20) d.amount += RollOneTo(2) * t.bigBlind;
    return;
  }
  d.Set("Fold", 0);
}

void SmallBlindRules(DraftDecision& d, const Terms& t) {
  // A Dead Money seat uses only its own grid, whose last row takes every hand, so it gets no reads
  // of the user and no AfterTheGrid.
  if (t.DeadMoney()) {
    RunHandGrid(kDeadMoneyGrid, d, t);
    return;
  }
  if (ReadsOfTheHuman(d, t)) return;
  RunHandGrid(kButtonGrid, d, t);
  if (d.word.empty()) AfterTheGrid(d, t);
}

// The limp trap: against a user who limps most pots, a deep seat limps what it would have folded.
void LimpAgainstPassiveHuman(DraftDecision& d, const Terms& t) {
  // All of these tests must pass, or d is left as it came. The function is passed to
  // CloseHeadsUpPreflop, not called from OpenRules.
  if (!t.humanInHand || t.DeadMoney() || t.stackBigBlinds < 20 || t.limpRatio <= 0.65 ||
      !Clears(t, {1008, 5, 5})) {
    return;
  }
  Call(d, t);
  WriteNote(
      ": Special: On Button, facing a passive human, can limp with hands that might normally "
      "have been folded for just half a bet (HU:56188).");
}

DraftDecision OpenRules(const Terms& t) {
  DraftDecision d;
  // The shoves and the Aggressive in-position raise come before the blind marker is looked at, so
  // they hold for any seat.
  if (RunEarlyShoves(d, t, kEarlyShoves)) return d;
  if (AggressiveInPosition(t)) {
    d.Set("Raise", DrawnRaise(t, 2, 2));
    WriteNote(
        ": SPECIAL: Aggro player in position, nearly always raising, then often stabbing to "
        "follow through (HU:23845).");
    return d;
  }
  const std::string& marker = t.Seat().strBlindMarker;
  if (marker == "BB") {
    // The big blind checks when there is nothing to call and folds anything to call; a seat that
    // is neither blind folds.
    d.Set(t.toCall == 0 ? "Check" : "Fold", 0);
  } else if (marker != "SB") {
    d.Set("Fold", 0);
  } else {
    SmallBlindRules(d, t);
  }
  return d;
}

}  // namespace

void DecideHeadsUpPreflopOpen() {
  const Terms terms = ReadHeadsUpPreflopTerms(CoverStack::kWholeStack);
  // Only the open exit is given LimpAgainstPassiveHuman as its last argument.
  CloseHeadsUpPreflop(OpenRules(terms), terms, HeadsUpPreflopExit::kOpen, LimpAgainstPassiveHuman);
}

}  // namespace velmora
