// Answers to raises that look like attacks: the user raising a pot several players limped
// into, a steal raise against the blinds, and a reraise from the blinds against a user who
// raises too often.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/preflop/single_raised/single_raised_rules.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora::preflop::single_raised {

namespace {

constexpr std::string_view kBetOut = "BetOutOnFlop";
constexpr std::string_view kSuperAggro = "BetOutIntoSuperAggroOnFlop";

// One level of the limper-assault defence. A raise roll of 0 means "roll <= r x 100"; a call
// gate of 0 means the call branch has no gate roll, -1 that the level has no call branch.
struct AssaultLevel {
  double ratioAbove;
  int32_t raiseRollAtMost;
  float raiseBase;  // Raise-2 or Raise-3
  int32_t planRollAtMost;
  std::string_view plan;
  std::string_view raiseNote;
  int32_t callGateRollAtMost;
  std::string_view callNote;
};

// Indexed by AssaultLevelOf, so the strongest hands (row 0) answer at the lowest limper-raise
// ratio and weaker hands need the user to raise limpers more often. Row 3 alone has no call
// branch, and it also needs an Aggressive seat facing a raise of at most 5.
constexpr AssaultLevel kAssaultLevels[] = {
    {0.25, 90, 2, 35, kBetOut, ": Limper Assault Defense-Level 1-I was not a limper.(2693)", 0,
     ": Limper Assault Defense-Level 1-I was not a limper.(2493)"},
    {0.5, 0, 2, 35, kSuperAggro, ": Limper Assault Defense-Level 2-I was not a limper.(1693)", 70,
     ": Limper Assault Defense-Level 2-I was not a limper.(2653)"},
    {0.75, 0, 2, 25, kSuperAggro, ": Limper Assault Defense-Level 3-I was not a limper.(2697)", 35,
     ": Limper Assault Defense-Level 3-I was not a limper.(2293)"},
    {0.8, 0, 3, 35, kSuperAggro, ": Limper Assault Defense-Level 4-I was not a limper.(2138)", -1,
     ""},
};

// Tests the hand key strongest first and returns the first row that matches; a hand that passes
// none of the tests gets row 3.
size_t AssaultLevelOf(P f) {
  if ((f.handKey >= HV(14.11) && f.handKey < HV(15)) || f.handKey > HV(106)) return 0;
  if (IsClass(f, "KQ") || IsClass(f, "KJ") || f.handKey >= HV(14.08)) return 1;
  if (f.handKey > HV(13) || BothAtLeast(f, 10, 10)) return 2;
  return 3;
}

// roll <= limper-raise ratio x 100, exactly.
bool WithinLimperRaiseRatio(int32_t roll) {
  return HabitPercentReaches(udtHumanProfile.lngHumanLimperRaisesBelowA8,
                             udtHumanProfile.lngHumanLimperRaises, roll);
}

// The raise roll is checked against the row's fixed bound when it has one (row 0: roll <= 90) and
// otherwise against the limper-raise ratio. On a miss, the call branch needs a row that has one
// and a raise of at most 5. A positive gate then needs a fresh roll at or below it, while a zero
// gate calls outright. Raise and call share the row's plan roll and plan.
Decision PlayAssaultLevel(P f, const AssaultLevel& level) {
  const double r = LimperRaiseRatio();
  if (r <= level.ratioAbove) return std::nullopt;
  if (level.callGateRollAtMost < 0 && (!Is(f, "Aggressive") || !RaiseAtMost(f, 5))) {
    return std::nullopt;
  }
  const int32_t raiseRoll = Roll();
  const bool raises = level.raiseRollAtMost > 0 ? raiseRoll <= level.raiseRollAtMost
                                                : WithinLimperRaiseRatio(raiseRoll);
  if (raises) {
    Decision d = RaiseUnits(f, 1, level.raiseBase);
    if (Roll() <= level.planRollAtMost) d = WithPlan(f, d, level.plan);
    return WithNote(d, level.raiseNote);
  }
  if (level.callGateRollAtMost < 0 || RaiseAbove(f, 5)) return std::nullopt;
  if (level.callGateRollAtMost > 0 && Roll() > level.callGateRollAtMost) return std::nullopt;
  Decision d = Call(f);
  if (Roll() <= level.planRollAtMost) d = WithPlan(f, d, level.plan);
  return WithNote(d, level.callNote);
}

// The user's steal ratio as the notes show it.
std::string StealPercentText() {
  return Format(StealRatio(), "##0%");
}

bool StealPercentReaches(int32_t roll) {
  return HabitPercentReaches(udtHumanProfile.lngHumanStealsBelowK8,
                             udtHumanProfile.lngHumanStealChances, roll);
}

// t = steal ratio x 100 + gene / 3 >= roll, in whole numbers.
bool StealAndGeneReach(P f, int32_t roll) {
  // Whole-number form of the rule above, with the ratio as steals below K8 over chances + 1 and
  // both sides multiplied by 3 x (chances + 1). Example: 3 steals, 9 chances and gene 60 give 900
  // + 600 >= 30 x roll, so rolls up to 50 pass.
  const int64_t chances = int64_t{udtHumanProfile.lngHumanStealChances} + 1;
  return 300 * int64_t{udtHumanProfile.lngHumanStealsBelowK8} + f.gene * chances >=
         3 * int64_t{roll} * chances;
}

Decision DecentHandResteal(P f) {
  return WithNote(Raise2(f),
                  ": Tough player defending blinds against human thief with decent hand, based "
                  "on our aggro and his garbage theft frequency, which is currently " +
                      StealPercentText() + " (BD:97127).");
}

Decision HighAggroResteal(P f) {
  // Only a seat with gene 80 or more, or one facing a raiser in seat position 1, reraises here,
  // and only with a hand key of at least HV(13.09) or two cards of at least 10 and 9.
  if ((f.gene >= 80 || RaiserSeatPosition() == 1) &&
      (f.handKey >= HV(13.09) || BothAtLeast(f, 10, 9))) {
    return WithNote(Raise2(f),
                    ": Hi Aggro gene tough player defending blinds against human thief. Making "
                    "resteal (BD:11411).");
  }
  return std::nullopt;
}

Decision AgainstUserThief(P f) {
  // At a steal ratio of 0.15 or less, only the high-aggro resteal can answer.
  if (StealRatio() <= 0.15) return HighAggroResteal(f);
  if ((f.handKey >= HV(14.08) && f.handKey < HV(15)) || f.handKey == HV(13.12) ||
      f.handKey >= HV(108)) {
    return WithNote(Raise2(f),
                    ": Tough player defending blinds against human thief while holding a big "
                    "hand. Feigning a resteal (BD:11844).");
  }
  if (IsPair(f) || BothAtLeast(f, 10, 10)) {
    // The order matters. A passing steal-and-gene roll reraises. Otherwise a stack under 14 big
    // blinds falls back to the high-aggro test, a level above 8 reraises anyway, and only what is
    // left calls.
    if (StealAndGeneReach(f, Roll())) return DecentHandResteal(f);
    if (f.stackBB < 14) return HighAggroResteal(f);
    if (f.level > 8) return DecentHandResteal(f);
    return WithNote(Call(f),
                    ": Tough player defending blinds against human thief with all hands, whose "
                    "current steal percentile is " +
                        StealPercentText() + " (BD:11090).");
  }
  if (f.handKey >= HV(13.07) || BothAtLeast(f, 7, 6)) {
    // Only the big blind plays these weaker hands on the user's steal habit; other seats go to the
    // high-aggro test.
    if (f.blindMarker != "BB") return HighAggroResteal(f);
    if (StealPercentReaches(Roll()) || f.gene >= 75) {
      return WithNote(Raise2(f),
                      ": Tough player defending blinds against human thief, even with relative "
                      "garbage, based on the frequency of his cheesy steals, which is currently " +
                          StealPercentText() + " (BD:17417).");
    }
  }
  return HighAggroResteal(f);
}

Decision AgainstComputerThief(P f) {
  // A seat in position 1 with no blind marker can reach here through BlindDefence, and it gets no
  // decision.
  if (RaiserIs("Dead Money") || f.blindMarker.empty()) return std::nullopt;
  if ((f.handKey >= HV(14.1) && f.handKey < HV(15)) || f.handKey >= HV(107)) {
    return WithNote(Raise2(f), ": Tough player defending blinds against AI thief (BD:18877).");
  }
  if ((f.handKey > HV(14.08) || BothAtLeast(f, 10, 10)) && f.level < 6) {
    return WithNote(Call(f), ": Tough player defending blinds against AI thief (BD:00987).");
  }
  return std::nullopt;
}

}  // namespace

Decision LimperAssaultDefence(P f) {
  // Needs the user as raiser, more than two preflop limpers, a raiser in a blind or in seat
  // position 1, a raise from 4 to 10 inclusive and no callers.
  if (Is(f, "Dead Money") || !f.humanIsRaiser || udtHand.lngPreflopLimpers <= 2 ||
      !(RaiserHasBlindMarker() || RaiserSeatPosition() == 1) || RaiseBelow(f, 4) ||
      RaiseAbove(f, 10) || Callers() != 0) {
    return std::nullopt;
  }
  return PlayAssaultLevel(f, kAssaultLevels[AssaultLevelOf(f)]);
}

Decision BlindDefence(P f) {
  // The raiser's seat record is fetched before the guards below, so Raiser() must name a valid
  // seat whenever this runs.
  const SeatRecord& raiser = udtSeats.at(static_cast<size_t>(Raiser()));
  if (Is(f, "Dead Money") || !ProfilingOn() || udtEvent.lngHandsDealt <= 20 ||
      !raiser.booStealRaise || udtHand.lngPlayersDealtIn < 5 || udtHand.lngPlayersEntered != 1 ||
      !RaiseAtMost(f, 4.1) ||
      !(RaiserSeatPosition() <= 2 || udtHand.booRaiseFromLate || udtHand.booRaiseFromBlinds) ||
      !(!f.blindMarker.empty() || f.position == 1)) {
    return std::nullopt;
  }
  return f.humanIsRaiser ? AgainstUserThief(f) : AgainstComputerThief(f);
}

Decision QuindlePlay(P f) {
  if (Is(f, "Dead Money") || !ProfilingOn() || !ManyHandsDealt() || !f.humanIsRaiser ||
      SkillLevel() <= 1 || udtHand.lngPlayersDealtIn < 6 || PlayRatio() <= 0.24 ||
      RaiserSeatPosition() > 3 || Callers() != 0 || f.stackBB < 40 || !RaiseBelow(f, 4.1)) {
    return std::nullopt;
  }
  const bool aggressive = Is(f, "Aggressive");
  const int32_t first = Roll();
  const int64_t chances = int64_t{udtHumanProfile.lngHumanStealChances} + 1;
  // Whole-number form of roll <= steal ratio x 100 + 10, with the ratio as steals below K8 over
  // chances + 1. Example: 2 steals in 9 chances give 10 x roll <= 200 + 100, so rolls up to 30
  // pass.
  const bool stealsEnough = int64_t{first} * chances <=
                            100 * int64_t{udtHumanProfile.lngHumanStealsBelowK8} + 10 * chances;
  if (!stealsEnough && !(aggressive && f.gene > 80)) return std::nullopt;
  // A second roll must still come in under the gene, so a low-gene seat rarely makes this play. An
  // Aggressive seat with gene above 80 reaches this roll even when the first one failed.
  if (Roll() >= f.gene) return std::nullopt;
  Decision d = WithNote(Raise2(f),
                        ": Quindle #1 play, any tough player reraising human from blinds under "
                        "good conditions (with any hand), and setting him up to take it on flop "
                        "(00231).");
  const int32_t third = Roll();
  // The flop bet-out plan is added on a third roll of 90 or less, or always for an Aggressive seat
  // with gene above 90; the third roll is drawn in either case.
  if ((aggressive && f.gene > 90) || third <= 90) d = WithPlan(f, d, kBetOut);
  return d;
}

}  // namespace velmora::preflop::single_raised
