// The checks every path of the single-raised pot passes before the exit block: each looks at a
// pending fold and may turn it into a call, a reraise or an all-in.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/single_raised/single_raised_rules.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"

namespace velmora::preflop::single_raised {

namespace {

// Only a pending action whose word is exactly Fold is reworked; anything else passes through
// CheckPendingFold unchanged.
bool Folding(const PreflopAction& a) {
  return a.word == "Fold";
}

PreflopAction Noted(const Decision& d, std::string_view note) {
  return *WithNote(d, note);
}

// Under large blinds a big hand is never laid down: all-in up to 12 big blinds, else a raise.
std::optional<PreflopAction> BlindsTooLarge(P f) {
  if (!f.tableOne || f.level < 12 ||
      !(f.handKey >= HV(108) || f.handKey == HV(14.13) || (IsPair(f) && f.stackBB <= 14))) {
    return std::nullopt;
  }
  // A pair qualifies only at 14 big blinds or less. So a pair with 13 or 14 big blinds gets the
  // raise below, and one with 12 or fewer goes all-in.
  if (f.stackBB <= 12) {
    return Noted(AllIn(f),
                 ": Special: The blinds are too large so I can't lay down big hand to any "
                 "conditions. Impending fold to an All-in (88763).");
  }
  return Noted(Raise2(f),
               ": Special: The blinds are too large so I can't lay down big hand to any "
               "conditions. Impending fold to a raise (88764).");
}

// The raise is at most the user's average open raise plus two big blinds, exactly.
bool WithinUsersUsualRaise(P f) {
  const auto& h = udtHumanProfile;
  // Worked example: 4 sized raises summing 28 big blinds give a cap of 7 + 2 = 9. With a 100-chip
  // big blind, a raise of 900 chips passes (3600 <= 3600) and 901 does not.
  if (!OpenRaisesSized()) return false;
  const int64_t count = h.lngHumanOpenRaisesSized;
  const int64_t sum = h.lngHumanOpenRaiseSizeSumBB;
  // An average open raise of 5 big blinds or less never counts as the user's usual large raise.
  if (sum <= 5 * count) return false;
  // raise / BB <= sum / count + 2, in whole numbers.
  return f.raiseChips * count <= (sum + 2 * count) * f.bigBlind;
}

// Only a user raise above 5 and up to 10 that stays within his usual size is reconsidered. The two
// exact ace keys call outright; any other qualifying hand calls only if it is a pair seated before
// the raiser.
std::optional<PreflopAction> UsersBigRaises(P f) {
  if (!f.humanIsRaiser || !RaiseAbove(f, 5) || !RaiseAtMost(f, 10) || f.handKey < HV(14.12) ||
      !WithinUsersUsualRaise(f)) {
    return std::nullopt;
  }
  if (f.handKey == HV(14.13) || f.handKey == HV(14.12)) {
    return Noted(Call(f),
                 ": Special post check: Folding hand turned into a call based on the human's "
                 "average raise being higher than what we consider normal (with AK/AQ) "
                 "(HR:8872).");
  }
  if (IsPair(f) && f.position < RaiserSeatPosition()) {
    return Noted(Call(f),
                 ": Special post check: Folding hand turned into a call based on the human's "
                 "average raise being higher than what we consider normal (with a Pair) "
                 "(HR:8873).");
  }
  return std::nullopt;
}

std::optional<PreflopAction> TwoBigCardsOdds(P f) {
  // Pot odds of 4 suffice in a cash game and 5 elsewhere. Raiser positions 6 and up, which the
  // grid treats as early, are excluded, and so is any second raise or live limper.
  if (!f.tableOne || udtHand.lngRaisesThisRound != 1 || f.liveLimpers != 0 || Is(f, "Dead Money") ||
      RaiserPosition() >= 6 || !BothAtLeast(f, 10, 10) || !OddsAtLeast(f, f.cashGame ? 4 : 5)) {
    return std::nullopt;
  }
  return Noted(Call(f),
               ": Calling Raise based solely on getting good pot odds on my two big cards, and "
               "the raiser was not from EARLY (22374).");
}

std::optional<PreflopAction> PocketPair(P f) {
  // Any one of three routes calls: cash-game odds above 3.4, a raise of at most 1.6, or a raise of
  // at most 4.1 when we act before the raiser or someone has already called.
  const bool calls = (f.cashGame && OddsAbove(f, 3.4)) || RaiseAtMost(f, 1.6) ||
                     (RaiseAtMost(f, 4.1) && (f.position < RaiserSeatPosition() || Callers() > 0));
  if (!calls) return std::nullopt;
  return Noted(Call(f),
               ": Special post check: Folding hand turned into a call based on small size of "
               "raise (or pot odds), the fact we're paired, and our position (Pocket Pairs, all "
               "sizes) (7444).");
}

// A suited hand against a small raise: the first line whose hand matches decides.
struct SuitedLine {
  // The hand test picks the line and the calls test decides it. A line whose hand matches but
  // whose calls test fails ends the check with no call, so later lines are never tried for that
  // hand.
  bool (*hand)(P);
  bool (*calls)(P);
  std::string_view note;
};

// Pot odds never count outside a cash game.
bool CashOddsAtLeast(P f, double odds) {
  return f.cashGame && OddsAtLeast(f, odds);
}

// Line order matters. The second line takes gaps of one or less, so the third sees only gaps above
// one and up to two. A hand caught by the first line never reaches the fourth.
constexpr SuitedLine kSuitedLines[] = {
    {[](P f) { return f.rank1 == 14 && !RaiseFromEarly(); },
     [](P f) {
       return (!f.blindMarker.empty() && RaiseAtMost(f, 1.1)) ||
              (RaiseAtMost(f, 1.1) && f.position <= 3) ||
              (RaiseAtMost(f, 1.5) && f.position <= 2) || CashOddsAtLeast(f, 5);
     },
     ": Special post check: Folding hand turned into a call based on small size of raise, the "
     "fact we're suited, and our position (Suited Ace, all sizes) (21665)."},
    {[](P f) { return Gap(f) <= 1 && f.rank1 != 14; },
     [](P f) {
       return CashOddsAtLeast(f, 6) || RaiseAtMost(f, 1.1) ||
              (RaiseAtMost(f, 1.5) && f.position <= 3);
     },
     ": Special post check: Folding hand turned into a call based on small size of raise, the "
     "fact we're suited, and our position (1-Gap Suited Connector) (75532)."},
    {[](P f) { return Gap(f) <= 2 && f.rank1 != 14; },
     [](P f) { return CashOddsAtLeast(f, 7) || (RaiseAtMost(f, 1.1) && f.position <= 3); },
     ": Special post check: Folding hand turned into a call based on small size of raise, the "
     "fact we're suited, and our position (2-Gap Suited Connector) (88712)."},
    {[](P f) { return f.handKey == HV(14.11) || f.handKey == HV(14.12) || f.handKey == HV(14.13); },
     [](P f) { return RaiseAtMost(f, 2.1); },
     ": Special post check: Folding hand turned into a call based on small size of raise, the "
     "fact we're suited, and our position (suited AK/AQ/AJ/AT (with no early raiser)) (89807)."},
};

std::optional<PreflopAction> SuitedSmallRaise(P f) {
  // Every line sits behind this gate: the user must be in the hand, the hand suited and the raise
  // at most 2.
  if (!f.humanInHand || !f.suited || !RaiseAtMost(f, 2)) return std::nullopt;
  for (const SuitedLine& line : kSuitedLines) {
    if (!line.hand(f)) continue;
    if (!line.calls(f)) return std::nullopt;
    return Noted(Call(f), line.note);
  }
  return std::nullopt;
}

}  // namespace

PreflopAction CheckPendingFold(P f, PreflopAction pending) {
  // The three checks run in this order and the first that answers wins. If none answers and no
  // later check turns the fold, the original fold, note included, is returned.
  if (!Folding(pending)) return pending;
  for (const auto check : {BlindsTooLarge, UsersBigRaises, TwoBigCardsOdds}) {
    if (std::optional<PreflopAction> a = check(f)) return *a;
  }
  // A pair with the user in the hand meets only the pocket-pair check.
  if (f.humanInHand && IsPair(f)) return PocketPair(f).value_or(pending);
  return SuitedSmallRaise(f).value_or(pending);
}

}  // namespace velmora::preflop::single_raised
