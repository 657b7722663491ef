// The reraises of an "Aggressive" seat, the answers to the user's raising habits and the two
// "Dead Money" plays of the single-raised pot.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/preflop/single_raised/single_raised_rules.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora::preflop::single_raised {

namespace {

// Suited with a Gap of 0 or 1. ReraiseFromPosition and ReraiseFromBehind accept it as an
// alternative to their own hand lists.
bool SuitedConnector(P f) {
  return f.suited && Gap(f) <= 1;
}

// Half-open range: the key must be at least `low` and strictly below `below`. For example,
// FromTo(f, HV(13.12), HV(14)) takes HV(13.12) but never HV(14) itself.
bool FromTo(P f, int64_t low, int64_t below) {
  return f.handKey >= low && f.handKey < below;
}

// All four gates must pass for this play to apply. The raise must be at most 4.1 big blinds, at
// most two players may have entered, the seat's position code must be strictly below the raiser
// seat's code, and the raise must not come from early position. A nullopt lets AggressiveReraises
// try the next play.
Decision ReraiseFromPosition(P f) {
  if (!RaiseAtMost(f, 4.1) || udtHand.lngPlayersEntered > 2 || f.position >= RaiserSeatPosition() ||
      RaiseFromEarly()) {
    return std::nullopt;
  }
  if (!(IsPair(f) || f.handKey == HV(14.13) || f.handKey == HV(14.12) || f.handKey == HV(14.11) ||
        f.handKey == HV(11.1) || SuitedConnector(f))) {
    return std::nullopt;
  }
  return WithNote(Raise3(f),
                  ": Since I'm Aggro player, making reraise at the pot from position, with "
                  "AK/AQ/AJ/JT/Pair or Suited Connectors over initial raiser to take the betting "
                  "lead (47210).");
}

// Applies only when the raiser carries a blind marker or sits at position code 2 or lower, with
// the same 4.1 big blind and two-player limits as ReraiseFromPosition.
Decision ReraiseLateRaiser(P f) {
  if (!(RaiserHasBlindMarker() || RaiserSeatPosition() <= 2) || !RaiseAtMost(f, 4.1) ||
      udtHand.lngPlayersEntered > 2) {
    return std::nullopt;
  }
  // Any one of these makes the hand decent. Position code 1 counts as decent whatever the cards
  // are.
  const bool decent =
      Gap(f) <= 1 || f.handKey >= HV(13.1) || BothAtLeast(f, 10, 9) || f.position == 1;
  // A gene of exactly 100 skips the hand test, so such a seat reraises here with any cards.
  if (!decent && f.gene != 100) return std::nullopt;
  return WithNote(Raise3(f),
                  ": Since I'm Aggro player, making reraise of a late position (or blinds) raiser "
                  "with any decent hand (12040).");
}

// The pot must be more than 18 big blinds. With a big blind of 100, a pot of 1800 fails and 1801
// passes. The final Roll() must not exceed the gene, so a gene of 0 blocks this shove unless
// Roll() can return 0.
Decision AllInWithBigHand(P f) {
  if (!RaiseAbove(f, 5) || !f.coveredInTournament || Callers() <= 0 ||
      int64_t{udtHand.lngPot} <= 18 * f.bigBlind ||
      !(f.handKey >= HV(108) || f.handKey == HV(14.13)) || Roll() > f.gene) {
    return std::nullopt;
  }
  return WithNote(AllIn(f),
                  ": Since I'm Aggro player, making SA Reraise at the pot with a big hand and at "
                  "least 1 raise caller (21312).");
}

// Short-circuit order matters for the draws. When Roll() < f.gene holds, the dealt-in count is not
// read. When it fails, at least six dealt-in players still let the play go on.
Decision ReraiseFromBehind(P f) {
  if (!(Roll() < f.gene || udtHand.lngPlayersDealtIn >= 6) || RaiserSeatPosition() > 3 ||
      !RaiseBelow(f, 4.1) || EarlyLimpers() != 0) {
    return std::nullopt;
  }
  const int32_t second = Roll();
  // A gene of 100, the second roll at 25 or below, or a suited connector lets the play continue.
  if (!(f.gene == 100 || second <= 25 || SuitedConnector(f))) return std::nullopt;
  // A third roll at or below DM() drops the reraise entirely.
  if (Roll() <= DM()) return std::nullopt;
  Decision d = WithNote(Raise2Wide(f),
                        ": Since I'm Aggro player, making SA Reraise at the pot from behind "
                        "raiser to take the betting lead (88711).");
  // The plan roll only decides whether "BetOutOnFlop" is attached. The reraise is returned either
  // way.
  const int32_t planRoll = Roll();
  if (f.gene == 100 || planRoll <= 80) d = WithPlan(f, d, "BetOutOnFlop");
  return d;
}

// One band of the defence against weak opens.
struct WeakOpenBand {
  // Bands are picked by WeakOpenDefence as the last one whose ratioFrom the ratio reaches, so the
  // array must stay in ascending ratioFrom order.
  double ratioFrom;  // w >= from (above, for the first band)
  // Hands passing `strong` always get Raise3. Hands that fail both `strong` and `value` get
  // nothing from the band.
  bool (*strong)(P);
  std::string_view strongNote;
  bool (*value)(P);
  // Upper bound on the roll that forces a raise for a `value` hand; the three bands use 25, 50 and
  // 75.
  int32_t raiseRollAtMost;
  bool fixedRaise;  // Raise-3-fixed instead of Raise-2
  std::string_view raiseNote;
  // The call fallback needs the hand key strictly below callBelow and fewer than callersBelow
  // callers.
  int64_t callBelow;
  int32_t callersBelow;
  std::string_view callNote;
};

// Inclusive at both ends, unlike FromTo.
bool MediumToQueens(P f) {
  return f.handKey >= HV(108) && f.handKey <= HV(112);
}

bool AceEightUp(P f) {
  return f.handKey >= HV(14.08) && f.handKey < HV(15);
}

// Example: a weak-open ratio of 0.4 reaches 0.2 and 0.35 but not 0.5, so the second band is
// played. Its raise roll limit is 50 and it uses Raise3Fixed.
constexpr WeakOpenBand kWeakOpenBands[] = {
    {0.2, [](P f) { return MediumToQueens(f) || f.handKey == HV(14.13); }, " (7661)",
     [](P f) { return AceEightUp(f) || f.handKey == HV(13.12) || f.handKey >= HV(108); }, 25, false,
     " (5444)", HV(108), 2, " (7768)"},
    {0.35, [](P f) { return f.handKey == HV(14.13) || MediumToQueens(f); }, " (4661)",
     [](P f) { return AceEightUp(f) || f.handKey == HV(13.12) || f.handKey >= HV(107); }, 50, true,
     " (8778)", HV(109), 3, " (8890)"},
    {0.5, [](P f) { return FromTo(f, HV(14.11), HV(15)) || MediumToQueens(f); }, " (7461)",
     [](P f) { return FromTo(f, HV(13.12), HV(14)) || AceEightUp(f) || f.handKey >= HV(108); }, 75,
     false, " (6553)", HV(108), 4, " (4326)"},
};

constexpr std::string_view kWeakOpenNote = ": Human SA DEFENSE-Raising with BS too often";

// The shared prefix and the band's ending are joined into one note string.
Decision WithWeakOpenNote(Decision d, std::string_view ending) {
  return WithNote(d, std::string(kWeakOpenNote) + std::string(ending));
}

// Steps run in this order: strong hand, value test, then raise or call. The roll is drawn only for
// value hands, even when the seat is "Aggressive" and the roll is not needed.
Decision PlayWeakOpenBand(P f, const WeakOpenBand& band) {
  if (band.strong(f)) return WithWeakOpenNote(Raise3(f), band.strongNote);
  if (!band.value(f)) return std::nullopt;
  const int32_t roll = Roll();
  if (Is(f, "Aggressive") || roll <= band.raiseRollAtMost || Callers() > 0) {
    return WithWeakOpenNote(band.fixedRaise ? Raise3Fixed(f) : Raise2(f), band.raiseNote);
  }
  // Reached only when Callers() was not above zero.
  if (f.handKey < band.callBelow && Callers() < band.callersBelow) {
    return WithWeakOpenNote(Call(f), band.callNote);
  }
  return std::nullopt;
}

// The caller has already required p above 0.28. A higher play ratio therefore picks a different
// hand set: above 0.7 only BothAtLeast(f, 10, 10), above 0.5 a wider list, otherwise the third
// list. For example, p = 0.6 takes the middle list.
bool RaiseItUp(P f, double p) {
  if (p > 0.7) return BothAtLeast(f, 10, 10);
  if (p > 0.5) {
    return FromTo(f, HV(13.11), HV(14)) || f.handKey == HV(11.1) || f.handKey == HV(12.11) ||
           (f.handKey > HV(14.05) && f.handKey < HV(15)) || f.handKey >= HV(107);
  }
  return FromTo(f, HV(14.1), HV(15)) || f.handKey == HV(13.12) || f.handKey >= HV(107);
}

}  // namespace

Decision AggressiveReraises(P f) {
  // Only an "Aggressive" seat with the human in the hand and more than 20 big blinds gets here.
  // The four plays are then tried in order and the first decision wins.
  if (!Is(f, "Aggressive") || !f.humanInHand || f.stackBB <= 20) return std::nullopt;
  for (const auto play :
       {ReraiseFromPosition, ReraiseLateRaiser, AllInWithBigHand, ReraiseFromBehind}) {
    if (Decision d = play(f)) return d;
  }
  return std::nullopt;
}

Decision WeakOpenDefence(P f) {
  const double w = WeakOpenRatio();
  // Because w must exceed 0.2, the first band's 0.2 threshold is always reached, matching the
  // default band pointer.
  if (Is(f, "Dead Money") || !f.humanIsRaiser || !ProfilingOn() || !ManyHandsDealt() ||
      !LastRaiseAtMost(5.1) || w <= 0.2 ||
      udtSeats.at(static_cast<size_t>(Raiser())).booStealRaise) {
    return std::nullopt;
  }
  // Pairs below HV(110) smooth-call before any band is chosen. Higher pairs go through the bands
  // like other hands.
  if (IsPair(f) && f.handKey < HV(110)) {
    return WithWeakOpenNote(Call(f), ". We're going to smooth call here with a small pair (32268)");
  }
  const WeakOpenBand* band = &kWeakOpenBands[0];
  for (const WeakOpenBand& b : kWeakOpenBands) {
    if (w >= b.ratioFrom) band = &b;
  }
  return PlayWeakOpenBand(f, *band);
}

Decision UserPlaysTooManyHands(P f) {
  const double p = PlayRatio();
  if (Is(f, "Dead Money") || !ProfilingOn() || !ManyHandsDealt() || !f.humanInHand ||
      udtHand.lngPlayersDealtIn < 6 || !LastRaiseAtMost(4.1) || p <= 0.28 ||
      udtSeats.at(1).lngRoundBets.at(static_cast<size_t>(udtHand.lngBettingRound)) !=
          udtHand.lngCurrentBet) {
    return std::nullopt;
  }
  const std::string percent = Format(p, "##0%");
  // Pairs below HV(108) call. Every other hand must pass RaiseItUp for the current play ratio or
  // the rule declines.
  if (IsPair(f) && f.handKey < HV(108)) {
    return WithNote(Call(f), ": HUMAN PLAYING TOO MANY HANDS (" + percent +
                                 ")-He's passively calling here, and we're going to come along "
                                 "with our pair to see if we can hit the flop (88011).");
  }
  if (!RaiseItUp(f, p)) return std::nullopt;
  return WithNote(Raise2(f), ": HUMAN PLAYING TOO MANY HANDS (" + percent +
                                 ")-We're raising with quality hands according to how often he "
                                 "plays (12111)");
}

Decision DeadMoneyShortStack(P f) {
  // Only a "Dead Money" seat on table one, outside a cash game, with at most 4 big blinds and a
  // hand passing the test shoves.
  if (!Is(f, "Dead Money") || !f.tableOne || f.cashGame || f.stackBB > 4 ||
      !(f.handKey >= HV(13.1) || BothAtLeast(f, 11, 10))) {
    return std::nullopt;
  }
  return AllInWithNote(f, ": Dead Money Shortstack Defense (SP: 23690).");
}

Decision DeadMoneyStealCall(P f) {
  // Calls only a lone raise from late position or the blinds. It also needs no callers, exactly
  // one player entered, a raise of at most 4.1 big blinds and skill level 1 or more.
  if (!Is(f, "Dead Money") || SkillLevel() < 1 ||
      !(udtHand.booRaiseFromLate || udtHand.booRaiseFromBlinds) || Callers() != 0 ||
      udtHand.lngPlayersEntered != 1 || !RaiseAtMost(f, 4.1) ||
      !(f.handKey >= HV(13.1) || BothAtLeast(f, 10, 9))) {
    return std::nullopt;
  }
  return WithNote(Call(f), ": DM player calling blind steal with any decent hand (BD:78321).");
}

}  // namespace velmora::preflop::single_raised
