// Pressure on a short user, the defences against an overly aggressive user and against weak
// all-ins, and the reads of how the user plays.
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/preflop_frame/answer_lists.h"
#include "ai/headsup/preflop_frame/facing_raise_plays.h"
#include "ai/headsup/preflop_vs_raise/vs_raise_rules.h"

namespace velmora {

namespace {

using Terms = HeadsUpPreflopTerms;

// Passed to DefendsAgainstOverlyAggressiveUser; its first note list leaves the first entry null,
// and its flag is true where the after-limp table passes false.
constexpr SaDefence kSaDefence{
    true,
    {nullptr, ": Special: Human SA DEFENSE-Reraising overly aggressive Human (HU:5314)",
     ": Special: Human SA DEFENSE-Making call to overly aggressive Human (HU:5315)"},
    {": Special: Human SA DEFENSE-Overly aggressive Human (HU:5313)",
     ": Special: Human SA DEFENSE-Overly aggressive Human (HU:5314)",
     ": Special: Human SA DEFENSE-Making call to overly aggressive Human (HU:5315)"},
};

// Both raises draw with a 1 and b 2 through UnitRaise.
constexpr ListRaises kReadRaises{
    [](const Terms& t, const RaiseFaced& r) { return UnitRaise(t, r, 1, 2); },
    [](const Terms& t, const RaiseFaced& r) { return UnitRaise(t, r, 1, 2); },
};

// Key 1009, any key of 1310 or more, or two cards both ranked 10 or above.
bool QualityHand(const HeadsUpHand& h) {
  return h.key == 1009 || h.key >= 1310 || (h.hole1Rank >= 10 && h.hole2Rank >= 10);
}

bool QueensOrAceQueen(const HeadsUpHand& h) {
  return h.key >= 11200 || h.key == 1412 || h.key == 1413;
}

// Unlike the two tight reads, its first three entries are empty where those hold a hand test, a
// number and a note.
constexpr UserRead kSevereLimper{
    nullptr,
    0,
    nullptr,
    [](const HeadsUpHand& h) { return h.key >= 11000 || h.key == 1413; },
    Answer::kReadRaise,
    ": Human is a severe limper and is suddenly raising, but we have a premium hand to get "
    "involved with (HU:2331).",
    QualityHand,
    ": Human is a severe limper and is suddenly raising, but we have a quality hand to see a "
    "flop (HU:1210).",
    ": Human is a severe limper and is suddenly raising, I'm getting away from mediocre hand "
    "(HU:0429).",
};

constexpr UserRead kVeryTightUser{
    QueensOrAceQueen,
    15,
    ": Human plays WAY too few hands (<50%), we're occasionally calling to trap with big hands, "
    "but not too often since he's claiming he has something (HU:8192).",
    [](const HeadsUpHand& h) { return h.key >= 10800 || h.key == 1412 || h.key == 1413; },
    Answer::kReadRaise,
    ": Human is very tight, but we have a premium hand to get involved with (HU:2041).",
    QualityHand,
    ": Human is very tight, but we have a quality hand to see a flop(HU:9284).",
    ": Human is very tight, I'm tightening up too with mediocre hand(HU:0764).",
};

constexpr UserRead kTightUser{
    QueensOrAceQueen,
    20,
    ": Human plays WAY too few hands (<60%), we're occasionally calling to trap with big hands, "
    "but not too often since he's claiming he has something (HU:8221).",
    [](const HeadsUpHand& h) {
      return h.key >= 10800 || h.key == 1312 || h.key == 1411 || h.key == 1412 || h.key == 1413;
    },
    Answer::kReadRaise,
    ": Human is very tight, but we have a premium hand to get involved with (HU:2841).",
    [](const HeadsUpHand& h) {
      return Clears(h, {1308, 10, 9});
    },
    ": Human is pretty tight, but we have a quality hand to see a flop (HU:9294).",
    ": Human is very tight, I'm tightening up too with mediocre hand (HU:1164).",
};

// The user's habits against a raise of at most 4.1 big blinds.
bool HabitsOfTheUser(DraftDecision& d, const Terms& t, const RaiseFaced& r) {
  // Every habit read needs the user in the hand; without it the default grid decides.
  if (!t.humanInHand) return false;
  const HeadsUpHand& h = t;
  // Run-over: a user playing over 70% of hands and limping under 20% of them gets a raise with
  // these hands.
  if (t.handsPlayedRatio > 0.7 && t.limpRatio < 0.2 &&
      (h.key == 1009 || h.key >= 1210 || (h.hole1Rank >= 10 && h.hole2Rank >= 10))) {
    d.Set("Raise", UnitRaise(t, r, 1, 2));
    WriteNote(
        ": Human trying to run over table, we're playing larger pots with our big "
        "hands(HU:8570).");
    return true;
  }
  // Tests run in order, so a severe limper raising takes precedence over both tight reads, and a
  // user under 50% always gets the very tight read though also under 60%.
  const UserRead* read = SevereLimperRaising(t)       ? &kSevereLimper
                         : UserPlaysFewerThan(t, 0.5) ? &kVeryTightUser
                         : UserPlaysFewerThan(t, 0.6) ? &kTightUser
                                                      : nullptr;
  if (read != nullptr) {
    AnswersUserRead(d, t, r, *read, kReadRaises);
    return true;
  }
  // Small ball: limping under 35%, a raise of at most 1.6 big blinds and at least 28 big blinds
  // behind let suited hands with a gap up to 4, or pairs with key up to 10600, call.
  if (t.limpRatio < 0.35 && r.AtMost(Dec("1.6")) && t.stackBigBlinds >= 28 &&
      ((h.suited && h.Gap() <= 4) || (h.Pair() && h.key <= 10600))) {
    d.Set("Call", t.toCall);
    WriteNote(
        ": Small Ball (Vorrel) ... Human is making a minimal raise, allowing us to gamble a "
        "little with undeveloped hands that could turn into monsters (ie. midlevel 3 gapped "
        "connectors) (HU:8088).");
    return true;
  }
  return false;
}

}  // namespace

// Each check returns once it decides, so a later one only sees what earlier ones left; false hands
// the draft to the default grid.
bool ReadsOfTheRaiser(DraftDecision& d, const Terms& t, const RaiseFaced& r) {
  if (PressuresShortHuman(t, 12, kOneRaisePressureBands)) {
    d.Set("All-in", t.stack);
    WriteNote(kPressureNote);
    return true;
  }
  if (DefendsAgainstOverlyAggressiveUser(d, t, r, kSaDefence)) return true;
  // The hand test passed here accepts keys of 1311 and up; the after-limp rules start at 1312.
  if (CallsWeakAllInUser(d, t, r, [](const HeadsUpHand& h) { return h.key >= 1311; })) {
    return true;
  }
  // Dead money is checked before the raise size, so its grid decides even raises above 4.1 big
  // blinds.
  if (t.DeadMoney()) {
    DeadMoneyGrid(d, t, r);
    return true;
  }
  // Raises above 4.1 big blinds reach this point only when the first rule group returned false for
  // them, as when AnswersLargeHumanRaise left a user's large raise undecided.
  if (r.Above(Dec("4.1"))) {
    LargeRaiseRemainder(d, t, r);
    return true;
  }
  // An all-in raiser that no rule above caught is always called, whatever the hand.
  if (r.raiserAllIn) {
    d.Set("Call", t.toCall);
    return true;
  }
  return HabitsOfTheUser(d, t, r);
}

}  // namespace velmora
