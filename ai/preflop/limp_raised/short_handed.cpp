// The limper's short-handed rules before the hand-class blocks: five players still in, four or
// fewer, and the "Dead Money" seat at a short table. None writes a note or a plan.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/limp_raised/limp_raised_rules.h"
#include "core/event_state.h"

namespace velmora::preflop::limp_raised {

namespace {

// True only in a tournament (not f.cashGame) where f.coversHuman holds; both the five- and
// four-handed rules require it before shoving against the user's larger raises or taking the rare
// Raise2 line when no one has called.
bool TournamentCover(P f) {
  return f.coversHuman && !f.cashGame;
}

// The second pass of the five-handed rules: king-queen, king-jack, middle aces and low pairs,
// and the stronger hands that the first pass hands on.
Decision FiveHandedMiddleHands(P f) {
  // When someone other than the user raised, these hands call only up to 4.5 big blinds; above
  // that, nullopt lets the later limp-raised rules decide.
  if (!f.humanIsRaiser) return f.raiseBB <= 4.5 ? Call(f) : std::nullopt;
  // Against a user raise of at most 5.5 big blinds, they call when WeakLimperRaises() is 5 or less
  // or someone has already called; otherwise a non-"Aggressive" seat calls on a roll above 90, and
  // every other case reraises.
  if (f.raiseBB <= 5.5) {
    if (WeakLimperRaises() <= 5 || Callers() > 0) return Call(f);
    if (!Is(f, "Aggressive") && Roll() > 90) return Call(f);
    return Raise2(f);
  }
  // The larger-raise lines need no callers yet and a tournament where this seat covers the user.
  const bool unCalled = Callers() == 0 && TournamentCover(f);
  // Tested before the Raise2 line, so with 7 or more weak-limper raises an "Aggressive" seat
  // rolling 35 or less shoves; with 3 such raises and a roll of 10 it reraises instead.
  if (WeakLimperRaises() > 6 && unCalled && Is(f, "Aggressive") && Roll() <= 35) return AllIn(f);
  if (WeakLimperRaises() > 0 && unCalled && Roll() <= 15) return Raise2(f);
  return std::nullopt;
}

Decision FiveHandedStrongHands(P f) {
  // A small user raise: "Aggressive" seats always raise the callers; the others call only on a
  // roll above 95.
  if (f.humanIsRaiser && f.raiseBB <= 6.5) {
    if (Is(f, "Aggressive")) return RaiseCallers(f);
    return Roll() > 95 ? Call(f) : RaiseCallers(f);
  }
  if (f.humanIsRaiser) {
    if (TournamentCover(f) && (WeakLimperRaises() > 0 || Is(f, "Aggressive"))) return AllIn(f);
    // Hands at HV(107) or above always raise the callers; the rest raise on a roll at or under
    // gene minus 50, so gene 80 needs 30 or less.
    if (f.handKey >= HV(107)) return RaiseCallers(f);
    if (Roll() <= f.gene - 50) return RaiseCallers(f);
    return FiveHandedMiddleHands(f);
  }
  // A raise by someone else of up to 5 big blinds: a non-"Aggressive" seat calls when the roll
  // beats its gene and otherwise raises.
  if (f.raiseBB <= 5) {
    if (!Is(f, "Aggressive") && Roll() > f.gene) return Call(f);
    return RaiseCallers(f);
  }
  // Larger raises by others reach the middle-hands rule, which returns nullopt because they exceed
  // 4.5 big blinds.
  return FiveHandedMiddleHands(f);
}

Decision FiveHanded(P f) {
  // The strong test comes first, so HV(100) goes to the strong lines even though the middle-hand
  // range also includes it.
  if (f.handKey >= HV(107) || (f.handKey >= HV(14.12) && f.handKey <= HV(100))) {
    return FiveHandedStrongHands(f);
  }
  if (IsClass(f, "KQ") || IsClass(f, "KJ") || (f.handKey >= HV(14.08) && f.handKey <= HV(14.11)) ||
      (f.handKey >= HV(100) && f.handKey <= HV(106))) {
    return FiveHandedMiddleHands(f);
  }
  return std::nullopt;
}

Decision FourHandedPlayableHands(P f) {
  // Hands below HV(13.5) that also fail BothAtLeast(f, 10, 8) are not played at all.
  if (!(f.handKey >= HV(13.5) || BothAtLeast(f, 10, 8))) return std::nullopt;
  if (!f.humanIsRaiser) return f.raiseBB <= 3.6 ? Call(f) : std::nullopt;
  if (f.raiseBB <= 5.5) {
    if (WeakLimperRaises() <= 4 || Callers() > 0) return Call(f);
    // Example: gene 60 gives a bar of 25, so a roll of 30 calls and a roll of 20 reraises.
    return Roll() > f.gene - 35 ? Call(f) : Raise2(f);
  }
  const bool unCalled = Callers() == 0 && TournamentCover(f);
  if (WeakLimperRaises() > 5 && unCalled && Is(f, "Aggressive") && Roll() <= 25) return AllIn(f);
  if (WeakLimperRaises() > 0 && unCalled && Roll() <= 15) return Raise2(f);
  return std::nullopt;
}

Decision FourHanded(P f) {
  // Only "KQ" and hands at HV(14.1) or above get the stronger lines; the rest go straight to the
  // playable-hands test, which may still return nullopt.
  if (!(IsClass(f, "KQ") || f.handKey >= HV(14.1))) return FourHandedPlayableHands(f);
  if (f.humanIsRaiser && f.raiseBB <= 5.5) {
    return !Is(f, "Aggressive") && Roll() > f.gene ? Call(f) : RaiseCallers(f);
  }
  if (f.humanIsRaiser) {
    // The shove also needs at least HV(14.12), a higher bar than the five-handed rule.
    if (TournamentCover(f) && f.handKey >= HV(14.12) &&
        (WeakLimperRaises() > 0 || Is(f, "Aggressive"))) {
      return AllIn(f);
    }
    if (f.handKey >= HV(108) || f.handKey == HV(14.13)) return RaiseCallers(f);
    // Other hands raise the callers on a roll of 15 or less; otherwise they fall back to the
    // playable-hands rule.
    if (Roll() <= 15) return RaiseCallers(f);
    return FourHandedPlayableHands(f);
  }
  if (f.raiseBB <= 3.5) {
    if (Is(f, "Aggressive")) return RaiseCallers(f);
    return Roll() > 50 ? Call(f) : RaiseCallers(f);
  }
  // Larger raises by others end in nullopt there, because they exceed 3.6 big blinds.
  return FourHandedPlayableHands(f);
}

Decision DeadMoneyShortTable(P f) {
  if (f.handKey >= HV(107) || f.handKey == HV(14.13)) {
    // When the roll fails, the hand falls through to the call test below instead of folding
    // outright.
    if (Roll() <= f.gene) return Raise2Wide(f);
  }
  if (f.handKey >= HV(13.08) || BothAtLeast(f, 10, 10)) return Call(f);
  return std::nullopt;
}

}  // namespace

Decision LimpRaisedShortHanded(P f) {
  // Seats dealt in, as opposed to the players still in the hand that are checked below.
  const int32_t dealtIn = udtHand.lngPlayersDealtIn;
  // The "Dead Money" seat is handled first and only plays when fewer than 5 were dealt in and the
  // raise is at most 8.5 big blinds; otherwise it gets nullopt.
  if (Is(f, "Dead Money")) {
    return dealtIn < 5 && f.raiseBB <= 8.5 ? DeadMoneyShortTable(f) : std::nullopt;
  }
  if (dealtIn >= 6) return std::nullopt;
  if (udtHand.lngPlayersInHand == 5) return FiveHanded(f);
  if (udtHand.lngPlayersInHand <= 4) return FourHanded(f);
  // Any other count of players in the hand is left to the later rules.
  return std::nullopt;
}

}  // namespace velmora::preflop::limp_raised
