/*
 * Holds the shared answers that heads-up preflop procedures give to a raise. Each play reads the
 * terms and the raise faced, then tests its own bars. When it decides, it sets the draft word and
 * amount through Decide, which also writes the play's note when one is given. Bars and notes come
 * in per-procedure structs, so one body serves several procedures. Most plays return true once
 * they have set a decision. The passes CallsMinimalRaise and ShovesOverLargeBlinds act only on a
 * draft that already reads "Fold".
 */
#include "ai/headsup/preflop_frame/facing_raise_plays.h"

#include "ai/common/computer_player_frame.h"
#include "core/event_state.h"

namespace velmora {

namespace {

using Terms = HeadsUpPreflopTerms;

// A hand is kept only when it clears both bars. A pair clears any bar; otherwise either rank
// reaching its minimum is enough. Example: with a = {12, 10}, king-nine (13, 9) clears a by its
// first rank alone.
bool Keeps(const HeadsUpHand& h, const KeptHand& keep) {
  auto clears = [&h](const KeepBar& bar) {
    return h.Pair() || h.hole1Rank >= bar.minFirst || h.hole2Rank >= bar.minSecond;
  };
  return clears(keep.a) && clears(keep.b);
}

// A null note sets the word and amount but writes no note.
void Decide(DraftDecision& d, const char* word, int64_t amount, const char* note) {
  d.Set(word, amount);
  if (note != nullptr) WriteNote(note);
}

// Returns true at the first line whose hand matches and whose limit the raise is below; tight
// picks the tight limits. A tightBelow of 0 passes Below only for a negative raise, so for tight
// users that line is skipped.
bool CallsLargeRaise(const HeadsUpHand& h, const RaiseFaced& r,
                     std::span<const LargeRaiseCall> calls, bool tight) {
  for (const LargeRaiseCall& line : calls) {
    if (line.matches(h) && r.Below(tight ? line.tightBelow : line.generalBelow)) return true;
  }
  return false;
}

// What each side of the defence raises and calls with, and when its roll may shove.
struct SaSide {
  HandBar raises;
  float raiseSpread;  // the raise is Round(Rnd x this + 2) units
  HandBar calls;
  // Consulted only when the side has a shove note and the roll came out at 10 or less.
  bool (*mayShove)(const Terms& t);
};
// This side's cover test reads the stack left after the call and counts any game, unlike the tough
// side, which uses the precomputed coversHuman.
constexpr SaSide kAggressiveSaSide{
    {1210, 11, 10},
    2,
    {1107, 7, 7},
    [](const Terms&) { return CoversTheHuman(CoverStack::kAfterCall, CoverGames::kAnyGame); },
};
// The gene is compared with 0.65 as a number: every gene of 1 or more passes.
constexpr SaSide kToughSaSide{
    {1308, 12, 11},
    1,
    {1208, 9, 8},
    [](const Terms& t) { return t.gene > 0.65 && t.coversHuman; },
};

}  // namespace

// A stack of at most 2.5 big blinds with chips in shoves any hand. Otherwise, at table 1 only, the
// first band whose limit covers the stack decides. Example: a 6 big blind stack is above 4.5, so
// the hand must clear upTo8Point5.
bool ShovesShortStackVsReraises(const Terms& t, const HandBar& upTo4Point5,
                                const HandBar& upTo8Point5) {
  const std::array<StackBand, 2> bands{{{Dec("4.5"), upTo4Point5}, {Dec("8.5"), upTo8Point5}}};
  return ShortStackShoves(t, Dec("2.5"), bands);
}

// Tries two fold rules in order. The first covers a non-Dead-Money seat facing a raise above
// tightAbove from a user who plays under 40% of hands at a two-seat table. The second covers a
// rock (gene 0, not aggressive) with the user in the hand facing more than 1.5 big blinds. Each
// folds only a hand its KeptHand does not keep. When neither fires, the draft is left as is and
// the function returns false.
bool LaysDown(DraftDecision& d, const Terms& t, const RaiseFaced& r, const LayDowns& lay) {
  if (!t.DeadMoney() && t.humanHoldsLead && r.Above(lay.tightAbove) && t.handsPlayedRatio < 0.4 &&
      udtEvent.lngSeatsPerTable == 2 && !Keeps(t, lay.tightKeeps)) {
    Decide(d, "Fold", 0, lay.tightNote);
    return true;
  }
  if (t.gene == 0 && !t.Aggressive() && t.humanInHand && r.Above(Dec("1.5")) &&
      t.handsPlayedRatio < 0.7 && !Keeps(t, lay.rockKeeps)) {
    Decide(d, "Fold", 0, lay.rockNote);
    return true;
  }
  return false;
}

bool AnswersLargeHumanRaise(DraftDecision& d, const Terms& t, const RaiseFaced& r,
                            const LargeHumanRaise& large) {
  const HeadsUpHand& h = t;
  // A Dead Money seat always decides here. Ace-queen or better shoves and pairs call. Other hands
  // call when the raise is under the limit for their key (8.1 for 1211 up, rising to 18.1 for 1408
  // up), and the rest fold.
  if (t.DeadMoney()) {
    // The code of any pair is above ace-queen's, so every pair shoves here.
    if (h.key >= 1412) {
      Decide(d, "All-in", t.stack,
             ": Special: Large opening raise by human who doesn't play many hands called for a "
             "big response with my own big hand (HU:0126)");
    } else if (h.Pair() || (h.key >= 1211 && r.Below(Dec("8.1"))) ||
               (h.key == 1311 && r.Below(Dec("10.1"))) || (h.key == 1312 && r.Below(Dec("14.1"))) ||
               (h.key >= 1408 && r.Below(Dec("18.1")))) {
      Decide(d, "Call", t.toCall,
             ": Special: Large opening raise by human who doesn't play many hands met with a "
             "call with my own big hand (HU:5828)");
    } else {
      Decide(d, "Fold", 0,
             ": Special: Large opening raise by human who doesn't play many hands called for a "
             "laydown of some good hands (HU:0116)");
    }
    return true;
  }
  // Pairs of tens or better (a pair of eights is 10800) shove over a raise above 10.1 big blinds
  // and otherwise reraise Round(Rnd x 2 + 2) units.
  if (h.key >= 11000) {
    if (r.Above(Dec("10.1"))) {
      d.Set("All-in", t.stack);
    } else {
      d.Set("Raise", UnitRaise(t, r, 2, 2));
    }
    return true;
  }
  // Marks a user who plays under half the hands at a two-seat table; it picks both the call limits
  // and the notes.
  const bool tight = t.handsPlayedRatio < 0.5 && udtEvent.lngSeatsPerTable == 2;
  if (CallsLargeRaise(h, r, large.calls, tight)) {
    Decide(d, "Call", t.toCall,
           tight ? ": Special: Large opening raise by human who doesn't play many hands met with "
                   "a call with my own big hand (HU:56009)"
                 : ": Special: Large opening raise by human met with a call with my own big hand "
                   "(HU:52119)");
    return true;
  }
  // Only eights and nines reach this test, since higher pairs returned above. The procedure's
  // handler, when it has one, decides, and its result is returned as it stands.
  if (h.key >= 10800 && large.eightsOrNinesNotCalled != nullptr) {
    return large.eightsOrNinesNotCalled(d, t, r);
  }
  // Every other hand folds, so only the eights-or-nines handler can make this play return false.
  Decide(d, "Fold", 0,
         tight ? ": Special: Large opening raise by human who doesn't play many hands called for "
                 "a laydown, possibly of some good hands (HU:9796)"
               : large.generalFoldNote);
  return true;
}

// Always sets a decision. A seat that is not Dead Money takes the first branch, and Dead Money the
// second.
void AnswersLargeOtherRaise(DraftDecision& d, const Terms& t, const RaiseFaced& r,
                            const LargeOtherRaise& large) {
  const HeadsUpHand& h = t;
  if (!t.DeadMoney()) {
    // Queen-jack, king-queen, or ace-ten and better, which includes every pair.
    if (h.key == 1211 || h.key == 1312 || h.key >= 1410) {
      // gene / 10 >= roll: a gene of 100 raises on rolls 1 to 10.
      if (t.gene >= 10 * PercentRoll()) {
        Decide(d, "Raise", UnitRaise(t, r, 1, large.pushUnitsAbove), large.pushNote);
      } else {
        Decide(d, "Call", t.toCall,
               ": Special: Large opening raise by human, but we've chosen to play it slowly to "
               "disguise our hand (HU:7909)");
      }
    } else {
      Decide(d, "Fold", 0,
             ": Special: Large opening raise by human, and there's no point in contesting it "
             "without a premium hand--let him fire away (HU:2346)");
    }
    return;
  }
  const char* const push =
      ": Special: Large opening raise by human, we're pushing with big hand (HU:2562)";
  // Dead Money pushes ace-queen or better only with a gene above 50. deadMoneyShoves chooses
  // between the full shove and a raise of Round(Rnd + 1) units.
  if (t.gene > 50 && h.key >= 1412) {
    if (large.deadMoneyShoves) {
      Decide(d, "All-in", t.stack, push);
    } else {
      Decide(d, "Raise", UnitRaise(t, r, 1, 1), push);
    }
  } else if (h.key > 1308 || (h.hole1Rank >= 10 && h.hole2Rank >= 10)) {
    // Reached for keys above king-eight, which include every pair and every ace, or for two cards
    // of ten or higher.
    Decide(d, "Call", t.toCall,
           ": Special: Large opening raise by human, but we're passively calling with nice hand "
           "(HU:7198)");
  } else {
    Decide(d, "Fold", 0,
           ": Special: Large opening raise by human, even DM will shy away from this one without "
           "something to build on (HU:2136)");
  }
}

bool DefendsAgainstOverlyAggressiveUser(DraftDecision& d, const Terms& t, const RaiseFaced& r,
                                        const SaDefence& sa) {
  const std::string& marker = t.Seat().strBlindMarker;
  if (!t.profilingOn || t.handsDealt <= 25 || t.DeadMoney() || !t.humanHoldsLead ||
      (sa.bigBlindOnly && marker != "BB") || r.Above(Dec("5.6")) || t.handsPlayedRatio <= 0.7 ||
      t.limpRatio >= 0.2 || !(t.Aggressive() || t.Tough())) {
    return false;
  }
  // One personality string selects both the bars and the notes, so at most one of the two sides
  // can apply.
  const SaSide& side = t.Aggressive() ? kAggressiveSaSide : kToughSaSide;
  const SaNotes& notes = t.Aggressive() ? sa.aggressive : sa.tough;
  // The roll is drawn only when the side has a shove note. A roll of 10 or less shoves only if
  // mayShove agrees; otherwise the better hands reraise Round(Rnd x spread + 2) units.
  if (Clears(t, side.raises)) {
    if (notes.shove != nullptr && PercentRoll() <= 10 && side.mayShove(t)) {
      Decide(d, "All-in", t.stack, notes.shove);
    } else {
      Decide(d, "Raise", UnitRaise(t, r, side.raiseSpread, 2), notes.raise);
    }
    return true;
  }
  // A hand below both bars leaves the draft untouched and returns false so that later rules run.
  if (!Clears(t, side.calls)) return false;
  Decide(d, "Call", t.toCall, notes.call);
  return true;
}

// Only turns an existing Fold into a call. It needs the user in the hand, at least 18 big blinds,
// a raise of at most atMost and a hand clearing either bar.
void CallsMinimalRaise(DraftDecision& d, const Terms& t, const RaiseFaced& r,
                       const MinimalRaiseCall& call) {
  if (d.word != "Fold" || !t.humanInHand || t.stackBigBlinds < 18 ||
      (call.seldomLimper && t.limpRatio >= 0.2) || r.Above(call.atMost) ||
      !(Clears(t, call.hands[0]) || Clears(t, call.hands[1]))) {
    return;
  }
  Decide(d, "Call", t.toCall, call.note);
}

// Calls a user's all-in only when more than 14 big blinds are to call and over 60% of his preflop
// all-ins were below king-queen.
bool CallsWeakAllInUser(DraftDecision& d, const Terms& t, const RaiseFaced& r,
                        bool (*calls)(const HeadsUpHand& h)) {
  if (t.DeadMoney() || !t.humanHoldsLead || !udtHand.booHumanAllIn ||
      t.toCall <= 14LL * t.bigBlind || r.weakAllInRatio <= 0.6 || !calls(t)) {
    return false;
  }
  Decide(d, "Call", t.toCall,
         ": Idiot Defense: Human is going all-in with less than KQ (on raises larger than 14bb) "
         "more than 60% of time(HU:1291).");
  return true;
}

// At table 1, a stack of 12 big blinds or fewer shoves the hands the caller's test accepts, once
// the hand total is at least twice the stack. Example: a 10 big blind stack with 20 big blinds'
// worth already in qualifies.
bool ShovesPotCommitted(DraftDecision& d, const Terms& t, bool (*shoves)(const HeadsUpHand& h),
                        const char* note) {
  // Chips in the hand at least twice the chips behind.
  if (!t.table1 || t.stackBigBlinds > 12 || t.handTotal < 2LL * t.stack || !shoves(t)) {
    return false;
  }
  Decide(d, "All-in", t.stack, note);
  return true;
}

// Faces a user's raise above 15.1 big blinds. The shoving range narrows as the stack grows:
// king-queen or ace-eight up at 6 big blinds or fewer, ace-jack up to 10, and eights or better
// plus ace-queen and ace-king up to 14; deeper stacks never shove. Dead Money shoves only up to 10
// big blinds with king-queen or ace-five up.
bool ShovesOverVeryLargeHumanReraise(DraftDecision& d, const Terms& t, const RaiseFaced& r) {
  if (!t.humanHoldsLead || !r.Above(Dec("15.1"))) return false;
  const HeadsUpHand& h = t;
  const int32_t bb = t.stackBigBlinds;
  bool shoves = false;
  if (t.DeadMoney()) {
    shoves = bb <= 10 && (h.key == 1312 || h.key >= 1405);
  } else if (bb <= 6) {
    shoves = h.key == 1312 || h.key >= 1408;
  } else if (bb <= 10) {
    shoves = h.key >= 1411;
  } else if (bb <= 14) {
    shoves = h.key >= 10800 || h.key == 1412 || h.key == 1413;
  }
  if (shoves) d.Set("All-in", t.stack);
  return shoves;
}

// Applies once the blind level reaches minLevel, and at table 1 when tableOneOnly. Ace-queen or
// better, which includes every pair, shoves at any stack; king-jack to ace-jack shove only up to
// maxStackBigBlinds.
void ShovesOverLargeBlinds(DraftDecision& d, const Terms& t, const BlindsTooLarge& blinds) {
  const HeadsUpHand& h = t;
  if (d.word != "Fold" || (blinds.tableOneOnly && !t.table1) || t.blindLevel < blinds.minLevel ||
      !(h.key >= 1412 || (h.key >= 1311 && t.stackBigBlinds <= blinds.maxStackBigBlinds))) {
    return;
  }
  Decide(d, "All-in", t.stack, blinds.note);
}

}  // namespace velmora
