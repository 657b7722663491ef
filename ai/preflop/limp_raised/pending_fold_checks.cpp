// The checks on a pending fold of a limper facing a raise: big hands under large blinds, the
// user's habitually large raises, two big cards with good pot odds, pocket pairs and suited
// hands against a small raise. Each needs the pending "Fold", so the first that changes it
// ends them.
#include <array>

#include "ai/common/computer_player_frame.h"
#include "ai/preflop/limp_raised/limp_raised_rules.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"

namespace velmora::preflop::limp_raised {

namespace {

// A case of the suited-hand check: the hands it takes and the test that makes them call.
struct SuitedCase {
  // Only the first case whose hands match is tried.
  RowTest hands;
  RowTest calls;
  const char* note;
};

// Always false outside cash games.
bool CashOddsAtLeast(P f, int64_t odds) {
  return f.cashGame && f.potOddsHundredths >= odds;
}

// Only the first case whose hands match decides. Case 2 takes every gap of one or less, so case 3
// in effect handles a gap of two. A suited ace facing an early raise skips case 1 and lands in
// case 4.
const std::array<SuitedCase, 4> kSuitedCases = {{
    {[](P f) { return f.rank1 == 14 && !RaiseFromEarly(); },
     [](P f) { return CashOddsAtLeast(f, Odds(4)) || f.raiseBB <= 1.5 || ActsAfterRaiser(f); },
     ": Special post check: Folding hand turned into a call based on small size of raise, the "
     "fact we're suited, and our position (Suited Ace, all sizes)."},
    {[](P f) { return Gap(f) <= 1 && f.rank1 != 14; },
     [](P f) { return CashOddsAtLeast(f, Odds(5)) || f.raiseBB <= 1.1 || ActsAfterRaiser(f); },
     ": Special post check: Folding hand turned into a call based on small size of raise, the "
     "fact we're suited, and our position (1-Gap Suited Connector)."},
    {[](P f) { return Gap(f) <= 2 && f.rank1 != 14; },
     [](P f) { return CashOddsAtLeast(f, Odds(6)) || f.raiseBB <= 1.1; },
     ": Special post check: Folding hand turned into a call based on small size of raise, the "
     "fact we're suited, and our position (2-Gap Suited Connector)."},
    {[](P) { return true; }, [](P f) { return f.handKey >= HV(14.1); },
     ": Special post check: Folding hand turned into a call based on small size of raise, the "
     "fact we're suited, and our position (suited AK/AQ/AJ/AT (with no early raiser))."},
}};

Decision BigHandUnderLargeBlinds(P f) {
  const bool bigHand = f.handKey >= HV(108) || f.handKey == HV(14.13);
  // Needs table one, a level of at least 12, and either a big hand or a pair with at most 12 big
  // blinds.
  if (!f.tableOne || f.level < 12 || !(bigHand || (IsPair(f) && f.stackBB <= 12))) {
    return std::nullopt;
  }
  // A stack of 12 big blinds or less shoves; deeper stacks reraise.
  if (f.stackBB <= 12) {
    return WithNote(AllIn(f),
                    ": Special: The blinds are too large so I can't lay down big hand to any "
                    "conditions. Impending fold to an All-in (88765).");
  }
  return WithNote(Raise2(f),
                  ": Special: The blinds are too large so I can't lay down big hand to any "
                  "conditions. Impending fold to a raise (88766).");
}

// The raise is within the user's average open raise plus the players in the hand, worked in
// whole numbers: raise / BB <= sum / count + players.
bool WithinUsersAverageRaise(P f) {
  const int64_t sized = udtHumanProfile.lngHumanOpenRaisesSized;
  const int64_t sumBB = udtHumanProfile.lngHumanOpenRaiseSizeSumBB;
  // The user's average must be above 5 big blinds. No sized raises at all returns false.
  if (sized <= 0 || sumBB <= 5 * sized) return false;
  return f.raiseChips * sized <= (sumBB + udtHand.lngPlayersInHand * sized) * f.bigBlind;
}

Decision UsersLargeRaises(P f) {
  // Needs the user as raiser, a raise above 5 and at most 10 big blinds, a key of at least
  // HV(14.11), and a raise within the user's average plus the players in the hand.
  if (!f.humanIsRaiser || f.raiseBB <= 5 || f.raiseBB > 10 || f.handKey < HV(14.11) ||
      !WithinUsersAverageRaise(f)) {
    return std::nullopt;
  }
  if (f.handKey == HV(14.11) || f.handKey == HV(14.13) || f.handKey == HV(14.12)) {
    return WithNote(Call(f),
                    ": Special post check: Folding hand turned into a call based on the human's "
                    "average raise being higher than what we consider normal (with AK/AQ/AJ) "
                    "(HR:8874).");
  }
  // A pair calls only when it acts after the raiser.
  if (IsPair(f) && ActsAfterRaiser(f)) {
    return WithNote(Call(f),
                    ": Special post check: Folding hand turned into a call based on the human's "
                    "average raise being higher than what we consider normal (with a Pair) "
                    "(HR:8875).");
  }
  return std::nullopt;
}

Decision BigCardsWithPotOdds(P f) {
  // Needs all of these: table one, one raise this round, no live limpers, a seat that is not "Dead
  // Money", and a preflop raiser at position code under 4. Both cards must be at least 10, with
  // odds of at least 400 hundredths in cash or 500 in tournaments.
  if (!f.tableOne || udtHand.lngRaisesThisRound != 1 || f.liveLimpers != 0 || Is(f, "Dead Money") ||
      udtHand.lngPreflopRaiserPosition >= 4 || !BothAtLeast(f, 10, 10) ||
      f.potOddsHundredths < (f.cashGame ? Odds(4) : Odds(5))) {
    return std::nullopt;
  }
  return WithNote(Call(f),
                  ": Calling Raise after limping, based solely on getting good pot odds on my two "
                  "big cards, and raise came from late relatively posiiton (23997).");
}

bool PairCalls(P f) {
  // A pair calls on any one of these: cash odds above 300, a raise of at most 4.1 big blinds, up
  // to 6.6 when acting after the raiser, or up to 6.1 with a caller.
  return (f.cashGame && f.potOddsHundredths > Odds(3)) || f.raiseBB <= 4.1 ||
         (f.raiseBB <= 6.6 && ActsAfterRaiser(f)) || (f.raiseBB <= 6.1 && Callers() > 0);
}

Decision SuitedAgainstSmallRaise(P f) {
  // Only a suited hand with the user in, facing at most 2.1 big blinds, is checked.
  if (!f.humanInHand || !f.suited || f.raiseBB > 2.1) return std::nullopt;
  for (const SuitedCase& c : kSuitedCases) {
    if (c.hands(f)) return c.calls(f) ? WithNote(Call(f), c.note) : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

PreflopAction RunPendingFoldChecks(P f, PreflopAction pending) {
  // Any decision other than "Fold" passes through unchanged.
  if (pending.word != "Fold") return pending;
  // The first check that decides ends the run, so their order sets priority.
  for (const auto check : {BigHandUnderLargeBlinds, UsersLargeRaises, BigCardsWithPotOdds}) {
    if (Decision d = check(f)) return *d;
  }
  if (f.humanInHand && IsPair(f)) {
    // A pair that fails PairCalls keeps the fold and never reaches the suited check.
    if (!PairCalls(f)) return pending;
    return *WithNote(Call(f),
                     ": Special post check: Folding hand turned into a call based on small size "
                     "of raise (or pot odds), the fact we're paired, and our position (Pocket "
                     "Pairs, all sizes).");
  }
  if (Decision d = SuitedAgainstSmallRaise(f)) return *d;
  return pending;
}

}  // namespace velmora::preflop::limp_raised
