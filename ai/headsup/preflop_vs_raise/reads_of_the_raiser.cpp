// The reads in the answer to a raise: pressure on a short user, the defences against an
// overly aggressive user and against weak all-ins, and the reads of how the user plays.
#include <array>

#include "ai/common/computer_player_frame.h"
#include "ai/headsup/preflop_frame/preflop_plays.h"
#include "ai/headsup/preflop_vs_raise/vs_raise_rules.h"
#include "core/game_state.h"

namespace velmora {

namespace {

using Terms = HeadsUpPreflopTerms;

constexpr std::array<ShareBand, 3> kPressureShoves{{
    {0.1, {1208, 8, 8}},
    {0.2, {1210, 9, 9}},
    {0.3, {1308, 11, 10}},
}};

void Call(DraftDecision& d, const Terms& t, const char* note) {
  d.Set("Call", t.toCall);
  WriteNote(note);
}

void Raise(DraftDecision& d, const Terms& t, const RaiseFaced& r, const char* note) {
  d.Set("Raise", UnitRaise(t, r, 1, 2));
  WriteNote(note);
}

void Fold(DraftDecision& d, const char* note) {
  d.Set("Fold", 0);
  WriteNote(note);
}

// The "SA defence": a user who plays most hands and seldom limps, raising the big blind.
bool OverlyAggressiveDefence(DraftDecision& d, const Terms& t, const RaiseFaced& r) {
  const std::string& marker =
      udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat)).strBlindMarker;
  if (booDeactivateHumanProfiling || udtEvent.lngHandsDealt <= 25 || t.DeadMoney() ||
      !r.humanRaised || marker != "BB" || r.Above(Dec("5.6")) || t.handsPlayedRatio <= 0.7 ||
      t.limpRatio >= 0.2) {
    return false;
  }
  const char* const call =
      ": Special: Human SA DEFENSE-Making call to overly aggressive Human (HU:5315)";
  const HeadsUpHand& h = t.hand;
  if (t.Aggressive()) {
    if (Clears(h, {1210, 11, 10})) {
      d.Set("Raise", UnitRaise(t, r, 2, 2));
      WriteNote(": Special: Human SA DEFENSE-Reraising overly aggressive Human (HU:5314)");
      return true;
    }
    if (Clears(h, {1107, 7, 7})) {
      Call(d, t, call);
      return true;
    }
    return false;
  }
  if (!t.Tough()) return false;
  if (Clears(h, {1308, 12, 11})) {
    // The gene is compared with 0.65 as a number: every gene of 1 or more passes.
    if (PercentRoll() <= 10 && t.gene > 0.65 && t.coversHuman) {
      d.Set("All-in", t.stack);
      WriteNote(": Special: Human SA DEFENSE-Overly aggressive Human (HU:5313)");
    } else {
      Raise(d, t, r, ": Special: Human SA DEFENSE-Overly aggressive Human (HU:5314)");
    }
    return true;
  }
  if (Clears(h, {1208, 9, 8})) {
    Call(d, t, call);
    return true;
  }
  return false;
}

bool QualityHand(const HeadsUpHand& h) {
  return h.key == 1009 || h.key >= 1310 || (h.first >= 10 && h.second >= 10);
}

bool AceQueenOrKing(const HeadsUpHand& h) {
  return h.key == 1412 || h.key == 1413;
}

// The user's habits against a raise of at most 4.1 big blinds.
bool HabitsOfTheUser(DraftDecision& d, const Terms& t, const RaiseFaced& r) {
  if (!t.humanInHand) return false;
  const HeadsUpHand& h = t.hand;
  const bool twoSeats = udtEvent.lngSeatsPerTable == 2;
  if (t.handsPlayedRatio > 0.7 && t.limpRatio < 0.2 &&
      (h.key == 1009 || h.key >= 1210 || (h.first >= 10 && h.second >= 10))) {
    Raise(d, t, r,
          ": Human trying to run over table, we're playing larger pots with our big "
          "hands(HU:8570).");
    return true;
  }
  if (t.limpRatio > 0.65 && twoSeats && t.handsPlayedRatio < 0.55) {
    if (h.key >= 11000 || h.key == 1413) {
      Raise(d, t, r,
            ": Human is a severe limper and is suddenly raising, but we have a premium hand to get "
            "involved with (HU:2331).");
    } else if (QualityHand(h)) {
      Call(d, t,
           ": Human is a severe limper and is suddenly raising, but we have a quality hand to see "
           "a flop (HU:1210).");
    } else {
      Fold(d,
           ": Human is a severe limper and is suddenly raising, I'm getting away from mediocre "
           "hand (HU:0429).");
    }
    return true;
  }
  if (t.handsPlayedRatio < 0.5 && twoSeats) {
    if ((h.key >= 11200 || AceQueenOrKing(h)) && PercentRoll() <= 15) {
      Call(d, t,
           ": Human plays WAY too few hands (<50%), we're occasionally calling to trap with big "
           "hands, but not too often since he's claiming he has something (HU:8192).");
    } else if (h.key >= 10800 || AceQueenOrKing(h)) {
      Raise(d, t, r,
            ": Human is very tight, but we have a premium hand to get involved with (HU:2041).");
    } else if (QualityHand(h)) {
      Call(d, t, ": Human is very tight, but we have a quality hand to see a flop(HU:9284).");
    } else {
      Fold(d, ": Human is very tight, I'm tightening up too with mediocre hand(HU:0764).");
    }
    return true;
  }
  if (t.handsPlayedRatio < 0.6 && twoSeats) {
    if ((h.key >= 11200 || AceQueenOrKing(h)) && PercentRoll() <= 20) {
      Call(d, t,
           ": Human plays WAY too few hands (<60%), we're occasionally calling to trap with big "
           "hands, but not too often since he's claiming he has something (HU:8221).");
    } else if (h.key >= 10800 || h.key == 1312 || h.key == 1411 || AceQueenOrKing(h)) {
      Raise(d, t, r,
            ": Human is very tight, but we have a premium hand to get involved with (HU:2841).");
    } else if (Clears(h, {1308, 10, 9})) {
      Call(d, t, ": Human is pretty tight, but we have a quality hand to see a flop (HU:9294).");
    } else {
      Fold(d, ": Human is very tight, I'm tightening up too with mediocre hand (HU:1164).");
    }
    return true;
  }
  if (t.limpRatio < 0.35 && r.AtMost(Dec("1.6")) && t.stackBigBlinds >= 28 &&
      ((h.suited && h.Gap() <= 4) || (h.Pair() && h.key <= 10600))) {
    Call(d, t,
         ": Small Ball (Vorrel) ... Human is making a minimal raise, allowing us to gamble a "
         "little with undeveloped hands that could turn into monsters (ie. midlevel 3 gapped "
         "connectors) (HU:8088).");
    return true;
  }
  return false;
}

}  // namespace

bool ReadsOfTheRaiser(DraftDecision& d, const Terms& t, const RaiseFaced& r) {
  if (PressuresShortHuman(t, 12, kPressureShoves)) {
    d.Set("All-in", t.stack);
    WriteNote(kPressureNote);
    return true;
  }
  if (OverlyAggressiveDefence(d, t, r)) return true;
  if (!t.DeadMoney() && r.humanRaised && udtHand.booHumanAllIn &&
      t.toCall > 14LL * udtEvent.lngBigBlind && r.weakAllInRatio > 0.6 && t.hand.key >= 1311) {
    Call(d, t,
         ": Idiot Defense: Human is going all-in with less than KQ (on raises larger than 14bb) "
         "more than 60% of time(HU:1291).");
    return true;
  }
  if (t.DeadMoney()) {
    DeadMoneyGrid(d, t, r);
    return true;
  }
  if (r.Above(Dec("4.1"))) {
    LargeRaiseRemainder(d, t, r);
    return true;
  }
  if (r.raiserAllIn) {
    d.Set("Call", t.toCall);
    return true;
  }
  return HabitsOfTheUser(d, t, r);
}

}  // namespace velmora
