// The plays against the user after the seat's limp was raised (an occasional reraise with any
// hand, pressure on a short user, the defences against an overly aggressive user and against
// weak all-ins), the calls of small raises, and the reads of the user's habits by the band of
// the raise.
#include <array>

#include "ai/common/computer_player_frame.h"
#include "ai/headsup/preflop_frame/answer_lists.h"
#include "ai/headsup/preflop_frame/facing_raise_plays.h"
#include "ai/headsup/preflop_vs_raise_after_limp/after_limp_rules.h"

namespace velmora {

namespace {

using Terms = HeadsUpPreflopTerms;

// Both note lists are filled in full, and the flag is false where the before-limp defence passes
// true.
constexpr SaDefence kSaDefence{
    false,
    {": Special: Human SA DEFENSE-Overly aggressive Human (HU:8313)",
     ": Special: Human SA DEFENSE-Overly aggressive Human (HU:8314)",
     ": Special: Human SA DEFENSE-Making call to overly aggressive Human (HU:8315)"},
    {": Special: Human SA DEFENSE-Overly aggressive Human (HU:9313)",
     ": Special: Human SA DEFENSE-Overly aggressive Human (HU:9314)",
     ": Special: Human SA DEFENSE-Making call to overly aggressive Human (HU:9315)"},
};

// Every raise in this file draws with a 1 and b 2 through UnitRaise.
constexpr ListRaises kRaises{
    [](const Terms& t, const RaiseFaced& r) { return UnitRaise(t, r, 1, 2); },
    [](const Terms& t, const RaiseFaced& r) { return UnitRaise(t, r, 1, 2); },
};

// A tough seat now and then reraises the user with any two cards.
bool QuindlePlay(DraftDecision& d, const Terms& t, const RaiseFaced& r) {
  // All of these must hold: a tough seat with profiling on, more than 25 hands dealt, the user
  // leading, gene under 50, at least 20 big blinds and a raise below 4.1 big blinds. RollOneTo(8)
  // comes last, so the roll is drawn only then and reraises one time in eight.
  if (!t.Tough() || !t.profilingOn || t.handsDealt <= 25 || !t.humanHoldsLead || t.gene >= 50 ||
      t.stackBigBlinds < 20 || !r.Below(Dec("4.1")) || RollOneTo(8) != 1) {
    return false;
  }
  d.Set("Raise", UnitRaise(t, r, 1, 2));
  WriteNote(
      ": SPECIAL: Quindle Play (HU): Tight/Tough player reraising human on occasion with any hand "
      "after human raised us after we limped (HU:7231).");
  return true;
}

bool CallsSmallRaise(const Terms& t, const RaiseFaced& r) {
  const HeadsUpHand& h = t;
  // A pair with key up to 10700 calls up to 1.6 big blinds; other hands need a raise of at most
  // 1.4 with a first card of 13 or more, or a first card of 10 or more and a second of at least 5.
  // Ranks 11 and 4 facing 1.3 big blinds do not qualify.
  return (h.Pair() && h.key <= 10700 && r.AtMost(Dec("1.6"))) ||
         (r.AtMost(Dec("1.4")) && h.hole1Rank >= 13) ||
         (r.AtMost(Dec("1.4")) && h.hole1Rank >= 10 && h.hole2Rank >= 5);
}

bool PremiumPairOrAceKing(const HeadsUpHand& h) {
  return h.key >= 11000 || h.key == 1413;
}
bool QueensOrAceQueen(const HeadsUpHand& h) {
  return h.key >= 11200 || h.key == 1412 || h.key == 1413;
}
bool EightsOrAceQueen(const HeadsUpHand& h) {
  return h.key >= 10800 || h.key == 1412 || h.key == 1413;
}
// The same test as QualityHand before the limp, used by the small band; the larger band's test
// goes through Clears.
bool SmallBandQuality(const HeadsUpHand& h) {
  return h.key == 1009 || h.key >= 1310 || (h.hole1Rank >= 10 && h.hole2Rank >= 10);
}
bool LargerBandQuality(const HeadsUpHand& h) {
  return Clears(h, {1311, 10, 10});
}

// The reads of the user in one band of the raise.
struct BandReads {
  // Passed to Answers when the user runs over the table: Raise in the small band, Call in the
  // larger.
  Answer runOverAnswer;
  const char* runOverNote;
  // Taken for a severe limper who suddenly raises, ahead of both tight reads.
  UserRead severeLimper;
  // Taken for a user playing under 40% and under 50% of hands; the first that matches wins.
  UserRead under40;
  UserRead under50;
  // Lets the small-ball call run; only the small band sets it.
  bool smallBall;
};

// Notes shared by the very tight reads of both bands.
const char* const kVeryFewTrap =
    ": Human plays WAY too few hands (<40%), we're occasionally calling to trap with big hands, "
    "but not too often since he's claiming he has something (HU:819b).";
const char* const kFewTrap =
    ": Human plays WAY too few hands (<50%), we're occasionally calling to trap with big hands, "
    "but not too often since he's claiming he has something (HU:8221b).";
const char* const kVeryTightPremium =
    ": Human is very tight, but we have a premium hand to get involved with (HU:2041b).";
const char* const kVeryTightQuality =
    ": Human is very tight, but we have a quality hand to see a flop(HU:9284b).";
const char* const kVeryTightFold =
    ": Human is very tight, I'm tightening up too with mediocre hand(HU:0764b).";

// Raises of at most 2.6 big blinds: the tight reads here carry trap tests, and the small-ball call
// is on.
constexpr BandReads kSmallBandReads{
    Answer::kRaise,
    ": Human trying to run over table, we're playing larger pots with our big hands(HU:8570b).",
    {nullptr, 0, nullptr, PremiumPairOrAceKing, Answer::kReadRaise,
     ": Human is a severe limper and is suddenly raising, but we have a premium hand to get "
     "involved with (HU:2331b).",
     SmallBandQuality,
     ": Human is a severe limper and is suddenly raising, but we have a quality hand to see a "
     "flop (HU:1210b).",
     ": Human is a severe limper and is suddenly raising, I'm getting away from mediocre hand "
     "(HU:0429b)."},
    {QueensOrAceQueen, 15, kVeryFewTrap, EightsOrAceQueen, Answer::kReadRaise, kVeryTightPremium,
     SmallBandQuality, kVeryTightQuality, kVeryTightFold},
    {QueensOrAceQueen, 20, kFewTrap,
     [](const HeadsUpHand& h) {
       return h.key >= 10800 || h.key == 1312 || h.key == 1411 || h.key == 1412 || h.key == 1413;
     },
     Answer::kReadRaise,
     ": Human is very tight, but we have a premium hand to get involved with (HU:2841b).",
     [](const HeadsUpHand& h) {
       return Clears(h, {1307, 10, 8});
     },
     ": Human is very tight, but we have a quality hand to see a flop (HU:9294b).",
     ": Human is very tight, I'm tightening up too with mediocre hand (HU:1164b)."},
    true,
};

// Raises above 2.6 big blinds: the run-over answer calls, none of the three reads carries a trap
// test, number or note, and small ball is off.
constexpr BandReads kLargerBandReads{
    Answer::kCall,
    ": Human trying to run over table, we're playing larger pots with our decent hands(HU:8570c).",
    {nullptr, 0, nullptr, PremiumPairOrAceKing, Answer::kReadRaise,
     ": Human is a severe limper and is suddenly raising, but we have a premium hand to get "
     "involved with (HU:2331c).",
     LargerBandQuality,
     ": Human is a severe limper and is suddenly raising, but we have a quality hand to see a "
     "flop (HU:1210c).",
     ": Human is a severe limper and is suddenly raising, I'm getting away from mediocre hand "
     "(HU:0429c)."},
    {nullptr, 0, nullptr, EightsOrAceQueen, Answer::kReadRaise, kVeryTightPremium,
     LargerBandQuality, kVeryTightQuality, kVeryTightFold},
    {nullptr, 0, nullptr,
     [](const HeadsUpHand& h) {
       return h.key >= 10800 || h.key == 1411 || h.key == 1412 || h.key == 1413;
     },
     Answer::kReadRaise,
     ": Human is very tight, but we have a premium hand to get involved with (HU:2841c).",
     [](const HeadsUpHand& h) {
       return Clears(h, {1311, 10, 9});
     },
     ": Human is very tight, but we have a quality hand to see a flop (HU:9294c).",
     ": Human is very tight, I'm tightening up too with mediocre hand (HU:1164c)."},
    false,
};

bool ReadsOfTheUser(DraftDecision& d, const Terms& t, const RaiseFaced& r, const BandReads& reads) {
  const HeadsUpHand& h = t;
  // Here humanInHand is part of this test rather than an early return, and the tight reads below
  // do not test it themselves.
  if (t.handsPlayedRatio > 0.7 && t.humanInHand && t.limpRatio < 0.2 &&
      (h.key == 1009 || h.key >= 1210 || (h.hole1Rank >= 10 && h.hole2Rank >= 10))) {
    Answers(d, t, r, reads.runOverAnswer, kRaises);
    WriteNote(reads.runOverNote);
    return true;
  }
  // Thresholds are 0.4 and 0.5 here against 0.5 and 0.6 before the limp; a user under 40% always
  // takes under40.
  const UserRead* read = SevereLimperRaising(t)       ? &reads.severeLimper
                         : UserPlaysFewerThan(t, 0.4) ? &reads.under40
                         : UserPlaysFewerThan(t, 0.5) ? &reads.under50
                                                      : nullptr;
  if (read != nullptr) {
    AnswersUserRead(d, t, r, *read, kRaises);
    return true;
  }
  // Needs smallBall, so the larger band never makes this call; otherwise the tests match those
  // before the limp, but with pairs up to key 10700 rather than 10600.
  if (reads.smallBall && t.limpRatio < 0.35 && t.humanInHand && r.AtMost(Dec("1.6")) &&
      t.stackBigBlinds >= 28 && ((h.Pair() && h.key <= 10700) || (h.suited && h.Gap() <= 4))) {
    d.Set("Call", t.toCall);
    WriteNote(
        ": Small Ball (Vorrel) ... Human is making a minimal raise, allowing us to gamble a "
        "little with undeveloped hands that could turn into monsters (ie. midlevel 3 gapped "
        "connectors). Making call here (HU:8088b).");
    return true;
  }
  return false;
}

}  // namespace

bool AfterLimpPlaysAgainstTheUser(DraftDecision& d, const Terms& t, const RaiseFaced& r) {
  // Each play returns once it decides; the occasional reraise goes first, ahead of pressure on a
  // short user.
  if (QuindlePlay(d, t, r)) return true;
  if (PressuresShortHuman(t, 12, kOneRaisePressureBands)) {
    d.Set("All-in", t.stack);
    WriteNote(kPressureNote);
    return true;
  }
  if (DefendsAgainstOverlyAggressiveUser(d, t, r, kSaDefence)) return true;
  // The weak all-in hand test here starts at key 1312, one above the before-limp 1311.
  if (CallsWeakAllInUser(d, t, r, [](const HeadsUpHand& h) { return h.key >= 1312; })) {
    return true;
  }
  // Dead money decides before any raise-size test, including the small-raise call below.
  if (t.DeadMoney()) {
    AfterLimpDeadMoneyGrid(d, t, r);
    return true;
  }
  // A raise that CallsSmallRaise accepts, or an all-in raiser, is called before any read of the
  // user.
  if (CallsSmallRaise(t, r) || r.raiserAllIn) {
    d.Set("Call", t.toCall);
    return true;
  }
  // The band picks the reads, the larger band's above 2.6 big blinds and the small band's
  // otherwise; false leaves the decision to the grids.
  return ReadsOfTheUser(d, t, r, LargerRaiseBand(r) ? kLargerBandReads : kSmallBandReads);
}

}  // namespace velmora
