// The single-raised pot's first special rules: the tight fold away from the user's table, the
// lay-down to a tight user, the pressure valve, the two assaults on the user's raise and the
// rock code.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/single_raised/single_raised_rules.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"

namespace velmora::preflop::single_raised {

namespace {

bool AceJackToAceKing(P f) {
  return f.handKey >= HV(14.11) && f.handKey < HV(15);
}

}  // namespace

// A "Tough" seat away from the user's table goes on only with nines or better, ace-king, and
// ace-queen against a raise that did not come from early position.
Decision OtherTableTightFold(P f) {
  if (!Is(f, "Tough") || f.tableOne || udtHand.lngPlayersDealtIn < 6) return std::nullopt;
  if ((IsPair(f) && f.handKey < HV(109)) || f.handKey < HV(14.12) ||
      (f.handKey < HV(14.13) && RaiseFromEarly())) {
    return Fold();
  }
  return std::nullopt;
}

// A user who plays very few hands raised: everything but a pair or ace-king folds.
Decision TightUserLayDown(P f) {
  if (Is(f, "Dead Money") || !f.humanIsRaiser || !ProfilingOn() || SkillLevel() <= 1 ||
      !RaiseAbove(f, 1.4)) {
    return std::nullopt;
  }
  const double play = PlayRatio();
  if (!(play < 0.1 || (play < 0.12 && RaiseFromEarly()))) return std::nullopt;
  if (f.handKey >= HV(14.13)) return std::nullopt;
  if (f.handKey < HV(14.1)) return Fold();
  return WithNote(Fold(), ": I'm laying down " + f.handClass +
                              " to human's raise because he's playing very tight (85124).");
}

// The user has folded big pairs to a second raise: trap with aces and kings, pressure with
// hands that could flop big.
Decision PressureValve(P f) {
  if (Is(f, "Dead Money") || !f.humanInHand || !ProfilingOn() || SkillLevel() <= 1 ||
      !RaiseAtMost(f, 4.1) || PreflopKey(udtHumanProfile.dblHumanBestPreflopFold) < HV(110) ||
      f.position >= UserPosition()) {
    return std::nullopt;
  }
  if (f.handKey >= HV(113)) {
    return WithNote(
        Call(f),
        ": Special: Human Pressure Valve. Human is still live in hand (not necessarily the "
        "raiser), and has shown he will fold big pairs to the second raise, so with AA/KK we're "
        "going to just smooth call the raise to trap (SR:4331)");
  }
  if (IsPair(f) || (f.suited && Gap(f) <= 1 && f.rank1 <= 11)) {
    Decision d = Raise2(f);
    if (Roll() <= 70) d = WithPlan(f, d, "BetOutOnFlop");
    return WithNote(
        d,
        ": Special: Human Pressure Valve. Human is still live in hand (not necessarily the "
        "raiser), and has shown he will fold big pairs to the second raise, so we're pressuring "
        "with hands that could flop very big if we're wrong (SR:4332)");
  }
  return std::nullopt;
}

// A short blind shoves connectors over the user's early raise when a caller is sandwiched.
Decision OrskAssault(P f) {
  if (Is(f, "Dead Money") || !f.humanIsRaiser || !LastRaiseAtMost(5.1) || !RaiseFromEarly() ||
      Callers() <= 0 || f.blindMarker.empty() || f.stackBB < 8 || f.stackBB > 15 || f.cashGame ||
      !(IsClass(f, "Small connectors") || IsClass(f, "Medium connectors"))) {
    return std::nullopt;
  }
  return WithNote(AllIn(f),
                  ": SPECIAL: Orsk EARLY Human Raiser assault-I have less than 15bb's, the human "
                  "raised from EARLY, there is at least 1 raise caller to sandwich him (12223).");
}

// Late in an event, a stack below eight of the user's raises shoves a few strong hands over
// it when a caller is sandwiched.
Decision TamberlinAssault(P f) {
  if (Is(f, "Dead Money") || !f.humanIsRaiser || !LastRaiseAtMost(5.1) || RaiseFromEarly() ||
      Callers() <= 0 || f.gene < 35 || f.level < 6 ||
      f.bigBlind <= 10 * int64_t{udtEvent.lngLevelBigBlinds.at(1)} ||
      int64_t{f.stack} >= 8 * int64_t{udtHand.lngLastRaiseSize} || f.stackBB <= 12 ||
      StabRate() <= 0.33 || !(AceJackToAceKing(f) || f.handKey >= HV(107))) {
    return std::nullopt;
  }
  return WithNote(AllIn(f),
                  ": SPECIAL: Tamberlin Human Raiser assault (tourney)-I have less than 8x's the "
                  "human's raise, he did not raise from EARLY, and I hold one of very specific "
                  "hands (AJ/AQ/AK/77-AA), AND there is at least one raise caller to sandwich "
                  "him (12034).");
}

Decision RockCode(P f) {
  if (!IsRockPlayer(f)) return std::nullopt;
  WriteNote(RockNote(PreflopProcedure::kVsRaise));
  if (f.handKey >= HV(112)) return Raise2(f);
  if (RaiseAbove(f, 7.5)) return Fold();
  if (f.handKey > HV(109) || f.handKey == HV(14.13)) {
    return Roll() > 35 ? Call(f) : Raise3Fixed(f);
  }
  if (RaiseAbove(f, 5.1) || f.handKey < HV(14.13)) return Fold();
  return RaiseAtMost(f, 4.1) ? Call(f) : Fold();
}

}  // namespace velmora::preflop::single_raised
