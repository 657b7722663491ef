// A limper's answers to a user who raised over the limpers, and the aggressive reraises.
#include <array>

#include "ai/common/computer_player_frame.h"
#include "ai/preflop/limp_raised/limp_raised_rules.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"

namespace velmora::preflop::limp_raised {

namespace {

// Both markers are -1 but are compared in different fields: kRatioRoll only in raiseRoll, and
// kNoRoll only in callRoll.
constexpr int32_t kRatioRoll = -1;  // the roll is compared with the limper-raise ratio x 100
constexpr int32_t kNoRoll = -1;

// One level of the limper-assault defence: the hands it takes, when it acts, and its raise
// and call branches. The raise branch draws a roll against `raiseRoll`; the call branch needs
// a raise of at most 5 big blinds and, unless kNoRoll, a new roll of at most `callRoll`.
struct DefenceLevel {
  // LimperAssaultDefence tries only the first level whose hands match.
  RowTest hands;
  // If this gate fails, the defence passes on without trying a later level.
  RowTest acts;
  int32_t raiseRoll;
  Cell raise;
  // The plan is written only when a fresh Roll() is at most this value; the note is always
  // written.
  int32_t raisePlanRoll;
  const char* plan;
  const char* raiseNote;
  // When false, the level never calls and so can only raise or pass.
  bool calls;
  int32_t callRoll;
  int32_t callPlanRoll;
  const char* callNote;
};

bool Level1Hands(P f) {
  return (f.handKey >= HV(14.11) && f.handKey < HV(15)) || f.handKey > HV(106);
}
bool Level2Hands(P f) {
  return IsClass(f, "KQ") || IsClass(f, "KJ") || f.handKey >= HV(14.08);
}
bool Level3Hands(P f) {
  return f.handKey > HV(13) || BothAtLeast(f, 10, 10);
}
bool AnyHand(P) {
  return true;
}
bool RatioAbove25(P) {
  return LimperRaiseRatio() > 0.25;
}
bool RatioAbove35(P) {
  return LimperRaiseRatio() > 0.35;
}
bool RatioAbove50(P) {
  return LimperRaiseRatio() > 0.5;
}
bool AggressiveOnSmallRaise(P f) {
  return Is(f, "Aggressive") && LimperRaiseRatio() > 0.25 && f.raiseBB <= 5;
}

// Order matters because the first level whose hands match is the only one tried, and level 4 takes
// any hand. Level 1 raises on a roll of at most 90. Otherwise it calls a raise of at most 5 big
// blinds with no second roll.
const std::array<DefenceLevel, 4> kDefenceLevels = {{
    {Level1Hands, RatioAbove25, 90, Raise2, 35, kBetOut, ": Limper Assault Defense-Level 1 (1698)",
     true, kNoRoll, 35, ": Limper Assault Defense-Level 1 (1238)"},
    {Level2Hands, RatioAbove35, kRatioRoll, Raise2, 35, kBetOutIntoSuperAggro,
     ": Limper Assault Defense-Level 2 (5223)", true, 70, 35,
     ": Limper Assault Defense-Level 2 (0979)"},
    {Level3Hands, RatioAbove50, kRatioRoll, Raise2, 15, kBetOutIntoSuperAggro,
     ": Limper Assault Defense-Level 3 (5479)", true, 35, 25,
     ": Limper Assault Defense-Level 3 (6567)"},
    {AnyHand, AggressiveOnSmallRaise, kRatioRoll, Raise2Fixed, 15, kBetOutIntoSuperAggro,
     ": Limper Assault Defense-Level 4 (3276)", false, kNoRoll, 0, ""},
}};

// The decision is built by the caller. This only adds the plan, on its own roll, and always adds
// the note.
Decision ActWithPlan(P f, Decision d, int32_t planRoll, const char* plan, const char* note) {
  if (Roll() <= planRoll) WritePlan(f, plan);
  WriteNote(note);
  return d;
}

// Draws one roll for the raise branch and, when callRoll is set, a second fresh roll for the call.
// At level 2 with a limper-raise ratio of 0.40, rolls the ratio reaches raise. A miss calls only
// up to 5 big blinds and on a second roll of at most 70.
Decision DefendAtLevel(P f, const DefenceLevel& level) {
  if (!level.acts(f)) return std::nullopt;
  const int32_t roll = Roll();
  const bool raises =
      level.raiseRoll == kRatioRoll ? LimperRaiseRatioReaches(roll) : roll <= level.raiseRoll;
  if (raises)
    return ActWithPlan(f, level.raise(f), level.raisePlanRoll, level.plan, level.raiseNote);
  if (!level.calls || f.raiseBB > 5) return std::nullopt;
  if (level.callRoll != kNoRoll && Roll() > level.callRoll) return std::nullopt;
  return ActWithPlan(f, Call(f), level.callPlanRoll, level.plan, level.callNote);
}

bool SuitedConnector(P f) {
  return f.suited && Gap(f) <= 1;
}

// The big hand against a limper assault with a caller in the middle.
Decision ShoveBigHand(P f) {
  // Needs all of these: a pot above 18 big blinds, a raise of at least 4 big blinds, the seat
  // covered in a tournament, at least one caller, and one of the two big hand keys.
  if (udtHand.lngPot <= 18 * f.bigBlind || f.raiseBB < 4 || !f.coveredInTournament ||
      Callers() <= 0 || !(f.handKey >= HV(108) || f.handKey == HV(14.13))) {
    return std::nullopt;
  }
  // The shove happens only when Roll() is at most the gene.
  if (Roll() > f.gene) return std::nullopt;
  Decision d = AllIn(f);
  WriteNote(
      ": Since I'm Aggro player, making SA Reraise at the pot (with a live human), with a big hand "
      "and at least 1 raise caller of what looks like a limper assault (29882).");
  return d;
}

// The resteal of a raiser who may only be sensing the limpers' weakness.
Decision Resteal(P f) {
  // Goes on when a roll is under the gene, or when six or more players were dealt in.
  if (!(Roll() < f.gene || udtHand.lngPlayersDealtIn >= 6)) return std::nullopt;
  if (udtHand.lngEarlyLimpers != 0) return std::nullopt;
  const bool raiserNearButton = RaiserPosition() <= 3;
  // An unblinded raiser must sit at position code 3 or lower. A blind raiser passes with a raise
  // of at most 6.5 big blinds or a position code of 3 or lower.
  if (RaiserBlindMarker().empty() ? !raiserNearButton : !(f.raiseBB <= 6.5 || raiserNearButton)) {
    return std::nullopt;
  }
  const int32_t anyHandRoll = Roll();
  // A gene of 100 takes any hand. Otherwise the hand needs a roll of at most 20, or a suited
  // connector.
  if (!(f.gene == 100 || anyHandRoll <= 20 || SuitedConnector(f))) return std::nullopt;
  // Goes on only when DM() is below a fresh roll.
  if (!(DM() < Roll())) return std::nullopt;
  Decision d = Raise2Wide(f);
  WriteNote(
      ": Since I'm Aggro player, making SA Reraise at the pot since the raiser might just be "
      "sensing weakness of limpers, and to take the betting lead so I can bet out (88911).");
  // A gene of 100 always writes the plan; other genes write it on a roll of at most 80.
  if (f.gene == 100 || Roll() <= 80) WritePlan(f, kBetOut);
  return d;
}

}  // namespace

// Acts only against a user who raised from a blind or position 1 over at least three limpers. The
// raise must be strictly between 3.5 and 7.1 big blinds, with no callers.
Decision LimperAssaultDefence(P f) {
  if (Is(f, "Dead Money") || !f.humanIsRaiser || udtHand.lngPreflopLimpers < 3) {
    return std::nullopt;
  }
  if (RaiserBlindMarker().empty() && RaiserPosition() != 1) return std::nullopt;
  if (f.raiseBB <= 3.5 || f.raiseBB >= 7.1 || Callers() != 0) return std::nullopt;
  for (const DefenceLevel& level : kDefenceLevels) {
    if (level.hands(f)) return DefendAtLevel(f, level);
  }
  return std::nullopt;
}

Decision SecondRaiseOnLooseUser(P f) {
  if (Is(f, "Dead Money") || !f.humanIsRaiser || !ProfilingOn() || !ManyHandsDealt() ||
      SkillLevel() <= 1 || udtHand.lngPlayersDealtIn < 6 || PlayRatio() <= 0.24) {
    return std::nullopt;
  }
  // Needs a seat that acts before the raiser after the flop and posted a blind, with more than 24
  // big blinds, against a raise under 5.5 big blinds.
  if (RaiserPosition() >= f.position || f.blindMarker.empty() || f.stackBB <= 24 ||
      f.raiseBB >= 5.5) {
    return std::nullopt;
  }
  const int32_t roll = Roll();
  // Compares the user's weak limper raises, taken as a share of his limper-raise chances, with the
  // roll less 15. This lets the habit test pass on rolls up to 15 points higher.
  const bool goesOn = HabitPercentReaches(WeakLimperRaises(),
                                          udtHumanProfile.lngHumanLimperRaiseChances, roll - 15) ||
                      (Is(f, "Aggressive") && f.gene > 90);
  // Even when goesOn holds, the reraise needs a second roll above the gene, so an aggressive seat
  // with a gene above 90 must roll above that gene.
  if (!goesOn || Roll() <= f.gene) return std::nullopt;
  Decision d = Raise2(f);
  WriteNote(
      ": Quindle #2 play, any tough player reraising aggressive human (with any hand) from "
      "inferior position so we can bet intop him on flop (03231).");
  WritePlan(f, kBetOut);
  return d;
}

Decision AggressiveReraiseFromPosition(P f) {
  if (!Is(f, "Aggressive") || !f.humanInHand || f.stackBB <= 20 || f.raiseBB > 5.1 ||
      !ActsAfterRaiser(f)) {
    return std::nullopt;
  }
  if (!(IsPair(f) || f.handKey == HV(14.13) || f.handKey == HV(14.12) || f.handKey == HV(11.1) ||
        SuitedConnector(f))) {
    return std::nullopt;
  }
  Decision d = Raise3(f);
  WriteNote(
      ": Since I'm Aggro player, making reraise at the pot from position (after limping), with "
      "AK/JT/Pair or Suited Connectors over initial raiser to take the betting lead (46443).");
  // A gene of 100 always writes the plan; other genes write it on a roll of at most 70.
  if (f.gene == 100 || Roll() <= 70) WritePlan(f, kBetOut);
  return d;
}

Decision AggressiveReraises(P f) {
  if (!Is(f, "Aggressive") || !f.humanInHand) return std::nullopt;
  // A shove is tried before the resteal; each one draws its own rolls.
  if (Decision d = ShoveBigHand(f)) return d;
  return Resteal(f);
}

}  // namespace velmora::preflop::limp_raised
