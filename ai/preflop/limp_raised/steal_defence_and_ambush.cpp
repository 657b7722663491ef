// The last special plays of a limper facing a raise: the defence against a user who opens weak
// hands too often, and the limp ambush of a user who raised the limp.
#include <array>

#include "ai/common/computer_player_frame.h"
#include "ai/preflop/limp_raised/limp_raised_rules.h"
#include "core/event_state.h"

namespace velmora::preflop::limp_raised {

namespace {

using RaiseTest = bool (*)(P f, int32_t roll);

// A band of the user's weak-open ratio: big hands reraise; the hands that go on reraise on
// the raise test and otherwise call, unless their hand value reaches `endsFrom`.
struct DefenceBand {
  // Exclusive upper bound of this band's weak-open ratio; BandOf takes the first band whose bound
  // exceeds the ratio.
  double ratioBelow;
  RowTest bigHand;
  const char* bigNote;
  // Hands that fail this test get nullopt from StealRaiseDefence without a roll being drawn.
  RowTest goesOn;
  // Takes the roll that StealRaiseDefence draws once for each call.
  RaiseTest raises;
  const char* raiseNote;
  // A hand at or above this value that loses the raise test returns nullopt instead of calling.
  int64_t endsFrom;
  const char* callNote;
};

bool AceEightUp(P f) {
  return f.handKey >= HV(14.08) && f.handKey < HV(15);
}
bool KingQueen(P f) {
  return f.handKey >= HV(13.12) && f.handKey < HV(14);
}
// Used by the two lower bands; the top band also admits the KingQueen range and drops the exact
// HV(13.12) test.
bool GoesOnInLowBands(P f) {
  return f.handKey >= HV(107) || f.handKey == HV(13.12) || AceEightUp(f);
}

// The bands must stay in rising ratioBelow order for BandOf. As the ratio rises, the raise test
// passes on rolls up to 25, then 50, then 75, and in the top two bands one caller is enough to
// raise instead of two.
const std::array<DefenceBand, 3> kDefenceBands = {{
    {0.35,
     [](P f) { return (f.handKey >= HV(108) && f.handKey <= HV(112)) || f.handKey == HV(14.13); },
     ": Human SA DEFENSE-Raising with BS too often (7061)", GoesOnInLowBands,
     [](P f, int32_t r) { return Is(f, "Aggressive") || r <= 25 || Callers() > 1; },
     ": Human SA DEFENSE-Raising with BS too often (5414)", HV(108),
     ": Human SA DEFENSE-Raising with BS too often (7718)"},
    {0.5,
     [](P f) { return (f.handKey >= HV(105) && f.handKey <= HV(112)) || f.handKey == HV(14.13); },
     ": Human SA DEFENSE-Raising with BS too often (3061)", GoesOnInLowBands,
     [](P f, int32_t r) { return Is(f, "Aggressive") || r <= 50 || Callers() > 0; },
     ": Human SA DEFENSE-Raising with BS too often (8718)", HV(109),
     ": Human SA DEFENSE-Raising with BS too often (8190)"},
    {2.0, [](P f) { return f.handKey >= HV(14.12) && f.handKey <= HV(112); },
     ": Human SA DEFENSE-Raising with BS too often (7031)",
     [](P f) { return f.handKey >= HV(108) || KingQueen(f) || AceEightUp(f); },
     [](P f, int32_t r) { return Is(f, "Aggressive") || r <= 75 || Callers() > 0; },
     ": Human SA DEFENSE-Raising with BS too often (6153)", HV(108),
     ": Human SA DEFENSE-Raising with BS too often (4126)"},
}};

// A ratio of 0.4 picks the middle band; a ratio of 2.0 or more also falls back to the last band,
// so every ratio from 0.5 up shares it.
const DefenceBand& BandOf(double weakOpenRatio) {
  for (const DefenceBand& band : kDefenceBands) {
    if (weakOpenRatio < band.ratioBelow) return band;
  }
  return kDefenceBands.back();
}

}  // namespace

Decision StealRaiseDefence(P f) {
  // The defence applies only when the user made the raise, profiling is on and enough hands have
  // been dealt, and not when CompareTimes of the last raise against 6.5 big blinds is positive.
  if (Is(f, "Dead Money") || !f.humanIsRaiser || !ProfilingOn() || !ManyHandsDealt() ||
      CompareTimes(udtHand.lngLastRaiseSize, Dec("6.5"), f.bigBlind) > 0) {
    return std::nullopt;
  }
  const double weakOpens = WeakOpenRatio();
  // Ratios of 0.2 or less get no defence, so the first band in practice covers ratios above 0.2
  // and below 0.35.
  if (weakOpens <= 0.2) return std::nullopt;
  // Checked before the band lookup, so keys strictly between HV(100) and HV(110) always call, even
  // those a band's bigHand test would have reraised, such as HV(108) and HV(109).
  if (f.handKey > HV(100) && f.handKey < HV(110)) {
    return WithNote(Call(f),
                    ": Human SA DEFENSE-Raising with BS too often. We're going to smooth call "
                    "here with a small pair (32268)");
  }
  const DefenceBand& band = BandOf(weakOpens);
  if (band.bigHand(f)) return WithNote(Raise3(f), band.bigNote);
  if (!band.goesOn(f)) return std::nullopt;
  if (band.raises(f, Roll())) return WithNote(Raise2(f), band.raiseNote);
  // Example in the middle band, whose endsFrom is HV(109): HV(110) passes goesOn, and if it loses
  // the raise test it returns nullopt.
  if (f.handKey >= band.endsFrom) return std::nullopt;
  return WithNote(Call(f), band.callNote);
}

Decision LimpAmbush(P f) {
  // The ambush needs a tournament where this seat covers the user, skill level above 1, level 5 or
  // higher and at least six players dealt in.
  if (Is(f, "Dead Money") || !f.humanIsRaiser || !f.coveredInTournament || SkillLevel() <= 1 ||
      f.level < 5 || udtHand.lngPlayersDealtIn < 6) {
    return std::nullopt;
  }
  // It skips a raiser outside the blinds beyond position 2, and any raise under 6 big blinds.
  if ((RaiserBlindMarker().empty() && RaiserPosition() > 2) || f.raiseBB < 6) return std::nullopt;
  const bool smallConnectors = IsClass(f, "Small connectors");
  if (!(f.handKey >= HV(107) || f.handKey == HV(14.13) || (smallConnectors && f.suited))) {
    return std::nullopt;
  }
  const int32_t roll = Roll();
  // Hands at HV(14.13) or above shove when the roll is at or under gene; small connectors shove
  // whenever gene is under 35, whatever the roll, and fail otherwise.
  if (!((roll <= f.gene && f.handKey >= HV(14.13)) || (smallConnectors && f.gene < 35))) {
    return std::nullopt;
  }
  return WithNote(AllIn(f),
                  ": Crandel limp ambush (with my lil' poison add-on) in tourney only (and only "
                  "if I have hium covered). I limped hoping the human player would raise--am now "
                  "going to whack him (with AK/77^/Lil Poison), trying to get in his head "
                  "(75379).");
}

}  // namespace velmora::preflop::limp_raised
