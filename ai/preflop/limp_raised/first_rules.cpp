// The first plays of a limper facing a raise: the committed stack, the tight fold away from
// the user's table, the folds to a tight user, the pressure valve, the raiser assault and the
// rock.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/preflop/limp_raised/limp_raised_rules.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora::preflop::limp_raised {

namespace {

// This gate is shared by TightUser and PressureValve.
bool UserReadable(P f) {
  return !Is(f, "Dead Money") && f.humanIsRaiser && ProfilingOn() && SkillLevel() > 1;
}

bool SuitedLowConnector(P f) {
  return f.suited && Gap(f) <= 1 && f.rank1 <= 11;
}

bool BigAceOrSevensUp(P f) {
  return (f.handKey >= HV(14.11) && f.handKey < HV(15)) || f.handKey >= HV(107);
}

}  // namespace

Decision PotCommitted(P f) {
  const int64_t handTotalBet = udtSeats.at(static_cast<size_t>(f.seat)).lngHandTotalBet;
  // Commits only at table one with 18 BB or less, at least twice the remaining stack already bet
  // this hand, and a key of HV(14.11) or more. A 500-chip stack with 1000 bet qualifies. The int64
  // widening keeps the doubled stack from overflowing.
  if (!f.tableOne || f.stackBB > 18 || handTotalBet < 2 * int64_t{f.stack} ||
      f.handKey < HV(14.11)) {
    return std::nullopt;
  }
  Decision d = AllIn(f);
  WriteNote(" felt 'pot committed' in Preflop (5125)");
  return d;
}

Decision OtherTableTightFold(P f) {
  if (!Is(f, "Tough") || f.tableOne || udtHand.lngPlayersDealtIn < 6 || f.raiseBB <= 2.5) {
    return std::nullopt;
  }
  const bool lowPair = f.handKey > HV(100) && f.handKey < HV(109);
  // Low pairs below HV(109) and keys below HV(14.12) fold; after an early raise the bar rises to
  // HV(14.13).
  if (lowPair || f.handKey < HV(14.12) || (RaiseFromEarly() && f.handKey < HV(14.13))) {
    return Fold();
  }
  return std::nullopt;
}

Decision TightUser(P f) {
  if (!UserReadable(f) || f.raiseBB <= 1.4) return std::nullopt;
  const double play = PlayRatio();
  if (!(play < 0.1 || (play < 0.12 && RaiseFromEarly()))) return std::nullopt;
  // Keys from HV(14.13) up are kept. Keys from HV(14.1) up fold with a note naming the class, and
  // lower keys fold silently.
  if (f.handKey >= HV(14.13)) return std::nullopt;
  if (f.handKey >= HV(14.1)) {
    WriteNote(": I'm laying down " + f.handClass +
              " to human's raise because he's playing very tight (85211).");
  }
  return Fold();
}

Decision PressureValve(P f) {
  if (!UserReadable(f) || f.raiseBB > 3.1 ||
      PreflopKey(udtHumanProfile.dblHumanBestPreflopFold) < HV(110) || !ActsAfterUser(f)) {
    return std::nullopt;
  }
  if (f.handKey == HV(114)) {
    WriteNote(
        ": Special: Human Pressure Valve. Human has raised my limp, and has shown he will fold big "
        "pairs to a second raise, so with AA we're going to just smooth call the raise to trap "
        "(SR:4351)");
    return Call(f);
  }
  if (!IsPair(f) && !SuitedLowConnector(f)) return std::nullopt;
  Decision d = Raise2(f);
  // The decision is built before the roll, and the flop plan is written on 70 percent of rolls.
  if (Roll() <= 70) WritePlan(f, kBetOut);
  WriteNote(
      ": Special: Human Pressure Valve. Human is just raised me after I limped, and has shown he "
      "will fold big pairs to the second raise, so we're pressuring with hands that could flop "
      "very big if we're wrong (SR:4352)");
  return d;
}

Decision RaiserAssault(P f) {
  const int64_t lastRaise = udtHand.lngLastRaiseSize;
  if (Is(f, "Dead Money") || !f.humanIsRaiser ||
      CompareTimes(lastRaise, Dec("6.5"), f.bigBlind) > 0 || Callers() < 1) {
    return std::nullopt;
  }
  if (f.bigBlind <= 10 * int64_t{udtEvent.lngLevelBigBlinds.at(1)} || f.gene < 35 || f.level < 6) {
    return std::nullopt;
  }
  // The shove needs a stack under 8 times the last raise but above 14 BB, a stab rate above 0.33,
  // and one of the listed hands.
  if (f.stack >= 8 * lastRaise || f.stackBB <= 14 || StabRate() <= 0.33 || !BigAceOrSevensUp(f)) {
    return std::nullopt;
  }
  Decision d = AllIn(f);
  WriteNote(
      ": SPECIAL: Tamberlin Human Raiser assault (tourney)-I have less than 8x's the human's "
      "raise, he did not raise from EARLY, and I hold one of very specific hands (AJ/AQ/AK/77-AA), "
      "AND there is at least one raise caller to sandwich him (Tamberlin-12037).");
  return d;
}

Decision LimpRaisedRockRule(P f) {
  if (!IsRockPlayer(f)) return std::nullopt;
  // The rock note is written before any branch, so it appears whatever the rule decides.
  WriteNote(RockNote(f.procedure));
  if (f.handKey >= HV(112)) return Raise2(f);
  if (f.raiseBB > 8.5) return Fold();
  if (f.handKey > HV(109) || f.handKey == HV(14.13)) {
    // Rolls above 75 call, about one time in four; the rest reraise with Raise3Fixed.
    return Roll() > 75 ? Call(f) : Raise3Fixed(f);
  }
  if (f.raiseBB > 6.5 || f.handKey < HV(14.13)) return Fold();
  return Call(f);
}

}  // namespace velmora::preflop::limp_raised
