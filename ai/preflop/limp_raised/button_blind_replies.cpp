// A limper's replies to a raise: the "Dead Money" calls of a user's raise, and the replies to
// a raise from the button or a blind, by the user or by another seat.
#include <array>

#include "ai/common/computer_player_frame.h"
#include "ai/preflop/limp_raised/limp_raised_rules.h"
#include "core/human_profile_state.h"

namespace velmora::preflop::limp_raised {

namespace {

// A step of the "Dead Money" calls: the hands it takes and the test that makes them call.
struct CallStep {
  // When true, the step is skipped unless the raise came from the button or a blind.
  bool onlyFromButtonOrBlind;
  RowTest hands;
  RowTest calls;
};

bool IsKingBroadway(P f) {
  return IsClass(f, "KJ") || IsClass(f, "KQ");
}
// Both bounds are inclusive and go through PreflopKey, not HV.
bool In(P f, double low, double high) {
  return f.handKey >= PreflopKey(low) && f.handKey <= PreflopKey(high);
}
bool BigCards(P f) {
  return BothAtLeast(f, 10, 10);
}

// Steps are tried in order and the first one that matches calls. Because the hand test is checked
// first, a step's roll is drawn only for the hands it covers: step two draws Roll() only for keys
// at or below HV(108) facing 3.5 BB or less.
const std::array<CallStep, 7> kDeadMoneyCalls = {{
    {true, [](P f) { return In(f, 14.08, 108) || IsKingBroadway(f); },
     [](P f) { return f.raiseBB <= 6.5; }},
    {true, [](P f) { return f.handKey <= HV(108); },
     [](P f) { return f.raiseBB <= 3.5 && Roll() <= 90; }},
    {true, [](P f) { return f.handKey <= HV(108) && BigCards(f); },
     [](P f) { return f.potOddsHundredths >= Odds(2) && f.raiseBB <= 5.5; }},
    {false, [](P f) { return In(f, 14.11, 109); }, [](P f) { return f.raiseBB <= 5.5; }},
    {false, [](P f) { return In(f, 14.08, 109) || IsKingBroadway(f); },
     [](P f) { return f.raiseBB <= 4.5; }},
    {false, [](P f) { return f.handKey <= HV(106); },
     [](P f) { return Callers() > 0 && f.raiseBB <= 3.5 && Roll() <= 70; }},
    {false, [](P f) { return f.handKey <= HV(109) && BigCards(f); },
     [](P f) { return Callers() == 0 && f.potOddsHundredths >= Odds(2) && f.raiseBB <= 4.5; }},
}};

bool BigPairOrAceKing(P f) {
  return In(f, 110, 112) || f.handKey == HV(14.13);
}

// The user raised from the button or a blind.
Decision AgainstUsersRaise(P f) {
  // Against a user's raise, a big pair reraises on a roll below 80 or for Aggressive seats, and
  // otherwise calls, up to a 9.1 BB raise.
  if (In(f, 110, 112) && f.raiseBB <= 9.1) {
    const int32_t roll = Roll();
    if (Is(f, "Aggressive") || roll < 80) {
      return WithNote(Raise3(f),
                      ": I'm a tough player, I limped and human raised from button or "
                      "blinds. Reraising with big hand (32835).");
    }
    return Call(f);
  }
  const bool reraiseHand = f.handKey == HV(108) || f.handKey == HV(109) || f.handKey == HV(14.12) ||
                           f.handKey == HV(14.13);
  if (reraiseHand && f.raiseBB <= 6.6) {
    const int32_t roll = Roll();
    if (roll < f.gene || Is(f, "Aggressive")) {
      return WithNote(Raise2Wide(f),
                      ": I'm a tough player, I limped and human raised from button or "
                      "blinds. Reraising according to aggro gene with AQ/AK/88 (89835).");
    }
    return Call(f);
  }
  const bool lowPair = f.handKey > HV(100) && f.handKey <= HV(108);
  if ((lowPair || IsClass(f, "KQ") || IsClass(f, "AJ")) && f.raiseBB <= 5.5) {
    const int32_t roll = Roll();
    // The first clause needs a key below HV(100), so low pairs reach Raise2 only through the
    // Aggressive, gene above 70 clause.
    if ((f.handKey < HV(100) && roll <= 10 && WeakLimperRaises() > 0) ||
        (Is(f, "Aggressive") && f.gene > 70)) {
      return WithNote(Raise2(f),
                      ": I'm a tough player, I limped and human raised from button or "
                      "blinds. I'm playing back with weaker playing restrictions (76035).");
    }
    return WithNote(Call(f),
                    ": I'm a tough player, I limped and human raised from button or blinds. "
                    "I'm playing back with weaker calling restrictions (72035).");
  }
  const bool ace = f.handKey >= HV(14.08) && f.handKey < HV(100);
  // Any one of the listed looser conditions is enough, but the 4.1 BB cap always holds. A
  // small-blind seat facing 3.8 BB passes the cap yet fails the 3.6 BB small-blind test, so it
  // needs another condition.
  if ((ace || IsClass(f, "KJ")) && f.raiseBB <= 4.1 &&
      ((f.blindMarker == "SB" && f.raiseBB <= 3.6) || f.raiseBB <= 2.6 || f.position <= 2 ||
       WeakLimperRaises() > 5 || udtHumanProfile.lngHumanStealsBelowK8 > 5)) {
    return WithNote(Call(f),
                    ": I'm a tough player, I limped and human raised from button or blinds. "
                    "It is a minimal raise, or I limped from late, or human makes a habit of "
                    "this type of play. I'm playing back with weaker playing restrictions "
                    "(84935).");
  }
  if (f.handKey <= HV(108) && f.potOddsHundredths >= Odds(4) && f.raiseBB <= 3.6) {
    return WithNote(Call(f),
                    ": I'm a tough player, I limped and human raised from button or blinds. "
                    "I'm calling with a weak hand due solely to pot odds and desire not to be "
                    "easily pushed off the hand (74135).");
  }
  if (f.handKey <= HV(108) && BigCards(f) && f.raiseBB <= 4.6 && f.potOddsHundredths >= Odds(2.5)) {
    return WithNote(Call(f),
                    ": I'm a tough player, I limped and human raised from button or blinds. "
                    "I'm calling with any two big cards due solely to pot odds and desire not "
                    "to be easily pushed off the hand (74915).");
  }
  return std::nullopt;
}

// A computer seat, or a user who says he is a beginner, raised from the button or a blind.
Decision AgainstOtherRaise(P f) {
  // Above 8.5 BB a big pair or AK skips this branch and is tested against the later rules.
  if (BigPairOrAceKing(f)) {
    if (f.raiseBB <= 5.6) {
      const int32_t roll = Roll();
      return Is(f, "Aggressive") || roll < 35 ? Raise2(f) : Call(f);
    }
    if (f.raiseBB <= 8.5) return Call(f);
  }
  if ((In(f, 107, 112) || f.handKey == HV(14.12) || f.handKey == HV(14.11)) && f.raiseBB <= 6.6) {
    const int32_t roll = Roll();
    // The gene compares with five times the roll: with gene 60, rolls up to 11 raise (55 < 60) and
    // 12 calls.
    return roll * 5 < f.gene || Is(f, "Aggressive") ? Raise2(f) : Call(f);
  }
  if (f.handKey > HV(100) && f.handKey <= HV(112)) {
    if (f.raiseBB <= 4.1) return Call(f);
    if (f.raiseBB <= 5.6 && ActsAfterRaiser(f)) return Call(f);
  }
  const bool kingQueen = f.handKey > HV(13.11) && f.handKey < HV(14);
  const bool bigAce = f.handKey >= HV(14.1) && f.handKey < HV(15);
  if ((kingQueen || bigAce) && ((f.potOddsHundredths >= Odds(2) && f.raiseBB <= 5.1) ||
                                f.raiseBB <= 2.6 || (f.position <= 2 && f.raiseBB <= 4.6))) {
    return Call(f);
  }
  if (f.handKey <= HV(112) && BigCards(f) &&
      (f.raiseBB <= 3.1 || f.potOddsHundredths >= Odds(2.4))) {
    return Call(f);
  }
  return std::nullopt;
}

}  // namespace

// Only a Dead Money seat facing the user's raise gets here. The raise origin is read once, before
// the steps are tried.
Decision DeadMoneyCalls(P f) {
  if (!Is(f, "Dead Money") || !f.humanIsRaiser) return std::nullopt;
  const bool fromButtonOrBlind = RaiseFromButtonOrBlind();
  for (const CallStep& step : kDeadMoneyCalls) {
    if (step.onlyFromButtonOrBlind && !fromButtonOrBlind) continue;
    if (step.hands(f) && step.calls(f)) return Call(f);
  }
  return std::nullopt;
}

Decision ButtonOrBlindRaise(P f) {
  // Hands keyed at HV(113) or above are left to other plays.
  if (Is(f, "Dead Money") || f.handKey >= HV(113) || !RaiseFromButtonOrBlind()) {
    return std::nullopt;
  }
  // A user raise at skill level 1 or below is answered by the rules for other seats.
  return f.humanIsRaiser && SkillLevel() > 1 ? AgainstUsersRaise(f) : AgainstOtherRaise(f);
}

}  // namespace velmora::preflop::limp_raised
